#pragma once
// The records the main window holds by value besides its single settings.
// Each is a plain copyable structure; the windows that edit a record give its
// choices their meaning, the project file stores them.

#include <array>
#include <string>
#include <vector>

#include "base/TextRows.h"
#include "platform/ui/ScreenScale.h"


// Pore and fracture pressure input, edited by the pressure-gradient window,
// and the inputs of the casing design window, which reads the tables, the two
// safety margins (trip margin and kick tolerance) and the water depth and
// writes only its own fields on its Save. The tables are kept as grid texts;
// numbers are texts in the units in force when they were saved.
struct PressureGradientData {
    std::string m_strPoreTable;
    std::string m_strFracTable;
    std::string m_strKtDepthTable;
    std::string m_strWellControlTable; // headings included
    // Which of the well-control table's cells the engineer wrote (an
    // EngineerCellsText, cells counted as the stored table counts them):
    // a typed annular capacity or kick input stays, one the panel worked or
    // defaulted is worked again. Empty for a project saved before it was
    // kept: its cells are judged once when the panel opens.
    std::string m_strWellControlWriters;
    // The casing design window's grids as grid texts from row 1, column 1.
    std::string m_strCasingKickTolerance;
    std::string m_strCasingProgram;
    std::string m_strLithologies;
    std::string m_strDesignFactors;
    int m_nPoreRows = 0;
    int m_nFracRows = 0;
    int m_nSurveyListing = 1; // 0 actual surveys, 1 well plan, 2 raw surveys
    int m_bManualDepths = 0;
    int m_nCasingSeatAnalysis = 0; // 0 bottom up, 1 top down
    // The casing design window's option boxes and chart axes (1 = MD, 1 = pressure).
    int m_nInterpTVD = 1;
    int m_nCalcAnnCap = 1;
    int m_nInterpFracPore = 1;
    int m_nShowLithologies = 1;
    int m_nShowCasings = 1;
    int m_bDepthByMd = 0;
    int m_bFracByPressure = 0;
    int m_bPoreByPressure = 0;
    int m_nCasingDepthAxis = 1;
    int m_nCasingPressureAxis = 1;
    int m_bChartByMd = 1;
    int m_bChartByPressure = 1;
    // The load case the casing design window last had chosen, by its name
    // (empty: the first of the list).
    std::string m_strCasingLoadCase;
    // Headings of the four pressure columns for chart overlays; follow the units, not stored.
    std::string m_strPorePressLabel;
    std::string m_strPoreEmwLabel;
    std::string m_strFracPressLabel;
    std::string m_strFracEmwLabel;
    std::string m_strTripMargin = "0.0";
    std::string m_strKickTolerance = "0.0";
    std::string m_strMudWeight = "0.0";
    std::string m_strWaterDepth = "0.0";
    std::string m_strAirGap = "0.0";
    std::string m_strScr = "0.0";
    std::string m_strClf = "0.0";
    std::string m_strPumpOut = "0.0";
    std::string m_strSidp = "0.0";
    std::string m_strSicp = "0.0";
    // Per casing string (one entry per row of the casing program, heading row
    // included): the grid texts of its properties, load data and design factors.
    std::vector<std::string> m_casingProperties;
    std::vector<std::string> m_casingLoadData;
    std::vector<std::string> m_casingDesignFactors;
};

// The stored casing-design texts that hold densities in the mud-weight unit
// (grid columns and rows as the casing design window numbers them): the
// casing program's pore, fracture and mud-weight columns and its kick
// intensity; the kick-tolerance grid's kick intensity and sea-water density;
// the load data's slurry, mix-water, displacement, packer, drilling-ECD,
// kick-intensity, injection, oil/gas and below-packer fluid rows.
inline constexpr int kCasingProgramDensityColumns[] = {7, 8, 9, 12};
inline constexpr int kCasingKickToleranceDensityColumns[] = {1, 5};
inline constexpr int kCasingLoadDataDensityRows[] = {2, 4, 5, 6, 7, 9, 13, 23, 27, 28};
// The well-control panel's grid cells (row, column) in the mud-weight unit:
// the kick intensity and sea-water density it is given, and the kick
// pressure and kick tolerance it works out in that unit.
inline constexpr int kWellControlDensityCells[][2] = {{1, 2}, {1, 3}, {3, 4}, {5, 1}};

// Temperature profile input.
struct TemperatureGradientData {
    // 60 degF and 1.3 degF per 100 ft (about 24 degC/km), held in degC: the
    // values of a project file that names no temperature unit, which opens in
    // degC. File > New sets the degF values of its field units.
    std::string m_strSurfaceTemp = "15.56";
    std::string m_strTempGradient = "0.72"; // per 100 ft
    std::string m_strWaterDepth = "0.0";
    std::string m_strWaterGradient = "0.0";
    int m_bOffshore = 0;
    int m_bMultipleGradients = 0;
    std::string m_strGradientTable;
};

// The tally and BHA sheet data: ten BHA entries (name, BHA grid text, length
// crossovers text), the tallies and the job details.
struct BhaSheetData {
    TextRows m_bhas; // ten entries "BHA #1".."BHA #10" after initialisation
    std::string m_strLinerTally;
    std::string m_strInnerStringTally;
    std::string m_strWorkStringTally;
    std::string m_strCompany;
    std::string m_strRep;
    std::string m_strLeaseName;
    std::string m_strDate;
    std::string m_strCountyState;
    std::string m_strWellNumber;
    std::string m_strBtmOfProblem = "0.0";
    std::string m_strTopOfProblem = "0.0";
    std::string m_strTagDepth = "0.0";
    std::string m_strLsCollarBelow = "0.0";
    std::string m_strLsCollarAbove = "0.0";
    std::string m_strUsCollarBelow = "0.0";
    std::string m_strUsCollarAbove = "0.0";
    std::string m_strKbCorrection = "0.0";
    std::string m_strKb = "0.0";
};

// Tortuosity settings. Depths below 0 mean "not set".
struct TortuositySettings {
    int m_bTortuosityOn = 0;
    int m_bTortuosityDepthRange = 0;
    double m_dTortuosityStartDepth = -999.25;
    double m_dTortuosityEndDepth = -999.25;
    double m_dTortuosityPeriod = 25.0; // wavelength of the sinusoidal mode, length unit
    int m_nTortuosityMethod = 0;       // 0 sinusoidal, 1 random
};

// Multi-station analysis settings, kept between openings of its window.
struct MsaSettings {
    double dHlTol = 0.3;   // "HL Tol (µT)"
    double dDipTol = 0.25; // "Dip Tol (°)"
    double dBiasStart = -1000.0;
    double dBiasStop = 1000.0;
    double dBiasStep = 5.0;
    double dSfStart = -0.05;
    double dSfStop = 0.05;
    double dSfStep = 0.0001;
    double dHlX = 0.0;
    double dHlY = 0.0;
    double dHlZ = 0.0;
    int bBiasRange = 0;
    int bSfRange = 0;
    int bApplyGtWeighting = 1;
    int nBzSource = 0;
    int nAzimuthSource = 0;
    int nInclinationSource = 0;
    int nLastStation = -1; // highest station row covered by includeFlags
    std::vector<std::string> includeFlags; // "1" included, "0" not; entry 0 is the heading row
    int bIncludeAll = 1;
};

// One real-time vibration measurement; -1.0 stands for no measurement.
struct VibrationSample {
    double m_dMd = -1.0;
    double m_dRpm = -1.0;
    double m_dLateral = -1.0;
    double m_dAxial = -1.0;
    double m_dTorsional = -1.0;
    double m_dStickSlip = -1.0;
    double m_dWhirl = -1.0;
    double m_dWob = -1.0;
};

// Outer string (expandable liner) properties.
struct OuterStringData {
    double m_dLength = 0.0;
    double m_dOd = 0.0;
    double m_dId = 0.0;
    double m_dWeight = 0.0;
    double m_dSlackOffFriction = 0.0;
    double m_dPickUpFriction = 0.0;
    double m_dYieldStrength = 100000.0;
    double m_dExpansionFactor = 0.147;
    double m_dShrinkageFactor = 1.0; // percent
    double m_dDriftId = 0.0;
    double m_dExpandedOd = 0.0;
    double m_dExpandedId = 0.0;
    double m_dBurst = 0.0;
    double m_dCollapse = 0.0;
    std::string m_strGrade;
    std::string m_strDescription;
    std::vector<std::vector<double>> m_rows;
};

// Colours in the classic 0x00BBGGRR form.
constexpr unsigned int Rgb(unsigned int r, unsigned int g, unsigned int b) { return r | (g << 8) | (b << 16); }
