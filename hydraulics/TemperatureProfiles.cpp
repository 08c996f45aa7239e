#include "hydraulics/TemperatureProfiles.h"

#include "base/InputLimits.h"
#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "base/Units.h"
#include "document/ProjectDocument.h"
#include "engines/hydraulics/CCasing_Design.h"
#include "hydraulics/PressureGradients.h"
#include "platform/grid/GridAppearance.h"
#include "platform/grid/GridCellText.h"
#include "platform/grid/GridClipboard.h"
#include "platform/grid/GridKeys.h"
#include "platform/grid/GridRows.h"
#include "platform/grid/KeptNumbers.h"
#include "platform/ui/UserInterface.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kTempTvdColumn = 1;
constexpr int kTempGradientColumn = 2;
constexpr double kTempProfileTvdFeet = 20000.0;
constexpr double kTempProfileTvdMetres = 6000.0;

// The profiles' bottom when neither the geometry nor the table gives one.
double DefaultProfileTvd(const TempGradsState& state) {
    return state.m_nLengthUnit == 3 ? kTempProfileTvdMetres : kTempProfileTvdFeet;
}

// Deepest TVD typed into the table, or `fallback` when none lies below 0.
double DeepestTableTvd(const TempGradsState& state, double fallback) {
    double deepest = -99999.0;
    const GridModel& grid = state.m_gradientGrid;
    for (int row = 1; row < grid.Rows(); ++row)
        deepest = std::max(deepest, CAtof(grid.TextMatrix(row, kTempTvdColumn)));
    return deepest > 0.0 ? deepest : fallback;
}

// Words cannot stand for TVDs or gradients (read as 0 they would give rows
// at the surface), nor numbers too large for a double (the profiles' bottom
// would be infinite and the average gradient "nan"): a pasted or stored
// table keeps neither.
void ClearTableNonNumbers(GridModel& grid) { GridClearNonNumbers(grid, kTempTvdColumn, kTempGradientColumn); }

// The length a gradient is given per, in feet.
double GradientLengthFeet(const TempGradsState& state) {
    return state.m_dGradientLength * Units::FeetPerLengthUnit(state.m_nLengthUnit);
}

// Why a table cell's value is not kept (a TVD deeper than any well or
// negative, a gradient steeper than any well has), or empty.
std::string TableCellLimitMessage(const TempGradsState& state, int col, const std::string& text) {
    if (col == kTempTvdColumn)
        return DepthLimitMessage(text, state.m_nLengthUnit, "TVD");
    if (col == kTempGradientColumn)
        return TemperatureGradientLimitMessage(text, state.m_bCelsius != 0, GradientLengthFeet(state));
    return {};
}

// Empties every table cell out of bounds and says so once, naming the first.
void ClearTableOutOfRange(TempGradsState& state) {
    GridModel& grid = state.m_gradientGrid;
    std::string first;
    for (int row = 1; row < grid.Rows(); ++row)
        for (int col = kTempTvdColumn; col <= kTempGradientColumn; ++col) {
            const std::string why = TableCellLimitMessage(state, col, grid.TextMatrix(row, col));
            if (why.empty())
                continue;
            if (first.empty())
                first = why;
            grid.SetTextMatrix(row, col, std::string());
        }
    if (!first.empty())
        ShowMessage(first);
}

// A temperature as the window shows it; one that is no number (from inputs
// that give none) shows empty, never "nan" or "inf".
std::string TemperatureText(double value) { return std::isfinite(value) ? FormatFixed(value, 2) : std::string(); }

// One table row that holds a TVD.
struct TempTableRow {
    double tvd;
    double gradient;
};

std::vector<TempTableRow> FilledTableRows(const GridModel& grid) {
    std::vector<TempTableRow> rows;
    for (int row = 1; row < grid.Rows(); ++row)
        if (!grid.TextMatrix(row, kTempTvdColumn).empty())
            rows.push_back({CAtof(grid.TextMatrix(row, kTempTvdColumn)),
                            CAtof(grid.TextMatrix(row, kTempGradientColumn))});
    return rows;
}

// The table's columns: typed into with multiple gradients, grey otherwise.
void ShadeGradientTable(TempGradsState& state) {
    GridModel& grid = state.m_gradientGrid;
    const int row = grid.Row(), col = grid.Col();
    for (int c = kTempTvdColumn; c <= kTempGradientColumn; ++c)
        GridShadeCells(state.m_bMultipleGradients ? 1 : 0, 1, grid.Rows() - 1, c, grid);
    grid.SetRow(std::clamp(row, 0, grid.Rows() - 1));
    grid.SetCol(col);
}

// The multiple-gradients mode without touching the water texts: the shading
// and the profiles' bottom.
void ApplyMultipleGradientsMode(TempGradsState& state) {
    ShadeGradientTable(state);
    if (state.m_bMultipleGradients)
        state.m_dProfileTvd = DeepestTableTvd(state, state.m_dProfileTvd);
    else
        state.m_dProfileTvd = state.m_dGeometryTvd > 0.0 ? state.m_dGeometryTvd : DefaultProfileTvd(state);
}

// After the table changed: its deepest TVD is the profiles' bottom.
void GradientTableChanged(TempGradsState& state) {
    state.m_dProfileTvd = DeepestTableTvd(state, state.m_dProfileTvd);
    state.m_bSaved = 0;
}

} // namespace

std::string TempUnitText(const TempGradsState& state) { return state.m_bCelsius ? "degC" : "degF"; }

std::string TempLengthText(const TempGradsState& state) {
    return state.m_nLengthUnit == 2 ? "Usft" : state.m_nLengthUnit == 3 ? "m" : "ft";
}

std::string TempGradientText(const TempGradsState& state) {
    const char* per = state.m_nLengthUnit == 2 ? " / 100Usft" : state.m_nLengthUnit == 3 ? " / 30m" : " / 100ft";
    return TempUnitText(state) + per;
}

void LoadTempGradsState(const ProjectDocument& doc, TempGradsState& state) {
    state.m_bCelsius = doc.m_nTemperatureUnit == 1 ? 1 : 0;
    state.m_nLengthUnit = doc.m_nLengthUnit;
    state.m_dGradientLength = doc.m_nLengthUnit == 3 ? 30.0 : 100.0;
    state.m_dProfileTvd = DefaultProfileTvd(state);

    const GridModel& geometry = doc.m_drillStringPage.m_wellGeometryGrid;
    double deepest = -99999999.0;
    for (int row = 1; row < geometry.Rows(); ++row)
        deepest = std::max(deepest, CAtof(geometry.TextMatrix(row, 3)));
    state.m_dGeometryTvd = deepest;
    if (deepest > 0.0)
        state.m_dProfileTvd = deepest;

    state.m_actualSurveys = doc.m_keptNumbers.WorkingRows(doc.m_surveysPage.m_actualSurveys);
    state.m_wellPlan = doc.m_keptNumbers.WorkingRows(doc.m_surveysPage.m_wellPlan);

    const TemperatureGradientData& record = doc.m_tempGradients;
    state.m_strSurfaceTemp = record.m_strSurfaceTemp;
    state.m_strTempGradient = record.m_strTempGradient;
    state.m_strWaterDepth = record.m_strWaterDepth;
    state.m_strWaterGradient = record.m_strWaterGradient;
    state.m_bMultipleGradients = record.m_bMultipleGradients ? 1 : 0;
    // The gradient table replaces the single gradient and its sea-water section.
    state.m_bOffshore = record.m_bOffshore && !state.m_bMultipleGradients ? 1 : 0;
    state.m_bInterpByMd = 1;

    GridModel& grid = state.m_gradientGrid;
    grid.SetRows(2);
    grid.SetCols(kTempGradientColumns);
    grid.SetTextMatrix(0, kTempTvdColumn, "TVD (" + TempLengthText(state) + ")");
    grid.SetTextMatrix(0, kTempGradientColumn, "Temp Gradient (" + TempGradientText(state) + ")");
    CellTextToGrid(grid, record.m_strGradientTable);
    // A table read from a file holds no more rows than the window edits.
    if (grid.Rows() > kMaxTempGradientRows + 1)
        grid.SetRows(kMaxTempGradientRows + 1);
    ClearTableNonNumbers(grid);
    ClearTableOutOfRange(state);
    GridRenumberRows(grid);
    grid.SetRow(1);
    grid.SetCol(1);

    // The table is filled before its mode applies, so that the profiles'
    // bottom is the table's deepest row from the start.
    ApplyMultipleGradientsMode(state);
    state.m_bSaved = 1;
}

void StoreTempGradients(TempGradsState& state, ProjectDocument& doc) {
    TemperatureGradientData& record = doc.m_tempGradients;
    record.m_strSurfaceTemp = state.m_strSurfaceTemp;
    record.m_strTempGradient = state.m_strTempGradient;
    record.m_strWaterDepth = state.m_strWaterDepth;
    record.m_strWaterGradient = state.m_strWaterGradient;
    record.m_bOffshore = state.m_bOffshore;
    record.m_bMultipleGradients = state.m_bMultipleGradients;
    GridToCellText(record.m_strGradientTable, state.m_gradientGrid, 1, 1);
    state.m_bSaved = 1;
    doc.m_bProjectSaved = 0;
}

void TempOffshoreClicked(TempGradsState& state, bool checked) {
    state.m_bOffshore = checked ? 1 : 0;
    state.m_strWaterGradient = checked ? "-1.0" : "0.0";
    state.m_bSaved = 0;
}

void TempMultipleGradientsClicked(TempGradsState& state, bool checked) {
    state.m_bMultipleGradients = checked ? 1 : 0;
    if (checked) {
        state.m_bOffshore = 0;
        state.m_strWaterGradient = "0.0";
    }
    ApplyMultipleGradientsMode(state);
    state.m_bSaved = 0;
}

std::string TempFieldEdited(TempGradsState& state, TempField field, const std::string& text, bool finished) {
    std::string* target = nullptr;
    std::string shown = text;
    std::string outOfRange;
    switch (field) {
    case TempField::TempGradient:
    case TempField::WaterGradient:
        outOfRange = TemperatureGradientLimitMessage(text, state.m_bCelsius != 0, GradientLengthFeet(state));
        break;
    case TempField::WaterDepth:
        outOfRange = DepthLimitMessage(text, state.m_nLengthUnit, "Water depth");
        break;
    case TempField::InterpMd:
        outOfRange = DepthLimitMessage(text, state.m_nLengthUnit, "MD");
        break;
    case TempField::InterpTvd:
        outOfRange = DepthLimitMessage(text, state.m_nLengthUnit, "TVD");
        break;
    default:
        break;
    }
    switch (field) {
    case TempField::SurfaceTemp:
    case TempField::TempGradient:
        target = field == TempField::SurfaceTemp ? &state.m_strSurfaceTemp : &state.m_strTempGradient;
        if (!IsFiniteNumeric(text, true))
            shown = "0.0";
        break;
    case TempField::WaterDepth:
    case TempField::InterpMd:
    case TempField::InterpTvd:
        target = field == TempField::WaterDepth ? &state.m_strWaterDepth
                 : field == TempField::InterpMd ? &state.m_strInterpMd
                                                : &state.m_strInterpTvd;
        if (!IsFiniteNumeric(text, false))
            shown = "0.0";
        break;
    case TempField::WaterGradient:
        // A typed gradient stands as typed, 0 included: water of one
        // temperature from the surface to the mudline is a real sea (the
        // static temperature below the mudline is then the surface
        // temperature plus the earth's gradient over the depth below it).
        // An edit left empty takes the offshore default again.
        target = &state.m_strWaterGradient;
        if (!IsFiniteNumeric(text, true) || (finished && text.find_first_not_of(' ') == std::string::npos))
            shown = "-1.0";
        break;
    }
    // A value out of bounds is told and the edit keeps what it held.
    if (!outOfRange.empty()) {
        ShowMessage(outOfRange);
        return *target;
    }
    *target = shown;
    if (field == TempField::InterpMd)
        state.m_strInterpTvd = FormatFixed(TempTvdAtMd(state, CAtof(shown)), 2);
    state.m_bSaved = 0;
    return shown;
}

double TempTvdAtMd(const TempGradsState& state, double md) {
    double tvd = 0.0;
    if (TvdFromMd(state.m_actualSurveys, md, tvd, state.m_nLengthUnit) ||
        TvdFromMd(state.m_wellPlan, md, tvd, state.m_nLengthUnit))
        return tvd;
    return 0.0;
}

bool TempGradientAfterEdit(TempGradsState& state, int row, int col) {
    GridModel& grid = state.m_gradientGrid;
    if (row < 1 || row >= grid.Rows() || (col != kTempTvdColumn && col != kTempGradientColumn))
        return false;
    const std::string text = grid.TextMatrix(row, col);
    const bool tvdBelowFirst = col == kTempTvdColumn && row > 1;
    // A TVD deeper than any well or a gradient steeper than any well has is
    // told and not kept: the cell is emptied for the engineer to type again.
    const std::string outOfRange = TableCellLimitMessage(state, col, text);
    if (!outOfRange.empty()) {
        ShowMessage(outOfRange);
        grid.SetTextMatrix(row, col, std::string());
    }
    if (outOfRange.empty() && !IsFiniteNumeric(text, true))
        grid.SetTextMatrix(row, col, tvdBelowFirst ? grid.TextMatrix(row - 1, kTempTvdColumn) : "0.0");
    grid.SetRow(row);
    grid.SetCol(col);
    // A row is complete with its TVD and its gradient.
    GridKeepBlankRowMasked(grid, {0, 0, 0}, kMaxTempGradientRows);
    // The layers add up from the surface down: a complete row moves to its
    // place by TVD (an emptied TVD is no depth and stays empty). Two
    // gradients at one TVD are refused, the grid keeping what was typed.
    const std::string tvd = grid.TextMatrix(row, kTempTvdColumn);
    const std::string gradient = grid.TextMatrix(row, kTempGradientColumn);
    if (!tvd.empty() && !gradient.empty()) {
        if (const auto conflict = SortGridByDepth(grid, DepthTableLayout{{kTempTvdColumn}, {kTempGradientColumn}}))
            ShowMessage("Two rows at " + FormatFixed(*conflict, 2) + " " + TempLengthText(state) +
                        " give different gradients: one depth takes one gradient. Correct one of them.");
        for (int r = 1; r < grid.Rows(); ++r)
            if (grid.TextMatrix(r, kTempTvdColumn) == tvd && grid.TextMatrix(r, kTempGradientColumn) == gradient) {
                grid.SetRow(r);
                break;
            }
    }
    ShadeGradientTable(state);
    GradientTableChanged(state);
    return true;
}

bool TempGradientKeyPress(TempGradsState& state, int code) {
    GridModel& grid = state.m_gradientGrid;
    const int row = grid.Row();
    if (row < 1 || row >= grid.Rows())
        return false;
    if (code == kGridCharCopy) {
        GridCopySelection(grid);
        return true;
    }
    // The grey table of a single gradient takes no change.
    if (!state.m_bMultipleGradients)
        return false;
    if (code == kGridCharBackspace) {
        const bool wholeRows = grid.SelectionLeft() <= kTempTvdColumn && grid.SelectionRight() >= grid.Cols() - 1;
        if (wholeRows)
            GridDeleteSelectedRowsNoCount(grid);
        else
            GridClearSelection(grid);
    } else if (code == kGridKeySpace) {
        GridInsertRowAfterNoCount(grid);
    } else if (code == kGridCharPaste) {
        GridPasteSelectionNoCount(grid, kMaxTempGradientRows);
        grid.SetRow(std::min(row, grid.Rows() - 1));
        ClearTableNonNumbers(grid);
        ClearTableOutOfRange(state);
    } else {
        return false;
    }
    GridRenumberRows(grid);
    ShadeGradientTable(state);
    GradientTableChanged(state);
    return true;
}

void FillTemperatureEngine(const TempGradsState& state, CCasing_Design& engine, bool inFahrenheit) {
    // The engine's correlations hold Fahrenheit coefficients: a Celsius
    // project's temperatures and gradients reach it in degF, and its results
    // come back through ShownTemperature. The static line alone is the same
    // straight line in any unit and may stay in the project's.
    const bool celsius = state.m_bCelsius != 0 && inFahrenheit;
    auto gradient = [celsius](const std::string& text) {
        return celsius ? CAtof(text) / Units::kKelvinPerRankine : CAtof(text);
    };
    engine.m_dSurfaceTemperature =
        celsius ? Units::CelsiusToFahrenheit(CAtof(state.m_strSurfaceTemp)) : CAtof(state.m_strSurfaceTemp);
    engine.m_dTempGradient = gradient(state.m_strTempGradient);
    engine.m_dWaterDepth = CAtof(state.m_strWaterDepth);
    engine.m_dWaterTempGradient = gradient(state.m_strWaterGradient);
    engine.m_dGradientLength = state.m_dGradientLength;
    if (state.m_bOffshore && !state.m_bMultipleGradients)
        engine.m_dSeabedTemperature = engine.m_dWaterDepth / engine.m_dGradientLength * engine.m_dWaterTempGradient +
                                      engine.m_dSurfaceTemperature;
}

double ShownTemperature(const TempGradsState& state, double fahrenheit) {
    return state.m_bCelsius ? Units::FahrenheitToCelsius(fahrenheit) : fahrenheit;
}

namespace {

// The static temperature in the project's unit, without a round trip
// through degF that would leave 166.99999 for 167 before the chart's
// whole degrees.
double ShownStaticTemperature(const TempGradsState& state, double tvd) {
    CCasing_Design engine;
    FillTemperatureEngine(state, engine, false);
    return engine.StaticTemperature(tvd);
}

} // namespace

TempProfiles CalcTempProfiles(const TempGradsState& state) {
    TempProfiles out;
    CCasing_Design engine;
    FillTemperatureEngine(state, engine);
    auto shown = [&state](double fahrenheit) { return ShownTemperature(state, fahrenheit); };
    const double surface = CAtof(state.m_strSurfaceTemp);
    const double bottom = state.m_dProfileTvd;
    auto addPoint = [&out](double temperature, double tvd) {
        out.staticTemps.push_back(std::trunc(temperature));
        out.staticDepths.push_back(-std::trunc(tvd));
    };
    addPoint(surface, 0.0);
    if (state.m_bMultipleGradients) {
        double previousTvd = 0.0;
        double layered = surface; // the static temperature, layer by layer, not truncated
        for (const TempTableRow& row : FilledTableRows(state.m_gradientGrid)) {
            addPoint(out.staticTemps.back() + (row.tvd - previousTvd) / state.m_dGradientLength * row.gradient,
                     row.tvd);
            layered += (row.tvd - previousTvd) / state.m_dGradientLength * row.gradient;
            previousTvd = row.tvd;
        }
        const double lastDepth = std::fabs(out.staticDepths.back());
        out.averageGradient = lastDepth == 0.0 ? "0.0"
                                               : FormatFixed((out.staticTemps.back() - surface) /
                                                                 (lastDepth / state.m_dGradientLength),
                                                             3);
        // The lines below follow the table's average gradient, from the
        // layers' temperature itself: the chart's whole degrees are whole
        // degrees of the unit shown and would make a Celsius project's lines
        // differ from a Fahrenheit one's.
        const double average = previousTvd > 0.0 ? (layered - surface) / (previousTvd / state.m_dGradientLength) : 0.0;
        engine.m_dTempGradient = state.m_bCelsius ? average / Units::kKelvinPerRankine : average;
    } else {
        if (state.m_bOffshore)
            addPoint(ShownStaticTemperature(state, engine.m_dWaterDepth), engine.m_dWaterDepth);
        addPoint(ShownStaticTemperature(state, bottom), bottom);
    }
    out.drillingTop = shown(engine.DrillingSurfaceTemperature(bottom));
    out.drillingBottom = shown(engine.DrillingBottomTemperature(bottom));
    out.cementingTop = shown(engine.CementingSurfaceTemperature(bottom));
    out.cementingBottom = shown(engine.CementingBottomTemperature(bottom));
    out.productionTop = shown(engine.ProductionSurfaceTemperature(bottom));
    out.productionBottom = shown(engine.StaticTemperature(bottom));
    return out;
}

ChartSettings UpdateTemperatureChart(TempGradsState& state) {
    const TempProfiles profiles = CalcTempProfiles(state);
    if (state.m_bMultipleGradients)
        state.m_strTempGradient = profiles.averageGradient;

    ChartSettings chart;
    chart.title = "Temperature Gradients";
    chart.xAxis.title = "Temperature (" + TempUnitText(state) + ")";
    chart.yAxis.title = "TVD (" + TempLengthText(state) + ")";
    chart.yAxis.inverted = true;
    chart.backgroundColour = 0xFFE5E5E5u;
    struct TempSeriesLook {
        const char* name;
        ChartColour colour;
    };
    constexpr TempSeriesLook kLooks[4] = {
        {"Static", 0xFF0000FFu}, {"Drilling", 0xFF00FF00u}, {"Cementing", 0xFFFF0000u}, {"Production", 0xFFFFFF00u}};
    const double bottom = -state.m_dProfileTvd;
    const std::vector<double> lineDepths{0.0, bottom};
    const std::vector<double> lines[3] = {{profiles.drillingTop, profiles.drillingBottom},
                                          {profiles.cementingTop, profiles.cementingBottom},
                                          {profiles.productionTop, profiles.productionBottom}};
    for (int s = 0; s < 4; ++s) {
        ChartSeries series;
        series.name = kLooks[s].name;
        series.colour = kLooks[s].colour;
        series.x = s == 0 ? profiles.staticTemps : lines[s - 1];
        series.y = s == 0 ? profiles.staticDepths : lineDepths;
        chart.series.push_back(std::move(series));
    }
    return chart;
}

void InterpolateTemperatures(TempGradsState& state) {
    const double x = CAtof(state.m_strInterpTvd);
    CCasing_Design engine;
    FillTemperatureEngine(state, engine);

    double staticTemp = kTempNoValue;
    if (!state.m_bMultipleGradients) {
        staticTemp = ShownStaticTemperature(state, x);
    } else {
        double temperature = CAtof(state.m_strSurfaceTemp);
        double previousTvd = 0.0;
        for (const TempTableRow& row : FilledTableRows(state.m_gradientGrid)) {
            if (row.tvd >= x) {
                staticTemp = temperature + (x - previousTvd) / state.m_dGradientLength * row.gradient;
                break;
            }
            temperature += (row.tvd - previousTvd) / state.m_dGradientLength * row.gradient;
            previousTvd = row.tvd;
        }
        // The surface itself needs no table row.
        if (staticTemp == kTempNoValue && x == 0.0)
            staticTemp = temperature;
    }

    const TempProfiles profiles = CalcTempProfiles(state);
    const double bottom = state.m_dProfileTvd;
    auto along = [bottom, x](double top, double bottomValue) {
        return bottom == 0.0 ? kTempNoValue : top + (bottomValue - top) / bottom * x;
    };
    state.m_strStaticTemp = TemperatureText(staticTemp);
    state.m_strDrillingTemp = TemperatureText(along(profiles.drillingTop, profiles.drillingBottom));
    state.m_strCementingTemp = TemperatureText(along(profiles.cementingTop, profiles.cementingBottom));
    state.m_strProductionTemp = TemperatureText(along(profiles.productionTop, profiles.productionBottom));
}
