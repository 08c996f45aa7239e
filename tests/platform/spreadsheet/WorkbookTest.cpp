#include "platform/spreadsheet/Workbook.h"

#include "base/LocaleFreeNumbers.h"
#include "platform/spreadsheet/CommonCellFormats.h"
#include "platform/spreadsheet/ExcelPalette.h"
#include "platform/spreadsheet/WorkbookFiles.h"
#include "tests/platform/spreadsheet/SampleReport.h"
#include "tests/platform/spreadsheet/XlsxPackage.h"
#include "tests/support/Fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

namespace {

using Table = std::vector<std::vector<std::string>>;

TEST(Workbook, ReportLayoutKeepsCellsMergedTitleFontsBordersAndPaletteFills) {
    SampleReport report;
    ScratchFolder folder;
    const std::string path = folder.File("report.xlsx");
    ASSERT_TRUE(report.book.Save(path)) << report.book.LastError();

    ExpectSampleReportFile(path);

    pugi::xml_document styles;
    ASSERT_TRUE(LoadPackagePart(styles, path, "xl/styles.xml"));
    const auto cells = ReadPackageCells(path);
    const pugi::xml_node styleSheet = styles.child("styleSheet");
    struct Expect {
        const char* reference;
        const char* fillRgb;    // nullptr: no fill
        bool bold;
        const char* leftBorder; // nullptr: none
        const char* bottomBorder;
        const char* horizontal;
    };
    const Expect expects[] = {
        {"A1", "FF99CCFF", true, nullptr, nullptr, "center"},  // palette 44, pale blue
        {"B1", "FF99CCFF", true, nullptr, nullptr, "center"},  // the merged range carries the title's look
        {"B2", "FFC0C0C0", true, "thin", "thin", "center"},    // palette 22, grey 25 %
        {"C4", nullptr, false, nullptr, "double", "center"},
    };
    for (const Expect& e : expects) {
        SCOPED_TRACE(e.reference);
        ASSERT_TRUE(cells.count(e.reference));
        const pugi::xml_node xf = CellStyle(styles, cells.at(e.reference).style);
        const pugi::xml_node fill = NthChild(styleSheet.child("fills"), "fill", xf.attribute("fillId").as_int());
        EXPECT_EQ(CellFillRgb(styles, cells.at(e.reference).style), e.fillRgb ? e.fillRgb : "");
        if (e.fillRgb) {
            EXPECT_STREQ(fill.child("patternFill").attribute("patternType").value(), "solid");
        }
        const pugi::xml_node font = NthChild(styleSheet.child("fonts"), "font", xf.attribute("fontId").as_int());
        EXPECT_EQ(static_cast<bool>(font.child("b")), e.bold);
        const pugi::xml_node border =
            NthChild(styleSheet.child("borders"), "border", xf.attribute("borderId").as_int());
        EXPECT_STREQ(border.child("left").attribute("style").value(), e.leftBorder ? e.leftBorder : "");
        EXPECT_STREQ(border.child("bottom").attribute("style").value(), e.bottomBorder ? e.bottomBorder : "");
        EXPECT_STREQ(xf.child("alignment").attribute("horizontal").value(), e.horizontal);
    }
    EXPECT_STREQ(CellStyle(styles, cells.at("C4").style).child("alignment").attribute("vertical").value(), "center");
}

TEST(Workbook, FormatsThatLookAlikeShareAStyleAndAnyDifferenceKeepsItsOwn) {
    // Row by row: column A the plain look, B the same look but for one
    // setting, C a second format made exactly like A's.
    using Change = void (*)(CellFormat&, CellFont&);
    const std::pair<const char*, Change> changes[] = {
        {"font size", [](CellFormat&, CellFont& f) { f.SetSize(12.0); }},
        {"bold", [](CellFormat&, CellFont& f) { f.SetBold(true); }},
        {"font colour", [](CellFormat&, CellFont& f) { f.SetColour(10); }},
        {"number format", [](CellFormat& c, CellFont&) { c.SetNumberFormat("0.00"); }},
        {"horizontal", [](CellFormat& c, CellFont&) { c.SetHorizontalAlign(HorizontalAlign::Centre); }},
        {"vertical", [](CellFormat& c, CellFont&) { c.SetVerticalAlign(VerticalAlign::Top); }},
        {"wrap", [](CellFormat& c, CellFont&) { c.SetWrap(true); }},
        {"left border", [](CellFormat& c, CellFont&) { c.SetBorderLeft(1); }},
        {"right border", [](CellFormat& c, CellFont&) { c.SetBorderRight(1); }},
        {"top border", [](CellFormat& c, CellFont&) { c.SetBorderTop(1); }},
        {"bottom border", [](CellFormat& c, CellFont&) { c.SetBorderBottom(1); }},
        {"fill pattern", [](CellFormat& c, CellFont&) { c.SetFillPattern(kFillGrey0625); }},
        {"fill colour", [](CellFormat& c, CellFont&) { c.SetFillPattern(kFillSolid); c.SetFillColour(22); }},
    };
    Workbook book;
    Worksheet* sheet = book.AddSheet("Looks");
    auto plain = [&book]() {
        CellFormat* format = book.AddFormat();
        CellFont* font = book.AddFont();
        format->SetFont(font);
        format->SetFillPattern(kFillSolid);
        format->SetFillColour(44);
        return std::make_pair(format, font);
    };
    int row = 0;
    for (const auto& [what, change] : changes) {
        auto [a, fontA] = plain();
        auto [b, fontB] = plain();
        auto [c, fontC] = plain();
        change(*b, *fontB);
        sheet->WriteText(row, 0, what, a);
        sheet->WriteText(row, 1, what, b);
        sheet->WriteText(row, 2, what, c);
        ++row;
    }
    ScratchFolder folder;
    ASSERT_TRUE(book.Save(folder.File("looks.xlsx"))) << book.LastError();
    const auto cells = ReadPackageCells(folder.File("looks.xlsx"));
    for (int r = 1; r <= row; ++r) {
        const std::string n = FormatInt(r);
        SCOPED_TRACE(changes[r - 1].first);
        EXPECT_EQ(cells.at("A" + n).style, cells.at("C" + n).style);
        EXPECT_NE(cells.at("A" + n).style, cells.at("B" + n).style);
    }
}

TEST(Workbook, CommonCellFormatIsCentredWithAThinBorderAllRound) {
    Workbook book;
    book.AddSheet("S")->WriteText(0, 0, "cell", AddCommonCellFormat(book));
    ScratchFolder folder;
    ASSERT_TRUE(book.Save(folder.File("c.xlsx"))) << book.LastError();
    pugi::xml_document styles;
    ASSERT_TRUE(LoadPackagePart(styles, folder.File("c.xlsx"), "xl/styles.xml"));
    const pugi::xml_node xf = CellStyle(styles, ReadPackageCells(folder.File("c.xlsx")).at("A1").style);
    EXPECT_STREQ(xf.child("alignment").attribute("horizontal").value(), "center");
    const pugi::xml_node border =
        NthChild(styles.child("styleSheet").child("borders"), "border", xf.attribute("borderId").as_int());
    for (const char* side : {"left", "right", "top", "bottom"})
        EXPECT_STREQ(border.child(side).attribute("style").value(), "thin") << side;
    EXPECT_EQ(CellFillRgb(styles, ReadPackageCells(folder.File("c.xlsx")).at("A1").style), "");
}

TEST(Workbook, PaletteCodesTheReportsUse) {
    const std::pair<int, std::uint32_t> cases[] = {
        {kPaletteRed, 0xFF0000},       {kPaletteBlue, 0x0000FF},        {kPaletteYellow, 0xFFFF00},
        {kPaletteTurquoise, 0x00FFFF}, {kPaletteDarkRed, 0x800000},     {kPaletteGreen, 0x008000},
        {kPaletteDarkYellow, 0x808000}, {kPaletteGrey25, 0xC0C0C0},     {kPalettePaleBlue, 0x99CCFF},
        {kPaletteLightBlue, 0x3366FF}, {kPaletteLightOrange, 0xFF9900}, {kPaletteOrange, 0xFF6600},
        {8, 0x000000},                 {63, 0x333333},
    };
    for (const auto& [code, rgb] : cases)
        EXPECT_EQ(ExcelPaletteRgb(code), rgb) << "code " << code;
    EXPECT_FALSE(ExcelPaletteRgb(7));
    EXPECT_FALSE(ExcelPaletteRgb(64));
}

TEST(Workbook, ColumnsFittedToContentsOnlyGrow) {
    Workbook book;
    Worksheet* sheet = book.AddSheet("Widths");
    const std::string longText(30, 'x');
    sheet->WriteText(0, 0, longText);
    sheet->WriteText(0, 1, "ab");
    sheet->WriteText(0, 2, "ab");
    sheet->WriteNumber(5, 3, 1.0 / 3.0);
    ASSERT_TRUE(sheet->SetColumnWidth(0, 1, Worksheet::kFitToContents));
    ASSERT_TRUE(sheet->SetColumnWidth(2, 2, 40.0));
    ASSERT_TRUE(sheet->SetColumnWidth(2, 2, Worksheet::kFitToContents)); // fitting keeps the wider 40
    ASSERT_TRUE(sheet->SetColumnWidth(3, 3, Worksheet::kFitToContents));
    ASSERT_TRUE(sheet->SetColumnWidth(4, 4, 12.0, true));
    sheet->WriteText(1, 5, std::string(40, 't')); // a merged title does not widen its first column
    ASSERT_TRUE(sheet->Merge(1, 1, 5, 8));
    CellFormat* wrap = book.AddFormat();
    wrap->SetWrap(true);
    sheet->WriteText(2, 5, std::string(40, 'w'), wrap); // nor does a text that wraps
    ASSERT_TRUE(sheet->SetColumnWidth(5, 5, Worksheet::kFitToContents));
    EXPECT_FALSE(sheet->SetColumnWidth(0, Worksheet::kMaxColumns, 10.0));

    ScratchFolder folder;
    ASSERT_TRUE(book.Save(folder.File("w.xlsx"))) << book.LastError();
    pugi::xml_document xml;
    ASSERT_TRUE(LoadPackagePart(xml, folder.File("w.xlsx"), "xl/worksheets/sheet1.xml"));
    std::map<int, pugi::xml_node> columns;
    for (pugi::xml_node col : xml.child("worksheet").child("cols").children("col"))
        for (int c = col.attribute("min").as_int(); c <= col.attribute("max").as_int(); ++c)
            columns[c - 1] = col;
    ASSERT_EQ(columns.size(), 6u);
    EXPECT_GT(CAtof(columns[0].attribute("width").value()), 30.0);
    EXPECT_NEAR(CAtof(columns[1].attribute("width").value()), 9.14, 0.01); // never below the default 8.43
    EXPECT_NEAR(CAtof(columns[2].attribute("width").value()), 40.71, 0.01);
    EXPECT_GT(CAtof(columns[3].attribute("width").value()), 11.0); // "0.333333333" as General shows it
    EXPECT_TRUE(columns[4].attribute("hidden").as_bool());
    EXPECT_NEAR(CAtof(columns[5].attribute("width").value()), 9.14, 0.01);
}

TEST(Workbook, PageSetUpHeaderFooterBreaksAndPrintArea) {
    SampleReport report;
    Worksheet& sheet = *report.sheet;
    sheet.SetLandscape(true);
    sheet.SetPaper(9);
    sheet.SetLeftMargin(0.25);
    sheet.SetRightMargin(0.3);
    ASSERT_TRUE(sheet.SetHeader("&LZaveza Dozudavidiz hydraulics report, generated:12/12/2026", 0.5));
    ASSERT_TRUE(sheet.SetFooter("&LPage &P of &N", 0.5));
    EXPECT_FALSE(sheet.SetHeader(std::string(256, 'h')));
    ASSERT_TRUE(sheet.SetRowPageBreak(20));
    ASSERT_TRUE(sheet.SetRowPageBreak(10));
    ASSERT_TRUE(sheet.SetRowPageBreak(30));
    ASSERT_TRUE(sheet.SetRowPageBreak(30, false));
    EXPECT_FALSE(sheet.SetRowPageBreak(0)); // nothing comes before the first row
    EXPECT_EQ(sheet.RowPageBreakCount(), 2);
    EXPECT_EQ(sheet.ColumnPageBreakCount(), 0);
    ASSERT_TRUE(sheet.SetPrintArea(0, 40, 0, sheet.LastUsedColumn()));
    sheet.FitToPages(1, sheet.ColumnPageBreakCount());
    sheet.ShowGridlines(false);

    ScratchFolder folder;
    const std::string path = folder.File("setup.xlsx");
    ASSERT_TRUE(report.book.Save(path)) << report.book.LastError();
    pugi::xml_document xml, workbook;
    ASSERT_TRUE(LoadPackagePart(xml, path, "xl/worksheets/sheet1.xml"));
    ASSERT_TRUE(LoadPackagePart(workbook, path, "xl/workbook.xml"));
    const pugi::xml_node ws = xml.child("worksheet");
    const pugi::xml_node setup = ws.child("pageSetup");
    EXPECT_STREQ(setup.attribute("orientation").value(), "landscape");
    EXPECT_STREQ(setup.attribute("paperSize").value(), "9");
    EXPECT_STREQ(setup.attribute("fitToHeight").value(), "0"); // as many pages down as needed
    EXPECT_STREQ(ws.child("sheetPr").child("pageSetUpPr").attribute("fitToPage").value(), "1");
    EXPECT_DOUBLE_EQ(CAtof(ws.child("pageMargins").attribute("left").value()), 0.25);
    EXPECT_DOUBLE_EQ(CAtof(ws.child("pageMargins").attribute("right").value()), 0.3);
    EXPECT_DOUBLE_EQ(CAtof(ws.child("pageMargins").attribute("header").value()), 0.5);
    EXPECT_STREQ(ws.child("headerFooter").child("oddHeader").text().get(),
                 "&LZaveza Dozudavidiz hydraulics report, generated:12/12/2026");
    EXPECT_STREQ(ws.child("headerFooter").child("oddFooter").text().get(), "&LPage &P of &N");
    std::vector<int> breaks;
    for (pugi::xml_node brk : ws.child("rowBreaks").children("brk"))
        breaks.push_back(brk.attribute("id").as_int());
    EXPECT_EQ(breaks, (std::vector<int>{10, 20}));
    EXPECT_STREQ(ws.child("sheetViews").child("sheetView").attribute("showGridLines").value(), "0");
    EXPECT_STREQ(workbook.child("workbook").child("definedNames").child("definedName").text().get(),
                 "Report!$A$1:$D$41");
}

TEST(Workbook, LastUsedColumnAndColumnPageBreaks) {
    Workbook book;
    Worksheet* sheet = book.AddSheet("S");
    EXPECT_EQ(sheet->LastUsedColumn(), -1);
    EXPECT_EQ(sheet->LastUsedRow(), -1);
    sheet->WriteNumber(3, 5, 1.0);
    EXPECT_EQ(sheet->LastUsedColumn(), 5);
    sheet->SetCellFormat(0, 7, book.AddFormat());
    EXPECT_EQ(sheet->LastUsedColumn(), 7);
    EXPECT_EQ(sheet->LastUsedRow(), 3);
    EXPECT_FALSE(sheet->WriteNumber(0, Worksheet::kMaxColumns, 1.0));
    EXPECT_FALSE(sheet->WriteText(Worksheet::kMaxRows, 0, "x"));
    EXPECT_FALSE(sheet->WriteText(-1, 0, "x"));
    EXPECT_EQ(sheet->LastUsedColumn(), 7);
    ASSERT_TRUE(sheet->SetColumnPageBreak(3));
    ASSERT_TRUE(sheet->SetColumnPageBreak(3));
    EXPECT_EQ(sheet->ColumnPageBreakCount(), 1);
}

TEST(Workbook, SheetNamesFollowTheFileFormatsRules) {
    Workbook book;
    ASSERT_TRUE(book.AddSheet("Sheet 1"));
    const std::pair<std::string, bool> cases[] = {
        {"Survey Data", true},
        {std::string(31, 'n'), true},
        {std::string(32, 'n'), false},
        {[] { std::string s; for (int i = 0; i < 31; ++i) s += "\xC2\xB5"; return s; }(), true}, // 31 characters
        {"", false},
        {"a/b", false},
        {"a[1]", false},
        {"what?", false},
        {"'quoted'", false},
        {"sheet 1", false}, // taken, whatever the case
    };
    for (const auto& [name, accepted] : cases)
        EXPECT_EQ(book.AddSheet(name) != nullptr, accepted) << "\"" << name << "\"";
}

TEST(Workbook, MergesThatAFileCannotHoldAreRefused) {
    Workbook book;
    Worksheet* sheet = book.AddSheet("M");
    ASSERT_TRUE(sheet->Merge(2, 3, 1, 4));
    EXPECT_FALSE(sheet->Merge(5, 5, 5, 5));                  // one cell
    EXPECT_FALSE(sheet->Merge(3, 6, 4, 6));                  // overlaps the first at D4... E4
    EXPECT_FALSE(sheet->Merge(0, 0, 0, Worksheet::kMaxColumns));
    EXPECT_TRUE(sheet->Merge(4, 4, 1, 4));                   // touching is fine
    EXPECT_EQ(sheet->MergedRanges().size(), 2u);
}

TEST(Workbook, PicturesAreHeldFromWhenTheyAreAdded) {
    ScratchFolder folder;
    WriteWholeFile(folder.File("logo.bmp"), TinyBitmap());
    WriteWholeFile(folder.File("not_a_picture.bmp"), "hello");
    Workbook book;
    Worksheet* sheet = book.AddSheet("Pictures");
    const int logo = book.AddPicture(folder.File("logo.bmp"));
    EXPECT_EQ(logo, 0);
    EXPECT_EQ(book.AddPicture(folder.File("missing.bmp")), -1);
    EXPECT_EQ(book.AddPicture(folder.File("not_a_picture.bmp")), -1);
    // A picture in memory is taken as a file's contents would be (here the
    // bitmap with its first pixel black, so it is not the logo again).
    std::string dark = TinyBitmap();
    dark[54] = dark[55] = dark[56] = '\0';
    EXPECT_EQ(book.AddPictureData(dark), 1);
    EXPECT_EQ(book.AddPictureData("hello"), -1);
    EXPECT_EQ(book.AddPictureData(""), -1);
    std::filesystem::remove(folder.File("logo.bmp")); // a chart picture may be gone by the time of saving
    EXPECT_TRUE(sheet->PlacePicture(1, 1, logo, 1.0, 10, 5, PicturePosition::MoveOnly));
    EXPECT_FALSE(sheet->PlacePicture(1, 1, -1));
    EXPECT_TRUE(sheet->PlacePicture(3, 3, 7)); // no such picture: the place stays empty
    book.AddSheet("Memory")->PlacePicture(0, 0, 1);
    sheet->WriteText(0, 0, "Logo");

    ASSERT_TRUE(book.Save(folder.File("p.xlsx"))) << book.LastError();
    EXPECT_EQ(ReadPackagePart(folder.File("p.xlsx"), "xl/media/image1.bmp"), TinyBitmap());
    pugi::xml_document drawing;
    ASSERT_TRUE(LoadPackagePart(drawing, folder.File("p.xlsx"), "xl/drawings/drawing1.xml"));
    const pugi::xml_node anchor = drawing.first_child().first_child();
    // Anchored at its top-left cell with its own size, so no program's column
    // widths or row heights can stretch it: the square picture is as wide as
    // it is high.
    EXPECT_STREQ(anchor.name(), "xdr:oneCellAnchor");
    EXPECT_TRUE(anchor.child("xdr:to").empty());
    const pugi::xml_node extent = anchor.child("xdr:ext");
    EXPECT_GT(extent.attribute("cx").as_llong(), 0);
    EXPECT_EQ(extent.attribute("cx").as_llong(), extent.attribute("cy").as_llong());
    EXPECT_STREQ(anchor.child("xdr:from").child("xdr:col").text().get(), "1");
    EXPECT_STREQ(anchor.child("xdr:from").child("xdr:row").text().get(), "1");
    EXPECT_TRUE(anchor.next_sibling().empty()); // one picture placed
    EXPECT_EQ(ReadPackagePart(folder.File("p.xlsx"), "xl/media/image2.bmp"), dark);
}

TEST(Workbook, AFailedSaveSaysWhyAndLeavesNoTrace) {
    ScratchFolder folder;
    Workbook book;
    book.AddSheet("S")->WriteNumber(0, 0, std::numeric_limits<double>::infinity());
    EXPECT_FALSE(book.Save(folder.File("missing/out.xlsx")));
    EXPECT_NE(book.LastError().find("missing"), std::string::npos) << book.LastError();

    std::filesystem::create_directory(folder.File("taken.xlsx")); // the target name is a folder
    EXPECT_FALSE(book.Save(folder.File("taken.xlsx")));
    EXPECT_NE(book.LastError().find("taken.xlsx"), std::string::npos) << book.LastError();
    EXPECT_TRUE(std::filesystem::is_directory(folder.File("taken.xlsx")));
    size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        ++entries;
    EXPECT_EQ(entries, 1u); // no temporary file left behind

    ASSERT_TRUE(book.Save(folder.File("ok.xlsx"))) << book.LastError();
    Table back;
    ASSERT_TRUE(ReadWorkbookSheet(back, folder.File("ok.xlsx"), 0));
    EXPECT_EQ(back, (Table{{"#NUM!"}})); // infinity cannot be stored: the number error shows instead
}

TEST(Workbook, AReadOnlyTargetIsRefusedAndKept) {
    ScratchFolder folder;
    const std::string path = folder.File("held.xlsx");
    WriteWholeFile(path, "old");
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    Workbook book;
    book.AddSheet("S")->WriteNumber(0, 0, 1.0);
    EXPECT_FALSE(book.Save(path));
    EXPECT_NE(book.LastError().find("read-only"), std::string::npos) << book.LastError();
    EXPECT_EQ(ReadWholeFile(path), "old");
    size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        ++entries;
    EXPECT_EQ(entries, 1u);
}

TEST(Workbook, AWorkbookWhoseSheetWasRefusedStillSavesAsAnEmptyWorkbook) {
    ScratchFolder folder;
    Workbook book;
    ASSERT_EQ(book.AddSheet("no/slash"), nullptr);
    ASSERT_TRUE(book.Save(folder.File("empty.xlsx"))) << book.LastError();
    Table back = {{"left over"}};
    std::string error;
    ASSERT_TRUE(ReadWorkbookSheet(back, folder.File("empty.xlsx"), 0, &error)) << error;
    EXPECT_TRUE(back.empty());
}

} // namespace
