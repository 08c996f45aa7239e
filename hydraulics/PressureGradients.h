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
#include "hydraulics/PressureGradsState.h"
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
