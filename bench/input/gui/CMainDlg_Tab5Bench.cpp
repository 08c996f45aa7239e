// The cementing page showing the volume tables of a 50-component string in a
// well of 30 hole sections: switching to the page (the tables rebuilt from
// the first page and painted on a 1280 x 800 screen), and building the page
// with them.
#include "input/gui/CMainDlg_Tab5.h"

#include "base/LocaleFreeNumbers.h"
#include "document/CementingPageData.h"
#include "document/ProjectDocument.h"
#include "platform/ui/ScriptedUserInterface.h"
#include "bench/support/gui/BenchApplication.h"

#include <QImage>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// A document is filled by writing straight into the two first-page grids and a few cementing
// inputs, with no window involved. Both benchmarks then show a page on that document and render it
// into an off-screen picture. One keeps a single page and repeats only the showing and painting,
// while the other also makes and destroys the page in each pass, so the gap between the two is the
// cost of the page object. The application object has to come first, since Qt allows no widget
// without one.
constexpr int kCementBenchSections = 30;
constexpr int kCementBenchComponents = 50;

// Casing strings down to 15,000 ft, each section 500 ft; 50 components of
// 300 ft with tool joints.
std::unique_ptr<ProjectDocument> CementBenchDocument() {
    auto doc = std::make_unique<ProjectDocument>();
    GridModel& geometry = doc->m_drillStringPage.m_wellGeometryGrid;
    // Two rows more than the sections: row 0 is left for the headings and the last row stays empty
    // after the data.
    geometry.SetRows(kCementBenchSections + 2);
    for (int row = 1; row <= kCementBenchSections; ++row) {
        // Only the deepest section is open hole; its flag is "0" and its column 5 is blank. Depths
        // run from 500 to 15000, and column 4 shrinks from 12.315 in row 1 to 9.415 in row 30.
        const bool open = row == kCementBenchSections;
        geometry.SetTextMatrix(row, 1, open ? "0" : "1");
        geometry.SetTextMatrix(row, 2, FormatInt(500 * row));
        geometry.SetTextMatrix(row, 4, FormatFixed(12.415 - 0.1 * row, 3));
        geometry.SetTextMatrix(row, 5, open ? "" : "13.375");
    }
    GridModel& string = doc->m_drillStringPage.m_drillStringGrid;
    string.SetRows(kCementBenchComponents + 2);
    for (int row = 1; row <= kCementBenchComponents; ++row) {
        const char* cells[] = {"Component", "7", "6.276", "7.656", "6.276", "26", "10", "300"};
        for (int col = 1; col <= 8; ++col)
            string.SetTextMatrix(row, col, cells[col - 1]);
        // Overwrites the placeholder "Component" from the array, so that each row has its own
        // name.
        string.SetTextMatrix(row, 1, "Casing " + FormatInt(row));
    }
    CementingPageData& page = doc->m_cementingPage;
    // Must agree with both grids: 50 components of 300 and 30 sections of 500 each come to 15000.
    page.m_strStringDepth = "15000";
    page.m_strCementFlowRate = "420";
    page.m_strPumpOutput = "0.1";
    page.m_strStrokeRate = "100.00";
    return doc;
}

void BM_CementingPageShownWithItsTables(benchmark::State& state) {
    BenchApplication();
    ScriptedUserInterface ui([](const std::string&) {});
    auto doc = CementBenchDocument();
    QImage screen(1280, 800, QImage::Format_ARGB32_Premultiplied);
    CMainDlg_Tab5 page(*doc);
    page.resize(930, 670);
    for (auto _ : state) {
        page.RefreshOnShow();
        page.render(&screen);
        benchmark::DoNotOptimize(screen.bits());
    }
    // Read from the tables after the loop, not from the constants, so the counters show what the
    // page really built. The rows taken off are those that hold no section or component.
    state.counters["sections"] = doc->m_cementingPage.m_volumeTables.m_sectionTable.Rows() - 2;
    state.counters["components"] = doc->m_cementingPage.m_volumeTables.m_stringTable.Rows() - 3;
}
BENCHMARK(BM_CementingPageShownWithItsTables)->Unit(benchmark::kMillisecond);

void BM_CementingPageBuiltAndShown(benchmark::State& state) {
    BenchApplication();
    ScriptedUserInterface ui([](const std::string&) {});
    auto doc = CementBenchDocument();
    QImage screen(1280, 800, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // Built inside the loop, so its destruction at the end of the pass is timed as well.
        CMainDlg_Tab5 page(*doc);
        page.resize(930, 670);
        page.RefreshOnShow();
        page.render(&screen);
        benchmark::DoNotOptimize(screen.bits());
    }
}
BENCHMARK(BM_CementingPageBuiltAndShown)->Unit(benchmark::kMillisecond);

} // namespace
