#include "reports/DrillStringReportTables.h"

#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "platform/printkit/FixedPitchPrintMeasurer.h"
#include "platform/printkit/PrintDocument.h"
#include "platform/printkit/ScopedPrintMeasurer.h"
#include "reports/ReportTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One drill-string row: description, OD, ID, TJ OD, TJ ID, weight,
// component, length, total length, non-magnetic.
void SetStringRow(GridModel& grid, int row, const std::vector<std::string>& cells) {
    if (grid.Rows() <= row)
        grid.SetRows(row + 1);
    for (size_t c = 0; c < cells.size(); ++c)
        grid.SetTextMatrix(row, static_cast<int>(c) + 1, cells[c]);
}

TEST(DrillStringTable, RowsAreCompactedAndTheMagneticKindWritten) {
    struct Case {
        const char* description;
        const char* nonMagnetic;
        const char* printed;
    };
    const Case cases[] = {
        {"Monel DC", "-1", "Non-Mag"}, {"Drill Collar", "0", "Steel"}, {"Stabiliser", "", "Steel"},
        {"Jar", "abc", "Steel"},       {"Flex DC", "-0.5", "Non-Mag"}, {"", "-1", ""},
    };
    ProjectDocument project;
    GridModel& grid = project.m_drillStringPage.m_drillStringGrid;
    for (size_t i = 0; i < std::size(cases); ++i)
        SetStringRow(grid, static_cast<int>(i) + 1,
                     {cases[i].description, "6.5", "2.8125", "6.5", "2.8125", "91.8", "3", "30.0",
                      FormatInt(static_cast<long long>(i + 1) * 30), cases[i].nonMagnetic});

    const DrillStringTable table = GetDrillStringTable(project);
    ASSERT_EQ(grid.Cols(), 11);
    EXPECT_EQ(table.lastRow, grid.Rows() - 1);
    EXPECT_EQ(table.lastColumn, 9);
    ASSERT_EQ(table.rows.size(), static_cast<size_t>(grid.Rows()));
    for (const auto& row : table.rows)
        EXPECT_EQ(row.size(), 15u);
    // The heading row keeps the grid's headings, without the component and
    // with no heading over the magnetic column.
    EXPECT_EQ(table.rows[0], (std::vector<std::string>{"", "Description", "OD (in)", "ID (in)", "TJ OD (in)",
                                                       "TJ ID (in)", "Weight (lb/ft)", "Length (ft)",
                                                       "Total Length (ft)", "", "", "", "", "", ""}));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].nonMagnetic);
        const auto& row = table.rows[i + 1];
        EXPECT_EQ(row[1], cases[i].description);
        EXPECT_EQ(row[6], "91.8");
        EXPECT_EQ(row[7], "30.0");
        EXPECT_EQ(row[8], FormatInt(static_cast<long long>(i + 1) * 30));
        EXPECT_EQ(row[9], cases[i].printed);
        EXPECT_EQ(row[0], "");
    }
}

TEST(DrillStringTable, AGridWithoutRowsAppendsNothing) {
    ProjectDocument project;
    GridModel& grid = project.m_drillStringPage.m_drillStringGrid;
    grid.SetFixedRows(0);
    grid.SetRows(0);
    ASSERT_EQ(grid.Rows(), 0);
    const DrillStringTable table = GetDrillStringTable(project);
    EXPECT_TRUE(table.rows.empty());
    EXPECT_EQ(table.lastColumn, 0);
    EXPECT_EQ(table.lastRow, -1);
}

TEST(BhaReportTable, AHeadingWiderThanItsColumnIsCutNeverRunIntoTheNext) {
    // With 0.3 cm a character no heading of 1.0 to 1.75 cm columns fits even
    // at the smallest size: each is cut to its room (column + 0.5 gap - 0.1),
    // so every heading ends before the next one starts.
    FixedPitchPrintMeasurer measurer(0.3);
    ScopedPrintMeasurer scope(measurer);
    ProjectDocument project;
    SetStringRow(project.m_drillStringPage.m_drillStringGrid, 1,
                 {"Item", "127", "108.6", "168.3", "82.6", "29.0", "1", "9.45", "9.45", "0"});
    PrintDocument document;
    document.SetPageOrientation(PrintOrientation::Landscape);
    document.SetAutoBreak(true);
    WriteReportBhaTable(document, project, ReportPageFurniture{0, 0, 0, ""});
    std::vector<const PrintObject*> headings;
    for (const PrintObject& object : document.Pages()[0].objects)
        if (object.kind == PrintObjectKind::Text && object.rect.top == 3.5)
            headings.push_back(&object);
    ASSERT_GE(headings.size(), 8u);
    for (size_t i = 0; i + 1 < headings.size(); ++i)
        EXPECT_LE(headings[i]->rect.right, headings[i + 1]->rect.left)
            << headings[i]->text << " runs into " << headings[i + 1]->text;
}

TEST(BhaReportTable, SixtyRowsPrintEveryRowInTheFixedColumns) {
    // About the mean width of a character of the bold 10 pt headings, so
    // that each heading fits its column as it does on paper.
    FixedPitchPrintMeasurer measurer(0.15);
    ScopedPrintMeasurer scope(measurer);
    ProjectDocument project;
    GridModel& grid = project.m_drillStringPage.m_drillStringGrid;
    for (int r = 1; r <= 60; ++r)
        SetStringRow(grid, r, {"Item " + FormatInt(r), "5", "4.276", "6.625", "3.25", "19.5", "1", "31.0",
                               FormatInt(r * 31), r % 2 == 0 ? "-1" : "0"});
    PrintDocument document;
    document.SetPageOrientation(PrintOrientation::Landscape);
    document.SetAutoBreak(true);
    WriteReportBhaTable(document, project, ReportPageFurniture{0, 1, 1, "Engineering Report"});

    // Columns from x0 1.0: each text 0.5 right of the end of the column before.
    const std::vector<std::pair<std::string, double>> headings{
        {"Description", 1.5},  {"OD (in)", 10.0},    {"ID (in)", 11.5},      {"TJ OD (in)", 13.0},
        {"TJ ID (in)", 14.75}, {"Weight (lb/ft)", 16.5}, {"Length (ft)", 18.75}, {"Total Length (ft)", 20.75}};
    std::vector<bool> printed(61, false);
    for (const PrintPage& page : document.Pages()) {
        bool titled = false;
        for (const PrintObject& object : page.objects) {
            if (object.kind == PrintObjectKind::FramedText && object.text == "BHA")
                titled = true;
            if (object.kind != PrintObjectKind::Text)
                continue;
            if (object.text.rfind("Item ", 0) == 0) {
                EXPECT_DOUBLE_EQ(object.rect.left, 1.5);
                printed[static_cast<size_t>(std::stoi(object.text.substr(5)))] = true;
            }
            if (object.text == "Non-Mag" || object.text == "Steel") {
                EXPECT_DOUBLE_EQ(object.rect.left, 23.5);
            }
            if (object.rect.left == 23.5) { // no heading over the magnetic column
                EXPECT_NE(object.rect.top, 3.5) << object.text;
            }
        }
        if (!page.objects.empty()) {
            EXPECT_TRUE(titled);
            for (const auto& [text, left] : headings) {
                bool found = false;
                for (const PrintObject& object : page.objects)
                    found = found || (object.text == text && object.rect.left == left && object.rect.top == 3.5);
                EXPECT_TRUE(found) << text;
            }
        }
    }
    for (int r = 1; r <= 60; ++r)
        EXPECT_TRUE(printed[static_cast<size_t>(r)]) << "Item " << r;
    // 61 rows: 31 on the first page, 30 on the second, whose last row stands
    // on the break line and so turns the page to a third holding the heading
    // only; then the page to go on.
    EXPECT_EQ(document.PageCount(), 4);
}

} // namespace
