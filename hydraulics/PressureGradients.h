#pragma once
// The pore and fracture pressure tables of the pressure gradients window: the
// completion of their computed columns, the series of their depth chart and
// the window's working state with its save into the project's record.
//
// Each table row holds a depth as MD (column 1) and TVD (column 2) and a
// pressure as a pressure (column 3) and as an equivalent mud weight (EMW,
// column 4); the engineer types one of each pair and the other is computed.
// MD and TVD convert on a survey listing by minimum curvature; pressure and
// EMW by the hydrostatic rule 0.052 psi/ft per ppg. Every value is in the
// project's units (length, mud-weight and pressure codes).
//
// A depth outside the listing cannot be converted: its computed depth, and so
// the computed pressure or EMW of the row, stay empty rather than showing a
// pressure at depth 0.

#include "engines/hydraulics/DepthOrderedTables.h"
#include "engines/surveys/SurveyTable.h"
#include "platform/chart/ChartSettings.h"
#include "platform/grid/GridModel.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class ProjectDocument;
struct PressureGradientData;
struct SurveysPageData;

// Puts the rows of a table of values by depth (from row 1) in depth order,
// so that every reader interpolates between neighbouring depths; a table
// with two different values at one depth is left as it stands and that
// depth returned.
std::optional<double> SortGridByDepth(GridModel& grid, const DepthTableLayout& layout);

// A copy of a pore or fracture table with its rows in depth order (by TVD,
// MD where a row has none), rows of one depth in their order: what the
// casing seats, the well-control panel and the chart interpolate in, also
// while the window's grid keeps two conflicting rows as they were typed.
// The copy holds the cells' texts only.
std::unique_ptr<GridModel> DepthOrderedPressureGrid(const GridModel& grid);

struct GradientUnits {
    int lengthUnit = 1;    // 1 ft, 2 US ft, 3 m
    int mudWeightUnit = 1; // 1 ppg .. 6 kpa/m
    int pressureUnit = 1;  // 1 psi, 2 bar, 3 kPa
    int volumeUnit = 1;    // 1 bbls, 2 m^3 (the well-control panel's volumes)
};
GradientUnits ProjectGradientUnits(const ProjectDocument& doc);

// Most rows a pressure table holds, its trailing blank row included.
inline constexpr int kMaxGradientRows = 500;
inline constexpr int kPoreColumns = 6;     // row number, MD, TVD, pressure, EMW, permeable zone
inline constexpr int kFractureColumns = 5; // row number, MD, TVD, pressure, EMW

// Pressure of the mud column in the pressure unit; an unknown mud-weight code gives 0.
double PressureFromEmw(double tvd, double emw, const GradientUnits& units);
// EMW in the mud-weight unit; 0 at TVD 0. The stored tables take a pressure
// code outside 1 to 3 as no pressure (EMW 0); the window reads it as kPa
// (`unknownPressureIsKpa`).
double EmwFromPressure(double tvd, double pressure, const GradientUnits& units, bool unknownPressureIsKpa = false);

// The listing that converts depths: 1 the well plan, 2 the raw surveys, any
// other choice (0, none) the actual surveys.
const SurveyTable& GradientSurveyListing(const SurveysPageData& surveys, int listing);
// TVD at an MD and MD at a TVD on a listing; false (and `out` unchanged)
// when the depth lies outside the listing or its TVD search does not converge.
bool TvdFromMd(const SurveyTable& listing, double md, double& out);
bool MdFromTvd(const SurveyTable& listing, double tvd, double& out);

// How one table's computed columns follow from its typed ones.
struct GradientCompletion {
    const SurveyTable* listing = nullptr;
    GradientUnits units;
    bool depthByMd = false;  // MD typed, TVD computed; else the reverse
    bool byPressure = false; // pressure typed, EMW computed; else the reverse
    bool unknownPressureIsKpa = false;
};
// Fills the computed columns of rows first..last of a table (grid layout:
// columns 1 MD, 2 TVD, 3 pressure, 4 EMW; depths "%.2f", pressures "%.3f").
// An empty typed cell empties its computed partner.
void CompleteGradientRows(GridModel& table, int firstRow, int lastRow, const GradientCompletion& how);

// Brings the record's stored pore and fracture tables up to date with the
// listing it names and the project's units (run before the window opens and
// before a results chart draws them as limit curves).
void CompleteGradientTables(ProjectDocument& doc);
// Makes CompleteGradientTables the completion that the results charts'
// overlay runs before reading the tables.
void InstallGradientTablesCompletion();

// Column headings of the two tables in the project's units.
void WriteGradientTableHeadings(GridModel& pore, GridModel& fracture, const GradientUnits& units);

// One corner of the casing-seat staircase: depths negated as the chart plots
// them, the section's mud weight and its hydrostatic pressure at the TVD.
// A depth the survey listing cannot convert is kGradientMissing (and so is
// the pressure derived from it).
struct CasingSeatPoint {
    double md = 0.0;
    double tvd = 0.0;
    double emw = 0.0;
    double pressure = 0.0;
};
inline constexpr double kGradientMissing = -999.25;
inline constexpr int kCasingSeatColumns = 4; // label, MD, TVD, MW
// The well-control panel's tables: the kick-tolerance depths (row 1 the
// shoe, row 2 the open hole) and the well-control inputs and results.
inline constexpr int kKtDepthRows = 3, kKtDepthColumns = 7;
inline constexpr int kWellControlRows = 6, kWellControlColumns = 5;

// What the depth chart shows.
struct PressureChartInput {
    const GridModel* pore = nullptr;
    const GridModel* fracture = nullptr;
    bool byMd = true;       // depth axis: MD, else TVD
    bool byPressure = true; // value axis: pressure, else EMW
    double tripMargin = 0.0;    // mud-weight unit
    double kickTolerance = 0.0; // mud-weight unit
    GradientUnits units;
    const std::vector<CasingSeatPoint>* casingSeats = nullptr;
    // Tables typed by TVD (a prognosis) are read by TVD: on the MD axis a
    // table with a row below the well (no MD) is drawn on to TD, at TD's MD
    // (`tdMd`, `tdTvd` in the length unit; negative: no TD known) with the
    // value the table gives at TD's TVD.
    bool typedByTvd = false;
    double tdMd = -1.0, tdTvd = -1.0;
};
// Four series "Pore", "Pore + SF", "Fracture", "Fracture - SF": point p shows
// row p from the heading row 0 on (which reads as depth 0, value 0); depths
// negated on an inverted axis; a row whose plotted depth or value is empty is
// a gap (-999.25). The margins are mud weights: on the pressure axis they are
// turned into pressure at the row's TVD. With casing seats a fifth series
// "Casing Shoes" draws their staircase, every corner of it.
ChartSettings BuildPressureChartSettings(const PressureChartInput& input);

// Why a row of a table typed by TVD has no MD: its TVD lies below the
// deepest TVD of the window's listing. One sentence per such row, empty when
// there is none (or the tables are typed by MD).
std::string RowsBelowTheWellNote(const GridModel& pore, const GridModel& fracture, const SurveyTable& listing,
                                 bool typedByTvd, int lengthUnit);

// The working state of the pressure gradients window: its own copies of the
// tables, the listings and the texts, written into the record only on save.
struct PressureGradsState {
    GridModel m_poreGrid{2, kPoreColumns};
    GridModel m_fracGrid{2, kFractureColumns};
    SurveyTable m_actualSurveys;
    SurveyTable m_planSurveys;
    SurveyTable m_rawSurveys;
    int m_nSurveyListing = 1; // selection of the listing combo; -1 none
    int m_bDepthByMd = 0, m_bDepthByTvd = 1;
    int m_bPoreByPressure = 0, m_bPoreByEmw = 1;
    int m_bFracByPressure = 0, m_bFracByEmw = 1;
    int m_bChartByMd = 1, m_bChartByPressure = 1;
    int m_bPoreGridActive = 0, m_bFracGridActive = 0;
    int m_bManualDepths = 0;
    int m_nCasingSeatAnalysis = 0;
    std::string m_strTripMargin = "0.0", m_strKickTolerance = "0.0";
    std::string m_strMudWeight = "0.0", m_strWaterDepth = "0.0", m_strAirGap = "0.0";
    std::string m_strScr = "0.0", m_strClf = "0.0", m_strPumpOut = "0.0", m_strSidp = "0.0", m_strSicp = "0.0";
    // The kill sheet's results.
    std::string m_strKillMudWeight = "0.0", m_strIcp = "0.0", m_strFcp = "0.0", m_strRiserMargin = "0.0";
    GridModel m_ktDepthGrid{kKtDepthRows, kKtDepthColumns};
    GridModel m_wellControlGrid{kWellControlRows, kWellControlColumns, 1, 0}; // no row-name column
    std::vector<CasingSeatPoint> m_casingSeats; // pairs: both ends of each section
    GridModel m_casingSeatGrid{2, kCasingSeatColumns};
    // Why the last proposal stops short of the deepest depth; empty when it
    // reaches it.
    std::string m_strCasingSeatNote;
    // Why a row typed by TVD has no MD (RowsBelowTheWellNote); empty when
    // every row has one.
    std::string m_strDepthNote;
    GradientUnits m_units;
    int m_nSaved = 1; // 1 while nothing is unsaved
};

// Opening: the stored tables completed first, then everything copied in, the
// well-control panel set up and worked; the state counts as saved.
void LoadPressureGradsState(ProjectDocument& doc, PressureGradsState& state);
// The computed columns of the table marked active, every row.
void RecalcActiveGrid(PressureGradsState& state);
// Grey (read-only) computed columns, editable typed ones, in both tables.
void ApplyInputModes(PressureGradsState& state);
// The rule after a typed cell: a text that is not a finite number is emptied (the
// pore table's last column keeps any text) and nothing else happens; a number
// is written "%.3f", the table completed, one blank row kept at the end, the
// well-control panel worked again and the window marked unsaved. True when
// the table changed that way.
bool AfterGradientEdit(PressureGradsState& state, bool pore, int row, int col);
// Each click on either radio of a pair flips the pair.
void FlipDepthInput(PressureGradsState& state);
void FlipPoreInput(PressureGradsState& state);
void FlipFracInput(PressureGradsState& state);
void FlipChartDepth(PressureGradsState& state);
void FlipChartValue(PressureGradsState& state);
// A listing chosen: both tables recomputed on it, then the well-control
// panel's depths and results; another one than before marks the window
// unsaved.
void ChangeSurveyListing(PressureGradsState& state, int listing);
// The survey listing the window converts depths on.
const SurveyTable& WindowSurveyListing(const PressureGradsState& state);
// The chart of the current state.
ChartSettings BuildPressureChart(const PressureGradsState& state);

// ---- Editing the two tables ----------------------------------------------------
// The pop-up menu's and the keys' commands act on the table marked active
// (m_bPoreGridActive / m_bFracGridActive) and do nothing when neither is.
// Each returns true when the table may have changed (the window is then
// unsaved, and a change of data works the well-control panel again); none
// of them proposes the casing seats again.

// A blank row before / after the current row.
bool InsertRowBeforeActive(PressureGradsState& state);
bool InsertRowAfterActive(PressureGradsState& state);
// The selected rows deleted (after the grid's question when they hold text).
bool DeleteRowsActive(PressureGradsState& state);
// The selection to the clipboard.
void CopyActive(PressureGradsState& state);
// The clipboard pasted at the selection; a pasted text that is not a number
// is emptied in the depth and pressure columns (the permeable zone keeps any
// text), and the table is completed.
bool PasteActive(PressureGradsState& state);
// A character typed in a table (the Delete key comes as Backspace): marks
// the table active, then Backspace empties the selected cells, or deletes
// the rows when whole rows are selected; a space inserts a row before the
// current one; Ctrl+C copies and Ctrl+V pastes.
bool HandleGridKey(PressureGradsState& state, int charCode, bool pore);
// The table whose area holds a right click is marked for the pop-up menu;
// a click elsewhere clears both marks. True when a table was marked.
bool MarkTableForMenu(PressureGradsState& state, bool inPore, bool inFracture);
// Writes the window's state into the record and marks the project changed.
void SaveToProject(const PressureGradsState& state, ProjectDocument& doc);
