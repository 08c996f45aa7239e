#include "base/TextFitting.h"

#include <gtest/gtest.h>

namespace {
// A font whose characters are as wide as the point size and whose lines are
// 1.5 times as high.
TextExtent TextFittingMonospace(int pointSize, const std::string& line) {
    return {static_cast<int>(line.size()) * pointSize, pointSize * 3 / 2};
}
} // namespace

TEST(FitTextPointSize, TakesTheLastSizeBeforeTheTextOverflows) {
    // 10 characters in 170 pixels: 16 points is 160 wide, 18 points 180.
    FittedText fitted = FitTextPointSize({"1.0.0.0 ab"}, 170, 40, TextFittingMonospace);
    EXPECT_EQ(fitted.pointSize, 16);
    EXPECT_EQ(fitted.height, 24);
}

TEST(FitTextPointSize, HeightIsSharedBetweenTheLines) {
    // Two lines in 40 pixels: 20 each; 12 points is 18 high, 14 points 21.
    FittedText fitted = FitTextPointSize({"a", "b"}, 1000, 40, TextFittingMonospace);
    EXPECT_EQ(fitted.pointSize, 12);
    EXPECT_EQ(fitted.height, 18);
}

TEST(FitTextPointSize, TextThatDoesNotFitAtEightPointsGetsSix) {
    FittedText fitted = FitTextPointSize({std::string(100, 'x')}, 170, 20, TextFittingMonospace);
    EXPECT_EQ(fitted.pointSize, 6);
    EXPECT_EQ(fitted.height, 0);
}
