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
#include "tests/app/TwoStringCasingProgram.h"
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

// What the three windows made of one kick: the panel's kick pressure, its
// kick tolerance and note, the casing program's KT volume and note, and
// the casing loads' gas kick (its influx TVD and formation pressure).
struct OneKick {
    std::string panelKickPressure, panelKickEmw, panelKt, panelNote;
    std::string programKt, programNote;
    double influxTvd = 0.0, loadFormation = 0.0;
};

// A vertical well: 9 5/8 in casing (ID 8.681 in) to 6,000 ft, 8 1/2 in
// hole to `tdMd` around a 6 3/4 in motor, C = (8.5^2 - 6.75^2) / 1029.4 =
// 0.0259253 bbl/ft, drilled with `mud`; the pore and fracture tables by MD.
// Kick intensity 0.5 ppg, influx 0.11 psi/ft, a 50 bbl kick, the panel's
// defaults: worked through the panel, the casing program (the panel saved
// first) and the gas kick of the 9 5/8 in string, influx found by the run.
OneKick WorkOneKick(double mud, const char* tdMd, const std::string& poreTable, const std::string& fracTable) {
    OneKick kick;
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
    DescribeWellForWellControl(doc, "6000", "8.681", tdMd, "8.500", mudText.c_str());
    PressureGradientData& g = doc.m_pressureGradients;
    g.m_nSurveyListing = 1;
    g.m_nInterpTVD = 1;
    g.m_nCalcAnnCap = 1;
    g.m_bDepthByMd = 1;
    g.m_strPoreTable = poreTable;
    g.m_strFracTable = fracTable;

    PressureGradsState panel;
    LoadPressureGradsState(doc, panel);
    const GridModel& wc = panel.m_wellControlGrid;
    kick.panelKickPressure = wc.TextMatrix(3, 3);
    kick.panelKickEmw = wc.TextMatrix(3, 4);
    kick.panelKt = wc.TextMatrix(5, 0);
    kick.panelNote = panel.m_strKickNote;
    SaveToProject(panel, doc);

    // The casing program: the 9 5/8 in string at the shoe, the 8 1/2 in
    // hole below drilled with the panel's mud.
    CasingProgramModel program(doc);
    program.OnInitDialog();
    const GridModel& grid = program.m_gridCasingProgram;
    TypeCasingStrings(program, {{"12.25", "9.625", "8.0", "6000", "9.0"}, {"8.5", "7", "6.75", tdMd, mudText.c_str()}});
    kick.programKt = grid.TextMatrix(1, CasingProgramModel::m_nColKTVolume);
    kick.programNote = program.m_strKickNote;

    // The casing loads of the 9 5/8 in string: the gas kick below its
    // shoe, taken where the formation presses hardest.
    TypeNineFiveEighthsSection(program);
    GridModel& loads = program.m_gridLoadData;
    loads.SetTextMatrix(CasingProgramModel::m_nRowKickVolume, 1, "50");
    loads.SetTextMatrix(CasingProgramModel::m_nRowKickIntensity, 1, "0.5");
    loads.SetTextMatrix(CasingProgramModel::m_nRowGasGradient, 1, "0.11");
    loads.SetTextMatrix(CasingProgramModel::m_nRowRunningSpeed, 1, "0");
    loads.SetTextMatrix(CasingProgramModel::m_nRowExternalProfile, 1, "Mud / Cement Mix Water");
    loads.SetTextMatrix(CasingProgramModel::m_nRowInfluxDepth, 1, "");
    EXPECT_TRUE(program.OnCalculate("Gas Kick Profile - Burst"));
    const LoadProfileWork& w = program.m_profileWork;
    kick.influxTvd = w.influxTvd;
    kick.loadFormation = KickFormationPressureAt(w, w.influxTvd, w.atInflux.porePressure);
    return kick;
}

TEST(KickIntensityAgreement, ThePanelTheCasingProgramAndTheCasingLoadsTakeOneKickOverAMudSweep) {
    // Pore 8.6, 10.5 and 12.0 ppg and fracture 15.0 and 16.0 ppg at 6,000,
    // 8,000 and 10,000 ft, the open hole to 10,000 ft: the pore EMW and the
    // pore pressure are both highest at 10,000 ft, where the kick is taken.
    // For each mud weight MW the kick is worked with KI = max(0.5, 12.0 -
    // MW): the formation presses with 0.052 x (MW + KI) x 10,000 psi.
    const double capacity = (8.5 * 8.5 - 6.75 * 6.75) / 1029.4;
    for (double mud = 10.0; mud <= 12.5 + 1e-9; mud += 0.25) {
        SCOPED_TRACE(mud);
        const double intensity = std::max(0.5, 12.0 - mud);
        const double formation = 0.052 * (mud + intensity) * 10000.0;
        const double kickTolerance = HandKickTolerance(mud, intensity, capacity);
        const OneKick kick = WorkOneKick(mud, "10000", "6000|||8.6|NO$8000|||10.5|NO$10000|||12.0|NO$||||#",
                                         "6000|||15.0$10000|||16.0$|||#");
        // The panel: the kick pressure is the formation's, the kick
        // tolerance worked with the same intensity.
        EXPECT_NEAR(CAtof(kick.panelKickPressure), formation, 0.005) << "kick pressure";
        EXPECT_NEAR(CAtof(kick.panelKickEmw), mud + intensity, 0.005) << "kick EMW";
        const double panelKt = CAtof(kick.panelKt);
        EXPECT_LE(panelKt, kickTolerance + 1e-9) << "shown rounded down";
        EXPECT_GT(panelKt, kickTolerance - 0.01);
        // The note speaks wherever a kick was raised: the swabbed one and the
        // operator's wherever the pore stands above the mud at all.
        EXPECT_EQ(kick.panelNote.empty(), !(12.0 > mud + 1e-9));
        // The casing program's KT is the panel's.
        EXPECT_EQ(kick.programKt, kick.panelKt);
        EXPECT_EQ(kick.programNote.empty(), !(12.0 - mud > 0.5 + 1e-9)) << "the typed kick raised";
        // The casing loads take the kick at 10,000 ft with the same pressure.
        EXPECT_NEAR(kick.influxTvd, 10000.0, 1e-6);
        EXPECT_NEAR(kick.loadFormation, formation, 1e-6) << "the casing loads' formation pressure";
        EXPECT_EQ(FormatFixed(kick.loadFormation, 2), kick.panelKickPressure) << "the panel's kick pressure";
    }
}

TEST(KickIntensityAgreement, AHigherPoreAboveTheBottomRaisesTheKickAtTheBottomInEveryWindow) {
    // Drilled to 11,000 ft with 12.0 ppg: pore 8.6, 13.0 and 12.3 ppg at
    // 6,000, 10,000 and 11,000 ft, fracture 16.0 and 17.0 ppg at 6,000 and
    // 11,000 ft. The kick is taken at the open hole's bottom with at least
    // the open hole's largest underbalance, 13.0 - 12.0 = 1.0 ppg over the
    // 0.5 typed (Rabia, Well Engineering and Construction, kick tolerance):
    // 0.052 x 13.0 x 11,000 = 7,436.00 psi in the panel, the casing program
    // and the loads alike. The loads' search for the influx takes it at the
    // bottom: 0.052 x 13.0 x 10,000 = 6,760 psi at 10,000 ft is less. The
    // bottom's own formation, 0.052 x 12.5 x 11,000 = 7,150.00 psi, was the
    // loads' gas kick, a load too small.
    // Kick tolerance (Bourgoyne et al., ch. 4; Boyle's law on absolute
    // pressures): MAASP = 4.0 x 0.0519 x 6,000 = 1,245.6 psi, a = 12.0 x
    // 0.0519 - 0.11 = 0.5128 psi/ft, Ps + 14.696 = 4,997.096 psia, C =
    // 0.0259253 bbl/ft: H = (1,245.6 - 1.0 x 0.0519 x 11,000) / 0.5128 =
    // 1,315.72 ft, V1 = 34.110 bbl, V2 = 34.110 x 4,997.096 / 7,450.696 =
    // 22.877 bbl, shown 22.87.
    const OneKick kick = WorkOneKick(12.0, "11000", "6000|||8.6|NO$10000|||13.0|NO$11000|||12.3|NO$||||#",
                                     "6000|||16.0$11000|||17.0$|||#");
    EXPECT_EQ(kick.panelKickPressure, "7436.00");
    EXPECT_EQ(kick.panelKickEmw, "13.00");
    EXPECT_EQ(kick.panelKt, "22.87");
    EXPECT_EQ(kick.programKt, kick.panelKt);
    EXPECT_NE(kick.panelNote.find("13.00 ppg at 10000.00 ft MD"), std::string::npos) << kick.panelNote;
    EXPECT_NE(kick.programNote.find("13.00 ppg at 10000.00 ft MD"), std::string::npos) << kick.programNote;
    EXPECT_NEAR(kick.influxTvd, 11000.0, 1e-6);
    EXPECT_NEAR(kick.loadFormation, 7436.0, 1e-6);
    EXPECT_EQ(FormatFixed(kick.loadFormation, 2), kick.panelKickPressure);
}
