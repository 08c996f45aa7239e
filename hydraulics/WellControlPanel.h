#pragma once
// The results of the pressure gradients window's well-control panel: MAASP,
// the anticipated surface pressures, the kick pressure, the kick tolerances
// and the kill sheet, from the kick-tolerance depths table (row 1 the shoe,
// row 2 the open hole: column 2 TVD, 3 inclination, 4 pore EMW, 5 fracture
// EMW) and the well-control table (row 1 the inputs, rows 3 and 5 the
// results, cell (5,4) the pit gain). Texts are read as numbers (a text that
// is no number reads 0) and results written "%.2f".

#include "engines/surveys/SurveyTable.h"

#include <string>

class CWellControl;
class GridModel;

inline constexpr int kKtDepthRows = 3, kKtDepthColumns = 7;
inline constexpr int kWellControlRows = 6, kWellControlColumns = 5;

struct WellControlEdits {
    std::string mudWeight, waterDepth, airGap, scr, sidp; // inputs
    std::string killMudWeight, icp, fcp, riserMargin;     // results
};

// The depths table: while not manual, each row's MD (a text that is no
// number becomes "0.0") gives its TVD and inclination on the listing and its
// pore and fracture EMW from the tables (searched down from the surface);
// when manual, every typed cell that is no number becomes "0.0". Either way
// column 6 is the mud column's pressure at the row's TVD. Each value is
// written "%.2f" when above 0, else "0.0".
void UpdateKtDepthGrid(GridModel& ktDepths, bool manual, const SurveyTable& listing, const GridModel& pore,
                       const GridModel& fracture, const std::string& mudWeight, const CWellControl& formulas);

// Inputs that are not signed numbers become "0.0"; every result is written,
// or reads "0.0" while a depth or fracture EMW of either row is not above 0.
void UpdateWellControlGrid(const GridModel& ktDepths, GridModel& wellControl, WellControlEdits& edits,
                           const CWellControl& formulas);
