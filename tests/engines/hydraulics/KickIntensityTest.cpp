// The kick intensity a kick is worked with: never below what the open
// hole's pore pressure gives over the mud (Bourgoyne et al., Applied
// Drilling Engineering, ch. 4 and 7), the highest pore EMW of an open hole
// found along it, and the kick tolerance at a shoe worked with it.

#include "base/DepthPlacement.h"
#include "engines/hydraulics/KickIntensity.h"

#include "base/LocaleFreeNumbers.h"
#include "engines/hydraulics/CWellControl.h"
#include "engines/hydraulics/PressurePrognosis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

std::string PoreText(double v) { return FormatFixed(v, 6); }

// A table of rows {MD or "", TVD or "", EMW} as the window keeps it.
GridStringTable PoreTable(const std::vector<std::vector<std::string>>& rows) {
    GridStringTable table{{}};
    for (const std::vector<std::string>& r : rows)
        table.push_back({"", r[0], r[1], "", r[2]});
    table.push_back({"", "", "", "", ""});
    return table;
}

SurveyTable PoreListing(const std::vector<std::vector<double>>& stations) {
    SurveyTable table{{"", "MD", "Inc", "Azi", "TVD", "N", "E"}};
    int n = 1;
    for (const std::vector<double>& s : stations)
        table.push_back({std::to_string(n++), PoreText(s[0]), PoreText(s[1]), "0", PoreText(s[2]), "0", "0"});
    return table;
}

} // namespace

TEST(KickIntensityTest, TheLargerOfTheIntensityAskedForAndThePoreOverTheMud) {
    struct Case {
        const char* name;
        double asked, mud, pore;
        double worked;
        bool poreGoverns;
    } cases[] = {
        {"typed 0.5 under a pore 1.0 over the mud", 0.5, 11.0, 12.0, 1.0, true},
        {"swabbed under a pore 1.0 over the mud", 0.0, 11.0, 12.0, 1.0, true},
        {"operator's MW - PP = -1.0 under it", -1.0, 11.0, 12.0, 1.0, true},
        {"operator's MW - PP kept where the mud stands above", 0.8, 12.8, 12.0, 0.8, false},
        {"typed kept where the pore stands within it", 0.5, 11.0, 11.2, 0.5, false},
        {"equal: the typed one", 0.5, 11.0, 11.5, 0.5, false},
        {"no pore pressure known", 0.5, 11.0, kPrognosisMissing, 0.5, false},
        {"a pore EMW of 0 is none", 0.5, 11.0, 0.0, 0.5, false},
        {"a pore EMW that is no number", 0.5, 11.0, std::nan(""), 0.5, false},
        // sg: 12.0 and 11.0 ppg are 1.437918 and 1.318092 sg.
        {"in sg", 0.5 / 8.3454, 11.0 / 8.3454, 12.0 / 8.3454, 1.0 / 8.3454, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GoverningKick kick = GoverningKickIntensity(c.asked, c.mud, c.pore);
        EXPECT_NEAR(kick.intensity, c.worked, 1e-12);
        EXPECT_EQ(kick.poreGoverns, c.poreGoverns);
    }
}

TEST(KickIntensityTest, TheKickAtTheBottomPressesWithTheOpenHolesLargestUnderbalance) {
    // 0.052 x max(MW + KI, highest pore EMW of the open hole) x TVD (Rabia,
    // Well Engineering and Construction, kick tolerance), by hand:
    struct Case {
        const char* name;
        double tvd, mud, asked, openHolePore;
        double pressure;
    } cases[] = {
        {"13.0 ppg above the bottom over 12.0 + 0.5: 0.052 x 13.0 x 11,000", 11000.0, 12.0, 0.5, 13.0, 7436.0},
        {"12.3 ppg under 12.0 + 0.5: 0.052 x 12.5 x 11,000", 11000.0, 12.0, 0.5, 12.3, 7150.0},
        {"swabbed (0) under a 12.6 ppg pore: 0.052 x 12.6 x 12,000", 12000.0, 12.5, 0.0, 12.6, 7862.4},
        {"no pore known: 0.052 x 11.5 x 10,000", 10000.0, 11.0, 0.5, kPrognosisMissing, 5980.0},
        {"a pore that is no number: the same", 10000.0, 11.0, 0.5, std::nan(""), 5980.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(KickFormationPressure(c.tvd, c.mud, c.asked, c.openHolePore), c.pressure, 1e-9);
    }
}

TEST(KickIntensityTest, TheHighestPoreOfTheOpenHoleIsFoundAlongIt) {
    const SurveyTable vertical{{"", "MD", "Inc", "Azi", "TVD", "N", "E"}};
    // By MD, vertical: a pressured zone of 13.0 ppg at 7,000 ft between
    // 8.6 at the 6,000 ft shoe and 12.0 at TD.
    const GridStringTable zone = PoreTable({{"6000", "", "8.6"}, {"7000", "", "13.0"}, {"8000", "", "10.5"},
                                        {"10000", "", "12.0"}});
    // A leak-off step at the shoe: 9.0 above it, 12.5 below it.
    const GridStringTable step = PoreTable({{"6000", "", "9.0"}, {"6000", "", "12.5"}, {"10000", "", "12.0"}});
    // The toe-up lateral: vertical to 5,000 ft, 3 deg/100 ft to 92 deg at
    // 8,066.67 ft MD (R = 1,909.859 ft), on at 92 deg to 14,000 ft; the
    // deepest TVD is where the build passes 90 deg, 5,000 + 9,000 / 3 =
    // 8,000 ft MD, 5,000 + R = 6,909.86 ft TVD, inside the arc between two
    // stations. A table by TVD, 9.0 ppg at 5,000 ft to 13.0 at 7,000 ft:
    // 9.0 + 4.0 x 1,909.86 / 2,000 = 12.8197 ppg there, more than at the
    // 7,500 ft MD shoe (6,844.78 ft TVD, 12.6896) or at TD (6,701.63 ft TVD,
    // 12.4033). The arc is followed in short pieces: within a few feet of
    // 8,000 ft MD.
    const double radius = 18000.0 / std::numbers::pi / 3.0;
    const double endOfBuildTvd = 5000.0 + radius * std::sin(92.0 * std::numbers::pi / 180.0);
    const double endOfBuildMd = 8066.0 + 2.0 / 3.0;
    const SurveyTable toeUp = PoreListing({{0, 0, 0},
                                       {5000, 0, 5000},
                                       {endOfBuildMd, 92, endOfBuildTvd},
                                       {14000, 92, endOfBuildTvd + (14000.0 - endOfBuildMd) * std::cos(92.0 * std::numbers::pi / 180.0)}});
    const GridStringTable byTvd = PoreTable({{"", "5000", "9.0"}, {"", "7000", "13.0"}});
    struct Case {
        const char* name;
        const GridStringTable& pore;
        bool typedByTvd;
        const SurveyTable& listing;
        double shoeMd, kickMd;
        double emw, md, tolerance;
    } cases[] = {
        {"a zone above TD", zone, false, vertical, 6000, 10000, 13.0, 7000, 1e-9},
        // Straight between 8.6 at 6,000 ft and 13.0 at 7,000 ft.
        {"a kick above the zone's peak", zone, false, vertical, 6000, 6500, 10.8, 6500, 1e-9},
        {"the shoe on the open hole's side of a step", step, false, vertical, 6000, 10000, 12.5, 6000, 1e-9},
        {"the deepest TVD of a toe-up lateral", byTvd, true, toeUp, 7500, 14000, 12.8197, 8000.0, 2e-4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PressurePrognosis prognosis(c.pore, PoreTable({}), c.typedByTvd, c.listing, kDepthToleranceFeet);
        const OpenHolePore highest = HighestPoreInOpenHole(prognosis, c.shoeMd, c.kickMd);
        ASSERT_TRUE(highest.Known());
        EXPECT_NEAR(highest.emw, c.emw, c.tolerance);
        EXPECT_NEAR(highest.md, c.md, 5.0);
    }
    const PressurePrognosis none(PoreTable({}), PoreTable({}), false, vertical, kDepthToleranceFeet);
    EXPECT_FALSE(HighestPoreInOpenHole(none, 6000, 10000).Known());
}

namespace {

// The well of the kick the panel worked too small: vertical, the shoe at
// 6,000 ft under a 15.0 ppg fracture EMW, 11.0 ppg mud, the kick at 10,000
// ft, influx 0.10 psi/ft, annulus 0.0291 bbl/ft, no safety margin.
KickToleranceInputs SmallKickWell(double mud, double kickIntensity, double pore) {
    KickToleranceInputs in;
    in.shoeFractureEmw = 15.0;
    in.shoeTrueVerticalDepth = 6000.0;
    in.kickTrueVerticalDepth = 10000.0;
    in.mudWeight = mud;
    in.kickIntensity = kickIntensity;
    in.influxGradient = 0.10;
    in.annularCapacity = 0.0291;
    in.pitGain = 50.0;
    in.poreEmw = pore;
    return in;
}

} // namespace

TEST(KickIntensityTest, EveryKickToleranceTakesAtLeastThePoresIntensity) {
    // By hand (Bourgoyne et al., ch. 4; V2 by Boyle's law on absolute
    // pressures, + 14.696 psi): MAASP = (15.0 - 11.0) x 0.0519 x 6,000 =
    // 1,245.6 psi; MW x 0.0519 - Gi = 0.4709 psi/ft; the shoe at its limit
    // holds Ps = 1,245.6 + 11.0 x 0.0519 x 6,000 = 4,671.0 psi.
    //   Pore 12.0 ppg at 10,000 ft stands 1.0 ppg above the mud: each of the
    //   three kicks is worked with 1.0 ppg. H = (1,245.6 - 1.0 x 0.0519 x
    //   10,000) / 0.4709 = 1,543.00 ft, V1 = 1,543.00 x 0.0291 = 44.90 bbl;
    //   the kick pressure Pf = 0.052 x 12.0 x 10,000 = 6,240.0 psi, V2 =
    //   44.90 x 4,685.70 / 6,254.70 = 33.64 bbl, the smaller.
    //   Worked with the intensity asked for, as before: 0.5 ppg, H =
    //   2,094.08 ft, V1 60.94, V2 = 60.94 x 4,685.70 / 5,994.70 = 47.63 bbl
    //   (42 % high); swabbed H = 2,645.15 ft, V2 = 76.97 x 4,685.70 /
    //   5,734.70 = 62.89; the operator's (MW - PP = -1.0) H = 3,747.29 ft,
    //   V2 = 109.05 x 4,685.70 / 5,214.70 = 97.98.
    //   With 12.8 ppg mud over the same pore the mud stands 0.8 ppg above
    //   it: the operator's MW - PP = 0.8 is kept. MAASP = 2.2 x 0.0519 x
    //   6,000 = 685.08 psi, 12.8 x 0.0519 - 0.10 = 0.56432 psi/ft, H =
    //   (685.08 - 415.2) / 0.56432 = 478.24 ft, V1 = 13.92 bbl, Pf = 0.052 x
    //   13.6 x 10,000 = 7,072.0 psi, V2 = 13.92 x 4,685.70 / 7,086.70 = 9.20
    //   bbl.
    const CWellControl formulas;
    struct Case {
        const char* name;
        double mud, asked;
        int swabbed;
        double pore, volume;
        bool poreGoverns;
    } cases[] = {
        {"typed, pore above", 11.0, 0.5, 0, 12.0, 33.6378, true},
        {"swabbed, pore above", 11.0, 0.5, 1, 12.0, 33.6378, true},
        {"operator's, pore above", 11.0, -1.0, 0, 12.0, 33.6378, true},
        {"typed, no pore known", 11.0, 0.5, 0, 0.0, 47.6313, false},
        {"swabbed, no pore known", 11.0, 0.5, 1, 0.0, 62.8936, false},
        {"operator's, no pore known", 11.0, -1.0, 0, 0.0, 97.9841, false},
        {"operator's, mud above the pore", 12.8, 0.8, 0, 12.0, 9.2017, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const KickTolerance kt = formulas.KickToleranceAtShoe(SmallKickWell(c.mud, c.asked, c.pore), c.swabbed);
        ASSERT_EQ(kt.outcome, KickToleranceOutcome::Volume);
        EXPECT_NEAR(kt.volume, c.volume, 5e-4);
        EXPECT_EQ(kt.poreGoverns, c.poreGoverns);
    }
    // Shown rounded down: the largest kick the shoe takes is never shown
    // larger than it is.
    EXPECT_EQ(KickToleranceText(formulas.KickToleranceAtShoe(SmallKickWell(11.0, 0.5, 12.0), 0)), "33.63");
}

TEST(KickIntensityTest, TheNoteNamesTheDepthAndTheIntensityItIsWorkedAt) {
    // The second well is the first in sg: 11.6 ppg / 8.3454 = 1.389987 sg of
    // pore over 10.5 ppg / 8.3454 = 1.258178 sg of mud, an intensity of
    // 1.1 / 8.3454 = 0.131809 sg, the figure the kick is worked at: 0.13 to
    // the mud's two decimals (rounded up it read 0.14, 6 % more kick than
    // the figures take).
    const double sg = 8.3454;
    const struct {
        double pore, mud;
        const char* unit;
        const char* depth;
        const char* note;
    } cases[] = {
        {12.0, 11.0, "ppg", "10000.00 ft MD",
         "Pore pressure 12.00 ppg at 10000.00 ft MD stands 1.00 ppg above the 11.00 ppg mud: the kick "
         "tolerance takes a kick intensity of at least 1.00 ppg."},
        {11.6 / sg, 10.5 / sg, "sg", "3048.00 m MD",
         "Pore pressure 1.39 sg at 3048.00 m MD stands 0.13 sg above the 1.26 sg mud: the kick "
         "tolerance takes a kick intensity of at least 0.13 sg."},
    };
    for (const auto& c : cases) {
        OpenHolePore pore;
        pore.Take(c.pore, 3048.0);
        EXPECT_EQ(PoreKickNote(pore, c.mud, c.unit, c.depth, "the kick tolerance takes"), c.note);
    }
}
