// Forces under "Tons" are tonnes-force (1,000 kgf = 9.80665 kN = 2,204.6226
// lbf), under "kdaN" kilodecanewtons and under "klbs" kips, through
// Calculate > Torque and drag on a project set up with the SI preset (m, sg,
// bar, lpm, Tons), by hand (soft string, pumps off):
//   6 1/2 in collars of 136.9 kg/m in 1.30 sg mud: 1.30 x 8.3454 = 10.849
//   ppg, BF = 1 - 10.849 / 65.5 = 0.834366, 114.225 kg/m buoyed;
//   vertical, bit at 30 / 60 / 90 / 120 m: 3.4267 / 6.8535 / 10.2802 /
//   13.7069 t;
//   a slant hole at 30 deg from the surface (no dogleg), bit at 300 m MD,
//   friction 0.25 in the open hole: wL = 34.2674 t, rotating wL cos 30 =
//   29.6764 t, pick-up wL (cos 30 + 0.25 sin 30) = 33.9601 t, slack-off
//   wL (cos 30 - 0.25 sin 30) = 25.3928 t.
// The same loads are x 2.2046226 in klbs and x 0.980665 in kdaN. The run's
// buoyancy is the mud's pressure on the steel of the typed weight at 0.052
// psi/ft/ppg (1 - MW / 65.44), 0.02 % lighter than 1 - MW / 65.5: the loads
// are compared within that and the display's 0.005.

#include "torque_drag/TorqueDragCommand.h"

#include "base/LocaleFreeNumbers.h"
#include "base/TextFields.h"
#include "base/TextFiles.h"
#include "document/ProjectDocument.h"
#include "input/UnitCommands.h"
#include "input/UnitConversion.h"
#include "platform/grid/GridModel.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"
#include "tests/torque_drag/ResultsFileRows.h"
#include "tests/torque_drag/TorqueDragFixtureProject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr double kTonnesKgPerMetre = 136.9;
constexpr double kTonnesBuoyancy = 1.0 - 1.30 * 8.3454 / 65.5;
constexpr double kTonnesPoundsPerTonne = 1000.0 / 0.45359237; // 2,204.6226
constexpr double kTonnesKdaNPerTonne = 0.980665;
constexpr double kTonnesLbPerFtPerKgPerM = 0.3048 / 0.45359237;

// The collars alone (the top component reaches the surface) in an 8 1/2 in
// open hole, 1.30 sg mud, one friction pair, no block weight, no flow.
void TonnesProject(ProjectDocument& doc, const std::string& folder, int weightUnit, bool slant) {
    doc.ApplyInitialRecordValues();
    FillTorqueDragFixture(doc, folder);
    OnUnitsSetSi(doc);
    if (weightUnit == 1)
        OnUnitsWeightKlbs(doc);
    else if (weightUnit == 3)
        OnUnitsWeightKdan(doc);
    DrillStringPageData& p1 = doc.m_drillStringPage;
    for (ComponentRecord& record : p1.m_componentRecords)
        record = ComponentRecord{};
    ComponentRecord& collars = p1.m_componentRecords[1];
    collars[1] = "Collars";
    collars[2] = "6.5";
    collars[3] = "2.8125";
    // lb/ft under klbs, kg/m otherwise.
    collars[6] = FormatFixed(weightUnit == 1 ? kTonnesKgPerMetre * kTonnesLbPerFtPerKgPerM : kTonnesKgPerMetre, 8);
    collars[7] = "9";
    collars[8] = slant ? "300" : "120";
    p1.m_drillStringGrid.SetRows(2);
    p1.m_strMudWeight = "1.30";
    GridModel& geometry = p1.m_wellGeometryGrid;
    geometry.SetRows(2);
    const char* open[4] = {"0", "1000", "", "8.5"};
    for (int c = 1; c <= 4; ++c)
        geometry.SetTextMatrix(1, c, open[c - 1]);
    if (slant)
        SetActualSurveys(doc, {{"0", "30", "0", "0"}, {"1000", "30", "0", "866.0254"}});
    else
        SetActualSurveys(doc, {{"0", "0", "0", "0"}, {"1000", "0", "0", "1000"}});
    doc.m_dTndStepInterval = 30.0;
    EngineeringPageData& p3 = doc.m_engineeringPage;
    p3.m_strTndCalcDepth = slant ? "300" : "120";
    for (std::string* force : {&p3.m_strBlockWeight, &p3.m_strPickUpWeight, &p3.m_strSlackOffWeight,
                               &p3.m_strWobRotating, &p3.m_strWobSlide})
        *force = "0";
    GridModel& friction = p3.m_frictionFactorGrid;
    friction.SetRows(2);
    friction.SetTextMatrix(1, 1, "0.25");
    friction.SetTextMatrix(1, 2, "0.25");
    for (int r = 1; r <= 5; ++r)
        p3.m_flowRateGrid.SetTextMatrix(r, 1, "0");
}

// Calculate > Torque and drag on that project: the hook-load results file's rows.
std::vector<std::vector<std::string>> TonnesRun(int weightUnit, bool slant) {
    TestUserInterface ui;
    ScratchFolder folder;
    ProjectDocument doc;
    TonnesProject(doc, folder.Path().string(), weightUnit, slant);
    ui.ExpectMessage("Torque and Drag calculation complete");
    EXPECT_TRUE(OnTorqueAndDrag(doc));
    return ResultsFileRows(doc.m_strTndHlResults);
}

void ExpectLoad(const std::string& shown, double hand) {
    EXPECT_NEAR(CAtof(shown), hand, 0.005 + 0.0003 * hand) << "shown " << shown << ", by hand " << hand;
}

} // namespace

TEST(TorqueDragTonnes, VerticalStepsAndASlantHoleInTonnesKlbsAndKdaN) {
    const struct {
        int weightUnit;
        const char* label;
        double perTonne;
    } units[] = {{2, "(Tons)", 1.0}, {1, "(klbs)", kTonnesPoundsPerTonne / 1000.0}, {3, "(kdaN)", kTonnesKdaNPerTonne}};
    const double perMetre = kTonnesKgPerMetre * kTonnesBuoyancy / 1000.0; // t/m
    const double cos30 = std::sqrt(3.0) / 2.0;
    for (const auto& u : units) {
        SCOPED_TRACE(u.label);
        {
            const auto rows = TonnesRun(u.weightUnit, false);
            ASSERT_EQ(rows.size(), 6u);
            EXPECT_EQ(rows[0][1], std::string("Rotating Off Bottom ") + u.label);
            for (int k = 1; k <= 4; ++k) {
                SCOPED_TRACE(30 * k);
                EXPECT_EQ(rows[static_cast<size_t>(k) + 1][0], FormatFixed(30.0 * k, 2));
                ExpectLoad(rows[static_cast<size_t>(k) + 1][1], perMetre * 30.0 * k * u.perTonne);
            }
        }
        {
            const auto rows = TonnesRun(u.weightUnit, true);
            ASSERT_GE(rows.size(), 3u);
            const std::vector<std::string>& bottom = rows.back();
            ASSERT_EQ(bottom[0], "300.00");
            const double weight = perMetre * 300.0 * u.perTonne;
            ExpectLoad(bottom[1], weight * cos30);                 // rotating off bottom
            ExpectLoad(bottom[3], weight * (cos30 + 0.25 * 0.5));  // pick-up
            ExpectLoad(bottom[4], weight * (cos30 - 0.25 * 0.5));  // slack-off
        }
    }
}

// A field job (ft, ppg, lb/ft, klbs) whose engineer switches Units > Weight
// to Tons to read the hook loads in tonnes and converts the numbers typed.
// By hand: 1,000 ft of 150 lb/ft collars in 10 ppg mud, BF = 1 - 10 / 65.5
// = 0.847328, 127,099 lbf buoyed = 57.651 t (2,204.6226 lb per tonne); the
// hole at 30 deg: rotating 57.651 cos 30 = 49.927 t, pick-up 57.651 (cos 30
// + 0.25 sin 30) = 57.134 t, slack-off 57.651 (cos 30 - 0.25 sin 30) =
// 42.721 t. 150 lb/ft is 150 x 0.45359237 / 0.3048 = 223.22 kg/m. Relabelled
// without converting, the string would weigh 150 kg/m: 1.488 times light.
TEST(TorqueDragTonnes, AFieldJobSwitchedToTonsAndConvertedReadsItsHookLoadsInTonnes) {
    TestUserInterface ui;
    ScratchFolder folder;
    ProjectDocument doc;
    doc.ApplyInitialRecordValues();
    FillTorqueDragFixture(doc, folder.Path().string());
    OnUnitsSetApi(doc);
    DrillStringPageData& p1 = doc.m_drillStringPage;
    for (ComponentRecord& record : p1.m_componentRecords)
        record = ComponentRecord{};
    GridModel& string = p1.m_drillStringGrid;
    string.SetRows(3);
    const char* collars[] = {"Collars", "6.5", "2.8125", "", "", "150", "9", "1000"};
    for (int col = 1; col <= 8; ++col) {
        string.SetTextMatrix(1, col, collars[col - 1]);
        p1.m_componentRecords[1][col] = collars[col - 1];
    }
    p1.m_strMudWeight = "10";
    GridModel& geometry = p1.m_wellGeometryGrid;
    geometry.SetRows(2);
    const char* open[4] = {"0", "10000", "", "8.5"};
    for (int c = 1; c <= 4; ++c)
        geometry.SetTextMatrix(1, c, open[c - 1]);
    SetActualSurveys(doc, {{"0", "30", "0", "0"}, {"10000", "30", "0", "8660.254"}});
    doc.m_dTndStepInterval = 100.0;
    EngineeringPageData& p3 = doc.m_engineeringPage;
    p3.m_strTndCalcDepth = "1000";
    for (std::string* force : {&p3.m_strBlockWeight, &p3.m_strPickUpWeight, &p3.m_strSlackOffWeight,
                               &p3.m_strWobRotating, &p3.m_strWobSlide})
        *force = "0";
    p3.m_frictionFactorGrid.SetRows(2);
    p3.m_frictionFactorGrid.SetTextMatrix(1, 1, "0.25");
    p3.m_frictionFactorGrid.SetTextMatrix(1, 2, "0.25");
    for (int r = 1; r <= 5; ++r)
        p3.m_flowRateGrid.SetTextMatrix(r, 1, "0");

    ui.ExpectMessage("Units > Weight > Tons changes the unit of numbers already typed:\n\n"
                     "1 weight per length typed in lb/ft: 150 lb/ft is 223.22 kg/m\n\n"
                     "Convert: every number typed in the old unit is converted to the new one.\n"
                     "Keep the numbers: the numbers stay as typed and are read in the new unit.",
                     IDYES);
    UnitMenuCommand(doc, UnitQuantity::Weight, 2);
    EXPECT_EQ(doc.m_nWeightUnit, 2);
    EXPECT_EQ(string.TextMatrix(0, kStringColWeight), "Weight (Kg/m)");
    EXPECT_EQ(string.TextMatrix(1, kStringColWeight), "223.22");
    EXPECT_EQ(p1.m_componentRecords[1][kStringColWeight], "223.22");
    EXPECT_EQ(p1.m_strBhaWeight, "BHA Weight (Buoyed) 57.65 tons (Vertical)");

    ui.ExpectMessage("Torque and Drag calculation complete");
    ASSERT_TRUE(OnTorqueAndDrag(doc));
    const auto rows = ResultsFileRows(doc.m_strTndHlResults);
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[0][1], "Rotating Off Bottom (Tons)");
    const std::vector<std::string>& bottom = rows.back();
    ASSERT_EQ(bottom[0], "1000.00");
    const double weight = 150.0 * 1000.0 * (1.0 - 10.0 / 65.5) / kTonnesPoundsPerTonne; // 57.651 t
    const double cos30 = std::sqrt(3.0) / 2.0;
    ExpectLoad(bottom[1], weight * cos30);                // 49.927 t rotating
    ExpectLoad(bottom[3], weight * (cos30 + 0.25 * 0.5)); // 57.134 t pick-up
    ExpectLoad(bottom[4], weight * (cos30 - 0.25 * 0.5)); // 42.721 t slack-off
}
