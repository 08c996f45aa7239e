#include "document/ProjectDocument.h"
#include "project/ProjectFile.h"
#include "project/ProjectReset.h"
#include "tests/project/FullProjectFixture.h"
#include "tests/project/ProjectTextCompare.h"

#include <gtest/gtest.h>
#include <memory>

TEST(ProjectReset, NewProjectHasTheNewProjectDefaults) {
    auto d = std::make_unique<ProjectDocument>();
    d->ApplyInitialRecordValues();
    FillFullProject(*d);
    d->m_strProjectPath = "/wells/A-12.peng";
    d->m_bProjectSaved = 0;
    d->m_strLastFolder = "/wells/";
    d->m_nSagPrecision = 4;
    ResetProject(*d);

    EXPECT_TRUE(d->m_strProjectPath.empty());
    EXPECT_EQ(d->m_bProjectSaved, 1);
    EXPECT_EQ(d->m_strLastFolder, "/wells/"); // kept
    EXPECT_EQ(d->m_nSagPrecision, 4);         // kept
    EXPECT_EQ(d->m_dTndStepInterval, 30.0);   // a new project, unlike start-up's 10.0
    EXPECT_TRUE(d->m_strLogoFile.empty());
    ASSERT_EQ(d->m_bhaSheet.m_bhas.size(), 10u);
    EXPECT_EQ(d->m_bhaSheet.m_bhas[9], (std::vector<std::string>{"BHA #10", "", ""}));
    EXPECT_EQ(d->m_bhaSheet.m_strKb, "0.0");
    for (const SurveyTable* listing :
         {&d->m_surveysPage.m_actualSurveys, &d->m_surveysPage.m_wellPlan, &d->m_surveysPage.m_rawSurveys})
        EXPECT_EQ(listing->size(), 2u);
    EXPECT_EQ(d->m_surveysPage.m_actualSurveys[1][4], "0.00");
    EXPECT_EQ(d->m_surveysPage.m_wellPlan[1][7], "0.00");
    EXPECT_EQ(d->m_surveysPage.m_rawSurveys[1][20], "0.00");
    EXPECT_EQ(d->m_surveysPage.m_actualSurveys[1][1], "");
    ASSERT_EQ(d->m_jarSizes.size(), 4u);
    EXPECT_EQ(d->m_jarSizes[0], (std::array<double, 3>{36.0, 9.5, 14.75}));
    EXPECT_EQ(d->m_strPipeClasses[2], "Premium Plus");
    EXPECT_EQ(d->m_nLengthUnit, 1);
    EXPECT_EQ(d->m_nIncludeStabilizers, 1);
    EXPECT_EQ(d->m_msaSettings.nLastStation, -1);
    EXPECT_TRUE(d->m_vibrationSamples.empty());
    EXPECT_EQ(d->m_pressureGradients.m_storedList2, (std::vector<std::string>{"", "b2"}));
    EXPECT_EQ(d->m_drillStringPage.m_nComponentCount, 1);
    EXPECT_EQ(d->m_drillStringPage.m_strCuttingsDensity, "21.7");
    EXPECT_EQ(d->m_drillStringPage.m_componentRecords[2][61], "");
    EXPECT_EQ(d->m_drillStringPage.m_wellGeometryGrid.Rows(), 2);
    EXPECT_EQ(d->m_engineeringPage.m_flowRateGrid.Rows(), 6);
    EXPECT_EQ(d->m_engineeringPage.m_flowRateGrid.CellBackColorAt(3, 1), kGridDefaultColor);
    EXPECT_EQ(d->m_engineeringPage.m_flowRateGrid.CellBackColorAt(4, 1), kGridReadOnlyColor);
    EXPECT_EQ(d->m_engineeringPage.m_strStandoffValue, "85.0");
    EXPECT_EQ(d->m_drillingDataPage.m_drillingDataGrid.Rows(), 2);
    EXPECT_FALSE(d->m_drillingDataPage.m_drillingDataGrid.ColHidden(4));
    EXPECT_EQ(d->m_cementingPage.m_bIncludeSpacer, 1);
    EXPECT_EQ(d->m_chartFormats[1].m_strTitle, "SPP");
    EXPECT_EQ(d->m_chartFormats[5].m_strXAxisTitle, "AV (ft/min)");
    EXPECT_EQ(d->m_chartFormats[23].m_bYFlags[3], 0);
    EXPECT_EQ(d->m_chartFormats[9].m_dXMax, 500.0);
}

TEST(ProjectReset, ResettingAFullProjectWritesTheSameFileAsResettingAnEmptyOne) {
    auto full = std::make_unique<ProjectDocument>();
    full->ApplyInitialRecordValues();
    FillFullProject(*full);
    ResetProject(*full);
    ProjectDocument empty;
    empty.ApplyInitialRecordValues();
    ResetProject(empty);
    // The two differ only in what a reset keeps on purpose.
    full->m_pressureGradients.m_storedList1 = empty.m_pressureGradients.m_storedList1;
    full->m_pressureGradients.m_storedList2 = empty.m_pressureGradients.m_storedList2;
    full->m_pressureGradients.m_storedList3 = empty.m_pressureGradients.m_storedList3;
    full->m_nSagPrecision = empty.m_nSagPrecision;
    full->m_nDefaultLineStyle = empty.m_nDefaultLineStyle;
    full->m_nDefaultSeriesColour = empty.m_nDefaultSeriesColour;
    full->m_bAutoChartColours = empty.m_bAutoChartColours;
    full->m_bAutoChartLineStyles = empty.m_bAutoChartLineStyles;
    full->m_bAirDrilling = empty.m_bAirDrilling;
    full->m_dAirStandpipePressure = empty.m_dAirStandpipePressure;
    full->m_nImportColumns[9] = empty.m_nImportColumns[9];
    full->m_drillingDataPage.m_drillingDataGrid.SetCols(27);
    for (int slot = 1; slot <= 28; ++slot) { // label settings and series colours survive a chart reset
        full->m_chartFormats[static_cast<size_t>(slot)].m_nExtra = empty.m_chartFormats[static_cast<size_t>(slot)].m_nExtra;
        full->m_chartFormats[static_cast<size_t>(slot)].m_strLabels = empty.m_chartFormats[static_cast<size_t>(slot)].m_strLabels;
    }
    full->m_drillStringPage.m_nFluidSelection = empty.m_drillStringPage.m_nFluidSelection; // the fluid list refills it
    EXPECT_TRUE(SameProjectText(ProjectFileText(*full), ProjectFileText(empty)));
}
