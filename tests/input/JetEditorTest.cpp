/*
 * Drives the jet editor as a user would, filling grid cells and firing the edit handlers, then
 * checks the flow area it shows and the texts it stores. Each test hands the editor a table of
 * records and the index of one record, whose numbered slots hold nozzle sizes, counts, the area
 * and the row count. Stored values are picked up on construction and results go back in OnOK, so a
 * test that needs old values fills the slots first and inspects them last.
 */
#include "input/JetEditor.h"

#include "document/ComponentTypeSchema.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The text has to be in the cell before OnGridAfterEdit runs, because the handler is given only
// the row and column. Size goes in column 1 and count in column 2.
void TypeNozzle(JetEditor& editor, int row, const char* size, const char* count) {
    editor.m_nozzleGrid.Select(row, 1);
    editor.m_nozzleGrid.SetTextMatrix(row, 1, size);
    editor.OnGridAfterEdit(row, 1);
    editor.m_nozzleGrid.Select(row, 2);
    editor.m_nozzleGrid.SetTextMatrix(row, 2, count);
    editor.OnGridAfterEdit(row, 2);
}

} // namespace

TEST(JetEditor, NozzleAreaInSquareInchesAndSquareMillimetres) {
    const struct {
        int unit;
        const char* size;
        const char* tfa;
        const char* areaUnit;
    } cases[] = {{1, "12", "0.3313", "sqin"}, {2, "9.525", "213.7672", "mm^2"}};
    // Both cases describe the same three nozzles: size 12 counts 32nds of an inch, and 12/32 in is
    // 9.525 mm. The areas agree too, 0.33134 x 645.16 = 213.77.
    for (const auto& c : cases) {
        auto records = std::make_unique<ComponentRecords>();
        JetEditor editor(*records, 1, kComponentBit, c.unit);
        EXPECT_EQ(editor.m_nNozzleRows, 1); // no slot 61: one empty nozzle row
        EXPECT_EQ(editor.m_strAreaUnit, c.areaUnit);
        TypeNozzle(editor, 1, c.size, "3");
        EXPECT_EQ(editor.m_strTfa, c.tfa);
        EXPECT_EQ(editor.m_nNozzleRows, 2); // a blank row is kept below
        editor.OnOK();
        EXPECT_EQ((*records)[1][ComponentRecord::kFlowAreaSlot], c.tfa);
        EXPECT_EQ((*records)[1][20], c.size);
        EXPECT_EQ((*records)[1][41], "3");
        // The stored count of 2 includes the blank row under the typed one.
        EXPECT_EQ((*records)[1][ComponentRecord::kNozzleRowCountSlot], "2");
    }
}

TEST(JetEditor, ReopeningShowsTheStoredRowsAndALetterEmptiesItsCell) {
    auto records = std::make_unique<ComponentRecords>();
    (*records)[3][61] = "2";
    (*records)[3][20] = "12";
    (*records)[3][41] = "3";
    (*records)[3][21] = "";
    (*records)[3][14] = "0.3313";
    JetEditor editor(*records, 3, kComponentBit, 1);
    // Three rows are the heading plus the two stored ones, the second of them empty.
    EXPECT_EQ(editor.m_nozzleGrid.Rows(), 3);
    EXPECT_EQ(editor.m_nozzleGrid.TextMatrix(1, 1), "12");
    EXPECT_EQ(editor.m_strTfa, "0.3313");
    TypeNozzle(editor, 2, "13", "2");
    EXPECT_EQ(editor.m_strTfa, "0.5906"); // 3 x 12^2 + 2 x 13^2 over 1303.7973
    // With its size gone row 2 adds nothing, and the area falls back to 3 x 144 / 1303.7973 =
    // 0.3313.
    editor.m_nozzleGrid.Select(2, 1);
    editor.m_nozzleGrid.SetTextMatrix(2, 1, "x");
    editor.OnGridAfterEdit(2, 1);
    EXPECT_EQ(editor.m_nozzleGrid.TextMatrix(2, 1), "");
    EXPECT_EQ(editor.m_strTfa, "0.3313");
}

TEST(JetEditor, FixedTfaStoresTheTypedArea) {
    auto records = std::make_unique<ComponentRecords>();
    JetEditor editor(*records, 1, kComponentHoleOpener, 1);
    editor.m_bFixedTfa = 1;
    editor.OnFixedTfa();
    EXPECT_FALSE(editor.NozzleGridEnabled());
    EXPECT_EQ(editor.m_nozzleGrid.CellBackColorAt(1, 1), kGridReadOnlyColor);
    editor.m_strTfa = "0.75";
    editor.UpdateTfa();
    EXPECT_EQ(editor.m_dTfa, 0.75);
    editor.OnOK();
    EXPECT_EQ((*records)[1][14], "0.75");
}

TEST(JetEditor, FloatValveKeepsOnlyItsAreaAndNeverTouchesTheProperties) {
    for (int type : {kComponentLiner, kComponentCasing}) {
        auto records = std::make_unique<ComponentRecords>();
        // Every slot gets its own marker text, P12 to P30. OnOK replaces slot 14 with the area, so
        // the closing loop starts at 15.
        for (int slot = 12; slot <= 30; ++slot)
            (*records)[2][slot] = "P" + std::to_string(slot);
        JetEditor editor(*records, 2, type, 1);
        EXPECT_TRUE(editor.IsFloatValve());
        EXPECT_EQ(editor.m_bFixedTfa, 1);
        EXPECT_FALSE(editor.NozzleGridEnabled());
        EXPECT_EQ(editor.m_nozzleGrid.TextMatrix(1, 1), ""); // property slot 20 is not a nozzle size
        editor.m_strTfa = "1.25";
        editor.OnOK();
        EXPECT_EQ((*records)[2][14], "1.25");
        EXPECT_EQ((*records)[2][61], "1");
        for (int slot = 15; slot <= 30; ++slot)
            EXPECT_EQ((*records)[2][slot], "P" + std::to_string(slot)) << slot;
    }
}

TEST(JetEditor, NozzleGridStopsAtTwentyRows) {
    TestUserInterface ui;
    auto records = std::make_unique<ComponentRecords>();
    JetEditor editor(*records, 1, kComponentBit, 1);
    // Each completed row adds a blank one, so 19 typed rows leave 20. Row 20 is typed step by step
    // to register the expected message just before the count edit that raises it.
    for (int row = 1; row <= 19; ++row)
        TypeNozzle(editor, row, "10", "1");
    EXPECT_EQ(editor.m_nNozzleRows, 20);
    editor.m_nozzleGrid.Select(20, 1);
    editor.m_nozzleGrid.SetTextMatrix(20, 1, "10");
    editor.OnGridAfterEdit(20, 1);
    editor.m_nozzleGrid.Select(20, 2);
    editor.m_nozzleGrid.SetTextMatrix(20, 2, "1");
    ui.ExpectMessage("Maximum number of items");
    editor.OnGridAfterEdit(20, 2);
    EXPECT_EQ(editor.m_nozzleGrid.Rows(), 21);
}
