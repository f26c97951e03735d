// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DevicePicture.h"

#include "DeviceBody.h"
#include "DeviceGeometry.h"
#include "DeviceState.h"
#include "DrawColumn.h"
#include "HitColours.h"
#include "Squeeze.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace {

constexpr int ColumnsShown = 9;

void StartPicture(Canvas& picture) {
    picture.Font.Name = "Arial";
}

// The body from its outline to the face label: everything below the clearing bar
// that does not belong to a column.
void DrawBodyParts(Canvas& picture, const DeviceGeometry& g, bool additionSide) {
    DrawBody(picture, g);
    DrawBevel(picture, g);
    DrawFacePlate(picture, g);
    DrawGreyBand(picture, g);
    DrawRails(picture, g);
    DrawBrandPlate(picture, g);
    DrawTurningKnob(picture, g, additionSide);
    DrawFaceLabel(picture, g, additionSide);
}

void SqueezeWhileTurning(Canvas& picture, const DeviceState& state) {
    if (state.FlipAngle != 0) {
        Squeeze(picture, state.FlipAngle);
    }
}

// The clearing bar stays above the body's top edge as long as it is not pushed
// below its rest position; only then can it be drawn over a finished body.
bool BarClearsTheBody(const DeviceState& state) {
    return state.ResetLift >= 0;
}

// Whether a column's window shares pixels with its slots: then restoring the
// slots takes part of the window with them.
bool WindowMeetsSlots(const ColumnAreas& areas) {
    return areas[0].Intersects(areas[1]) || areas[0].Intersects(areas[2]);
}

// Whether every column's moving parts have pixels of their own: below the
// clearing bar, and apart from every other column's.
bool ColumnsKeepApart(const DeviceGeometry& g) {
    for (int column = 0; column < ColumnsShown; ++column) {
        for (const PixelArea& area : ColumnMovingAreas(g, column)) {
            if (!area.IsEmpty() && area.Top < DeviceGeometry::BodyTopY) {
                return false;
            }
            for (int other = column + 1; other < ColumnsShown; ++other) {
                for (const PixelArea& theirs : ColumnMovingAreas(g, other)) {
                    if (area.Intersects(theirs)) {
                        return false;
                    }
                }
            }
        }
    }
    return true;
}

} // namespace

Canvas ComposeDevicePicture(DeviceState& state, int width, int height, TextCache& text) {
    Canvas picture(width, height, &text);
    picture.SetReservedColours(HitColours::All());
    StartPicture(picture);
    const DeviceGeometry g = MakeDeviceGeometry(width, height);
    DrawClearingBar(picture, g, state.ResetLift);
    DrawBodyParts(picture, g, state.AdditionSide);
    for (int column = 0; column < ColumnsShown; ++column) {
        DrawColumn(picture, g, state, column);
    }
    SqueezeWhileTurning(picture, state);
    return picture;
}

// The reserved colours stay with a canvas through its resets: they are given once.
DevicePainter::DevicePainter() {
    picture_.SetReservedColours(HitColours::All());
}

const KeptRows& DevicePainter::Background(bool additionSide, int width, int height) {
    const KeptRows& background = backgrounds_[additionSide];
    if (!backgroundReady_[additionSide] || background.Width() != width ||
        background.Height() != height) {
        DrawBackground(additionSide, width, height);
    }
    return background;
}

// Into the picture, which the frame then draws on: it holds what it would
// otherwise copy. The background it replaces goes first, so that the two are
// never kept at once.
void DevicePainter::DrawBackground(bool additionSide, int width, int height) {
    backgrounds_[additionSide] = KeptRows();
    picture_.Reset(width, height);
    StartPicture(picture_);
    const DeviceGeometry g = MakeDeviceGeometry(width, height);
    DrawBodyParts(picture_, g, additionSide);
    for (int column = 0; column < ColumnsShown; ++column) {
        DrawColumnFixedParts(picture_, g, column);
    }
    backgrounds_[additionSide] = KeptRows(picture_.Image());
    backgroundReady_[additionSide] = true;
    fixedPartsKept_ = DigitsStayInTheirWindows(picture_, g) && ColumnsKeepApart(g);
    pictureIsBackground_ = true;
    drawn_.reset();
}

bool DevicePainter::OnlySlidersMoved(const Drawn& now) const {
    return drawn_ && drawn_->width == now.width && drawn_->height == now.height &&
           drawn_->additionSide == now.additionSide && drawn_->resetLift == now.resetLift &&
           drawn_->flipAngle == 0 && now.flipAngle == 0;
}

const Canvas& DevicePainter::Paint(DeviceState& state, int width, int height) {
    const KeptRows& background = Background(state.AdditionSide, width, height);
    const Drawn now{width,
                    height,
                    state.AdditionSide,
                    state.ResetLift,
                    state.FlipAngle,
                    state.SliderValue,
                    state.SliderOffset};
    if (!BarClearsTheBody(state) || !fixedPartsKept_) {
        picture_ = ComposeDevicePicture(state, width, height, text_);
        drawn_.reset();
        pictureIsBackground_ = false;
        changed_.assign(1, picture_.Image().Area());
        return picture_;
    }
    if (OnlySlidersMoved(now)) {
        PaintMovedColumns(state, background);
    } else {
        PaintWhole(state, now, background);
    }
    drawn_ = now;
    pictureIsBackground_ = false;
    return picture_;
}

bool DevicePainter::OnSameBackground(const Drawn& now) const {
    return drawn_ && drawn_->width == now.width && drawn_->height == now.height &&
           drawn_->additionSide == now.additionSide;
}

// An unsqueezed frame drew over its background only the clearing bar and the
// columns' moving parts, so only those are restored when the background is the
// same. A squeezed frame moved every column of the picture.
void DevicePainter::StartFromBackground(const Drawn& now, const DeviceGeometry& g,
                                        const KeptRows& background) {
    if (pictureIsBackground_) {
        picture_.ResetTools();
        return;
    }
    if (!OnSameBackground(now) || drawn_->flipAngle != 0) {
        picture_.ResetFrom(background);
        return;
    }
    constexpr int AreasOfAColumn = std::tuple_size_v<ColumnAreas>;
    std::array<PixelArea, 1 + ColumnsShown * AreasOfAColumn> drawnOver;
    drawnOver[0] = ClearingBarArea(g, drawn_->resetLift);
    for (int column = 0; column < ColumnsShown; ++column) {
        const ColumnAreas areas = ColumnMovingAreas(g, column);
        std::copy(areas.begin(), areas.end(), drawnOver.begin() + 1 + column * AreasOfAColumn);
    }
    picture_.ResetFrom(background, drawnOver);
}

void DevicePainter::PaintWhole(DeviceState& state, const Drawn& now, const KeptRows& background) {
    const DeviceGeometry g = MakeDeviceGeometry(now.width, now.height);
    StartFromBackground(now, g, background);
    StartPicture(picture_);
    DrawClearingBar(picture_, g, state.ResetLift);
    for (int column = 0; column < ColumnsShown; ++column) {
        DrawColumnMovingParts(picture_, g, state, column);
    }
    SqueezeWhileTurning(picture_, state);
    changed_.assign(1, picture_.Image().Area());
}

void DevicePainter::PaintMovedColumns(DeviceState& state, const KeptRows& background) {
    const DeviceGeometry g = MakeDeviceGeometry(picture_.Width(), picture_.Height());
    StoreLayout(state, g);
    changed_.clear();
    for (int column = 0; column < ColumnsShown; ++column) {
        if (drawn_->value[column] == state.SliderValue[column] &&
            drawn_->offset[column] == state.SliderOffset[column]) {
            continue;
        }
        const ColumnAreas areas = ColumnMovingAreas(g, column);
        const bool windowRedrawn = DigitChanged(state, column) || WindowMeetsSlots(areas);
        for (std::size_t k = windowRedrawn ? 0 : 1; k < areas.size(); ++k) {
            picture_.RestoreArea(background, areas[k]);
            if (!areas[k].IsEmpty()) {
                changed_.push_back(areas[k]);
            }
        }
        if (windowRedrawn) {
            DrawColumnDigit(picture_, g, state, column);
        }
        DrawColumnSlider(picture_, g, state, column);
    }
}

// Whether the column's window shows another digit (or arrow) than in the
// picture: a slider moving by less than half a step leaves it as it is.
bool DevicePainter::DigitChanged(const DeviceState& state, int column) const {
    DeviceState before = state;
    before.SliderValue[column] = drawn_->value[column];
    before.SliderOffset[column] = drawn_->offset[column];
    return DigitShown(before, column) != DigitShown(state, column);
}
