// The whole-survey stepping against the station-by-station stepping it
// replaces, and the plain course pass against the AVX2 one: the same bits in
// every slot of every station.
#include "engines/surveys/CSurveys.h"
#include "engines/surveys/SurveyStepping.h"

#include "tests/engines/surveys/SurveyTestData.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

struct Section {
    double originNorth = 0.0, originEast = 0.0, azimuth = 0.0, perLength = 100.0;
};

std::vector<SurveyStation> SteppedOneByOne(std::vector<SurveyStation> stations, const Section& v) {
    CSurveys surveys;
    for (size_t i = 1; i < stations.size(); ++i)
        surveys.NextSurveyStation(stations[i - 1], &stations[i], v.originNorth, v.originEast, v.azimuth,
                                  v.perLength);
    return stations;
}

std::vector<SurveyStation> SteppedWhole(std::vector<SurveyStation> stations, const Section& v, CoursePass pass) {
    StepSurveyStationsWith(pass, stations.data(), stations.size(), v.originNorth, v.originEast, v.azimuth,
                           v.perLength);
    return stations;
}

// Every slot of every station to the bit (a not-a-number equals itself).
::testing::AssertionResult SameBits(const std::vector<SurveyStation>& a, const std::vector<SurveyStation>& b) {
    if (a.size() != b.size())
        return ::testing::AssertionFailure() << a.size() << " stations against " << b.size();
    for (size_t i = 0; i < a.size(); ++i)
        for (int slot = 0; slot < kSurveyStationSlots; ++slot)
            if (std::memcmp(&a[i].m_dValue[static_cast<size_t>(slot)], &b[i].m_dValue[static_cast<size_t>(slot)], sizeof(double)) != 0)
                return ::testing::AssertionFailure() << "station " << i << " slot " << slot << ": " << a[i][slot]
                                                     << " against " << b[i][slot];
    return ::testing::AssertionSuccess();
}

// The extended-reach test well every 30 ft with the wander of real surveys.
std::vector<SurveyStation> LongTestWell() {
    std::vector<SurveyStation> well{MakeStation(0, 0, 0)};
    for (int i = 1; i < 3000; ++i) {
        const double inc = i < 300 ? i * 0.3 : 90.0 - 25.0 * std::cos(i * 0.004) + 0.6 * std::sin(i * 0.9);
        const double azi = std::fmod(350.0 + i * 0.03 + 0.8 * std::sin(i * 0.7) + 360.0, 360.0);
        well.push_back(MakeStation(30.0 * i, inc, azi));
    }
    return well;
}

// A random survey with what real listings hold now and then: a vertical top,
// repeated stations at one depth, courses that hold their direction, pure
// builds and drops, turns through north, and the odd dogleg past 60 degrees;
// the caller's own slots filled, to show they are left alone.
std::vector<SurveyStation> RandomSurvey(std::mt19937& rng, int longest = 120) {
    std::uniform_int_distribution<int> length(2, longest), kind(0, 9);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const int count = length(rng);
    std::vector<SurveyStation> s;
    SurveyStation top = MakeStation(unit(rng) < 0.5 ? 0.0 : 1000.0 * unit(rng), 0.0, 0.0);
    top[kStationTvd] = 500.0 * unit(rng);
    top[kStationNorth] = 100.0 * (unit(rng) - 0.5);
    top[kStationEast] = 100.0 * (unit(rng) - 0.5);
    s.push_back(top);
    for (int i = 1; i < count; ++i) {
        const SurveyStation& above = s.back();
        double md = above[kStationMd] + 1.0 + 99.0 * unit(rng);
        double inc = std::clamp(above[kStationInclination] + 6.0 * (unit(rng) - 0.3), 0.0, 180.0);
        double azi = std::fmod(above[kStationAzimuth] + 8.0 * (unit(rng) - 0.5) + 360.0, 360.0);
        switch (kind(rng)) {
        case 0: md = above[kStationMd]; break;                                     // a repeated depth
        case 1: inc = above[kStationInclination]; azi = above[kStationAzimuth]; break; // a hold
        case 2: azi = above[kStationAzimuth]; break;                               // pure build or drop
        case 3: inc = 180.0 * unit(rng); azi = 360.0 * unit(rng); break;            // a sharp dogleg
        case 4: azi = std::fmod(355.0 + 10.0 * unit(rng), 360.0); break;             // about north
        default: break;
        }
        SurveyStation next = MakeStation(md, inc, azi);
        next[3] = i;
        next[20] = -i;
        s.push_back(next);
    }
    return s;
}

} // namespace

TEST(WholeSurveyStepping, TheVectorPassGivesThePlainPassesBits) {
    if (!CoursePassAvx2Available())
        GTEST_SKIP() << "this processor has no AVX2";
    const Section section{12.5, -7.25, 33.0, 100.0};
    const std::vector<SurveyStation> well = LongTestWell();
    EXPECT_TRUE(SameBits(SteppedWhole(well, section, CoursePass::kAvx2), SteppedWhole(well, section, CoursePass::kScalar)));
    std::mt19937 rng(20261213);
    for (int k = 0; k < 400; ++k) {
        SCOPED_TRACE("random survey " + std::to_string(k));
        const std::vector<SurveyStation> survey = RandomSurvey(rng);
        ASSERT_TRUE(SameBits(SteppedWhole(survey, section, CoursePass::kAvx2),
                             SteppedWhole(survey, section, CoursePass::kScalar)));
    }
}

TEST(WholeSurveyStepping, BothPassesGiveTheBitsOfStationByStationStepping) {
    const Section sections[] = {{0.0, 0.0, 0.0, 100.0}, {12.5, -7.25, 33.0, 100.0}, {0.0, 0.0, 271.5, 30.0}};
    std::mt19937 rng(7);
    std::vector<std::vector<SurveyStation>> surveys{LongTestWell()};
    for (int k = 0; k < 400; ++k)
        surveys.push_back(RandomSurvey(rng));
    for (const Section& section : sections) {
        for (size_t k = 0; k < surveys.size(); ++k) {
            SCOPED_TRACE("survey " + std::to_string(k) + ", section azimuth " + std::to_string(section.azimuth));
            const std::vector<SurveyStation> expected = SteppedOneByOne(surveys[k], section);
            ASSERT_TRUE(SameBits(SteppedWhole(surveys[k], section, CoursePass::kScalar), expected));
            ASSERT_TRUE(SameBits(SteppedWhole(surveys[k], section, CoursePass::kAvx2), expected));
        }
    }
}

TEST(WholeSurveyStepping, LongSurveysGiveTheSameBitsWhereverTheRepeatedDepthsFall) {
    // Surveys of hundreds of stations, with repeated depths put at stations
    // 127 to 130 and 255 to 257 besides the random ones, so that a station
    // handed down whole comes at every place in a run of stations.
    const Section section{-3.0, 4.0, 123.0, 30.0};
    std::mt19937 rng(5150);
    for (int k = 0; k < 40; ++k) {
        SCOPED_TRACE("long survey " + std::to_string(k));
        std::vector<SurveyStation> survey = RandomSurvey(rng, 700);
        for (size_t repeated : {127u, 129u, 130u, 256u, 257u})
            if (k % 2 == 0 && repeated < survey.size())
                survey[repeated] = survey[repeated - 1];
        const std::vector<SurveyStation> expected = SteppedOneByOne(survey, section);
        ASSERT_TRUE(SameBits(SteppedWhole(survey, section, CoursePass::kScalar), expected));
        ASSERT_TRUE(SameBits(SteppedWhole(survey, section, CoursePass::kAvx2), expected));
    }
}

TEST(WholeSurveyStepping, ADepthOrAngleThatIsNoNumberOrInfiniteGivesTheSameBitsToo) {
    // One bad number in a gentle build, at each of the places it can be;
    // whatever comes out downhill (not-a-number included) must be what
    // stepping station by station makes of it.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Bad {
        int station, slot;
        double value;
    };
    const Bad cases[] = {{1, kStationInclination, nan}, {1, kStationAzimuth, inf}, {1, kStationMd, nan},
                         {2, kStationMd, inf},           {4, kStationInclination, inf}, {5, kStationAzimuth, -inf},
                         {0, kStationInclination, nan}};
    const Section section{1.0, 2.0, 30.0, 100.0};
    for (const Bad& bad : cases) {
        SCOPED_TRACE("station " + std::to_string(bad.station) + " slot " + std::to_string(bad.slot));
        std::vector<SurveyStation> survey;
        for (int i = 0; i < 9; ++i)
            survey.push_back(MakeStation(100.0 * i, i == 0 ? 0.0 : 5.0 + 0.1 * i, i == 0 ? 0.0 : 5.0 + 0.1 * i));
        survey[static_cast<size_t>(bad.station)][bad.slot] = bad.value;
        const std::vector<SurveyStation> expected = SteppedOneByOne(survey, section);
        EXPECT_TRUE(SameBits(SteppedWhole(survey, section, CoursePass::kScalar), expected));
        EXPECT_TRUE(SameBits(SteppedWhole(survey, section, CoursePass::kAvx2), expected));
    }
}

TEST(WholeSurveyStepping, AShortBuildComesOutAsWorkedByHand) {
    // 0 ft vertical; 100 ft at 10 deg due north; 100 ft more holding 10 deg;
    // a second record at 200 ft (no course); 300 ft at 10 deg due east.
    std::vector<SurveyStation> s{MakeStation(0, 0, 0), MakeStation(100, 10, 0), MakeStation(200, 10, 0),
                                 MakeStation(200, 25, 40), MakeStation(300, 10, 90)};
    CSurveys().StepSurveyStations(s, 0.0, 0.0, 0.0, 100.0);
    // Course 1: dogleg 10 deg = 0.174533 rad; RF = tan(5 deg) / 0.0872665 =
    // 0.0874887 / 0.0872665 = 1.002546; TVD = 50 * 1.002546 * (1 + cos 10) =
    // 50.1273 * 1.984808 = 99.4931; north = 50.1273 * 0.173648 = 8.7045.
    EXPECT_NEAR(s[1][kStationTvd], 99.4931, 0.0005);
    EXPECT_NEAR(s[1][kStationNorth], 8.7045, 0.0005);
    EXPECT_NEAR(s[1][kStationEast], 0.0, 1e-12);
    EXPECT_NEAR(s[1][kStationDoglegSeverity], 10.0, 1e-6);
    // Course 2 holds: TVD + 100 cos 10 = 98.4808, north + 100 sin 10 = 17.3648.
    EXPECT_NEAR(s[2][kStationTvd], 99.4931 + 98.4808, 0.001);
    EXPECT_NEAR(s[2][kStationNorth], 8.7045 + 17.3648, 0.001);
    EXPECT_EQ(s[2][kStationDoglegSeverity], 0.0);
    // The second record at 200 ft takes the station above it whole.
    EXPECT_EQ(s[3][kStationInclination], 10.0);
    EXPECT_EQ(s[3][kStationAzimuth], 0.0);
    EXPECT_EQ(s[3][kStationTvd], s[2][kStationTvd]);
    // Course 4 turns 90 deg at 10 deg: cos b = cos 0 - (1 - cos 90) sin^2 10 =
    // 1 - 0.0301537 = 0.9698463, b = 14.1060 deg = 0.246196 rad; RF =
    // tan(7.0530 deg) / 0.123098 = 0.1237233 / 0.123098 = 1.005082; each
    // end's sin 10 = 0.173648 goes north at the top and east at the bottom:
    // factor 50.2541, so +8.7265 north, +8.7265 east, and TVD + 50.2541 *
    // 2 cos 10 = 50.2541 * 1.969616 = 98.9812.
    EXPECT_NEAR(s[4][kStationDoglegSeverity], 14.1060, 0.0005);
    EXPECT_NEAR(s[4][kStationNorth], s[3][kStationNorth] + 8.7265, 0.0005);
    EXPECT_NEAR(s[4][kStationEast], 8.7265, 0.0005);
    EXPECT_NEAR(s[4][kStationTvd], s[3][kStationTvd] + 98.9812, 0.0005);
}
