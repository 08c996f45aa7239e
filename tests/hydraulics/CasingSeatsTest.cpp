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
    // 10,000 ft (12) at 6,676.32 ft; the last section runs to 10,000 ft. Its
    // mud is held by the fracture EMW at the new shoe, 10 + 5 x 5,676.32 /
    // 9,000 = 13.1535, less 0.5: 12.65 (not the 15 of the deepest row).
    EXPECT_EQ(SeatRows(state), (Rows{{"Casing Seat #1", "6676.32", "6676.32", "7.85"},
                                     {"Casing Seat #2", "10000.00", "10000.00", "12.65"}}));
    EXPECT_EQ(state.m_strCasingSeatNote, "");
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
// code has no surface value: the surface hole is held by the fracture EMW
// alone, 2,000 at 1,000 ft, the weakest it drills.
INSTANTIATE_TEST_SUITE_P(Codes, CasingSeatsFreshWaterTest,
                         ::testing::Values(FreshWaterCase{1, 8.3454, 8.3454}, FreshWaterCase{2, 1.0, 1.0},
                                           FreshWaterCase{3, 1.0, 433.52}, FreshWaterCase{4, 1.0, 62.7},
                                           FreshWaterCase{5, 1.0, 1000.0}, FreshWaterCase{6, 0.5, 0.024},
                                           FreshWaterCase{7, 0.5, 2000.0}));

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

TEST(InterpolateInTableTest, MaxKeepsTheShallowestRow) {
    GridModel table(2, kFractureColumns);
    Fill(table, {{1000, 12.0}, {2000, 9.0}, {3000, 12.0}, {4000, 11.0}});
    int last = 99;
    EXPECT_DOUBLE_EQ(MaxInColumn(table, 1, &last, 4), 12.0);
    EXPECT_EQ(last, 0) << "the shallowest of equal maxima";
    const GridModel headingOnly(1, kFractureColumns);
    EXPECT_DOUBLE_EQ(MaxInColumn(headingOnly, 1, &last, 4), kGradientMissing);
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

// A hand-worked top-down profile: pore, fracture, margins, and the staircase
// the graphical method gives on those curves (Bourgoyne et al., Applied
// Drilling Engineering, ch. 7; Rabia, Well Engineering and Construction,
// ch. 2): the mud of each section stays at or below the fracture EMW less
// the kick tolerance over all of its open hole, and the next shoe goes where
// the pore EMW plus the trip margin reaches that mud.
struct TopDownCase {
    const char* name;
    int lengthUnit;
    int mudWeightUnit;
    std::vector<std::pair<double, double>> pore;
    std::vector<std::pair<double, double>> fracture;
    const char* tripMargin;
    const char* kickTolerance;
    Rows seats;
};

namespace {

// A table's EMW at a depth plus a margin (the trip margin, or less the kick
// tolerance): straight between rows, in proportion to depth above the first
// row (as the table searches read it), held below the last; the margin is
// whole at every depth. An independent reading for the checks below.
double CurveAt(const std::vector<std::pair<double, double>>& rows, double offset, double depth) {
    if (depth <= rows.front().first)
        return rows.front().second * depth / rows.front().first + offset;
    for (std::size_t i = 1; i < rows.size(); ++i)
        if (depth <= rows[i].first)
            return offset + rows[i - 1].second +
                   (rows[i].second - rows[i - 1].second) * (depth - rows[i - 1].first) /
                       (rows[i].first - rows[i - 1].first);
    return rows.back().second + offset;
}

} // namespace

class TopDownSeatsTest : public ::testing::TestWithParam<TopDownCase> {};

TEST_P(TopDownSeatsTest, EverySectionsMudStaysUnderTheFractureOfItsOpenHole) {
    const TopDownCase& c = GetParam();
    PressureGradsState state;
    SetUpSeats(state, 1, c.tripMargin, c.kickTolerance, c.mudWeightUnit);
    state.m_units.lengthUnit = c.lengthUnit;
    Fill(state.m_poreGrid, c.pore);
    Fill(state.m_fracGrid, c.fracture);
    ASSERT_TRUE(CalcCasingSeats(state));
    EXPECT_EQ(SeatRows(state), c.seats);
    EXPECT_EQ(state.m_strCasingSeatNote, "");

    // Over the whole staircase: at both ends of every section and at every
    // table row inside it, pore + trip <= mud <= fracture - kick (the surface
    // hole above the first fracture entry is held by fresh water instead).
    const double trip = CAtof(c.tripMargin), kick = CAtof(c.kickTolerance);
    const auto& points = state.m_casingSeats;
    ASSERT_EQ(points.size() % 2, 0u);
    for (std::size_t i = 0; i < points.size(); i += 2) {
        const double top = -points[i].md, bottom = -points[i + 1].md, mud = points[i].emw;
        std::vector<double> depths{top, bottom};
        for (const auto& rows : {c.pore, c.fracture})
            for (const auto& [depth, emw] : rows)
                if (depth > top && depth < bottom)
                    depths.push_back(depth);
        for (const double depth : depths) {
            EXPECT_LE(CurveAt(c.pore, trip, depth), mud + 1e-6) << "section " << i / 2 + 1 << " at " << depth;
            if (top > 0.0 || depth >= c.fracture.front().first) {
                EXPECT_GE(CurveAt(c.fracture, -kick, depth), mud - 1e-6)
                    << "section " << i / 2 + 1 << " at " << depth;
            }
        }
    }
}

// Above its first row a table's EMW reads in proportion to depth; the
// margins are added whole at every depth.
// Field: a fracture EMW of 11.0 ppg at 1,000 ft, low near the surface, and a
// depleted zone of 13.0 ppg at 8,000 ft; trip margin 0.3, kick tolerance 0.5.
//  1. Surface hole: fresh water less the kick, 8.3454 - 0.5 = 7.8454; the
//     pore + trip reads 8.6 x z / 1,000 + 0.3 above its first row: shoe at
//     1,000 x 7.5454 / 8.6 = 877.37 ft.
//  2. Fracture - kick at the new shoe, 11.0 x 0.877372 - 0.5 = 9.1511, the
//     weakest of the open hole (the old staircase carried 16.0 over the 11.0
//     at 1,000 ft). Pore + trip 8.9 + 3.4 (z - 6,000) / 3,000 reaches it at
//     6,221.55 ft.
//  3. The depleted zone holds the mud to 13.0 - 0.5 = 12.5 (the shoe's own
//     fracture would allow 14.41); pore + trip 12.3 + 2.5 (z - 9,000) /
//     3,000 reaches 12.5 at 9,240.00 ft.
//  4. Shoe fracture 16.5 + 1.0 x 240 / 3,000 = 16.58, less 0.5: 16.08, to TD.
// Metric: the same kind of well in sg and m; trip 0.036, kick 0.06.
//  1. 300 x (1.0 - 0.06 - 0.036) / 1.03 = 263.30 m at 0.94.
//  2. 1.32 x 263.301 / 300 - 0.06 = 1.09852; 1.066 + 0.41 (z - 1,800) / 900
//     reaches it at 1,871.39 m.
//  3. The depleted zone, 1.56 - 0.06 = 1.50; 1.476 + 0.3 (z - 2,700) / 900
//     reaches it at 2,772.00 m.
//  4. 1.98 + 0.12 x 72 / 900 - 0.06 = 1.9296, to TD at 3,600 m.
INSTANTIATE_TEST_SUITE_P(
    Wells, TopDownSeatsTest,
    ::testing::Values(
        TopDownCase{"Field",
                    1,
                    1,
                    {{1000, 8.6}, {6000, 8.6}, {9000, 12.0}, {12000, 14.5}},
                    {{1000, 11.0}, {3000, 14.0}, {6000, 15.2}, {8000, 13.0}, {9000, 16.5}, {12000, 17.5}},
                    "0.3",
                    "0.5",
                    {{"Casing Seat #1", "877.37", "877.37", "7.85"},
                     {"Casing Seat #2", "6221.55", "6221.55", "9.15"},
                     {"Casing Seat #3", "9240.00", "9240.00", "12.50"},
                     {"Casing Seat #4", "12000.00", "12000.00", "16.08"}}},
        TopDownCase{"Metric",
                    3,
                    2,
                    {{300, 1.03}, {1800, 1.03}, {2700, 1.44}, {3600, 1.74}},
                    {{300, 1.32}, {900, 1.68}, {1800, 1.82}, {2400, 1.56}, {2700, 1.98}, {3600, 2.10}},
                    "0.036",
                    "0.06",
                    {{"Casing Seat #1", "263.30", "263.30", "0.94"},
                     {"Casing Seat #2", "1871.39", "1871.39", "1.10"},
                     {"Casing Seat #3", "2772.00", "2772.00", "1.50"},
                     {"Casing Seat #4", "3600.00", "3600.00", "1.93"}}}),
    [](const ::testing::TestParamInfo<TopDownCase>& info) { return std::string(info.param.name); });

TEST(CasingSeatsTest, TopDownSaysWhereNoMudWeightCanDrill) {
    struct Case {
        std::vector<std::pair<double, double>> pore, fracture;
        const char* note;
    };
    const std::vector<Case> cases{
        // Pore + trip 8.9 + 1.35e-3 (z - 1,000) meets fracture - kick
        // 11.5 + 0.55e-3 (z - 1,000) at 1,000 + 2.6 / 0.8e-3 = 4,250 ft.
        {{{1000, 8.6}, {5000, 14.0}},
         {{1000, 12.0}, {5000, 14.2}},
         "At 4250.00 ft MD the pore EMW plus the trip margin exceeds the fracture EMW less the kick tolerance: no "
         "mud weight drills below it, and no casing seats are proposed."},
        // A pore entry at the surface needs 8.9 where the surface hole is
        // held to fresh water less the kick, 7.85.
        {{{0, 8.6}, {5000, 12.0}},
         {{1000, 12.0}, {5000, 16.0}},
         "At the surface the pore EMW plus the trip margin, 8.90 ppg, exceeds the heaviest mud the surface hole "
         "takes, fresh water less the kick tolerance, 7.85 ppg: no casing seats are proposed."},
    };
    for (const Case& c : cases) {
        PressureGradsState state;
        SetUpSeats(state, 1, "0.3", "0.5");
        Fill(state.m_poreGrid, c.pore);
        Fill(state.m_fracGrid, c.fracture);
        ASSERT_TRUE(CalcCasingSeats(state));
        EXPECT_EQ(state.m_strCasingSeatNote, c.note);
        EXPECT_TRUE(state.m_casingSeats.empty());
        EXPECT_EQ(state.m_casingSeatGrid.Rows(), 1) << "headings only";
    }
}

TEST(CasingSeatsTest, TopDownReadsTablesTypedOutOfOrder) {
    // The field profile above, typed deepest first: the same staircase.
    PressureGradsState state;
    SetUpSeats(state, 1, "0.3", "0.5");
    Fill(state.m_poreGrid, {{12000, 14.5}, {9000, 12.0}, {1000, 8.6}, {6000, 8.6}});
    Fill(state.m_fracGrid, {{8000, 13.0}, {12000, 17.5}, {1000, 11.0}, {9000, 16.5}, {3000, 14.0}, {6000, 15.2}});
    ASSERT_TRUE(CalcCasingSeats(state));
    EXPECT_EQ(SeatRows(state), (Rows{{"Casing Seat #1", "877.37", "877.37", "7.85"},
                                     {"Casing Seat #2", "6221.55", "6221.55", "9.15"},
                                     {"Casing Seat #3", "9240.00", "9240.00", "12.50"},
                                     {"Casing Seat #4", "12000.00", "12000.00", "16.08"}}));
}
