// Plots > Plan View and Plots > 3D View on three listings of 5,000 stations
// (actual surveys, well plan resampled to 5,000 stations, raw surveys), from
// the command to the window's first frame at 1280 x 800. The target is 300 ms.
#include "surveys/WellpathViews.h"

#include "base/LocaleFreeNumbers.h"
#include "bench/charts/gui/WindowBenchSupport.h"
#include "charts/gui/C3DChart.h"
#include "charts/gui/CChartResults2.h"
#include "charts/gui/ResultsChartViewer.h"
#include "document/ProjectDocument.h"
#include "platform/chart/gui/ChartWidget.h"
#include "platform/ui/gui/RunModal.h"
#include "surveys/gui/ThreeDViewCommand.h"

#include <QChartView>
#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr int kStations = 5000;
constexpr double kStationSpacing = 5.0;

// A well building 2 degrees per 100 ft from 1,000 ft towards 60 degrees,
// listed as the surveys page stores it (positions of columns 4 to 7; the raw
// listing's in 20 to 23).
void FillListings(ProjectDocument& doc)
{
    SurveyTable listing(1, SurveyTableRow(13));
    SurveyTable raw(1, SurveyTableRow(29));
    double tvd = 0.0, north = 0.0, east = 0.0;
    for (int i = 0; i < kStations; ++i) {
        const double md = i * kStationSpacing;
        const double inclination = std::min(60.0, std::max(0.0, (md - 1000.0) * 0.02));
        if (i > 0) {
            const double radians = inclination * 0.017453292519943295;
            tvd += kStationSpacing * std::cos(radians);
            north += kStationSpacing * std::sin(radians) * 0.5;
            east += kStationSpacing * std::sin(radians) * 0.8660254;
        }
        SurveyTableRow row(13);
        row[1] = FormatFixed(md, 2);
        row[2] = FormatFixed(inclination, 2);
        row[3] = "60.00";
        row[4] = FormatFixed(tvd, 2);
        row[5] = FormatFixed(north, 2);
        row[6] = FormatFixed(east, 2);
        row[7] = FormatFixed(north, 2);
        listing.push_back(row);
        SurveyTableRow rawRow(29);
        rawRow[1] = row[1];
        rawRow[20] = FormatFixed(tvd + 3.0, 2);
        rawRow[21] = FormatFixed(north + 2.0, 2);
        rawRow[22] = FormatFixed(east - 2.0, 2);
        rawRow[23] = FormatFixed(north + 2.0, 2);
        raw.push_back(rawRow);
    }
    doc.m_surveysPage.m_actualSurveys = listing;
    doc.m_surveysPage.m_wellPlan = listing;
    doc.m_surveysPage.m_rawSurveys = raw;
    doc.m_dTndStepInterval = kStationSpacing;
}

void BM_PlanViewOpenToFirstFrame(benchmark::State& state)
{
    WindowBenchApplication();
    ProjectDocument doc;
    FillListings(doc);
    InstallResultsChartViewer();
    bool painted = true;
    const ModalInterceptor previous = SetModalInterceptor([&painted](QDialog& dialog) {
        auto& window = static_cast<CChartResults2&>(dialog);
        window.setWindowState(Qt::WindowNoState);
        window.resize(1280, 800);
        painted = ShowUntilFirstPaint(window, *window.Chart()->findChild<QChartView*>()->viewport()) && painted;
        window.hide();
        return int(QDialog::Accepted);
    });
    for (auto _ : state)
        OnPlanView(doc);
    SetModalInterceptor(previous);
    if (!painted)
        state.SkipWithError("the plan view never painted");
}
BENCHMARK(BM_PlanViewOpenToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_3DViewCommandToFirstFrame(benchmark::State& state)
{
    WindowBenchApplication();
    ProjectDocument doc;
    FillListings(doc);
    bool painted = true;
    const ModalInterceptor previous = SetModalInterceptor([&painted](QDialog& dialog) {
        dialog.setWindowState(Qt::WindowNoState);
        dialog.resize(1280, 800);
        painted = ShowUntilFirstPaint(dialog, dialog) && painted;
        dialog.hide();
        return int(QDialog::Accepted);
    });
    for (auto _ : state)
        On3DView(doc, nullptr);
    SetModalInterceptor(previous);
    if (!painted)
        state.SkipWithError("the 3D view never painted");
}
BENCHMARK(BM_3DViewCommandToFirstFrame)->Unit(benchmark::kMillisecond);

} // namespace
