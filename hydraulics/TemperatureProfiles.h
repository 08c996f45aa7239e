#pragma once
// The temperature profiles window's working state and rules: the static
// formation temperature from one gradient (optionally below a sea-water
// section) or from a table of gradients by TVD, the drilling, cementing and
// production lines the tubular engine derives from it, their chart, and the
// four temperatures at one depth.
//
// Temperatures are in the project's temperature unit; depths in its length
// unit, positive down; gradients per gradient length (100 ft, 100 US ft or
// 30 m). The window edits copies of the project's record and writes them back
// only through StoreTempGradients.

#include "engines/surveys/SurveyTable.h"
#include "platform/chart/ChartSettings.h"
#include "platform/grid/GridModel.h"

#include <string>
#include <vector>

class CCasing_Design;
class ProjectDocument;

inline constexpr double kTempNoValue = -999.25;
// The gradient table's last row index (its trailing blank row included).
inline constexpr int kMaxTempGradientRows = 50;
inline constexpr int kTempGradientColumns = 3; // row number, TVD, gradient

struct TempGradsState {
    // The four inputs, as typed in the project's temperature unit; the
    // defaults are 60 degF and 1.3 degF per 100 ft written in degC, until
    // the project's record is loaded.
    std::string m_strSurfaceTemp = "15.56";
    std::string m_strWaterDepth = "0.0";
    std::string m_strWaterGradient = "0.0";
    std::string m_strTempGradient = "0.72";
    int m_bOffshore = 0;
    int m_bMultipleGradients = 0;
    GridModel m_gradientGrid{2, kTempGradientColumns};
    // The interpolation depth and its results.
    int m_bInterpByMd = 1; // "MD" checked: the MD edit is typed and gives the TVD
    std::string m_strInterpMd = "0.0";
    std::string m_strInterpTvd = "0.0";
    std::string m_strStaticTemp = "0.0";
    std::string m_strDrillingTemp = "0.0";
    std::string m_strCementingTemp = "0.0";
    std::string m_strProductionTemp = "0.0";

    double m_dGeometryTvd = kTempNoValue; // deepest TVD of the well geometry
    double m_dProfileTvd = 20000.0;       // bottom of the profiles
    double m_dGradientLength = 100.0;
    int m_bCelsius = 0;
    int m_nLengthUnit = 1;
    int m_bSaved = 1; // 0 after any edit until stored
    // The listings that turn an MD into a TVD.
    SurveyTable m_actualSurveys;
    SurveyTable m_wellPlan;
};

// Label texts: "degC" / "degF"; "ft", "Usft" or "m"; "degC / 100ft" ...
std::string TempUnitText(const TempGradsState& state);
std::string TempLengthText(const TempGradsState& state);
std::string TempGradientText(const TempGradsState& state);

// Opening: units, the deepest geometry TVD as the profiles' bottom, the table
// headings and the record's values, with the modes of its two flags applied.
// A stored water gradient is kept as stored.
void LoadTempGradsState(const ProjectDocument& doc, TempGradsState& state);
// Writes the inputs and the table into the project's record; the window
// counts as saved and the project as changed.
void StoreTempGradients(TempGradsState& state, ProjectDocument& doc);

// "Offshore" clicked: the water gradient becomes "-1.0" (checked) or "0.0".
void TempOffshoreClicked(TempGradsState& state, bool checked);
// "Multiple Gradients" clicked: the table's columns become editable or grey,
// offshore is cleared when checked, and the profiles' bottom follows the
// table's deepest TVD or the well geometry.
void TempMultipleGradientsClicked(TempGradsState& state, bool checked);

enum class TempField { SurfaceTemp, WaterDepth, WaterGradient, TempGradient, InterpMd, InterpTvd };
// A typed input: a text that its rule refuses is replaced (see the .cpp);
// the MD also sets the TVD it lies at. Returns the text the edit shows. A
// water gradient left empty becomes "-1.0" once its typing is `finished`
// (so that "-" can be typed on the way to "-2"); a typed 0 stays 0.
std::string TempFieldEdited(TempGradsState& state, TempField field, const std::string& text, bool finished = true);
// TVD at an MD on the actual surveys, else the well plan, else 0.
double TempTvdAtMd(const TempGradsState& state, double md);

// After a typed cell of the gradient table; true when the table changed.
bool TempGradientAfterEdit(TempGradsState& state, int row, int col);
// Backspace, space, Ctrl+C and Ctrl+V on the gradient table while no cell is
// edited (key-press codes); true when the key was used.
bool TempGradientKeyPress(TempGradsState& state, int code);

// The static profile's points (temperature, -TVD), whole numbers, and the
// bottom and top of the other three lines.
struct TempProfiles {
    std::vector<double> staticTemps;
    std::vector<double> staticDepths; // negative TVDs
    double drillingTop = 0.0, drillingBottom = 0.0;
    double cementingTop = 0.0, cementingBottom = 0.0;
    double productionTop = 0.0, productionBottom = 0.0;
    // The table's average gradient ("%.3f"), empty with a single gradient.
    std::string averageGradient;
};
TempProfiles CalcTempProfiles(const TempGradsState& state);
// The chart of the four profiles; with the gradient table the temperature
// gradient becomes the table's average gradient.
ChartSettings UpdateTemperatureChart(TempGradsState& state);
// The four temperatures at the TVD of the interpolation.
void InterpolateTemperatures(TempGradsState& state);

// The engine the profiles come from, built on the state's inputs in degF
// (its correlations are Fahrenheit ones), whatever the project's unit;
// with `inFahrenheit` false in the project's unit (for the static line).
void FillTemperatureEngine(const TempGradsState& state, CCasing_Design& engine, bool inFahrenheit = true);
// A temperature of that engine (degF) in the project's temperature unit.
double ShownTemperature(const TempGradsState& state, double fahrenheit);
