#pragma once
// Building the chart component's picture (ChartSettings) from a stored chart
// record (ChartFormat) and the chart window's state, and reading what the
// component shows back into the record when the user has edited it.
//
// The record holds the chart's data as texts: row 0 the headings, rows 1..
// the values. Series i is drawn from series record i + 1: its X values from
// one column, its Y values from another, its name the heading of the X
// column. A depth axis is stored "inverted": every value of that axis is
// multiplied by -1 before it reaches the component, which shows it on a
// reversed axis, so depth grows downward. Label positions and fixed axis
// ranges in the record are in these drawn (negated) units.

#include "document/ChartFormat.h"
#include "platform/chart/ChartScale.h"
#include "platform/chart/ChartSettings.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class ProjectDocument;

// Indexes of the window's 19 default series colours (17 come from the chart
// defaults, two are fixed).
namespace ChartRole {
inline constexpr int kPickUp = 0;
inline constexpr int kSlackOff = 1;
inline constexpr int kRotating = 2;
inline constexpr int kRotatingOnBottom = 3;
inline constexpr int kHelicalBuckling = 4;
inline constexpr int kSinusoidalBuckling = 5;
inline constexpr int kSlidingAfterSlackOff = 6;
inline constexpr int kOnBottomTorque = 7;
inline constexpr int kOffBottomTorque = 8;
inline constexpr int kCleanEcd = 9;
inline constexpr int kDirtyEcd = 10;
inline constexpr int kMudWeight = 11;
inline constexpr int kPumpPressure = 12;
inline constexpr int kSurge = 13;
inline constexpr int kSwab = 14;
inline constexpr int kPipeStretch = 15;
inline constexpr int kPipeTwist = 16;
inline constexpr int kApparentOverpull = 17;
inline constexpr int kApparentWob = 18;
} // namespace ChartRole

using ChartDefaultColours = std::array<ChartColour, 19>;

// The window's 19 colours from the 17 chart defaults (the two fixed ones,
// rotating on bottom and sliding after a slack-off, added).
ChartDefaultColours WindowDefaultColours(const std::array<unsigned int, 17>& chartDefaults);

// The chart window's own state that the build reads.
struct ChartWindowState {
    int m_bTitlesOn = 1;
    int m_bSeriesLabels = 0;
    int m_bBucklingShaded = 0;
    int m_bAutoColours = 1;
    int m_bAutoLineStyles = 1;
    int m_bEqualAspect = 0; // plan and section views: equal scales on both axes
    int m_bGridOn = 1;      // follows the record's grid mode at every build
    std::array<int, 5> m_nDefaultLineStyles = kDefaultChartLineStyles;
    ChartDefaultColours m_defaultColours = WindowDefaultColours(kDefaultChartSeriesColours);
};

// The window's state as the main window hands it over: the default colours,
// line styles and automatic switches of the project.
ChartWindowState ChartWindowStateOf(const ProjectDocument& doc);

// A random colour channel from 60 to 254.
using ChartChannelGenerator = std::function<int()>;
// The program's generator: seeded once from the clock.
int ClockSeededChartChannel();

// What the build takes from the project and the window's size.
struct ChartBuildContext {
    double mpdBackPressure = 0.0; // in the pressure unit
    double riserBoostRate = 0.0;  // in the flow unit
    int pressureUnit = 1;
    int flowUnit = 1;
    int lengthUnit = 1;
    // The ECD chart's note where the last hydraulics run's ECD passes the
    // fracture gradient in open hole (lines), shown under its title; empty
    // for every other chart (ResultsFileFractureNotes).
    std::vector<std::string> fractureNotes;
    int outerWidth = 1280; // the window with its frame (equal scales)
    int outerHeight = 800;
    int clientWidth = 1280; // the window's client area (aspect setting)
    int clientHeight = 800;
    ChartChannelGenerator randomChannel = ClockSeededChartChannel;
};

struct ChartBuild {
    ChartSettings settings;
    int xSign = 1; // -1 for an inverted axis
    int ySign = 1;
    int maxPoints = 0;
    // The extents from the data (margins, ends rounded to 10, equal scales),
    // kept for undoing a zoom.
    ChartRange xExtent;
    ChartRange yExtent;
    double aspect = 0.0;
};

// Builds the picture. With the record's randomColours at 1 every series gets
// a random colour, which is also stored in the record. `state.m_bGridOn`
// follows the record's grid mode.
ChartBuild BuildChartSettings(ChartFormat& record, ChartWindowState& state, const ChartBuildContext& context);

// round10: 0 for 0, otherwise sign(v) x ceil(|v| / 10 + 0.5) x 10.
double RoundChartExtent(double value);
// Equal scales: the ranges widened so that one data unit is as long on both
// axes in a window of aspect `aspect` (height / width), then the horizontal
// range widened once (by round10 of a tenth of the vertical span at each end)
// when the vertical span is still over five times the horizontal one, or the
// vertical range (by round10 of a quarter of the horizontal span) when it is
// under half. Returns the final vertical-to-horizontal span ratio.
double EqualiseChartScales(ChartRange& x, ChartRange& y, double aspect);

// The label texts of a series by chart type: hookload and torque charts
// (types 0, 1, 10, 11) label only names with "@", from the third character
// after the start of "OH"; pressure, ECD and surge charts (2, 3, 4) only
// names with "@", after the first "@"; other charts the whole name. An empty
// text: no label.
std::string SeriesLabelText(const std::string& name, int chartType);

// Placement code of a label at (x, y) whose pointer ends at (pointerX, pointerY).
std::string LabelPlacementCode(double x, double y, double pointerX, double pointerY);

// The note of pressure and hole-cleaning charts: the MPD back pressure and
// the riser boost rate, each when above 0.
std::string PressureChartNote(const ChartBuildContext& context);

// Reads what the component shows back into the record: titles (unless
// `withTitles` is false; at most 255 characters each), axis inversion,
// display flags and ranges, series colours and styles, display settings,
// component colours, grid mode and data-label positions.
void ReadBackChartSettings(const ChartSettings& shown, const ChartWindowState& state, ChartFormat& record,
                           bool withTitles = true);
// The series colours, line styles, second style codes and shown flags only.
void ReadBackSeriesStyles(const ChartSettings& shown, ChartFormat& record);

// The project file keeps chart slots 1 to 28. When `record` is one of them
// and its stored text is no longer `storedBefore` (ChartFormatText before the
// chart window opened), the project is marked changed, so that the user's
// chart edits are not lost by closing the program unasked.
void MarkProjectChangedByChart(ProjectDocument& doc, const ChartFormat& record, const std::string& storedBefore);
