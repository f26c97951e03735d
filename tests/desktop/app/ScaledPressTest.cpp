// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

// On a desktop scaled by N, and in a window zoomed by M on it, every picture
// pixel is an NM x NM block of the paint box, and a press or a move anywhere in
// the block acts on that one pixel. The
// places that matter are where the picture changes what a press does: the edge
// of the knob's sign, of the clearing bar, of a slot, of a slider's band. At
// each, every corner of the blocks on both sides of the edge is tried: a
// mapping that rounds instead of taking the block would act on the neighbour
// from the block's middle on.
#include "DevicePoints.h"
#include "HitColours.h"
#include "PointerRouting.h"
#include "TForm1.h"
#include "TPaintBox.h"

#include <QTest>

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;

// An edge found on the picture: `inside` and `outside` are neighbouring picture
// pixels whose pointer shapes differ.
struct Edge {
    QPoint inside;
    QPoint outside;
};

struct Place {
    const char* name;
    QPoint start; // a pixel of the element
    QPoint step;  // the way out of it
};

const Place Places[] = {
    {"knob sign, right end", DevicePoints::Knob, {1, 0}},
    {"knob sign, top of the upright", DevicePoints::KnobUpright, {0, -1}},
    {"clearing bar, top edge", DevicePoints::ClearingBar, {0, -1}},
    {"clearing bar, bottom edge", DevicePoints::ClearingBar, {0, 1}},
    {"main slot of column 0, left edge", DevicePoints::Digit(0, 5), {-1, 0}},
    {"band below notch 5 of column 0", DevicePoints::Digit(0, 5), {0, 1}},
};

// The colour of the picture the box shows, at a point of it; nothing outside it.
std::optional<Colour> PictureColour(const TPaintBox& box, QPoint at) {
    if (!box.Picture().rect().contains(at)) {
        return std::nullopt;
    }
    const QRgb pixel = box.Picture().pixel(at);
    return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

// Walks from the element's pixel until the pointer shape changes.
std::optional<Edge> FindEdge(const TPaintBox& box, const Place& place) {
    const PointerShape shape = PointerShapeFor(PictureColour(box, place.start));
    for (QPoint at = place.start; box.Picture().rect().contains(at + place.step);
         at += place.step) {
        if (PointerShapeFor(PictureColour(box, at + place.step)) != shape) {
            return Edge{at, at + place.step};
        }
    }
    return std::nullopt;
}

// The four corners of a picture pixel's block in the paint box.
QList<QPoint> BlockCorners(QPoint pixel, int scale) {
    const QPoint origin = pixel * scale;
    const int last = scale - 1;
    return {origin, origin + QPoint(last, 0), origin + QPoint(0, last),
            origin + QPoint(last, last)};
}

struct Factors {
    int desktop;
    int zoom;
};

void PrintTo(const Factors& factors, std::ostream* out) {
    *out << "desktop at " << factors.desktop << ", zoom " << factors.zoom;
}

class ScaledPresses : public ::testing::TestWithParam<Factors> {
protected:
    void SetUp() override {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        // Zoomed once shown, as a person does it.
        form.SetZoom(GetParam().zoom);
        ASSERT_EQ(form.Scale(), scale);
    }
    const int scale = GetParam().desktop * GetParam().zoom;
    // Unpaced: the animations a press starts run through at once.
    TForm1 form{nullptr, 0us, GetParam().desktop};
};

TEST_P(ScaledPresses, AMoveAnywhereInABlockShowsThePointerOfItsPixel) {
    for (const Place& place : Places) {
        const std::optional<Edge> edge = FindEdge(*form.PB11, place);
        ASSERT_TRUE(edge) << place.name << ": no edge found";
        for (const QPoint pixel : {edge->inside, edge->outside}) {
            const bool hand =
                PointerShapeFor(PictureColour(*form.PB11, pixel)) == PointerShape::Hand;
            for (const QPoint corner : BlockCorners(pixel, scale)) {
                QTest::mouseMove(form.PB11, corner);
                EXPECT_EQ(form.PB11->cursor().shape(),
                          hand ? Qt::PointingHandCursor : Qt::ArrowCursor)
                    << place.name << ": pixel " << pixel.x() << "," << pixel.y() << " at "
                    << corner.x() << "," << corner.y() << " in the box";
            }
        }
    }
}

// A press on the last pixel of the knob's sign turns the device over, a press
// on the ring beside it does not; the same for the clearing bar's edge.
TEST_P(ScaledPresses, APressAnywhereInABlockActsOnItsPixel) {
    const std::optional<Edge> knob = FindEdge(*form.PB11, Places[0]);
    const std::optional<Edge> bar = FindEdge(*form.PB11, Places[2]);
    ASSERT_TRUE(knob && bar);
    for (const auto& [pixel, turns] : {std::pair{knob->inside, true}, {knob->outside, false}}) {
        for (const QPoint corner : BlockCorners(pixel, scale)) {
            const bool before = form.State().AdditionSide;
            QTest::mousePress(form.PB11, Qt::LeftButton, {}, corner);
            QTest::mouseRelease(form.PB11, Qt::LeftButton, {}, corner);
            EXPECT_EQ(form.State().AdditionSide != before, turns)
                << (turns ? "the sign's edge missed" : "the ring turned the device over") << " at "
                << corner.x() << "," << corner.y();
        }
    }
    for (const auto& [pixel, clears] : {std::pair{bar->inside, true}, {bar->outside, false}}) {
        for (const QPoint corner : BlockCorners(pixel, scale)) {
            form.State().SliderValue[4] = 11;
            QTest::mousePress(form.PB11, Qt::LeftButton, {}, corner);
            QTest::mouseRelease(form.PB11, Qt::LeftButton, {}, corner);
            EXPECT_EQ(form.State().SliderValue[4], clears ? 0 : 11)
                << (clears ? "the bar's edge missed" : "beside the bar cleared") << " at "
                << corner.x() << "," << corner.y();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(DesktopsAndZooms, ScaledPresses,
                         ::testing::Values(Factors{2, 1}, Factors{3, 1}, Factors{1, 2},
                                           Factors{1, 3}, Factors{2, 2}));

} // namespace
