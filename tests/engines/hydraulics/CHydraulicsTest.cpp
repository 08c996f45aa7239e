#include "engines/hydraulics/CHydraulics.h"

#include "tests/engines/hydraulics/ReferenceTable.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

RheometerReadings Readings(double r600, double r300, double r200, double r100, double r6, double r3) {
    RheometerReadings readings;
    readings.m_dR600 = r600;
    readings.m_dR300 = r300;
    readings.m_dR200 = r200;
    readings.m_dR100 = r100;
    readings.m_dR6 = r6;
    readings.m_dR3 = r3;
    return readings;
}

FluidStage Stage(double r600, double r300, double r100, double r6, double r3, double pv, double yp) {
    FluidStage stage;
    stage[kStageR600] = r600;
    stage[kStageR300] = r300;
    stage[kStageR100] = r100;
    stage[kStageR6] = r6;
    stage[kStageR3] = r3;
    stage[kStagePlasticViscosity] = pv;
    stage[kStageYieldPoint] = yp;
    return stage;
}

struct RheologyOut {
    double pv, yp, nPipe = -7.0, nAnnulus = -7.0, kPipe = -7.0, kAnnulus = -7.0, nPowerLaw = -7.0,
        kPowerLaw = -7.0;
};

RheologyOut RunRheology(double pv, double yp, const RheometerReadings& readings, int model) {
    CHydraulics engine;
    RheologyOut out{pv, yp};
    engine.CalcRheologyParams(out.pv, out.yp, readings, model, out.nPipe, out.nAnnulus, out.kPipe,
                              out.kAnnulus, out.nPowerLaw, out.kPowerLaw);
    return out;
}

} // namespace

TEST(CHydraulicsTest, DefaultsAreTheRunSettings) {
    CHydraulics engine;
    EXPECT_EQ(engine.m_nJetSizeUnit, 1);
    EXPECT_EQ(engine.m_bLimitAcceleration, 1);
    EXPECT_EQ(engine.m_bAirDrilling, 0);
    EXPECT_DOUBLE_EQ(engine.m_dStandLength, 100.0);
    EXPECT_DOUBLE_EQ(engine.m_dPipeAcceleration, 4.5);
    EXPECT_DOUBLE_EQ(engine.m_dMudCompressibility, 3e-06);
    EXPECT_DOUBLE_EQ(engine.m_dGravity, 32.152);
    EXPECT_DOUBLE_EQ(engine.m_dGelStrength10m, 12.0);
    EXPECT_EQ(engine.m_workLines.size(), 1000u);
}

// Jet velocity by hand, v = q / A: q gpm is 231 q cubic inches a minute, so
// through A sq in the mud leaves at 231 q / (60 x 12 x A) ft/s. Three 12/32 in
// jets are 3 x pi/4 x 0.375^2 = 0.3313399 sq in: 400 gpm leaves at
// 92,400 / (720 x 0.3313399) = 387.3163 ft/s. The impact force is the
// momentum the jets carry each second, F = m v / g: 10 ppg x 400 gpm / 60 =
// 66.667 lb/s at 387.3163 ft/s over g = 9.80665 / 0.3048 = 32.174049 ft/s^2,
// 802.5440 lbf. A 0.5 sq in area at 300 gpm: 69,300 / 360 = 192.5 ft/s, and
// with 12 ppg 60 lb/s x 192.5 / 32.174049 = 358.9850 lbf. Horsepower per
// square inch is over the hole's area pi/4 d^2: 56.74502 sq in for 8 1/2 in.
TEST(CHydraulicsTest, BitHydraulics) {
    struct Case {
        double tfa, nozzleSum, mudWeight, flow, bit;
        double drop, hhp, hsi, jet, impact;
    } cases[] = {
        // three 12/32 in jets, 10 ppg, 400 gpm, 8 1/2 in bit
        {0.3313, 432.0, 10.0, 400.0, 8.5, 1342.540, 313.3116, 5.521395, 387.3163, 802.5440},
        // no flow area: no pressure drop nor horsepower, but the jets still have a velocity
        {0.0, 432.0, 10.0, 400.0, 8.5, 0.0, 0.0, 0.0, 387.3163, 802.5440},
        // only the TFA known, its nozzle term that of 0.5 sq in (4096 / pi a
        // square inch); no bit diameter
        {0.5, 0.5 * 4096.0 / M_PI, 12.0, 300.0, 0.0, 397.8633, 69.63769, 0.0, 192.5, 358.9850},
        // no nozzles
        {0.5, 0.0, 12.0, 300.0, 8.5, 397.8633, 69.63769, 1.227204, 0.0, 0.0},
    };
    CHydraulics engine;
    for (const Case& c : cases) {
        double drop, hhp, hsi, jet, impact;
        engine.CalcBitHydraulics(c.tfa, c.nozzleSum, c.mudWeight, c.flow, c.bit, drop, hhp, hsi, jet, impact);
        EXPECT_NEAR(drop, c.drop, 1e-3) << c.tfa;
        EXPECT_NEAR(hhp, c.hhp, 1e-4) << c.tfa;
        EXPECT_NEAR(hsi, c.hsi, 1e-5) << c.tfa;
        EXPECT_NEAR(jet, c.jet, 1e-4) << c.tfa;
        EXPECT_NEAR(impact, c.impact, 1e-4) << c.tfa;
    }
}

TEST(CHydraulicsTest, RheologyFromPlasticViscosityAndYieldPointIgnoresThe600And300Readings) {
    // pv 15 / yp 10 is R600 40 / R300 25 whatever the readings say.
    const RheometerReadings readings = Readings(99.0, 77.0, 0.0, 0.0, 5.0, 2.0);
    const RheologyOut powerLaw = RunRheology(15.0, 10.0, readings, kModelPowerLaw);
    EXPECT_DOUBLE_EQ(powerLaw.pv, 15.0);
    EXPECT_DOUBLE_EQ(powerLaw.yp, 10.0);
    EXPECT_NEAR(powerLaw.nPipe, 3.32 * std::log10(40.0 / 25.0), 1e-12);
    EXPECT_NEAR(powerLaw.kPipe, 0.3651757, 1e-7);
    EXPECT_EQ(powerLaw.nAnnulus, powerLaw.nPipe);
    EXPECT_EQ(powerLaw.kAnnulus, powerLaw.kPipe);
}

TEST(CHydraulicsTest, RheologyByModel) {
    const RheometerReadings readings = Readings(40.0, 25.0, 20.0, 15.0, 5.0, 2.0);
    struct Case {
        int model;
        double n, k;
    } cases[] = {
        {kModelBingham, 0.6780742, 0.3642752},
        {kModelPowerLaw, 0.6776783, 0.3651757},
        // 2 x R3 - R6 = -1 is floored to 0.001
        {kModelHerschelBulkley, 0.6777000, 0.3651118},
        // Robertson-Stiff takes R3 itself as the yield value
        {kModelRobertsonStiff, 3.32 * std::log10(38.0 / 23.0), 23.0 / std::pow(511.0, 3.32 * std::log10(38.0 / 23.0))},
    };
    for (const Case& c : cases) {
        const RheologyOut out = RunRheology(15.0, 10.0, readings, c.model);
        EXPECT_NEAR(out.nPipe, c.n, 1e-7) << c.model;
        EXPECT_NEAR(out.kPipe, c.k, 1e-7) << c.model;
        EXPECT_NEAR(out.nPowerLaw, 0.6776783, 1e-7) << c.model;
    }
}

TEST(CHydraulicsTest, RheologyFromReadingsWritesPlasticViscosityAndYieldPointBack) {
    const RheologyOut out = RunRheology(0.0, 0.0, Readings(65.0, 39.0, 30.0, 20.0, 4.0, 3.0), kModelBingham);
    EXPECT_DOUBLE_EQ(out.pv, 26.0);
    EXPECT_DOUBLE_EQ(out.yp, 2.0 * 39.0 - 65.0);
}

TEST(CHydraulicsTest, UnknownModelWritesOnlyThePowerLawPair) {
    const RheologyOut out = RunRheology(15.0, 10.0, Readings(0, 0, 0, 0, 0, 0), 7);
    EXPECT_EQ(out.nPipe, -7.0);
    EXPECT_EQ(out.kAnnulus, -7.0);
    EXPECT_NEAR(out.nPowerLaw, 0.6776783, 1e-7);
}

TEST(CHydraulicsTest, PowerLawConsistencyIsReferredTo300Rpm) {
    // K = R300 / 511^n, the same as R600 / 1022^n up to the 3.32 that stands
    // for 1/log10(2); never R600 / 511^n, which would be 1.6 times larger here.
    const RheologyOut out = RunRheology(15.0, 10.0, RheometerReadings{}, kModelBingham);
    EXPECT_NEAR(out.kPowerLaw, 25.0 / std::pow(511.0, out.nPowerLaw), 1e-12);
    EXPECT_NEAR(out.kPowerLaw, 40.0 / std::pow(1022.0, out.nPowerLaw), 1e-3 * out.kPowerLaw);

    CHydraulics engine;
    const FluidStage stage = engine.CalcFluidRheology(Stage(40, 25, 15, 5, 2, 0, 0), kStageModelBingham);
    EXPECT_NEAR(stage[kStagePowerLawK], out.kPowerLaw, 1e-12);
}

TEST(CHydraulicsTest, FluidStageRheology) {
    CHydraulics engine;
    struct Case {
        const char* what;
        FluidStage in;
        int model;
        double r600, r300, pv, yp, n, k;
    } cases[] = {
        {"PV and YP complete the readings", Stage(0, 0, 15, 5, 2, 15, 10), kStageModelPowerLaw,
         40, 25, 15, 10, 0.6776783, 0.3651757},
        {"PV alone is not enough: the readings give PV and YP", Stage(40, 25, 15, 5, 2, 15, 0),
         kStageModelBingham, 40, 25, 15, 10, 0.6780742, 0.3642752},
        {"a missing R100 turns Power Law into Bingham", Stage(40, 25, 0, 5, 2, 0, 0), kStageModelPowerLaw,
         40, 25, 15, 10, 0.6780742, 0.3642752},
        {"a negative Herschel-Bulkley yield value is used as it is", Stage(40, 25, 15, 5, 2, 0, 0),
         kStageModelHerschelBulkley, 40, 25, 15, 10, 0.6567309, 0.4327825},
    };
    for (const Case& c : cases) {
        const FluidStage out = engine.CalcFluidRheology(c.in, c.model);
        EXPECT_DOUBLE_EQ(out[kStageR600], c.r600) << c.what;
        EXPECT_DOUBLE_EQ(out[kStageR300], c.r300) << c.what;
        EXPECT_DOUBLE_EQ(out[kStagePlasticViscosity], c.pv) << c.what;
        EXPECT_DOUBLE_EQ(out[kStageYieldPoint], c.yp) << c.what;
        for (int index : {kStageAnnulusN, kStagePipeN})
            EXPECT_NEAR(out[index], c.n, 1e-7) << c.what;
        for (int index : {kStageAnnulusK, kStagePipeK})
            EXPECT_NEAR(out[index], c.k, 1e-7) << c.what;
    }
}

TEST(CHydraulicsTest, FluidStageWithoutReadingsGetsZerosNotNaN) {
    CHydraulics engine;
    FluidStage in = Stage(0, 0, 0, 0, 0, 0, 0);
    in.m_strName = "Spacer";
    in[20] = 4.5;
    const FluidStage out = engine.CalcFluidRheology(in, kStageModelBingham);
    for (int index : {kStageAnnulusN, kStageAnnulusK, kStagePipeN, kStagePipeK, kStagePowerLawK})
        EXPECT_EQ(out[index], 0.0) << index;
    EXPECT_TRUE(std::isnan(out[kStagePowerLawN]));
    EXPECT_EQ(out.m_strName, "Spacer");
    EXPECT_EQ(out[20], 4.5);

    // an unknown model leaves the pipe and annulus values as they were
    in = Stage(40, 25, 15, 5, 2, 0, 0);
    in[kStagePipeN] = 0.5;
    EXPECT_EQ(engine.CalcFluidRheology(in, 9)[kStagePipeN], 0.5);
}

TEST(CHydraulicsTest, ApiMethodReproducesThePublishedPowerLawExample) {
    // 280 gpm of 12.5 ppg mud with Fann 600/300 readings 65/39 through 11,400 ft
    // of 4 1/2 in drill pipe (3.78 in bore): 665 psi published. No yield
    // stress (2 R3 - R6 = 0) makes the method a power-law one. The method
    // divides the wall shear rate by its geometry factor C (1.0231 at n = 0.737),
    // which the published 1995 method lacks: the Reynolds number rises by
    // C^n = 1.7 % and the friction factor, and with it the loss, falls by
    // 0.45 %. That is the tolerance. The velocity constant is 24.51 here and
    // 0.408 x 60 = 24.48 there; with that ratio taken out the velocities agree
    // to the published rounding.
    const ReferenceTable table = ReadReferenceTable("engines/hydraulics/api13d_powerlaw_example.csv");
    const RheologyOut rheology = RunRheology(0.0, 0.0, Readings(65, 39, 0, 20, 0, 3), kModelPowerLaw);
    ASSERT_EQ(table.Text(0, "section"), "drillpipe");
    EXPECT_NEAR(rheology.nPipe, table.Number(0, "n"), 0.0005);
    // dyne s^n / cm^2 per lbf s^n / 100 sq ft of dial reading is 5.11
    EXPECT_NEAR(rheology.kPipe * 5.11, table.Number(0, "K_dyne_s_n_cm2"), 0.0005);

    CHydraulics engine;
    for (size_t row = 0; row < table.rows.size(); ++row) {
        const double published = table.Number(row, "dP_psi");
        std::string regime;
        double velocity = 0.0;
        const double loss = engine.CalcApiIntervalLoss(280.0, rheology.nPipe, rheology.kPipe, 12.5, 0.0, 0.0, -1.0,
                                                       table.Number(row, "id_in"), table.Number(row, "length_ft"),
                                                       kGeometryPipe, &regime, &velocity);
        EXPECT_NEAR(loss, published, 0.005 * published) << table.Text(row, "section");
        EXPECT_NEAR(velocity / 60.0 * 24.48 / 24.51, table.Number(row, "V_ft_s"), 0.005) << table.Text(row, "section");
        EXPECT_EQ(regime, "TUR");
    }
}

TEST(CHydraulicsTest, ApiLossTakesThePipeBoreFromItsOwnArgument) {
    CHydraulics engine;
    FluidStage stage = engine.CalcFluidRheology(Stage(65, 39, 20, 4, 3, 0, 0), kStageModelHerschelBulkley);
    stage[kStageDensity] = 12.5;
    PressureLossResult result;
    const double viaStage = engine.CalcApiPressureLoss(1000.0, stage, &result, kGeometryPipe, 280.0, 3.78, 99.0);
    std::string regime;
    double velocity = 0.0;
    const double explicitRheology =
        engine.CalcApiIntervalLoss(280.0, stage[kStagePipeN], stage[kStagePipeK], 12.5, 3.0, 4.0, 99.0, 3.78,
                                   1000.0, kGeometryPipe, &regime, &velocity);
    EXPECT_DOUBLE_EQ(viaStage, explicitRheology);
    EXPECT_DOUBLE_EQ(result.m_dLoss, viaStage);
    EXPECT_DOUBLE_EQ(result.m_dVelocity, 24.51 * 280.0 / (3.78 * 3.78));
    EXPECT_DOUBLE_EQ(velocity, result.m_dVelocity);
    EXPECT_EQ(result.m_strRegime, regime);

    // a null result is allowed
    EXPECT_DOUBLE_EQ(engine.CalcApiPressureLoss(1000.0, stage, nullptr, kGeometryPipe, 280.0, 3.78, -1.0), viaStage);
}

TEST(CHydraulicsTest, ApiLossInTheAnnulus) {
    CHydraulics engine;
    FluidStage stage = engine.CalcFluidRheology(Stage(65, 39, 20, 4, 3, 0, 0), kStageModelHerschelBulkley);
    stage[kStageDensity] = 12.5;
    struct Case {
        double flow;
        const char* regime;
        int turbulent;
    } cases[] = {{100.0, "LAM", 0}, {2500.0, "TUR", 1}};
    for (const Case& c : cases) {
        PressureLossResult result;
        const double loss = engine.CalcApiPressureLoss(1000.0, stage, &result, kGeometryAnnulus, c.flow, 8.5, 5.0);
        EXPECT_GT(loss, 0.0);
        EXPECT_EQ(result.m_strRegime, c.regime) << c.flow;
        EXPECT_EQ(result.m_bTurbulent, c.turbulent) << c.flow;
        EXPECT_DOUBLE_EQ(result.m_dVelocity, 24.51 * c.flow / (8.5 * 8.5 - 25.0));
    }
    // laminar losses over a longer interval scale with its length
    PressureLossResult result;
    EXPECT_NEAR(engine.CalcApiPressureLoss(3000.0, stage, &result, kGeometryAnnulus, 100.0, 8.5, 5.0),
                3.0 * engine.CalcApiPressureLoss(1000.0, stage, &result, kGeometryAnnulus, 100.0, 8.5, 5.0), 1e-9);
}

TEST(CHydraulicsTest, ApiLossFloorsANegativeYieldValue) {
    // 2 x 2 - 5 = -1 acts as 0.001, not as -1 and not as 0
    CHydraulics engine;
    const double floored = engine.CalcApiIntervalLoss(100.0, 0.7, 0.4, 10.0, 2.0, 5.0, 8.5, 5.0, 1000.0,
                                                      kGeometryAnnulus, nullptr, nullptr);
    const double explicitFloor = engine.CalcApiIntervalLoss(100.0, 0.7, 0.4, 10.0, 0.0005, 0.0, 8.5, 5.0, 1000.0,
                                                            kGeometryAnnulus, nullptr, nullptr);
    const double zero = engine.CalcApiIntervalLoss(100.0, 0.7, 0.4, 10.0, 0.0, 0.0, 8.5, 5.0, 1000.0,
                                                   kGeometryAnnulus, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(floored, explicitFloor);
    EXPECT_NE(floored, zero);
}

TEST(CHydraulicsTest, AirDrillingReportsTheGasVelocityOverTheAnnulus) {
    CHydraulics engine;
    engine.m_bAirDrilling = 1;
    double velocity = 0.0;
    std::string regime;
    double loss = 0.0;
    engine.CalcApiIntervalLoss(100.0, 0.7, 0.4, 10.0, 0, 0, 8.5, 5.0, 1000.0, kGeometryAnnulus, &regime, &velocity);
    EXPECT_NEAR(velocity, 100.0 * 183.4 * 7.48 / (8.5 * 8.5 - 25.0), 1e-9);
    engine.CalcAnnularPressureLoss(15, 0.7, 0.4, 100.0, 8.5, 5.0, 10.0, 1000.0, loss, velocity, regime);
    EXPECT_NEAR(velocity, 100.0 * 183.4 * 7.48 / (8.5 * 8.5 - 25.0), 1e-9);
}

TEST(CHydraulicsTest, PowerLawPipeLossSwitchesToTurbulenceAtTheCriticalVelocity) {
    CHydraulics engine;
    const double n = 0.6776783, k = 0.3651757, pv = 15.0, mw = 10.0, id = 3.826;
    const double laminarPerFoot = engine.CalcPipePressureLoss(pv, n, k, 50.0, id, mw, 1.0);
    // laminar power-law flow: K (1.6 V / D (3n + 1) / 4n)^n / (300 D)
    const double v = 24.5 * 50.0 / (id * id);
    EXPECT_NEAR(laminarPerFoot, k * std::pow(1.6 * v / id * (3 * n + 1) / (4 * n), n) / (300 * id), 1e-12);
    // turbulent: the Blasius-type 1.797 power of the velocity
    const double turbulent400 = engine.CalcPipePressureLoss(pv, n, k, 400.0, id, mw, 1.0);
    const double turbulent800 = engine.CalcPipePressureLoss(pv, n, k, 800.0, id, mw, 1.0);
    EXPECT_NEAR(turbulent800 / turbulent400, std::pow(2.0, 1.797), 1e-9);
    EXPECT_NEAR(engine.CalcPipePressureLoss(pv, n, k, 400.0, id, mw, 1000.0), 1000.0 * turbulent400, 1e-9);
    // a zero bore gives no number, returned as 0
    EXPECT_EQ(engine.CalcPipePressureLoss(pv, n, k, 400.0, 0.0, mw, 1000.0), 0.0);
    EXPECT_EQ(engine.CalcPipePressureLoss(0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1000.0), 0.0);
}

TEST(CHydraulicsTest, PowerLawAnnularLossAndRegime) {
    CHydraulics engine;
    struct Case {
        double flow;
        const char* regime;
        double exponent; // of the velocity
    } cases[] = {{100.0, "LAM", 0.6776783}, {2000.0, "TUR", 1.843}};
    for (const Case& c : cases) {
        double loss1 = 0, loss2 = 0, velocity = 0;
        std::string regime;
        engine.CalcAnnularPressureLoss(15.0, 0.6776783, 0.3651757, c.flow, 8.5, 5.0, 10.0, 1000.0, loss1, velocity,
                                       regime);
        EXPECT_EQ(regime, c.regime);
        EXPECT_DOUBLE_EQ(velocity, 24.5 * c.flow / (8.5 * 8.5 - 25.0));
        engine.CalcAnnularPressureLoss(15.0, 0.6776783, 0.3651757, c.flow * 1.01, 8.5, 5.0, 10.0, 1000.0, loss2,
                                       velocity, regime);
        EXPECT_NEAR(std::log(loss2 / loss1) / std::log(1.01), c.exponent, 1e-9) << c.flow;
    }
}

// What "Bingham" computes in the drilling hydraulics (and the cement job):
// the power law of the dial readings PV and YP stand for, not the Bingham
// plastic. 300 gpm of 10 ppg mud, PV 15 cP, YP 10 lbf/100ft2, up an
// 8 1/2 x 5 in annulus, worked by hand:
//   n = 3.32 log(40 / 25) = 0.678, K = 25 / 511^0.678 = 0.364;
//   V = 24.5 x 300 / (8.5^2 - 5^2) = 155.6 ft/min, laminar (critical
//   velocity about 208 ft/min);
//   dP/dL = K / (300 w) x (0.8 (2n + 1) V / (n w))^n with w = 3.5 in
//         = 0.000347 x 123.55^0.678 = 0.00909 psi/ft: 9.09 psi per 1,000 ft.
// The Bingham plastic of the same annulus (Bourgoyne et al., Applied Drilling
// Engineering ch. 4), PV v / (1000 w^2) + YP / (200 w) with v = 2.594 ft/s,
// is 17.46 psi per 1,000 ft: the guide and the cementing tool tip say so.
TEST(CHydraulicsTest, BinghamRunsThePowerLawOfItsPlasticViscosityAndYieldPoint) {
    const RheologyOut bingham = RunRheology(15.0, 10.0, Readings(0, 0, 0, 0, 0, 0), kModelBingham);
    CHydraulics engine;
    double loss = 0.0, velocity = 0.0;
    std::string regime;
    engine.CalcAnnularPressureLoss(15.0, bingham.nAnnulus, bingham.kAnnulus, 300.0, 8.5, 5.0, 10.0, 1000.0, loss,
                                   velocity, regime);
    EXPECT_EQ(regime, "LAM");
    EXPECT_NEAR(velocity, 155.6, 0.05);
    EXPECT_NEAR(loss, 9.09, 0.01);
}

TEST(CHydraulicsTest, SurgeAndSwab) {
    // 5 in pipe (4.276 in bore) in 8 1/2 in hole, 1000 ft, 100 ft/min
    const double n = 0.6776783, k = 0.3651757;
    const double dh2 = 72.25, dp2 = 25.0, di2 = 4.276 * 4.276;
    auto pressure = [&](double velocity) {
        return std::pow(2.4 * velocity / 3.5 * (2 * n + 1) / (3 * n), n) * k * 1000.0 / (300.0 * 3.5);
    };
    const double closedVe = 1.5 * (0.45 + dp2 / (dh2 - dp2)) * 100.0;
    const double openVe = 1.5 * (0.45 + (dp2 - di2) / (dh2 - dp2 + di2)) * 100.0;

    CHydraulics engine;
    double surge = 0, swab = 0;
    engine.CalcSurgeSwabPressure(n, k, 100.0, 8.5, 5.0, 4.276, kPipeCloseEnded, 1000.0, 0.0, 0.0, surge, swab);
    EXPECT_NEAR(surge, pressure(closedVe), 1e-9);
    EXPECT_NEAR(swab, surge, 1e-12);
    engine.CalcSurgeSwabPressure(n, k, 100.0, 8.5, 5.0, 4.276, kPipeOpenEnded, 1000.0, 0.0, 0.0, surge, swab);
    EXPECT_NEAR(surge, pressure(openVe), 1e-9);

    // with the bit-TFA option the bore is the circle of the TFA: a TFA of
    // pi/4 x 4.276^2 gives the open-ended result again
    engine.m_bBitTfaOpenEnded = 1;
    engine.CalcSurgeSwabPressure(n, k, 100.0, 8.5, 5.0, 0.0, kPipeOpenEnded, 1000.0, 0.0,
                                 3.141592654 / 4.0 * di2, surge, swab);
    EXPECT_NEAR(surge, pressure(openVe), 1e-9);
}

TEST(CHydraulicsTest, SurgeAndSwabWithContinuousCirculation) {
    const double n = 0.6776783, k = 0.3651757;
    CHydraulics engine;
    engine.m_bContinuousCirculation = 1;
    double surge = 0, swab = 0;
    // the circulation (24.5 x 400 / 47.25 = 207 ft/min) outruns the pipe's
    // displacement: the swab velocity is negative, its fractional power no
    // number, so swab is 0
    engine.CalcSurgeSwabPressure(n, k, 100.0, 8.5, 5.0, 4.276, kPipeCloseEnded, 1000.0, 400.0, 0.0, surge, swab);
    EXPECT_GT(surge, 0.0);
    EXPECT_EQ(swab, 0.0);
    // with n = 1 the power exists and the sign is turned back to positive
    engine.CalcSurgeSwabPressure(1.0, k, 100.0, 8.5, 5.0, 4.276, kPipeCloseEnded, 1000.0, 400.0, 0.0, surge, swab);
    EXPECT_GT(swab, 0.0);
}

TEST(CHydraulicsTest, GelStrengthAddsTheGelBreakingPressureOverTheAnnularGap) {
    // 12 lbf/100 sq ft over 1000 ft of 8 1/2 x 5 in annulus:
    // 12 x 1000 / (300 x 3.5) = 11.43 psi, open or close ended
    const double n = 0.6776783, k = 0.3651757;
    for (int pipeEnd : {kPipeOpenEnded, kPipeCloseEnded}) {
        CHydraulics engine;
        double surge0 = 0, swab0 = 0, surge1 = 0, swab1 = 0;
        engine.CalcSurgeSwabPressure(n, k, 100.0, 8.5, 5.0, 4.276, pipeEnd, 1000.0, 0.0, 0.0, surge0, swab0);
        engine.m_bGelStrength = 1;
        engine.CalcSurgeSwabPressure(n, k, 100.0, 8.5, 5.0, 4.276, pipeEnd, 1000.0, 0.0, 0.0, surge1, swab1);
        EXPECT_NEAR(surge1 - surge0, 11.428571, 1e-6) << pipeEnd;
        EXPECT_NEAR(swab1 - swab0, 11.428571, 1e-6) << pipeEnd;
    }
}

TEST(CHydraulicsTest, CarryingCapacityIndex) {
    CHydraulics engine;
    double pv = 15.0, yp = 10.0, velocity = 120.0;
    EXPECT_NEAR(engine.CalcCarryingCapacityIndex(pv, yp, RheometerReadings{}, velocity, 10.0), 0.5598143, 1e-7);
    EXPECT_EQ(velocity, 120.0);

    // from the readings, written back
    pv = 0.0;
    yp = 0.0;
    EXPECT_NEAR(engine.CalcCarryingCapacityIndex(pv, yp, Readings(40, 25, 0, 0, 0, 0), velocity, 10.0), 0.5598143,
                1e-7);
    EXPECT_EQ(pv, 15.0);
    EXPECT_EQ(yp, 10.0);

    // air drilling: the caller's velocity is divided by 100 in place
    engine.m_bAirDrilling = 1;
    velocity = 12000.0;
    EXPECT_NEAR(engine.CalcCarryingCapacityIndex(pv, yp, RheometerReadings{}, velocity, 10.0), 0.5598143, 1e-7);
    EXPECT_EQ(velocity, 120.0);
}
