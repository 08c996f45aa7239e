// The well-control panel of the pressure gradients window on a horizontal
// well of 5,000 survey stations every 10 ft (vertical to 3,000 ft, building
// 3 degrees per 100 ft to 90 degrees, then horizontal to 50,000 ft MD), with
// 500-row pore and fracture tables: one recalculation of the panel (depths
// looked up on the listing, MAASP, MASP, the three kick tolerances and the
// kill sheet), and the kick-tolerance sensitivity table down the listing.
// The casing seats of the same tables, bottom up and top down, with a trip
// margin and a kick tolerance, seats looked up on the listing.
#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "hydraulics/CasingSeats.h"
#include "hydraulics/PressureGradients.h"
#include "hydraulics/WellControlPanel.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace {

constexpr int kPanelBenchStations = 5000;
constexpr int kPanelBenchTableRows = 499; // and the blank entry row: 500

std::unique_ptr<ProjectDocument> PanelBenchDocument() {
    auto doc = std::make_unique<ProjectDocument>();
    SurveyTable& plan = doc->m_surveysPage.m_wellPlan;
    plan.push_back({"", "MD", "Inc", "Azi", "TVD", "N", "E"});
    double tvd = 0.0, north = 0.0;
    for (int s = 0; s < kPanelBenchStations; ++s) {
        const double md = 10.0 * s;
        const double inc = std::clamp((md - 3000.0) * 0.03, 0.0, 90.0);
        if (s > 0) {
            tvd += 10.0 * std::cos(inc * 0.017453292519943295);
            north += 10.0 * std::sin(inc * 0.017453292519943295);
        }
        plan.push_back({FormatInt(s + 1), FormatFixed(md, 2), FormatFixed(inc, 2), "0", FormatFixed(tvd, 2),
                        FormatFixed(north, 2), "0"});
    }
    std::string pore, frac;
    for (int row = 1; row <= kPanelBenchTableRows; ++row) {
        const std::string md = FormatFixed(100.0 * row, 3);
        pore += md + "|||" + FormatFixed(8.6 + 0.004 * row, 3) + "|NO$";
        frac += md + "|||" + FormatFixed(13.0 + 0.005 * row, 3) + "$";
    }
    PressureGradientData& g = doc->m_pressureGradients;
    g.m_bDepthByMd = 1;
    g.m_nSurveyListing = 1;
    g.m_strPoreTable = pore + "||||#";
    g.m_strFracTable = frac + "|||#";
    g.m_strMudWeight = "11.0";
    g.m_strSidp = "520";
    g.m_strScr = "400";
    GridModel& geometry = doc->m_drillStringPage.m_wellGeometryGrid;
    geometry.SetRows(4);
    geometry.SetTextMatrix(1, 2, "9000");
    geometry.SetTextMatrix(2, 2, "45000");
    return doc;
}

void BM_WellControlPanelUpdate(benchmark::State& state) {
    auto doc = PanelBenchDocument();
    PressureGradsState window;
    LoadPressureGradsState(*doc, window);
    for (auto _ : state) {
        UpdateWellControlPanel(window);
        benchmark::DoNotOptimize(window.m_wellControlGrid.TextMatrix(5, 0).size());
    }
}
BENCHMARK(BM_WellControlPanelUpdate)->Unit(benchmark::kMicrosecond);

void BM_KtSensitivityTable(benchmark::State& state) {
    auto doc = PanelBenchDocument();
    PressureGradsState window;
    LoadPressureGradsState(*doc, window);
    for (auto _ : state) {
        const TextRows table = KtSensitivityTable(window);
        benchmark::DoNotOptimize(table.size());
    }
}
BENCHMARK(BM_KtSensitivityTable)->Unit(benchmark::kMillisecond);

} // namespace

void BM_CasingSeats(benchmark::State& state) {
    auto doc = PanelBenchDocument();
    PressureGradsState window;
    LoadPressureGradsState(*doc, window);
    window.m_nCasingSeatAnalysis = static_cast<int>(state.range(0));
    window.m_strTripMargin = "0.3";
    window.m_strKickTolerance = "0.5";
    for (auto _ : state) {
        CalcCasingSeats(window);
        benchmark::DoNotOptimize(window.m_casingSeats.size());
    }
}
// 0 bottom up, 1 top down.
BENCHMARK(BM_CasingSeats)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
