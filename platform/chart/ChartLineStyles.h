#pragma once
// The line styles of chart series and lines: 32 codes, each a width and a
// dash pattern, as the chart defaults list offers them. A code that is not in
// the table draws as "Thin Solid" (code 0).

#include <span>
#include <string>

enum class ChartLineWidth { ExtraExtraThin, ExtraThin, Thin, MediumThin, Medium, MediumThick, Thick, ExtraThick };
enum class ChartDash { Solid, Dash, Dot, DashDot, DashDotDot };

struct ChartLineStyle {
    const char* name;
    int code;
    ChartLineWidth width;
    ChartDash dash;
};

inline constexpr int kChartLineStyleCount = 32;
inline constexpr int kChartThinSolid = 0;

// The 32 styles in the order the lists offer them.
std::span<const ChartLineStyle> ChartLineStyles();
// The style of `code`; "Thin Solid" for a code not in the table.
const ChartLineStyle& ChartLineStyleOf(int code);
// Whether `code` is one of the 32.
bool IsChartLineStyleCode(int code);

// Pen width in pixels of a 96-dpi picture; each width class is wider than the one before.
double ChartLineWidthPixels(ChartLineWidth width);
// Dash pattern in pixels of a 96-dpi picture as alternating on and off
// lengths; empty for a solid line.
std::span<const double> ChartDashPattern(ChartDash dash);

// Marker symbols of marker annotations and markers-only series. The codes
// are the component's own: 0 dot, 1 plus, 2 cross, 3 star, 4 square,
// 5 filled square, 6 circle, 7 filled circle, 8 triangle, 9 filled triangle,
// 10 diamond, 11 filled diamond; any other code draws a filled circle.
enum class ChartMarkerShape { Dot, Plus, Cross, Star, Square, Circle, Triangle, Diamond };
struct ChartMarker {
    ChartMarkerShape shape;
    bool filled;
};
ChartMarker ChartMarkerOf(int code);
