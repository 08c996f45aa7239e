// The stick-up window opened from the tally window's Tools menu, and the
// Print items that write the liner and pipe tallies. With ZZ_SCREENSHOT_DIR
// set, a picture of the stick-up window is left there.

#include "document/ProjectDocument.h"
#include "platform/grid/gui/GridComboEditor.h"
#include "platform/grid/gui/GridWidget.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"
#include "tests/support/gui/Screenshot.h"
#include "tests/support/gui/ScriptedModals.h"
#include "wellsite_tools/gui/CLiner_Tally.h"
#include "wellsite_tools/gui/CStickUp_Calcs.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Finds a menu bar item by the two texts the user reads. The "&" is stripped from the top menu's
// text only, so an item has to match character for character. The first match wins, and null comes
// back when nothing matches, so callers assert on the result before triggering it.
QAction* MenuItem(QWidget& window, const QString& menu, const QString& item) {
    for (QAction* top : window.findChild<QMenuBar*>()->actions())
        if (top->text().remove('&') == menu)
            for (QAction* action : top->menu()->actions())
                if (action->text() == item)
                    return action;
    return nullptr;
}

// Entry c of a row goes to column c + 1, and row i to grid row i + 1, because row 0 holds the
// headings and column 0 is left alone. The 2 extra rows are the heading and one blank row at the
// end: 4 joints give 6 rows.
void Fill(GridModel& grid, const std::vector<std::vector<std::string>>& rows) {
    grid.SetRows(static_cast<int>(rows.size()) + 2);
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t c = 0; c < rows[i].size(); ++c)
            grid.SetTextMatrix(static_cast<int>(i) + 1, static_cast<int>(c) + 1, rows[i][c]);
}

class CStickUp_CalcsTest : public ::testing::Test {
protected:
    // The setting depth of 10000 enters every expected stick-up below. The temp folder needs its
    // closing "/" for file names to be joined straight on to it.
    CStickUp_CalcsTest() {
        doc.ApplyInitialRecordValues();
        doc.m_engineeringPage.m_strTndCalcDepth = "10000";
        doc.m_strTempFolder = scratch.Path().string() + "/";
        doc.m_strLogoFile = FixturePath("wellsite_tools/logo.png");
    }
    // The liner run of the hand calculation: BHA 100 with its cone 20 below
    // the top, cross-overs 5, KB 30, tag 9000, liner 120 (118.80 expanded)
    // with an anchor sealing at 9981 to 9991, 100 work-string joints of 31.25
    // and 300 inner-string joints of 31.25.
    void FillLinerRun(CLiner_Tally& window) {
        TallySheet& sheet = window.Sheet();
        sheet.ChangeDetail(TallySheet::Detail::Kb, "30");
        sheet.ChangeDetail(TallySheet::Detail::TagDepth, "9000");
        std::vector<std::string> tool(11);
        std::vector<std::vector<std::string>> bha;
        // Each pair is a row's type and its running total, put in columns 1 and 11. The other
        // cells of the reused row stay empty. The last total, 100, is the BHA length, and the 20
        // before the "3" row is the cone offset the window shows.
        for (auto [type, total] : {std::pair{"12", "20"}, {"3", "25"}, {"12", "100"}}) {
            tool[0] = type;
            tool[10] = total;
            bha.push_back(tool);
        }
        Fill(sheet.m_bhaPage.m_grid, bha);
        sheet.m_bhaPage.m_strLengthCrossovers = "5";
        // Columns 6 and 7 hold each joint's length before and after expansion: 4 x 30 = 120 and
        // 29.7 + 29.7 + 30 + 29.4 = 118.80. The anchor row, type "0", carries its seal depths in
        // columns 11 and 12.
        Fill(sheet.m_linerPage.m_grid, {{"12", "", "", "", "", "30", "29.7"},
                                        {"12", "", "", "", "", "30", "29.7"},
                                        {"0", "", "", "", "", "30", "30", "", "", "", "9981", "9991"},
                                        {"12", "", "", "", "", "30", "29.4"}});
        Fill(sheet.m_workStringPage.m_grid, std::vector<std::vector<std::string>>(100, {"DP", "3125", "31.25", "0"}));
        Fill(sheet.m_innerStringPage.m_grid, std::vector<std::vector<std::string>>(300, {"IS", "3125", "31.25", "0"}));
    }

    // Declared first, so the folder exists before the constructor body uses its path and is
    // removed only after the document is gone.
    ScratchFolder scratch;
    TestUserInterface ui;
    ProjectDocument doc;
};

TEST_F(CStickUp_CalcsTest, ToolsCalculateStickupShowsEachKeyEvent) {
    CLiner_Tally tally(doc);
    FillLinerRun(tally);
    QAction* calculate = MenuItem(tally, "Tools", "Calculate Stickup");
    ASSERT_TRUE(calculate && calculate->isEnabled());

    // The checks sit inside the handler, so without this flag the test would pass even if no
    // dialog opened.
    bool ran = false;
    ScriptedModals modals([&](QDialog& dialog) {
        auto* window = dynamic_cast<CStickUp_Calcs*>(&dialog);
        EXPECT_NE(window, nullptr);
        // EXPECT_NE doesn't stop the handler, so a wrong dialog has to leave here before the
        // pointer is used. The cast to int matches the type of result() below, as a lambda's
        // returns must all agree.
        if (!window)
            return int(QDialog::Rejected);
        ran = true;
        window->show();
        EXPECT_EQ(window->windowTitle(), "Stick Up Calcs");
        EXPECT_EQ(window->SettingDepthEdit()->text(), "10000");
        EXPECT_EQ(window->BhaLengthEdit()->text(), "100.00");
        EXPECT_EQ(window->ConeOffsetEdit()->text(), "20.00");
        EXPECT_EQ(window->CorrectedKbEdit()->text(), "30.000");
        EXPECT_EQ(window->TagDepthEdit()->text(), "9000");
        EXPECT_EQ(window->CrossOversEdit()->text(), "5");
        EXPECT_EQ(window->InnerStringEdit()->text(), "9505.00"); // 30 + 100 + 300 x 31.25
        EXPECT_TRUE(window->InnerStringEdit()->isReadOnly());
        EXPECT_EQ(window->BhaCombo()->currentIndex(), 0);
        EXPECT_EQ(window->BhaCombo()->count(), 10);
        const GridModel& grid = *window->Grid()->Model();
        EXPECT_EQ(grid.TextMatrix(0, 1), "Joint #");
        EXPECT_EQ(grid.TextMatrix(0, 2), "Stick Up[ft]");
        // Each row is the fewest 31.25 joints that reach the depth, and what is left over. Latch
        // In: 4 x 31.25 = 125, less 120 - 20, is 25. Tag Depth: 30 + 5 + 100 + 284 x 31.25 = 9010,
        // less 9000, is 10. The others count the cone offset of 20 in place of the BHA's 100: 30 +
        // 5 + 20 + 319 x 31.25 = 10023.75, less 10000, is 23.75. Pop Out is measured to 10000 -
        // 118.80 = 9881.20, and the anchor rows to 9981 and 9991.
        const std::vector<std::vector<std::string>> expected = {
            {"Latch In", "4", "25.00"},        {"Tag Depth", "284", "10.00"},
            {"Setting Depth", "319", "23.75"}, {"Pop Out", "315", "17.55"},
            {"Anchor Jt Top", "318", "11.50"}, {"Anchor Jt Bottom", "318", "1.50"},
        };
        EXPECT_EQ(grid.Rows(), 7);
        // Bounded by both counts, since a wrong number of rows only records a failure above and
        // must not index past the expected list.
        for (int r = 1; r < grid.Rows() && r <= 6; ++r)
            EXPECT_EQ((std::vector<std::string>{grid.TextMatrix(r, 0), grid.TextMatrix(r, 1), grid.TextMatrix(r, 2)}),
                      expected[static_cast<size_t>(r - 1)]);
        SaveScreenshot(*window, "stick-up.png");

        // Opening and closing the list takes the stored first BHA, which has
        // no table: BHA length and cone offset 0, cross-overs "0.0".
        window->BhaCombo()->showPopup();
        window->BhaCombo()->hidePopup();
        EXPECT_EQ(window->BhaLengthEdit()->text(), "0.00");
        EXPECT_EQ(window->CrossOversEdit()->text(), "0.0");
        EXPECT_EQ(grid.TextMatrix(1, 2), "5.00"); // Latch In at 120 - 0
        EXPECT_EQ(window->SettingDepthEdit()->text(), "10000");
        QTest::mouseClick(window->OkButton(), Qt::LeftButton);
        return window->result();
    });
    calculate->trigger();
    EXPECT_TRUE(ran);
    EXPECT_EQ(tally.Sheet().m_bhaPage.m_strLengthCrossovers, "5"); // nothing comes back
}

TEST_F(CStickUp_CalcsTest, UnitLabelAndCancel) {
    // Set before the windows are built, so the heading is checked as it stands on opening.
    doc.m_nLengthUnit = 3;
    CLiner_Tally tally(doc);
    CStickUp_Calcs window(tally.Sheet(), &tally);
    window.show();
    EXPECT_EQ(window.Grid()->Model()->TextMatrix(0, 2), "Stick Up[m]");
    // A new project has no liner tally: Latch In has no stick-up, said in words.
    EXPECT_EQ(window.Grid()->Model()->TextMatrix(1, 1), "liner tally missing");
    EXPECT_EQ(window.Grid()->Model()->TextMatrix(1, 2), "");
    QTest::mouseClick(window.CancelButton(), Qt::LeftButton);
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(CStickUp_CalcsTest, PrintItemsWriteAndOpenTheTallies) {
    CLiner_Tally tally(doc);
    FillLinerRun(tally);
    struct Item {
        const char* text;
        const char* file;
    };
    // Three of the items write the same Tally.xlsx, so the file name alone can't show which of
    // them ran.
    for (const Item& item : {Item{"Liner Tally", "Liner Tally.xlsx"}, Item{"Work String Tally", "Tally.xlsx"},
                             Item{"Work String + Inner String Tally", "Tally.xlsx"},
                             Item{"Inner String Tally", "Tally.xlsx"}, Item{"BHA", "BHA.xlsx"},
                             Item{"Well Schematic", "Well Schematic.xlsx"},
                             Item{"Liner Schematic", "Liner Schematic.xlsx"}}) {
        // Names the item in any failure message, as all seven share the same checks.
        SCOPED_TRACE(item.text);
        QAction* action = MenuItem(tally, "Print", item.text);
        ASSERT_TRUE(action && action->isEnabled());
        // Counted before the trigger: the list keeps growing over the loop, so exactly one more
        // entry shows that this item opened a file, and not that an earlier Tally.xlsx is still
        // last.
        const size_t opened = ui.m_openedWithDesktop.size();
        action->trigger();
        // Stops the test here if nothing was opened, because back() on an empty list is undefined.
        ASSERT_EQ(ui.m_openedWithDesktop.size(), opened + 1);
        EXPECT_EQ(ui.m_openedWithDesktop.back(), scratch.File(item.file));
    }
}

} // namespace
