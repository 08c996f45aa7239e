#pragma once
// What a hydraulics run (CHydraulics::CalcHydraulics) takes and what it gives
// back. The run computes, for every bit depth from the first stand down to the
// calculation depth and for every flow rate, the pipe and annular pressure
// losses, the bit hydraulics, the pump pressure, the clean and dirty ECD, the
// surge and swab equivalent mud weights for every tripping speed and the
// minimum flow rates for hole cleaning, and returns them as the cell texts of
// the results files. It shows nothing and writes no file: the questions,
// warnings, the error message and the progress go through the callbacks, and
// the caller writes the tables.
//
// Inputs are in the user's units, as the pages hold them (unit codes as in
// base/Units.h); results are in the user's units too.

#include "base/TextRows.h"
#include "engines/surveys/SurveyTable.h"

#include <functional>
#include <string>
#include <vector>

struct HydraulicsRunCallbacks {
    // The OK/Cancel question "assume a vertical well"; true for OK. Without a
    // callback the answer is Cancel.
    std::function<bool(const std::string& question)> askOkCancel;
    // A warning the run goes on after; caption "Zaveza Dozudavidiz" or
    // "Hydraulics".
    std::function<void(const std::string& text, const std::string& caption)> warning;
    // The message of a run that stops: all input errors joined, or the
    // component-larger-than-hole error.
    std::function<void(const std::string& text)> error;
    // Status-bar text: "Calculation in progress........" once the checks have
    // passed; an empty text when the run ends.
    std::function<void(const std::string& text)> status;
    // Called once per depth step, step = 1..steps.
    std::function<void(int step, int steps)> progress;
};

// Surge and swab reference depths of the engineering page's box.
enum HydraulicsSurgeReference {
    kSurgeReferenceBit = 0,
    kSurgeReferenceShoe = 1,
    kSurgeReferenceBottomHole = 2,
};

struct HydraulicsRunInputs {
    // Unit codes (base/Units.h). The weight unit is carried but not used.
    int m_nMudWeightUnit = 1;
    int m_nLengthUnit = 1;
    int m_nPressureUnit = 1;
    int m_nFlowUnit = 1; // 4 = SCFM: air drilling
    int m_nVolumeUnit = 1;
    int m_nWeightUnit = 1;
    int m_nDiameterUnit = 1;

    int m_nIncludeToolJoints = 0;  // 1 = blend tool joints into the string diameters
    int m_nIncludeStabilizers = 0; // 1 = effective ODs of stabilised and centralised components
    int m_nUseDrillingData = 0;    // 1 = mud weight, RPM, ROP and rheology from the drilling data by depth
    int m_nModelIndex = 0;         // 0 Bingham, 1 Power Law, 2 Herschel Bulkley, 3 Robertson Stiff
    int m_nPipeEndIndex = 0;       // surge and swab: 0 open ended, 1 close ended

    std::string m_strPlasticViscosity;
    std::string m_strYieldPoint;
    std::string m_strMudWeight;
    std::string m_strSeaWaterDensity; // riserless drilling, in the mud-weight unit
    std::string m_strCuttingsDensity;
    std::string m_strRpm;
    std::string m_strRop;           // length unit per hour
    std::string m_strEcdAdjustment; // mud-weight unit
    std::string m_strCuttingsDiameter;
    std::string m_strCuttingsThickness; // not used by the run
    std::string m_strCalcDepth;         // bit depth of the last step
    std::string m_strSurfaceLoss;       // pressure unit
    std::string m_strSurfaceLossText;   // as the page shows it; empty: m_strSurfaceLoss

    // Drill-string component records, row r for drill-string row r (row 0
    // unused), rows listed from the bit up: up to 62 texts each (1
    // description, 2 OD, 3 ID, 4 TJ OD, 5 TJ ID, 7 type code, 8 length,
    // 11 + k property k of the type). CHydraulics::m_nComponentCount tells
    // how many rows to read (49 when below 1).
    TextRows m_components;
    // The same records as the page shows them, for the texts the results
    // name them by (a flow area, a tool's pressure drop): m_components holds
    // a converted figure as its number in full, the page its rounded text.
    // Empty: the results show m_components' texts.
    TextRows m_componentTexts;
    // The calculation survey listing (columns 1 MD, 2 inclination,
    // 3 azimuth, 4 TVD, 5 north, 6 east; row 0 the headings).
    SurveyTable m_surveys;
    // Grids as rows of cell texts, column 0 the row numbers. Well geometry:
    // row 0 headings, columns 1 type code, 2 MD, 3 TVD, 4 ID. Rheometer:
    // rows 0-5 column 1 the 600, 300, 200, 100, 6 and 3 rpm readings. Flow
    // rates and tripping speeds: column 1 from row 1. Additional fluids:
    // from row 1, column 1 volume, 2 density. Drilling data: from row 1,
    // columns 1 MD, 4 RPM, 10 MW, 11 PV, 12 YP, 13-18 dial readings, 19 ROP.
    TextRows m_wellGeometry;
    TextRows m_rheometer;
    TextRows m_flowRates;
    TextRows m_tripSpeeds;
    TextRows m_additionalFluids;
    TextRows m_drillingData;
    int m_bAdditionalFluidsEnabled = 0;

    int m_bAssumedVertical = 0; // 1: no stations, TVD = MD

    int m_bUserSurgeDepth = 0;      // 1 = surge and swab refer to m_strSurgeDepth
    int m_nSurgeReferenceIndex = 0; // HydraulicsSurgeReference
    std::string m_strSurgeDepth;

    std::string m_strUserN;
    std::string m_strUserK;
    int m_bUserNK = 0; // 1 = n and K as typed for every model

    double m_dPumpSafetyFactor = 0.0; // percent

    HydraulicsRunCallbacks m_callbacks;
};

// The text of a dirty cell (dirty ECD) of a flow rate at which the hole does
// not clean: the cuttings of some interval slip at least as fast as the mud
// rises, so there is no dirty figure to give.
inline constexpr const char* kHydraulicsNotCleanText = "not clean";

struct HydraulicsDepthIndexEntry {
    double m_dBitDepth = 0.0; // length unit
    double m_dStartRow = 0.0; // 0-based diagnostics row of the step's first interval row
};

struct HydraulicsRunResults {
    // The results files' cell texts. Summary (Hyd_Results) and diagnostics
    // (Hyd_Diag_Results): every cell of the file numbered from 0; a row
    // without cells is an empty line. ECD snapshot (ECD_SS_Results) and
    // hole cleaning (HOLE_CLEANING_Results) leave their cell 0 unwritten:
    // their rows hold the written cells 1.. only, so entry 0 of a row is the
    // file's cell 1 ("Depth" in the heading rows).
    TextRows m_summary;
    TextRows m_diagnostics;
    TextRows m_ecdSnapshot;
    TextRows m_holeCleaning;

    // Entry S for depth step S (entry 0 unused).
    std::vector<HydraulicsDepthIndexEntry> m_depthIndex;
    // 0-based diagnostics row of the last step's separator row.
    int m_nDiagBlockStart = 0;
    // Drill-string components used.
    int m_nComponentCount = 0;
    // Equivalent mud weight of every step ("%.2f", mud-weight unit; the
    // air column of air drilling with three significant figures): entry
    // S - 1 for step S.
    std::vector<std::string> m_equivalentMudWeights;
    // The density every step's surge and swab were worked on (the base the
    // surge and swab pressures are added to and taken from), in the
    // mud-weight unit, with the decimals of m_equivalentMudWeights: entry
    // S - 1 for step S.
    std::vector<std::string> m_surgeSwabMudWeights;
    // Intervals where the cuttings slip at least as fast as the mud rises, so
    // that the hole does not clean (their concentration cells are empty):
    // one text per flow rate and interval.
    std::vector<std::string> m_holeCleaningNotes;
    int m_bRiserless = 0;
    int m_bAssumedVertical = 0;
    // 1 when every table was computed.
    int m_bCompleted = 0;
};
