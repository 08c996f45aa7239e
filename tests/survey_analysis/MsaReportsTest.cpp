// The multi-station analysis reports built in memory: the PDF report laid out
// with a fixed-pitch measurer, and the workbook read back cell by cell.
#include "survey_analysis/MultiStationAnalysis.h"

#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "platform/printkit/FixedPitchPrintMeasurer.h"
#include "platform/printkit/PrintDocument.h"
#include "platform/printkit/ScopedPrintMeasurer.h"
#include "platform/spreadsheet/Workbook.h"
#include "survey_analysis/MsaCharts.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// One station of the grid: included or not, depth, raw and MSA angles.
struct MsaRow {
    // The text goes into the Include column as it stands: "1" keeps the station in the corrected
    // results, "0" leaves it out.
    const char* include;
    // SetRows writes `azimuth` to both the raw and the SCC azimuth columns, while `msaAzimuth`
    // goes to the MSA column alone, so the difference between the two is the azimuth change a test
    // expects.
    double md, inclination, azimuth, msaAzimuth;
};

// Each test gets its own document, analysis and scratch folder, with the headings in place but no
// stations. A test calls SetRows first, then changes single cells or options, and only then lays
// out or builds a report.
class MsaReportsTest : public ::testing::Test {
protected:
    // The body runs after all members are constructed, so the scratch folder can already be asked
    // for its path. The folder text ends in a slash because file names such as "msaReport.pdf" are
    // appended to it directly.
    MsaReportsTest() {
        doc.m_strTempFolder = scratch.Path().string() + "/";
        doc.m_strLogoFile = scratch.File("no-logo.bmp");
        doc.m_strProjectName = "Well A-12";
        doc.m_strProjectDescription = "Build section";
        // These are texts, and the PDF test expects them back unrounded, as in "X Field:20.8099uT"
        // and "TAC: 9.5Deg".
        msa.m_strHlRef = "50";
        msa.m_strHlX = "20.8099";
        msa.m_strTotalAzimuthCorrection = "9.5";
        // A heading's position is its grid column, so "TF" stands at 30 and "DLS" at 31, the two
        // columns SetRows fills by plain number. The loop below must run over exactly as many
        // columns as there are headings here.
        const char* headings[] = {"#",       "Include", "MD",    "GX",  "GY",     "GZ",     "HX",     "HY",
                                  "HZ",      "Uncor Inc", "Uncor Azi", "HSTF", "Uncor HL", "Uncor Dip", "GT",
                                  "SCC Azi", "SCC HL",  "SCC Dip", "SCC Bz", "MSA Inc", "MSA Azi", "MSA HSTF",
                                  "MSA HL",  "MSA Dip", "MSA Gt", "SAG Inc", "TVD",    "N/S",    "E/W",    "VS",
                                  "TF",      "DLS"};
        for (int c = 0; c < 32; ++c)
            msa.m_stationGrid.SetTextMatrix(0, c, headings[c]);
    }

    // Rows below the headings; the computed columns filled as the window
    // fills them (positions, tool face and dogleg of the raw station).
    void SetRows(const std::vector<MsaRow>& rows) {
        GridModel& grid = msa.m_stationGrid;
        // One row more than the stations, since row 0 holds the headings; station index i
        // therefore stands in grid row i + 1.
        grid.SetRows(static_cast<int>(rows.size()) + 1);
        for (size_t i = 0; i < rows.size(); ++i) {
            const int r = static_cast<int>(i) + 1;
            const MsaRow& row = rows[i];
            grid.SetTextMatrix(r, 0, FormatInt(r));
            grid.SetTextMatrix(r, kMsaInclude, row.include);
            grid.SetTextMatrix(r, kMsaMd, FormatFixed(row.md, 2));
            grid.SetTextMatrix(r, kMsaUncorInc, FormatFixed(row.inclination, 2));
            grid.SetTextMatrix(r, kMsaUncorAzi, FormatFixed(row.azimuth, 2));
            // The SCC azimuth repeats the raw one, so only the MSA azimuth differs from it. The
            // SAG inclination is not written at all; a test that needs it sets the cell itself.
            grid.SetTextMatrix(r, kMsaSccAzi, FormatFixed(row.azimuth, 2));
            grid.SetTextMatrix(r, kMsaCorrAzi, FormatFixed(row.msaAzimuth, 2));
            grid.SetTextMatrix(r, kMsaTvd, FormatFixed(row.md * 0.9, 2));
            grid.SetTextMatrix(r, kMsaNorth, "10.00");
            grid.SetTextMatrix(r, kMsaEast, "5.00");
            // The decimals matter here: the PDF table prints this column as a whole number, so
            // 11.40 must come out as "11".
            grid.SetTextMatrix(r, kMsaVs, "11.40");
            grid.SetTextMatrix(r, 30, "45.00");
            grid.SetTextMatrix(r, 31, "1.50");
        }
    }
    // Stations 30 apart from 1000, all included, each with an azimuth change of 1 degree. Index 3
    // lies at 1090.00, which the paging test uses to recognise the station it leaves out.
    // Inclinations start at 20 degrees, well clear of the near-vertical case.
    std::vector<MsaRow> ManyRows(int count) {
        std::vector<MsaRow> rows;
        for (int k = 0; k < count; ++k)
            rows.push_back({"1", 1000.0 + 30.0 * k, 20.0 + 0.1 * k, 40.0, 41.0});
        return rows;
    }

    // The order of these members matters. `msa` is built on `doc`, so `doc` must come first, and
    // `scope` is declared after `measurer` so that it ends before the measurer it refers to is
    // destroyed.
    TestUserInterface ui;
    ScratchFolder scratch;
    ProjectDocument doc;
    MultiStationAnalysis msa{doc};
    FixedPitchPrintMeasurer measurer;
    ScopedPrintMeasurer scope{measurer};
};

std::vector<const PrintObject*> Texts(const PrintPage& page) {
    // The pointers lead into the page's own object list and hold only while the page exists
    // unchanged. The order of the page is kept, and TableRowTops relies on that.
    std::vector<const PrintObject*> out;
    for (const PrintObject& object : page.objects)
        if (object.kind == PrintObjectKind::Text || object.kind == PrintObjectKind::FramedText)
            out.push_back(&object);
    return out;
}

std::vector<std::string> TextsOf(const PrintPage& page) {
    std::vector<std::string> out;
    for (const PrintObject* object : Texts(page))
        out.push_back(object->text);
    return out;
}

// The texts of one line of the table, left to right.
std::vector<std::string> LineAt(const PrintPage& page, double y) {
    // Several filters together pick out table cells: plain text, 7 points, at or right of 1.5, and
    // the same top within 1e-9. Framed section headings are dropped by kind even if they share the
    // height.
    std::vector<const PrintObject*> line;
    for (const PrintObject* object : Texts(page))
        if (object->kind == PrintObjectKind::Text && std::abs(object->rect.top - y) < 1e-9 && object->rect.left >= 1.5 &&
            object->properties.font.pointSize == 7)
            line.push_back(object);
    // Sorted by left edge, so the expected lists read as the printed line does whatever order the
    // cells were laid out in.
    std::sort(line.begin(), line.end(), [](auto* a, auto* b) { return a->rect.left < b->rect.left; });
    std::vector<std::string> out;
    for (const PrintObject* object : line)
        out.push_back(object->text);
    return out;
}

// Table rows (7-point texts in the first column) of a page, top to bottom.
std::vector<double> TableRowTops(const PrintPage& page) {
    // The tops are not sorted; they follow the order of the page's objects. On page 1 the heading
    // row counts as well, so tops[0] is the headings and tops[1] the first station.
    std::vector<double> tops;
    for (const PrintObject* object : Texts(page))
        if (object->properties.font.pointSize == 7 && object->rect.left == 1.5)
            tops.push_back(object->rect.top);
    return tops;
}

// A whole text has to match, not a part of it, so padded headings such as "MD      " must be given
// with their trailing spaces.
bool Contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST_F(MsaReportsTest, PageOneHoldsTheFourSectionsAndTheTableHeadings) {
    SetRows({{"1", 1000.0, 20.0, 40.0, 41.0}});
    PrintDocument document;
    msa.LayoutPdfReport(document, {});
    ASSERT_EQ(document.PageCount(), 1);
    const PrintPage& page = document.Pages()[0];
    const std::vector<std::string> texts = TextsOf(page);
    for (const char* expected :
         {"MSA Survey Report", "Project Details", "Project: Well A-12", "Description: Build section", "Magnetics",
          "B Total: 50uT", "X Field:20.8099uT", "TAC: 9.5Deg", "North Ref: Grid", "MSA Results",
          "Bias Start: -1000.00", "Apply Weighting: YES", "Pseudo Bias & SF", "Survey Report", "Page 1"})
        EXPECT_TRUE(Contains(texts, expected)) << expected;
    const std::vector<double> tops = TableRowTops(page);
    // The heading row and the single station.
    ASSERT_EQ(tops.size(), 2u);
    EXPECT_EQ(LineAt(page, tops[0]),
              (std::vector<std::string>{"MD      ", "Inc (°)      ", "Azi (°)      ", "MSA Azi      ", "TVD      ",
                                        "N/S      ", "E/W      ", "VS      ", "  TF (°)  ", "DLS", "Delta Azi (°)"}));
    // The headings fill the report's blue bars; the sections are framed.
    const auto heading = std::find_if(page.objects.begin(), page.objects.end(),
                                      [](const PrintObject& o) { return o.text == "Magnetics"; });
    // A required check, because the lines after it dereference the iterator.
    ASSERT_NE(heading, page.objects.end());
    EXPECT_EQ(heading->kind, PrintObjectKind::FramedText);
    EXPECT_EQ(heading->properties.backgroundColour, 0xED9564u);
    EXPECT_EQ(heading->properties.backgroundMode, PrintBackground::Filled);
    EXPECT_EQ(heading->rect.left, 1.0);
    EXPECT_EQ(heading->rect.right, 9.0);
}

TEST_F(MsaReportsTest, StationRowsPrintTheChosenInclinationAndTheAzimuthChange) {
    // Three cases of azimuth change, MSA less raw. From 1 to 359 is 358, which wraps to -2; from
    // 40 to 41 is 1; from 40 to 45 would be 5, but at 0.5 degrees of inclination it counts as 0.
    SetRows({{"1", 1000.0, 20.0, 1.0, 359.0}, {"1", 1030.0, 22.0, 40.0, 41.0}, {"1", 1060.0, 0.5, 40.0, 45.0}});
    GridModel& grid = msa.m_stationGrid;
    // Differs from the raw 20.00, so the printed value shows which column was read. The other two
    // stations have no SAG inclination.
    grid.SetTextMatrix(1, kMsaSagInc, "20.35");
    // An empty vertical section and an empty TVD print differently: the first as "0", the second
    // as "-". Both are cleared in one row to show this.
    grid.SetTextMatrix(2, kMsaVs, "");
    grid.SetTextMatrix(2, kMsaTvd, "");
    msa.m_nInclinationSource = 1;
    msa.m_bApplyGtWeighting = 0;
    // Value 1 prints "True"; the first test leaves the default and gets "Grid".
    doc.m_surveysPage.m_nNorthRefSelection = 1;
    PrintDocument document;
    msa.LayoutPdfReport(document, {});
    const PrintPage& page = document.Pages()[0];
    EXPECT_TRUE(Contains(TextsOf(page), "Apply Weighting: NO"));
    EXPECT_TRUE(Contains(TextsOf(page), "North Ref: True"));
    const std::vector<double> tops = TableRowTops(page);
    // The heading row and three stations, so tops[r] belongs to grid row r from 1 on.
    ASSERT_EQ(tops.size(), 4u);
    EXPECT_EQ(LineAt(page, tops[1]), (std::vector<std::string>{"1000.00", "20.35", "1.00", "359.00", "900.00", "10.00",
                                                               "5.00", "11", "45.00", "1.50", "-2.000"}))
        << "the SAG inclination printed; the change of azimuth from the raw inclination";
    EXPECT_EQ(LineAt(page, tops[2]),
              (std::vector<std::string>{"1030.00", "-", "40.00", "41.00", "-", "10.00", "5.00", "0", "45.00", "1.50",
                                        "1.000"}))
        << "no SAG inclination: '-'; an empty vertical section: 0";
    EXPECT_EQ(LineAt(page, tops[3]).back(), "0.000") << "a near-vertical hole's 5 degrees mean nothing";
    // The columns stand where the headings put them.
    const auto heading = std::find_if(page.objects.begin(), page.objects.end(),
                                      [](const PrintObject& o) { return o.text == "Azi (°)      "; });
    // Finds the first station's raw azimuth. The azimuth change has three decimals, so the second
    // station's "1.000" cannot be taken for it.
    const auto cell = std::find_if(page.objects.begin(), page.objects.end(),
                                   [](const PrintObject& o) { return o.text == "1.00"; });
    ASSERT_NE(heading, page.objects.end());
    ASSERT_NE(cell, page.objects.end());
    EXPECT_EQ(cell->rect.left, heading->rect.left);
}

TEST_F(MsaReportsTest, ALongTableRunsOnFromTheTopOfEachPageInItsOwnFrame) {
    std::vector<MsaRow> rows = ManyRows(150);
    // Leaves out the station at 1090.00. The TVD column cannot supply that text by chance, since
    // its values run 900 + 27 k.
    rows[3].include = "0";
    SetRows(rows);
    PrintDocument document;
    msa.LayoutPdfReport(document, {});
    ASSERT_GE(document.PageCount(), 3);
    int printed = 0;
    for (int p = 0; p < document.PageCount(); ++p) {
        SCOPED_TRACE(p);
        const PrintPage& page = document.Pages()[static_cast<size_t>(p)];
        const std::vector<double> tops = TableRowTops(page);
        ASSERT_FALSE(tops.empty());
        printed += static_cast<int>(tops.size());
        // Checking the last row is enough, as the tops run down the page. The limit is 28.2 - 1.0
        // = 27.2, with a little room for rounding in the added row heights.
        EXPECT_LE(tops.back(), 28.2 - 1.0 + 1e-9) << "a row starts above the break line";
        if (p > 0) {
            EXPECT_EQ(tops.front(), 2.5);
            EXPECT_FALSE(Contains(TextsOf(page), "MD      ")) << "no heading row on later pages";
            EXPECT_FALSE(Contains(TextsOf(page), "Survey Report"));
        }
        // The table part of this page framed from its top to its last row.
        std::vector<const PrintObject*> frames;
        for (const PrintObject& object : page.objects)
            if (object.kind == PrintObjectKind::Box && object.rect.left == 1.0 && object.rect.right == 19.0)
                frames.push_back(&object);
        // Exactly one box spans 1.0 to 19.0 on each page, so the table's frame is closed at the
        // page end and opened anew on the next one.
        ASSERT_EQ(frames.size(), 1u);
        // The frame ends 0.4 below the top of the last printed row, not at the foot of the page.
        EXPECT_EQ(frames[0]->rect.bottom, tops.back() + 0.4);
        if (p > 0) {
            EXPECT_EQ(frames[0]->rect.top, 2.5);
        }
    }
    EXPECT_EQ(printed, 1 + 149) << "the heading row and the included stations";
    EXPECT_FALSE(Contains(TextsOf(document.Pages()[0]), "1090.00")) << "the station left out";
}

TEST_F(MsaReportsTest, AStationLeftOutAtThePageEndStillBreaksThePageButMakesNoEmptyOne) {
    // Whichever station stands at the end of page 1, leaving it out gives the
    // same number of pages and every later page starts with a station at 2.5.
    PrintDocument reference;
    SetRows(ManyRows(90));
    msa.LayoutPdfReport(reference, {});
    // The heading row is taken off, leaving the number of stations on page 1. If that is n, they
    // have the indexes 0 to n - 1.
    const size_t firstPageRows = TableRowTops(reference.Pages()[0]).size() - 1;
    // Tries the last station of page 1 and the first two of page 2. With 40 stations on page 1
    // these would be the indexes 39, 40 and 41. The listing of 90 must reach at least two stations
    // past page 1 for rows[k] to exist.
    for (size_t k = firstPageRows - 1; k <= firstPageRows + 1; ++k) {
        SCOPED_TRACE(k);
        std::vector<MsaRow> rows = ManyRows(90);
        rows[k].include = "0";
        // Rewrites all cells that the rows carry, so the station left out in the previous round is
        // included again.
        SetRows(rows);
        PrintDocument document;
        msa.LayoutPdfReport(document, {});
        EXPECT_EQ(document.PageCount(), reference.PageCount());
        for (int p = 1; p < document.PageCount(); ++p)
            EXPECT_EQ(TableRowTops(document.Pages()[static_cast<size_t>(p)]).front(), 2.5);
    }
}

TEST_F(MsaReportsTest, ChartPagesHoldTwoPicturesEach) {
    SetRows({{"1", 1000.0, 20.0, 40.0, 41.0}});
    // Gives the measurer a size for each path; the test itself creates no files there.
    for (int i = 1; i <= 3; ++i)
        measurer.SetPicture("/tmp/MSAchart" + FormatInt(i) + ".bmp", 1600, 800);
    struct Case {
        int charts;
        std::vector<size_t> picturesPerPage;
    };
    // The expected pages after the survey page: an odd last chart stands alone, so three charts
    // give {2, 1}, and no charts add no page.
    for (const Case& c : {Case{0, {}}, Case{1, {1}}, Case{2, {2}}, Case{3, {2, 1}}}) {
        SCOPED_TRACE(c.charts);
        std::vector<std::string> paths;
        for (int i = 1; i <= c.charts; ++i)
            paths.push_back("/tmp/MSAchart" + FormatInt(i) + ".bmp");
        PrintDocument document;
        msa.LayoutPdfReport(document, paths);
        ASSERT_EQ(document.PageCount(), 1 + static_cast<int>(c.picturesPerPage.size()));
        for (size_t p = 0; p < c.picturesPerPage.size(); ++p) {
            // Page index 0 is the survey report, so chart page p has index p + 1 and the printed
            // number p + 2.
            const PrintPage& page = document.Pages()[p + 1];
            std::vector<PrintRect> pictures;
            for (const PrintObject& object : page.objects)
                if (object.kind == PrintObjectKind::Picture)
                    pictures.push_back(object.rect);
            ASSERT_EQ(pictures.size(), c.picturesPerPage[p]);
            // The height is 0.6 of the 19.0 width, which puts the bottom at 13.9. It does not
            // follow the picture's own 1600 by 800 shape, which would give 9.5.
            EXPECT_EQ(pictures[0], (PrintRect{1.0, 2.5, 20.0, 2.5 + 0.6 * 19.0}));
            if (pictures.size() == 2) {
                // Starts 0.5 below the first picture, at 14.4, and takes the rest of the page down
                // to 27.45, so it is taller than the first.
                EXPECT_EQ(pictures[1], (PrintRect{1.0, 2.5 + 0.6 * 19.0 + 0.5, 20.0, 28.2 - 0.75}));
            }
            EXPECT_TRUE(Contains(TextsOf(page), "MSA Survey Report"));
            EXPECT_TRUE(Contains(TextsOf(page), "Page " + FormatInt(static_cast<long long>(p) + 2)));
        }
    }
}

// A picture writer that writes a small real picture and records the charts.
class MsaPictureWriterScope {
public:
    // The writer keeps a reference to `titles`, so the list must outlive this scope; the tests
    // declare it first.
    explicit MsaPictureWriterScope(std::vector<std::string>& titles) {
        // The setter hands back the writer it replaces, which is kept for the destructor.
        m_previous = SetMsaChartPictureWriter([&titles](const MsaChart& chart, const std::string& path, int w, int h) {
            titles.push_back(chart.format.m_strTitle + " " + FormatInt(w) + "x" + FormatInt(h));
            // A real file is written because the tests check afterwards that the pictures exist on
            // disk.
            WriteWholeFile(path, TinyBitmap());
            return true;
        });
    }
    // Puts the earlier writer back even when a test has set another one in the meantime, so
    // nothing carries over into the next test.
    ~MsaPictureWriterScope() { SetMsaChartPictureWriter(std::move(m_previous)); }
    static std::string TinyBitmap() {
        // A 1 x 1 pixel, 24-bit BMP.
        const unsigned char bytes[] = {'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 1, 0,
                                       0,   0,   1,  0, 0, 0, 1, 0, 24, 0, 0, 0,  0, 0, 4,  0, 0, 0, 0, 0,
                                       0,   0,   0,  0, 0, 0, 0, 0, 0, 0, 0, 0,  0, 0, 255, 0, 0, 0};
        // The length is passed explicitly, since the bytes contain zeros that would otherwise end
        // the string early.
        return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
    }

private:
    MsaChartPictureWriter m_previous;
};

TEST_F(MsaReportsTest, AllEightPicturesAreWrittenTickedOrNotAndOldOnesNeverStandIn) {
    SetRows(ManyRows(4));
    std::vector<std::string> titles;
    MsaPictureWriterScope writer(titles);
    msa.m_bReportDeltaHl = 0;
    msa.m_bReportPlanView = 0;
    std::vector<int> ticked;
    // Returns the paths of all the pictures, while `ticked` receives the zero-based indexes of the
    // charts chosen for the report.
    const std::vector<std::string> paths = msa.WriteReportChartPictures(ticked);
    ASSERT_EQ(paths.size(), 8u);
    EXPECT_EQ(paths[0], doc.m_strTempFolder + "MSAchart1.bmp");
    EXPECT_EQ(paths[7], doc.m_strTempFolder + "MSAchart8.bmp");
    for (const std::string& path : paths)
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
    ASSERT_EQ(titles.size(), 8u);
    EXPECT_NE(titles[0].find("1600x800"), std::string::npos);
    // Indexes 1 and 5 are missing: the two charts switched off above. Their pictures were written
    // all the same.
    EXPECT_EQ(ticked, (std::vector<int>{0, 2, 3, 4, 6, 7}));
    EXPECT_EQ(msa.m_bShowChartWindow, 1);

    // Without a picture writer the old pictures are removed and none is placed.
    SetMsaChartPictureWriter({});
    // `ticked` still holds six indexes from the first call, so finding it empty shows that the
    // call clears it instead of adding to it.
    msa.WriteReportChartPictures(ticked);
    EXPECT_TRUE(ticked.empty());
    EXPECT_FALSE(std::filesystem::exists(paths[0]));
}

TEST_F(MsaReportsTest, AnOldReportThatCannotBeRemovedOrAFailedWriteOpensNothing) {
    SetRows(ManyRows(3));
    // A folder where the report should go cannot be removed as a file.
    std::filesystem::create_directory(doc.m_strTempFolder + "msaReport.pdf");
    // The file inside matters: a plain remove would delete an empty folder, but not one that holds
    // something.
    WriteWholeFile(doc.m_strTempFolder + "msaReport.pdf/held", "x");
    ui.ExpectMessage("Error: Could not save output file, check file is not already open", IDOK, "Zaveza Dozudavidiz");
    EXPECT_FALSE(msa.OnPrintPdfReport());
    // With the folder gone the second attempt gets past the removal and fails at the writing
    // instead, with the same message.
    std::filesystem::remove_all(doc.m_strTempFolder + "msaReport.pdf");
    // No PDF writer in the core tests: the write fails.
    ui.ExpectMessage("Error: Could not save output file, check file is not already open");
    EXPECT_FALSE(msa.OnPrintPdfReport());
    EXPECT_TRUE(ui.m_openedWithDesktop.empty());
}

// ---- The workbook -----------------------------------------------------------------

const Worksheet* SheetNamed(const Workbook& book, const std::string& name) {
    // The sheet belongs to the workbook, so the pointer is good only as long as the book. An
    // unknown name gives null, which the callers do not check, so they must ask for sheets that
    // exist.
    for (const auto& sheet : book.Sheets())
        if (sheet->Name() == name)
            return sheet.get();
    return nullptr;
}

std::string TextAt(const Worksheet& sheet, int row, int column) {
    const Worksheet::Cell* cell = sheet.CellAt(row, column);
    return cell && cell->kind == Worksheet::Cell::Kind::Text ? cell->text : std::string("<none>");
}

bool Filled(const Worksheet& sheet, int row, int column) {
    // A cell that exists without content counts as empty, the same as one that was never made.
    const Worksheet::Cell* cell = sheet.CellAt(row, column);
    return cell && cell->kind != Worksheet::Cell::Kind::None;
}

double NumberAt(const Worksheet& sheet, int row, int column) {
    const Worksheet::Cell* cell = sheet.CellAt(row, column);
    // A failure here is recorded but does not stop the test. A missing cell then returns NAN,
    // which equals nothing, so the caller's comparison fails too.
    EXPECT_TRUE(cell && cell->kind == Worksheet::Cell::Kind::Number) << row << "," << column;
    return cell ? cell->number : NAN;
}

TEST_F(MsaReportsTest, WorkbookSheetsInformationBlockAndHeadings) {
    SetRows(ManyRows(3));
    doc.m_surveysPage.m_strGridConvergence = "1.25";
    doc.m_surveysPage.m_strTotalFieldRef = "50.1";
    doc.m_surveysPage.m_strDipRef = "abc";
    msa.m_strSagCorrMinInc = "5";
    // Selects the SCC azimuth as the corrected one, seen in the heading of column 5; the second
    // build below sets 0 and gets "MSA Azi".
    msa.m_nAzimuthSource = 1;
    msa.m_bReportPlanView = 0;
    Workbook book;
    // The list {0, 7} decides which chart sheets are added, here the first and the last. The
    // picture file was never created, yet the sheets are still expected.
    msa.BuildExcelReport(book, std::vector<std::string>(8, scratch.File("none.bmp")), {0, 7});
    std::vector<std::string> names;
    for (const auto& sheet : book.Sheets())
        names.push_back(sheet->Name());
    // The three survey sheets come first, then the charts in the order of their indexes.
    EXPECT_EQ(names, (std::vector<std::string>{"Survey Comparison", "Uncorrected Surveys", "Corrected Surveys",
                                               "BH BV Scatter Chart", "GT Chart"}));
    const Worksheet& sheet = *SheetNamed(book, "Survey Comparison");
    EXPECT_EQ(TextAt(sheet, 0, 0), "MSA Comparison Listing - Zaveza Dozudavidiz " + doc.m_strVersion);
    EXPECT_EQ(TextAt(sheet, 1, 3), "Well A-12");
    EXPECT_EQ(TextAt(sheet, 4, 0), "Vertical Section NS (ft):");
    EXPECT_EQ(NumberAt(sheet, 6, 3), 1.25);
    EXPECT_EQ(NumberAt(sheet, 9, 3), 50.1);
    EXPECT_EQ(NumberAt(sheet, 10, 3), 0.0) << "a text that is no number";
    EXPECT_EQ(TextAt(sheet, 11, 3), "Grid");
    EXPECT_EQ(NumberAt(sheet, 12, 3), 5.0);
    EXPECT_EQ(sheet.MergedRanges().size(), 11u);
    EXPECT_EQ(TextAt(sheet, 13, 5), "SCC Azi");
    EXPECT_EQ(TextAt(sheet, 13, 18), "Delta Dist");
    EXPECT_EQ(TextAt(sheet, 14, 10), "(°/100ft)");
    EXPECT_EQ(TextAt(sheet, 14, 3), "(°)");
    EXPECT_EQ(sheet.Paper(), 9);
    EXPECT_FALSE(sheet.GridlinesShown());
    // Rows count from 0 and the first station stands in row 16, so three stations end in row 18.
    EXPECT_EQ(sheet.PrintArea().lastRow, 4 + 14);
    const Worksheet& listing = *SheetNamed(book, "Uncorrected Surveys");
    EXPECT_EQ(TextAt(listing, 13, 3), "Azi");
    EXPECT_EQ(TextAt(listing, 14, 8), "(°/100ft)");
    EXPECT_EQ(TextAt(listing, 13, 9), "TF");
    EXPECT_FALSE(Filled(listing, 13, 10));
    EXPECT_TRUE(SheetNamed(book, "Corrected Surveys")->HasFitToPages());
    doc.m_surveysPage.m_nNorthRefSelection = 1;
    msa.m_nAzimuthSource = 0;
    Workbook again;
    msa.BuildExcelReport(again, {}, {});
    EXPECT_EQ(TextAt(*SheetNamed(again, "Survey Comparison"), 13, 5), "MSA Azi");
    EXPECT_EQ(TextAt(*SheetNamed(again, "Survey Comparison"), 11, 3), "True");
    // Without ticked charts only the survey sheets remain.
    EXPECT_EQ(again.Sheets().size(), 3u);
}

TEST_F(MsaReportsTest, ComparisonRowsPairTheUncorrectedAndCorrectedStations) {
    // Stations 3 is left out; station 4 turns from 1 to 359 degrees; station 5
    // is near vertical with 5 degrees of correction.
    SetRows({{"1", 1000.0, 10.0, 20.0, 20.0},
             {"1", 1030.0, 12.0, 22.0, 23.0},
             {"0", 1060.0, 14.0, 24.0, 30.0},
             {"1", 1090.0, 15.0, 1.0, 359.0},
             {"1", 1120.0, 0.5, 10.0, 15.0}});
    Workbook book;
    msa.BuildExcelReport(book, {}, {});
    const Worksheet& sheet = *SheetNamed(book, "Survey Comparison");
    std::vector<SurveyStation> uncorrected, corrected;
    // Fills both lists from the same grid: five uncorrected stations, but four corrected ones, as
    // the excluded station is missing from the second. From there on the indexes of the two lists
    // differ by one.
    msa.BuildStationLists(uncorrected, corrected);
    ASSERT_EQ(corrected.size(), 4u);

    // The first station: uncorrected values, no corrections.
    EXPECT_EQ(NumberAt(sheet, 16, 0), 1.0);
    EXPECT_EQ(NumberAt(sheet, 16, 1), 1000.0);
    EXPECT_EQ(NumberAt(sheet, 16, 3), 10.0);
    EXPECT_EQ(NumberAt(sheet, 16, 6), 900.0);
    // The first station has nothing to compare, so the corrected azimuth stays blank instead of
    // repeating the raw value.
    EXPECT_FALSE(Filled(sheet, 16, 5));
    // The station left out: columns 0 to 2, 4 and 6 to 9 only.
    for (int c = 0; c <= 18; ++c) {
        // Row 18 is station 3. It keeps its uncorrected position, while the raw inclination and
        // everything taken from the corrected survey stay blank.
        const bool expected = c <= 2 || c == 4 || (c >= 6 && c <= 9);
        EXPECT_EQ(Filled(sheet, 18, c), expected) << c;
    }
    // The sheet holds two decimals and the list full precision, hence the tolerance of half a
    // hundredth.
    EXPECT_NEAR(NumberAt(sheet, 18, 7), uncorrected[2][kStationNorth], 0.005);
    // Station 4 against corrected station 3 of the list.
    const SurveyStation& raw = uncorrected[3];
    // Corrected index 2 is station 4, because station 3 was dropped from that list.
    const SurveyStation& fixed = corrected[2];
    EXPECT_EQ(NumberAt(sheet, 19, 5), 359.0);
    // Here the change is raw less corrected: 1 - 359 = -358, which wraps to 2. The PDF table takes
    // it the other way round and prints -2 for the same pair.
    EXPECT_EQ(NumberAt(sheet, 19, 14), 2.0);
    const double dT = raw[kStationTvd] - fixed[kStationTvd], dN = raw[kStationNorth] - fixed[kStationNorth],
                 dE = raw[kStationEast] - fixed[kStationEast];
    // Column 18 is the straight-line distance between the two positions.
    EXPECT_NEAR(NumberAt(sheet, 19, 18), std::sqrt(dT * dT + dN * dN + dE * dE), 0.005);
    EXPECT_EQ(NumberAt(sheet, 19, 15), CAtof(FormatFixed(dT, 2))) << "two decimals";
    EXPECT_EQ(NumberAt(sheet, 20, 14), 0.0) << "below 1 degree a change over 3 degrees is no change";

    const Worksheet& fixedSheet = *SheetNamed(book, "Corrected Surveys");
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(NumberAt(fixedSheet, 16 + k, 0), k + 1.0);
    // Row 18 carries number 3 but the depth of station 4, so the corrected sheet counts its own
    // rows and not the grid's.
    EXPECT_EQ(NumberAt(fixedSheet, 18, 1), 1090.0) << "numbered on without a gap";
    EXPECT_FALSE(Filled(fixedSheet, 20, 0));
    // The uncorrected sheet keeps the excluded station, so the fifth station still stands in row
    // 20 there.
    EXPECT_EQ(NumberAt(*SheetNamed(book, "Uncorrected Surveys"), 20, 1), 1120.0);
}

TEST_F(MsaReportsTest, OnlyTheFirstStationGivesOneRowOnEachSheet) {
    SetRows({{"1", 1000.0, 10.0, 20.0, 20.0}});
    Workbook book;
    msa.BuildExcelReport(book, {}, {});
    for (const char* name : {"Survey Comparison", "Uncorrected Surveys", "Corrected Surveys"}) {
        SCOPED_TRACE(name);
        const Worksheet& sheet = *SheetNamed(book, name);
        EXPECT_EQ(sheet.LastUsedRow(), 16);
        EXPECT_EQ(NumberAt(sheet, 16, 1), 1000.0);
    }
    const Worksheet& comparison = *SheetNamed(book, "Survey Comparison");
    // Unlike a station left out, the first station also shows its inclination in column 3; column
    // 5 and all from 10 on stay blank.
    for (int c = 0; c <= 18; ++c)
        EXPECT_EQ(Filled(comparison, 16, c), c <= 4 || (c >= 6 && c <= 9)) << c;
}

TEST_F(MsaReportsTest, MetresGiveMetreLabelsAndDoglegPerThirtyMetres) {
    // Has to be set before the build, as both the labels and the dogleg's reference length depend
    // on it.
    doc.m_nLengthUnit = 3;
    SetRows({{"1", 1000.0, 10.0, 20.0, 20.0}, {"1", 1030.0, 13.0, 20.0, 20.0}});
    Workbook book;
    msa.BuildExcelReport(book, {}, {});
    const Worksheet& sheet = *SheetNamed(book, "Uncorrected Surveys");
    EXPECT_EQ(TextAt(sheet, 14, 1), "(m)");
    EXPECT_EQ(TextAt(sheet, 14, 8), "(°/30m)");
    EXPECT_EQ(TextAt(sheet, 4, 0), "Vertical Section NS (m):");
    // With the azimuth unchanged the dogleg is just 13 - 10 = 3 degrees. The grid's own dogleg
    // cell says 1.50, so the sheet must have worked this out from the stations.
    EXPECT_EQ(NumberAt(sheet, 17, 8), 3.0) << "3 degrees of build over 30 m";
}

TEST_F(MsaReportsTest, AFailedSaveSaysSoAndLeavesThePictures) {
    SetRows(ManyRows(3));
    std::vector<std::string> titles;
    MsaPictureWriterScope writer(titles);
    // A folder in the workbook's place: the save cannot replace it.
    std::filesystem::create_directory(doc.m_strTempFolder + "MSA.xlsx");
    // Keeps the folder from being empty, so it cannot simply be removed to make way for the
    // workbook.
    WriteWholeFile(doc.m_strTempFolder + "MSA.xlsx/held", "x");
    ui.ExpectMessage("Error: Could not save output - make sure current report is closed", IDOK,
                     "Zaveza Dozudavidiz");
    EXPECT_FALSE(msa.OnPrintExcelReport());
    EXPECT_TRUE(ui.m_openedWithDesktop.empty());
    // The pictures are written before the save is tried, and the failed save does not clear them
    // away.
    EXPECT_TRUE(std::filesystem::exists(doc.m_strTempFolder + "MSAchart8.bmp"));
}

} // namespace
