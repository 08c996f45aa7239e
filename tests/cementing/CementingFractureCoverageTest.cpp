// The fracture notes of a cement job pumped on the cementing page: a fracture
// table that reaches the bottom of the open hole covers it, however the job
// adds up its depths; only a table that stops above the deepest depth
// compared gets "fracture table ends at ...".

#include "cementing/CementingResultsState.h"

#include "document/ProjectDocument.h"
#include "input/CementingPageRules.h"
#include "platform/grid/GridModel.h"
#include "tests/engines/hydraulics/CementJobGrids.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A 7 in liner (ID 6.184 in) from 7,500 to 11,000 ft on 5 in drill pipe,
// vertical, in 8.681 in casing to 7,700 ft and 8 1/2 in open hole to
// 11,000 ft; 300 bbl of 15.8 ppg cement pumped into 10 ppg mud. The string
// holds 255.06 bbl, so 44.94 bbl come up the 8 1/2 x 7 in annulus
// ((8.5^2 - 7^2) / 1029.4 = 0.022586 bbl/ft): 1,990 ft of cement over
// 9,010 ft of mud, 0.052 x (10 x 9,010 + 15.8 x 1,990) = 6,325 psi at the
// shoe, 11.06 ppg before friction. The annulus the job lays out reaches the
// shoe at the string depth, 11,000 ft, the bottom of the open hole (its
// slugs' lengths, added up from the surface, come to 11,000.000000000002 ft
// at some steps); the fracture table, by MD, runs from the casing shoe at
// 7,700 ft (15 ppg) to 16 ppg at its last row.
//   - The table's last row at 11,000 ft reaches the bottom of the open hole:
//     every depth of it is compared, and the ECD stays below it.
//   - The table's last row at 10,990 ft stops 10 ft above the bottom: the
//     results say so, and give no all-clear.
TEST(CementingFractureCoverage, ATableToTheBottomOfTheOpenHoleCoversIt) {
    const struct {
        const char* name;
        std::string fracTable;
        std::string text;
    } cases[] = {
        {"to the bottom", "7700|7700|6006|15$11000|11000|9152|16#",
         "ECD stays below the fracture gradient in open hole throughout the job"},
        {"10 ft short of it", "7700|7700|6006|15$10990|10990|9143.68|16#",
         "Note: fracture table ends at 10990.00 ft MD: not compared below"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestUserInterface ui;
        ProjectDocument doc;
        RefreshCementingPage(doc);
        DrillStringPageData& pageOne = doc.m_drillStringPage;
        CementJobRow(pageOne.m_wellGeometryGrid, 1, {"1", "7700", "7700", "8.681", "9.625"});
        CementJobRow(pageOne.m_wellGeometryGrid, 2, {"0", "11000", "11000", "8.5", ""});
        CementJobRow(pageOne.m_drillStringGrid, 1, {"7 in liner", "7", "6.184", "", "", "29", "14", "3500"});
        CementJobRow(pageOne.m_drillStringGrid, 2, {"5 DP", "5", "4.276", "6.625", "3.25", "19.5", "10", "7500"});
        pageOne.m_strMudWeight = "10";
        pageOne.m_strPlasticViscosity = "20";
        pageOne.m_strYieldPoint = "10";
        CementingPageData& page = doc.m_cementingPage;
        page.m_strStringDepth = "11000";
        page.m_strPumpOutput = "0.1";
        CementJobRow(page.m_pumpScheduleGrid, 1,
                    {"Cement", "300", "", "", "15.8", "5", "", "", "", "", "", "", "30", "10"});
        doc.m_pressureGradients.m_bDepthByMd = 1;
        doc.m_pressureGradients.m_strFracTable = c.fracTable;

        std::vector<CementJobStep> steps;
        std::vector<SurveyStation> stations;
        std::vector<GradientPoint> fracture;
        const CementingResultsViewer before =
            SetCementingResultsViewer([&](ProjectDocument&, const std::vector<CementJobStep>& shownSteps,
                                          const std::vector<SurveyStation>& shownStations,
                                          const std::vector<GradientPoint>& shownFracture) {
                steps = shownSteps;
                stations = shownStations;
                fracture = shownFracture;
            });
        CementingPageRules(doc).OnCalculate();
        SetCementingResultsViewer(before);
        ASSERT_FALSE(steps.empty());
        CementingResultsState state(doc, steps, stations, fracture);
        EXPECT_EQ(state.FractureCrossingText(), c.text);
    }
}
