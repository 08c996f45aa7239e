/*
 * Takes an optional two-character placement code off the front of an annotation text and works out
 * where the text's box goes. SplitPlacementCode yields the remaining text and one placement per
 * axis; PlaceTextBox turns these, the point and the box size into a corner.
 */
#include "platform/chart/ChartPlacement.h"

ChartPlacedText SplitPlacementCode(std::string_view text)
{
    ChartPlacedText placed;
    if (text.size() >= 2 && text[0] == '|') {
        const char code = text[1];
        bool known = true;
        switch (code) {
        case 'l': placed.horizontal = ChartHorizontalPlacement::StartsAtPoint; placed.vertical = ChartVerticalPlacement::Above; break;
        case 'L': placed.horizontal = ChartHorizontalPlacement::StartsAtPoint; placed.vertical = ChartVerticalPlacement::Below; break;
        case 'r': placed.horizontal = ChartHorizontalPlacement::EndsAtPoint; placed.vertical = ChartVerticalPlacement::Above; break;
        case 'R': placed.horizontal = ChartHorizontalPlacement::EndsAtPoint; placed.vertical = ChartVerticalPlacement::Below; break;
        case 'c': placed.horizontal = ChartHorizontalPlacement::Centred; placed.vertical = ChartVerticalPlacement::Above; break;
        case 'C': placed.horizontal = ChartHorizontalPlacement::Centred; placed.vertical = ChartVerticalPlacement::Below; break;
        // An unknown letter is no code: "|x5" is kept whole, bar included, and centred on its
        // point.
        default: known = false; break;
        }
        if (known) {
            placed.hasCode = true;
            placed.text = std::string(text.substr(2));
            return placed;
        }
    }
    placed.text = std::string(text);
    return placed;
}

ChartBoxCorner PlaceTextBox(const ChartPlacedText& placed, double pointX, double pointY, double width,
                            double height, double gap)
{
    // Starts centred on both axes, and each switch then replaces its own coordinate. For a 40 by
    // 10 box at (100, 50) with a gap of 3, no code gives (80, 45) and "|r" gives (57, 37). The gap
    // plays no part on a centred axis.
    ChartBoxCorner corner{pointX - width / 2.0, pointY - height / 2.0};
    switch (placed.horizontal) {
    case ChartHorizontalPlacement::StartsAtPoint: corner.left = pointX + gap; break;
    case ChartHorizontalPlacement::EndsAtPoint: corner.left = pointX - gap - width; break;
    case ChartHorizontalPlacement::Centred: break;
    }
    switch (placed.vertical) {
    case ChartVerticalPlacement::Above: corner.top = pointY - gap - height; break;
    case ChartVerticalPlacement::Below: corner.top = pointY + gap; break;
    case ChartVerticalPlacement::Centred: break;
    }
    return corner;
}
