// The cementing results compare the job's ECD with the fracture line the
// prognosis gives along the hole: a depth typed twice (a leak-off step at the
// shoe) is in that line as a step, the row typed first above it, and the
// open hole below the shoe is compared with the row typed second.

#include "input/CementingPageRules.h"
#include "base/DepthPlacement.h"

#include "document/ProjectDocument.h"
#include "engines/hydraulics/FractureMargin.h"

#include <gtest/gtest.h>

#include <vector>

TEST(CementFractureStep, TheOpenHoleBelowTheShoeMeetsTheDeeperRow) {
    // Vertical to 12,000 ft; fracture 13.0 ppg at 2,000 ft, 15.5 and then
    // 14.2 ppg at the 8,000 ft shoe, 16.0 ppg at 12,000 ft, typed by MD. A
    // job whose ECD is 14.5 ppg from the shoe to 10,000 ft passes the open
    // hole's 14.2 + 1.8 x (d - 8,000) / 4,000 down to 8,666.67 ft, by 0.30
    // ppg; the cased side's 15.5 would have shown no excess.
    ProjectDocument doc;
    doc.m_surveysPage.m_actualSurveys = {{}, {"1", "0", "0", "0", "0", "0", "0"},
                                         {"2", "12000", "0", "0", "12000", "0", "0"}};
    doc.m_pressureGradients.m_nSurveyListing = 0;
    doc.m_pressureGradients.m_bDepthByMd = 1;
    doc.m_pressureGradients.m_strFracTable = "2000|||13.0$8000|||15.5$8000|||14.2$12000|||16.0$|||#";
    const std::vector<GradientPoint> points = ReadCementFracturePoints(doc, 10000.0);
    std::vector<DepthValue> fracture;
    for (size_t i = 0; i < points.size(); ++i) {
        fracture.push_back({points[i].m_dMd, points[i].m_dEmw});
        if (points[i].m_dMd == 8000.0 && i + 1 < points.size() && points[i + 1].m_dMd == 8000.0) {
            EXPECT_EQ(points[i].m_dEmw, 15.5);
            EXPECT_EQ(points[i + 1].m_dEmw, 14.2);
            // 0.052 x 14.2 x 8,000 psi below the step.
            EXPECT_NEAR(points[i + 1].m_dPressure, 5907.2, 1e-6);
        }
    }
    const FractureComparison comparison = CompareEcdWithFracture({{8000.0, 14.5}, {10000.0, 14.5}}, fracture, 8000.0, kDepthToleranceFeet);
    ASSERT_EQ(comparison.m_intervals.size(), 1u);
    EXPECT_NEAR(comparison.m_intervals[0].m_dTopMd, 8000.0, 1e-9);
    EXPECT_NEAR(comparison.m_intervals[0].m_dBottomMd, 8666.6667, 1e-4);
    EXPECT_NEAR(comparison.m_intervals[0].m_dMaxExcess, 0.3, 1e-9);
}
