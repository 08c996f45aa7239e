#pragma once
// The small hydraulics calculators behind the Pump Data, MPD Data, Bit
// Hydraulics Calculator, Mud Calculation and Auto Fill Pump Out Force windows: the numbers and the rules of their tables,
// kept apart from the windows so that they run and are tested without a
// display.

#include <string>
#include <utility>
#include <vector>

class GridModel;

// ---- Pump data ----------------------------------------------------------------
// Pump output per stroke (bbl, times `volumeFactor` for another volume unit),
// liner d, stroke L and rod dr in inches (Lapeyrouse, Formulas and
// Calculations for Drilling ch. 1; Bourgoyne et al., Applied Drilling
// Engineering ch. 4):
//  - triplex (type 1), single acting: 0.000243 x d^2 x L x efficiency / 100;
//  - duplex (type 0), double acting: both faces of each piston pump, the rod
//    taking its area from the back face: 0.000162 x L x (2 d^2 - dr^2) x
//    efficiency / 100. Without a rod OD above 0 there is no output (not a
//    number): the window then says kDuplexRodNeeded.
double PumpOutputPerStroke(int pumpType, double liner, double stroke, double efficiency, double volumeFactor,
                           double rod = 0.0);
inline constexpr const char* kDuplexRodNeeded = "Rod OD needed for a duplex pump";

// The most rows the pump liner grid grows to.
inline constexpr int kMaxPumpLinerRows = 24;

// After an edit of the liner grid's cell (row, col): a number is rewritten
// "%.2f", anything else emptied; a filled last row gets a blank row after it
// (up to kMaxPumpLinerRows); an emptied row that is not the last is removed;
// the rows are renumbered. `count` is the index of the grid's last row.
void PumpLinerAfterEdit(GridModel& grid, int& count, int row, int col);

// ---- Managed pressure ---------------------------------------------------------
// Surface back pressure (pressure unit) that raises the equivalent mud weight
// at `tvd` (length unit) by `emwIncrease` (mud-weight unit).
double MpdRequiredBackPressure(double tvd, double emwIncrease, int lengthUnit, int mudWeightUnit, int pressureUnit);

// ---- Bit hydraulics -------------------------------------------------------------
struct BitCalculatorInputs {
    int jetSizeUnit = 1; // 1 = 1/32 in, 2 = mm
    int diameterUnit = 1;
    int flowUnit = 1;
    int mudWeightUnit = 1;
    int pressureUnit = 1;
    int lengthUnit = 1; // of the jet velocity
    int weightUnit = 1; // of the impact force
    bool fixedTfa = false;
    std::string tfaText; // typed total flow area (sq in, or mm^2 for jet sizes in mm)
    std::string flowText;
    std::string mudWeightText;
    std::string bitSizeText;
    std::vector<std::pair<std::string, std::string>> nozzles; // size and count of each nozzle row
};

struct BitCalculatorResults {
    double tfa = 0.0; // sq in
    // What the TFA edit shows; empty when the typed text stays as typed.
    std::string tfaText;
    // Shown results; empty where the value is not above 0.
    std::string pressureDrop; // pressure unit, "%.1f"
    std::string hhp;
    std::string hhpPerSqIn;  // per square inch, per square centimetre with diameters in mm
    std::string jetVelocity; // length unit per second
    std::string impactForce; // lbs, kg or daN
};

BitCalculatorResults CalcBitCalculator(const BitCalculatorInputs& in);

// Label texts of the bit calculator by unit code.
std::string BitCalculatorFlowLabel(int flowUnit);
std::string BitCalculatorMudWeightLabel(int mudWeightUnit);
std::string BitCalculatorPressureLabel(int pressureUnit);
// "Bit HHP / sqin" ("/ sqcm"), "Bit Jet Veolocity (ft/sec)" ("(m/sec)"),
// "Jet Impact Force / sqin" (in kg or daN: "Jet Impact Force (kg)").
std::string BitCalculatorPowerPerAreaLabel(int diameterUnit);
std::string BitCalculatorJetVelocityLabel(int lengthUnit);
std::string BitCalculatorImpactForceLabel(int weightUnit);

// ---- Mud calculations -------------------------------------------------------------
// Buoyancy factors take steel as 65.4 ppg.
// Single fluid: 1 - MW / 65.4, the mud weight in the mud-weight unit.
double SingleFluidBuoyancyFactor(double mudWeight, int mudWeightUnit);
// Pipe of diameters od and id (diameter unit) with another fluid inside than
// outside: ((1 - ext/65.4) Ao - (1 - int/65.4) Ai) / (Ao - Ai). 0 when the ID
// is not below the OD, and never below 0.
double MultiFluidBuoyancyFactor(double od, double id, double externalMudWeight, double internalMudWeight,
                                int diameterUnit, int mudWeightUnit);

// ---- Auto-fill float pump-out force -------------------------------------------------
// An auto-fill float whose ball is pumped out through n slots: the flow area
// past the ball, the orifice pressure drop over it and the force on the ball.
struct AutoFillInputs {
    double ballDiameter = 0.0; // diameter unit
    double autoFillId = 0.0;   // diameter unit
    double slotCount = 0.0;
    double slotWidth = 0.0;    // diameter unit
    double flowRate = 0.0;     // flow unit
    double mudWeight = 0.0;    // mud-weight unit
    int diameterUnit = 1;
    int flowUnit = 1;
    int mudWeightUnit = 1;
    int pressureUnit = 1;
    int weightUnit = 1;
};
struct AutoFillResults {
    // Square inches, or square millimetres for diameters in mm. A flow area
    // that cannot be positive (a ball as large as the bore, no slot width or
    // bore) is 0, and so are the pressure drop and force then.
    double flowAreaNoBall = 0.0;
    double flowArea = 0.0;
    double pressureDrop = 0.0; // pressure unit: psi, bar or kPa
    double force = 0.0;        // lbs, tonnes (weight unit 2) or kdaN (3)
};
AutoFillResults CalcAutoFillForce(const AutoFillInputs& in);
// The captions of the pressure-drop and force results in the project's
// units: "Pressure Drop (psi)" / "(bar)" / "(kPa)", "Force (lbs)" /
// "(Tons)" / "(kdaN)"; and the decimals the force is shown with (2 for
// pounds, 4 for the larger units).
std::string AutoFillPressureCaption(int pressureUnit);
std::string AutoFillForceCaption(int weightUnit);
int AutoFillForceDecimals(int weightUnit);

// The auto-fill window's starting values, a 2.0 in ball in a 3.0 in bore with
// 2.0 in slots, 200 gpm and 10 ppg, written in the diameter, flow and
// mud-weight units the window shows ("50.8" mm, "757.6" lpm, "1.20" sg).
struct AutoFillStartTexts {
    std::string ballDiameter, autoFillId, slotWidth, flowRate, mudWeight;
};
AutoFillStartTexts AutoFillStartingTexts(int diameterUnit, int flowUnit, int mudWeightUnit);
