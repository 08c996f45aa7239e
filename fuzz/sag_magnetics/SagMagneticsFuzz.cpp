// The SAG and magnetic-spacing results files on any bytes, as their windows
// open them. The first byte picks the file; for SAG the rest is the results
// file up to a form feed, then the graph file. No number the windows show or
// chart reads "inf" or "nan".

#include "document/ProjectDocument.h"
#include "fuzz/common/FuzzBytes.h"
#include "fuzz/common/FuzzChecks.h"
#include "fuzz/common/FuzzScratch.h"
#include "platform/chart/ChartSettings.h"
#include "platform/grid/GridModel.h"
#include "platform/ui/ScriptedUserInterface.h"
#include "survey_analysis/SagFiles.h"
#include "survey_analysis/SagResultsView.h"
#include "survey_analysis/WellpathMagnetics.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

namespace {

void SagFuzzCheckChart(const ChartSettings& chart, const std::string& what) {
    for (const ChartSeries& series : chart.series)
        for (std::size_t k = 0; k < series.x.size() && k < series.y.size(); ++k)
            FuzzCheck(IsMissingChartPoint(series.x[k], series.y[k]) ||
                          (std::isfinite(series.x[k]) && std::isfinite(series.y[k])),
                      what + " has a point at infinity");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzBytes bytes(data, size);
    ScriptedUserInterface ui{[](const std::string&) {}};
    const int lengthUnit = 1 + bytes.Choice(3);
    if (lengthUnit != 3) {
        const std::string results = FuzzScratch::WriteFile("sag_results.txt", bytes.TextUntil('\f'));
        const std::string graph = FuzzScratch::WriteFile("sag_graph.txt", bytes.Rest());
        SagResultTables tables;
        FuzzCheck(ReadSagFiles(results, graph, tables), "readable SAG files were refused");
        GridModel grid;
        FillSagResultsGrid(tables, grid);
        SagFuzzCheckChart(SagDeflectedShapeChart(tables, lengthUnit, lengthUnit), "the deflected shape");
        SagFuzzCheckChart(SagSlopeChart(tables, lengthUnit), "the slope chart");
        for (const double rpm : ReadCriticalRpms(grid))
            FuzzCheck(std::isfinite(rpm), "a critical speed is not a number");
        return 0;
    }
    const std::string path = FuzzScratch::WriteFile("mag_results.txt", bytes.Rest());
    MagSpacingResults results;
    FuzzCheck(ReadMagSpacingResults(path, results), "a readable magnetics file was refused");
    auto doc = std::make_unique<ProjectDocument>();
    MagneticsResultsState state(*doc, results);
    const MagneticsPanel panel = state.Panel();
    for (const std::string* text : {&panel.totalField, &panel.dip, &panel.sensorOffset})
        FuzzCheckShownNumber(*text, "the magnetics panel");
    for (const std::string& text : panel.distances)
        FuzzCheckShownNumber(text, "a pole distance");
    for (const std::string& text : panel.poles)
        FuzzCheckShownNumber(text, "a pole strength");
    return 0;
}
