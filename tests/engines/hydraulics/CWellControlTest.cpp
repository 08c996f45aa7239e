#include "engines/hydraulics/CWellControl.h"

#include <gtest/gtest.h>

#include <cmath>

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

TEST(CWellControlTest, ColumnDifferentialCountsOnlyTheColumnBelowTheSeaBed) {
    // 14 ppg at 5000 ft with a 0.1 psi/ft influx to surface: 3633 - 500 psi
    EXPECT_NEAR(Engine(1, 1, 1).CalcColumnDifferential(14.0, 5000.0, 0.1, 0.0, 0.0), 3133.0, 1e-9);
    EXPECT_NEAR(Engine(1, 1, 1).CalcColumnDifferential(14.0, 5000.0, 0.1, 1000.0, 80.0),
                (14.0 * 0.0519 - 0.1) * 3920.0, 1e-9);
    // the same well in m, bar and sg: the gradient in bar/m
    EXPECT_NEAR(Engine(2, 3, 2).CalcColumnDifferential(14.0 / kControlSg, 5000.0 / kControlMetres, 0.1 / kControlBar * kControlMetres,
                                                       1000.0 / kControlMetres, 80.0 / kControlMetres),
                (14.0 * 0.0519 - 0.1) * 3920.0 / kControlBar, 1e-9);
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
