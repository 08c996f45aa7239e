#pragma once
// What a cement job (CHydraulics::CalcCementJob) takes and what it gives
// back. The job reads the well geometry, the string, an optional inner string
// and the pumping schedule straight from their grids, in the user's units,
// converts them once into oilfield base units (ft, in, bbl, ppg, psi,
// bbl/min, gpm, min) and checks them. Every record below is in those base
// units.

#include "engines/hydraulics/FluidStage.h"
#include "engines/surveys/SurveyStation.h"

#include <string>
#include <vector>

class GridModel;

// One continuous slug of one fluid inside one pipe component or one annulus
// interval at one pumping step.
struct FluidSegment {
    std::string m_strName;       // the schedule row's description, or "Mud"
    double m_dOuterDiameter = 0; // annulus: hole or casing ID; pipe: 0
    double m_dInnerDiameter = 0; // annulus: string body OD; pipe: 0
    double m_dPipeId = 0;        // pipe: component ID; annulus: 0
    double m_dCapacity = 0;      // bbl/ft
    double m_dVolume = 0;        // bbl
    double m_dTopMd = 0;
    double m_dBottomMd = 0;
    double m_dLength = 0;        // volume / capacity, 0 without a capacity
    double m_dFriction = 0;      // psi
    double m_dTvdTop = 0;
    double m_dTvdBottom = 0;
    double m_dTvdLength = 0;
    double m_dHydrostatic = 0;   // psi
    double m_dVelocity = 0;      // annulus: ft/min
    int m_bTurbulent = 0;        // annulus only
    FluidStage m_fluid;
};

// The state of the job after a number of pump strokes.
struct CementJobStep {
    double m_dTime = 0;              // min
    double m_dStrokes = 0;
    double m_dPipeFriction = 0;      // psi
    double m_dAnnulusFriction = 0;   // psi
    double m_dPumpedVolume = 0;      // bbl
    double m_dPumpPressure = 0;      // psi, never below 0
    double m_dEcd = 0;               // ppg at the string depth; -999.25 without a TVD there
    double m_dPipeHydrostatic = 0;   // psi
    double m_dAnnulusHydrostatic = 0;
    double m_dFlowRate = 0;          // gpm
    int m_bFreeFall = 0;
    std::vector<FluidSegment> m_pipeSegments;    // shallowest first
    std::vector<FluidSegment> m_annulusSegments; // from the surface down
};

// One hole section of the well geometry.
struct CementJobSection {
    double m_dBottomMd = 0; // ft
    double m_dId = 0;       // in
};

// One string, inner-string or shoe-track component, bottom first.
struct CementJobComponent {
    double m_dOd = 0;
    double m_dId = 0;
    double m_dTjOd = 0;
    double m_dTjId = 0;
    double m_dLength = 0;   // ft
    double m_dCapacity = 0; // bbl/ft
};

// One row of the pumping schedule. Positions are pumped volumes (bbl): the
// volume to be pumped behind a point of the fluid for it to reach a place.
struct CementPumpStage {
    std::string m_strName;
    double m_dBackPosition = 0;
    double m_dFrontPosition = 0;
    double m_dCumulativeVolume = 0; // this row and all rows before it
    double m_dVolume = 0;
    double m_dPumpedVolume = 0;     // of this row so far
    double m_dPumpRate = 0;         // bbl/min
    FluidStage m_fluid;
};

// The job's inputs as the cementing page holds them: unit codes (base/Units.h),
// the grids by reference (they must outlive the call) and numbers in the
// user's units.
struct CementJobInputs {
    int m_nMudWeightUnit = 1;
    int m_nPressureUnit = 1; // carried, not read
    int m_nFlowUnit = 1;
    int m_nVolumeUnit = 1;
    int m_nLengthUnit = 1;
    int m_nDiameterUnit = 1;
    int m_nModel = 0;        // 0 Bingham, 1 Power Law, 2 Herschel Bulkley, 3 Robertson Stiff
    int m_bInnerString = 0;
    int m_nIncludeToolJoints = 0; // 1: the string's bore blends its tool joints (CCementing::StringBore)
    const GridModel* m_wellGeometry = nullptr; // Type, MD, TVD, ID, OD
    const GridModel* m_drillString = nullptr;  // Description, OD, ID, TJ OD, TJ ID, Weight, Component, Length
    const GridModel* m_pumpSchedule = nullptr; // Description, Vol., Strokes, Time, Wt., Pump Rate, 6 readings, PV, YP
    const GridModel* m_innerString = nullptr;  // Description, OD, ID, Length, Cap., Total Cap.
    double m_dPumpOutput = 0;   // volume unit per stroke
    double m_dStringDepth = 0;  // length unit
    double m_dShoeToFloat = 0;  // length unit
    std::vector<SurveyStation> m_stations; // MD, inclination, azimuth, TVD, north, east (length unit), by MD
    FluidStage m_mud;                      // readings, mud weight (mud-weight unit), PV, YP
    int m_nStepOption = 0;                 // 0 with m_dStepValue -1: the whole job
    double m_dStepValue = -1.0;
    int m_nFlowAsPumpRate = 0; // 1: schedule pump rates in the flow unit, else volume unit per minute
};

// The inputs as the job works on them, in base units.
struct CementJobData {
    int m_nModel = 0;
    int m_bInnerString = 0;
    double m_dStringDepth = 0; // ft
    double m_dShoeToFloat = 0; // ft
    double m_dPumpOutput = 0;  // bbl/stroke
    FluidStage m_mud;          // ppg, completed for the model
    std::vector<CementJobSection> m_sections;
    std::vector<SurveyStation> m_stations;
    std::vector<CementJobComponent> m_string;      // bottom first
    std::vector<CementJobComponent> m_innerString; // bottom first, shoe track first when there is one
    int m_nInnerStringRows = 0;                    // inner components read from the grid
    std::vector<CementPumpStage> m_stages;
};

// One piece of an inner string, bottom first: a row of the inner-string grid,
// or the shoe track (row 0) inside the string's bottom component. Its length
// is in the grid's length unit.
struct CementInnerStringPiece {
    int m_nRow = 0;
    double m_dLength = 0;
};

// The inner string as the job pumps through it and the schematic draws it:
// the shoe track first when `shoeToFloat` > 0 and the string has a component,
// then the rows with OD, ID and length from the last up to row 1, since the
// page lists them from the top down; the top piece is cut or stretched so the
// string reaches the surface from `stringDepth`. Lengths and depths in the
// grid's length unit.
std::vector<CementInnerStringPiece> CementInnerStringPieces(const GridModel* innerGrid, bool stringHasComponent,
                                                            double shoeToFloat, double stringDepth);

// A point of the fracture table handed to the results window, in the display
// units of the pressure-gradient table.
struct GradientPoint {
    double m_dMd = 0;
    double m_dTvd = 0;
    double m_dPressure = 0;
    double m_dEmw = 0;
};

// The job's last hole section reaches this far below the string, ft.
inline constexpr double kCementJobBelowString = 100.0;

// The longest job the calculation steps through, in pump strokes: 20,000
// steps of 50 strokes.
inline constexpr double kCementJobMaxStrokes = 1000000.0;

struct CementJobResult {
    std::vector<CementJobStep> m_steps; // empty whenever m_errors is not
    std::vector<std::string> m_errors;  // in the order of the checks
};

// A fluid with nothing entered: cuttings 0.125 in across and thick, 21.7 ppg.
FluidStage NewCementFluidStage();
