#pragma once
// Axis scaling and the mapping between pixels and data.
//
// An inverted axis shows the caller's values negated on a reversed axis.
// Negating and reversing cancel out in the picture: a caller's value maps to
// the same pixel either way, and only the numbers written along the axis
// change. So the mapping works in the caller's units and needs no inversion
// flag; the axis labels use ShownRange.

struct ChartRange {
    double min = 0.0;
    double max = 0.0;
};

// The range written along an axis: [min, max], or [-max, -min] when inverted.
ChartRange ShownRange(double min, double max, bool inverted);

// A tick interval of 1, 2 or 5 times a power of ten giving at most about
// `maxTicks` intervals over `span`.
double NiceTickStep(double span, int maxTicks = 8);

// An automatic range in shown units covering [dataMin, dataMax], its ends on
// whole tick steps; a single value gets room around it; no data (found
// false) gives 0 to 100.
ChartRange AutomaticRange(bool found, double dataMin, double dataMax);

struct ChartPlotArea {
    double left = 0.0;
    double top = 0.0;
    double width = 1.0;
    double height = 1.0;
};

struct ChartPoint {
    double x = 0.0;
    double y = 0.0;
};

// Linear mapping of a plot area: X min at the left edge, Y min at the bottom
// edge (in the caller's units, see above).
class ChartMapping {
public:
    ChartMapping() = default;
    ChartMapping(ChartPlotArea area, ChartRange x, ChartRange y);

    ChartPoint ToPixel(double x, double y) const;
    ChartPoint ToData(double pixelX, double pixelY) const;
    const ChartPlotArea& Area() const { return m_area; }
    const ChartRange& XRange() const { return m_x; }
    const ChartRange& YRange() const { return m_y; }

private:
    ChartPlotArea m_area;
    ChartRange m_x{0.0, 1.0};
    ChartRange m_y{0.0, 1.0};
};
