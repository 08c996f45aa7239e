#pragma once
// Chooses the largest point size at which a set of lines fits a box.

#include <functional>
#include <string>
#include <vector>

struct TextExtent {
    int width = 0;
    int height = 0;
};

struct FittedText {
    int pointSize = 0;
    int height = 0;
};

// Starting at 8 points and growing by 2, measures every line and keeps the
// widest line's extent; stops at the first size where that width exceeds
// maxWidth or its height exceeds maxHeight / lines. The result is the size of
// the step before and the height measured there: a text too wide even at 8
// points gets 6 points and height 0.
FittedText FitTextPointSize(const std::vector<std::string>& lines, int maxWidth, int maxHeight,
                            const std::function<TextExtent(int pointSize, const std::string& line)>& measure);
