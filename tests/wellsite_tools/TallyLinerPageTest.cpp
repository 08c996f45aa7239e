// The liner tally page worked by hand: SD 10000, shrinkage 1 %, from the top a
// standard joint of 40, a seal joint of 30 (box to seal 2, seal length 5) and
// an anchor joint of 20 (1, 3). The anchor lands at SD: its top connection is
// 20 above it (9980), its seal 1 below that (9981) and 3 long (9984); the
// seal joint sits 30 above the anchor's connection (9950) and does not
// shrink; the standard joint 40 above that (9910) shrinks to 40 - 0.4.

#include "document/ProjectDocument.h"
#include "input/UnitConversion.h"
#include "platform/grid/GridCellText.h"
#include "tests/support/TestUserInterface.h"
#include "wellsite_tools/TallyLinerPage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kAnchor = 0, kSealJt30 = 7, kStandard30 = 12, kExitJt = 13;

class TallyLinerPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        doc.ApplyInitialRecordValues();
        doc.m_engineeringPage.m_strTndCalcDepth = "10000";
        doc.m_outerString.m_dShrinkageFactor = 1.0;
        page.SetUpPage(doc, &saved);
    }
    // What the engineer's typing into a cell does.
    void Type(int row, int col, const std::string& text) {
        page.m_grid.Select(row, col);
        page.m_grid.SetTextMatrix(row, col, text);
        page.OnGridValidateEdit(row, col);
        page.OnGridAfterEdit(row, col);
    }
    void TypeJoint(int row, int type, const std::string& length, const std::string& boxToSeal = "",
                   const std::string& sealLength = "") {
        Type(row, TallyLinerPage::kJointCol, std::to_string(type));
        Type(row, TallyLinerPage::kLengthCol, length);
        if (!boxToSeal.empty())
            Type(row, TallyLinerPage::kBoxToSealCol, boxToSeal);
        if (!sealLength.empty())
            Type(row, TallyLinerPage::kSealLengthCol, sealLength);
    }
    void TypeWorkedTable() {
        TypeJoint(1, kStandard30, "40");
        TypeJoint(2, kSealJt30, "30", "2", "5");
        TypeJoint(3, kAnchor, "20", "1", "3");
    }
    std::string Cell(int row, int col) const { return page.m_grid.TextMatrix(row, col); }

    TestUserInterface ui;
    ProjectDocument doc;
    int saved = 1;
    TallyLinerPage page;
};

TEST_F(TallyLinerPageTest, WorkedTableGivesExpansionConnectionAndSealDepths) {
    TypeWorkedTable();
    ASSERT_EQ(page.m_grid.Rows(), 5); // three joints and the entry row
    struct Expected {
        int row;
        const char *expanded, *connection, *sealTop, *sealBottom;
    };
    const Expected table[] = {
        {3, "19.80", "9980.00", "9981.00", "9984.00"}, // anchor, at the bottom
        {2, "30.00", "9950.00", "9952.00", "9957.00"}, // seal joints keep their length
        {1, "39.60", "9910.00", "", ""},               // standard joint: no seal element
    };
    for (const Expected& e : table) {
        SCOPED_TRACE(e.row);
        EXPECT_EQ(Cell(e.row, TallyLinerPage::kExpandedLengthCol), e.expanded);
        EXPECT_EQ(Cell(e.row, TallyLinerPage::kConnectionDepthCol), e.connection);
        EXPECT_EQ(Cell(e.row, TallyLinerPage::kSealTopCol), e.sealTop);
        EXPECT_EQ(Cell(e.row, TallyLinerPage::kSealBottomCol), e.sealBottom);
    }
    EXPECT_EQ(saved, 0);
    // The standard joint's seal cells stay grey, the seal and anchor joints' open.
    EXPECT_EQ(page.m_grid.CellBackColorAt(1, TallyLinerPage::kBoxToSealCol), kGridReadOnlyColor);
    EXPECT_EQ(page.m_grid.CellBackColorAt(2, TallyLinerPage::kBoxToSealCol), kGridDefaultColor);
    EXPECT_EQ(page.m_grid.CellBackColorAt(3, TallyLinerPage::kSealLengthCol), kGridDefaultColor);
    EXPECT_TRUE(page.OnGridBeforeEdit(1, TallyLinerPage::kConnectionDepthCol));
    EXPECT_FALSE(page.OnGridBeforeEdit(2, TallyLinerPage::kBoxToSealCol));
}

TEST_F(TallyLinerPageTest, AJointWithoutLengthBreaksTheChain) {
    TypeWorkedTable();
    Type(2, TallyLinerPage::kLengthCol, "");
    // The seal joint keeps its row (its Joint holds text), loses its connection
    // depth, keeps its last length after expansion; its seal reads from depth 0.
    ASSERT_EQ(page.m_grid.Rows(), 5);
    EXPECT_EQ(Cell(2, TallyLinerPage::kConnectionDepthCol), "");
    EXPECT_EQ(Cell(2, TallyLinerPage::kExpandedLengthCol), "30.00");
    EXPECT_EQ(Cell(2, TallyLinerPage::kSealTopCol), "2.00");
    EXPECT_EQ(Cell(2, TallyLinerPage::kSealBottomCol), "7.00");
    // The joint above starts again from the setting depth.
    EXPECT_EQ(Cell(1, TallyLinerPage::kConnectionDepthCol), "9960.00");
    EXPECT_EQ(Cell(3, TallyLinerPage::kConnectionDepthCol), "9980.00");
}

TEST_F(TallyLinerPageTest, ExitJointKeepsItsLengthAndDiametersTakeFractions) {
    TypeJoint(1, kExitJt, "10");
    EXPECT_EQ(Cell(1, TallyLinerPage::kExpandedLengthCol), "10.00");
    EXPECT_EQ(Cell(1, TallyLinerPage::kConnectionDepthCol), "9990.00");
    Type(1, TallyLinerPage::kOdCol, "7 5/8");
    EXPECT_EQ(Cell(1, TallyLinerPage::kOdCol), "7.625");
    Type(1, TallyLinerPage::kIdCol, "6,5");
    EXPECT_EQ(Cell(1, TallyLinerPage::kIdCol), "6.5");
    // A length that is no number stays as typed and counts 0.
    Type(1, TallyLinerPage::kLengthCol, "abc");
    EXPECT_EQ(Cell(1, TallyLinerPage::kLengthCol), "abc");
    EXPECT_EQ(Cell(1, TallyLinerPage::kConnectionDepthCol), "10000.00");
}

TEST_F(TallyLinerPageTest, ChoosingASealTypeOpensItsSealCellsBeforeTheEditEnds) {
    TypeJoint(1, kStandard30, "40");
    EXPECT_EQ(page.m_grid.CellBackColorAt(1, TallyLinerPage::kBoxToSealCol), kGridReadOnlyColor);
    page.m_grid.SetTextMatrix(1, TallyLinerPage::kJointCol, "1"); // "Lower Seal Jt", not yet kept
    page.OnGridValidateEdit(1, TallyLinerPage::kJointCol);
    EXPECT_EQ(page.m_grid.CellBackColorAt(1, TallyLinerPage::kBoxToSealCol), kGridDefaultColor);
    EXPECT_EQ(page.m_grid.CellBackColorAt(1, TallyLinerPage::kSealLengthCol), kGridDefaultColor);
}

TEST_F(TallyLinerPageTest, JointNamesByIndexOrText) {
    EXPECT_EQ(TallyLinerPage::JointName("8"), "Diverter Jt");
    EXPECT_EQ(TallyLinerPage::JointName("15"), ""); // no such type: a plain joint
    EXPECT_EQ(TallyLinerPage::JointName("Seal Jt, 7ft"), "Seal Jt, 7ft");
    EXPECT_TRUE(TallyLinerPage::HasSealElement("Diverter Jt"));
    EXPECT_FALSE(TallyLinerPage::KeepsItsLength("Diverter Jt"));
    EXPECT_TRUE(TallyLinerPage::KeepsItsLength("Upper Seal Jt"));
}

TEST_F(TallyLinerPageTest, StoredTableReopensWithOneEntryRowInTheProjectsUnits) {
    TypeWorkedTable();
    std::string stored;
    // Five empty rows below the last joint, stored while the unit was feet.
    for (int i = 0; i < 4; ++i)
        page.m_grid.AddItem("");
    ASSERT_EQ(page.m_grid.Rows(), 9);
    GridToCellText(stored, page.m_grid, 0, 0);
    doc.m_bhaSheet.m_strLinerTally = stored;
    // Reopened in a project whose lengths are metres, set at 3,000 m: the
    // table's headings said feet, so its lengths are read as feet (20 ft =
    // 6.096 m, 30 ft = 9.144 m, 40 ft = 12.192 m, 2 ft = 0.6096 m, 5 ft =
    // 1.524 m) and the depths are worked in metres: the anchor's connection
    // 3000 - 6.096 = 2993.90, the seal joint's 2993.904 - 9.144 = 2984.76
    // (its seal bottom 2984.76 + 0.6096 + 1.524 = 2986.89), the standard
    // joint's 2984.76 - 12.192 = 2972.57. Taken as typed, the page worked
    // 3000 m less 20 ft and showed 2980.00 under a feet heading.
    doc.m_nLengthUnit = 3;
    doc.m_engineeringPage.m_strTndCalcDepth = "3000";
    TallyLinerPage reopened;
    reopened.SetUpPage(doc, &saved);
    EXPECT_EQ(reopened.m_grid.Rows(), 5);
    EXPECT_EQ(reopened.m_grid.TextMatrix(0, TallyLinerPage::kLengthCol), "Length(m)");
    EXPECT_EQ(reopened.m_grid.TextMatrix(0, TallyLinerPage::kSealBottomCol), "Seal Depth [BOTTOM](m)");
    EXPECT_EQ(reopened.m_grid.TextMatrix(3, TallyLinerPage::kLengthCol), "6.0960");
    EXPECT_EQ(reopened.m_grid.TextMatrix(3, TallyLinerPage::kConnectionDepthCol), "2993.90");
    EXPECT_EQ(reopened.m_grid.TextMatrix(2, TallyLinerPage::kConnectionDepthCol), "2984.76");
    EXPECT_EQ(reopened.m_grid.TextMatrix(1, TallyLinerPage::kConnectionDepthCol), "2972.57");
    EXPECT_EQ(reopened.m_grid.TextMatrix(2, TallyLinerPage::kSealBottomCol), "2986.89");
    EXPECT_EQ(reopened.m_grid.TextMatrix(2, TallyLinerPage::kExpandedLengthCol), "9.14"); // a seal joint keeps its length

    // Stored again and reopened in the same units, nothing moves.
    std::string again;
    GridToCellText(again, reopened.m_grid, 0, 0);
    doc.m_bhaSheet.m_strLinerTally = again;
    TallyLinerPage third;
    third.SetUpPage(doc, &saved);
    EXPECT_EQ(third.m_grid.TextMatrix(3, TallyLinerPage::kLengthCol), "6.0960");
    EXPECT_EQ(third.m_grid.TextMatrix(1, TallyLinerPage::kConnectionDepthCol), "2972.57");
}

TEST_F(TallyLinerPageTest, UnitsMenuConvertOrKeepLeavesOneUnitInEveryDepth) {
    // The worked table at 10,000 ft, stored; Units > Length > Meters,
    // Convert: the setting depth becomes 3048.00 m and the joints 6.096,
    // 9.144 and 12.192 m, so the anchor's connection is 3048 - 6.096 =
    // 3041.90 m and the standard joint's 3048 - 27.432 = 3020.57 m (9910 ft
    // x 0.3048). Before, the stored joints stayed in feet under their feet
    // headings and the page took 3048 m less 20 "ft": 3028.00.
    TypeWorkedTable();
    std::string stored;
    GridToCellText(stored, page.m_grid, 0, 0);
    doc.m_bhaSheet.m_strLinerTally = stored;
    ui.ExpectMessage("", IDYES); // Convert
    UnitMenuCommand(doc, UnitQuantity::Length, 3);
    TallyLinerPage metric;
    metric.SetUpPage(doc, &saved);
    EXPECT_EQ(doc.m_engineeringPage.m_strTndCalcDepth, "3048.00");
    EXPECT_EQ(metric.m_grid.TextMatrix(0, TallyLinerPage::kConnectionDepthCol), "Connection Depth(m)");
    EXPECT_EQ(metric.m_grid.TextMatrix(3, TallyLinerPage::kLengthCol), "6.0960");
    EXPECT_EQ(metric.m_grid.TextMatrix(3, TallyLinerPage::kConnectionDepthCol), "3041.90");
    EXPECT_EQ(metric.m_grid.TextMatrix(1, TallyLinerPage::kConnectionDepthCol), "3020.57");
    EXPECT_EQ(metric.m_grid.TextMatrix(3, TallyLinerPage::kSealTopCol), "3042.21"); // + 1 ft = 0.3048 m

    // Back to feet, Convert: the numbers typed come back as typed.
    ui.ExpectMessage("", IDYES);
    UnitMenuCommand(doc, UnitQuantity::Length, 1);
    TallyLinerPage field;
    field.SetUpPage(doc, &saved);
    EXPECT_EQ(field.m_grid.TextMatrix(0, TallyLinerPage::kLengthCol), "Length(ft)");
    EXPECT_EQ(field.m_grid.TextMatrix(3, TallyLinerPage::kLengthCol), "20");
    EXPECT_EQ(field.m_grid.TextMatrix(1, TallyLinerPage::kConnectionDepthCol), "9910.00");

    // Keep the numbers: every number stays and is read in metres, the
    // table's included: 10000 - 20 = 9980.00 m.
    ui.ExpectMessage("", IDNO);
    UnitMenuCommand(doc, UnitQuantity::Length, 3);
    TallyLinerPage kept;
    kept.SetUpPage(doc, &saved);
    EXPECT_EQ(kept.m_grid.TextMatrix(0, TallyLinerPage::kLengthCol), "Length(m)");
    EXPECT_EQ(kept.m_grid.TextMatrix(3, TallyLinerPage::kLengthCol), "20");
    EXPECT_EQ(kept.m_grid.TextMatrix(3, TallyLinerPage::kConnectionDepthCol), "9980.00");
}

TEST_F(TallyLinerPageTest, NewTableHeadingsFollowTheUnits) {
    doc.m_nLengthUnit = 2;
    doc.m_nDiameterUnit = 2;
    TallyLinerPage fresh;
    fresh.SetUpPage(doc, &saved);
    EXPECT_EQ(fresh.m_grid.TextMatrix(0, TallyLinerPage::kJointCol), "     Joint     ");
    EXPECT_EQ(fresh.m_grid.TextMatrix(0, TallyLinerPage::kOdCol), "OD(mm)");
    EXPECT_EQ(fresh.m_grid.TextMatrix(0, TallyLinerPage::kSealTopCol), "Seal Depth [TOP](Usft)");
}

// Joints copied from a spreadsheet land cell by cell: joint types by name,
// sizes evaluated, what the tally cannot take named; Ctrl+Z takes them back.
TEST_F(TallyLinerPageTest, PastedJointsLandWholeAndWhatIsLeftOutIsNamed) {
    ui.SetClipboardText("Standard Jt, 30ft\tPO-1\tSN-1\t7\t6.276\t40\r\n"
                        "seal jt, 30ft\t\t\t7 5/8\tabc\tthirty\tOK\r\n");
    page.m_grid.Select(1, TallyLinerPage::kJointCol);
    ui.ExpectMessage("Some copied cells were not pasted:\n"
                     "ID(in), row 2 (\"abc\"): not a size\n"
                     "Length(ft), row 2 (\"thirty\"): not a number\n"
                     "Length After Expansion(ft), row 2 (\"OK\"): read-only there");
    page.HandleGridKey(22);
    EXPECT_EQ(Cell(1, TallyLinerPage::kJointCol), std::to_string(kStandard30));
    EXPECT_EQ(Cell(1, 2), "PO-1");
    EXPECT_EQ(Cell(1, TallyLinerPage::kIdCol), "6.276");
    EXPECT_EQ(Cell(1, TallyLinerPage::kLengthCol), "40");
    EXPECT_EQ(Cell(2, TallyLinerPage::kJointCol), std::to_string(kSealJt30));
    EXPECT_EQ(Cell(2, TallyLinerPage::kOdCol), "7.625");
    EXPECT_EQ(Cell(2, TallyLinerPage::kIdCol), "");
    EXPECT_EQ(Cell(2, TallyLinerPage::kLengthCol), "");
    EXPECT_EQ(saved, 0);

    page.HandleGridKey(26); // Ctrl+Z
    EXPECT_EQ(Cell(1, TallyLinerPage::kJointCol), "");
    EXPECT_EQ(Cell(2, TallyLinerPage::kOdCol), "");
}

} // namespace
