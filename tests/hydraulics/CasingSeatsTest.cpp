// Casing seats proposed from the pore and fracture tables, and the table
// searches they are built from.

#include "hydraulics/CasingSeats.h"
#include "hydraulics/PressureGradients.h"
#include "platform/chart/ChartSettings.h"

#include "base/LocaleFreeNumbers.h"
#include "base/Units.h"
#include "platform/grid/GridModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

// A table of (depth, EMW) rows as the window holds it: MD = TVD (the plan is
// vertical), the pressure filled in, and the blank row kept for typing.
void Fill(GridModel& grid, const std::vector<std::pair<double, double>>& rows, int emwDecimals = 3) {
    grid.SetRows(static_cast<int>(rows.size()) + 2);
    for (int r = 1; r <= static_cast<int>(rows.size()); ++r) {
        const auto [depth, emw] = rows[r - 1];
        grid.SetTextMatrix(r, 1, FormatFixed(depth, 3));
        grid.SetTextMatrix(r, 2, FormatFixed(depth, 2));
        grid.SetTextMatrix(r, 3, FormatFixed(0.052 * depth * emw, 3));
        grid.SetTextMatrix(r, 4, FormatFixed(emw, emwDecimals));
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
    // The tables are typed by MD (= TVD in the vertical plan).
    state.m_bDepthByMd = 1;
    state.m_bDepthByTvd = 0;
}

// The casing seats of a well whose TD is the deepest depth of its tables:
// the plan ends there, so that the proposal reaches TD.
bool CalcSeats(PressureGradsState& state) {
    double deepest = 0.0;
    for (const GridModel* grid : {&state.m_poreGrid, &state.m_fracGrid})
        for (int r = 1; r < grid->Rows(); ++r)
            for (int c : {1, 2})
                if (!grid->TextMatrix(r, c).empty())
                    deepest = std::max(deepest, CAtof(grid->TextMatrix(r, c)));
    if (deepest > 0.0 && state.m_planSurveys.size() > 2) {
        const std::string td = FormatFixed(deepest, 3);
        state.m_planSurveys[2] = {"2", td, "0", "0", td, "0", "0"};
    }
    return CalcCasingSeats(state);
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

// A calculation that proposes nothing and says why: the note, no staircase
// and the seat grid's headings alone.
void ExpectNoSeats(const PressureGradsState& state, const std::string& note) {
    EXPECT_EQ(state.m_strCasingSeatNote, note);
    EXPECT_TRUE(state.m_casingSeats.empty());
    EXPECT_EQ(state.m_casingSeatGrid.Rows(), 1) << "headings only";
}

} // namespace

TEST(CasingSeatsTest, BottomUpRaisesAShallowSeatToFreshWater) {
    // The deepest section needs 12 ppg; the fracture EMW reaches 12 at 4,600 ft.
    // Above it the pore EMW is 7.0, so the section there carries fresh water.
    PressureGradsState state;
    SetUpSeats(state, 0, "0.0", "0.0");
    FillTables(state);
    ASSERT_TRUE(CalcSeats(state));
    EXPECT_EQ(SeatRows(state), (Rows{{"Casing Seat #1", "4600.00", "4600.00", "8.35"},
                                     {"Casing Seat #2", "10000.00", "10000.00", "12.00"}}));
    ASSERT_EQ(state.m_casingSeats.size(), 4u);
    EXPECT_DOUBLE_EQ(state.m_casingSeats[0].md, -10000.0);
    EXPECT_DOUBLE_EQ(state.m_casingSeats[0].tvd, -10000.0);
    EXPECT_NEAR(state.m_casingSeats[0].pressure, 6240.0, 1e-9);
    EXPECT_DOUBLE_EQ(state.m_casingSeats[2].emw, 8.3454);
    EXPECT_DOUBLE_EQ(state.m_casingSeats[3].md, 0.0);
}

TEST(CasingSeatsTest, TopDownFromTheSurfaceStartsAtFreshWaterLessKickToleranceAndEndsAtTheDeepestDepth) {
    // An onshore well whose tables start at the surface: pore 7.0 ppg to
    // 6,000 ft rising to 12.0 at 10,000 ft; fracture 10.0 at the surface
    // rising to 15.0 at 10,000 ft; kick tolerance 0.5.
    PressureGradsState state;
    SetUpSeats(state, 1, "0.0", "0.5");
    Fill(state.m_poreGrid, {{0, 7.0}, {6000, 7.0}, {10000, 12.0}});
    Fill(state.m_fracGrid, {{0, 10.0}, {10000, 15.0}});
    ASSERT_TRUE(CalcSeats(state));
    // The surface hole takes fresh water less the kick, 8.3454 - 0.5 =
    // 7.8454, which the pore EMW reaches at 6,000 + 4,000 x 0.8454 / 5 =
    // 6,676.32 ft. The last section's mud is what its open hole needs, the
    // 12.0 at the deepest row (its shoe would allow 10 + 5 x 0.667632 - 0.5
    // = 12.84).
    EXPECT_EQ(SeatRows(state), (Rows{{"Casing Seat #1", "6676.32", "6676.32", "7.85"},
                                     {"Casing Seat #2", "10000.00", "10000.00", "12.00"}}));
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
    ASSERT_TRUE(CalcSeats(state));
    ASSERT_FALSE(state.m_casingSeats.empty());
    EXPECT_DOUBLE_EQ(state.m_casingSeats.front().emw, 10.5);
    EXPECT_DOUBLE_EQ(state.m_casingSeats.front().md, -5000.0);
}

// Fresh water, 1.000 sg, in each mud-weight unit, worked by hand: 8.3454
// ppg; 0.4335 psi/ft (62.43 lb/ft3 over 144 in2/ft2); 62.43 lbs/ft3; 1,000
// kg/m3; 9.807 kPa/m (1,000 kg/m3 x 9.80665 m/s2). The tolerance takes in
// the last digits of the oilfield factors (0.052 psi/ft per ppg gives
// 0.43396).
struct FreshWaterCase {
    int mudWeightUnit;
    double freshWater;
    double tolerance;
};

class CasingSeatsFreshWaterTest : public ::testing::TestWithParam<FreshWaterCase> {};

// One well typed in ppg and in each other unit gives the same seats, and the
// shallow sections carry fresh water.
TEST_P(CasingSeatsFreshWaterTest, SameWellGivesTheSameSeatsInEveryUnit) {
    const FreshWaterCase& c = GetParam();
    const auto inUnit = [&](std::vector<std::pair<double, double>> rows) {
        for (auto& row : rows)
            row.second = Units::PpgToMudWeight(row.second, c.mudWeightUnit);
        return rows;
    };
    // Bottom up: the deepest section needs 12 ppg, which the fracture EMW
    // (10 at 1,000 ft to 15 at 10,000 ft) reaches at 1,000 + 9,000 x 2 / 5
    // = 4,600 ft. Above it the pore EMW is 0.5 ppg: the section carries
    // fresh water.
    PressureGradsState up;
    SetUpSeats(up, 0, "0.0", "0.0", c.mudWeightUnit);
    Fill(up.m_poreGrid, inUnit({{1000, 0.5}, {6000, 0.5}, {10000, 12.0}}), 6);
    Fill(up.m_fracGrid, inUnit({{1000, 10.0}, {10000, 15.0}}), 6);
    ASSERT_TRUE(CalcSeats(up));
    ASSERT_EQ(up.m_casingSeats.size(), 4u);
    EXPECT_NEAR(-up.m_casingSeats[0].md, 10000.0, 0.01);
    EXPECT_NEAR(-up.m_casingSeats[2].md, 4600.0, 0.01);
    EXPECT_NEAR(up.m_casingSeats[2].emw, c.freshWater, c.tolerance);

    // Top down from the surface, margins 0: pore 8.0 ppg to 6,000 ft rising
    // to 12.0 at 10,000 ft, fracture 10.0 to 15.0. The surface hole takes
    // fresh water, which the pore EMW reaches at 6,000 + 4,000 x 0.3454 / 4
    // = 6,345.40 ft; the last section needs the 12.0 at 10,000 ft.
    PressureGradsState down;
    SetUpSeats(down, 1, "0.0", "0.0", c.mudWeightUnit);
    Fill(down.m_poreGrid, inUnit({{0, 8.0}, {6000, 8.0}, {10000, 12.0}}), 6);
    Fill(down.m_fracGrid, inUnit({{0, 10.0}, {10000, 15.0}}), 6);
    ASSERT_TRUE(CalcSeats(down));
    EXPECT_EQ(down.m_strCasingSeatNote, "");
    ASSERT_EQ(down.m_casingSeats.size(), 4u);
    EXPECT_NEAR(-down.m_casingSeats[1].md, 6345.40, 0.01);
    EXPECT_NEAR(down.m_casingSeats[1].emw, c.freshWater, c.tolerance);
    EXPECT_NEAR(-down.m_casingSeats[3].md, 10000.0, 0.01);
    EXPECT_NEAR(Units::MudWeightToPpg(down.m_casingSeats[3].emw, c.mudWeightUnit), 12.0, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Units, CasingSeatsFreshWaterTest,
                         ::testing::Values(FreshWaterCase{1, 8.3454, 1e-6}, FreshWaterCase{2, 1.0, 1e-6},
                                           FreshWaterCase{3, 0.4335, 0.0006}, FreshWaterCase{4, 62.43, 0.05},
                                           FreshWaterCase{5, 1000.0, 1e-6}, FreshWaterCase{6, 9.807, 0.006}));

TEST(CasingSeatsTest, AnUnknownMudWeightUnitHasNoFreshWater) {
    // Bottom up the shallow section keeps the pore EMW it reads (0.5); top
    // down the surface hole is held by the fracture EMW alone (the weakest
    // it drills, 2,000 at 1,000 ft), and its mud is what it needs: the pore
    // EMW reaches 2,000 only below the deepest row, so one section runs to
    // 10,000 ft carrying the 12.0 found there.
    PressureGradsState up;
    SetUpSeats(up, 0, "0.0", "0.0", 7);
    FillTables(up, 0.5);
    ASSERT_TRUE(CalcSeats(up));
    ASSERT_EQ(up.m_casingSeats.size(), 4u);
    EXPECT_DOUBLE_EQ(up.m_casingSeats[2].emw, 0.5);

    PressureGradsState down;
    SetUpSeats(down, 1, "0.0", "0.0", 7);
    Fill(down.m_poreGrid, {{0, 7.0}, {6000, 7.0}, {10000, 12.0}});
    Fill(down.m_fracGrid, {{1000, 2000.0}, {10000, 3000.0}});
    ASSERT_TRUE(CalcSeats(down));
    EXPECT_EQ(SeatRows(down), (Rows{{"Casing Seat #1", "10000.00", "10000.00", "12.00"}}));
}

TEST(CasingSeatsTest, TablesWithoutPressuresKeepThePreviousSeats) {
    PressureGradsState state;
    SetUpSeats(state, 0, "0.0", "0.0");
    FillTables(state);
    ASSERT_TRUE(CalcSeats(state));
    const Rows before = SeatRows(state);
    const auto seatsBefore = state.m_casingSeats.size();
    for (int r = 1; r < state.m_fracGrid.Rows(); ++r)
        state.m_fracGrid.SetTextMatrix(r, 3, "");
    state.m_nCasingSeatAnalysis = 1;
    EXPECT_FALSE(CalcSeats(state));
    EXPECT_EQ(SeatRows(state), before);
    EXPECT_EQ(state.m_casingSeats.size(), seatsBefore);
}

TEST(CasingSeatsTest, DepthColumnFollowsTheChartAxis) {
    // Charted by TVD the search runs on TVDs and the MD comes from the listing.
    PressureGradsState state;
    SetUpSeats(state, 0, "0.0", "0.0");
    state.m_bChartByMd = 0;
    state.m_bDepthByMd = 0; // typed by TVD
    state.m_bDepthByTvd = 1;
    FillTables(state);
    for (GridModel* grid : {&state.m_poreGrid, &state.m_fracGrid})
        for (int r = 1; r + 1 < grid->Rows(); ++r)
            grid->SetTextMatrix(r, 1, "1.000"); // MDs that would give no staircase
    ASSERT_TRUE(CalcSeats(state));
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
    ASSERT_TRUE(CalcSeats(state));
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
// ch. 2): the staircase starts where the curves start (offshore at the
// mudline, never in the sea or the air gap), the mud of each section is the
// highest pore EMW plus the trip margin over its open hole and stays at or
// below the fracture EMW less the kick tolerance over all of it, and the
// next shoe goes where that need would pass the limit.
struct TopDownCase {
    const char* name;
    int lengthUnit;
    int mudWeightUnit;
    std::vector<std::pair<double, double>> pore;
    std::vector<std::pair<double, double>> fracture;
    const char* tripMargin;
    const char* kickTolerance;
    Rows seats;
    double start = 0.0; // the first section's top, worked by hand
    const char* waterDepth = "0.0";
    const char* airGap = "0.0";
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
    state.m_strWaterDepth = c.waterDepth;
    state.m_strAirGap = c.airGap;
    Fill(state.m_poreGrid, c.pore);
    Fill(state.m_fracGrid, c.fracture);
    ASSERT_TRUE(CalcSeats(state));
    EXPECT_EQ(SeatRows(state), c.seats);
    EXPECT_EQ(state.m_strCasingSeatNote, "");
    ASSERT_FALSE(state.m_casingSeats.empty());
    EXPECT_NEAR(-state.m_casingSeats.front().md, c.start, 1e-6) << "where the first section starts";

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

// Onshore tables that start below the rig floor: the staircase starts at
// their first rows, where both curves are known.
// Field: pore 8.6 ppg to 6,000 ft rising to 14.5 at 12,000 ft; a fracture
// EMW of 11.0 ppg at 1,000 ft and a depleted zone of 13.0 ppg at 8,000 ft;
// trip margin 0.3, kick tolerance 0.5.
//  1. From 1,000 ft the limit is 11.0 - 0.5 = 10.5 (the fracture EMW only
//     rises until the depleted zone, and at the shoe below it is still
//     15.2 - 2.2 x 1,411.76 / 2,000 = 13.65). Pore + trip 8.9 + 3.4 (z -
//     6,000) / 3,000 reaches 10.5 at 7,411.76 ft: 10.50.
//  2. The depleted zone holds the mud to 13.0 - 0.5 = 12.5 (the shoe's own
//     fracture would allow 13.15); pore + trip 12.3 + 2.5 (z - 9,000) /
//     3,000 reaches 12.5 at 9,240.00 ft: 12.50.
//  3. The shoe allows 16.5 + 1.0 x 240 / 3,000 - 0.5 = 16.08; the open hole
//     to TD needs 14.5 + 0.3 = 14.80.
// Metric: the same kind of well in sg and m; trip 0.036, kick 0.06.
//  1. From 300 m, 1.32 - 0.06 = 1.26; 1.066 + 0.41 (z - 1,800) / 900
//     reaches it at 1,800 + 900 x 0.194 / 0.41 = 2,225.85 m.
//  2. The depleted zone, 1.56 - 0.06 = 1.50; 1.476 + 0.3 (z - 2,700) / 900
//     reaches it at 2,772.00 m.
//  3. 1.98 + 0.12 x 72 / 900 - 0.06 = 1.9296 allowed; 1.74 + 0.036 = 1.776
//     needed to TD at 3,600 m.
// Offshore: water depth 1,500 ft and air gap 80 ft put the mudline at 1,580
// ft, where both tables start; trip margin 0.3, kick margin 0.5.
//  1. 9.2 - 0.5 = 8.70 at the mudline; pore + trip 8.42 + 0.39 (z - 1,580)
//     / 1,420 reaches it at 1,580 + 1,420 x 0.28 / 0.39 = 2,599.49 ft.
//  2. Fracture there 9.2 + 1.2 x 1,019.487 / 1,420 = 10.0615, less 0.5:
//     9.5615; pore + trip 9.03 + 1.77 (z - 6,000) / 3,000 reaches it at
//     6,000 + 3,000 x 0.5315 / 1.77 = 6,900.91 ft.
//  3. 12.3 + 1.7 x 900.913 / 3,000 - 0.5 = 12.3105; 10.8 + 2.3 (z - 9,000)
//     / 3,000 reaches it at 9,000 + 3,000 x 1.5105 / 2.3 = 10,970.24 ft.
//  4. The shoe allows 14.0 + 1.6 x 1,970.24 / 3,000 - 0.5 = 14.55; the open
//     hole to 14,000 ft needs 14.0 + 0.3 = 14.30.
// Offshore metric: the same tables typed in m and sg to three decimals
// (1,580 ft = 481.584 m, 8.12 ppg = 0.973 sg ...), water 457.2 m, air gap
// 24.384 m; trip 0.036, kick 0.060.
//  1. 1.102 - 0.060 = 1.042; 1.009 + 0.047 (z - 481.584) / 432.816 reaches
//     it at 481.584 + 432.816 x 0.033 / 0.047 = 785.48 m.
//  2. 1.102 + 0.144 x 303.892 / 432.816 - 0.060 = 1.143106; 1.082 + 0.212
//     (z - 1,828.8) / 914.4 reaches it at 1,828.8 + 914.4 x 0.061106 /
//     0.212 = 2,092.36 m.
//  3. 1.474 + 0.204 x 263.564 / 914.4 - 0.060 = 1.47280; 1.294 + 0.276
//     (z - 2,743.2) / 914.4 reaches it at 3,335.57 m.
//  4. 1.678 + 0.191 x 592.372 / 914.4 - 0.060 = 1.7417 allowed; 1.678 +
//     0.036 = 1.714 needed to 4,267.20 m.
// A second offshore well: mudline 1,285 ft (water 1,200, air gap 85),
// tables from 1,300 ft; trip 0.3, kick 0.5. No shoe above 1,300 ft.
//  1. 9.8 - 0.5 = 9.30; 8.9 + 0.5 (z - 1,300) / 1,700 reaches it at
//     1,300 + 1,700 x 0.4 / 0.5 = 2,660.00 ft.
//  2. 9.8 + 2.2 x 1,360 / 1,700 - 0.5 = 11.06; 9.4 + 2.1 (z - 3,000) /
//     3,000 reaches it at 3,000 + 3,000 x 1.66 / 2.1 = 5,371.43 ft.
//  3. 12.0 + 2.0 x 2,371.43 / 3,000 - 0.5 = 13.08 allowed; 12.6 + 0.3 =
//     12.90 needed to 8,000 ft.
// A weak zone: the fracture EMW typed twice at 6,000 ft, 15.0 above and
// 11.0 below; the pore EMW peaks at 11.0 at 5,000 ft and falls to 9.5 at
// 6,000. Trip 0.3, kick 0.5.
//  1. From 1,000 ft the limit is 12.5, the need 9.3 rising to 11.3 at 5,000
//     ft. Below 6,000 ft the limit falls to 10.5 under that need: the shoe
//     goes at 6,000 ft and the section carries the 11.30 its hole needs.
//  2. From 6,000 ft, 10.5; 9.8 + 2.0 (z - 6,000) / 3,000 reaches it at
//     7,050.00 ft.
//  3. 11.0 + 5.0 x 1,050 / 3,000 - 0.5 = 12.25 allowed; 11.80 needed.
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
                    {{"Casing Seat #1", "7411.76", "7411.76", "10.50"},
                     {"Casing Seat #2", "9240.00", "9240.00", "12.50"},
                     {"Casing Seat #3", "12000.00", "12000.00", "14.80"}},
                    1000.0},
        TopDownCase{"Metric",
                    3,
                    2,
                    {{300, 1.03}, {1800, 1.03}, {2700, 1.44}, {3600, 1.74}},
                    {{300, 1.32}, {900, 1.68}, {1800, 1.82}, {2400, 1.56}, {2700, 1.98}, {3600, 2.10}},
                    "0.036",
                    "0.06",
                    {{"Casing Seat #1", "2225.85", "2225.85", "1.26"},
                     {"Casing Seat #2", "2772.00", "2772.00", "1.50"},
                     {"Casing Seat #3", "3600.00", "3600.00", "1.78"}},
                    300.0},
        TopDownCase{"Offshore",
                    1,
                    1,
                    {{1580, 8.12}, {3000, 8.51}, {6000, 8.73}, {9000, 10.5}, {12000, 12.8}, {14000, 14.0}},
                    {{1580, 9.2}, {3000, 10.4}, {6000, 12.3}, {9000, 14.0}, {12000, 15.6}, {14000, 16.3}},
                    "0.3",
                    "0.5",
                    {{"Casing Seat #1", "2599.49", "2599.49", "8.70"},
                     {"Casing Seat #2", "6900.91", "6900.91", "9.57"},
                     {"Casing Seat #3", "10970.24", "10970.24", "12.32"},
                     {"Casing Seat #4", "14000.00", "14000.00", "14.30"}},
                    1580.0,
                    "1500",
                    "80"},
        TopDownCase{"OffshoreMetric",
                    3,
                    2,
                    {{481.584, 0.973},
                     {914.4, 1.020},
                     {1828.8, 1.046},
                     {2743.2, 1.258},
                     {3657.6, 1.534},
                     {4267.2, 1.678}},
                    {{481.584, 1.102},
                     {914.4, 1.246},
                     {1828.8, 1.474},
                     {2743.2, 1.678},
                     {3657.6, 1.869},
                     {4267.2, 1.953}},
                    "0.036",
                    "0.060",
                    {{"Casing Seat #1", "785.48", "785.48", "1.05"},
                     {"Casing Seat #2", "2092.36", "2092.36", "1.15"},
                     {"Casing Seat #3", "3335.57", "3335.57", "1.48"},
                     {"Casing Seat #4", "4267.20", "4267.20", "1.72"}},
                    481.584,
                    "457.2",
                    "24.384"},
        TopDownCase{"SecondOffshoreWell",
                    1,
                    1,
                    {{1300, 8.6}, {3000, 9.1}, {6000, 11.2}, {8000, 12.6}},
                    {{1300, 9.8}, {3000, 12.0}, {6000, 14.0}, {8000, 15.5}},
                    "0.3",
                    "0.5",
                    {{"Casing Seat #1", "2660.00", "2660.00", "9.30"},
                     {"Casing Seat #2", "5371.43", "5371.43", "11.06"},
                     {"Casing Seat #3", "8000.00", "8000.00", "12.90"}},
                    1300.0,
                    "1200",
                    "85"},
        TopDownCase{"WeakZone",
                    1,
                    1,
                    {{1000, 9.0}, {5000, 11.0}, {6000, 9.5}, {9000, 11.5}},
                    {{1000, 13.0}, {6000, 15.0}, {6000, 11.0}, {9000, 16.0}},
                    "0.3",
                    "0.5",
                    {{"Casing Seat #1", "6000.00", "6000.00", "11.30"},
                     {"Casing Seat #2", "7050.00", "7050.00", "10.50"},
                     {"Casing Seat #3", "9000.00", "9000.00", "11.80"}},
                    1000.0}),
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
         "takes, fresh water less the kick tolerance, 7.84 ppg: no casing seats are proposed."},
        // A weak zone: the fracture EMW typed twice at 6,000 ft, 14.0 above
        // and 11.2 below, where the pore EMW is 11.0. Below 6,000 ft the
        // hole needs 11.3 and may carry 10.7: no mud drills it (no section
        // above it is proposed at the weak zone's 10.7, under the pore EMW).
        {{{1000, 9.0}, {6000, 11.0}, {9000, 12.0}},
         {{1000, 12.0}, {6000, 14.0}, {6000, 11.2}, {9000, 16.0}},
         "At 6000.00 ft MD the pore EMW plus the trip margin exceeds the fracture EMW less the kick tolerance: no "
         "mud weight drills below it, and no casing seats are proposed."},
    };
    for (const Case& c : cases) {
        PressureGradsState state;
        SetUpSeats(state, 1, "0.3", "0.5");
        Fill(state.m_poreGrid, c.pore);
        Fill(state.m_fracGrid, c.fracture);
        ASSERT_TRUE(CalcSeats(state));
        ExpectNoSeats(state, c.note);
    }
}

TEST(CasingSeatsTest, TopDownReadsTablesTypedOutOfOrder) {
    // The field profile above, typed deepest first: the same staircase.
    PressureGradsState state;
    SetUpSeats(state, 1, "0.3", "0.5");
    Fill(state.m_poreGrid, {{12000, 14.5}, {9000, 12.0}, {1000, 8.6}, {6000, 8.6}});
    Fill(state.m_fracGrid, {{8000, 13.0}, {12000, 17.5}, {1000, 11.0}, {9000, 16.5}, {3000, 14.0}, {6000, 15.2}});
    ASSERT_TRUE(CalcSeats(state));
    EXPECT_EQ(SeatRows(state), (Rows{{"Casing Seat #1", "7411.76", "7411.76", "10.50"},
                                     {"Casing Seat #2", "9240.00", "9240.00", "12.50"},
                                     {"Casing Seat #3", "12000.00", "12000.00", "14.80"}}));
}

TEST(CasingSeatsTest, BottomUpOffshoreSetsNoSeatInTheSeaOrAtTheMudline) {
    // The second offshore well above (mudline 1,285 ft), margins 0, with a
    // sea-water entry of 8.6 ppg typed at the rig floor in the fracture
    // table. The deepest section needs 12.6, which the fracture EMW reaches
    // at 3,000 + 3,000 x 0.6 / 2.0 = 3,900 ft; the next needs the pore EMW
    // there, 9.1 + 2.1 x 900 / 3,000 = 9.73. The fracture curve falls to
    // 9.73 only between the rig floor and 1,300 ft, in the sea (1,224.17
    // ft): that section closes at the mudline, with no shoe.
    PressureGradsState state;
    SetUpSeats(state, 0, "0.0", "0.0");
    state.m_strWaterDepth = "1200";
    state.m_strAirGap = "85";
    Fill(state.m_poreGrid, {{1300, 8.6}, {3000, 9.1}, {6000, 11.2}, {8000, 12.6}});
    Fill(state.m_fracGrid, {{0, 8.6}, {1300, 9.8}, {3000, 12.0}, {6000, 14.0}, {8000, 15.5}});
    ASSERT_TRUE(CalcSeats(state));
    EXPECT_EQ(SeatRows(state), (Rows{{"Casing Seat #1", "3900.00", "3900.00", "9.73"},
                                     {"Casing Seat #2", "8000.00", "8000.00", "12.60"}}));
    ASSERT_FALSE(state.m_casingSeats.empty());
    EXPECT_DOUBLE_EQ(state.m_casingSeats.back().md, -1285.0) << "the staircase closes at the mudline";
    EXPECT_EQ(state.m_strCasingSeatNote, "");
}

TEST(CasingSeatsTest, TablesWithNothingBelowTheSurfaceOrTheMudlineAreSaidInWords) {
    struct Case {
        const char* name;
        int analysis;
        const char* waterDepth;
        std::vector<std::pair<double, double>> pore, fracture;
        const char* kickTolerance;
        const char* note;
    };
    const std::vector<Case> cases{
        {"top down, both tables at the surface only", 1, "0.0", {{0, 8.6}}, {{0, 12.0}}, "0.5",
         "No casing seats: the pore and the fracture tables hold no depth below the surface."},
        {"bottom up, both tables at the surface only", 0, "0.0", {{0, 8.6}}, {{0, 12.0}}, "0.5",
         "No casing seats: the pore table holds no depth below the surface."},
        {"top down, tables above the mudline", 1, "1500", {{0, 8.6}, {1000, 8.6}}, {{0, 12.0}, {1000, 12.0}}, "0.5",
         "No casing seats: the pore and the fracture tables hold no depth below the mudline, 1500.00 ft MD."},
        {"bottom up, tables above the mudline", 0, "1500", {{0, 8.6}, {1000, 8.6}}, {{0, 12.0}, {1000, 12.0}}, "0.5",
         "No casing seats: the pore table holds no depth below the mudline, 1500.00 ft MD."},
        // The pore table starts at 1,000 ft: at the surface it has no entry.
        // A kick tolerance heavier than fresh water leaves the surface hole
        // 8.3454 - 8.5 = -0.1546 ppg, a figure of the typed numbers, shown
        // rounded down as the limit it is.
        {"top down, a kick tolerance heavier than fresh water", 1, "0.0", {{1000, 8.6}, {5000, 12.0}},
         {{0, 20.0}, {5000, 25.0}}, "8.5",
         "No mud weight drills the surface hole: the fracture EMW or fresh water less the kick tolerance leaves it "
         "at most -0.16 ppg, below the trip margin. No casing seats are proposed."},
    };
    for (const Case& c : cases) {
        PressureGradsState state;
        SetUpSeats(state, c.analysis, "0.0", c.kickTolerance);
        state.m_strWaterDepth = c.waterDepth;
        Fill(state.m_poreGrid, c.pore);
        Fill(state.m_fracGrid, c.fracture);
        ASSERT_TRUE(CalcSeats(state)) << c.name;
        EXPECT_EQ(state.m_strCasingSeatNote, c.note) << c.name;
        EXPECT_TRUE(state.m_casingSeats.empty()) << c.name;
        EXPECT_EQ(state.m_casingSeatGrid.Rows(), 1) << c.name << ": headings only";
        EXPECT_EQ(state.m_strCasingSeatNote.find("0.00 ppg"), std::string::npos)
            << c.name << ": no figure from a missing entry";
    }
}

// A pore regression typed as a step at 3,000 ft in a vertical well: 12.0
// ppg above, 9.0 below, then rising to 13.0 at 8,000 ft; fracture 12.5 at
// 1,000 ft to 16.0 at 8,000 ft; trip margin 0.3, kick tolerance 0.5. By
// hand, with z the depth (ft):
//   section 1 from 1,000 ft may carry 12.5 - 0.5 = 12.0 (the fracture
//   rises below it); the pore EMW plus 0.3, 9.3 + 0.0015 (z - 1,000),
//   reaches it at 2,800 ft;
//   section 2 from 2,800 ft may carry 12.0 + 0.0005 x 1,800 = 12.9 and
//   needs 12.3 at the top of the step; below the step the need is 9.3 +
//   0.0008 (z - 3,000), which passes 12.9 at 7,500 ft;
//   section 3 from 7,500 ft needs 13.3 at TD, under 15.25.
// Read with one value at the step (the row above it) the pore curve below
// ran 12.3 + 0.0002 (z - 3,000) and the second shoe came at 6,000 ft.
namespace {

// The seats of the well with the pore step, typed by MD or by TVD (the
// vertical plan gives both alike) and charted by MD or by TVD.
void CalcStepWellSeats(PressureGradsState& state, int analysis, bool typedByTvd, int chartByMd) {
    SetUpSeats(state, analysis, "0.3", "0.5");
    state.m_bDepthByMd = typedByTvd ? 0 : 1;
    state.m_bDepthByTvd = typedByTvd ? 1 : 0;
    state.m_bChartByMd = chartByMd;
    Fill(state.m_poreGrid, {{1000, 9.0}, {3000, 12.0}, {3000, 9.0}, {8000, 13.0}});
    Fill(state.m_fracGrid, {{1000, 12.5}, {8000, 16.0}});
    ASSERT_TRUE(CalcSeats(state));
}

std::string StepWellTrace(bool typedByTvd, int chartByMd) {
    return std::string(typedByTvd ? "typed by TVD" : "typed by MD") + (chartByMd == 1 ? ", MD chart" : ", TVD chart");
}

} // namespace

TEST(CasingSeatsTest, AStepIsReadOnBothSidesOnEitherDepthAxis) {
    const Rows expected{{"Casing Seat #1", "2800.00", "2800.00", "12.00"},
                        {"Casing Seat #2", "7500.00", "7500.00", "12.90"},
                        {"Casing Seat #3", "8000.00", "8000.00", "13.30"}};
    for (bool typedByTvd : {false, true})
        for (int chartByMd : {1, 0}) {
            SCOPED_TRACE(StepWellTrace(typedByTvd, chartByMd));
            PressureGradsState state;
            CalcStepWellSeats(state, 1, typedByTvd, chartByMd);
            EXPECT_EQ(SeatRows(state), expected);
            EXPECT_EQ(state.m_strCasingSeatNote, "");
        }
}

TEST(CasingSeatsTest, TheNoteNamesTheTableAndTheReasonThatHold) {
    struct Case {
        const char* name;
        int analysis;
        int chartByMd;
        double td; // the plan's depth, ft
        std::vector<std::pair<double, double>> pore, fracture;
        const char* note;
    };
    const std::vector<Case> cases{
        // Only the fracture table stops at the surface; the pore table runs
        // on to 5,000 ft.
        {"top down, the fracture table at the surface only", 1, 1, 5000.0, {{0, 8.6}, {5000, 12.0}}, {{0, 12.0}},
         "No casing seats: the fracture table holds no depth below the surface."},
        {"bottom up, the fracture table at the surface only", 0, 1, 5000.0, {{0, 8.6}, {5000, 12.0}}, {{0, 12.0}},
         "No casing seats: the fracture table holds no depth below the surface."},
        // The well ends at 5,000 ft; the pore table starts at 6,000 ft. It
        // has its EMWs: what it lacks is a row the well reaches.
        {"top down on the TVD chart, a pore table below the well", 1, 0, 5000.0, {{6000, 9.0}, {9000, 12.0}},
         {{1000, 12.0}, {9000, 16.0}},
         "No casing seats: the pore table starts at 6000.00 ft MD, below TD at 5000.00 ft MD: the well reaches "
         "none of its rows."},
        {"top down on the MD chart, a pore table below the well", 1, 1, 5000.0, {{6000, 9.0}, {9000, 12.0}},
         {{1000, 12.0}, {9000, 16.0}},
         "No casing seats: the pore table starts at 6000.00 ft MD, below TD at 5000.00 ft MD: the well reaches "
         "none of its rows."},
        // Tables that share no depth: the pore table ends at 3,000 ft, the
        // fracture table starts at 4,000 ft.
        {"top down, tables that do not overlap", 1, 1, 8000.0, {{1000, 9.0}, {3000, 10.0}},
         {{4000, 14.0}, {8000, 16.0}},
         "No casing seats: the pore table ends at 3000.00 ft MD, above the fracture table's first row at 4000.00 "
         "ft MD: no depth has both a pore and a fracture pressure."},
        {"bottom up on the TVD chart, tables that do not overlap", 0, 0, 8000.0, {{1000, 9.0}, {3000, 10.0}},
         {{4000, 14.0}, {8000, 16.0}},
         "No casing seats: the pore table ends at 3000.00 ft TVD, above the fracture table's first row at "
         "4000.00 ft TVD: no depth has both a pore and a fracture pressure."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PressureGradsState state;
        SetUpSeats(state, c.analysis, "0.3", "0.5");
        state.m_bChartByMd = c.chartByMd;
        const std::string td = FormatFixed(c.td, 3);
        state.m_planSurveys[2] = {"2", td, "0", "0", td, "0", "0"};
        Fill(state.m_poreGrid, c.pore);
        Fill(state.m_fracGrid, c.fracture);
        ASSERT_TRUE(CalcCasingSeats(state));
        ExpectNoSeats(state, c.note);
    }
}

// An EMW of 0 or below is no pressure: a stored row holding one is left
// out, and the seats are those of the table without it. Pore 9.0 at 1,000
// ft to 12.0 at 5,000 ft, fracture 12.0 at 1,000 ft rising 1 ppg per 1,000
// ft; trip margin 0.3, kick tolerance 0.5. By hand: the first section may
// carry 11.5, which the pore EMW plus 0.3, 9.3 + 0.00075 (z - 1,000),
// reaches at 3,933.33 ft; the next carries the 12.3 that TD needs.
TEST(CasingSeatsTest, ARowWithoutAPressureIsLeftOut) {
    const Rows toTd{{"Casing Seat #1", "3933.33", "3933.33", "11.50"},
                    {"Casing Seat #2", "5000.00", "5000.00", "12.30"}};
    struct Case {
        const char* name;
        std::vector<std::pair<double, double>> pore, fracture;
    };
    const std::vector<Case> midTable{
        {"no row between", {{1000, 9.0}, {5000, 12.0}}, {{1000, 12.0}, {5000, 16.0}}},
        {"a fracture EMW of 0 mid-table", {{1000, 9.0}, {5000, 12.0}}, {{1000, 12.0}, {3000, 0.0}, {5000, 16.0}}},
        {"a pore EMW of 0 mid-table", {{1000, 9.0}, {3000, 0.0}, {5000, 12.0}}, {{1000, 12.0}, {5000, 16.0}}},
        {"a negative pore EMW mid-table", {{1000, 9.0}, {3000, -2.0}, {5000, 12.0}}, {{1000, 12.0}, {5000, 16.0}}},
    };
    for (const Case& c : midTable) {
        SCOPED_TRACE(c.name);
        PressureGradsState state;
        SetUpSeats(state, 1, "0.3", "0.5");
        Fill(state.m_poreGrid, c.pore);
        Fill(state.m_fracGrid, c.fracture);
        ASSERT_TRUE(CalcSeats(state));
        EXPECT_EQ(SeatRows(state), toTd);
        EXPECT_EQ(state.m_strCasingSeatNote, "");
    }
    // The fracture table ending at 4,600 ft (15.6 ppg) in a well to 5,000
    // ft: the proposal stops there, the second section needing 9.3 +
    // 0.00075 x 3,600 = 12.0. A row of 0 below it, at 5,000 ft, changes
    // nothing (read as 0 ppg, the fracture curve fell below the pore curve
    // and no seat at all was proposed).
    const Rows toTableEnd{{"Casing Seat #1", "3933.33", "3933.33", "11.50"},
                          {"Casing Seat #2", "4600.00", "4600.00", "12.00"}};
    for (bool zeroRow : {false, true}) {
        SCOPED_TRACE(zeroRow ? "a fracture EMW of 0 at the bottom" : "no row below 4,600 ft");
        PressureGradsState state;
        SetUpSeats(state, 1, "0.3", "0.5");
        state.m_planSurveys[2] = {"2", "5000.000", "0", "0", "5000.000", "0", "0"};
        Fill(state.m_poreGrid, {{1000, 9.0}, {5000, 12.0}});
        std::vector<std::pair<double, double>> fracture{{1000, 12.0}, {4600, 15.6}};
        if (zeroRow)
            fracture.push_back({5000, 0.0});
        Fill(state.m_fracGrid, fracture);
        ASSERT_TRUE(CalcCasingSeats(state));
        EXPECT_EQ(SeatRows(state), toTableEnd);
        EXPECT_EQ(state.m_strCasingSeatNote, "The fracture table ends at 4600.00 ft MD, above TD at 5000.00 ft MD: no "
                                             "pressures are known below it, and the proposal stops there.");
    }
}

// The pore regression typed as a step at 3,000 ft above, bottom up. With z
// the depth (ft), the fracture EMW less the kick tolerance is 12.5 - 0.5 +
// 3.5 (z - 1,000) / 7,000 = 12.0 + 0.0005 (z - 1,000) from 1,000 ft down;
// the table gives no fracture EMW above 1,000 ft. By hand:
//   section 1 from 8,000 ft: the highest pore EMW above it, 13.0 at 8,000
//   ft, plus 0.3: 13.30; 12.0 + 0.0005 (z - 1,000) = 13.3 at z = 3,600 ft;
//   section 2 from 3,600 ft: the pore EMW there is 9.0 + 4.0 x 600 / 5,000
//   = 9.48, but the hole above it holds the 12.0 above the step: 12.30.
//   The fracture EMW less the kick tolerance is 12.0 at 1,000 ft, under
//   that mud: the section stops where it is 12.3, 1,000 + 0.3 / 0.0005 =
//   1,600 ft (it ran to the surface when the search went on from the row
//   where the last one ended, which lay above the crossing);
//   section 3 from 1,600 ft: pore 9.0 + 3.0 x 600 / 2,000 = 9.90, plus 0.3:
//   10.20, under the 12.0 the fracture curve holds from 1,000 ft down: to
//   the surface.
TEST(CasingSeatsTest, BottomUpSearchesTheWholeFractureCurveAboveEachSection) {
    const Rows expected{{"Casing Seat #1", "1600.00", "1600.00", "10.20"},
                        {"Casing Seat #2", "3600.00", "3600.00", "12.30"},
                        {"Casing Seat #3", "8000.00", "8000.00", "13.30"}};
    for (bool typedByTvd : {false, true})
        for (int chartByMd : {1, 0}) {
            SCOPED_TRACE(StepWellTrace(typedByTvd, chartByMd));
            PressureGradsState state;
            CalcStepWellSeats(state, 0, typedByTvd, chartByMd);
            EXPECT_EQ(SeatRows(state), expected);
            EXPECT_EQ(state.m_strCasingSeatNote, "");
            ASSERT_EQ(state.m_casingSeats.size(), 6u);
            EXPECT_DOUBLE_EQ(state.m_casingSeats.back().md, 0.0) << "the last section runs to the surface";
        }
}

// A fracture table of four rows whose crossings come, section by section,
// one bracket higher each time: the search that went on from the row where
// the last one ended found them too, and the seats stay as they were. Pore
// 7.0 ppg at 1,000 ft, 8.0 at 5,000, 12.0 at 9,000, 14.5 at 12,000;
// fracture 12.0, 13.5, 15.5 and 17.0 at the same depths; trip 0.3, kick
// 0.5, so the fracture EMW less the kick tolerance is 11.5, 13.0, 15.0 and
// 16.5. By hand:
//   section 1 from 12,000 ft: 14.5 + 0.3 = 14.80; still 15.0 at 9,000 ft,
//   then 13.0 + 2.0 (z - 5,000) / 4,000 = 14.8 at z = 8,600 ft;
//   section 2 from 8,600 ft: 8.0 + 4.0 x 3,600 / 4,000 = 11.60, plus 0.3:
//   11.90; at least 13.0 from 5,000 ft down, then 11.5 + 1.5 (z - 1,000) /
//   4,000 = 11.9 at z = 1,000 + 4,000 x 0.4 / 1.5 = 2,066.67 ft;
//   section 3 from 2,066.67 ft: pore 7.0 + 1.0 x 1,066.67 / 4,000 = 7.27,
//   under fresh water: 8.3454 + 0.3 = 8.65, under 11.5: to the surface.
TEST(CasingSeatsTest, BottomUpThroughAFractureTableOfManyRows) {
    PressureGradsState state;
    SetUpSeats(state, 0, "0.3", "0.5");
    Fill(state.m_poreGrid, {{1000, 7.0}, {5000, 8.0}, {9000, 12.0}, {12000, 14.5}});
    Fill(state.m_fracGrid, {{1000, 12.0}, {5000, 13.5}, {9000, 15.5}, {12000, 17.0}});
    ASSERT_TRUE(CalcSeats(state));
    EXPECT_EQ(SeatRows(state), (Rows{{"Casing Seat #1", "2066.67", "2066.67", "8.65"},
                                     {"Casing Seat #2", "8600.00", "8600.00", "11.90"},
                                     {"Casing Seat #3", "12000.00", "12000.00", "14.80"}}));
    EXPECT_EQ(state.m_strCasingSeatNote, "");
}

namespace {

// A table of rows (MD, TVD, EMW) as the window holds it for a deviated well.
void FillAlong(GridModel& grid, const std::vector<std::vector<double>>& rows) {
    grid.SetRows(static_cast<int>(rows.size()) + 2);
    for (int r = 1; r <= static_cast<int>(rows.size()); ++r) {
        const double md = rows[r - 1][0], tvd = rows[r - 1][1], emw = rows[r - 1][2];
        grid.SetTextMatrix(r, 1, FormatFixed(md, 3));
        grid.SetTextMatrix(r, 2, FormatFixed(tvd, 3));
        grid.SetTextMatrix(r, 3, FormatFixed(0.052 * tvd * emw, 3));
        grid.SetTextMatrix(r, 4, FormatFixed(emw, 3));
    }
}

} // namespace

// The same prognosis, typed by TVD, in a deviated well: vertical to 1,800
// ft, built at 6 deg per 100 ft to 60 deg at 2,800 ft MD, then a 60 deg
// tangent to TD at 13,546.014 ft MD. The build's radius is 1,000 / (pi / 3)
// = 954.930 ft, so the end of the build lies at 1,800 + 954.930 x sin 60 =
// 2,626.993 ft TVD; on the tangent each foot along the hole is cos 60 = 0.5
// ft deeper. The seats stand at the TVDs worked above, 1,600, 3,600 and
// 8,000 ft, on the MD chart as on the TVD chart: 1,600 ft is in the
// vertical hole (MD 1,600), 3,600 ft on the tangent at MD 2,800 + 2 x
// (3,600 - 2,626.993) = 4,746.01 ft, TD at 2,800 + 2 x (8,000 - 2,626.993)
// = 13,546.01 ft.
TEST(CasingSeatsTest, BottomUpInADeviatedWell) {
    const Rows expected{{"Casing Seat #1", "1600.00", "1600.00", "10.20"},
                        {"Casing Seat #2", "4746.01", "3600.00", "12.30"},
                        {"Casing Seat #3", "13546.01", "8000.00", "13.30"}};
    for (int chartByMd : {1, 0}) {
        SCOPED_TRACE(chartByMd == 1 ? "MD chart" : "TVD chart");
        PressureGradsState state;
        SetUpSeats(state, 0, "0.3", "0.5");
        const SurveyTableRow headings{"", "MD", "Inc", "Azi", "TVD", "N", "E"};
        state.m_planSurveys = {headings,
                               {"1", "0", "0", "0", "0", "0", "0"},
                               {"2", "1800", "0", "0", "1800", "0", "0"},
                               {"3", "2800", "60", "0", "2626.9933", "0", "0"},
                               {"4", "13546.014", "60", "0", "8000.0003", "0", "0"}};
        state.m_bDepthByMd = 0;
        state.m_bDepthByTvd = 1;
        state.m_bChartByMd = chartByMd;
        FillAlong(state.m_poreGrid,
                  {{1000, 1000, 9.0}, {3546.013, 3000, 12.0}, {3546.013, 3000, 9.0}, {13546.013, 8000, 13.0}});
        FillAlong(state.m_fracGrid, {{1000, 1000, 12.5}, {13546.013, 8000, 16.0}});
        ASSERT_TRUE(CalcCasingSeats(state));
        EXPECT_EQ(SeatRows(state), expected);
        EXPECT_EQ(state.m_strCasingSeatNote, "");
    }
}

// Where bottom up cannot go on. Trip 0.3, kick 0.5.
// - The curves cross: pore + trip 8.9 + 1.35e-3 (z - 1,000) meets fracture
//   - kick 11.5 + 0.55e-3 (z - 1,000) at 1,000 + 2.6 / 0.8e-3 = 4,250 ft,
//   as top down says.
// - A depleted zone below a pore peak: pore 9.0, 12.0, 9.0, 10.0 ppg at
//   1,000, 3,000, 4,000 and 9,000 ft; fracture 13.5, 14.5, 11.0 and 15.0 at
//   1,000, 5,000, 6,000 and 9,000 ft. Section 1 from 9,000 ft carries the
//   12.0 above it plus 0.3, 12.30, which the fracture less the kick, 10.5 +
//   4.0 (z - 6,000) / 3,000, holds up to 7,350 ft. Above 7,350 ft the hole
//   still needs 12.30 (the 12.0 at 3,000 ft lies above it) while the
//   fracture less the kick falls under it: no section above is proposed.
TEST(CasingSeatsTest, BottomUpSaysWhereItStops) {
    struct Case {
        const char* name;
        std::vector<std::pair<double, double>> pore, fracture;
        Rows seats;
        const char* note;
    };
    const std::vector<Case> cases{
        {"the curves cross",
         {{1000, 8.6}, {5000, 14.0}},
         {{1000, 12.0}, {5000, 14.2}},
         {},
         "At 4250.00 ft MD the pore EMW plus the trip margin exceeds the fracture EMW less the kick tolerance: no "
         "mud weight drills below it, and no casing seats are proposed."},
        {"a depleted zone below a pore peak",
         {{1000, 9.0}, {3000, 12.0}, {4000, 9.0}, {9000, 10.0}},
         {{1000, 13.5}, {5000, 14.5}, {6000, 11.0}, {9000, 15.0}},
         {{"Casing Seat #1", "9000.00", "9000.00", "12.30"}},
         "Above 7350.00 ft MD the open hole needs 12.30 ppg, the highest pore EMW above it plus the trip margin, "
         "and the fracture EMW less the kick tolerance falls under it just above that depth: the proposal stops "
         "there."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PressureGradsState state;
        SetUpSeats(state, 0, "0.3", "0.5");
        Fill(state.m_poreGrid, c.pore);
        Fill(state.m_fracGrid, c.fracture);
        ASSERT_TRUE(CalcSeats(state));
        EXPECT_EQ(SeatRows(state), c.seats);
        EXPECT_EQ(state.m_strCasingSeatNote, c.note);
    }
}

// Both ways, over wells of several shapes and several margins, every
// section proposed is checked against the tables read independently every
// 5 ft down its open hole (and a hundredth of a foot inside either end):
// the mud weighs at least the pore EMW plus the trip margin and at most the
// fracture EMW less the kick tolerance wherever the fracture table gives
// one. Sections follow one another without a gap, and a proposal that says
// nothing covers the hole from the surface to the deepest depth.
TEST(CasingSeatsTest, EverySectionHoldsItsOpenHoleBetweenTheCurves) {
    struct Shape {
        const char* name;
        std::vector<std::pair<double, double>> pore, fracture;
    };
    std::vector<std::pair<double, double>> smoothPore, smoothFracture;
    // Rounded to the three decimals the tables are typed with.
    const auto typed = [](double emw) { return std::round(emw * 1000.0) / 1000.0; };
    for (int i = 1; i <= 12; ++i) {
        const double z = 1000.0 * i, x = z / 12000.0;
        smoothPore.push_back({z, typed(8.6 + 5.0 * x * x)});
        smoothFracture.push_back({z, typed(11.0 + 6.0 * std::sqrt(x))});
    }
    const std::vector<Shape> shapes{
        {"a pore step", {{1000, 9.0}, {3000, 12.0}, {3000, 9.0}, {8000, 13.0}}, {{1000, 12.5}, {8000, 16.0}}},
        {"normal pressure over a ramp", {{1000, 7.0}, {6000, 7.0}, {10000, 12.0}}, {{1000, 10.0}, {10000, 15.0}}},
        {"four fracture rows",
         {{1000, 8.6}, {5000, 8.6}, {9000, 12.0}, {12000, 14.5}},
         {{1000, 12.0}, {5000, 13.5}, {9000, 15.5}, {12000, 17.0}}},
        {"a depleted zone",
         {{1000, 8.6}, {6000, 8.6}, {9000, 12.0}, {12000, 14.5}},
         {{1000, 11.0}, {3000, 14.0}, {6000, 15.2}, {8000, 13.0}, {9000, 16.5}, {12000, 17.5}}},
        {"a fracture step down",
         {{1000, 9.0}, {5000, 11.0}, {6000, 9.5}, {9000, 11.5}},
         {{1000, 13.0}, {6000, 15.0}, {6000, 11.0}, {9000, 16.0}}},
        {"a pore peak", {{1000, 9.0}, {3000, 12.5}, {4000, 10.0}, {8000, 13.0}}, {{1000, 13.0}, {8000, 16.5}}},
        {"tables from the surface", {{0, 8.6}, {6000, 9.0}, {10000, 13.0}}, {{0, 10.0}, {3000, 13.0}, {10000, 16.5}}},
        {"smooth curves", smoothPore, smoothFracture},
    };
    const std::vector<std::pair<const char*, const char*>> margins{{"0.0", "0.0"}, {"0.3", "0.5"}, {"0.5", "1.0"}};
    for (const Shape& shape : shapes)
        for (const auto& [tripText, kickText] : margins)
            for (int analysis : {0, 1})
                for (int chartByMd : {1, 0}) {
                    SCOPED_TRACE(std::string(shape.name) + ", trip " + tripText + ", kick " + kickText +
                                 (analysis == 0 ? ", bottom up" : ", top down") +
                                 (chartByMd == 1 ? ", MD chart" : ", TVD chart"));
                    PressureGradsState state;
                    SetUpSeats(state, analysis, tripText, kickText);
                    state.m_bChartByMd = chartByMd;
                    Fill(state.m_poreGrid, shape.pore);
                    Fill(state.m_fracGrid, shape.fracture);
                    ASSERT_TRUE(CalcSeats(state));
                    const double trip = CAtof(tripText), kick = CAtof(kickText);
                    const auto& points = state.m_casingSeats;
                    ASSERT_EQ(points.size() % 2, 0u);
                    const double firstFracture = shape.fracture.front().first;
                    for (std::size_t i = 0; i < points.size(); i += 2) {
                        const double a = -points[i].md, b = -points[i + 1].md, mud = points[i].emw;
                        ASSERT_EQ(points[i + 1].emw, mud);
                        const double top = std::min(a, b), bottom = std::max(a, b);
                        if (i > 0) {
                            EXPECT_EQ(-points[i].md, -points[i - 1].md) << "sections follow one another";
                        }
                        std::vector<double> depths{top + 0.01, bottom - 0.01};
                        for (double z = std::ceil(top / 5.0) * 5.0; z < bottom; z += 5.0)
                            if (z > top)
                                depths.push_back(z);
                        for (const double z : depths) {
                            EXPECT_LE(CurveAt(shape.pore, trip, z), mud + 1e-6)
                                << "section " << i / 2 + 1 << " at " << z << " ft";
                            if (z >= firstFracture) {
                                EXPECT_GE(CurveAt(shape.fracture, -kick, z), mud - 1e-6)
                                    << "section " << i / 2 + 1 << " at " << z << " ft";
                            }
                        }
                    }
                    if (state.m_strCasingSeatNote.empty()) {
                        ASSERT_FALSE(points.empty());
                        const double deepest = std::max(shape.pore.back().first, shape.fracture.back().first);
                        const double shallowEnd = analysis == 0 ? -points.back().md : -points.front().md;
                        const double deepEnd = analysis == 0 ? -points.front().md : -points.back().md;
                        EXPECT_NEAR(deepEnd, deepest, 1e-6);
                        // Bottom up closes at the surface; top down starts
                        // there, or where both tables start below it.
                        const double firstRows = std::max(shape.pore.front().first, shape.fracture.front().first);
                        const bool belowSurface = std::min(shape.pore.front().first, firstFracture) > 0.0;
                        EXPECT_NEAR(shallowEnd, analysis == 1 && belowSurface ? firstRows : 0.0, 1e-6);
                    }
                }
}

TEST(CasingSeatsTest, ASectionsMudIsShownRoundedUpNeverUnderWhatTheHoleNeeds) {
    // In sg: pore 1.05 to 6,000 ft rising to 1.5326 at 10,000 ft, trip
    // margin 0.03: the deepest section needs 1.5326 + 0.03 = 1.5626 sg,
    // shown 1.57 (a mud mixed to 1.56 would stand under it). Fracture 1.40
    // at 1,000 ft rising to 1.90 at 10,000 ft, no kick tolerance: its shoe
    // goes where 1.40 + 0.5 x (d - 1,000) / 9,000 = 1.5626, d = 3,926.80
    // ft; the hole above needs 1.05 + 0.03 = 1.08 sg. The value behind the
    // text, which the chart draws, stays 1.5626.
    PressureGradsState state;
    SetUpSeats(state, 0, "0.03", "0.0", 2);
    Fill(state.m_poreGrid, {{1000, 1.05}, {6000, 1.05}, {10000, 1.5326}}, 4);
    Fill(state.m_fracGrid, {{1000, 1.40}, {10000, 1.90}}, 4);
    ASSERT_TRUE(CalcSeats(state));
    EXPECT_EQ(SeatRows(state), (Rows{{"Casing Seat #1", "3926.80", "3926.80", "1.08"},
                                     {"Casing Seat #2", "10000.00", "10000.00", "1.57"}}));
    ASSERT_FALSE(state.m_casingSeats.empty());
    EXPECT_NEAR(state.m_casingSeats.front().emw, 1.5626, 1e-12);
}
