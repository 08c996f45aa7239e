/*
 * Places points between survey stations and checks them against positions worked out by geometry,
 * mostly on a 1000 ft quarter circle whose sine and cosine give the answer directly. The same
 * curve is built as a text table, as numeric rows and as station vectors, so that the three ways
 * into the interpolation can be held to one expectation. The table and row calls report through
 * output pointers, so a result keeps its preset marker when nothing is found, while the station
 * call returns 1 or 0. Later tests go from TVD back to MD and cut a station list into evenly
 * spaced points.
 */
#include "engines/surveys/CSurveys.h"
#include "engines/surveys/TvdOnPath.h"

#include "tests/engines/surveys/SurveyTestData.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Radius is arc length over angle: 1000 / (pi / 2) = 636.62 ft. It is also the TVD and the north
// of the arc's lower end.
const double kTableArcRadius = 2000.0 / M_PI; // a 1000 ft quarter circle from vertical to horizontal

// Results preset to a marker, as callers do to see whether anything was found.
struct Results {
    // The field order matters, since the tests also fill this struct from a braced list: inc, azi,
    // tvd, north, east, md.
    double inc = -999, azi = -999, tvd = -999, north = -999, east = -999, md = -999;
    // The exact comparison is sound because the marker is only ever assigned, not computed. One
    // overwritten field is enough to make this false, so a partly written result fails too.
    bool Untouched() const {
        return inc == -999 && azi == -999 && tvd == -999 && north == -999 && east == -999 && md == -999;
    }
};

// The quarter circle in two stations, plus a straight hold below it.
SurveyTable QuarterCircleTable() {
    // The table holds text, so the radius goes in as a formatted number. Comparisons of TVD and
    // north against the exact radius therefore allow 1e-4, not rounding error alone.
    std::string r = FormatFixed(kTableArcRadius, 6);
    return MakeSurveyTable({{"0", "0", "0", "0", "0", "0"}, {"1000", "90", "0", r, r, "0"},
                            {"1500", "90", "0", r, FormatFixed(kTableArcRadius + 500, 6), "0"}});
}

NumericSurveyTable QuarterCircleRows() {
    // Row 0 is a filler and the stations start at row 1. Without it the top station would sit in
    // the row that holds no station.
    NumericSurveyTable rows(1, NumericSurveyRow{});
    rows.push_back({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    rows.push_back({0, 1000, 90, 0, kTableArcRadius, kTableArcRadius, 0, 0, 0, 0, 0, 0, 0});
    return rows;
}

// Unlike the rows, this list has no filler: index 0 is the top station. Only the bottom one needs
// a position set by hand, as the top lies at the origin.
std::vector<SurveyStation> QuarterCircleStations() {
    SurveyStation top = MakeStation(0, 0, 0);
    SurveyStation bottom = MakeStation(1000, 90, 0);
    bottom[kStationTvd] = kTableArcRadius;
    bottom[kStationNorth] = kTableArcRadius;
    return {top, bottom};
}

} // namespace

TEST(CSurveysInterpolation, PointsOnTheQuarterCircle) {
    // At MD m the arc has turned m / 1000 x 90 degrees: TVD = R sin, north = R (1 - cos).
    CSurveys surveys;
    SurveyTable table = QuarterCircleTable();
    NumericSurveyTable rows = QuarterCircleRows();
    auto stations = QuarterCircleStations();
    // Both ends of the interval are included, so 0 and 1000 must be found as well as the depths
    // between them.
    for (double md : {0.0, 100.0, 500.0, 999.0, 1000.0}) {
        SCOPED_TRACE(md);
        // In radians, for sin and cos. At 500 ft it is pi / 4, which gives inclination 45, TVD
        // 450.16 and north 186.46.
        double angle = md / 1000.0 * M_PI / 2.0;
        Results a, b;
        surveys.InterpolateAtMD(table, &md, &a.inc, &a.azi, &a.tvd, &a.north, &a.east, &a.md);
        surveys.InterpolateRowsAtMD(rows, &md, &b.inc, &b.azi, &b.tvd, &b.north, &b.east, &b.md);
        SurveyStation c;
        // A return of 0 would leave nothing worth reading in c, so the test stops here and does
        // not go on to compare it.
        ASSERT_EQ(surveys.InterpolateStationAtMD(md, stations, &c), 1);
        for (const Results& r : {a, b, Results{c[kStationInclination], c[kStationAzimuth], c[kStationTvd],
                                               c[kStationNorth], c[kStationEast], c[kStationMd]}}) {
            EXPECT_NEAR(r.inc, md / 1000.0 * 90.0, 1e-6);
            EXPECT_NEAR(r.azi, 0.0, 1e-9);
            EXPECT_NEAR(r.tvd, kTableArcRadius * std::sin(angle), 1e-4);
            EXPECT_NEAR(r.north, kTableArcRadius * (1.0 - std::cos(angle)), 1e-4);
            EXPECT_NEAR(r.east, 0.0, 1e-9);
            // Exact on purpose: the depth reported is the depth asked for, not one recomputed from
            // the arc.
            EXPECT_EQ(r.md, md);
        }
    }
}

TEST(CSurveysInterpolation, StraightSectionKeepsTheUpperDirection) {
    CSurveys surveys;
    // The lower station has no TVD, north or east, so the point can only be built from the upper
    // position and the two directions. Equal directions also make the arc angle zero, where a
    // formula that divides by that angle has no value.
    SurveyTable table = MakeSurveyTable({{"1000", "30", "60", "900", "100", "200"}, {"1100", "30", "60", "", "", ""}});
    double md = 1040;
    Results r;
    surveys.InterpolateAtMD(table, &md, &r.inc, &r.azi, &r.tvd, &r.north, &r.east, &r.md);
    EXPECT_NEAR(r.inc, 30.0, 1e-9);
    EXPECT_NEAR(r.azi, 60.0, 1e-9);
    // 40 ft past the station at 30 degrees: TVD 900 + 34.641 = 934.641. The horizontal step is 20
    // ft, split by azimuth 60 into 10 north and 17.321 east.
    EXPECT_NEAR(r.tvd, 900 + 40 * std::cos(M_PI / 6), 1e-6);
    EXPECT_NEAR(r.north, 100 + 40 * 0.5 * 0.5, 1e-6);
    EXPECT_NEAR(r.east, 200 + 40 * 0.5 * std::sqrt(3.0) / 2, 1e-6);
}

TEST(CSurveysInterpolation, AtTheFirstStationTheTableGivesThatStation) {
    CSurveys surveys;
    // The azimuth above 90 and the negative north show that signs and quadrant survive the round
    // trip through the direction at the start of the interval.
    SurveyTable table = MakeSurveyTable({{"1000", "20", "100", "950", "-30", "150"}, {"1200", "25", "110", "", "", ""}});
    double md = 1000;
    Results r;
    surveys.InterpolateAtMD(table, &md, &r.inc, &r.azi, &r.tvd, &r.north, &r.east, &r.md);
    EXPECT_NEAR(r.inc, 20.0, 1e-9);
    EXPECT_NEAR(r.azi, 100.0, 1e-9);
    EXPECT_NEAR(r.tvd, 950.0, 1e-9);
    EXPECT_NEAR(r.north, -30.0, 1e-9);
    EXPECT_NEAR(r.east, 150.0, 1e-9);
}

TEST(CSurveysInterpolation, DepthsOutsideTheSurveyLeaveTheResults) {
    CSurveys surveys;
    SurveyTable table = QuarterCircleTable();
    NumericSurveyTable rows = QuarterCircleRows();
    auto stations = QuarterCircleStations();
    // 1501 is below the table's last station at 1500 and the rows' last at 1000, and -1 is above
    // the top of both. Neither depth may be clamped to the nearest station.
    for (double md : {1501.0, -1.0}) {
        Results a, b;
        surveys.InterpolateAtMD(table, &md, &a.inc, &a.azi, &a.tvd, &a.north, &a.east, &a.md);
        EXPECT_TRUE(a.Untouched()) << md;
        surveys.InterpolateRowsAtMD(rows, &md, &b.inc, &b.azi, &b.tvd, &b.north, &b.east, &b.md);
        EXPECT_TRUE(b.Untouched()) << md;
    }
    SurveyStation s;
    double below = 1001.0;
    EXPECT_EQ(surveys.InterpolateStationAtMD(below, stations, &s), 0);
    // The list form needs two stations even where the depth is positive; it does not add a surface
    // station of its own.
    EXPECT_EQ(surveys.InterpolateStationAtMD(500.0, {stations[0]}, &s), 0);
    // A table needs two stations.
    SurveyTable single = MakeSurveyTable({{"0", "0", "0", "0", "0", "0"}});
    // This is the lone station's own depth, yet nothing is written, because the station lies at
    // the surface and leaves no interval. A single station further down does give results, as the
    // next test shows.
    double md = 0;
    Results c;
    surveys.InterpolateAtMD(single, &md, &c.inc, &c.azi, &c.tvd, &c.north, &c.east, &c.md);
    EXPECT_TRUE(c.Untouched());
}

TEST(CSurveysInterpolation, AboveTheFirstStationTheTableHangsFromTheSurface) {
    // A listing that starts at 2,000 ft, vertical there, building below:
    // above it the hole runs straight down from a vertical surface station,
    // with the page's blank entry row below the stations or without it. A
    // single station is reached from the surface too.
    CSurveys surveys;
    const SurveyTable listing =
        MakeSurveyTable({{"2000", "0", "0", "2000", "0", "0"}, {"2500", "10", "45", "2497.47", "21.87", "21.87"}});
    SurveyTable withBlankRow = listing;
    // Only the first cell of this row is filled. It must not be taken for a third station at depth
    // zero.
    withBlankRow.push_back({"3", "", "", ""});
    const SurveyTable single = MakeSurveyTable({{"1000", "90", "0", "636.62", "363.38", "0"}});
    // The table is held by reference, so the tables have to be named locals that outlive the
    // array.
    struct Case {
        const char* what;
        const SurveyTable& table;
        double md, inc, azi, tvd, north;
    } cases[] = {
        {"surface", listing, 0, 0, 0, 0, 0},
        {"above the first station", listing, 1000, 0, 0, 1000, 0},
        {"with the blank entry row", withBlankRow, 1000, 0, 0, 1000, 0},
        {"the first station itself", listing, 2000, 0, 0, 2000, 0},
        {"one station: a quarter circle from the surface", single, 500, 45, 0, kTableArcRadius * std::sin(M_PI / 4),
         kTableArcRadius * (1 - std::cos(M_PI / 4))},
    };
    // For the single station the surface serves as the upper end: 500 of 1000 ft turns half of 90
    // degrees, giving TVD 450.16 and north 186.46.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Results r;
        surveys.InterpolateAtMD(c.table, &c.md, &r.inc, &r.azi, &r.tvd, &r.north, &r.east, &r.md);
        EXPECT_NEAR(r.inc, c.inc, 1e-6);
        EXPECT_NEAR(r.azi, c.azi, 1e-9);
        EXPECT_NEAR(r.tvd, c.tvd, 1e-4);
        EXPECT_NEAR(r.north, c.north, 1e-4);
        EXPECT_NEAR(r.east, 0.0, 1e-9);
        EXPECT_EQ(r.md, c.md);
    }
}

TEST(CSurveysInterpolation, EqualStationDepthsGiveNoArc) {
    CSurveys surveys;
    // Two stations at one depth leave an interval of zero length, so a fraction along it would be
    // 0 / 0.
    SurveyTable table = MakeSurveyTable({{"1000", "10", "0", "990", "0", "0"}, {"1000", "20", "0", "", "", ""}});
    double md = 1000;
    Results r;
    surveys.InterpolateAtMD(table, &md, &r.inc, &r.azi, &r.tvd, &r.north, &r.east, &r.md);
    EXPECT_TRUE(r.Untouched());
    // The list form answers the same question differently: it returns 1 and hands back the first
    // of the two stations, inclination 10 and not 20.
    std::vector<SurveyStation> stations{MakeStation(1000, 10, 0), MakeStation(1000, 20, 0)};
    stations[0][kStationTvd] = 990;
    SurveyStation s;
    ASSERT_EQ(surveys.InterpolateStationAtMD(1000, stations, &s), 1);
    EXPECT_EQ(s[kStationInclination], 10.0);
    EXPECT_EQ(s[kStationTvd], 990.0);
}

TEST(CSurveysInterpolation, TvdSearch) {
    CSurveys surveys;
    SurveyTable table = QuarterCircleTable();
    // On the arc MD follows from the angle: pi / 18 is 10 degrees, and 10 / 90 x 1000 = 111.111
    // ft.
    struct Case {
        double tvd, md;
    } cases[] = {
        {kTableArcRadius * std::sin(M_PI / 4), 500.0}, // half way round the arc
        {kTableArcRadius * std::sin(M_PI / 18), 111.111},
        {CAtof(table[2][4]), 1000.0},          // a station's own TVD, where the hole is horizontal
    };
    for (const Case& c : cases) {
        Results r;
        surveys.InterpolateAtTVD(table, &c.tvd, &r.inc, &r.azi, &r.tvd, &r.north, &r.east, &r.md);
        EXPECT_NEAR(r.tvd, c.tvd, 0.0005);
        // At the horizontal end TVD hardly changes with MD: an error of 0.0005 ft in TVD allows
        // about 0.8 ft in MD. The third case thus asks for the station's depth itself, and for the
        // upper end of the hold that shares its TVD.
        EXPECT_NEAR(r.md, c.md, 0.1);
    }
    double outside = kTableArcRadius + 1;
    Results r;
    surveys.InterpolateAtTVD(table, &outside, &r.inc, &r.azi, &r.tvd, &r.north, &r.east, &r.md);
    EXPECT_TRUE(r.Untouched());
}

TEST(CSurveysInterpolation, TvdSearchTakesTheFirstPairFromTheTopWhenTheWellTurnsUp) {
    // Down to 1000 ft TVD, then climbing back to 900: 950 lies on both the
    // way down and the way up; the way down is taken.
    CSurveys surveys;
    SurveyTable table = MakeSurveyTable({{"0", "0", "0", "0", "0", "0"}, {"1000", "0", "0", "1000", "0", "0"},
                                         {"2000", "100", "0", "1100", "600", "0"}, {"3000", "120", "0", "900", "1500", "0"}});
    // The first interval is vertical from the origin, so TVD equals MD there and the expected
    // depth is 950 as well.
    double target = 950;
    Results r;
    surveys.InterpolateAtTVD(table, &target, &r.inc, &r.azi, &r.tvd, &r.north, &r.east, &r.md);
    EXPECT_NEAR(r.tvd, 950.0, 0.0005);
    EXPECT_NEAR(r.md, 950.0, 0.01);
}

TEST(CSurveysInterpolation, ATvdNamesOneMdOnlyWhereThePathReachesItOnce) {
    // The quarter circle holds horizontal from 1000 to 1500 ft MD at the
    // arc's radius: every MD there shares that TVD. The well that turns up
    // reaches 950 ft on the way down and again on the way up; 500 ft it
    // passes once, the climb staying below (deeper than) 900 ft.
    const SurveyTable quarter = QuarterCircleTable();
    const SurveyTable turningUp =
        MakeSurveyTable({{"0", "0", "0", "0", "0", "0"}, {"1000", "0", "0", "1000", "0", "0"},
                         {"2000", "100", "0", "1100", "600", "0"}, {"3000", "120", "0", "900", "1500", "0"}});
    struct Case {
        const char* what;
        const SurveyTable& table;
        double tvd;
        // False covers two situations: the TVD is met at several depths, or at none, as below the
        // listing.
        bool one;
    } cases[] = {
        {"on the build", quarter, kTableArcRadius * std::sin(M_PI / 4), true},
        {"along the horizontal", quarter, kTableArcRadius, false},
        {"below the listing", quarter, kTableArcRadius + 1.0, false},
        {"above a climb that stays deeper", turningUp, 500.0, true},
        {"on the way down and up", turningUp, 950.0, false},
        {"near the crest", turningUp, 1050.0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TvdReachedAtOneMd(c.table, c.tvd, 0.005), c.one) << c.what;
}

TEST(CSurveysInterpolation, ResampleStations) {
    // Points fall on multiples of the step, and the start, the end and the surveyed stations
    // between them are added. With step 100 the station at 250 comes between 200 and 300; with
    // step 125 it falls on a multiple and appears once.
    CSurveys surveys;
    std::vector<SurveyStation> three{MakeStation(0, 0, 0), MakeStation(250, 5, 30), MakeStation(1000, 20, 60)};
    // A start or end of -9999.25 means no limit on that side. A step of zero, or one longer than
    // the list, gives an empty result and not just the two ends.
    struct Case {
        const char* what;
        double step, start, end;
        std::vector<double> mds;
    } cases[] = {
        {"whole list", 100, -9999.25, -9999.25, {0, 100, 200, 250, 300, 400, 500, 600, 700, 800, 900, 1000}},
        {"start between multiples", 100, 705, -9999.25, {705, 800, 900, 1000}},
        {"end inside", 100, 0, 450, {0, 100, 200, 250, 300, 400, 450}},
        {"station on a step", 125, 0, -9999.25, {0, 125, 250, 375, 500, 625, 750, 875, 1000}},
        {"step longer than the list", 1500, 0, -9999.25, {}},
        {"no step", 0, 0, -9999.25, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto points = surveys.ResampleStations(c.step, three, c.start, c.end);
        std::vector<double> mds;
        for (const auto& p : points)
            mds.push_back(p[kStationMd]);
        EXPECT_EQ(mds, c.mds);
    }
    EXPECT_TRUE(surveys.ResampleStations(100, {}, -9999.25, -9999.25).empty());
    // One station spans no length, so not even that station comes back.
    EXPECT_TRUE(surveys.ResampleStations(100, {MakeStation(500, 3, 3)}, -9999.25, -9999.25).empty());
}

TEST(CSurveysInterpolation, ResampleStationsStartingAtAnOddDepthStepsOntoTheNextMultiple) {
    CSurveys surveys;
    std::vector<SurveyStation> stations{MakeStation(1000, 0, 0), MakeStation(3000, 30, 0)};
    // After the odd start the next point is 1100, not 1105: steps are counted from zero depth, not
    // from the start. The end at 1400 is a point too.
    auto points = surveys.ResampleStations(100, stations, 1005, 1400);
    ASSERT_GE(points.size(), 3u);
    EXPECT_EQ(points[0][kStationMd], 1005.0);
    EXPECT_EQ(points[1][kStationMd], 1100.0);
    EXPECT_EQ(points[2][kStationMd], 1200.0);
    EXPECT_EQ(points.back()[kStationMd], 1400.0);
}

TEST(CSurveysInterpolation, ResampledPointsLieOnTheArcAndKeepTheSurveyedStations) {
    CSurveys surveys;
    std::vector<SurveyStation> stations{MakeStation(0, 0, 0), MakeStation(250, 5, 30), MakeStation(1000, 20, 60)};
    // Work from the top down: each station's position is computed from the one above, which must
    // already be filled in.
    for (size_t i = 1; i < stations.size(); ++i)
        surveys.NextSurveyStation(stations[i - 1], &stations[i], 0, 0, 0, 100);
    auto points = surveys.ResampleStations(100, stations, -9999.25, -9999.25);
    // Eleven multiples of 100 from 0 to 1000 plus the station at 250 make 12, with 250 at index 3
    // after 0, 100 and 200.
    ASSERT_EQ(points.size(), 12u);
    const SurveyStation& surveyed = points[3];
    EXPECT_EQ(surveyed[kStationMd], 250.0);
    // Compared exactly, since a surveyed station must keep its position when points are laid
    // around it.
    EXPECT_EQ(surveyed[kStationTvd], stations[1][kStationTvd]);
    EXPECT_EQ(surveyed[kStationInclination], 5.0);
    EXPECT_NEAR(points.back()[kStationTvd], stations[2][kStationTvd], 1e-6);
    EXPECT_NEAR(points.back()[kStationInclination], 20.0, 1e-6);
    // Stepping the resampled points again lands on the same positions.
    for (size_t i = 1; i < points.size(); ++i) {
        // A copy, so the resampled point stays as the reference. Part of a circular arc is an arc
        // of the same circle, which is why short steps must reach the same positions as the long
        // one.
        SurveyStation again = points[i];
        surveys.NextSurveyStation(points[i - 1], &again, 0, 0, 0, 100);
        EXPECT_NEAR(again[kStationTvd], points[i][kStationTvd], 1e-6) << points[i][kStationMd];
        EXPECT_NEAR(again[kStationEast], points[i][kStationEast], 1e-6) << points[i][kStationMd];
    }
}
