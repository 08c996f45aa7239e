// Every look-up on a survey listing finds a depth converted from another
// unit where the listing ends. The listing: vertical to 3,000 ft, then a
// build of 20 deg at a constant rate to 12,000 ft, in metres as a listing
// converted from feet shows it. By hand (minimum curvature, constant build,
// Bourgoyne et al., Applied Drilling Engineering, ch. 8): R = 9,000 ft /
// (20 pi / 180) = 25,783.1 ft, TVD = 3,000 + R sin 20 = 11,818.34 ft
// (3,602.23 m), north = R (1 - cos 20) = 1,554.91 ft (473.94 m). The open
// hole typed at 12,000 ft is 12,000 x 0.3048 = 3,657.6000000000004 m in
// binary, past the listing's 3,657.60 by 4e-13 m: it is the last station.

#include "engines/surveys/CSurveys.h"
#include "engines/surveys/SurveyMdWalk.h"

#include "base/LocaleFreeNumbers.h"
#include "engines/surveys/SurveyTable.h"
#include "platform/grid/GridModel.h"
#include "tests/engines/surveys/SurveyTestData.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kLastMd = 3657.60, kLastTvd = 3602.23;
// The arc's own end, by hand, as the look-ups work it from the station
// above (the listing shows it rounded).
const double kBuildRadius = 2743.2 / (20.0 * M_PI / 180.0);
const double kArcTvd = 914.4 + kBuildRadius * std::sin(20.0 * M_PI / 180.0);
const double kArcNorth = kBuildRadius * (1.0 - std::cos(20.0 * M_PI / 180.0));

SurveyTable ConvertedBuild() {
    return MakeSurveyTable({{"0.00", "0", "0", "0.00", "0.00", "0.00"},
                            {"914.40", "0", "0", "914.40", "0.00", "0.00"},
                            {"3657.60", "20", "0", "3602.23", "473.94", "0.00"}});
}

} // namespace

TEST(ConvertedDepthLookup, EveryLookUpFindsTheOpenHoleAtTheListingsLastStation) {
    TestUserInterface ui; // no "Depth outwith survey range"
    const double openHole = 12000.0 * 0.3048;
    ASSERT_GT(openHole, kLastMd) << "the binary product lies past the listing's end";
    const SurveyTable listing = ConvertedBuild();
    CSurveys surveys;

    ArcStation walked;
    ASSERT_TRUE(SurveyMdWalk(listing).At(openHole, walked));
    EXPECT_NEAR(walked.tvd, kArcTvd, 1e-6);
    EXPECT_NEAR(walked.north, kArcNorth, 1e-6);
    EXPECT_DOUBLE_EQ(walked.inclination, 20.0);

    struct Found {
        double inclination = -1, azimuth = -1, tvd = -1, north = -1, east = -1, md = -1;
    };
    Found table;
    surveys.InterpolateAtMD(listing, &openHole, &table.inclination, &table.azimuth, &table.tvd, &table.north,
                            &table.east, &table.md);
    EXPECT_NEAR(table.tvd, kArcTvd, 1e-6);
    EXPECT_DOUBLE_EQ(table.md, kLastMd);

    NumericSurveyTable rows(listing.size());
    for (size_t r = 1; r < listing.size(); ++r)
        for (int c = 1; c <= 6; ++c)
            rows[r][static_cast<size_t>(c)] = CAtof(listing[r][static_cast<size_t>(c)]);
    Found numeric;
    surveys.InterpolateRowsAtMD(rows, &openHole, &numeric.inclination, &numeric.azimuth, &numeric.tvd,
                                &numeric.north, &numeric.east, &numeric.md);
    EXPECT_NEAR(numeric.tvd, kArcTvd, 1e-6);

    GridModel grid(static_cast<int>(listing.size()) + 1, 7);
    for (size_t r = 1; r < listing.size(); ++r)
        for (int c = 1; c <= 6; ++c)
            grid.SetTextMatrix(static_cast<int>(r), c, listing[r][static_cast<size_t>(c)]);
    grid.SetRows(static_cast<int>(listing.size()));
    Found onGrid;
    surveys.InterpolateGridAtMD(grid, &openHole, &onGrid.inclination, &onGrid.azimuth, &onGrid.tvd, &onGrid.north,
                                &onGrid.east, &onGrid.md);
    EXPECT_NEAR(onGrid.tvd, kArcTvd, 1e-6);
    EXPECT_DOUBLE_EQ(onGrid.md, kLastMd);

    // The TVD search: a TVD a few bits past the listing's deepest (a TVD
    // typed in feet and converted) reaches the last station, within the
    // search's half a thousandth.
    double deepest = kLastTvd;
    for (int bit = 0; bit < 4; ++bit)
        deepest = std::nextafter(deepest, std::numeric_limits<double>::infinity());
    Found byTvd;
    surveys.InterpolateAtTVD(listing, &deepest, &byTvd.inclination, &byTvd.azimuth, &byTvd.tvd, &byTvd.north,
                             &byTvd.east, &byTvd.md);
    EXPECT_NEAR(byTvd.tvd, kLastTvd, 0.0005);
    EXPECT_NEAR(byTvd.md, kLastMd, 0.0005 / std::cos(20.0 * M_PI / 180.0));
    Found gridByTvd;
    surveys.InterpolateGridAtTVD(grid, &deepest, &gridByTvd.inclination, &gridByTvd.azimuth, &gridByTvd.tvd,
                                 &gridByTvd.north, &gridByTvd.east, &gridByTvd.md);
    EXPECT_NEAR(gridByTvd.md, kLastMd, 0.0005 / std::cos(20.0 * M_PI / 180.0));

    // A centimetre past the end is beyond the well: nothing is found.
    const double beyond = kLastMd + 0.01;
    Found none;
    surveys.InterpolateAtMD(listing, &beyond, &none.inclination, &none.azimuth, &none.tvd, &none.north, &none.east,
                            &none.md);
    EXPECT_EQ(none.tvd, -1.0);
}
