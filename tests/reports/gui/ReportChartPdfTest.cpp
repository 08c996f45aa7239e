// Report chart pages with the real chart window and the Qt print kit: the
// pictures are rendered unseen at the report size and the written PDF holds
// them where the writers put them.
#include "charts/gui/ResultsChartViewer.h"
#include "document/ProjectDocument.h"
#include "platform/printkit/PrintDocument.h"
#include "platform/printkit/gui/QtPrintKit.h"
#include "reports/ReportChartPages.h"
#include "reports/ReportPlotPages.h"
#include "tests/support/Fixtures.h"
#include "tests/support/PdfTools.h"
#include "tests/support/TestUserInterface.h"

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// Puts a chart page drawn from a results file and a plan view drawn from survey rows into one
// landscape document, then checks the picture files in the scratch folder and the PDF read back
// from disk. The chart viewer and the print kit are set up before the first writer runs, and both
// writers add to the same document before it is written. After each writer the application's
// top-level widgets are searched for a visible one, so a chart window left on screen fails the
// test.
bool AnyWindowShown() {
    for (const QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            return true;
    return false;
}

} // namespace

TEST(ReportChartPdf, HookloadAndPlanViewPagesInAWrittenPdf) {
    TestUserInterface ui;
    InstallResultsChartViewer();
    QtPrintKit kit;
    ScratchFolder folder;
    auto doc = std::make_unique<ProjectDocument>();
    // Without a logo the two pictures counted in the PDF can stand for the two charts alone.
    doc->m_strLogoFile.clear();
    const std::string results = folder.File("TND_HL.xls");
    WriteWholeFile(results, "Depth (ft)\tTripping In\tTripping Out\tRotating\r\n"
                            "0\t60.5\t61.5\t61.0\r\n1000\t75.0\t82.0\t78.5\r\n2000\t88.5\t101.0\t94.0\r\n");
    const std::string image = folder.File("HL.bmp");
    // A well from -100 to +100 east, drawn whole with equal scales.
    SurveyTableRow tieOn(13);
    // Texts go in from cell 1, so cell 0 stays empty; a row takes at most 12 texts, as nothing
    // checks the index against the 13 cells.
    auto row = [](std::initializer_list<const char*> texts) {
        SurveyTableRow cells(13);
        size_t c = 1;
        for (const char* text : texts)
            cells[c++] = text;
        return cells;
    };
    // The tie-on row comes first and is blank; the east values are the sixth texts: -100, 0 and
    // 100.
    doc->m_surveysPage.m_actualSurveys = {tieOn, row({"0", "0", "90", "0", "0", "-100", "0"}),
                                          row({"1000", "10", "90", "990", "50", "0", "100"}),
                                          row({"2000", "20", "90", "1950", "0", "100", "200"})};
    doc->m_strPlanBmp = folder.File("PLAN.bmp");

    PrintDocument document("report");
    document.SetPageOrientation(PrintOrientation::Landscape);
    ChartFormat& record = doc->m_chartFormats[10];
    record.m_strTitle = "Hookloads";
    ASSERT_TRUE(WriteReportChartPage(*doc, document, {0, 1, 1}, results, "Torque and Drag Report", record, image));
    EXPECT_FALSE(AnyWindowShown());
    // Only the .bmp name was handed over, yet a .jpg of the same size is expected beside it. A
    // file that is missing or unreadable loads as a null image of size 0 by 0 and fails here too.
    for (const char* name : {"HL.bmp", "HL.jpg"}) {
        const QImage picture(QString::fromStdString(folder.File(name)));
        EXPECT_EQ(picture.size(), QSize(1600, 1024)) << name;
    }
    ReportPlotTarget target;
    target.document = &document;
    target.headerTitle = "Well Plots";
    ASSERT_TRUE(WriteReportPlanView(*doc, target));
    EXPECT_FALSE(AnyWindowShown());

    const std::string pdf = folder.File("report.pdf");
    ASSERT_TRUE(document.Write(pdf));
    EXPECT_EQ(PdfPageSizes(pdf).size(), 3u); // two chart pages and the empty page after the last break
    EXPECT_EQ(PdfImageLines(pdf).size(), 2u);
    const auto words = PdfWords(pdf);
    const auto header = FindPdfPhrase(words, "Torque and Drag Report", 1);
    ASSERT_TRUE(header.has_value());
    EXPECT_TRUE(FindPdfPhrase(words, "Well Plots", 2).has_value());
    if (const char* keep = std::getenv("ZZ_KEEP_REPORT_PDF"))
        std::filesystem::copy_file(pdf, keep, std::filesystem::copy_options::overwrite_existing);
}
