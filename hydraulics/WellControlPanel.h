#pragma once
// The results of the pressure gradients window's well-control panel: MAASP,
// the anticipated surface pressures, the kick pressure, the kick tolerances
// and the kill sheet, from the kick-tolerance depths table (row 1 the shoe,
// row 2 the open hole: column 2 TVD, 3 inclination, 4 pore EMW, 5 fracture
// EMW) and the well-control table (row 1 the inputs, rows 3 and 5 the
// results, cell (5,4) the pit gain). A cell the panel derived itself (a
// TVD, inclination or EMW, this well's annular capacity) is read as the
// value kept behind its rounded text; a default, a stored or a typed cell
// as its text (a text that is no number reads 0). Results are written "%.2f", the
// kick-tolerance intensity rounded down; a result that is not a finite
// number (a zero depth or capacity, a horizontal open hole) is left empty
// rather than shown as "nan" or "inf".
//
// The panel also draws the kick tolerance against depth for five mud weights
// around the panel's own (the KT sensitivity table).

#include "base/TextRows.h"
#include "engines/hydraulics/CWellControl.h"
#include "engines/hydraulics/PressurePrognosis.h"
#include "engines/surveys/SurveyTable.h"
#include "hydraulics/PressureGradsState.h"
#include "input/StoredTableHeadings.h"

#include <string>

class ChartFormat;
class GridModel;
class ProjectDocument;

struct WellControlEdits {
    std::string mudWeight, waterDepth, airGap, scr, sidp; // inputs
    std::string killMudWeight, icp, fcp, riserMargin;     // results
    // Where the open hole's pore pressure raised a kick's intensity: what
    // it raised, the depth and the intensity; empty otherwise.
    std::string kickNote;
};

// The units the panel's headings name.
PanelUnitCodes PanelUnits(const GradientUnits& units);
// The formulas in the panel's units.
CWellControl WellControlFormulas(const GradientUnits& units);

// The depths table: while not manual, each row's MD (a text that is no
// number becomes "0.0") gives its TVD and inclination on the prognosis's
// path (a vertical hole without a listing) and its pore and fracture EMW
// from the prognosis at that MD; when manual, every cell that is no number
// becomes "0.0" and the others keep what they hold. Either way column 6 is the mud column's pressure at
// the row's TVD. Each value is written "%.2f" when above 0, with the value
// itself kept behind the text for the formulas, else left blank (a depth
// the path does not reach has no TVD, not a TVD of 0).
void UpdateKtDepthGrid(GridModel& ktDepths, bool manual, const PressurePrognosis& prognosis,
                       const std::string& mudWeight, const CWellControl& formulas);

// Inputs that are not signed numbers become "0.0"; every result is written,
// or left blank while a depth or fracture EMW of either row is not above 0.
// Every kick (the kick pressure, the kick tolerance, the swabbed one of
// intensity 0 and the operator's of MW - PP) is worked with at least the
// open hole's highest pore EMW less the mud weight: the pore cells of both
// rows and, with a prognosis, every depth between the shoe and the open
// hole's MD. MAASP and the kick tolerances are shown rounded down, the kill
// mud weight rounded up.
void UpdateWellControlGrid(const GridModel& ktDepths, GridModel& wellControl, WellControlEdits& edits,
                           const CWellControl& formulas, const PressurePrognosis* prognosis = nullptr);

// Headings, row names, unit defaults (influx gradient 0.11 psi/ft in each
// unit's own round value, kick intensity 0.5 ppg, annular capacity 0.19
// bbl/ft, pit gain 50 bbl, converted and written "%.3f", each worked as the
// text it shows) and the grey result cells of both tables.
void SetUpWellControlTables(GridModel& ktDepths, GridModel& wellControl, const GradientUnits& units,
                            const std::string& seaWaterDensity);
// The shoe and open-hole MDs from the well-geometry grid: the open hole is
// the last section (the last row, or the one above when the last row's MD
// is empty), the shoe the section above it. Nothing when there are not two
// sections.
void KtDepthsFromWellGeometry(GridModel& ktDepths, const GridModel& wellGeometry);
// Columns 2 to 5 of the depths table typed while manual, grey otherwise.
void ApplyManualMode(PressureGradsState& state);

// What the depths note says of a shoe or open-hole MD the well's path does
// not reach, or the pressure tables do not reach: the depth, where the
// listing or the table ends, and what is not worked from it; empty when
// every depth is placed and read.
std::string UnplacedKtDepthsNote(const GridModel& ktDepths, const PressurePrognosis& prognosis, int lengthUnit);

// The depths table and then the results from the state's tables and texts;
// the depths note names a depth the path does not reach.
void UpdateWellControlPanel(PressureGradsState& state);

// The eight edits of the panel.
enum class WellControlEdit { MudWeight, WaterDepth, AirGap, Scr, Clf, PumpOut, Sidp, Sicp };
std::string& WellControlEditText(PressureGradsState& state, WellControlEdit edit);
// A text typed into an edit: kept when it is a number, otherwise the
// previous text stays; the window is unsaved and the panel worked again.
// True when the typed text was kept.
bool ChangeWellControlEdit(PressureGradsState& state, WellControlEdit edit, const std::string& typed);
// After a cell of the depths or the well-control table was typed: the whole
// panel worked again, the window unsaved.
void AfterWellControlEdit(PressureGradsState& state);
// The "Manual" check: the depths table typed or derived; the window unsaved.
// Ticked, each cell keeps the value behind it until a number is typed over
// it, so no figure moves; unticked, the depths are derived again at once.
void SetManualDepths(PressureGradsState& state, bool manual);

// The KT sensitivity table: heading row ("MD (ft)", "KT @ MW 9.000(ppg)" ...
// for MW - 2 steps to MW + 2 steps, "Kick Tolerance"), then one row per
// depth step below the shoe while the listing reaches, each with the
// kick tolerance of the five mud weights and the pit gain. Without a
// listing, 99 depths below the shoe, each taken as its own TVD. Each kick
// is worked with at least the intensity the open hole's highest pore EMW
// down to its depth gives over that mud; `poreNote`, when given, says from
// which depth that raised a kick of the intensity typed ("pore pressure sets
// the kick intensity from 9600.00 ft MD"), empty where it raised none.
// Volumes are written "%.3f" rounded down.
TextRows KtSensitivityTable(const PressureGradsState& state, std::string* poreNote = nullptr);
// The mud-weight step of the sensitivity and its unit label, "(ppg)" ....
double KtSensitivityStep(int mudWeightUnit, std::string* unitLabel = nullptr);
// Sets the fields of the sensitivity chart's record that the chart needs
// (titles, depth axis, series styles and colours) and no other.
void SetKtSensitivityChartFormat(ChartFormat& record, const std::string& depthHeading,
                                 const std::string& kickIntensityText, const std::string& unitLabel, int volumeUnit);
// Writes the table to the project's KT file and sets chart slot 30; false
// (the writer has said why) when the file could not be written.
bool WriteKtSensitivity(ProjectDocument& doc, const PressureGradsState& state);
// "KT Sensitivity": the file written and then drawn with chart slot 30 by
// the results-chart builder.
void RunKtSensitivity(ProjectDocument& doc, const PressureGradsState& state);
inline constexpr int kKtSensitivityChartSlot = 30;
