#include "document/ProjectDocument.h"

#include <gtest/gtest.h>

TEST(ProjectDocument, FreshDocumentHoldsTheProgramDefaults) {
    ProjectDocument d;
    for (int unit : {d.m_nJetSizeUnit, d.m_nTorqueUnit, d.m_nAccelUnit, d.m_nMagUnit, d.m_nMudWeightUnit,
                     d.m_nLengthUnit, d.m_nWeightUnit, d.m_nPressureUnit, d.m_nFlowUnit, d.m_nTemperatureUnit,
                     d.m_nDiameterUnit, d.m_nVolumeUnit, d.m_nInvertZAxis})
        EXPECT_EQ(unit, 1);
    EXPECT_EQ(d.m_nWeightColumnMode, 2);
    EXPECT_EQ(d.m_dTndStepInterval, 10.0);
    EXPECT_EQ(d.m_bProjectSaved, 1);
    EXPECT_EQ(d.m_nPipeClassCount, 5);
    EXPECT_EQ(d.m_nCatalogCaller, -1);
    EXPECT_EQ(d.m_nSagPrecision, 3);
    EXPECT_EQ(d.m_strSurveyPrecision, "2");
    EXPECT_EQ(d.m_dMudCompressibility, 0.000003);
    EXPECT_EQ(d.m_nSurveyViewChoice, 6);
    EXPECT_EQ(d.m_strVersion, "1.0.0");
    EXPECT_EQ(d.m_strTndText, "0.0");
    EXPECT_EQ(d.m_strPumpValues[1], "97");
    EXPECT_EQ(d.m_nDefaultLineStyle[4], 19);
    EXPECT_EQ(d.m_nImportColumns[9], 1);
    for (int section : d.m_nReportSections)
        EXPECT_EQ(section, 1);
    EXPECT_EQ(d.m_crReportColours[0], 0x00E16941u); // RGB(65, 105, 225) as 0x00BBGGRR
    EXPECT_EQ(d.m_nDefaultSeriesColour[3], 0xFFD670DAu);
    EXPECT_EQ(d.m_outerString.m_dYieldStrength, 100000.0);
    EXPECT_EQ(d.m_outerString.m_dExpansionFactor, 0.147);
    EXPECT_EQ(d.m_strHelpFile, "Zaveza Dozudavidiz Help.html");
    EXPECT_TRUE(d.m_strProjectPath.empty());
    EXPECT_TRUE(d.m_strCommandLineFile.empty());
    EXPECT_EQ(d.m_strCompanyId.size(), 10u);
}

TEST(ProjectDocument, RecordsStartWithTheirDefaults) {
    ProjectDocument d;
    const PressureGradientData& g = d.m_pressureGradients;
    std::array<int, 17> modes{g.m_nPoreRows, g.m_nFracRows, g.m_nSurveyListing, g.m_bManualDepths,
                              g.m_nCasingSeatAnalysis, g.m_nInterpTVD, g.m_nCalcAnnCap, g.m_nInterpFracPore,
                              g.m_nShowLithologies, g.m_nShowCasings, g.m_bDepthByMd, g.m_bFracByPressure,
                              g.m_bPoreByPressure, g.m_nCasingDepthAxis, g.m_nCasingPressureAxis, g.m_bChartByMd, g.m_bChartByPressure};
    EXPECT_EQ(modes, (std::array<int, 17>{0, 0, 1, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1}));
    EXPECT_EQ(g.m_strSicp, "0.0");
    EXPECT_EQ(d.m_tempGradients.m_strSurfaceTemp, "15.56") << "60 degF in the default unit, degC";
    EXPECT_EQ(d.m_tempGradients.m_strTempGradient, "0.72");
    EXPECT_EQ(d.m_bhaSheet.m_strKb, "0.0");
    EXPECT_EQ(d.m_bhaSheet.m_strCompany, "");
    EXPECT_EQ(d.m_tortuosity.m_dTortuosityStartDepth, -999.25);
    EXPECT_EQ(d.m_tortuosity.m_dTortuosityPeriod, 25.0);
    EXPECT_EQ(d.m_screenScale.m_nFontHeight, 13);
    EXPECT_EQ(d.m_msaSettings.dDipTol, 0.25);
    EXPECT_EQ(d.m_msaSettings.dSfStep, 0.0001);
    EXPECT_EQ(d.m_msaSettings.nLastStation, -1);
    EXPECT_EQ(d.m_msaSettings.bIncludeAll, 1);
    EXPECT_EQ(d.m_dMsaSagMinInc, 3.0);
    EXPECT_TRUE(d.m_materialGrades.empty());
    EXPECT_TRUE(d.m_jarSizes.empty());
    EXPECT_TRUE(d.m_bhaSheet.m_bhas.empty()); // filled at initialisation
}

TEST(ProjectDocument, InitialisationNamesTheBhasAndTitlesTheCharts) {
    ProjectDocument d;
    d.ApplyInitialRecordValues();
    ASSERT_EQ(d.m_bhaSheet.m_bhas.size(), 10u);
    EXPECT_EQ(d.m_bhaSheet.m_bhas[0], (std::vector<std::string>{"BHA #1", "", ""}));
    EXPECT_EQ(d.m_bhaSheet.m_bhas[9][0], "BHA #10");
    EXPECT_EQ(d.m_pressureGradients.m_strPoreEmwLabel, "Pore Press(ppg)");
    EXPECT_EQ(d.m_pressureGradients.m_strFracPressLabel, "Fracture Press(psi)");
    ASSERT_EQ(d.m_jarSizes.size(), 4u);
    EXPECT_EQ(d.m_jarSizes[1], (std::array<double, 3>{14.75, 8.5, 10.625}));

    EXPECT_EQ(d.m_chartFormats[1].m_strXAxisTitle, "SPP (psi)");
    EXPECT_EQ(d.m_chartFormats[2].m_strTitle, "ECD's");
    EXPECT_EQ(d.m_chartFormats[21].m_strYAxisTitle, "Actual OP (klbs)");
    EXPECT_EQ(d.m_chartFormats[28].m_strXAxisTitle, "");
    EXPECT_EQ(d.m_chartFormats[28].m_strTitle, "Casing Standoff");
    for (int slot : {0, 29, 30, 31}) {
        EXPECT_EQ(d.m_chartFormats[slot].m_strXAxisTitle, "X Axis") << slot;
        EXPECT_EQ(d.m_chartFormats[slot].m_strYAxisTitle, "Y Axis") << slot;
        EXPECT_EQ(d.m_chartFormats[slot].m_strTitle, "Chart Title") << slot;
    }
    for (int slot = 0; slot < 32; ++slot) {
        bool notDepth = slot == 7 || slot == 21 || slot == 23;
        EXPECT_EQ(d.m_chartFormats[slot].m_bYFlags[3], notDepth ? 0 : 1) << slot;
    }
}

TEST(ProjectDocument, ReadsAChartFormatLineFromItsTokens) {
    ProjectDocument d;
    d.m_vecTokens = {"0", "0", "0", "0", "0", "0", "0", "0", "0"};
    d.m_vecTokens[0] = "3";
    int line = 2, first = 1; // line 2 of the section is the first series record
    d.ReadChartFormatLine(&d.m_chartFormats[10], &line, &first);
    EXPECT_EQ(d.m_chartFormats[10].m_series[0][0], 3);
}

TEST(ProjectDocument, SensitivityGridsStartInAutomaticModeWithOnlyRowThreeTyped) {
    ProjectDocument d;
    EngineeringPageData& p = d.m_engineeringPage;
    const struct {
        GridModel* grid;
        int dataCols;
    } grids[] = {{&p.m_flowRateGrid, 1}, {&p.m_tripSpeedGrid, 1}, {&p.m_frictionFactorGrid, 2}};
    for (const auto& g : grids) {
        ASSERT_EQ(g.grid->Rows(), 6);
        EXPECT_EQ(g.grid->Row(), 3);
        for (int row = 1; row <= 5; ++row) {
            EXPECT_EQ(g.grid->TextMatrix(row, 0), std::to_string(row));
            for (int col = 1; col <= g.dataCols; ++col)
                EXPECT_EQ(g.grid->CellBackColorAt(row, col), row == 3 ? kGridDefaultColor : kGridReadOnlyColor)
                    << row << "," << col;
        }
    }
}
