// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DeviceBody.h"

#include "Canvas.h"
#include "DeviceColours.h"
#include "DeviceGeometry.h"
#include "HitColours.h"

#include <string_view>

namespace {

// Pens of the body drawing.
constexpr int ThinPen = 1;
constexpr int RimPen = 6;   // face plate rim and rails
constexpr int PlatePen = 4; // brand plate outline

// The clearing bar: posts 8 wide and 8 high, 10 in from the body's sides; the
// bar 10 high with corners rounded by 8, lying over the posts' upper ends.
constexpr int BarInsetLeft = 10;
constexpr int BarInsetRight = 9; // from the body's right edge (BL + BW)
constexpr int PostWidth = 8;
constexpr int PostHeight = 8;
constexpr int BarTopAbove = 14; // bar's top above the body's top
constexpr int BarBottomAbove = 4;
constexpr int BarRounding = 8;

constexpr int BodyRounding = 20;
constexpr int BevelInset = 12;
constexpr int FaceInset = 24;
constexpr int FaceRounding = 20;
constexpr int LowerRailDrop = 4; // the lower rail is drawn below its reference line

constexpr int BrandSize = 28; // points
constexpr int LabelSize = 18; // points
constexpr int PlateRounding = 10;

// The knob's centre disc lies 4 pixels inside the ring; the sign's bars are 5
// pixels thick and stop 10 pixels inside the ring.
constexpr int KnobCentreInset = 4;
constexpr int SignInset = 10;
constexpr int SignHalfThickness = 2;

} // namespace

void DrawClearingBar(Canvas& canvas, const DeviceGeometry& g, int lift) {
    const int left = g.BodyLeft;
    const int right = g.BodyLeft + g.BodyWidth;
    const int top = g.BodyTop;
    canvas.Pen.Color = HitColours::ResetBarColour;
    canvas.Pen.Width = ThinPen;
    canvas.Brush.SetColor(HitColours::ResetBarColour);
    canvas.Rectangle(left + BarInsetLeft, top - PostHeight - lift, left + BarInsetLeft + PostWidth,
                     top);
    canvas.Rectangle(right - BarInsetRight - PostWidth, top - PostHeight - lift,
                     right - BarInsetRight, top);
    canvas.RoundRect(left + BarInsetLeft, top - BarTopAbove - lift, right - BarInsetRight,
                     top - BarBottomAbove - lift, BarRounding, BarRounding);
}

PixelArea ClearingBarArea(const DeviceGeometry& g, int lift) {
    return PixelArea{g.BodyLeft + BarInsetLeft, g.BodyTop - BarTopAbove - lift,
                     g.BodyLeft + g.BodyWidth - BarInsetRight, g.BodyTop};
}

void DrawBody(Canvas& canvas, const DeviceGeometry& g) {
    canvas.Pen.Color = Colours::Black;
    canvas.Brush.SetColor(DeviceColours::Body);
    canvas.RoundRect(g.BodyLeft, g.BodyTop, g.BodyLeft + g.BodyWidth + 1,
                     g.BodyTop + g.BodyHeight + 1, BodyRounding, BodyRounding);
}

void DrawBevel(Canvas& canvas, const DeviceGeometry& g) {
    canvas.Brush.SetColor(DeviceColours::Bevel);
    canvas.Pen.Color = DeviceColours::Bevel;
    canvas.Rectangle(g.BodyLeft + BevelInset, g.BodyTop + BevelInset,
                     g.BodyLeft + g.BodyWidth - BevelInset + 1,
                     g.BodyTop + g.BodyHeight - BevelInset + 1);
}

void DrawFacePlate(Canvas& canvas, const DeviceGeometry& g) {
    canvas.Brush.SetColor(DeviceColours::FacePlate);
    canvas.Pen.Color = Colours::Black;
    canvas.Pen.Width = RimPen;
    canvas.RoundRect(g.BodyLeft + FaceInset, g.BodyTop + FaceInset,
                     g.BodyLeft + g.BodyWidth - FaceInset + 1,
                     g.BodyTop + g.BodyHeight - FaceInset + 1, FaceRounding, FaceRounding);
}

void DrawGreyBand(Canvas& canvas, const DeviceGeometry& g) {
    canvas.Brush.SetColor(DeviceColours::GreyBand);
    canvas.Pen.Color = DeviceColours::GreyBand;
    canvas.Pen.Width = ThinPen;
    canvas.Rectangle(g.GreyBandLeft, g.BodyTop + g.UpperRail, g.GreyBandRight,
                     g.BodyTop + g.LowerRail);
}

void DrawRails(Canvas& canvas, const DeviceGeometry& g) {
    canvas.Pen.Color = Colours::Black;
    canvas.Pen.Width = RimPen;
    canvas.MoveTo(g.FaceLeft, g.BodyTop + g.UpperRail);
    canvas.LineTo(g.FaceRight, g.BodyTop + g.UpperRail);
    canvas.MoveTo(g.FaceLeft, g.BodyTop + g.LowerRail + LowerRailDrop);
    canvas.LineTo(g.FaceRight, g.BodyTop + g.LowerRail + LowerRailDrop);
}

void DrawBrandPlate(Canvas& canvas, const DeviceGeometry& g) {
    const std::u32string_view brand = U"TAVIMOR";
    canvas.Brush.SetColor(DeviceColours::BrandPlate);
    canvas.Pen.Color = DeviceColours::Lettering;
    canvas.Font.Size = BrandSize;
    canvas.Font.Bold = true;
    canvas.Font.Color = DeviceColours::Lettering;
    canvas.Pen.Width = PlatePen;
    const int halfWidth = canvas.TextWidth(brand) / 2;
    const int halfHeight = canvas.TextHeight(brand) / 2;
    const int cx = g.BodyCentreX;
    const int cy = g.PlateCentreY;
    // The plate reaches 10 pixels left of the lettering, 11 right of it, 9 above
    // its cell and down to the cell's middle plus half; the lettering sits 5 high.
    canvas.RoundRect(cx - halfWidth - 10, cy - halfHeight - 9, cx + halfWidth + 11, cy + halfHeight,
                     PlateRounding, PlateRounding);
    canvas.TextOut(cx - halfWidth, cy - halfHeight - 5, brand);
}

void DrawTurningKnob(Canvas& canvas, const DeviceGeometry& g, bool additionSide) {
    const int cx = g.BodyCentreX;
    const int cy = g.BodyTop + g.KnobCentre;
    const int r = g.KnobRadius;
    canvas.Pen.Width = ThinPen;

    canvas.Brush.SetColor(DeviceColours::KnobRing);
    canvas.Pen.Color = DeviceColours::KnobRing;
    canvas.Ellipse(cx - r, cy - r, cx + r + 1, cy + r + 1);

    canvas.Brush.SetColor(DeviceColours::KnobCentre);
    canvas.Pen.Color = DeviceColours::KnobCentre;
    canvas.Ellipse(cx - r + KnobCentreInset, cy - r + KnobCentreInset, cx + r - KnobCentreInset + 1,
                   cy + r - KnobCentreInset + 1);

    canvas.Brush.SetColor(HitColours::FlipKnobColour);
    canvas.Pen.Color = HitColours::FlipKnobColour;
    const int t = SignHalfThickness;
    canvas.Rectangle(cx - r + SignInset, cy - t, cx + r - SignInset + 1, cy + t + 1);
    if (additionSide) {
        canvas.Rectangle(cx - t, cy - r + SignInset, cx + t + 1, cy + r - SignInset + 1);
    }
}

void DrawFaceLabel(Canvas& canvas, const DeviceGeometry& g, bool additionSide) {
    const std::u32string_view label = additionSide ? U"ADDITION" : U"SUBTRAKTION";
    canvas.Font.Size = LabelSize;
    canvas.Brush.SetColor(DeviceColours::FacePlate);
    canvas.TextOut(g.BodyCentreX - canvas.TextWidth(label) / 2,
                   g.BodyTop + g.LabelCentre - canvas.TextHeight(label) / 2, label);
}
