// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PointerRouting.h"

#include "AutomaticEntry.h"
#include "Clearing.h"
#include "DeviceState.h"
#include "HitColours.h"
#include "ManualDrag.h"
#include "TurningOver.h"

// Presses, moves and releases are measured by their height alone.
void PointerRouting::MouseDown(std::optional<Colour> colour, [[maybe_unused]] int x, int y,
                               bool automaticMode) {
    // Tested before Busy and before the mode, so the bar also acts in the middle of an automatic
    // entry.
    if (HitColours::IsResetBar(colour)) {
        ResetDevice(state_, host_);
        return;
    }
    // While Busy, a press on the knob is not swallowed: it goes on to the automatic entry or to
    // StartDrag, which drops a drag left open.
    if (HitColours::IsFlipKnob(colour) && !state_.Busy) {
        FlipDevice(state_, host_);
        return;
    }
    if (automaticMode) {
        AutomaticBranch(state_, host_, colour, y);
        return;
    }
    StartDrag(state_, host_, colour, y);
}

void PointerRouting::MouseMove(std::optional<Colour> colour, [[maybe_unused]] int x, int y) {
    MoveDrag(state_, host_, colour, y);
}

void PointerRouting::MouseUp([[maybe_unused]] int x, int y) {
    // No colour is needed: EndDrag commits by height alone, and does nothing when no drag is under
    // way.
    EndDrag(state_, host_, y);
}

PointerShape PointerShapeFor(std::optional<Colour> colour) {
    return HitColours::IsActive(colour) ? PointerShape::Hand : PointerShape::Default;
}
