// The casing program reads the pore and fracture prognosis as every other
// window does: its Pore and Frac columns and the kick tolerance of each shoe
// in a toe-up lateral with the tables typed by MD (field and metric), and
// the gas kick's influx depth where the prognosis is typed by TVD with rows
// below TD's TVD.

#include "casing/CasingProgramModel.h"

#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "tests/casing/CasingModelFixture.h"
#include "tests/casing/CasingResultRows.h"
#include "tests/casing/CasingTestProject.h"
#include "tests/casing/TextbookUnits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

using Row = CasingProgramModel;
using namespace textbook_units;

constexpr double kDeg = std::numbers::pi / 180.0;

// The toe-up lateral: vertical to 5,000 ft, 3 deg/100 ft (R = 1,909.859
// ft) to 92 deg at 8,066.67 ft MD, on at 92 deg to TD 14,000 ft. The 9 5/8
// in shoe at 7,500 ft MD, 75 deg, TVD 5,000 + R sin 75 = 6,844.78 ft; TD at
// 6,908.70 + 5,933.33 cos 92 = 6,701.63 ft TVD, above the shoe.
const double kRadius = 18000.0 / std::numbers::pi / 3.0;
const double kEndOfBuildTvd = 5000.0 + kRadius * std::sin(92.0 * kDeg);
const double kTdTvd = kEndOfBuildTvd + (14000.0 - 8066.0 - 2.0 / 3.0) * std::cos(92.0 * kDeg);
const double kShoeTvd = 5000.0 + kRadius * std::sin(75.0 * kDeg);

struct ToeUpProgram : CasingModelFixture {
    void Open(bool inMetric) {
        metric = inMetric;
        doc = NewCasingTestProject(metric);
        doc->m_strCasingLoads = scratch.File("Casing_Loads0.txt");
        SetListing({{0.0, 0.0, 0.0}, {5000.0, 0.0, 5000.0}, {8066.0 + 2.0 / 3.0, 92.0, kEndOfBuildTvd},
                    {14000.0, 92.0, kTdTvd}});
        // Typed by MD: fracture 13.0, 15.0, 16.5 ppg and pore 8.8, 9.6, 10.8
        // ppg at 2,000, 7,500 and 14,000 ft.
        PressureGradientData& g = doc->m_pressureGradients;
        g.m_bDepthByMd = 1;
        auto table = [&](double a, double b, double c, const char* end) {
            return Text(L(2000)) + "|||" + Text(Mw(a)) + end + Text(L(7500)) + "|||" + Text(Mw(b)) + end +
                   Text(L(14000)) + "|||" + Text(Mw(c)) + end;
        };
        g.m_strFracTable = table(13.0, 15.0, 16.5, "$") + "|||#";
        g.m_strPoreTable = table(8.8, 9.6, 10.8, "|NO$") + "||||#";
        // The kick: 50 bbl, 0.5 ppg, 0.1 psi/ft of gas, no safety margin.
        OpenThreeStrings(7500.0, 14000.0);
    }
};

// The kick-tolerance intensity of the 9 5/8 in shoe while drilling to TD
// with 11.0 ppg, worked as the largest kick intensity KI (ppg) whose 50 bbl
// meet both limits: at the bottom (92 deg) the influx has no height and
// sets none; below the shoe (75 deg) it stands 50 cos 75 / C high and
// grows by Boyle's law (absolute pressures) from the kick pressure Pf =
// 0.052 x (11 + KI) x TVD to the shoe's limit Ps = MAASP + 11 x 0.0519 x
// TVDs, so KI may rise while (MAASP - KI x 0.0519 x TVD) / (11 x 0.0519 -
// 0.1) x C / cos 75 x (Ps + 14.696) / (Pf + 14.696) >= 50; MAASP = (15.0 -
// 11.0) x 0.0519 x 6,844.78 = 1,420.98 psi. Found here by halving.
double HandIntensity(double capacity) {
    const double maasp = 4.0 * 0.0519 * kShoeTvd;
    const double shoeLimit = maasp + 11.0 * 0.0519 * kShoeTvd;
    const double column = 11.0 * 0.0519 - 0.1;
    const auto volume = [&](double ki) {
        return (maasp - ki * 0.0519 * kTdTvd) / column * capacity / std::cos(75.0 * kDeg) * (shoeLimit + 14.696) /
               (0.052 * (11.0 + ki) * kTdTvd + 14.696);
    };
    double low = 0.0, high = maasp / (0.0519 * kTdTvd);
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (low + high);
        (volume(mid) >= 50.0 ? low : high) = mid;
    }
    return 11.0 + low;
}

TEST_F(ToeUpProgram, TheShoeReadsItsOwnRowAndTheKickToleranceFollows) {
    // The shoe's rows say 15.0 and 9.6 ppg; a copy sorted by TVD and read by
    // MD gave 14.604 ppg, and the kick-tolerance intensity with it.
    for (bool inMetric : {false, true}) {
        SCOPED_TRACE(inMetric ? "metric" : "field");
        Open(inMetric);
        EXPECT_NEAR(kShoeTvd, 6844.78, 0.005);
        EXPECT_NEAR(Cell(2, Row::m_nColTVD), L(kShoeTvd), 0.01);
        EXPECT_NEAR(Cell(2, Row::m_nColFrac), Mw(15.0), 0.0005);
        EXPECT_NEAR(Cell(3, Row::m_nColFrac), Mw(16.5), 0.0005) << "TD's own row";
        if (model->m_bInterpFracPore == 1) {
            EXPECT_NEAR(Cell(2, Row::m_nColPore), Mw(9.6), 0.0005);
        }
        // The annulus of the hole below, 8 1/2 x 6 3/4 in, as the row shows it.
        const double capacity = metric ? Cell(3, Row::m_nColAnnCap) / kCubicMetresPerBarrel * kMetresPerFoot
                                       : Cell(3, Row::m_nColAnnCap);
        EXPECT_NEAR(capacity, (8.5 * 8.5 - 6.75 * 6.75) / 1029.4, 0.0002);
        const double intensity = HandIntensity(capacity);
        // Shown rounded down: within one shown step below the hand figure.
        EXPECT_NEAR(Cell(2, Row::m_nColKTIntensity), Mw(intensity) - (metric ? 0.0 : 0.005), metric ? 0.6 : 0.005)
            << "by hand " << intensity << " ppg";
    }
}

// The offshore horizontal well with its prognosis typed by TVD: kicked off
// at 6,000 ft, built on a 2,000 ft radius to 90 deg at 9,141.59 ft MD, TVD
// 8,000 ft, horizontal to TD at 16,000 ft; the 9 5/8 in shoe at 7,047.20 ft
// MD (30 deg, 7,000 ft TVD). Pore 8.7, 9.0 and 11.0 ppg at 2,000, 6,000
// and 8,500 ft TVD, the last row below the well. The next hole, 8 1/2 in
// with 10.0 ppg mud, to TD.
struct OffshorePrognosisProgram : CasingModelFixture {
    void Open(bool inMetric) {
        metric = inMetric;
        doc = NewCasingTestProject(metric);
        doc->m_strCasingLoads = scratch.File("Casing_Loads0.txt");
        SetListing({{0.0, 0.0, 0.0, 0.0},
                    {6000.0, 0.0, 6000.0, 0.0},
                    {6000.0 + 1000.0 * std::numbers::pi, 90.0, 8000.0, 2000.0},
                    {16000.0, 90.0, 8000.0, 2000.0 + 10000.0 - 1000.0 * std::numbers::pi}});
        PressureGradientData& g = doc->m_pressureGradients;
        g.m_bDepthByMd = 0;
        g.m_strPoreTable = "|" + Text(L(2000)) + "||" + Text(Mw(8.7)) + "|NO$|" + Text(L(6000)) + "||" +
                           Text(Mw(9.0)) + "|NO$|" + Text(L(8500)) + "||" + Text(Mw(11.0)) + "|NO$||||#";
        g.m_strFracTable = "|" + Text(L(2000)) + "||" + Text(Mw(12.5)) + "$|" + Text(L(6000)) + "||" +
                           Text(Mw(14.0)) + "$|" + Text(L(8500)) + "||" + Text(Mw(16.25)) + "$|||#";
        model = std::make_unique<CasingProgramModel>(*doc);
        model->OnInitDialog();
        TypeProgramRows({
            {17.5, 13.375, 9.5, 2000.0, 9.0},
            {12.25, 9.625, 8.0, 7047.20, 9.5},
            {8.5, 7.0, 6.75, 16000.0, 10.0},
        });
        model->OnCurrentStringChange(1, 2);
        model->m_gridCasingProgram.Select(2, 1);
        TypeNinePointFiveEighthsL80(7047.20);
        SetGasKickLoads(std::string());
    }
};

TEST_F(OffshorePrognosisProgram, TheDefaultInfluxIsTakenAtTdsTvdAlongTheHole) {
    // Read by TVD the pore pressure rises to TD's 8,000 ft: 9.0 + 2.0 x
    // 2,000 / 2,500 = 10.60 ppg, 0.052 x 10.60 x 8,000 = 4,409.60 psi, more
    // than the next mud with the kick, 10.5 ppg (4,368 psi). Every point of
    // the horizontal hole presses the same; the shallowest is where it
    // starts, 9,141.59 ft MD (2,786.36 m). The 8,500 ft row below the well
    // counts: without it the table would hold nothing below 6,000 ft TVD.
    const struct {
        bool metric;
        const char* note;
    } cases[] = {
        {false, "influx at 9,142 ft MD, 8,000 ft TVD: the highest formation pressure below the shoe"},
        {true, "influx at 2,786 m MD, 2,438 m TVD: the highest formation pressure below the shoe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.metric ? "metric" : "field");
        Open(c.metric);
        EXPECT_EQ(GasKickInfluxNote(), c.note);
    }
}

// What the casing window's chart draws at an MD (ft): the straight line
// between its two points around it, the depths held negated in the
// project's length unit; a step (two points at one depth) is passed over.
double DrawnAtMd(const ChartSeries& s, double md) {
    for (size_t i = 1; i < s.y.size() && i < s.x.size(); ++i)
        if (s.y[i - 1] != -999.25 && s.y[i] != -999.25 && -s.y[i - 1] <= md && -s.y[i] >= md && s.y[i] != s.y[i - 1])
            return s.x[i - 1] + (s.x[i] - s.x[i - 1]) * (md + s.y[i - 1]) / (s.y[i - 1] - s.y[i]);
    return -999.25;
}

// The values the chart draws exactly at an MD, in their order down the
// curve: two where it steps.
std::vector<double> DrawnPointsAt(const ChartSeries& s, double md, double tolerance) {
    std::vector<double> values;
    for (size_t i = 0; i < s.y.size() && i < s.x.size(); ++i)
        if (s.y[i] != -999.25 && std::abs(-s.y[i] - md) <= tolerance)
            values.push_back(s.x[i]);
    return values;
}

TEST_F(OffshorePrognosisProgram, TheChartDrawsThePrognosisAlongTheHole) {
    // Read by TVD, as the Pore and Frac columns read it: at the shoe (7,047.20
    // ft MD, 7,000 ft TVD) pore 9.0 + 2.0 x 1,000 / 2,500 = 9.80 ppg and
    // fracture 14.0 + 2.25 x 1,000 / 2,500 = 14.90; from the landing point
    // (9,141.59 ft MD, 8,000 ft TVD) along the lateral pore 10.60 and
    // fracture 15.80. As pressures 0.052 x 9.80 x 7,000 = 3,567.20 psi and
    // 0.052 x 10.60 x 8,000 = 4,409.60 psi. Straight lines from the 6,000 ft
    // row to TD drew 9.17 and 9.50 ppg.
    const double landingMd = 6000.0 + 1000.0 * std::numbers::pi;
    for (bool inMetric : {false, true}) {
        SCOPED_TRACE(inMetric ? "metric" : "field");
        Open(inMetric);
        model->m_nDepthAxis = 1;
        model->m_nPressureAxis = 0;
        const ChartSettings emw = model->DrawPressureGradientChart();
        const struct {
            int series;
            double md, ppg;
        } emwCases[] = {{0, 7047.20, 9.80}, {0, landingMd, 10.60}, {0, 12000.0, 10.60}, {0, 16000.0, 10.60},
                        {2, 7047.20, 14.90}, {2, landingMd, 15.80}, {2, 16000.0, 15.80}};
        for (const auto& c : emwCases)
            EXPECT_NEAR(DrawnAtMd(emw.series[static_cast<size_t>(c.series)], L(c.md)), Mw(c.ppg), Mw(0.005))
                << emw.series[static_cast<size_t>(c.series)].name << " at " << c.md << " ft";
        // The safety curve beside it, by the trip margin typed: 9.80 + 0.5.
        doc->m_pressureGradients.m_strTripMargin = Text(Mw(0.5));
        EXPECT_NEAR(DrawnAtMd(model->DrawPressureGradientChart().series[1], L(7047.20)), Mw(10.30), Mw(0.005));
        model->m_nPressureAxis = 1;
        const ChartSettings pressure = model->DrawPressureGradientChart();
        const double psi = inMetric ? 1.0 / kPsiPerKpa : 1.0;
        EXPECT_NEAR(DrawnAtMd(pressure.series[0], L(7047.20)), 3567.20 * psi, 0.5 * psi);
        EXPECT_NEAR(DrawnAtMd(pressure.series[0], L(12000.0)), 4409.60 * psi, 0.05 * psi);
    }
}

TEST_F(OffshorePrognosisProgram, TheChartDrawsAStepAtTheShoeAsAStep) {
    // A leak-off at the shoe typed as a step: fracture 14.90 ppg down to
    // 7,000 ft TVD and 13.80 below it, 16.25 at 8,500 ft. Along the hole the
    // chart steps from 14.90 to 13.80 at the shoe's 7,047.20 ft MD and
    // reads 13.80 + 2.45 x 1,000 / 1,500 = 15.43 at the landing point.
    const double landingMd = 6000.0 + 1000.0 * std::numbers::pi;
    for (bool inMetric : {false, true}) {
        SCOPED_TRACE(inMetric ? "metric" : "field");
        Open(inMetric);
        doc->m_pressureGradients.m_strFracTable = "|" + Text(L(2000)) + "||" + Text(Mw(12.5)) + "$|" +
                                                  Text(L(6000)) + "||" + Text(Mw(14.0)) + "$|" + Text(L(7000)) +
                                                  "||" + Text(Mw(14.9)) + "$|" + Text(L(7000)) + "||" +
                                                  Text(Mw(13.8)) + "$|" + Text(L(8500)) + "||" + Text(Mw(16.25)) +
                                                  "$|||#";
        model = std::make_unique<CasingProgramModel>(*doc);
        model->OnInitDialog();
        model->m_nDepthAxis = 1;
        model->m_nPressureAxis = 0;
        const ChartSettings chart = model->DrawPressureGradientChart();
        const std::vector<double> atShoe = DrawnPointsAt(chart.series[2], L(7047.198), L(0.01));
        ASSERT_EQ(atShoe.size(), 2u) << "both sides of the step";
        EXPECT_NEAR(atShoe[0], Mw(14.90), Mw(0.001));
        EXPECT_NEAR(atShoe[1], Mw(13.80), Mw(0.001));
        EXPECT_NEAR(DrawnAtMd(chart.series[2], L(landingMd)), Mw(15.4333), Mw(0.005));
        // On the TVD axis the rows themselves: the step at 7,000 ft.
        model->m_nDepthAxis = 0;
        const std::vector<double> byTvd = DrawnPointsAt(model->DrawPressureGradientChart().series[2], L(7000.0), L(0.01));
        ASSERT_EQ(byTvd.size(), 2u);
        EXPECT_NEAR(byTvd[0], Mw(14.90), Mw(0.001));
        EXPECT_NEAR(byTvd[1], Mw(13.80), Mw(0.001));
    }
}

} // namespace
