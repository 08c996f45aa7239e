#include "input/CementingPageRules.h"

#include "base/LocaleFreeNumbers.h"
#include "document/CementingPageData.h"
#include "document/ProjectDocument.h"
#include "platform/grid/GridKeys.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/KeptNumbers.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

const char* const kCreateWarning = "Warning: This action will reset pumping schedule do you wish to continue?";

class CementingPageRulesTest : public ::testing::Test {
protected:
    TestUserInterface ui;
    ProjectDocument doc;
    CementingPageRules rules{doc};
    CementingPageData& page = doc.m_cementingPage;
    GridModel& volumes = page.m_cementVolumeGrid;
    GridModel& schedule = page.m_pumpScheduleGrid;
    GridModel& inner = page.m_innerStringGrid;

    void SetUp() override {
        RefreshCementingPage(doc);
        doc.m_bProjectSaved = 1;
    }
    static void SetRow(GridModel& grid, int row, const std::vector<std::string>& cells) {
        if (grid.Rows() <= row)
            grid.SetRows(row + 1);
        for (size_t col = 0; col < cells.size(); ++col)
            grid.SetTextMatrix(row, static_cast<int>(col) + 1, cells[col]);
    }
    // 7" casing to 8000 ft in a cased hole to 3000 ft and open hole below.
    void EnterWell() {
        GridModel& geometry = doc.m_drillStringPage.m_wellGeometryGrid;
        SetRow(geometry, 1, {"1", "3000", "", "8.835", "9.625"});
        SetRow(geometry, 2, {"0", "10000", "", "8.5", ""});
        SetRow(doc.m_drillStringPage.m_drillStringGrid, 1, {"Casing", "7", "6.276", "7", "6.276", "26", "10", "8000"});
    }
    void Type(CementingGrid which, int row, int col, const std::string& text) {
        GridModel& grid = rules.Grid(which);
        grid.Select(row, col);
        grid.SetTextMatrix(row, col, text);
        switch (which) {
        case CementingGrid::CementVolumes: rules.OnAfterEditCementVolumes(row, col); break;
        case CementingGrid::PumpSchedule: rules.OnAfterEditPumpingSchedule(row, col); break;
        case CementingGrid::InnerString: rules.OnAfterEditInnerString(row, col); break;
        }
    }
    std::vector<std::string> Column(const GridModel& grid, int col) const {
        std::vector<std::string> texts;
        for (int row = 1; row < grid.Rows(); ++row)
            texts.push_back(grid.TextMatrix(row, col));
        return texts;
    }
};

TEST_F(CementingPageRulesTest, StrokeRateTakesEachValueInItsUnit) {
    struct Case {
        int flowUnit, volumeUnit;
        const char *flow, *output, *strokes;
    };
    const Case cases[] = {
        {1, 1, "420", "0.1", "100.00"},
        {2, 2, "1589.87", "0.0158987", "100.00"}, // lpm (420 x 3.785411784) and m^3 per stroke
        {1, 1, "420", "0", "0.00"},
        {3, 1, "1.58987", "0.1", "100.00"}, // m3/min
        {1, 1, "420", "abc", "0.00"},       // the pump output is emptied
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.flow << " / " << c.output);
        doc.m_nFlowUnit = c.flowUnit;
        doc.m_nVolumeUnit = c.volumeUnit;
        rules.OnFieldChange(CementingField::FlowRate, c.flow);
        rules.OnFieldChange(CementingField::PumpOutput, c.output);
        EXPECT_EQ(page.m_strStrokeRate, c.strokes);
    }
    EXPECT_EQ(page.m_strPumpOutput, "");
    EXPECT_EQ(doc.m_bProjectSaved, 0);
}

TEST_F(CementingPageRulesTest, CementStagesReachFromTopToTopAndTheLastToTheString) {
    EnterWell();
    EXPECT_EQ(rules.OnFieldChange(CementingField::StringDepth, "8000"), "8000");
    Type(CementingGrid::CementVolumes, 1, 1, "Lead");
    Type(CementingGrid::CementVolumes, 1, 2, "0");
    Type(CementingGrid::CementVolumes, 1, 4, "20");
    ASSERT_EQ(volumes.Rows(), 3) << "a complete stage gets an entry row below it";
    Type(CementingGrid::CementVolumes, 2, 1, "Tail");
    Type(CementingGrid::CementVolumes, 2, 2, "5000");
    Type(CementingGrid::CementVolumes, 2, 4, "0");
    EXPECT_EQ(Column(volumes, 3), (std::vector<std::string>{"5000", "8000", ""}));
    EXPECT_EQ(volumes.CellBackColorAt(2, 3), kGridReadOnlyColor) << "bottoms are computed";
    EXPECT_TRUE(rules.OnGridBeforeEdit(CementingGrid::CementVolumes, 1, 3));

    // The tail's volume: 7" casing in 8.5" open hole over 3000 ft.
    const double tail = (8.5 * 8.5 - 7.0 * 7.0) / 1029.4 * 3000.0;
    EXPECT_EQ(volumes.TextMatrix(2, 5), FormatFixed(tail, 2));
    EXPECT_GT(CAtof(volumes.TextMatrix(1, 5)), 0.0);

    // A tail typed below the string is pulled up to it, and the lead's
    // bottom follows.
    Type(CementingGrid::CementVolumes, 2, 2, "9000");
    EXPECT_EQ(Column(volumes, 2), (std::vector<std::string>{"0", "8000", ""}));
    EXPECT_EQ(Column(volumes, 3), (std::vector<std::string>{"8000", "8000", ""}));
    EXPECT_EQ(volumes.TextMatrix(2, 5), "0.00");
    Type(CementingGrid::CementVolumes, 2, 2, "deep");
    EXPECT_EQ(volumes.TextMatrix(2, 2), "0.0") << "a Top that is no number";
    EXPECT_EQ(volumes.TextMatrix(1, 1), "Lead") << "descriptions are free text";
    EXPECT_EQ(Column(volumes, 0), (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(CementingPageRulesTest, StringDepthIsCutToTheDeepestWellGeometryMd) {
    EXPECT_EQ(rules.OnFieldChange(CementingField::StringDepth, "12000"), "12000") << "no well entered yet";
    EnterWell();
    EXPECT_EQ(rules.OnFieldChange(CementingField::StringDepth, "12000"), "10000.00");
    EXPECT_EQ(rules.OnFieldChange(CementingField::StringDepth, "9500.5"), "9500.5");
    // A negative depth is told and the edit keeps what it held.
    ui.ExpectMessage("Error: String Depth -5 is negative: the value is not kept.");
    EXPECT_EQ(rules.OnFieldChange(CementingField::StringDepth, "-5", "9500.5"), "9500.5");
    EXPECT_EQ(page.m_strStringDepth, "9500.5");
    EXPECT_EQ(page.m_volumeTables.m_sectionTable.Text(1, 1), "Casing 8.835\"") << "the tables were rebuilt";
}

// Values no job has are told and not kept: an excess above 1,000 % (the
// 12,800 % a Tab into the wrong column once left), a Top deeper than any
// well, a negative one, an inner-string ID not below its OD, a negative
// length. The cell is emptied for the engineer to type again; a value in
// bounds stands. 1,000 % of excess on the tail's 3000 ft of 8.5 x 7 in
// annulus ((8.5^2 - 7^2) / 1029.4 x 3000 = 67.76 bbl) pumps 11 x 67.76 =
// 745.34 bbl.
TEST_F(CementingPageRulesTest, ValuesNoJobHasAreToldAndNotKept) {
    EnterWell();
    rules.OnFieldChange(CementingField::StringDepth, "8000");
    Type(CementingGrid::CementVolumes, 1, 1, "Tail");
    Type(CementingGrid::CementVolumes, 1, 2, "5000");
    struct Case {
        CementingGrid grid;
        int col;
        const char* typed;
        const char* message; // empty: kept
    };
    const Case cases[] = {
        {CementingGrid::CementVolumes, 4, "12800", "Error: Excess 12800 % is outside 0 to 1,000 %: the value is not kept."},
        {CementingGrid::CementVolumes, 4, "1000", ""},
        {CementingGrid::CementVolumes, 2, "150000", "Error: Top 150000 ft is deeper than any well (at most 100,000 ft, 30,480 m): the value is not kept."},
        {CementingGrid::CementVolumes, 2, "-50", "Error: Top -50 is negative: the value is not kept."},
        {CementingGrid::InnerString, 2, "5", ""},
        {CementingGrid::InnerString, 3, "5.5", "Error: The ID of inner-string row 1 is not below its OD: the value is not kept."},
        {CementingGrid::InnerString, 4, "-100", "Error: Length -100 is negative: the value is not kept."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const bool kept = std::string(c.message).empty();
        if (!kept)
            ui.ExpectMessage(c.message);
        Type(c.grid, 1, c.col, c.typed);
        EXPECT_EQ(rules.Grid(c.grid).TextMatrix(1, c.col), kept ? std::string(c.typed) : std::string());
    }
    Type(CementingGrid::CementVolumes, 1, 2, "5000");
    EXPECT_EQ(volumes.TextMatrix(1, 5), FormatFixed(11.0 * (8.5 * 8.5 - 7.0 * 7.0) / 1029.4 * 3000.0, 2));
}

TEST_F(CementingPageRulesTest, ScheduleStrokesAndTimesFromVolumePumpOutputAndRate) {
    rules.OnFieldChange(CementingField::PumpOutput, "0.1");
    Type(CementingGrid::PumpSchedule, 1, 1, "Cement");
    Type(CementingGrid::PumpSchedule, 1, 2, "100");
    Type(CementingGrid::PumpSchedule, 1, 6, "10");
    EXPECT_EQ(schedule.TextMatrix(1, 2), "100.000");
    EXPECT_EQ(schedule.TextMatrix(1, 3), "1000");
    EXPECT_EQ(schedule.TextMatrix(1, 4), "10");
    EXPECT_EQ(schedule.Rows(), 3) << "a row with its description and volume gets an entry row";
    Type(CementingGrid::PumpSchedule, 1, 6, "0");
    EXPECT_EQ(schedule.TextMatrix(1, 4), "") << "no rate, no time";
    EXPECT_EQ(schedule.TextMatrix(1, 6), "0.000");
    Type(CementingGrid::PumpSchedule, 1, 5, "heavy");
    EXPECT_EQ(schedule.TextMatrix(1, 5), "0.0");

    // A rate in the flow unit: 420 gpm is 10 bbl/min.
    doc.m_nCementFlowAsPumpRate = 1;
    Type(CementingGrid::PumpSchedule, 1, 6, "420");
    EXPECT_EQ(schedule.TextMatrix(1, 4), "10");

    rules.OnFieldChange(CementingField::PumpOutput, "0");
    EXPECT_EQ(schedule.TextMatrix(1, 3), "");
    EXPECT_EQ(schedule.TextMatrix(1, 4), "10") << "the time keeps its text";
    for (int col : {3, 4})
        EXPECT_TRUE(rules.OnGridBeforeEdit(CementingGrid::PumpSchedule, 1, col));

    page.m_bUseRheometerReadings = 1;
    rules.OnUseRheometerReadings();
    for (int col = 7; col <= 12; ++col)
        EXPECT_TRUE(schedule.ColHidden(col)) << col;
}

TEST_F(CementingPageRulesTest, KeysDeleteAndInsertRowsAndEmptyCells) {
    for (const char* name : {"A", "B", "C"}) {
        const int row = schedule.Rows() - 1;
        Type(CementingGrid::PumpSchedule, row, 1, name);
        Type(CementingGrid::PumpSchedule, row, 2, "10");
    }
    ASSERT_EQ(Column(schedule, 1), (std::vector<std::string>{"A", "B", "C", ""}));
    schedule.Select(2, 2);
    rules.OnGridKeyPress(CementingGrid::PumpSchedule, kGridKeyDelete);
    EXPECT_EQ(schedule.TextMatrix(2, 2), "") << "one cell emptied";
    EXPECT_EQ(schedule.Rows(), 5);

    ui.ExpectMessage("Delete selected rows ?", IDYES);
    schedule.Select(2, 1, 2, schedule.Cols() - 1);
    rules.OnGridKeyPress(CementingGrid::PumpSchedule, kGridCharBackspace);
    EXPECT_EQ(Column(schedule, 1), (std::vector<std::string>{"A", "C", ""}));

    schedule.Select(2, 1);
    rules.OnGridKeyPress(CementingGrid::PumpSchedule, kGridKeyInsert);
    EXPECT_EQ(Column(schedule, 1), (std::vector<std::string>{"A", "", "C", ""}));
    EXPECT_EQ(Column(schedule, 0), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(doc.m_bProjectSaved, 0);
}

TEST_F(CementingPageRulesTest, InnerStringCapacitiesTakeTheIdInTheDiameterUnit) {
    page.m_bInnerString = 1;
    rules.OnCementingWithInnerString();
    Type(CementingGrid::InnerString, 1, 1, "DP");
    Type(CementingGrid::InnerString, 1, 2, "5");
    Type(CementingGrid::InnerString, 1, 3, "4");
    Type(CementingGrid::InnerString, 1, 4, "1000");
    EXPECT_EQ(inner.TextMatrix(1, 5), FormatFixed(16.0 / 1029.4, 7));
    EXPECT_EQ(inner.TextMatrix(1, 6), FormatFixed(16.0 / 1029.4 * 1000.0, 5));
    const std::string perFoot = inner.TextMatrix(1, 5);
    const std::string total = inner.TextMatrix(1, 6);

    doc.m_nDiameterUnit = 2;
    Type(CementingGrid::InnerString, 1, 2, "127");
    Type(CementingGrid::InnerString, 1, 3, "101.6");
    EXPECT_EQ(inner.TextMatrix(1, 5), perFoot);
    EXPECT_EQ(inner.TextMatrix(1, 6), total);
    EXPECT_EQ(inner.CellBackColorAt(1, 5), kGridReadOnlyColor);

    Type(CementingGrid::InnerString, 1, 3, "x");
    EXPECT_EQ(inner.TextMatrix(1, 3), "0.0");
    EXPECT_EQ(inner.TextMatrix(1, 5), "") << "no ID, no capacity";

    rules.OnInnerStringCheck(false);
    for (int col = 1; col <= 4; ++col)
        EXPECT_TRUE(rules.OnGridBeforeEdit(CementingGrid::InnerString, 1, col)) << col;
}

TEST_F(CementingPageRulesTest, ShoeTrackCapacityFromTheFirstComponentsBore) {
    EnterWell();
    EXPECT_EQ(rules.OnFieldChange(CementingField::ShoeToFloat, "80"), "80");
    EXPECT_EQ(page.m_strShoeTrackCapacity, FormatFixed(6.276 * 6.276 / 1029.4 * 80.0, 2));
    EXPECT_EQ(rules.OnFieldChange(CementingField::ShoeToFloat, "eighty", "80"), "80") << "the previous text comes back";
    rules.OnFieldChange(CementingField::ShoeToFloat, "0");
    EXPECT_EQ(page.m_strShoeTrackCapacity, "");

    // A row above the casing that holds no component (a blank row left at
    // the top of the grid) is not the shoe's: the casing is the bottom
    // component, as the cement job reads the string.
    GridModel& string = doc.m_drillStringPage.m_drillStringGrid;
    string.SetRows(1);
    string.SetRows(3);
    SetRow(string, 2, {"Casing", "7", "6.276", "", "", "26", "15", "8000"});
    rules.OnFieldChange(CementingField::ShoeToFloat, "80");
    EXPECT_EQ(page.m_strShoeTrackCapacity, "3.06");
}

struct CreateCase {
    const char* name;
    int includeSpacer;
    std::vector<std::string> descriptions;
    std::vector<std::string> expected;
};

TEST_F(CementingPageRulesTest, CreatePutsASpacerAheadUnlessAStageIsOne) {
    const CreateCase cases[] = {
        {"spacer added", 1, {"Lead", "Tail"}, {"Spacer", "Lead", "Tail", "Displacement Fluid"}},
        {"a stage is a spacer", 1, {"Spacer 2", "Tail"}, {"Spacer 2", "Tail", "Displacement Fluid"}},
        {"lower case", 1, {"Lead", "spacer"}, {"Lead", "spacer", "Displacement Fluid"}},
        {"no spacer wanted", 0, {"Lead", "Tail"}, {"Lead", "Tail", "Displacement Fluid"}},
        {"no stages", 1, {}, {"Spacer", "Displacement Fluid"}},
    };
    EnterWell();
    rules.OnFieldChange(CementingField::StringDepth, "8000");
    for (const CreateCase& c : cases) {
        SCOPED_TRACE(c.name);
        volumes.SetRows(1);
        volumes.SetRows(static_cast<int>(c.descriptions.size()) + 2);
        for (size_t k = 0; k < c.descriptions.size(); ++k)
            SetRow(volumes, static_cast<int>(k) + 1, {c.descriptions[k], "0", "", "0", "25.00"});
        page.m_bIncludeSpacer = c.includeSpacer;
        schedule.SetRows(1);
        schedule.SetRows(2);
        rules.OnCreatePumpingSchedule();
        EXPECT_EQ(Column(schedule, 1), c.expected);
    }
}

TEST_F(CementingPageRulesTest, CreateAddsTheShoeTrackToTheLastStageAndDisplacesTheRest) {
    EnterWell();
    rules.OnFieldChange(CementingField::StringDepth, "8000");
    doc.m_drillStringPage.m_strMudWeight = "10.5";
    SetRow(volumes, 1, {"Lead", "0", "", "0", "50.00"});
    SetRow(volumes, 2, {"Tail", "5000", "", "0", "30.00"});
    // The 7 in casing's bore, 6.276 in: 6.276^2 / 1029.4 = 0.0382632 bbl/ft;
    // the 80 ft shoe track holds 3.0611 bbl, the 8,000 ft string 306.1059 bbl,
    // so the displacement to the float is 303.0448 bbl.
    rules.OnFieldChange(CementingField::ShoeToFloat, "80");
    EXPECT_EQ(page.m_strShoeTrackCapacity, "3.06");
    page.m_bIncludeSpacer = 0;
    rules.OnCreatePumpingSchedule();
    EXPECT_EQ(Column(schedule, 2)[1], "33.06");
    EXPECT_EQ(schedule.TextMatrix(3, 2), "303.04");
    EXPECT_EQ(schedule.TextMatrix(3, 5), "10.5");
    EXPECT_EQ(schedule.TextMatrix(1, 3), "") << "no pump output, no strokes";

    // A shoe track larger than the whole string leaves nothing to displace:
    // said, before any question, and the schedule stays as it was.
    ui.ExpectMessage("Error: The displacement to the float collar comes out 0.00 bbls: the shoe track (382.59 bbls) "
                     "takes all the string holds (306.11 bbls). Check the shoe-to-float distance. The pumping "
                     "schedule was not created.",
                     IDOK, "Cementing");
    rules.OnFieldChange(CementingField::ShoeToFloat, "9999");
    rules.OnCreatePumpingSchedule();
    EXPECT_EQ(schedule.TextMatrix(3, 2), "303.04");
    rules.OnFieldChange(CementingField::ShoeToFloat, "80");

    // No at the question changes nothing, and No is what Enter answers: the
    // question offers it as its default button.
    ui.ExpectMessage(kCreateWarning, IDNO, "Cementing");
    schedule.SetTextMatrix(3, 2, "77.00");
    doc.m_bProjectSaved = 1;
    rules.OnCreatePumpingSchedule();
    EXPECT_EQ(schedule.TextMatrix(3, 2), "77.00");
    EXPECT_EQ(doc.m_bProjectSaved, 1);
    ASSERT_FALSE(ui.ShownButtons().empty());
    EXPECT_EQ(ui.ShownButtons().back(), MessageButtons::YesNoDefaultNo);
}

TEST_F(CementingPageRulesTest, CreateDisplacesDownTheInnerStringToTheFloat) {
    page.m_strStringDepth = "8000";
    page.m_strShoeToFloat = "80";
    page.m_bInnerString = 1;
    rules.OnCementingWithInnerString();
    SetRow(inner, 1, {"DP", "5", "4", "3000"});
    SetRow(inner, 2, {"HWDP", "5", "3", "1000"});
    inner.SetRows(4); // the entry row
    rules.UpdateInnerStringCapacities();
    SetRow(volumes, 1, {"Cement", "0", "", "0", "40.00"});
    page.m_bIncludeSpacer = 0;
    rules.OnCreatePumpingSchedule();
    // The deepest section reaches the float: 8000 - 3000 - 80 ft of 3" bore.
    const double expected = 16.0 / 1029.4 * 3000.0 + 9.0 / 1029.4 * 4920.0;
    EXPECT_EQ(schedule.TextMatrix(2, 1), "Displacement Fluid");
    EXPECT_EQ(schedule.TextMatrix(2, 2), FormatFixed(expected, 2));
}

// The inner string is read by what the job pumps down: a row's OD, ID and
// length. 5 in drill pipe, 4 in bore, 3,000 ft over heavy-weight pipe of
// 3 in bore to the float collar 80 ft above the 8,000 ft shoe. By hand,
// 0.00097144 x ID^2 bbl/ft: 0.0155431 x 3,000 ft = 46.63 bbl in the drill
// pipe, 0.0087430 x (8,000 - 3,000 - 80) = 4,920 ft = 43.01 bbl in the
// heavy weight, 89.64 bbl to the float collar, whatever length the deepest
// row was typed with. A row typed in part is no section: read by "any text"
// the heavy weight without its ID was the deepest section with no bore, and
// 46.63 bbl (48 % short) left the top plug 4,920 ft above the float collar.
TEST_F(CementingPageRulesTest, TheInnerStringIsReadByItsRowsOdIdAndLength) {
    const std::string notCreated = " The pumping schedule was not created.";
    const std::string needs = ": every row of the inner string needs its OD, ID and length (the deepest is taken "
                              "down to the float collar) before the displacement down it can be known.";
    const struct {
        const char* name;
        std::vector<std::vector<std::string>> rows;
        std::string refusal; // "" Create writes 89.64
    } cases[] = {
        {"both rows typed", {{"DP", "5", "4", "3000"}, {"HWDP", "5", "3", "1000"}}, ""},
        {"the deepest typed to the float", {{"DP", "5", "4", "3000"}, {"HWDP", "5", "3", "4920"}}, ""},
        {"a blank row between them", {{"DP", "5", "4", "3000"}, {}, {"HWDP", "5", "3", "1000"}}, ""},
        {"the heavy weight without its ID",
         {{"DP", "5", "4", "3000"}, {"HWDP", "5", "", "4920"}},
         "Error: Inner-string row 2 (HWDP) has no ID" + needs},
        {"the heavy weight without its length",
         {{"DP", "5", "4", "3000"}, {"HWDP", "5", "3", ""}},
         "Error: Inner-string row 2 (HWDP) has no length" + needs},
        {"a row named and nothing else",
         {{"DP", "5", "4", "3000"}, {"HWDP", "5", "3", "1000"}, {"Stinger", "", "", ""}},
         "Error: Inner-string row 3 (Stinger) has no OD, ID or length" + needs},
        {"the drill pipe without its OD or ID, no name",
         {{"", "", "", "3000"}, {"HWDP", "5", "3", "1000"}},
         "Error: Inner-string row 1 has no OD or ID" + needs},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        page.m_strStringDepth = "8000";
        page.m_strShoeToFloat = "80";
        page.m_bInnerString = 1;
        page.m_bIncludeSpacer = 0;
        inner.SetRows(1);
        for (size_t k = 0; k < c.rows.size(); ++k)
            SetRow(inner, static_cast<int>(k) + 1, c.rows[k]);
        inner.SetRows(inner.Rows() + 1); // the entry row
        rules.OnCementingWithInnerString();
        rules.UpdateInnerStringCapacities();
        SetRow(volumes, 1, {"Cement", "0", "", "0", "40.00"});
        schedule.SetRows(1);
        schedule.SetRows(2);
        if (!c.refusal.empty()) {
            ui.ExpectMessage(c.refusal + notCreated, IDOK, "Cementing");
            rules.OnCreatePumpingSchedule();
            EXPECT_EQ(schedule.TextMatrix(1, 1), "") << "nothing created";
            // The page's line names the row too, and Calculate pumps nothing.
            EXPECT_EQ(rules.PumpScheduleNote(), c.refusal.substr(7));
            ui.ExpectMessage(c.refusal + " The job was not calculated.", IDOK, "Cementing");
            const CementJobResult result = rules.OnCalculate();
            EXPECT_TRUE(result.m_steps.empty() && result.m_errors.empty());
            continue;
        }
        rules.OnCreatePumpingSchedule();
        ASSERT_EQ(schedule.TextMatrix(2, 1), "Displacement Fluid");
        EXPECT_EQ(schedule.TextMatrix(2, 2), "89.64");
        EXPECT_EQ(rules.PumpScheduleNote(), "");
        // The displacement the half-typed string had written is named short
        // of the float collar by the heavy weight's 43.01 bbl.
        schedule.SetTextMatrix(2, 2, "46.63");
        EXPECT_EQ(rules.PumpScheduleNote(),
                  "Under-displacement by 43.01 bbls: the string needs 89.64 bbls of displacement");
    }
}

// A 7 in 29 lb/ft casing, ID 6.184 in, to 3,650 m in a metric well, the
// drilling string's rows deleted and the casing typed on row 1: its
// tool-joint cells stay empty, so typing leaves no entry row below it. By
// hand: 6.184^2 / 1029.4 = 0.0371497 bbl/ft x 3.28084 ft/m = 0.121882 bbl/m;
// the string holds 3,650 m x 0.121882 = 444.8696 bbl, the 24 m shoe track
// 2.93 bbl, so 0.121882 x 3,626 m = 441.94 bbl puts the top plug on the
// float collar: 4,419 strokes at 0.1 bbl a stroke. The same with the entry
// row added below the casing.
TEST_F(CementingPageRulesTest, AOneRowCasingStringIsDisplacedToItsFloatCollar) {
    doc.m_nLengthUnit = 3;
    doc.m_nDiameterUnit = 1;
    doc.m_nVolumeUnit = 1;
    GridModel& geometry = doc.m_drillStringPage.m_wellGeometryGrid;
    SetRow(geometry, 1, {"1", "2000", "", "8.681", "9.625"});
    SetRow(geometry, 2, {"0", "3700", "", "8.5", ""});
    GridModel& string = doc.m_drillStringPage.m_drillStringGrid;
    for (const bool entryRow : {false, true}) {
        SCOPED_TRACE(entryRow ? "an entry row below the casing" : "the casing on the last row");
        string.SetRows(1);
        string.SetRows(entryRow ? 3 : 2);
        SetRow(string, 1, {"7in 29 lb/ft Casing", "7", "6.184", "", "", "43.16", "15", "3650"});
        rules.OnFieldChange(CementingField::StringDepth, "3650");
        rules.OnFieldChange(CementingField::ShoeToFloat, "24");
        rules.OnFieldChange(CementingField::PumpOutput, "0.1");
        page.m_bIncludeSpacer = 0;
        schedule.SetRows(1);
        schedule.SetRows(2);
        volumes.SetRows(1);
        volumes.SetRows(2);
        rules.OnCreatePumpingSchedule();

        const VolumeTable& table = page.m_volumeTables.m_stringTable;
        ASSERT_EQ(table.Rows(), 4) << "the casing is the string's one component";
        EXPECT_EQ(table.Text(2, 1), "7in 29 lb/ft Casing");
        EXPECT_EQ(table.Text(2, 2), "0.1219");
        EXPECT_EQ(table.Text(3, 3), "444.8696");
        EXPECT_EQ(page.m_strShoeTrackCapacity, "2.93");
        ASSERT_EQ(schedule.Rows(), 2);
        EXPECT_EQ(schedule.TextMatrix(1, 1), "Displacement Fluid");
        EXPECT_EQ(schedule.TextMatrix(1, 2), "441.94");
        EXPECT_EQ(schedule.TextMatrix(1, 3), "4419");
    }
}

// Create says why it cannot put the top plug on the float collar, and then
// creates nothing: a schedule of cement with a displacement of nothing would
// leave all the cement in the string.
TEST_F(CementingPageRulesTest, CreateWithoutADisplacementSaysWhyAndCreatesNothing) {
    const std::string notCreated = " The pumping schedule was not created.";
    const struct {
        const char* name;
        std::vector<std::string> stringRow;
        const char* stringDepth;
        int innerString;
        std::string message;
    } cases[] = {
        {"no string", {}, "8000", 0,
         "Error: No Casing / BHA entered: a string needs its OD, ID, weight and length on the first page before the "
         "displacement to the float collar can be known." + notCreated},
        {"a string without its weight", {"Casing", "7", "6.276", "", "", "", "15", "8000"}, "8000", 0,
         "Error: No Casing / BHA entered: a string needs its OD, ID, weight and length on the first page before the "
         "displacement to the float collar can be known." + notCreated},
        {"no string depth", {"Casing", "7", "6.276", "", "", "26", "15", "8000"}, "0", 0,
         "Error: string depth equal to zero: there is no displacement to the float collar." + notCreated},
        {"a string with no bore", {"Casing", "7", "0", "", "", "26", "15", "8000"}, "8000", 0,
         "Error: The string holds no volume down to the string depth (capacity 0.00 bbls): check its IDs and that "
         "the well geometry reaches the string depth." + notCreated},
        {"an inner string checked and none entered", {"Casing", "7", "6.276", "", "", "26", "15", "8000"}, "8000", 1,
         "Error: No inner string entered: there is no displacement down it to the float collar." + notCreated},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EnterWell();
        GridModel& string = doc.m_drillStringPage.m_drillStringGrid;
        string.SetRows(1);
        string.SetRows(2);
        SetRow(string, 1, c.stringRow);
        rules.OnFieldChange(CementingField::StringDepth, c.stringDepth);
        page.m_bInnerString = c.innerString;
        SetRow(volumes, 1, {"Cement", "0", "", "0", "40.00"});
        schedule.SetRows(1);
        schedule.SetRows(2);
        schedule.SetTextMatrix(1, 1, "Typed");
        doc.m_bProjectSaved = 1;
        ui.ExpectMessage(c.message, IDOK, "Cementing");
        rules.OnCreatePumpingSchedule();
        EXPECT_EQ(Column(schedule, 1), std::vector<std::string>{"Typed"}) << "the schedule as it was";
        EXPECT_EQ(doc.m_bProjectSaved, 1);
    }

    // A string in a well geometry not typed yet stands in no hole: it holds
    // nothing the table can count.
    page.m_bInnerString = 0;
    SetRow(doc.m_drillStringPage.m_drillStringGrid, 1, {"Casing", "7", "6.276", "", "", "26", "15", "8000"});
    doc.m_drillStringPage.m_wellGeometryGrid.SetRows(1);
    doc.m_drillStringPage.m_wellGeometryGrid.SetRows(2);
    page.m_strStringDepth = "8000";
    ui.ExpectMessage("Error: The string holds no volume down to the string depth (capacity 0.00 bbls): check its IDs "
                     "and that the well geometry reaches the string depth." +
                         notCreated,
                     IDOK, "Cementing");
    rules.OnCreatePumpingSchedule();
    EXPECT_EQ(Column(schedule, 1), std::vector<std::string>{"Typed"});
}

class CementingCalculateTest : public CementingPageRulesTest {
protected:
    // A job that passes every check.
    void EnterJob() {
        EnterWell();
        DrillStringPageData& pageOne = doc.m_drillStringPage;
        pageOne.m_strMudWeight = "10";
        pageOne.m_strPlasticViscosity = "20";
        pageOne.m_strYieldPoint = "10";
        page.m_strStringDepth = "8000";
        page.m_strPumpOutput = "0.1";
        SetRow(schedule, 1, {"Cement", "100", "", "", "15.8", "5", "", "", "", "", "", "", "30", "10"});
    }
};

// The one-row casing string of a metric deviated well (7 in 29 lb/ft, ID
// 6.184 in, to 3,650 m, float collar 24 m up, 0.1 bbl a stroke) pumped
// through the page: lead 72.38 bbl, tail 37.05 bbl with the shoe track's
// 2.93 bbl, and the 441.94 bbl of displacement Create writes. By hand the
// schedule is 554.30 bbl, 5,543 strokes; at the last stroke the lead is all
// in the annulus, the displacement fills the casing from surface to
// 441.94 / 0.0371497 = 11,896.2 ft (3,625.96 m, the float collar at 3,626 m
// to the schedule's two decimals) and the tail the 2.93 bbl below it, down
// to the shoe at 11,975.07 ft.
TEST_F(CementingCalculateTest, AOneRowCasingStringIsPumpedToItsFloatCollar) {
    doc.m_nLengthUnit = 3;
    GridModel& geometry = doc.m_drillStringPage.m_wellGeometryGrid;
    SetRow(geometry, 1, {"1", "2000", "", "8.681", "9.625"});
    SetRow(geometry, 2, {"0", "3700", "", "8.5", ""});
    GridModel& string = doc.m_drillStringPage.m_drillStringGrid;
    string.SetRows(2);
    SetRow(string, 1, {"7in 29 lb/ft Casing", "7", "6.184", "", "", "43.16", "15", "3650"});
    // Vertical to 1,000 m, then building to 45 deg at 3,700 m toward the east.
    doc.m_surveysPage.m_actualSurveys = {{},
                                         {"1", "0", "0", "90", "0", "0", "0"},
                                         {"2", "1000", "0", "90", "1000", "0", "0"},
                                         {"3", "3700", "45", "90", "3430.8", "0", "1006.9"}};
    DrillStringPageData& pageOne = doc.m_drillStringPage;
    pageOne.m_strMudWeight = "10";
    pageOne.m_strPlasticViscosity = "20";
    pageOne.m_strYieldPoint = "10";
    rules.OnFieldChange(CementingField::StringDepth, "3650");
    rules.OnFieldChange(CementingField::ShoeToFloat, "24");
    rules.OnFieldChange(CementingField::PumpOutput, "0.1");
    page.m_bIncludeSpacer = 0;
    rules.OnCreatePumpingSchedule();
    ASSERT_EQ(schedule.TextMatrix(1, 2), "441.94");
    schedule.SetRows(4);
    SetRow(schedule, 1, {"Lead", "72.38", "", "", "13.5", "5", "", "", "", "", "", "", "30", "10"});
    SetRow(schedule, 2, {"Tail", "39.98", "", "", "15.8", "5", "", "", "", "", "", "", "40", "12"});
    SetRow(schedule, 3, {"Displacement Fluid", "441.94", "", "", "10", "5", "", "", "", "", "", "", "20", "10"});

    const CementJobResult job = rules.OnCalculate();
    ASSERT_TRUE(job.m_errors.empty());
    ASSERT_FALSE(job.m_steps.empty());
    const CementJobStep& last = job.m_steps.back();
    EXPECT_EQ(last.m_dStrokes, 5543.0);
    EXPECT_NEAR(last.m_dPumpedVolume, 554.30, 1e-9);
    ASSERT_EQ(last.m_pipeSegments.size(), 2u) << "no mud left in the casing";
    EXPECT_EQ(last.m_pipeSegments[0].m_strName, "Displacement Fluid");
    EXPECT_NEAR(last.m_pipeSegments[0].m_dTopMd, 0.0, 1e-6);
    EXPECT_NEAR(last.m_pipeSegments[0].m_dBottomMd, 11896.2, 0.1);
    EXPECT_EQ(last.m_pipeSegments[1].m_strName, "Tail");
    EXPECT_NEAR(last.m_pipeSegments[1].m_dBottomMd, 3650.0 / 0.3048, 1e-6);
    for (const FluidSegment& segment : last.m_annulusSegments)
        EXPECT_NE(segment.m_strName, "Displacement Fluid") << "no displacement outside the shoe";
}

TEST_F(CementingCalculateTest, FailedChecksShowTogetherInOneMessage) {
    EnterJob();
    schedule.SetRows(2);
    for (int col = 1; col < schedule.Cols(); ++col)
        schedule.SetTextMatrix(1, col, "");
    page.m_strStringDepth = "0";
    ui.ExpectMessage("Error: No pumping schedule entered\nError: string depth equal to zero\n", IDOK, "Cementing");
    rules.OnCalculate();
}

TEST_F(CementingCalculateTest, InputsThatPassArePumpedAndOpenTheResultsWindow) {
    EnterJob();
    // A survey ending above the job and a fracture table of two rows.
    doc.m_surveysPage.m_actualSurveys = {{}, {"1", "0", "0", "0", "0", "0", "0"}, {"2", "5000", "0", "0", "5000", "0", "0"}};
    // Typed by MD, read along the hole down to the job's deepest depth.
    doc.m_pressureGradients.m_bDepthByMd = 1;
    doc.m_pressureGradients.m_strFracTable = "5000|5000|3907.8|15.03$9000|8950|7300|15.69#";
    int opened = 0;
    size_t shownSteps = 0;
    std::vector<SurveyStation> shownStations;
    std::vector<GradientPoint> shownFracture;
    const CementingResultsViewer before = SetCementingResultsViewer(
        [&](ProjectDocument& shownDoc, const std::vector<CementJobStep>& steps,
            const std::vector<SurveyStation>& stations, const std::vector<GradientPoint>& fracture) {
            EXPECT_EQ(&shownDoc, &doc);
            ++opened;
            shownSteps = steps.size();
            shownStations = stations;
            shownFracture = fracture;
        });
    const CementJobResult result = rules.OnCalculate();
    SetCementingResultsViewer(before);
    EXPECT_TRUE(result.m_errors.empty());
    ASSERT_EQ(result.m_steps.size(), 101u) << "100 bbl at 0.1 bbl/stroke";
    EXPECT_EQ(result.m_steps.back().m_dStrokes, 1000.0);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(shownSteps, 101u);
    ASSERT_EQ(shownStations.size(), 3u) << "carried down to 100 ft below the string";
    EXPECT_EQ(shownStations[2][kStationMd], 8100.0);
    // The first row at 5,000 ft (on the vertical listing, TVD 5,000 ft:
    // 0.052 x 15.03 x 5,000 = 3,907.80 psi) and the job's bottom at 8,100 ft
    // MD, below the listing: 15.03 + 0.66 x 3,100 / 4,000 = 15.5415 ppg.
    ASSERT_EQ(shownFracture.size(), 2u);
    EXPECT_EQ(shownFracture[0].m_dMd, 5000.0);
    EXPECT_NEAR(shownFracture[0].m_dTvd, 5000.0, 1e-9);
    EXPECT_NEAR(shownFracture[0].m_dPressure, 3907.80, 1e-6);
    EXPECT_EQ(shownFracture[0].m_dEmw, 15.03);
    EXPECT_EQ(shownFracture[1].m_dMd, 8100.0);
    EXPECT_NEAR(shownFracture[1].m_dEmw, 15.5415, 1e-9);

    // Failed checks open nothing.
    page.m_strStringDepth = "0";
    SetCementingResultsViewer([&](ProjectDocument&, const std::vector<CementJobStep>&,
                                  const std::vector<SurveyStation>&, const std::vector<GradientPoint>&) { ++opened; });
    ui.ExpectMessage("Error: string depth equal to zero\n", IDOK, "Cementing");
    rules.OnCalculate();
    SetCementingResultsViewer(before);
    EXPECT_EQ(opened, 1);
}

TEST(CementFracturePoints, AnEmptyTableGivesNoPoints) {
    ProjectDocument doc;
    EXPECT_TRUE(ReadCementFracturePoints(doc, 5000.0).empty());
    // A row without an EMW is no point of the curve.
    doc.m_pressureGradients.m_strFracTable = "5000|4990#";
    EXPECT_TRUE(ReadCementFracturePoints(doc, 5000.0).empty());
}

TEST(CementFracturePoints, APrognosisByTvdRunsToTheJobsDepth) {
    // A vertical well to 3,000 ft; fracture 15.0 ppg at 1,000 ft and 18.0
    // ppg at 4,000 ft TVD, a row below the well without an MD. The curve
    // runs from the first row to the job's 3,000 ft: 15.0 + 3.0 x 2,000 /
    // 3,000 = 17.0 ppg there, 0.052 x 17.0 x 3,000 = 2,652 psi.
    ProjectDocument doc;
    doc.m_surveysPage.m_actualSurveys = {{}, {"1", "0", "0", "0", "0", "0", "0"}, {"2", "3000", "0", "0", "3000", "0", "0"}};
    doc.m_pressureGradients.m_nSurveyListing = 0;
    doc.m_pressureGradients.m_bDepthByMd = 0;
    doc.m_pressureGradients.m_strFracTable = "1000|1000||15.0$|4000||18.0#";
    const std::vector<GradientPoint> points = ReadCementFracturePoints(doc, 3000.0);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].m_dMd, 1000.0);
    EXPECT_EQ(points[0].m_dEmw, 15.0);
    EXPECT_EQ(points[1].m_dMd, 3000.0);
    EXPECT_NEAR(points[1].m_dEmw, 17.0, 1e-12);
    EXPECT_NEAR(points[1].m_dPressure, 2652.0, 1e-9);
}

// Casing 7 x 6.276 in to 1000 ft in 8.5 in open hole; 20 bbl of cement.
class CementingReferenceJobTest : public CementingCalculateTest {
protected:
    void SetUp() override {
        CementingCalculateTest::SetUp();
        GridModel& geometry = doc.m_drillStringPage.m_wellGeometryGrid;
        SetRow(geometry, 1, {"0", "1000", "", "8.5", ""});
        SetRow(doc.m_drillStringPage.m_drillStringGrid, 1, {"Casing", "7", "6.276", "7", "6.276", "26", "10", "1000"});
        DrillStringPageData& pageOne = doc.m_drillStringPage;
        pageOne.m_strMudWeight = "10";
        pageOne.m_strPlasticViscosity = "20";
        pageOne.m_strYieldPoint = "10";
        page.m_strStringDepth = "1000";
        page.m_strPumpOutput = "0.1";
        SetRow(schedule, 1, {"Cement", "20", "", "", "15.8", "5", "", "", "", "", "", "", "100", "20"});
    }
    CementJobResult Calculate() {
        return rules.OnCalculate();
    }
};

TEST_F(CementingReferenceJobTest, TheBackPressureIsAddedInPsi) {
    const std::vector<CementJobStep> open = Calculate().m_steps;
    ASSERT_EQ(open.size(), 21u);
    EXPECT_NEAR(open.front().m_dPumpPressure, 57.53, 5e-3);
    doc.m_nPressureUnit = 2; // bar
    doc.m_dMpdBackPressure = 10.0;
    const std::vector<CementJobStep> held = Calculate().m_steps;
    ASSERT_EQ(held.size(), open.size());
    for (size_t k = 0; k < held.size(); ++k) {
        SCOPED_TRACE(k);
        // Free fall ends once the back pressure holds the pipe column up.
        const double openRaw = open[k].m_dPipeFriction + open[k].m_dAnnulusFriction +
                               open[k].m_dAnnulusHydrostatic - open[k].m_dPipeHydrostatic;
        // 10 bar = 1,000 kPa = 1,000 / 6.894757293168 psi = 145.037738 psi.
        const double tenBar = 1000.0 / 6.894757293168;
        EXPECT_NEAR(held[k].m_dPumpPressure, std::max(openRaw + tenBar, 0.0), 1e-6);
        EXPECT_NEAR(held[k].m_dEcd - open[k].m_dEcd, tenBar / (0.052 * 999.99), 1e-9);
    }
}

TEST_F(CementingReferenceJobTest, ASurveyEndingAboveTheJobIsCarriedDown) {
    // Vertical to 500 ft, then 20 degrees to 800 ft.
    doc.m_surveysPage.m_actualSurveys = {{},
                                         {"1", "0", "0", "0", "0", "0", "0"},
                                         {"2", "500", "0", "0", "500", "0", "0"},
                                         {"3", "800", "20", "90", "793.9447", "0", "51.8304"}};
    // A shoe joint below the survey, in the pipe and in the annulus.
    GridModel& string = doc.m_drillStringPage.m_drillStringGrid;
    SetRow(string, 2, {"Casing", "7", "6.276", "7", "6.276", "26", "10", "900"});
    SetRow(string, 1, {"Shoe joint", "7", "6.276", "7", "6.276", "26", "10", "100"});
    const std::vector<CementJobStep> steps = Calculate().m_steps;
    ASSERT_EQ(steps.size(), 21u);
    int below = 0;
    for (const CementJobStep& step : steps) {
        EXPECT_TRUE(std::isfinite(step.m_dEcd));
        EXPECT_GT(step.m_dEcd, 10.0);
        for (const auto* column : {&step.m_pipeSegments, &step.m_annulusSegments})
            for (const FluidSegment& slug : *column) {
                if (slug.m_dTopMd < 800.0)
                    continue;
                ++below;
                EXPECT_GT(slug.m_dHydrostatic, 0.0) << slug.m_strName << " from " << slug.m_dTopMd;
            }
    }
    EXPECT_GT(below, 0) << "slugs below the survey";
    // Mud alone balances; 200 ft below the survey at 20 degrees.
    EXPECT_NEAR(steps.front().m_dPipeHydrostatic, 0.052 * 10.0 * (793.9447 + 200.0 * std::cos(20.0 * std::numbers::pi / 180.0)),
                1e-2);
}

TEST(CementSurveyStations, TheSurveyIsCarriedStraightOnToTheBottomOfTheJob) {
    SurveyStation tieOn;
    SurveyStation last;
    last[kStationMd] = 800.0;
    last[kStationInclination] = 30.0;
    last[kStationAzimuth] = 90.0;
    last[kStationTvd] = 790.0;
    last[kStationNorth] = 10.0;
    last[kStationEast] = 40.0;
    const std::vector<SurveyStation> stations = ExtendCementSurveyStations({tieOn, last}, 1100.0);
    ASSERT_EQ(stations.size(), 3u);
    EXPECT_EQ(stations[2][kStationMd], 1100.0);
    EXPECT_EQ(stations[2][kStationInclination], 30.0);
    EXPECT_EQ(stations[2][kStationAzimuth], 90.0);
    EXPECT_NEAR(stations[2][kStationTvd], 790.0 + 300.0 * std::sqrt(3.0) / 2.0, 1e-9);
    EXPECT_NEAR(stations[2][kStationNorth], 10.0, 1e-9);
    EXPECT_NEAR(stations[2][kStationEast], 40.0 + 150.0, 1e-9);

    EXPECT_EQ(ExtendCementSurveyStations({tieOn, last}, 800.0).size(), 2u) << "the survey reaches the job";
    EXPECT_TRUE(ExtendCementSurveyStations({}, 1100.0).empty()) << "no survey: a vertical well";
}

// The deepest section, the one on the float collar, is given what remains
// of the 7,920 ft below the sections above it, a blank row between them or
// not; the job then pumps down the string the displacement was worked for.
TEST_F(CementingCalculateTest, TheInnerStringIsLengthenedToTheFloat) {
    for (const bool blankBetween : {false, true}) {
        SCOPED_TRACE(blankBetween ? "a blank row between the sections" : "the sections one under the other");
        EnterJob();
        page.m_bInnerString = 1;
        page.m_strShoeToFloat = "80";
        const int deepest = blankBetween ? 3 : 2;
        inner.SetRows(1);
        SetRow(inner, 1, {"DP", "5", "4", "3000"});
        SetRow(inner, deepest, {"HWDP", "5", "3", "1000"});
        inner.SetRows(deepest + 2); // the entry row
        rules.OnCalculate();
        EXPECT_EQ(inner.TextMatrix(1, 4), "3000");
        EXPECT_EQ(inner.TextMatrix(deepest, 4), "4920.00");
        EXPECT_EQ(inner.TextMatrix(deepest, 6), FormatFixed(9.0 / 1029.4 * 4920.0, 5));
    }
}

TEST(CementSurveyStations, ThePlanServesWhenItReachesDeeper) {
    SurveysPageData surveys;
    const SurveyTable actual = {{}, {"1", "0", "0", "0", "0", "0", "0"}, {"2", "3000", "10", "45", "2990", "5", "6"}};
    const SurveyTable deeperPlan = {{}, {"1", "0", "0", "0", "0", "0", "0"}, {"2", "9000", "0", "0", "9000", "0", "0"}};
    surveys.m_actualSurveys = actual;
    surveys.m_wellPlan = {{}};
    std::vector<SurveyStation> stations = BuildCementSurveyStations(surveys, KeptNumbers());
    ASSERT_EQ(stations.size(), 2u);
    EXPECT_EQ(stations[1][kStationMd], 3000.0);
    EXPECT_EQ(stations[1][kStationInclination], 10.0);
    EXPECT_EQ(stations[1][kStationAzimuth], 45.0);
    EXPECT_EQ(stations[1][kStationTvd], 2990.0);
    EXPECT_EQ(stations[1][kStationNorth], 5.0);
    EXPECT_EQ(stations[1][kStationEast], 6.0);
    surveys.m_wellPlan = deeperPlan;
    EXPECT_EQ(BuildCementSurveyStations(surveys, KeptNumbers())[1][kStationMd], 9000.0);
    surveys.m_actualSurveys = {{}};
    EXPECT_EQ(BuildCementSurveyStations(surveys, KeptNumbers()).size(), 2u) << "no actual surveys";
}


// The schedule follows its string. Create writes 303.04 bbl for the 7 in
// casing (6.276 in bore: 6.276^2 / 1029.4 = 0.0382632 bbl/ft, 8,000 ft hold
// 306.1059 bbl, the 80 ft shoe track 3.0611, so 303.0448 to the float).
// Then the string, the shoe track or the float depth changes:
//   5 in pipe, 4.276 in bore: 0.0177620 bbl/ft x 8,000 = 142.0958, shoe
//     track 1.4210, to the float 140.6748: 303.04 is 162.37 past the float;
//   a 40 ft shoe track: 306.1059 - 1.5305 = 304.5754: 303.04 stops 1.54
//     short of the float collar;
//   the string set at 7,000 ft: 267.8424 - 3.0611 = 264.7813, 38.26 over.
// Calculate says so before pumping, and its question's default button is
// No: an answer No pumps nothing. A displacement the engineer types is
// theirs and checked the same way: 140.67 for the drill pipe passes, 150 is
// 9.33 past the float collar, 130 stops 10.67 short of it.
TEST_F(CementingCalculateTest, TheScheduleFollowsItsString) {
    const char* const anotherString = "Warning: The pumping schedule was made for another string: its displacement "
                                      "of 303.04 bbls was the volume to the float collar when it was created; the "
                                      "string, shoe track and float depth now need ";
    const auto over = [](const char* pumped, const char* beyond, const char* needed) {
        return std::string("Warning: Over-displacement: the displacement (Displacement Fluid) of ") + pumped +
               " bbls is " + beyond + " bbls more than the string holds to the float collar (" + needed +
               " bbls): the top plug would be pumped past the float collar and the shoe left wet.";
    };
    const auto under = [](const char* pumped, const char* less, const char* needed) {
        return std::string("Warning: Under-displacement: the displacement (Displacement Fluid) of ") + pumped +
               " bbls is " + less + " bbls less than the string holds to the float collar (" + needed +
               " bbls): the top plug would stop above the float collar and leave cement in the string.";
    };
    const struct {
        const char* name;
        std::vector<std::string> stringRow;
        const char* stringDepth;
        const char* shoeToFloat;
        std::string message; // "" none
        const char* note;
    } cases[] = {
        {"as created", {"Casing", "7", "6.276", "7", "6.276", "26", "10", "8000"}, "8000", "80", "", ""},
        {"drill pipe instead of the casing",
         {"DP", "5", "4.276", "6.625", "4.276", "19.5", "10", "8000"},
         "8000",
         "80",
         std::string(anotherString) + "140.67 bbls. Create the schedule again or type the displacement.\n\n" +
             over("303.04", "162.37", "140.67") + "\n\nPump the schedule as it stands?",
         "Made for another string, over-displacement by 162.37 bbls: the string needs 140.67 bbls of displacement"},
        {"a shorter shoe track",
         {"Casing", "7", "6.276", "7", "6.276", "26", "10", "8000"},
         "8000",
         "40",
         std::string(anotherString) + "304.58 bbls. Create the schedule again or type the displacement.\n\n" +
             under("303.04", "1.54", "304.58") + "\n\nPump the schedule as it stands?",
         "Made for another string, under-displacement by 1.54 bbls: the string needs 304.58 bbls of displacement"},
        {"the float collar higher up",
         {"Casing", "7", "6.276", "7", "6.276", "26", "10", "8000"},
         "7000",
         "80",
         std::string(anotherString) + "264.78 bbls. Create the schedule again or type the displacement.\n\n" +
             over("303.04", "38.26", "264.78") + "\n\nPump the schedule as it stands?",
         "Made for another string, over-displacement by 38.26 bbls: the string needs 264.78 bbls of displacement"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EnterJob();
        schedule.SetRows(2);
        for (int col = 1; col < schedule.Cols(); ++col)
            schedule.SetTextMatrix(1, col, "");
        page.m_bIncludeSpacer = 0;
        page.m_dCreatedDisplacementBbl = -1.0;
        SetRow(doc.m_drillStringPage.m_drillStringGrid, 1, {"Casing", "7", "6.276", "7", "6.276", "26", "10", "8000"});
        rules.OnFieldChange(CementingField::StringDepth, "8000");
        rules.OnFieldChange(CementingField::ShoeToFloat, "80");
        SetRow(volumes, 1, {"Cement", "0", "", "0", "40.00"});
        rules.OnCreatePumpingSchedule();
        ASSERT_EQ(schedule.TextMatrix(2, 2), "303.04");
        // The displacement row made pumpable.
        for (const auto& [col, text] : std::vector<std::pair<int, const char*>>{{5, "10"}, {6, "5"}, {13, "20"}, {14, "10"}})
            schedule.SetTextMatrix(2, col, text);

        SetRow(doc.m_drillStringPage.m_drillStringGrid, 1, c.stringRow);
        rules.OnFieldChange(CementingField::StringDepth, c.stringDepth);
        rules.OnFieldChange(CementingField::ShoeToFloat, c.shoeToFloat);
        EXPECT_EQ(rules.PumpScheduleNote(), c.note);
        if (c.message.empty()) {
            EXPECT_FALSE(rules.OnCalculate().m_steps.empty());
            continue;
        }
        ui.ExpectMessage(c.message, IDNO, "Cementing");
        const CementJobResult refused = rules.OnCalculate();
        EXPECT_TRUE(refused.m_steps.empty() && refused.m_errors.empty()) << "nothing pumped";
        EXPECT_EQ(ui.ShownButtons().back(), MessageButtons::YesNoDefaultNo);
        // Yes pumps the schedule as it stands: 303.04 bbl of displacement
        // at 0.1 bbl a stroke.
        ui.ExpectMessage(c.message, IDYES, "Cementing");
        const CementJobResult pumped = rules.OnCalculate();
        ASSERT_FALSE(pumped.m_steps.empty());
        EXPECT_NEAR(pumped.m_steps.back().m_dPumpedVolume, 303.04, 0.1);
    }

    // The engineer's own displacement for the drill pipe: matching the
    // string it is pumped without a word; past the float or short of it,
    // it is named.
    SetRow(doc.m_drillStringPage.m_drillStringGrid, 1, {"DP", "5", "4.276", "6.625", "4.276", "19.5", "10", "8000"});
    rules.OnFieldChange(CementingField::StringDepth, "8000");
    Type(CementingGrid::PumpSchedule, 2, 2, "140.67");
    EXPECT_EQ(rules.PumpScheduleNote(), "");
    EXPECT_FALSE(rules.OnCalculate().m_steps.empty());
    Type(CementingGrid::PumpSchedule, 2, 2, "150");
    ui.ExpectMessage(over("150.00", "9.33", "140.67") + "\n\nPump the schedule as it stands?", IDNO, "Cementing");
    EXPECT_TRUE(rules.OnCalculate().m_steps.empty());
    Type(CementingGrid::PumpSchedule, 2, 2, "130");
    EXPECT_EQ(rules.PumpScheduleNote(), "Under-displacement by 10.67 bbls: the string needs 140.67 bbls of displacement");
    ui.ExpectMessage(under("130.00", "10.67", "140.67") + "\n\nPump the schedule as it stands?", IDNO, "Cementing");
    EXPECT_TRUE(rules.OnCalculate().m_steps.empty());
}

// Strokes and minutes to the nearest whole one: 104.45 bbl at 5 bbl/min is
// 20.89 minutes, shown 21; at 0.1 bbl a stroke 1,044.5 strokes, shown 1,045
// (a half goes up); 104.44 bbl gives 1,044.4 strokes, 1,044.
TEST_F(CementingPageRulesTest, StrokesAndMinutesAreRoundedNotCut) {
    rules.OnFieldChange(CementingField::PumpOutput, "0.1");
    const struct {
        const char* volume;
        const char* rate;
        const char* strokes;
        const char* minutes;
    } cases[] = {
        {"104.45", "5", "1045", "21"},
        {"104.44", "5", "1044", "21"},
        {"102.4", "5", "1024", "20"},  // 20.48 minutes
        {"100", "10", "1000", "10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.volume);
        Type(CementingGrid::PumpSchedule, 1, 1, "Cement");
        Type(CementingGrid::PumpSchedule, 1, 2, c.volume);
        Type(CementingGrid::PumpSchedule, 1, 6, c.rate);
        EXPECT_EQ(schedule.TextMatrix(1, 3), c.strokes);
        EXPECT_EQ(schedule.TextMatrix(1, 4), c.minutes);
    }
}

} // namespace
