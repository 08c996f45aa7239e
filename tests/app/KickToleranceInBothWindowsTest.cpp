// One shoe, one mud and one kick give one kick tolerance in the pressure
// gradients window's well-control panel and in the casing program, in field
// and in metric units: both work from the values behind their cells (the
// EMWs, TVDs and annular capacities they show rounded), never from the
// rounded texts, and from one set of kick inputs, each read as it is shown.

#include "base/MaterialGrades.h"
#include "casing/CasingProgramModel.h"
#include "document/ProjectDocument.h"
#include "hydraulics/PressureGradients.h"
#include "tests/hydraulics/WellControlFixtureProject.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <string>

TEST(KickToleranceInBothWindows, ThePanelAndTheCasingProgramAgreeOnTheWellOfTheUnitSweep) {
    // The well worked by hand in the panel's unit sweep with each unit's
    // default inputs as shown: in field units 0.110 psi/ft and 0.500 ppg,
    // 24.020 bbl shown rounded down 24.01 (the influx expanded from the kick
    // pressure the panel shows), the intensity for a 50 bbl pit gain
    // 10.38746 ppg shown rounded down; in sg and bar 0.025 bar/m (0.1105188
    // psi/ft) and 0.060 sg (0.500724 ppg), 24.030 bbl shown 24.02 and
    // 1.244925 sg, shown 1.24.
    struct Case {
        const char* name;
        int length, mudWeight, pressure;
        const char *influx, *kickIntensity, *kt, *intensity;
    } cases[] = {{"ft, ppg, psi", 1, 1, 1, "0.110", "0.500", "24.01", "10.38"},
                 {"m, sg, bar", 3, 2, 2, "0.025", "0.060", "24.02", "1.24"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestUserInterface ui;
        ProjectDocument doc;
        doc.ApplyInitialRecordValues();
        doc.m_materialGrades = BuiltInMaterialGrades();
        DescribeWellInUnits(doc, c.length, c.mudWeight, c.pressure, 1);
        doc.m_pressureGradients.m_nSurveyListing = 1;
        doc.m_pressureGradients.m_nInterpTVD = 1;
        doc.m_pressureGradients.m_nCalcAnnCap = 1;

        PressureGradsState panel;
        LoadPressureGradsState(doc, panel);
        EXPECT_EQ(panel.m_wellControlGrid.TextMatrix(1, 0), c.influx);
        EXPECT_EQ(panel.m_wellControlGrid.TextMatrix(1, 2), c.kickIntensity);
        EXPECT_EQ(panel.m_wellControlGrid.TextMatrix(5, 0), c.kt);
        EXPECT_EQ(panel.m_wellControlGrid.TextMatrix(5, 1), c.intensity);
        SaveToProject(panel, doc);

        // The casing program: the 9 5/8 in string to the shoe, the 8 1/2 in
        // hole below it drilled with the panel's mud around the 6 3/4 in
        // motor; the kick inputs are the panel's, as they read.
        CasingProgramModel program(doc);
        program.OnInitDialog();
        const GridModel& kick = program.m_gridKickTolerance;
        EXPECT_EQ(kick.TextMatrix(1, CasingProgramModel::m_nColGasGradient), c.influx);
        EXPECT_EQ(kick.TextMatrix(1, CasingProgramModel::m_nColKickIntensity), c.kickIntensity);
        GridModel& grid = program.m_gridCasingProgram;
        grid.SetRows(3);
        const GridModel& geometry = doc.m_drillStringPage.m_wellGeometryGrid;
        const char* rows[2][4] = {{"12.25", "9.625", "8.5", ""}, {"8.5", "7", "6.75", nullptr}};
        for (int r = 1; r <= 2; ++r) {
            grid.SetTextMatrix(r, CasingProgramModel::m_nColHoleID, rows[r - 1][0]);
            grid.SetTextMatrix(r, CasingProgramModel::m_nColCsgOD, rows[r - 1][1]);
            grid.SetTextMatrix(r, CasingProgramModel::m_nColBhaOD, rows[r - 1][2]);
            grid.SetTextMatrix(r, CasingProgramModel::m_nColMD, geometry.TextMatrix(r, kGeometryColMd));
            grid.SetTextMatrix(r, CasingProgramModel::m_nColType, "0");
        }
        grid.SetTextMatrix(2, CasingProgramModel::m_nColMW, panel.m_strMudWeight);
        program.OnAfterEditCasingProgram(2, CasingProgramModel::m_nColMW);
        // The casing program shows the shoe's fracture EMW to three decimals
        // and its annulus to four, and works from the values.
        EXPECT_EQ(grid.TextMatrix(1, CasingProgramModel::m_nColKTVolume), c.kt);
        EXPECT_EQ(grid.TextMatrix(1, CasingProgramModel::m_nColKTIntensity), c.intensity);
    }
}

TEST(KickToleranceInBothWindows, ANewCasingProgramStartsFromThePanelsDefaultsInEveryUnit) {
    // Neither window opened before: the casing program's own defaults are
    // the panel's, each unit's round influx gradient among them (2.500
    // kPa/m, not 0.11 psi/ft converted to 2.488 and shown so).
    struct Case {
        int length, mudWeight, pressure, volume;
        const char *influx, *kickIntensity, *pitGain;
    } cases[] = {{1, 1, 1, 1, "0.110", "0.500", "50.000"},
                 {3, 2, 2, 1, "0.025", "0.060", "50.000"},
                 {3, 5, 3, 2, "2.500", "59.913", "7.949"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.influx);
        TestUserInterface ui;
        ProjectDocument doc;
        doc.ApplyInitialRecordValues();
        doc.m_materialGrades = BuiltInMaterialGrades();
        doc.m_nLengthUnit = c.length;
        doc.m_nMudWeightUnit = c.mudWeight;
        doc.m_nPressureUnit = c.pressure;
        doc.m_nVolumeUnit = c.volume;
        CasingProgramModel program(doc);
        program.OnInitDialog();
        const GridModel& kick = program.m_gridKickTolerance;
        EXPECT_EQ(kick.TextMatrix(1, CasingProgramModel::m_nColGasGradient), c.influx);
        EXPECT_EQ(kick.TextMatrix(1, CasingProgramModel::m_nColKickIntensity), c.kickIntensity);
        EXPECT_EQ(kick.TextMatrix(1, CasingProgramModel::m_nColKickVolume), c.pitGain);

        PressureGradsState panel;
        LoadPressureGradsState(doc, panel);
        EXPECT_EQ(panel.m_wellControlGrid.TextMatrix(1, 0), c.influx);
        EXPECT_EQ(panel.m_wellControlGrid.TextMatrix(1, 2), c.kickIntensity);
        EXPECT_EQ(panel.m_wellControlGrid.TextMatrix(5, 4), c.pitGain);
    }
}
