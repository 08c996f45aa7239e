#pragma once
// The free data labels of a result chart and the mouse tools around them,
// apart from the windows: the label editor's grid rules, storing the edited
// labels, adding a label at the mouse, dragging a label and its tether line,
// the selection colours, the screen reader's values and the aspect of a
// zoomed chart with equal scales.
//
// Labels are kept in the record's groups 1..labelCount (ChartLabelText) in
// drawn coordinates: a value of an inverted axis is stored multiplied by -1.
// The editor shows them in the user's coordinates (times the axis sign).

#include "document/ChartFormat.h"
#include "platform/chart/ChartColour.h"
#include "platform/chart/ChartScale.h"

#include <array>
#include <string>

class GridModel;

// Columns of the label editor's grid (column 0 holds the row numbers).
inline constexpr int kDataLabelXColumn = 1;
inline constexpr int kDataLabelYColumn = 2;
inline constexpr int kDataLabelTextColumn = 3;
// A blank row is added below a filled last row only while that row's number
// is below this: the record keeps groups 1 to 99.
inline constexpr int kDataLabelLastRowNumber = 99;

using DataLabelGroups = std::array<std::array<std::string, 6>, kChartLabelGroups>;

// The editor's options: check boxes, size and colour.
struct DataLabelOptions {
    int shown = 0;
    int bold = 0;
    int italic = 0;
    int tetherLines = 0;
    int size = 75;
    ChartColour colour = kChartBlack;
};
DataLabelOptions DataLabelOptionsOf(const ChartFormat& record);

// The editor's grid: headings "X Co-Ord", "Y Co-Ord", "Text"; one row per
// label with "%.2f" of X x xSign and Y x ySign and the text; a blank last row.
void FillDataLabelGrid(GridModel& grid, const ChartFormat& record, int xSign, int ySign);

// After an edit of (row, col): an X or Y that is no signed number is emptied,
// a number is rewritten "%.2f"; a filled last row gains a blank row below it
// (while its number is below 99); a row other than the last whose three
// cells are empty is removed. Rows are renumbered.
void DataLabelGridAfterEdit(GridModel& grid, int row, int col);

// Backspace, "." or Delete over the grid (current row 1 or more): whole rows
// selected are deleted (after the usual question), otherwise the selected
// cells are emptied; one blank row is kept at the end and the rows are
// renumbered. No cell outside the selection changes.
void DataLabelGridDelete(GridModel& grid);

// OK of the editor: the options, then every row whose three cells are filled
// as the next group (X, Y in drawn coordinates, "%.2f"); a group of `kept`
// (the groups when the editor opened) with the same X, Y and text gives the
// new one its pointer end, so an unchanged label keeps its tether.
void StoreDataLabels(ChartFormat& record, const GridModel& grid, const DataLabelGroups& kept, int xSign, int ySign,
                     const DataLabelOptions& options);

// A label added with the mouse at (x, y) in drawn coordinates, x held inside
// the X axis's current extents; its pointer end is its own point; the labels
// are shown. False (nothing changed) when the record holds 99 labels already
// or the point is not a number.
bool AddDataLabelAt(ChartFormat& record, double x, double y, const std::string& text, ChartRange xExtent);

// `value` held inside `range` (a reversed range is taken the right way round).
double HoldInsideRange(double value, ChartRange range);

// The text of a tethered label moved to (x, y): its placement code (the first
// two characters) recomputed against the line start (the pointer end).
std::string RecodedLabelText(const std::string& text, double x, double y, double pointerX, double pointerY);

// The colour a clicked annotation is shown in: 0xFF0000FF, or 0xFF00FF00
// when it already is 0xFF0000FF.
inline constexpr ChartColour kSelectedAnnotationColour = 0xFF0000FFu;
inline constexpr ChartColour kReselectedAnnotationColour = 0xFF00FF00u;
ChartColour SelectedAnnotationColour(ChartColour current);

// The screen reader's value: "%.2f" of value x sign, or eight blanks when the
// value lies outside the axis's current extents.
std::string ScreenReaderValue(double value, int sign, ChartRange extent);

// The aspect of a chart with equal scales zoomed to (x, y), in the sense the
// build keeps it (ChartBuild::aspect): the vertical span over the horizontal
// span; 0 for a zero-width zoom.
double ZoomedAspect(ChartRange x, ChartRange y);
