// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DrawColumn.h"

#include "Arithmetic.h"
#include "Canvas.h"
#include "DeviceColours.h"
#include "DeviceGeometry.h"
#include "DeviceState.h"
#include "HitColours.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

constexpr int LeftmostColumn = 8; // the leftmost window, with no slot of its own
constexpr int FirstBand = -31;    // a slider has bands -31 .. 31; at rest 0 .. 15
constexpr int LastBand = 31;      // lie in the slot, the others show only when
constexpr int HighestDigit = 15;  // it is displaced
constexpr int RedRuleLines = 4;   // extra red lines laid by a red band

constexpr int DigitSize = 12; // points
constexpr int ArrowSize = 10;
constexpr int ScaleSize = 10;
constexpr char32_t SymbolArrowUp = 173; // the arrows' codes in the Symbol face
constexpr char32_t SymbolArrowDown = 175;

// Horizontal lines of one colour from x1 to x2 (x2 left out), one row after
// another, laid as one filled box for each stretch of neighbouring rows: the
// same pixels as the lines, with one call for a whole band.
class RowRun {
public:
    // A line drawn leftwards leaves out its left end instead.
    RowRun(Canvas& canvas, int x1, int x2)
        : canvas_(canvas), x1_(x1 <= x2 ? x1 : x2 + 1), x2_(x1 <= x2 ? x2 : x1 + 1) {}
    ~RowRun() { Flush(); }
    RowRun(const RowRun&) = delete;
    RowRun& operator=(const RowRun&) = delete;

    void Add(int y) {
        if (y != bottom_) {
            Flush();
            top_ = y;
        }
        bottom_ = y + 1;
    }

private:
    void Flush() {
        if (top_ < bottom_) {
            canvas_.FillRect(PixelArea{x1_, top_, x2_, bottom_});
        }
        top_ = bottom_ = 0;
    }

    Canvas& canvas_;
    int x1_;
    int x2_;
    int top_ = 0;
    int bottom_ = 0;
};

// The three line operations that keep a slider inside its slots: band lines
// outside a slot's limits are dropped, stripe ends are clamped into the main slot.
// The band lines are laid as runs of rows (RowRun) in the pen's colour, which
// the slider gives the brush too.
class SlotLines {
public:
    SlotLines(Canvas& canvas, const DeviceState& state)
        : canvas_(canvas), top_(state.SlotTop), mainBottom_(state.MainSlotBottom),
          carryBottom_(state.CarrySlotBottom) {}

    void MainSlotLine(RowRun& run, int y) const {
        if (top_ < y && y < mainBottom_) {
            run.Add(y);
        }
    }
    void CarrySlotLine(RowRun& run, int y) const {
        if (top_ < y && y < carryBottom_) {
            run.Add(y);
        }
    }
    // ya lies below yb: the line covers rows yb + 1 .. ya. A line clamped to
    // a single point draws nothing.
    void StripeLine(int x, int ya, int yb) {
        if (Clamp(ya) != Clamp(yb)) {
            Line(x, Clamp(ya), x, Clamp(yb));
        }
    }

    // Whether any of the rows first .. last could be drawn in a slot at all; most
    // of a slider's 63 bands lie outside while it is at rest.
    bool ReachSlots(int first, int last) const { return last > top_ && first < mainBottom_; }
    // Whether anything that lies between the heights `highest` and `lowest`,
    // before rounding, could be drawn in a slot or stripe: with a margin that
    // rounding never crosses.
    bool MayReach(double highest, double lowest) const {
        constexpr double RoundingMargin = 2;
        return lowest + RoundingMargin > top_ &&
               highest - RoundingMargin < std::max(mainBottom_, carryBottom_);
    }

private:
    int Clamp(int y) const { return y < top_ ? top_ : (y >= mainBottom_ ? mainBottom_ : y); }
    void Line(int x1, int y1, int x2, int y2) {
        canvas_.MoveTo(x1, y1);
        canvas_.LineTo(x2, y2);
    }

    Canvas& canvas_;
    int top_;
    int mainBottom_;
    int carryBottom_;
};

std::u32string HexDigit(int value) {
    return std::u32string(1, char32_t(value < 10 ? '0' + value : value + 55)); // 55 + 10 is 'A'
}

// The out-of-range mark: the "Symbol" face has its arrows at codes 173 and
// 175, and the lettering's pictures hold them there.
std::u32string ArrowText(bool up) {
    return std::u32string(1, up ? SymbolArrowUp : SymbolArrowDown);
}

PixelArea WindowBox(const DeviceGeometry& g, int c) {
    const int eighteenth = g.FaceWidth / 18;
    const int cellRight = g.ColumnLeft(c) + g.ColumnPitch;
    return PixelArea::Spanning(cellRight - eighteenth - 9, g.RailY + 22, cellRight - 8,
                               g.RailY + 23 + eighteenth);
}

void DrawWindow(Canvas& canvas, const DeviceGeometry& g, int c) {
    // Drawn after a slider, the pen is solid and one pixel wide already; drawn
    // after the previous column's slots alone, it is not.
    canvas.Pen.Style = PenStyle::Solid;
    canvas.Pen.Width = 1;
    canvas.Brush.SetColor(DeviceColours::WindowGrey);
    canvas.Pen.Color = DeviceColours::WindowGrey;
    const PixelArea box = WindowBox(g, c);
    canvas.Ellipse(box.Left, box.Top, box.Right, box.Bottom);
}

// What a window shows: the digit, or an arrow out of range, with the font set.
std::u32string SetUpDigitText(Canvas& canvas, int shown, bool additionSide) {
    canvas.Font.Name = "Arial";
    canvas.Font.Bold = true;
    if (0 <= shown && shown <= HighestDigit) {
        canvas.Font.Size = DigitSize;
        canvas.Font.Color = DeviceColours::Digit;
        return HexDigit(shown);
    }
    // Above F the addition face shows the upward arrow and the subtraction face
    // the downward one; below 0 it is the other way round.
    const bool up = (shown > HighestDigit) == additionSide;
    canvas.Font.Size = ArrowSize;
    canvas.Font.Color = DeviceColours::CarryRed;
    canvas.Font.Name = "Symbol";
    return ArrowText(up);
}

// The cell the text is written in, with its background: digits are placed by
// their cell, the arrows by their ink, as the symbol face's metrics would put
// them a few pixels high in the window.
PixelArea DigitCell(Canvas& canvas, const DeviceGeometry& g, int c, std::u32string_view text,
                    bool inRange) {
    const int eighteenth = g.FaceWidth / 18;
    const int thirtySixth = g.FaceWidth / 36;
    const int cellRight = g.ColumnLeft(c) + g.ColumnPitch;
    const int middle = g.RailY + 23 + thirtySixth;
    int top = middle - canvas.TextHeight(text) / 2;
    if (!inRange) {
        const auto [inkTop, inkBottom] = canvas.TextInkRows(text);
        top = middle - (inkTop + inkBottom + 1) / 2;
    }
    const int left = cellRight - eighteenth + thirtySixth - 8 - canvas.TextWidth(text) / 2;
    return PixelArea{left, top, left + canvas.TextWidth(text), top + canvas.TextHeight(text)};
}

void DrawDigit(Canvas& canvas, const DeviceGeometry& g, const DeviceState& state, int c) {
    // What the window's disc left set, for a digit drawn without it.
    canvas.Brush.SetColor(DeviceColours::WindowGrey);
    const int shown = DigitShown(state, c);
    const bool inRange = 0 <= shown && shown <= HighestDigit;
    const std::u32string text = SetUpDigitText(canvas, shown, state.AdditionSide);
    const PixelArea cell = DigitCell(canvas, g, c, text, inRange);
    canvas.TextOut(cell.Left, cell.Top, text);
    canvas.Font.Name = "Arial";
    canvas.Font.Size = DigitSize;
}

// Row j of band i of a slider displaced by `offset` pixels.
int BandRow(const DeviceGeometry& g, int band, int j, int offset) {
    return Round(g.MainSlotBottom - g.StepHeight * (band + 1) + j - offset);
}

void SetPenAndBrush(Canvas& canvas, Colour colour) {
    canvas.Brush.SetColor(colour);
    canvas.Pen.Color = colour;
}

// Column 8's slider, seen only through column 7's carry slot.
void DrawLastSlider(Canvas& canvas, const DeviceGeometry& g, const DeviceState& state) {
    SlotLines lines(canvas, state);
    const int value = state.SliderValue[LeftmostColumn];
    const int offset = state.SliderOffset[LeftmostColumn];
    const int left = g.CarrySlotLeft(LeftmostColumn - 1);
    const int right = g.CarrySlotRight(LeftmostColumn - 1) - 2;
    canvas.Pen.Style = PenStyle::Solid;
    canvas.Pen.Width = 1;
    for (int i = FirstBand; i <= LastBand; ++i) {
        const bool red = BandIsRed(state.AdditionSide, value, i);
        if (!lines.ReachSlots(BandRow(g, i, 0, offset), BandRow(g, i, g.BandLast, offset))) {
            continue;
        }
        SetPenAndBrush(canvas, red ? DeviceColours::CarryRed : DeviceColours::BandGrey);
        RowRun band(canvas, left, right);
        for (int j = 0; j <= g.BandLast; ++j) {
            lines.CarrySlotLine(band, BandRow(g, i, j, offset));
        }
    }
}

void DrawSlots(Canvas& canvas, const DeviceGeometry& g, int c) {
    canvas.Pen.Style = PenStyle::Clear;
    canvas.Brush.SetColor(HitColours::MainSlotColour(c));
    canvas.Rectangle(g.MainSlotLeft(c), g.SlotTop, g.MainSlotRight(c), g.MainSlotBottom + 2);
    // The hook bridge joins the carry slot to the main slot at the top.
    canvas.Rectangle(g.CarrySlotLeft(c), g.SlotTop, g.MainSlotLeft(c) + 1,
                     g.SlotTop + g.ColumnPitch / 4);
    canvas.Brush.SetColor(HitColours::CarrySlotColour(c));
    canvas.Rectangle(g.CarrySlotLeft(c), g.SlotTop, g.CarrySlotRight(c), g.CarrySlotBottom);
}

void DrawSlider(Canvas& canvas, const DeviceGeometry& g, const DeviceState& state, int c) {
    SlotLines lines(canvas, state);
    const int value = state.SliderValue[c];
    const int offset = state.SliderOffset[c];
    const int mainLeft = g.MainSlotLeft(c);
    const int mainRight = g.MainSlotRight(c) - 1;
    const bool showsInCarrySlot = c >= 1;
    const int carryLeft = showsInCarrySlot ? g.CarrySlotLeft(c - 1) : 0;
    const int carryRight = showsInCarrySlot ? g.CarrySlotRight(c - 1) - 2 : 0;
    const double bottom = g.MainSlotBottom;
    const int stripeX = g.StripeX(c);

    canvas.Pen.Style = PenStyle::Solid;
    canvas.Pen.Width = 1;
    for (int i = FirstBand; i <= LastBand; ++i) {
        // Everything band i draws, its stripe segment, its rows and its red
        // rule, lies between these heights; most bands lie outside the slots.
        const double above = bottom - g.StepHeight * (i + 1) - offset;
        const double below = bottom - g.StepHeight * i - offset;
        if (!lines.MayReach(std::min({above - g.HalfStep, above, below}),
                            std::max({below - 1, above + g.BandLast, below + RedRuleLines - 1}))) {
            continue;
        }
        const bool red = BandIsRed(state.AdditionSide, value, i);
        // The stripe segment reaches from the row above band i - 1 up to half a
        // step above band i; the next segment paints over its upper end, so what
        // stays visible of it is notch i.
        SetPenAndBrush(canvas, red ? DeviceColours::CarryRed : DeviceColours::Stripe);
        lines.StripeLine(stripeX, Round(bottom - g.StepHeight * i - 1 - offset),
                         Round(bottom - g.StepHeight * (i + 1) - g.HalfStep - offset));

        SetPenAndBrush(canvas, red ? DeviceColours::CarryRed : DeviceColours::BandGrey);
        const bool bandReaches =
            lines.ReachSlots(BandRow(g, i, 0, offset), BandRow(g, i, g.BandLast, offset));
        if (bandReaches) {
            RowRun main(canvas, mainLeft, mainRight);
            RowRun carry(canvas, carryLeft, carryRight);
            for (int j = 0; j <= g.BandLast; ++j) {
                const int y = BandRow(g, i, j, offset);
                lines.MainSlotLine(main, y);
                if (showsInCarrySlot) {
                    lines.CarrySlotLine(carry, y);
                }
            }
        }
        const bool ruleReaches = lines.ReachSlots(BandRow(g, i - 1, 0, offset),
                                                  BandRow(g, i - 1, RedRuleLines - 1, offset));
        if (red && (bandReaches || ruleReaches)) {
            // The red rule: a red band also reddens the first four rows of the band
            // below it in the main slot, so the highest grey band carries a red line.
            // In the carry slot the first four rows of the band itself are red,
            // and drawn so already when the band reaches the slots.
            RowRun main(canvas, mainLeft, mainRight);
            RowRun carry(canvas, carryLeft, carryRight);
            for (int j = 0; j < RedRuleLines; ++j) {
                lines.MainSlotLine(main, BandRow(g, i - 1, j, offset));
                if (showsInCarrySlot && !bandReaches) {
                    lines.CarrySlotLine(carry, BandRow(g, i, j, offset));
                }
            }
        }
    }
}

// The scale: 0 .. E right-aligned left of the slot, level with their notches,
// and F on the right of the slot beside notch 15.
void DrawScale(Canvas& canvas, const DeviceGeometry& g, int c) {
    const bool onGreyBand = c >= 2 && c <= 4;
    canvas.Brush.SetStyle(BrushStyle::Clear);
    canvas.Font.Color = onGreyBand ? DeviceColours::ScaleOnBand : DeviceColours::ScaleOnFace;
    canvas.Font.Size = ScaleSize;
    for (int k = 0; k < HighestDigit; ++k) {
        const std::u32string numeral = HexDigit(k);
        canvas.TextOut(g.MainSlotLeft(c) - canvas.TextWidth(numeral) - 5,
                       Round(g.MainSlotBottom + 3 - g.StepHeight * k - canvas.TextHeight(numeral)),
                       numeral);
    }
    const std::u32string f = HexDigit(HighestDigit);
    canvas.TextOut(g.MainSlotRight(c) + canvas.TextWidth(f) / 2,
                   Round(g.MainSlotBottom + 2 - HighestDigit * g.StepHeight - canvas.TextHeight(f)),
                   f);
}

} // namespace

void StoreLayout(DeviceState& state, const DeviceGeometry& g) {
    state.SlotTop = g.SlotTop;
    state.MainSlotBottom = g.MainSlotBottom;
    state.CarrySlotBottom = g.CarrySlotBottom;
    state.StepHeight = g.StepHeight;
}

int DigitShown(const DeviceState& state, int column) {
    const int steps =
        state.StepHeight != 0.0 ? Round(state.SliderOffset[column] / state.StepHeight) : 0;
    return state.AdditionSide ? state.SliderValue[column] - steps
                              : state.SliderValue[column] + steps;
}

bool BandIsRed(bool additionSide, int value, int band) {
    return additionSide ? value + band > HighestDigit : value - band < 0;
}

void DrawColumn(Canvas& canvas, const DeviceGeometry& g, DeviceState& state, int column) {
    StoreLayout(state, g);
    DrawWindow(canvas, g, column);
    DrawDigit(canvas, g, state, column);
    if (column == LeftmostColumn) {
        DrawLastSlider(canvas, g, state);
        return;
    }
    DrawSlots(canvas, g, column);
    DrawSlider(canvas, g, state, column);
    DrawScale(canvas, g, column);
}

bool DigitsStayInTheirWindows(Canvas& canvas, const DeviceGeometry& g) {
    const CanvasFont font = canvas.Font;
    bool inside = true;
    for (int c = 0; c <= LeftmostColumn && inside; ++c) {
        for (int shown = -1; shown <= HighestDigit + 1 && inside; ++shown) {
            for (const bool additionSide : {true, false}) {
                const bool inRange = 0 <= shown && shown <= HighestDigit;
                const std::u32string text = SetUpDigitText(canvas, shown, additionSide);
                const PixelArea cell = DigitCell(canvas, g, c, text, inRange);
                inside = inside && WindowBox(g, c).Intersected(cell) == cell;
            }
        }
    }
    canvas.Font = font;
    return inside;
}

void DrawColumnFixedParts(Canvas& canvas, const DeviceGeometry& g, int column) {
    DrawWindow(canvas, g, column);
    if (column != LeftmostColumn) {
        DrawSlots(canvas, g, column);
        DrawScale(canvas, g, column);
    }
}

void DrawColumnMovingParts(Canvas& canvas, const DeviceGeometry& g, DeviceState& state,
                           int column) {
    StoreLayout(state, g);
    DrawColumnDigit(canvas, g, state, column);
    DrawColumnSlider(canvas, g, state, column);
}

void DrawColumnDigit(Canvas& canvas, const DeviceGeometry& g, const DeviceState& state,
                     int column) {
    DrawDigit(canvas, g, state, column);
}

void DrawColumnSlider(Canvas& canvas, const DeviceGeometry& g, const DeviceState& state,
                      int column) {
    if (column == LeftmostColumn) {
        DrawLastSlider(canvas, g, state);
    } else {
        DrawSlider(canvas, g, state, column);
    }
}

ColumnAreas ColumnMovingAreas(const DeviceGeometry& g, int column) {
    // A slider's lines stay between the slot's top and bottom rows; the stripe
    // is clamped onto them, and lies inside the main slot.
    const auto carrySlot = [&](int c) {
        return PixelArea::Spanning(g.CarrySlotLeft(c), g.SlotTop, g.CarrySlotRight(c) - 1,
                                   g.CarrySlotBottom);
    };
    if (column == LeftmostColumn) {
        return {WindowBox(g, column), carrySlot(column - 1), PixelArea()};
    }
    const PixelArea mainSlot = PixelArea::Spanning(
        std::min(g.MainSlotLeft(column), g.StripeX(column)), g.SlotTop,
        std::max(g.MainSlotRight(column) - 1, g.StripeX(column)), g.MainSlotBottom);
    return {WindowBox(g, column), mainSlot, column >= 1 ? carrySlot(column - 1) : PixelArea()};
}
