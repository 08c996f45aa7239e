// The surveys page taking a pasted survey: ISCWSA test well #1 (268 stations)
// and a 5,000-station survey pasted into the actual-surveys grid, shaded,
// cleaned, recomputed and stored in the listing, as the user's Ctrl+V does.
// The heap is kept for reuse as the program's start-up keeps it
// (KeepFreedHeapForReuse); without it each paste's time is mostly the kernel
// faulting in the memory the previous document handed back.
#include "base/HeapReuse.h"
#include "document/ProjectDocument.h"
#include "input/SurveyComputations.h"
#include "input/SurveysPageRules.h"
#include "platform/ui/ScriptedUserInterface.h"
#include "tests/input/SurveyClips.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

void SurveysBenchPaste(benchmark::State& state, const std::string& clip) {
    KeepFreedHeapForReuse();
    ScriptedUserInterface ui([](const std::string&) {});
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = std::make_unique<ProjectDocument>();
        SurveysPageRules rules(*doc);
        ui.SetClipboardText(clip);
        doc->m_surveysPage.m_surveyGrid.Select(1, 1);
        state.ResumeTiming();
        rules.PasteSelection();
        benchmark::DoNotOptimize(doc->m_surveysPage.m_actualSurveys.size());
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
}

void BM_PasteIscwsaWellOne(benchmark::State& state) {
    const std::filesystem::path root = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
    SurveysBenchPaste(state, IscwsaWellOneClip(root / "tests/fixtures/surveys/iscwsa1_survey.csv"));
}
BENCHMARK(BM_PasteIscwsaWellOne)->Unit(benchmark::kMillisecond);

void BM_Paste4999Stations(benchmark::State& state) { SurveysBenchPaste(state, LongSurveyClip(4999)); }
BENCHMARK(BM_Paste4999Stations)->Unit(benchmark::kMillisecond);

// A 5,000-row survey pasted, then the inclination of grid row `row` (0: the
// last station) typed again and again, alternately "16.5" and `other` (empty:
// the text the row had), each time through the page's after-edit rule.
void SurveysBenchTypeInclination(benchmark::State& state, int row, std::string other) {
    ScriptedUserInterface ui([](const std::string&) {});
    ProjectDocument doc;
    SurveysPageRules rules(doc);
    ui.SetClipboardText(LongSurveyClip(4999));
    GridModel& grid = doc.m_surveysPage.m_surveyGrid;
    grid.Select(1, 1);
    rules.PasteSelection();
    if (row == 0)
        row = grid.Rows() - 2; // the entry row follows the last station
    if (other.empty())
        other = grid.TextMatrix(row, 2);
    int toggle = 0;
    for (auto _ : state) {
        grid.Select(row, 2);
        grid.SetTextMatrix(row, 2, (++toggle % 2) ? "16.5" : other);
        rules.OnGridAfterEdit(row, 2);
    }
}

// Typing one cell near the top of a 5,000-row survey recomputes every row below it.
void BM_EditNearTopOf4999Stations(benchmark::State& state) { SurveysBenchTypeInclination(state, 150, "16.25"); }
BENCHMARK(BM_EditNearTopOf4999Stations)->Unit(benchmark::kMillisecond);

// Typing the inclination of the last station of a 5,000-row survey, as the
// engineer does when the next station comes in: that row alone is shown
// anew, stepped from the tie-on through every station above it.
void BM_TypeLastStationOf4999Stations(benchmark::State& state) { SurveysBenchTypeInclination(state, 0, ""); }
BENCHMARK(BM_TypeLastStationOf4999Stations)->Unit(benchmark::kMillisecond);

// The grid path alone: every wellpath row of a 5,000-row survey grid
// recomputed and its position shown with two decimals.
void BM_RecalculateAllRowsOf4999Stations(benchmark::State& state) {
    ScriptedUserInterface ui([](const std::string&) {});
    ProjectDocument doc;
    SurveysPageRules rules(doc);
    ui.SetClipboardText(LongSurveyClip(4999));
    doc.m_surveysPage.m_surveyGrid.Select(1, 1);
    rules.PasteSelection();
    SurveyComputations computations(doc);
    for (auto _ : state) {
        computations.RecalculateAllRows();
        benchmark::DoNotOptimize(doc.m_surveysPage.m_surveyGrid.TextMatrix(4999, 4).size());
    }
    state.SetItemsProcessed(state.iterations() * 4998);
}
BENCHMARK(BM_RecalculateAllRowsOf4999Stations)->Unit(benchmark::kMillisecond);

} // namespace
