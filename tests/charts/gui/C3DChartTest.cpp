/*
 * Exercises the chart widget by rendering it to images and by sending it drags, keys, menu actions
 * and ticks. Input reaches the view state, and the tests then look at that state, the menu ticks,
 * the timer or the pixels. Fixed colours replace the colour source, so a series can be found in an
 * image by its exact colour.
 */
#include "charts/gui/C3DChart.h"

#include <QImage>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Three wells in clearly different directions, 60 stations each.
ThreeDSeriesList ThreeWells() {
    ThreeDSeriesList list{ThreeDSeries{"Actual Surveys", {}}, ThreeDSeries{"Well Plan Surveys", {}},
                          ThreeDSeries{"Raw Surveys", {}}};
    // The first well runs east, the second north and the third south-west, all going deeper, so
    // one line does not hide another and each colour can be counted.
    for (int i = 0; i < 60; ++i) {
        const double md = i * 50.0;
        list[0].m_stations.push_back({md, 30, 90, md * 0.8, 0, md * 0.5});
        list[1].m_stations.push_back({md, 30, 0, md * 0.8, md * 0.5, 0});
        list[2].m_stations.push_back({md, 20, 225, md * 0.9, -md * 0.3, -md * 0.3});
    }
    return list;
}

// Colours the test can find: red, green, blue in turn.
C3DChart::ColourByteSource FixedColours() {
    // Each call hands out one byte, and three in a row make one colour: 220, 0, 0 is the first
    // series. The counter lives in the lambda, hence mutable, and each chart given a new source
    // starts again at red.
    return [n = 0]() mutable {
        static const int bytes[] = {220, 0, 0, 0, 170, 0, 0, 0, 230};
        return bytes[n++ % 9];
    };
}

// Only exact matches count, so pixels blended with the background at the edge of a line are left
// out.
int PixelsOf(const QImage& image, QColor colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                ++count;
    return count;
}

} // namespace

TEST(C3DChart, EverySeriesIsDrawnInItsColour) {
    C3DChart chart(ThreeWells(), "Test Well", 1, nullptr, FixedColours());
    const QImage image = chart.RenderImage({900, 700});
    for (int k = 0; k < 3; ++k) {
        const QColor colour = chart.SeriesColours()[static_cast<size_t>(k)];
        EXPECT_EQ(colour.alpha(), 255);
        EXPECT_GT(PixelsOf(image, colour), 200) << "series " << k;
    }
}

TEST(C3DChart, DragRotatesShiftDragMovesWheelZooms) {
    C3DChart chart(ThreeWells(), "Test Well", 1, nullptr, FixedColours());
    const QImage before = chart.RenderImage({800, 600});
    // The flag selects the action: false rotates, true moves. The rotated picture is kept as the
    // base for the checks below.
    chart.Drag({40, 10}, false);
    const QImage rotated = chart.RenderImage({800, 600});
    EXPECT_NE(rotated, before);
    chart.Drag({30, 0}, true);
    const QImage shifted = chart.RenderImage({800, 600});
    EXPECT_NE(shifted, rotated);
    chart.Drag({-30, 0}, true);
    // Whole images are compared, so this holds only while equal view settings render to identical
    // pixels.
    EXPECT_EQ(chart.RenderImage({800, 600}), rotated) << "a shift back restores the picture";

    chart.resize(800, 600);
    QTest::keyClick(&chart, Qt::Key_Plus);
    EXPECT_EQ(chart.State().ZoomNotches(), 1);
    EXPECT_NE(chart.RenderImage({800, 600}), rotated);
}

TEST(C3DChart, ContextMenuItemsAndKeysDriveTheStationReadout) {
    C3DChart chart(ThreeWells(), "Test Well", 1, nullptr, FixedColours());
    const QList<QAction*> items = chart.GraphMenu()->actions();
    ASSERT_EQ(items.size(), 2);
    items[0]->trigger(); // step through the stations
    EXPECT_TRUE(chart.State().StepMode());
    EXPECT_TRUE(items[0]->isChecked());
    QTest::keyClick(&chart, Qt::Key_Down);
    QTest::keyClick(&chart, Qt::Key_Down);
    EXPECT_EQ(chart.State().StationIndex(), 2);

    // The readout appears in black at the left, halfway down.
    const QImage withReadout = chart.RenderImage({900, 700});
    // Each comparison adds 0 or 1, counting dark pixels in a strip 110 wide and 100 high that
    // starts at half of the 700 height.
    int dark = 0;
    for (int y = 350; y < 450; ++y)
        for (int x = 10; x < 120; ++x)
            dark += qGray(withReadout.pixel(x, y)) < 60;
    EXPECT_GT(dark, 50);

    // Switching from stepping to animation must move the tick in the menu as well as the mode, and
    // start the timer.
    items[1]->trigger(); // animate
    EXPECT_FALSE(items[0]->isChecked());
    EXPECT_TRUE(items[1]->isChecked());
    EXPECT_TRUE(chart.AnimationTimer()->isActive());
    EXPECT_EQ(chart.AnimationTimer()->interval(), 100);
    QTest::keyClick(&chart, Qt::Key_Down);
    EXPECT_EQ(chart.AnimationTimer()->interval(), 110);
    // Called directly instead of waiting for the timer. The station is 1, not 3, because the
    // switch to animation went back to station 0.
    chart.OnTimer();
    EXPECT_EQ(chart.State().StationIndex(), 1);
    items[1]->trigger();
    EXPECT_FALSE(chart.AnimationTimer()->isActive());
}

TEST(C3DChart, EmptyAndNullSeriesDrawWithoutFault) {
    ThreeDSeriesList odd;
    odd[0] = {"Actual Surveys", {{0, 0, 0, 0, 0, 0}}};
    // These three stations are not drawable: a null depth, a depth that is not a number and a zero
    // depth past the first. They still count towards the length, so this entry is the reference at
    // the start.
    odd[2] = {"Raw Surveys", {{0, 0, 0, -999.25, 0, 0}, {10, 0, 0, NAN, 0, 0}, {20, 0, 0, 0, 0, 0}}};
    C3DChart chart(odd, "", 3, nullptr, FixedColours());
    // Two steps to the right lead from entry 2 over 0 to 1, the entry left empty above.
    for (ThreeDKey key : {ThreeDKey::Right, ThreeDKey::Right})
        chart.OnKey(key);
    chart.OnMenuItem(kThreeDStepMenuItem);
    chart.OnKey(ThreeDKey::Down);
    const QImage image = chart.RenderImage({640, 480});
    EXPECT_EQ(image.size(), QSize(640, 480));
    EXPECT_EQ(chart.State().ReferenceSeries(), 1);
    EXPECT_TRUE(chart.State().Annotation().empty()) << "the empty well plan entry is the reference";

    // With no stations at all, keys and a tick have nothing to move to or wrap around; the station
    // must stay 0 and an image of the asked size must still come out.
    C3DChart none(ThreeDSeriesList{}, "", 1, nullptr, FixedColours());
    for (ThreeDKey key : {ThreeDKey::Right, ThreeDKey::Down, ThreeDKey::Up, ThreeDKey::Left})
        none.OnKey(key);
    none.OnMenuItem(kThreeDAnimateMenuItem);
    none.OnTimer();
    EXPECT_EQ(none.RenderImage({320, 240}).size(), QSize(320, 240));
    EXPECT_EQ(none.State().StationIndex(), 0);
}
