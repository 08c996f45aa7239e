#include "reports/StandoffSummary.h"

#include "base/TextFiles.h"
#include "document/ProjectDocument.h"
#include "platform/printkit/FixedPitchPrintMeasurer.h"
#include "platform/printkit/PrintDocument.h"
#include "platform/printkit/ScopedPrintMeasurer.h"
#include "tests/reports/ReportPrintObjects.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Row = std::vector<std::string>;
const Row kHeading{"Type", "OD", "Spacing", "From", "To", "Restoring Force"};

int CountOnPage(const PrintPage& page, const std::string& text) {
    int n = 0;
    for (const PrintObject& object : page.objects)
        n += object.text == text ? 1 : 0;
    return n;
}

TEST(CentralizerCountTable, CountsPerIntervalAndTotalsPerType) {
    struct Case {
        const char* what;
        TextRows intervals;
        TextRows expected;
    };
    const Row empty(7);
    const Case cases[] = {
        {"two types, the first found last",
         {{"Bow A", "9.5", "40", "1000", "1480", "5"},
          {"Rigid B", "9.5", "20", "2000", "2100", "0"},
          {"Bow A", "9.5", "40", "3000", "3320", "5"}},
         {{"Bow A", "9.5", "40", "1000", "1480", "5", "12"},
          {"Rigid B", "9.5", "20", "2000", "2100", "0", "5"},
          {"Bow A", "9.5", "40", "3000", "3320", "5", "8"},
          empty,
          {"Cent Type", "Total #", "", "", "", "", ""},
          {"Rigid B", "5", "", "", "", "", ""},
          {"Bow A", "20", "", "", "", "", ""}}},
        {"rounded up; no spacing or no range gives no count",
         {{"A", "9", "40", "0", "1000", ""}, {"A", "9", "30", "0", "1000", ""}, {"A", "9", "0", "0", "1000", ""},
          {"A", "9", "30", "1000", "1000", ""}},
         {{"A", "9", "40", "0", "1000", "", "25"},
          {"A", "9", "30", "0", "1000", "", "34"},
          {"A", "9", "0", "0", "1000", "", "-"},
          {"A", "9", "30", "1000", "1000", "", "-"},
          empty,
          {"Cent Type", "Total #", "", "", "", "", ""},
          {"A", "59", "", "", "", "", ""}}},
        {"heading row only: two empty rows", {}, {empty, empty}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextRows table{kHeading};
        table.insert(table.end(), c.intervals.begin(), c.intervals.end());
        const TextRows counted = GetCentralizerCountTable(table);
        ASSERT_EQ(counted.size(), c.expected.size() + 1);
        EXPECT_EQ(counted[0].back(), "# Cent.");
        for (size_t r = 0; r < c.expected.size(); ++r)
            EXPECT_EQ(counted[r + 1], c.expected[r]) << "row " << r + 1;
    }
}

class StandoffSummaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        doc = std::make_unique<ProjectDocument>();
        doc->m_strTempFolder = folder.Path().string() + "/";
        doc->m_strLogoFile.clear();
        for (std::string* file : {&doc->m_strTndWrapsResults, &doc->m_strTndStretchResults, &doc->m_strTndSfResults,
                                  &doc->m_strTndTqSsResults, &doc->m_strTndHlOnBtmSsResults,
                                  &doc->m_strTndHlOffBtmSsResults}) {
            *file = folder.File(*file);
            WriteWholeFile(*file, "Depth\r\n");
        }
        doc->m_strStandoffData = folder.File("Standoff_Data.xls");
        doc->m_tndCentralizers = {kHeading, {"Bow", "9.5", "40", "1000", "1480", "5"}};
    }
    void WriteResults(int rows) {
        std::string text = "Depth\tInc\tOD\tD1\tD2\tSO Mid\tSO Cent\tSpacing\tRestore\tRunning\tSide\tType\tN\r\n";
        for (int r = 1; r <= rows; ++r) {
            const bool bow = r % 2 == 1;
            text += std::to_string(1000 + 40 * r) + "\t12.5\t9.5\t0.1\t0.2\t-1\t85.5\t40\t" + (bow ? "5.2" : "0") +
                    "\t1.1\t0.8\t\t1\r\n"; // an empty type, then one more field
        }
        WriteWholeFile(doc->m_strStandoffData, text);
    }
    PrintDocument Write() {
        PrintDocument document("combined");
        document.SetAutoBreak(true);
        EXPECT_TRUE(WriteStandoffSummary(*doc, 1, &document));
        return document;
    }

    FixedPitchPrintMeasurer measurer;
    ScopedPrintMeasurer scope{measurer};
    TestUserInterface ui;
    ScratchFolder folder;
    std::unique_ptr<ProjectDocument> doc;
};

TEST_F(StandoffSummaryTest, ResultsRowsAndTheirPages) {
    WriteResults(120);
    const PrintDocument document = Write();
    const PrintPage& first = document.Pages().front();
    EXPECT_NE(FindText(first, "Stand Off Summary"), nullptr);
    EXPECT_EQ(FindText(first, "Standoff Summary"), nullptr);
    EXPECT_NE(FindText(first, "Centralizer Stand Off Results"), nullptr);
    EXPECT_NE(FindText(first, "(\u00B0)"), nullptr);
    EXPECT_NE(FindText(first, "(klbs/100ft)"), nullptr);
    // -1 prints blank; an empty type is told by the restoring force.
    EXPECT_EQ(FindText(first, "-1"), nullptr);
    EXPECT_NE(FindText(first, "Bow-Spring"), nullptr);
    EXPECT_NE(FindText(first, "Rigid"), nullptr);
    ASSERT_GE(document.PageCount(), 3);
    const PrintPage& later = document.Pages()[1];
    EXPECT_NE(FindText(later, "Standoff Summary"), nullptr);
    EXPECT_EQ(CountOnPage(later, "Stand Off"), 2);
    EXPECT_NE(FindText(later, "Cent (%)"), nullptr);
    EXPECT_EQ(document.Pages().back().orientation, PrintOrientation::Landscape);
}

// The totals under the intervals ("Cent Type", "Total #") are wider than
// the headings above them ("Type", "OD"): each column is as wide as its
// widest cell. With 0.2 cm a character: column 0 from x 1.5 is 9 characters
// wide ("Cent Type", 1.8 cm), so column 1 starts at 1.5 + 1.8 + 0.25 = 3.55;
// column 1 is 7 ("Total #", 1.4 cm), so column 2 starts at 3.55 + 1.4 + 0.25
// = 5.2.
TEST_F(StandoffSummaryTest, TheCentraliserTotalsStandInTheirOwnColumns) {
    WriteResults(3);
    const PrintDocument document = Write();
    const PrintPage& first = document.Pages().front();
    // The section's cells: what follows its title ("Type" and "OD" head the
    // well geometry table above it too).
    const auto inSection = [&first](const std::string& text) -> const PrintObject* {
        bool after = false;
        for (const PrintObject& object : first.objects) {
            after = after || object.text == "Centralizer Spacing Summary";
            if (after && object.kind == PrintObjectKind::Text && object.text == text)
                return &object;
        }
        return nullptr;
    };
    const struct {
        const char* text;
        double left;
    } cells[] = {{"Type", 1.5}, {"Cent Type", 1.5}, {"OD", 3.55}, {"Total #", 3.55}, {"Spacing", 5.2}};
    for (const auto& cell : cells) {
        SCOPED_TRACE(cell.text);
        const PrintObject* object = inSection(cell.text);
        ASSERT_NE(object, nullptr);
        EXPECT_NEAR(object->rect.left, cell.left, 1e-9);
    }
    EXPECT_LT(inSection("Cent Type")->rect.right, inSection("Total #")->rect.left);
}

TEST_F(StandoffSummaryTest, OptimisationBoxAndAShortResultsFile) {
    struct Case {
        int optimise;
        std::vector<std::string> lines;
    };
    doc->m_engineeringPage.m_strStandoffValue = "70.00";
    doc->m_dStandoffMinStep = 15.0;
    doc->m_dStandoffMaxSpacing = 400.0;
    const Case cases[] = {
        {0, {"Optimisation enabled: No", "Optimal Standoff (%): -", "Minimum Step value (ft): -",
             "Maximum Spacing (ft): -"}},
        {1, {"Optimisation enabled: Yes", "Optimal Standoff (%):70.00", "Minimum Step value (ft):15.00",
             "Maximum Spacing (ft):400.00"}},
    };
    WriteResults(0);
    for (const Case& c : cases) {
        doc->m_engineeringPage.m_bOptimiseStandoff = c.optimise;
        const PrintDocument document = Write();
        const PrintPage& first = document.Pages().front();
        for (const std::string& line : c.lines)
            EXPECT_NE(FindText(first, line), nullptr) << line;
        EXPECT_NE(FindText(first, "Centralizer Spacing Summary"), nullptr);
        EXPECT_NE(FindText(first, "# Cent."), nullptr);
        EXPECT_EQ(FindText(first, "Centralizer Stand Off Results"), nullptr);
    }
}

} // namespace
