// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PictureStore.h"

#include <functional>

// The pictures the device's look is held to, each under its own name: every
// picture of the gallery; every frame of a turning over both ways, of a
// clearing, of a carry and of a borrow rippling through eight columns, and of a
// drag by hand over a hook into the carry slot and down it; sliders displaced
// on both faces, the arrows of both faces; and the paint box's blocks at a scale
// of 2 (the paint box at scale 2 and at zoom 2 shows exactly these).
//
// The same scenes make the stored pictures and the pictures compared with them.
using PictureSink = std::function<void(StoredPicture picture)>;
void DrawReferenceScenes(const PictureSink& sink);

// The file the stored pictures are kept in, in the source tree.
inline constexpr const char* ReferencePicturesFile = "reference-pictures.qrp";
