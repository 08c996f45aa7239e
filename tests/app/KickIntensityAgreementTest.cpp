// One kick, one formation pressure: where the open hole's pore pressure
// stands above the mud weight plus the kick intensity, the well-control
// panel, the casing program's kick tolerance and the casing loads all take
// the kick with the intensity the pore table gives (Bourgoyne et al.,
// Applied Drilling Engineering, ch. 4 and 7), over a sweep of the mud
// weight against one pore table, each checked against a hand reference
// written here.

#include "base/LocaleFreeNumbers.h"
#include "base/MaterialGrades.h"
#include "casing/CasingProgramModel.h"
#include "document/ProjectDocument.h"
#include "engines/casing/InternalProfiles.h"
#include "hydraulics/PressureGradients.h"
#include "tests/hydraulics/WellControlFixtureProject.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The kick tolerance of the well below by hand: MAASP = (15.0 - MW) x
// 0.0519 x 6,000 psi; the influx may stand H = (MAASP - KI x 0.0519 x
// 10,000) / (MW x 0.0519 - 0.11) ft high; V1 = H C at the bottom, V2 = V1
// (MAASP + MW x 0.0519 x 6,000 + 14.696) / (0.052 x (MW + KI) x 10,000 +
// 14.696) below the shoe (Boyle's law on absolute pressures, from the kick
// pressure the panel shows); the smaller.
double HandKickTolerance(double mud, double intensity, double capacity) {
    const double maasp = (15.0 - mud) * 0.0519 * 6000.0;
    const double height = (maasp - intensity * 0.0519 * 10000.0) / (mud * 0.0519 - 0.11);
    const double bottom = height * capacity;
    const double belowShoe =
        bottom * (maasp + mud * 0.0519 * 6000.0 + 14.696) / (0.052 * (mud + intensity) * 10000.0 + 14.696);
    return std::min(bottom, belowShoe);
}

} // namespace

TEST(KickIntensityAgreement, ThePanelTheCasingProgramAndTheCasingLoadsTakeOneKickOverAMudSweep) {
    // A vertical well: 9 5/8 in casing (ID 8.681 in) to 6,000 ft, 8 1/2 in
    // hole to 10,000 ft around a 6 3/4 in motor, C = (8.5^2 - 6.75^2) /
    // 1029.4 = 0.0259253 bbl/ft. Pore 8.6, 10.5 and 12.0 ppg and fracture
    // 15.0 and 16.0 ppg at 6,000, 8,000 and 10,000 ft: the pore EMW and the
    // pore pressure are both highest at 10,000 ft, where the kick is taken.
    // Kick intensity 0.5 ppg, influx 0.11 psi/ft, a 50 bbl kick. For each
    // mud weight MW the kick is worked with KI = max(0.5, 12.0 - MW): the
    // formation presses with 0.052 x (MW + KI) x 10,000 psi.
    const double capacity = (8.5 * 8.5 - 6.75 * 6.75) / 1029.4;
    for (double mud = 10.0; mud <= 12.5 + 1e-9; mud += 0.25) {
        SCOPED_TRACE(mud);
        const double intensity = std::max(0.5, 12.0 - mud);
        const double formation = 0.052 * (mud + intensity) * 10000.0;
        const double kickTolerance = HandKickTolerance(mud, intensity, capacity);

        TestUserInterface ui;
        ScratchFolder folder;
        ProjectDocument doc;
        doc.ApplyInitialRecordValues();
        doc.m_materialGrades = BuiltInMaterialGrades();
        doc.m_strCasingLoads = folder.File("Casing_Loads0.txt");
        const SurveyTableRow headings{"", "MD", "Inc", "Azi", "TVD", "N", "E"};
        doc.m_surveysPage.m_wellPlan = {headings, {"1", "0", "0", "0", "0", "0", "0"},
                                        {"2", "12000", "0", "0", "12000", "0", "0"}};
        const std::string mudText = FormatFixed(mud, 2);
        DescribeWellForWellControl(doc, "6000", "8.681", "10000", "8.500", mudText.c_str());
        PressureGradientData& g = doc.m_pressureGradients;
        g.m_nSurveyListing = 1;
        g.m_nInterpTVD = 1;
        g.m_nCalcAnnCap = 1;
        g.m_bDepthByMd = 1;
        g.m_strPoreTable = "6000|||8.6|NO$8000|||10.5|NO$10000|||12.0|NO$||||#";
        g.m_strFracTable = "6000|||15.0$10000|||16.0$|||#";

        // The panel: the kick pressure is the formation's, the kick
        // tolerance worked with the same intensity.
        PressureGradsState panel;
        LoadPressureGradsState(doc, panel);
        const GridModel& wc = panel.m_wellControlGrid;
        EXPECT_NEAR(CAtof(wc.TextMatrix(3, 3)), formation, 0.005) << "kick pressure";
        EXPECT_NEAR(CAtof(wc.TextMatrix(3, 4)), mud + intensity, 0.005) << "kick EMW";
        const double panelKt = CAtof(wc.TextMatrix(5, 0));
        EXPECT_LE(panelKt, kickTolerance + 1e-9) << "shown rounded down";
        EXPECT_GT(panelKt, kickTolerance - 0.01);
        // The note speaks wherever a kick was raised: the swabbed one and the
        // operator's wherever the pore stands above the mud at all.
        EXPECT_EQ(panel.m_strKickNote.empty(), !(12.0 > mud + 1e-9));
        SaveToProject(panel, doc);

        // The casing program: the 9 5/8 in string at the shoe, the 8 1/2 in
        // hole below drilled with the panel's mud; its KT is the panel's.
        CasingProgramModel program(doc);
        program.OnInitDialog();
        GridModel& grid = program.m_gridCasingProgram;
        grid.SetRows(3);
        const char* rows[2][5] = {{"12.25", "9.625", "8.0", "6000", "9.0"},
                                  {"8.5", "7", "6.75", "10000", mudText.c_str()}};
        for (int r = 1; r <= 2; ++r) {
            grid.SetTextMatrix(r, CasingProgramModel::m_nColHoleID, rows[r - 1][0]);
            grid.SetTextMatrix(r, CasingProgramModel::m_nColCsgOD, rows[r - 1][1]);
            grid.SetTextMatrix(r, CasingProgramModel::m_nColBhaOD, rows[r - 1][2]);
            grid.SetTextMatrix(r, CasingProgramModel::m_nColMD, rows[r - 1][3]);
            grid.SetTextMatrix(r, CasingProgramModel::m_nColMW, rows[r - 1][4]);
            grid.SetTextMatrix(r, CasingProgramModel::m_nColType, "0");
        }
        program.OnAfterEditCasingProgram(2, CasingProgramModel::m_nColMW);
        EXPECT_EQ(grid.TextMatrix(1, CasingProgramModel::m_nColKTVolume), wc.TextMatrix(5, 0));
        EXPECT_EQ(program.m_strKickNote.empty(), !(12.0 - mud > 0.5 + 1e-9)) << "the typed kick raised";

        // The casing loads of the 9 5/8 in string: the gas kick below its
        // shoe, taken where the formation presses hardest (10,000 ft).
        program.OnCurrentStringChange(2, 1);
        grid.Select(1, 1);
        GridModel& props = program.m_gridCasingProperties;
        props.SetTextMatrix(1, 1, "9 5/8 47# L-80");
        props.SetTextMatrix(1, CasingProgramModel::m_nColPropOD, "9.625");
        props.SetTextMatrix(1, CasingProgramModel::m_nColPropID, "8.681");
        props.SetTextMatrix(1, CasingProgramModel::m_nColWeight, "47");
        props.SetTextMatrix(1, CasingProgramModel::m_nColPropMD, "6000");
        props.SetTextMatrix(1, CasingProgramModel::m_nColYield, "80000");
        GridModel& loads = program.m_gridLoadData;
        loads.SetTextMatrix(CasingProgramModel::m_nRowKickVolume, 1, "50");
        loads.SetTextMatrix(CasingProgramModel::m_nRowKickIntensity, 1, "0.5");
        loads.SetTextMatrix(CasingProgramModel::m_nRowGasGradient, 1, "0.11");
        loads.SetTextMatrix(CasingProgramModel::m_nRowRunningSpeed, 1, "0");
        loads.SetTextMatrix(CasingProgramModel::m_nRowExternalProfile, 1, "Mud / Cement Slurry (Collapse Only)");
        loads.SetTextMatrix(CasingProgramModel::m_nRowInfluxDepth, 1, "");
        ASSERT_TRUE(program.OnCalculate("Gas Kick Profile - Burst"));
        const LoadProfileWork& w = program.m_profileWork;
        EXPECT_NEAR(w.influxTvd, 10000.0, 1e-6);
        const double loadFormation = KickFormationPressureAt(w, w.influxTvd, w.atInflux.porePressure);
        EXPECT_NEAR(loadFormation, formation, 1e-6) << "the casing loads' formation pressure";
        EXPECT_EQ(FormatFixed(loadFormation, 2), wc.TextMatrix(3, 3)) << "the panel's kick pressure";
    }
}
