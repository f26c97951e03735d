/*
 * Paints one frame back to front on a single canvas, so the order of the calls decides what stays
 * visible.
 */
#include "DevicePicture.h"

#include "DeviceBody.h"
#include "DeviceGeometry.h"
#include "DeviceState.h"
#include "DrawColumn.h"
#include "HitColours.h"
#include "Squeeze.h"

namespace {
constexpr int ColumnsShown = 9;
}

Canvas ComposeDevicePicture(DeviceState& state, int width, int height, TextCache& text) {
    Canvas picture(width, height, &text);
    // Reserved before anything is drawn, so smoothed lettering cannot blend into a colour that
    // marks a slot, knob or bar.
    picture.SetReservedColours(HitColours::All());
    picture.Font.Name = QStringLiteral("Arial");

    const DeviceGeometry g = MakeDeviceGeometry(width, height);
    DrawClearingBar(picture, g, state.ResetLift);
    DrawBody(picture, g);
    DrawBevel(picture, g);
    DrawFacePlate(picture, g);
    DrawGreyBand(picture, g);
    DrawRails(picture, g);
    DrawBrandPlate(picture, g);
    DrawTurningKnob(picture, g, state.AdditionSide);
    DrawFaceLabel(picture, g, state.AdditionSide);
    for (int column = 0; column < ColumnsShown; ++column) {
        DrawColumn(picture, g, state, column);
    }
    // Works on the finished pixels, hence last; angle 0 needs no squeeze.
    if (state.FlipAngle != 0) {
        Squeeze(picture, state.FlipAngle);
    }
    return picture;
}
