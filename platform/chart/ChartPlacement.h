#pragma once
// Placement codes at the start of annotation texts. The code is not drawn:
// "|l" starts the text at its point and runs right, "|r" ends it at its point,
// "|c" centres it on the point; lower case sits above the point, upper case
// ("|L", "|R", "|C") below it. A text without a code is centred on its point
// both ways. On a horizontal line, "|l" stands at the left end and "|r" at the
// right end, above the line.

#include <string>
#include <string_view>

enum class ChartHorizontalPlacement { StartsAtPoint, EndsAtPoint, Centred };
enum class ChartVerticalPlacement { Above, Below, Centred };

struct ChartPlacedText {
    std::string text; // without its code
    ChartHorizontalPlacement horizontal = ChartHorizontalPlacement::Centred;
    ChartVerticalPlacement vertical = ChartVerticalPlacement::Centred;
    bool hasCode = false;
};

ChartPlacedText SplitPlacementCode(std::string_view text);

// Top-left corner of a text box of the given size placed against its point
// (pixel coordinates, y growing downward); `gap` keeps the box off the point.
struct ChartBoxCorner {
    double left;
    double top;
};
ChartBoxCorner PlaceTextBox(const ChartPlacedText& placed, double pointX, double pointY, double width,
                            double height, double gap);
