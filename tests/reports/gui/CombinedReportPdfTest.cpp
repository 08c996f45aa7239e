// File > Print Reports end to end with the real chart window and the Qt
// print kit: a full project's Hydraulics and Torque and Drag reports, read
// back from the written PDF page by page.
#include "charts/gui/ResultsChartViewer.h"
#include "document/ProjectDocument.h"
#include "input/CalculationInputs.h"
#include "input/UnitCommands.h"
#include "platform/printkit/gui/QtPrintKit.h"
#include "reports/CombinedReport.h"
#include "reports/ReportSelection.h"
#include "tests/reports/CombinedReportFixture.h"
#include "tests/support/Fixtures.h"
#include "tests/support/PdfTools.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr const char* kPicture = "[picture]";

// One label per page: the marker the page's text holds first (its header
// title left out), else kPicture for a page with a picture, else
// "[other]".
std::vector<std::string> PageLabels(const std::string& pdf, const std::string& headerTitle,
                                    const std::vector<std::string>& markers) {
    const int pages = static_cast<int>(PdfPageSizes(pdf).size());
    std::set<int> picturePages;
    for (const std::string& line : PdfImageLines(pdf)) {
        std::istringstream fields(line);
        int page = 0;
        fields >> page;
        picturePages.insert(page);
    }
    std::vector<std::string> labels;
    for (int page = 1; page <= pages; ++page) {
        std::string text = CommandOutput("pdftotext -layout -f " + std::to_string(page) + " -l " +
                                         std::to_string(page) + " '" + pdf + "' -");
        for (size_t at = text.find(headerTitle); at != std::string::npos; at = text.find(headerTitle))
            text.erase(at, headerTitle.size());
        std::string label = picturePages.count(page) ? kPicture : "[other]";
        // The earliest marker; of two starting together the longer ("Apparent
        // WOB snapshot @" over "Apparent WOB").
        size_t first = std::string::npos;
        size_t length = 0;
        for (const std::string& marker : markers) {
            const size_t at = text.find(marker);
            if (at != std::string::npos && (at < first || (at == first && marker.size() > length))) {
                first = at;
                length = marker.size();
                label = marker;
            }
        }
        labels.push_back(label);
    }
    return labels;
}

// The texts that mark the sections of `expected` (its pictures left out).
std::vector<std::string> Markers(const std::vector<std::string>& expected) {
    std::vector<std::string> markers;
    for (const std::string& label : expected)
        if (label != kPicture)
            markers.push_back(label);
    return markers;
}

// Consecutive pages of one text section count once; every picture page counts.
std::vector<std::string> Sections(const std::vector<std::string>& labels) {
    std::vector<std::string> sections;
    for (const std::string& label : labels)
        if (sections.empty() || label == kPicture || sections.back() != label)
            sections.push_back(label);
    return sections;
}

class CombinedReportPdfTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallResultsChartViewer();
        ui.ExpectMessage("Hydraulics calculation complete!");
        ASSERT_TRUE(FillCombinedReportProject(*doc, folder.Path().string()));
    }

    void PrintAll(int type) {
        OnPrintReports(*doc, [type](ReportSelection& s) {
            s.m_nReportType = type;
            s.m_nBoxes[ReportFlag::kIncludeLogo] = 0;
            s.OnSelectAll();
            for (int option : {ReportFlag::kIncludeCover, ReportFlag::kIncludeHeader, ReportFlag::kIncludeFooter})
                s.m_nBoxes[static_cast<size_t>(option)] = 1;
            ASSERT_TRUE(s.OnPrint());
        });
    }

    std::string Output() const { return folder.File("Engineering_Report.pdf"); }

    void Keep(const char* name) {
        if (const char* keep = std::getenv("ZZ_KEEP_REPORT_PDF"))
            std::filesystem::copy_file(Output(), std::string(keep) + name,
                                       std::filesystem::copy_options::overwrite_existing);
    }

    QtPrintKit kit;
    TestUserInterface ui;
    ScratchFolder folder;
    std::unique_ptr<ProjectDocument> doc = std::make_unique<ProjectDocument>();
};

TEST_F(CombinedReportPdfTest, FullHydraulicsReportHoldsEverySectionInTableOrder) {
    PrintAll(kReportHydraulics);
    ASSERT_TRUE(std::filesystem::exists(Output()));
    EXPECT_EQ(ui.m_openedWithDesktop, std::vector<std::string>{Output()});
    ASSERT_FALSE(ui.m_statusTexts.empty());
    EXPECT_EQ(ui.m_statusTexts.back(), "Report written to " + Output());
    Keep("hydraulics.pdf");
    const std::vector<std::string> expected{"Hydraulics Report",
                                            "Hydraulics Summary",
                                            "BHA",
                                            "Bit pressure losses @",
                                            "Well Geometry",
                                            "Hydraulics Parameters",
                                            "Drill string Hydraulics Summary @",
                                            kPicture,
                                            "Standpipe Pressures", // SPP chart and table
                                            kPicture,
                                            "ECD's", // ECD chart and table
                                            kPicture,
                                            "Surge & Swab", // surge and swab chart and table
                                            kPicture,
                                            kPicture,
                                            kPicture, // CCI, annular velocity, cuttings
                                            kPicture, // minimum flow
                                            "Actual Surveys",
                                            "Well Plan Surveys",
                                            kPicture,
                                            kPicture}; // plan and section views
    EXPECT_EQ(Sections(PageLabels(Output(), "Well 7-12 1/4 section- Hydraulics Report", Markers(expected))), expected);
    // The report's title heads the pages after the summary; the last page is
    // the section view (no empty page after it, as the sequence shows).
    const auto words = PdfWords(Output());
    EXPECT_TRUE(FindPdfPhrase(words, "Well 7-12 1/4 section- Hydraulics Report", 3).has_value());
}

TEST_F(CombinedReportPdfTest, FullTorqueAndDragReportHoldsEverySectionInTableOrder) {
    PrintAll(kReportTorqueDrag);
    ASSERT_TRUE(std::filesystem::exists(Output()));
    Keep("torque_drag.pdf");
    const std::vector<std::string> expected{"Torque and Drag Report",
                                            "Torque & Drag Summary",
                                            "Stand Off Summary",
                                            kPicture, // standoff chart
                                            "BHA",
                                            "Well Geometry",
                                            "Torque and Drag Parameters",
                                            kPicture,
                                            "Drillers Hookloads",
                                            kPicture,
                                            "Off Bottom Tensions - Snapshot @ 9500.0",
                                            kPicture,
                                            "On Bottom Tensions - Snapshot @ 9500.0",
                                            kPicture,
                                            "On / Off bottom drillers torques",
                                            kPicture,
                                            "On / Off bottom snapshot torques @ 9500.0",
                                            kPicture,
                                            "Reaming hook loads",
                                            kPicture,
                                            "Reaming torques",
                                            kPicture,
                                            "Apparent WOB",
                                            kPicture,
                                            "Apparent WOB snapshot @ 9500.0",
                                            kPicture,
                                            "Apparent Overpull",
                                            kPicture,
                                            "Apparent Overpull snapshot @ 9500.0",
                                            kPicture,
                                            "Sideforces @ 9500.0",
                                            kPicture,
                                            "Pipe stretch",
                                            kPicture,
                                            "Pipe wraps",
                                            "Casing Standoff",
                                            "Actual Surveys",
                                            "Well Plan Surveys",
                                            kPicture,
                                            kPicture};
    EXPECT_EQ(Sections(PageLabels(Output(), "Well 7-12 1/4 section- Torque and Drag Report", Markers(expected))),
              expected);
}

// The run's fracture notes print with the ECD's table, as text, on a page of
// their own before its rows; a report without the ECD's table carries none.
TEST_F(CombinedReportPdfTest, TheEcdTableOpensWithTheRunsFractureNotes) {
    constexpr int kEcdTable = 9;
    constexpr int kSppTable = 8;
    doc->m_engineeringPage.m_hydFractureNotes = {
        "Warning: ECD Snapshot @ 500.00(gpm) passes the fracture gradient in open hole from 9000.00 to 10000.00 ft "
        "MD by up to 0.25 ppg",
        "Note: fracture table ends at 9800.00 ft MD: not compared below"};
    const auto print = [this](int section) {
        OnPrintReports(*doc, [section](ReportSelection& s) {
            s.m_nReportType = kReportHydraulics;
            s.m_nBoxes.fill(0);
            for (int box : {section, ReportFlag::kIncludeHeader, ReportFlag::kIncludeFooter})
                s.m_nBoxes[static_cast<size_t>(box)] = 1;
            ASSERT_TRUE(s.OnPrint());
        });
    };
    print(kEcdTable);
    Keep("fracture_notes.pdf");
    const std::string first = CommandOutput("pdftotext -f 1 -l 1 '" + Output() + "' -");
    const std::string second = CommandOutput("pdftotext -f 2 -l 2 '" + Output() + "' -");
    EXPECT_NE(first.find("ECD and Fracture Gradient"), std::string::npos) << first;
    EXPECT_NE(first.find("Where the ECD passes the fracture gradient in open hole"), std::string::npos);
    for (const std::string& note : doc->m_engineeringPage.m_hydFractureNotes)
        EXPECT_NE(first.find(note), std::string::npos) << note << "\n" << first;
    EXPECT_NE(second.find("ECD's"), std::string::npos) << second;
    EXPECT_EQ(second.find("fracture"), std::string::npos) << second;

    print(kSppTable);
    EXPECT_EQ(CommandOutput("pdftotext '" + Output() + "' -").find("fracture"), std::string::npos);

    // The workbook of the ECD chart and table: the notes above the table's
    // rows, read back from the saved file (the chart sheet's picture carries
    // them under its title).
    constexpr int kEcdChart = 13;
    OnPrintReports(*doc, [](ReportSelection& s) {
        s.m_nReportType = kReportHydraulics;
        s.m_nOutputKind = kReportOutputExcel;
        s.m_nBoxes.fill(0);
        for (int box : {kEcdTable, kEcdChart})
            s.m_nBoxes[static_cast<size_t>(box)] = 1;
        ASSERT_TRUE(s.OnPrint());
    });
    const std::string workbook = folder.File("Engineering_Report.xlsx");
    if (const char* keep = std::getenv("ZZ_KEEP_REPORT_PDF"))
        std::filesystem::copy_file(workbook, std::string(keep) + "fracture_notes.xlsx",
                                   std::filesystem::copy_options::overwrite_existing);
    const std::string strings = CommandOutput("unzip -p '" + workbook + "' xl/sharedStrings.xml");
    for (const std::string& note : doc->m_engineeringPage.m_hydFractureNotes)
        EXPECT_NE(strings.find(note), std::string::npos) << note;
}

TEST_F(CombinedReportPdfTest, AMetricReportsHeadingsAreInItsUnitsAndNeverOverlap) {
    // The project turned metric after its run (Canadian units: m, mm, kg/m,
    // kPa, daN): the BHA table's headings are longer than in feet and inches
    // and must still stand apart; the bit table names metric units.
    OnUnitsSetCanadian(*doc);
    ui.ExpectMessage(kStaleResultsQuestion, IDNO);
    OnPrintReports(*doc, [](ReportSelection& s) {
        s.m_nReportType = kReportHydraulics;
        s.m_nBoxes.fill(0);
        for (int box : {5, 7, ReportFlag::kIncludeHeader, ReportFlag::kIncludeFooter})
            s.m_nBoxes[static_cast<size_t>(box)] = 1;
        ASSERT_TRUE(s.OnPrint());
    });
    Keep("metric_headings.pdf");
    const auto words = PdfWords(Output());
    ASSERT_FALSE(words.empty());
    for (const char* heading : {"OD (mm)", "ID (mm)", "TJ OD (mm)", "TJ ID (mm)", "Weight (Kg/m)", "Length (m)"})
        EXPECT_TRUE(FindPdfPhrase(words, heading, 1).has_value()) << heading << " stands on its own";
    for (const char* heading : {"P Loss (Kpa)", "JV (m/s)", "IF (daN)", "HHP /sqcm"})
        EXPECT_TRUE(FindPdfPhrase(words, heading, 2).has_value()) << heading;
    for (const char* field : {"(ft/s)", "(lbs)", "/sqin", "(in)", "(ft)"})
        for (const PdfWord& word : words)
            EXPECT_EQ(word.text.find(field), std::string::npos) << word.text << " on page " << word.page;
    // No two words of one line share any width.
    for (size_t i = 0; i < words.size(); ++i)
        for (size_t j = i + 1; j < words.size(); ++j) {
            const PdfWord& a = words[i];
            const PdfWord& b = words[j];
            const bool sameLine = a.page == b.page && a.yMin < b.yMax - 1.0 && b.yMin < a.yMax - 1.0;
            if (sameLine) {
                EXPECT_FALSE(a.xMin < b.xMax - 0.5 && b.xMin < a.xMax - 0.5)
                    << "'" << a.text << "' and '" << b.text << "' overlap on page " << a.page;
            }
        }
    // The sections come from a run in feet: they say so.
    EXPECT_TRUE(FindPdfPhrase(words, kStaleResultsNote, 2).has_value());
}

} // namespace
