#pragma once
// The typed description of one chart picture that the chart component draws
// and hands back: titles, two axes, the series with their points and styles,
// the annotations drawn over the plot, the component's colours and its
// picture settings.
//
// All positions are in the caller's data units. An inverted axis is one whose
// values the caller has multiplied by -1 (depths handed as 0 to -1000): the
// component shows them negated on a reversed axis, so 0 reads at the top and
// 1000 at the bottom, and every position it hands back (ranges, dragged
// annotations, data under the mouse) is again in the caller's negated units.
// A point whose X or Y is -999.25 is missing: no line is drawn to or through it.

#include "platform/chart/ChartColour.h"
#include "platform/chart/ChartScale.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

inline constexpr double kChartMissingValue = -999.25;
inline constexpr int kChartGridLinesOn = 0;
inline constexpr int kChartGridLinesOff = 3;
// Y axes a chart may have besides its own: four in all.
inline constexpr int kChartExtraYAxes = 3;

struct ChartAxisSettings {
    std::string title;
    // Automatic: the component fits the range to the data. Fixed: [min, max].
    // Handed back, min and max are the extents the axis shows (zoomed or not).
    bool autoRange = true;
    double min = 0.0;
    double max = 100.0;
    bool inverted = false;
    int displayFlag = 1; // kept and handed back unchanged
    ChartColour colour = kChartColourNotSet; // line, labels and title; not set: the chart's text colour
};

// A second scale along the top of the plot reading the X axis's value
// divided by `divisor`: a curve drawn scaled onto the X axis is read there in
// its own unit.
struct ChartSecondaryScale {
    bool shown = false;
    std::string title;
    ChartColour colour = kChartBlack;
    double divisor = 1.0;
};

struct ChartSeries {
    std::string name;
    std::vector<double> x;
    std::vector<double> y;
    ChartColour colour = kChartBlack;
    int lineStyle = 0;      // code of ChartLineStyles.h
    int styleCode2 = 3;     // kept and handed back unchanged
    bool markersOnly = false; // points as markers, no line
    int markerCode = 7;     // symbol of a markers-only series (ChartLineStyles.h)
    bool shown = true;
    int yAxis = 0;          // 0 the chart's Y axis, k >= 1 extraYAxes[k - 1]
};

// Graph annotations. A line path starts at a LineStart and every LineEnd draws
// on to its point from the point before it, until the next LineStart; a filled
// polygon runs from a PolygonStart through its PolygonPoints to its
// PolygonClose. A Marker is a symbol of `markerCode`. Any annotation with a
// text draws it at its point; a text may begin with a placement code
// (ChartPlacement.h).
enum class ChartAnnotationKind { Text, LineStart, LineEnd, PolygonStart, PolygonPoint, PolygonClose, Marker };

struct ChartAnnotation {
    double x = 0.0;
    double y = 0.0;
    std::string text;
    ChartAnnotationKind kind = ChartAnnotationKind::Text;
    int markerCode = 0;
    ChartColour colour = kChartBlack;
    bool bold = false;
    bool italic = false;
};

// A line across the whole plot at height y; its text "|l..." is drawn at the
// left end and "|r..." at the right end, above the line.
struct ChartHorizontalLine {
    double y = 0.0;
    std::string text;
    int lineStyle = 0;
    ChartColour colour = kChartBlack;
};

// A line down the whole plot at x. Its text stands along the line, reading
// upward on the line's left: at the bottom end, or at the top end when it
// begins with "|t".
struct ChartVerticalLine {
    double x = 0.0;
    std::string text;
    int lineStyle = 0;
    ChartColour colour = kChartBlack;
};

struct ChartTableCell {
    std::string text;
    ChartColour colour = kChartBlack;
};

// A table drawn over the plot with its top-left corner at data position
// (x, y); the user can drag it, and its new position is handed back.
struct ChartTableAnnotation {
    bool shown = false;
    double x = 0.0;
    double y = 0.0;
    std::vector<std::vector<ChartTableCell>> rows;
};

// Settings of the component that the callers store with their records; the
// component keeps them and hands them back unchanged.
struct ChartDisplaySettings {
    int displayMode = 3;
    int displayFlag = 1;
    int readbackSetting = 0;
    std::array<int, 8> startSettings{1, 0, 0, 0, 1, 0, 0, 0};
    std::array<int, 2> annotationDisplay{1, 1}; // [0] 0: graph annotations are not drawn
    bool operator==(const ChartDisplaySettings&) const = default;
};

struct ChartSettings {
    std::string title;
    std::string subtitle;
    ChartAxisSettings xAxis;
    ChartAxisSettings yAxis;
    // Y axes 1 to 3 of a chart whose curves each have their own scale, drawn
    // right of the plot, each over its fixed [min, max]; zooming moves axis 0.
    std::vector<ChartAxisSettings> extraYAxes;
    ChartSecondaryScale secondaryScale;
    std::vector<ChartSeries> series;
    std::vector<ChartAnnotation> annotations;
    std::vector<ChartHorizontalLine> horizontalLines;
    std::vector<ChartVerticalLine> verticalLines;
    ChartTableAnnotation table;
    int labelSize = 75;      // annotation text size in percent of the normal text size
    int gridMode = kChartGridLinesOn;
    ChartColour backgroundColour = kChartColourNotSet;
    ChartColour textColour = kChartColourNotSet;
    ChartColour axesColour = kChartColourNotSet;
    int pictureWidth = 1000;   // default size of exported pictures, in pixels
    int pictureHeight = 700;
    int pictureDpi = 600;      // resolution written into exported pictures
    ChartDisplaySettings display;
};

// A series of `points` missing points, to be filled point by point.
ChartSeries MissingPointsSeries(std::string name, ChartColour colour, int lineStyle, std::size_t points);

// Whether a point is missing (-999.25 or not a finite number in either coordinate).
bool IsMissingChartPoint(double x, double y);

// The runs of consecutive present points of a series, as [begin, end) index
// pairs; a series with unequal X and Y lengths uses the shorter.
struct ChartPointRun {
    std::size_t begin;
    std::size_t end;
};
std::vector<ChartPointRun> PresentPointRuns(const ChartSeries& series);

// Smallest and largest present X and Y over the shown series; `found` false
// when no shown series has a present point.
struct ChartDataExtents {
    bool found = false;
    double xMin = 0.0, xMax = 0.0, yMin = 0.0, yMax = 0.0;
};
ChartDataExtents DataExtentsOfShownSeries(const ChartSettings& settings);

// Component colours with "not set" replaced by the component's defaults
// (white background, black text and axes).
ChartColour EffectiveBackgroundColour(const ChartSettings& settings);
ChartColour EffectiveTextColour(const ChartSettings& settings);
ChartColour EffectiveAxesColour(const ChartSettings& settings);

// The range of a further Y axis: its [min, max], or 0 to 100 when that is not
// a usable range.
ChartRange ExtraYAxisRange(const ChartAxisSettings& axis);
// The Y range a series is drawn over: that of its axis, axis 0's being
// `axis0` (as shown, zoomed or not); an axis the chart lacks is axis 0.
ChartRange SeriesYRange(const ChartSettings& settings, const ChartSeries& series, ChartRange axis0);
// The secondary scale's range over the X range shown: each end divided by
// the divisor (undivided when the divisor is 0 or not finite).
ChartRange SecondaryScaleRange(const ChartSecondaryScale& scale, ChartRange x);
