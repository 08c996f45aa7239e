// "BHA.xlsx": the tally window's BHA page printed as a form, checked in the
// sheet as built (formats, merges, pictures, page set-up) and as read back
// from the saved file (values).

#include "platform/spreadsheet/CellFormat.h"
#include "tests/support/TestBitmaps.h"
#include "tests/wellsite_tools/TallyWorkbookFixture.h"
#include "wellsite_tools/TallyBhaWorkbook.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Each test fills the BHA grid that the base fixture supplies through sheet, then has the form
// built from it and compares cells by zero-based row and column. The order matters: the grid must
// be filled before Write, and the form written before it is inspected or saved. Formats, merges
// and pictures are read from the sheet in memory, values mostly from the saved file. The last test
// goes through the print command instead, which does the building, saving and opening itself.
class TallyBhaWorkbookTest : public TallyWorkbookFixture {
protected:
    void SetUp() override {
        TallyWorkbookFixture::SetUp();
        // The slash at the end is needed because picture names are appended directly, as in images
        // + "12.bmp".
        images = scratch.File("images") + "/";
        std::filesystem::create_directory(images);
        sheet.m_strCompany = "Operator";
        sheet.m_strRep = "J. Smith";
        sheet.m_strLeaseName = "Lease 7";
        sheet.m_strWellNumber = "7-22";
        sheet.m_strDate = "12/12/2026";
    }

    // A BHA row: type, description, torque, length and the running total;
    // the connections and diameters are fixed.
    static std::vector<std::string> Tool(const std::string& type, const std::string& description,
                                         const std::string& torque, const std::string& length,
                                         const std::string& total) {
        // Eleven texts in grid order. A tool's type does not get a column of its own on the sheet,
        // so from the description on, the item at index i is expected in sheet column i + 1:
        // torque, index 4, in column 5, and the total, index 10, in column 11.
        return {type, description, "3 1/2 IF Box", "3 1/2 IF Pin", torque, "4.75", "2.25", "4.5", "1.5",
                length, total};
    }
    // `count` plain drill collars, 30 ft each.
    static std::vector<std::vector<std::string>> Collars(int count) {
        std::vector<std::vector<std::string>> rows;
        // The totals are worked out here, 30, 60, 90 and so on, because the sheet's BHA length is
        // expected to match the last of them.
        for (int i = 1; i <= count; ++i)
            rows.push_back(Tool("12", "", "5000", "30", std::to_string(30 * i)));
        return rows;
    }

    // Builds the sheet in memory only; nothing reaches the disk until SaveAndRead. The other two
    // units stay at 1, which the headings show as in and ft, while weightUnit changes the torque
    // heading: 1 gives ft-lbs, 2 gives Nm.
    void Write(FormWorkbook& form, int weightUnit = 1) {
        WriteTallyBhaSheet(form, sheet, images, 1, 1, weightUnit);
    }

    // Lets a test compare a cell without checking for null first. A missing cell looks like an
    // empty one here, so tests that must prove a cell absent call CellAt directly.
    static const Worksheet::Cell& CellOf(const Worksheet& ws, int row, int column) {
        // Static, so the returned reference stays valid after the call.
        static const Worksheet::Cell none;
        const Worksheet::Cell* cell = ws.CellAt(row, column);
        return cell ? *cell : none;
    }

    std::string images;
};

// Three components are far fewer than the form's minimum, so the numbering must run on to 15 over
// blank rows. With no cone, valve or no go in the grid, nothing pushes the heading below row 4.
TEST_F(TallyBhaWorkbookTest, WithoutMarkersTheHeadingIsRowFourAndAShortBhaPrintsTwentyRows) {
    FillGrid(sheet.m_bhaPage.m_grid, {Tool("11", "", "0", "1.2", "1.2"), Tool("12", "8\" DC", "12000", "30.5", "31.7"),
                                      Tool("16", "Oil jar", "text", "32", "63.7")});
    FormWorkbook form(kTallyBhaSheetName, doc.m_strLogoFile);
    Write(form);
    const Worksheet& ws = form.Sheet();

    EXPECT_EQ(CellOf(ws, 4, 0).text, "Proposed BHA");
    EXPECT_TRUE(CellOf(ws, 4, 0).format->Font()->Bold());
    EXPECT_EQ(CellOf(ws, 4, 0).format->BorderTop(), kBorderMedium);
    // Component numbers 1 to 15 on rows 5 to 19, the bottom edge on row 20.
    EXPECT_EQ(CellOf(ws, 5, 1).number, 1);
    EXPECT_EQ(CellOf(ws, 19, 1).number, 15);
    // The row under the table holds a format but no value. The table's bottom line is the top
    // border of this row, and its right side is the left border of column 12, so neither edge
    // belongs to a component cell.
    EXPECT_EQ(ws.CellAt(20, 1)->kind, Worksheet::Cell::Kind::None);
    EXPECT_EQ(CellOf(ws, 20, 5).format->BorderTop(), kBorderMedium);
    EXPECT_EQ(CellOf(ws, 19, 12).format->BorderLeft(), kBorderMedium);
    EXPECT_EQ(ws.CellAt(20, 12), nullptr);
    // The picture column: medium sides and a thin bottom line under each component.
    const CellFormat& y = *CellOf(ws, 6, 0).format;
    EXPECT_EQ(y.BorderLeft(), kBorderMedium);
    EXPECT_EQ(y.BorderRight(), kBorderMedium);
    EXPECT_EQ(y.BorderBottom(), kBorderThin);
    EXPECT_EQ(y.BorderTop(), kBorderNone);
    EXPECT_EQ(CellOf(ws, 4, 0).format->BorderLeft(), kBorderMedium); // the heading keeps M
    // General number format throughout; the title in 22 points over the merged row.
    EXPECT_EQ(CellOf(ws, 6, 6).format->NumberFormat(), "");
    EXPECT_EQ(CellOf(ws, 0, 4).text, "BOTTOM HOLE ASSEMBLY");
    EXPECT_EQ(CellOf(ws, 0, 4).format->Font()->Size(), 22);
    EXPECT_TRUE(HasMerge(ws, 0, 0, 0, 3));
    EXPECT_TRUE(HasMerge(ws, 0, 0, 4, 11));
    EXPECT_TRUE(HasMerge(ws, 3, 3, 7, 11));
    EXPECT_FALSE(HasMerge(ws, 4, 4, 0, 2));
    // Sizes and page set-up.
    auto height = [&](int row) {
        for (const auto& [r, setting] : ws.RowSettings())
            if (r == row)
                return setting.height;
        // No row has a negative height, so a row without a setting fails the comparison instead of
        // matching by chance.
        return -1.0;
    };
    EXPECT_EQ(height(0), 80);
    EXPECT_EQ(height(3), 20);
    EXPECT_EQ(height(4), 60);
    EXPECT_EQ(height(19), 65);
    EXPECT_EQ(ws.Columns()[0].width, 9);
    EXPECT_EQ(ws.Columns()[5].width, 8.5);
    EXPECT_EQ(ws.Name(), "BHA");
    EXPECT_FALSE(ws.Landscape());
    EXPECT_EQ(ws.Paper(), 9);
    // The print area ends six rows below the table's bottom edge: 20 + 6 = 26. The growth test
    // checks the same distance for longer tables.
    EXPECT_EQ(ws.PrintArea().lastRow, 26);
    EXPECT_EQ(ws.PrintArea().lastColumn, 12);
    EXPECT_EQ(ws.FitWide(), 1);
    // An assertion that stops the test, since the next lines index the first picture.
    ASSERT_FALSE(ws.Pictures().empty());
    EXPECT_EQ(ws.Pictures()[0].pictureId, form.Logo());
    EXPECT_EQ(ws.Pictures()[0].position, PicturePosition::Absolute);

    const SheetCells cells = SaveAndRead(form, kTallyBhaFileName);
    EXPECT_EQ(At(cells, 1, 0), "Representitve:");
    EXPECT_EQ(At(cells, 1, 3), "J. Smith");
    EXPECT_EQ(At(cells, 1, 7), "Operator");
    EXPECT_EQ(At(cells, 2, 7), "Lease 7");
    EXPECT_EQ(At(cells, 3, 7), "7-22");
    EXPECT_EQ(At(cells, 2, 3), "12/12/2026");
    // The last Total Length is the BHA's length.
    EXPECT_EQ(At(cells, 3, 0), "Total BHA Length:");
    // The running total of the third tool, 1.2 + 30.5 + 32 = 63.7, and it must be stored as a
    // number, not as text.
    EXPECT_EQ(At(cells, 3, 3), "63.7");
    EXPECT_TRUE(IsNumber(cells, 3, 3));
    const std::vector<std::string> headings = {
        "Proposed BHA",     "#",           "Description",    "Connection Up",          "Connection Down",
        "Torque [ft-lbs]", "OD [in]",     "ID [in]",        "Fish Neck OD [in]",      "Fish Neck Length [ft]",
        "Length [ft]",      "Total Length [ft]"};
    for (int c = 0; c <= 11; ++c)
        EXPECT_EQ(At(cells, 4, c), headings[static_cast<size_t>(c)]) << c;
    // A type index names the component when it has no description.
    EXPECT_EQ(At(cells, 5, 2), "Drill Bit(PDC)");
    // This tool has both type 12 and a description; the description wins. The row above has type
    // 11 only and so shows the type's name.
    EXPECT_EQ(At(cells, 6, 2), "8\" DC");
    EXPECT_EQ(At(cells, 5, 3), "3 1/2 IF Box");
    EXPECT_EQ(At(cells, 7, 11), "63.7");
}

// The grid has a heading and an entry row besides its components, so 17 components make 19 rows.
// From there the table ends at grid rows + 5: 19 + 5 = 24 and 32 + 5 = 37. With 16 components the
// grid has 18 rows and the form keeps its minimum of 20.
TEST_F(TallyBhaWorkbookTest, TheTableGrowsWithAGridOfNineteenRowsOrMore) {
    struct Case {
        int components, tableRows;
    };
    for (const Case c : {Case{17, 24}, Case{16, 20}, Case{30, 37}}) {
        SCOPED_TRACE(c.components);
        FillGrid(sheet.m_bhaPage.m_grid, Collars(c.components));
        FormWorkbook form(kTallyBhaSheetName, doc.m_strLogoFile);
        Write(form);
        const Worksheet& ws = form.Sheet();
        // Numbering starts at 1 on row 5, so the last row's number is its row less 4. For 17
        // components that is row 23 with number 19, two more than the components.
        EXPECT_EQ(CellOf(ws, c.tableRows - 1, 1).number, c.tableRows - 5);
        EXPECT_EQ(CellOf(ws, c.tableRows, 3).format->BorderTop(), kBorderMedium);
        EXPECT_EQ(CellOf(ws, c.tableRows - 1, 12).format->BorderLeft(), kBorderMedium);
        EXPECT_EQ(ws.CellAt(c.tableRows, 12), nullptr);
        EXPECT_EQ(ws.PrintArea().lastRow, c.tableRows + 6);
    }
}

// Each marker found takes one row from row 4 on and moves the heading and the components down by
// one. Its length is the running total of the row before the tool, that is, the length down to its
// top; a tool in the first row has no row before it and takes its own total.
TEST_F(TallyBhaWorkbookTest, MarkersTakeTheRowsUnderTheHeaderInTheOrderTheyComeDown) {
    struct Marker {
        int row, labelColumn;
        std::string label;
        double length;
    };
    struct Case {
        const char* name;
        std::vector<std::vector<std::string>> bha;
        int heading;
        std::vector<Marker> markers;
    };
    // In the first case the cone follows a total of 30 and the no go a total of 35, so two markers
    // put the heading on 4 + 2 = 6. In the last case the valve typed by name comes first, so type
    // 32 two rows below adds no second marker and the heading stays on row 5.
    const Case cases[] = {
        {"a cone above a no go",
         {Tool("12", "", "1", "30", "30"), Tool("3", "", "1", "5", "35"), Tool("18", "", "1", "2", "37")},
         6,
         {{4, 0, "Length to Cone:", 30}, {5, 5, "Length to No Go:", 35}}},
        {"a no go in the first row takes its own length",
         {Tool("19", "", "1", "2.5", "2.5"), Tool("32", "", "1", "3", "5.5"), Tool("3", "", "1", "4", "9.5")},
         7,
         {{4, 5, "Length to No Go:", 2.5}, {5, 0, "Length to Valve:", 2.5}, {6, 0, "Length to Cone:", 5.5}}},
        {"only the first of each counts, typed names too",
         {Tool("Flapper Valve(MNS)", "", "1", "2", "2"), Tool("12", "", "1", "30", "32"),
          Tool("32", "", "1", "3", "35")},
         5,
         {{4, 0, "Length to Valve:", 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FillGrid(sheet.m_bhaPage.m_grid, c.bha);
        FormWorkbook form(kTallyBhaSheetName, doc.m_strLogoFile);
        Write(form);
        const Worksheet& ws = form.Sheet();
        EXPECT_EQ(CellOf(ws, c.heading, 0).text, "Proposed BHA");
        EXPECT_EQ(CellOf(ws, c.heading + 1, 1).number, 1);
        for (const Marker& m : c.markers) {
            EXPECT_EQ(CellOf(ws, m.row, m.labelColumn).text, m.label);
            EXPECT_TRUE(CellOf(ws, m.row, m.labelColumn).format->Font()->Bold());
            // A no go has its label in column 5 and its length in column 7; the cone and the valve
            // have theirs in columns 0 and 3.
            EXPECT_EQ(CellOf(ws, m.row, m.labelColumn == 5 ? 7 : 3).number, m.length);
        }
        for (int r = 1; r < c.heading; ++r)
            EXPECT_TRUE(HasMerge(ws, r, r, 7, 11)) << r;
    }
}

// Only a text that reads as a number above zero becomes a numeric cell. Zero, a negative, words
// and blanks keep their text, so "0" and "-1" are expected as strings. No markers occur, so grid
// row r is on sheet row r + 4.
TEST_F(TallyBhaWorkbookTest, NumbersAboveZeroAreNumbersAndEverythingElseStaysAsTyped) {
    FillGrid(sheet.m_bhaPage.m_grid, {Tool("12", "", "0", "30", "30"), Tool("12", "", "see sheet", "", "30"),
                                      Tool("12", "", "8500", "-1", "29"), Tool("99", "", "", "1", "30"),
                                      Tool("", "Spacer", "", "", "")});
    // The totals now run 30, 30, 29, 30 and blank, so the BHA length has to come from the fourth
    // row, not from the last one.
    sheet.m_bhaPage.m_grid.SetTextMatrix(5, 11, "");
    FormWorkbook form(kTallyBhaSheetName, doc.m_strLogoFile);
    Write(form, 2);
    const SheetCells cells = SaveAndRead(form, kTallyBhaFileName);
    EXPECT_EQ(At(cells, 4, 5), "Torque [Nm]");
    struct Case {
        int row, column;
        std::string text;
        bool number;
    };
    for (const Case& c : {Case{5, 5, "0", false}, Case{6, 5, "see sheet", false}, Case{7, 5, "8500", true},
                         Case{7, 10, "-1", false}, Case{5, 10, "30", true}, Case{6, 10, "", false}}) {
        EXPECT_EQ(At(cells, c.row, c.column), c.text) << c.row << "," << c.column;
        EXPECT_EQ(IsNumber(cells, c.row, c.column), c.number) << c.row << "," << c.column;
    }
    // A number that indexes no type is written as it stands.
    EXPECT_EQ(At(cells, 8, 2), "99");
    EXPECT_EQ(At(cells, 9, 2), "Spacer");
    // The last Total Length that holds text is the BHA's length.
    EXPECT_EQ(At(cells, 3, 3), "30");
}

// A picture's file number is one above the type index: type 3 looks for 4.bmp, and the PDC bit,
// index 11, for 12.bmp. The bit is typed here with a space before the bracket and must still find
// its picture.
TEST_F(TallyBhaWorkbookTest, EachTypeFindsItsPictureCentredInTheFirstColumn) {
    WriteWholeFile(images + "12.bmp", Bitmap24(40, 84));
    WriteWholeFile(images + "4.bmp", Bitmap24(52, 84));
    FillGrid(sheet.m_bhaPage.m_grid, {Tool("Drill Bit (PDC)", "", "1", "1", "1"), Tool("3", "", "1", "1", "2"),
                                      Tool("Bumper", "", "1", "1", "3"), Tool("Unknown tool", "", "1", "1", "4")});
    FormWorkbook form(kTallyBhaSheetName, doc.m_strLogoFile);
    Write(form);
    const Worksheet& ws = form.Sheet();
    // The logo and the two pictures that could be read; the bumper sub's
    // picture is missing and its row is written all the same. The cone
    // makes row 4 its marker, so the components start on row 6.
    ASSERT_EQ(ws.Pictures().size(), 3u);
    const auto& bit = ws.Pictures()[1];
    EXPECT_EQ(bit.row, 6);
    EXPECT_EQ(bit.column, 0);
    // Centring leaves half of what remains of 66 on the left: (66 - 40) / 2 = 13 for the bit and
    // (66 - 52) / 2 = 7 for the cone.
    EXPECT_EQ(bit.xOffset, 13);
    EXPECT_EQ(bit.yOffset, 1);
    EXPECT_EQ(bit.position, PicturePosition::MoveOnly);
    // The picture id indexes the workbook's own picture list, where the bitmap must be kept byte
    // for byte.
    EXPECT_EQ(form.Book().Pictures()[static_cast<size_t>(bit.pictureId)].bytes, Bitmap24(40, 84));
    const auto& cone = ws.Pictures()[2];
    EXPECT_EQ(cone.row, 7);
    EXPECT_EQ(cone.xOffset, 7);
    EXPECT_EQ(CellOf(ws, 8, 2).text, "Bumper");
    EXPECT_EQ(CellOf(ws, 8, 11).number, 3);
    // Saved with its pictures, the file reads back.
    const SheetCells cells = SaveAndRead(form, kTallyBhaFileName);
    EXPECT_EQ(At(cells, 6, 2), "Drill Bit (PDC)");
    EXPECT_EQ(At(cells, 9, 2), "Unknown tool");
}

TEST_F(TallyBhaWorkbookTest, PrintBhaWritesAndOpensTheWorkbookOrSaysWhyNot) {
    FillGrid(sheet.m_bhaPage.m_grid, Collars(2));
    // The print command takes the picture folder from the document, not as an argument as Write
    // does. The folder holds no pictures here, and printing must succeed all the same.
    doc.m_strBhaImagesFolder = images;
    EXPECT_TRUE(sheet.OnPrintBha());
    // Must stop the test on failure, because back() on an empty list is undefined. It also proves
    // that the workbook was opened just once.
    ASSERT_EQ(ui.m_openedWithDesktop.size(), 1u);
    EXPECT_EQ(ui.m_openedWithDesktop.back(), scratch.File("BHA.xlsx"));
    // Two collars of 30 ft give a BHA length of 60, read from the file that the command saved.
    EXPECT_EQ(At(ReadBack("BHA.xlsx"), 3, 3), "60");
}

} // namespace
