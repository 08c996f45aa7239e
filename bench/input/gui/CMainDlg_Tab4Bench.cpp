// The drilling data page holding 5,000 rows of real-time data (26 columns):
// building the page and painting it on a 1280 x 800 screen, and switching to
// it again with the rows already there. Only the rows in sight are drawn, so
// the row count must not show in either figure.
#include "input/gui/CMainDlg_Tab4.h"

#include "document/DrillingDataPageData.h"
#include "document/ProjectDocument.h"
#include "input/DrillingDataPageRules.h"
#include "platform/ui/ScriptedUserInterface.h"

#include "bench/support/gui/BenchApplication.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kDrillingBenchRows = 5000;

// 5,000 rows pasted as the engineer pastes an export of the rig's data.
std::unique_ptr<ProjectDocument> DrillingBenchDocument(ScriptedUserInterface& ui) {
    std::string clip;
    for (int row = 0; row < kDrillingBenchRows; ++row) {
        clip += (row ? "\n" : "") + std::to_string(5000 + 2 * row) + "\t" + std::to_string(15 + row % 10);
        clip += "\t650\t120\t12.5\t9.8\t3,150\t2,900\t10.9\t10.5\t18\t22\t62\t40\t31\t20\t7\t6\t45";
        clip += "\t260\t230\t210\t255\t228\t212\t";
        clip += row % 50 == 0 ? "Connection, survey" : "";
    }
    auto doc = std::make_unique<ProjectDocument>();
    ui.SetClipboardText(clip);
    doc->m_drillingDataPage.m_drillingDataGrid.Select(1, 1);
    DrillingDataPageRules(*doc).PasteSelection();
    return doc;
}

void BM_DrillingDataPageShows5000Rows(benchmark::State& state) {
    BenchApplication();
    ScriptedUserInterface ui([](const std::string&) {});
    auto doc = DrillingBenchDocument(ui);
    QImage screen(1280, 800, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        CMainDlg_Tab4 page(*doc);
        page.resize(930, 670);
        page.RefreshOnShow();
        page.render(&screen);
        benchmark::DoNotOptimize(screen.bits());
    }
    state.counters["rows"] = doc->m_drillingDataPage.m_drillingDataGrid.Rows() - 1;
}
BENCHMARK(BM_DrillingDataPageShows5000Rows)->Unit(benchmark::kMillisecond);

void BM_DrillingDataPageShownAgain(benchmark::State& state) {
    BenchApplication();
    ScriptedUserInterface ui([](const std::string&) {});
    auto doc = DrillingBenchDocument(ui);
    QImage screen(1280, 800, QImage::Format_ARGB32_Premultiplied);
    CMainDlg_Tab4 page(*doc);
    page.resize(930, 670);
    for (auto _ : state) {
        page.RefreshOnShow();
        page.render(&screen);
        benchmark::DoNotOptimize(screen.bits());
    }
}
BENCHMARK(BM_DrillingDataPageShownAgain)->Unit(benchmark::kMillisecond);

} // namespace
