// The pressure gradients and temperature profiles windows opened on stored
// records of any text (as a project file may hold them): the pore, fracture,
// kick-tolerance and well-control tables, the mud weight and the temperature
// gradient table, each a text ending at a form feed, then one byte of
// choices (depth by MD, typed as pressure, manual depths, several gradients).
// No number the windows show reads "inf" or "nan", nor a number too large to
// hold, and the tables keep their row limits.

#include "document/ProjectDocument.h"
#include "fuzz/common/FuzzBytes.h"
#include "fuzz/common/FuzzChecks.h"
#include "hydraulics/PressureGradients.h"
#include "hydraulics/TemperatureProfiles.h"
#include "hydraulics/WellControlPanel.h"
#include "platform/grid/GridModel.h"
#include "platform/ui/ScriptedUserInterface.h"

#include <cstdint>
#include <memory>
#include <string>

namespace {

void StoredFuzzCheckGrid(const GridModel& grid, const std::string& where, int firstColumn, int lastColumn) {
    for (int r = 1; r < grid.Rows(); ++r)
        for (int c = firstColumn; c <= lastColumn && c < grid.Cols(); ++c)
            FuzzCheckShownNumber(grid.TextMatrix(r, c), where + " cell " + std::to_string(r) + "," + std::to_string(c));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzBytes bytes(data, size);
    ScriptedUserInterface ui{[](const std::string&) {}};
    auto doc = std::make_unique<ProjectDocument>();
    PressureGradientData& g = doc->m_pressureGradients;
    TemperatureGradientData& t = doc->m_tempGradients;
    for (std::string* text : {&g.m_strPoreTable, &g.m_strFracTable, &g.m_strKtDepthTable, &g.m_strWellControlTable,
                              &g.m_strMudWeight, &t.m_strGradientTable})
        *text = bytes.TextUntil('\f');
    const int choices = bytes.Byte();
    g.m_bDepthByMd = choices & 1;
    g.m_bPoreByPressure = (choices >> 1) & 1;
    g.m_bFracByPressure = (choices >> 2) & 1;
    g.m_bManualDepths = (choices >> 3) & 1;
    t.m_bMultipleGradients = (choices >> 4) & 1;

    PressureGradsState pressure;
    LoadPressureGradsState(*doc, pressure);
    FuzzCheck(pressure.m_poreGrid.Rows() <= kMaxGradientRows && pressure.m_fracGrid.Rows() <= kMaxGradientRows,
              "a pressure table passed its row limit");
    StoredFuzzCheckGrid(pressure.m_poreGrid, "the pore table", 1, kPoreColumns - 2);
    StoredFuzzCheckGrid(pressure.m_fracGrid, "the fracture table", 1, kFractureColumns - 1);
    StoredFuzzCheckGrid(pressure.m_ktDepthGrid, "the kick-tolerance depths", 1, kKtDepthColumns - 1);
    for (int r : {1, 3, 5})
        for (int c = 0; c < kWellControlColumns; ++c)
            FuzzCheckShownNumber(pressure.m_wellControlGrid.TextMatrix(r, c), "the well-control table");

    TempGradsState temperature;
    LoadTempGradsState(*doc, temperature);
    FuzzCheck(temperature.m_gradientGrid.Rows() <= kMaxTempGradientRows + 1,
              "the temperature table passed its row limit");
    StoredFuzzCheckGrid(temperature.m_gradientGrid, "the temperature table", 1, 2);
    UpdateTemperatureChart(temperature);
    InterpolateTemperatures(temperature);
    for (const std::string* text : {&temperature.m_strTempGradient, &temperature.m_strStaticTemp,
                                    &temperature.m_strDrillingTemp, &temperature.m_strCementingTemp,
                                    &temperature.m_strProductionTemp})
        FuzzCheckShownNumber(*text, "a temperature result");
    return 0;
}
