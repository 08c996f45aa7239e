// A pore and fracture prognosis typed by TVD, as it comes, in an offshore
// horizontal well whose deepest prognosis row lies below TD's TVD: the
// pressure gradients window reads the tables by TVD, keeps the row and says
// why it has no MD, works the well-control panel at the shoe and TD and
// draws the curves on to TD.

#include "hydraulics/PressureGradients.h"

#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "hydraulics/WellControlPanel.h"
#include "platform/chart/ChartSettings.h"
#include "platform/grid/GridModel.h"
#include "tests/hydraulics/OffshorePrognosisProject.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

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
    // Drawn as one curve: the point at TD follows the 6,000 ft row's.
    EXPECT_NEAR(chart.series[0].y[2], -6000.0, 1e-9);
    EXPECT_NEAR(chart.series[0].y[3], -16000.0, 1e-9);
    EXPECT_NEAR(last(chart.series[2]).first, 15.80, 1e-9);
    EXPECT_NEAR(last(chart.series[2]).second, -16000.0, 1e-9);
    w.state.m_bChartByMd = 0;
    chart = BuildPressureChart(w.state);
    EXPECT_NEAR(last(chart.series[0]).first, 11.0, 1e-9);
    EXPECT_NEAR(last(chart.series[0]).second, -8500.0, 1e-9);
}

} // namespace
