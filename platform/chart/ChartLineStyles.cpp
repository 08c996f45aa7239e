/*
 * Holds the fixed table of line styles and turns style and marker codes into what drawing needs. A
 * style is found by its code, and its width and dash then go through separate functions to pen
 * pixels and on/off lengths. Unknown codes get a drawable default instead of an error. The styles
 * and patterns handed out refer to constants that last as long as the program, so callers may keep
 * them.
 */
#include "platform/chart/ChartLineStyles.h"

#include <array>

namespace {

using W = ChartLineWidth;
using D = ChartDash;

// A position in this table is not a code: the codes skip 7, 8, 14 and 15, so "Medium Thin Solid"
// is entry 7 with code 9. "Thin Solid" must stay first, because the lookup falls back to the front
// entry. The array has a fixed size, so a row too few would still compile and leave a last entry
// with a null name and a second code 0.
constexpr std::array<ChartLineStyle, kChartLineStyleCount> kLineStyles{{
    {"Thin Solid", 0, W::Thin, D::Solid},
    {"Thin Dashed", 1, W::Thin, D::Dash},
    {"Thin Dotted", 2, W::Thin, D::Dot},
    {"Thin Dash Dot", 3, W::Thin, D::DashDot},
    {"Thin Dash Dot Dot", 4, W::Thin, D::DashDotDot},
    {"Medium Solid", 5, W::Medium, D::Solid},
    {"Thick Solid", 6, W::Thick, D::Solid},
    {"Medium Thin Solid", 9, W::MediumThin, D::Solid},
    {"Medium Thick Solid", 10, W::MediumThick, D::Solid},
    {"Extra Thick Solid", 11, W::ExtraThick, D::Solid},
    {"Extra Thin Solid", 12, W::ExtraThin, D::Solid},
    {"Extra Extra Thin Solid", 13, W::ExtraExtraThin, D::Solid},
    {"Medium Thin Dash", 16, W::MediumThin, D::Dash},
    {"Medium Thin Dot", 17, W::MediumThin, D::Dot},
    {"Medium Thin Dash Dot", 18, W::MediumThin, D::DashDot},
    {"Medium Thin Dash Dot Dot", 19, W::MediumThin, D::DashDotDot},
    {"Medium Dash", 20, W::Medium, D::Dash},
    {"Medium Dot", 21, W::Medium, D::Dot},
    {"Medium Dash Dot", 22, W::Medium, D::DashDot},
    {"Medium Dash Dot Dot", 23, W::Medium, D::DashDotDot},
    {"Medium Thick Dash", 24, W::MediumThick, D::Dash},
    {"Medium Thick Dot", 25, W::MediumThick, D::Dot},
    {"Medium Thick Dash Dot", 26, W::MediumThick, D::DashDot},
    {"Medium Thick Dash Dot Dot", 27, W::MediumThick, D::DashDotDot},
    {"Thick Dash", 28, W::Thick, D::Dash},
    {"Thick Dot", 29, W::Thick, D::Dot},
    {"Thick Dash Dot", 30, W::Thick, D::DashDot},
    {"Thick Dash Dot Dot", 31, W::Thick, D::DashDotDot},
    {"Extra Thick Dash", 32, W::ExtraThick, D::Dash},
    {"Extra Thick Dot", 33, W::ExtraThick, D::Dot},
    {"Extra Thick Dash Dot", 34, W::ExtraThick, D::DashDot},
    {"Extra Thick Dash Dot Dot", 35, W::ExtraThick, D::DashDotDot},
}};

// On and off lengths in pixels. Gaps stay at least 3 px so that a dotted
// line reads as dotted even at the thickest width.
constexpr std::array<double, 2> kDashPattern{9.0, 4.0};
constexpr std::array<double, 2> kDotPattern{2.0, 4.0};
// The lengths add up to the repeat of the pattern: 9 + 4 + 2 + 4 = 19 pixels here, and 25 with the
// second dot below.
constexpr std::array<double, 4> kDashDotPattern{9.0, 4.0, 2.0, 4.0};
constexpr std::array<double, 6> kDashDotDotPattern{9.0, 4.0, 2.0, 4.0, 2.0, 4.0};

} // namespace

std::span<const ChartLineStyle> ChartLineStyles() { return kLineStyles; }

const ChartLineStyle& ChartLineStyleOf(int code)
{
    // The gaps in the codes rule out using the code as an index, so the table is searched.
    for (const ChartLineStyle& style : kLineStyles)
        if (style.code == code)
            return style;
    return kLineStyles.front();
}

// Tells a real code 0 from an unknown one, which ChartLineStyleOf answers with the same style.
bool IsChartLineStyleCode(int code)
{
    for (const ChartLineStyle& style : kLineStyles)
        if (style.code == code)
            return true;
    return false;
}

double ChartLineWidthPixels(ChartLineWidth width)
{
    // Without a default case a compiler can warn when a new width is left out. The return after
    // the switch covers a value that is none of the enumerators.
    switch (width) {
    case W::ExtraExtraThin: return 0.5;
    case W::ExtraThin: return 0.75;
    case W::Thin: return 1.0;
    case W::MediumThin: return 1.5;
    case W::Medium: return 2.0;
    case W::MediumThick: return 3.0;
    case W::Thick: return 4.0;
    case W::ExtraThick: return 5.5;
    }
    return 1.0;
}

std::span<const double> ChartDashPattern(ChartDash dash)
{
    switch (dash) {
    case D::Solid: return {};
    case D::Dash: return kDashPattern;
    case D::Dot: return kDotPattern;
    case D::DashDot: return kDashDotPattern;
    case D::DashDotDot: return kDashDotDotPattern;
    }
    return {};
}

// From 4 to 11 the codes run in pairs, the outline on the even code and the filled shape on the
// odd one: 8 is an open triangle, 9 a filled one. The default gives the same marker as code 7.
ChartMarker ChartMarkerOf(int code)
{
    switch (code) {
    case 0: return {ChartMarkerShape::Dot, true};
    case 1: return {ChartMarkerShape::Plus, false};
    case 2: return {ChartMarkerShape::Cross, false};
    case 3: return {ChartMarkerShape::Star, false};
    case 4: return {ChartMarkerShape::Square, false};
    case 5: return {ChartMarkerShape::Square, true};
    case 6: return {ChartMarkerShape::Circle, false};
    case 7: return {ChartMarkerShape::Circle, true};
    case 8: return {ChartMarkerShape::Triangle, false};
    case 9: return {ChartMarkerShape::Triangle, true};
    case 10: return {ChartMarkerShape::Diamond, false};
    case 11: return {ChartMarkerShape::Diamond, true};
    default: return {ChartMarkerShape::Circle, true};
    }
}
