// The runs after Units > Set SI Units or Set Canadian Units, answered
// Convert, work the numbers the project had, not the five-digit texts it now
// shows: the cement job's strokes, volumes, pressures and ECD, and the
// torque-and-drag hook loads equal the field run's, converted, to one part
// in a million; and a torque-and-drag job typed in metric units gives the
// field job's hook loads converted.
//
// The cement job (all by hand, 1029.4 in^2 ft per bbl of bore):
//   7 in 26 lb/ft casing (ID 6.276 in) to 10,000 ft, float collar 80 ft up,
//   9 5/8 in casing (ID 8.681 in) to 6,000 ft and 8 1/2 in hole below;
//   10.5 ppg mud; pump output 0.1 bbl a stroke.
//   Lead cement from 7,000 ft to the shoe, no excess:
//     (8.5^2 - 7^2) / 1029.4 x 3,000 = 67.76 bbl;
//   with the shoe track 6.276^2 / 1029.4 x 80 = 3.061 bbl: 70.82 bbl;
//   displacement to the float collar 6.276^2 / 1029.4 x 9,920 = 379.57 bbl;
//   a spacer of 20 bbl ahead: 470.39 bbl, 4,703.9 strokes; the pump stops
//   at the last whole stroke, 4,703 (470.30 bbl pumped).
// In Canadian units the 0.1 bbl a stroke shows 0.015899 m3 and the 379.57
// bbl 60.346 m3: worked as shown, 60.346 / 0.015899 made the displacement
// stop short of the float.

#include "base/TextFiles.h"
#include "document/ProjectDocument.h"
#include "engines/hydraulics/CementJob.h"
#include "engines/torque_drag/TorqueDragResults.h"
#include "engines/torque_drag/TorqueDragRun.h"
#include "hydraulics/HydraulicsCommand.h"
#include "input/CementingPageRules.h"
#include "input/UnitConversion.h"
#include "platform/grid/GridModel.h"
#include "project/ProjectReset.h"
#include "surveys/SurveySetSelection.h"
#include "tests/hydraulics/HydraulicsFixtureProject.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"
#include "tests/torque_drag/TorqueDragFixtureProject.h"
#include "torque_drag/TorqueDragCommand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

void TypeRow(GridModel& grid, int row, const std::vector<std::string>& cells) {
    if (grid.Rows() <= row)
        grid.SetRows(row + 1);
    for (size_t c = 0; c < cells.size(); ++c)
        if (!cells[c].empty())
            grid.SetTextMatrix(row, static_cast<int>(c) + 1, cells[c]);
}

// A field project from File > New with the cement job above typed and its
// schedule made by Create.
std::unique_ptr<ProjectDocument> FieldCementJob() {
    auto doc = std::make_unique<ProjectDocument>();
    doc->ApplyInitialRecordValues();
    ResetProject(*doc);
    DrillStringPageData& p1 = doc->m_drillStringPage;
    // Type, MD, TVD, ID: the casing to 6,000 ft, the open hole to 10,000 ft.
    TypeRow(p1.m_wellGeometryGrid, 1, {"1", "6000", "", "8.681"});
    TypeRow(p1.m_wellGeometryGrid, 2, {"0", "10000", "", "8.5"});
    TypeRow(p1.m_drillStringGrid, 1, {"Casing", "7", "6.276", "7", "6.276", "26", "10", "10000"});
    p1.m_strMudWeight = "10.5";
    p1.m_strPlasticViscosity = "20";
    p1.m_strYieldPoint = "10";

    CementingPageData& page = doc->m_cementingPage;
    page.m_strStringDepth = "10000";
    page.m_strPumpOutput = "0.1";
    page.m_strShoeToFloat = "80";
    CementingPageRules rules(*doc);
    TypeRow(page.m_cementVolumeGrid, 1, {"Lead", "7000", "", "0"});
    page.m_cementVolumeGrid.Select(1, 2);
    rules.OnAfterEditCementVolumes(1, 2);
    rules.OnCreatePumpingSchedule();
    // Spacer, Lead, Displacement Fluid: weight, pump rate, PV and YP.
    GridModel& schedule = page.m_pumpScheduleGrid;
    TypeRow(schedule, 1, {"", "20", "", "", "11.0", "6", "", "", "", "", "", "", "15", "12"});
    TypeRow(schedule, 2, {"", "", "", "", "15.8", "5", "", "", "", "", "", "", "100", "20"});
    TypeRow(schedule, 3, {"", "", "", "", "", "8", "", "", "", "", "", "", "20", "10"});
    rules.UpdateScheduleStrokesAndTimes();
    return doc;
}

std::vector<CementJobStep> PumpCementJob(ProjectDocument& doc) {
    CementingPageRules rules(doc);
    const CementJobResult result = rules.OnCalculate();
    EXPECT_TRUE(result.m_errors.empty()) << (result.m_errors.empty() ? "" : result.m_errors.front());
    return result.m_steps;
}

// The job's figures are kept in oilfield units (bbl, psi, ppg, gpm) in every
// unit system: a converted job must give the same numbers.
void ExpectSameSteps(const std::vector<CementJobStep>& field, const std::vector<CementJobStep>& converted) {
    ASSERT_EQ(converted.size(), field.size());
    const auto same = [](double want, double got, const char* what, size_t step) {
        EXPECT_NEAR(got, want, 1e-6 * std::max(std::fabs(want), 1.0)) << what << " at step " << step;
    };
    for (size_t k = 0; k < field.size(); ++k) {
        const CementJobStep& f = field[k];
        const CementJobStep& c = converted[k];
        EXPECT_EQ(c.m_dStrokes, f.m_dStrokes) << "step " << k;
        same(f.m_dPumpedVolume, c.m_dPumpedVolume, "pumped volume", k);
        same(f.m_dTime, c.m_dTime, "time", k);
        same(f.m_dPumpPressure, c.m_dPumpPressure, "pump pressure", k);
        same(f.m_dPipeFriction, c.m_dPipeFriction, "pipe friction", k);
        same(f.m_dAnnulusFriction, c.m_dAnnulusFriction, "annulus friction", k);
        same(f.m_dPipeHydrostatic, c.m_dPipeHydrostatic, "pipe hydrostatic", k);
        same(f.m_dAnnulusHydrostatic, c.m_dAnnulusHydrostatic, "annulus hydrostatic", k);
        same(f.m_dEcd, c.m_dEcd, "ECD", k);
    }
}

} // namespace

TEST(ConvertedRuns, TheCementJobAfterConvertPumpsTheFieldJob) {
    TestUserInterface ui;
    auto field = FieldCementJob();
    const GridModel& schedule = field->m_cementingPage.m_pumpScheduleGrid;
    EXPECT_EQ(schedule.TextMatrix(2, 2), "70.82");
    EXPECT_EQ(schedule.TextMatrix(3, 2), "379.57");
    const std::vector<CementJobStep> expected = PumpCementJob(*field);
    ASSERT_FALSE(expected.empty());
    // Strokes are the volume over the pump output, to the last whole stroke.
    EXPECT_EQ(expected.back().m_dStrokes, 4703.0);
    EXPECT_NEAR(expected.back().m_dPumpedVolume, 470.30, 1e-9);

    const struct {
        const char* name;
        void (*preset)(ProjectDocument&);
        const char* pumpOutput;
    } presets[] = {{"SI", UnitMenuSetSi, "0.1"}, {"Canadian", UnitMenuSetCanadian, "0.015899"}};
    for (const auto& preset : presets) {
        SCOPED_TRACE(preset.name);
        auto doc = FieldCementJob();
        ui.ExpectMessage("", IDYES); // Convert
        preset.preset(*doc);
        ASSERT_EQ(doc->m_nLengthUnit, 3);
        EXPECT_EQ(doc->m_cementingPage.m_strPumpOutput, preset.pumpOutput);
        ExpectSameSteps(expected, PumpCementJob(*doc));
    }
}

namespace {

// A field project from File > New with a torque-and-drag job typed: casing
// to 1,500 ft, 8 1/2 in hole to 5,000 ft, five components (bit, collars,
// stabiliser, HWDP, drill pipe), 10 ppg mud, two friction-factor pairs, no
// surveys (a vertical well, as the run proposes), bit depths every 10 ft to
// 5,000 ft; the pumps off, or with `outer` at 450 gpm with a 7 in 26 lb/ft
// outer string of 1,000 ft with its own friction factors (0.25, 0.30).
std::unique_ptr<ProjectDocument> FieldTorqueDragJob(const std::string& folder, bool outer) {
    auto doc = std::make_unique<ProjectDocument>();
    doc->ApplyInitialRecordValues();
    ResetProject(*doc);
    FillTorqueDragFixture(*doc, folder);
    doc->m_surveysPage.m_actualSurveys.assign(1, SurveyTableRow(40));
    doc->m_engineeringPage.m_surveySelectionCombo = kCalcCompositeListing;
    doc->m_engineeringPage.m_strTndCalcDepth = "5000";
    if (!outer) {
        // The pumps off: the hook carries the string's buoyed weight.
        doc->m_engineeringPage.m_bManualFlowIncrement = 1;
        doc->m_engineeringPage.m_flowRateGrid.SetTextMatrix(1, 1, "0");
    } else {
        SetSevenInchOuterString(*doc);
    }
    // The grid shows what the records hold.
    DrillStringPageData& p1 = doc->m_drillStringPage;
    for (int row = 1; row < p1.m_drillStringGrid.Rows(); ++row)
        for (int col = 1; col <= 8; ++col)
            p1.m_drillStringGrid.SetTextMatrix(row, col, p1.m_componentRecords[static_cast<size_t>(row)][col]);
    return doc;
}

// Hook loads (pick-up, slack-off of each friction-factor pair, rotating off
// bottom) at every bit depth, as the run works them.
std::vector<double> HookLoads(ProjectDocument& doc, std::vector<double>* depths, TestUserInterface& ui) {
    ui.ExpectMessage("No surveys entered, assume vertical well", IDOK);
    TorqueDragRunResult run;
    double flowGpm = 0.0;
    EXPECT_TRUE(RunTorqueAndDragOnProject(doc, run, flowGpm));
    EXPECT_EQ(run.m_bSuccess, 1) << run.m_strErrorMessage;
    std::vector<double> loads;
    for (const TorqueDragDepthRow& row : run.m_results.m_depths) {
        depths->push_back(row.m_dBitDepth);
        loads.push_back(row.m_dRotatingOffBottom);
        for (const TorqueDragPairSurface& pair : row.m_pairs) {
            loads.push_back(pair.m_dPickUp);
            loads.push_back(pair.m_dSlackOff);
        }
    }
    return loads;
}

} // namespace

// klbs are 0.45359237 t (SI: Tons) and 0.44482216152605 kdaN (Canadian).
TEST(ConvertedRuns, TorqueAndDragAfterConvertGivesTheFieldHookLoads) {
  for (const bool outer : {false, true}) {
    SCOPED_TRACE(outer ? "with an outer string" : "drill string alone");
    TestUserInterface ui;
    ScratchFolder folder;
    auto field = FieldTorqueDragJob(folder.Path().string(), outer);
    std::vector<double> fieldDepths;
    const std::vector<double> expected = HookLoads(*field, &fieldDepths, ui);
    ASSERT_FALSE(expected.empty());
    if (!outer) {
        // Hanging straight at 5,000 ft (rotating off bottom, two pairs of
        // pick-up and slack-off after it): 100 x 1 + 91.8 x 306 + 49.3 x 600
        // + 19.5 x 4,093 = 137,584.3 lb in air, x (1 - 0.052 x 10 / 3.403)
        // = 116,560.9 lb buoyed, + the 50 klbs block = 166.56 klbs.
        ASSERT_GE(expected.size(), 5u);
        EXPECT_NEAR(expected[expected.size() - 5], 166.56, 0.005);
    }

    const struct {
        const char* name;
        void (*preset)(ProjectDocument&);
        double forcePerKlbs;
    } presets[] = {{"SI", UnitMenuSetSi, 0.45359237}, {"Canadian", UnitMenuSetCanadian, 0.44482216152605}};
    for (const auto& preset : presets) {
        SCOPED_TRACE(preset.name);
        auto doc = FieldTorqueDragJob(folder.Path().string(), outer);
        ui.ExpectMessage("", IDYES); // Convert
        preset.preset(*doc);
        std::vector<double> depths;
        const std::vector<double> loads = HookLoads(*doc, &depths, ui);
        ASSERT_EQ(depths.size(), fieldDepths.size());
        for (size_t k = 0; k < depths.size(); ++k)
            EXPECT_NEAR(depths[k], fieldDepths[k] * 0.3048, 1e-6 * std::max(1.0, depths[k])) << k;
        ASSERT_EQ(loads.size(), expected.size());
        for (size_t k = 0; k < loads.size(); ++k)
            EXPECT_NEAR(loads[k], expected[k] * preset.forcePerKlbs, 1e-6 * std::fabs(expected[k] * preset.forcePerKlbs))
                << "load " << k << ": field " << expected[k] << " klbs";
    }
  }
}

// A field project whose hydraulics run ends at a whole number of stands
// (9,000 ft in 100 ft stands) converted to SI units: the depths come back
// as 8,999.999999999998 ft and 99.99999999999999 ft stands, and the run
// stepped a last stand of 2e-12 ft, printing 2743.20 m twice.
TEST(ConvertedRuns, ConvertedHydraulicsReportEachDepthOnce) {
    TestUserInterface ui;
    ScratchFolder folder;
    auto doc = std::make_unique<ProjectDocument>();
    doc->ApplyInitialRecordValues();
    ResetProject(*doc);
    FillHydraulicsFixtureProject(*doc, folder.Path().string(), 7);
    doc->m_engineeringPage.m_strHydCalcDepth = "9000";
    ui.ExpectMessage("", IDYES); // Convert
    UnitMenuSetSi(*doc);
    EXPECT_EQ(doc->m_engineeringPage.m_strHydCalcDepth, "2743.20");
    // The project has no surveys: the run proposes a vertical well.
    doc->m_surveysPage.m_actualSurveys.assign(1, SurveyTableRow(40));
    doc->m_engineeringPage.m_surveySelectionCombo = kCalcCompositeListing;
    ui.ExpectMessage("No surveys entered, assume vertical well", IDOK);
    ui.ExpectMessage(kNoTripSpeedsWarning);
    ui.ExpectMessage("Hydraulics calculation complete!");
    ASSERT_TRUE(OnHydraulics(*doc));
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadTextFileLines(doc->m_strSsResults, lines));
    std::vector<std::string> depths;
    for (size_t k = 1; k < lines.size(); ++k) {
        const std::string depth = lines[k].substr(0, lines[k].find('\t'));
        if (!depth.empty())
            depths.push_back(depth);
    }
    // A step a stand of 30.48 m, from 30.48 m down to the calculation depth.
    ASSERT_EQ(depths.size(), 90u);
    EXPECT_EQ(depths.front(), "30.48");
    EXPECT_EQ(depths[44], "1371.60");
    EXPECT_EQ(depths.back(), "2743.20");
    EXPECT_EQ(std::count(depths.begin(), depths.end(), "2743.20"), 1);
}
