// The surveys page taking a pasted survey: ISCWSA test well #1 (268 stations)
// and a 5,000-station survey pasted into the actual-surveys grid, shaded,
// cleaned, recomputed and stored in the listing, as the user's Ctrl+V does.
// The heap is kept for reuse as the program's start-up keeps it
// (KeepFreedHeapForReuse); without it each paste's time is mostly the kernel
// faulting in the memory the previous document handed back.
#include "base/HeapReuse.h"
#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "input/SurveysPageRules.h"
#include "platform/ui/ScriptedUserInterface.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// MD, inclination and azimuth lines of the stored test well, without headings.
std::string SurveysBenchIscwsaClip() {
    const std::filesystem::path fixture = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() /
                                          "tests/fixtures/surveys/iscwsa1_survey.csv";
    std::ifstream file(fixture);
    std::string line, clip;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#' || line[0] == 'm') continue;
        std::istringstream cells(line);
        std::string md, inc, azi;
        std::getline(cells, md, ',');
        std::getline(cells, inc, ',');
        std::getline(cells, azi, ',');
        clip += (clip.empty() ? "" : "\n") + md + "\t" + inc + "\t" + azi;
    }
    return clip;
}

// A build, a long tangent with wander and a drop, one station every 30 ft.
std::string SurveysBenchLongClip(int stations) {
    std::string clip;
    for (int i = 0; i < stations; ++i) {
        const double inc = i < 100 ? 0.0 : i < 400 ? (i - 100) * 65.0 / 300.0 : 65.0 + 0.7 * std::sin(i * 0.05);
        const double azi = i < 100 ? 0.0 : std::fmod(20.0 + i * 0.02, 360.0);
        clip += (clip.empty() ? "" : "\n") + FormatFixed(30.0 * i, 2) + "\t" + FormatFixed(inc, 2) + "\t" +
                FormatFixed(azi, 2);
    }
    return clip;
}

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

void BM_PasteIscwsaWellOne(benchmark::State& state) { SurveysBenchPaste(state, SurveysBenchIscwsaClip()); }
BENCHMARK(BM_PasteIscwsaWellOne)->Unit(benchmark::kMillisecond);

void BM_Paste4999Stations(benchmark::State& state) { SurveysBenchPaste(state, SurveysBenchLongClip(4999)); }
BENCHMARK(BM_Paste4999Stations)->Unit(benchmark::kMillisecond);

// Typing one cell near the top of a 5,000-row survey recomputes every row below it.
void BM_EditNearTopOf4999Stations(benchmark::State& state) {
    ScriptedUserInterface ui([](const std::string&) {});
    ProjectDocument doc;
    SurveysPageRules rules(doc);
    ui.SetClipboardText(SurveysBenchLongClip(4999));
    GridModel& grid = doc.m_surveysPage.m_surveyGrid;
    grid.Select(1, 1);
    rules.PasteSelection();
    int toggle = 0;
    for (auto _ : state) {
        grid.Select(150, 2);
        grid.SetTextMatrix(150, 2, (++toggle % 2) ? "16.5" : "16.25");
        rules.OnGridAfterEdit(150, 2);
    }
}
BENCHMARK(BM_EditNearTopOf4999Stations)->Unit(benchmark::kMillisecond);

} // namespace
