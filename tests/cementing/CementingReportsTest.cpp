/*
 * Tests of what is made from a calculated cement job: the chart pictures, the PDF report, the
 * report workbook, the data export and the message on a failed save. SetUp pumps the fixture
 * well's schedule and keeps the steps in a results state, which the tests hand to the report
 * functions. Window takes the place of the results window and records what it is asked to draw.
 * The layout tests read texts and pictures straight from a PrintDocument, measured by a fixed rule
 * so that positions can be predicted. The last test saves real workbooks and has LibreOffice print
 * them.
 */
#include "cementing/CementingReports.h"

#include "base/LocaleFreeNumbers.h"
#include "cementing/CementingResultsState.h"
#include "document/ProjectDocument.h"
#include "input/CementingPageRules.h"
#include "platform/chart/ChartPicturePng.h"
#include "platform/printkit/PrintDocument.h"
#include "platform/printkit/ScopedPrintMeasurer.h"
#include "platform/spreadsheet/CellFormat.h"
#include "platform/spreadsheet/SheetContents.h"
#include "platform/spreadsheet/Workbook.h"
#include "platform/spreadsheet/WorkbookFiles.h"
#include "reports/WorkbookReport.h"
#include "tests/cementing/CementingFixtureWell.h"
#include "tests/engines/hydraulics/CementJobGrids.h"
#include "tests/reports/ReportPictureStandIn.h"
#include "tests/reports/ReportPrintObjects.h"
#include "tests/support/Fixtures.h"
#include "tests/support/LibreOffice.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// Expected from the PDF and the Excel report alike when the output cannot be written.
constexpr const char* kSaveFailure = "Error: Could not save output file, check file is not already open";

// Characters 0.03 cm a point wide, lines 0.04 cm a point high; a picture
// file that exists is 1200 x 800 pixels.
class CementingReportMeasurer : public IPrintMeasurer {
public:
    // The width grows with the number of bytes: 20 characters at 10 points are 0.03 x 10 x 20 = 6
    // cm wide and 0.4 cm high. The third argument is ignored, so a text measures the same wherever
    // it is placed.
    PrintSize MeasureText(const std::string& text, const PrintFont& font, double) override {
        return PrintSize{0.03 * font.pointSize * static_cast<double>(text.size()), 0.04 * font.pointSize};
    }
    // The file's contents are not read, so the tiny bitmaps count as 1200 x 800 too. A path
    // without a file has no size.
    std::optional<PicturePixels> MeasurePicture(const std::string& path) override {
        if (!std::filesystem::exists(path))
            return std::nullopt;
        return PicturePixels{1200, 800};
    }
};

// What one call of the window's write callback received. The settings are a copy, so later changes
// to the chart in the results state do not alter the record.
struct DrawnPicture {
    CementingChart chart;
    ChartSettings settings;
    std::string path;
};

// The order of the members matters, since C++ destroys them in reverse: the results state goes
// before the document it was built on, and the measurer's scope before the measurer it refers to.
class CementingReportsTest : public ::testing::Test {
protected:
    TestUserInterface ui;
    ScratchFolder folder;
    CementingReportMeasurer measurer;
    ScopedPrintMeasurer scope{measurer};
    std::unique_ptr<ProjectDocument> doc = std::make_unique<ProjectDocument>();
    std::unique_ptr<CementingResultsState> state;
    std::vector<DrawnPicture> drawn;
    // The charts the report code asked the window to show again, in order, apart from the pictures
    // written to files.
    std::vector<std::pair<CementingChart, ChartSettings>> shown;
    // Makes the window's write callback refuse the ECD chart. Set it before the pictures are
    // written.
    bool failEcd = false;

    void SetUp() override {
        // The pictures, the workbooks and the PDF are all expected in this folder, which belongs
        // to the one test.
        doc->m_strTempFolder = folder.Path().string() + "/";
        // With no logo file, the picture counts in the tests come down to the three charts.
        doc->m_strLogoFile.clear();
        doc->m_strProjectName = "Well A-12";
        doc->m_strProjectDescription = "7 in liner";
        EnterCementingFixtureWell(*doc);
        // Fills the volume tables that Tables() later reads. A test that changes the schedule
        // afterwards keeps these volumes unless it recalculates them.
        CementingPageRules(*doc).UpdateVolumeTables();
        std::vector<CementJobStep> steps = CalculateCementingFixtureJob(*doc);
        // The schedule is 400 bbl: 100 of spacer and cement and 300 of displacement. At 1 bbl a
        // step that makes 400 steps, and the starting point is the 401st. A failure here keeps
        // googletest from running the test body.
        ASSERT_EQ(steps.size(), 401u);
        state = std::make_unique<CementingResultsState>(*doc, std::move(steps), std::vector<SurveyStation>{},
                                                        std::vector<GradientPoint>{});
        // Puts the job at position 200 of the 401 steps before the charts are built, so that there
        // is a step for the schedule chart's marker to show.
        state->OnSliderReleased(200);
        state->BuildScheduleChart();
        state->BuildEcdChart();
    }

    // The window: every chart drawn as a tiny bitmap, the ECD chart's failing when asked.
    CementingChartPictures Window() {
        // The callbacks capture this fixture by pointer, so the returned object must not be used
        // after the test ends.
        CementingChartPictures window;
        window.write = [this](CementingChart chart, const ChartSettings& settings, const std::string& path,
                              const CementingPictureRequest& request) {
            // Recorded before the failure is decided: a refused ECD chart still counts among the
            // drawn pictures, though no file is written for it.
            drawn.push_back({chart, settings, path});
            requested.push_back(request);
            if (chart == CementingChart::Ecd && failEcd)
                return false;
            WriteWholeFile(path, TinyBitmap());
            return true;
        };
        window.show = [this](CementingChart chart, const ChartSettings& settings) {
            shown.emplace_back(chart, settings);
        };
        return window;
    }

    // Grows together with drawn, so the same index in both belongs to the same picture.
    std::vector<CementingPictureRequest> requested;

    // Reads the document as it is at the time of the call, so change the document first.
    CementingReportTableTexts Tables() {
        CementingReportTableTexts tables;
        GatherReportTables(*doc, tables);
        return tables;
    }

    // Pictures for the layout tests, made without the window. The files have to exist, as a
    // picture without a file is left out of the report.
    CementingReportPictures AllPictures() {
        CementingReportPictures pictures{folder.File("g3.bmp"), folder.File("g1.bmp"), folder.File("g2.bmp")};
        for (const std::string* path : {&pictures.schematic, &pictures.schedule, &pictures.ecd})
            WriteWholeFile(*path, TinyBitmap());
        return pictures;
    }
};

// Every text of the document, page by page, in the order placed.
struct PlacedText {
    // Counted from 1, while the document's own list of pages starts at 0.
    int page;
    std::string text;
    PrintRect rect;
    PrintObjectKind kind;
};
// Copies the plain and the framed texts and skips other objects. Framed ones are kept apart by
// kind, because a heading may read the same as other text.
std::vector<PlacedText> Texts(const PrintDocument& document) {
    std::vector<PlacedText> texts;
    for (int p = 0; p < document.PageCount(); ++p)
        for (const PrintObject& object : document.Pages()[static_cast<size_t>(p)].objects)
            if (object.kind == PrintObjectKind::Text || object.kind == PrintObjectKind::FramedText)
                texts.push_back({p + 1, object.text, object.rect, object.kind});
    return texts;
}

// Returns the first match in placing order, or null. The pointer leads into the caller's list, so
// keep that list alive and unchanged while using it.
const PlacedText* Find(const std::vector<PlacedText>& texts, const std::string& text) {
    for (const PlacedText& t : texts)
        if (t.text == text)
            return &t;
    return nullptr;
}

// Counts placements, so one picture file placed twice would count as two.
int PictureCount(const PrintDocument& document) {
    int count = 0;
    for (const PrintPage& page : document.Pages())
        for (const PrintObject& object : page.objects)
            count += object.kind == PrintObjectKind::Picture ? 1 : 0;
    return count;
}

TEST_F(CementingReportsTest, PicturesAreDrawnAfreshAtTheStepShownAndTheScheduleWithoutItsShading) {
    // Old files are planted under the three names so that a picture left over from an earlier run
    // would be noticed.
    for (const char* name : {"g1.bmp", "g2.bmp", "g3.bmp"})
        WriteWholeFile(folder.File(name), "old picture");
    failEcd = true;
    const CementingReportPictures pictures = WriteCementingReportPictures(*state, Window());

    // The drawing order is fixed as schematic, ECD and then schedule, which is not the order of
    // the blocks in the report. The size is asserted because the checks below index the list.
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].chart, CementingChart::Schematic);
    EXPECT_EQ(drawn[0].path, folder.File("g3.bmp"));
    EXPECT_EQ(drawn[1].chart, CementingChart::Ecd);
    EXPECT_EQ(drawn[1].path, folder.File("g2.bmp"));
    EXPECT_EQ(drawn[2].chart, CementingChart::Schedule);
    EXPECT_EQ(drawn[2].path, folder.File("g1.bmp"));
    // The schedule picture: the step's marker, no shaded polygon.
    const ChartSettings& schedule = drawn[2].settings;
    // The step's marker is taken to be the last vertical line, so the list must not be empty
    // before back() is used.
    ASSERT_FALSE(schedule.verticalLines.empty());
    EXPECT_EQ(schedule.verticalLines.back().lineStyle, 9);
    EXPECT_NE(schedule.verticalLines.back().text.find("SPP: "), std::string::npos);
    EXPECT_TRUE(schedule.annotations.empty());
    // The flag must be back at 0 once the pictures are written, otherwise charts built later for
    // the window would still be treated as report pictures.
    EXPECT_EQ(state->m_bReportPicture, 0);
    // Then the window's chart gets its shading back.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, CementingChart::Schedule);
    EXPECT_EQ(shown[0].second.annotations.size(), 5u);
    // The same x in the picture and in the window's chart shows that restoring the shading did not
    // move the step.
    EXPECT_EQ(shown[0].second.verticalLines.back().x, schedule.verticalLines.back().x);

    // The failed picture leaves no file and is not offered; the others are this run's.
    EXPECT_EQ(pictures.schematic, folder.File("g3.bmp"));
    EXPECT_EQ(pictures.schedule, folder.File("g1.bmp"));
    // An empty path is how a picture that could not be drawn is reported to the layout code.
    EXPECT_TRUE(pictures.ecd.empty());
    // The planted "old picture" must be gone as well, or the report could carry a chart from an
    // earlier run.
    EXPECT_FALSE(std::filesystem::exists(folder.File("g2.bmp")));
    EXPECT_EQ(ReadWholeFile(folder.File("g1.bmp")), TinyBitmap());
}

TEST_F(CementingReportsTest, PdfPrintsTitleTablesAndPictureBlocksInOrderUnderTheFrame) {
    PrintDocument document;
    LayOutCementingPdfReport(document, *doc, Tables(), AllPictures());
    const std::vector<PlacedText> texts = Texts(document);
    // Collects the wanted texts in the order placed. "Pumping Schedule" is wanted twice, first as
    // a table's heading and then as a picture block's title. Unframed texts count when they hold
    // ": ", which brings in the project and description lines.
    std::vector<std::string> order;
    const std::vector<std::string> wanted{"Zaveza Dozudavidiz - Cementing Report",
                                          "Project: Well A-12",
                                          "Description: 7 in liner",
                                          "Casing String",
                                          "Casing String Volumes",
                                          "Well Geometry",
                                          "Well Volumes",
                                          "Cementing Parameters",
                                          "Circulation Times",
                                          "Cementing Volumes",
                                          "Pumping Schedule",
                                          "Inner String",
                                          "Well Schematic",
                                          "Pumping Schedule",
                                          "ECD Snapshot"};
    // The title band, the project's lines and the framed headings.
    for (const PlacedText& t : texts)
        if (std::find(wanted.begin(), wanted.end(), t.text) != wanted.end() &&
            (t.kind == PrintObjectKind::FramedText || t.text.find(": ") != std::string::npos))
            order.push_back(t.text);
    EXPECT_EQ(order, wanted) << "the inner string's table also without an inner string";
    EXPECT_EQ(PictureCount(document), 3);
    EXPECT_EQ(document.Pages()[0].orientation, PrintOrientation::Portrait);
    // The page heading has to be repeated on each page, including those that hold tables or
    // pictures only.
    for (int p = 1; p <= document.PageCount(); ++p) {
        SCOPED_TRACE(p);
        EXPECT_NE(FindText(document.Pages()[static_cast<size_t>(p - 1)], "Cementing Report"), nullptr);
    }
    // The project line sits in the box under the title band.
    const PlacedText* band = Find(texts, "Zaveza Dozudavidiz - Cementing Report");
    const PlacedText* project = Find(texts, "Project: Well A-12");
    // Both pointers are used below, so a missing text must end the test here.
    ASSERT_TRUE(band && project);
    EXPECT_DOUBLE_EQ(band->rect.top, 2.5);
    EXPECT_DOUBLE_EQ(project->rect.top, band->rect.bottom);
    EXPECT_DOUBLE_EQ(project->rect.left, 1.25);
    // The description shares the strip with the project line and starts at 9.5 cm, to the right of
    // the project's 1.25 cm.
    EXPECT_DOUBLE_EQ(Find(texts, "Description: 7 in liner")->rect.left, 9.5);
}

// The job's note on the fracture gradient, as the results window shows it:
// one line per open-hole interval and the fracture table's end.
const std::string kFractureNoteLines[] = {
    "Warning: ECD passes the fracture gradient in open hole from 1052.45 to 1500.00 ft MD by up to 0.98 ppg, "
    "first at 200 Stks / 4 mins",
    "Note: fracture table ends at 1500.00 ft MD: not compared below"};

TEST_F(CementingReportsTest, TheFractureNotePrintsAboveTheCharts) {
    // The note is passed as one text with a line break, and each line must come out as a text
    // object of its own.
    const std::string note = kFractureNoteLines[0] + "\n" + kFractureNoteLines[1];
    PrintDocument document;
    LayOutCementingPdfReport(document, *doc, Tables(), AllPictures(), note);
    const std::vector<PlacedText> texts = Texts(document);
    const PlacedText* schematic = Find(texts, "Well Schematic");
    ASSERT_NE(schematic, nullptr);
    // Starts at the top edge of the page, so the first line passes and the second is held against
    // the bottom of the first.
    double previousBottom = 0.0;
    for (const std::string& text : kFractureNoteLines) {
        const PlacedText* line = Find(texts, text);
        ASSERT_NE(line, nullptr) << text;
        EXPECT_GT(line->rect.top, previousBottom - 1e-9) << "one line under the other";
        previousBottom = line->rect.bottom;
        // An earlier page counts as above. On the same page the line has to end before the
        // schematic's heading starts.
        EXPECT_TRUE(line->page < schematic->page ||
                    (line->page == schematic->page && line->rect.bottom <= schematic->rect.top + 1e-9))
            << "above the picture blocks";
    }
}


// The project strip under the title band is one line high: a description
// longer than its room (9.5 to the right margin at 20.0, less 0.2) is cut
// short with "...", the longest start that fits.
TEST_F(CementingReportsTest, ALongDescriptionIsCutShortInsideTheProjectStrip) {
    // With its label the line has 94 characters. The room is 20.0 - 9.5 - 0.2 = 10.3 cm, and at 4
    // points the text already needs 94 x 0.03 x 4 = 11.28 cm, so any larger font makes it too
    // long.
    doc->m_strProjectDescription = "7 in liner from 1800 m to 3000 m on 5 in drill pipe, lap 200 m in 9 5/8 in casing";
    PrintDocument document;
    LayOutCementingPdfReport(document, *doc, Tables(), AllPictures());
    const std::string line = "Description: " + doc->m_strProjectDescription;
    const std::vector<PlacedText> texts = Texts(document);
    // The full text is no longer in the document, so the line is found by its beginning.
    const PlacedText* cut = nullptr;
    for (const PlacedText& t : texts)
        if (t.text.rfind("Description: 7 in liner", 0) == 0)
            cut = &t;
    ASSERT_NE(cut, nullptr);
    ASSERT_GT(cut->text.size(), 3u);
    const std::string start = cut->text.substr(0, cut->text.size() - 3);
    EXPECT_EQ(cut->text.substr(start.size()), "...");
    // What stands before the dots must be an unchanged start of the full line; nothing may be
    // dropped from its middle.
    EXPECT_EQ(line.rfind(start, 0), 0u) << cut->text;
    EXPECT_DOUBLE_EQ(cut->rect.left, 9.5);
    // 19.8 is the right margin at 20.0 less the 0.2 cm kept free. The dots have to fit inside it
    // too.
    EXPECT_LE(cut->rect.right, 19.8 + 1e-9);
}

TEST_F(CementingReportsTest, LongTablesPushAPictureBlockOntoAFramedNewPage) {
    // A hundred schedule rows fill the first page.
    GridModel& schedule = doc->m_cementingPage.m_pumpScheduleGrid;
    // The first four rows overwrite the fixture's stages. The job is not calculated again, as the
    // layout needs just the table's length.
    for (int r = 1; r <= 100; ++r)
        CementJobRow(schedule, r, {"Stage " + FormatInt(r), "10", "100", "10", "12", "5"});
    PrintDocument document;
    LayOutCementingPdfReport(document, *doc, Tables(), AllPictures());
    const std::vector<PlacedText> texts = Texts(document);
    // Marks the page on which the long table ends; the picture blocks can start there at the
    // earliest.
    const PlacedText* stage100 = Find(texts, "Stage 100");
    ASSERT_NE(stage100, nullptr);
    // The bottom of the block before, which is where the next one starts if it stays on the same
    // page.
    double y = 0.0;
    // Page 0 means that no block has been seen yet.
    int page = 0;
    for (const char* title : {"Well Schematic", "Pumping Schedule", "ECD Snapshot"}) {
        SCOPED_TRACE(title);
        // Takes the last match, since the schedule table's heading has the same words as the
        // block's title and is placed earlier.
        const PlacedText* block = nullptr;
        for (const PlacedText& t : texts)
            if (t.text == title && t.rect.left == 1.0 && t.page >= stage100->page)
                block = &t;
        ASSERT_NE(block, nullptr);
        if (block->page != page) {
            // A block starts a page 1 cm under the top margin, when it did not fit.
            EXPECT_GT(block->page, page);
            // Nothing is known of the height the tables reached, so the first block's page change
            // is not checked for a reason.
            if (page != 0) {
                // A new page must have been necessary: the block, 14 cm high for the ECD and 5 cm
                // for the others, would have ended below 28.2 - 0.75 = 27.45. A 5 cm block may
                // therefore move only from a start lower than 22.45, the ECD block only from one
                // lower than 13.45.
                EXPECT_GT(y + (std::string(title) == "ECD Snapshot" ? 14.0 : 5.0), 28.2 - 0.75);
            }
            // On the page where the tables end, the first block starts beneath them at a height
            // not known here. On a fresh page it starts at 3.0.
            if (block->page != stage100->page) {
                EXPECT_DOUBLE_EQ(block->rect.top, 3.0);
            }
            page = block->page;
        } else {
            // Blocks on one page follow each other without a gap.
            EXPECT_DOUBLE_EQ(block->rect.top, y);
        }
        y = block->rect.top + (std::string(title) == "ECD Snapshot" ? 14.0 : 5.0);
        // On a fresh page the three blocks fit together: they start at 3.0, 8.0 and 13.0, and the
        // ECD block ends at 27.0, within 27.45.
        EXPECT_LE(y, 28.2 - 0.75);
    }
    EXPECT_GT(page, stage100->page) << "the ECD block did not fit under the tables";
    for (int p = 1; p <= document.PageCount(); ++p)
        EXPECT_NE(FindText(document.Pages()[static_cast<size_t>(p - 1)], "Cementing Report"), nullptr) << p;
}

TEST_F(CementingReportsTest, APictureNotDrawnLeavesItsBlockOut) {
    CementingReportPictures pictures = AllPictures();
    // The path stays filled in and just the file is gone, so the layout has to look at the file
    // itself and not only for an empty path.
    std::filesystem::remove(pictures.schedule);
    PrintDocument document;
    LayOutCementingPdfReport(document, *doc, Tables(), pictures);
    const std::vector<PlacedText> texts = Texts(document);
    EXPECT_EQ(PictureCount(document), 2);
    EXPECT_NE(Find(texts, "Well Schematic"), nullptr);
    EXPECT_NE(Find(texts, "ECD Snapshot"), nullptr);
    int schedules = 0;
    for (const PlacedText& t : texts)
        schedules += t.text == "Pumping Schedule" ? 1 : 0;
    EXPECT_EQ(schedules, 1) << "only the table's heading";
}

// Gives an empty text for a missing cell and also for a number cell, whose text is empty. To prove
// that a cell does not exist, ask CellAt for null instead.
std::string TextAt(const Worksheet& sheet, int row, int column) {
    const Worksheet::Cell* cell = sheet.CellAt(row, column);
    return cell ? cell->text : std::string();
}

TEST_F(CementingReportsTest, TheWorkbookCarriesTheFractureNoteUnderTheTables) {
    Workbook book;
    const CementingReportTableTexts tables = Tables();
    FillCementingReportWorkbook(book, *doc, tables, AllPictures(), kFractureNoteLines[0] + "\n" + kFractureNoteLines[1]);
    const Worksheet& sheet = *book.Sheets()[0];
    // Rows count from 0, and the note takes up the last two used rows, one for each of its lines.
    const int last = sheet.LastUsedRow();
    EXPECT_EQ(TextAt(sheet, last - 1, 0), kFractureNoteLines[0]);
    EXPECT_EQ(TextAt(sheet, last, 0), kFractureNoteLines[1]);
}

TEST_F(CementingReportsTest, WorkbookReportSheetHoldsTitleBlockAndTablesOneBlankRowApart) {
    struct Case {
        int innerString;
        int fillChoice;
        int palette;
        size_t tables;
    };
    // Without an inner string its table is left out, which makes eight tables instead of nine.
    // Fill choices 6 and 42 lead to the same colour index.
    const Case cases[] = {{0, 6, 44, 8}, {1, 0, 10, 9}, {0, 42, 44, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.innerString);
        // Both settings have to be in the document before the tables are gathered and the workbook
        // is filled.
        doc->m_cementingPage.m_bInnerString = c.innerString;
        doc->m_nSurveyViewChoice = c.fillChoice;
        Workbook book;
        const CementingReportTableTexts tables = Tables();
        FillCementingReportWorkbook(book, *doc, tables, AllPictures());
        // The report sheet and one sheet for each of the three pictures.
        ASSERT_EQ(book.Sheets().size(), 4u);
        const Worksheet& sheet = *book.Sheets()[0];
        EXPECT_EQ(sheet.Name(), "Cementing Report");
        EXPECT_TRUE(sheet.Landscape());
        EXPECT_EQ(sheet.Paper(), 9);
        EXPECT_DOUBLE_EQ(sheet.LeftMargin(), 0.25);
        EXPECT_DOUBLE_EQ(sheet.RightMargin(), 0.25);
        EXPECT_FALSE(sheet.GridlinesShown());

        // The title runs one column past the widest first row, the pumping
        // schedule's fifteen cells: columns 0 to 15.
        EXPECT_EQ(TextAt(sheet, 0, 0), "Zaveza Dozudavidiz - Cementing Report");
        ASSERT_FALSE(sheet.MergedRanges().empty());
        // The title's merge must be the first one made on the sheet.
        const Worksheet::Range& title = sheet.MergedRanges()[0];
        EXPECT_EQ(std::vector<int>({title.firstRow, title.lastRow, title.firstColumn, title.lastColumn}),
                  std::vector<int>({0, 0, 0, 15}));
        const CellFormat* format = sheet.CellAt(0, 0)->format;
        ASSERT_NE(format, nullptr);
        EXPECT_EQ(format->FillPattern(), kFillSolid);
        EXPECT_EQ(format->FillColour(), c.palette);
        EXPECT_EQ(TextAt(sheet, 1, 0), "Project");
        EXPECT_EQ(TextAt(sheet, 1, 2), "Well A-12");
        EXPECT_EQ(TextAt(sheet, 2, 0), "Description");
        EXPECT_EQ(TextAt(sheet, 2, 2), "7 in liner");

        // Each table: a blank row, its title, its rows.
        int row = 3;
        size_t written = 0;
        for (size_t k = 0; k < tables.size(); ++k) {
            // The gathered texts still contain this table, at least its heading row; leaving it
            // out is up to the workbook, so the expected row does not move on.
            if (k == kCementingInnerStringTable && c.innerString == 0)
                continue;
            SCOPED_TRACE(kCementingReportTables[k].heading);
            // A blank row has no cell at all in column 0, not merely an empty text.
            EXPECT_EQ(sheet.CellAt(row, 0), nullptr) << "blank row " << row;
            EXPECT_EQ(TextAt(sheet, row + 1, 0), kCementingReportTables[k].heading);
            // Steps over the blank row, the title and the table's rows. The casing table has a
            // heading and one row: blank in 3, title in 4, rows 5 and 6, and the next blank row is
            // 7.
            row += 2 + static_cast<int>(tables[k].size());
            ++written;
        }
        EXPECT_EQ(written, c.tables);
        // Without a fracture note the last table ends the sheet.
        EXPECT_EQ(sheet.LastUsedRow(), row - 1);

        const char* names[] = {"Well Schematic", "Pumping Schedule", "ECD Snapshot"};
        // The picture sheets come after the report sheet, hence the offset of one.
        for (size_t s = 0; s < 3; ++s) {
            const Worksheet& pictureSheet = *book.Sheets()[s + 1];
            EXPECT_EQ(pictureSheet.Name(), names[s]);
            ASSERT_EQ(pictureSheet.Pictures().size(), 1u);
            const Worksheet::PlacedPicture& placed = pictureSheet.Pictures()[0];
            EXPECT_EQ(placed.row, 0);
            EXPECT_EQ(placed.column, 0);
            EXPECT_DOUBLE_EQ(placed.scale, 1.0);
            EXPECT_EQ(placed.position, PicturePosition::MoveAndSize);
            EXPECT_FALSE(pictureSheet.GridlinesShown());
        }
    }
}

TEST_F(CementingReportsTest, WorkbookLeavesOutTheSheetOfAPictureNotDrawn) {
    // Covers two ways a picture can be missing: a path whose file is gone and an empty path.
    CementingReportPictures pictures = AllPictures();
    std::filesystem::remove(pictures.schematic);
    pictures.ecd.clear();
    Workbook book;
    FillCementingReportWorkbook(book, *doc, Tables(), pictures);
    ASSERT_EQ(book.Sheets().size(), 2u);
    EXPECT_EQ(book.Sheets()[1]->Name(), "Pumping Schedule");
    // The workbook must not hold pictures that no sheet shows.
    EXPECT_EQ(book.Pictures().size(), 1u);
}

TEST_F(CementingReportsTest, ExportWritesHeadingsAsTextsAndEveryOtherCellAsANumber) {
    // The body cells include a word, a number with a letter behind it and an empty text, to pin
    // down what becomes of them as numbers.
    const TextRows schedule{{"Strokes", "Pump Pressure (psi)"}, {"10.00", "250.50"}, {"20.00", "-999.25"}};
    const TextRows ecd{{"MD (ft)", "ECD (ppg)", "Fluid"}, {"0.00", "10.00", "Mud"}, {"3000.00", "12.5x", ""}};
    Workbook book;
    FillCementingDataWorkbook(book, schedule, ecd);
    ASSERT_EQ(book.Sheets().size(), 2u);
    const Worksheet& pumping = *book.Sheets()[0];
    const Worksheet& profile = *book.Sheets()[1];
    EXPECT_EQ(pumping.Name(), "Pumping Data");
    EXPECT_EQ(profile.Name(), "ECD Data");
    for (const Worksheet* sheet : {&pumping, &profile}) {
        EXPECT_TRUE(sheet->Landscape());
        EXPECT_EQ(sheet->Paper(), 9);
        EXPECT_DOUBLE_EQ(sheet->LeftMargin(), 0.25);
        EXPECT_DOUBLE_EQ(sheet->RightMargin(), 0.25);
    }
    struct Case {
        const Worksheet* sheet;
        int row, column;
        Worksheet::Cell::Kind kind;
        std::string text;
        double number;
    };
    using Kind = Worksheet::Cell::Kind;
    // The number is read from the start of the text: "12.5x" gives 12.5, while "Mud" and the empty
    // text give 0. Headings remain texts.
    const Case cases[] = {
        {&pumping, 0, 0, Kind::Text, "Strokes", 0.0},  {&pumping, 1, 1, Kind::Number, "", 250.5},
        {&pumping, 2, 1, Kind::Number, "", -999.25},   {&profile, 0, 2, Kind::Text, "Fluid", 0.0},
        {&profile, 1, 2, Kind::Number, "", 0.0},       {&profile, 2, 1, Kind::Number, "", 12.5},
        {&profile, 2, 2, Kind::Number, "", 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheet->Name() + " " + FormatInt(c.row) + "," + FormatInt(c.column));
        const Worksheet::Cell* cell = c.sheet->CellAt(c.row, c.column);
        // An empty text must still produce a cell, with the number 0, and not a gap in the column.
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->kind, c.kind);
        EXPECT_EQ(cell->text, c.text);
        EXPECT_DOUBLE_EQ(cell->number, c.number);
    }
}

TEST_F(CementingReportsTest, ExportSavesTheWindowsChartTablesAndOpensThem) {
    ASSERT_TRUE(ExportCementingData(*state));
    const std::string path = folder.File("Cementing_Data.xlsx");
    // Comparing the whole list also shows that nothing else was opened.
    ASSERT_EQ(ui.m_openedWithDesktop, std::vector<std::string>{path});
    TextRows back;
    ASSERT_TRUE(ReadWorkbookSheet(back, path, 0));
    ASSERT_EQ(back.size(), state->m_scheduleTable.size());
    EXPECT_EQ(back[0], state->m_scheduleTable[0]);
    EXPECT_EQ(back[0][0], "Strokes");
    // Row 201 is position 200 behind the heading row. The values are compared as numbers, because
    // a number cell need not come back with the digits it was written with, such as trailing
    // zeros.
    EXPECT_DOUBLE_EQ(CAtof(back[201][0]), CAtof(state->m_scheduleTable[201][0]));
    EXPECT_DOUBLE_EQ(CAtof(back[201][1]), CAtof(state->m_scheduleTable[201][1]));
}

TEST_F(CementingReportsTest, AReadOnlyWorkbookTargetIsToldAndOpensNothingButThePicturesAreNew) {
    const std::string target = folder.File("Cementing Report.xlsx");
    WriteWholeFile(target, "held by a spreadsheet program");
    // With the owner's write permission taken away, the save is expected to fail and the old
    // contents to stay.
    std::filesystem::permissions(target, std::filesystem::perms::owner_read);
    for (const char* name : {"g1.bmp", "g2.bmp", "g3.bmp"})
        WriteWholeFile(folder.File(name), "old picture");
    // The expected message has to be registered before the call that shows it.
    ui.ExpectMessage(kSaveFailure, IDOK, "Zaveza Dozudavidiz");
    EXPECT_FALSE(PrintCementingExcelReport(*state, Window()));
    EXPECT_TRUE(ui.m_openedWithDesktop.empty());
    EXPECT_EQ(ReadWholeFile(target), "held by a spreadsheet program");
    // The pictures are drawn before the workbook is saved, so they are replaced even though the
    // save fails.
    for (const char* name : {"g1.bmp", "g2.bmp", "g3.bmp"})
        EXPECT_EQ(ReadWholeFile(folder.File(name)), TinyBitmap()) << name;

    std::filesystem::permissions(target, std::filesystem::perms::owner_all);
    // The same call succeeds once the file can be written, which ties the first failure to the
    // permission alone.
    ASSERT_TRUE(PrintCementingExcelReport(*state, Window()));
    // One entry after two runs: the failed one opened nothing.
    EXPECT_EQ(ui.m_openedWithDesktop, std::vector<std::string>{target});
    SheetCells cells;
    ASSERT_TRUE(ReadWorkbookSheetCells(cells, target));
}

TEST_F(CementingReportsTest, AnOldPdfThatStaysOrAFailedWriteOpensNothing) {
    const std::string path = folder.File("Cementing Results.pdf");
    // A folder in the PDF's place cannot be removed as a file.
    std::filesystem::create_directory(path);
    // A plain remove can delete an empty folder; the file inside is what makes the folder stay.
    WriteWholeFile(path + "/held", "x");
    ui.ExpectMessage(kSaveFailure, IDOK, "Zaveza Dozudavidiz");
    EXPECT_FALSE(PrintCementingPdfReport(*state, Window()));
    EXPECT_TRUE(drawn.empty()) << "nothing drawn for a report that cannot be written";
    // Clears the way, so that the second attempt gets past the removal and fails later, at the
    // write.
    std::filesystem::remove_all(path);
    // No PDF writer in the core tests: the write fails.
    ui.ExpectMessage(kSaveFailure);
    EXPECT_FALSE(PrintCementingPdfReport(*state, Window()));
    // This time the three charts were drawn, as the failure came after the drawing.
    EXPECT_EQ(drawn.size(), 3u);
    EXPECT_TRUE(ui.m_openedWithDesktop.empty());
    // A failed write must not leave a partial PDF under the report's name.
    EXPECT_FALSE(std::filesystem::exists(path));
}

// Each picture is drawn at the proportions of the block it fills: 19 cm
// across (x 1.0 to the right margin at 20.0) and the block's height less its
// 0.5 cm title band, 1500 pixels wide. ECD: 14.0 - 0.5 = 13.5 cm, 1500 x
// 13.5 / 19 = 1065.8, so 1066 pixels; schedule and schematic: 4.5 cm, 1500 x
// 4.5 / 19 = 355.3, so 355. Texts laid out at 96 pixels an inch across 19 cm
// (718.1 pixels) are enlarged 1500 / 718.1 = 2.089 times, but a strip is laid
// out at least 250 pixels tall: 355 / 250 = 1.42 times.
TEST_F(CementingReportsTest, PicturesAreDrawnAtTheProportionsOfTheirBlocks) {
    // The returned paths are not needed; the test looks at the sizes the window was asked for.
    WriteCementingReportPictures(*state, Window());
    ASSERT_EQ(drawn.size(), 3u);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        SCOPED_TRACE(drawn[i].path);
        EXPECT_EQ(requested[i].width, 1500);
        EXPECT_EQ(requested[i].height, drawn[i].chart == CementingChart::Ecd ? 1066 : 355);
        // The smaller of the two limits applies: for the ECD picture 1066 / 250 = 4.26 is above
        // 2.089, so the width decides, while for the strips the height does.
        EXPECT_NEAR(requested[i].textScale, drawn[i].chart == CementingChart::Ecd ? 2.089 : 1.42, 0.001);
    }
}

// A white chart picture of `width` x `height` pixels with a black diagonal.
std::string DiagonalPng(int width, int height) {
    // Starts with opaque white. The diagonal runs from corner to corner: at 1200 x 800, x = 0
    // falls in row 0 and x = 1199 in row 1199 x 799 / 1199 = 799. The width must be above 1, as it
    // is divided by width - 1.
    std::vector<std::uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height), 0xFFFFFFFFu);
    for (int x = 0; x < width; ++x)
        pixels[static_cast<size_t>(x * (height - 1) / (width - 1)) * static_cast<size_t>(width) +
               static_cast<size_t>(x)] = 0xFF000000u;
    return EncodeChartPng(pixels.data(), width, height, static_cast<size_t>(width));
}

// The x and y resolution (pixels per inch) of every picture of a PDF, as
// pdfimages lists them.
std::vector<std::pair<double, double>> PdfPictureResolutions(const std::string& pdf) {
    // Stays empty if the pipe cannot be opened or the tool prints nothing, so a caller has to
    // check the number of entries before trusting the values.
    std::vector<std::pair<double, double>> resolutions;
    FILE* pipe = popen(("pdfimages -list '" + pdf + "' 2>/dev/null").c_str(), "r");
    if (!pipe)
        return resolutions;
    std::string listing;
    char buffer[512];
    // A line longer than the buffer arrives in pieces, which join up again in the listing.
    while (fgets(buffer, sizeof buffer, pipe))
        listing += buffer;
    pclose(pipe);
    std::istringstream lines(listing);
    std::string line;
    while (std::getline(lines, line)) {
        // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
        std::istringstream fields(line);
        std::vector<std::string> f;
        for (std::string field; fields >> field;)
            f.push_back(field);
        // "object ID" is two fields, which puts the resolutions at 12 and 13. The heading, the
        // dashes and entries of another type, such as masks, fail this test.
        if (f.size() >= 14 && f[2] == "image")
            resolutions.emplace_back(CAtof(f[12]), CAtof(f[13]));
    }
    return resolutions;
}

// Pictures of the workbooks print in their own proportions in another
// spreadsheet program: LibreOffice prints each chart picture of the
// hydraulics and cementing workbooks with the same resolution across and
// down (a chart stretched between cells of another program's widths came out
// at 157 x 196 dpi, its 45-degree lines at 40 degrees).
TEST_F(CementingReportsTest, WorkbookPicturesKeepTheirProportionsInLibreOffice) {
    ASSERT_TRUE(LibreOfficeInstalled()) << "scripts/install-deps.sh installs LibreOffice (libreoffice-calc-nogui)";
    // The cementing workbook with its three chart pictures at the window's
    // 1200 x 800 pixels.
    CementingReportPictures pictures{folder.File("g3.png"), folder.File("g1.png"), folder.File("g2.png")};
    // The pictures need real proportions here, so the tiny bitmap of the other tests will not do.
    for (const std::string* path : {&pictures.schematic, &pictures.schedule, &pictures.ecd})
        WriteWholeFile(*path, DiagonalPng(1200, 800));
    Workbook cementing;
    FillCementingReportWorkbook(cementing, *doc, Tables(), pictures);
    ASSERT_TRUE(cementing.Save(folder.File("cementing.xlsx"))) << cementing.LastError();

    // The hydraulics workbook with its pump-pressure and ECD chart sheets,
    // each picture the report's 1600 x 1024 pixels.
    ProjectDocument hydraulics;
    hydraulics.m_strTempFolder = folder.Path().string() + "/";
    hydraulics.m_strLogoFile.clear();
    // Switches the report's sections off first, so that the two chart sheets chosen next are the
    // ones with pictures.
    hydraulics.m_nReportSections.fill(0);
    for (int chartSheet : {12, 13}) // the pump-pressure and ECD charts
        hydraulics.m_nReportSections[static_cast<size_t>(chartSheet)] = 1;
    // Moves the results files into the scratch folder under their own names and gives each a
    // heading and two points to chart.
    for (std::string* file : {&hydraulics.m_strSppResults, &hydraulics.m_strEcdResults}) {
        *file = folder.File(*file);
        WriteWholeFile(*file, "Depth (ft)\tPressure (psi)\r\n0\t500\r\n10000\t3500\r\n");
    }
    // The image names are moved as well, so that nothing is written outside the scratch folder.
    for (std::string* image : {&hydraulics.m_strSppBmp, &hydraulics.m_strEcdBmp})
        *image = folder.File(*image);
    const std::string chart = DiagonalPng(1600, 1024);
    // Takes the place of the chart window and serves both ways of asking: a picture handed back in
    // memory, or one written to the named file. It holds the chart by reference, so the earlier
    // viewer is put back before the chart goes out of scope.
    const ResultsChartViewer previous = SetResultsChartViewer([&chart](ResultsChartWindowInputs& inputs) {
        if (inputs.report.picture)
            *inputs.report.picture = chart;
        else if (inputs.report.on)
            WriteWholeFile(inputs.imageFile, chart);
    });
    Workbook report;
    BuildWorkbookReport(hydraulics, kWorkbookHydraulicsReport, report);
    SetResultsChartViewer(previous);
    // The two chart sheets and one sheet besides.
    ASSERT_EQ(report.Sheets().size(), 3u);
    ASSERT_TRUE(report.Save(folder.File("hydraulics.xlsx"))) << report.LastError();

    // One start of LibreOffice converts both.
    ScratchFolder pdfs;
    // The results come back in the order of the files passed, which the list of books below has to
    // follow.
    const std::vector<std::string> converted = LibreOfficeConvertAll(
        pdfs, {folder.File("cementing.xlsx"), folder.File("hydraulics.xlsx")}, "pdf", pdfs.Path().string());
    const struct {
        const char* what;
        size_t pictures;
    } books[] = {{"cementing", 3}, {"hydraulics", 2}};
    for (size_t b = 0; b < 2; ++b) {
        SCOPED_TRACE(books[b].what);
        ASSERT_FALSE(converted[b].empty()) << "LibreOffice did not convert the workbook";
        // One entry for each picture printed: a picture split over two pages would be listed twice
        // and fail the count.
        const auto resolutions = PdfPictureResolutions(converted[b]);
        EXPECT_EQ(resolutions.size(), books[b].pictures) << "each picture printed once, on one page";
        for (const auto& [x, y] : resolutions) {
            // Ends the test before a division by zero if a resolution could not be read.
            ASSERT_GT(y, 0.0);
            // Equal resolution both ways means an undistorted picture. The stretched chart
            // mentioned above, 157 / 196 = 0.80, would be far outside the 1 percent allowed.
            EXPECT_NEAR(x / y, 1.0, 0.01) << x << " x " << y << " ppi";
        }
    }
}

} // namespace
