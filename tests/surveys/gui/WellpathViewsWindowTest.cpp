// Plots > Plan View and Section View and TAD Results > Dogleg Chart opened
// as the user opens them: the views in the chart window with equal scales.
// With ZZ_SCREENSHOT_DIR set, pictures of the plan and section views of
// ISCWSA #1 and a plan are written there.

#include "surveys/WellpathViews.h"

#include "charts/gui/CChartResults2.h"
#include "charts/gui/ResultsChartViewer.h"
#include "document/ProjectDocument.h"
#include "platform/chart/gui/ChartWidget.h"
#include "tests/support/TestUserInterface.h"
#include "tests/support/gui/ScriptedModals.h"
#include "tests/support/gui/Screenshots.h"
#include "tests/surveys/SurveyListingSamples.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// ISCWSA #1 in metres as the actual surveys, and a plan that turns 15
// degrees further east.
void ReferenceProject(ProjectDocument& doc)
{
    doc.m_nLengthUnit = 3;
    doc.m_dTndStepInterval = 30.0;
    doc.m_strProjectName = "ISCWSA Test #1";
    doc.m_surveysPage.m_strVsAzimuth = "45.00";
    doc.m_surveysPage.m_actualSurveys = ListingOfFixture("surveys/iscwsa1_survey.csv", 30.0);
    std::vector<std::array<double, 3>> plan;
    for (const std::vector<double>& row : ReadSurveyFixture("surveys/iscwsa1_survey.csv"))
        plan.push_back({row[0], row[1], row[2] + 15.0});
    doc.m_surveysPage.m_wellPlan = ListingOfStations(plan, 30.0);
}

// Runs `command` with the chart window shown; `look` sees each window opened.
int RunView(const std::function<void()>& command, const std::function<void(CChartResults2&)>& look)
{
    InstallResultsChartViewer();
    int windows = 0;
    ScriptedModals modals([&](QDialog& dialog) {
        auto* window = qobject_cast<CChartResults2*>(&dialog);
        EXPECT_NE(window, nullptr);
        if (!window)
            return int(QDialog::Rejected);
        ++windows;
        dialog.setWindowState(Qt::WindowNoState);
        dialog.resize(1280, 800);
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        window->BuildChart(); // at the size shown
        look(*window);
        window->close();
        return int(QDialog::Accepted);
    });
    command();
    return windows;
}

// Data units per pixel along each axis.
double UnitsPerPixel(const ChartWidget& chart, bool xAxis)
{
    const QRectF plot = chart.PlotArea();
    const ChartRange range = xAxis ? chart.XRange() : chart.YRange();
    return (range.max - range.min) / (xAxis ? plot.width() : plot.height());
}

} // namespace

TEST(WellpathViewsWindow, PlanAndSectionViewsKeepEqualScales)
{
    TestUserInterface ui;
    ProjectDocument doc;
    ReferenceProject(doc);
    const struct {
        std::function<void()> command;
        const char* shot;
        const char* title;
    } views[] = {{[&] { OnPlanView(doc); }, "plan_view.png", "ISCWSA Test #1 - Plan View"},
                 {[&] { OnSectionView(doc); }, "section_view.png", "ISCWSA Test #1 - Section View"}};
    for (const auto& view : views) {
        const int windows = RunView(view.command, [&](CChartResults2& w) {
            EXPECT_EQ(w.m_state.m_bEqualAspect, 1);
            EXPECT_EQ(w.Chart()->Settings().title, view.title);
            EXPECT_EQ(w.Chart()->Settings().series.size(), 2u);
            EXPECT_NEAR(UnitsPerPixel(*w.Chart(), true) / UnitsPerPixel(*w.Chart(), false), 1.0, 0.05) << view.shot;
            SaveScreenshot(w, view.shot);
            // Zoomed, the aspect follows the box drawn; undone, the view is back.
            const ChartRange x = w.Chart()->XRange();
            w.Chart()->ZoomTo({x.min, x.min + (x.max - x.min) / 2}, w.Chart()->YRange());
            EXPECT_NEAR(w.Aspect(), 2.0 * w.LastBuild().aspect, 1e-9) << "half as wide";
            w.Chart()->UndoZoom();
            EXPECT_EQ(w.Chart()->XRange().max, x.max);
        });
        EXPECT_EQ(windows, 1);
    }
}

TEST(WellpathViewsWindow, DoglegChartOpensOnTheSharedSlot)
{
    TestUserInterface ui;
    ProjectDocument doc;
    ReferenceProject(doc);
    const int windows = RunView([&] { OnDoglegChart(doc); }, [&](CChartResults2& w) {
        EXPECT_EQ(w.m_pFormat, &doc.m_chartFormats[29]);
        EXPECT_EQ(w.m_state.m_bEqualAspect, 0);
        EXPECT_EQ(w.Chart()->Settings().xAxis.title, "Dogleg (Deg/30m)");
        SaveScreenshot(w, "dogleg_chart.png");
    });
    EXPECT_EQ(windows, 1);
}

TEST(WellpathViewsWindow, AViewOpenedAndClosedLeavesTheProjectUnchanged)
{
    // Nothing edited in the window: the project is not marked changed and the
    // chart records it keeps for the views are the ones it had.
    TestUserInterface ui;
    ProjectDocument doc;
    doc.ApplyInitialRecordValues();
    ReferenceProject(doc);
    const struct {
        std::function<void()> command;
        int slot;
    } views[] = {{[&] { OnPlanView(doc); }, 7}, {[&] { OnSectionView(doc); }, 8}};
    for (const auto& view : views) {
        doc.m_bProjectSaved = 1;
        const std::string before = ChartFormatText(doc.m_chartFormats[static_cast<size_t>(view.slot)]);
        EXPECT_EQ(RunView(view.command, [](CChartResults2&) {}), 1);
        EXPECT_EQ(doc.m_bProjectSaved, 1) << "slot " << view.slot;
        const std::string after = ChartFormatText(doc.m_chartFormats[static_cast<size_t>(view.slot)]);
        EXPECT_TRUE(after == before) << "slot " << view.slot;
    }
    // An edit in the window (the grid lines switched) is kept with the project.
    doc.m_bProjectSaved = 1;
    const std::string before = ChartFormatText(doc.m_chartFormats[8]);
    RunView([&] { OnSectionView(doc); },
            [](CChartResults2& w) { w.CommandAction(CChartResults2::kGridLines)->trigger(); });
    EXPECT_EQ(doc.m_bProjectSaved, 0);
    EXPECT_FALSE(ChartFormatText(doc.m_chartFormats[8]) == before);
}
