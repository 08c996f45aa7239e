// Casing seats proposed from the pore and fracture tables, and the table
// searches they are built from.

#include "hydraulics/CasingSeats.h"

#include "base/LocaleFreeNumbers.h"
#include "platform/grid/GridModel.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// A table of (depth, EMW) rows as the window holds it: MD = TVD (the plan is
// vertical), the pressure filled in, and the blank row kept for typing.
void Fill(GridModel& grid, const std::vector<std::pair<double, double>>& rows) {
    grid.SetRows(static_cast<int>(rows.size()) + 2);
    for (int r = 1; r <= static_cast<int>(rows.size()); ++r) {
        const auto [depth, emw] = rows[r - 1];
        grid.SetTextMatrix(r, 1, FormatFixed(depth, 3));
        grid.SetTextMatrix(r, 2, FormatFixed(depth, 2));
        grid.SetTextMatrix(r, 3, FormatFixed(0.052 * depth * emw, 3));
        grid.SetTextMatrix(r, 4, FormatFixed(emw, 3));
    }
}

void SetUpSeats(PressureGradsState& state, int analysis, const char* tripMargin, const char* kickTolerance,
                int mudWeightUnit = 1) {
    const SurveyTableRow headings{"", "MD", "Inc", "Azi", "TVD", "N", "E"};
    state.m_planSurveys = {headings, {"1", "0", "0", "0", "0", "0", "0"}, {"2", "20000", "0", "0", "20000", "0", "0"}};
    state.m_nSurveyListing = 1;
    state.m_units.mudWeightUnit = mudWeightUnit;
    state.m_nCasingSeatAnalysis = analysis;
    state.m_strTripMargin = tripMargin;
    state.m_strKickTolerance = kickTolerance;
}

// Shallow pore EMW `shallow` to 6,000 ft rising to 12 at 10,000 ft; fracture
// 10 at 1,000 ft rising to 15 at 10,000 ft.
void FillTables(PressureGradsState& state, double shallow = 7.0, double fracShallow = 10.0, double fracDeep = 15.0) {
    Fill(state.m_poreGrid, {{1000, shallow}, {6000, shallow}, {10000, 12.0}});
    Fill(state.m_fracGrid, {{1000, fracShallow}, {10000, fracDeep}});
}

std::vector<std::vector<std::string>> SeatRows(const PressureGradsState& state) {
    std::vector<std::vector<std::string>> rows;
    const GridModel& grid = state.m_casingSeatGrid;
    for (int r = 1; r < grid.Rows(); ++r)
        rows.push_back({grid.TextMatrix(r, 0), grid.TextMatrix(r, 1), grid.TextMatrix(r, 2), grid.TextMatrix(r, 3)});
    return rows;
}

using Rows = std::vector<std::vector<std::string>>;

} // namespace

TEST(CasingSeatsTest, BottomUpRaisesAShallowSeatToFreshWater) {
    // The deepest section needs 12 ppg; the fracture EMW reaches 12 at 4,600 ft.
    // Above it the pore EMW is 7.0, so the section there carries fresh water.
    PressureGradsState state;
    SetUpSeats(state, 0, "0.0", "0.0");
    FillTables(state);
    ASSERT_TRUE(CalcCasingSeats(state));
    EXPECT_EQ(SeatRows(state), (Rows{{"Casing Seat #1", "4600.00", "4600.00", "8.35"},
                                     {"Casing Seat #2", "10000.00", "10000.00", "12.00"}}));
    ASSERT_EQ(state.m_casingSeats.size(), 4u);
    EXPECT_DOUBLE_EQ(state.m_casingSeats[0].md, -10000.0);
    EXPECT_DOUBLE_EQ(state.m_casingSeats[0].tvd, -10000.0);
    EXPECT_NEAR(state.m_casingSeats[0].pressure, 6240.0, 1e-9);
    EXPECT_DOUBLE_EQ(state.m_casingSeats[2].emw, 8.3454);
    EXPECT_DOUBLE_EQ(state.m_casingSeats[3].md, 0.0);
}

TEST(CasingSeatsTest, TopDownStartsAtFreshWaterLessKickToleranceAndEndsAtTheDeepestDepth) {
    PressureGradsState state;
    SetUpSeats(state, 1, "0.0", "0.5");
    FillTables(state);
    ASSERT_TRUE(CalcCasingSeats(state));
    // 8.3454 - 0.5 = 7.8454 reaches the pore EMW between 6,000 (7) and
    // 10,000 ft (12) at 6,676.32 ft; the last section runs to 10,000 ft.
    EXPECT_EQ(SeatRows(state), (Rows{{"Casing Seat #1", "6676.32", "6676.32", "7.85"},
                                     {"Casing Seat #2", "10000.00", "10000.00", "14.50"}}));
    EXPECT_DOUBLE_EQ(state.m_casingSeats.front().md, 0.0);
    EXPECT_DOUBLE_EQ(state.m_casingSeats.back().md, -10000.0);
}

TEST(CasingSeatsTest, ASinglePoreRowStillSetsTheMudWeightOverIt) {
    // The only pore entry is 10 ppg at 5,000 ft: the section over it needs
    // 10 + 0.5, not the trip margin alone.
    PressureGradsState state;
    SetUpSeats(state, 0, "0.5", "0.0");
    Fill(state.m_poreGrid, {{5000, 10.0}});
    Fill(state.m_fracGrid, {{1000, 10.0}, {10000, 15.0}});
    ASSERT_TRUE(CalcCasingSeats(state));
    ASSERT_FALSE(state.m_casingSeats.empty());
    EXPECT_DOUBLE_EQ(state.m_casingSeats.front().emw, 10.5);
    EXPECT_DOUBLE_EQ(state.m_casingSeats.front().md, -5000.0);
}

struct FreshWaterCase {
    int mudWeightUnit;
    double bottomUpShallowSection; // shallow pore EMW 0.5 after the limit
    double topDownSurface;         // first mud weight with a fracture of 2,000..3,000
};

class CasingSeatsFreshWaterTest : public ::testing::TestWithParam<FreshWaterCase> {};

TEST_P(CasingSeatsFreshWaterTest, FixedLimitsPerMudWeightCode) {
    const FreshWaterCase& c = GetParam();
    PressureGradsState up;
    SetUpSeats(up, 0, "0.0", "0.0", c.mudWeightUnit);
    FillTables(up, 0.5);
    ASSERT_TRUE(CalcCasingSeats(up));
    ASSERT_EQ(up.m_casingSeats.size(), 4u);
    EXPECT_DOUBLE_EQ(up.m_casingSeats[2].emw, c.bottomUpShallowSection);

    PressureGradsState down;
    SetUpSeats(down, 1, "0.0", "0.0", c.mudWeightUnit);
    FillTables(down, 7.0, 2000.0, 3000.0);
    ASSERT_TRUE(CalcCasingSeats(down));
    EXPECT_DOUBLE_EQ(down.m_casingSeats.front().emw, c.topDownSurface);
}

// Codes 3 to 6 replace a low value by 1.0, not by the threshold; an unknown
// code has no limit (top down then starts from the weakest fracture EMW).
INSTANTIATE_TEST_SUITE_P(Codes, CasingSeatsFreshWaterTest,
                         ::testing::Values(FreshWaterCase{1, 8.3454, 8.3454}, FreshWaterCase{2, 1.0, 1.0},
                                           FreshWaterCase{3, 1.0, 433.52}, FreshWaterCase{4, 1.0, 62.7},
                                           FreshWaterCase{5, 1.0, 1000.0}, FreshWaterCase{6, 0.5, 0.024},
                                           FreshWaterCase{7, 0.5, 3000.0}));

TEST(CasingSeatsTest, TablesWithoutPressuresKeepThePreviousSeats) {
    PressureGradsState state;
    SetUpSeats(state, 0, "0.0", "0.0");
    FillTables(state);
    ASSERT_TRUE(CalcCasingSeats(state));
    const Rows before = SeatRows(state);
    const auto seatsBefore = state.m_casingSeats.size();
    for (int r = 1; r < state.m_fracGrid.Rows(); ++r)
        state.m_fracGrid.SetTextMatrix(r, 3, "");
    state.m_nCasingSeatAnalysis = 1;
    EXPECT_FALSE(CalcCasingSeats(state));
    EXPECT_EQ(SeatRows(state), before);
    EXPECT_EQ(state.m_casingSeats.size(), seatsBefore);
}

TEST(CasingSeatsTest, DepthColumnFollowsTheChartAxis) {
    // Charted by TVD the search runs on TVDs and the MD comes from the listing.
    PressureGradsState state;
    SetUpSeats(state, 0, "0.0", "0.0");
    state.m_bChartByMd = 0;
    FillTables(state);
    for (GridModel* grid : {&state.m_poreGrid, &state.m_fracGrid})
        for (int r = 1; r + 1 < grid->Rows(); ++r)
            grid->SetTextMatrix(r, 1, "1.000"); // MDs that would give no staircase
    ASSERT_TRUE(CalcCasingSeats(state));
    EXPECT_EQ(SeatRows(state).front(), (std::vector<std::string>{"Casing Seat #1", "4600.00", "4600.00", "8.35"}));
}

TEST(InterpolateInTableTest, EdgesOfTheSearch) {
    const GridModel headingOnly(1, kFractureColumns);
    int row = 1;
    EXPECT_DOUBLE_EQ(InterpolateInTable(headingOnly, 4, 1, 0.0, &row, kSearchDown, 10.0), kGradientMissing);

    GridModel table(2, kFractureColumns);
    Fill(table, {{1000, 10.0}, {1000, 12.0}, {5000, 14.0}});
    row = 2;
    EXPECT_DOUBLE_EQ(InterpolateInTable(table, 4, 1, 0.0, &row, kSearchUp, 1000.0), kGradientMissing)
        << "equal brackets";
    row = 1;
    EXPECT_DOUBLE_EQ(InterpolateInTable(table, 4, 1, 0.0, &row, kSearchDown, 500.0), 5.0) << "from the surface";
    EXPECT_EQ(row, 2);
    row = 3;
    EXPECT_DOUBLE_EQ(InterpolateInTable(table, 4, 1, 0.0, &row, kSearchUp, 3000.0), 13.0);
    EXPECT_EQ(row, 2);
    row = 1;
    EXPECT_DOUBLE_EQ(InterpolateInTable(table, 4, 1, 0.0, &row, kSearchUp, 3000.0), kGradientMissing);
    EXPECT_EQ(row, 1);
    row = 9;
    EXPECT_DOUBLE_EQ(InterpolateInTable(table, 4, 1, 0.0, &row, kSearchDown, 99999.0), kGradientMissing);
    EXPECT_EQ(row, 4) << "clamped to the last row";
}

TEST(InterpolateInTableTest, MaxAndMinKeepTheirRows) {
    GridModel table(2, kFractureColumns);
    Fill(table, {{1000, 12.0}, {2000, 9.0}, {3000, 12.0}, {4000, 11.0}});
    int last = 99;
    EXPECT_DOUBLE_EQ(MaxInColumn(table, 1, &last, 4), 12.0);
    EXPECT_EQ(last, 0) << "the shallowest of equal maxima";
    int first = 0;
    EXPECT_DOUBLE_EQ(MinEmwBelow(table, &first, 0, 2500.0, 1), 11.0);
    EXPECT_EQ(first, 5);
    first = 1;
    EXPECT_DOUBLE_EQ(MinEmwBelow(table, &first, 0, 9000.0, 1), 11.0) << "none deeper: the last row's EMW";
    EXPECT_EQ(first, 5);
    const GridModel headingOnly(1, kFractureColumns);
    EXPECT_DOUBLE_EQ(MaxInColumn(headingOnly, 1, &last, 4), kGradientMissing);
    EXPECT_DOUBLE_EQ(MinEmwBelow(headingOnly, &first, 0, 0.0, 1), kGradientMissing);
}

TEST(CasingSeatsTest, ChartDrawsTheWholeStaircase) {
    PressureGradsState state;
    SetUpSeats(state, 0, "0.0", "0.0");
    FillTables(state);
    EXPECT_EQ(BuildPressureChart(state).series.size(), 4u) << "no seats, no series for them";
    ASSERT_TRUE(CalcCasingSeats(state));
    state.m_bChartByPressure = 0;
    const ChartSettings chart = BuildPressureChart(state);
    ASSERT_EQ(chart.series.size(), 5u);
    const ChartSeries& shoes = chart.series[4];
    EXPECT_EQ(shoes.name, "Casing Shoes");
    EXPECT_EQ(shoes.y, (std::vector<double>{-10000.0, -4600.0, -4600.0, 0.0}));
    EXPECT_EQ(shoes.x, (std::vector<double>{12.0, 12.0, 8.3454, 8.3454}));
}
