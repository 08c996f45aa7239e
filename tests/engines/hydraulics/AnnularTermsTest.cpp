// The rotation term of the annular loss and the rotary-speed factor of the
// cuttings concentration, checked against the user guide's hydraulics
// chapter: its worked annulus is read from the guide (inputs and results)
// and run through the program's functions, so an engineer checking a run by
// the guide gets the program's figures.
#include "engines/hydraulics/AnnularTerms.h"

#include "base/LocaleFreeNumbers.h"
#include "base/Units.h"
#include "engines/hydraulics/CHydraulics.h"
#include "engines/hydraulics/HydraulicsRun.h"
#include "engines/hydraulics/RheometerReadings.h"
#include "tests/engines/hydraulics/HydraulicsRunRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The chapter as one line: the guide wraps its sentences anywhere.
std::string HydraulicsChapter() {
    std::ifstream in(std::string(ZZ_GUIDE_DIR) + "/05-hydraulics.md");
    std::stringstream text;
    text << in.rdbuf();
    return std::regex_replace(text.str(), std::regex(R"(\s+)"), " ");
}

// A figure as the guide shows it, without its thousands commas.
std::string Ungrouped(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ','), text.end());
    return text;
}

// A number as the guide writes it: "1,000", "8.5", or a mixed number "8 1/2".
double GuideNumber(std::string text) {
    std::smatch mixed;
    if (std::regex_match(text, mixed, std::regex(R"((\d+) (\d+)/(\d+))")))
        return CAtof(mixed[1].str()) + CAtof(mixed[2].str()) / CAtof(mixed[3].str());
    return CAtof(Ungrouped(text)); // whatever the desktop's decimal separator
}

std::smatch Find(const std::string& text, const std::string& pattern) {
    std::smatch match;
    EXPECT_TRUE(std::regex_search(text, match, std::regex(pattern))) << "the guide no longer says: " << pattern;
    return match;
}

// A result as the guide shows it, to the guide's decimals.
std::string AsShown(double value, const std::string& shown) {
    const size_t point = shown.find('.');
    return FormatFixed(value, point == std::string::npos ? 0 : static_cast<int>(shown.size() - point - 1));
}

const char* const kNumber = R"(([\d,]+(?:\.\d+)?))";
const char* const kSize = R"((\d+ \d+/\d+|[\d.]+))";

} // namespace

// The Bingham example's annulus, 9.09 psi per 1,000 ft at 300 gpm, and the
// rotation term at 120 rpm on top of it, both as the guide works them.
TEST(AnnularTerms, TheGuidesRotationTermIsTheRunsAnnularLossOnTopOfTheFlowingOne) {
    const std::string guide = HydraulicsChapter();
    const std::string n = kNumber;
    const std::string size = kSize;
    const std::smatch flowing =
        Find(guide, "For " + n + " gpm of " + n + " ppg mud with PV " + n + " cP and YP " + n + " lbf/100ft2 up an " +
                        size + " in x " + size + " in annulus \\(laminar\\) it loses " + n + " psi per 1,000 ft");
    const std::smatch rotation =
        Find(guide, "R = " + n + " x 0.00001 x " + n + " x " + n + " x " + size + " / " + size + " = " + n +
                        " psi, so the annulus loses " + n + " \\+ " + n + " = " + n + " psi per 1,000 ft");
    ASSERT_EQ(flowing.size(), 8u);
    ASSERT_EQ(rotation.size(), 10u);

    const double flow = GuideNumber(flowing[1]), mudWeight = GuideNumber(flowing[2]);
    double pv = GuideNumber(flowing[3]), yp = GuideNumber(flowing[4]);
    const double hole = GuideNumber(flowing[5]), pipe = GuideNumber(flowing[6]);
    const int rpm = static_cast<int>(GuideNumber(rotation[1]));
    const double length = GuideNumber(rotation[2]);
    // The worked term's constant and annulus are the example's.
    EXPECT_EQ(AsShown(1e5 * AnnularRotationLoss(1, 1.0, 1.0, 1.0), rotation[3]), rotation[3].str());
    EXPECT_DOUBLE_EQ(GuideNumber(rotation[4]), pipe);
    EXPECT_DOUBLE_EQ(GuideNumber(rotation[5]), hole);

    CHydraulics engine;
    double nPipe = 0, nAnnulus = 0, kPipe = 0, kAnnulus = 0, nPowerLaw = 0, kPowerLaw = 0;
    engine.CalcRheologyParams(pv, yp, RheometerReadings{}, kModelBingham, nPipe, nAnnulus, kPipe, kAnnulus, nPowerLaw,
                              kPowerLaw);
    double loss = 0.0, velocity = 0.0;
    std::string regime;
    engine.CalcAnnularPressureLoss(pv, nAnnulus, kAnnulus, flow, hole, pipe, mudWeight, length, loss, velocity, regime);
    const double term = AnnularRotationLoss(rpm, length, pipe, hole);

    EXPECT_EQ(AsShown(loss, flowing[7]), flowing[7].str());
    EXPECT_EQ(AsShown(term, rotation[6]), rotation[6].str());
    EXPECT_EQ(rotation[7].str(), flowing[7].str());
    EXPECT_EQ(rotation[8].str(), rotation[6].str());
    EXPECT_EQ(AsShown(loss + term, rotation[9]), rotation[9].str());
    // Half the speed, half the term, as the guide says.
    EXPECT_DOUBLE_EQ(AnnularRotationLoss(rpm / 2, length, pipe, hole), term / 2.0);
}

// The guide's turbulent annulus: 2,000 lpm of 1.30 sg mud up 9 5/8 in
// casing around drill pipe, read from the guide (flow, mud, annulus and
// every figure it works) and run through the program: the units module, the
// rheology, the annular loss with its regime switch at the guide's critical
// velocity, and a hydraulics run on a vertical well of that annulus.
TEST(AnnularTerms, TheGuidesTurbulentAnnulusIsTheRunsLoss) {
    const std::string guide = HydraulicsChapter();
    const std::string n = kNumber;
    const std::string size = kSize;
    const std::smatch example = Find(
        guide, "For " + n + " lpm \\(" + n + " gpm\\) of " + n + " sg \\(" + n + " ppg\\) mud with PV " + n +
                   " cP and YP " + n + " lbf/100ft2 up an " + size + " in x " + size +
                   " in annulus \\([^)]*\\): n = [^=]*= " + n + ", K = [^=]*= " + n + ", v = " + n + " ft/min, d = " + n +
                   " in and Vc = " + n + " ft/min, so the flow is turbulent and loses " + n +
                   " psi per 1,000 ft \\(" + n + " bar per 1,000 m; the laminar line would give " + n +
                   "\\), a friction factor of " + n + " at Re = " + n);
    ASSERT_EQ(example.size(), 19u);
    const double lpm = GuideNumber(example[1]), gpm = GuideNumber(example[2]);
    const double sg = GuideNumber(example[3]), ppg = GuideNumber(example[4]);
    double pv = GuideNumber(example[5]), yp = GuideNumber(example[6]);
    const double hole = GuideNumber(example[7]), pipe = GuideNumber(example[8]);
    // The field figures are the metric ones through the units module.
    EXPECT_EQ(AsShown(Units::FlowToGpm(lpm, 2), example[2]), example[2].str());
    EXPECT_EQ(AsShown(Units::MudWeightToPpg(sg, 2), example[4]), example[4].str());

    CHydraulics engine;
    double nPipe = 0, nAnnulus = 0, kPipe = 0, kAnnulus = 0, nPowerLaw = 0, kPowerLaw = 0;
    engine.CalcRheologyParams(pv, yp, RheometerReadings{}, kModelBingham, nPipe, nAnnulus, kPipe, kAnnulus, nPowerLaw,
                              kPowerLaw);
    EXPECT_EQ(AsShown(nAnnulus, example[9]), example[9].str());
    EXPECT_EQ(AsShown(kAnnulus, example[10]), example[10].str());
    EXPECT_EQ(AsShown(hole - pipe, example[12]), example[12].str());

    constexpr double kThousandFeet = 1000.0;
    double loss = 0.0, velocity = 0.0;
    std::string regime;
    engine.CalcAnnularPressureLoss(pv, nAnnulus, kAnnulus, gpm, hole, pipe, ppg, kThousandFeet, loss, velocity,
                                   regime);
    EXPECT_EQ(regime, "TUR");
    EXPECT_EQ(AsShown(velocity, example[11]), example[11].str());
    EXPECT_EQ(AsShown(loss, example[14]), example[14].str());
    const double barPerThousandMetres =
        Units::PsiToPressure(loss / kThousandFeet, 2) * Units::FeetPerLengthUnit(3) * kThousandFeet;
    EXPECT_EQ(AsShown(barPerThousandMetres, example[15]), example[15].str());
    // The guide's friction factor and Reynolds number, in the textbook's
    // slot form dP / L = f MW V^2 / (21.1 d), Re = 757 MW V d / PV.
    const double feetPerSecond = velocity / 60.0, gap = hole - pipe;
    EXPECT_EQ(AsShown(loss / kThousandFeet * 21.1 * gap / (ppg * feetPerSecond * feetPerSecond), example[17]),
              example[17].str());
    EXPECT_EQ(AsShown(757.0 * ppg * feetPerSecond * gap / pv, example[18]), Ungrouped(example[18]));

    // The regime changes at the guide's critical velocity: a flow a shade
    // slower is laminar, on the line the guide gives for it.
    const double critical = GuideNumber(example[13]);
    const auto regimeAt = [&](double annularVelocity, double* lossOut = nullptr) {
        double l = 0.0, v = 0.0;
        std::string r;
        engine.CalcAnnularPressureLoss(pv, nAnnulus, kAnnulus, gpm * annularVelocity / velocity, hole, pipe, ppg,
                                       kThousandFeet, l, v, r);
        if (lossOut)
            *lossOut = l;
        return r;
    };
    EXPECT_EQ(regimeAt(critical * 0.9995), "LAM");
    EXPECT_EQ(regimeAt(critical * 1.0005), "TUR");
    double laminarAtCritical = 0.0, turbulentAtCritical = 0.0;
    regimeAt(critical * 0.99999, &laminarAtCritical);
    regimeAt(critical * 1.00001, &turbulentAtCritical);
    EXPECT_NEAR(laminarAtCritical / turbulentAtCritical, 1.0, 1e-3); // the lines cross there
    // The laminar line at the example's velocity: the laminar loss at the
    // critical velocity carried up the power law, (v / Vc)^n.
    EXPECT_EQ(AsShown(laminarAtCritical * std::pow(velocity / (critical * 0.99999), nAnnulus), example[16]),
              example[16].str());

    // A hydraulics run down a vertical well of the guide's annulus, 1,000 ft
    // of casing over open hole, without rotation: the casing interval loses
    // the guide's figure.
    HydraulicsRunInputs in;
    in.m_strPlasticViscosity = example[5].str();
    in.m_strYieldPoint = example[6].str();
    in.m_strMudWeight = FormatFixed(ppg, 3);
    SetRunPageDefaults(in);
    in.m_strCalcDepth = "2000";
    in.m_components = {{}, RunComponentRecord("Bit", "8.5", "2", "0", "1", "0.6"),
                       RunComponentRecord("Drill pipe", FormatFixed(pipe, 3), "4.276", "10", "1999")};
    in.m_wellGeometry = {{"", "Type", "MD", "TVD", "ID", "OD"},
                         {"", "1", "1000", "1000", FormatFixed(hole, 3), ""},
                         {"", "0", "2000", "2000", "8.5", ""}};
    in.m_rheometer = {{"600", ""}, {"300", ""}, {"200", ""}, {"100", ""}, {"6", ""}, {"3", ""}};
    in.m_flowRates = {{"", "heading"}, {"1", example[2].str()}};
    in.m_tripSpeeds = {{"", "heading"}, {"1", "60"}};
    in.m_bAssumedVertical = 1;
    in.m_callbacks.askOkCancel = [](const std::string&) { return true; };
    CHydraulics run;
    run.m_nComponentCount = static_cast<int>(in.m_components.size()) - 1;
    const HydraulicsRunResults out = run.CalcHydraulics(in);
    ASSERT_EQ(out.m_bCompleted, 1);
    bool found = false;
    for (size_t r = static_cast<size_t>(out.m_nDiagBlockStart); r < out.m_diagnostics.size(); ++r) {
        const std::vector<std::string>& row = out.m_diagnostics[r];
        if (row.size() > 11 && row[2] == "Drill pipe" && CAtof(row[10]) == 0.0 && CAtof(row[11]) == 1000.0) {
            EXPECT_EQ(row[5], example[14].str()) << "the casing interval's annular loss";
            EXPECT_EQ(row[7], "TUR");
            found = true;
        }
    }
    EXPECT_TRUE(found) << "no casing interval in the run's last step";
}

// The guide's table of rotary-speed factors, at both ends of every band.
TEST(AnnularTerms, TheGuidesRotarySpeedFactorsAreTheRunsAtEveryBand) {
    const std::string guide = HydraulicsChapter();
    const std::string f = R"(([\d.]+))";
    const std::smatch table = Find(guide, f + " below 40 rpm, " + f + " from 40 to 79 rpm, " + f + " from 80 to 99 rpm, " +
                                              f + " from 100 to 119 rpm, " + f + " from 120 to 149 rpm and " + f +
                                              " from 150 rpm on");
    ASSERT_EQ(table.size(), 7u);
    const struct {
        int low, high;
    } bands[] = {{0, 39}, {40, 79}, {80, 99}, {100, 119}, {120, 149}, {150, 400}};
    for (size_t b = 0; b < 6; ++b) {
        const double factor = GuideNumber(table[b + 1]);
        EXPECT_DOUBLE_EQ(CuttingsRotarySpeedFactor(bands[b].low), factor) << bands[b].low << " rpm";
        EXPECT_DOUBLE_EQ(CuttingsRotarySpeedFactor(bands[b].high), factor) << bands[b].high << " rpm";
    }
}

// The cuttings example: an 8 1/2 in hole around 5 in pipe, read from the
// guide with its rates, at 100 rpm (factor 1) and at the two speeds it
// works besides.
TEST(AnnularTerms, TheGuidesCuttingsAnnulusGivesTheRunsConcentrationAndDirtyMudWeight) {
    const std::string guide = HydraulicsChapter();
    const std::string n = kNumber;
    const std::string size = kSize;
    const std::smatch annulus =
        Find(guide, "For an " + size + " in hole around " + size + " in pipe, " + n + " ppg mud of PV " + n + ", " + n +
                        " in cuttings of " + n + " ppg and " + n + " ft/hr: vs = " + n + " ft/s; at " + n +
                        " gpm va = " + n + " ft/s, Ft = " + n + " and Ca = [^=]+= " + n + " %");
    const std::smatch fast = Find(guide, "At " + n + " rpm the same annulus at " + n + " gpm carries Ca = [^=]+= " + n +
                                             " %, and the dirty mud weight is [^=]+= " + n + " ppg; at " + n +
                                             " rpm the factor " + n + " makes it " + n + " % \\(" + n + " ppg\\)");
    ASSERT_EQ(annulus.size(), 13u);
    ASSERT_EQ(fast.size(), 9u);

    CuttingsTransportInputs in;
    in.hole = in.bitDiameter = GuideNumber(annulus[1]);
    in.od = GuideNumber(annulus[2]);
    in.mudWeight = GuideNumber(annulus[3]);
    in.plasticViscosity = GuideNumber(annulus[4]);
    in.cuttingsDiameter = GuideNumber(annulus[5]);
    in.cuttingsDensity = GuideNumber(annulus[6]);
    in.rop = GuideNumber(annulus[7]);
    in.annularFlow = GuideNumber(annulus[9]);
    in.rpm = 100;
    const CuttingsTransport slow = CalcCuttingsTransport(in);
    EXPECT_EQ(AsShown(slow.slipVelocity, annulus[8]), annulus[8].str());
    EXPECT_EQ(AsShown(slow.annularVelocity, annulus[10]), annulus[10].str());
    EXPECT_EQ(AsShown(slow.transportRatio, annulus[11]), annulus[11].str());
    EXPECT_EQ(AsShown(slow.concentration, annulus[12]), annulus[12].str());

    in.rpm = static_cast<int>(GuideNumber(fast[1]));
    EXPECT_DOUBLE_EQ(GuideNumber(fast[2]), in.annularFlow);
    const CuttingsTransport turning = CalcCuttingsTransport(in);
    EXPECT_EQ(AsShown(turning.concentration, fast[3]), fast[3].str());
    EXPECT_EQ(AsShown(turning.dirtyMudWeight, fast[4]), fast[4].str());

    in.rpm = static_cast<int>(GuideNumber(fast[5]));
    EXPECT_DOUBLE_EQ(CuttingsRotarySpeedFactor(in.rpm), GuideNumber(fast[6]));
    const CuttingsTransport still = CalcCuttingsTransport(in);
    EXPECT_EQ(AsShown(still.concentration, fast[7]), fast[7].str());
    EXPECT_EQ(AsShown(still.dirtyMudWeight, fast[8]), fast[8].str());
}

// Where the cuttings slip faster than the mud rises nothing is lifted: no
// concentration, and the mud weight stays the clean one. The example's
// 0.734 ft/s slip beats the 0.43 ft/s of 50 gpm in the same annulus
// (24.5 x 50 / 47.25 / 60).
TEST(AnnularTerms, CuttingsThatSlipFasterThanTheMudRisesAreNotLifted) {
    CuttingsTransportInputs in;
    in.hole = in.bitDiameter = 8.5;
    in.od = 5.0;
    in.mudWeight = 10.0;
    in.plasticViscosity = 15.0;
    in.cuttingsDiameter = 0.25;
    in.cuttingsDensity = 21.7;
    in.rop = 60.0;
    in.annularFlow = 50.0;
    in.rpm = 120;
    const CuttingsTransport out = CalcCuttingsTransport(in);
    EXPECT_NEAR(out.annularVelocity, 0.432, 0.001);
    EXPECT_FALSE(out.lifted);
    EXPECT_FALSE(out.cleans);
    EXPECT_DOUBLE_EQ(out.concentration, 0.0);
    EXPECT_DOUBLE_EQ(out.dirtyMudWeight, 10.0);
}

// The concentration is a share of the annulus. A riserless 26 in hole around
// 5 in pipe, sea water of 8.55 ppg (PV 1) at 1,000 gpm and 1/8 in cuttings of
// 21.7 ppg, no rotation (factor 1.8): the mud rises at 24.5 x 1,000 / 651 /
// 60 = 0.62724 ft/s and the cuttings slip at 0.62386 ft/s (Moore, a = 1 /
// (0.125 x 8.55) = 0.93567), Ft = 0.0053847. At 6 ft/hr the load is
// 1.8 x 6 x 676 / (14.71 x 0.0053847 x 1,000) = 92.17 % and the mud with it
// weighs 0.9217 x 21.7 + 0.0783 x 8.55 = 20.670 ppg; at 60 ft/hr the formula
// would give 921.7 %, more cuttings than annulus: the hole does not clean,
// and there is neither a concentration nor a dirty mud weight (it would
// have been 129.75 ppg).
TEST(AnnularTerms, ACuttingsLoadOfAWholeAnnulusOrMoreIsAHoleThatDoesNotClean) {
    struct Case {
        double rop;
        bool cleans;
        double concentration, dirtyMudWeight;
    } cases[] = {{6.0, true, 92.17, 20.670}, {60.0, false, 0.0, 8.55}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rop);
        CuttingsTransportInputs in;
        in.hole = in.bitDiameter = 26.0;
        in.od = 5.0;
        in.mudWeight = 8.55;
        in.plasticViscosity = 1.0;
        in.cuttingsDiameter = 0.125;
        in.cuttingsDensity = 21.7;
        in.rop = c.rop;
        in.annularFlow = 1000.0;
        in.rpm = 0;
        const CuttingsTransport out = CalcCuttingsTransport(in);
        EXPECT_NEAR(out.annularVelocity, 0.62724, 5e-6);
        EXPECT_NEAR(out.slipVelocity, 0.62386, 5e-6);
        EXPECT_NEAR(out.transportRatio, 0.0053847, 5e-8);
        EXPECT_TRUE(out.lifted);
        EXPECT_EQ(out.cleans, c.cleans);
        EXPECT_EQ(out.fills, !c.cleans);
        EXPECT_NEAR(out.concentration, c.concentration, 0.005);
        EXPECT_NEAR(out.dirtyMudWeight, c.dirtyMudWeight, 5e-4);
    }
}
