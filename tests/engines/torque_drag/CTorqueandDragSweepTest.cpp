// The string-force sweep: hookloads and load transfer of one string depth
// against hand-worked straight-hole oracles, and its edge cases.
#include "engines/torque_drag/CTorqueandDrag.h"

#include "base/LocaleFreeNumbers.h"
#include "base/Units.h"
#include "engines/surveys/SurveyStation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr double kSweepDegToRad = 3.141592654 / 180.0;
constexpr double kSweepMudPpg = 10.0;
constexpr double kSweepOd = 5.0;

double SweepBuoyancy(double ppg) { return (65.5 - ppg) / 65.5; }

// A pipe whose air weight is 3.406 lb/ft per square inch of steel, so that
// the pressure on its bottom equals its buoyancy, with the given buoyed weight.
struct SweepPipe {
    double m_dId = 0.0;
    double m_dAirWeight = 0.0; // lb/ft
};

SweepPipe PipeOfBuoyedWeight(double buoyedWeight) {
    SweepPipe pipe;
    pipe.m_dAirWeight = buoyedWeight / SweepBuoyancy(kSweepMudPpg);
    const double area = pipe.m_dAirWeight / 3.406;
    pipe.m_dId = std::sqrt(kSweepOd * kSweepOd - area / 0.7853981635);
    return pipe;
}

// Geometry rows: Type, MD, ID (row 0 the heading).
TextRows SweepGeometry(const std::vector<std::pair<int, double>>& sections) {
    TextRows grid{{"", "Type", "MD", "TVD", "ID", ""}};
    for (const auto& [type, md] : sections)
        grid.push_back({"", FormatShortest(type), FormatShortest(md), "", "8.5", ""});
    return grid;
}

TextRows OneComponentString(const SweepPipe& pipe) {
    return {{"", "Description", "OD", "ID", "", "", "Weight", "", "Length"},
            {"", "Pipe", FormatShortest(kSweepOd), FormatShortest(pipe.m_dId), "", "",
             FormatShortest(pipe.m_dAirWeight), "", "100"}};
}

// Straight hole from the surface at one inclination, stations every 10 ft.
std::vector<SurveyStation> SweepStraightHole(double inclinationDeg, double depth) {
    std::vector<SurveyStation> stations;
    for (double md = 0.0; md <= depth + 1e-9; md += 10.0) {
        SurveyStation station;
        station[kStationMd] = md;
        station[kStationInclination] = inclinationDeg;
        station[kStationTvd] = md * std::cos(inclinationDeg * kSweepDegToRad);
        stations.push_back(station);
    }
    return stations;
}

struct SweepCase {
    double setDown = 0.0, block = 0.0, cased = 0.0, open = 0.0;
    double mudWeight = kSweepMudPpg;
    int mudUnit = 1;
    TextRows geometry;
    TextRows string;
    std::vector<SurveyStation> stations;
    double depth = 1000.0, bottomLoad = 0.0, offset = 0.0;
};

StringForceSweepResult Sweep(const SweepCase& c) {
    CTorqueandDrag engine;
    engine.m_dOffsetAboveBottom = c.offset;
    return engine.SweepStringForces(c.setDown, c.block, c.cased, c.open, c.mudWeight, c.mudUnit, 1, 1, 1, 1,
                                    c.geometry, c.string, c.stations, c.depth, c.bottomLoad);
}

void SweepExpectWithin(double actual, double expected, double share) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * share) << "expected " << expected;
}

} // namespace

TEST(CTorqueandDragSweep, VerticalStringWithoutStationsHangsItsBuoyedWeight) {
    const SweepPipe pipe = PipeOfBuoyedWeight(20.0); // 20 klbs over 1000 ft
    SweepCase c;
    c.setDown = 8.0;
    c.block = 35.0;
    c.geometry = SweepGeometry({{1, 2000.0}});
    c.string = OneComponentString(pipe);
    c.bottomLoad = 15.0;
    const StringForceSweepResult r = Sweep(c);
    SweepExpectWithin(r[kSweepPickUpHookload], 55.0, 0.005);
    SweepExpectWithin(r[kSweepSlackOffHookload], 55.0, 0.005);
    SweepExpectWithin(r[kSweepTransmittedBottomLoad], 15.0, 0.005);
    SweepExpectWithin(r[kSweepTransmittedSetDown], 8.0, 0.005);
    EXPECT_EQ(r[kSweepUnused], 0.0);
    EXPECT_EQ(r[kSweepSlackOffAboveOffset], 0.0); // offset 0: no second sweep
    EXPECT_EQ(r[kSweepSetDownAboveOffset], 0.0);
    EXPECT_EQ(r[kSweepSetDownFallAboveOffset], 0.0);
    EXPECT_LT(r[kSweepSinusoidalBuckling], kSweepNoBuckling);
    EXPECT_LE(r[kSweepHelicalBuckling], kSweepNoBuckling);
}

// A frictionless vertical string hangs its typed weight x length x (1 - mud
// weight / 65.5), as the drill-string page shows it, whatever its body's OD
// and ID: the mud presses on the steel the weight holds. 10 ppg, BF 0.847328:
//   5 in x 4.276 in, 19.5 lb/ft, 1000 ft:   19.5 x 1000 x BF = 16.523 klbs
//   the same at 22.6 lb/ft (tool joints):   22.6 x 1000 x BF = 19.150 klbs
//   500 ft of 49.3 lb/ft HWDP (5 x 3 in) under 500 ft of 19.5:
//                       (49.3 + 19.5) x 500 x BF = 29.148 klbs
// With stations every 30 ft the string ends 10 ft into its last course
// (990-1020 ft): the mud presses on its bottom at 1000 ft, not at 1020 ft,
// which would lighten the hook by 0.052 x 10 x 20 ft x 5.730 sq in = 60 lb.
TEST(CTorqueandDragSweep, VerticalStringHangsItsTypedWeightBuoyed) {
    auto pipeRow = [](const char* id, const char* weight, const char* length) {
        return std::vector<std::string>{"", "Pipe", "5", id, "", "", weight, "", length};
    };
    const std::vector<std::string> heading = {"", "Description", "OD", "ID", "", "", "Weight", "", "Length"};
    std::vector<SurveyStation> every30ft;
    for (double md = 0.0; md <= 1200.0; md += 30.0) {
        SurveyStation station;
        station[kStationMd] = md;
        station[kStationTvd] = md;
        every30ft.push_back(station);
    }
    const struct Case {
        const char* name;
        TextRows string;
        std::vector<SurveyStation> stations;
        double expected;
    } cases[] = {
        {"19.5 lb/ft", {heading, pipeRow("4.276", "19.5", "1000")}, {}, 16.523},
        {"22.6 lb/ft", {heading, pipeRow("4.276", "22.6", "1000")}, {}, 19.150},
        {"HWDP under drill pipe", {heading, pipeRow("3", "49.3", "500"), pipeRow("4.276", "19.5", "500")}, {}, 29.148},
        {"string ending inside a course", {heading, pipeRow("4.276", "19.5", "1000")}, every30ft, 16.523},
    };
    for (const Case& k : cases) {
        SweepCase c;
        c.geometry = SweepGeometry({{1, 2000.0}});
        c.string = k.string;
        c.stations = k.stations;
        const StringForceSweepResult r = Sweep(c);
        EXPECT_NEAR(r[kSweepPickUpHookload], k.expected, k.expected * 0.001) << k.name;
        EXPECT_NEAR(r[kSweepSlackOffHookload], k.expected, k.expected * 0.001) << k.name;
    }
}

TEST(CTorqueandDragSweep, StraightInclinedHoleGivesTheFrictionOracle) {
    // 30 klbs buoyed over 1000 ft at 60 deg, cased friction 0.3:
    // pick-up W (cos i + mu sin i), slack-off W (cos i - mu sin i).
    SweepCase c;
    c.cased = 0.3;
    c.open = 0.5;
    c.geometry = SweepGeometry({{1, 2000.0}});
    c.string = OneComponentString(PipeOfBuoyedWeight(30.0));
    c.stations = SweepStraightHole(60.0, 1000.0);
    c.bottomLoad = 10.0;
    const StringForceSweepResult r = Sweep(c);
    SweepExpectWithin(r[kSweepPickUpHookload], 22.79, 0.005);
    SweepExpectWithin(r[kSweepSlackOffHookload], 7.21, 0.005);
    SweepExpectWithin(r[kSweepTransmittedBottomLoad], 10.0, 0.005);
}

TEST(CTorqueandDragSweep, OpenHoleShareBlendsTheFrictionFactors) {
    // The shoe at 500, 505 and 510 ft in a straight 60 deg hole: each foot
    // moved from open to cased hole takes 0.030 x sin 60 x (0.4 - 0.3) klbs
    // off the pick-up load, and the element 500-510 half below the shoe takes
    // the mean factor.
    auto pickUp = [](double shoe) {
        SweepCase c;
        c.cased = 0.3;
        c.open = 0.4;
        c.geometry = SweepGeometry({{1, shoe}, {0, 2000.0}});
        c.string = OneComponentString(PipeOfBuoyedWeight(30.0));
        c.stations = SweepStraightHole(60.0, 1000.0);
        return Sweep(c)[kSweepPickUpHookload];
    };
    const double at500 = pickUp(500.0), at505 = pickUp(505.0), at510 = pickUp(510.0);
    // (to the 5e-5 of the model's pound-foot factors)
    EXPECT_NEAR(at500 - at510, 10.0 * 0.030 * std::sin(60.0 * kSweepDegToRad) * 0.1, 5e-6);
    EXPECT_NEAR(at505, (at500 + at510) / 2.0, 1e-9);
    // Fully cased (no open-hole section) takes the cased factor alone.
    SweepCase cased;
    cased.cased = 0.3;
    cased.open = 0.4;
    cased.geometry = SweepGeometry({{1, 2000.0}});
    cased.string = OneComponentString(PipeOfBuoyedWeight(30.0));
    cased.stations = SweepStraightHole(60.0, 1000.0);
    SweepExpectWithin(Sweep(cased)[kSweepPickUpHookload], 22.79, 0.005);
}

TEST(CTorqueandDragSweep, EdgeCases) {
    const SweepPipe pipe = PipeOfBuoyedWeight(30.0);
    SweepCase base;
    base.cased = 0.2;
    base.open = 0.3;
    base.geometry = SweepGeometry({{1, 2000.0}});
    base.string = OneComponentString(pipe);
    base.stations = SweepStraightHole(40.0, 1000.0);

    // No hole section: nothing is stepped.
    SweepCase empty = base;
    empty.geometry = SweepGeometry({});
    const StringForceSweepResult none = Sweep(empty);
    for (int slot : {0, 1, 2, 3, 4, 7, 8})
        EXPECT_EQ(none[slot], 0.0) << slot;
    EXPECT_EQ(none[kSweepSinusoidalBuckling], 9999999999.0);
    EXPECT_EQ(none[kSweepHelicalBuckling], 9999999999.0);

    // A string depth below the last station is taken as the last station's.
    SweepCase deeper = base;
    deeper.depth = 1500.0;
    EXPECT_EQ(Sweep(deeper).m_dValue, Sweep(base).m_dValue);

    // Without a set-down load both slack-off chains agree.
    EXPECT_EQ(Sweep(base)[kSweepTransmittedSetDown], 0.0);

    // 1 kPa/m of mud is 0.8505812787400782 ppg.
    EXPECT_DOUBLE_EQ(Units::MudWeightToPpg(1.0, 6), 0.8505812787400782);
    SweepCase kpa = base;
    kpa.mudWeight = 1.0;
    kpa.mudUnit = 6;
    SweepCase ppg = base;
    ppg.mudWeight = 0.8505812787400782;
    const StringForceSweepResult a = Sweep(kpa), b = Sweep(ppg);
    for (int slot = 0; slot < kStringForceSweepResults; ++slot)
        EXPECT_NEAR(a[slot], b[slot], 1e-9) << slot;
}

TEST(CTorqueandDragSweep, SecondSweepSlacksOffAboveTheOffset) {
    SweepCase c;
    c.setDown = 6.0;
    c.geometry = SweepGeometry({{1, 2000.0}});
    c.string = OneComponentString(PipeOfBuoyedWeight(20.0));
    c.stations = SweepStraightHole(0.0, 1000.0);
    c.offset = 300.0;
    const StringForceSweepResult r = Sweep(c);
    // Frictionless: the whole set-down load reaches the point above the offset.
    EXPECT_NEAR(r[kSweepSetDownAboveOffset], 6.0, 1e-9);
    EXPECT_NEAR(r[kSweepSetDownFallAboveOffset], 6.0, 1e-9);
    // The 300 ft below the top of the second sweep hang in mud: 300 x 20
    // lb/ft buoyed = 6.00 klbs less at the hook above the offset.
    EXPECT_NEAR(r[kSweepSlackOffHookload] - r[kSweepSlackOffAboveOffset], 300.0 * 20.0 / 1000.0, 0.01);
}

TEST(CTorqueandDragSweep, TheStringAboveTheOffsetHangsFromItsOwnEnd) {
    // Vertical, no friction, 10 ppg (BF = 55.5 / 65.5 = 0.84733): 400 ft of
    // 26 lb/ft liner below 1,000 ft of 19.5 lb/ft pipe; the second sweep
    // slacks off the pipe above the liner top, 400 ft over the bottom. That
    // pipe hangs 19.5 x 0.84733 x 1,000 = 16.52 klbs, whatever the liner
    // and the mud pressure at the bottom of the string; the whole string
    // 16.523 + 26 x 0.84733 x 400 = 25.335.
    SweepCase c;
    c.geometry = SweepGeometry({{0, 2000.0}});
    c.string = {{"", "Description", "OD", "ID", "", "", "Weight", "", "Length"},
                {"", "Liner", "7", "6.276", "", "", "26", "", "400"},
                {"", "Pipe", "5", "4.276", "", "", "19.5", "", "1000"}};
    c.stations = SweepStraightHole(0.0, 1400.0);
    c.depth = 1400.0;
    c.offset = 400.0;
    c.setDown = 10.0;
    const StringForceSweepResult r = Sweep(c);
    EXPECT_NEAR(r[kSweepSlackOffHookload], 25.335, 0.01);
    EXPECT_NEAR(r[kSweepSlackOffAboveOffset], 16.52, 0.01);
    EXPECT_NEAR(r[kSweepSetDownFallAboveOffset], 10.0, 1e-9);
}

TEST(CTorqueandDragSweep, TheWholeStringFallsByTheLoadSetAtTheOffset) {
    // The whole string on the hook with the load set down on it at the
    // offset, what is below still hanging: in a vertical hole and in a
    // straight inclined one (the side force w sin I does not depend on the
    // tension) the hook falls by the load itself. Friction 0.3 in the
    // straight 40 deg hole: nothing in the fall depends on it.
    for (double inclination : {0.0, 40.0}) {
        SCOPED_TRACE(inclination);
        SweepCase c;
        c.geometry = SweepGeometry({{0, 2000.0}});
        c.string = {{"", "Description", "OD", "ID", "", "", "Weight", "", "Length"},
                    {"", "Liner", "7", "6.276", "", "", "26", "", "400"},
                    {"", "Pipe", "5", "4.276", "", "", "19.5", "", "1000"}};
        c.stations = SweepStraightHole(inclination, 1400.0);
        c.depth = 1400.0;
        c.offset = 400.0;
        c.setDown = 10.0;
        c.cased = c.open = 0.3;
        const StringForceSweepResult r = Sweep(c);
        EXPECT_NEAR(r[kSweepSetDownFallWholeString], 10.0, 1e-9);
        EXPECT_NEAR(r[kSweepSetDownFallAboveOffset], 10.0, 1e-9);
    }
    // Without an offset there is no packer to set on.
    SweepCase none;
    none.geometry = SweepGeometry({{0, 2000.0}});
    none.string = OneComponentString(PipeOfBuoyedWeight(20.0));
    none.stations = SweepStraightHole(0.0, 1000.0);
    none.setDown = 10.0;
    EXPECT_EQ(Sweep(none)[kSweepSetDownFallWholeString], 0.0);
}

TEST(CTorqueandDragSweep, AStringEndingJustBelowAStationBucklesAsTheOneEndingOnIt) {
    // The critical buckling loads take the pipe's own buoyed weight per
    // length (Dawson and Paslay). A string ending a hair (1e-7 ft, as a
    // depth converted to metres and back may) below a station leaves a
    // sliver of pipe in the next course: its weight spread over the whole
    // course made it weightless, its critical load nothing, and the
    // slack-off hookload at helical buckling fell to the block weight.
    SweepCase c;
    c.block = 50.0;
    c.geometry = SweepGeometry({{1, 500.0}, {0, 3000.0}});
    c.string = OneComponentString(PipeOfBuoyedWeight(20.0));
    c.stations = SweepStraightHole(30.0, 2000.0);
    c.depth = 1500.0;
    const double onStation = Sweep(c)[kSweepHelicalBuckling];
    c.depth = 1500.0 + 1e-7;
    const double justBelow = Sweep(c)[kSweepHelicalBuckling];
    EXPECT_GT(onStation, c.block + 1.0);
    EXPECT_NEAR(justBelow, onStation, 1e-3 * onStation);
}
