#include "wellsite_tools/PassThroughDoglegModel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

SurveyStation DoglegStation(double md, double inclination, double tvd) {
    SurveyStation s;
    s[kStationMd] = md;
    s[kStationInclination] = inclination;
    s[kStationTvd] = tvd;
    return s;
}

// Casing 12.415 in to 3000 ft, open hole 12.25 in below; a string with a
// 17 in stabiliser blade (too big for the hole), 8 in collars and 5 in pipe.
WellsiteSnapshot DoglegSnapshot() {
    WellsiteSnapshot s;
    s.m_wellGeometryGrid = {{"", "Type", "MD", "OD", "ID"},
                            {"1", "Casing", "3000", "13.375", "12.415"},
                            {"2", "Open Hole", "9000", "", "12.25"},
                            {"3", "", "", "", ""}};
    s.m_drillStringGrid = {{"", "Description", "OD", "ID"},
                           {"1", "Bit", "12.25", ""},
                           {"2", "Collars", "8.0", "2.8125"},
                           {"3", "Stabiliser", "17", "2.8125"},
                           {"4", "Drill pipe", "5", "4.276"}};
    // A 2 deg/100 ft build from 0 to 20 deg over 1000 ft.
    const double rad = 20.0 * M_PI / 180.0;
    s.m_actualStations = {DoglegStation(0, 0, 0), DoglegStation(1000, 20, 1000.0 * std::sin(rad) / rad)};
    return s;
}

} // namespace

TEST(PassThroughDoglegModel, OpensOnTheTightestHoleAndTheLargestToolThatFits) {
    PassThroughDoglegModel model(DoglegSnapshot());
    model.OnInitDialog();
    EXPECT_EQ(model.HoleSizeText(), "12.25");
    EXPECT_DOUBLE_EQ(model.MinIdDepth(), 9000.0);
    EXPECT_EQ(model.ToolODText(), "8.0"); // the bit is not below the hole size, 17 in is not
    EXPECT_EQ(model.ToolLengthText(), "3.0");
    const ChartSettings& chart = model.Chart();
    EXPECT_EQ(chart.title, "Pass Through Dogleg");
    EXPECT_EQ(chart.subtitle, "Hole Size (in): 12.25 / Tool Max OD (in): 8.0 / Tool Length (ft): 3.0");
    EXPECT_EQ(chart.xAxis.title, "");
    EXPECT_EQ(chart.yAxis.title, "Measured Depth (ft)");
    ASSERT_EQ(chart.series.size(), 3u);
    EXPECT_EQ(chart.series[0].name, "Actual DLS (deg/100ft)");
    EXPECT_EQ(chart.series[1].name, "Critical DLS (deg/100ft)");
    EXPECT_EQ(chart.series[2].name, "Max Tool Length (ft)");
    EXPECT_EQ(chart.series[0].colour, 0xE60000FFu);
    EXPECT_EQ(chart.series[1].colour, 0xE600FF00u);
    EXPECT_EQ(chart.series[2].colour, 0xE6FF0000u);
    // MD on the Y axis; the critical dogleg of 2,015 shows as 90, and past
    // the straight first station the longest tool is 90.10 ft.
    const ChartSeries& maxLength = chart.series[2];
    EXPECT_EQ(maxLength.x.front(), kChartMissingValue);
    EXPECT_NEAR(maxLength.x.back(), 90.10, 0.01); // chord of a 2,864.79 ft bend
    EXPECT_DOUBLE_EQ(maxLength.y.back(), 1000.0);
    EXPECT_DOUBLE_EQ(chart.series[1].x.back(), 90.0);
    EXPECT_NEAR(chart.series[0].x.back(), 2.0, 1e-6);
}

TEST(PassThroughDoglegModel, WithoutGeometryOrSurveys) {
    WellsiteSnapshot s = DoglegSnapshot();
    s.m_wellGeometryGrid = {{"", "Type", "MD", "OD", "ID"}, {"1", "Casing", "3000", "13.375", "0"}};
    s.m_actualStations.clear();
    PassThroughDoglegModel model(std::move(s));
    model.OnInitDialog();
    EXPECT_EQ(model.HoleSizeText(), "12.25");
    EXPECT_EQ(model.ToolODText(), "17"); // no hole read: the largest OD
    // A vertical well to 1000: no dogleg, so no longest tool anywhere.
    const DoglegProfile& p = model.Profile();
    ASSERT_FALSE(p.md.empty());
    EXPECT_DOUBLE_EQ(p.md.back(), 1000.0);
    for (double x : model.Chart().series[2].x)
        EXPECT_EQ(x, kChartMissingValue);
}

TEST(PassThroughDoglegModel, ADeeperPlanReplacesTheActualSurveys) {
    WellsiteSnapshot s = DoglegSnapshot();
    s.m_planStations = {DoglegStation(0, 0, 0), DoglegStation(1500, 0, 1500)};
    PassThroughDoglegModel model(std::move(s));
    model.OnInitDialog();
    EXPECT_DOUBLE_EQ(model.Profile().md.back(), 1500.0);
    for (double dls : model.Profile().dls)
        EXPECT_DOUBLE_EQ(dls, 0.0); // the actual build is not used
}

TEST(PassThroughDoglegModel, MetresAndMillimetres) {
    WellsiteSnapshot s = DoglegSnapshot();
    s.m_nLengthUnit = 3;
    s.m_nDiameterUnit = 2;
    PassThroughDoglegModel model(std::move(s));
    model.OnInitDialog();
    EXPECT_EQ(model.ToolLengthCaption(), "Tool Length (m)");
    EXPECT_EQ(model.ToolODCaption(), "Tool Max OD (mm)");
    EXPECT_EQ(model.HoleSizeCaption(), "Hole Size (mm)");
    const ChartSettings& chart = model.Chart();
    EXPECT_EQ(chart.yAxis.title, "Measured Depth (m)");
    EXPECT_EQ(chart.series[0].name, "Actual DLS (deg/30m)");
    EXPECT_EQ(chart.series[2].name, "Max Tool Length (m)");
}

TEST(PassThroughDoglegModel, EditsKeepNumbersAndRedraw) {
    PassThroughDoglegModel model(DoglegSnapshot());
    model.OnInitDialog();
    struct Case {
        void (PassThroughDoglegModel::*change)(const std::string&);
        const std::string& (PassThroughDoglegModel::*text)() const;
        std::string typed;
        std::string kept;
    };
    const Case cases[] = {
        {&PassThroughDoglegModel::OnChangeToolLength, &PassThroughDoglegModel::ToolLengthText, "3.0a", "3.0"},
        {&PassThroughDoglegModel::OnChangeToolLength, &PassThroughDoglegModel::ToolLengthText, "30", "30"},
        {&PassThroughDoglegModel::OnChangeToolOD, &PassThroughDoglegModel::ToolODText, "x", "8.0"},
        {&PassThroughDoglegModel::OnChangeToolOD, &PassThroughDoglegModel::ToolODText, "9.5", "9.5"},
        {&PassThroughDoglegModel::OnChangeHoleSize, &PassThroughDoglegModel::HoleSizeText, "1.2.3", "12.25"},
        {&PassThroughDoglegModel::OnChangeHoleSize, &PassThroughDoglegModel::HoleSizeText, "10.625", "10.625"},
    };
    for (const Case& c : cases) {
        (model.*c.change)(c.typed);
        EXPECT_EQ((model.*c.text)(), c.kept) << c.typed;
    }
    EXPECT_EQ(model.Chart().subtitle, "Hole Size (in): 10.625 / Tool Max OD (in): 9.5 / Tool Length (ft): 30");
    // c = 1.125 in, 30 ft = 360 in: R = (129,600 / 4.5 - 9.5) / 2 = 14,395.25 in
    // = 1,199.60 ft; 18,000 / (pi x 1,199.60) = 4.78 deg/100ft.
    EXPECT_NEAR(model.Chart().series[1].x.back(), 4.78, 0.01);
}

TEST(PassThroughDoglegModel, AListingStartingBelowTheSurfaceBendsFromIt) {
    // The same build surveyed only at 1,000 ft (20 deg): the hole above it is
    // the arc from the vertical surface station, 20 deg over 1,000 ft = 2
    // deg/100 ft, which the tool must pass too; the profile is the one of the
    // listing that starts at the surface.
    WellsiteSnapshot deep = DoglegSnapshot();
    deep.m_actualStations.erase(deep.m_actualStations.begin());
    const double tvdAt1000 = deep.m_actualStations[0][kStationTvd];
    deep.m_actualStations.push_back(DoglegStation(1500, 20, tvdAt1000 + 500.0 * std::cos(20.0 * M_PI / 180.0)));
    WellsiteSnapshot fromSurface = DoglegSnapshot();
    fromSurface.m_actualStations.push_back(deep.m_actualStations.back());
    PassThroughDoglegModel a(fromSurface), b(deep);
    a.OnInitDialog();
    b.OnInitDialog();
    ASSERT_FALSE(b.Profile().md.empty());
    EXPECT_EQ(b.Profile().md.front(), 0.0);
    EXPECT_EQ(b.Profile().md, a.Profile().md);
    ASSERT_GT(b.Profile().dls.size(), 10u);
    EXPECT_NEAR(b.Profile().dls[10], 2.0, 1e-6); // MD 300 ft, on the arc
    EXPECT_EQ(b.Profile().dls, a.Profile().dls);
}
