#include "app/DocumentCommands.h"
#include "app/MainMenuLayout.h"
#include "input/OptionCommands.h"
#include "document/ProjectDocument.h"
#include "document/DrillStringPageData.h"
#include "tests/support/EnvironmentOverride.h"
#include "tests/support/Fixtures.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace {
// Commands that flip a member instead of setting it.
const std::set<int> kToggleCommands{33262, 33298, 33180, 33181, 33183, 33184, 33185, 33186, 33332,
                                    32910, 32911, 32935, 32912, 32913, 32914, 32915, 32916, 32917,
                                    32918, 32919, 32920, 32921, 32922, 32923, 32924, 32925, 32926,
                                    32927, 32928, 32929, 32930, 32931, 32932, 32933, 32934, 33351};
} // namespace

TEST(DocumentCommands, EveryCheckMarkFollowsItsMemberAfterEachCommand) {
    // The automatic update check is written to the user's data folder.
    ScratchFolder data;
    EnvironmentOverride env;
    env.Set("XDG_DATA_HOME", data.Path().c_str());
    auto d = std::make_unique<ProjectDocument>();
    d->ApplyInitialRecordValues();
    for (const DocumentCommand& command : DocumentCommands()) {
        if (!command.checked)
            continue;
        if (kToggleCommands.count(command.commandId)) {
            const bool before = command.checked(*d);
            command.run(*d);
            EXPECT_NE(command.checked(*d), before) << command.commandId;
            command.run(*d);
            EXPECT_EQ(command.checked(*d), before) << command.commandId;
        } else {
            command.run(*d);
            EXPECT_TRUE(command.checked(*d)) << command.commandId;
        }
    }
    // Choosing one unit clears the check of the others of its group.
    FindDocumentCommand(32777)->run(*d);
    EXPECT_FALSE(FindDocumentCommand(32775)->checked(*d));
    EXPECT_FALSE(FindDocumentCommand(32776)->checked(*d));
    EXPECT_TRUE(FindDocumentCommand(32777)->checked(*d));
}

TEST(DocumentCommands, EveryCommandHasItsMenuItemButTheHiddenOnes) {
    std::set<int> menuIds;
    for (const MainMenuItem& item : MainMenuItems())
        menuIds.insert(item.commandId);
    const std::set<int> withoutItem{32818, 32819, 33219, 33220};
    for (const DocumentCommand& command : DocumentCommands())
        EXPECT_EQ(menuIds.count(command.commandId) == 1, withoutItem.count(command.commandId) == 0)
            << command.commandId;
}

TEST(OptionCommands, ToolJointsNoGreysEveryRowAndYesReopensOnlyToolJointTypes) {
    auto d = std::make_unique<ProjectDocument>();
    DrillStringPageData& page = d->m_drillStringPage;
    GridModel& grid = page.m_drillStringGrid;
    grid.SetRows(4);
    grid.SetTextMatrix(1, kStringColComponent, "0");  // Bit
    grid.SetTextMatrix(2, kStringColComponent, "9");  // Drill Collar
    grid.SetTextMatrix(3, kStringColComponent, "10"); // Drill Pipe / HWDP
    page.m_nComponentCount = 3;
    OnOptionsToolJointsNo(*d);
    for (int row = 1; row <= 3; ++row)
        for (int col : {kStringColTjOd, kStringColTjId})
            EXPECT_EQ(grid.CellBackColorAt(row, col), kGridReadOnlyColor) << row;
    EXPECT_EQ(d->m_nIncludeToolJoints, 2);
    EXPECT_EQ(d->m_bProjectSaved, 0);
    OnOptionsToolJointsYes(*d);
    EXPECT_EQ(grid.CellBackColorAt(1, kStringColTjOd), kGridReadOnlyColor);
    EXPECT_EQ(grid.CellBackColorAt(2, kStringColTjId), kGridReadOnlyColor);
    EXPECT_NE(grid.CellBackColorAt(3, kStringColTjOd), kGridReadOnlyColor);
    EXPECT_NE(grid.CellBackColorAt(3, kStringColTjId), kGridReadOnlyColor);
}

TEST(OptionCommands, TogglesTreatAnyOtherStoredValueAsOff) {
    ProjectDocument d;
    d.m_bBowSpringForce = 5; // as a damaged project file could leave it
    ToggleBowSpringForce(d);
    EXPECT_EQ(d.m_bBowSpringForce, 1);
    d.m_bSnsGelStrength = 7;
    FindDocumentCommand(33180)->run(d);
    EXPECT_EQ(d.m_bSnsGelStrength, 0);
}

TEST(OptionCommands, HiddenDrillingDataColumnsKeepTheirCells) {
    ProjectDocument d;
    GridModel& grid = d.m_drillingDataPage.m_drillingDataGrid;
    grid.SetTextMatrix(1, 4, "120");
    FindDocumentCommand(32912)->run(d); // RPM, column 4
    EXPECT_TRUE(grid.ColHidden(4));
    EXPECT_FALSE(FindDocumentCommand(32912)->checked(d));
    FindDocumentCommand(32912)->run(d);
    EXPECT_FALSE(grid.ColHidden(4));
    EXPECT_EQ(grid.TextMatrix(1, 4), "120");
}

TEST(OptionCommands, PrecisionOutsideTheMenuShowsNoCheckMark) {
    ProjectDocument d;
    d.m_strSurveyPrecision = "7";
    d.m_nSagPrecision = 9;
    for (int id = 33239; id <= 33245; ++id)
        EXPECT_FALSE(FindDocumentCommand(id)->checked(d));
    for (int id = 33205; id <= 33208; ++id)
        EXPECT_FALSE(FindDocumentCommand(id)->checked(d));
}

TEST(OptionCommands, SurveyPrecisionRewritesTheCellsAlreadyTyped) {
    auto d = std::make_unique<ProjectDocument>();
    d->ApplyInitialRecordValues();
    GridModel& grid = d->m_surveysPage.m_surveyGrid;
    grid.SetTextMatrix(1, 1, "1234.5");
    FindDocumentCommand(33242)->run(*d); // 3 decimals
    EXPECT_EQ(d->m_strSurveyPrecision, "3");
    EXPECT_EQ(grid.TextMatrix(1, 1), "1234.500");
    FindDocumentCommand(33239)->run(*d); // none
    EXPECT_EQ(grid.TextMatrix(1, 1), "1234"); // printf rounds the exact half to even
}
