/*
 * Checks the results window's rectangles against hand-worked pixel values, for one client size as
 * first opened and after a resize, then for a client that is offset and odd in height.
 */
#include "cementing/CementingResultsLayout.h"

#include <gtest/gtest.h>

namespace {

TEST(CementingResultsLayout, ChartsEndHigherWhenOpenedThanAfterAResize) {
    // A 1280 x 760 client: the middle at 380, the right third from 853.33.
    const CementingRect client{0, 0, 1280, 760};
    const CementingResultsLayout opened = CementingLayoutWhenOpened(client);
    EXPECT_EQ(opened.schematic, (CementingRect{0, 0, 853, 380}));
    // Opened, the charts end 78 above the client's bottom, 760 - 78 = 682; resized, 68 above it,
    // 692.
    EXPECT_EQ(opened.schedule, (CementingRect{0, 390, 853, 682}));
    EXPECT_EQ(opened.ecd, (CementingRect{863, 0, 1280, 682}));
    EXPECT_EQ(opened.playButton, (CementingRect{10, 697, 58, 745}));
    EXPECT_EQ(opened.slider, (CementingRect{68, 697, 1270, 745}));

    const CementingResultsLayout resized = CementingLayoutWhenResized(client);
    EXPECT_EQ(resized.schematic, opened.schematic);
    EXPECT_EQ(resized.schedule, (CementingRect{0, 390, 853, 692}));
    EXPECT_EQ(resized.ecd, (CementingRect{863, 0, 1280, 692}));
    EXPECT_EQ(resized.playButton, (CementingRect{10, 702, 58, 750}));
    EXPECT_EQ(resized.slider, (CementingRect{68, 702, 1270, 750}));

    // An odd height and an offset rectangle: the middle is truncated.
    const CementingResultsLayout odd = CementingLayoutWhenResized({5, 11, 905, 600});
    // Halfway between 11 and 600 is 305.5, cut to 305; two thirds of the 900 width plus the left
    // edge 5 gives 605.
    EXPECT_EQ(odd.schematic, (CementingRect{5, 11, 605, 305}));
    EXPECT_EQ(odd.ecd.left, 615);
}

} // namespace
