// The fluids library window on any bytes as the library file, shown in any
// of the mud-weight units and in Celsius or Fahrenheit (the first byte picks
// them). No number it shows reads "inf" or "nan", nor does its chart; a
// second window over the file Apply wrote shows the same, and its Apply
// without an edit leaves the file byte for byte as it was.

#include "fuzz/common/FuzzBytes.h"
#include "fuzz/common/FuzzChecks.h"
#include "fuzz/common/FuzzScratch.h"
#include "input/FluidCatalogFile.h"
#include "input/FluidsEditor.h"
#include "platform/chart/ChartSettings.h"
#include "platform/ui/ScriptedUserInterface.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string FluidsFuzzFileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

void FluidsFuzzCheckShown(const FluidsEditor& editor) {
    const GridModel& grid = editor.m_grid;
    // Only the fields the program reads as numbers: columns past them are
    // kept and shown as the file holds them, text like any other ("nan").
    const int numericColumns = std::min(grid.Cols(), kFluidFieldCount);
    for (int r = 1; r < grid.Rows(); ++r)
        for (int c = 1; c < numericColumns; ++c)
            FuzzCheckShownNumber(grid.TextMatrix(r, c), "cell " + std::to_string(r) + "," + std::to_string(c));
    const ChartSettings chart = editor.RheologyChart();
    FuzzCheck(std::isfinite(chart.yAxis.max) && std::isfinite(chart.yAxis.min), "the chart's range is not a number");
    for (const ChartSeries& series : chart.series)
        for (std::size_t k = 0; k < series.y.size() && k < series.x.size(); ++k)
            FuzzCheck(IsMissingChartPoint(series.x[k], series.y[k]) ||
                          (std::isfinite(series.x[k]) && std::isfinite(series.y[k])),
                      "the chart has a point at infinity");
    for (const ChartAnnotation& marker : chart.annotations)
        FuzzCheck(std::isfinite(marker.x) && std::isfinite(marker.y), "the chart marks a reading at infinity");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzBytes bytes(data, size);
    ScriptedUserInterface ui{[](const std::string&) {}};
    const int choice = bytes.Choice(12);
    const int mudWeightUnit = 1 + choice % 6;
    const int temperatureUnit = 1 + choice / 6;
    const std::string path = FuzzScratch::WriteFile("Fluids_Catalog.txt", bytes.Rest());

    FluidsEditor editor(path, mudWeightUnit, temperatureUnit);
    FluidsFuzzCheckShown(editor);
    for (int row = 1; row < editor.m_grid.Rows() && row <= 4; ++row) {
        editor.m_grid.Select(row, 0);
        editor.OnGridClick();
        FluidsFuzzCheckShown(editor);
    }
    // The first Apply tidies what the file format cannot hold (a line break
    // inside a cell, blank lines, fields past the fiftieth); from then on the
    // written library shows the same and Apply leaves it byte for byte.
    editor.OnApply();
    FluidsEditor first(path, mudWeightUnit, temperatureUnit);
    FluidsFuzzCheckShown(first);
    first.OnApply();
    const std::string written = FluidsFuzzFileBytes(path);
    FluidsEditor reopened(path, mudWeightUnit, temperatureUnit);
    FuzzCheck(reopened.m_grid.Rows() == first.m_grid.Rows() && reopened.m_grid.Cols() == first.m_grid.Cols(),
              "the written library shows another number of rows or columns");
    for (int r = 0; r < first.m_grid.Rows(); ++r)
        for (int c = 0; c < first.m_grid.Cols(); ++c)
            FuzzCheck(reopened.m_grid.TextMatrix(r, c) == first.m_grid.TextMatrix(r, c),
                      "the written library shows another cell " + std::to_string(r) + "," + std::to_string(c));
    reopened.OnApply();
    FuzzCheck(FluidsFuzzFileBytes(path) == written, "Apply without an edit changed the written library");
    return 0;
}
