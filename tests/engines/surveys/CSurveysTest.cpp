#include "engines/surveys/CSurveys.h"

#include "engines/surveys/SurveyAngles.h"
#include "engines/surveys/WellpathFormulas.h"
#include "tests/engines/surveys/SurveyTestData.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Steps NextSurveyStation down a whole reference well.
std::vector<SurveyStation> StepThroughWell(const std::vector<std::vector<double>>& rows, double perLength) {
    CSurveys surveys;
    std::vector<SurveyStation> stations;
    for (const auto& row : rows) {
        SurveyStation s = MakeStation(row[0], row[1], row[2]);
        if (!stations.empty())
            surveys.NextSurveyStation(stations.back(), &s, 0.0, 0.0, 0.0, perLength);
        stations.push_back(s);
    }
    return stations;
}

} // namespace

TEST(CSurveysStations, ReferenceWellsMatchTheirPublishedTvdAtEveryStation) {
    struct Case {
        const char* file;
        double perLength, tolerance, tdTvd;
    } cases[] = {{"surveys/iscwsa1_survey.csv", 30, 0.01, 3521.06}, {"surveys/iscwsa2_survey.csv", 100, 0.04, 9816.02}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        auto rows = ReadSurveyFixture(c.file);
        ASSERT_GT(rows.size(), 50u);
        auto stations = StepThroughWell(rows, c.perLength);
        for (size_t i = 0; i < rows.size(); ++i)
            ASSERT_NEAR(stations[i][kStationTvd], rows[i][3], c.tolerance) << "MD " << rows[i][0];
        EXPECT_NEAR(stations.back()[kStationTvd], c.tdTvd, c.tolerance);
    }
}

TEST(CSurveysStations, TwoStationHandExample) {
    auto rows = ReadSurveyFixture("surveys/mcm_two_station_example.csv");
    ASSERT_EQ(rows.size(), 1u);
    const auto& r = rows[0]; // md1 inc1 azi1 md2 inc2 azi2 dogleg rf dN dE dTVD
    CSurveys surveys;
    SurveyStation upper = MakeStation(r[0], r[1], r[2]);
    SurveyStation lower = MakeStation(r[3], r[4], r[5]);
    double dogleg = surveys.CalcDogleg(upper, lower);
    EXPECT_NEAR(dogleg * kRadToDeg, r[6], 0.005);
    EXPECT_NEAR(RatioFactorNested(dogleg), r[7], 0.000005);
    surveys.NextSurveyStation(upper, &lower, 0.0, 0.0, 0.0, 100.0);
    EXPECT_NEAR(lower[kStationNorth], r[8], 0.005);
    EXPECT_NEAR(lower[kStationEast], r[9], 0.005);
    EXPECT_NEAR(lower[kStationTvd], r[10], 0.005);
    EXPECT_NEAR(lower[kStationDoglegSeverity], r[6], 0.005); // over 100 ft
    EXPECT_EQ(lower[kStationCourseLength], 100.0);
}

TEST(CSurveysStations, QuarterCircleEndsAtTwoThousandOverPi) {
    CSurveys surveys;
    SurveyStation top = MakeStation(0, 0, 0);
    SurveyStation bottom = MakeStation(1000, 90, 0);
    surveys.NextSurveyStation(top, &bottom, 0.0, 0.0, 0.0, 100.0);
    const double radius = 2000.0 / M_PI;
    EXPECT_NEAR(bottom[kStationTvd], radius, 0.01);
    EXPECT_NEAR(bottom[kStationNorth], radius, 0.01);
    EXPECT_NEAR(bottom[kStationEast], 0.0, 1e-9);
    EXPECT_NEAR(bottom[kStationVerticalSection], radius, 0.01); // section azimuth 0 from the origin
    EXPECT_NEAR(bottom[kStationDoglegSeverity], 9.0, 1e-6);    // 90 degrees over 1000 ft
    EXPECT_EQ(bottom[kStationToolFace], 0.0);                   // leaving vertical towards azimuth 0
}

TEST(CSurveysStations, StraightHoldAddsTheCourseTimesCosine) {
    CSurveys surveys;
    SurveyStation upper = MakeStation(1000, 10, 45);
    upper[kStationTvd] = 990.0;
    SurveyStation lower = MakeStation(1100, 10, 45);
    surveys.NextSurveyStation(upper, &lower, 0.0, 0.0, 0.0, 100.0);
    EXPECT_NEAR(lower[kStationTvd], 990.0 + 100.0 * std::cos(10 * M_PI / 180), 1e-6);
    EXPECT_EQ(lower[kStationDoglegSeverity], 0.0);
    EXPECT_EQ(lower[kStationToolFace], 0.0);
    EXPECT_EQ(surveys.CalcDogleg(upper, lower), 0.0);
}

TEST(CSurveysStations, EqualDepthCopiesThePreviousStationWhole) {
    CSurveys surveys;
    SurveyStation previous = MakeStation(500, 12, 30);
    for (int slot = 3; slot < kSurveyStationSlots; ++slot)
        previous[slot] = slot * 1.5;
    SurveyStation station = MakeStation(500, 40, 200);
    station[20] = -7.0;
    surveys.NextSurveyStation(previous, &station, 10.0, 20.0, 30.0, 100.0);
    for (int slot = 0; slot < kSurveyStationSlots; ++slot)
        EXPECT_EQ(station[slot], previous[slot]) << "slot " << slot;
}

TEST(CSurveysStations, NextStationKeepsTheCallersOwnSlots) {
    CSurveys surveys;
    SurveyStation station = MakeStation(100, 5, 90);
    station[3] = 3.0;
    station[12] = 12.0;
    station[27] = 27.0;
    surveys.NextSurveyStation(MakeStation(0, 0, 0), &station, 0.0, 0.0, 90.0, 100.0);
    EXPECT_EQ(station[3], 3.0);
    EXPECT_EQ(station[12], 12.0);
    EXPECT_EQ(station[27], 27.0);
    EXPECT_NEAR(station[kStationVerticalSection], station[kStationEast], 1e-6); // section due east
}

TEST(CSurveysStations, DoglegSeverityFollowsTheDirectionOfTheList) {
    CSurveys surveys;
    SurveyStation a = MakeStation(1000, 10, 0);
    SurveyStation b = MakeStation(1100, 13, 0);
    EXPECT_NEAR(surveys.CalcDoglegSeverity(a, b, 100.0), 3.0, 1e-6);
    EXPECT_NEAR(surveys.CalcDoglegSeverity(b, a, 100.0), -3.0, 1e-6);
    EXPECT_NEAR(surveys.CalcDoglegSeverity(a, b, 30.0), 0.9, 1e-6);
    EXPECT_EQ(surveys.CalcDoglegSeverity(a, MakeStation(1000, 20, 0), 100.0), 0.0); // no course length
}

TEST(CSurveysStations, ToolFaceOfStationPairs) {
    CSurveys surveys;
    struct Case {
        const char* what;
        double inc1, azi1, inc2, azi2, toolFace;
    } cases[] = {
        {"change below a thousandth of a radian", 10, 45, 10.05, 45.05, 0},
        {"leaving vertical", 0, 0, 3, 135, 135},
        {"build", 10, 45, 15, 45, 0},
        {"drop", 15, 45, 10, 45, 180},
        // An azimuth change of a ten-thousandth of a degree: the cosine is
        // a hair off +-1 and counts as a pure build or drop.
        {"build with a trace of turn", 10, 45, 20, 45.0001, 0},
        {"drop with a trace of turn", 20, 45, 10, 45.0001, 180},
        {"right turn at 30 degrees", 30, 40, 30, 50, 94.333},
        {"left turn through north", 30, 5, 30, 355, -94.333},
    };
    // The tool face of a course is the one the survey listing shows for its
    // lower station, as the stepping down the survey gives it.
    auto toolFace = [&](double inc1, double azi1, double inc2, double azi2) {
        std::vector<SurveyStation> stations = {MakeStation(0, inc1, azi1), MakeStation(100, inc2, azi2)};
        surveys.StepSurveyStations(stations, 0.0, 0.0, 0.0, 100.0);
        return stations[1][kStationToolFace];
    };
    for (const Case& c : cases)
        EXPECT_NEAR(toolFace(c.inc1, c.azi1, c.inc2, c.azi2), c.toolFace, 0.001) << c.what;
    // Exactly, not nearly: the eight-decimal rule gives the round angle.
    EXPECT_EQ(toolFace(10, 45, 20, 45.0001), 0.0);
    EXPECT_EQ(toolFace(20, 45, 10, 45.0001), 180.0);
}

TEST(CSurveysStations, VerticalSectionText) {
    CSurveys surveys;
    struct Case {
        double azimuth, north, east, originNorth, originEast;
        const char* text;
    } cases[] = {
        {0, 100, 50, 0, 0, "100.00"},
        {90, 100, 50, 0, 0, "50.00"},
        {90, 0, 75, 0, 0, "75.00"},    // a point on zero north
        {90, 0, -75, 0, 0, "-75.00"},
        {45, 0, 0, 30, 40, "-49.50"},  // at the surface: minus the origin's projection
        {180, 10, 0, 0, 0, "-10.00"},
    };
    for (const Case& c : cases) {
        std::string text;
        EXPECT_EQ(surveys.CalcVerticalSection(text, &c.azimuth, &c.north, &c.east, &c.originNorth, &c.originEast),
                  c.text);
        EXPECT_EQ(text, c.text);
    }
}

namespace {

// One minimum-curvature step as the textbook writes it, from the completed
// station above. The cosine of the dogleg is formed as the engine forms it,
// cos dI - sin I1 sin I2 (1 - cos dA) with cos dI and cos dA expanded in the
// stations' sines and cosines: for a tiny dogleg any rounding in that cosine
// is magnified a million times in the angle, so a cosine formed otherwise
// would not compare at all. From it on, the plain equations: the dogleg as
// the angle of (c, sqrt(1 - c^2)) in the engine's radians, the ratio factor
// tan(b/2) / (b/2), the position increments, the section, the severity and
// the general tool face.
struct TextbookStep {
    double tvd, north, east, section, severity, toolFace;
};

TextbookStep TextbookMinimumCurvature(const SurveyStation& above, double md, double inc, double azi,
                                      double sectionAzimuth, double perLength) {
    const double i1 = above[kStationInclination] * kDegToRad, a1 = above[kStationAzimuth] * kDegToRad;
    const double i2 = inc * kDegToRad, a2 = azi * kDegToRad;
    const double cosIncChange = std::cos(i1) * std::cos(i2) + std::sin(i1) * std::sin(i2);
    const double cosAziChange = std::cos(a1) * std::cos(a2) + std::sin(a1) * std::sin(a2);
    const double c = std::clamp(cosIncChange - (1.0 - cosAziChange) * std::sin(i2) * std::sin(i1), -1.0, 1.0);
    const double s = std::sqrt(1.0 - c * c);
    const bool straight = i1 == i2 && a1 == a2;
    const double dogleg = straight || c == 1.0 ? 0.0 : std::atan2(s, c) + kSurveyHalfPiExcess;
    // Below 0.02 rad the engine has always taken the ratio factor from its
    // series, which parts from tan(b/2) / (b/2) by up to 5e-14.
    const double ratio = dogleg < 0.02 ? RatioFactorNested(dogleg) : std::tan(dogleg / 2.0) / (dogleg / 2.0);
    const double half = (md - above[kStationMd]) / 2.0 * ratio;
    TextbookStep t;
    t.tvd = above[kStationTvd] + half * (std::cos(i1) + std::cos(i2));
    t.north = above[kStationNorth] + half * (std::sin(i1) * std::cos(a1) + std::sin(i2) * std::cos(a2));
    t.east = above[kStationEast] + half * (std::sin(i1) * std::sin(a1) + std::sin(i2) * std::sin(a2));
    t.section = t.north * std::cos(sectionAzimuth * kDegToRad) + t.east * std::sin(sectionAzimuth * kDegToRad);
    t.severity = perLength / (md - above[kStationMd]) * dogleg * kRadToDeg;
    double turn = a2 - a1;
    double sign = (turn > 0.0) != (std::fabs(turn) > kSurveyPi) ? 1.0 : -1.0;
    t.toolFace = sign * std::acos((c * std::cos(i1) - std::cos(i2)) / (s * std::sin(i1))) * kRadToDeg;
    return t;
}

// Distance between two doubles in units in the last place of the larger of
// them and `scale`, the size of what was added up to make them: a position
// that passes near zero keeps the rounding of the sum that made it.
double UlpsApart(double a, double b, double scale = 0.0) {
    if (a == b)
        return 0.0;
    const double larger = std::max({std::fabs(a), std::fabs(b), std::fabs(scale)});
    return std::fabs(a - b) / (std::nextafter(larger, INFINITY) - larger);
}

} // namespace

TEST(CSurveysStations, SteppedValuesAgreeWithTheTextbookEquationsToTheLastBits) {
    struct Course {
        const char* what;
        double inc1, azi1, inc2, azi2, courseLength;
        bool generalToolFace; // the tool face comes from the general formula
        double ulps;          // allowed difference
    } courses[] = {
        {"vertical", 0, 0, 0, 0, 100, false, 4},
        {"straight hold", 30, 45, 30, 45, 100, false, 4},
        {"leaving vertical", 0, 0, 3, 135, 100, false, 4},
        {"pure build", 10, 45, 15, 45, 100, false, 4},
        {"pure drop", 15, 45, 10, 45, 100, false, 4},
        {"pure turn", 30, 40, 30, 50, 100, true, 4},
        {"right turn through north", 30, 355, 30, 5, 100, true, 4},
        {"left turn through north", 30, 5, 30, 355, 100, true, 4},
        {"build and turn", 20, 100, 24, 112, 90, true, 4},
        {"horizontal turn", 90, 10, 90, 40, 300, true, 4},
        {"dogleg just below 0.02 rad", 10, 0, 11.1, 0.2, 100, true, 4},
        {"dogleg just above 0.02 rad", 10, 0, 11.2, 0.2, 100, true, 4},
        {"dogleg of 40 degrees", 10, 0, 45, 30, 500, true, 4},
        {"dogleg just below 60 degrees", 10, 0, 65, 25, 800, true, 4},
        {"dogleg just above 60 degrees", 10, 0, 66, 30, 800, true, 4},
        {"dogleg of 120 degrees", 30, 0, 60, 170, 1000, true, 4},
        // tan(b/2) this near 90 degrees turns the last bit of the angle into
        // a hundred; the tool face reads 180 at eight decimals.
        {"dogleg of 179 degrees", 89, 0, 90, 180, 1000, false, 200},
        {"tiny build", 30, 45, 30.0001, 45, 30, false, 4},
        {"tiny turn", 30, 45, 30, 45.00001, 30, false, 4},
        {"tiny build and turn", 45, 45, 45.000001, 45.000001, 30, false, 4},
        {"tiny move off vertical", 0, 0, 0.000001, 0, 30, false, 4},
    };
    CSurveys surveys;
    const double sectionAzimuth = 30.0, perLength = 100.0;
    double worst = 0.0;
    auto check = [&](const SurveyStation& above, const SurveyStation& stepped, bool generalToolFace, double allowed) {
        const TextbookStep t = TextbookMinimumCurvature(above, stepped[kStationMd], stepped[kStationInclination],
                                                        stepped[kStationAzimuth], sectionAzimuth, perLength);
        const double course = stepped[kStationMd] - above[kStationMd];
        const double across = std::max(std::fabs(t.north), std::fabs(t.east));
        struct Compared {
            double value, reference, scale;
        };
        std::vector<Compared> pairs{{stepped[kStationTvd], t.tvd, std::max(std::fabs(above[kStationTvd]), course)},
                                    {stepped[kStationNorth], t.north, std::max(std::fabs(above[kStationNorth]), course)},
                                    {stepped[kStationEast], t.east, std::max(std::fabs(above[kStationEast]), course)},
                                    {stepped[kStationVerticalSection], t.section, across},
                                    {stepped[kStationDoglegSeverity], t.severity, 0.0}};
        // Changes below a thousandth of a radian in both angles have no tool face.
        const bool tinyChange =
            std::fabs(stepped[kStationInclination] - above[kStationInclination]) * kDegToRad < 0.001 &&
            std::fabs(stepped[kStationAzimuth] - above[kStationAzimuth]) * kDegToRad < 0.001;
        if (generalToolFace && !tinyChange)
            pairs.push_back({stepped[kStationToolFace], t.toolFace, 0.0});
        for (size_t k = 0; k < pairs.size(); ++k) {
            const double ulps = UlpsApart(pairs[k].value, pairs[k].reference, pairs[k].scale);
            if (allowed <= 4.0)
                worst = std::max(worst, ulps);
            EXPECT_LE(ulps, allowed) << "value " << k << ": " << pairs[k].value << " against " << pairs[k].reference;
        }
    };
    for (const Course& c : courses) {
        SCOPED_TRACE(c.what);
        SurveyStation above = MakeStation(1000, c.inc1, c.azi1);
        above[kStationTvd] = 950.0;
        above[kStationNorth] = -120.0;
        above[kStationEast] = 75.0;
        SurveyStation below = MakeStation(1000 + c.courseLength, c.inc2, c.azi2);
        surveys.NextSurveyStation(above, &below, 0.0, 0.0, sectionAzimuth, perLength);
        check(above, below, c.generalToolFace, c.ulps);
    }
    // A long extended-reach well every 30 ft with the wander of real surveys:
    // each station against the textbook step from the station above it.
    std::vector<SurveyStation> well{MakeStation(0, 0, 0)};
    for (int i = 1; i < 3000; ++i) {
        const double inc = i < 300 ? i * 0.3 : 90.0 - 25.0 * std::cos(i * 0.004) + 0.6 * std::sin(i * 0.9);
        const double azi = std::fmod(350.0 + i * 0.03 + 0.8 * std::sin(i * 0.7) + 360.0, 360.0);
        SurveyStation s = MakeStation(30.0 * i, inc, azi);
        surveys.NextSurveyStation(well.back(), &s, 0.0, 0.0, sectionAzimuth, perLength);
        SCOPED_TRACE(i);
        check(well.back(), s, i > 1, 4.0);
        well.push_back(s);
    }
    RecordProperty("largest_difference_in_ulps", std::to_string(worst));
}
