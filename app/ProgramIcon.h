#pragma once

#include <QImage>

// The program's icon: an orange five-pointed star, solid, on a transparent
// ground, 64 x 64 pixels in at most 256 colours. Drawn here rather than stored,
// so the window's icon and the installed icon file are the same picture.
QImage DrawProgramIcon();
