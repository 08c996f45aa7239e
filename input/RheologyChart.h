#pragma once
// The rheology chart of the fluids library: the six dial readings of a fluid
// as points over rotor speed, and the curves of the four rheological models
// fitted to them (Bingham, Power Law, Herschel-Bulkley, Robertson Stiff).

#include "platform/chart/ChartSettings.h"

#include <array>

struct RheologyChartInput {
    double pv = 0.0;
    double yp = 0.0;
    std::array<double, 6> speeds{600, 300, 200, 100, 6, 3};
    std::array<double, 6> readings{};          // R600, R300, R200, R100, R6, R3
    std::array<bool, 6> readingPresent{};      // false for an empty cell
    bool fluidRow = true;                      // false for the heading row: points only
};

struct RheologyCurves {
    bool bingham = false;
    bool fitted = false; // Power Law, Herschel-Bulkley and Robertson Stiff
    double tau0 = 0.0;
    double powerLawN = 0.0;
    double herschelBulkleyN = 0.0;
    double robertsonStiffS = 0.0;
    int robertsonStiffSteps = 0;
    // Series 0..3; each point (x, y), kChartMissingValue where not computed or
    // not a finite number.
    std::array<std::array<double, 6>, 4> x{};
    std::array<std::array<double, 6>, 4> y{};
};

RheologyCurves ComputeRheologyCurves(const RheologyChartInput& input);

// The chart: the four model series (shown as computed), the readings as
// markers, X from 0 to 600 rpm, Y from 0 to 10 above the largest curve value
// (automatic when no curve is computed).
ChartSettings BuildRheologyChart(const RheologyChartInput& input);
