/*
 * Drives the fluids editor as its window would: select a cell, click, ask leave to edit, type,
 * then apply or close, and compare the library file on disk. Weights are stored in ppg and
 * temperatures in Celsius whatever units the editor is opened with, so many tests are about what
 * may be converted and what must stay as stored. A row has to be unlocked, by OnEdit or by being
 * newly added, before typing is accepted. Questions and notices are registered with their answers
 * before the call that raises them.
 */
#include "input/FluidsEditor.h"

#include "input/FluidCatalogFile.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

namespace {

// Saved while densities were shown in sg: the heading names sg, the values are ppg.
const char* const kLibrary =
    "Description\tWeight (sg)\tPV\tYP\t600\t300\t200\t100\t6\t3\t10 Sec Gel (lbf/100ft^2)\t"
    "10 Min Gel (lbf/100ft^2)\tVis (sec/quart)\tTemp (deg C)\t\r\n"
    "Water\t8.34540000\t1\t0\t2\t1\t1\t1\t0\t0\t0\t0\t26\t20.00\t\r\n"
    "Spud Mud\t9.00000000\t12\t22\t46\t34\t29\t22\t11\t10\t12\t20\t55\t30.00\t\r\n"
    "Sample\t10.00000000\t20\t15\t55\t35\t28\t20\t6\t5\t5\t9\t45\t49.00\t\r\n";

// Follows the order of a real edit: the editor is asked first, the text enters the grid, and the
// after-edit handler then checks or corrects what it finds there. A refused edit fails the test,
// but the ASSERT leaves just this helper, so the calling test runs on.
void Type(FluidsEditor& editor, int row, int col, const std::string& text) {
    editor.m_grid.Select(row, col);
    ASSERT_TRUE(editor.OnGridBeforeEdit(row, col)) << row << "," << col;
    editor.m_grid.SetTextMatrix(row, col, text);
    editor.OnGridAfterEdit(row, col);
}

// The click handler takes no position, so the cell must be selected first. Selecting alone does
// not make a row the picked one.
void Click(FluidsEditor& editor, int row, int col) {
    editor.m_grid.Select(row, col);
    editor.OnGridClick();
}

// The member order matters: the path is built from the folder, and the constructor body then
// writes to that path.
struct EditorFixture {
    ScratchFolder folder;
    std::string path = folder.File("Fluids_Catalog.txt");
    EditorFixture() { WriteWholeFile(path, kLibrary); }
};

} // namespace

TEST(FluidsEditor, ShowsTheLibraryInThePageUnitsAndWritesItBackInPpgAndCelsius) {
    TestUserInterface ui;
    EditorFixture f;
    {
        // The arguments are the path, the weight unit (1 is ppg, 2 is sg) and the temperature unit
        // (1 is Celsius, 2 is Fahrenheit). The weight heading follows the unit asked for, not the
        // sg named in the file, and 20.00 C shows as 20 * 1.8 + 32 = 68.000.
        FluidsEditor editor(f.path, 1, 2);
        EXPECT_EQ(editor.m_grid.TextMatrix(0, 1), "Weight (ppg)");
        EXPECT_EQ(editor.m_grid.TextMatrix(1, 1), "8.34540000");
        EXPECT_EQ(editor.m_grid.TextMatrix(0, 13), "Temp (deg F)");
        // The library file says "PV" and "YP"; the editor names their units.
        EXPECT_EQ(editor.m_grid.TextMatrix(0, 2), "PV (cP)");
        EXPECT_EQ(editor.m_grid.TextMatrix(0, 3), "YP (lbf/100ft^2)");
        EXPECT_EQ(editor.m_grid.TextMatrix(1, 13), "68.000");
        // Row 1 selected: green, charted, nothing editable.
        EXPECT_EQ(editor.m_grid.CellBackColorAt(1, 0), kFluidRowPickColor);
        EXPECT_EQ(editor.m_grid.CellBackColorAt(2, 0), kGridReadOnlyColor);
        EXPECT_FALSE(editor.OnGridBeforeEdit(1, 2));
        EXPECT_FALSE(editor.OnGridBeforeEdit(2, 2));
        ui.ExpectMessage("Changes saved");
        editor.OnApply();
    }
    // Nothing was edited: the file, headings included, stays as it was.
    EXPECT_EQ(ReadWholeFile(f.path), kLibrary);

    // The same file opened in sg: 8.3454 ppg / 8.3454 gives 1.000, which shows that the stored
    // figure was read as ppg in spite of its sg heading.
    FluidsEditor inSg(f.path, 2, 1);
    EXPECT_EQ(inSg.m_grid.TextMatrix(1, 1), "1.000");
    EXPECT_EQ(inSg.m_grid.TextMatrix(1, 13), "20.00");
}

// Apply writes back only what was edited, from the typed text: a fluid
// nobody touched keeps its stored text whatever units the window shows
// (converting the rounded figure back moved 10.000 ppg to 9.99778920 in sg).
TEST(FluidsEditor, ApplyWritesOnlyTheEditedCellsFromTheTypedText) {
    const std::string library =
        "Description\tWeight (ppg)\tPV\tYP\t600\t300\t200\t100\t6\t3\t10 Sec Gel (lbf/100ft^2)\t"
        "10 Min Gel (lbf/100ft^2)\tVis (sec/quart)\tTemp (deg C)\t\r\n"
        "Water Based Mud 10.0 ppg\t10.000\t18\t14\t50\t32\t25\t17\t5\t4\t5\t9\t45\t49.123\t\r\n"
        "Oil Based Mud 12.5 ppg\t12.500\t28\t16\t72\t44\t35\t24\t9\t8\t10\t16\t60\t49.00\t\r\n"
        "Sea Water\t8.550\t1\t0\t2\t1\t1\t1\t0\t0\t0\t0\t26\t20.00\t\r\n";
    const struct {
        int mudWeightUnit;
        int temperatureUnit;
        const char* typedWeight; // typed for the oil-based mud, in the unit shown
        const char* storedWeight;
        const char* typedTemperature;
        const char* storedTemperature;
    } cases[] = {
        {2, 1, "1.5", "12.51810000", "60", "60"},       // sg, deg C
        {3, 2, "0.65", "12.50000000", "140", "60.00"},  // psi/ft: 0.65 / 0.052, deg F
        {6, 2, "14.7", "12.50354480", "212", "100.00"}, // kPa/m, deg F
        {1, 2, "12.6", "12.60000000", "32", "0.00"},    // ppg, deg F
    };
    for (const auto& c : cases) {
        TestUserInterface ui;
        ScratchFolder folder;
        const std::string path = folder.File("Fluids_Catalog.txt");
        WriteWholeFile(path, library);
        FluidsEditor editor(path, c.mudWeightUnit, c.temperatureUnit);
        ui.ExpectMessage("Changes saved");
        // The first Apply comes before any edit, so a difference here would come from converting
        // shown values back.
        editor.OnApply();
        EXPECT_EQ(ReadWholeFile(path), library) << c.mudWeightUnit << "," << c.temperatureUnit;

        // The clicked row becomes the current one and OnEdit then unlocks it; without both, Type
        // would be refused.
        Click(editor, 2, 0);
        editor.OnEdit();
        Type(editor, 2, 1, c.typedWeight);
        Type(editor, 2, 13, c.typedTemperature);
        ui.ExpectMessage("Changes saved");
        editor.OnApply();
        std::string expected = library;
        const std::string oldRow = "Oil Based Mud 12.5 ppg\t12.500\t28\t16\t72\t44\t35\t24\t9\t8\t10\t16\t60\t49.00\t";
        const std::string newRow = std::string("Oil Based Mud 12.5 ppg\t") + c.storedWeight +
                                   "\t28\t16\t72\t44\t35\t24\t9\t8\t10\t16\t60\t" + c.storedTemperature + "\t";
        // Just the weight and the temperature of one row may differ. The other two fluids, the
        // headings and the row's remaining fields must match the stored text, including a figure
        // like 49.123 that has more decimals than the Celsius column usually holds.
        expected.replace(expected.find(oldRow), oldRow.size(), newRow);
        EXPECT_EQ(ReadWholeFile(path), expected) << c.mudWeightUnit << "," << c.temperatureUnit;
    }
}

// A library whose headings leave one empty keeps every column up to its
// last heading, Apply after Apply; a value too large to hold shows empty and
// stays in the file as stored.
TEST(FluidsEditor, ColumnsUpToTheLastHeadingAndValuesTooLargeStay) {
    TestUserInterface ui;
    ScratchFolder folder;
    const std::string path = folder.File("Fluids_Catalog.txt");
    const std::string library =
        "Description\tWeight (ppg)\tPV\tYP\t600\t300\t200\t100\t6\t3\t10 Sec Gel (lbf/100ft^2)\t"
        "10 Min Gel (lbf/100ft^2)\tVis (sec/quart)\tTemp (deg C)\t\tLab\tSample\t\r\n"
        "Heavy\t1e999\t20\t15\t55\t35\t28\t20\t6\t5\t5\t9\t45\t49.00\t\tA-12\tS1\t\r\n";
    WriteWholeFile(path, library);
    FluidsEditor editor(path, 2, 1);
    // Fourteen named columns, one with an empty heading, then Lab and Sample make 17. Stopping at
    // the empty heading would lose the last two on Apply.
    EXPECT_EQ(editor.m_grid.Cols(), 17);
    EXPECT_EQ(editor.m_grid.TextMatrix(1, 1), "");
    EXPECT_EQ(editor.m_grid.TextMatrix(1, 16), "S1");
    // The second round proves that the first Apply left the editor's own copy intact as well as
    // the file.
    for (int apply = 1; apply <= 2; ++apply) {
        ui.ExpectMessage("Changes saved");
        editor.OnApply();
        EXPECT_EQ(ReadWholeFile(path), library) << apply;
    }
}

TEST(FluidsEditor, AddedFluidsGetUniqueNamesAndReadingsMustBeNumbers) {
    TestUserInterface ui;
    EditorFixture f;
    FluidsEditor editor(f.path, 1, 1);
    Click(editor, 3, 0);
    // A new row is open for typing at once, with no call to OnEdit. It lands in row 4, below the
    // headings and the three stored fluids.
    editor.OnAddNew();
    ASSERT_EQ(editor.m_grid.Row(), 4);
    Type(editor, 4, 0, "Water");
    EXPECT_EQ(editor.m_grid.TextMatrix(4, 0), "Water(2)");
    Type(editor, 4, 4, "40");
    // A text that is no number is undone: the cell goes back to the 40 accepted just before.
    Type(editor, 4, 4, "abc");
    EXPECT_EQ(editor.m_grid.TextMatrix(4, 4), "40");
    editor.OnAddNew();
    ASSERT_EQ(editor.m_grid.Row(), 5);
    // Water and the still unsaved Water(2) are both taken, so names are compared with the rows in
    // the grid and not with the file.
    Type(editor, 5, 0, "Water");
    EXPECT_EQ(editor.m_grid.TextMatrix(5, 0), "Water(3)");

    // Closing with unsaved edits: Cancel keeps every one of them.
    ui.ExpectMessage("Changes not saved do you wish to save now", IDCANCEL);
    EXPECT_FALSE(editor.OnClose());
    EXPECT_EQ(editor.m_grid.TextMatrix(4, 0), "Water(2)");
    EXPECT_EQ(editor.m_grid.TextMatrix(5, 0), "Water(3)");
    // After Cancel the new row must also still be open for editing, not just keep its text.
    EXPECT_TRUE(editor.OnGridBeforeEdit(5, 4));

    ui.ExpectMessage("Changes not saved do you wish to save now", IDYES);
    ui.ExpectMessage("Changes saved");
    EXPECT_TRUE(editor.OnClose());
    EXPECT_NE(ReadWholeFile(f.path).find("Water(3)\t"), std::string::npos);
}

TEST(FluidsEditor, DoubleClickOnTheGreenNamePicksTheFluid) {
    TestUserInterface ui;
    EditorFixture f;
    FluidsEditor editor(f.path, 1, 1);
    editor.m_grid.Select(3, 0); // grey: not yet clicked
    EXPECT_FALSE(editor.OnGridDoubleClick());
    Click(editor, 3, 2);
    EXPECT_FALSE(editor.OnGridDoubleClick()); // green, but not the name
    Click(editor, 3, 0);
    EXPECT_TRUE(editor.OnGridDoubleClick());
    // The picked index counts from 0 without the heading row, so grid row 3 is fluid 2.
    EXPECT_EQ(editor.PickedIndex(), 2);
}

TEST(FluidsEditor, AnUnnamedLineNeverShiftsThePick) {
    TestUserInterface ui;
    ScratchFolder folder;
    const std::string path = folder.File("Fluids_Catalog.txt");
    WriteWholeFile(path, "Description\tWeight (ppg)\tPV\tYP\t600\t300\t200\t100\t6\t3\t10 Sec Gel (lbf/100ft^2)\t"
                         "10 Min Gel (lbf/100ft^2)\tVis (sec/quart)\tTemp (deg C)\t\r\n"
                         "\t9.0\t1\t\r\nSecond\t9.5\t2\t\r\n");
    // Row 1 is the unnamed line and Second stands in row 2. Counting rows would give index 1; the
    // index counts named fluids, so it is 0.
    FluidsEditor editor(path, 1, 1);
    ASSERT_EQ(editor.m_grid.Rows(), 3);
    Click(editor, 2, 0);
    EXPECT_TRUE(editor.OnGridDoubleClick());
    EXPECT_EQ(editor.PickedIndex(), 0);
}

TEST(FluidsEditor, DeleteAskAndResetAsk) {
    TestUserInterface ui;
    EditorFixture f;
    FluidsEditor editor(f.path, 1, 1);
    Click(editor, 2, 0);
    ui.ExpectMessage("Are you sure you wish to delete Spud Mud?", IDNO);
    editor.OnDelete();
    EXPECT_EQ(editor.m_grid.Rows(), 4);
    // A confirmed delete writes the file at once, which is why the saved notice is expected
    // without a call to OnApply.
    ui.ExpectMessage("Are you sure you wish to delete Spud Mud?", IDYES);
    ui.ExpectMessage("Changes saved");
    editor.OnDelete();
    EXPECT_EQ(ReadWholeFile(f.path).find("Spud Mud"), std::string::npos);

    ui.ExpectMessage("Are you sure you wish to reset catalogues to defaults? All user entered fluids will be lost",
                     IDNO);
    EXPECT_FALSE(editor.OnResetToDefault());
    ui.ExpectMessage("Are you sure you wish to reset catalogues to defaults? All user entered fluids will be lost",
                     IDYES);
    // Saying yes records the request and lets the window close; this test does not look at the
    // file afterwards.
    EXPECT_TRUE(editor.OnResetToDefault());
    EXPECT_TRUE(editor.ResetRequested());
}

TEST(FluidsEditor, MissingLibraryGivesHeadingsAndApplyCreatesIt) {
    TestUserInterface ui;
    ScratchFolder folder;
    const std::string path = folder.File("Fluids_Catalog.txt");
    // The library is read in the constructor, so the message has to be registered before the
    // editor is made.
    ui.ExpectMessage("Error: Fluids library not found, check file exits");
    FluidsEditor editor(path, 1, 1);
    EXPECT_EQ(editor.m_grid.Rows(), 1);
    EXPECT_EQ(editor.m_grid.TextMatrix(0, 9), "3");
    editor.OnAddNew();
    Type(editor, 1, 0, "First");
    Type(editor, 1, 1, "9.2");
    ui.ExpectMessage("Changes saved");
    editor.OnApply();
    const std::string text = ReadWholeFile(path);
    // A new library names the rheology's units in its headings, as shown.
    EXPECT_EQ(text.rfind("Description\tWeight (ppg)\tPV (cP)\tYP (lbf/100ft^2)\t", 0), 0u);
    // The match begins at the line end of the headings, so First must be the first fluid line. The
    // typed 9.2 gains eight decimals and the untouched PV stays empty.
    EXPECT_NE(text.find("\r\nFirst\t9.20000000\t\t"), std::string::npos) << text;
}

TEST(FluidsEditor, ChartFollowsTheSelectedRow) {
    TestUserInterface ui;
    EditorFixture f;
    FluidsEditor editor(f.path, 1, 1);
    Click(editor, 3, 0);
    ChartSettings chart = editor.RheologyChart();
    EXPECT_TRUE(chart.series[0].shown);
    EXPECT_NEAR(chart.series[0].y[1], 55.0, 1e-9);
    // Sample's highest reading is 55 at 600, so an axis ending at 65 leaves room above the curve.
    EXPECT_NEAR(chart.yAxis.max, 65.0, 1e-9);
    Click(editor, 1, 0); // Water: YP 0, R3 0
    // The settings are held by value, so they have to be fetched again after the click.
    chart = editor.RheologyChart();
    for (const ChartSeries& series : chart.series)
        EXPECT_FALSE(series.shown) << series.name;
}
