#include "engines/surveys/CSurveys.h"

#include "engines/surveys/SurveyAngles.h"
#include "engines/surveys/WellpathFormulas.h"
#include "tests/engines/surveys/SurveyTestData.h"

#include <cmath>
#include <gtest/gtest.h>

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
    for (const Case& c : cases)
        EXPECT_NEAR(surveys.CalcToolFace(MakeStation(0, c.inc1, c.azi1), MakeStation(100, c.inc2, c.azi2)),
                    c.toolFace, 0.001)
            << c.what;
    // Exactly, not nearly: the eight-decimal rule gives the round angle.
    EXPECT_EQ(surveys.CalcToolFace(MakeStation(0, 10, 45), MakeStation(100, 20, 45.0001)), 0.0);
    EXPECT_EQ(surveys.CalcToolFace(MakeStation(0, 20, 45), MakeStation(100, 10, 45.0001)), 180.0);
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
