// Buckling, fatigue, casing wear, stretch and twist of the torque-and-drag
// engine: the engineering checks made from the element forces.
#include "engines/torque_drag/CTorqueandDrag.h"

#include "base/LocaleFreeNumbers.h"
#include "base/Units.h"
#include "engines/torque_drag/TorqueDragBucklingTerms.h"
#include "engines/torque_drag/TorqueDragConstants.h"
#include "engines/torque_drag/TorqueDragRun.h"
#include "engines/torque_drag/WearGroove.h"

#include <algorithm>
#include <cmath>

namespace {

// The row of a result table, the table grown to hold it.
std::vector<std::string>& TndResultRow(TextRows& table, int row) {
    if (table.size() <= static_cast<size_t>(row))
        table.resize(static_cast<size_t>(row) + 1);
    return table[static_cast<size_t>(row)];
}

void TndEnsureColumns(std::vector<std::string>& cells, size_t count) {
    if (cells.size() < count)
        cells.resize(count);
}

} // namespace

void CTorqueandDrag::CalcBucklingLoads(double weightPerLength, double inclination, double axialLoad,
                                       double inclinationChange, double clearance, double youngsModulus,
                                       double momentOfInertia, double outputFactor, double& sinusoidalLoad,
                                       double& helicalLoad, int helicalMode) {
    if (clearance <= 0.0) {
        sinusoidalLoad = 0.0;
        helicalLoad = 0.0;
        return;
    }
    TorqueDragBucklingTerms terms;
    CalcBucklingTerms(weightPerLength, youngsModulus * momentOfInertia, clearance, outputFactor, terms);
    terms.LoadsAt(inclination, std::sin(inclination), axialLoad, inclinationChange, sinusoidalLoad, helicalLoad,
                  helicalMode);
}

void CTorqueandDrag::CalcBucklingTerms(double weightPerLength, double stiffness, double clearance,
                                       double outputFactor, TorqueDragBucklingTerms& terms) {
    terms.m_dWeightPerLength = weightPerLength;
    terms.m_dStiffness = stiffness;
    terms.m_dClearance = clearance;
    terms.m_bSet = true;
    terms.m_bLoadsKept = false;
    // Below the inclination where the inclined-hole load falls under the
    // load of a vertical string hanging in its own weight, the vertical load
    // governs. A crossover past the horizontal means it governs everywhere.
    const double a = std::pow(weightPerLength / stiffness, 0.3333);
    terms.m_dCrossover = std::asin(std::clamp(0.97 * 0.97 * clearance * a, -1.0, 1.0));
    terms.m_dVerticalLoad = std::pow(stiffness * weightPerLength * weightPerLength, 0.333333) * 1.94 / 1000.0 * outputFactor;
    terms.m_dLoadPerRootLateral = 2.0 * std::sqrt(2.0 * stiffness / clearance) / 1000.0 * outputFactor;
}

void CTorqueandDrag::CalcCriticalRotatingDogleg(const int& forceUnit, double inclinationChange, double azimuthChange,
                                                double dogleg, int row, std::string depthText, TextRows& table,
                                                double axialLoad, double od, double id, double upperDepth,
                                                double lowerDepth) {
    if (row < 0)
        return;
    double poundsPerUnit = 1.0;
    switch (forceUnit) {
    case 1:
        poundsPerUnit = Units::kPoundsPerKip;
        break;
    case 2:
        poundsPerUnit = Units::kPoundsPerTonne;
        break;
    case 3:
        poundsPerUnit = Units::kPoundsPerKdaN;
        break;
    default:
        break;
    }
    const double tension = poundsPerUnit * axialLoad;

    const double courseLength = lowerDepth - upperDepth;
    double actualDogleg = 0.0;
    if (courseLength > 0.0 && !(inclinationChange == 0.0 && azimuthChange == 0.0))
        actualDogleg = 30.0 / courseLength * dogleg * kTndDegreesPerRadian;

    double inertia = kTndPiOver64 * (std::pow(od, 4.0) - std::pow(id, 4.0));
    if (inertia == 0.0)
        inertia = 1.0;
    double area = kEnginePi * (od / 2.0) * (od / 2.0) - kEnginePi * (id / 2.0) * (id / 2.0);
    if (area == 0.0)
        area = 1.0;
    // Lubinski: the bending stress of a tool-joint span in a dogleg, against
    // the fatigue limit of grade-S pipe reduced by the axial stress. A string
    // in compression has no real K and no fatigue limit from this rule.
    const double k = std::sqrt(tension / (inertia * kTndSteelYoungsModulus));
    const double denominator = od * 94247779.62 * 180.0 * k;
    double criticalDogleg = 999.0;
    if (denominator > 0.0)
        criticalDogleg = std::tanh(180.0 * k) * (1.0 - (tension / area) / 145000.0) * 20000.0 * 432000.0 / denominator;

    std::vector<std::string>& cells = TndResultRow(table, row);
    cells.resize(3);
    cells[0] = FormatFixed(CAtof(depthText), 2);
    cells[1] = FormatFixed(actualDogleg, 3);
    cells[2] = FormatFixed(criticalDogleg, 3);
    if (row == 2) {
        std::vector<std::string>& first = TndResultRow(table, 1);
        TndEnsureColumns(first, 3);
        first[1] = table[2][1];
        first[2] = table[2][2];
    }
}

void CTorqueandDrag::CalcCasingWear(double rotatingSideForce, double elementLength, double lengthFactor,
                                    int frictionSet, double toolJointSize, double referenceDepth, double casingSize,
                                    double resultDivisor, int frictionSetCount, TextRows& table, double rotarySpeed,
                                    double sideForce, double openHole, std::string depthText, int row, double rate,
                                    double depth, double wearFactor) {
    if (row < 0 || frictionSetCount < 0)
        return;
    // Hours the tool joints rotate at this depth: the time to drill from the
    // reference depth at the rate of penetration, 100 h without a rate.
    double hours = 100.0;
    if (rate > 0.0)
        hours = std::fabs(depth - referenceDepth) / rate;

    // Volume worn per foot of casing (in^3/ft), the linear wear-factor
    // model: the wear factor (in units of 1e-10 1/psi) times the frictional
    // work, the side force per foot times the distance the tool joint's
    // surface slides over the casing in those hours, pi x OD x 60 x rpm x h.
    const double elementFeet = elementLength * lengthFactor * Units::kFeetPerMetre;
    const double slidingInches = kEnginePi * 2.0 * toolJointSize * 60.0 * rotarySpeed * hours;
    const double work = elementFeet > 0.0 ? wearFactor * 1e-10 * slidingInches / elementFeet : 0.0;
    const double setVolume = sideForce * work;
    const double rotatingVolume = frictionSet == 1 ? rotatingSideForce * work : 0.0;

    int iterations = 0;
    const double setDepth = SolveWearGrooveDepth(setVolume, toolJointSize, casingSize, iterations);
    const double setWear = openHole > 0.0 ? 0.0 : std::max(0.0, setDepth) / resultDivisor;

    std::vector<std::string>& cells = TndResultRow(table, row);
    const size_t setColumn = frictionSet >= 0 ? static_cast<size_t>(frictionSet) + 1 : 0;
    cells.resize(std::max(static_cast<size_t>(frictionSetCount) + 3, setColumn + 1));
    cells[0] = FormatFixed(CAtof(depthText), 2);
    if (setColumn >= 1)
        cells[setColumn] = FormatFixed(setWear, 8);

    if (frictionSet == 1) {
        if (rotatingVolume > 0.0) {
            const double rotatingDepth = SolveWearGrooveDepth(rotatingVolume, toolJointSize, casingSize, iterations);
            const bool unsolved = iterations >= kWearGrooveMaxIterations;
            const double rotatingWear = openHole > 0.0 || unsolved ? 0.0 : std::max(0.0, rotatingDepth) / resultDivisor;
            cells[1] = FormatFixed(rotatingWear, 8);
        } else {
            cells[1] = "0.0";
        }
    }
    if (openHole > 0.0)
        cells[1] = "0.0";

    if (row == 2) {
        const size_t last = static_cast<size_t>(frictionSetCount) + 1;
        std::vector<std::string>& first = TndResultRow(table, 1);
        TndEnsureColumns(first, table[2].size());
        for (size_t column = 1; column <= last && column < table[2].size(); ++column)
            first[column] = table[2][column];
    }
}

double CTorqueandDrag::CalcStretchIncrement(double stretch, double length, double axialLoad, double forceFactor,
                                            double odSquared, double idSquared) {
    // 1963500 = pi/4 x 3e7 psi / 12 in per ft.
    return stretch +
           axialLoad * length * Units::kPoundsPerKiloNewton / (forceFactor * (odSquared - idSquared) * 1963500.0);
}

double CTorqueandDrag::CalcTwistIncrement(double twist, double torque, double torqueFactor, double length,
                                          double odFourth, double idFourth) {
    return twist + torque / torqueFactor * Units::kKiloFootPoundsPerKiloNewtonMetre * 1000.0 /
                       ((odFourth - idFourth) * 50.16) * length / 1000.0;
}
