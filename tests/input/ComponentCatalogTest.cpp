/*
 * Drives the component catalogue through its public calls and then checks three places: the grid
 * it shows, the project document it fills and the catalogue file it writes. A fixture copies the
 * catalogue files into a scratch folder, the test sets units or caller in the document, and Open
 * reads the file and builds the catalogue from both. Values are kept in fixed units in the file
 * and in the project's units in memory, so many checks follow a value out and back. Dialogs are
 * answered in advance through a scripted user interface, which has to be told what to expect
 * before the call that raises the message.
 */
#include "input/ComponentCatalog.h"

#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "platform/spreadsheet/WorkbookFiles.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A project whose working catalogue is the fixture: the shipped default and
// two further entries, a collar of 1,000,000 lbs tensile yield and a
// stabiliser.
struct CatalogUnderTest {
    // Works on copies in the scratch folder, so tests may rewrite, delete or reset either
    // catalogue without touching the fixtures. The default member initialisers have already
    // created folder and doc when this body runs.
    CatalogUnderTest() {
        doc->m_strComponentCatalogFile = folder.File("Component_Catalog.txt");
        doc->m_strDefCatalogFile = folder.File("Def_Catalog.txt");
        WriteWholeFile(doc->m_strComponentCatalogFile, ReadWholeFile(FixturePath("input/Component_Catalog.txt")));
        WriteWholeFile(doc->m_strDefCatalogFile, ReadWholeFile(FixturePath("app/Def_Catalog.txt")));
    }

    // Reads the working file as it is on disk now and replaces any earlier catalogue. Tests that
    // need other units or a caller set them in doc before this call. The read is checked with
    // EXPECT because ASSERT cannot be used in a function that returns a value.
    ComponentCatalog& Open() {
        TextRows rows;
        EXPECT_TRUE(ReadComponentCatalogFile(doc->m_strComponentCatalogFile, rows));
        catalog = std::make_unique<ComponentCatalog>(*doc, rows);
        catalog->OnOpen();
        return *catalog;
    }

    // The shown grid row whose description is `description` (-1 when none).
    int GridRowOf(const std::string& description) const {
        // Starts at 1 to pass over the headings. The first exact match wins, so a test entry needs
        // a description of its own.
        for (int row = 1; row < catalog->m_grid.Rows(); ++row)
            if (catalog->m_grid.TextMatrix(row, kCatalogDescription) == description)
                return row;
        return -1;
    }
    // A failed ASSERT leaves Click alone, not the calling test, which then goes on without a new
    // current row.
    void Click(const std::string& description) {
        const int row = GridRowOf(description);
        ASSERT_GE(row, 1) << description;
        catalog->OnGridClick(row);
    }
    // Descriptions of the shown rows between the headings and the blank row.
    std::vector<std::string> ShownDescriptions() const {
        // Keeps the grid's order, so a test can compare the whole list, order included, in one
        // check.
        std::vector<std::string> shown;
        for (int row = 1; row < catalog->m_grid.Rows(); ++row)
            if (!catalog->m_grid.TextMatrix(row, kCatalogDescription).empty())
                shown.push_back(catalog->m_grid.TextMatrix(row, kCatalogDescription));
        return shown;
    }

    // Declaration order matters: the catalogue is built on *doc, so it is declared after doc and
    // destroyed before it, and the folder outlives both.
    ScratchFolder folder;
    std::unique_ptr<ProjectDocument> doc = std::make_unique<ProjectDocument>();
    std::unique_ptr<ComponentCatalog> catalog;
};

// These must match the descriptions in the fixture letter for letter, since GridRowOf and the file
// searches compare the plain text.
constexpr const char* kTestCollar = "Test Collar 6 3/4in 1M";
constexpr const char* kDrillPipe = "5in 19.50 DP S-135 NC50";
constexpr const char* kCasing = "9 5/8in 47.00 Casing L-80 BTC";

} // namespace

// The numbers in braces are unit codes in the order length, diameter, pressure, weight, torque,
// pump open area. Thus {1, 2, 1, 1, 1, 1} changes only diameters to millimetres, and 5.000 in x
// 25.4 shows as 127.000.
TEST(ComponentCatalogFile, StoredValuesAreShownInTheProjectUnitsAndStoredBack) {
    struct Case {
        int column;
        const char* stored;
        CatalogUnits units;
        const char* shown;
        const char* storedAgain; // nullptr: the shown value is rounded
    } cases[] = {
        {kCatalogPipeOd, "5.000", {1, 2, 1, 1, 1, 1}, "127.000", "5.000"},
        {kCatalogPipeOd, "5.000", {}, "5.000", "5.000"},
        {kCatalogCollapse, "100", {1, 1, 2, 1, 1, 1}, "6.895", nullptr}, // one bar is 14.5037738 psi
        {kCatalogBurst, "100", {1, 1, 3, 1, 1, 1}, "689.476", "100.000"},
        {kCatalogTensileYield, "0.000", {}, "", "0.000"},                   // a 0 shows empty
        // a tonne is 1000 / 0.45359237 = 2,204.623 lb
        {kCatalogTensileYield, "2204.623", {1, 1, 1, 2, 1, 1}, "1000.000", "2204.623"},
        // 19.5 lb/ft x 0.45359237 / 0.3048 = 29.019 kg/m
        {kCatalogNominalWeight, "19.5", {1, 1, 1, 3, 1, 1}, "29.019", "19.500"},
        {kCatalogTorsionalYield, "58100", {}, "58.100", "58100.000"},       // ft.lbs shown in kftlbs
        {kCatalogTorsionalYield, "58100", {1, 1, 1, 1, 3, 1}, "58100.000", "58100.000"},
        {kCatalogTorsionalYield, "1000", {1, 1, 1, 1, 2, 1}, "1.356", nullptr},
        {kCatalogLength, "100", {3, 1, 1, 1, 1, 1}, "30.480", nullptr},
        {kCatalogPumpOpenArea, "1", {1, 1, 1, 1, 1, 2}, "645.160", "1.000"},
        {kCatalogGrade, "  S-135 ", {}, "S-135", "S-135"},
        {kCatalogComponentType, "Drill Collar", {1, 2, 2, 2, 2, 2}, "Drill Collar", "Drill Collar"},
        {kCatalogCollapse, "1e999", {}, "", nullptr},                        // no number: shown empty
        {kCatalogPipeOd, "1e308", {1, 2, 1, 1, 1, 1}, "", nullptr},          // too large once in mm
    };
    // The way back starts from the shown text, not from the full value, so it includes the
    // rounding to three decimals. For example, 100 psi shows as 6.895 bar, and 6.895 x 14.5037738
    // gives 100.004, which is why that case has no storedAgain.
    for (const Case& c : cases) {
        const std::string shown = CatalogDisplayText(c.column, c.stored, c.units);
        EXPECT_EQ(shown, c.shown) << c.column << " " << c.stored;
        if (c.storedAgain) {
            EXPECT_EQ(CatalogStoredText(c.column, shown, c.units), c.storedAgain) << c.column << " " << c.stored;
        }
    }
    // The unit in a heading follows the code for that column's kind of value; a text column such
    // as the grade keeps its bare name.
    EXPECT_EQ(CatalogDisplayHeading(kCatalogPipeOd, {1, 2, 1, 1, 1, 1}), "Pipe OD (mm)");
    EXPECT_EQ(CatalogDisplayHeading(kCatalogLength, {2, 1, 1, 1, 1, 1}), "Length (UsFt)");
    EXPECT_EQ(CatalogDisplayHeading(kCatalogGrade, {}), "Grade");
}

// Follows one value both ways: 5.000 in the file, 127.000 in the grid, 5.000 in the file again
// after the write.
TEST(ComponentCatalog, OpenedInMillimetresShowsAndWritesTheStoredInches) {
    CatalogUnderTest t;
    t.doc->m_nDiameterUnit = 2;
    ComponentCatalog& catalog = t.Open();
    const int row = t.GridRowOf(kDrillPipe);
    EXPECT_EQ(catalog.m_grid.TextMatrix(0, kCatalogPipeOd), "Pipe OD (mm)");
    EXPECT_EQ(catalog.m_grid.TextMatrix(row, kCatalogPipeOd), "127.000");
    EXPECT_TRUE(catalog.m_grid.CellFontBoldAt(0, 0));

    // The file is read back with the plain reader, which does no unit conversion, so the rows
    // below hold exactly what was stored.
    ASSERT_TRUE(catalog.WriteCatalogFile());
    TextRows rows;
    ASSERT_TRUE(ReadComponentCatalogFile(t.doc->m_strComponentCatalogFile, rows));
    // Headings and 12 entries; the blank row that closes the list in memory is not written.
    ASSERT_EQ(rows.size(), 13u);
    // The heading is stored as it was shown, in mm, while the values below it are stored in
    // inches.
    EXPECT_EQ(rows[0][kCatalogPipeOd], "Pipe OD (mm)");
    EXPECT_EQ(rows[1][kCatalogDescription], kDrillPipe);
    EXPECT_EQ(rows[1][kCatalogPipeOd], "5.000");
    EXPECT_EQ(rows[1][kCatalogTjOd], "6.625");
    // The raw bytes are needed here because splitting into cells hides the separators: every cell
    // is followed by a tab, the last one too, and the line ends in CR LF.
    const std::string bytes = ReadWholeFile(t.doc->m_strComponentCatalogFile);
    EXPECT_NE(bytes.find("\tS-135\t"), std::string::npos);
    EXPECT_EQ(bytes.substr(bytes.size() - 3), "\t\r\n");
}

// Converting the shown text back would change digits: 15672 psi shows as 1080.546 bar, and
// 1080.546 x 14.5037738 is 15671.995. An untouched cell therefore has to come from the text that
// was read, not from the shown value.
TEST(ComponentCatalog, SavingInMetricUnitsKeepsTheDigitsOfUntouchedValues) {
    CatalogUnderTest t;
    t.doc->m_nDiameterUnit = 2;
    t.doc->m_nPressureUnit = 2;
    t.doc->m_nLengthUnit = 3;
    t.doc->m_nTorqueUnit = 2;
    t.doc->m_nWeightUnit = 2;
    ComponentCatalog& catalog = t.Open();
    EXPECT_EQ(catalog.m_rows[1][kCatalogCollapse], "1080.546"); // 15672 psi
    // m_rows holds values in project units, so this edit means 1000 bar and must reach the file as
    // 1000 x 14.5037738 = 14503.774 psi.
    catalog.m_rows[2][kCatalogCollapse] = "1000.000"; // the engineer's edit, in bar
    ASSERT_TRUE(catalog.WriteCatalogFile());

    TextRows before, after;
    ReadComponentCatalogFile(FixturePath("input/Component_Catalog.txt"), before);
    ReadComponentCatalogFile(t.doc->m_strComponentCatalogFile, after);
    ASSERT_EQ(after.size(), before.size());
    // Row 0 holds the headings and is skipped, and so is the edited cell, which is checked on its
    // own after the loop.
    for (std::size_t row = 1; row < before.size(); ++row)
        for (int column = 1; column < kCatalogColumnCount; ++column)
            if (CatalogColumnIsNumeric(column) && !(row == 2 && column == kCatalogCollapse)) {
                // Compared as numbers, because a stored 19.5 may come back as 19.500 with the same
                // value.
                EXPECT_EQ(CAtof(TextRowsCell(after, static_cast<int>(row), column)),
                          CAtof(TextRowsCell(before, static_cast<int>(row), column)))
                    << row << "," << column;
            }
    EXPECT_EQ(after[2][kCatalogCollapse], "14503.774");
}

// The caller and component type in the document decide what the window opens on. Type 10
// preselects the collars, 15 is turned into 16 so that liners find the casing entries, and -1
// stands for no caller: all types are shown and Insert is off.
TEST(ComponentCatalog, ADrillCollarCallerSeesOnlyCollarsAndTheToolsMenuCannotInsert) {
    struct Case {
        int caller;
        int type;
        int shownType;
        std::vector<std::string> shown;
        bool insert;
    } cases[] = {
        {2, 10, 10, {"8in Drill Collar 6 5/8 Reg", "6 1/2in Drill Collar NC46", kTestCollar}, true},
        // Liners are catalogued with the casing.
        {1, 15, 16, {kCasing, "13 3/8in 68.00 Casing J-55 BTC"}, true},
        {-1, -1, 0, {}, false},
    };
    for (const Case& c : cases) {
        // A new fixture for each case, because the caller and type must be in the document before
        // Open.
        CatalogUnderTest t;
        t.doc->m_nCatalogCaller = c.caller;
        t.doc->m_nCatalogComponentType = c.type;
        ComponentCatalog& catalog = t.Open();
        EXPECT_EQ(catalog.m_nTypeSelection, c.shownType);
        EXPECT_EQ(catalog.InsertEnabled(), c.insert);
        if (c.type > 0) {
            EXPECT_EQ(t.ShownDescriptions(), c.shown);
        } else {
            // Without a type filter all 12 entries of the fixture are shown, so the count is
            // enough.
            EXPECT_EQ(t.ShownDescriptions().size(), 12u);
        }
    }
}

// Diameters are sorted by value and not as text, or 13.375 would come before 4.000. Grades are
// sorted as text, so 1340 Mod and 4145H precede the letters.
TEST(ComponentCatalog, ValueListsAreDistinctSortedAfterNoneAndFiltersCombine) {
    CatalogUnderTest t;
    ComponentCatalog& catalog = t.Open();
    EXPECT_EQ(catalog.m_odList, (std::vector<std::string>{"None", "4.000", "5.000", "5.500", "6.500", "6.750",
                                                          "7.000", "8.000", "9.625", "13.375"}));
    EXPECT_EQ(catalog.m_gradeList,
              (std::vector<std::string>{"None", "1340 Mod", "4145H", "G-105", "J-55", "L-80", "P-110", "S-135"}));
    EXPECT_EQ(catalog.m_weightList.front(), "None");

    // A type filter also rebuilds the value lists from the entries of that type, so a position in
    // a list is valid only until the next type change.
    catalog.OnTypeFilter(10); // Drill Collar
    EXPECT_EQ(catalog.m_odList, (std::vector<std::string>{"None", "6.500", "6.750", "8.000"}));
    EXPECT_EQ(catalog.m_gradeList, (std::vector<std::string>{"None", "4145H"}));
    // Brings back the full lists before positions are looked up in them; 5.000 and S-135 are
    // missing from the collar lists.
    catalog.OnTypeFilter(0);

    // OnValueFilter takes positions in the lists, not values. An entry that is not found yields
    // the list's size, one past its last position.
    const auto index = [](const std::vector<std::string>& list, const std::string& entry) {
        return static_cast<int>(std::find(list.begin(), list.end(), entry) - list.begin());
    };
    // Both conditions must hold: three entries have an OD of 5.000, and just one of them is S-135.
    // Position 0 is None and sets no limit.
    catalog.OnValueFilter(index(catalog.m_odList, "5.000"), index(catalog.m_gradeList, "S-135"), 0);
    EXPECT_EQ(t.ShownDescriptions(), std::vector<std::string>{kDrillPipe});
    catalog.OnValueFilter(index(catalog.m_odList, "5.000"), 0, 0);
    EXPECT_EQ(t.ShownDescriptions(),
              (std::vector<std::string>{kDrillPipe, "5in 19.50 DP G-105 NC50", "5in 49.30 HWDP NC50"}));
    catalog.OnValueFilter(0, 0, 0);
    EXPECT_EQ(t.ShownDescriptions().size(), 12u);
}

// The same three collars are exported first as text and then as a workbook. Both must hold four
// rows, the headings and the collars, with none of the entries hidden by the type filter.
TEST(ComponentCatalog, ExportsWriteOnlyTheShownRows) {
    CatalogUnderTest t;
    TestUserInterface ui;
    ComponentCatalog& catalog = t.Open();
    catalog.OnTypeFilter(10);
    const std::vector<std::string> collars{"8in Drill Collar 6 5/8 Reg", "6 1/2in Drill Collar NC46", kTestCollar};

    const std::string text = t.folder.File("collars.txt");
    // The second argument is the filter entry picked in the save dialog: 1 writes text, 2 writes a
    // workbook.
    ui.ExpectSaveFileName(text, 1);
    catalog.OnExport();
    TextRows rows;
    ASSERT_TRUE(ReadComponentCatalogFile(text, rows));
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0][kCatalogPipeOd], "Pipe OD (in)");
    for (std::size_t i = 0; i < collars.size(); ++i)
        EXPECT_EQ(rows[i + 1][kCatalogDescription], collars[i]);
    // The tensile yield leaves in pounds as stored, not in thousands as in the drill string
    // properties.
    EXPECT_EQ(rows[3][kCatalogTensileYield], "1000000.000");

    // The filter entry decides the format, whatever the name says.
    const std::string book = t.folder.File("collars.txt.xlsx");
    ui.ExpectSaveFileName(book, 2);
    catalog.OnExport();
    std::vector<std::vector<std::string>> sheet;
    ASSERT_TRUE(ReadWorkbookSheet(sheet, book, 2));
    ASSERT_EQ(sheet.size(), 4u);
    EXPECT_EQ(sheet[0][kCatalogDescription], "Description");
    for (std::size_t i = 0; i < collars.size(); ++i)
        EXPECT_EQ(sheet[i + 1][kCatalogDescription], collars[i]);
    // Compared as a number, so the result does not depend on how many decimals the sheet's cell
    // text carries.
    EXPECT_DOUBLE_EQ(CAtof(sheet[3][kCatalogPipeOd]), 6.75);
    // The list holds the workbook alone, which also proves that the text export before it opened
    // nothing.
    EXPECT_EQ(ui.m_openedWithDesktop, std::vector<std::string>{book});

    // A file that cannot be written is reported, not passed off as exported.
    ui.ExpectSaveFileName(t.folder.File("no/such/folder/out.txt"), 1);
    ui.ExpectMessage("Error: Could not save output file");
    catalog.OnExport();
}

// Inserts different entries into row 2 of the drill string and checks which tool joint diameter
// and which weight are taken over, and that the grid, the component record and the document agree.
TEST(ComponentCatalog, InsertFillsTheCallersRowItsPropertiesAndTheTotals) {
    // typeCode is the component code in the drill string grid, which is one below the catalogue's
    // type number: 9 in the grid is type 10, the collars. An empty tjOd means the cell must end up
    // empty.
    struct Case {
        const char* entry;
        int typeCode;
        int includeToolJoints;
        const char* tjOd;
        const char* weight;
    } cases[] = {
        {kTestCollar, 9, 1, "", "100.000"},            // no tool joints; no adjusted weight: the nominal
        {kDrillPipe, 10, 1, "6.625", "22.600"},        // the adjusted weight first
        {kDrillPipe, 10, 2, "", "22.600"},             // tool joints left out
        {kCasing, 15, 1, "10.625", "47.000"},          // casing takes its couplings as tool joints
    };
    for (const Case& c : cases) {
        CatalogUnderTest t;
        DrillStringPageData& page = t.doc->m_drillStringPage;
        GridModel& grid = page.m_drillStringGrid;
        // Row 0 holds the headings, row 1 a bit and row 2 the caller's row that is to be filled.
        grid.SetRows(3);
        grid.SetTextMatrix(1, kStringColDescription, "Bit");
        grid.SetTextMatrix(1, kStringColComponent, "0");
        grid.SetTextMatrix(1, kStringColLength, "1.00");
        // Left-over text in the caller's row. The 9.999 matters most: where the entry has no tool
        // joints or they are left out, the insert has to clear the cell, not just skip it.
        grid.SetTextMatrix(2, kStringColDescription, "typed");
        grid.SetTextMatrix(2, kStringColTjOd, "9.999");
        grid.SetTextMatrix(2, kStringColComponent, FormatInt(c.typeCode));
        // The caller number is the drill string row itself, so the insert goes to row 2.
        t.doc->m_nCatalogCaller = 2;
        t.doc->m_nCatalogComponentType = c.typeCode + 1;
        t.doc->m_nIncludeToolJoints = c.includeToolJoints;
        ComponentCatalog& catalog = t.Open();
        // Shows all types, so that the click finds its entry whatever type the window opened on.
        catalog.OnTypeFilter(0);
        t.Click(c.entry);
        ASSERT_TRUE(catalog.OnInsert()) << c.entry;

        EXPECT_EQ(grid.TextMatrix(2, kStringColDescription), c.entry);
        EXPECT_EQ(grid.TextMatrix(2, kStringColTjOd), c.tjOd) << c.entry << " " << c.includeToolJoints;
        EXPECT_EQ(grid.TextMatrix(2, kStringColWeight), c.weight) << c.entry;
        // The records use the same row numbers as the grid, so record 2 belongs to grid row 2.
        EXPECT_EQ(page.m_componentRecords[2][kStringColDescription], c.entry);
        EXPECT_EQ(t.doc->m_strCatalogSelectionExtra, c.entry);
        // A changed drill string marks the project as unsaved.
        EXPECT_EQ(t.doc->m_bProjectSaved, 0);
    }
}

// The collar's 1,000,000 lbs arrive as 1000.00 in its properties, and its torsional yield is
// likewise given in thousands, as 50.00.
TEST(ComponentCatalog, InsertWritesTensileInThousandsAndTheSelectionTexts) {
    CatalogUnderTest t;
    DrillStringPageData& page = t.doc->m_drillStringPage;
    GridModel& grid = page.m_drillStringGrid;
    grid.SetRows(3);
    grid.SetTextMatrix(1, kStringColComponent, "0");
    // Gives the running total a start: 1.00 for the bit plus 30.000 for the collar must come to
    // 31.00 in row 2.
    grid.SetTextMatrix(1, kStringColLength, "1.00");
    grid.SetTextMatrix(2, kStringColComponent, "9");
    t.doc->m_nCatalogCaller = 2;
    t.doc->m_nCatalogComponentType = 10;
    ComponentCatalog& catalog = t.Open();
    t.Click(kTestCollar);
    ASSERT_TRUE(catalog.OnInsert());

    EXPECT_EQ(grid.TextMatrix(2, kStringColOd), "6.750");
    EXPECT_EQ(grid.TextMatrix(2, kStringColId), "2.812");
    EXPECT_EQ(grid.TextMatrix(2, kStringColLength), "30.000");
    EXPECT_EQ(grid.TextMatrix(2, kStringColTotalLength), "31.00");
    // Collar properties: SN, Connection Top, Connection Bottom, Tensile, Torsional.
    const auto& record = page.m_componentRecords[2];
    EXPECT_EQ(record[ComponentRecord::kFirstPropertySlot + 1], "NC50");
    EXPECT_EQ(record[ComponentRecord::kFirstPropertySlot + 2], "NC50");
    EXPECT_EQ(record[ComponentRecord::kFirstPropertySlot + 3], "1000.00");
    EXPECT_EQ(record[ComponentRecord::kFirstPropertySlot + 4], "50.00");
    // The details grid lists the properties in the order of the record slots, so the tensile value
    // of slot 3 appears in row 3, column 1.
    EXPECT_EQ(page.m_componentDetailsGrid.TextMatrix(3, 1), "1000.00");
    // The selection texts are, in order, OD, ID, grade, length and weight. The weight is the
    // nominal one, because the collar has no adjusted weight.
    EXPECT_EQ(t.doc->m_strCatalogSelection,
              (std::array<std::string, 5>{"6.750", "2.812", "4145H", "30.000", "100.000"}));
}

// For a caller number that is no row of the string, the insert still succeeds and fills the
// selection texts, but it must neither add a row nor write into one.
TEST(ComponentCatalog, CallersWithoutADrillStringRowGetOnlyTheSelection) {
    for (int caller : {999, 7}) {
        CatalogUnderTest t;
        GridModel& grid = t.doc->m_drillStringPage.m_drillStringGrid;
        const int rowsBefore = grid.Rows();
        t.doc->m_nCatalogCaller = caller;
        t.doc->m_nCatalogComponentType = 16;
        ComponentCatalog& catalog = t.Open();
        t.Click(kCasing);
        ASSERT_TRUE(catalog.OnInsert());
        EXPECT_EQ(grid.Rows(), rowsBefore);
        // Looks at all rows, so an insert that went astray into another row would be caught too.
        for (int row = 1; row < grid.Rows(); ++row)
            EXPECT_EQ(grid.TextMatrix(row, kStringColDescription), "") << caller;
        EXPECT_EQ(t.doc->m_strCatalogSelection[2], "L-80") << caller;
        EXPECT_EQ(t.doc->m_strCatalogSelectionExtra, kCasing);
        // The saved flag is 1 here, against 0 after an insert into a row, because the drill string
        // is unchanged.
        EXPECT_EQ(t.doc->m_bProjectSaved, 1);
    }
}

// The grid has two rows without a component, the headings at 0 and the blank one at the end. With
// either of them current, OnInsert returns false and leaves the document's selection alone.
TEST(ComponentCatalog, InsertOfTheHeadingOrBlankRowDoesNothing) {
    CatalogUnderTest t;
    t.doc->m_nCatalogCaller = 1;
    t.doc->m_nCatalogComponentType = 11;
    ComponentCatalog& catalog = t.Open();
    catalog.OnTypeFilter(0);
    catalog.OnGridClick(0);
    EXPECT_FALSE(catalog.OnInsert());
    catalog.OnGridClick(catalog.m_grid.Rows() - 1);
    EXPECT_FALSE(catalog.OnInsert());
    EXPECT_EQ(t.doc->m_strCatalogSelectionExtra, "");
}

// The second click has to give row 2 its default colour back before row 4 counts as the single
// marked row. Checking column 5 shows that the marking reaches beyond the first cell.
TEST(ComponentCatalog, ClickHighlightsOneRowAtATime) {
    CatalogUnderTest t;
    ComponentCatalog& catalog = t.Open();
    catalog.OnGridClick(2);
    catalog.OnGridClick(4);
    EXPECT_EQ(catalog.m_grid.CellBackColorAt(2, 0), kGridDefaultColor);
    EXPECT_EQ(catalog.m_grid.CellBackColorAt(4, 5), kCatalogHighlightColor);
    EXPECT_EQ(catalog.CurrentRow(), 4);
}

// The casing is current when the collar filter hides it. The current row then falls back to 0, so
// that neither Insert nor Delete can act on an entry the user no longer sees.
TEST(ComponentCatalog, AFilterThatHidesTheCurrentRowLeavesTheHeadingsCurrent) {
    CatalogUnderTest t;
    TestUserInterface ui;
    ComponentCatalog& catalog = t.Open();
    t.Click(kCasing);
    catalog.OnTypeFilter(10); // collars only
    EXPECT_EQ(catalog.CurrentRow(), 0);
    EXPECT_FALSE(catalog.OnInsert());
    catalog.OnDelete(); // nothing to delete: no question
    int runs = 0;
    // The callback takes the place of the details window and returns true, as OK does. Add New
    // needs no current entry, so it must run exactly once even from the headings.
    catalog.OnAddNew([&](ComponentCatalog&, int) { return ++runs > 0; }); // Add New still works
    EXPECT_EQ(runs, 1);
}

// Answers the question first with No, then with Yes. The casing stays current after the No, so the
// second OnDelete needs no new click.
TEST(ComponentCatalog, DeleteAsksByDescriptionAndRewritesTheFile) {
    CatalogUnderTest t;
    TestUserInterface ui;
    ComponentCatalog& catalog = t.Open();
    t.Click(kCasing);
    ui.ExpectMessage("Are you sure you wish to delete " + std::string(kCasing) + "?", IDNO);
    catalog.OnDelete();
    EXPECT_EQ(t.ShownDescriptions().size(), 12u);
    ui.ExpectMessage("Are you sure you wish to delete " + std::string(kCasing) + "?", IDYES);
    catalog.OnDelete();
    EXPECT_EQ(t.GridRowOf(kCasing), -1);
    EXPECT_EQ(ReadWholeFile(t.doc->m_strComponentCatalogFile).find(kCasing), std::string::npos);
    TextRows rows;
    ReadComponentCatalogFile(t.doc->m_strComponentCatalogFile, rows);
    // Headings and the 11 entries left of 12, which shows that the deletion rewrote the file
    // without a separate save.
    EXPECT_EQ(rows.size(), 12u);
}

TEST(ComponentCatalog, RowsLackingDescriptionOdOrIdAreDroppedAtTheNextWrite) {
    CatalogUnderTest t;
    ComponentCatalog& catalog = t.Open();
    // One required cell is emptied in each of three different rows. A full write gives 13 rows, so
    // 13 - 3 = 10 must remain.
    catalog.m_rows[1][kCatalogDescription].clear();
    catalog.m_rows[2][kCatalogPipeOd].clear();
    catalog.m_rows[3][kCatalogPipeId].clear();
    catalog.m_hidden[4] = 1; // hidden rows are written too
    ASSERT_TRUE(catalog.WriteCatalogFile());
    TextRows rows;
    ReadComponentCatalogFile(t.doc->m_strComponentCatalogFile, rows);
    EXPECT_EQ(rows.size(), 10u);
}

TEST(ComponentCatalog, AFileThatCannotBeWrittenIsReported) {
    CatalogUnderTest t;
    TestUserInterface ui;
    ComponentCatalog& catalog = t.Open();
    // The path is changed after Open, so reading succeeds and just the write fails: the folder
    // "gone" was never created.
    t.doc->m_strComponentCatalogFile = t.folder.File("gone/Component_Catalog.txt");
    ui.ExpectMessage("");
    EXPECT_FALSE(catalog.WriteCatalogFile());
    // rfind with position 0 yields 0 when the message starts with this text. The reason after
    // "error :" comes from the system and is not compared.
    EXPECT_EQ(ui.Shown().back().rfind("Zaveza Dozudavidiz: Can't open file " + t.doc->m_strComponentCatalogFile +
                                          " , error : ",
                                      0),
              0u);
}

TEST(ComponentCatalog, AddNewWithoutOdLeavesNoRowAndAStoredEntryIsListed) {
    CatalogUnderTest t;
    ComponentCatalog& catalog = t.Open();
    // This count includes the blank row that closes the list, so the last index is before - 1.
    const std::size_t before = catalog.m_rows.size();
    // The window was closed with OK, but the new row has no OD; it must not stay behind as a
    // second blank row.
    catalog.OnAddNew([](ComponentCatalog&, int mode) {
        EXPECT_EQ(mode, 1);
        return true; // OK without an OD
    });
    EXPECT_EQ(catalog.m_rows.size(), before);
    EXPECT_TRUE(catalog.RowIsBlank(static_cast<int>(before) - 1));

    catalog.OnAddNew([](ComponentCatalog& c, int) {
        // OnAddNew has already made the new row current when it calls back, so the cells are found
        // through CurrentRow.
        CatalogRowCells& cells = c.m_rows[static_cast<std::size_t>(c.CurrentRow())];
        cells[kCatalogDescription] = "New Sub";
        cells[kCatalogPipeOd] = "6.000";
        cells[kCatalogPipeId] = "2.000";
        cells[kCatalogComponentType] = "Sub";
        return true;
    });
    // The new entry is the last component, with one blank row after it.
    ASSERT_EQ(catalog.m_rows.size(), before + 1);
    // With 14 rows before, New Sub lands at index 13, where the blank row was, and the blank row
    // moves to 14.
    EXPECT_EQ(catalog.m_rows[before - 1][kCatalogDescription], "New Sub");
    EXPECT_TRUE(catalog.RowIsBlank(static_cast<int>(before)));
    // Rebuilds the value lists, which must now offer the new entry's OD of 6.000.
    catalog.OnTypeFilter(0);
    EXPECT_NE(std::find(catalog.m_odList.begin(), catalog.m_odList.end(), "6.000"), catalog.m_odList.end());
    EXPECT_NE(ReadWholeFile(t.doc->m_strComponentCatalogFile).find("New Sub"), std::string::npos);
}

TEST(ComponentCatalogCommand, RunsTheWindowAndLeavesNoCallerBehind) {
    CatalogUnderTest t;
    TestUserInterface ui;
    t.doc->m_nCatalogCaller = 999;
    t.doc->m_nCatalogComponentType = 16;
    int shown = 0;
    // The callback stands in for showing the window. It runs while the caller is still set, so the
    // catalogue can take over the 999 that the document loses afterwards.
    RunComponentCatalogCommand(*t.doc, [&](ComponentCatalog& catalog) {
        ++shown;
        catalog.OnOpen();
        EXPECT_EQ(catalog.m_nCaller, 999);
        EXPECT_EQ(catalog.m_rows.size(), 14u); // headings, 12 entries, the blank row
    });
    EXPECT_EQ(shown, 1);
    // Caller and type are both put back to -1, so the next opening, for instance from the Tools
    // menu, does not inherit an old insert target.
    EXPECT_EQ(t.doc->m_nCatalogCaller, -1);
    EXPECT_EQ(t.doc->m_nCatalogComponentType, -1);

    // Reset to Defaults: the default replaces the working file.
    ui.ExpectMessage("Are you sure you wish to reset catalogs to defaults? All user entered components will be lost",
                     IDYES);
    // The confirmation follows the Yes to the question above, so the two messages are expected in
    // this order.
    ui.ExpectMessage("Components catalogue reset to default");
    RunComponentCatalogCommand(*t.doc, [&](ComponentCatalog& catalog) { EXPECT_TRUE(catalog.OnResetToDefaults()); });
    EXPECT_EQ(ReadWholeFile(t.doc->m_strComponentCatalogFile), ReadWholeFile(FixturePath("app/Def_Catalog.txt")));
}

TEST(ComponentCatalogCommand, MissingOrEmptyCataloguesOpenNoWindow) {
    {
        CatalogUnderTest t;
        TestUserInterface ui;
        // Headings and an empty line count as no data. The default is then copied over the working
        // file, but the window stays closed for this run and the caller is still reset.
        WriteWholeFile(t.doc->m_strComponentCatalogFile, "Description\tPipe OD \t\r\n\r\n");
        t.doc->m_nCatalogCaller = 3;
        ui.ExpectMessage("Error: No data in library, resetting to defaults", IDOK, "Zaveza Dozudavidiz");
        RunComponentCatalogCommand(*t.doc, [](ComponentCatalog&) { ADD_FAILURE() << "no window"; });
        EXPECT_EQ(ReadWholeFile(t.doc->m_strComponentCatalogFile), ReadWholeFile(FixturePath("app/Def_Catalog.txt")));
        EXPECT_EQ(t.doc->m_nCatalogCaller, -1);
    }
    {
        CatalogUnderTest t;
        TestUserInterface ui;
        // With the default gone as well there is nothing to restore from, so a message is all that
        // happens.
        std::filesystem::remove(t.doc->m_strComponentCatalogFile);
        std::filesystem::remove(t.doc->m_strDefCatalogFile);
        ui.ExpectMessage("No Catalog file found", IDOK, "Zaveza Dozudavidiz");
        RunComponentCatalogCommand(*t.doc, [](ComponentCatalog&) { ADD_FAILURE() << "no window"; });
    }
    {
        // A missing working catalogue is restored from the default first.
        CatalogUnderTest t;
        std::filesystem::remove(t.doc->m_strComponentCatalogFile);
        int shown = 0;
        RunComponentCatalogCommand(*t.doc, [&](ComponentCatalog& catalog) {
            ++shown;
            // Headings, the 10 shipped entries and the blank row: the fixture's 12 entries less
            // the two that the default does not have.
            EXPECT_EQ(catalog.m_rows.size(), 12u);
        });
        EXPECT_EQ(shown, 1);
    }
}

// A stored value that is no finite number is shown empty and, untouched,
// written back as the file held it: never "inf" in the file.
TEST(ComponentCatalogFile, AnUntouchedNonNumberKeepsItsStoredText) {
    TestUserInterface ui;
    ScratchFolder folder;
    std::array<std::string, kCatalogColumnCount> heading{};
    std::array<std::string, kCatalogColumnCount> stored{};
    heading[kCatalogDescription] = "Description";
    stored[kCatalogDescription] = "Odd pipe";
    stored[kCatalogPipeOd] = "5";
    stored[kCatalogPipeId] = "4.276";
    stored[kCatalogCollapse] = "1e999";
    std::array<std::string, kCatalogColumnCount> shown = stored;
    // Builds the row as the window would show it: 5 becomes 5.000, and the collapse of 1e999
    // becomes empty.
    for (int column = 0; column < kCatalogColumnCount; ++column)
        shown[static_cast<std::size_t>(column)] = CatalogDisplayText(column, stored[static_cast<std::size_t>(column)], {});
    EXPECT_EQ(shown[kCatalogCollapse], "");
    const std::vector<std::array<std::string, kCatalogColumnCount>> file{heading, stored};
    // The last argument hands the writer the rows as read. A cell whose shown text still matches
    // its stored value can then be written from the stored text.
    ASSERT_TRUE(WriteComponentCatalogFile({heading, shown}, folder.File("catalog.txt"), {}, &file));
    const std::string text = ReadWholeFile(folder.File("catalog.txt"));
    // The tabs on both sides make sure the whole cell is 1e999, not part of another text.
    EXPECT_NE(text.find("\t1e999\t"), std::string::npos) << text;
    EXPECT_EQ(text.find("inf"), std::string::npos) << text;
}

// A pipe OD of 0.0002 in shows 0.005 mm; "%.3f" in inches would store it as
// "0.000", which shows empty, so the next save would drop the row. Untouched,
// it is written as stored, and a second save writes the same file.
TEST(ComponentCatalogFile, AnUntouchedValueTooSmallForThreeDecimalsKeepsItsStoredText) {
    TestUserInterface ui;
    ScratchFolder folder;
    const CatalogUnits metric{3, 2, 2, 2, 2, 2};
    WriteWholeFile(folder.File("catalog.txt"), "Description\tPipe OD\tPipe ID\t\r\nShim\t0.0002\t0.0001\t\r\n");
    std::string first;
    // The second pass reads what the first one wrote, so a digit lost in one save would show up as
    // a difference between the files.
    for (int save = 0; save < 2; ++save) {
        TextRows rows;
        ASSERT_TRUE(ReadComponentCatalogFile(folder.File("catalog.txt"), rows));
        std::vector<std::array<std::string, kCatalogColumnCount>> stored, shown;
        // Sets up the two row sets the writer compares, the text as read and the text as shown in
        // metric units. Headings are copied unchanged because they are not values to convert.
        for (std::size_t r = 0; r < rows.size(); ++r) {
            std::array<std::string, kCatalogColumnCount> read{}, show{};
            for (int c = 0; c < kCatalogColumnCount; ++c) {
                read[static_cast<std::size_t>(c)] = TextRowsCell(rows, static_cast<int>(r), c);
                show[static_cast<std::size_t>(c)] =
                    r == 0 ? read[static_cast<std::size_t>(c)] : CatalogDisplayText(c, read[static_cast<std::size_t>(c)], metric);
            }
            stored.push_back(read);
            shown.push_back(show);
        }
        // Stops here if the first save dropped the row, since the next line reads shown[1].
        ASSERT_EQ(shown.size(), 2u) << "save " << save;
        EXPECT_EQ(shown[1][kCatalogPipeOd], "0.005"); // 0.0002 in x 25.4 = 0.00508 mm
        ASSERT_TRUE(WriteComponentCatalogFile(shown, folder.File("catalog.txt"), metric, &stored));
        if (save == 0)
            first = ReadWholeFile(folder.File("catalog.txt"));
    }
    EXPECT_EQ(ReadWholeFile(folder.File("catalog.txt")), first);
    // The leading line break ties the match to the start of a row, and the tabs fix both diameters
    // to their stored digits.
    EXPECT_NE(first.find("\nShim\t0.0002\t0.0001\t"), std::string::npos) << first;
}
