// A results file of any bytes shown through the readers that chart and
// tabulate it: the results chart (with overlays chosen), the hole-cleaning
// chart of the hydraulics diagnostics file and the results table with its
// buckling, component and limit marks. The leading bytes choose the chart
// record's state, the overlays, the hole-cleaning kind and row and the
// table's marks; the rest is the file.
//
// While the chart window would show it, every data row of the chart record
// holds its 50 cells, and the picture built from it pairs every X with a Y.

#include "charts/ChartBuilding.h"
#include "charts/ResultsChartBuilder.h"
#include "charts/ResultsTableContent.h"
#include "document/ChartFormat.h"
#include "document/ProjectDocument.h"
#include "fuzz/common/FuzzBytes.h"
#include "fuzz/common/FuzzScratch.h"
#include "platform/grid/GridModel.h"
#include "platform/ui/ScriptedUserInterface.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void ResultsChartFuzzCheck(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "after the chart: %s\n", what);
        std::abort();
    }
}

// The record as the chart window is handed it, and the picture the window
// builds from it.
void ResultsChartFuzzCheckRecord(ResultsChartWindowInputs& inputs) {
    ResultsChartFuzzCheck(inputs.format != nullptr, "the window has no record");
    ChartFormat& record = *inputs.format;
    ResultsChartFuzzCheck(record.m_nSeriesCount >= 0 && record.m_nSeriesCount < kChartSeriesRecords,
                          "the series count lies outside the records");
    for (const auto& row : record.m_dataRows)
        ResultsChartFuzzCheck(row.size() == static_cast<size_t>(kChartDataCells), "a data row lost its cells");
    ChartBuildContext context;
    context.randomChannel = [] { return 128; };
    const ChartBuild build = BuildChartSettings(record, inputs.state, context);
    for (const ChartSeries& series : build.settings.series)
        ResultsChartFuzzCheck(series.x.size() == series.y.size(), "a series pairs X and Y unevenly");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzBytes bytes(data, size);
    ScriptedUserInterface ui{[](const std::string&) {}};
    ProjectDocument doc;
    const int slot = bytes.Choice(32);
    const bool firstBuild = bytes.Byte() & 1;
    // Overlay ids: drilling data, pump liners, gradients, pipe limits.
    static const char* const kOverlayIds[] = {"", "3", "31", "52", "71", "181", "999"};
    const std::string overlay = kOverlayIds[bytes.Choice(7)];
    const int holeCleaningKind = 1 + bytes.Choice(3);
    const int holeCleaningRow = bytes.Choice(8);
    const std::uint8_t marks = bytes.Byte();
    const std::string path = FuzzScratch::WriteFile("results.txt", bytes.Rest());

    doc.m_strTempFolder = FuzzScratch::Folder();
    doc.m_tndComponentDepths = {{}, {"Bit", "9000"}, {"Collar", "8000"}, {"Pipe", "0"}};
    doc.m_drillingDataPage.m_nDrillingDataCount = 2;
    doc.m_drillingDataPage.m_drillingDataGrid.SetRows(3);
    doc.m_drillingDataPage.m_drillingDataGrid.SetCols(30);
    doc.m_drillingDataPage.m_drillingDataGrid.SetTextMatrix(1, 1, "1000");
    doc.m_drillingDataPage.m_drillingDataGrid.SetTextMatrix(1, 3, "1e308");

    struct ViewerInstalled {
        ViewerInstalled() { SetResultsChartViewer(ResultsChartFuzzCheckRecord); }
        ~ViewerInstalled() { SetResultsChartViewer({}); }
    } viewer;
    ChartFormat& record = doc.m_chartFormats[static_cast<size_t>(slot)];
    record.m_bAutoScale = firstBuild ? 1 : 0;
    record.m_strSeriesName[0] = overlay;
    record.m_strSeriesName[1] = overlay;
    BuildResultsChart(doc, path, &record, FuzzScratch::Folder() + "chart.bmp");

    doc.m_strHydDiagResults = path;
    doc.m_nHydResultRow = holeCleaningRow;
    record.m_bAutoScale = firstBuild ? 1 : 0;
    BuildHoleCleaningChart(doc, holeCleaningKind, record, FuzzScratch::Folder() + "chart.bmp");

    ResultsTableContent table;
    if (!ReadResultsTableContent(path, table))
        return 0;
    table.m_bTensionCheck = marks & 1;
    table.m_bHookloadCheck = (marks >> 1) & 1;
    table.m_bComponentColumn = (marks >> 2) & 1;
    table.m_bBucklingMarks = (marks >> 3) & 1;
    if ((marks >> 4) & 1) {
        table.m_nCompareCol = 1;
        table.m_nLimitCol = 2;
    }
    table.m_componentList = doc.m_tndComponentDepths;
    table.m_nComponentCount = (marks >> 5) & 1 ? 3 : 7;
    GridModel grid;
    FillResultsTableGrid(table, grid);
    ResultsChartFuzzCheck(grid.Cols() >= kResultsTableColumns, "the table has fewer than its 50 columns");
    return 0;
}
