#include "hydraulics/WellControlPanel.h"

#include "base/LocaleFreeNumbers.h"
#include "base/SafeRounding.h"
#include "base/NumberText.h"
#include "base/SharedFormulas.h"
#include "base/TextFiles.h"
#include "base/UnitTexts.h"
#include "base/Units.h"
#include "charts/ResultsChartBuilder.h"
#include "document/ChartFormat.h"
#include "document/DrillStringPageData.h"
#include "document/ProjectDocument.h"
#include "document/UnplacedDepthNote.h"
#include "document/WellAnnulus.h"
#include "engines/hydraulics/CCementing.h"
#include "engines/hydraulics/KickIntensity.h"
#include "input/StoredTableHeadings.h"
#include "platform/grid/GridAppearance.h"
#include "platform/grid/GridCellText.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/GridRows.h"
#include "platform/grid/KeptNumbers.h"

#include <cmath>
#include <vector>

namespace {

// A cell's number: the value the panel derived behind it (a TVD, an EMW,
// the well's annular capacity), which the cell shows rounded; the text
// where the engineer typed it, a default wrote it or the project held it.
double PanelNumber(const GridModel& grid, int row, int col) { return GridCellNumber(grid, row, col); }

// A value too large for a number counts as none, never "inf". A value not
// worked (a depth the listing does not reach) shows blank, never 0.0,
// which reads as a figure.
std::string PositiveText(double value) {
    return std::isfinite(value) && value > 0.0 ? FormatFixed(value, 2) : std::string();
}

// How a derived figure is shown at its decimals: to nearest, or on its
// safe side (up for what the mud or the wellhead must reach, down for a
// limit to stay under).
enum class Shown { Nearest, Up, Down };
std::string ShownText(double value, int decimals, Shown shown) {
    switch (shown) {
    case Shown::Up: return FormatFixedUp(value, decimals);
    case Shown::Down: return FormatFixedDown(value, decimals);
    case Shown::Nearest: break;
    }
    return FormatFixed(value, decimals);
}

// A derived depth-table value: shown "%.2f" with the value itself kept
// behind the text for the formulas; blank when there is none.
void SetPositiveValue(GridModel& grid, int row, int col, double value, Shown shown = Shown::Nearest) {
    if (std::isfinite(value) && value > 0.0)
        grid.SetValueMatrix(row, col, value, ShownText(value, 2, shown));
    else
        grid.SetTextMatrix(row, col, std::string());
}

// A result that is not a finite number, or the formulas' missing-value
// marker (MAASP without a mud weight), is shown as no value.
std::string ResultText(double value, int decimals) {
    return std::isfinite(value) && value != kGradientMissing ? FormatFixed(value, decimals) : std::string();
}


// The panel's numbers: the shoe and open-hole rows of the depths table and
// the inputs of the well-control table.
struct PanelInputs {
    double shoeMd, shoeTvd, shoeInclination, shoePore, shoeFracture;
    double holeMd, holeTvd, holeInclination, holePore, holeFracture;
    double influxGradient, safetyMargin, kickIntensity, seaWaterDensity, capacity, pitGain;
};

PanelInputs ReadPanelInputs(const GridModel& ktDepths, const GridModel& wellControl) {
    return {PanelNumber(ktDepths, 1, 1),    PanelNumber(ktDepths, 1, 2),    PanelNumber(ktDepths, 1, 3),
            PanelNumber(ktDepths, 1, 4),    PanelNumber(ktDepths, 1, 5),    PanelNumber(ktDepths, 2, 1),
            PanelNumber(ktDepths, 2, 2),
            PanelNumber(ktDepths, 2, 3),    PanelNumber(ktDepths, 2, 4),    PanelNumber(ktDepths, 2, 5),
            PanelNumber(wellControl, 1, 0), PanelNumber(wellControl, 1, 1), PanelNumber(wellControl, 1, 2),
            PanelNumber(wellControl, 1, 3), PanelNumber(wellControl, 1, 4), PanelNumber(wellControl, 5, 4)};
}

// The highest pore EMW of the open hole from the panel's shoe down to a
// kick at `kickMd`: the shoe's and (for a kick at or below it) the open
// hole's pore cells, and the prognosis between, read as every reader reads
// it (none without one).
OpenHolePore PanelOpenHolePore(const PanelInputs& in, const PressurePrognosis* prognosis, double kickMd) {
    OpenHolePore pore;
    pore.Take(in.shoePore, in.shoeMd);
    if (prognosis) {
        const OpenHolePore along = HighestPoreInOpenHole(*prognosis, in.shoeMd, kickMd);
        pore.Take(along.emw, along.md);
    }
    if (kickMd >= in.holeMd)
        pore.Take(in.holePore, in.holeMd);
    return pore;
}

// The kick against the panel's shoe: every value the panel gives, the kick
// at `kickTvd` in hole of `kickInclination` with `mudWeight`, the open hole
// from the shoe down to `kickMd` with its highest pore EMW.
KickToleranceInputs PanelKick(const PanelInputs& in, double mudWeight, double kickMd, double kickTvd,
                              double kickInclination, const OpenHolePore& pore) {
    KickToleranceInputs kick;
    kick.shoeFractureEmw = in.shoeFracture;
    kick.shoeTrueVerticalDepth = in.shoeTvd;
    kick.shoeInclination = in.shoeInclination;
    kick.safetyMargin = in.safetyMargin;
    kick.kickTrueVerticalDepth = kickTvd;
    kick.mudWeight = mudWeight;
    kick.kickIntensity = in.kickIntensity;
    kick.influxGradient = in.influxGradient;
    kick.inclination = kickInclination;
    kick.annularCapacity = in.capacity;
    kick.openHoleLength = kickMd - in.shoeMd;
    kick.pitGain = in.pitGain;
    kick.poreEmw = pore.Known() ? pore.emw : 0.0;
    return kick;
}

// The kicks the pore pressure raised, named for the note.
std::string RaisedKicksText(bool typed, bool swabbed, bool operators) {
    std::vector<std::string> names;
    if (typed) {
        names.emplace_back("the kick pressure");
        names.emplace_back("the kick tolerance");
    }
    if (swabbed)
        names.emplace_back("the swabbed kick tolerance");
    if (operators)
        names.emplace_back("the operator's kick tolerance");
    std::string text;
    for (size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    return text + " take";
}

// Depth rows beyond this end the sensitivity: a listing thousands of miles
// long cannot fill memory.
constexpr int kKtSensitivityMaxRows = 100000;
constexpr int kKtSensitivityFallbackDepths = 99;

} // namespace

PanelUnitCodes PanelUnits(const GradientUnits& units) {
    return {units.mudWeightUnit, units.lengthUnit, units.pressureUnit, units.volumeUnit};
}

CWellControl WellControlFormulas(const GradientUnits& units) {
    CWellControl formulas;
    formulas.m_nMudWeightUnit = units.mudWeightUnit;
    formulas.m_nDepthUnit = units.lengthUnit;
    formulas.m_nPressureUnit = units.pressureUnit;
    formulas.m_nVolumeUnit = units.volumeUnit;
    return formulas;
}

void UpdateKtDepthGrid(GridModel& ktDepths, bool manual, const PressurePrognosis& prognosis,
                       const std::string& mudWeight, const CWellControl& formulas) {
    for (int row = 1; row < ktDepths.Rows(); ++row) {
        if (manual) {
            // The engineer's table: a cell keeps what it holds (a value
            // derived before Manual was ticked stays behind its rounded
            // text) until a number is typed over it; a text that is no
            // number reads "0.0".
            for (int col = 1; col < ktDepths.Cols(); ++col)
                if (!IsFiniteNumeric(ktDepths.TextMatrix(row, col), false))
                    ktDepths.SetTextMatrix(row, col, "0.0");
            continue;
        }
        if (!IsFiniteNumeric(ktDepths.TextMatrix(row, 1), false))
            ktDepths.SetTextMatrix(row, 1, "0.0");
        // The depth's TVD and inclination on the well's path (a vertical
        // hole without a listing), its pressures from the prognosis read
        // at that depth as every other window reads it; each value is kept
        // behind the text it shows. The shoe and the open hole below it
        // stand in the formation the open hole exposes: at a step (a
        // leak-off at the shoe) the deeper row, not the cased side's.
        const double md = PanelNumber(ktDepths, row, 1);
        double tvd = kGradientMissing, inclination = kGradientMissing;
        const bool placed = prognosis.Path().At(md, tvd, inclination);
        SetPositiveValue(ktDepths, row, 2, tvd);
        // A vertical hole's inclination is a figure: 0.0.
        if (placed && inclination == 0.0)
            ktDepths.SetTextMatrix(row, 3, "0.0");
        else
            SetPositiveValue(ktDepths, row, 3, inclination);
        // The pore EMW is what the mud must reach: shown rounded up (1.5801
        // sg shows 1.59: to nearest a pore reads up to 0.005 sg low, 21 psi
        // under the formation at 10,000 ft).
        SetPositiveValue(ktDepths, row, 4, prognosis.PoreAtMd(md, PrognosisSide::OpenHole), Shown::Up);
        // The fracture EMW is a limit the mud stays under: shown rounded
        // down (1.5807 sg shows 1.58, 1.5899 shows 1.58 too).
        SetPositiveValue(ktDepths, row, 5, prognosis.FractureAtMd(md, PrognosisSide::OpenHole), Shown::Down);
    }
    const double mud = CAtof(mudWeight);
    for (int row = 1; row < ktDepths.Rows(); ++row)
        ktDepths.SetTextMatrix(row, 6, PositiveText(formulas.CalcHydrostaticPressure(PanelNumber(ktDepths, row, 2), mud)));
}

void UpdateWellControlGrid(const GridModel& ktDepths, GridModel& wellControl, WellControlEdits& edits,
                           const CWellControl& formulas, const PressurePrognosis* prognosis) {
    // A text that is no number reads 0.0; an input stays the engineer's or
    // the program's as it was.
    for (int row : {1, 3, 5})
        for (int col = 0; col < wellControl.Cols(); ++col)
            if (!IsFiniteNumeric(wellControl.TextMatrix(row, col), true))
                wellControl.SetCompletedText(row, col, "0.0");

    const PanelInputs in = ReadPanelInputs(ktDepths, wellControl);
    const double shoeTvd = in.shoeTvd, shoeFracture = in.shoeFracture;
    const double holeTvd = in.holeTvd, holeInclination = in.holeInclination;
    const double holePore = in.holePore, holeFracture = in.holeFracture;
    const double influxGradient = in.influxGradient;
    const double mudWeight = CAtof(edits.mudWeight);
    const double waterDepth = CAtof(edits.waterDepth);
    const double airGap = CAtof(edits.airGap);
    const double scr = CAtof(edits.scr);
    const double sidp = CAtof(edits.sidp);

    const double maasp = formulas.CalcMaasp(shoeFracture, mudWeight, shoeTvd, in.safetyMargin);
    // Without the open hole's pore EMW (a pore table that stops above it)
    // MASP (Pore) and the operator's kick (the mud's overbalance on that
    // pore) are not worked: blank, and the depths note says where the table
    // ends. Read as 0 they gave MASP (Pore) -1,300 psi and an operator's kick
    // of the whole mud weight.
    const bool holePoreKnown = holePore > 0.0;
    const double maspPore = holePoreKnown
                                ? formulas.CalcColumnDifferential(holePore, holeTvd, influxGradient, waterDepth, airGap)
                                : kGradientMissing;
    const double maspFrac =
        formulas.CalcColumnDifferential(shoeFracture, shoeTvd, influxGradient, waterDepth, airGap);
    // Every kick of the panel is taken at the open hole's bottom with at
    // least the open hole's largest underbalance (its highest pore EMW less
    // the mud): the kick pressure is the formation's, 0.052 x max(MW + KI,
    // highest pore EMW) x TVD, as the casing program and the casing loads
    // take it.
    const OpenHolePore pore = PanelOpenHolePore(in, prognosis, in.holeMd);
    const double operatorIntensity = mudWeight - holePore;
    const GoverningKick typedKick = GoverningKickIntensity(in.kickIntensity, mudWeight, pore.emw);
    const GoverningKick swabbedKick = GoverningKickIntensity(0.0, mudWeight, pore.emw);
    const GoverningKick operatorKick = GoverningKickIntensity(operatorIntensity, mudWeight, pore.emw);
    const double kickMudWeight = mudWeight + typedKick.intensity;
    const KickToleranceInputs kick = PanelKick(in, mudWeight, in.holeMd, holeTvd, holeInclination, pore);
    const double kickPressure = formulas.KickPressure(holeTvd, mudWeight, in.kickIntensity, kick.poreEmw);
    const KickTolerance kt = formulas.KickToleranceAtShoe(kick, 0);
    const KickTolerance swabbedKt = formulas.KickToleranceAtShoe(kick, 1);
    KickToleranceInputs operatorInputs = kick;
    operatorInputs.kickIntensity = operatorIntensity;
    const KickTolerance operatorKt = formulas.KickToleranceAtShoe(operatorInputs, 0);
    const double riserMargin = formulas.CalcRiserMargin(holeTvd, in.seaWaterDensity, airGap, waterDepth, mudWeight);
    // The kill sheet weighs the mud up at the decimals it shows, never down,
    // and the schedule pumps that weight (IWCF kill sheet; API RP 59).
    const int killDecimals = KillMudWeightDecimals(formulas.m_nMudWeightUnit);
    const double killMudWeight =
        RoundKillMudWeightUp(formulas.CalcKillMudWeight(holeTvd, sidp, mudWeight), formulas.m_nMudWeightUnit);
    const double icp = scr + sidp;
    const double fcp = scr * killMudWeight / mudWeight;

    // Without both depths and their fracture EMWs nothing is worked: the
    // results show blank (the depths note says which depth is not placed),
    // never 0.0, which would read as a figure.
    const bool depthsKnown = holeFracture > 0.0 && holeTvd > 0.0 && shoeFracture > 0.0 && shoeTvd > 0.0;
    auto text = [depthsKnown](double value) { return depthsKnown ? ResultText(value, 2) : std::string(); };
    // A figure on its safe side: what the wellhead or the mud must reach
    // (MASP, the kick pressure, the riser margin) shown rounded up.
    auto needText = [&](double value) {
        return text(value).empty() || !depthsKnown ? text(value) : FormatFixedUp(value, 2);
    };
    // Each result shows its decimals with the figure itself kept behind the
    // text: what reads a result (a test, a report, the other window) takes
    // the figure, not the rounded text.
    const auto result = [&](int row, int col, double value, const std::string& shown, bool worked = true) {
        if (worked && depthsKnown && std::isfinite(value) && value != kGradientMissing)
            wellControl.SetValueMatrix(row, col, value, shown);
        else
            wellControl.SetTextMatrix(row, col, shown);
    };
    // MAASP is a limit the engineer stays under: shown rounded down.
    const bool maaspKnown = std::isfinite(maasp) && maasp != kGradientMissing;
    result(3, 0, maasp, depthsKnown && maaspKnown ? FormatFixedDown(maasp, 2) : text(maasp), maaspKnown);
    const double row3[5] = {maasp, maspPore, maspFrac, kickPressure, kickMudWeight};
    for (int col = 1; col < 5; ++col)
        result(3, col, row3[col], needText(row3[col]), text(row3[col]) == ResultText(row3[col], 2));
    // Where the pore pressure raised a kick, the note says so and names the
    // depth that set it.
    edits.kickNote.clear();
    if (depthsKnown && (typedKick.poreGoverns || swabbedKick.poreGoverns || operatorKick.poreGoverns))
        edits.kickNote = PoreKickNote(pore, mudWeight, MudWeightUnitLabel(formulas.m_nMudWeightUnit),
                                      FormatFixed(pore.md, 2) + " " + LengthUnitText(formulas.m_nDepthUnit) + " MD",
                                      RaisedKicksText(typedKick.poreGoverns, swabbedKick.poreGoverns,
                                                      operatorKick.poreGoverns));
    // The three kick tolerance volumes (taken, swabbed and the operator's)
    // are a volume or words: the shoe breaking down first, and a fracture
    // table that stops above the shoe while both depths are known, say so.
    const bool shoeFractureMissing = holeTvd > 0.0 && shoeTvd > 0.0 && !(shoeFracture > 0.0);
    auto volumeText = [&](const KickTolerance& volume) {
        return depthsKnown || shoeFractureMissing ? KickToleranceText(volume) : std::string();
    };
    const auto volumeResult = [&](int col, const KickTolerance& volume) {
        result(5, col, volume.outcome == KickToleranceOutcome::Volume ? volume.volume : kGradientMissing,
               volumeText(volume));
    };
    volumeResult(0, kt);
    // The kick-tolerance intensity is the largest kick the shoe takes:
    // shown rounded down, never larger than it is.
    const double intensity = RoundKickToleranceIntensityDown(kt.intensity);
    result(5, 1, intensity, text(intensity));
    volumeResult(2, swabbedKt);
    if (holePoreKnown)
        volumeResult(3, operatorKt);
    else
        wellControl.SetTextMatrix(5, 3, "");
    edits.killMudWeight = depthsKnown && std::isfinite(killMudWeight) ? FormatFixed(killMudWeight, killDecimals)
                                                                      : text(killMudWeight);
    edits.icp = text(icp);
    edits.fcp = text(fcp);
    // The riser margin is the weight the mud must be raised by to hold the
    // well without the riser: shown rounded up (0.06298 sg shows 0.07).
    edits.riserMargin = needText(riserMargin);
}

void SetUpWellControlTables(GridModel& ktDepths, GridModel& wellControl, const GradientUnits& units,
                            const std::string& seaWaterDensity) {
    ktDepths.SetRows(kKtDepthRows);
    ktDepths.SetCols(kKtDepthColumns);
    WriteKtDepthHeadings(ktDepths, PanelUnits(units));
    ktDepths.SetTextMatrix(1, 0, "Shoe");
    ktDepths.SetTextMatrix(2, 0, "Open Hole");
    for (int row = 1; row < kKtDepthRows; ++row)
        for (int col = 1; col < kKtDepthColumns; ++col)
            ktDepths.SetTextMatrix(row, col, "0.0");
    // The mud column's pressure is always worked from the TVD.
    GridShadeCells(0, 1, kKtDepthRows - 1, kKtDepthColumns - 1, ktDepths);

    wellControl.SetRows(kWellControlRows);
    wellControl.SetCols(kWellControlColumns);
    WriteWellControlHeadings(wellControl, PanelUnits(units));
    for (int row : {3, 5})
        for (int col = 0; col < kWellControlColumns; ++col)
            wellControl.SetTextMatrix(row, col, "0.0");
    // 0.11 psi/ft of gas (each unit's own round value), 0.5 ppg of kick
    // intensity, 0.19 bbl/ft of annulus and a 50 bbl pit gain, in the
    // panel's units. Each default is worked as the text it shows, as the
    // casing program works the same inputs.
    const WellControlDefaultTexts defaults =
        WellControlDefaults(units.mudWeightUnit, units.lengthUnit, units.pressureUnit, units.volumeUnit);
    const int volumeUnit = units.volumeUnit == 2 ? 2 : 1;
    const double capacity = Units::BarrelsToVolume(0.19, volumeUnit) * Units::FeetPerLengthUnit(units.lengthUnit);
    wellControl.SetTextMatrix(1, 0, defaults.influxGradient);
    wellControl.SetTextMatrix(1, 1, "0.0");
    wellControl.SetTextMatrix(1, 2, defaults.kickIntensity);
    wellControl.SetTextMatrix(1, 3, seaWaterDensity);
    wellControl.SetTextMatrix(1, 4, FormatFixed(capacity, 3));
    wellControl.SetTextMatrix(5, 4, defaults.pitGain);
    // The sea-water density comes from the engineering page; rows 2 to 5
    // are headings and results, apart from the pit gain.
    wellControl.SetCellBackColorAt(1, 3, kGridReadOnlyColor);
    for (int row = 2; row < kWellControlRows; ++row)
        for (int col = 0; col < kWellControlColumns; ++col)
            if (!(row == 5 && col == 4))
                wellControl.SetCellBackColorAt(row, col, kGridReadOnlyColor);
}


void KtDepthsFromWellGeometry(GridModel& ktDepths, const GridModel& wellGeometry) {
    const int lastSection = DeepestGeometrySection(wellGeometry);
    if (lastSection <= 1)
        return;
    GridCopyCell(wellGeometry, lastSection, kGeometryColMd, ktDepths, 2, 1);
    GridCopyCell(wellGeometry, lastSection - 1, kGeometryColMd, ktDepths, 1, 1);
}

void ApplyManualMode(PressureGradsState& state) {
    GridModel& grid = state.m_ktDepthGrid;
    for (int col = 2; col <= grid.Cols() - 2; ++col)
        GridShadeCells(state.m_bManualDepths == 1 ? 1 : 0, 1, grid.Rows() - 1, col, grid);
}

std::string UnplacedKtDepthsNote(const GridModel& ktDepths, const PressurePrognosis& prognosis, int lengthUnit) {
    std::string note;
    const auto add = [&note](const std::string& more) {
        if (!more.empty())
            note += std::string(note.empty() ? "" : " ") + more;
    };
    const char* names[] = {"", "shoe", "open hole"};
    const std::string unit = LengthUnitText(lengthUnit);
    for (int row = 1; row <= 2 && row < ktDepths.Rows(); ++row) {
        const double md = PanelNumber(ktDepths, row, 1);
        add(UnplacedDepthNote(names[row], md, prognosis.Path(), unit, "the well-control results are not worked"));
        // Both depths need a fracture EMW for any result; the open hole's
        // pore EMW sets MASP (Pore) and the operator's kick.
        add(TableEndNote(names[row], md, prognosis, PrognosisKind::Fracture, unit,
                         "the well-control results are not worked"));
        if (row == 2)
            add(TableEndNote(names[row], md, prognosis, PrognosisKind::Pore, unit,
                             "MASP (Pore) and the operator's kick tolerance are not worked"));
    }
    return note;
}

void UpdateWellControlPanel(PressureGradsState& state) {
    state.m_strDepthNote = RowsBelowTheWellNote(state.m_poreGrid, state.m_fracGrid, WindowSurveyListing(state),
                                                state.m_bDepthByTvd == 1, state.m_units.lengthUnit);
    const std::string steps =
        PressureStepsNote(state.m_poreGrid, state.m_fracGrid, state.m_bDepthByTvd == 1, state.m_units);
    if (!steps.empty())
        state.m_strDepthNote += (state.m_strDepthNote.empty() ? "" : " ") + steps;
    const CWellControl formulas = WellControlFormulas(state.m_units);
    // The edits as their numbers: a converted input's exact value.
    const KeptNumbers& kept = state.m_kept;
    const PressurePrognosis prognosis = WindowPrognosis(state);
    UpdateKtDepthGrid(state.m_ktDepthGrid, state.m_bManualDepths == 1, prognosis,
                      kept.WorkingText(state.m_strMudWeight), formulas);
    // A depth of the table the well's path does not reach is named.
    if (state.m_bManualDepths != 1) {
        const std::string unplaced =
            UnplacedKtDepthsNote(state.m_ktDepthGrid, prognosis, state.m_units.lengthUnit);
        if (!unplaced.empty())
            state.m_strDepthNote += (state.m_strDepthNote.empty() ? "" : " ") + unplaced;
    }
    // The annular capacity the engineer cleared is this well's again; one
    // typed that is not this well's is kept and named.
    GridModel& wellControl = state.m_wellControlGrid;
    const std::string& capacityText = wellControl.TextMatrix(1, 4);
    const double wellCapacity = state.m_dWellCapacity;
    if (wellCapacity > 0.0 && capacityText.find_first_not_of(' ') == std::string::npos)
        wellControl.SetValueMatrix(1, 4, wellCapacity, FormatFixed(wellCapacity, 4));
    if (wellCapacity > 0.0 && wellControl.EngineerWrote(1, 4) && IsFiniteNumeric(capacityText, true) &&
        !ShowsWorkedCapacity(capacityText, wellCapacity)) {
        const std::string unit = " " + VolumeUnitText(state.m_units.volumeUnit == 2 ? 2 : 1) + "/" +
                                 LengthUnitText(state.m_units.lengthUnit);
        state.m_strDepthNote += std::string(state.m_strDepthNote.empty() ? "" : " ") +
                                "The annular capacity typed, " + capacityText + unit + ", is not this well's, " +
                                FormatFixed(wellCapacity, 4) + unit +
                                " (its open hole over the deepest string component): the kick tolerances take the "
                                "typed figure. Clear the cell to work them on the well's.";
    }
    WellControlEdits edits{kept.WorkingText(state.m_strMudWeight), kept.WorkingText(state.m_strWaterDepth),
                           kept.WorkingText(state.m_strAirGap), kept.WorkingText(state.m_strScr),
                           kept.WorkingText(state.m_strSidp), {}, {}, {}, {}, {}};
    UpdateWellControlGrid(state.m_ktDepthGrid, state.m_wellControlGrid, edits, formulas, &prognosis);
    state.m_strKickNote = edits.kickNote;
    state.m_strKillMudWeight = edits.killMudWeight;
    state.m_strIcp = edits.icp;
    state.m_strFcp = edits.fcp;
    state.m_strRiserMargin = edits.riserMargin;
}

std::string& WellControlEditText(PressureGradsState& state, WellControlEdit edit) {
    switch (edit) {
    case WellControlEdit::MudWeight: return state.m_strMudWeight;
    case WellControlEdit::WaterDepth: return state.m_strWaterDepth;
    case WellControlEdit::AirGap: return state.m_strAirGap;
    case WellControlEdit::Scr: return state.m_strScr;
    case WellControlEdit::Clf: return state.m_strClf;
    case WellControlEdit::PumpOut: return state.m_strPumpOut;
    case WellControlEdit::Sidp: return state.m_strSidp;
    case WellControlEdit::Sicp: break;
    }
    return state.m_strSicp;
}

bool ChangeWellControlEdit(PressureGradsState& state, WellControlEdit edit, const std::string& typed) {
    const bool kept = IsFiniteNumeric(typed, false) == 1;
    if (kept) {
        // Typed over: the text is all the edit holds, even where it reads as
        // before.
        std::string& text = WellControlEditText(state, edit);
        text = typed;
        state.m_kept.ForgetField(text);
    }
    state.m_nSaved = 0;
    UpdateWellControlPanel(state);
    return kept;
}

void AfterWellControlEdit(PressureGradsState& state) {
    state.m_nSaved = 0;
    UpdateWellControlPanel(state);
}

void SetManualDepths(PressureGradsState& state, bool manual) {
    state.m_bManualDepths = manual ? 1 : 0;
    state.m_nSaved = 0;
    ApplyManualMode(state);
    // Ticked, every cell keeps the value it holds and no figure moves;
    // unticked, the depths are derived again and the results follow at once,
    // not at the next edit.
    UpdateWellControlPanel(state);
}

double KtSensitivityStep(int mudWeightUnit, std::string* unitLabel) {
    if (unitLabel)
        *unitLabel = "(" + MudWeightUnitLabel(mudWeightUnit) + ")";
    switch (mudWeightUnit) {
    case 2: return 0.05;
    case 3: return 50.0;
    case 4: return 50.0;
    case 5: return 100.0;
    case 6: return 0.012;
    default: return 0.5;
    }
}

TextRows KtSensitivityTable(const PressureGradsState& state, std::string* poreNote) {
    const PanelInputs in = ReadPanelInputs(state.m_ktDepthGrid, state.m_wellControlGrid);
    const double shoeMd = in.shoeMd;
    const double mudWeight = state.m_kept.Number(state.m_strMudWeight);
    std::string unitLabel;
    const double step = KtSensitivityStep(state.m_units.mudWeightUnit, &unitLabel);
    const double depthStep = state.m_units.lengthUnit == 3 ? 30.0 : 100.0;
    constexpr int kMudWeights = 5;
    double mudWeights[kMudWeights];
    for (int i = 0; i < kMudWeights; ++i)
        mudWeights[i] = mudWeight + (i - 2) * step;

    TextRows table;
    std::vector<std::string> headings{"MD (" + LengthUnitText(state.m_units.lengthUnit) + ")"};
    for (double weight : mudWeights)
        headings.push_back("KT @ MW " + FormatFixed(weight, 3) + unitLabel);
    headings.push_back("Kick Tolerance");
    table.push_back(std::move(headings));

    // The kick at each depth below the shoe: its MD, TVD and inclination.
    struct KickDepth {
        double md, tvd, inclination;
    };
    std::vector<KickDepth> depths;
    // The listing's depths below the shoe, one step apart, on the path the
    // panel's own depths come from.
    const PressurePrognosis prognosis = WindowPrognosis(state);
    const PrognosisPath& path = prognosis.Path();
    if (!path.Vertical()) {
        double tvd = 0.0, inclination = 0.0;
        // A kick is taken below the shoe: the first row one step under it
        // (at the shoe itself no open hole holds an influx).
        for (double md = shoeMd + depthStep;
             static_cast<int>(depths.size()) < kKtSensitivityMaxRows && std::isfinite(md) &&
                                 path.At(md, tvd, inclination) && tvd > 0.0;
             md += depthStep)
            depths.push_back({md, tvd, inclination});
    }
    if (depths.empty()) {
        // No listing (or one that ends above the shoe): the hole below the shoe runs as the panel's two depths
        // say, straight through the shoe's and the open hole's TVDs at the
        // open hole's inclination (a vertical hole where the panel derived
        // them, TVD = MD), so that at the open hole's MD the table gives the
        // panel's own kick tolerance. The open hole's MD is one of its rows.
        const bool throughBoth = in.holeMd > shoeMd && in.holeTvd > 0.0 && in.shoeTvd > 0.0;
        const double slope = throughBoth ? (in.holeTvd - in.shoeTvd) / (in.holeMd - shoeMd) : 1.0;
        const double inclination = throughBoth ? in.holeInclination : 0.0;
        const auto tvdAt = [&](double md) { return throughBoth ? in.shoeTvd + slope * (md - shoeMd) : md; };
        for (int k = 1; k <= kKtSensitivityFallbackDepths; ++k) {
            const double md = shoeMd + k * depthStep;
            if (throughBoth && in.holeMd > md - depthStep && in.holeMd < md)
                depths.push_back({in.holeMd, in.holeTvd, inclination});
            if (md > 0.0 && tvdAt(md) > 0.0)
                depths.push_back({md, tvdAt(md), inclination});
        }
    }

    // Each cell is the panel's kick tolerance for the kick at that depth
    // with that mud: a volume, or the words the panel would show.
    // Each kick is worked with at least the largest underbalance of the open
    // hole down to its depth over that mud, as the panel's is; a volume is
    // shown rounded down.
    const CWellControl formulas = WellControlFormulas(state.m_units);
    for (const KickDepth& depth : depths) {
        std::vector<std::string> row(kMudWeights + 2);
        row[0] = FormatFixed(depth.md, 2);
        const OpenHolePore pore = PanelOpenHolePore(in, &prognosis, depth.md);
        for (int i = 0; i < kMudWeights; ++i) {
            const KickTolerance kt = formulas.KickToleranceAtShoe(
                PanelKick(in, mudWeights[i], depth.md, depth.tvd, depth.inclination, pore), 0);
            row[static_cast<size_t>(i) + 1] = kt.outcome == KickToleranceOutcome::Volume
                                                  ? FormatFixedDown(kt.volume, 3)
                                                  : KickToleranceText(kt);
            if (poreNote && poreNote->empty() && kt.poreGoverns)
                *poreNote = "pore pressure sets the kick intensity from " + FormatFixed(depth.md, 2) + " " +
                            LengthUnitText(state.m_units.lengthUnit) + " MD";
        }
        row[kMudWeights + 1] = FormatFixed(in.pitGain, 3);
        table.push_back(std::move(row));
    }
    return table;
}

void SetKtSensitivityChartFormat(ChartFormat& record, const std::string& depthHeading,
                                 const std::string& kickIntensityText, const std::string& unitLabel, int volumeUnit) {
    record.m_bAutoScale = 0;
    record.m_strXAxisTitle = volumeUnit == 2 ? "Kick Tolerance (m^3)" : "Kick Tolerance (bbls)";
    record.m_bYFlags[ChartAxisFlag::kInverted] = 1;
    record.m_strYAxisTitle = depthHeading;
    record.m_strTitle = "Kick Tolerance Sensitivity Analysis - Kick Intensity " + kickIntensityText + unitLabel;
    // Series 1 to 5 the mud weights, each in a colour of its own so that
    // every curve can be told from the others (blue, green, purple, teal,
    // brown); series 6 the pit gain in red (colours with red in the lowest
    // byte).
    constexpr ChartColour kMudWeightColours[5] = {0xFF0000u, 0x008000u, 0x800080u, 0x808000u, 0x004080u};
    constexpr ChartColour kRed = 0x0000FFu;
    for (int series = 1; series <= 6; ++series) {
        auto& words = record.m_series[static_cast<size_t>(series)];
        words[ChartSeriesWord::kVisible] = 1;
        words[ChartSeriesWord::kFlag1] = series;
        words[ChartSeriesWord::kLineStyle] = series == 6 ? 22 : 9;
        record.m_crSeriesColour[static_cast<size_t>(series)][0] =
            series == 6 ? kRed : kMudWeightColours[static_cast<size_t>(series) - 1];
    }
}

bool WriteKtSensitivity(ProjectDocument& doc, const PressureGradsState& state) {
    std::string poreNote;
    const TextRows table = KtSensitivityTable(state, &poreNote);
    if (!WriteTabbedFile(table, doc.m_strKtFile))
        return false;
    std::string unitLabel;
    KtSensitivityStep(state.m_units.mudWeightUnit, &unitLabel);
    ChartFormat& record = doc.m_chartFormats[kKtSensitivityChartSlot];
    SetKtSensitivityChartFormat(record, table[0][0], state.m_wellControlGrid.TextMatrix(1, 2), unitLabel,
                                state.m_units.volumeUnit);
    // Where the pore pressure of the open hole outweighs a mud and the kick
    // intensity typed, the title says from which depth the kicks are larger.
    if (!poreNote.empty())
        record.m_strTitle += " (" + poreNote + ")";
    return true;
}

void RunKtSensitivity(ProjectDocument& doc, const PressureGradsState& state) {
    if (!WriteKtSensitivity(doc, state))
        return;
    BuildResultsChart(doc, doc.m_strKtFile, &doc.m_chartFormats[kKtSensitivityChartSlot], doc.m_strPressureBmp);
}
