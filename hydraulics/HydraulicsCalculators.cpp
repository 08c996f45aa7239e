/*
 * Works out small drilling hydraulics sums: pump output, back pressure, bit hydraulics, buoyancy
 * factors and the force on an auto-fill ball, plus the captions shown beside them. Where a
 * function takes unit codes, it converts its inputs to inches, ppg, gpm or feet, calculates there,
 * and converts the result back for display. Nothing is kept between calls; the liner edit handler
 * alone changes its caller's data, namely a grid and its row count. Unusable input is signalled
 * differently by each calculation: NaN from the pump, empty text from the bit, zero from the
 * two-fluid buoyancy factor and the ball force.
 */
#include "hydraulics/HydraulicsCalculators.h"

#include "base/BitUnits.h"
#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "base/UnitTexts.h"
#include "base/Units.h"
#include "engines/hydraulics/CHydraulics.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/GridRows.h"

#include <cmath>
#include <limits>

namespace {

// Steel density of the buoyancy factors, ppg.
constexpr double kBuoyancySteelDensity = 65.4;
// Orifice constant of the bit and float pressure drops: psi = ppg gpm^2 / (10858 sq in^2).
constexpr double kOrificePressureDropConstant = 10858.0;
constexpr double kCalculatorPi = 3.141592654;

// Empty for zero, negative, infinite and NaN values, so a bit without flow area shows blanks
// instead of "inf" or "nan".
std::string CalculatorResultText(double value, int decimals) {
    return std::isfinite(value) && value > 0.0 ? FormatFixed(value, decimals) : std::string();
}

} // namespace

// Efficiency is a percentage, and the rod counts for the duplex alone. A triplex with a 6 in liner
// and 12 in stroke at 100 % and a volume factor of 1 gives 0.000243 * 36 * 12 = 0.105 bbl per
// stroke.
double PumpOutputPerStroke(int pumpType, double liner, double stroke, double efficiency, double volumeFactor,
                           double rod) {
    // 0.000081 bbl per cubic inch is pi / 4 / 9702 rounded, so a triplex's
    // three single-acting pistons are 0.000243 and a duplex's two
    // double-acting ones 0.000162 on their two faces.
    if (pumpType == 1)
        return 0.000243 * liner * liner * stroke * efficiency / 100.0 * volumeFactor;
    // Written as a negated comparison so that a NaN rod is rejected along with zero and negative
    // ones.
    if (!(rod > 0.0))
        return std::numeric_limits<double>::quiet_NaN();
    // One piston face sweeps the full liner area, the other loses the rod's: liner 6, rod 2 and
    // stroke 12 give 0.000162 * 12 * (72 - 4) = 0.132 bbl.
    return 0.000162 * stroke * (2.0 * liner * liner - rod * rod) * efficiency / 100.0 * volumeFactor;
}

// Tidies the table after a cell edit, with row 0 as the heading and columns 1 and 2 as the inputs.
// Whenever the row total changes, count is reset to the rows below the heading.
void PumpLinerAfterEdit(GridModel& grid, int& count, int row, int col) {
    if (row < 1 || row >= grid.Rows() || col < 1 || col > 2)
        return;
    const std::string text = grid.TextMatrix(row, col);
    grid.SetTextMatrix(row, col, !text.empty() && IsNumeric(text) ? FormatFixed(CAtof(text), 2) : std::string());
    const bool filled = !grid.TextMatrix(row, 1).empty() && !grid.TextMatrix(row, 2).empty();
    const bool emptied = grid.TextMatrix(row, 1).empty() && grid.TextMatrix(row, 2).empty();
    // Filling the last row opens a new one: a grid of 3 rows completed in row 2 grows to 4 and
    // count becomes 3. At kMaxPumpLinerRows it stops growing.
    if (row == grid.Rows() - 1 && filled && count < kMaxPumpLinerRows) {
        grid.SetRows(grid.Rows() + 1);
        count = grid.Rows() - 1;
    } else if (emptied && row != grid.Rows() - 1) {
        // A row goes once both its cells are empty, but the last row stays as the place for the
        // next entry.
        grid.RemoveItem(row);
        count = grid.Rows() - 1;
    }
    // Must follow the removal, which shifts the later rows up.
    GridRenumberRows(grid);
}

// Hydrostatic pressure of the EMW increase at that depth: 0.5 ppg at 10000 ft is about 260 psi.
double MpdRequiredBackPressure(double tvd, double emwIncrease, int lengthUnit, int mudWeightUnit, int pressureUnit) {
    const double psi = Units::LengthToFeet(tvd, lengthUnit) * Units::kPsiPerFootPerPpg *
                       Units::MudWeightToPpg(emwIncrease, mudWeightUnit);
    return Units::PsiToPressure(psi, pressureUnit);
}

BitCalculatorResults CalcBitCalculator(const BitCalculatorInputs& in) {
    BitCalculatorResults out;
    // A fixed TFA in square inches leaves tfaText unset; only the nozzle sum or the millimetre
    // case below writes it.
    if (in.fixedTfa) {
        out.tfa = Units::NozzleAreaToSquareInches(CAtof(in.tfaText), in.jetSizeUnit);
    } else {
        // Nozzle sizes are summed in 32nds of an inch, so millimetres are scaled first. Three 12s
        // give 3 * 144 = 432 squared 32nds, about 0.331 sq in.
        const double sizeFactor = in.jetSizeUnit == 2 ? Units::kThirtySecondsPerMillimetre : 1.0;
        for (const auto& [sizeText, countText] : in.nozzles) {
            const double size = CAtof(sizeText) * sizeFactor;
            const double count = CAtof(countText);
            out.tfa += size * size * count / Units::kNozzleSquareThirtySecondsPerSquareInch;
        }
        out.tfaText = FormatFixed(out.tfa, 4);
    }
    // Replaces the square inch text for either kind of input; out.tfa itself stays in square
    // inches for the bit computation.
    if (in.jetSizeUnit == 2)
        out.tfaText = FormatFixed(out.tfa * Units::kSquareMillimetresPerSquareInch, 4);

    // Air rates enter the bit formulas as SCFM / 7.48.
    const double flow = CAtof(in.flowText) *
                        (in.flowUnit == 4 ? 1.0 / Units::kCubicFeetPerGallon : Units::GpmPerFlowUnit(in.flowUnit));
    const double mudWeight = Units::MudWeightToPpg(CAtof(in.mudWeightText), in.mudWeightUnit);
    const double bitSize = CAtof(in.bitSizeText) * (in.diameterUnit == 2 ? Units::kInchesPerMillimetre : 1.0);

    // The hydraulics run's own bit computation, so that the calculator and
    // the run agree for the same bit in any units.
    const BitHydraulics bit = CHydraulics().CalcBitHydraulicsOfFlowArea(out.tfa, mudWeight, flow, bitSize);
    out.pressureDrop = CalculatorResultText(Units::PsiToPressure(bit.pressureDrop, in.pressureUnit), 1);
    out.hhp = CalculatorResultText(bit.hhp, 3);
    // Per area of the diameter unit, jet velocity per second of the length
    // unit, impact force in the weight unit's force, as the results page shows them.
    out.hhpPerSqIn = CalculatorResultText(Units::PerSquareInchToPerDiameterArea(bit.hhpPerSqIn, in.diameterUnit), 3);
    out.jetVelocity = CalculatorResultText(Units::FeetPerSecondToJetVelocity(bit.jetVelocity, in.lengthUnit), 3);
    out.impactForce = CalculatorResultText(Units::PoundsToImpactForce(bit.impactForce, in.weightUnit), 3);
    return out;
}

std::string BitCalculatorFlowLabel(int flowUnit) {
    static const char* const kLabels[] = {"Flow Rate (gpm)", "Flow Rate (lpm)", "Flow Rate (m3/min)",
                                          "Flow Rate (SCFM)"};
    // Codes count from 1, and an unknown code falls back to the first label instead of reading
    // past the array. The order must match the unit codes, as code 4 is also the air rate in
    // CalcBitCalculator.
    return kLabels[flowUnit >= 1 && flowUnit <= 4 ? flowUnit - 1 : 0];
}

std::string BitCalculatorMudWeightLabel(int mudWeightUnit) {
    static const char* const kLabels[] = {"Mud Weight (ppg)",     "Mud Weight (sg)",     "Mud Weight (psi/ft)",
                                          "Mud Weight (lbs/ft3)", "Mud Weight (kg/m^3)", "Mud Weight (kpa/m)"};
    return kLabels[mudWeightUnit >= 1 && mudWeightUnit <= 6 ? mudWeightUnit - 1 : 0];
}

std::string BitCalculatorPressureLabel(int pressureUnit) {
    static const char* const kLabels[] = {"Bit Pressure Drop (psi)", "Bit Pressure Drop (bar)",
                                          "Bit Pressure Drop (Kpa)"};
    return kLabels[pressureUnit >= 1 && pressureUnit <= 3 ? pressureUnit - 1 : 0];
}

// 10 ppg mud gives 1 - 10 / 65.4 = 0.847. The result is not clamped, so a fluid denser than steel
// turns it negative.
double SingleFluidBuoyancyFactor(double mudWeight, int mudWeightUnit) {
    return 1.0 - Units::MudWeightToPpg(mudWeight, mudWeightUnit) / kBuoyancySteelDensity;
}

// Weighs the outside and inside factors by their areas over the steel's cross-section; with equal
// muds it reduces to the single-fluid factor. OD 5, ID 4, 10 ppg outside and 12 ppg inside give
// (0.8471 * 25 - 0.8165 * 16) / 9 = 0.901, pi / 4 cancelling.
double MultiFluidBuoyancyFactor(double od, double id, double externalMudWeight, double internalMudWeight,
                                int diameterUnit, int mudWeightUnit) {
    const double outer = Units::DiameterToInches(od, diameterUnit);
    const double inner = Units::DiameterToInches(id, diameterUnit);
    // Without a wall the division below would be by zero or a negative area.
    if (inner >= outer)
        return 0.0;
    const double outerArea = kCalculatorPi * (outer / 2.0) * (outer / 2.0);
    const double innerArea = kCalculatorPi * (inner / 2.0) * (inner / 2.0);
    const double outside = 1.0 - Units::MudWeightToPpg(externalMudWeight, mudWeightUnit) / kBuoyancySteelDensity;
    const double inside = 1.0 - Units::MudWeightToPpg(internalMudWeight, mudWeightUnit) / kBuoyancySteelDensity;
    const double factor = (outside * outerArea - inside * innerArea) / (outerArea - innerArea);
    return std::isfinite(factor) && factor > 0.0 ? factor : 0.0;
}

AutoFillStartTexts AutoFillStartingTexts(int diameterUnit, int flowUnit, int mudWeightUnit) {
    const double perInch = 1.0 / Units::InchesPerDiameterUnit(diameterUnit);
    const auto diameter = [perInch](double inches) { return FormatFixed(inches * perInch, 1); };
    AutoFillStartTexts texts;
    texts.ballDiameter = diameter(2.0);
    texts.autoFillId = diameter(3.0);
    texts.slotWidth = diameter(2.0);
    // Code 3 is m3/min, where 200 gpm is only about 0.757 and one decimal would lose most of it.
    texts.flowRate = FormatFixed(Units::GpmToFlow(200.0, flowUnit), flowUnit == 3 ? 3 : 1);
    // A specific gravity takes two decimals (1.20); the other units one or two as their size asks.
    const double mudWeight = Units::PpgToMudWeight(10.0, mudWeightUnit);
    texts.mudWeight = FormatFixed(mudWeight, mudWeightUnit == 1 ? 1 : mudWeightUnit == 3 ? 4 : 2);
    return texts;
}

// Pressure drop through the slots beside a seated ball, times the ball's area. Ball 2, bore 3, one
// slot 2 wide, all in inches, 200 gpm and 10 ppg give a flow area of 0.833 sq in, 53.0 psi and
// 166.7 lbs.
AutoFillResults CalcAutoFillForce(const AutoFillInputs& in) {
    const double ball = Units::DiameterToInches(in.ballDiameter, in.diameterUnit);
    const double bore = Units::DiameterToInches(in.autoFillId, in.diameterUnit);
    const double slotWidth = Units::DiameterToInches(in.slotWidth, in.diameterUnit);
    const double gpm = Units::FlowToGpm(in.flowRate, in.flowUnit);
    const double ppg = Units::MudWeightToPpg(in.mudWeight, in.mudWeightUnit);

    const double ballArea = kCalculatorPi * (ball / 2.0) * (ball / 2.0);
    // The annulus between ball and bore, shared out over the slots' part of
    // the bore's circumference.
    double flowArea = 0.25 * kCalculatorPi * (bore * bore - ball * ball) / (kCalculatorPi * bore / slotWidth) *
                      in.slotCount;
    // A ball larger than the bore makes the area negative and a zero bore makes it non-finite;
    // both count as no passage.
    if (!std::isfinite(flowArea) || flowArea < 0.0)
        flowArea = 0.0;
    // No passage gives zero pressure and force, not infinity, so a zero result does not mean an
    // unloaded ball.
    const double psi = flowArea > 0.0 ? gpm * gpm * ppg / (kOrificePressureDropConstant * flowArea * flowArea) : 0.0;
    const double pounds = psi * ballArea;

    // Applied to the reported areas only, after the pressure and force have been worked out in
    // square inches.
    const double areaFactor = in.diameterUnit == 2 ? Units::kSquareMillimetresPerSquareInch : 1.0;
    AutoFillResults out;
    out.flowArea = flowArea * areaFactor;
    out.flowAreaNoBall = (flowArea + ballArea) * areaFactor;
    // In the project's pressure and force units, through the units module as
    // every other window shows them.
    out.pressureDrop = Units::PsiToPressure(psi, in.pressureUnit);
    out.force = pounds / Units::PoundsPerForceCaption(in.weightUnit);
    return out;
}

std::string AutoFillPressureCaption(int pressureUnit) {
    return "Pressure Drop (" + std::string(pressureUnit == 2 ? "bar" : pressureUnit == 3 ? "kPa" : "psi") + ")";
}

std::string AutoFillForceCaption(int weightUnit) {
    return "Force (" + std::string(weightUnit == 2 ? "Tons" : weightUnit == 3 ? "kdaN" : "lbs") + ")";
}

// Codes 2 and 3 are large units: 166.7 lbs is less than a tenth of a ton, so two decimals would be
// too coarse.
int AutoFillForceDecimals(int weightUnit) { return weightUnit == 2 || weightUnit == 3 ? 4 : 2; }

std::string BitCalculatorPowerPerAreaLabel(int diameterUnit) {
    // Drops the unit text's first character. That text must not be empty, or substr throws
    // std::out_of_range.
    return "Bit HHP / " + PowerPerAreaUnitText(diameterUnit).substr(1);
}

std::string BitCalculatorJetVelocityLabel(int lengthUnit) {
    return "Bit Jet Veolocity (" + LengthUnitText(lengthUnit) + "/sec)";
}

std::string BitCalculatorImpactForceLabel(int weightUnit) {
    return weightUnit == 1 ? "Jet Impact Force / sqin" : "Jet Impact Force (" + ImpactForceUnitText(weightUnit) + ")";
}
