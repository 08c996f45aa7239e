/*
 * Checks that grid rows and component records stay paired while rows are inserted, deleted, moved,
 * dragged, pasted and restored by Ctrl+Z. BuildString numbers each component in both places, so
 * after a command Description tells which component the grid shows and Serial which record lies
 * behind it. The tests select cells, script the expected message and then run the command, because
 * commands work on the current selection and raise their messages inside the call. The last tests
 * paste whole tables and check which cells land, what the message names and what undoing gives
 * back.
 */
#include "input/DrillStringRows.h"

#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "input/ComponentProperties.h"
#include "input/StringWeight.h"
#include "input/UnitCommands.h"
#include "input/WellGeometryEdits.h"
#include "tests/input/DrillStringTyping.h"
#include "tests/platform/grid/GridRowsHighWater.h"
#include "tests/platform/grid/GridTestText.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

namespace {

const char* const kBitMessage = "Error: Cannot move bit from line 1";

// A string of `rows` components: a Bit on row 1 when `bitFirst`, collars
// below; description "C<row>", length <row>, and in each record a serial
// number "SN<row>" (slot 12) and slot 11 "X<row>". A blank row follows.
void BuildString(ProjectDocument& doc, int rows, bool bitFirst = true) {
    DrillStringPageData& page = doc.m_drillStringPage;
    GridModel& grid = page.m_drillStringGrid;
    // Heading, components and one blank row: 3 components give rows 0 to 4. The blank row counts
    // as an item, hence the count of rows + 1 below.
    grid.SetRows(rows + 2);
    for (int row = 1; row <= rows; ++row) {
        grid.SetTextMatrix(row, kStringColDescription, "C" + FormatInt(row));
        grid.SetTextMatrix(row, kStringColComponent, row == 1 && bitFirst ? "0" : "9");
        grid.SetTextMatrix(row, kStringColLength, FormatInt(row));
        page.m_componentRecords[static_cast<std::size_t>(row)][11] = "X" + FormatInt(row);
        page.m_componentRecords[static_cast<std::size_t>(row)][ComponentRecord::kFirstPropertySlot] = "SN" + FormatInt(row);
    }
    page.m_nComponentCount = rows + 1;
    // Brings the grid columns into the records. The texts in slot 11 and the property slot were
    // put there directly, since the grid has no column for them, and they have to survive this
    // copy.
    CopyDrillStringRowsToRecords(page, true);
}

// Reads the record, while Description reads the grid. Checking both at one row number shows a
// record that did not move with its row.
const std::string& Serial(const ProjectDocument& doc, int row) {
    return doc.m_drillStringPage.m_componentRecords[static_cast<std::size_t>(row)][ComponentRecord::kFirstPropertySlot];
}

const std::string& Description(const ProjectDocument& doc, int row) {
    return doc.m_drillStringPage.m_drillStringGrid.TextMatrix(row, kStringColDescription);
}

} // namespace

TEST(DrillStringRows, InsertBeforeAndAfterMoveTheRecordsWithTheirRows) {
    TestUserInterface ui;
    ProjectDocument doc;
    BuildString(doc, 3);
    doc.m_drillStringPage.m_drillStringGrid.Select(2, 1);
    // Row 2 becomes blank with an empty record, and C2 and C3 move to rows 3 and 4 with theirs.
    // The count goes from 4 (three components and the blank row) to 5.
    OnInsertBefore(doc);
    EXPECT_EQ(Description(doc, 2), "");
    EXPECT_EQ(Description(doc, 3), "C2");
    EXPECT_EQ(Serial(doc, 2), "");
    EXPECT_EQ(Serial(doc, 3), "SN2");
    EXPECT_EQ(Serial(doc, 4), "SN3");
    EXPECT_EQ(doc.m_drillStringPage.m_componentRecords[3][kStringColDescription], "C2");
    EXPECT_EQ(doc.m_drillStringPage.m_nComponentCount, 5);

    // The rows now read C1, blank, C2, C3. Inserting after row 3 puts the new blank row at 4 and
    // moves SN3 on to 5, while C2 stays where it is.
    doc.m_drillStringPage.m_drillStringGrid.Select(3, 1);
    OnInsertAfter(doc);
    EXPECT_EQ(Description(doc, 4), "");
    EXPECT_EQ(Serial(doc, 4), "");
    EXPECT_EQ(Serial(doc, 5), "SN3");
    EXPECT_EQ(doc.m_bProjectSaved, 0);
}

TEST(DrillStringRows, InsertAfterARowFollowedByABlankRowChangesNothing) {
    ProjectDocument doc;
    BuildString(doc, 2);
    GridModel& grid = doc.m_drillStringPage.m_drillStringGrid;
    // Row 2 is emptied in the grid while its record keeps SN2. If the command added a row after
    // row 1 the serial number would move to record 3, so finding it at 2 shows that the records
    // were left alone.
    grid.SetTextMatrix(2, kStringColDescription, "");
    grid.SetTextMatrix(2, kStringColComponent, "");
    grid.SetTextMatrix(2, kStringColLength, "");
    grid.Select(1, 1);
    OnInsertAfter(doc);
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(Serial(doc, 2), "SN2");
}

TEST(DrillStringRows, InsertingIsRefusedAboveFiftyItemsAndBeforeTheBit) {
    TestUserInterface ui;
    ProjectDocument doc;
    BuildString(doc, 50);
    doc.m_drillStringPage.m_drillStringGrid.Select(5, 1);
    ui.ExpectMessage("Error: Maximum 50 drill string items");
    OnInsertBefore(doc); // counter 51: refused
    ui.ExpectMessage("Error: Maximum 50 drill string items");
    OnInsertAfter(doc);
    // Fails if a scripted message was not shown, so it proves that both commands refused and not
    // just that the second did.
    ui.VerifyAllUsed();

    ProjectDocument fifty;
    // 49 components and the blank row make a count of 50, the highest at which a row is still
    // added; the insertion brings it to 51.
    BuildString(fifty, 49);
    fifty.m_drillStringPage.m_drillStringGrid.Select(5, 1);
    OnInsertBefore(fifty); // counter 50: one more row
    EXPECT_EQ(fifty.m_drillStringPage.m_nComponentCount, 51);

    ProjectDocument bit;
    BuildString(bit, 3);
    bit.m_drillStringPage.m_drillStringGrid.Select(1, 1);
    ui.ExpectMessage(kBitMessage);
    OnInsertBefore(bit);
    EXPECT_EQ(Description(bit, 1), "C1");
}

TEST(DrillStringRows, DeletingRowsThreeToFiveOfEightMovesTheRecordsUp) {
    TestUserInterface ui;
    ProjectDocument doc;
    BuildString(doc, 8);
    // Select takes the current cell and then the opposite corner. Columns 1 to 10 cover whole
    // rows, so rows 3 to 5 go: the count falls from 9 to 6, and C6 to C8 move up three places with
    // their records.
    doc.m_drillStringPage.m_drillStringGrid.Select(3, 1, 5, 10);
    ui.ExpectMessage("Delete selected rows ?", IDYES);
    DeleteSelectedComponents(doc);
    const DrillStringPageData& page = doc.m_drillStringPage;
    EXPECT_EQ(page.m_nComponentCount, 6);
    for (int row = 3; row <= 5; ++row) {
        EXPECT_EQ(Description(doc, row), "C" + FormatInt(row + 3));
        EXPECT_EQ(Serial(doc, row), "SN" + FormatInt(row + 3));
        EXPECT_EQ(page.m_componentRecords[static_cast<std::size_t>(row)][11], "X" + FormatInt(row + 3));
    }
    for (int row = 6; row < 50; ++row)
        EXPECT_FALSE(page.m_componentRecords[static_cast<std::size_t>(row)].HasPropertyText()) << row;
    // Slot 11 lies before the first property slot, so it gets a check of its own: a stale "X6"
    // would otherwise go unseen.
    EXPECT_EQ(page.m_componentRecords[6][11], "");
    EXPECT_EQ(page.m_drillStringGrid.TextMatrix(5, kStringColTotalLength), "24.00"); // 1 + 2 + 6 + 7 + 8
}

TEST(DrillStringRows, UpwardTwoRowSelectionRemovesTheCurrentRowAndTheRecordsFollowIt) {
    TestUserInterface ui;
    ProjectDocument doc;
    BuildString(doc, 6);
    doc.m_drillStringPage.m_drillStringGrid.Select(5, 1, 4, 10); // current row 5, selection upward to 4
    ui.ExpectMessage("Delete selected rows ?", IDYES);
    DeleteSelectedComponents(doc);
    // Just the current row 5 goes, though the selection also touches row 4. The records have to
    // drop the same row: C4 keeps SN4, C6 arrives at row 5 with SN6, and record 6 is left empty.
    EXPECT_EQ(Description(doc, 4), "C4");
    EXPECT_EQ(Serial(doc, 4), "SN4");
    EXPECT_EQ(Description(doc, 5), "C6");
    EXPECT_EQ(Serial(doc, 5), "SN6");
    EXPECT_EQ(Serial(doc, 6), "");
}

TEST(DrillStringRows, NoToTheQuestionKeepsRowsAndRecords) {
    TestUserInterface ui;
    ProjectDocument doc;
    BuildString(doc, 4);
    doc.m_drillStringPage.m_drillStringGrid.Select(2, 1, 3, 10);
    ui.ExpectMessage("Delete selected rows ?", IDNO);
    DeleteSelectedComponents(doc);
    EXPECT_EQ(Description(doc, 2), "C2");
    EXPECT_EQ(Serial(doc, 3), "SN3");
}

TEST(DrillStringRows, DeletingEveryRowKeepsAnEmptyFirstRowWithAnEmptyRecord) {
    TestUserInterface ui;
    ProjectDocument doc;
    BuildString(doc, 3);
    // The selection includes the blank row 4. What remains is the heading and one entry row, whose
    // record must be empty too, or the next component typed there would inherit the Bit's serial
    // number.
    doc.m_drillStringPage.m_drillStringGrid.Select(1, 1, 4, 10);
    ui.ExpectMessage("Delete selected rows ?", IDYES);
    DeleteSelectedComponents(doc);
    EXPECT_EQ(doc.m_drillStringPage.m_drillStringGrid.Rows(), 2);
    EXPECT_EQ(Description(doc, 1), "");
    EXPECT_EQ(Serial(doc, 1), "");
    EXPECT_EQ(doc.m_drillStringPage.m_componentRecords[1][11], "");
    EXPECT_EQ(Serial(doc, 2), "");
}

TEST(DrillStringRows, DeletingTheJarTakesItsWeightOffTheBhaLine) {
    // Bit, motor, collars, a 32 ft jar of 91 lb/ft, HWDP and pipe in 12.5 ppg
    // (buoyancy (65.5 - 12.5) / 65.5 = 0.80916): 312.86 klbs in air.
    TestUserInterface ui;
    ProjectDocument doc;
    DrillStringPageData& page = doc.m_drillStringPage;
    // Description, weight in lb/ft, type code and length in ft, in the order of cols below; a
    // change to one order needs the same change to the other.
    const char* rows[][4] = {{"Bit", "120", "0", "1"},      {"Motor", "100", "6", "30"},
                             {"Collars", "91", "9", "90"},  {"Jar", "91", "11", "32"},
                             {"HWDP", "49.3", "10", "930"}, {"DP", "21.9", "10", "11543"}};
    EnsureDrillStringRows(doc, 7);
    for (int row = 1; row <= 6; ++row) {
        const int cols[] = {kStringColDescription, kStringColWeight, kStringColComponent, kStringColLength};
        for (int i = 0; i < 4; ++i)
            page.m_drillStringGrid.SetTextMatrix(row, cols[i], rows[row - 1][i]);
    }
    CopyDrillStringRowsToRecords(page, true);
    page.m_strMudWeight = "12.5";
    UpdateBhaWeightText(doc);
    // Below the jar stand 120 x 1 + 100 x 30 + 91 x 90 = 11,310 lb, which times 0.80916 is 9.15
    // klbs. The whole string gives 312.86 x 0.80916 = 253.16. The test stops here if the starting
    // line is wrong, as the change after the deletion would then prove nothing.
    ASSERT_EQ(page.m_strBhaWeight,
              "BHA Weight (Buoyed) 253.16 klbs (Vertical), Weight Below Jar (Buoyed) 9.15 klbs (Vertical)");

    // 32 ft x 91 lb/ft x 0.80916 = 2.36 klbs, and no jar left to stand below.
    page.m_drillStringGrid.Select(4, 1, 4, 10);
    ui.ExpectMessage("Delete selected rows ?", IDYES);
    DeleteSelectedComponents(doc);
    EXPECT_EQ(Description(doc, 4), "HWDP");
    EXPECT_EQ(page.m_strBhaWeight, "BHA Weight (Buoyed) 250.80 klbs (Vertical)");
}

TEST(DrillStringRows, MovesSwapRecordsAndTheBitStaysOnRowOne) {
    TestUserInterface ui;
    ProjectDocument doc;
    BuildString(doc, 4);
    GridModel& grid = doc.m_drillStringPage.m_drillStringGrid;
    // The current row follows the moved component, from 3 to 2, so OnMoveDown right after it acts
    // on the same component and undoes the move.
    grid.Select(3, 1);
    OnMoveUp(doc);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(Description(doc, 2), "C3");
    EXPECT_EQ(Serial(doc, 2), "SN3");
    EXPECT_EQ(Serial(doc, 3), "SN2");
    OnMoveDown(doc);
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(Serial(doc, 3), "SN3");

    grid.Select(1, 1);
    ui.ExpectMessage(kBitMessage);
    OnMoveDown(doc);
    EXPECT_EQ(Description(doc, 1), "C1");

    grid.Select(2, 1); // the buttons check only the row they move
    OnMoveUp(doc);
    EXPECT_EQ(Description(doc, 1), "C2");
    EXPECT_EQ(Serial(doc, 2), "SN1");
}

TEST(DrillStringRows, DraggingMovesTheRecordAndADropOnTheBitIsRefused) {
    TestUserInterface ui;
    ProjectDocument doc;
    BuildString(doc, 5);
    GridModel& grid = doc.m_drillStringPage.m_drillStringGrid;
    // A drag has three steps in this order: BeginDrillStringRowDrag while the rows still stand in
    // their old order, the grid's own MoveRow, then OnDrillStringRowDragged with the old and new
    // row. Moving 2 to 4 shifts C3 and C4 up by one, so their serial numbers are looked for in
    // records 2 and 3.
    BeginDrillStringRowDrag(doc.m_drillStringPage);
    grid.MoveRow(2, 4); // what the grid does when the row is dropped
    OnDrillStringRowDragged(doc, 2, 4);
    EXPECT_EQ(Description(doc, 4), "C2");
    EXPECT_EQ(Serial(doc, 4), "SN2");
    EXPECT_EQ(Serial(doc, 2), "SN3");
    EXPECT_EQ(Serial(doc, 3), "SN4");
    EXPECT_EQ(doc.m_drillStringPage.m_drillStringGrid.TextMatrix(4, 0), "4");

    // After the first drag row 3 holds C4. The grid has already moved it to row 1 when the handler
    // refuses, so the handler has to put the row back and leave the records as they were.
    ui.ExpectMessage(kBitMessage);
    BeginDrillStringRowDrag(doc.m_drillStringPage);
    grid.MoveRow(3, 1);
    OnDrillStringRowDragged(doc, 3, 1);
    EXPECT_EQ(Description(doc, 1), "C1");
    EXPECT_EQ(Description(doc, 3), "C4");
    EXPECT_EQ(Serial(doc, 3), "SN4");
    // The Bit dragged off row 1 goes back, with the records in their places.
    ui.ExpectMessage(kBitMessage);
    BeginDrillStringRowDrag(doc.m_drillStringPage);
    grid.MoveRow(1, 3);
    OnDrillStringRowDragged(doc, 1, 3);
    EXPECT_EQ(Description(doc, 1), "C1");
    EXPECT_EQ(grid.TextMatrix(1, kStringColComponent), "0");
    EXPECT_EQ(Description(doc, 3), "C4");
    EXPECT_EQ(Serial(doc, 1), "SN1");
}

TEST(DrillStringRows, RowsSelectedWithTheBitByTheirNumbersAreDeletedWithoutTheBitMessage) {
    // Pressing the Bit's number is the way to select it with the rows below
    // for deletion: no move, so no "Cannot move bit" (the scripted user
    // interface fails on any message not expected here).
    TestUserInterface ui;
    ProjectDocument doc;
    BuildString(doc, 5);
    // True means that a press on the number column may begin a row drag. It holds on the Bit's row
    // as well, because the refusal belongs to the drop and not to the press.
    EXPECT_TRUE(OnDrillStringMouseDown(doc, 1, 0));
    EXPECT_TRUE(OnDrillStringMouseDown(doc, 3, 0));
    EXPECT_FALSE(OnDrillStringMouseDown(doc, 3, 2)) << "a data cell begins no row drag";
    doc.m_drillStringPage.m_drillStringGrid.Select(1, 1, 3, 10);
    ui.ExpectMessage("Delete selected rows ?", IDYES);
    // 46 is the Delete key. Rows 1 to 3 go, Bit included, so C4 and C5 become rows 1 and 2 and the
    // count falls from 6 to 3.
    OnDrillStringKey(doc, 46);
    EXPECT_EQ(Description(doc, 1), "C4");
    EXPECT_EQ(Serial(doc, 1), "SN4");
    EXPECT_EQ(Description(doc, 2), "C5");
    EXPECT_EQ(doc.m_drillStringPage.m_nComponentCount, 3);
}

TEST(DrillStringRows, KeysInsertDeleteAndPaste) {
    TestUserInterface ui;
    ProjectDocument doc;
    BuildString(doc, 3);
    GridModel& grid = doc.m_drillStringPage.m_drillStringGrid;
    grid.Select(3, 2);
    OnDrillStringKey(doc, 32); // the space bar is typing: no row appears
    EXPECT_EQ(Description(doc, 3), "C3");
    EXPECT_EQ(Serial(doc, 3), "SN3");
    OnDrillStringKey(doc, 45); // the Insert key inserts a blank row before
    EXPECT_EQ(Description(doc, 3), "");
    EXPECT_EQ(Serial(doc, 4), "SN3");

    // The inserted blank row has pushed C3 to row 4. Columns 1 to 10 are selected, which is what
    // makes the key delete the row and its record instead of emptying cells.
    grid.Select(4, 1, 4, 10); // a whole row: Backspace deletes it
    ui.ExpectMessage("Delete selected rows ?", IDYES);
    OnDrillStringKey(doc, 8);
    EXPECT_EQ(Serial(doc, 4), "");
    EXPECT_EQ(Description(doc, 4), "");

    // One selected cell is emptied and the row stays, so the record has to keep its serial number:
    // the component is still there.
    grid.Select(2, 1); // within a row the Delete key empties the cells
    OnDrillStringKey(doc, 46);
    EXPECT_EQ(Description(doc, 2), "");
    EXPECT_EQ(Serial(doc, 2), "SN2");

    // Type code 9 must not become the 4 on the clipboard. The length written by BuildString was a
    // plain "2", so 2.000 shows that the rows were reprocessed although nothing was pasted.
    UserInterface().SetClipboardText("4");
    grid.Select(2, kStringColComponent); // Ctrl+V in the Component column pastes nothing
    OnDrillStringKey(doc, 22);
    EXPECT_EQ(grid.TextMatrix(2, kStringColComponent), "9");
    EXPECT_EQ(grid.TextMatrix(2, kStringColLength), "2.000"); // the clean-up still ran
    grid.Select(2, kStringColOd);
    // The leading space is trimmed and the size evaluated to 8.500. The second cell falls in the
    // ID column, where 2 is below 8.5, so the pair passes and the OD is not emptied.
    UserInterface().SetClipboardText(" 8 1/2\t2");
    OnDrillStringKey(doc, 22);
    EXPECT_EQ(grid.TextMatrix(2, kStringColOd), "8.500");
    EXPECT_EQ(doc.m_drillStringPage.m_componentRecords[2][kStringColOd], "8.500");
}

TEST(DrillStringRows, GridMenuEnablingAndSelectFromLibrary) {
    ProjectDocument doc;
    BuildString(doc, 2);
    DrillStringPageData& page = doc.m_drillStringPage;
    page.m_drillStringGrid.Select(2, 1);
    // Tells the menu commands which grid they serve: 1 is the drill string, 2 the well geometry
    // and 3 the rheometer. It is set before the enabling functions are asked.
    page.m_nMenuGrid = 1;
    EXPECT_TRUE(OnUpdateGridMenuEdit(page));
    EXPECT_TRUE(OnUpdateSelectFromLibrary(page));
    EXPECT_TRUE(OnSelectFromLibrary(doc));
    EXPECT_EQ(doc.m_nCatalogCaller, 2);
    EXPECT_EQ(doc.m_nCatalogComponentType, 10); // Drill Collar (9) + 1
    page.m_nMenuGrid = 3;
    EXPECT_FALSE(OnUpdateGridMenuEdit(page));
    EXPECT_FALSE(OnUpdateSelectFromLibrary(page));
    page.m_nMenuGrid = 1;
    page.m_drillStringGrid.Select(3, 1); // the blank row
    EXPECT_FALSE(OnUpdateSelectFromLibrary(page));
}

TEST(DrillStringRows, GridMenuServesTheGeometryAndRheometerGrids) {
    TestUserInterface ui;
    ProjectDocument doc;
    DrillStringPageData& page = doc.m_drillStringPage;
    GridModel& geometry = page.m_wellGeometryGrid;
    page.m_nMenuGrid = 2;
    geometry.Select(1, 2);
    // The carriage return separates the rows and the two tabs leave an empty field for the TVD
    // column. That keeps 12.415 and 8.5 lined up with the ID column instead of one column too far
    // left.
    UserInterface().SetClipboardText("1500\t\t12.415\r3000\t\t8.5");
    OnGridMenuPaste(doc); // the grey TVD column is passed over, the IDs land
    EXPECT_EQ(geometry.TextMatrix(1, kGeometryColMd), "1500.00");
    EXPECT_EQ(geometry.TextMatrix(2, kGeometryColMd), "3000.00");
    EXPECT_EQ(geometry.TextMatrix(1, kGeometryColId), "12.415");
    EXPECT_EQ(geometry.TextMatrix(2, kGeometryColId), "8.500");
    EXPECT_EQ(page.m_nWellGeometryCount, geometry.Rows() - 1);
    const int rows = geometry.Rows();
    geometry.SetTextMatrix(1, kGeometryColType, "5"); // a Riser on row 1 takes no row before it
    geometry.Select(1, 2);
    OnGridMenuInsertBefore(doc);
    EXPECT_EQ(geometry.Rows(), rows);
    // The Riser rule holds for row 1 alone: before row 2 a row is added, and the 3000.00 that
    // stood there moves to row 3.
    geometry.Select(2, 2);
    OnGridMenuInsertBefore(doc);
    EXPECT_EQ(geometry.Rows(), rows + 1);
    EXPECT_EQ(geometry.TextMatrix(3, kGeometryColMd), "3000.00");

    page.m_nMenuGrid = 3;
    // This grid takes readings from row 0, so 60 lands in row 0 and 40 in row 1. Row 6 is worked
    // out from the readings and must be filled after a paste, with no further edit.
    page.m_rheometerGrid.Select(0, 1);
    UserInterface().SetClipboardText("60\r40");
    OnGridMenuPaste(doc);
    EXPECT_EQ(page.m_rheometerGrid.TextMatrix(1, 1), "40");
    EXPECT_FALSE(page.m_rheometerGrid.TextMatrix(6, 1).empty()); // n follows the pasted readings
    OnGridMenuInsertBefore(doc); // disabled over the rheometer grid: nothing happens
    EXPECT_EQ(page.m_rheometerGrid.Rows(), 8);
}

// 3 MB of line breaks on the clipboard, pasted into each grid of the first page.
TEST(DrillStringRows, APasteOfMillionsOfLineBreaksNeverGrowsAPageGridPastItsLimit) {
    TestUserInterface ui;
    ProjectDocument doc;
    BuildString(doc, 2);
    DrillStringPageData& page = doc.m_drillStringPage;
    page.m_drillStringGrid.Select(1, kStringColDescription);
    // Has to come before the table of cases: the limit for the properties grid is its own row
    // count, read while the table is built.
    ShowComponentProperties(page); // the Bit's properties
    const struct {
        const char* name;
        GridModel& grid;
        int row, col, limit;
        void (*paste)(ProjectDocument&);
    } cases[] = {
        {"drill string", page.m_drillStringGrid, 3, kStringColDescription, kMaxDrillStringItems + 1,
         [](ProjectDocument& d) { OnDrillStringKey(d, 22); }},
        {"well geometry", page.m_wellGeometryGrid, 1, kGeometryColMd, kMaxGeometryRows + 1,
         [](ProjectDocument& d) { OnWellGeometryKey(d, 22); }},
        {"component properties", page.m_componentDetailsGrid, 1, 1, page.m_componentDetailsGrid.Rows(),
         [](ProjectDocument& d) { OnDetailsKey(d, 22); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UserInterface().SetClipboardText(std::string(3000000, '\n'));
        c.grid.Select(c.row, c.col);
        // Keeps the highest row count reached during the paste. Looking at Rows() afterwards alone
        // would miss a grid that grew by millions of rows and was then cut back.
        GridRowsHighWater watch(c.grid);
        c.paste(doc);
        EXPECT_LE(watch.most, c.limit);
        EXPECT_LE(c.grid.Rows(), c.limit);
    }
}

// A table copied from a spreadsheet lands cell by cell where it was copied
// from; what the grid cannot take is named in one message, and Ctrl+Z gives
// the string back as it was.
TEST(DrillStringRows, APastedTableLandsWholeAndNamesWhatItLeftOut) {
    // Description, OD, ID, TJ OD, TJ ID, weight, component, length: the BHA of
    // an 8 1/2 in section as an engineer keeps it in a spreadsheet.
    const std::string bha = "PDC bit\t8 1/2\t3\t\t\t120\tBit\t1.5\r\n"
                            "Motor\t6 3/4\t4\t\t\t100\tMotor\t30\r\n"
                            "MWD\t6 3/4\t3 1/4\t\t\t95\tMWD/LWD\t28\r\n"
                            "Drill collar\t6 1/2\t2 7/8\t\t\t91.5\tDrill Collar\t93\r\n"
                            "Jar\t6 1/2\t2 3/4\t\t\t90\tJar\t32\r\n"
                            "HWDP\t5\t3\t6 1/2\t3\t49.3\tDrill Pipe / HWDP\t930\r\n"
                            "Drill pipe\t5\t4.276\t6 5/8\t3 1/4\t22.5\tDrill Pipe / HWDP\t9000\r\n"
                            "X/O\t6 1/2\t2 1/2\t\t\t90\tX/O\t3\r\n";
    // One table on the clipboard, the cells it should leave behind and the text of the message.
    // The order of the message lines is part of the expectation: tool-joint lines stand after the
    // others, even when they concern an earlier row.
    struct Case {
        const char* name;
        std::string clipboard;
        int col;                           // pasted at row 1 of an empty string, this column
        std::vector<std::vector<std::string>> rows; // columns 1 to 10 of rows 1.. afterwards
        std::string message;               // "" for none
    } cases[] = {
        {"all eight columns", bha, kStringColDescription,
         // Total length by hand: 1.5, +30 = 31.5, +28 = 59.5, +93 = 152.5, +32 = 184.5,
         // +930 = 1114.5, +9000 = 10114.5, +3 = 10117.5.
         {{"PDC bit", "8.500", "3.000", "", "", "120.000", "0", "1.500", "1.50", ""},
          {"Motor", "6.750", "4.000", "", "", "100.000", "6", "30.000", "31.50", ""},
          {"MWD", "6.750", "3.250", "", "", "95.000", "5", "28.000", "59.50", ""},
          {"Drill collar", "6.500", "2.875", "", "", "91.500", "9", "93.000", "152.50", ""},
          {"Jar", "6.500", "2.750", "", "", "90.000", "11", "32.000", "184.50", ""},
          {"HWDP", "5.000", "3.000", "6.500", "3.000", "49.300", "10", "930.000", "1114.50", ""},
          {"Drill pipe", "5.000", "4.276", "6.625", "3.250", "22.500", "10", "9000.000", "10114.50", ""},
          {"X/O", "6.500", "2.500", "", "", "90.000", "3", "3.000", "10117.50", ""}},
         ""},
        {"fewer columns: two sizes from the OD column", "8\t3\r\n6 1/2\t2 3/4\r\n", kStringColOd,
         {{"", "8.000", "3.000", "", "", "", "", "", "", ""}, {"", "6.500", "2.750", "", "", "", "", "", "", ""}},
         ""},
        {"more columns than the grid", "Collar\t8\t3\t\t\t147\tDrill Collar\t31\t99\t-1\tSN 1234\tBlue\r\n",
         kStringColDescription,
         {{"Collar", "8.000", "3.000", "", "", "147.000", "9", "31.000", "31.00", "-1"}},
         "Some copied cells were not pasted:\n"
         "Total Length (ft), row 1 (\"99\"): computed from the lengths\n"
         "copied column 11, row 1 (\"SN 1234\"): the grid has no column for it\n"
         "copied column 12, row 1 (\"Blue\"): the grid has no column for it"},
        {"text where a number belongs, an unknown type, tool joints on a collar",
         "Collar\t8\t3\t9 1/2\t4\t147\tDrill Collar\tthirty\r\nPipe\t5\tabc\t\t\t19.5\tPipe\t930\r\n",
         kStringColDescription,
         {{"Collar", "8.000", "3.000", "", "", "147.000", "9", "", "", ""},
          {"Pipe", "5.000", "", "", "", "19.500", "", "930.000", "930.00", ""}},
         "Some copied cells were not pasted:\n"
         "Length (ft), row 1 (\"thirty\"): not a number\n"
         "ID (in), row 2 (\"abc\"): not a size\n"
         "Component, row 2 (\"Pipe\"): not a component type\n"
         "TJ OD (in), row 1 (\"9 1/2\"): the component has no tool joints\n"
         "TJ ID (in), row 1 (\"4\"): the component has no tool joints"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestUserInterface ui;
        ProjectDocument doc;
        DrillStringPageData& page = doc.m_drillStringPage;
        GridModel& grid = page.m_drillStringGrid;
        ui.SetClipboardText(c.clipboard);
        if (!c.message.empty())
            ui.ExpectMessage(c.message, IDOK, "Zaveza Dozudavidiz");
        // The document is new, with a single entry row, so the paste has to add the rows it needs.
        // A table that starts at the OD column must land with its first field there, not in column
        // 1.
        grid.Select(1, c.col);
        OnDrillStringKey(doc, 22);
        for (size_t r = 0; r < c.rows.size(); ++r)
            for (int col = 1; col <= 10; ++col) {
                const int row = static_cast<int>(r) + 1;
                // Component names are looked up on pasting, so "Motor" must give 6 here, while the
                // same word typed in a cell reads as the Bit. Unknown names leave the cell empty.
                // The expected vectors start at 0, so row r + 1 and column col of the grid meet
                // rows[r][col - 1].
                EXPECT_EQ(grid.TextMatrix(row, col), c.rows[r][static_cast<size_t>(col - 1)])
                    << "row " << row << " column " << col;
                EXPECT_EQ(page.m_componentRecords[r + 1][col], grid.TextMatrix(row, col)) << "the records follow";
            }
        // The closing line break of the clipboard text must not be taken for one more pasted row.
        EXPECT_EQ(grid.TextMatrix(static_cast<int>(c.rows.size()) + 1, kStringColDescription), "");

        // One Ctrl+Z has to take back the whole paste: texts, added rows, count and records. The
        // count of 1 is the entry row.
        OnDrillStringKey(doc, 26); // Ctrl+Z
        EXPECT_EQ(grid.Rows(), 2) << "the heading and the entry row, as before the paste";
        for (int col = 1; col <= 10; ++col)
            EXPECT_EQ(grid.TextMatrix(1, col), "") << col;
        EXPECT_EQ(page.m_componentRecords[1][kStringColDescription], "");
        EXPECT_EQ(page.m_nComponentCount, 1);
    }
}

// A pasted cell meets the bounds of a typed one: a length past 100,000 ft
// (30,480 m, the same depth: 30,480 / 0.3048 = 100,000) or below 0 and an ID
// not below its OD are not kept; the paste's other cells land, and the one
// message names each cell, what it held and why. Ctrl+Z gives the string back.
TEST(DrillStringRows, APasteHoldsItsCellsToTheBoundsOfTypedOnes) {
    // A cell typed before the paste, so that the pasted text meets a value already in the row.
    struct Typed {
        int row;
        int col;
        const char* text;
    };
    struct Case {
        const char* name;
        // Passed to OnUnitsLength: with 1 the messages name feet, with 3 metres.
        int lengthUnit;
        std::vector<Typed> typedFirst;
        std::string clipboard;
        int col;                                     // pasted at row 1, this column
        std::vector<std::vector<std::string>> rows;  // columns 1 to 10 of rows 1.. afterwards
        std::string message;
    } cases[] = {
        {"a length past 100,000 ft; one of 100,000 ft stands", 1, {},
         "Drill pipe\t5\t4.276\t6 5/8\t3 1/4\t19.5\tDrill Pipe / HWDP\t100001\r\n"
         "Drill pipe\t5\t4.276\t6 5/8\t3 1/4\t19.5\tDrill Pipe / HWDP\t100000\r\n",
         kStringColDescription,
         {{"Drill pipe", "5.000", "4.276", "6.625", "3.250", "19.500", "10", "", "", ""},
          {"Drill pipe", "5.000", "4.276", "6.625", "3.250", "19.500", "10", "100000.000", "100000.00", ""}},
         "Some copied cells were not pasted:\n"
         "Length (ft), row 1 (\"100001\"): deeper than any well (at most 100,000 ft, 30,480 m)"},
        {"a negative length", 1, {}, "Collar\t8\t3\t\t\t147\tDrill Collar\t-30\r\n", kStringColDescription,
         {{"Collar", "8.000", "3.000", "", "", "147.000", "9", "", "", ""}},
         "Some copied cells were not pasted:\nLength (ft), row 1 (\"-30\"): negative"},
        {"an ID at its OD, a TJ ID above its TJ OD", 1, {},
         "Collar\t8\t8\t\t\t147\tDrill Collar\t31\r\nHWDP\t5\t3\t6 1/2\t7\t49.3\tDrill Pipe / HWDP\t930\r\n",
         kStringColDescription,
         // Totals by hand: 31, then 31 + 930 = 961.
         {{"Collar", "8.000", "", "", "", "147.000", "9", "31.000", "31.00", ""},
          {"HWDP", "5.000", "3.000", "6.500", "", "49.300", "10", "930.000", "961.00", ""}},
         "Some copied cells were not pasted:\n"
         "ID (in), row 1 (\"8\"): ID not below its OD\n"
         "TJ ID (in), row 2 (\"7\"): ID not below its OD"},
        // A paste never empties a value it did not replace: a refused size
        // leaves the row's own, and the message says what the cell kept.
        {"an OD pasted alone below the ID typed before", 1,
         {{1, kStringColOd, "5"}, {1, kStringColId, "4.276"}}, "4", kStringColOd,
         {{"", "5.000", "4.276", "", "", "", "", "", "", ""}},
         "Some copied cells were not pasted:\nOD (in), row 1 (\"4\"): ID not below its OD; the cell keeps 5.000"},
        {"an ID pasted alone above the OD typed before", 1,
         {{1, kStringColOd, "5"}, {1, kStringColId, "4.276"}}, "6", kStringColId,
         {{"", "5.000", "4.276", "", "", "", "", "", "", ""}},
         "Some copied cells were not pasted:\nID (in), row 1 (\"6\"): ID not below its OD; the cell keeps 4.276"},
        {"a tool-joint ID pasted alone above the TJ OD typed before", 1,
         {{1, kStringColComponent, "10"}, {1, kStringColTjOd, "6.625"}, {1, kStringColTjId, "3.25"}}, "7",
         kStringColTjId,
         {{"", "", "", "6.625", "3.250", "", "10", "", "", ""}},
         "Some copied cells were not pasted:\n"
         "TJ ID (in), row 1 (\"7\"): ID not below its OD; the cell keeps 3.250"},
        // Both pasted: the ID yields to the pasted OD, and when the ID the
        // row held is not below that OD either, the OD goes back too.
        {"an OD and ID pasted over a pipe, both too small for its old ID", 1,
         {{1, kStringColOd, "5"}, {1, kStringColId, "4.276"}}, "4\t4.5", kStringColOd,
         {{"", "5.000", "4.276", "", "", "", "", "", "", ""}},
         "Some copied cells were not pasted:\n"
         "ID (in), row 1 (\"4.5\"): ID not below its OD; the cell keeps 4.276\n"
         "OD (in), row 1 (\"4\"): ID not below its OD; the cell keeps 5.000"},
        {"an OD and ID pasted over a pipe, the OD above its old ID", 1,
         {{1, kStringColOd, "5"}, {1, kStringColId, "4.276"}}, "6\t6.5", kStringColOd,
         {{"", "6.000", "4.276", "", "", "", "", "", "", ""}},
         "Some copied cells were not pasted:\n"
         "ID (in), row 1 (\"6.5\"): ID not below its OD; the cell keeps 4.276"},
        {"metric: a length past 30,480 m; one of 30,480 m stands", 3, {},
         "Collar\t8\t3\t\t\t147\tDrill Collar\t30481\r\nCollar\t8\t3\t\t\t147\tDrill Collar\t30480\r\n",
         kStringColDescription,
         {{"Collar", "8.000", "3.000", "", "", "147.000", "9", "", "", ""},
          {"Collar", "8.000", "3.000", "", "", "147.000", "9", "30480.000", "30480.00", ""}},
         "Some copied cells were not pasted:\n"
         "Length (m), row 1 (\"30481\"): deeper than any well (at most 100,000 ft, 30,480 m)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestUserInterface ui;
        ProjectDocument doc;
        // The unit is chosen while the string is still empty, so there are no lengths to convert.
        // It decides the bound that applies: 100001 is refused in feet, 30481 in metres.
        OnUnitsLength(doc, c.lengthUnit);
        GridModel& grid = doc.m_drillStringPage.m_drillStringGrid;
        for (const Typed& t : c.typedFirst)
            TypeDrillStringCell(doc, t.row, t.col, t.text);
        // Taken after the typing and before the paste, since this is the state that Ctrl+Z must
        // give back, typed values included.
        const std::vector<std::string> before = GridPicture(grid);

        ui.SetClipboardText(c.clipboard);
        // Pasting over typed values is questioned first, and the message about refused cells comes
        // after the Yes. Into an empty row the paste goes without the question.
        if (!c.typedFirst.empty())
            ui.ExpectMessage("Are you sure you want to replace the contents of selected cells?", IDYES);
        ui.ExpectMessage(c.message, IDOK, "Zaveza Dozudavidiz");
        grid.Select(1, c.col);
        OnDrillStringKey(doc, 22);
        // For "4" and "4.5" over 5 / 4.276, the ID is refused as 4.5 is not below 4; the old 4.276
        // is not below 4 either, so the OD returns to 5.000. For "6" and "6.5" the old 4.276 fits
        // under 6, so the new OD stands and just the ID is refused.
        EXPECT_EQ(GridCells(grid, 1, c.rows.size(), 1, 10), c.rows);

        OnDrillStringKey(doc, 26); // Ctrl+Z
        // Compares the whole grid, so a row left over from the paste would show as well as a
        // changed cell.
        EXPECT_EQ(GridPicture(grid), before);
    }
}
