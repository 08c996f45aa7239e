#include "engines/hydraulics/CWellControl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
constexpr double kControlMetres = 1.0 / 0.3048; // ft per m, exact
constexpr double kControlBar = 14.5037738;     // psi per bar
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
        {1, 1, 3, 10000.0, 10.0, 5190.0 / 0.145037681},
        {2, 3, 2, 10000.0 / kControlMetres, 10.0 / kControlSg, 5190.0 / kControlBar},
        {1, 2, 1, 10000.0, 10.0, 5190.0 * 0.99998984},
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
    // The same wells in metres, sg and kPa or bar (1 psi = 1 / 0.145037681
    // kPa, 1 bar = 14.5037738 psi; 0.1 psi/ft = 2.26206 kPa/m = 0.0226206
    // bar/m): 7,070 psi = 48,745.95 kPa = 487.459 bar; 6,512 psi = 44,898.68
    // kPa; 6,354 psi = 438.093 bar.
    constexpr double kM = 0.3048;
    constexpr double kKpa = 0.145037681;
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
         80.0 * kM, 48745.95},
        {"pore, offshore, bar", 2, 3, 2, 13.0 / kControlSg, 12000.0 * kM, 0.1 / kControlBar * kControlMetres,
         1500.0 * kM, 80.0 * kM, 487.459},
        {"fracture, offshore, kPa", 2, 3, 3, 15.5 / kControlSg, 9000.0 * kM, 0.1 / kKpa * kControlMetres,
         1500.0 * kM, 80.0 * kM, 44898.68},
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
// A horizontal well whose 9 5/8 in shoe stands at the TVD of TD (shoe and
// open hole at 7,000 ft TVD, the hole at 90 degrees), MW 11.0 ppg, shoe
// fracture 12.9 ppg, pore 10.0 ppg at TD, kick intensity 0.5 ppg, gas 0.11
// psi/ft, 0.026 bbl/ft around the BHA, 4,000 ft of open hole.
KickToleranceInputs HorizontalKick() {
    KickToleranceInputs kick;
    kick.shoeFractureEmw = 12.9;
    kick.shoeTrueVerticalDepth = 7000.0;
    kick.kickTrueVerticalDepth = 7000.0;
    kick.mudWeight = 11.0;
    kick.kickIntensity = 0.5;
    kick.influxGradient = 0.11;
    kick.inclination = 90.0;
    kick.annularCapacity = 0.026;
    kick.openHoleLength = 4000.0;
    return kick;
}
} // namespace

TEST(CWellControlTest, KickToleranceAtAShoeAtTheTvdOfTd) {
    // Kick tolerance (Bourgoyne et al., Applied Drilling Engineering, ch. 4):
    // MAASP = (12.9 - 11.0) x 0.0519 x 7,000 = 690.27 psi; the influx column
    // that brings the shoe to its fracture pressure is
    //   H = (MAASP - KI x 0.0519 x TVD) / (MW x 0.0519 - Gi),
    // 0.4609 psi/ft below; its volume H x 0.026 bbl/ft:
    //   taken (KI 0.5):     508.62 / 0.4609 = 1,103.54 ft, 28.69 bbl
    //   swabbed (KI 0):     690.27 / 0.4609 = 1,497.66 ft, 38.94 bbl
    //   operator (KI 1.0 = MW - pore): 326.97 / 0.4609 = 709.42 ft, 18.44 bbl
    // The same well in m, kg/m^3, kPa and m^3 (the well: 2,073 m TVD,
    // MW 1,320, shoe fracture 1,547.86, pore 1,200 kg/m^3, KI 59.913 kg/m^3,
    // Gi 2.488 kPa/m, 0.0135 m^3/m): MW 11.01593 ppg, fracture 12.91750
    // ppg, 6,801.18 ft, Gi 0.109988 psi/ft: MAASP 671.22 psi (4,627.92
    // kPa); H = 494.72 / 0.461739 = 1,071.46 ft = 326.58 m, 4.41 m^3; swabbed
    // 443.08 m, 5.98 m^3; operator (KI 120 kg/m^3) 209.74 m, 2.83 m^3.
    const CWellControl field;
    KickToleranceInputs kick = HorizontalKick();
    const KickToleranceVolume taken = field.KickToleranceAtShoe(kick, 0);
    EXPECT_EQ(taken.outcome, KickToleranceOutcome::Volume);
    EXPECT_EQ(KickToleranceText(taken), "28.69");
    EXPECT_EQ(KickToleranceText(field.KickToleranceAtShoe(kick, 1)), "38.94");
    kick.kickIntensity = 1.0;
    EXPECT_EQ(KickToleranceText(field.KickToleranceAtShoe(kick, 0)), "18.44");

    CWellControl metric = Engine(5, 3, 3);
    metric.m_nVolumeUnit = 2;
    KickToleranceInputs m;
    m.shoeFractureEmw = 1547.86;
    m.shoeTrueVerticalDepth = 2073.0;
    m.kickTrueVerticalDepth = 2073.0;
    m.mudWeight = 1320.0;
    m.kickIntensity = 59.913;
    m.influxGradient = 2.488;
    m.inclination = 90.0;
    m.annularCapacity = 0.0135;
    m.openHoleLength = 1200.0;
    EXPECT_NEAR(metric.CalcMaasp(m.shoeFractureEmw, m.mudWeight, m.shoeTrueVerticalDepth, 0.0), 4627.92, 0.01);
    EXPECT_EQ(KickToleranceText(metric.KickToleranceAtShoe(m, 0)), "4.41");
    EXPECT_EQ(KickToleranceText(metric.KickToleranceAtShoe(m, 1)), "5.98");
    m.kickIntensity = 120.0;
    EXPECT_EQ(KickToleranceText(metric.KickToleranceAtShoe(m, 0)), "2.83");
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
        // 11.0 x 0.0519 = 0.5709 psi/ft of mud: an influx of that gradient or more has no column.
        {"denominator zero", [](KickToleranceInputs& k) { k.influxGradient = 0.5709; },
         KickToleranceOutcome::InfluxNotLighter, "not known: the influx is not lighter than the mud"},
        {"denominator negative", [](KickToleranceInputs& k) { k.influxGradient = 0.7; },
         KickToleranceOutcome::InfluxNotLighter, "not known: the influx is not lighter than the mud"},
        {"no annulus", [](KickToleranceInputs& k) { k.annularCapacity = 0.0; }, KickToleranceOutcome::NoAnnulus,
         "not known: no annular capacity"},
        // 1,103.54 ft of column in 1,000 ft of open hole.
        {"more than the open hole", [](KickToleranceInputs& k) { k.openHoleLength = 1000.0; },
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
        const KickToleranceVolume result = engine.KickToleranceAtShoe(kick, 0);
        EXPECT_EQ(result.outcome, c.outcome) << c.what;
        EXPECT_EQ(KickToleranceText(result), c.text) << c.what;
    }
    // Without an open-hole length the volume is not checked against it.
    KickToleranceInputs unknownLength = HorizontalKick();
    unknownLength.openHoleLength = 0.0;
    EXPECT_EQ(KickToleranceText(engine.KickToleranceAtShoe(unknownLength, 0)), "28.69");
}
