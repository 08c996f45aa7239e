#pragma once
// Shrinkage of an expandable liner: how much the liner shortens while it is
// expanded over its last length to the calculation depth, from the pulling
// loads of the running string (chain 1) and of the liner itself (chain 2)
// that the soft-string model gives for every position of the string, every 5
// ft (1.524 m, in every unit system) down to the calculation depth. Plain inputs in the display
// units; the unit codes say which (length 1 ft, 2 US ft, 3 m; weight 1 klbs,
// 2 Tons, 3 kdaN; diameter 1 in, 2 mm; mud weight 1 to 6).

#include "base/TextRows.h"

#include <string>
#include <utility>
#include <vector>

// A survey station: MD, inclination and azimuth (degrees), TVD.
struct LinerShrinkageStation {
    double m_dMd = 0.0;
    double m_dInclination = 0.0;
    double m_dAzimuth = 0.0;
    double m_dTvd = 0.0;
};

struct LinerShrinkageInputs {
    int m_nLengthUnit = 1;
    int m_nWeightUnit = 1;
    int m_nDiameterUnit = 1;
    int m_nMudWeightUnit = 1;
    bool m_bIncludeToolJoints = true;

    // The outer string as typed in its window.
    double m_dLinerLength = 0.0;
    double m_dLinerOd = 0.0;
    double m_dLinerId = 0.0;
    double m_dLinerWeight = 0.0; // air weight per length
    double m_dPickUpFriction = 0.0;
    double m_dSlackOffFriction = 0.0;
    double m_dYieldStrength = 100000.0; // psi
    double m_dExpansionFactor = 0.147;
    double m_dShrinkageFactor = 1.0;

    // Well and string.
    std::vector<std::pair<double, double>> m_holeSections; // (MD of the bottom, ID), top down
    std::vector<LinerShrinkageStation> m_stations;
    // The drill-string page's component records (row r the drill-string row
    // r, from the bit up; slots 2 OD, 3 ID, 4 and 5 tool-joint OD and ID,
    // 6 weight, 8 length, 15 the pipe class) and the pipe classes' remaining
    // wall percentages.
    TextRows m_componentRecords;
    std::vector<double> m_pipeClassPercentages;
    double m_dMudWeight = 0.0;
    double m_dCalcDepth = 0.0;
    double m_dOverpull = 0.0; // force unit
};

struct LinerShrinkageResult {
    // The failed checks, one line each, joined in their order; empty when the
    // calculation ran.
    std::string m_strMessages;
    double m_dShrinkage = 0.0;   // display length unit, negative when the liner shortens
    double m_dTopOfLiner = 0.0;  // calc depth - liner length + shrinkage
    // (cumulative travel of the liner below its top, strain) per position.
    std::vector<std::vector<double>> m_profile;
};

// The checks of the inputs, then the shrinkage; on a failed check nothing is
// calculated.
LinerShrinkageResult CalcLinerShrinkage(const LinerShrinkageInputs& inputs);

// Strain of the liner under the stress s (psi) for the yield strength Y and
// expansion factor e: (2s - Y) / (2Y - s) e; 0 at s = Y/2, -e/2 without stress.
double LinerShrinkageStrain(double stress, double yieldStrength, double expansionFactor);

// The bottom depths of the string's positions: every `step` from `step`
// down to calcDepth, the last position shorter when calcDepth is not a
// multiple of the step. In the unit of calcDepth and step.
std::vector<double> LinerShrinkagePositions(double calcDepth, double step);
