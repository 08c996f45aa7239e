#include "reports/ReportPlotPages.h"

#include "base/TextRows.h"
#include "charts/ResultsChartBuilder.h"
#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "hydraulics/HydraulicsCommand.h"
#include "platform/printkit/FixedPitchPrintMeasurer.h"
#include "platform/printkit/PrintDocument.h"
#include "platform/printkit/ScopedPrintMeasurer.h"
#include "platform/spreadsheet/Workbook.h"
#include "platform/spreadsheet/Worksheet.h"
#include "surveys/WellpathViews.h"
#include "tests/hydraulics/HydraulicsFixtureProject.h"
#include "tests/reports/ReportPictureStandIn.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// A listing row by grid column: MD, inclination, azimuth, TVD, north, east,
// vertical section.
SurveyTableRow ListingRow(std::initializer_list<const char*> texts) {
    SurveyTableRow row(13);
    size_t c = 1;
    for (const char* text : texts)
        row[c++] = text;
    return row;
}

struct PlotCase {
    ScratchFolder folder;
    std::unique_ptr<ProjectDocument> doc = std::make_unique<ProjectDocument>();
    FixedPitchPrintMeasurer measurer;
    ScopedPrintMeasurer scope{measurer};
    PrintDocument document;
    ReportPlotTarget target;
    PlotCase() {
        doc->m_strLogoFile.clear();
        for (std::string* path : {&doc->m_strCciBmp, &doc->m_strPlanBmp, &doc->m_strSectBmp, &doc->m_strSagBmp}) {
            *path = folder.File(*path);
            measurer.SetPicture(*path, kReportPictureWidth, kReportPictureHeight);
        }
        doc->m_strHydDiagResults = folder.File("Hyd_Diag_Results.xls");
        doc->m_strSagResults = folder.File("SAG_Results.xls");
        document.SetPageOrientation(PrintOrientation::Landscape);
        target.document = &document;
        target.headerTitle = "Combined Report";
    }
    // A well running from -100 to +100 east.
    void ActualSurveys() {
        doc->m_surveysPage.m_actualSurveys = {SurveyTableRow(13), ListingRow({"0", "0", "90", "0", "0", "-100", "0"}),
                                              ListingRow({"1000", "10", "90", "990", "0", "0", "100"}),
                                              ListingRow({"2000", "20", "90", "1950", "0", "100", "200"})};
    }
};

const PrintObject* OnlyPicture(const PrintDocument& document) {
    const PrintObject* found = nullptr;
    for (const PrintPage& page : document.Pages())
        for (const PrintObject& object : page.objects)
            if (object.kind == PrintObjectKind::Picture) {
                if (found)
                    return nullptr;
                found = &object;
            }
    return found;
}

} // namespace

// The chart read from the diagnostics file of a real hydraulics run, written
// by the run's own writer: the small vertical well of the hydraulics
// command's tests (8.835 in casing to 5000 ft; bit 8.5 in, 1 ft; 6.5 in
// collars; 10 ppg mud of PV 15 cP and YP 10 lbf/100 ft2) at 400 and 500 gpm,
// bit at 300 ft. Two annular intervals: collars from 0 to 299 ft, the bit
// from 299 to 300 ft, both inside the casing.
//
// Carrying capacity index CCI = Kc MW AV / 400,000 (Robinson's index, with
// the power-law consistency from the two readings): n = 3.32 log10((2 PV +
// YP) / (PV + YP)) = 3.32 log10(1.6) = 0.67768, Kc = 511^(1 - n) (PV + YP) =
// 7.4646 x 25 = 186.62. Annular velocity AV = 24.5 Q / (D^2 - d^2) ft/min,
// the bit's annulus taken 0.5 in under its gauge (the flow-by of its junk
// slots, d = 8.0): collars 24.5 x 400 / (78.057 - 42.25) = 273.7, bit
// 24.5 x 400 / (78.057 - 64.0) = 697.1. So CCI at 400 gpm: collars 186.62 x
// 10 x 273.7 / 400,000 = 1.277, bit 3.252; at 500 gpm 1.25 times that:
// 1.596, 4.066.
TEST(ReportHoleCleaningChart, StepProfilesPerFlowRateFromARealRun) {
    TestUserInterface ui;
    PlotCase p;
    FillHydraulicsFixtureProject(*p.doc, (p.folder.Path() / "run").string(), 3);
    std::filesystem::create_directories(p.folder.Path() / "run");
    SetHydraulicsFixtureColumn(p.doc->m_engineeringPage.m_flowRateGrid, {"400.00", "500.00"});
    ui.ExpectMessage(kNoTripSpeedsWarning);
    ui.ExpectMessage("Hydraulics calculation complete!");
    ASSERT_TRUE(OnHydraulics(*p.doc));
    p.measurer.SetPicture(p.doc->m_strCciBmp, kReportPictureWidth, kReportPictureHeight);
    ReportPictureStandIn pictures;
    ChartFormat& record = p.doc->m_chartFormats[4];
    record.m_strTitle = "CCI Profile @ 300ft";

    ASSERT_TRUE(WriteReportHoleCleaningChart(*p.doc, record, kHoleCleaningCci, p.doc->m_strCciBmp, p.target));

    ASSERT_EQ(pictures.rendered.size(), 1u);
    const ChartFormat& drawn = pictures.rendered[0].record;
    EXPECT_TRUE(pictures.rendered[0].inputs.report.on);
    EXPECT_EQ(drawn.m_strTitle, "CCI Profile @ 300ft");
    // The series are named by the flow rates as the page lists them.
    EXPECT_EQ(TextRowsCell(drawn.m_dataRows, 0, 1), "CCI @ 400.00gpm");
    EXPECT_EQ(TextRowsCell(drawn.m_dataRows, 0, 2), "CCI @ 500.00gpm");
    // A step profile: each interval's index at its top and at its bottom.
    const std::vector<std::vector<double>> rows = {{0.0, 0.0, 0.0},       {0.0, 1.277, 1.596},
                                                   {299.0, 1.277, 1.596}, {299.0, 3.252, 4.066},
                                                   {300.0, 3.252, 4.066}};
    ASSERT_EQ(drawn.m_dataRows.size(), rows.size() + 1);
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < 3; ++c)
            EXPECT_NEAR(CAtof(TextRowsCell(drawn.m_dataRows, static_cast<int>(r) + 1, static_cast<int>(c))), rows[r][c],
                        c == 0 ? 1e-9 : 0.006) // two decimals in the file
                << "row " << r + 1 << " column " << c;
    EXPECT_EQ(drawn.m_nSeriesCount, 2);
    EXPECT_TRUE(record.m_dataRows.empty());

    const PrintObject* placed = OnlyPicture(p.document);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->rect, (PrintRect{1.0, 3.0, 26.0, 19.0}));
    EXPECT_EQ(p.document.PageCount(), 2);
}

TEST(ReportHoleCleaningChart, AMissingFilePlacesNothing) {
    TestUserInterface ui;
    PlotCase p;
    WriteWholeFile(p.doc->m_strCciBmp, "an older picture");
    ReportPictureStandIn pictures;
    ui.ExpectMessage("Error: Could not open results file", IDOK, "Zaveza Dozudavidiz");
    EXPECT_FALSE(WriteReportHoleCleaningChart(*p.doc, p.doc->m_chartFormats[4], kHoleCleaningCci, p.doc->m_strCciBmp,
                                              p.target));
    EXPECT_EQ(OnlyPicture(p.document), nullptr);
    EXPECT_EQ(p.document.PageCount(), 1);
    EXPECT_FALSE(std::filesystem::exists(p.doc->m_strCciBmp));
}

TEST(ReportWellpathViews, TheViewsOfPlotsWithTheReportsTitles) {
    struct Case {
        const char* what;
        int lengthUnit;
        bool plan;
        std::string xAxis, yAxis, title, sheet;
    };
    const Case cases[] = {
        {"plan view in feet", 1, true, "E/W (ft)", "N/S (ft)", "Plan View", "Plan View Chart"},
        {"plan view in metres", 3, true, "E/W (m)", "N/S (m)", "Plan View", "Plan View Chart"},
        {"section view in US feet", 2, false, "V/S (Usft) @ 90.00 deg", "TVD (Usft)", "Section View",
         "Section View Chart"},
        {"section view in metres", 3, false, "V/S (m) @ 90.00 deg", "TVD (m)", "Section View", "Section View Chart"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestUserInterface ui;
        PlotCase p;
        p.ActualSurveys();
        p.doc->m_nLengthUnit = c.lengthUnit;
        p.doc->m_strProjectName = "Well A";
        p.doc->m_surveysPage.m_strVsAzimuth = "90.00";
        ReportPictureStandIn pictures;

        ASSERT_TRUE(c.plan ? WriteReportPlanView(*p.doc, p.target) : WriteReportSectionView(*p.doc, p.target));
        ASSERT_EQ(pictures.rendered.size(), 1u);
        const RenderedPicture& rendered = pictures.rendered[0];
        EXPECT_TRUE(rendered.inputs.report.on);
        EXPECT_EQ(rendered.inputs.state.m_bEqualAspect, 1) << "drawn with equal scales, as Plots draws it";
        EXPECT_EQ(rendered.inputs.imageFile, c.plan ? p.doc->m_strPlanBmp : p.doc->m_strSectBmp);
        // Only the actual surveys: one series.
        EXPECT_EQ(rendered.record.m_nSeriesCount, 1);
        ASSERT_FALSE(rendered.record.m_dataRows.empty());
        const auto& headings = rendered.record.m_dataRows[0];
        EXPECT_EQ(std::count(headings.begin(), headings.end(), "Actual Surveys"), 1);
        EXPECT_EQ(rendered.record.m_strTitle, c.title);
        EXPECT_EQ(rendered.record.m_strXAxisTitle, c.xAxis);
        EXPECT_EQ(rendered.record.m_strYAxisTitle, c.yAxis);
        EXPECT_NE(OnlyPicture(p.document), nullptr);

        // The workbook takes it on a sheet of its own, handed over in memory
        // without a picture file.
        const std::string image = c.plan ? p.doc->m_strPlanBmp : p.doc->m_strSectBmp;
        std::filesystem::remove(image);
        Workbook workbook;
        p.target.workbook = &workbook;
        p.target.sheetName = c.sheet;
        ASSERT_TRUE(c.plan ? WriteReportPlanView(*p.doc, p.target) : WriteReportSectionView(*p.doc, p.target));
        ASSERT_EQ(workbook.Sheets().size(), 1u);
        EXPECT_EQ(workbook.Sheets()[0]->Name(), c.sheet);
        EXPECT_EQ(workbook.Sheets()[0]->Pictures().size(), 1u);
        ASSERT_EQ(workbook.Pictures().size(), 1u);
        EXPECT_EQ(workbook.Pictures()[0].bytes, TinyBitmap());
        EXPECT_FALSE(std::filesystem::exists(image));
        EXPECT_EQ(p.document.PageCount(), 2) << "the PDF is not written when a workbook is given";
    }
}

TEST(ReportWellpathViews, NoSurveysNoPage) {
    struct Case {
        bool plan;
        const char* message;
    };
    for (const Case c : {Case{true, "Error: No surveys entered"}, Case{false, "Error: No surveys present"}}) {
        SCOPED_TRACE(c.message);
        TestUserInterface ui;
        PlotCase p;
        ReportPictureStandIn pictures;
        ui.ExpectMessage(c.message, IDOK, "Zaveza Dozudavidiz");
        EXPECT_FALSE(c.plan ? WriteReportPlanView(*p.doc, p.target) : WriteReportSectionView(*p.doc, p.target));
        EXPECT_TRUE(pictures.rendered.empty());
        EXPECT_EQ(p.document.PageCount(), 1);
        EXPECT_EQ(OnlyPicture(p.document), nullptr);
    }
}

TEST(ReportSagChart, ThePictureFromX2OrOnItsSheet) {
    TestUserInterface ui;
    PlotCase p;
    WriteWholeFile(p.doc->m_strSagResults, "heading\r\n");
    int drawn = 0;
    SagChartPictureWriter previous = SetSagChartPictureWriter([&drawn](ProjectDocument& doc) {
        ++drawn;
        WriteWholeFile(doc.m_strSagBmp, TinyBitmap());
        return true;
    });

    EXPECT_TRUE(WriteReportSagChart(*p.doc, p.target));
    const PrintObject* placed = OnlyPicture(p.document);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->rect, (PrintRect{2.0, 3.0, 27.0, 19.0}));

    Workbook workbook;
    p.target.workbook = &workbook;
    p.target.sheetName = "SAG Chart";
    EXPECT_TRUE(WriteReportSagChart(*p.doc, p.target));
    ASSERT_EQ(workbook.Sheets().size(), 1u);
    EXPECT_EQ(workbook.Sheets()[0]->Name(), "SAG Chart");
    EXPECT_EQ(drawn, 2);
    SetSagChartPictureWriter(std::move(previous));
}

TEST(ReportSagChart, AMissingResultsFileGivesNoPage) {
    TestUserInterface ui;
    PlotCase p;
    WriteWholeFile(p.doc->m_strSagBmp, "an older picture");
    int drawn = 0;
    SagChartPictureWriter previous = SetSagChartPictureWriter([&drawn](ProjectDocument&) {
        ++drawn;
        return true;
    });
    ui.ExpectMessage("Error: No data generated or file open in another program", IDOK, "Zaveza Dozudavidiz");
    EXPECT_FALSE(WriteReportSagChart(*p.doc, p.target));
    EXPECT_EQ(drawn, 0);
    EXPECT_EQ(OnlyPicture(p.document), nullptr);
    EXPECT_FALSE(std::filesystem::exists(p.doc->m_strSagBmp));
    SetSagChartPictureWriter(std::move(previous));
}
