#pragma once
// TAD Results > Stress Data: the pipe-body stresses along the string for one
// operation of the last torque-and-drag run, computed element by element from
// the run's string-profile files (hook loads, torques, side forces and the
// element parameters: pressures, diameters, dogleg and hole size).
//
// The files hold the user's units; the stresses are computed in lbf, ft-lbf,
// psi, inches and degrees per 100 ft and shown in the user's pressure unit.
// The window (torque_drag/gui/CStressLoadData) shows the table, charts it and
// exports it.

#include "base/TextRows.h"

#include <string>
#include <vector>

class ChartFormat;
class GridModel;
class ProjectDocument;

// The run's files as read, row 0 the headings, one row per element after it.
struct StressDataTables {
    TextRows m_offBottom;        // off-bottom hook loads along the string
    TextRows m_onBottom;         // on-bottom hook loads
    TextRows m_reamingHookloads; // reaming hook loads
    TextRows m_torques;          // torques
    TextRows m_reamingTorques;   // reaming torques
    TextRows m_parameters;       // element parameters
    TextRows m_sideForces;       // side forces
};

// Reads the seven files of the project's last run in the order above, the
// parameters before the side forces; each that cannot be read is told (as
// ReadResultsFile tells it: "No results: press Calculate first" when there is
// no such file) and stays empty.
StressDataTables ReadStressDataTables(const ProjectDocument& doc);

struct StressDataUnits {
    int m_nLengthUnit = 1;
    int m_nPressureUnit = 1;
    int m_nWeightUnit = 1;
    int m_nTorqueUnit = 1;
    int m_nDiameterUnit = 1;
};
StressDataUnits StressDataUnitsOf(const ProjectDocument& doc);

// "(psi)", "(Bar)" for bar, "(Kpa)" for kPa.
std::string StressPressureLabel(int pressureUnit);

// The operations the run's files offer, in list order: rotating off and on
// bottom, a sliding item per friction-factor pair, the pick-up then slack-off
// items, the reaming items; headings without "(klbs)" and "(Tons)".
struct StressOperations {
    std::vector<std::string> m_items;
    int m_nSlidingCount = 0; // friction-factor pairs the on-bottom file slides with
};
StressOperations ListStressOperations(const StressDataTables& tables);

// The grid's 10 columns: the depth, the eight stresses and "Component".
inline constexpr int kStressTableColumns = 10;
inline constexpr int kStressComponentColumn = 9;

// The stress table of operation `item` (an index into the list): row 0 the
// headings, then one row per element of the parameters file with its depth
// as stored, the stresses "%.0f" in the pressure unit (empty where the
// element's geometry gives none) and the string component at that depth.
// An item outside the list gives the headings alone.
TextRows BuildStressTable(const StressDataTables& tables, const StressOperations& operations, int item,
                          const StressDataUnits& units, const TextRows& componentDepths);

// True when the six files a run always writes are there: the pipe twist,
// stretch, side forces, torques, on- and off-bottom hook loads; else says
// "Error: No data generated for selected report type".
bool StressDataFilesExist(const ProjectDocument& doc);

// The chart's data file: columns 0 to 8 of every row, headings included,
// each cell followed by a TAB. "Error: Could not open output file" and false
// when it cannot be written.
bool WriteStressChartFile(const TextRows& table, const std::string& path);
// The look of the stress chart in its scratch record: depth down the Y axis
// under `depthHeading`, "Stress " + the pressure label along X, titled with
// the operation.
void SetStressChartTitles(ChartFormat& record, const std::string& depthHeading, int pressureUnit,
                          const std::string& operation);

// View Chart: the table as "temp.xls" in the temporary folder, drawn by the
// results-chart builder into the scratch chart record (slot 29, kept as the
// user left it) with the picture "temp.bmp" beside it; both files are
// deleted once the chart is closed. Nothing is drawn when the data file
// cannot be written.
void ViewStressChart(ProjectDocument& doc, const TextRows& table, const std::string& operation);

// Export Data: the grid to a text file or a workbook, by the filter entry
// the user chooses in `folder`; a file that cannot be written is told
// ("Error: Could not save output file").
void ExportStressData(const GridModel& grid, const std::string& folder);
