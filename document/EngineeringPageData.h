#pragma once
// The data of the engineering parameters page: the settings the hydraulics
// and torque-and-drag calculations take besides the string, the hole, the
// fluids and the surveys. Choice boxes are held as their selected index.

#include "platform/grid/GridModel.h"

#include <string>
#include <vector>

// Where the diagnostics results file holds one bit depth of the last
// hydraulics run.
struct HydraulicsDepthEntry {
    double m_dBitDepth = 0.0; // length unit
    double m_dStartRow = 0.0; // 0-based row of the depth's first interval row
};

struct EngineeringPageData {
    EngineeringPageData();
    EngineeringPageData(const EngineeringPageData&) = delete;
    EngineeringPageData& operator=(const EngineeringPageData&) = delete;

    // Hydraulics.
    int m_hydraulicsModelCombo = 0; // "Bingham", "Power Law", "Herschel Bulkley", "Robertson Stiff"
    int m_surgeSwabPipeCombo = 0;   // "Open ended", "Close ended"
    int m_surgeSwabRefCombo = 0;    // "Bit", "Shoe", "Bottom Hole"
    int m_bUserSurgeSwabDepth = 0;
    std::string m_strSurgeSwabDepth = "0.0";
    std::string m_strHydRop = "0.0";
    std::string m_strHydRpm = "0.0";
    std::string m_strEcdAdjust = "0.0";
    std::string m_strSeaWaterDensity = "8.55";
    std::string m_strSurfacePressLoss = "0.0";
    std::string m_strHydCalcDepth = "0.0";
    GridModel m_flowRateGrid{6, 2};
    int m_bManualFlowIncrement = 0;
    GridModel m_tripSpeedGrid{6, 2};
    int m_bManualTripIncrement = 0;
    int m_surveySelectionCombo = 0; // "Actual Surveys", "Well Plan", "Composite Listing"

    // Torque and drag.
    std::string m_strTndCalcDepth = "0.0";
    std::string m_strTndRpm = "0";
    std::string m_strPipeSpeed = "0.0";
    std::string m_strWobRotating = "0.0";
    int m_bUseWobSlide = 0;
    std::string m_strWobSlide = "0.00";
    std::string m_strOverpull = "0.0";
    std::string m_strBlockWeight = "0.0";
    int m_bMeasuredPickUp = 0;
    std::string m_strPickUpWeight = "0.0";
    int m_bMeasuredSlackOff = 0;
    std::string m_strSlackOffWeight = "0.0";
    int m_bManualBitTorque = 0;
    std::string m_strBitTorque = "0.0";
    int m_bUserSideForceLength = 0;
    std::string m_strSideForceLength = "100";
    std::string m_strCasingWearFactor = "1.00";
    std::string m_strTndRop = "0.00";
    int m_bOptimiseStandoff = 0;
    std::string m_strStandoffValue = "85.00";
    GridModel m_frictionFactorGrid{6, 3};
    int m_bManualFfIncrement = 0;

    // Labels that carry a unit (rewritten by the unit commands).
    std::string m_strSwDenLabel = "SW Den (ppg)";
    std::string m_strEcdAdjLabel = "ECD Adj (ppg)";
    std::string m_strResultDepthLabel = "Depth (ft)";
    std::string m_strResultFlowLabel = "Flow (gpm)";
    std::string m_strBlockWeightLabel = "Block Weight (klbs)";
    std::string m_strPickUpLabel = "Block PU (klbs)";
    std::string m_strSlackOffLabel = "Block SO (klbs)";
    std::string m_strWobLabel = "WOB (klbs)";
    std::string m_strBitTorqueLabel = "Bit Torque (kftlbs)";
    std::string m_strSideForceLabel = "Side force units klbs/";
    std::string m_strTndCalcDepthLabel = "Calc Depth (ft)";
    std::string m_strHydCalcDepthLabel = "Calc Depth (ft)";
    std::string m_strSurfacePressLossLabel = "Surface Pressure Loss (psi)";
    std::string m_strPipeSpeedLabel = "Pipe Spd (ft/min)";
    std::string m_strOverpullLabel = "Overpull (klbs)";
    std::string m_strTndRopLabel = "ROP (ft/hr)";
    std::string m_strWobSlideLabel = "WOB Slide (klbs)";

    // Results of the last hydraulics run at one depth and flow rate.
    std::string m_strResultDepth = "0.0";
    // The flow rates of the last run as the results box lists them, and the
    // entry chosen (-1: none).
    std::vector<std::string> m_resultFlowRates;
    int m_nResultFlowRateIndex = -1;
    int m_nDepthSpinPosition = 0;     // 0..1000: steps up from the calculation depth
    std::string m_strHydMaxDepth = "0"; // calculation depth of the last successful run
    // Entry S for depth step S (entry 0 unused), filled by the run.
    std::vector<HydraulicsDepthEntry> m_hydDepthIndex;
    int m_nHydResultRow = 0; // copy of the document's m_nHydResultRow
    // What the last run found where its ECD passes the fracture gradient in
    // open hole (one line each; empty when it stays below); not stored.
    std::vector<std::string> m_hydFractureNotes;
    GridModel m_sectionResultsGrid{2, 11};
    GridModel m_bitResultsGrid{2, 7};
    GridModel m_ecdAtDepthGrid{5, 16};
    // Driller's tables filled by the torque-and-drag command.
    GridModel m_hookloadGrid{1, 50};
    GridModel m_torqueGrid{1, 50};

    // Index of the last row of the flow-rate, tripping-speed and friction-factor
    // grids: 5 in automatic mode, at most 20 in manual mode.
    int m_nFlowRateCount = 5;
    int m_nTripSpeedCount = 5;
    int m_nFrictionFactorCount = 5;
};

// A flow-rate, tripping-speed or friction-factor grid in automatic mode: rows 1
// to 5 numbered, row 3 the only one typed in (the others are stepped from it,
// grey) and current. `dataCols` is 1, or 2 for the friction factors.
void ShadeAutomaticSensitivityRows(GridModel& grid, int dataCols);

// The most rows a manual flow-rate, tripping-speed or friction-factor list holds.
inline constexpr int kMaxSensitivityRows = 20;
