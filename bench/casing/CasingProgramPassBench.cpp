// One edit of the casing program on a long well: 20 casing strings on a
// well plan of 5,000 stations every 10 ft (build and hold), with
// TVDs and inclinations interpolated, annular capacity, pore and fracture
// from 50-row tables, cost and kick tolerance for every shoe.
#include "base/LocaleFreeNumbers.h"
#include "casing/CasingProgramModel.h"
#include "document/ProjectDocument.h"
#include "platform/ui/ScriptedUserInterface.h"
#include "platform/ui/UserInterface.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr int kCasingBenchStations = 5000;
constexpr int kCasingBenchStrings = 20;
constexpr int kCasingBenchTableRows = 50;

// A J-shaped well: vertical to 2,000 ft, building 2 degrees per 100 ft to
// 40 degrees, then holding; TVD from the tangent of each 10 ft step.
SurveyTable CasingBenchWellPlan() {
    SurveyTable plan(1);
    double tvd = 0.0, north = 0.0;
    for (int r = 1; r <= kCasingBenchStations; ++r) {
        const double md = (r - 1) * 10.0;
        const double inc = std::clamp((md - 2000.0) * 0.02, 0.0, 40.0);
        const double radians = inc * 0.0174532925;
        if (r > 1) {
            tvd += 10.0 * std::cos(radians);
            north += 10.0 * std::sin(radians);
        }
        plan.push_back({"", FormatFixed(md, 2), FormatFixed(inc, 2), "0.00", FormatFixed(tvd, 2),
                        FormatFixed(north, 2), "0.00"});
    }
    return plan;
}

// Rows "MD|TVD|pressure|EMW|" every 1,000 ft and the blank row.
std::string CasingBenchGradientTable(double emwAtSurface) {
    std::string text;
    for (int r = 1; r <= kCasingBenchTableRows; ++r) {
        const double md = r * 1000.0;
        const double emw = emwAtSurface + r * 0.05;
        text += FormatFixed(md, 1) + "|" + FormatFixed(md, 1) + "|" + FormatFixed(0.052 * emw * md, 1) + "|" +
                FormatFixed(emw, 3) + "|$";
    }
    return text + "||||#";
}

void BM_CasingProgramPass(benchmark::State& state) {
    ScriptedUserInterface ui{[](const std::string& what) { std::fprintf(stderr, "%s\n", what.c_str()); }};
    auto doc = std::make_unique<ProjectDocument>();
    doc->ApplyInitialRecordValues();
    PressureGradientData& record = doc->m_pressureGradients;
    record.m_nSurveyListing = 1;
    record.m_nInterpTVD = 1;
    record.m_nCalcAnnCap = 1;
    record.m_nInterpFracPore = 1;
    record.m_strPoreTable = CasingBenchGradientTable(8.6);
    record.m_strFracTable = CasingBenchGradientTable(13.0);
    doc->m_surveysPage.m_wellPlan = CasingBenchWellPlan();
    CasingProgramModel model(*doc);
    model.OnInitDialog();

    GridModel& grid = model.m_gridCasingProgram;
    grid.SetRows(kCasingBenchStrings + 2);
    for (int r = 1; r <= kCasingBenchStrings; ++r) {
        const double hole = 36.0 - r * 1.2;
        grid.SetTextMatrix(r, CasingProgramModel::m_nColHoleID, FormatFixed(hole, 3));
        grid.SetTextMatrix(r, CasingProgramModel::m_nColCsgOD, FormatFixed(hole - 1.5, 3));
        grid.SetTextMatrix(r, CasingProgramModel::m_nColBhaOD, FormatFixed(hole - 3.0, 3));
        grid.SetTextMatrix(r, CasingProgramModel::m_nColMD, FormatFixed(r * 2400.0, 1));
        grid.SetTextMatrix(r, CasingProgramModel::m_nColMW, FormatFixed(8.8 + r * 0.2, 2));
        grid.SetTextMatrix(r, CasingProgramModel::m_nColType, r > 1 && r % 4 == 0 ? "1" : "0");
        grid.SetTextMatrix(r, CasingProgramModel::m_nColCostPerLength, "55");
    }
    for (auto _ : state) {
        model.OnAfterEditCasingProgram(kCasingBenchStrings, CasingProgramModel::m_nColMD);
        benchmark::DoNotOptimize(model.m_strTotalCost);
    }
    state.counters["strings"] = kCasingBenchStrings;
    state.counters["stations"] = kCasingBenchStations;
}
BENCHMARK(BM_CasingProgramPass)->Unit(benchmark::kMillisecond);

} // namespace
