#include "platform/spreadsheet/FormWorkbook.h"

#include "platform/spreadsheet/WorkbookFiles.h"
#include "tests/platform/spreadsheet/SampleReport.h"
#include "tests/platform/spreadsheet/XlsxPackage.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Table = std::vector<std::vector<std::string>>;

// The number format code of a cell's style: "" for General.
std::string FormNumberFormat(const pugi::xml_document& styles, int styleIndex) {
    const int id = CellStyle(styles, styleIndex).attribute("numFmtId").as_int();
    if (id == 0)
        return {};
    for (pugi::xml_node format : styles.child("styleSheet").child("numFmts").children("numFmt"))
        if (format.attribute("numFmtId").as_int() == id)
            return format.attribute("formatCode").value();
    return "built-in " + std::to_string(id);
}

TEST(FormWorkbook, EachFormAdditionIsInTheSavedFile) {
    ScratchFolder folder;
    WriteWholeFile(folder.File("logo.bmp"), TinyBitmap());
    FormSample sample(folder.File("logo.bmp"));
    ASSERT_EQ(sample.form.Logo(), 0);
    const std::string path = folder.File("form.xlsx");
    ASSERT_TRUE(sample.form.Book().Save(path)) << sample.form.Book().LastError();

    Table back;
    ASSERT_TRUE(ReadWorkbookSheet(back, path, 0));
    EXPECT_EQ(back, (Table{{"12.5", "7.4", "12.5"}, {"dots", "alarm", ""}, {"3.25", "kept", "plain"}}));

    pugi::xml_document styles;
    ASSERT_TRUE(LoadPackagePart(styles, path, "xl/styles.xml"));
    const pugi::xml_node styleSheet = styles.child("styleSheet");
    const auto cells = ReadPackageCells(path);
    auto style = [&](const char* reference) { return cells.at(reference).style; };

    struct NumberCase {
        const char* reference;
        const char* code;
    };
    for (const NumberCase& c : {NumberCase{"A1", "0.00"}, NumberCase{"B1", "0"}, NumberCase{"C1", ""}}) {
        SCOPED_TRACE(c.reference);
        EXPECT_EQ(FormNumberFormat(styles, style(c.reference)), c.code);
    }

    const pugi::xml_node dots =
        NthChild(styleSheet.child("fills"), "fill", CellStyle(styles, style("A2")).attribute("fillId").as_int());
    EXPECT_STREQ(dots.child("patternFill").attribute("patternType").value(), "gray0625");
    EXPECT_TRUE(dots.child("patternFill").child("fgColor").empty()); // the default pattern colour

    const pugi::xml_node redFont =
        NthChild(styleSheet.child("fonts"), "font", CellStyle(styles, style("B2")).attribute("fontId").as_int());
    EXPECT_STREQ(redFont.child("color").attribute("rgb").value(), "FFFF0000");

    // Written without a format into formatted cells: border and fill stay.
    for (const char* kept : {"A3", "B3"}) {
        SCOPED_TRACE(kept);
        EXPECT_EQ(CellFillRgb(styles, style(kept)), "FFFFFF00");
        const pugi::xml_node border = NthChild(styleSheet.child("borders"), "border",
                                               CellStyle(styles, style(kept)).attribute("borderId").as_int());
        EXPECT_STREQ(border.child("left").attribute("style").value(), "thin");
    }
    // The existing write replaces the cell's format, as every export relies on.
    EXPECT_EQ(style("C3"), 0);

    pugi::xml_document drawing;
    ASSERT_TRUE(LoadPackagePart(drawing, path, "xl/drawings/drawing1.xml"));
    const pugi::xml_node anchor = drawing.first_child().first_child();
    EXPECT_STREQ(anchor.attribute("editAs").value(), "absolute");
    EXPECT_STREQ(anchor.child("xdr:from").child("xdr:row").text().get(), "4");

    pugi::xml_document sheet;
    ASSERT_TRUE(LoadPackagePart(sheet, path, "xl/worksheets/sheet1.xml"));
    const pugi::xml_node worksheet = sheet.child("worksheet");
    EXPECT_STREQ(worksheet.child("pageSetup").attribute("scale").value(), "80");
    EXPECT_STREQ(worksheet.child("pageSetup").attribute("paperSize").value(), "9");
    EXPECT_STREQ(worksheet.child("pageMargins").attribute("left").value(), "0.25");
    EXPECT_STREQ(worksheet.child("pageMargins").attribute("right").value(), "0.25");
}

TEST(FormWorkbook, ExistingExportsWriteNoneOfTheFormAdditions) {
    ScratchFolder folder;
    SampleReport report;
    const std::string path = folder.File("report.xlsx");
    ASSERT_TRUE(report.book.Save(path)) << report.book.LastError();
    ExpectSampleReportFile(path);
    pugi::xml_document styles, sheet;
    ASSERT_TRUE(LoadPackagePart(styles, path, "xl/styles.xml"));
    ASSERT_TRUE(LoadPackagePart(sheet, path, "xl/worksheets/sheet1.xml"));
    const pugi::xml_node styleSheet = styles.child("styleSheet");
    EXPECT_TRUE(styleSheet.child("numFmts").empty());
    for (pugi::xml_node xf : styleSheet.child("cellXfs").children("xf"))
        EXPECT_EQ(xf.attribute("numFmtId").as_int(), 0);
    for (pugi::xml_node font : styleSheet.child("fonts").children("font"))
        EXPECT_TRUE(font.child("color").attribute("rgb").empty());
    for (pugi::xml_node fill : styleSheet.child("fills").children("fill"))
        EXPECT_STRNE(fill.child("patternFill").attribute("patternType").value(), "gray0625");
    EXPECT_TRUE(sheet.child("worksheet").child("pageSetup").attribute("scale").empty());
}

TEST(FormWorkbook, WritesThatKeepTheFormatAndZoomLimits) {
    Workbook book;
    Worksheet& sheet = *book.AddSheet("S");
    CellFormat* boxed = book.AddFormat();
    sheet.SetCellFormat(0, 0, boxed);
    sheet.WriteNumberKeepingFormat(0, 0, 1.5);
    sheet.WriteTextKeepingFormat(0, 0, "over"); // a second write keeps it too
    sheet.WriteNumberKeepingFormat(1, 1, 2.0);  // a cell never formatted stays so
    EXPECT_EQ(sheet.CellAt(0, 0)->format, boxed);
    EXPECT_EQ(sheet.CellAt(0, 0)->text, "over");
    EXPECT_EQ(sheet.CellAt(1, 1)->format, nullptr);
    EXPECT_FALSE(sheet.WriteNumberKeepingFormat(-1, 0, 1.0));

    struct ZoomCase {
        int percent;
        bool taken;
        int kept;
    };
    for (const ZoomCase& c : {ZoomCase{80, true, 80}, ZoomCase{9, false, 80}, ZoomCase{401, false, 80},
                              ZoomCase{10, true, 10}, ZoomCase{400, true, 400}}) {
        SCOPED_TRACE(c.percent);
        EXPECT_EQ(sheet.SetPrintZoom(c.percent), c.taken);
        EXPECT_EQ(sheet.PrintZoom(), c.kept);
    }

    CellFormat pattern;
    for (int code : {2, 17, 19, -1}) {
        pattern.SetFillPattern(code);
        EXPECT_EQ(pattern.FillPattern(), kFillNone) << code;
    }
}

// A sheet given a print zoom and asked to fit its pages as well prints
// fitted: the saved page set-up holds the fit and no scale (a scale would
// switch the fit off in the spreadsheet program).
TEST(FormWorkbook, FittingToPagesTakesPrecedenceOverTheZoomInTheSavedFile) {
    ScratchFolder folder;
    FormWorkbook form("Tally", "", FormWorkbook::Orientation::Landscape);
    form.Sheet().WriteText(0, 0, "PIPE TALLY");
    ASSERT_TRUE(form.Sheet().SetPrintZoom(80));
    form.Sheet().FitToPages(1, 0);
    const std::string path = folder.File("Tally.xlsx");
    ASSERT_TRUE(form.Book().Save(path)) << form.Book().LastError();
    pugi::xml_document sheet;
    ASSERT_TRUE(LoadPackagePart(sheet, path, "xl/worksheets/sheet1.xml"));
    const pugi::xml_node worksheet = sheet.child("worksheet");
    EXPECT_TRUE(worksheet.child("sheetPr").child("pageSetUpPr").attribute("fitToPage").as_bool());
    const pugi::xml_node setup = worksheet.child("pageSetup");
    EXPECT_TRUE(setup.attribute("scale").empty());
    EXPECT_EQ(setup.attribute("fitToHeight").as_int(-1), 0);
    EXPECT_STREQ(setup.attribute("orientation").value(), "landscape");
}

TEST(FormWorkbook, SavesUnderItsNameAndOpensOnlyASavedFile) {
    ScratchFolder folder;
    TestUserInterface ui;
    {
        FormWorkbook form("Tally", folder.File("no logo.bmp"), FormWorkbook::Orientation::Landscape);
        EXPECT_EQ(form.Logo(), -1); // a missing logo is left out, the sheet is still written
        EXPECT_TRUE(form.Sheet().Landscape());
        form.Sheet().WriteText(0, 0, "first");
        ASSERT_TRUE(form.SaveAndOpen(folder.Path().string(), "Tally.xlsx"));
    }
    const std::string saved = folder.File("Tally.xlsx");
    EXPECT_EQ(ui.m_openedWithDesktop, std::vector<std::string>{saved});
    const std::string before = ReadWholeFile(saved);

    // A folder that cannot hold the file: the message, nothing opened, the
    // earlier file as it was.
    for (const std::string& target : {folder.File("missing"), saved}) {
        SCOPED_TRACE(target);
        ui.ExpectMessage(kFormWorkbookSaveFailure, IDOK, kProductCaption);
        FormWorkbook form("Tally", "");
        form.Sheet().WriteText(0, 0, "second");
        EXPECT_FALSE(form.SaveAndOpen(target, "Tally.xlsx"));
    }
    EXPECT_EQ(ui.m_openedWithDesktop.size(), 1u);
    EXPECT_EQ(ReadWholeFile(saved), before);

    EXPECT_EQ(FormWorkbook::TargetPath("/tmp/zz/", "BHA.xlsx"), "/tmp/zz/BHA.xlsx");
    EXPECT_EQ(FormWorkbook::TargetPath("/tmp/zz", "BHA.xlsx"), "/tmp/zz/BHA.xlsx");
}

} // namespace
