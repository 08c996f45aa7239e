#pragma once
// The records the main window holds by value besides its single settings.
// Each is a plain copyable structure; the windows that edit a record give its
// choices their meaning, the project file stores them.

#include <array>
#include <string>
#include <vector>

using TextRows = std::vector<std::vector<std::string>>;

// Pore and fracture pressure input (edited by the pressure-gradient window).
struct PressureGradientData {
    std::array<std::string, 8> m_strLabels;
    std::array<int, 17> m_nModeFlags{0, 0, 1, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1};
    std::array<std::string, 2> m_strPoreAxisLabels;     // "Pore Press(psi)", "Pore Press(ppg)" after initialisation
    std::array<std::string, 2> m_strFractureAxisLabels; // "Fracture Press(psi)", "Fracture Press(ppg)"
    std::array<std::string, 10> m_strValues{"0.0", "0.0", "0.0", "0.0", "0.0",
                                            "0.0", "0.0", "0.0", "0.0", "0.0"};
    std::vector<std::string> m_porePressureRows;
    std::vector<std::string> m_fracturePressureRows;
    std::vector<std::string> m_thirdTableRows;
};

// Temperature profile input.
struct TemperatureGradientData {
    std::string m_strSurfaceTemperature = "60.0";
    std::string m_strGradient = "1.3"; // per 100 ft
    std::string m_strValue1 = "0.0";
    std::string m_strValue2 = "0.0";
    int m_bOffshore = 0;
    int m_bMultipleGradients = 0;
    std::string m_strGradientTable;
};

// BHA sheet data: names of the BHAs and header values.
struct BhaSheetData {
    TextRows m_bhaList; // rows of three texts; ten rows "BHA #1".."BHA #10" after initialisation
    std::array<std::string, 9> m_strHeaderTexts;
    std::array<std::string, 9> m_strHeaderValues{"0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0"};
};

// Tortuosity settings. Depths below 0 mean "not set".
struct TortuositySettings {
    int m_bApply = 0;
    int m_bDepthRange = 0;
    double m_dStartDepth = -999.25;
    double m_dEndDepth = -999.25;
    double m_dPeriodLength = 25.0;
    int m_bRandomMode = 0;
};

// Values measured by the screen scaling (shown by the Screen Info window).
struct ScreenScaleValues {
    double m_dScaleX = 1.0;
    double m_dScaleY = 1.0;
    double m_dDpiX = 1.0;
    double m_dDpiY = 1.0;
    double m_dDpiFactorX = 1.0;
    double m_dDpiFactorY = 1.0;
    int m_nFontHeight = 13;
    int m_nNewFontHeight = 13;
};

// Multi-station analysis settings.
struct MsaSettings {
    double m_dHlTol = 0.3;   // "HL Tol (µT)"
    double m_dDipTol = 0.25; // "Dip Tol (°)"
    std::array<double, 9> m_dSearchRange{-1000.0, 1000.0, 5.0, -0.05, 0.05, 0.0001, 0.0, 0.0, 0.0};
    std::array<int, 7> m_nChoices{0, 0, 1, 0, 0, 0, -1};
    std::vector<std::string> m_includedStations;
    int m_nChoice8 = 1;
    int m_nChoice9 = 0;
};

// One real-time vibration measurement.
struct VibrationSample {
    double m_dMd = 0.0;
    double m_dRpm = 0.0;
    double m_dLateral = 0.0;
    double m_dAxial = 0.0;
    double m_dTorsional = 0.0;
    double m_dStickSlip = 0.0;
    double m_dWhirl = 0.0;
    double m_dWob = 0.0;
};

// Outer string properties (torque and drag).
struct OuterStringRecord {
    std::array<double, 14> m_dValues{0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 100000.0, 0.147, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    std::string m_strText1;
    std::string m_strText2;
    std::vector<std::vector<double>> m_rows;
};

// Colours in the classic 0x00BBGGRR form.
constexpr unsigned int Rgb(unsigned int r, unsigned int g, unsigned int b) { return r | (g << 8) | (b << 16); }
