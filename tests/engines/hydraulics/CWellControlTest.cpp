#include "engines/hydraulics/CWellControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {
constexpr double kControlMetres = 1.0 / 0.3048; // ft per m, exact
constexpr double kControlBar = 1e5 / 6894.757293168; // psi per bar (NIST SP 811), 14.5037738
constexpr double kControlSg = 8.3454;          // ppg per sg

CWellControl Engine(int mudWeightUnit, int depthUnit, int pressureUnit) {
    CWellControl engine;
    engine.m_nMudWeightUnit = mudWeightUnit;
    engine.m_nDepthUnit = depthUnit;
    engine.m_nPressureUnit = pressureUnit;
    return engine;
}
} // namespace

TEST(CWellControlTest, FreshObjectWorksInOilfieldUnits) {
    const CWellControl engine;
    EXPECT_EQ(engine.m_nMudWeightUnit, 1);
    EXPECT_EQ(engine.m_nDepthUnit, 1);
    EXPECT_EQ(engine.m_nPressureUnit, 1);
    EXPECT_EQ(engine.m_nVolumeUnit, 1);
}

TEST(CWellControlTest, HydrostaticPressure) {
    struct Case {
        int mudWeightUnit, depthUnit, pressureUnit;
        double tvd, mudWeight, expected;
    } cases[] = {
        {1, 1, 1, 10000.0, 10.0, 5190.0},
        {1, 1, 2, 10000.0, 10.0, 5190.0 / kControlBar}, // 357.84 bar
        {1, 1, 3, 10000.0, 10.0, 5190.0 * 6.894757293168}, // 35,783.79 kPa
        {2, 3, 2, 10000.0 / kControlMetres, 10.0 / kControlSg, 5190.0 / kControlBar},
        {1, 2, 1, 10000.0, 10.0, 5190.0 * 1200.0 / 3937.0 / 0.3048}, // a US survey foot is 1200/3937 m
        {1, 1, 1, 0.0, 10.0, -999.25},
        {1, 1, 1, 10000.0, 0.0, -999.25},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Engine(c.mudWeightUnit, c.depthUnit, c.pressureUnit).CalcHydrostaticPressure(c.tvd, c.mudWeight),
                    c.expected, 1e-6)
            << c.mudWeightUnit << c.depthUnit << c.pressureUnit << " " << c.tvd;
    EXPECT_NEAR(Engine(1, 1, 2).CalcHydrostaticPressure(10000.0, 10.0), 357.84, 0.005);
}

TEST(CWellControlTest, Maasp) {
    struct Case {
        int pressureUnit;
        double fracture, mud, shoe, margin, expected;
    } cases[] = {
        {1, 14.0, 10.0, 5000.0, 100.0, 938.0},
        {2, 14.0, 10.0, 5000.0, 5.0, 1038.0 / kControlBar - 5.0}, // the margin is already in bar
        {1, 14.0, 10.0, 0.0, 100.0, -100.0},
        {1, 14.0, 10.0, -1.0, 100.0, -999.25},
        {1, 0.0, 10.0, 5000.0, 100.0, -999.25},
        {1, 14.0, 0.0, 5000.0, 100.0, -999.25},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Engine(1, 1, c.pressureUnit).CalcMaasp(c.fracture, c.mud, c.shoe, c.margin), c.expected, 1e-9)
            << c.fracture << " " << c.mud << " " << c.shoe;
}

TEST(CWellControlTest, MaspIsTheFormationPressureLessAGasColumnToTheWellhead) {
    // MASP at the wellhead (Bourgoyne et al., Applied Drilling Engineering,
    // ch. 4): the formation pressure, 0.052 psi/ft per ppg x EMW x TVD with
    // both from the rig floor, less the influx column from that depth up to
    // the wellhead, which stands the water depth and the air gap below the
    // rig floor. Offshore: 1,500 ft of water, 80 ft air gap, Gi 0.1 psi/ft.
    //   pore 13.0 ppg at 12,000 ft: 8,112 - 0.1 x (12,000 - 1,580) = 7,070 psi
    //   fracture 15.5 ppg at the 9,000 ft shoe: 7,254 - 0.1 x 7,420 = 6,512 psi
    // Onshore the wellhead is at the rig floor's datum:
    //   8,112 - 0.1 x 12,000 = 6,912 psi; 7,254 - 0.1 x 9,000 = 6,354 psi.
    // The same wells in metres, sg and kPa or bar (1 psi = 6.894757293168
    // kPa, NIST SP 811, and 1 bar = 100 kPa = 14.5037738 psi; 0.1 psi/ft =
    // 2.26206 kPa/m = 0.0226206 bar/m): 7,070 psi = 48,745.93 kPa = 487.459
    // bar; 6,512 psi = 44,898.66 kPa; 6,354 psi = 438.093 bar.
    constexpr double kM = 0.3048;
    constexpr double kKpa = 1.0 / 6.894757293168; // psi per kPa
    struct Case {
        const char* what;
        int mudWeightUnit, depthUnit, pressureUnit;
        double emw, tvd, gradient, waterDepth, airGap, expected;
    } cases[] = {
        {"pore, offshore, field", 1, 1, 1, 13.0, 12000.0, 0.1, 1500.0, 80.0, 7070.0},
        {"fracture, offshore, field", 1, 1, 1, 15.5, 9000.0, 0.1, 1500.0, 80.0, 6512.0},
        {"pore, onshore, field", 1, 1, 1, 13.0, 12000.0, 0.1, 0.0, 0.0, 6912.0},
        {"fracture, onshore, field", 1, 1, 1, 15.5, 9000.0, 0.1, 0.0, 0.0, 6354.0},
        {"pore, offshore, kPa", 2, 3, 3, 13.0 / kControlSg, 12000.0 * kM, 0.1 / kKpa * kControlMetres, 1500.0 * kM,
         80.0 * kM, 48745.93},
        {"pore, offshore, bar", 2, 3, 2, 13.0 / kControlSg, 12000.0 * kM, 0.1 / kControlBar * kControlMetres,
         1500.0 * kM, 80.0 * kM, 487.459},
        {"fracture, offshore, kPa", 2, 3, 3, 15.5 / kControlSg, 9000.0 * kM, 0.1 / kKpa * kControlMetres,
         1500.0 * kM, 80.0 * kM, 44898.66},
        {"fracture, onshore, bar", 2, 3, 2, 15.5 / kControlSg, 9000.0 * kM, 0.1 / kControlBar * kControlMetres, 0.0,
         0.0, 438.093},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Engine(c.mudWeightUnit, c.depthUnit, c.pressureUnit)
                        .CalcColumnDifferential(c.emw, c.tvd, c.gradient, c.waterDepth, c.airGap),
                    c.expected, 0.01)
            << c.what;
}

TEST(CWellControlTest, KickToleranceVolume) {
    // 500 psi allowed, kick at 10,000 ft, 10 ppg mud, 0.5 ppg intensity,
    // 0.1 psi/ft gas, 0.0459 bbl/ft: height (500 - 259.5) / 0.419 ft
    const CWellControl engine;
    const double height = (500.0 - 0.5 * 0.0519 * 10000.0) / (10.0 * 0.0519 - 0.1);
    EXPECT_NEAR(engine.CalcKickToleranceVolume(500, 10000, 10, 0.5, 0.1, 0.0, 0.0459, 0), 0.0459 * height, 1e-9);
    // along a 60 degree hole the same height holds twice the volume
    EXPECT_NEAR(engine.CalcKickToleranceVolume(500, 10000, 10, 0.5, 0.1, 60.0, 0.0459, 0), 2.0 * 0.0459 * height,
                1e-6);
    // a swabbed kick has no underbalance, whatever intensity is passed
    for (double intensity : {0.5, 3.0})
        EXPECT_DOUBLE_EQ(engine.CalcKickToleranceVolume(500, 10000, 10, intensity, 0.1, 30.0, 0.0459, 1),
                         engine.CalcKickToleranceVolume(500, 10000, 10, 0.0, 0.1, 30.0, 0.0459, 0));
    // metric: m^3/m capacities give m^3 volumes
    const double metric = Engine(2, 3, 2).CalcKickToleranceVolume(500 / kControlBar, 10000 / kControlMetres, 10 / kControlSg, 0.5 / kControlSg,
                                                                  0.1 / kControlBar * kControlMetres, 0.0, 0.0239, 0);
    EXPECT_NEAR(metric, 0.0239 / kControlMetres * height, 1e-9);
    // mud gradient equal to the influx gradient: no finite volume
    EXPECT_FALSE(std::isfinite(engine.CalcKickToleranceVolume(500, 10000, 10, 0.5, 0.519, 0.0, 0.0459, 0)));
    // Horizontal hole, or hole turned up beyond it, holds no vertical column:
    // the vertical column's volume is taken, never a division by cos 90.
    for (double inclination : {90.0, 92.5})
        EXPECT_NEAR(engine.CalcKickToleranceVolume(500, 10000, 10, 0.5, 0.1, inclination, 0.0459, 0), 0.0459 * height,
                    1e-9)
            << inclination;
}

TEST(CWellControlTest, KickToleranceIntensityInvertsTheVolume) {
    const CWellControl engine;
    for (double inclination : {0.0, 45.0}) {
        const double volume = engine.CalcKickToleranceVolume(500, 10000, 10, 0.5, 0.1, inclination, 0.0459, 0);
        // 0.052 in the denominator against 0.0519 in the volume: about, not exactly, 10.5
        const double intensity = engine.CalcKickToleranceIntensity(500, 10000, 10, volume, 0.1, inclination, 0.0459);
        EXPECT_NEAR(intensity, 10.0 + 0.5 * 0.0519 / 0.052, 1e-9);
        EXPECT_NEAR(intensity, 10.5, 0.001);
    }
    EXPECT_NEAR(Engine(2, 1, 1).CalcKickToleranceIntensity(500, 10000, 10 / kControlSg, 5.0, 0.1, 0.0, 0.0459),
                engine.CalcKickToleranceIntensity(500, 10000, 10, 5.0, 0.1, 0.0, 0.0459) / kControlSg, 1e-12);
}

TEST(CWellControlTest, KillMudWeight) {
    EXPECT_NEAR(Engine(1, 1, 1).CalcKillMudWeight(10000.0, 520.0, 10.0), 11.0, 1e-12);
    EXPECT_NEAR(Engine(2, 1, 1).CalcKillMudWeight(10000.0, 520.0, 10.0 / kControlSg), 11.0 / kControlSg, 1e-12);
    EXPECT_NEAR(Engine(2, 3, 2).CalcKillMudWeight(10000.0 / kControlMetres, 520.0 / kControlBar, 10.0 / kControlSg), 11.0 / kControlSg, 1e-12);
}

TEST(CWellControlTest, KillMudWeightIsRoundedUpAtTheDecimalsShown) {
    // A kill sheet never weighs the mud below MW + SIDPP / (0.052 TVD) (IWCF
    // kill sheet; API RP 59). MW 11.0 ppg, SIDPP 520 psi at 10,500 ft TVD:
    // 11.0 + 520 / 546 = 11.952 ppg, shown 11.96 and never 11.95; in sg
    // 11.952 / 8.3454 = 1.4322, shown 1.44; in kg/m^3 1,432.21, shown 1,433;
    // as a gradient 0.052 x 11.952 = 0.62152 psi/ft, shown 0.622. A weight
    // that is a whole step already (11.00 for SIDPP 520 psi at 10,000 ft
    // under 10 ppg) stays as it is.
    struct Case {
        int mudWeightUnit;
        double raw;
        int decimals;
        double shown;
    } cases[] = {
        {1, 11.0 + 520.0 / 546.0, 2, 11.96},
        {2, (11.0 + 520.0 / 546.0) / 8.3454, 2, 1.44},
        {5, (11.0 + 520.0 / 546.0) / 0.0083454, 0, 1433.0},
        {3, (11.0 + 520.0 / 546.0) * 0.052, 3, 0.622},
        {1, Engine(1, 1, 1).CalcKillMudWeight(10000.0, 520.0, 10.0), 2, 11.00},
        {1, 11.95, 2, 11.95},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KillMudWeightDecimals(c.mudWeightUnit), c.decimals) << c.mudWeightUnit;
        EXPECT_DOUBLE_EQ(RoundKillMudWeightUp(c.raw, c.mudWeightUnit), c.shown) << c.mudWeightUnit << " " << c.raw;
    }
}

TEST(CWellControlTest, RiserMargin) {
    // 12 ppg mud, 8.6 ppg sea water under 3000 ft of water, 80 ft air gap,
    // at 10,000 ft: the mud column above the sea bed less the sea water,
    // spread over the column below it
    const double ppg = (3080.0 * 12.0 * 0.0519 - 3000.0 * 0.052 * 8.6) / ((10000.0 - 3080.0) * 0.0519);
    EXPECT_NEAR(Engine(1, 1, 1).CalcRiserMargin(10000.0, 8.6, 80.0, 3000.0, 12.0), ppg, 1e-12);
    EXPECT_NEAR(Engine(2, 3, 2).CalcRiserMargin(10000.0 / kControlMetres, 8.6 / kControlSg, 80.0 / kControlMetres, 3000.0 / kControlMetres,
                                                12.0 / kControlSg),
                ppg / kControlSg, 1e-12);
}

namespace {
// A horizontal well whose 9 5/8 in shoe stands in the lateral at the TVD of
// TD (shoe and open hole at 7,000 ft TVD, both at 90 degrees), MW 11.0 ppg,
// shoe fracture 12.9 ppg, pore 10.0 ppg at TD, kick intensity 0.5 ppg, gas
// 0.11 psi/ft, 0.026 bbl/ft around the BHA, 4,000 ft of open hole, 20 bbl
// pit gain.
KickToleranceInputs HorizontalKick() {
    KickToleranceInputs kick;
    kick.shoeFractureEmw = 12.9;
    kick.shoeTrueVerticalDepth = 7000.0;
    kick.shoeInclination = 90.0;
    kick.kickTrueVerticalDepth = 7000.0;
    kick.mudWeight = 11.0;
    kick.kickIntensity = 0.5;
    kick.influxGradient = 0.11;
    kick.inclination = 90.0;
    kick.annularCapacity = 0.026;
    kick.openHoleLength = 4000.0;
    kick.pitGain = 20.0;
    return kick;
}

const std::string kNoLimitText =
    "no limit while the kick is within the shoe's margin";
} // namespace

TEST(CWellControlTest, KickToleranceAtAShoeAtTheTvdOfTd) {
    // Kick tolerance (Grace, Blowout and Well Control Handbook, ch. 2):
    // MAASP = (12.9 - 11.0) x 0.0519 x 7,000 = 690.27 psi, and an influx of
    // vertical height
    //   H = (MAASP - KI x 0.0519 x TVD) / (MW x 0.0519 - Gi)
    // brings the shoe to its fracture pressure: 1,103.54 ft taken (KI 0.5),
    // 1,497.66 ft swabbed, 709.42 ft for the operator's KI of 1.0. In the
    // lateral no influx has any height, at the bottom or below the shoe:
    // no volume loads the shoe, said in words for all three. The intensity
    // is then the shoe's own margin, the intensity that takes MAASP with no
    // column: MW + MAASP / (0.0519 x TVD) = 11.0 + 690.27 / 363.3 = 12.90
    // ppg, the shoe's fracture EMW, above the 11.0 mud.
    // The same well in m, kg/m^3, kPa and m^3 (2,073 m TVD, MW 1,320, shoe
    // fracture 1,547.86, KI 59.913 kg/m^3, Gi 2.488 kPa/m, 0.0135 m^3/m):
    // MAASP 4,627.92 kPa = 671.22 psi; the intensity 1,320 + 671.22 /
    // (0.0519 x 6,801.10 ft) / 0.0083454 = 1,320 + 227.86 = 1,547.86 kg/m^3,
    // the shoe's fracture EMW.
    const CWellControl field;
    KickToleranceInputs kick = HorizontalKick();
    const KickTolerance taken = field.KickToleranceAtShoe(kick, 0);
    EXPECT_EQ(taken.outcome, KickToleranceOutcome::NoLimit);
    EXPECT_EQ(KickToleranceText(taken), kNoLimitText);
    EXPECT_NEAR(taken.intensity, 12.9, 0.001);
    EXPECT_EQ(KickToleranceText(field.KickToleranceAtShoe(kick, 1)), kNoLimitText);
    kick.kickIntensity = 1.0;
    EXPECT_EQ(KickToleranceText(field.KickToleranceAtShoe(kick, 0)), kNoLimitText);
    // Half a degree short of horizontal at the bottom the influx stands
    // again: 28.69 bbl of height / cos 89.5 = 3,288 bbl along hole, more
    // than the 104 bbl the open hole holds.
    kick = HorizontalKick();
    kick.inclination = 89.5;
    EXPECT_EQ(KickToleranceText(field.KickToleranceAtShoe(kick, 0)), "more than the open hole holds");

    CWellControl metric = Engine(5, 3, 3);
    metric.m_nVolumeUnit = 2;
    KickToleranceInputs m;
    m.shoeFractureEmw = 1547.86;
    m.shoeTrueVerticalDepth = 2073.0;
    m.shoeInclination = 90.0;
    m.kickTrueVerticalDepth = 2073.0;
    m.mudWeight = 1320.0;
    m.kickIntensity = 59.913;
    m.influxGradient = 2.488;
    m.inclination = 90.0;
    m.annularCapacity = 0.0135;
    m.openHoleLength = 1200.0;
    m.pitGain = 3.18;
    EXPECT_NEAR(metric.CalcMaasp(m.shoeFractureEmw, m.mudWeight, m.shoeTrueVerticalDepth, 0.0), 4627.92, 0.01);
    const KickTolerance lateral = metric.KickToleranceAtShoe(m, 0);
    EXPECT_EQ(KickToleranceText(lateral), kNoLimitText);
    EXPECT_NEAR(lateral.intensity, 1547.86, 0.01);
    EXPECT_EQ(KickToleranceText(metric.KickToleranceAtShoe(m, 1)), kNoLimitText);
}

TEST(CWellControlTest, AKickToleranceThatIsNoVolumeIsSaidInWords) {
    // Each case spoils one input of the horizontal well above.
    struct Case {
        const char* what;
        void (*spoil)(KickToleranceInputs&);
        KickToleranceOutcome outcome;
        const char* text;
    } cases[] = {
        // 14.0 ppg mud over a 12.9 ppg shoe: MAASP -399.63 psi, used up before any kick.
        {"shoe breaks down", [](KickToleranceInputs& k) { k.mudWeight = 14.0; }, KickToleranceOutcome::ShoeBreaksDown,
         "no kick tolerance: the shoe breaks down first"},
        // 12.5 ppg: MAASP 145.32 psi against 181.65 psi of kick intensity: -36.33 psi of column.
        {"kick intensity beyond MAASP", [](KickToleranceInputs& k) { k.mudWeight = 12.5; },
         KickToleranceOutcome::ShoeBreaksDown, "no kick tolerance: the shoe breaks down first"},
        {"fracture table above the shoe", [](KickToleranceInputs& k) { k.shoeFractureEmw = -999.25; },
         KickToleranceOutcome::NoShoeFracture, "not known: no fracture pressure at the shoe"},
        {"no fracture EMW", [](KickToleranceInputs& k) { k.shoeFractureEmw = 0.0; },
         KickToleranceOutcome::NoShoeFracture, "not known: no fracture pressure at the shoe"},
        // No mud: MAASP is the missing-value marker, never a breakdown.
        {"no mud weight", [](KickToleranceInputs& k) { k.mudWeight = 0.0; }, KickToleranceOutcome::NoMudWeight,
         "not known: no mud weight"},
        // 11.0 x 0.0519 = 0.5709 psi/ft of mud: an influx of that gradient or more has no column.
        {"denominator zero", [](KickToleranceInputs& k) { k.influxGradient = 0.5709; },
         KickToleranceOutcome::InfluxNotLighter, "not known: the influx is not lighter than the mud"},
        {"denominator negative", [](KickToleranceInputs& k) { k.influxGradient = 0.7; },
         KickToleranceOutcome::InfluxNotLighter, "not known: the influx is not lighter than the mud"},
        {"no annulus", [](KickToleranceInputs& k) { k.annularCapacity = 0.0; }, KickToleranceOutcome::NoAnnulus,
         "not known: no annular capacity"},
        // A 60 degree bottom: 1,103.54 ft of height is 2,207 ft along hole in 1,000 ft of open hole.
        {"more than the open hole",
         [](KickToleranceInputs& k) {
             k.inclination = 60.0;
             k.openHoleLength = 1000.0;
         },
         KickToleranceOutcome::MoreThanOpenHole, "more than the open hole holds"},
        // 89.99 degrees: 1,103.54 ft of height is 6.3 million ft along hole.
        {"nearly horizontal", [](KickToleranceInputs& k) { k.inclination = 89.99; },
         KickToleranceOutcome::MoreThanOpenHole, "more than the open hole holds"},
        {"no finite depth", [](KickToleranceInputs& k) { k.kickTrueVerticalDepth = std::numeric_limits<double>::infinity(); },
         KickToleranceOutcome::NotFinite, "not known: the inputs give no finite volume"},
    };
    const CWellControl engine;
    for (const Case& c : cases) {
        KickToleranceInputs kick = HorizontalKick();
        c.spoil(kick);
        const KickTolerance result = engine.KickToleranceAtShoe(kick, 0);
        EXPECT_EQ(result.outcome, c.outcome) << c.what;
        EXPECT_EQ(KickToleranceText(result), c.text) << c.what;
    }
    // Without an open-hole length the volume is not checked against it:
    // 1,103.54 ft x 0.026 / cos 60 = 57.38 bbl.
    KickToleranceInputs unknownLength = HorizontalKick();
    unknownLength.inclination = 60.0;
    unknownLength.openHoleLength = 0.0;
    EXPECT_EQ(KickToleranceText(engine.KickToleranceAtShoe(unknownLength, 0)), "57.38");
}

namespace {
// The deviated well worked by hand: the intermediate shoe at 6,000 ft TVD
// with fracture 14.0 ppg, the bottom of the next section at 9,500 ft TVD,
// MW 11.0 ppg, kick intensity 0.5 ppg, gas 0.1 psi/ft, no safety margin,
// 0.0291 bbl/ft of annulus (8 1/2 in hole around 6 1/2 in collars), in the
// project's units of the engine given.
KickToleranceInputs DeviatedKick(double shoeInclination, double bottomInclination) {
    KickToleranceInputs kick;
    kick.shoeFractureEmw = 14.0;
    kick.shoeTrueVerticalDepth = 6000.0;
    kick.shoeInclination = shoeInclination;
    kick.kickTrueVerticalDepth = 9500.0;
    kick.mudWeight = 11.0;
    kick.kickIntensity = 0.5;
    kick.influxGradient = 0.1;
    kick.inclination = bottomInclination;
    kick.annularCapacity = 0.0291;
    kick.pitGain = 20.0;
    return kick;
}

// The same kick in m, kg/m^3, kPa and m^3, turned over with the program's
// unit factors (3.2808 ft a m, 0.0083454 ppg a kg/m^3, 1 / 6.894757293168 psi
// a kPa, 0.158987 m^3 a bbl), so that it is the same well to the last digit.
KickToleranceInputs MetricKick(KickToleranceInputs kick) {
    constexpr double kFtPerM = 3.2808, kPpgPerKgm3 = 0.0083454, kPsiPerKpa = 1.0 / 6.894757293168,
                     kM3PerBbl = 0.158987;
    kick.shoeFractureEmw /= kPpgPerKgm3;
    kick.shoeTrueVerticalDepth /= kFtPerM;
    kick.kickTrueVerticalDepth /= kFtPerM;
    kick.mudWeight /= kPpgPerKgm3;
    kick.kickIntensity /= kPpgPerKgm3;
    kick.influxGradient = kick.influxGradient / kPsiPerKpa * kFtPerM;
    kick.annularCapacity = kick.annularCapacity * kM3PerBbl * kFtPerM;
    kick.pitGain *= kM3PerBbl;
    return kick;
}
} // namespace

TEST(CWellControlTest, KickToleranceIsTheSmallerOfTheInfluxAtTheBottomAndBelowTheShoe) {
    // Worked by hand (IWCF well-control syllabus; Santos, SPE kick-tolerance
    // papers), with the panel's 0.0519 psi/ft a ppg:
    //   MAASP = (14.0 - 11.0) x 0.0519 x 6,000 = 934.2 psi
    //   H = (934.2 - 0.5 x 0.0519 x 9,500) / (11.0 x 0.0519 - 0.1)
    //     = 687.675 / 0.4709 = 1,460.34 ft of influx, wherever it stands
    //   at the bottom:    V1 = 1,460.34 x 0.0291 / cos(inc bottom) = 42.50 bbl vertical
    //   below the shoe:   V2 = 1,460.34 x 0.0291 / cos(inc shoe) x (Ps + 14.696) / (Pf + 14.696),
    //     Ps = 14.0 x 0.0519 x 6,000 = 4,359.6 psi at the shoe's limit,
    //     Pf = 0.052 x 11.5 x 9,500 = 5,681.0 psi, the kick pressure the
    //     panel shows (Boyle's law, on absolute pressures: 4,374.30 /
    //     5,695.70 psia)
    //     = 42.50 x 0.76800 = 32.64 bbl under a vertical shoe, 37.69 at 30
    //     deg.
    // With the shoe stretch less inclined than the bottom V2 governs, and it
    // does not depend on the bottom's inclination: no jump through 90 deg.
    // Where the well drops back (shoe stretch more inclined) V1 can govern:
    // a 60 deg shoe stretch over a vertical bottom, V2 = 65.40, V1 = 42.50;
    // a shoe in the lateral sets no limit, V1 alone: 84.99 at a 60 deg bottom.
    // Shown rounded down, the largest kick the shoe takes never larger than
    // it is: 32.6369 bbl (5.1888 m^3) shows 32.63 (5.18), 37.6858 (5.9916)
    // 37.68 (5.99), 42.4959 (6.7563) 42.49 (6.75), 84.9919 (13.5126) 84.99
    // (13.51).
    struct Case {
        double shoe, bottom;
        const char *field, *metric; // bbl; m^3 (x 0.158987)
    } cases[] = {
        {0.0, 0.0, "32.63", "5.18"},   {0.0, 30.0, "32.63", "5.18"},  {0.0, 60.0, "32.63", "5.18"},
        {0.0, 85.0, "32.63", "5.18"},  {0.0, 89.5, "32.63", "5.18"},  {0.0, 90.0, "32.63", "5.18"},
        {0.0, 95.0, "32.63", "5.18"},  {30.0, 0.0, "37.68", "5.99"},  {30.0, 30.0, "37.68", "5.99"},
        {30.0, 60.0, "37.68", "5.99"}, {30.0, 85.0, "37.68", "5.99"}, {30.0, 89.5, "37.68", "5.99"},
        {30.0, 90.0, "37.68", "5.99"}, {30.0, 95.0, "37.68", "5.99"}, {60.0, 0.0, "42.49", "6.75"},
        {90.0, 60.0, "84.99", "13.51"},
    };
    const CWellControl field;
    CWellControl metric = Engine(5, 3, 3);
    metric.m_nVolumeUnit = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE("shoe " + std::to_string(c.shoe) + " bottom " + std::to_string(c.bottom));
        const KickTolerance inField = field.KickToleranceAtShoe(DeviatedKick(c.shoe, c.bottom), 0);
        EXPECT_EQ(inField.outcome, KickToleranceOutcome::Volume);
        EXPECT_EQ(KickToleranceText(inField), c.field);
        EXPECT_EQ(KickToleranceText(metric.KickToleranceAtShoe(MetricKick(DeviatedKick(c.shoe, c.bottom)), 0)),
                  c.metric);
    }
    // The shoe level with a horizontal bottom: no height anywhere, no limit.
    for (double bottom : {90.0, 95.0, 180.0})
        EXPECT_EQ(field.KickToleranceAtShoe(DeviatedKick(90.0, bottom), 0).outcome, KickToleranceOutcome::NoLimit)
            << bottom;
}

TEST(CWellControlTest, KickToleranceIntensityMeetsBothLimits) {
    // The largest intensity KI whose 20 bbl pit gain meets both limits, the
    // exact inverse of the volumes. a = 0.4709 psi/ft, MAASP 934.2 psi, Ps +
    // 14.696 = 4,374.296 psia.
    //  - at the bottom: h1 = 20 cos(inc) / 0.0291 ft of influx, KI <= (934.2
    //    - h1 a) / (0.0519 x 9,500)
    //  - below the shoe: k = 20 cos(inc shoe) / 0.0291 and the influx there
    //    k (Pf + 14.696) / (Ps + 14.696) high, Pf = 0.052 x (11.0 + KI) x
    //    9,500 (Boyle's law on absolute pressures): KI <= (934.2 x 4,374.296
    //    - k a (5,434.0 + 14.696)) / (9,500 x (0.0519 x 4,374.296 + 0.052 k
    //    a))
    // Vertical shoe, 60 deg bottom: h1 343.64 ft gives 1.5665 ppg; k 687.29
    // ft gives (4,086,467 - 1,763,448) / (9,500 x 243.85) = 1.0028 ppg:
    // 12.0028 ppg.
    // 60 deg shoe stretch, vertical bottom: h1 687.29 ft gives 1.2383 ppg; k
    // 343.64 ft gives 1.4328 ppg: 12.2383 ppg.
    // Both horizontal: only the shoe's margin, 11.0 + 934.2 / 493.05 =
    // 12.8947.
    struct Case {
        double shoe, bottom, intensity;
    } cases[] = {{0.0, 60.0, 12.0028}, {60.0, 0.0, 12.2383}, {90.0, 90.0, 12.8947}};
    const CWellControl field;
    CWellControl metric = Engine(5, 3, 3);
    metric.m_nVolumeUnit = 2;
    for (const Case& c : cases) {
        EXPECT_NEAR(field.KickToleranceAtShoe(DeviatedKick(c.shoe, c.bottom), 0).intensity, c.intensity, 1e-3)
            << c.shoe << " " << c.bottom;
        EXPECT_NEAR(metric.KickToleranceAtShoe(MetricKick(DeviatedKick(c.shoe, c.bottom)), 0).intensity,
                    c.intensity / 0.0083454, 0.2)
            << c.shoe << " " << c.bottom;
    }
    // At the 20 bbl the shoe limit gives, the hand-worked intensity puts
    // back the pit gain: KI = 1.002767 ppg, H = (934.2 - 1.002767 x 0.0519
    // x 9,500) / 0.4709 = 933.93 ft, V2 = 933.93 x 0.0291 x 4,374.296 /
    // (0.052 x 12.002767 x 9,500 + 14.696) = 20.00 bbl.
    KickToleranceInputs atLimit = DeviatedKick(0.0, 60.0);
    atLimit.kickIntensity = 1.002767;
    EXPECT_NEAR(field.KickToleranceAtShoe(atLimit, 0).volume, 20.0, 0.01);
}

namespace {
// Kick tolerance of the deviated well worked independently of the program:
// the influx height from MAASP at the limit, then its volume at the bottom
// and circulated below the shoe, each only where that stretch is below 90
// degrees; infinity where neither limits it, 0 where the shoe goes first.
double SweepVolume(double shoeInc, double bottomInc, double kickIntensity) {
    const double g = 0.0519, mud = 11.0, shoeTvd = 6000.0, tvd = 9500.0, capacity = 0.0291;
    const double maasp = (14.0 - mud) * g * shoeTvd;
    const double height = (maasp - kickIntensity * g * tvd) / (mud * g - 0.1);
    if (height <= 0.0)
        return 0.0;
    // Boyle's law on absolute pressures: each gauge pressure plus 14.696 psi.
    const double atmosphere = 14.696;
    const double shoePressure = 14.0 * g * shoeTvd + atmosphere,
                 formation = 0.052 * (mud + kickIntensity) * tvd + atmosphere;
    double volume = std::numeric_limits<double>::infinity();
    const double degree = 3.141592654 / 180.0; // the well-control formulas' radians per degree
    if (bottomInc < 90.0)
        volume = std::min(volume, height * capacity / std::cos(bottomInc * degree));
    if (shoeInc < 90.0)
        volume = std::min(volume, height * capacity / std::cos(shoeInc * degree) * shoePressure / formation);
    return volume;
}
} // namespace

TEST(CWellControlTest, NoKickToleranceShownExceedsEitherLimitOverTheWellsShape) {
    // Over every shape of the well (shoe stretch 0 to 90 deg, bottom 0 to
    // 180 deg), the volume shown is the independent min(V1, V2) and never
    // more; the intensity is the largest whose 20 bbl pit gain the
    // independent volume still takes, found here by bisection.
    const CWellControl engine;
    std::vector<double> shoeAngles, bottomAngles;
    for (double a = 0.0; a <= 90.0; a += 5.0)
        shoeAngles.push_back(a);
    shoeAngles.push_back(89.5);
    for (double a = 0.0; a <= 180.0; a += 5.0)
        bottomAngles.push_back(a);
    bottomAngles.push_back(89.5);
    bottomAngles.push_back(90.5);
    for (double shoe : shoeAngles)
        for (double bottom : bottomAngles) {
            SCOPED_TRACE("shoe " + std::to_string(shoe) + " bottom " + std::to_string(bottom));
            const KickTolerance kt = engine.KickToleranceAtShoe(DeviatedKick(shoe, bottom), 0);
            const double expected = SweepVolume(shoe, bottom, 0.5);
            if (std::isinf(expected)) {
                EXPECT_EQ(kt.outcome, KickToleranceOutcome::NoLimit);
            } else {
                ASSERT_EQ(kt.outcome, KickToleranceOutcome::Volume);
                EXPECT_LE(kt.volume, expected * (1.0 + 1e-10));
                EXPECT_NEAR(kt.volume, expected, 1e-10 * expected);
            }
            // Largest KI whose volume still holds the 20 bbl pit gain.
            double low = -5.0, high = 5.0;
            for (int i = 0; i < 200; ++i) {
                const double mid = 0.5 * (low + high);
                const double height = (934.2 - mid * 0.0519 * 9500.0) / 0.4709;
                (height >= 0.0 && SweepVolume(shoe, bottom, mid) >= 20.0 ? low : high) = mid;
            }
            const double independent = 11.0 + low;
            EXPECT_LE(kt.intensity, 11.0 + low + 1e-9);
            EXPECT_NEAR(kt.intensity, independent, 1e-6);
        }
}
