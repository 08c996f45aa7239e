// A pore and fracture prognosis typed by TVD, as it comes, in an offshore
// horizontal well whose deepest prognosis row lies below TD's TVD: the
// pressure gradients window reads the tables by TVD, keeps the row and says
// why it has no MD, works the well-control panel at the shoe and TD and
// draws the curves on to TD.

#include "base/DepthPlacement.h"
#include "hydraulics/PressureGradients.h"

#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "engines/hydraulics/PressurePrognosis.h"
#include "hydraulics/WellControlPanel.h"
#include "platform/chart/ChartSettings.h"
#include "platform/grid/GridModel.h"
#include "tests/hydraulics/DrawnCurve.h"
#include "tests/hydraulics/OffshorePrognosisProject.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace {

// The well and its prognosis: tests/hydraulics/OffshorePrognosisProject.h.
struct OffshorePrognosis {
    TestUserInterface ui;
    ProjectDocument doc;
    PressureGradsState state;

    OffshorePrognosis() { FillOffshorePrognosisProject(doc); }
    void Open() { LoadPressureGradsState(doc, state); }
};

TEST(PrognosisByTvdTest, TheShoeAndTdReadTheTablesByTheirTvd) {
    // Linear in TVD between the rows: fracture at the shoe (7,000 ft)
    // 14.0 + 2.25 x 1,000 / 2,500 = 14.90 ppg; pore at TD (8,000 ft)
    // 9.0 + 2.0 x 2,000 / 2,500 = 10.60 ppg. MAASP (14.90 - 12.5) x 0.0519
    // x 7,000 = 871.92 psi. Read by MD, with the 8,500 ft rows' MD empty,
    // both read 0.0 and the panel "not known".
    OffshorePrognosis w;
    w.Open();
    const GridModel& depths = w.state.m_ktDepthGrid;
    EXPECT_EQ(depths.TextMatrix(1, 2), "7000.00");
    EXPECT_EQ(depths.TextMatrix(2, 2), "8000.00");
    EXPECT_EQ(depths.TextMatrix(1, 5), "14.90");
    EXPECT_EQ(depths.TextMatrix(2, 4), "10.60");
    EXPECT_EQ(w.state.m_wellControlGrid.TextMatrix(3, 0), "871.92") << "MAASP";
    EXPECT_NE(w.state.m_wellControlGrid.TextMatrix(5, 0).find_first_of("0123456789"), std::string::npos)
        << w.state.m_wellControlGrid.TextMatrix(5, 0);
}

TEST(PrognosisByTvdTest, ARowBelowTheWellIsKeptAndSaysWhyItHasNoMd) {
    OffshorePrognosis w;
    w.Open();
    // The rows the path reaches once get their MD; the 8,500 ft rows keep
    // their place, their TVD and value, and no MD.
    EXPECT_EQ(w.state.m_poreGrid.TextMatrix(2, 1), "6000.00");
    EXPECT_EQ(w.state.m_poreGrid.TextMatrix(3, 1), "");
    EXPECT_EQ(CAtof(w.state.m_poreGrid.TextMatrix(3, 2)), 8500.0);
    EXPECT_EQ(CAtof(w.state.m_poreGrid.TextMatrix(3, 4)), 11.0);
    EXPECT_EQ(w.state.m_fracGrid.TextMatrix(3, 1), "");
    EXPECT_EQ(w.state.m_strDepthNote,
              "Pore row 3 at 8500.00 ft TVD lies below the well's deepest TVD, 8000.00 ft: it has no MD and, read by "
              "TVD, counts for the pressures above it. Fracture row 3 at 8500.00 ft TVD lies below the well's deepest "
              "TVD, 8000.00 ft: it has no MD and, read by TVD, counts for the pressures above it.");
    // Typed by MD the same rows say nothing of the kind.
    EXPECT_EQ(RowsBelowTheWellNote(w.state.m_poreGrid, w.state.m_fracGrid, WindowSurveyListing(w.state), false, 1), "");
}

TEST(PrognosisByTvdTest, TheChartByMdRunsOnToTd) {
    // On the MD axis the curves run through the rows with an MD (2,000 and
    // 6,000 ft) and on to TD at 16,000 ft MD with the value at TD's TVD:
    // pore 10.60 ppg, fracture 14.0 + 2.25 x 0.8 = 15.80 ppg. On the TVD
    // axis every row is drawn at its TVD, the 8,500 ft one included.
    OffshorePrognosis w;
    w.Open();
    w.state.m_bChartByPressure = 0;
    w.state.m_bChartByMd = 1;
    ChartSettings chart = BuildPressureChart(w.state);
    auto last = [](const ChartSeries& s) {
        for (size_t i = s.x.size(); i-- > 0;)
            if (s.x[i] != kGradientMissing && s.y[i] != kGradientMissing)
                return std::pair{s.x[i], s.y[i]};
        return std::pair{0.0, 0.0};
    };
    EXPECT_NEAR(last(chart.series[0]).first, 10.60, 1e-9);
    EXPECT_NEAR(last(chart.series[0]).second, -16000.0, 1e-9);
    EXPECT_NEAR(chart.series[0].y[2], -6000.0, 1e-9);
    // Between the rows the curve is the prognosis along the hole, as the
    // panel reads it: at the shoe (7,047.20 ft MD, 7,000 ft TVD) fracture
    // 14.0 + 2.25 x 1,000 / 2,500 = 14.90 ppg and pore 9.0 + 2.0 x 0.4 =
    // 9.80; from the landing point (9,141.59 ft MD, 8,000 ft TVD) along the
    // lateral pore 10.60 and fracture 15.80. Drawn as straight lines from the
    // 6,000 ft row to TD the curves read 9.17 and 14.19 ppg at the shoe and
    // 9.50 and 14.57 at the landing point.
    const double landingMd = 6000.0 + 2000.0 * std::numbers::pi / 2.0;
    EXPECT_NEAR(DrawnAtDepth(chart.series[2], 7047.20), 14.90, 0.005);
    EXPECT_NEAR(DrawnAtDepth(chart.series[0], 7047.20), 9.80, 0.005);
    EXPECT_NEAR(DrawnAtDepth(chart.series[0], landingMd), 10.60, 0.005);
    EXPECT_NEAR(DrawnAtDepth(chart.series[0], 12000.0), 10.60, 1e-9);
    EXPECT_NEAR(DrawnAtDepth(chart.series[2], landingMd), 15.80, 0.005);
    EXPECT_NEAR(last(chart.series[2]).first, 15.80, 1e-9);
    EXPECT_NEAR(last(chart.series[2]).second, -16000.0, 1e-9);
    w.state.m_bChartByMd = 0;
    chart = BuildPressureChart(w.state);
    EXPECT_NEAR(last(chart.series[0]).first, 11.0, 1e-9);
    EXPECT_NEAR(last(chart.series[0]).second, -8500.0, 1e-9);
}

// The MD a row typed by TVD shows is where the prognosis puts it, worked by
// hand on two listings:
// - one that starts below the surface, vertical at 5,000 ft and built at
//   3 deg/100 ft to 30 deg at 6,000 ft: the hole above its first station is
//   vertical, so 3,000 ft TVD is 3,000 ft MD; 5,500 ft TVD lies in the
//   build, sin(inc) = 500 / R (R = 1,909.859 ft), MD 5,000 + inc / 3 x 100
//   = 5,505.90 ft;
// - the toe-up lateral (vertical to 5,000 ft, 3 deg/100 ft to 92 deg at
//   8,066.67 ft, on to 14,000 ft): 6,909 ft TVD lies between the end of the
//   build (6,908.70 ft) and the 6,909.86 ft of 90 deg, reached first at
//   sin(inc) = 1,909 / R, inc 88.28 deg, MD 7,942.71 ft.
TEST(PrognosisByTvdTest, TheMdARowShowsIsWhereThePrognosisPutsIt) {
    constexpr double kDeg = std::numbers::pi / 180.0;
    const double radius = 18000.0 / std::numbers::pi / 3.0;
    const auto listing = [](const std::vector<std::vector<double>>& stations) {
        SurveyTable table{{"", "MD", "Inc", "Azi", "TVD", "N", "E"}};
        for (const std::vector<double>& s : stations)
            table.push_back({std::to_string(table.size()), FormatFixed(s[0], 6), FormatFixed(s[1], 6), "0",
                             FormatFixed(s[2], 6), "0", "0"});
        return table;
    };
    const double endTvd = 5000.0 + radius * std::sin(92.0 * kDeg);
    const SurveyTable fromBelow = listing({{5000, 0, 5000}, {6000, 30, 5000.0 + radius * 0.5}});
    const SurveyTable toeUp = listing({{0, 0, 0},
                                       {5000, 0, 5000},
                                       {8066.0 + 2.0 / 3.0, 92, endTvd},
                                       {14000, 92, endTvd + (14000.0 - 8066.0 - 2.0 / 3.0) * std::cos(92.0 * kDeg)}});
    const double buildMd = 5000.0 + std::asin(500.0 / radius) / kDeg / 3.0 * 100.0;
    const double toeMd = 5000.0 + std::asin(1909.0 / radius) / kDeg / 3.0 * 100.0;
    EXPECT_NEAR(buildMd, 5505.90, 0.005);
    EXPECT_NEAR(toeMd, 7942.71, 0.005);
    const struct {
        const char* name;
        const SurveyTable* listing;
        double tvd, md;
    } cases[] = {{"above a listing that starts below the surface", &fromBelow, 3000.0, 3000.0},
                 {"in its build", &fromBelow, 5500.0, buildMd},
                 {"near the toe-up well's deepest point", &toeUp, 6909.0, toeMd}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GridModel pore(2, kPoreColumns);
        pore.SetTextMatrix(1, 2, FormatFixed(c.tvd, 2));
        pore.SetTextMatrix(1, 4, "10.0");
        GradientCompletion how;
        how.listing = c.listing;
        CompleteGradientRows(pore, 1, 1, how);
        EXPECT_EQ(pore.TextMatrix(1, 1), FormatFixed(c.md, 2));
        GridStringTable rows{{}, {"", "", FormatFixed(c.tvd, 2), "", "10.0"}};
        const PressurePrognosis prognosis(rows, rows, true, *c.listing, kDepthToleranceFeet);
        double md = 0.0;
        ASSERT_TRUE(prognosis.FirstRowMd(PressurePrognosis::Curve::Pore, md));
        EXPECT_NEAR(md, c.md, 1e-4);
    }
}


// A row typed by TVD works its pressure from the TVD's own number, not the
// text it shows: 8,030 ft converted to metres is 2,447.544 m behind its
// "2447.54". 10 ppg over 8,030 ft is 0.052 x 10 x 8,030 = 4,175.600 psi in
// either unit; read from the text, 2,447.54 m (8,029.987 ft) gave 4,175.593.
TEST(PrognosisByTvd, PressureWorkedFromTheNumberBehindATypedTvd) {
    const struct {
        const char* name;
        int lengthUnit;
        double tvd;
        const char* shown;
    } cases[] = {{"typed in feet", 1, 8030.0, "8030.00"}, {"converted to metres", 3, 8030.0 * 0.3048, "2447.54"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GridModel pore(2, kPoreColumns);
        pore.SetValueMatrix(1, 2, c.tvd, c.shown);
        pore.SetTextMatrix(1, 4, "10.0");
        GradientCompletion how;
        how.units.lengthUnit = c.lengthUnit;
        CompleteGradientRows(pore, 1, 1, how);
        EXPECT_EQ(pore.TextMatrix(1, 2), c.shown);
        EXPECT_EQ(pore.TextMatrix(1, 3), "4175.600");
    }
}

} // namespace
