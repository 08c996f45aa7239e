// The pore and fracture prognosis read along wells of every shape: tables
// typed by MD read by MD in MD order, tables typed by TVD read at the TVD of
// the depth asked with their rows below TD's TVD counting, and a hole
// without a listing taken as vertical. Every expected value is worked by
// hand from the well's geometry (build-and-hold arcs: TVD = KOP + R sin(inc)
// + tangent x cos(inc), R = 18,000 / (pi x build rate per 100 ft)).
#include "base/DepthPlacement.h"
#include "engines/hydraulics/PressurePrognosis.h"

#include "base/LocaleFreeNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double kDeg = std::numbers::pi / 180.0;

std::string Text(double value) { return FormatFixed(value, 6); }

// A listing from (MD, inclination, TVD) stations in one plane.
SurveyTable Listing(const std::vector<std::vector<double>>& stations) {
    SurveyTable table{{"", "MD", "Inc", "Azi", "TVD", "N", "E"}};
    int n = 1;
    for (const std::vector<double>& s : stations)
        table.push_back({std::to_string(n++), Text(s[0]), Text(s[1]), "0", Text(s[2]), "0", "0"});
    return table;
}

// A table of rows {MD or "", TVD or "", EMW} as the window keeps it.
GridStringTable Table(const std::vector<std::vector<std::string>>& rows) {
    GridStringTable table{{}};
    for (const std::vector<std::string>& r : rows)
        table.push_back({"", r[0], r[1], "", r[2]});
    table.push_back({"", "", "", "", ""}); // the blank entry row
    return table;
}

using Curve = PressurePrognosis::Curve;

// The toe-up lateral: vertical to 5,000 ft, 3 deg/100 ft to 92 deg at
// 8,066.67 ft MD, on at 92 deg to TD 14,000 ft. R = 1,909.859 ft.
// The shoe at 7,500 ft MD, 75 deg: TVD 5,000 + R sin 75 = 6,844.78 ft.
// End of build 5,000 + R sin 92 = 6,908.70 ft; TD 6,908.70 + 5,933.33 x
// cos 92 = 6,701.63 ft, above the shoe.
constexpr double kToeUpRadius = 18000.0 / std::numbers::pi / 3.0;
const double kToeUpShoeTvd = 5000.0 + kToeUpRadius * std::sin(75.0 * kDeg);
const double kToeUpEndOfBuildTvd = 5000.0 + kToeUpRadius * std::sin(92.0 * kDeg);
const double kToeUpTdTvd = kToeUpEndOfBuildTvd + (14000.0 - 8066.0 - 2.0 / 3.0) * std::cos(92.0 * kDeg);

SurveyTable ToeUpListing() {
    return Listing({{0, 0, 0}, {5000, 0, 5000}, {8066.0 + 2.0 / 3.0, 92, kToeUpEndOfBuildTvd}, {14000, 92, kToeUpTdTvd}});
}

TEST(PressurePrognosisTest, TheToeUpWellsPathIsWorkedByHand) {
    EXPECT_NEAR(kToeUpShoeTvd, 6844.78, 0.005);
    EXPECT_NEAR(kToeUpTdTvd, 6701.63, 0.005);
    const PrognosisPath path(ToeUpListing(), kDepthToleranceFeet);
    double tvd = 0.0, inclination = 0.0;
    ASSERT_TRUE(path.At(7500.0, tvd, inclination));
    EXPECT_NEAR(tvd, kToeUpShoeTvd, 1e-6);
    EXPECT_NEAR(inclination, 75.0, 1e-6);
    double deepest = 0.0;
    ASSERT_TRUE(path.DeepestTvd(deepest));
    EXPECT_NEAR(deepest, 5000.0 + kToeUpRadius, 0.01) << "at 90 deg, 8,000 ft MD";
}

TEST(PressurePrognosisTest, ATableTypedByMdIsReadByMdInAToeUpWell) {
    // Rows at 2,000, 7,500 and 14,000 ft MD with the TVDs the window
    // computes for them: 14,000 ft lies above 7,500 ft by TVD. Read by MD
    // the shoe's row gives its own 15.0 and 9.6 ppg; half way along the
    // lateral (10,750 ft) 15.0 + 1.5 x 0.5 = 15.75 ppg.
    const GridStringTable fracture = Table({{"2000", "2000.00", "13.0"},
                                            {"7500", "6844.78", "15.0"},
                                            {"14000", "6701.63", "16.5"}});
    const GridStringTable pore = Table({{"2000", "2000.00", "8.8"},
                                        {"7500", "6844.78", "9.6"},
                                        {"14000", "6701.63", "10.8"}});
    {
        const PressurePrognosis prognosis(pore, fracture, false, ToeUpListing(), kDepthToleranceFeet);
        EXPECT_NEAR(prognosis.FractureAtMd(7500.0), 15.0, 1e-12);
        EXPECT_NEAR(prognosis.PoreAtMd(7500.0), 9.6, 1e-12);
        EXPECT_NEAR(prognosis.FractureAtMd(10750.0), 15.75, 1e-12);
        EXPECT_NEAR(prognosis.PoreAtMd(14000.0), 10.8, 1e-12);
        EXPECT_NEAR(prognosis.FractureAtMd(1000.0), 6.5, 1e-12) << "from 0 at the surface";
        EXPECT_EQ(prognosis.FractureAtMd(14000.5), kPrognosisMissing) << "below the deepest row";
        // At the shoe's TVD the first MD that reaches it is the shoe.
        EXPECT_NEAR(prognosis.AtTvd(Curve::Fracture, kToeUpShoeTvd), 15.0, 1e-6);
        double md = 0.0, tvd = 0.0;
        ASSERT_TRUE(prognosis.Td(md, tvd));
        EXPECT_EQ(md, 14000.0);
        EXPECT_NEAR(tvd, kToeUpTdTvd, 1e-6);
    }
}

// The metric deviated well: vertical to 1,500 m, 0.9 deg/30 m (R =
// 1,909.859 m) through 30 deg at the shoe, 2,500 m MD, to 60 deg at
// 3,500 m, on at 60 deg to TD 4,400 m. Shoe TVD 1,500 + R sin 30 =
// 2,454.93 m; end of build 1,500 + R sin 60 = 3,153.99 m; TD 3,153.99 +
// 900 cos 60 = 3,603.99 m. The prognosis is typed by TVD from 500 m to
// 3,750 m, 146.02 m below TD's TVD.
constexpr double kMetricRadius = 1.0 / (0.03 * kDeg);
const double kMetricShoeTvd = 1500.0 + kMetricRadius * std::sin(30.0 * kDeg);
const double kMetricEndOfBuildTvd = 1500.0 + kMetricRadius * std::sin(60.0 * kDeg);
const double kMetricTdTvd = kMetricEndOfBuildTvd + 900.0 * 0.5;

SurveyTable MetricListing() {
    return Listing({{0, 0, 0}, {1500, 0, 1500}, {2500, 30, kMetricShoeTvd}, {3500, 60, kMetricEndOfBuildTvd},
                    {4400, 60, kMetricTdTvd}});
}

TEST(PressurePrognosisTest, ATableTypedByTvdIsReadAtTheTvdWithRowsBelowTd) {
    EXPECT_NEAR(kMetricShoeTvd, 2454.93, 0.005);
    EXPECT_NEAR(kMetricTdTvd, 3603.99, 0.005);
    // Pore 1.03, 1.08, 1.15, 1.30 sg and fracture 1.45, 1.60, 1.75, 1.90 sg
    // at 500, 2,000, 3,000 and 3,750 m TVD; the deepest rows have no MD.
    const GridStringTable pore = Table({{"500.00", "500", "1.03"},
                                        {"2091.00", "2000", "1.08"},
                                        {"3153.00", "3000", "1.15"},
                                        {"", "3750", "1.30"}});
    const GridStringTable fracture = Table({{"500.00", "500", "1.45"},
                                            {"2091.00", "2000", "1.60"},
                                            {"3153.00", "3000", "1.75"},
                                            {"", "3750", "1.90"}});
    const PressurePrognosis prognosis(pore, fracture, true, MetricListing(), kDepthToleranceFeet);
    // At TD, 3,603.99 m TVD: pore 1.15 + 0.15 x 603.99 / 750 = 1.2708 sg.
    const double poreAtTd = 1.15 + 0.15 * (kMetricTdTvd - 3000.0) / 750.0;
    EXPECT_NEAR(poreAtTd, 1.2708, 0.00005);
    EXPECT_NEAR(prognosis.PoreAtMd(4400.0), poreAtTd, 1e-9);
    // At the shoe, 2,454.93 m TVD: fracture 1.60 + 0.15 x 454.93 / 1,000.
    EXPECT_NEAR(prognosis.FractureAtMd(2500.0), 1.60 + 0.15 * (kMetricShoeTvd - 2000.0) / 1000.0, 1e-9);
    EXPECT_NEAR(prognosis.AtTvd(Curve::Pore, 3700.0), 1.15 + 0.15 * 700.0 / 750.0, 1e-12) << "below TD's TVD";
    EXPECT_EQ(prognosis.AtTvd(Curve::Pore, 3760.0), kPrognosisMissing);
    // Along the hole the curve is known to TD, and ends there.
    EXPECT_EQ(prognosis.KnownDownTo(Curve::Pore, 2500.0, 4400.0), 4400.0);
    const std::vector<PrognosisPoint> line = prognosis.AlongHole(Curve::Fracture, 500.0, 4400.0);
    ASSERT_FALSE(line.empty());
    EXPECT_EQ(line.back().md, 4400.0);
    EXPECT_NEAR(line.back().emw, 1.75 + 0.15 * (kMetricTdTvd - 3000.0) / 750.0, 1e-9);
    // The line crosses the 3,000 m row where the path does: in the build,
    // sin(inc) = 1,500 / R, inc = 51.71 deg, MD 1,500 + inc / 0.03.
    const double crossing = 1500.0 + std::asin(1500.0 / kMetricRadius) / kDeg / 0.03;
    bool found = false;
    for (const PrognosisPoint& p : line)
        if (std::fabs(p.md - crossing) < 1e-4) {
            found = true;
            EXPECT_NEAR(p.emw, 1.75, 1e-7);
        }
    EXPECT_TRUE(found) << crossing;
    // Straight pieces between the points follow the curve within a ten
    // thousandth of an sg everywhere along the build.
    for (size_t i = 1; i < line.size(); ++i) {
        const double mid = 0.5 * (line[i - 1].md + line[i].md);
        EXPECT_NEAR(0.5 * (line[i - 1].emw + line[i].emw), prognosis.FractureAtMd(mid), 1e-4) << mid;
    }
}

TEST(PressurePrognosisTest, WithoutAListingTheHoleIsVertical) {
    const GridStringTable pore = Table({{"", "1000", "9.0"}, {"", "3000", "11.0"}});
    const PressurePrognosis prognosis(pore, pore, true, SurveyTable{}, kDepthToleranceFeet);
    EXPECT_TRUE(prognosis.Path().Vertical());
    EXPECT_NEAR(prognosis.PoreAtMd(2000.0), 10.0, 1e-12);
    EXPECT_NEAR(prognosis.AtTvd(Curve::Pore, 2000.0), 10.0, 1e-12);
    double md = 0.0, tvd = 0.0;
    ASSERT_TRUE(prognosis.Td(md, tvd));
    EXPECT_EQ(md, 3000.0);
    EXPECT_EQ(tvd, 3000.0);
}

TEST(PressurePrognosisTest, ATableTypedByMdEndingAboveTdEndsItsLineThere) {
    const GridStringTable fracture = Table({{"2000", "", "13.0"}, {"9000", "", "16.0"}});
    const PressurePrognosis prognosis(fracture, fracture, false, ToeUpListing(), kDepthToleranceFeet);
    EXPECT_EQ(prognosis.KnownDownTo(Curve::Fracture, 7500.0, 14000.0), 9000.0);
    const std::vector<PrognosisPoint> line = prognosis.AlongHole(Curve::Fracture, 2000.0, 14000.0);
    ASSERT_EQ(line.size(), 2u);
    EXPECT_EQ(line.back().md, 9000.0);
}

// A prognosis typed by TVD in the toe-up well, its deepest row at 6,800 ft
// TVD: between TD's TVD and the 6,909.86 ft the hole reaches at 90 deg.
// The path goes down through 6,800 ft in the build, where sin(inc) =
// 1,800 / R (inc 70.47 deg, MD 5,000 + inc / 3 x 100 = 7,349.06 ft), and
// comes back up through it on the 92 deg lateral, 108.70 / sin 2 deg =
// 3,114.54 ft past the end of the build (11,181.21 ft). Below the row
// nothing is known; on the lateral above it the table is read again at
// each depth's TVD.
TEST(PressurePrognosisTest, ATableTypedByTvdInAToeUpWellIsUnknownWhereTheHoleDipsBelowIt) {
    const GridStringTable table = Table({{"", "2000", "13.0"}, {"", "6800", "15.0"}});
    const PressurePrognosis prognosis(table, table, true, ToeUpListing(), kDepthToleranceFeet);
    const double down = 5000.0 + std::asin(1800.0 / kToeUpRadius) / kDeg / 3.0 * 100.0;
    const double endOfBuild = 8066.0 + 2.0 / 3.0;
    const double up = endOfBuild + (kToeUpEndOfBuildTvd - 6800.0) / std::sin(2.0 * kDeg);
    EXPECT_NEAR(down, 7349.06, 0.005);
    EXPECT_NEAR(up, 11181.21, 0.005);
    const std::vector<double> crossings = prognosis.Path().MdsAtTvd(6800.0, 0.0, 14000.0);
    ASSERT_EQ(crossings.size(), 2u);
    EXPECT_NEAR(crossings[0], down, 1e-6);
    // The listing's TVDs hold six decimals: 5e-7 ft on a 2 deg slope.
    EXPECT_NEAR(crossings[1], up, 1e-4);
    double md = 0.0;
    ASSERT_TRUE(prognosis.Path().FirstMdAt(6800.0, md));
    EXPECT_NEAR(md, down, 1e-6);
    // Known from the surface down to where the hole first passes the row
    // and the 5 mm within which a depth meets it (0.016404 ft of TVD,
    // 0.016404 / cos 70.47 deg = 0.0491 ft of MD), not on to TD, whose TVD
    // lies within the table again.
    EXPECT_NEAR(prognosis.KnownDownTo(Curve::Pore, 2000.0, 14000.0),
                down + 0.005 / 0.3048 / std::cos(70.47 * kDeg), 0.002);
    // At 90 deg (8,000 ft MD, 6,909.86 ft TVD) the row is 109.86 ft above.
    EXPECT_EQ(prognosis.PoreAtMd(8000.0), kPrognosisMissing);
    // At TD, 6,701.63 ft TVD: 13.0 + 2.0 x 4,701.63 / 4,800.
    EXPECT_NEAR(prognosis.PoreAtMd(14000.0), 13.0 + 2.0 * (kToeUpTdTvd - 2000.0) / 4800.0, 1e-9);
    // The line along the hole leaves out the stretch below the row.
    for (const PrognosisPoint& point : prognosis.AlongHole(Curve::Fracture, 2000.0, 14000.0))
        EXPECT_FALSE(point.md > down + 1e-4 && point.md < up - 1e-4) << point.md;
}

// A listing that starts below the surface: its first station at 5,000 ft
// MD, vertical, then 3 deg/100 ft to 30 deg at 6,000 ft (TVD 5,000 + R sin
// 30 = 5,954.93 ft). Above the first station the hole is vertical. The
// prognosis typed by TVD, 9 ppg at 1,000 ft and 12 ppg at 8,000 ft.
TEST(PressurePrognosisTest, AListingStartingBelowTheSurfaceIsVerticalAboveItsFirstStation) {
    const double shoeTvd = 5000.0 + kToeUpRadius * 0.5;
    EXPECT_NEAR(shoeTvd, 5954.93, 0.005);
    const GridStringTable table = Table({{"", "1000", "9.0"}, {"", "8000", "12.0"}});
    const PressurePrognosis prognosis(table, table, true, Listing({{5000, 0, 5000}, {6000, 30, shoeTvd}}), kDepthToleranceFeet);
    EXPECT_NEAR(prognosis.PoreAtMd(3000.0), 9.0 + 3.0 * 2000.0 / 7000.0, 1e-9);
    EXPECT_NEAR(prognosis.FractureAtMd(6000.0), 9.0 + 3.0 * (shoeTvd - 1000.0) / 7000.0, 1e-9);
    double md = 0.0;
    ASSERT_TRUE(prognosis.FirstRowMd(Curve::Pore, md));
    EXPECT_NEAR(md, 1000.0, 1e-9);
    double tdMd = 0.0, tdTvd = 0.0;
    ASSERT_TRUE(prognosis.Td(tdMd, tdTvd));
    EXPECT_EQ(tdMd, 6000.0);
    EXPECT_NEAR(tdTvd, shoeTvd, 1e-6);
}

// A sweep of the hold inclination from 0 to 95 deg, in feet and in metres:
// vertical to 1,000, a build of 3 deg per 100 ft (per 30.48 m) to the hold,
// on to 10,000 MD. The prognosis typed by TVD, 9 ppg at 1,000 and 19 ppg at
// 20,000 (the lower row below every well of the sweep), read at TD equals
// the table at TD's TVD worked by hand.
TEST(PressurePrognosisTest, ASweepOfHoldInclinationsReadsAtTheTvdWorkedByHand) {
    for (double unit : {1.0, 0.3048}) {
        const double radius = 18000.0 / std::numbers::pi / 3.0 * unit;
        for (double hold : {0.0, 15.0, 30.0, 45.0, 60.0, 75.0, 89.0, 90.0, 92.0, 95.0}) {
            SCOPED_TRACE(std::to_string(hold) + " deg, unit " + std::to_string(unit));
            const double kop = 1000.0 * unit, td = 10000.0 * unit;
            const double endOfBuild = kop + hold / 3.0 * 100.0 * unit;
            const double endTvd = kop + radius * std::sin(hold * kDeg);
            const double tdTvd = endTvd + (td - endOfBuild) * std::cos(hold * kDeg);
            const SurveyTable listing =
                hold == 0.0 ? Listing({{0, 0, 0}, {td, 0, td}})
                            : Listing({{0, 0, 0}, {kop, 0, kop}, {endOfBuild, hold, endTvd}, {td, hold, tdTvd}});
            const GridStringTable table =
                Table({{"", Text(1000.0 * unit), "9.0"}, {"", Text(20000.0 * unit), "19.0"}});
            const PressurePrognosis prognosis(table, table, true, listing, kDepthToleranceFeet);
            const double expected = 9.0 + 10.0 * (tdTvd - 1000.0 * unit) / (19000.0 * unit);
            EXPECT_NEAR(prognosis.PoreAtMd(td), expected, 1e-9);
            // Half way round the build: inc = hold / 2.
            if (hold > 0.0) {
                const double midTvd = kop + radius * std::sin(hold / 2.0 * kDeg);
                EXPECT_NEAR(prognosis.FractureAtMd(kop + hold / 6.0 * 100.0 * unit),
                            9.0 + 10.0 * (midTvd - 1000.0 * unit) / (19000.0 * unit), 1e-9);
            }
        }
    }
}

// ---- Steps: a depth typed twice ----------------------------------------------------
// Fracture 13.0 ppg at 2,000, then a leak-off step at the 8,000 shoe, then
// 16.0 at 12,000 (by MD); pore 9.0 at 2,000, a step at 8,000, 10.0 at
// 12,000. A step reads, at its depth: above it the first row, in the open
// hole below a shoe the second, anywhere else the lower fracture and the
// higher pore. Between rows the line runs from the second row of a step:
// half way down to the next row, half way from the step's second row to
// 16.0 (or 10.0).
struct StepCase {
    const char* name;
    const char* first;  // EMW typed first at 8,000 ft
    const char* second; // EMW typed second at 8,000 ft
    Curve curve;
    double above, openHole, safe, halfWayDown;
};

const StepCase kStepCases[] = {
    {"fracture stepping down", "15.5", "14.2", Curve::Fracture, 15.5, 14.2, 14.2, 15.1},
    {"fracture stepping up", "14.2", "15.5", Curve::Fracture, 14.2, 15.5, 14.2, 15.75},
    {"pore stepping up", "9.2", "12.0", Curve::Pore, 9.2, 12.0, 12.0, 11.0},
    {"pore regression", "12.0", "9.5", Curve::Pore, 12.0, 9.5, 12.0, 9.75},
};

GridStringTable StepTable(const StepCase& c, bool byTvd, const std::vector<double>& tvds) {
    const double shallow = c.curve == Curve::Fracture ? 13.0 : 9.0;
    const double deep = c.curve == Curve::Fracture ? 16.0 : 10.0;
    // A table typed by TVD has its rows at the listing's TVDs of the same MDs.
    const auto row = [&](double md, double tvd, std::string emw) {
        return byTvd ? std::vector<std::string>{"", Text(tvd), emw} : std::vector<std::string>{Text(md), Text(tvd), emw};
    };
    return Table({row(2000, tvds[0], Text(shallow)), row(8000, tvds[1], c.first), row(8000, tvds[1], c.second),
                  row(12000, tvds[2], Text(deep))});
}

TEST(PressurePrognosisTest, AStepIsReadOnTheSideTheDepthStandsOn) {
    // Vertical; deviated (vertical to 2,000 ft, 3 deg/100 ft to 30 deg at
    // 3,000 ft, then straight: TVD at 8,000 ft 2,000 + R sin 30 + 5,000 cos
    // 30 = 7,285.06 ft); and the toe-up well of this file, its step at the
    // 7,500 ft shoe (6,844.78 ft TVD). By MD and by TVD the step reads the
    // same at the shoe, and a table typed by TVD, read at the shoe's TVD,
    // reads it there whatever MD asked.
    const double radius = kToeUpRadius;
    const double deviatedShoeTvd = 2000.0 + radius * 0.5 + 5000.0 * std::cos(30.0 * kDeg);
    EXPECT_NEAR(deviatedShoeTvd, 7285.06, 0.005);
    struct Well {
        const char* name;
        SurveyTable listing;
        double shoeMd;
        std::vector<double> mds, tvds; // of the three depths of the table
    };
    const double deviatedEnd = 2000.0 + radius * 0.5 + 9000.0 * std::cos(30.0 * kDeg);
    const Well wells[] = {
        {"vertical", Listing({{0, 0, 0}, {12000, 0, 12000}}), 8000.0, {2000, 8000, 12000}, {2000, 8000, 12000}},
        {"deviated", Listing({{0, 0, 0}, {2000, 0, 2000}, {3000, 30, 2000 + radius * 0.5}, {12000, 30, deviatedEnd}}),
         8000.0, {2000, 8000, 12000}, {2000, deviatedShoeTvd, deviatedEnd}},
        {"toe-up", ToeUpListing(), 7500.0, {2000, 7500, 14000}, {2000, kToeUpShoeTvd, kToeUpTdTvd}},
    };
    for (const Well& w : wells) {
        for (const StepCase& c : kStepCases) {
            for (bool byTvd : {false, true}) {
                // A toe-up table typed by TVD has its deepest row above the
                // shoe's TVD: only the table typed by MD tells those apart.
                if (byTvd && std::string(w.name) == "toe-up")
                    continue;
                SCOPED_TRACE(std::string(w.name) + ", " + c.name + (byTvd ? ", by TVD" : ", by MD"));
                GridStringTable table = StepTable(c, byTvd, w.tvds);
                if (!byTvd) {
                    const size_t depthOfRow[] = {0, 0, 1, 1, 2};
                    for (size_t r = 1; r <= 4; ++r)
                        table[r][1] = Text(w.mds[depthOfRow[r]]);
                }
                const PressurePrognosis prognosis(table, table, byTvd, w.listing, kDepthToleranceFeet);
                EXPECT_NEAR(prognosis.AtMd(c.curve, w.shoeMd, PrognosisSide::OpenHole), c.openHole, 1e-9);
                EXPECT_NEAR(prognosis.AtMd(c.curve, w.shoeMd, PrognosisSide::Safe), c.safe, 1e-9);
                EXPECT_NEAR(prognosis.AtMd(c.curve, w.shoeMd, PrognosisSide::Above), c.above, 1e-9);
                EXPECT_NEAR(prognosis.AtMd(c.curve, w.shoeMd), c.safe, 1e-9) << "the safe side unless asked";
                const PrognosisCurve& curve = prognosis.CurveOf(c.curve);
                EXPECT_NEAR(curve.BelowTypedDepth(byTvd ? w.tvds[1] : w.shoeMd), c.openHole, 1e-9);
                EXPECT_TRUE(curve.StepAt(byTvd ? w.tvds[1] : w.shoeMd));
                // Half way from the step's depth to the next row (by the
                // depth typed): from the second row of the step.
                const double half = 0.5 * ((byTvd ? w.tvds[1] : w.mds[1]) + (byTvd ? w.tvds[2] : w.mds[2]));
                EXPECT_NEAR(curve.AtTypedDepth(half), c.halfWayDown, 1e-9);
                // The line along the hole draws both sides at the shoe, the
                // upper first.
                const std::vector<PrognosisPoint> line = prognosis.AlongHole(c.curve, 2000.0, w.mds[2]);
                size_t atShoe = 0;
                for (size_t i = 0; i < line.size(); ++i)
                    if (std::fabs(line[i].md - w.shoeMd) < 1e-5 && atShoe++ == 0) {
                        EXPECT_NEAR(line[i].emw, c.above, 1e-9);
                        ASSERT_LT(i + 1, line.size());
                        EXPECT_NEAR(line[i + 1].emw, c.openHole, 1e-9);
                    }
                EXPECT_EQ(atShoe, 2u);
            }
        }
    }
}

TEST(PressurePrognosisTest, AnEmwOfZeroIsNoPressure) {
    // Fracture 10.1 ppg at 500 ft, a row of 0 at 700 ft and 12.0 at 1,000
    // ft: the 0 row is left out, so 600 ft reads 10.1 + 1.9 x 100 / 500 =
    // 10.48 ppg (the 0 row gave 10.1 x 100 / 200 = 5.05). A 0 at the bottom
    // ends the table at the row above it: 1,000 ft reads 12.0 and below it
    // nothing is known.
    const GridStringTable mid = Table({{"500", "", "10.1"}, {"700", "", "0"}, {"1000", "", "12.0"}});
    const PressurePrognosis prognosis(mid, mid, false, SurveyTable{}, kDepthToleranceFeet);
    EXPECT_NEAR(prognosis.FractureAtMd(600.0), 10.48, 1e-12);
    EXPECT_NEAR(prognosis.PoreAtMd(700.0), 10.1 + 1.9 * 200.0 / 500.0, 1e-12);
    const GridStringTable bottom = Table({{"500", "", "10.1"}, {"1000", "", "12.0"}, {"1500", "", "0.000"},
                                          {"1600", "", "-2.0"}});
    const PressurePrognosis ending(bottom, bottom, false, SurveyTable{}, kDepthToleranceFeet);
    EXPECT_NEAR(ending.FractureAtMd(1000.0), 12.0, 1e-12);
    EXPECT_EQ(ending.FractureAtMd(1200.0), kPrognosisMissing);
    EXPECT_EQ(ending.CurveOf(Curve::Fracture).DeepestDepth(), 1000.0);
    // Typed by TVD, a 0 row without a TVD does not turn the table to MD.
    const GridStringTable byTvd = Table({{"", "500", "10.1"}, {"", "1000", "12.0"}, {"1200.00", "", "0"}});
    EXPECT_TRUE(PrognosisCurve(byTvd, true, PrognosisKind::Fracture, kDepthToleranceFeet).ReadByTvd());
}

TEST(PressurePrognosisTest, ATvdAtAnArcsDeepestPointIsFound) {
    // The toe-up well is deepest at 90 deg, 8,000 ft MD, 5,000 + R =
    // 6,909.86 ft TVD. 0.06 ft above that the hole passes at inc 90 -+ d,
    // cos d = (R - 0.06) / R, d = 0.4542 deg: MDs 8,000 -+ d / 3 x 100 =
    // 7,984.86 and 8,015.14 ft. Cut into 1.44 deg pieces, the arc has no
    // piece end on either side of that depth.
    const PrognosisPath path(ToeUpListing(), kDepthToleranceFeet);
    const double deepest = 5000.0 + kToeUpRadius;
    const double d = std::acos((kToeUpRadius - 0.06) / kToeUpRadius) / kDeg;
    EXPECT_NEAR(d, 0.4542, 0.00005);
    const std::vector<double> mds = path.MdsAtTvd(deepest - 0.06, 0.0, 14000.0);
    ASSERT_EQ(mds.size(), 2u);
    EXPECT_NEAR(mds[0], 8000.0 - d / 3.0 * 100.0, 1e-4);
    EXPECT_NEAR(mds[1], 8000.0 + d / 3.0 * 100.0, 1e-4);
    double md = 0.0;
    ASSERT_TRUE(path.FirstMdAt(deepest - 0.06, md));
    EXPECT_NEAR(md, 7984.86, 0.005);
    // The deepest point itself, as DeepestTvd gives it.
    double reached = 0.0;
    ASSERT_TRUE(path.DeepestTvd(reached));
    ASSERT_TRUE(path.FirstMdAt(reached, md));
    EXPECT_NEAR(md, 8000.0, 1e-3);
    // A table typed by MD read at that TVD: at 7,984.86 ft MD, 13.0 + 2.0 x
    // 5,984.86 / 12,000 ppg.
    const GridStringTable table = Table({{"2000", "", "13.0"}, {"14000", "", "15.0"}});
    const PressurePrognosis prognosis(table, table, false, ToeUpListing(), kDepthToleranceFeet);
    EXPECT_NEAR(prognosis.AtTvd(Curve::Fracture, deepest - 0.06), 13.0 + 2.0 * (mds[0] - 2000.0) / 12000.0, 1e-9);
}

} // namespace
