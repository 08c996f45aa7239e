// The cuttings and sea-water densities the engineer typed, through the
// Units menu: the mud-weight command writes its unit's defaults over them
// for File > New and the project reader, never for the engineer's own
// command. Hand figures: 22.5 ppg / 8.3454 ppg per sg = 2.6961 sg (2696.10
// kg/m^3); 8.6 ppg = 1.0305 sg (1030.51 kg/m^3); 1.02 sg x 8.3454 = 8.5123
// ppg.

#include "base/MaterialGrades.h"
#include "casing/CasingProgramModel.h"
#include "document/ProjectDocument.h"
#include "hydraulics/PressureGradients.h"
#include "input/UnitCommands.h"
#include "input/UnitConversion.h"
#include "platform/grid/GridAppearance.h"
#include "platform/ui/UserInterface.h"
#include "project/ProjectReset.h"
#include "tests/hydraulics/WellControlFixtureProject.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// A new field project with the cuttings' density typed (its box ticked) and
// the sea water's.
std::unique_ptr<ProjectDocument> TypedDensities() {
    auto doc = std::make_unique<ProjectDocument>();
    doc->ApplyInitialRecordValues();
    ResetProject(*doc);
    doc->m_drillStringPage.m_bUserCuttingsDensity = 1;
    doc->m_drillStringPage.m_strCuttingsDensity = "22.5";
    doc->m_engineeringPage.m_strSeaWaterDensity = "8.6";
    return doc;
}

// One step of the Units menu and the answer to its question (0: none asked).
struct Step {
    std::function<void(ProjectDocument&)> command;
    int answer;
};

void Mud(ProjectDocument& doc, int code) { UnitMenuCommand(doc, UnitQuantity::MudWeight, code); }

} // namespace

TEST(UnitDensities, TypedDensitiesAreConvertedOrKeptNeverReset) {
    const struct Case {
        const char* name;
        std::vector<Step> steps;
        const char *cuttings, *seaWater;
    } cases[] = {
        {"the mud unit in force chosen again", {{[](ProjectDocument& d) { Mud(d, 1); }, 0}}, "22.5", "8.6"},
        {"API twice on a field project", {{UnitMenuSetApi, 0}, {UnitMenuSetApi, 0}}, "22.5", "8.6"},
        {"sg, numbers kept", {{[](ProjectDocument& d) { Mud(d, 2); }, IDNO}}, "22.5", "8.6"},
        {"sg, converted", {{[](ProjectDocument& d) { Mud(d, 2); }, IDYES}}, "2.6961", "1.0305"},
        {"SI, converted", {{UnitMenuSetSi, IDYES}}, "2.6961", "1.0305"},
        {"Canadian twice", {{UnitMenuSetCanadian, IDYES}, {UnitMenuSetCanadian, 0}}, "2696.10", "1030.51"},
        {"Canadian, then kg/m^3 again", {{UnitMenuSetCanadian, IDYES}, {[](ProjectDocument& d) { Mud(d, 5); }, 0}},
         "2696.10", "1030.51"},
        {"SI and back to API", {{UnitMenuSetSi, IDYES}, {UnitMenuSetApi, IDYES}}, "22.5", "8.6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestUserInterface ui;
        auto doc = TypedDensities();
        for (const Step& step : c.steps) {
            if (step.answer != 0)
                ui.ExpectMessage("", step.answer);
            step.command(*doc);
        }
        EXPECT_EQ(doc->m_drillStringPage.m_strCuttingsDensity, c.cuttings);
        EXPECT_EQ(doc->m_engineeringPage.m_strSeaWaterDensity, c.seaWater);
    }
}

// A job read with cuttings of 0.25 in and their boxes clear (the shipped
// drilling job's 0.25 in) ran with them, and its 22.5 ppg density is typed
// (a file's density other than the default under a clear box has its box
// ticked when it is read): Convert converts them (0.25 x 25.4 = 6.35 mm;
// 22.5 ppg = 2,696.10 kg/m^3) and back they read as typed; a size still at
// its unit's default takes the new unit's.
TEST(UnitDensities, CuttingsOtherThanTheDefaultsAreTypedFigures) {
    TestUserInterface ui;
    auto doc = TypedDensities();
    DrillStringPageData& p1 = doc->m_drillStringPage;
    p1.m_strCuttingsDiameter = "0.25";
    ASSERT_EQ(p1.m_bUserCuttingsDiameter, 0);
    ASSERT_EQ(p1.m_strCuttingsThickness, "0.125");
    ui.ExpectMessage("", IDYES);
    UnitMenuSetCanadian(*doc);
    EXPECT_EQ(p1.m_strCuttingsDensity, "2696.10");
    EXPECT_EQ(p1.m_strCuttingsDiameter, "6.3500");
    EXPECT_EQ(p1.m_strCuttingsThickness, "3.175");
    ui.ExpectMessage("", IDYES);
    UnitMenuSetApi(*doc);
    EXPECT_EQ(p1.m_strCuttingsDensity, "22.5");
    EXPECT_EQ(p1.m_strCuttingsDiameter, "0.25");
    EXPECT_EQ(p1.m_strCuttingsThickness, "0.125");
}

TEST(UnitDensities, FileNewAndThePlainCommandStillTakeTheUnitsDefaults) {
    TestUserInterface ui;
    auto doc = TypedDensities();
    OnUnitsMudWeight(*doc, 1); // as File > New runs it
    EXPECT_EQ(doc->m_drillStringPage.m_strCuttingsDensity, "21.7");
    EXPECT_EQ(doc->m_engineeringPage.m_strSeaWaterDensity, "8.55");
}

// A metric offshore job whose well-control panel and casing program were
// both opened and saved, switched to field units with Convert: one sea
// water in both windows, the engineering page's, 1.02 sg converted to
// 8.5123 ppg (the panel showed 8.55, the unit's default, while the casing
// program's copy read 8.5123). The casing program shows it and refuses an
// edit of it.
TEST(UnitDensities, ThePanelAndTheCasingProgramReadOneSeaWaterDensity) {
    TestUserInterface ui;
    ProjectDocument doc;
    doc.ApplyInitialRecordValues();
    ResetProject(doc);
    doc.m_materialGrades = BuiltInMaterialGrades();
    OnUnitsSetSi(doc);
    ASSERT_EQ(doc.m_engineeringPage.m_strSeaWaterDensity, "1.02");
    DescribeWellInUnits(doc, 3, 2, 2, 1);
    doc.m_pressureGradients.m_nSurveyListing = 1;
    doc.m_pressureGradients.m_strWaterDepth = "150";
    {
        PressureGradsState panel;
        LoadPressureGradsState(doc, panel);
        SaveToProject(panel, doc);
        CasingProgramModel program(doc);
        program.OnInitDialog();
        EXPECT_EQ(program.m_gridKickTolerance.TextMatrix(1, CasingProgramModel::m_nColSeawaterDensity), "1.02");
        program.SaveToMainWindow();
    }

    ui.ExpectMessage("", IDYES);
    UnitMenuSetApi(doc);
    EXPECT_EQ(doc.m_engineeringPage.m_strSeaWaterDensity, "8.5123");
    PressureGradsState panel;
    LoadPressureGradsState(doc, panel);
    EXPECT_EQ(panel.m_wellControlGrid.TextMatrix(0, 3), "SW Density (ppg)");
    EXPECT_EQ(panel.m_wellControlGrid.TextMatrix(1, 3), "8.5123");
    CasingProgramModel program(doc);
    program.OnInitDialog();
    GridModel& kick = program.m_gridKickTolerance;
    const int sw = CasingProgramModel::m_nColSeawaterDensity;
    EXPECT_EQ(kick.TextMatrix(0, sw), "SW Den (ppg)");
    EXPECT_EQ(kick.TextMatrix(1, sw), "8.5123");
    double seaWater = 0.0;
    program.GetKickToleranceInputs(nullptr, nullptr, nullptr, &seaWater, nullptr);
    EXPECT_NEAR(seaWater, 1.02 * 8.3454, 1e-9) << "worked from the value behind its text";

    EXPECT_TRUE(program.OnBeforeEditKickTolerance(1, sw));
    EXPECT_TRUE(GridIsCellReadOnly(kick, 1, sw));
    EXPECT_FALSE(program.OnBeforeEditKickTolerance(1, CasingProgramModel::m_nColKickIntensity));
    kick.SetTextMatrix(1, sw, "9.0"); // as a paste across the row would
    program.OnAfterEditKickTolerance(1, sw);
    EXPECT_EQ(kick.TextMatrix(1, sw), "8.5123");

    // A density typed on the engineering page reaches both.
    doc.m_engineeringPage.m_strSeaWaterDensity = "8.6";
    PressureGradsState later;
    LoadPressureGradsState(doc, later);
    CasingProgramModel reopened(doc);
    reopened.OnInitDialog();
    EXPECT_EQ(later.m_wellControlGrid.TextMatrix(1, 3), "8.6");
    EXPECT_EQ(reopened.m_gridKickTolerance.TextMatrix(1, sw), "8.6");
}
