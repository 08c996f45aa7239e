// The survey and engineering-parameter report sections written as PDFs and
// read back with poppler-utils.
#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "platform/printkit/PrintDocument.h"
#include "reports/EngineeringReportTables.h"
#include "reports/SurveyReportTables.h"
#include "tests/app/gui/ReportPdfTest.h"
#include "tests/support/PdfTools.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using SurveyReportPdf = ReportPdfTest;

SurveyTable ListingOf(int count, int columns) {
    SurveyTable table{SurveyTableRow{}};
    for (int i = 1; i <= count; ++i) {
        SurveyTableRow row{FormatInt(i), FormatFixed(i * 30.0, 2)};
        for (int c = 2; c <= columns; ++c)
            row.push_back(FormatFixed(c + 0.01 * i, 2));
        table.push_back(row);
    }
    return table;
}

TEST_F(SurveyReportPdf, HeadingsFitTheirColumnsAndRawSurveysFollowTheirReferences) {
    project.m_surveysPage.m_actualSurveys = ListingOf(12, 12);
    project.m_surveysPage.m_rawSurveys = ListingOf(4, 28);
    project.m_surveysPage.m_strTotalFieldRef = "50123.4";
    PrintDocument document("surveys");
    document.SetPageOrientation(PrintOrientation::Landscape);
    document.SetAutoBreak(true);
    const ReportPageFurniture framed{0, 1, 1, "Survey Report"};
    WriteReportSurveyTable(document, project, framed, kReportActualSurveys);
    project.m_nLengthUnit = 3;
    WriteReportSurveyTable(document, project, framed, kReportRawSurveys);
    document.RemovePage();
    const std::string pdf = folder.File("surveys.pdf");
    ASSERT_TRUE(document.Write(pdf));
    Keep(pdf, "report-surveys.pdf");

    const auto words = PdfWords(pdf);
    const auto dls = FindPdfPhrase(words, "DLS deg/100", 1);
    const auto br = FindPdfPhrase(words, "BR deg/100", 1);
    const auto tr = FindPdfPhrase(words, "TR deg/100", 1);
    ASSERT_TRUE(dls && br && tr);
    EXPECT_LT(dls->xMax, br->xMin);
    EXPECT_LT(br->xMax, tr->xMin);
    EXPECT_TRUE(FindPdfPhrase(words, "360.00", 1)); // the last station

    // Page 2 the references, then the raw stations in column groups.
    const std::string text = CommandOutput("pdftotext -layout '" + pdf + "' -");
    const size_t references = text.find("Raw Survey Reference's");
    const size_t raw = text.find("Raw Surveys");
    ASSERT_NE(references, std::string::npos);
    ASSERT_NE(raw, std::string::npos);
    EXPECT_LT(references, raw);
    EXPECT_TRUE(FindPdfPhrase(words, "50123.4", 2));
    EXPECT_TRUE(FindPdfPhrase(words, "MD (m)", 3));
    EXPECT_TRUE(FindPdfPhrase(words, "TVD (m)", 4) || FindPdfPhrase(words, "TVD (m)", 3));
    bool dls30 = false;
    for (int page = 3; page <= static_cast<int>(PdfPageSizes(pdf).size()); ++page)
        dls30 = dls30 || FindPdfPhrase(words, "DLS deg/30", page).has_value();
    EXPECT_TRUE(dls30);
}

TEST_F(SurveyReportPdf, EngineeringParametersInTheirOrder) {
    project.m_nDiameterUnit = 2;
    project.m_drillStringPage.m_strMudWeightLabel = "MW (sg)";
    project.m_engineeringPage.m_hydraulicsModelCombo = 2;
    project.m_dPumpSafetyFactor = 10.0;
    PrintDocument document("parameters");
    document.SetPageOrientation(PrintOrientation::Landscape);
    document.SetAutoBreak(true);
    WriteReportEngineeringParameters(document, project, ReportPageFurniture{0, 1, 1, "Report"}, 0);
    document.RemovePage();
    const std::string pdf = folder.File("parameters.pdf");
    ASSERT_TRUE(document.Write(pdf));
    Keep(pdf, "report-parameters.pdf");
    const std::string text = CommandOutput("pdftotext '" + pdf + "' -");
    size_t at = 0;
    for (const char* expected : {"Well Geometry", "Dial Readings", "Mud & Cutting Properties", "MW (sg):",
                                 "Cuttings diameter mm:", "Flow Rates & Trip Speeds", "Hydraulics Parameters",
                                 "Herschel Buckley", "10.00"}) {
        const size_t found = text.find(expected, at);
        ASSERT_NE(found, std::string::npos) << expected;
        at = found;
    }
    EXPECT_EQ(PdfPageSizes(pdf).size(), 2u);
}

} // namespace
