// The example jobs the program ships, converted to each other unit system
// (Units > Set API, SI or Canadian Units, answered Convert) and back, work
// the numbers they had: every run gives the unconverted job's results,
// converted, to one part in a million.
//
// The metric liner job by hand (data/Examples/Metric_7in_Liner.peng): a
// 7 in 29# liner (43.16 kg/m) of 1,200 m, a 6 m hanger (150 kg/m) and 5 in
// drill pipe (29.02 kg/m) in 1.30 sg mud, buoyancy factor
// 1 - 1.30 / 7.85 = 0.83439; the well vertical to 450 m, building 1.5
// deg/30 m to 30 deg at 1,050 m and holding. With the bit at 1,510 m and
// no friction the hook carries the buoyed weight of each part times the
// cosine of its inclination:
//   liner 310-450 m vertical: 140 x 43.16 x 0.83439 = 5.042 t;
//   liner 450-1,050 m on the build: 43.16 x 0.83439 x (600 / (pi/6)) x
//     sin 30 = 20.634 t;
//   liner 1,050-1,510 m at 30 deg: 460 x 43.16 x 0.83439 x cos 30
//     = 14.346 t;
//   hanger 6 x 150 x 0.83439 = 0.751 t; drill pipe 304 x 29.02 x 0.83439
//     = 7.361 t; block 25 t: 73.13 t.
// The liner's "Internal Fluid Wt" (1.30, the mud inside it) is typed in the
// mud-weight unit: read as 1.30 ppg after a Convert to field units it left
// the liner's bore nearly empty and the hook 13 t light.

#include "base/LocaleFreeNumbers.h"
#include "base/TextFiles.h"
#include "base/TextSplit.h"
#include "base/Units.h"
#include "document/ProjectDocument.h"
#include "document/TempFileNames.h"
#include "engines/torque_drag/TorqueDragResults.h"
#include "engines/torque_drag/TorqueDragRun.h"
#include "casing/CasingProgramModel.h"
#include "engines/hydraulics/CementJob.h"
#include "hydraulics/HydraulicsCommand.h"
#include "hydraulics/PressureGradients.h"
#include "input/CementingPageRules.h"
#include "input/EngineeringPageRules.h"
#include "input/SurveysPageRules.h"
#include "input/UnitCommands.h"
#include "input/UnitConversion.h"
#include "project/ProjectFile.h"
#include "surveys/SurveySetSelection.h"
#include "tests/hydraulics/WellControlFixtureProject.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"
#include "tests/torque_drag/TorqueDragFixtureProject.h"
#include "torque_drag/OuterStringRules.h"
#include "torque_drag/TorqueDragCommand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

std::unique_ptr<ProjectDocument> OpenShippedJob(const std::string& name) {
    auto doc = std::make_unique<ProjectDocument>();
    doc->m_strProjectPath = std::string(ZZ_DATA_DIR) + "/Examples/" + name;
    EXPECT_TRUE(LoadProjectFile(*doc)) << name;
    return doc;
}

// The unit presets of the Units menu.
struct UnitSystemCommand {
    const char* name;
    void (*apply)(ProjectDocument&);
};
const UnitSystemCommand kToApi{"API", UnitMenuSetApi};
const UnitSystemCommand kToSi{"SI", UnitMenuSetSi};
const UnitSystemCommand kToCanadian{"Canadian", UnitMenuSetCanadian};

void ConvertJob(ProjectDocument& doc, const UnitSystemCommand& preset, TestUserInterface& ui) {
    ui.ExpectMessage("", IDYES); // Convert
    preset.apply(doc);
}

// One run's results as numbers in field units (ft, klbs, ft.lbs), each
// named, so that two unit systems' runs compare figure by figure.
struct RunFigures {
    std::vector<double> values;
    std::vector<std::string> names;
    // A figure that is the difference of larger ones is compared to a
    // millionth of those (the scale), not of itself.
    std::vector<double> scales;
    void Add(double value, std::string name, double scale = 0.0) {
        values.push_back(value);
        names.push_back(std::move(name));
        scales.push_back(scale);
    }
};

// The torque-and-drag run: every bit depth's depth, hook loads and surface
// torques of every friction-factor pair.
RunFigures TorqueDragRunFigures(ProjectDocument& doc) {
    RunFigures f;
    TorqueDragRunResult run;
    double flowGpm = 0.0;
    EXPECT_TRUE(RunTorqueAndDragOnProject(doc, run, flowGpm));
    EXPECT_EQ(run.m_bSuccess, 1) << run.m_strErrorMessage;
    const double feet = Units::FeetPerLengthUnit(doc.m_nLengthUnit);
    const double klbs = 1.0 / Units::TorqueDragForcePerKip(doc.m_nWeightUnit);
    const double footPounds = Units::FootPoundsPerTorqueUnit(doc.m_nTorqueUnit);
    for (const TorqueDragDepthRow& row : run.m_results.m_depths) {
        const std::string at = " at " + std::to_string(row.m_dBitDepth * feet) + " ft";
        f.Add(row.m_dBitDepth * feet, "bit depth" + at);
        f.Add(row.m_dRotatingOffBottom * klbs, "rotating off bottom" + at);
        f.Add(row.m_dRotatingOnBottom * klbs, "rotating on bottom" + at);
        for (size_t k = 0; k < row.m_pairs.size(); ++k) {
            const TorqueDragPairSurface& p = row.m_pairs[k];
            const std::string pair = " pair " + std::to_string(k) + at;
            f.Add(p.m_dPickUp * klbs, "pick-up" + pair);
            f.Add(p.m_dSlackOff * klbs, "slack-off" + pair);
            f.Add(p.m_dSliding * klbs, "sliding" + pair);
            f.Add(p.m_dReamingOut * klbs, "reaming out" + pair);
            f.Add(p.m_dReamingIn * klbs, "reaming in" + pair);
            f.Add(p.m_dOffBottomTorque * footPounds, "off-bottom torque" + pair);
            f.Add(p.m_dOnBottomTorque * footPounds, "on-bottom torque" + pair);
        }
    }
    return f;
}

void ExpectSameRunFigures(const RunFigures& want, const RunFigures& got) {
    ASSERT_EQ(got.values.size(), want.values.size());
    int reported = 0;
    for (size_t k = 0; k < want.values.size() && reported < 10; ++k) {
        const double tolerance = 1e-6 * std::max({std::fabs(want.values[k]), want.scales[k], 1e-3});
        if (std::fabs(got.values[k] - want.values[k]) > tolerance) {
            ADD_FAILURE() << want.names[k] << ": " << got.values[k] << " against " << want.values[k];
            ++reported;
        }
    }
}

// Every direction a job typed in `typed` units is converted in: to each
// other system, there and back, and on to the third.
std::vector<std::vector<UnitSystemCommand>> ConversionPaths(const UnitSystemCommand& typed) {
    std::vector<UnitSystemCommand> others;
    for (const UnitSystemCommand& preset : {kToApi, kToSi, kToCanadian})
        if (std::string(preset.name) != typed.name)
            others.push_back(preset);
    return {{others[0]}, {others[1]}, {others[0], typed}, {others[1], typed}, {others[0], others[1]},
            {others[1], others[0]}};
}

// Converts `doc`, typed in `typed` units, along `path`; the path's name.
std::string ConvertAlong(ProjectDocument& doc, const UnitSystemCommand& typed,
                         const std::vector<UnitSystemCommand>& path, TestUserInterface& ui) {
    std::string trace = typed.name;
    for (const UnitSystemCommand& preset : path) {
        ConvertJob(doc, preset, ui);
        trace += std::string(" to ") + preset.name;
    }
    return trace;
}

// The job's torque-and-drag run, converted along every path, gives the
// unconverted run's figures.
void ExpectTorqueDragAsTyped(const UnitSystemCommand& typed,
                             const std::function<std::unique_ptr<ProjectDocument>()>& job) {
    TestUserInterface ui;
    auto unconverted = job();
    const RunFigures expected = TorqueDragRunFigures(*unconverted);
    ASSERT_FALSE(expected.values.empty());
    for (const std::vector<UnitSystemCommand>& path : ConversionPaths(typed)) {
        auto doc = job();
        SCOPED_TRACE(ConvertAlong(*doc, typed, path, ui));
        ExpectSameRunFigures(expected, TorqueDragRunFigures(*doc));
    }
}

} // namespace

TEST(ConvertedExampleJobs, TheMetricLinerJobCarriesItsWholeLinerInEveryUnitSystem) {
    TestUserInterface ui;
    auto metric = OpenShippedJob("Metric_7in_Liner.peng");
    ASSERT_EQ(metric->m_nWeightUnit, 2); // Tons
    // The hook at 1,510 m without friction (the first pair's factors are
    // 0.00): 73.13 t by hand, above.
    TorqueDragRunResult run;
    double flowGpm = 0.0;
    ASSERT_TRUE(RunTorqueAndDragOnProject(*metric, run, flowGpm));
    const auto at = std::find_if(run.m_results.m_depths.begin(), run.m_results.m_depths.end(),
                                 [](const TorqueDragDepthRow& row) { return std::fabs(row.m_dBitDepth - 1510.0) < 1e-6; });
    ASSERT_NE(at, run.m_results.m_depths.end());
    ASSERT_FALSE(at->m_pairs.empty());
    EXPECT_NEAR(at->m_pairs[0].m_dPickUp, 73.13, 0.02);

    // The liner typed empty ("Internal Fluid Wt" 0, an empty pipe's 0.0105
    // ppg, 0.0013 sg): its bore (6.184 in, 0.019377 m^2) holds 1.2987 sg
    // less over the liner's 1,111.33 m TVD (140 + 1,145.92 sin 30 + 460 cos
    // 30): 1,298.7 x 0.019377 x 1,111.33 = 27,967 kg off, 45.16 t.
    {
        auto empty = OpenShippedJob("Metric_7in_Liner.peng");
        int linerRows = 0;
        for (ComponentRecord& record : empty->m_drillStringPage.m_componentRecords)
            if (record[7] == "14") {
                record[ComponentRecord::kFirstPropertySlot +
                       UnitPropertyIndexes(kComponentLiner, "Internal Fluid Wt").at(0) - 1] = "0";
                ++linerRows;
            }
        ASSERT_EQ(linerRows, 1);
        TorqueDragRunResult emptyRun;
        ASSERT_TRUE(RunTorqueAndDragOnProject(*empty, emptyRun, flowGpm));
        const auto bottom = std::find_if(
            emptyRun.m_results.m_depths.begin(), emptyRun.m_results.m_depths.end(),
            [](const TorqueDragDepthRow& row) { return std::fabs(row.m_dBitDepth - 1510.0) < 1e-6; });
        ASSERT_NE(bottom, emptyRun.m_results.m_depths.end());
        ASSERT_FALSE(bottom->m_pairs.empty());
        EXPECT_NEAR(bottom->m_pairs[0].m_dPickUp, 45.16, 0.05);
    }

    // Converted to field or Canadian units (and back, and on), every load
    // of the run (with the liner's fluid read as 1.30 ppg after Convert:
    // 132.42 klbs, 60.06 t, at 1,510 m).
    ExpectTorqueDragAsTyped(kToSi, [] { return OpenShippedJob("Metric_7in_Liner.peng"); });
}

namespace {

// The field example job with its survey listing ending at `feet` (the
// 30 deg hold cut short there), both calculation depths at that last
// station, the listing worked again by the surveys page, and its results
// files in `folder`.
std::unique_ptr<ProjectDocument> FieldJobEndingAt(double feet, const std::string& folder) {
    auto doc = OpenShippedJob("Field_8.5in_Drilling.peng");
    // The page's grid shows the actual surveys; the listing is worked from
    // it.
    SurveysPageData& surveys = doc->m_surveysPage;
    EXPECT_EQ(surveys.m_nCurrentListing, kActualSurveysListing);
    EXPECT_EQ(surveys.m_surveyGrid.TextMatrix(4, 1), "10000.00");
    surveys.m_surveyGrid.SetTextMatrix(4, 1, FormatFixed(feet, 2));
    SurveysPageRules(*doc).RecomputeAllListings();
    EXPECT_EQ(surveys.m_actualSurveys[4][1], FormatFixed(feet, 2));
    doc->m_engineeringPage.m_surveySelectionCombo = kCalcActualSurveys;
    doc->m_engineeringPage.m_strTndCalcDepth = FormatFixed(feet, 2);
    doc->m_engineeringPage.m_strHydCalcDepth = FormatFixed(feet, 2);
    doc->m_strTempFolder = folder + "/";
    FormTempFilePaths(*doc);
    return doc;
}

// The hook loads of a snapshot run at the calculation depth, in klbs; empty
// when the run stopped.
std::vector<double> SnapshotHookLoads(ProjectDocument& doc, std::string& error) {
    doc.m_bSnapshotRun = 1;
    TorqueDragRunResult run;
    double flowGpm = 0.0;
    const bool ran = RunTorqueAndDragOnProject(doc, run, flowGpm);
    doc.m_bSnapshotRun = 0;
    std::vector<double> loads;
    error = run.m_strErrorMessage;
    if (!ran || run.m_bSuccess != 1)
        return loads;
    const double klbs = 1.0 / Units::TorqueDragForcePerKip(doc.m_nWeightUnit);
    for (const TorqueDragDepthRow& row : run.m_results.m_depths)
        for (const TorqueDragPairSurface& pair : row.m_pairs) {
            loads.push_back(pair.m_dPickUp * klbs);
            loads.push_back(pair.m_dSlackOff * klbs);
        }
    return loads;
}

// Calculate > Hydraulics answered as the engineer would (OK to every
// message): whether it completed, and the messages it showed.
bool RunHydraulics(ProjectDocument& doc, std::vector<std::string>& shown) {
    ScriptedUserInterface ui([](const std::string&) {});
    const bool completed = OnHydraulics(doc);
    shown = ui.Shown();
    return completed;
}

} // namespace

// A field job whose calculation depths are its listing's last station,
// converted to SI or Canadian units: 8,030 ft is 2,447.544 m, shown
// "2447.54"; the runs read the listing's texts and found the depth 4 mm
// past its end ("Calculation depth outwith Survey Range"). Every depth of
// the sweep runs, and torque and drag gives the field job's hook loads.
TEST(ConvertedExampleJobs, RunsAtTheListingsLastStationAfterConvert) {
    TestUserInterface ui;
    ScratchFolder folder;
    int thirdDecimals = 0;
    for (double feet = 8000.0; feet <= 8120.0; feet += 10.0) {
        SCOPED_TRACE(FormatFixed(feet, 0) + " ft");
        std::string error;
        auto field = FieldJobEndingAt(feet, folder.Path().string());
        const std::vector<double> expected = SnapshotHookLoads(*field, error);
        ASSERT_FALSE(expected.empty()) << error;
        std::vector<std::string> fieldMessages;
        ASSERT_TRUE(RunHydraulics(*field, fieldMessages));
        const double metres = feet * 0.3048;
        thirdDecimals += std::fabs(metres * 100.0 - std::round(metres * 100.0)) > 1e-6 ? 1 : 0;
        for (const UnitSystemCommand& preset : {kToSi, kToCanadian}) {
            SCOPED_TRACE(preset.name);
            auto doc = FieldJobEndingAt(feet, folder.Path().string());
            ConvertJob(*doc, preset, ui);
            ASSERT_EQ(doc->m_nLengthUnit, 3);
            EXPECT_EQ(doc->m_engineeringPage.m_strTndCalcDepth, FormatFixed(metres, 2));
            const std::vector<double> loads = SnapshotHookLoads(*doc, error);
            ASSERT_EQ(loads.size(), expected.size()) << error;
            for (size_t k = 0; k < loads.size(); ++k)
                EXPECT_NEAR(loads[k], expected[k], 1e-6 * expected[k]) << k;
            std::vector<std::string> messages;
            EXPECT_TRUE(RunHydraulics(*doc, messages));
            ASSERT_EQ(messages.size(), fieldMessages.size());
            for (const std::string& message : messages)
                EXPECT_EQ(message.find("outwith"), std::string::npos) << message;
            EXPECT_NE(messages.back().find("Hydraulics calculation complete!"), std::string::npos);
        }
    }
    // 8,010 ft is 2,441.448 m: all but 8,000, 8,050 and 8,100 ft have a
    // third decimal in metres.
    EXPECT_EQ(thirdDecimals, 10);
}

namespace {

// The outer string's Calculate Shrinkage as the engineer runs it (the
// window opened on the record): the profile's travel in feet and strain.
std::vector<double> ShrinkageProfile(ProjectDocument& doc) {
    OuterStringRules rules(doc);
    rules.OnOpen();
    EXPECT_TRUE(rules.OnCalculateShrinkage());
    std::vector<double> profile;
    const double feet = Units::FeetPerLengthUnit(doc.m_nLengthUnit);
    for (const std::vector<double>& row : doc.m_outerString.m_rows) {
        profile.push_back(row[0] * feet);
        profile.push_back(row[1]);
    }
    return profile;
}

} // namespace

// The field job with an expandable liner run as its outer string (7 in
// 26 lb/ft, 1,000 ft, friction 0.25 and 0.30, yield 80,000 psi), the
// calculation depth the listing's last station at 8,030 ft: after Convert
// to SI or Canadian units and back, torque and drag with the outer string
// and the liner's shrinkage give the field job's figures. The shrinkage read
// the window's two-decimal texts (26 lb/ft is 38.69 kg/m shown, 38.6928
// kept), the listing's texts and the geometry's, and travelled 5 m at a time
// in metres against 5 ft in feet.
TEST(ConvertedExampleJobs, TheOuterStringAndItsShrinkageAfterConvert) {
    TestUserInterface ui;
    ScratchFolder folder;
    const auto fieldJob = [&] {
        auto doc = FieldJobEndingAt(8030.0, folder.Path().string());
        SetSevenInchOuterString(*doc);
        doc->m_outerString.m_dYieldStrength = 80000.0;
        return doc;
    };
    auto field = fieldJob();
    const RunFigures expected = TorqueDragRunFigures(*field);
    const std::vector<double> profile = ShrinkageProfile(*field);
    // 1,000 ft of liner expanded in 5 ft travels.
    ASSERT_EQ(profile.size(), 2u * 200u);
    EXPECT_NEAR(profile[profile.size() - 2], 1000.0, 1e-6);

    for (const std::vector<UnitSystemCommand>& path : ConversionPaths(kToApi)) {
        auto doc = fieldJob();
        SCOPED_TRACE(ConvertAlong(*doc, kToApi, path, ui));
        ExpectSameRunFigures(expected, TorqueDragRunFigures(*doc));
        const std::vector<double> converted = ShrinkageProfile(*doc);
        ASSERT_EQ(converted.size(), profile.size());
        for (size_t k = 0; k < profile.size(); ++k)
            EXPECT_NEAR(converted[k], profile[k], 1e-6 * std::max(std::fabs(profile[k]), 1e-6)) << k;
    }
}

namespace {

// A liner job typed in field units: a 7 in 29 lb/ft liner (ID 6.184 in)
// of 2,000 ft run full of 9.0 ppg fluid in 10 ppg mud, a 20 ft hanger
// (8.25 in, 100 lb/ft) and 5 in drill pipe; the well vertical to 1,000 ft,
// building to 20 deg at 2,000 ft and holding to 4,000 ft; the pumps off,
// the first friction-factor pair 0.
std::unique_ptr<ProjectDocument> FieldLinerJob(const std::string& folder, const char* innerFluid = "9.0") {
    auto doc = std::make_unique<ProjectDocument>();
    doc->ApplyInitialRecordValues();
    FillTorqueDragFixture(*doc, folder);
    DrillStringPageData& p1 = doc->m_drillStringPage;
    const std::vector<std::vector<std::string>> rows = {
        {"7 in liner", "7", "6.184", "", "", "29", "14", "2000"},
        {"Hanger", "8.25", "4.5", "", "", "100", "13", "20"},
        {"Drill pipe", "5", "4.276", "", "", "19.5", "10", "8000"}};
    for (size_t k = 0; k < 5; ++k) {
        ComponentRecord& record = p1.m_componentRecords[k + 1];
        for (int col = 1; col <= 8; ++col) {
            record[col] = k < rows.size() ? rows[k][static_cast<size_t>(col - 1)] : "";
            p1.m_drillStringGrid.SetTextMatrix(static_cast<int>(k) + 1, col, record[col]);
        }
    }
    p1.m_componentRecords[1][ComponentRecord::kFlowAreaSlot] = "";
    p1.m_componentRecords[1][ComponentRecord::kFirstPropertySlot +
                             UnitPropertyIndexes(kComponentLiner, "Internal Fluid Wt").at(0) - 1] = innerFluid;
    p1.m_drillStringGrid.SetRows(4);
    // The stations typed into the surveys page's grid, which shows the
    // actual surveys, and the listing worked from them.
    GridModel& grid = doc->m_surveysPage.m_surveyGrid;
    const char* stations[4][3] = {{"0", "0", "0"}, {"1000", "0", "0"}, {"2000", "20", "45"}, {"4000", "20", "45"}};
    grid.SetRows(6);
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 3; ++c)
            grid.SetTextMatrix(r, c, stations[r - 1][c - 1]);
    SurveysPageRules(*doc).RecomputeAllListings();
    EXPECT_EQ(doc->m_surveysPage.m_actualSurveys[4][4], "3859.20");
    EngineeringPageData& p3 = doc->m_engineeringPage;
    p3.m_strTndCalcDepth = "4000";
    p3.m_bManualFlowIncrement = 1;
    p3.m_flowRateGrid.SetTextMatrix(1, 1, "0");
    p3.m_frictionFactorGrid.SetTextMatrix(1, 1, "0");
    p3.m_frictionFactorGrid.SetTextMatrix(1, 2, "0");
    // The bit torque the page estimates from the WOB and the hole.
    EstimateBitTorque(*doc);
    return doc;
}

} // namespace

TEST(ConvertedExampleJobs, TorqueAndDragOnEveryJobInEveryDirection) {
    ScratchFolder folder;
    {
        SCOPED_TRACE("the field drilling job");
        ExpectTorqueDragAsTyped(kToApi, [] { return OpenShippedJob("Field_8.5in_Drilling.peng"); });
    }
    {
        // Its last course dropping from 30 deg at 3,500 ft to 24.1 deg at
        // 10,000 ft: the sliding loads and on-bottom torques below the
        // course's middle, 6,750 ft, as well.
        SCOPED_TRACE("the field drilling job with a dropping last course");
        ExpectTorqueDragAsTyped(kToApi, [] {
            auto doc = OpenShippedJob("Field_8.5in_Drilling.peng");
            SurveysPageData& surveys = doc->m_surveysPage;
            EXPECT_EQ(surveys.m_surveyGrid.TextMatrix(4, 2), "30.00");
            surveys.m_surveyGrid.SetTextMatrix(4, 2, "24.10");
            SurveysPageRules(*doc).RecomputeAllListings();
            EXPECT_EQ(surveys.m_actualSurveys[4][2], "24.10");
            return doc;
        });
    }
    {
        // By hand, rotating off bottom at 4,000 ft with the liner full of
        // the mud (no axial friction; steel 65.5 ppg, buoyancy factor
        // 1 - 10 / 65.5 = 0.84733):
        //   liner 29 x 0.84733 x 2,000 x cos 20 = 46,181 lb;
        //   hanger at 1,980-2,000 ft on the build (R = 2,864.79 ft):
        //     100 x 0.84733 x R (sin 20 - sin 19.6) = 1,595 lb;
        //   drill pipe 19.5 x 0.84733 x (1,000 + R sin 19.6) = 32,401 lb;
        //   block 50 klbs: 130.18 klbs.
        SCOPED_TRACE("a field liner job with its own inner fluid");
        TestUserInterface ui;
        auto doc = FieldLinerJob(folder.Path().string(), "10.0");
        TorqueDragRunResult run;
        double flowGpm = 0.0;
        ASSERT_TRUE(RunTorqueAndDragOnProject(*doc, run, flowGpm));
        ASSERT_EQ(run.m_bSuccess, 1) << run.m_strErrorMessage;
        ASSERT_FALSE(run.m_results.m_depths.empty());
        EXPECT_NEAR(run.m_results.m_depths.back().m_dBitDepth, 4000.0, 1e-9);
        EXPECT_NEAR(run.m_results.m_depths.back().m_dRotatingOffBottom, 130.18, 0.05);
        // Full of 9.0 ppg fluid instead, the liner's bore (6.184 in, 30.035
        // sq in) holds 1 ppg less over its 2,000 ft at 20 deg (1,879.4 ft
        // TVD): 0.052 x 1 x 30.035 x 1,879.4 = 2,935 lb off, 127.24 klbs.
        auto lighter = FieldLinerJob(folder.Path().string(), "9.0");
        TorqueDragRunResult lighterRun;
        ASSERT_TRUE(RunTorqueAndDragOnProject(*lighter, lighterRun, flowGpm));
        ASSERT_EQ(lighterRun.m_bSuccess, 1) << lighterRun.m_strErrorMessage;
        EXPECT_NEAR(lighterRun.m_results.m_depths.back().m_dRotatingOffBottom, 127.24, 0.05);
        // Run full of 9.0 ppg fluid, typed in the mud-weight unit: converted
        // with the mud.
        ExpectTorqueDragAsTyped(kToApi, [&folder] { return FieldLinerJob(folder.Path().string()); });
    }
}

namespace {

// The cement job's steps as the cementing page pumps them: strokes,
// volumes, times, pressures and ECD, every one in oilfield units whatever
// the project shows.
RunFigures CementJobFigures(ProjectDocument& doc) {
    RunFigures f;
    const CementJobResult result = CementingPageRules(doc).OnCalculate();
    EXPECT_TRUE(result.m_errors.empty()) << (result.m_errors.empty() ? "" : result.m_errors.front());
    for (size_t k = 0; k < result.m_steps.size(); ++k) {
        const CementJobStep& step = result.m_steps[k];
        const std::string at = " at step " + std::to_string(k);
        f.Add(step.m_dStrokes, "strokes" + at);
        f.Add(step.m_dPumpedVolume, "pumped volume" + at);
        f.Add(step.m_dTime, "time" + at);
        // The pump holds the annulus column against the pipe column: its
        // pressure is their difference, worked to a millionth of them.
        f.Add(step.m_dPumpPressure, "pump pressure" + at,
              std::max(step.m_dAnnulusHydrostatic, step.m_dPipeHydrostatic));
        f.Add(step.m_dPipeFriction, "pipe friction" + at);
        f.Add(step.m_dAnnulusFriction, "annulus friction" + at);
        f.Add(step.m_dPipeHydrostatic, "pipe hydrostatic" + at);
        f.Add(step.m_dAnnulusHydrostatic, "annulus hydrostatic" + at);
        f.Add(step.m_dEcd, "ECD" + at);
    }
    return f;
}

// The factors of the units the hydraulics results are shown in, written
// here from their definitions: a foot 0.3048 m, a psi 6.894757293168 kPa,
// fresh water 8.3454 ppg (the workbench's sg).
double FeetPerShown(int length) { return length == 3 ? 1.0 / 0.3048 : 1.0; }
double PsiPerShown(int pressure) { return pressure == 2 ? 100.0 / 6.894757293168 : pressure == 3 ? 1.0 / 6.894757293168 : 1.0; }
double PpgPerShown(int mudWeight) { return mudWeight == 2 ? 8.3454 : mudWeight == 5 ? 8.3454 / 1000.0 : 1.0; }

// Calculate > Hydraulics's results table (Hyd_Results: row 2 on, the bit
// depth, then per flow rate the standpipe pressure, clean and dirty ECD,
// surge and swab) in field units, each figure with the half of its last
// shown decimal that the text leaves open.
struct ShownFigures {
    std::vector<double> values, halfDigits;
    std::vector<std::string> names;
};

ShownFigures HydraulicsFigures(ProjectDocument& doc) {
    ShownFigures f;
    std::vector<std::string> shown;
    EXPECT_TRUE(RunHydraulics(doc, shown));
    std::vector<std::string> lines;
    EXPECT_TRUE(ReadTextFileLines(doc.m_strHydResults, lines));
    const double feet = FeetPerShown(doc.m_nLengthUnit), psi = PsiPerShown(doc.m_nPressureUnit);
    const double ppg = PpgPerShown(doc.m_nMudWeightUnit);
    for (size_t row = 2; row < lines.size(); ++row) {
        std::vector<std::string> cells;
        SplitAtChar(lines[row], "\t", cells);
        for (size_t c = 1; c < cells.size(); ++c) {
            double value = 0.0;
            if (!ParseWholeDouble(cells[c], value))
                continue;
            const double factor = c == 1 ? feet : (c - 2) % 5 == 0 ? psi : ppg;
            const size_t point = cells[c].find('.');
            const int decimals = point == std::string::npos ? 0 : static_cast<int>(cells[c].size() - point - 1);
            f.values.push_back(value * factor);
            f.halfDigits.push_back(0.5 * std::pow(10.0, -decimals) * factor);
            f.names.push_back("row " + std::to_string(row) + " cell " + std::to_string(c) + " \"" + cells[c] + "\"");
        }
    }
    return f;
}

void ExpectSameShownFigures(const ShownFigures& want, const ShownFigures& got) {
    ASSERT_EQ(got.values.size(), want.values.size());
    int reported = 0;
    for (size_t k = 0; k < want.values.size() && reported < 10; ++k)
        if (std::fabs(got.values[k] - want.values[k]) >
            std::max(want.halfDigits[k] + got.halfDigits[k], 1e-6 * std::fabs(want.values[k]))) {
            ADD_FAILURE() << got.names[k] << " against " << want.names[k];
            ++reported;
        }
}

// Each job of the program's examples, typed in its own units, with the
// unit system it was typed in.
struct ShippedJob {
    const char* file;
    UnitSystemCommand typed;
    bool cementJob;
};
const ShippedJob kShippedJobs[] = {{"Metric_7in_Liner.peng", kToSi, true},
                                   {"Field_8.5in_Drilling.peng", kToApi, false}};

} // namespace

// The cement job and the hydraulics run of each example job, converted in
// every direction: the cement job (the liner's; the drilling job has none)
// pumps the unconverted job's strokes, volumes and pressures to one part in
// a million; the hydraulics results
// table shows the unconverted run's figures to the decimals it shows them
// with (the run writes its results as texts: 11.4033 ppg shows 1.3664 sg).
TEST(ConvertedExampleJobs, CementJobAndHydraulicsOfTheExampleJobsInEveryDirection) {
    ScratchFolder folder;
    TestUserInterface ui;
    for (const ShippedJob& job : kShippedJobs) {
        SCOPED_TRACE(job.file);
        const auto open = [&] {
            auto doc = OpenShippedJob(job.file);
            // The cuttings' density as typed: left at its default, each unit
            // takes its own round one (21.7 ppg, 2.6 sg = 21.698 ppg), and
            // the dirty ECD with it.
            doc->m_drillStringPage.m_bUserCuttingsDensity = 1;
            doc->m_strTempFolder = folder.Path().string() + "/";
            FormTempFilePaths(*doc);
            return doc;
        };
        auto unconverted = open();
        const RunFigures cement = job.cementJob ? CementJobFigures(*unconverted) : RunFigures{};
        EXPECT_EQ(cement.values.empty(), !job.cementJob);
        const ShownFigures hydraulics = HydraulicsFigures(*unconverted);
        ASSERT_FALSE(hydraulics.values.empty());
        for (const std::vector<UnitSystemCommand>& path : ConversionPaths(job.typed)) {
            auto doc = open();
            SCOPED_TRACE(ConvertAlong(*doc, job.typed, path, ui));
            if (job.cementJob)
                ExpectSameRunFigures(cement, CementJobFigures(*doc));
            ExpectSameShownFigures(hydraulics, HydraulicsFigures(*doc));
        }
    }
}

namespace {

// The workbench's barrels per cubic metre (the panel's volumes are worked
// in barrels and shown with it).
double BarrelsPerShown(int volume) { return volume == 2 ? 6.289822 : 1.0; }

double NumberBehind(const GridModel& grid, int row, int col) {
    const double* value = grid.ValueMatrix(row, col);
    return value ? *value : std::nan("");
}

// The well-control panel's MAASP, MASP (Pore and Frac), kick pressure and
// kick tolerances (psi, bbl) and the casing program's kick tolerance of the
// first string, each the number behind its cell; a cell without a figure
// is left out of both sides alike (its name says so).
RunFigures WellControlFigures(ProjectDocument& doc) {
    RunFigures f;
    PressureGradsState panel;
    LoadPressureGradsState(doc, panel);
    const GridModel& results = panel.m_wellControlGrid;
    const double psi = PsiPerShown(doc.m_nPressureUnit), bbl = BarrelsPerShown(doc.m_nVolumeUnit);
    const auto add = [&f](double value, double factor, const std::string& name) {
        if (std::isfinite(value))
            f.Add(value * factor, name);
        else
            f.Add(0.0, name + " (no figure)");
    };
    const char* pressures[] = {"MAASP", "MASP (Pore)", "MASP (Frac)", "kick pressure"};
    for (int col = 0; col < 4; ++col)
        add(NumberBehind(results, 3, col), psi, pressures[col]);
    const char* tolerances[] = {"kick tolerance", "", "swabbed kick tolerance", "operator's kick tolerance"};
    for (int col : {0, 2, 3})
        add(NumberBehind(results, 5, col), bbl, tolerances[col]);
    CasingProgramModel program(doc);
    program.OnInitDialog();
    add(NumberBehind(program.m_gridCasingProgram, 1, CasingProgramModel::m_nColKTVolume), bbl,
        "casing program's kick tolerance");
    return f;
}

} // namespace

// The well-control panel and the casing program on each example job, with
// its prognosis (the drilling job's own; on the liner job pore 1.10 and
// 1.25 sg and fracture 1.60 and 1.75 sg at 2,000 and 3,000 m MD), converted
// in every direction: the unconverted job's MAASP, MASP, kick pressure and
// kick tolerances to one part in a million, the panel saved with the job
// before the Convert. By hand on the liner job, MAASP
// = (1.60 - 1.30) x 8.3454 x 0.0519 x 1,845.684 / 0.3048 = 786.8 psi.
TEST(ConvertedExampleJobs, WellControlOfTheExampleJobsInEveryDirection) {
    TestUserInterface ui;
    for (const ShippedJob& job : kShippedJobs) {
        SCOPED_TRACE(job.file);
        const auto open = [&] {
            auto doc = OpenShippedJob(job.file);
            if (job.cementJob)
                TypeLinerJobPrognosis(*doc);
            SaveWellControlPanel(*doc);
            return doc;
        };
        auto unconverted = open();
        const RunFigures expected = WellControlFigures(*unconverted);
        // Each job gives a MAASP and a kick tolerance.
        ASSERT_EQ(expected.names[0], "MAASP");
        EXPECT_EQ(expected.names[4], "kick tolerance");
        if (job.cementJob) {
            EXPECT_NEAR(expected.values[0], 0.30 * 8.3454 * 0.0519 * 1845.684 / 0.3048, 0.05);
        }
        for (const std::vector<UnitSystemCommand>& path : ConversionPaths(job.typed)) {
            auto doc = open();
            SCOPED_TRACE(ConvertAlong(*doc, job.typed, path, ui));
            const RunFigures converted = WellControlFigures(*doc);
            EXPECT_EQ(converted.names, expected.names);
            ExpectSameRunFigures(expected, converted);
        }
    }
}
