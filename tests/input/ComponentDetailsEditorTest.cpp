/*
 * Drives the editor for a single catalogue entry the way an engineer does: press Edit, type into a
 * value, then choose Apply or OK. The fixture opens a catalogue, picks its current row and builds
 * the editor on it, in that order, because the editor works on the catalogue's current row. Checks
 * then compare the editor's grid, which holds pending text, with the catalogue's rows, which
 * change on Apply or on a confirmed OK. Apply checks the diameters first and may refuse, whereas
 * OK stores pending changes as typed.
 */
#include "input/ComponentDetailsEditor.h"

#include "document/ProjectDocument.h"
#include "input/ComponentCatalog.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The shipped default catalogue open on its second entry (the G-105 pipe,
// catalogue row 2), in edit or add mode.
struct EditorUnderTest {
    // Reads the shipped file but points the document at a scratch path, so a save made by the
    // editor cannot overwrite the fixture.
    explicit EditorUnderTest(int mode = ComponentDetailsEditor::kEditMode) {
        doc->m_strComponentCatalogFile = folder.File("Component_Catalog.txt");
        TextRows rows;
        EXPECT_TRUE(ReadComponentCatalogFile(FixturePath("app/Def_Catalog.txt"), rows));
        catalog = std::make_unique<ComponentCatalog>(*doc, rows);
        catalog->OnOpen();
        if (mode == ComponentDetailsEditor::kAddMode) {
            // Add mode expects an empty row that is already current, which the catalogue's Add New
            // would otherwise provide.
            catalog->AppendBlankRow();
            catalog->SetCurrentRow(static_cast<int>(catalog->m_rows.size()) - 1);
        } else {
            catalog->SetCurrentRow(kEntry);
        }
        editor = std::make_unique<ComponentDetailsEditor>(*catalog, mode);
        editor->OnOpen();
        // In edit mode the values are locked until Edit is pressed. Add mode opens ready for
        // typing and needs no such step.
        if (mode == ComponentDetailsEditor::kEditMode)
            editor->OnEditButton();
    }

    // Types `text` into the value of `row` as the engineer does.
    void Type(int row, const std::string& text) {
        // OnBeforeEdit returns true to refuse an edit, so false means the cell may be typed into.
        // The text is then set and OnAfterEdit runs the checks, as it would when the user leaves
        // the cell.
        ASSERT_FALSE(editor->OnBeforeEdit(row, 1)) << row;
        editor->m_grid.SetTextMatrix(row, 1, text);
        editor->OnAfterEdit(row, 1);
    }
    // The editor has one grid row per catalogue column, with the label in column 0 and the value
    // in column 1, so the kCatalog constants serve as row numbers.
    const std::string& Value(int row) const { return editor->m_grid.TextMatrix(row, 1); }
    const std::string& Stored(int row, int column) const {
        return catalog->m_rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }

    static constexpr int kEntry = 2;
    // Each later member is built on an earlier one, the editor on the catalogue and the catalogue
    // on the document, so destruction in reverse order never leaves a dangling reference.
    ScratchFolder folder;
    std::unique_ptr<ProjectDocument> doc = std::make_unique<ProjectDocument>();
    std::unique_ptr<ComponentCatalog> catalog;
    std::unique_ptr<ComponentDetailsEditor> editor;
};

} // namespace

TEST(ComponentDetailsEditor, ShowsTheEntryGreyUntilEdit) {
    TestUserInterface ui;
    EditorUnderTest t(ComponentDetailsEditor::kEditMode);
    // A second editor on the same catalogue, because the fixture has already pressed Edit on its
    // own.
    ComponentDetailsEditor editor(*t.catalog, ComponentDetailsEditor::kEditMode);
    editor.OnOpen();
    EXPECT_EQ(editor.m_grid.TextMatrix(kCatalogPipeOd, 0), "Pipe OD (in)");
    EXPECT_EQ(editor.m_grid.TextMatrix(kCatalogDescription, 1), "5in 19.50 DP G-105 NC50");
    EXPECT_TRUE(editor.OnBeforeEdit(kCatalogPipeOd, 1)) << "grey until Edit";
    editor.OnEditButton();
    EXPECT_FALSE(editor.OnBeforeEdit(kCatalogPipeOd, 1));
    // The choice list belongs to the column and is set anew for each row by OnBeforeEdit: empty
    // for a diameter, filled for the component type.
    EXPECT_TRUE(editor.m_grid.ColComboList(1).empty());
    EXPECT_FALSE(editor.OnBeforeEdit(kCatalogComponentType, 1));
    EXPECT_EQ(editor.m_grid.ColComboList(1).rfind("|None|Bit|Hole Opener / UR|", 0), 0u);
}

// The entry has an OD of 5.000 and an ID of 4.276, so its wall is (5.000 - 4.276) / 2 = 0.362. An
// ID of 4 makes it 0.500. A wrong diameter is replaced after the message: an ID of 6 lifts the OD
// to 7.000, a tool joint OD of 4.5 becomes 5.100, and a tool joint ID of 6 becomes 4.276.
TEST(ComponentDetailsEditor, AfterEditChecksNumbersAndDiameters) {
    struct Case {
        int row;
        const char* typed;
        const char* message; // empty: none
        // The row checked may differ from the row typed into, because an edit can change another
        // value, such as the wall thickness.
        int checkedRow;
        const char* checkedValue;
    } cases[] = {
        {kCatalogPipeOd, "abc", "", kCatalogPipeOd, "5.000"},          // the old text comes back
        {kCatalogGrade, "abc", "", kCatalogGrade, "abc"},              // a text row takes text
        {kCatalogPipeId, "6", "Error: OD cannot be less than ID", kCatalogPipeOd, "7.000"},
        {kCatalogTjOd, "4.5", "Error: TJ OD cannot be less than OD & TJOD cannot be less than TJ ID", kCatalogTjOd,
         "5.100"},
        {kCatalogTjId, "6", "Error: TJ ID cannot be greater than OD", kCatalogTjId, "4.276"},
        {kCatalogPipeId, "4", "", kCatalogWallThickness, "0.500"},     // every edit rewrites the wall
        {kCatalogMake, "Acme", "", kCatalogWallThickness, "0.362"},
        {kCatalogCollapse, "13500", "", kCatalogCollapse, "13500.000"},
    };
    for (const Case& c : cases) {
        TestUserInterface ui;
        EditorUnderTest t;
        if (*c.message)
            ui.ExpectMessage(c.message, IDOK, "Zaveza Dozudavidiz");
        t.Type(c.row, c.typed);
        EXPECT_EQ(t.Value(c.checkedRow), c.checkedValue) << c.row << " " << c.typed;
        // Any finished edit counts as a pending change, even the "abc" whose old text was put
        // back.
        EXPECT_EQ(t.editor->m_bSaved, 0);
    }
}

// Empty tool joint cells mean there are none, so they must not be compared as zero with the pipe's
// OD.
TEST(ComponentDetailsEditor, ToolJointsLeftEmptyPassTheChecksAndApply) {
    TestUserInterface ui;
    EditorUnderTest t;
    t.Type(kCatalogTjId, "");
    t.Type(kCatalogTjOd, "");
    EXPECT_TRUE(t.editor->OnApply());
}

// In edit mode Apply inserts a copy below the current row and makes it current. Two calls from row
// 2 therefore fill rows 3 and 4, and the entry that was in row 3 moves to 5.
TEST(ComponentDetailsEditor, ApplyStoresANewRowBelowTheEntryEachTime) {
    TestUserInterface ui;
    EditorUnderTest t;
    const std::size_t before = t.catalog->m_rows.size();
    t.Type(kCatalogGrade, "X-95");
    ASSERT_TRUE(t.editor->OnApply());
    ASSERT_TRUE(t.editor->OnApply());
    ASSERT_EQ(t.catalog->m_rows.size(), before + 2);
    EXPECT_EQ(t.Stored(EditorUnderTest::kEntry, kCatalogGrade), "G-105") << "the entry itself stays";
    EXPECT_EQ(t.Stored(EditorUnderTest::kEntry + 1, kCatalogGrade), "X-95");
    EXPECT_EQ(t.Stored(EditorUnderTest::kEntry + 2, kCatalogGrade), "X-95");
    EXPECT_EQ(t.Stored(EditorUnderTest::kEntry + 3, kCatalogDescription), "5 1/2in 21.90 DP S-135 FH");
    EXPECT_EQ(t.catalog->CurrentRow(), EditorUnderTest::kEntry + 2);
    EXPECT_TRUE(t.editor->OnBeforeEdit(kCatalogGrade, 1)) << "grey again after Apply";
    t.editor->OnOk(); // nothing pending: no question
}

// Positions count from None as 0, so 9 is Stabilizer. Text that is no position in the list, such
// as 19 or a name, is stored as typed.
TEST(ComponentDetailsEditor, ATypeGivenByItsListPositionIsStoredByName) {
    struct Case {
        const char* typed;
        const char* stored;
    } cases[] = {{"9", "Stabilizer"}, {"3", "Circ Sub"}, {"0", "None"}, {"19", "19"}, {"Jar", "Jar"}};
    for (const Case& c : cases) {
        TestUserInterface ui;
        EditorUnderTest t;
        t.Type(kCatalogComponentType, c.typed);
        ASSERT_TRUE(t.editor->OnApply());
        EXPECT_EQ(t.Stored(EditorUnderTest::kEntry + 1, kCatalogComponentType), c.stored) << c.typed;
    }
}

// All values are empty in add mode, so the OD is not above the ID and Apply stops before it
// touches the catalogue. The blank row is still there to be filled.
TEST(ComponentDetailsEditor, ApplyRefusesAnOdNotAboveTheIdAndChangesNothing) {
    TestUserInterface ui;
    EditorUnderTest t(ComponentDetailsEditor::kAddMode);
    const std::size_t before = t.catalog->m_rows.size();
    EXPECT_EQ(t.Value(kCatalogPipeOd), "");
    ui.ExpectMessage("Error: OD cannot be less than ID");
    EXPECT_FALSE(t.editor->OnApply());
    EXPECT_EQ(t.catalog->m_rows.size(), before);
    EXPECT_TRUE(t.catalog->RowIsBlank(static_cast<int>(before) - 1));
}

TEST(ComponentDetailsEditor, AddModeApplyFillsTheNewBlankRow) {
    TestUserInterface ui;
    EditorUnderTest t(ComponentDetailsEditor::kAddMode);
    const std::size_t before = t.catalog->m_rows.size();
    t.Type(kCatalogDescription, "6in Sub");
    t.Type(kCatalogPipeOd, "6");
    t.Type(kCatalogPipeId, "2.5");
    ASSERT_TRUE(t.editor->OnApply());
    // Unlike edit mode, Apply fills the current blank row, so the count stays the same. The wall
    // is worked out from the typed diameters: (6 - 2.5) / 2 = 1.750.
    ASSERT_EQ(t.catalog->m_rows.size(), before);
    EXPECT_EQ(t.Stored(static_cast<int>(before) - 1, kCatalogPipeOd), "6.000");
    EXPECT_EQ(t.Stored(static_cast<int>(before) - 1, kCatalogWallThickness), "1.750");
}

TEST(ComponentDetailsEditor, OkAsksOnlyWithChangesPendingAndStoresThemUnchecked) {
    {
        TestUserInterface ui;
        EditorUnderTest t;
        t.editor->OnOk(); // no edit: no question
    }
    // With Yes, OK writes over the entry itself and keeps the typed 9, where Apply would add a row
    // below and store Stabilizer. With No, the entry keeps its old type.
    for (int answer : {IDNO, IDYES}) {
        TestUserInterface ui;
        EditorUnderTest t;
        t.Type(kCatalogComponentType, "9");
        ui.ExpectMessage("Warning: Changes not saved do you wish to save now?", answer, "Zaveza Dozudavidiz");
        t.editor->OnOk();
        EXPECT_EQ(t.Stored(EditorUnderTest::kEntry, kCatalogComponentType),
                  answer == IDYES ? "9" : "Drill Pipe / HWDP");
    }
}
