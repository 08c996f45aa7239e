// One shoe, one mud and one kick give one kick tolerance in the pressure
// gradients window's well-control panel and in the casing program, in field
// and in metric units: both work from the values behind their cells (the
// EMWs, TVDs and annular capacities they show rounded), never from the
// rounded texts.

#include "base/LocaleFreeNumbers.h"
#include "base/MaterialGrades.h"
#include "base/Units.h"
#include "casing/CasingProgramModel.h"
#include "document/ProjectDocument.h"
#include "hydraulics/PressureGradients.h"
#include "tests/hydraulics/WellControlFixtureProject.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <string>

TEST(KickToleranceInBothWindows, ThePanelAndTheCasingProgramAgreeOnTheWellOfTheUnitSweep) {
    // The well worked by hand in the panel's unit sweep: 24.07 bbl, and the
    // intensity for a 50 bbl pit gain 10.39159 ppg (1.24519 sg), shown
    // rounded down.
    struct Case {
        const char* name;
        int length, mudWeight, pressure;
        const char *kt, *intensity;
    } cases[] = {{"ft, ppg, psi", 1, 1, 1, "24.07", "10.39"}, {"m, sg, bar", 3, 2, 2, "24.07", "1.24"}};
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
        EXPECT_EQ(panel.m_wellControlGrid.TextMatrix(5, 0), c.kt);
        EXPECT_EQ(panel.m_wellControlGrid.TextMatrix(5, 1), c.intensity);

        // The casing program: the 9 5/8 in string to the shoe, the 8 1/2 in
        // hole below it drilled with the panel's mud around the 6 3/4 in
        // motor; the panel's kick typed to every digit.
        CasingProgramModel program(doc);
        program.OnInitDialog();
        GridModel& kick = program.m_gridKickTolerance;
        kick.SetTextMatrix(1, CasingProgramModel::m_nColKickIntensity,
                           FormatFixed(Units::PpgToMudWeight(0.5, c.mudWeight), 10));
        kick.SetTextMatrix(1, CasingProgramModel::m_nColSafetyMargin, "0");
        kick.SetTextMatrix(1, CasingProgramModel::m_nColGasGradient,
                           FormatFixed(Units::PsiToPressure(0.11, c.pressure) * Units::FeetPerLengthUnit(c.length), 10));
        kick.SetTextMatrix(1, CasingProgramModel::m_nColKickVolume, "50");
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
        EXPECT_EQ(grid.TextMatrix(1, CasingProgramModel::m_nColKTVolume), panel.m_wellControlGrid.TextMatrix(5, 0));
    }
}
