#include "reports/ReportChartPages.h"

#include "base/TextRows.h"
#include "charts/ChartPdfExport.h"
#include "charts/ResultsChartBuilder.h"
#include "document/ProjectDocument.h"
#include "platform/printkit/FixedPitchPrintMeasurer.h"
#include "platform/printkit/PrintDocument.h"
#include "platform/printkit/ScopedPrintMeasurer.h"
#include "platform/spreadsheet/Workbook.h"
#include "platform/spreadsheet/Worksheet.h"
#include "tests/reports/ReportPictureStandIn.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Column 0 holds the depths, and columns 1 to 3 hold one hookload series each. Counting the
// heading as row 0, the largest load is 101.0 in row 3, column 2; the cell check and the expected
// step of 6 both rest on it.
const char* const kHookloadFile = "Depth (ft)\tTripping In\tTripping Out\tRotating\r\n"
                                  "0\t60.5\t61.5\t61.0\r\n"
                                  "1000\t75.0\t82.0\t78.5\r\n"
                                  "2000\t88.5\t101.0\t94.0\r\n"
                                  "\r\n";

// The order of the members matters, since they are initialised from top to bottom. The two paths
// are made from folder, and scope takes measurer by reference, so folder and measurer must come
// first. Destruction runs the other way: scope ends while measurer still exists, and the folder
// goes last.
struct HookloadCase {
    ScratchFolder folder;
    std::unique_ptr<ProjectDocument> doc = std::make_unique<ProjectDocument>();
    std::string results = folder.File("TND_HL.xls");
    std::string image = folder.File("HL.bmp");
    FixedPitchPrintMeasurer measurer;
    ScopedPrintMeasurer scope{measurer};
    HookloadCase() {
        WriteWholeFile(results, kHookloadFile);
        // The size is registered for the path alone; the constructor writes no picture there.
        measurer.SetPicture(image, kReportPictureWidth, kReportPictureHeight);
        // Without a company logo in the page header, the chart is the one picture the page tests
        // expect to count.
        doc->m_strLogoFile.clear();
    }
};

PrintDocument ChartPageDocument() {
    PrintDocument document;
    document.SetPageOrientation(PrintOrientation::Landscape);
    return document;
}

// The pointers refer to objects inside the page, so the result is usable only while the page and
// its object list stay unchanged. The order is that of the page.
std::vector<const PrintObject*> PlacedOfKind(const PrintPage& page, PrintObjectKind kind) {
    std::vector<const PrintObject*> found;
    for (const PrintObject& object : page.objects)
        if (object.kind == kind)
            found.push_back(&object);
    return found;
}

// A match on part of the text is enough, so "Page " finds a footer whatever its page number.
bool HasText(const PrintPage& page, const std::string& part) {
    for (const PrintObject& object : page.objects)
        if (object.kind == PrintObjectKind::Text && object.text.find(part) != std::string::npos)
            return true;
    return false;
}

} // namespace

// Runs the four combinations of header and footer flags. The picture must land in the same
// rectangle in each of them, while the header title and the page number come and go with their own
// flag.
TEST(ReportChartPage, RendersUnseenAndPlacesThePictureWithItsFurniture) {
    struct Case {
        int header, footer;
    };
    for (const Case c : {Case{1, 1}, Case{1, 0}, Case{0, 1}, Case{0, 0}}) {
        SCOPED_TRACE(testing::Message() << "header " << c.header << ", footer " << c.footer);
        TestUserInterface ui;
        HookloadCase fixture;
        ReportPictureStandIn pictures;
        PrintDocument document = ChartPageDocument();
        ChartFormat& record = fixture.doc->m_chartFormats[10];
        record.m_strTitle = "Hookloads";

        // Here the results path comes before the picture path, whereas the summary and sheet
        // writers take the picture first. Both are std::string, so a swapped pair still compiles.
        ASSERT_TRUE(WriteReportChartPage(*fixture.doc, document, {1, c.header, c.footer}, fixture.results,
                                         "Torque & Drag Report", record, fixture.image));

        ASSERT_EQ(pictures.rendered.size(), 1u);
        const RenderedPicture& rendered = pictures.rendered[0];
        EXPECT_TRUE(rendered.inputs.report.on);
        EXPECT_EQ(rendered.inputs.imageFile, fixture.image);
        // The page writer leaves the bitmap and HL.jpg in the folder. The sheet writer, tested
        // further down, leaves neither.
        EXPECT_TRUE(std::filesystem::exists(fixture.image));
        EXPECT_TRUE(std::filesystem::exists(fixture.folder.File("HL.jpg")));
        // The report's titles carry their own prefix: the builder adds none.
        EXPECT_EQ(rendered.record.m_strTitle, "Hookloads");

        // The writer moves on after the chart, so the document ends on a second page, which the
        // last check finds empty.
        ASSERT_EQ(document.PageCount(), 2);
        const PrintPage& page = document.Pages()[0];
        const auto placed = PlacedOfKind(page, PrintObjectKind::Picture);
        ASSERT_EQ(placed.size(), 1u);
        EXPECT_EQ(placed[0]->text, fixture.image);
        EXPECT_EQ(placed[0]->rect, (PrintRect{1.0, 3.0, 26.0, 19.0}));
        EXPECT_TRUE(placed[0]->properties.pictureBestFit);
        EXPECT_EQ(HasText(page, "Torque & Drag Report"), c.header == 1);
        EXPECT_EQ(HasText(page, "Page "), c.footer == 1);
        EXPECT_TRUE(document.Pages()[1].objects.empty());
    }
}

// Compares two records: the copy captured at rendering, which still holds the file's rows, and the
// project's record after the call, which keeps the series and steps but has given up the rows.
TEST(ReportChartPage, TheRecordKeepsItsSeriesAndStepsAndLosesItsRows) {
    struct Case {
        const char* what;
        int autoScale;
    };
    for (const Case c : {Case{"automatic range: a twentieth of the range, rounded up", 1},
                         Case{"fixed range: the steps as stored", 0}}) {
        SCOPED_TRACE(c.what);
        TestUserInterface ui;
        HookloadCase fixture;
        ReportPictureStandIn pictures;
        PrintDocument document = ChartPageDocument();
        ChartFormat& record = fixture.doc->m_chartFormats[10];
        record.m_bAutoScale = c.autoScale;
        // All four limits start at zero, so a range found in the automatic case was worked out
        // during the call.
        record.m_dXMax = 0.0;
        record.m_dXMin = 0.0;
        record.m_dYMax = 0.0;
        record.m_dYMin = 0.0;
        // The stored step differs from the 6 that the automatic case yields, so the two cases
        // can't be mistaken for each other.
        record.m_dXStep = 7.5;
        record.m_dYStep = 250.0;

        ASSERT_TRUE(WriteReportChartPage(*fixture.doc, document, {}, fixture.results, "T&D", record, fixture.image));

        ASSERT_EQ(pictures.rendered.size(), 1u);
        const ChartFormat& drawn = pictures.rendered[0].record;
        EXPECT_EQ(TextRowsCell(drawn.m_dataRows, 0, 3), "Rotating");
        EXPECT_EQ(TextRowsCell(drawn.m_dataRows, 3, 2), "101.0");
        EXPECT_TRUE(record.m_dataRows.empty());
        EXPECT_EQ(record.m_nSeriesCount, 3);
        // Series are numbered from 1, in step with the file's columns. Each takes its x values
        // from its own load column and its y values from column 0, the depths.
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(record.m_series[static_cast<size_t>(k)][ChartSeriesWord::kXColumn], k);
            EXPECT_EQ(record.m_series[static_cast<size_t>(k)][ChartSeriesWord::kYColumn], 0);
        }
        if (c.autoScale == 1) {
            // With loads the range is 0 to 101: 101 / 20 = 5.05, rounded up to 6. The axis starts
            // at 0 although the smallest load in the file is 60.5.
            EXPECT_DOUBLE_EQ(record.m_dXStep, std::ceil((record.m_dXMax - record.m_dXMin) / 20.0));
            EXPECT_DOUBLE_EQ(record.m_dYStep, std::ceil((record.m_dYMax - record.m_dYMin) / 20.0));
            EXPECT_DOUBLE_EQ(record.m_dXStep, 6.0); // 0 to 101
        } else {
            EXPECT_DOUBLE_EQ(record.m_dXStep, 7.5);
            EXPECT_DOUBLE_EQ(record.m_dYStep, 250.0);
        }
        EXPECT_EQ(record.m_nExtra[ChartOption::kStoredLimit], kNoStoredLimit);
    }
}

// A file with headings but no data still counts as readable: the writer succeeds and a picture is
// rendered. The series count comes from the headings, four columns less the depth column, which
// gives 3.
TEST(ReportChartPage, AHeadingOnlyFileCountsItsColumnsAndHasNoRows) {
    TestUserInterface ui;
    HookloadCase fixture;
    WriteWholeFile(fixture.results, "Depth (ft)\tTripping In\tTripping Out\tRotating\r\n");
    ReportPictureStandIn pictures;
    PrintDocument document = ChartPageDocument();
    ChartFormat& record = fixture.doc->m_chartFormats[10];

    ASSERT_TRUE(WriteReportChartPage(*fixture.doc, document, {}, fixture.results, "T&D", record, fixture.image));

    ASSERT_EQ(pictures.rendered.size(), 1u);
    const ChartFormat& drawn = pictures.rendered[0].record;
    EXPECT_EQ(drawn.m_nSeriesCount, 3);
    EXPECT_EQ(drawn.m_series[1][ChartSeriesWord::kPointCount], 0);
    // Row 1 would be the first data row; asking for a cell beyond the rows yields an empty text.
    EXPECT_EQ(TextRowsCell(drawn.m_dataRows, 1, 0), "");
}

// Each of the three writers gets the same missing file, and each must return false and show the
// message once, hence three expectations. They share one document and one workbook, so the checks
// at the end cover all three calls.
TEST(ReportChartPage, AnUnreadableFileLeavesNoPictureNoPageAndNoSheet) {
    TestUserInterface ui;
    HookloadCase fixture;
    // An older picture of the same name (another run's) must not stand in.
    WriteWholeFile(fixture.image, "old");
    WriteWholeFile(fixture.folder.File("HL.jpg"), "old");
    const std::string missing = fixture.folder.File("gone.xls");
    ReportPictureStandIn pictures;
    PrintDocument document = ChartPageDocument();
    Workbook workbook;
    const char* const message = "Error: No data generated or file open in another program";
    ui.ExpectMessage(message, IDOK, "Zaveza Dozudavidiz");
    ui.ExpectMessage(message);
    ui.ExpectMessage(message);

    EXPECT_FALSE(WriteReportChartPage(*fixture.doc, document, {}, missing, "T&D", fixture.doc->m_chartFormats[10],
                                      fixture.image));
    // Puts text on page 1 before the summary block is tried. The page count of 1 below then shows
    // that neither failed writer started another page.
    document.Write(0.5, 1.0, 5.0, 1.5, "Pump pressures");
    EXPECT_FALSE(
        WriteSummaryChartBlock(*fixture.doc, document, fixture.doc->m_chartFormats[1], "Summary", fixture.image, missing));
    EXPECT_FALSE(WriteChartImageSheet(*fixture.doc, workbook, fixture.doc->m_chartFormats[10], "Hookloads Chart",
                                      fixture.image, missing));

    EXPECT_TRUE(pictures.rendered.empty());
    // Both old files must be gone even though nothing was rendered to replace them.
    EXPECT_FALSE(std::filesystem::exists(fixture.image));
    EXPECT_FALSE(std::filesystem::exists(fixture.folder.File("HL.jpg")));
    EXPECT_EQ(document.PageCount(), 1);
    EXPECT_TRUE(PlacedOfKind(document.Pages()[0], PrintObjectKind::Picture).empty());
    EXPECT_TRUE(workbook.Sheets().empty());
}

// The sheet writer puts the picture at row 0, column 0, in its full size, and leaves the fitting
// to the print settings.
TEST(ChartImageSheet, ThePictureOnASheetOfItsOwnAtA1PrintedOnOnePage) {
    TestUserInterface ui;
    HookloadCase fixture;
    ReportPictureStandIn pictures;
    Workbook workbook;
    ChartFormat& record = fixture.doc->m_chartFormats[10];

    ASSERT_TRUE(WriteChartImageSheet(*fixture.doc, workbook, record, "Hookloads Chart", fixture.image, fixture.results));

    ASSERT_EQ(workbook.Sheets().size(), 1u);
    const Worksheet& sheet = *workbook.Sheets()[0];
    EXPECT_EQ(sheet.Name(), "Hookloads Chart");
    ASSERT_EQ(sheet.Pictures().size(), 1u);
    const Worksheet::PlacedPicture& placed = sheet.Pictures()[0];
    EXPECT_EQ(placed.row, 0);
    EXPECT_EQ(placed.column, 0);
    EXPECT_DOUBLE_EQ(placed.scale, 1.0);
    EXPECT_EQ(placed.position, PicturePosition::MoveAndSize);
    // Printed whole on one landscape A4 page, not cut over portrait pages.
    EXPECT_TRUE(sheet.Landscape());
    EXPECT_EQ(sheet.Paper(), 9);
    EXPECT_TRUE(sheet.HasFitToPages());
    EXPECT_EQ(sheet.FitWide(), 1);
    EXPECT_EQ(sheet.FitTall(), 1);
    // The drawing is handed to the workbook in memory: no picture file.
    ASSERT_EQ(workbook.Pictures().size(), 1u);
    EXPECT_EQ(workbook.Pictures()[0].bytes, TinyBitmap());
    EXPECT_FALSE(std::filesystem::exists(fixture.image));
    EXPECT_FALSE(std::filesystem::exists(ChartJpegPath(fixture.image)));
    // A copy was drawn: the project's record is as it was.
    EXPECT_EQ(record.m_nSeriesCount, ChartFormat().m_nSeriesCount);
}

// The height needed is a gap of 0.5, the picture's 11.4 (0.6 of the width 19.0) and a further
// 0.75, together 12.65. The text may therefore end at 15.55 at the lowest: 15.5 stays on the page
// and 15.6 forces a new one.
TEST(SummaryChartBlock, BelowTheTextWhenItFitsElseOnANewFramedPage) {
    struct Case {
        const char* what;
        double textBottom;
        bool newPage;
    };
    // Portrait: usable width 19.0, so the picture is 11.4 high and needs the
    // text to end 12.65 above the bottom margin (28.2).
    for (const Case c : {Case{"fits", 15.0, false}, Case{"fits with 0.05 to spare", 15.5, false}, Case{"too low", 15.6, true}}) {
        SCOPED_TRACE(c.what);
        TestUserInterface ui;
        HookloadCase fixture;
        ReportPictureStandIn pictures;
        PrintDocument document;
        // Set 3 keeps 10 points while the current size becomes 14. The size in force after the
        // call thus tells whether set 3 was taken up, which happens only on a new page.
        document.SetFontSize(10.0);
        document.StoreSet(3);
        document.SetFontSize(14.0);
        document.Write(1.0, c.textBottom - 0.5, 10.0, c.textBottom, "Summary text");

        ASSERT_TRUE(WriteSummaryChartBlock(*fixture.doc, document, fixture.doc->m_chartFormats[10],
                                           "Torque & Drag Summary", fixture.image, fixture.results));

        EXPECT_EQ(document.PageCount(), c.newPage ? 2 : 1);
        // The last page is the one with the chart in both outcomes.
        const PrintPage& page = document.Pages().back();
        const auto placed = PlacedOfKind(page, PrintObjectKind::Picture);
        ASSERT_EQ(placed.size(), 1u);
        // The gap of 0.5 is the same either way, measured from the text or from the top margin.
        // For text ending at 15.5 the picture runs from 16.0 to 27.4.
        const double top = c.newPage ? document.TopMargin() + 0.5 : c.textBottom + 0.5;
        EXPECT_NEAR(placed[0]->rect.left, 1.9, 1e-9);
        EXPECT_NEAR(placed[0]->rect.right, 18.1, 1e-9);
        EXPECT_NEAR(placed[0]->rect.top, top, 1e-9);
        EXPECT_NEAR(placed[0]->rect.bottom, top + 11.4, 1e-9);
        // The title belongs to the frame of a new page; when the chart fits below the text, no
        // title is added.
        EXPECT_EQ(HasText(page, "Torque & Drag Summary"), c.newPage);
        // On a new page the summary's body text goes on in its own set.
        EXPECT_DOUBLE_EQ(document.Properties().font.pointSize, c.newPage ? 10.0 : 14.0);
    }
}
