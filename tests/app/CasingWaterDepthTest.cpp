// One water depth for the project: the casing loads read the water depth the
// pressure-gradients window keeps, also after the casing design window was
// saved, so a later change there reaches the loads.

#include "base/MaterialGrades.h"
#include "casing/CasingProgramModel.h"
#include "document/ProjectDocument.h"
#include "hydraulics/PressureGradients.h"
#include "hydraulics/WellControlPanel.h"
#include "tests/app/TwoStringCasingProgram.h"
#include "tests/hydraulics/WellControlFixtureProject.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

// The casing design window on the 9 5/8 in string to 6,000 ft of a vertical
// well, its external pressure the pore pressure with sea water above the
// mudline, worked for a burst case. Returns the model after the run.
std::unique_ptr<CasingProgramModel> OpenAndCalculate(ProjectDocument& doc) {
    auto program = std::make_unique<CasingProgramModel>(doc);
    program->OnInitDialog();
    TypeCasingStrings(*program, {{"12.25", "9.625", "8.0", "6000", "9.0"}, {"8.5", "7", "6.75", "10000", "10.0"}});
    TypeNineFiveEighthsSection(*program);
    GridModel& loads = program->m_gridLoadData;
    loads.SetTextMatrix(CasingProgramModel::m_nRowKickVolume, 1, "50");
    loads.SetTextMatrix(CasingProgramModel::m_nRowKickIntensity, 1, "0.5");
    loads.SetTextMatrix(CasingProgramModel::m_nRowGasGradient, 1, "0.11");
    loads.SetTextMatrix(CasingProgramModel::m_nRowRunningSpeed, 1, "0");
    loads.SetTextMatrix(CasingProgramModel::m_nRowExternalProfile, 1,
                        "Pore Pressure w/Sea Water Gradient (Burst Only)");
    EXPECT_TRUE(program->OnCalculate("Gas Kick Profile - Burst"));
    return program;
}

// The external pressure the run wrote at an MD of its depth records; -1
// where it wrote none.
double ExternalPressureAt(const CasingProgramModel& program, double md) {
    for (const CasingDepthRecord& r : program.m_depthRecords)
        if (r.md == md)
            return r.externalPressure;
    return -1.0;
}

} // namespace

TEST(CasingWaterDepth, AChangeInThePressureGradientsReachesTheCasingLoadsAfterTheCasingWindowWasSaved) {
    // Sea water of 8.6 ppg over the mudline: above it the casing sees the sea
    // water column, 0.052 x 8.6 x TVD, at 500 ft 223.60 psi and at the
    // 1,000 ft mudline 447.20 psi. Onshore (no water depth) the pore line
    // runs from 0 psi at the surface, so 500 ft sees no sea water at all.
    TestUserInterface ui;
    ScratchFolder folder;
    ProjectDocument doc;
    doc.ApplyInitialRecordValues();
    doc.m_materialGrades = BuiltInMaterialGrades();
    doc.m_strCasingLoads = folder.File("Casing_Loads0.txt");
    doc.m_engineeringPage.m_strSeaWaterDensity = "8.6";
    const SurveyTableRow headings{"", "MD", "Inc", "Azi", "TVD", "N", "E"};
    doc.m_surveysPage.m_wellPlan = {headings, {"1", "0", "0", "0", "0", "0", "0"},
                                    {"2", "12000", "0", "0", "12000", "0", "0"}};
    DescribeWellForWellControl(doc, "6000", "8.681", "10000", "8.500", "10.0");
    PressureGradientData& g = doc.m_pressureGradients;
    g.m_nSurveyListing = 1;
    g.m_nInterpTVD = 1;
    g.m_bDepthByMd = 1;
    g.m_strPoreTable = "1000|||8.6|NO$6000|||9.0|NO$10000|||10.5|NO$||||#";
    g.m_strFracTable = "1000|||12.0$6000|||15.0$10000|||16.0$|||#";

    // The casing window worked onshore and saved.
    {
        auto program = OpenAndCalculate(doc);
        ASSERT_GT(ExternalPressureAt(*program, 500.0), -1.0) << "a depth record at 500 ft";
        EXPECT_GT(std::fabs(ExternalPressureAt(*program, 500.0) - 0.052 * 8.6 * 500.0), 1.0) << "no sea water";
        program->SaveToMainWindow();
    }

    // The water depth typed in the pressure-gradients window afterwards.
    PressureGradsState panel;
    LoadPressureGradsState(doc, panel);
    ASSERT_TRUE(ChangeWellControlEdit(panel, WellControlEdit::WaterDepth, "1000"));
    SaveToProject(panel, doc);

    // The casing window opened again works the sea water down to 1,000 ft.
    auto program = OpenAndCalculate(doc);
    EXPECT_EQ(program->m_gridKickTolerance.TextMatrix(1, CasingProgramModel::m_nColWaterDepth), "1000");
    EXPECT_NEAR(program->m_profileWork.waterDepth, 1000.0, 1e-12);
    // (The depth records' TVDs come from the listing to a ten-thousandth of
    // a foot: 0.001 psi.)
    EXPECT_NEAR(ExternalPressureAt(*program, 500.0), 223.60, 1e-3);
    EXPECT_NEAR(ExternalPressureAt(*program, 1000.0), 447.20, 1e-3);
}
