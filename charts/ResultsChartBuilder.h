#pragma once
// Results files as charts. A results chart is drawn from one of the
// project's chart records: the builder reads the file into the record's data
// rows (row 0 the headings, then the data lines; 50 cells a row), declares a
// series for every value column against the depth column 0, adds the overlay
// curves and limit lines the user chose in Add Series, gathers what the chart
// window draws besides the record (pressure gradients, drill string and well
// geometry, string-component markers, default colours and styles), shows the
// window and empties the data rows again when it closes. Only the look of a
// chart outlives it.
//
// Overlay ids of a record: 0 to 29 a drilling-data column, 30 + i pump liner
// i (1 to 19), 50 + s a pressure-gradient column, 70 + i the tensile yield
// limit of pipe i, 180 + i its make-up torque. An overlay occupies a pair of
// columns to the right of the results columns: X values left, depths right.
//
// A first build (the record's m_bAutoScale at 1: never drawn since it was
// made or reset) sizes the axes from the data, styles the series and puts the
// project's title prefix before the title; later builds only refill the data.

#include "base/TextRows.h"
#include "charts/ChartBuilding.h"

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class GridModel;
class ProjectDocument;

// The chart slot shared by the charts that are handed no record of their own.
inline constexpr int kSharedChartSlot = 29;
// Columns of a data row.
inline constexpr int kChartDataCells = 50;
// The record's limit value while it is drawn: none yet.
inline constexpr int kNoStoredLimit = -999999;

// "Name - Description - ", "Name - ", "Description - " or nothing.
std::string ChartTitlePrefix(const ProjectDocument& doc);

// The notes of the last hydraulics run where its ECD passes the fracture
// gradient in open hole, for whatever shows the results file at
// `resultsFile`: the ECD results carry them (the chart under its title, the
// report's and the workbook's ECD tables above their rows), any other file
// none.
std::vector<std::string> ResultsFileFractureNotes(const ProjectDocument& doc, const std::string& resultsFile);

// The pore and fracture tables as ten columns: 0 pore MD, 1 fracture MD,
// 2 pore pressure, 3 pore pressure as mud weight, 4 fracture pressure,
// 5 fracture mud weight, 6 to 9 empty. Rows 1 to rowCount (row 0 unused).
struct GradientTableRows {
    int rowCount = 0;
    std::array<std::string, 10> headings;
    std::vector<std::array<std::string, 10>> rows;
};
GradientTableRows GetGradientTableRows(const ProjectDocument& doc);

// The name of a section type cell's index ("Open Hole", "Casing", ...);
// empty for an index outside the list.
std::string HoleSectionTypeName(const std::string& typeCell);

// Appends the drill-string table ("Drill String"; "Component" and the total
// length heading; then description and total length of every grid row) and
// the well-geometry table ("Well Geometry"; "Description" and the ID and MD
// headings; then section type name, OD and MD of every row with an MD) and
// adds the geometry's section rows to `sectionCount`.
void GetStringAndGeometryRows(const ProjectDocument& doc, TextRows& drillString, TextRows& wellGeometry,
                              int& sectionCount);

// Adds the record's overlays from column and series record `columnCount` on,
// advancing it past every overlay added. First the depth margin: a depth
// beyond the Y range widens it to 1.15 x the depth (drawn units: negative
// down). A drilling-data or gradient overlay that finds no point is dropped
// and its id forgotten; a limit line whose table entry is empty adds nothing;
// an overlay whose column pair would pass the last data column is not added
// and its id dropped.
void AddLimitSeries(ProjectDocument& doc, ChartFormat& format, int& columnCount);

// What the chart window is handed besides the record.
struct ChartOverlaySources {
    GradientTableRows gradients;
    TextRows drillString;
    TextRows wellGeometry;
    int sectionCount = 0;
    TextRows componentDepths; // entries 1..: label, top depth (entry 0 unused)
    int componentCount = 0;
    std::array<std::array<std::string, 3>, 50> pumpLiners;
    std::array<std::string, 250> pipeLimits;
    const GridModel* drillingData = nullptr;
    int drillingDataCount = 0;
    std::string mudWeight;
    std::string mudWeightLabel;
};

// A data row of 50 empty cells; a data cell written, rows added as needed
// (a column past the last is not written).
std::vector<std::string> EmptyDataRow();
void SetDataCell(ChartFormat& format, int row, int column, const std::string& text);

// The points of the overlay of `id` from the sources, as texts: a curve's
// (X, depth) pairs, or the value of a vertical limit line. `known` is false
// for an id outside the scheme; `dropIfEmpty` for the curves, whose choice is
// forgotten when they find no point.
struct ChartOverlayPoints {
    bool known = false;
    bool dropIfEmpty = false;
    std::string heading;
    std::vector<std::pair<std::string, std::string>> points;
    bool limitLine = false;
    std::string limitValue;
};
ChartOverlayPoints OverlayPointsOf(int id, const ChartOverlaySources& sources);
// Writes a curve's points into columns `column` (X) and `column` + 1 (depth)
// from row 1 on; returns the point count.
int WriteOverlayPoints(ChartFormat& format, int column, const std::vector<std::pair<std::string, std::string>>& points);
// A vertical limit line at `value` from depth 0 down to 0.95 x the depth of
// the drawn Y minimum (negative down); returns its 2 points.
int WriteLimitLine(ChartFormat& format, int column, const std::string& value, double drawnYMin);

// Result-chart pictures for reports fill a 25 x 16 cm box: 1600 x 1024 pixels.
inline constexpr int kReportPictureWidth = 1600;
inline constexpr int kReportPictureHeight = 1024;

// A chart built for a report rather than for the engineer: no window is
// shown; the window is built unseen in report mode at the report picture
// size and writes the image file with its JPEG copy, or, when `picture` is
// given, puts the drawing there as a PNG file's contents and writes no file
// (a workbook embeds the picture itself). The report says in its own words
// when the results file cannot be read, and its chart titles carry their own
// prefix, so the builder adds none.
struct ReportPictureRequest {
    bool on = false;
    std::string unreadableMessage;
    std::string* picture = nullptr;
};

struct ResultsChartWindowInputs {
    ProjectDocument* doc = nullptr;
    ChartFormat* format = nullptr;
    std::string resultsFile;
    std::string imageFile;
    std::string logoFile;
    std::string exportFolder;
    int dataTableAvailable = 0;
    int tonMileAvailable = 0;
    int bucklingAvailable = 0;
    int bhaAsLines = 0;
    // The default colours, line styles and automatic switches; the window's
    // own defaults unless the builder hands the project's.
    ChartWindowState state;
    ChartOverlaySources overlays;
    ReportPictureRequest report;
    // Shown above the chart while its results are older than their inputs;
    // empty when they are current (and always in a report's picture, which
    // the report notes itself).
    std::string note;
    // Set by the viewer when the window closes: the user changed the chart.
    bool edited = false;
};

// The note a chart drawn from the results file at `resultsFile` carries:
// empty while the run that wrote it still matches the project. The main
// window installs it; without one no chart carries a note.
using ResultsChartNoteSource = std::function<std::string(const ProjectDocument& doc, const std::string& resultsFile)>;
// Installs `source` (empty: none); returns the previous one.
ResultsChartNoteSource SetResultsChartNoteSource(ResultsChartNoteSource source);

// Runs the chart window modally on the inputs. The window installs one;
// without one the builders fill and empty the record but show nothing.
using ResultsChartViewer = std::function<void(ResultsChartWindowInputs& inputs)>;
// Installs `viewer` (empty: none); returns the previous one.
ResultsChartViewer SetResultsChartViewer(ResultsChartViewer viewer);

// Series record `k` draws column `x` against column `y`; a first build also
// gives it the results style (overlay 0) or the overlay style (1).
void DeclareSeries(ChartFormat& format, int k, int x, int y, bool firstBuild, int overlay);

// Hands `inputs` what every results chart window gets from the project (the
// document, export folder, logo and overlay sources: gradient table, drill
// string and well geometry, liners, pipe limits, drilling data, mud weight)
// and shows the window through the installed viewer.
void ShowResultsChartWindow(ProjectDocument& doc, ResultsChartWindowInputs& inputs);

// Shows the results file at `path` as a chart drawn from `format`, one of
// the project's chart records; with none, the shared slot is reset and used.
// A file that cannot be opened is told ("Error: No data generated or results
// file open in another program", or the report's message) and leaves the
// record as it was.
void BuildResultsChart(ProjectDocument& doc, const std::string& path, ChartFormat* format,
                       const std::string& imageFile, const ReportPictureRequest& report = {});

// Hole-cleaning profiles from the hydraulics diagnostics file, one step
// curve per flow rate: kind 1 CCI, 2 annular velocity, 3 cuttings %.
enum HoleCleaningKind : int {
    kHoleCleaningCci = 1,
    kHoleCleaningAnnularVelocity = 2,
    kHoleCleaningCuttings = 3,
};
// A diagnostics file that cannot be opened is told ("Error: Could not open
// results file") and leaves the record as it was.
void BuildHoleCleaningChart(ProjectDocument& doc, int kind, ChartFormat& format, const std::string& imageFile,
                            const ReportPictureRequest& report = {});
