/*
 * Checks the tortuosity that ApplyTortuosity adds in place to the inclination and azimuth of
 * resampled stations, either as a sine over depth or as a random deviation. The tests build a
 * table of stations with constant angles, so whatever differs afterwards is the deviation itself.
 * Further tests cover the limits on where it applies, the filling of unset depths from the survey
 * grid, and the unit labels.
 */
#include "surveys/Tortuosity.h"

#include "platform/grid/GridModel.h"

#include <gtest/gtest.h>

namespace {

// Rows 1 to n at the given MDs, all at the same inclination and azimuth.
NumericSurveyTable TortuosityRows(std::vector<double> mds, double inclination, double azimuth) {
    // Row 0 is a placeholder, so station k sits in row k and the station count passed to
    // ApplyTortuosity is also the index of the last row.
    NumericSurveyTable rows(1, NumericSurveyRow{});
    for (double md : mds) {
        NumericSurveyRow row{};
        row[1] = md;
        row[2] = inclination;
        row[3] = azimuth;
        rows.push_back(row);
    }
    return rows;
}

// Leaves the method and the depth range at their defaults, which the tests here rely on to mean a
// sine over the whole well.
TortuositySettings Sinusoidal(double period) {
    TortuositySettings settings;
    settings.m_bTortuosityOn = 1;
    settings.m_dTortuosityPeriod = period;
    return settings;
}

} // namespace

TEST(Tortuosity, SinusoidalDeviationOfOneDegree) {
    // The deviation in degrees is the sine of 2 pi x MD / period, added to both angles. MD 25 of a
    // period of 100 gives +1, so 30 and 100 become 31 and 101; MD 75 gives -1.
    NumericSurveyTable rows = TortuosityRows({0, 25, 50, 75, 100}, 30, 100);
    ApplyTortuosity(Sinusoidal(100), &rows, 5);
    struct Expect {
        int row;
        double inclination, azimuth;
    } expected[] = {{1, 30, 100}, {2, 31, 101}, {3, 30, 100}, {4, 29, 99}, {5, 30, 100}};
    for (const Expect& e : expected) {
        EXPECT_DOUBLE_EQ(rows[e.row][2], e.inclination) << "MD " << rows[e.row][1];
        EXPECT_DOUBLE_EQ(rows[e.row][3], e.azimuth) << "MD " << rows[e.row][1];
    }
}

TEST(Tortuosity, AzimuthWrapsAndThroughVerticalTurnsAround) {
    struct Case {
        const char* what;
        double md, period, inclination, azimuth;
        double newInclination, newAzimuth;
    } cases[] = {
        // sin(2 pi x 25 / 1200) = 0.13 -> +0.13... use periods that give round deviations
        {"359.5 + 0.50 is stored as 0", 5, 60, 10, 359.5, 10.5, 0},  // sin(30 deg) = 0.50
        {"0.3 - 0.50 below 0", 55, 60, 10, 0.3, 9.5, 359.8},           // sin(330 deg) = -0.50
        {"through vertical", 75, 100, 0.5, 40, 0.5, 220},              // -1.00
        {"through vertical past 360", 75, 100, 0.5, 300, 0.5, 120},
    };
    // An inclination that would go negative is mirrored and the azimuth turned by 180 degrees: 0.5
    // - 1 is stored as 0.5, and 40 becomes 220. The turned azimuth does not also take the
    // deviation, which would make it 219. From 300 the turn gives 480, stored as 120.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NumericSurveyTable rows = TortuosityRows({0, c.md}, c.inclination, c.azimuth);
        ApplyTortuosity(Sinusoidal(c.period), &rows, 2);
        EXPECT_NEAR(rows[2][2], c.newInclination, 1e-9);
        EXPECT_NEAR(rows[2][3], c.newAzimuth, 1e-9);
    }
}

TEST(Tortuosity, RandomDeviationStaysWithinItsBounds) {
    TortuositySettings settings;
    settings.m_bTortuosityOn = 1;
    // Method 1 is the random deviation; its period plays no part in the bounds checked below.
    settings.m_nTortuosityMethod = 1;
    std::vector<double> mds;
    for (int i = 0; i <= 2000; ++i)
        mds.push_back(i * 10.0);
    NumericSurveyTable rows = TortuosityRows(mds, 45, 180);
    ApplyTortuosity(settings, &rows, static_cast<int>(mds.size()));
    double smallest = 1e9, largest = -1e9;
    for (size_t r = 2; r < rows.size(); ++r) {
        double d = rows[r][2] - 45;
        // One draw serves both angles of a station, so azimuth and inclination move by the same
        // amount.
        EXPECT_NEAR(rows[r][3] - 180, d, 1e-9);
        smallest = std::min(smallest, d);
        largest = std::max(largest, d);
    }
    EXPECT_GE(smallest, -0.15 - 1e-9);
    EXPECT_LE(largest, 0.15 + 1e-9);
    EXPECT_LT(smallest, -0.1); // really random, not stuck at 0
    EXPECT_GT(largest, 0.1);
}

TEST(Tortuosity, OnlyWhereAndWhenItApplies) {
    // With a period of 100, MD 0 and 500 fall on zeros of the sine and stay unchanged even when
    // the whole well is bent. The other four lie a quarter period further on, where the deviation
    // is a full degree.
    std::vector<double> mds{0, 500, 1025, 1525, 2025, 2525};
    struct Case {
        const char* what;
        // The initialisers below give, in order: on, depth range, start depth, end depth, period
        // and method.
        TortuositySettings settings;
        int count;
        std::vector<bool> changed; // rows 1 to 6
    } cases[] = {
        {"depth range 1000 to 2000", {1, 1, 1000, 2000, 100, 0}, 6, {false, false, true, true, false, false}},
        {"depth range neither on nor off", {1, 2, 1000, 2000, 100, 0}, 6, {false, false, false, false, false, false}},
        {"switched off", {0, 0, -999.25, -999.25, 100, 0}, 6, {false, false, false, false, false, false}},
        {"period 0 refused", {1, 0, -999.25, -999.25, 0, 0}, 6, {false, false, false, false, false, false}},
        {"negative period refused", {1, 0, -999.25, -999.25, -100, 0}, 6, {false, false, false, false, false, false}},
        {"one row", {1, 0, -999.25, -999.25, 100, 0}, 1, {false, false, false, false, false, false}},
        {"whole well", {1, 0, -999.25, -999.25, 100, 0}, 6, {false, false, true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NumericSurveyTable rows = TortuosityRows(mds, 20, 20);
        ApplyTortuosity(c.settings, &rows, c.count);
        for (size_t r = 1; r < rows.size(); ++r)
            EXPECT_EQ(rows[r][2] != 20.0, c.changed[r - 1]) << "MD " << rows[r][1];
    }
}

TEST(Tortuosity, DepthsNotSetAreTakenFromTheSurveyGrid) {
    GridModel grid(1, 13);
    grid.AddItem("1\t120.5\t0\t0");
    grid.AddItem("2\t3400\t10\t10");
    // The row without an MD is passed over, so the end depth comes from the 3400 above it.
    grid.AddItem("3\t\t\t");
    TortuositySettings settings;
    FillTortuosityDepthsFromGrid(settings, grid);
    EXPECT_EQ(settings.m_dTortuosityStartDepth, 120.5);
    EXPECT_EQ(settings.m_dTortuosityEndDepth, 3400.0);
    settings.m_dTortuosityStartDepth = 50;
    settings.m_dTortuosityEndDepth = 60;
    FillTortuosityDepthsFromGrid(settings, grid);
    EXPECT_EQ(settings.m_dTortuosityStartDepth, 50.0); // set depths stay
    EXPECT_EQ(settings.m_dTortuosityEndDepth, 60.0);
}

TEST(Tortuosity, UnitLabels) {
    EXPECT_EQ(TortuosityUnitLabel(1), " (ft)");
    EXPECT_EQ(TortuosityUnitLabel(2), " (Usft)");
    EXPECT_EQ(TortuosityUnitLabel(3), " (m)");
}
