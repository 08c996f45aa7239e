#include "tests/platform/spreadsheet/SampleReport.h"

#include "platform/spreadsheet/CommonCellFormats.h"
#include "platform/spreadsheet/ExcelPalette.h"
#include "platform/spreadsheet/WorkbookFiles.h"
#include "tests/platform/spreadsheet/XlsxPackage.h"

#include <gtest/gtest.h>

#include <cstdint>

SampleReport::SampleReport() {
    sheet = book.AddSheet("Report");
    CellFont* bold = book.AddFont();
    bold->SetBold(true);
    bold->SetSize(12);
    title = book.AddFormat();
    title->SetFont(bold);
    title->SetHorizontalAlign(HorizontalAlign::Centre);
    title->SetFillPattern(kFillSolid);
    title->SetFillColour(kPalettePaleBlue);
    heading = AddCommonHeadingFormat(book);
    body = book.AddFormat();
    body->SetHorizontalAlign(HorizontalAlign::Centre);
    body->SetVerticalAlign(VerticalAlign::Centre);
    body->SetBorderBottom(kBorderDouble);

    sheet->WriteText(0, 0, "Hydraulics Report", title);
    sheet->Merge(0, 0, 0, 3);
    const char* headings[] = {"MD", "Pressure", "ECD", "Note"};
    for (int c = 0; c < 4; ++c)
        sheet->WriteText(1, c, headings[c], heading);
    for (int r = 2; r < 5; ++r) {
        sheet->WriteNumber(r, 0, 1000.0 * r, body);
        sheet->WriteNumberOrText(r, 1, r == 3 ? "n/a" : "2500.25", body);
        sheet->WriteNumber(r, 2, 10.5 + r, body);
        sheet->WriteText(r, 3, "ok", body);
    }
    sheet->SetColumnWidth(0, 3, Worksheet::kFitToContents);
}

const std::vector<std::vector<std::string>>& SampleReport::ExpectedTable() {
    static const std::vector<std::vector<std::string>> table = {{"Hydraulics Report", "", "", ""},
                                                               {"MD", "Pressure", "ECD", "Note"},
                                                               {"2000", "2500.25", "12.5", "ok"},
                                                               {"3000", "n/a", "13.5", "ok"},
                                                               {"4000", "2500.25", "14.5", "ok"}};
    return table;
}

void ExpectSampleReportFile(const std::string& path) {
    SCOPED_TRACE(path);
    std::vector<std::vector<std::string>> back;
    ASSERT_TRUE(ReadWorkbookSheet(back, path, 0));
    EXPECT_EQ(back, SampleReport::ExpectedTable());
    pugi::xml_document sheet, styles;
    ASSERT_TRUE(LoadPackagePart(sheet, path, "xl/worksheets/sheet1.xml"));
    ASSERT_TRUE(LoadPackagePart(styles, path, "xl/styles.xml"));
    EXPECT_STREQ(sheet.child("worksheet").child("mergeCells").child("mergeCell").attribute("ref").value(), "A1:D1");
    const auto cells = ReadPackageCells(path);
    for (const char* number : {"A3", "B3", "C5"})
        EXPECT_NE(cells.at(number).type, "s") << number;
    EXPECT_EQ(cells.at("B4").type, "s");
    EXPECT_EQ(CellFillRgb(styles, cells.at("A1").style), "FF99CCFF"); // palette 44
}

std::string TinyBitmap() {
    std::string bmp = "BM";
    auto put32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) bmp += static_cast<char>((v >> (8 * i)) & 0xFF); };
    auto put16 = [&](std::uint16_t v) { bmp += static_cast<char>(v & 0xFF); bmp += static_cast<char>(v >> 8); };
    put32(54 + 16); put32(0); put32(54);
    put32(40); put32(2); put32(2); put16(1); put16(24); put32(0); put32(16); put32(2835); put32(2835); put32(0); put32(0);
    for (int row = 0; row < 2; ++row)
        bmp += std::string("\x00\x00\xFF\xFF\xFF\xFF\x00\x00", 8);
    return bmp;
}

FormSample::FormSample(const std::string& logoPath) : form("Form", logoPath) {
    Workbook& book = form.Book();
    Worksheet& sheet = form.Sheet();
    twoDecimals = book.AddFormat();
    twoDecimals->SetNumberFormat("0.00");
    CellFormat* whole = book.AddFormat();
    whole->SetNumberFormat("0");
    CellFormat* dots = book.AddFormat();
    dots->SetFillPattern(kFillGrey0625);
    CellFont* redFont = book.AddFont();
    redFont->SetColour(kPaletteRed);
    CellFormat* red = book.AddFormat();
    red->SetFont(redFont);
    boxed = book.AddFormat();
    boxed->SetBorder(kBorderThin);
    boxed->SetFillPattern(kFillSolid);
    boxed->SetFillColour(kPaletteYellow);

    sheet.WriteNumber(0, 0, 12.5, twoDecimals);
    sheet.WriteNumber(0, 1, 7.4, whole);
    sheet.WriteNumber(0, 2, 12.5);
    sheet.WriteText(1, 0, "dots", dots);
    sheet.WriteText(1, 1, "alarm", red);
    for (int c = 0; c < 3; ++c)
        sheet.SetCellFormat(2, c, boxed);
    sheet.WriteNumberKeepingFormat(2, 0, 3.25);
    sheet.WriteTextKeepingFormat(2, 1, "kept");
    sheet.WriteText(2, 2, "plain");
    sheet.PlacePicture(4, 0, form.Logo(), 1.0, 2, 2, PicturePosition::Absolute);
    sheet.SetPrintZoom(80);
}

const std::vector<std::vector<std::string>>& FormSample::ShownTable() {
    static const std::vector<std::vector<std::string>> table = {
        {"12.50", "7", "12.5"}, {"dots", "alarm", ""}, {"3.25", "kept", "plain"}};
    return table;
}
