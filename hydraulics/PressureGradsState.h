#pragma once
// The working state of the pressure gradients window and what every part of
// the window shares: the project's units, the survey listing it converts
// depths on and the one reading of its pore and fracture tables (the
// prognosis) that the chart, the casing seats and the well-control panel
// take their pressures from.

#include "engines/hydraulics/DepthOrderedTables.h"
#include "engines/hydraulics/PressurePrognosis.h"
#include "engines/surveys/SurveyTable.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/KeptNumbers.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class ProjectDocument;
struct SurveysPageData;

// How a pressure table is ordered: by the depth the engineer typed (a
// table typed by TVD by its TVDs, MD where a row has none; one typed by MD
// by its MDs, never by the TVDs computed from them, which fall as MD grows
// where a well turns up); the values are the pressure and the EMW.
DepthTableLayout PressureTableLayout(bool typedByTvd);

// Puts the rows of a table of values by depth (from row 1) in depth order,
// so that every reader interpolates between neighbouring depths; a table
// with two different values at one depth is left as it stands and that
// depth returned.
std::optional<double> SortGridByDepth(GridModel& grid, const DepthTableLayout& layout);

// Puts the rows of a pore or fracture table (from row 1) in the order of the
// depth typed, rows of one depth in the order they were typed: a depth
// typed twice with two pressures is a step (a formation top, a leak-off at
// a shoe), kept as typed, the row above the step first.
void SortPressureGridByDepth(GridModel& grid, bool typedByTvd);

// A copy of a pore or fracture table with its rows in the order of the
// depth typed, rows of one depth in their order: what the chart draws, also
// while the window's grid keeps two conflicting rows as they were typed.
// The copy holds the cells' texts only.
std::unique_ptr<GridModel> DepthOrderedPressureGrid(const GridModel& grid, bool typedByTvd);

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
// TVD at an MD and MD at a TVD on a listing, on the prognosis's path
// (PrognosisPath: above a listing that starts below the surface the hole is
// vertical; a TVD reached more than once is at its first MD); false (and
// `out` unchanged) for an empty listing or a depth the path does not reach.
// `lengthUnit`: the listing's unit code, for the 5 mm within which a depth
// is at a station or the listing's end.
bool TvdFromMd(const SurveyTable& listing, double md, double& out, int lengthUnit);
bool MdFromTvd(const SurveyTable& listing, double tvd, double& out, int lengthUnit);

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
// The well-control table's cells the engineer may type (row, column): the
// influx gradient, the safety margin, the kick intensity, the annular
// capacity and the pit gain.
inline constexpr int kPanelTypedInputCells[][2] = {{1, 0}, {1, 1}, {1, 2}, {1, 4}, {5, 4}};

// The steps of the two tables, one sentence each: the depth, the EMW above
// and below it, and the side each reader takes (a shoe there and the open
// hole below it the deeper row; any other depth the side that errs safe).
// Empty when no depth is typed twice with two EMWs.
std::string PressureStepsNote(const GridModel& pore, const GridModel& fracture, bool typedByTvd,
                              const GradientUnits& units);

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
    // Why a row typed by TVD has no MD (RowsBelowTheWellNote) and how each
    // step of the tables is read (PressureStepsNote); empty when there is
    // nothing to say.
    std::string m_strDepthNote;
    // Where the open hole's pore pressure raised a kick of the well-control
    // panel above the intensity asked for: the depth and the intensity
    // worked; empty otherwise.
    std::string m_strKickNote;
    GradientUnits m_units;
    // This well's annular capacity (the open hole over the deepest string
    // component), worked when the window opened; 0 when it has none.
    double m_dWellCapacity = 0.0;
    // The exact numbers behind the window's texts (the project's as the
    // window opened them, given back on save): the tables' cells keep
    // theirs in the grids, the edits' are kept here.
    KeptNumbers m_kept;
    int m_nSaved = 1; // 1 while nothing is unsaved
};


// The survey listing the window converts depths on.
const SurveyTable& WindowSurveyListing(const PressureGradsState& state);

// The window's tables read as one prognosis on its listing, by the depth
// the engineer typed (MD or TVD).
PressurePrognosis WindowPrognosis(const PressureGradsState& state);
