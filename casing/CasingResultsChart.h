#pragma once
// The casing-loads results file as the engineer reads it: three charts side
// by side, each with the measured depth down its vertical axis and one kind
// of value along its own horizontal axis, in the project's units:
//   pressures (pore, fracture, internal, external, the burst and collapse
//   limits and, for a burst or collapse case, the load and design lines),
//   forces (string tension, bending, shock, the tension limit and, for an
//   axial case, the load and design lines),
//   design factors (calculated and required, pipe and connection, and the
//   triaxial factor of the pipe body).
// Each series is named after its results column, with the unit of the chart.
//
// The file holds ft, psi, lbf and klbs whatever the project's units (its
// headings say so); a -999.25 there is a value the calculation did not have
// and stays a missing point.

#include "base/TextRows.h"
#include "platform/chart/ChartSettings.h"

#include <string>

struct CasingResultsCharts {
    ChartSettings pressure;
    ChartSettings force;
    ChartSettings designFactor;
};

// The project's units the charts show.
struct CasingResultsChartUnits {
    int lengthUnit = 1;   // 1 ft, 2 US ft, 3 m
    int pressureUnit = 1; // 1 psi, 2 bar, 3 kPa
    int weightUnit = 1;   // 1 klbs, 2 Tons, 3 kdaN
};

// The charts of the results rows (row 0 the headings) of a calculation of a
// load case of `loadType` ("BURST", "COLLAPSE" or "TENSION").
CasingResultsCharts CasingResultsChartsOf(const TextRows& rows, const std::string& loadType,
                                          const CasingResultsChartUnits& units);
