// The pressure gradients and temperature profiles windows typed and pasted
// into: a sequence of steps, each one byte choosing the action, then a row,
// a column and a text ending at a form feed, run through the windows' rules
// (pastes into the pore, fracture and temperature tables, typed cells, the
// well-control panel's edits and cells, the temperature fields). At the end
// the temperature chart and depth results and the KT sensitivity are worked.
//
// No number the windows show may read "nan" or "inf", and the tables keep
// their row limits.

#include "document/ProjectDocument.h"
#include "base/LocaleFreeNumbers.h"
#include "fuzz/common/FuzzBytes.h"
#include "hydraulics/CasingSeats.h"
#include "hydraulics/PressureGradients.h"
#include "hydraulics/TemperatureProfiles.h"
#include "hydraulics/WellControlPanel.h"
#include "platform/grid/GridKeys.h"
#include "platform/grid/GridModel.h"
#include "platform/ui/ScriptedUserInterface.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void GradientFuzzCheck(bool holds, const std::string& what) {
    if (!holds) {
        std::fprintf(stderr, "after the entries: %s\n", what.c_str());
        std::abort();
    }
}

// A number that is none, as the number formatting writes it.
void GradientFuzzCheckText(const std::string& text, const std::string& where) {
    for (const char* none : {"nan", "-nan", "inf", "-inf"})
        GradientFuzzCheck(text != none, where + " shows \"" + text + "\"");
}

// Every number column of a table; the pore table's permeable zone is free text.
void GradientFuzzCheckGrid(const GridModel& grid, const std::string& where, int lastColumn) {
    for (int r = 1; r < grid.Rows(); ++r)
        for (int c = 1; c <= lastColumn; ++c)
            GradientFuzzCheckText(grid.TextMatrix(r, c),
                                  where + " cell " + std::to_string(r) + "," + std::to_string(c));
}

constexpr int kGradientFuzzMostSteps = 24;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzBytes bytes(data, size);
    ScriptedUserInterface ui{[](const std::string&) {}};
    ProjectDocument doc;
    PressureGradsState pressure;
    LoadPressureGradsState(doc, pressure);
    TempGradsState temperature;
    LoadTempGradsState(doc, temperature);
    TempMultipleGradientsClicked(temperature, true);

    for (int step = 0; step < kGradientFuzzMostSteps && !bytes.Empty(); ++step) {
        const int action = bytes.Choice(8);
        const bool pore = bytes.Byte() & 1;
        GridModel& table = pore ? pressure.m_poreGrid : pressure.m_fracGrid;
        const int row = bytes.Choice(8);
        const int col = bytes.Choice(7);
        const std::string text = bytes.TextUntil('\f');
        switch (action) {
        case 0:
            table.Select(row, col, row, col);
            ui.SetClipboardText(text);
            HandleGridKey(pressure, kGridCharPaste, pore);
            break;
        case 1:
            table.SetTextMatrix(row, col, text);
            AfterGradientEdit(pressure, pore, row, col);
            break;
        case 2:
            ChangeWellControlEdit(pressure, static_cast<WellControlEdit>(col), text);
            break;
        case 3:
            // The well-control table is typed into in its input row and its pit gain.
            if (pore)
                pressure.m_ktDepthGrid.SetTextMatrix(row, col, text);
            else
                pressure.m_wellControlGrid.SetTextMatrix(row & 1 ? 1 : 5, row & 1 ? col % kWellControlColumns : 4, text);
            AfterWellControlEdit(pressure);
            break;
        case 4:
            temperature.m_gradientGrid.Select(row, col, row, col);
            ui.SetClipboardText(text);
            TempGradientKeyPress(temperature, kGridCharPaste);
            break;
        case 5:
            temperature.m_gradientGrid.SetTextMatrix(row, col, text);
            TempGradientAfterEdit(temperature, row, col);
            break;
        case 6:
            TempFieldEdited(temperature, static_cast<TempField>(col % 6), text, pore);
            break;
        default:
            SetManualDepths(pressure, pore);
            UpdateWellControlPanel(pressure);
            break;
        }
        GradientFuzzCheck(pressure.m_poreGrid.Rows() <= kMaxGradientRows &&
                              pressure.m_fracGrid.Rows() <= kMaxGradientRows,
                          "a pressure table passed its row limit");
        GradientFuzzCheck(temperature.m_gradientGrid.Rows() <= kMaxTempGradientRows + 1,
                          "the temperature table passed its row limit");
    }

    UpdateTemperatureChart(temperature);
    InterpolateTemperatures(temperature);
    for (const std::string* text : {&temperature.m_strTempGradient, &temperature.m_strInterpTvd,
                                    &temperature.m_strStaticTemp, &temperature.m_strDrillingTemp,
                                    &temperature.m_strCementingTemp, &temperature.m_strProductionTemp})
        GradientFuzzCheckText(*text, "a temperature result");
    GradientFuzzCheckGrid(pressure.m_poreGrid, "the pore table", kPoreColumns - 2);
    GradientFuzzCheckGrid(pressure.m_fracGrid, "the fracture table", kFractureColumns - 1);
    GradientFuzzCheckGrid(pressure.m_ktDepthGrid, "the kick-tolerance depths", kKtDepthColumns - 1);
    for (int r : {1, 3, 5})
        for (int c = 0; c < kWellControlColumns; ++c)
            GradientFuzzCheckText(pressure.m_wellControlGrid.TextMatrix(r, c), "the well-control table");
    for (const std::string* text :
         {&pressure.m_strKillMudWeight, &pressure.m_strIcp, &pressure.m_strFcp, &pressure.m_strRiserMargin})
        GradientFuzzCheckText(*text, "the kill sheet");
    // The casing seats both ways: no number that is none, and no shoe in
    // the sea, the air gap or at the mudline (water depth plus air gap).
    double mudline = 0.0;
    for (const std::string* text : {&pressure.m_strWaterDepth, &pressure.m_strAirGap})
        if (CAtof(*text) > 0.0)
            mudline += CAtof(*text);
    for (const int analysis : {0, 1}) {
        pressure.m_nCasingSeatAnalysis = analysis;
        if (!CalcCasingSeats(pressure))
            continue;
        const GridModel& seats = pressure.m_casingSeatGrid;
        GradientFuzzCheckGrid(seats, "the casing seats", kCasingSeatColumns - 1);
        const int depthCol = pressure.m_bChartByMd == 1 ? 1 : 2;
        for (int r = 1; r < seats.Rows(); ++r)
            GradientFuzzCheck(seats.TextMatrix(r, depthCol).empty() || CAtof(seats.TextMatrix(r, depthCol)) > mudline,
                              "a casing seat at " + seats.TextMatrix(r, depthCol) + ", at or above the mudline");
    }
    const TextRows sensitivity = KtSensitivityTable(pressure);
    for (size_t r = 1; r < sensitivity.size(); ++r)
        for (const std::string& cell : sensitivity[r])
            GradientFuzzCheckText(cell, "the KT sensitivity");
    return 0;
}
