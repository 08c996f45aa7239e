// The company logo the workbench ships beside the program: a new
// installation's first report carries it, before anyone chose a logo.
#include "app/gui/CZevuzaZadodazorirApp.h"
#include "app/gui/CZevuzaZadodazorirDlg.h"
#include "document/ProjectDocument.h"
#include "reports/CombinedReport.h"
#include "reports/ReportSectionBoxes.h"
#include "reports/ReportSelection.h"
#include "tests/app/gui/ShownMainWindow.h"
#include "tests/support/Fixtures.h"
#include "tests/support/PdfTools.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

TEST(ShippedLogo, TheFirstReportOfANewProjectCarriesIt) {
    CZevuzaZadodazorirApp app;
    app.Prepare({"ZevuzaZadodazorir"}); // installs the print kit
    TestUserInterface ui;
    ScratchFolder program;
    ScratchFolder temp;
    std::filesystem::create_directories(program.File("Logos"));
    std::filesystem::copy_file(std::string(ZZ_DATA_DIR) + "/Logos/Zevuza.bmp", program.File("Logos/Zevuza.bmp"));
    CZevuzaZadodazorirDlg w;
    StartMainWindow(w, program, temp);
    ProjectDocument& doc = w.m_doc;
    EXPECT_EQ(doc.m_strLogoFile, program.File("Logos/Zevuza.bmp"));

    // Print as the window first opens: every box and page option ticked.
    OnPrintReports(doc, [](ReportSelection& s) {
        EXPECT_EQ(s.m_nBoxes[ReportFlag::kIncludeLogo], 1);
        s.m_nReportType = kReportSurveys;
        EXPECT_TRUE(s.OnPrint());
    });
    const std::string pdf = temp.File("Engineering_Report.pdf");
    ASSERT_TRUE(std::filesystem::is_regular_file(pdf));
    // pdfimages -list: "page num type width height ..."; the logo is 208 x 65 pixels.
    int logos = 0;
    for (const std::string& line : PdfImageLines(pdf)) {
        std::istringstream fields(line);
        std::string page, number, type;
        int width = 0, height = 0;
        fields >> page >> number >> type >> width >> height;
        logos += width == 208 && height == 65 ? 1 : 0;
    }
    EXPECT_GE(logos, 1) << "no picture of the logo's size in the report";
}

} // namespace
