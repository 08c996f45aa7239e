#include "hydraulics/WellControlPanel.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "engines/hydraulics/CWellControl.h"
#include "engines/surveys/CSurveys.h"
#include "hydraulics/CasingSeats.h"
#include "platform/grid/GridModel.h"

namespace {

double PanelNumber(const GridModel& grid, int row, int col) { return CAtof(grid.TextMatrix(row, col)); }

std::string PositiveText(double value) { return value > 0.0 ? FormatFixed(value, 2) : std::string("0.0"); }

} // namespace

void UpdateKtDepthGrid(GridModel& ktDepths, bool manual, const SurveyTable& listing, const GridModel& pore,
                       const GridModel& fracture, const std::string& mudWeight, const CWellControl& formulas) {
    for (int row = 1; row < ktDepths.Rows(); ++row) {
        if (manual) {
            for (int col = 1; col < ktDepths.Cols(); ++col)
                if (!IsNumeric(ktDepths.TextMatrix(row, col)))
                    ktDepths.SetTextMatrix(row, col, "0.0");
            continue;
        }
        if (!IsNumeric(ktDepths.TextMatrix(row, 1)))
            ktDepths.SetTextMatrix(row, 1, "0.0");
        double md = PanelNumber(ktDepths, row, 1);
        double inclination = kGradientMissing, azimuth = kGradientMissing, tvd = kGradientMissing;
        double north = kGradientMissing, east = kGradientMissing, mdOut = kGradientMissing;
        CSurveys().InterpolateAtMD(listing, &md, &inclination, &azimuth, &tvd, &north, &east, &mdOut);
        ktDepths.SetTextMatrix(row, 2, PositiveText(tvd));
        ktDepths.SetTextMatrix(row, 3, PositiveText(inclination));
        int poreRow = 1, fractureRow = 1;
        ktDepths.SetTextMatrix(row, 4, PositiveText(InterpolateInTable(pore, 4, 1, 0.0, &poreRow, kSearchDown, md)));
        ktDepths.SetTextMatrix(row, 5,
                               PositiveText(InterpolateInTable(fracture, 4, 1, 0.0, &fractureRow, kSearchDown, md)));
    }
    const double mud = CAtof(mudWeight);
    for (int row = 1; row < ktDepths.Rows(); ++row)
        ktDepths.SetTextMatrix(row, 6, PositiveText(formulas.CalcHydrostaticPressure(PanelNumber(ktDepths, row, 2), mud)));
}

void UpdateWellControlGrid(const GridModel& ktDepths, GridModel& wellControl, WellControlEdits& edits,
                           const CWellControl& formulas) {
    for (int row : {1, 3, 5})
        for (int col = 0; col < wellControl.Cols(); ++col)
            if (!IsSignedNumeric(wellControl.TextMatrix(row, col)))
                wellControl.SetTextMatrix(row, col, "0.0");

    const double shoeTvd = PanelNumber(ktDepths, 1, 2);
    const double shoeFracture = PanelNumber(ktDepths, 1, 5);
    const double holeTvd = PanelNumber(ktDepths, 2, 2);
    const double holeInclination = PanelNumber(ktDepths, 2, 3);
    const double holePore = PanelNumber(ktDepths, 2, 4);
    const double holeFracture = PanelNumber(ktDepths, 2, 5);
    const double influxGradient = PanelNumber(wellControl, 1, 0);
    const double safetyMargin = PanelNumber(wellControl, 1, 1);
    const double kickIntensity = PanelNumber(wellControl, 1, 2);
    const double seaWaterDensity = PanelNumber(wellControl, 1, 3);
    const double capacity = PanelNumber(wellControl, 1, 4);
    const double pitGain = PanelNumber(wellControl, 5, 4);
    const double mudWeight = CAtof(edits.mudWeight);
    const double waterDepth = CAtof(edits.waterDepth);
    const double airGap = CAtof(edits.airGap);
    const double scr = CAtof(edits.scr);
    const double sidp = CAtof(edits.sidp);

    const double maasp = formulas.CalcMaasp(shoeFracture, mudWeight, shoeTvd, safetyMargin);
    const double maspPore = formulas.CalcColumnDifferential(holePore, holeTvd, influxGradient, waterDepth, airGap);
    const double maspFrac =
        formulas.CalcColumnDifferential(shoeFracture, shoeTvd, influxGradient, waterDepth, airGap);
    const double kickMudWeight = mudWeight + kickIntensity;
    const double kickPressure = formulas.CalcHydrostaticPressure(holeTvd, kickMudWeight);
    auto kickTolerance = [&](double intensity, int swabbed) {
        return formulas.CalcKickToleranceVolume(maasp, holeTvd, mudWeight, intensity, influxGradient,
                                                holeInclination, capacity, swabbed);
    };
    const double kt = kickTolerance(kickIntensity, 0);
    const double ktMudWeight = formulas.CalcKickToleranceIntensity(maasp, holeTvd, mudWeight, pitGain,
                                                                   influxGradient, holeInclination, capacity);
    const double swabbedKt = kickTolerance(kickIntensity, 1);
    const double operatorKt = kickTolerance(mudWeight - holePore, 0);
    const double riserMargin = formulas.CalcRiserMargin(holeTvd, seaWaterDensity, airGap, waterDepth, mudWeight);
    const double killMudWeight = formulas.CalcKillMudWeight(holeTvd, sidp, mudWeight);
    const double icp = scr + sidp;
    const double fcp = scr * killMudWeight / mudWeight;

    const bool depthsKnown = holeFracture > 0.0 && holeTvd > 0.0 && shoeFracture > 0.0 && shoeTvd > 0.0;
    auto text = [depthsKnown](double value) { return depthsKnown ? FormatFixed(value, 2) : std::string("0.0"); };
    const double row3[5] = {maasp, maspPore, maspFrac, kickPressure, kickMudWeight};
    for (int col = 0; col < 5; ++col)
        wellControl.SetTextMatrix(3, col, text(row3[col]));
    const double row5[4] = {kt, ktMudWeight, swabbedKt, operatorKt};
    for (int col = 0; col < 4; ++col)
        wellControl.SetTextMatrix(5, col, text(row5[col]));
    edits.killMudWeight = text(killMudWeight);
    edits.icp = text(icp);
    edits.fcp = text(fcp);
    edits.riserMargin = text(riserMargin);
}
