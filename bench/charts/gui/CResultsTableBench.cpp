// Opening a results file of 3,000 rows and 30 columns in the results table
// until the grid has painted its first frame at 1280 x 800: reading the file,
// filling and marking the grid (tension check and Component column on), the
// window built and drawn. The target is 300 ms.
#include "charts/gui/CResultsTable.h"

#include "bench/charts/gui/WindowBenchSupport.h"

#include "base/FileSave.h"
#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "platform/grid/gui/GridWidget.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

constexpr int kTableRows = 3000;
constexpr int kTableColumns = 30;

// A snapshot tension file: depth, tension, the two limits, then loads.
std::string WriteTensionFile()
{
    std::string text = "MD (ft)\tTension (klbs)\tSin (klbs)\tHel (klbs)\t";
    for (int c = 4; c < kTableColumns; ++c)
        text += "SO 0." + std::to_string(c) + " (klbs)\t";
    text += "\r\n";
    for (int r = 1; r <= kTableRows; ++r) {
        text += FormatFixed(r * 10.0, 2) + "\t";
        for (int c = 1; c < kTableColumns; ++c)
            text += FormatFixed(c == 2 ? -20.0 : c == 3 ? -25.0 : 100.0 - r * 0.04 - c, 2) + "\t";
        text += "\r\n";
    }
    const std::string path = "/tmp/zz-results-table-bench-" + std::to_string(getpid()) + ".txt";
    ReplaceFileContents(path, text);
    return path;
}

void BM_ResultsTableOpenToFirstFrame(benchmark::State& state)
{
    WindowBenchApplication();
    const std::string path = WriteTensionFile();
    ProjectDocument doc;
    doc.m_tndComponentDepths = {{}, {"Drill Collar", "28000"}, {"Drill Pipe", "0"}};
    bool painted = true;
    SetResultsTableViewer([&](ResultsTableContent& table) {
        CResultsTable window(table);
        window.resize(1280, 800);
        painted = ShowUntilFirstPaint(window, *window.GridView()->viewport()) && painted;
    });
    for (auto _ : state) {
        doc.m_nResultsFlags[0] = 1;
        doc.m_nResultsFlags[1] = 1;
        ShowResultsTable(doc, path);
    }
    if (!painted)
        state.SkipWithError("the table never painted");
    SetResultsTableViewer({});
    std::remove(path.c_str());
}
BENCHMARK(BM_ResultsTableOpenToFirstFrame)->Unit(benchmark::kMillisecond);

} // namespace
