// Plots > 3D View run as the user runs it. With ZZ_SCREENSHOT_DIR set, a
// picture of the view of ISCWSA #1 and a plan is written there.

#include "surveys/gui/ThreeDViewCommand.h"

#include "charts/gui/C3DChart.h"
#include "document/ProjectDocument.h"
#include "tests/support/TestUserInterface.h"
#include "tests/support/gui/ScriptedModals.h"
#include "tests/support/gui/Screenshots.h"
#include "tests/surveys/SurveyListingSamples.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// Runs the command; returns the names of the entries the window received.
std::vector<std::string> OpenedSeries(const ProjectDocument& doc, int* runs, std::function<void(C3DChart&)> look = {}) {
    std::vector<std::string> names;
    ScriptedModals modals([&](QDialog& dialog) {
        ++*runs;
        auto* chart = dynamic_cast<C3DChart*>(&dialog);
        EXPECT_NE(chart, nullptr);
        if (!chart)
            return 0;
        EXPECT_TRUE(chart->windowState() & Qt::WindowMaximized);
        for (const ThreeDSeries& entry : chart->State().Series())
            names.push_back(entry.m_strName);
        if (look)
            look(*chart);
        return 0;
    });
    On3DView(doc, nullptr);
    return names;
}

} // namespace

TEST(ThreeDViewCommand, OpensWithOnlyActualSurveysOrWithNoListing) {
    TestUserInterface ui;
    ProjectDocument doc;
    int runs = 0;
    EXPECT_EQ(OpenedSeries(doc, &runs), (std::vector<std::string>{"", "", ""}));
    doc.m_surveysPage.m_actualSurveys = ListingOfStations({{0, 0, 0}, {1000, 0, 0}, {3000, 40, 120}});
    EXPECT_EQ(OpenedSeries(doc, &runs), (std::vector<std::string>{"Actual Surveys", "", ""}));
    EXPECT_EQ(runs, 2);
}

TEST(ThreeDViewCommand, ReferenceWellAndPlanDrawInTheirColours) {
    TestUserInterface ui;
    ProjectDocument doc;
    doc.m_nLengthUnit = 3;
    doc.m_strProjectName = "ISCWSA Test #1";
    doc.m_surveysPage.m_actualSurveys = ListingOfFixture("surveys/iscwsa1_survey.csv", 30.0);
    std::vector<std::array<double, 3>> plan;
    for (const std::vector<double>& row : ReadSurveyFixture("surveys/iscwsa1_survey.csv"))
        plan.push_back({row[0], row[1] * 0.9, row[2] + 15.0});
    doc.m_surveysPage.m_wellPlan = ListingOfStations(plan, 30.0);
    int runs = 0;
    const auto names = OpenedSeries(doc, &runs, [](C3DChart& chart) {
        chart.OnMenuItem(kThreeDStepMenuItem);
        for (int i = 0; i < 40; ++i)
            chart.OnKey(ThreeDKey::Down);
        const QImage image = chart.RenderImage({1280, 800});
        for (int k = 0; k < 2; ++k) {
            int pixels = 0;
            for (int y = 0; y < image.height(); y += 1)
                for (int x = 0; x < image.width(); x += 1)
                    pixels += image.pixelColor(x, y) == chart.SeriesColours()[static_cast<size_t>(k)];
            EXPECT_GT(pixels, 50) << "series " << k;
        }
        if (!qgetenv("ZZ_SCREENSHOT_DIR").isEmpty()) {
            chart.resize(1280, 800);
            chart.show();
            SaveScreenshot(chart, "3d_view.png");
        }
    });
    EXPECT_EQ(names, (std::vector<std::string>{"Actual Surveys", "Well Plan Surveys", ""}));
}
