// Opening Tools > Create Tally / BHA Sheet on full tables: 100 rows on the
// BHA page, the liner tally and both pipe tallies (the tables' limit), read
// from the project's tally record, worked, the window built and shown once
// on a 1280 x 800 screen.
#include "wellsite_tools/gui/CLiner_Tally.h"

#include "base/LocaleFreeNumbers.h"
#include "bench/support/gui/BenchApplication.h"
#include "document/ProjectDocument.h"

#include <QPixmap>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kTallyBenchRows = 100;

// A stored table of `cells` columns: headings, then 100 rows made by `row`, then the entry row.
template <typename RowText>
std::string TallyBenchTable(int cells, RowText row) {
    std::string text(static_cast<size_t>(cells - 1), '|');
    for (int r = 1; r <= kTallyBenchRows; ++r)
        text += "$" + FormatInt(r) + "|" + row(r);
    return text + "$" + std::string(static_cast<size_t>(cells - 1), '|') + "#";
}

std::unique_ptr<ProjectDocument> TallyBenchDocument() {
    auto doc = std::make_unique<ProjectDocument>();
    doc->ApplyInitialRecordValues();
    doc->m_engineeringPage.m_strTndCalcDepth = "12000";
    BhaSheetData& sheet = doc->m_bhaSheet;
    sheet.m_bhas[0][1] = TallyBenchTable(12, [](int r) {
        return FormatInt(r % 43) + "|Tool " + FormatInt(r) + "|4 1/2 IF|4 1/2 IF|12000|6.5|2.8125|6.5|1.5|" +
               FormatFixed(10.0 + r % 7, 2) + "|";
    });
    sheet.m_strLinerTally = TallyBenchTable(14, [](int r) {
        return FormatInt(r % 15) + "|PO" + FormatInt(r) + "|SN" + FormatInt(r) + "|7.625|6.875|" +
               FormatFixed(39.5 + r % 3, 2) + "||||2|5|||";
    });
    sheet.m_strWorkStringTally = TallyBenchTable(7, [](int r) {
        return "DP " + FormatInt(r) + "|" + FormatInt(3000 + r) + "|||||";
    });
    sheet.m_strInnerStringTally = sheet.m_strWorkStringTally;
    return doc;
}

void BM_LinerTallyOpen(benchmark::State& state) {
    BenchApplication();
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = TallyBenchDocument();
        state.ResumeTiming();
        CLiner_Tally window(*doc);
        window.resize(1280, 800);
        window.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window.grab().width());
        if (window.Sheet().m_linerPage.m_grid.Rows() != kTallyBenchRows + 1 ||
            window.Sheet().m_bhaPage.m_grid.Rows() != kTallyBenchRows + 1)
            state.SkipWithError("the tables did not load");
    }
}
BENCHMARK(BM_LinerTallyOpen)->Unit(benchmark::kMillisecond);

} // namespace
