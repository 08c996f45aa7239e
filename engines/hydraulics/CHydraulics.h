#pragma once
// The hydraulics engine: rheology parameters, bit hydraulics, pressure losses
// inside pipe and in the annulus, surge and swab of one interval and the
// carrying capacity index. A caller builds one on its stack, copies in the
// settings it needs and discards it after one calculation.
//
// Every formula works in oilfield units (gpm, ppg, in, ft, psi, ft/min,
// lbf/100 sq ft); converting to and from the user's units is the caller's job.
// The formulas report nothing: a zero diameter or reading gives an infinite or
// not-a-number result, which the callers test for, except where a formula says
// it returns 0 instead.

#include "engines/hydraulics/CementJob.h"
#include "engines/hydraulics/FluidStage.h"
#include "engines/hydraulics/HydraulicsRun.h"
#include "engines/hydraulics/PressureLossResult.h"
#include "engines/hydraulics/RheometerReadings.h"
#include "engines/surveys/SurveyStation.h"

#include <string>
#include <vector>

// Hydraulics models of the main mud (the engineering page's model box + 1).
enum HydraulicsModel {
    kModelBingham = 1,
    kModelPowerLaw = 2,
    kModelHerschelBulkley = 3,
    kModelRobertsonStiff = 4
};

// Hydraulics models of a fluid stage (the model box index itself).
enum FluidStageModel {
    kStageModelBingham = 0,
    kStageModelPowerLaw = 1,
    kStageModelHerschelBulkley = 2,
    kStageModelRobertsonStiff = 3
};

// Geometry codes of the API-method losses.
inline constexpr int kGeometryAnnulus = 1;
inline constexpr int kGeometryPipe = 0;

// Pipe-end codes of surge and swab.
inline constexpr int kPipeOpenEnded = 1;
inline constexpr int kPipeCloseEnded = 2;

// The bit's hydraulics at one flow rate, in oilfield units.
struct BitHydraulics {
    double pressureDrop = 0.0; // psi
    double hhp = 0.0;          // hydraulic horsepower
    double hhpPerSqIn = 0.0;   // per square inch of bit
    double jetVelocity = 0.0;  // ft/s
    double impactForce = 0.0;  // lbf
};

class CHydraulics {
public:
    CHydraulics();
    ~CHydraulics();
    CHydraulics(const CHydraulics&) = delete;
    CHydraulics& operator=(const CHydraulics&) = delete;

    // Bit pressure drop (psi), hydraulic horsepower, horsepower per square
    // inch of bit, jet velocity (ft/s) and impact force (lbf). nozzleSquareSum
    // is the sum of count x size^2 over the nozzles, sizes in 1/32 in.
    void CalcBitHydraulics(double tfa, double nozzleSquareSum, double mudWeight, double flowRate,
                           double bitDiameter, double& pressureDrop, double& hhp, double& hhpPerSqIn,
                           double& jetVelocity, double& impactForce) const;

    // The same from the bit's total flow area alone (sq in), its nozzle term
    // taken as the area's: the one computation of the hydraulics run and
    // the bit hydraulics calculator, whatever units the bit was typed in.
    // Pressure drop by the nozzle equation dP = MW Q^2 / (12,031 Cd^2 A^2)
    // with Cd 0.95 (10,858; Bourgoyne et al., Applied Drilling Engineering
    // ch. 4); 0 without a flow area.
    BitHydraulics CalcBitHydraulicsOfFlowArea(double tfa, double mudWeight, double flowRate,
                                              double bitDiameter) const;

    // n and K of the main mud for a model 1..4 (HydraulicsModel). When pv and
    // yp are both 0 they are taken from the 600 and 300 readings and written
    // back. The power-law pair is written whatever the model; for an unknown
    // model the pipe and annulus pairs are left as they were.
    void CalcRheologyParams(double& pv, double& yp, const RheometerReadings& readings, int model,
                            double& nPipe, double& nAnnulus, double& kPipe, double& kAnnulus,
                            double& nPowerLaw, double& kPowerLaw) const;

    // A fluid stage with PV/YP or R600/R300 completed and n and K (annulus,
    // pipe, power law) filled for a model 0..3 (FluidStageModel).
    FluidStage CalcFluidRheology(FluidStage stage, int model) const;

    // Loss of the API method with the stage's pipe n and K and density. For a
    // pipe the bore is outerDiameter (innerDiameter is ignored).
    double CalcApiPressureLoss(double length, const FluidStage& stage, PressureLossResult* result,
                               int geometry, double flowRate, double outerDiameter,
                               double innerDiameter) const;

    // The same loss with explicit rheology. For a pipe the bore is
    // innerDiameter (outerDiameter is ignored). regime and velocity may be null.
    double CalcApiIntervalLoss(double flowRate, double n, double k, double mudWeight, double r3,
                               double r6, double outerDiameter, double innerDiameter, double length,
                               int geometry, std::string* regime, double* velocity) const;

    // Power-law loss inside a pipe; 0 when the result is not a number.
    double CalcPipePressureLoss(double pv, double n, double k, double flowRate, double pipeId,
                                double mudWeight, double length) const;

    // Power-law loss in the annulus with its velocity (ft/min) and regime.
    void CalcAnnularPressureLoss(double pv, double n, double k, double flowRate, double holeDiameter,
                                 double pipeOd, double mudWeight, double length, double& loss,
                                 double& velocity, std::string& regime) const;

    // Surge and swab pressures (psi) of one interval for a pipe moving at
    // pipeSpeed (ft/min); pipeEnd 1 open ended, 2 close ended.
    void CalcSurgeSwabPressure(double n, double k, double pipeSpeed, double holeDiameter, double pipeOd,
                               double pipeId, int pipeEnd, double length, double flowRate, double bitTfa,
                               double& surge, double& swab) const;

    // Carrying capacity index (dimensionless). In air-drilling mode the
    // caller's annular velocity is divided by 100 in place; pv and yp are taken
    // from the readings and written back when both are 0.
    double CalcCarryingCapacityIndex(double& pv, double& yp, const RheometerReadings& readings,
                                     double& annularVelocity, double mudWeight) const;

    // The hydraulics run (HydraulicsRun.h): every stand from the surface to
    // the calculation depth, every flow rate and tripping speed. Sets
    // m_bAirDrilling, fills m_readings, converts m_dRiserBoostRate,
    // m_dMpdBackPressure and m_dPipeAcceleration to base units in place: one
    // run per object.
    HydraulicsRunResults CalcHydraulics(const HydraulicsRunInputs& inputs);

    // The cement job (CementJob.h). ReadCementJob converts the grids and
    // numbers into base units, completes the mud's and every stage's
    // rheology for the model and builds the sections, string, inner string
    // (bottom first) and stages; CheckCementJob lists what keeps the job from
    // running, in the order the engineer is shown it. CalcCementJob does both
    // and, when every check passes, pumps the job stroke by stroke
    // (PumpCementJob). m_dMpdBackPressure is taken in psi and added to every
    // step's pump pressure and ECD.
    CementJobData ReadCementJob(const CementJobInputs& inputs) const;
    std::vector<std::string> CheckCementJob(const CementJobData& data) const;
    CementJobResult CalcCementJob(const CementJobInputs& inputs) const;
    // The steps of a checked job: every 10 strokes (every 50 beyond 10,000)
    // and the last stroke, each with the fluids in the pipe and the annulus,
    // their friction and hydrostatic pressures, the pump pressure and the ECD
    // at the string depth.
    std::vector<CementJobStep> PumpCementJob(const CementJobData& data) const;

    // One slug of the cement job. CalcSegmentHydrostatic sets its TVDs and
    // hydrostatic pressure from the stations (MDs just outside the survey
    // are pulled 0.01 ft inside it); the friction routines set its loss at
    // flowRate (gpm) for a stage model 0..3: model 0 is power law with a
    // critical-velocity switch between laminar and turbulent flow, the others
    // the API method. A loss that is not a number counts as 0.
    FluidSegment CalcSegmentHydrostatic(FluidSegment segment, const std::vector<SurveyStation>& stations) const;
    FluidSegment CalcPipeSegmentFriction(FluidSegment segment, int model, double flowRate) const;
    FluidSegment CalcAnnulusSegmentFriction(FluidSegment segment, int model, double flowRate) const;
    // Power-law losses (psi) over a length with the critical-velocity switch:
    // inside a pipe of bore pipeId, and in the annulus between holeDiameter
    // and pipeOd (with its velocity, ft/min, and regime). A velocity at the
    // critical velocity is turbulent.
    double CalcPipeLossBingham(const FluidStage& fluid, double flowRate, double pipeId, double length) const;
    PressureLossResult CalcAnnulusLossBingham(double length, const FluidStage& fluid, double flowRate,
                                              double holeDiameter, double pipeOd) const;

    int m_nJetSizeUnit = 1;               // 1 = 1/32 in, 2 = mm
    int m_bAirDrilling = 0;               // set by the run when the flow unit is SCFM
    int m_bPipeAcceleration = 0;
    int m_bGelStrength = 0;
    int m_bContinuousCirculation = 0;
    int m_bLimitAcceleration = 1;
    int m_bContinuousTripping = 0;
    int m_bBitTfaOpenEnded = 0;
    double m_dRiserBoostRate = 0.0;
    double m_dMpdBackPressure = 0.0;
    double m_dStandLength = 100.0;        // ft
    double m_dPipeAcceleration = 4.5;     // ft/s^2
    double m_dMudCompressibility = 3e-06; // 1/psi
    double m_dGravity = 32.152;           // ft/s^2, as the pipe-acceleration pressure uses it
    double m_dGelStrength10m = 12.0;      // lbf/100 sq ft
    int m_nComponentCount = 0;
    RheometerReadings m_readings;
    std::vector<std::string> m_workLines; // scratch lines of the results read-back
};
