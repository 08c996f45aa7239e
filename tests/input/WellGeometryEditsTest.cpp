#include "input/WellGeometryEdits.h"

#include "document/ProjectDocument.h"
#include "input/UnitCommands.h"
#include "tests/platform/grid/GridTestText.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Rows of the geometry grid by type code ("" for none), with a blank row below.
void SetSections(ProjectDocument& doc, const std::vector<const char*>& types) {
    GridModel& grid = doc.m_drillStringPage.m_wellGeometryGrid;
    grid.SetRows(static_cast<int>(types.size()) + 2);
    for (std::size_t i = 0; i < types.size(); ++i)
        grid.SetTextMatrix(static_cast<int>(i) + 1, kGeometryColType, types[i]);
    doc.m_drillStringPage.m_nWellGeometryCount = grid.Rows() - 1;
}

// As the grid does: the cell's text before the edit goes with the after-edit rule.
void TypeGeometryCell(ProjectDocument& doc, int row, int col, const char* text) {
    GridModel& grid = doc.m_drillStringPage.m_wellGeometryGrid;
    grid.Select(row, col);
    const std::string before = grid.TextMatrix(row, col);
    grid.SetTextMatrix(row, col, text);
    OnWellGeometryAfterEdit(doc, row, col, before);
}

} // namespace

TEST(WellGeometryEdits, SectionOrderRules) {
    struct Case {
        std::vector<const char*> above;
        int picked;
        const char* message; // nullptr: accepted
    };
    const Case cases[] = {
        {{}, kSectionLiner, "Error: Cannot select item, liner cannot be first item"},
        {{}, kSectionAirGap, nullptr},
        {{}, kSectionRiser, nullptr},
        {{"3"}, kSectionCasing, "Error: If Air Gap selected line must be open water"},
        {{"3"}, kSectionOpenWater, nullptr},
        {{"1"}, kSectionOpenWater, nullptr},
        {{"1"}, kSectionAirGap, "Error: Cannot select item"},
        {{"5"}, kSectionOpenHole, "Error: Cannot select item, must have casing after riser"},
        {{"5"}, kSectionCasing, nullptr},
        {{"5"}, kSectionRiser, "Error: Cannot select item, riser must be first item"},
        {{"3", "4"}, kSectionCasing, nullptr},
        {{"3", "4"}, kSectionLiner, "Error: Cannot select item, use open hole or casing after open water"},
        {{"1", "4", "1"}, kSectionOpenWater, "Error: Cannot select item"},
        {{"1", "0"}, kSectionCasing, "Error: Cannot select item, use open hole only"},
        {{"1", "2"}, kSectionCasing, "Error: Cannot select item, must have open hole or liner after liner"},
        {{"1", "2"}, kSectionOpenHole, nullptr},
        {{"1", "1"}, kSectionLiner, nullptr},
    };
    for (const Case& c : cases) {
        TestUserInterface ui;
        ProjectDocument doc;
        SetSections(doc, c.above);
        const int row = static_cast<int>(c.above.size()) + 1;
        if (c.message)
            ui.ExpectMessage(c.message, IDOK, "Zaveza Dozudavidiz");
        GridModel& grid = doc.m_drillStringPage.m_wellGeometryGrid;
        grid.SetTextMatrix(row, kGeometryColType, std::to_string(c.picked));
        OnWellGeometryListClosed(doc, row, c.picked);
        EXPECT_EQ(grid.TextMatrix(row, kGeometryColType), c.message ? "" : std::to_string(c.picked)) << row;
        if (!c.message) {
            const bool grey = c.picked == kSectionAirGap || c.picked == kSectionOpenWater;
            EXPECT_EQ(grid.CellBackColorAt(row, kGeometryColId), grey ? kGridReadOnlyColor : kGridDefaultColor);
            EXPECT_EQ(grid.CellBackColorAt(row, kGeometryColOd), grey ? kGridReadOnlyColor : kGridDefaultColor);
            EXPECT_EQ(doc.m_bProjectSaved, 0);
        }
    }
}

TEST(WellGeometryEdits, ChangingRowOneToAnAirGapAsksBeforeDroppingItsId) {
    for (int answer : {IDYES, IDNO}) {
        TestUserInterface ui;
        ProjectDocument doc;
        SetSections(doc, {"3", "4"});
        GridModel& grid = doc.m_drillStringPage.m_wellGeometryGrid;
        grid.SetTextMatrix(1, kGeometryColId, "17.5");
        ui.ExpectMessage("Warning: Do you wish to change item?", answer);
        OnWellGeometryCellChanged(doc, 1, kGeometryColType);
        EXPECT_EQ(grid.TextMatrix(1, kGeometryColId), answer == IDYES ? "" : "17.5");
        EXPECT_EQ(grid.CellBackColorAt(2, kGeometryColId), answer == IDYES ? kGridReadOnlyColor : kGridDefaultColor);
    }
}

TEST(WellGeometryEdits, OpenHoleSizeFillsIdAndOd) {
    ProjectDocument doc;
    SetSections(doc, {"1", "0"});
    TypeGeometryCell(doc, 2, kGeometryColId, "8 1/2");
    const GridModel& grid = doc.m_drillStringPage.m_wellGeometryGrid;
    EXPECT_EQ(grid.TextMatrix(2, kGeometryColId), "8.500");
    EXPECT_EQ(grid.TextMatrix(2, kGeometryColOd), "8.500");
    TypeGeometryCell(doc, 1, kGeometryColId, "12,415");
    EXPECT_EQ(grid.TextMatrix(1, kGeometryColId), "12.415");
    EXPECT_EQ(grid.TextMatrix(1, kGeometryColOd), "") << "a casing's OD is its own";
}

TEST(WellGeometryEdits, TypedNumbersTakeTheirCommaAsAPointAndRefusedTextsLeaveTheCellAsItWas) {
    const struct {
        int col;
        const char* before;
        const char* typed;
        const char* kept;
        const char* message = ""; // "": none
    } cases[] = {
        {kGeometryColMd, "12000.00", "-12000", "12000.00", "Error: MD -12000 is negative: the value is not kept."},
        {kGeometryColMd, "12000.00", "12000,5", "12000.50"},
        {kGeometryColMd, "", "abc", ""},                    {kGeometryColMd, "9000.00", "1.2.3", "9000.00"},
        {kGeometryColId, "", "8,5", "8.500"},               {kGeometryColId, "8.500", "-5", "8.500"},
        {kGeometryColId, "8.500", "8 1/2x", "8.500"},       {kGeometryColId, "8.500", "1/0", "8.500"},
        {kGeometryColId, "", "8-1/2", ""},                  {kGeometryColId, "8.500", "12 1/4", "12.250"},
    };
    for (const auto& c : cases) {
        TestUserInterface ui;
        ProjectDocument doc;
        SetSections(doc, {"0"});
        GridModel& grid = doc.m_drillStringPage.m_wellGeometryGrid;
        grid.SetTextMatrix(1, c.col, c.before);
        if (*c.message)
            ui.ExpectMessage(c.message);
        TypeGeometryCell(doc, 1, c.col, c.typed);
        EXPECT_EQ(grid.TextMatrix(1, c.col), c.kept) << c.before << " -> " << c.typed;
        if (c.col == kGeometryColId) {
            EXPECT_EQ(grid.TextMatrix(1, kGeometryColOd), c.kept) << "an open hole's OD is its ID";
        }
        EXPECT_EQ(doc.m_bProjectSaved, 0);
    }
}

TEST(WellGeometryEdits, DecreasingMdIsRefusedWithAMessage) {
    TestUserInterface ui;
    ProjectDocument doc;
    SetSections(doc, {"1", "0"});
    TypeGeometryCell(doc, 1, kGeometryColMd, "6000");
    ui.ExpectMessage("Error: Error MD less than previous item");
    TypeGeometryCell(doc, 2, kGeometryColMd, "5000");
    const GridModel& grid = doc.m_drillStringPage.m_wellGeometryGrid;
    EXPECT_EQ(grid.TextMatrix(2, kGeometryColMd), "");
    TypeGeometryCell(doc, 2, kGeometryColMd, "0");
    EXPECT_EQ(grid.TextMatrix(2, kGeometryColMd), "0.00");
    EXPECT_EQ(grid.TextMatrix(1, kGeometryColMd), "6000.00");
    EXPECT_EQ(grid.TextMatrix(1, kGeometryColTvd), ""); // no survey covers it
}

TEST(WellGeometryEdits, AirGapAndOpenWaterAreDeletedTogether) {
    for (bool byKey : {false, true}) {
        TestUserInterface ui;
        ProjectDocument doc;
        SetSections(doc, {"3", "4", "1"});
        GridModel& grid = doc.m_drillStringPage.m_wellGeometryGrid;
        grid.SetTextMatrix(3, kGeometryColMd, "3000");
        grid.Select(2, 1, 3, 5);
        ui.ExpectMessage("Delete selected rows ?", IDYES);
        if (byKey)
            OnWellGeometryKey(doc, 46);
        else
            OnGeometryDelete(doc);
        EXPECT_EQ(grid.TextMatrix(1, kGeometryColType), "1") << byKey;
        EXPECT_EQ(grid.TextMatrix(1, kGeometryColMd), "3000") << byKey;
        EXPECT_EQ(doc.m_drillStringPage.m_nWellGeometryCount, 2);
    }
}

TEST(WellGeometryEdits, InsertRules) {
    const struct {
        std::vector<const char*> types;
        int row;
        int key; // 45 Insert key, 0 the Insert Before button, -1 Insert After button
        bool inserted;
    } cases[] = {
        {{"5", "1"}, 1, 45, false}, {{"5", "1"}, 1, 0, false}, {{"3", "4"}, 2, 45, false},
        {{"3", "4"}, 1, -1, false}, {{"1", "0"}, 2, 45, true},  {{"1", "0"}, 1, -1, true},
        {{"5", "1"}, 1, -1, true},
    };
    for (const auto& c : cases) {
        ProjectDocument doc;
        SetSections(doc, c.types);
        GridModel& grid = doc.m_drillStringPage.m_wellGeometryGrid;
        grid.Select(c.row, 2);
        const int rows = grid.Rows();
        if (c.key == 45)
            EXPECT_EQ(OnWellGeometryKey(doc, 45), c.inserted);
        else if (c.key == 0)
            OnGeometryInsertBefore(doc);
        else
            OnGeometryInsertAfter(doc);
        EXPECT_EQ(grid.Rows(), rows + (c.inserted ? 1 : 0)) << c.row << " " << c.key;
    }
}

// A copied geometry lands cell by cell: types by their names and the order
// rules, numbers where numbers belong; what the grid cannot take is named,
// and Ctrl+Z gives the geometry back.
TEST(WellGeometryEdits, APastedGeometryLandsWholeAndNamesWhatItLeftOut) {
    struct Case {
        const char* name;
        std::string clipboard;
        int col;
        std::vector<std::vector<std::string>> rows; // columns 1 to 5 afterwards
        std::string message;
    } cases[] = {
        {"every column from the type", "Casing\t1500\t\t12.415\t13.375\r\nOpen Hole\t6000\t\t8 1/2\t8.5\r\n",
         kGeometryColType, {{"1", "1500.00", "", "12.415", "13.375"}, {"0", "6000.00", "", "8.500", "8.500"}}, ""},
        {"a riserless top hole: no diameters for the open water", "Air Gap\t80\r\nOpen Water\t400\t\t30\t36\r\n"
         "casing\t1500\t1500\t12.415\t13.375\r\n",
         kGeometryColType,
         {{"3", "80.00", "", "", ""}, {"4", "400.00", "", "", ""}, {"1", "1500.00", "", "12.415", "13.375"}},
         "Some copied cells were not pasted:\n"
         "TVD (ft), row 3 (\"1500\"): computed from the surveys\n"
         "ID (in), row 2 (\"30\"): an air gap or open water has no diameters\n"
         "OD (in), row 2 (\"36\"): an air gap or open water has no diameters"},
        {"a type out of order and more columns than the grid", "Casing\t1500\t\t12.415\t13.375\tK-55\r\n"
         "Riser\t3000\t\t8.5\t9\r\n",
         kGeometryColType, {{"1", "1500.00", "", "12.415", "13.375"}, {"", "3000.00", "", "8.500", "9.000"}},
         "Some copied cells were not pasted:\n"
         "copied column 6, row 1 (\"K-55\"): the grid has no column for it\n"
         "Type, row 2 (\"Riser\"): Cannot select item, riser must be first item"},
        {"depths only, one of them a word", "6000\r5000\rdeep\r7000", kGeometryColMd,
         // 5000 below 6000 is left out, as it would be typed.
         {{"", "6000.00", "", "", ""}, {"", "", "", "", ""}, {"", "", "", "", ""}, {"", "7000.00", "", "", ""}},
         "Some copied cells were not pasted:\nMD (ft), row 2 (\"5000\"): less than the MD of the row above\n"
         "MD (ft), row 3 (\"deep\"): not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestUserInterface ui;
        ProjectDocument doc;
        GridModel& grid = doc.m_drillStringPage.m_wellGeometryGrid;
        UserInterface().SetClipboardText(c.clipboard);
        if (!c.message.empty())
            ui.ExpectMessage(c.message, IDOK, "Zaveza Dozudavidiz");
        grid.Select(1, c.col);
        OnWellGeometryKey(doc, 22);
        for (size_t r = 0; r < c.rows.size(); ++r)
            for (int col = 1; col <= 5; ++col)
                EXPECT_EQ(grid.TextMatrix(static_cast<int>(r) + 1, col), c.rows[r][static_cast<size_t>(col - 1)])
                    << "row " << r + 1 << " column " << col;
        EXPECT_EQ(grid.CellBackColorAt(static_cast<int>(c.rows.size()), kGeometryColTvd), kGridReadOnlyColor);
        OnWellGeometryKey(doc, 26); // Ctrl+Z
        EXPECT_EQ(grid.Rows(), 2);
        for (int col = 1; col <= 5; ++col)
            EXPECT_EQ(grid.TextMatrix(1, col), "") << col;
    }
}

TEST(WellGeometryEdits, TvdFromTheActualSurveysElseTheWellPlan) {
    ProjectDocument doc;
    auto station = [](const char* md, const char* tvd) {
        return SurveyTableRow{"", md, "0", "0", tvd, "0", "0"};
    };
    doc.m_surveysPage.m_actualSurveys = {SurveyTableRow(7), station("0", "0"), station("1000", "1000"),
                                         station("2500", "2500")};
    doc.m_surveysPage.m_wellPlan = {SurveyTableRow(7), station("0", "0"), station("5000", "5000"),
                                    station("10000", "10000")};
    SetSections(doc, {"1", "0", "0"});
    const struct {
        int row;
        const char* md;
        const char* tvd;
    } cases[] = {{1, "2000", "2000.000"}, {2, "3000", "3000.000"}, {3, "12000", ""}};
    for (const auto& c : cases) {
        TypeGeometryCell(doc, c.row, kGeometryColMd, c.md);
        EXPECT_EQ(doc.m_drillStringPage.m_wellGeometryGrid.TextMatrix(c.row, kGeometryColTvd), c.tvd) << c.md;
    }
}

TEST(WellGeometryEdits, TypeAndMdCompleteARowWithoutSurveys) {
    ProjectDocument doc;
    GridModel& grid = doc.m_drillStringPage.m_wellGeometryGrid;
    grid.SetTextMatrix(1, kGeometryColType, "3");
    TypeGeometryCell(doc, 1, kGeometryColMd, "80");
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(doc.m_drillStringPage.m_nWellGeometryCount, 2);
    EXPECT_EQ(grid.TextMatrix(2, 0), "2");
    EXPECT_TRUE(OnWellGeometryBeforeEdit(doc.m_drillStringPage, 2, kGeometryColTvd)) << "the new row's TVD is computed";
    TypeGeometryCell(doc, 1, kGeometryColMd, ""); // emptying a cell of a row still typed keeps it
    EXPECT_EQ(grid.Rows(), 3);
}

TEST(WellGeometryEdits, BitTorqueFollowsTheSmallestHole) {
    ProjectDocument doc;
    doc.m_engineeringPage.m_strWobRotating = "20";
    SetSections(doc, {"1", "0"});
    TypeGeometryCell(doc, 1, kGeometryColId, "12.415");
    const std::string casingOnly = doc.m_engineeringPage.m_strBitTorque;
    TypeGeometryCell(doc, 2, kGeometryColId, "8 1/2");
    EXPECT_NE(doc.m_engineeringPage.m_strBitTorque, casingOnly);
    EXPECT_EQ(doc.m_engineeringPage.m_strBitTorque, "3.54"); // 0.25 x 8.5/12 ft x 20000 lbs / 1000
}

TEST(WellGeometryEdits, RecomputedTvdsFollowTheSurveys) {
    ProjectDocument doc;
    GridModel& grid = doc.m_drillStringPage.m_wellGeometryGrid;
    grid.SetRows(5);
    const char* rows[][5] = {{"1", "1000", "", "12.415", "13.375"},
                             {"0", "", "stale", "8.5", "8.5"},
                             {"0", "4000", "old", "8.5", "8.5"},
                             {"0", "9000", "keep", "8.5", "8.5"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c)
            grid.SetTextMatrix(r + 1, c + 1, rows[r][c]);
    doc.m_surveysPage.m_actualSurveys = {{"", "MD", "Inc", "Azi", "TVD", "N", "E"},
                                         {"1", "0", "0", "0", "0", "0", "0"},
                                         {"2", "5000", "0", "0", "5000", "0", "0"}};
    // The page counts four rows; a count past the grid must not overrun it.
    for (int count : {4, 40}) {
        doc.m_drillStringPage.m_nWellGeometryCount = count;
        RecomputeWellGeometryTvds(doc);
        EXPECT_EQ(grid.TextMatrix(1, 3), "1000.000");
        EXPECT_EQ(grid.TextMatrix(2, 3), "stale") << "a row without MD is left alone";
        EXPECT_EQ(grid.TextMatrix(3, 3), "4000.000");
        EXPECT_EQ(grid.TextMatrix(4, 3), "") << "below the surveys the TVD is unknown";
    }
}

// A depth deeper than any well (100,000 ft, 30,480 m) and a casing whose ID
// is not below its OD are told, and the cell keeps what it held.
TEST(WellGeometryEdits, DepthsNoWellReachesAndAnIdAboveTheOdAreToldAndNotKept) {
    struct Case {
        int lengthUnit;
        int col;
        const char* before;
        const char* typed;
        const char* kept;
        const char* message; // empty: none
    };
    const Case cases[] = {
        {1, kGeometryColMd, "12000.00", "100000", "100000.00", ""},
        {1, kGeometryColMd, "12000.00", "150000", "12000.00",
         "Error: MD 150000 ft is deeper than any well (at most 100,000 ft, 30,480 m): the value is not kept."},
        {3, kGeometryColMd, "3000.00", "30480", "30480.00", ""},
        {3, kGeometryColMd, "3000.00", "31000", "3000.00",
         "Error: MD 31000 m is deeper than any well (at most 100,000 ft, 30,480 m): the value is not kept."},
        {1, kGeometryColId, "8.835", "10", "8.835",
         "Error: The ID of geometry row 1 is not below its OD: the value is not kept."},
        {1, kGeometryColId, "8.835", "8.681", "8.681", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TestUserInterface ui;
        ProjectDocument doc;
        doc.m_nLengthUnit = c.lengthUnit;
        SetSections(doc, {"1"}); // casing
        GridModel& grid = doc.m_drillStringPage.m_wellGeometryGrid;
        grid.SetTextMatrix(1, kGeometryColOd, "9.625");
        grid.SetTextMatrix(1, c.col, c.before);
        if (*c.message)
            ui.ExpectMessage(c.message);
        TypeGeometryCell(doc, 1, c.col, c.typed);
        EXPECT_EQ(grid.TextMatrix(1, c.col), c.kept);
    }
}

// A pasted MD and diameters meet the bounds of typed ones: an MD below 0,
// past 100,000 ft (30,480 m; 30,480 / 0.3048 = 100,000) or above the MD of
// the row above, an ID not below its OD and an ID larger than the ID of the
// section above are not kept; the other cells land, and the one message
// names each cell, what it held and why. Ctrl+Z gives the geometry back.
TEST(WellGeometryEdits, APasteHoldsItsCellsToTheBoundsOfTypedOnes) {
    struct Case {
        const char* name;
        int lengthUnit;
        std::vector<std::pair<const char*, const char*>> typedFirst; // type and MD of rows 1..
        std::string clipboard;
        int col;                                     // pasted at row 1, this column
        std::vector<std::vector<std::string>> rows;  // columns 1 to 5 afterwards
        std::string message;
    } cases[] = {
        {"an MD past 100,000 ft; one of 100,000 ft stands", 1, {},
         "Casing\t5000\t\t12.415\t13.375\r\nOpen Hole\t100001\t\t12 1/4\t12 1/4\r\n"
         "Open Hole\t100000\t\t12 1/4\t12 1/4\r\n",
         kGeometryColType,
         {{"1", "5000.00", "", "12.415", "13.375"},
          {"0", "", "", "12.250", "12.250"},
          {"0", "100000.00", "", "12.250", "12.250"}},
         "Some copied cells were not pasted:\n"
         "MD (ft), row 2 (\"100001\"): deeper than any well (at most 100,000 ft, 30,480 m)"},
        {"a negative MD and an MD above the row above", 1, {},
         "Casing\t-1500\t\t12.415\t13.375\r\nCasing\t6000\t\t8.835\t9.625\r\nOpen Hole\t5000\t\t8 1/2\t8.5\r\n",
         kGeometryColType,
         {{"1", "", "", "12.415", "13.375"}, {"1", "6000.00", "", "8.835", "9.625"}, {"0", "", "", "8.500", "8.500"}},
         "Some copied cells were not pasted:\n"
         "MD (ft), row 1 (\"-1500\"): negative\n"
         "MD (ft), row 3 (\"5000\"): less than the MD of the row above"},
        {"an ID at its OD, an ID larger than the section's above", 1, {},
         "Casing\t1500\t\t13.375\t13.375\r\nCasing\t6000\t\t8.835\t9.625\r\nOpen Hole\t9000\t\t10 5/8\t\r\n",
         kGeometryColType,
         {{"1", "1500.00", "", "", "13.375"}, {"1", "6000.00", "", "8.835", "9.625"}, {"0", "9000.00", "", "", ""}},
         "Some copied cells were not pasted:\n"
         "ID (in), row 1 (\"13.375\"): ID not below its OD\n"
         "ID (in), row 3 (\"10 5/8\"): larger than the ID of the row above"},
        {"an MD pasted above a deeper one empties the row below", 1, {{"1", "1500"}, {"0", "6000"}}, "7000",
         kGeometryColMd, {{"1", "7000.00", "", "", ""}, {"0", "", "", "", ""}},
         "Cells emptied after the paste:\nMD (ft), row 2 (\"6000.00\"): less than the MD of the row above"},
        {"metric: an MD past 30,480 m; one of 30,480 m stands", 3, {},
         "Casing\t30481\t\t12.415\t13.375\r\nOpen Hole\t30480\t\t8 1/2\t8.5\r\n", kGeometryColType,
         {{"1", "", "", "12.415", "13.375"}, {"0", "30480.00", "", "8.500", "8.500"}},
         "Some copied cells were not pasted:\n"
         "MD (m), row 1 (\"30481\"): deeper than any well (at most 100,000 ft, 30,480 m)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestUserInterface ui;
        ProjectDocument doc;
        OnUnitsLength(doc, c.lengthUnit);
        GridModel& grid = doc.m_drillStringPage.m_wellGeometryGrid;
        if (!c.typedFirst.empty()) {
            std::vector<const char*> types;
            for (const auto& [type, md] : c.typedFirst)
                types.push_back(type);
            SetSections(doc, types);
            for (size_t r = 0; r < c.typedFirst.size(); ++r)
                TypeGeometryCell(doc, static_cast<int>(r) + 1, kGeometryColMd, c.typedFirst[r].second);
        }
        const std::vector<std::string> before = GridPicture(grid);

        ui.SetClipboardText(c.clipboard);
        if (!c.typedFirst.empty())
            ui.ExpectMessage("Are you sure you want to replace the contents of selected cells?", IDYES);
        ui.ExpectMessage(c.message, IDOK, "Zaveza Dozudavidiz");
        grid.Select(1, c.col);
        OnWellGeometryKey(doc, 22);
        EXPECT_EQ(GridCells(grid, 1, c.rows.size(), 1, 5), c.rows);

        OnWellGeometryKey(doc, 26); // Ctrl+Z
        EXPECT_EQ(GridPicture(grid), before);
    }
}

// An open hole's OD is its ID. Picked as a pipe (casing, liner, riser), such
// a row would keep an OD not above its ID, which the page refuses when typed:
// the OD, the open hole's copy of its size, is emptied with a warning, the
// ID the engineer typed stays. A pipe row whose ID is below its OD changes
// type without a word.
TEST(WellGeometryEdits, AnOpenHolePickedAsAPipeLosesItsCopiedOdWithAWarning) {
    struct Case {
        const char* name;
        std::vector<const char*> types;
        std::vector<std::pair<const char*, const char*>> sizes; // ID, OD typed per row ("" none)
        int row;
        int picked;
        const char* message; // nullptr: none
        std::vector<std::string> after; // ID, OD of the row
    } cases[] = {
        {"open hole to casing", {"0"}, {{"8 1/2", ""}}, 1, kSectionCasing,
         "Warning: Geometry row 1 is now Casing: its OD (8.500) is not above its ID (8.500) and is emptied; type "
         "the OD of the Casing",
         {"8.500", ""}},
        {"open hole to liner below casing", {"1", "0"}, {{"12.415", "13.375"}, {"8.5", ""}}, 2, kSectionLiner,
         "Warning: Geometry row 2 is now Liner: its OD (8.500) is not above its ID (8.500) and is emptied; type "
         "the OD of the Liner",
         {"8.500", ""}},
        {"casing to liner keeps its diameters", {"1", "1"}, {{"12.415", "13.375"}, {"8.835", "9.625"}}, 2,
         kSectionLiner, nullptr, {"8.835", "9.625"}},
        {"open hole stays open hole", {"1", "0"}, {{"12.415", "13.375"}, {"8.5", ""}}, 2, kSectionOpenHole, nullptr,
         {"8.500", "8.500"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestUserInterface ui;
        ProjectDocument doc;
        SetSections(doc, c.types);
        for (size_t r = 0; r < c.sizes.size(); ++r) {
            const int row = static_cast<int>(r) + 1;
            TypeGeometryCell(doc, row, kGeometryColMd, row == 1 ? "3000" : "9000");
            if (*c.sizes[r].second)
                TypeGeometryCell(doc, row, kGeometryColOd, c.sizes[r].second);
            TypeGeometryCell(doc, row, kGeometryColId, c.sizes[r].first);
        }
        if (c.message)
            ui.ExpectMessage(c.message, IDOK, "Zaveza Dozudavidiz");
        OnWellGeometryListClosed(doc, c.row, c.picked);
        const GridModel& grid = doc.m_drillStringPage.m_wellGeometryGrid;
        EXPECT_EQ(grid.TextMatrix(c.row, kGeometryColType), std::to_string(c.picked));
        EXPECT_EQ((std::vector<std::string>{grid.TextMatrix(c.row, kGeometryColId), grid.TextMatrix(c.row, kGeometryColOd)}),
                  c.after);
    }
}

// The same through a paste: a pasted type that makes an open hole a casing
// empties its copied OD and names it; Ctrl+Z gives the row back.
TEST(WellGeometryEdits, APastedPipeTypeOverAnOpenHoleEmptiesItsCopiedOd) {
    TestUserInterface ui;
    ProjectDocument doc;
    SetSections(doc, {"0"});
    TypeGeometryCell(doc, 1, kGeometryColMd, "3000");
    TypeGeometryCell(doc, 1, kGeometryColId, "8 1/2");
    GridModel& grid = doc.m_drillStringPage.m_wellGeometryGrid;
    const std::vector<std::string> before = GridPicture(grid);
    ui.SetClipboardText("Casing");
    ui.ExpectMessage("Are you sure you want to replace the contents of selected cells?", IDYES);
    ui.ExpectMessage("Cells emptied after the paste:\nOD (in), row 1 (\"8.500\"): OD not above the ID of a pipe section",
                     IDOK, "Zaveza Dozudavidiz");
    grid.Select(1, kGeometryColType);
    OnWellGeometryKey(doc, 22);
    EXPECT_EQ(GridCells(grid, 1, 1, 1, 5), (std::vector<std::vector<std::string>>{{"1", "3000.00", "", "8.500", ""}}));
    OnWellGeometryKey(doc, 26); // Ctrl+Z
    EXPECT_EQ(GridPicture(grid), before);
}

// A paste never empties a value it did not replace: a pasted ID the page
// refuses leaves the row's ID as it was, and the message says what it kept.
TEST(WellGeometryEdits, ARefusedPastedIdLeavesTheRowsIdAndSaysSo) {
    TestUserInterface ui;
    ProjectDocument doc;
    SetSections(doc, {"1"});
    TypeGeometryCell(doc, 1, kGeometryColMd, "3000");
    TypeGeometryCell(doc, 1, kGeometryColOd, "9.625");
    TypeGeometryCell(doc, 1, kGeometryColId, "8.835");
    GridModel& grid = doc.m_drillStringPage.m_wellGeometryGrid;
    ui.SetClipboardText("9.625");
    ui.ExpectMessage("Are you sure you want to replace the contents of selected cells?", IDYES);
    ui.ExpectMessage("Some copied cells were not pasted:\nID (in), row 1 (\"9.625\"): ID not below its OD; the cell "
                     "keeps 8.835",
                     IDOK, "Zaveza Dozudavidiz");
    grid.Select(1, kGeometryColId);
    OnWellGeometryKey(doc, 22);
    EXPECT_EQ(grid.TextMatrix(1, kGeometryColId), "8.835");
    EXPECT_EQ(grid.TextMatrix(1, kGeometryColOd), "9.625");
}

// A pasted ID is judged by the OD its row ends with: an open hole (OD 8.500,
// the copy of its 8 1/2 in size) pasted over as a casing with a 9 in ID
// loses that OD whichever ID it keeps (8.500 is not below 8.500 either), so
// the OD goes and the pasted 9.000 stays, the first time as the second. A
// casing whose own OD stands above its old ID keeps the OD and refuses the
// pasted ID. Either way a second paste of the same text changes nothing more.
TEST(WellGeometryEdits, APasteLandsWholeTheFirstTime) {
    const struct {
        const char* name;
        const char* type;
        const char* od; // typed before the ID ("" none)
        const char* id;
        const char* clip;
        const char* firstMessage;
        std::vector<std::string> row; // type, MD, TVD, ID, OD after either paste
    } cases[] = {
        {"open hole pasted as a casing with a wider ID", "0", "", "8 1/2", "Casing\t3000\t\t9",
         "Cells emptied after the paste:\nOD (in), row 1 (\"8.500\"): OD not above the ID of a pipe section",
         {"1", "3000.00", "", "9.000", ""}},
        {"casing with its own OD refuses an ID above it", "1", "9.625", "8.835", "Casing\t3000\t\t10",
         "Some copied cells were not pasted:\nID (in), row 1 (\"10\"): ID not below its OD; the cell keeps 8.835",
         {"1", "3000.00", "", "8.835", "9.625"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestUserInterface ui;
        ProjectDocument doc;
        SetSections(doc, {c.type});
        TypeGeometryCell(doc, 1, kGeometryColMd, "3000");
        if (*c.od)
            TypeGeometryCell(doc, 1, kGeometryColOd, c.od);
        TypeGeometryCell(doc, 1, kGeometryColId, c.id);
        GridModel& grid = doc.m_drillStringPage.m_wellGeometryGrid;
        ui.SetClipboardText(c.clip);

        ui.ExpectMessage("Are you sure you want to replace the contents of selected cells?", IDYES);
        ui.ExpectMessage(c.firstMessage, IDOK, "Zaveza Dozudavidiz");
        grid.Select(1, kGeometryColType);
        OnWellGeometryKey(doc, 22);
        EXPECT_EQ(GridCells(grid, 1, 1, 1, 5), (std::vector<std::vector<std::string>>{c.row}));
        const std::vector<std::string> first = GridPicture(grid);

        // The refused ID is refused again, for the same reason; the emptied
        // OD has nothing left to empty.
        ui.ExpectMessage("Are you sure you want to replace the contents of selected cells?", IDYES);
        const bool refusesAgain = std::string(c.firstMessage).find("not pasted") != std::string::npos;
        if (refusesAgain)
            ui.ExpectMessage(c.firstMessage, IDOK, "Zaveza Dozudavidiz");
        grid.Select(1, kGeometryColType);
        OnWellGeometryKey(doc, 22);
        EXPECT_EQ(GridPicture(grid), first) << "the second paste changed the grid";
    }
}

TEST(WellGeometryEdits, ThePasteGivesTheSameGridWhateverWasPastedBefore) {
    // A row whose MD the paste leaves out (10.00 ft under 12.00 ft) must not
    // open the way for a shallower MD below it: 4.62 ft is out of order
    // beside the 12.00 ft above, whether the row between was left blank by
    // this paste or an earlier one. Pasted twice, or over a grid whose rows
    // the paste replaces, the same copy gives the same grid. (A cell whose
    // pasted text is refused keeps what it held, as every paste does.)
    const std::string clip = "Casing\t12\t\t12.415\t13.375\r\nCasing\t10.00\t\t8.835\t9.625\r\n"
                             "Open Hole\t4.62\t\t8 1/2\t8.5\r\nOpen Hole\t15\t\t8 1/2\t8.5\r\n";
    const std::vector<std::vector<std::string>> expected = {{"1", "12.00", "", "12.415", "13.375"},
                                                            {"1", "", "", "8.835", "9.625"},
                                                            {"0", "", "", "8.500", "8.500"},
                                                            {"0", "15.00", "", "8.500", "8.500"}};
    const struct {
        const char* name;
        std::vector<std::pair<const char*, const char*>> before; // type and MD typed first
    } cases[] = {
        {"an empty grid", {}},
        {"a grid holding shallower rows", {{"1", "5"}, {"1", "8"}, {"0", "9"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestUserInterface ui;
        ProjectDocument doc;
        GridModel& grid = doc.m_drillStringPage.m_wellGeometryGrid;
        if (!c.before.empty()) {
            std::vector<const char*> types;
            for (const auto& row : c.before)
                types.push_back(row.first);
            SetSections(doc, types);
            for (size_t i = 0; i < c.before.size(); ++i)
                TypeGeometryCell(doc, static_cast<int>(i) + 1, kGeometryColMd, c.before[i].second);
        }
        ui.SetClipboardText(clip);
        std::vector<std::vector<std::string>> pictures;
        for (int paste = 0; paste < 2; ++paste) {
            if (!grid.TextMatrix(1, kGeometryColType).empty() || !grid.TextMatrix(1, kGeometryColMd).empty())
                ui.ExpectMessage("Are you sure you want to replace the contents of selected cells?", IDYES);
            ui.ExpectMessage("", IDOK); // what the paste left out
            grid.Select(1, kGeometryColType);
            OnWellGeometryKey(doc, 22);
            EXPECT_EQ(GridCells(grid, 1, 4, 1, 5), expected) << "paste " << paste + 1;
            pictures.push_back(GridPicture(grid));
        }
        EXPECT_EQ(pictures[1], pictures[0]) << "the second paste changed the grid";
    }
}
