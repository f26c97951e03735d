// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Canvas.h"

#include "ColourPrinting.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr Colour Red = RGB(255, 0, 0);
constexpr Colour Blue = RGB(0, 0, 255);
constexpr Colour Grey = RGB(204, 204, 204);

struct Probe {
    int x, y;
    Colour expected;
};

struct CanvasCase {
    const char* name;
    std::function<void(Canvas&)> draw;
    std::vector<Probe> probes;
};

void PrintTo(const CanvasCase& c, std::ostream* out) {
    *out << c.name;
}

class CanvasConventions : public ::testing::TestWithParam<CanvasCase> {};

TEST_P(CanvasConventions, TouchExactlyTheExpectedPixels) {
    Canvas canvas(40, 40);
    GetParam().draw(canvas);
    for (const Probe& probe : GetParam().probes) {
        EXPECT_EQ(canvas.Pixel(probe.x, probe.y), probe.expected)
            << "at (" << probe.x << ", " << probe.y << ")";
    }
}

const Colour W = Colours::White;
const Colour K = Colours::Black;

INSTANTIATE_TEST_SUITE_P(
    Cases, CanvasConventions,
    ::testing::Values(
        // Rectangle(2, 3, 7, 9) covers columns 2..6 and rows 3..8.
        CanvasCase{"RectangleWithPen",
                   [](Canvas& c) {
                       c.Brush.SetColor(Red);
                       c.Rectangle(2, 3, 7, 9);
                   },
                   {{2, 3, K},
                    {6, 3, K},
                    {2, 8, K},
                    {6, 8, K},
                    {4, 5, Red},
                    {3, 4, Red},
                    {5, 7, Red},
                    {7, 5, W},
                    {4, 9, W},
                    {1, 5, W},
                    {4, 2, W}}},
        // Without a pen the fill stops one pixel short: columns 2..5, rows 3..7.
        CanvasCase{"RectangleWithClearPen",
                   [](Canvas& c) {
                       c.Pen.Style = PenStyle::Clear;
                       c.Brush.SetColor(Red);
                       c.Rectangle(2, 3, 7, 9);
                   },
                   {{2, 3, Red}, {5, 3, Red}, {2, 7, Red}, {5, 7, Red}, {6, 5, W}, {4, 8, W}}},
        // FillRect(2, 3, 7, 9) fills columns 2..6 and rows 3..8 with the brush alone.
        CanvasCase{"FillRectWithTheBrush",
                   [](Canvas& c) {
                       c.Brush.SetColor(Red);
                       c.FillRect(PixelArea{2, 3, 7, 9});
                   },
                   {{2, 3, Red},
                    {6, 3, Red},
                    {2, 8, Red},
                    {6, 8, Red},
                    {7, 5, W},
                    {4, 9, W},
                    {1, 5, W},
                    {4, 2, W}}},
        CanvasCase{"FillRectWithAClearBrush",
                   [](Canvas& c) {
                       c.Brush.SetStyle(BrushStyle::Clear);
                       c.FillRect(PixelArea{2, 3, 7, 9});
                   },
                   {{2, 3, W}, {4, 5, W}, {6, 8, W}}},
        CanvasCase{"HorizontalLineLeavesOutItsEnd",
                   [](Canvas& c) {
                       c.MoveTo(1, 4);
                       c.LineTo(8, 4);
                   },
                   {{0, 4, W}, {1, 4, K}, {7, 4, K}, {8, 4, W}, {4, 3, W}, {4, 5, W}}},
        CanvasCase{"LeftwardLineLeavesOutItsEnd",
                   [](Canvas& c) {
                       c.MoveTo(8, 4);
                       c.LineTo(1, 4);
                   },
                   {{8, 4, K}, {2, 4, K}, {1, 4, W}}},
        CanvasCase{"VerticalLineLeavesOutItsEnd",
                   [](Canvas& c) {
                       c.MoveTo(3, 1);
                       c.LineTo(3, 6);
                   },
                   {{3, 0, W}, {3, 1, K}, {3, 5, K}, {3, 6, W}}},
        CanvasCase{"DiagonalLineLeavesOutItsEnd",
                   [](Canvas& c) {
                       c.MoveTo(1, 1);
                       c.LineTo(5, 5);
                   },
                   {{1, 1, K}, {2, 2, K}, {4, 4, K}, {5, 5, W}}},
        // A 6-pixel pen is centred on the line: rows 17..22 for y = 20, and its
        // round ends reach 3 pixels past both end points on the centre line only.
        CanvasCase{"SixPixelPenIsCentredAndRoundEnded",
                   [](Canvas& c) {
                       c.Pen.Width = 6;
                       c.MoveTo(10, 20);
                       c.LineTo(25, 20);
                   },
                   {{17, 16, W},
                    {17, 17, K},
                    {17, 22, K},
                    {17, 23, W},
                    {7, 20, K},
                    {6, 20, W},
                    {27, 20, K},
                    {28, 20, W},
                    {7, 17, W},
                    {27, 22, W}}},
        CanvasCase{"LineWithClearPenDrawsNothing",
                   [](Canvas& c) {
                       c.Pen.Style = PenStyle::Clear;
                       c.MoveTo(1, 4);
                       c.LineTo(8, 4);
                   },
                   {{1, 4, W}, {5, 4, W}}},
        // A clear brush fills nothing; setting its colour makes it solid again.
        CanvasCase{"ClearBrushFillsNothing",
                   [](Canvas& c) {
                       c.Brush.SetColor(Red);
                       c.Brush.SetStyle(BrushStyle::Clear);
                       c.Rectangle(2, 2, 10, 10);
                   },
                   {{2, 2, K}, {5, 5, W}}},
        CanvasCase{"ClearBrushTurnedSolidByAColour",
                   [](Canvas& c) {
                       c.Brush.SetStyle(BrushStyle::Clear);
                       c.Brush.SetColor(Blue);
                       c.Rectangle(2, 2, 10, 10);
                   },
                   {{2, 2, K}, {5, 5, Blue}}},
        // Ellipse(2, 2, 13, 13) is inscribed in columns and rows 2..12.
        CanvasCase{"EllipseIsInscribedInItsBox",
                   [](Canvas& c) {
                       c.Brush.SetColor(Red);
                       c.Ellipse(2, 2, 13, 13);
                   },
                   {{7, 2, K},
                    {7, 12, K},
                    {2, 7, K},
                    {12, 7, K},
                    {7, 1, W},
                    {7, 13, W},
                    {1, 7, W},
                    {13, 7, W},
                    {7, 7, Red},
                    {2, 2, W},
                    {12, 12, W}}},
        CanvasCase{"RoundRectCoversItsBoxLessTheCorners",
                   [](Canvas& c) {
                       c.Brush.SetColor(Red);
                       c.RoundRect(2, 2, 21, 13, 8, 8);
                   },
                   {{10, 2, K},
                    {10, 12, K},
                    {2, 7, K},
                    {20, 7, K},
                    {10, 13, W},
                    {21, 7, W},
                    {10, 7, Red},
                    {2, 2, W},
                    {20, 12, W}}},
        // A one-pixel pen runs clockwise from the top of the left side, and
        // its corners are not mirror images of each other.
        CanvasCase{"RoundRectPenFollowsTheCornersClockwise",
                   [](Canvas& c) {
                       c.Brush.SetColor(Red);
                       c.RoundRect(2, 2, 21, 13, 8, 8);
                   },
                   {{3, 3, K},
                    {3, 2, W},
                    {2, 3, W},
                    {4, 2, K},
                    {19, 3, K},
                    {20, 8, K},
                    {19, 8, Red},
                    {17, 11, K},
                    {16, 11, Red},
                    {6, 12, K},
                    {5, 11, K},
                    {16, 12, K}}},
        CanvasCase{"RoundRectWithClearPenFillsOneShort",
                   [](Canvas& c) {
                       c.Pen.Style = PenStyle::Clear;
                       c.Brush.SetColor(Red);
                       c.RoundRect(2, 2, 21, 13, 4, 4);
                   },
                   {{10, 2, Red}, {19, 7, Red}, {10, 11, Red}, {20, 7, W}, {10, 12, W}}},
        // Shapes partly outside the picture keep their visible part.
        CanvasCase{"RectangleAboveThePictureIsClipped",
                   [](Canvas& c) {
                       c.Brush.SetColor(Red);
                       c.Rectangle(5, -4, 10, 3);
                   },
                   {{5, 0, K}, {7, 0, Red}, {7, 1, Red}, {7, 2, K}, {7, 3, W}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CanvasFont, PointsConvertAt96DotsPerInch) {
    CanvasFont font;
    const std::pair<int, int> sizes[] = {{28, 37}, {18, 24}, {12, 16}, {10, 13}, {9, 12}};
    for (const auto& [points, pixels] : sizes) {
        font.Size = points;
        EXPECT_EQ(font.PixelSize(), pixels) << points << " points";
    }
}

// The brand's lettering: 28 points, bold, light grey.
constexpr Colour Lettering = RGB(204, 204, 204);

TEST(CanvasText, SolidBrushFillsTheWholeCell) {
    Canvas canvas(240, 60);
    canvas.Font.Size = 28;
    canvas.Font.Bold = true;
    canvas.Font.Color = Lettering;
    canvas.Brush.SetColor(Red);
    const int width = canvas.TextWidth(U"TAVIMOR");
    const int height = canvas.TextHeight(U"TAVIMOR");
    ASSERT_GT(width, 100);
    ASSERT_GE(height, 37);
    canvas.TextOut(10, 5, U"TAVIMOR");
    // The cell's corners take the brush colour, the pixels just outside do not.
    EXPECT_EQ(canvas.Pixel(10, 5), Red);
    EXPECT_EQ(canvas.Pixel(10 + width - 1, 5 + height - 1), Red);
    EXPECT_EQ(canvas.Pixel(9, 5), Colours::White);
    EXPECT_EQ(canvas.Pixel(10, 4), Colours::White);
    EXPECT_EQ(canvas.Pixel(10, 5 + height), Colours::White);
    // And the glyphs are there, in the font's colour.
    int inked = 0;
    for (int y = 5; y < 5 + height; ++y) {
        for (int x = 10; x < 10 + width; ++x) {
            inked += canvas.Pixel(x, y) == Lettering;
        }
    }
    EXPECT_GT(inked, 200);
}

// Text the ready pictures do not hold (a face, size, colour or text the device
// never writes) takes no room and leaves no ink.
TEST(CanvasText, UnknownTextLeavesNoInk) {
    Canvas canvas(60, 30);
    canvas.Brush.SetStyle(BrushStyle::Clear);
    canvas.Font.Size = 11;
    EXPECT_EQ(canvas.TextWidth(U"8"), 0);
    canvas.TextOut(5, 5, U"8");
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 60; ++x) {
            ASSERT_EQ(canvas.Pixel(x, y), Colours::White) << x << ", " << y;
        }
    }
}

TEST(CanvasText, ClearBrushLeavesTheBackground) {
    Canvas canvas(60, 30);
    canvas.Brush.SetColor(Blue);
    canvas.Pen.Color = Blue;
    canvas.Rectangle(0, 0, 60, 30);
    canvas.Brush.SetStyle(BrushStyle::Clear);
    canvas.Font.Size = 10;
    canvas.Font.Bold = true;
    canvas.Font.Color = Colours::White; // a scale's numeral
    canvas.TextOut(5, 5, U"8");
    EXPECT_EQ(canvas.Pixel(5, 5), Blue);
    EXPECT_EQ(canvas.Pixel(5 + canvas.TextWidth(U"8") - 1, 5), Blue);
}

// Smoothed black text on grey blends into every grey between them. With those
// greys reserved no text pixel may come out in one, while reserved pixels the
// text does not touch keep their colour.
TEST(CanvasText, NeverProducesAReservedColour) {
    std::vector<Colour> greys;
    for (int level = 1; level < 204; ++level) {
        greys.push_back(RGB(level, level, level));
    }
    const auto countReserved = [&](const Canvas& canvas) {
        int count = 0;
        for (int y = 0; y < canvas.Height(); ++y) {
            for (int x = 0; x < canvas.Width(); ++x) {
                count += std::find(greys.begin(), greys.end(), *canvas.Pixel(x, y)) != greys.end();
            }
        }
        return count;
    };
    const auto drawDigits = [](Canvas& canvas) {
        canvas.Brush.SetColor(Grey);
        canvas.Font.Size = 12;
        canvas.Font.Bold = true;
        int x = 2;
        for (const char32_t digit : std::u32string_view(U"0123456789ABCDEF")) {
            const std::u32string_view text(&digit, 1);
            canvas.TextOut(x, 2, text);
            x += canvas.TextWidth(text);
        }
    };

    Canvas unguarded(200, 24);
    drawDigits(unguarded);
    ASSERT_GT(countReserved(unguarded), 20) << "the text is not smoothed: nothing to guard";

    Canvas guarded(200, 24);
    guarded.SetReservedColours(greys);
    guarded.Pen.Style = PenStyle::Clear;
    guarded.Brush.SetColor(RGB(124, 124, 124));
    guarded.Rectangle(190, 0, 201, 25); // a reserved patch beside the text
    drawDigits(guarded);
    EXPECT_EQ(countReserved(guarded), 10 * 24);
    EXPECT_EQ(guarded.Pixel(195, 10), RGB(124, 124, 124));
}

Canvas Stripes(const std::vector<Colour>& columns) {
    Canvas canvas(int(columns.size()), 1);
    canvas.Pen.Style = PenStyle::Clear;
    for (int x = 0; x < int(columns.size()); ++x) {
        canvas.Brush.SetColor(columns[x]);
        canvas.Rectangle(x, 0, x + 2, 2);
    }
    return canvas;
}

TEST(CanvasCopy, MirrorsWhenTheDestinationIsReversed) {
    const std::vector<Colour> colours = {Red, Blue, K, Grey, RGB(1, 2, 3), RGB(9, 8, 7)};
    const Canvas source = Stripes(colours);
    Canvas target(10, 1);
    target.CopyRect({8, 0, 2, 1}, source, {0, 0, 6, 1});
    EXPECT_EQ(target.Pixel(1, 0), W);
    for (int x = 0; x < 6; ++x) {
        EXPECT_EQ(target.Pixel(2 + x, 0), colours[5 - x]) << x;
    }
    EXPECT_EQ(target.Pixel(8, 0), W);
}

TEST(CanvasCopy, CopiesNothingBetweenEqualEdges) {
    const Canvas source = Stripes({K, K, K, K});
    Canvas target(4, 1);
    target.CopyRect({2, 0, 2, 1}, source, {0, 0, 4, 1});
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(target.Pixel(x, 0), W) << x;
    }
}

// Shrinking four columns into two combines each pair by AND: a black line
// between whites survives, and white and grey give grey.
TEST(CanvasCopy, ShrinkingKeepsDarkLines) {
    const Canvas source = Stripes({W, K, W, Grey});
    Canvas target(2, 1);
    target.CopyRect({0, 0, 2, 1}, source, {0, 0, 4, 1});
    EXPECT_EQ(target.Pixel(0, 0), K);
    EXPECT_EQ(target.Pixel(1, 0), Grey);
}

TEST(CanvasCopy, StretchingRepeatsPixels) {
    const Canvas source = Stripes({Red, Blue});
    Canvas target(4, 1);
    target.CopyRect({0, 0, 4, 1}, source, {0, 0, 2, 1});
    EXPECT_EQ(target.Pixel(0, 0), Red);
    EXPECT_EQ(target.Pixel(1, 0), Red);
    EXPECT_EQ(target.Pixel(2, 0), Blue);
    EXPECT_EQ(target.Pixel(3, 0), Blue);
}

// Rows A, A, B, A, C, C, each pixel of its own colour: a row that repeats the
// one above it, and rows that differ from it.
Canvas RowsOfTheirOwn() {
    constexpr int Width = 12;
    const std::vector<int> rowKinds = {0, 0, 1, 0, 2, 2};
    Canvas picture(Width, int(rowKinds.size()));
    for (int y = 0; y < int(rowKinds.size()); ++y) {
        for (int x = 0; x < Width; ++x) {
            picture.Brush.SetColor(RGB(20 * x, 80 * rowKinds[y], 255 - 20 * x));
            picture.FillRect({x, y, x + 1, y + 1});
        }
    }
    return picture;
}

// Stretching a picture's rows in place gives what a copy onto a white picture
// gives, narrowed by up to two pixels into one or by more, mirrored, reaching
// past either edge, widened, and to nothing.
TEST(CanvasCopy, StretchingRowsInPlaceIsTheCopyOntoWhite) {
    const Canvas picture = RowsOfTheirOwn();
    const int width = picture.Width();
    const int height = picture.Height();
    const std::vector<std::pair<int, int>> edges = {{2, 10}, {10, 2},  {0, 12}, {12, 0},
                                                    {5, 7},  {7, 5},   {-3, 9}, {4, 16},
                                                    {9, -3}, {-2, 14}, {6, 6}};
    for (const auto& [left, right] : edges) {
        Canvas expected(width, height);
        expected.CopyRect({left, 0, right, height}, picture, {0, 0, width, height});
        Canvas stretched(width, height);
        stretched.Draw(0, 0, picture);
        stretched.StretchRows(left, right);
        EXPECT_TRUE(stretched.Image() == expected.Image()) << left << " .. " << right;
    }
}

TEST(CanvasCopy, DrawReplacesOneToOne) {
    const Canvas source = Stripes({Red, Blue, K});
    Canvas target(3, 1);
    target.Draw(0, 0, source);
    EXPECT_EQ(target.Pixel(0, 0), Red);
    EXPECT_EQ(target.Pixel(2, 0), K);
}

// Rows A, A, B, A, B, B: each row kept is found again where it repeats, a row
// that comes back after another is kept again, and a copy from the kept rows is
// the picture.
TEST(CanvasKeptRows, ACopyIsThePictureInFewerRows) {
    Canvas picture(3, 6);
    picture.Pen.Color = Red;
    const auto row = [&](int y, Colour colour) {
        picture.MoveTo(0, y);
        picture.LineTo(3, y);
        picture.Pen.Color = colour;
        picture.MoveTo(1, y);
        picture.LineTo(2, y);
    };
    for (const auto& [y, colour] : {std::pair{0, Blue}, std::pair{1, Blue}, std::pair{2, Grey},
                                    std::pair{3, Blue}, std::pair{4, Grey}, std::pair{5, Grey}}) {
        picture.Pen.Color = Red;
        row(y, colour);
    }
    const KeptRows kept(picture.Image());
    EXPECT_EQ(kept.SizeInBytes(), 4 * picture.Image().BytesPerLine());
    Canvas copy(1, 1);
    copy.ResetFrom(kept);
    EXPECT_EQ(copy.Image(), picture.Image());
    Canvas restored(3, 6);
    restored.RestoreArea(kept, PixelArea{1, 2, 2, 5});
    EXPECT_EQ(restored.Pixel(1, 2), Grey);
    EXPECT_EQ(restored.Pixel(1, 3), Blue);
    EXPECT_EQ(restored.Pixel(1, 4), Grey);
    EXPECT_EQ(restored.Pixel(1, 5), W);
    EXPECT_EQ(restored.Pixel(0, 2), W);
}

TEST(CanvasPixel, NothingOutsideThePicture) {
    const Canvas canvas(4, 4);
    EXPECT_EQ(canvas.Pixel(0, 0), W);
    EXPECT_FALSE(canvas.Pixel(-1, 0).has_value());
    EXPECT_FALSE(canvas.Pixel(4, 0).has_value());
    EXPECT_FALSE(canvas.Pixel(0, 4).has_value());
}

} // namespace
