#include "engines/hydraulics/CHydraulics.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "engines/hydraulics/CCasing_Design.h"
#include "tests/engines/hydraulics/HydraulicsRunRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// What the run told its caller through the callbacks.
struct RunLog {
    std::vector<std::string> warnings;
    std::vector<std::string> captions;
    std::vector<std::string> errors;
    std::vector<std::string> questions;
    std::vector<std::string> statuses;
    std::vector<int> progress;
    bool answerOk = true;
};

std::vector<std::string> Section(const std::string& type, const std::string& md, const std::string& id) {
    return {"", type, md, md, id, ""};
}

TextRows Column(const std::vector<std::string>& values) {
    TextRows rows{{"", "heading"}};
    for (size_t i = 0; i < values.size(); ++i)
        rows.push_back({FormatInt(static_cast<long long>(i) + 1), values[i]});
    return rows;
}

// A vertical well: 9 5/8 in casing (ID 8.835) to 5,000 ft, 8 1/2 in hole to
// 10,000 ft; bit (TFA 0.3313), 600 ft of 6 1/2 in collars and 5 in pipe;
// Bingham mud of PV 15, YP 10 at 10 ppg; 400 and 500 gpm; trips at 60 and
// 90 ft/min.
HydraulicsRunInputs FixtureWell(RunLog& log) {
    HydraulicsRunInputs in;
    in.m_strPlasticViscosity = "15";
    in.m_strYieldPoint = "10";
    in.m_strMudWeight = "10";
    SetRunPageDefaults(in);
    in.m_strCalcDepth = "10000";
    in.m_components = {{},
                       RunComponentRecord("Bit", "8.5", "2", "0", "1", "0.3313"),
                       RunComponentRecord("Collars", "6.5", "2.8125", "9", "600"),
                       RunComponentRecord("Drill pipe", "5", "4.276", "10", "9399")};
    in.m_wellGeometry = {
        {"", "Type", "MD", "TVD", "ID", "OD"}, Section("1", "5000", "8.835"), Section("0", "10000", "8.5")};
    in.m_rheometer = {{"600", ""}, {"300", ""}, {"200", ""}, {"100", ""}, {"6", ""}, {"3", ""}};
    in.m_flowRates = Column({"400", "500"});
    in.m_tripSpeeds = Column({"60", "90"});
    in.m_bAssumedVertical = 1;
    HydraulicsRunCallbacks& cb = in.m_callbacks;
    cb.warning = [&log](const std::string& text, const std::string& caption) {
        log.warnings.push_back(text);
        log.captions.push_back(caption);
    };
    cb.error = [&log](const std::string& text) { log.errors.push_back(text); };
    cb.askOkCancel = [&log](const std::string& question) {
        log.questions.push_back(question);
        return log.answerOk;
    };
    cb.status = [&log](const std::string& text) { log.statuses.push_back(text); };
    cb.progress = [&log](int step, int) { log.progress.push_back(step); };
    return in;
}

// One run on a fresh engine; `configure` sets the engine's own settings.
HydraulicsRunResults RunWell(const HydraulicsRunInputs& in, const std::function<void(CHydraulics&)>& configure = {}) {
    CHydraulics engine;
    engine.m_nComponentCount = static_cast<int>(in.m_components.size()) - 1;
    if (configure)
        configure(engine);
    return engine.CalcHydraulics(in);
}

int StepCount(const HydraulicsRunResults& out) {
    return static_cast<int>(out.m_depthIndex.size()) - 1;
}

// Summary cell of step S (1-based), group j (0-based), field 0 SPP .. 4 Swab.
const std::string& SummaryCell(const HydraulicsRunResults& out, int step, int group, int field) {
    return out.m_summary.at(static_cast<size_t>(step) + 1).at(static_cast<size_t>(2 + 5 * group + field));
}

double SummaryNumber(const HydraulicsRunResults& out, int step, int group, int field) {
    return CAtof(SummaryCell(out, step, group, field));
}

// The interval rows of the last step: cells of flow rate v (0-based) from
// the row number on.
std::vector<std::vector<std::string>> FinalIntervals(const HydraulicsRunResults& out, int v = 0) {
    std::vector<std::vector<std::string>> rows;
    const size_t c = static_cast<size_t>(12 * v + 1);
    for (size_t r = static_cast<size_t>(out.m_nDiagBlockStart) + 3; !out.m_diagnostics.at(r)[c].empty(); ++r)
        rows.emplace_back(out.m_diagnostics[r].begin() + static_cast<long>(c),
                          out.m_diagnostics[r].begin() + static_cast<long>(c) + 11);
    return rows;
}

// The last step's row whose cell of flow rate v begins with `label`.
std::vector<std::string> FinalRow(const HydraulicsRunResults& out, const std::string& label, int v = 0) {
    const size_t c = static_cast<size_t>(12 * v + 1);
    for (size_t r = static_cast<size_t>(out.m_nDiagBlockStart); r < out.m_diagnostics.size(); ++r)
        if (out.m_diagnostics[r][c].rfind(label, 0) == 0)
            return {out.m_diagnostics[r].begin() + static_cast<long>(c),
                    out.m_diagnostics[r].begin() + static_cast<long>(c) + 12};
    ADD_FAILURE() << "no row " << label;
    return std::vector<std::string>(12);
}

bool AnyNonFiniteText(const HydraulicsRunResults& out) {
    for (const TextRows* table : {&out.m_summary, &out.m_diagnostics, &out.m_ecdSnapshot, &out.m_holeCleaning})
        for (const std::vector<std::string>& row : *table)
            for (const std::string& cell : row)
                if (cell.find("nan") != std::string::npos || cell.find("inf") != std::string::npos)
                    return true;
    return false;
}

} // namespace

// ---- Depth steps ----------------------------------------------------------------

TEST(CHydraulicsRunTest, StandsGiveTheDepthSteps) {
    RunLog log;
    HydraulicsRunInputs in = FixtureWell(log);
    in.m_strCalcDepth = "1250";
    const HydraulicsRunResults out = RunWell(in);
    ASSERT_EQ(StepCount(out), 13);
    EXPECT_DOUBLE_EQ(out.m_depthIndex[12].m_dBitDepth, 1200.0);
    EXPECT_DOUBLE_EQ(out.m_depthIndex[13].m_dBitDepth, 1250.0);
    EXPECT_EQ(out.m_summary[14][1], "1250.00");
    EXPECT_EQ(log.progress.size(), 13u);
    EXPECT_EQ(log.progress.back(), 13);
    EXPECT_EQ(log.statuses.front(), "Calculation in progress........");
    EXPECT_EQ(log.statuses.back(), "");
    EXPECT_EQ(out.m_bCompleted, 1);
    EXPECT_EQ(out.m_nComponentCount, 3);
    // The depth index points at each step's first interval row, and the
    // final block starts three rows earlier with its separator.
    EXPECT_EQ(out.m_diagnostics[static_cast<size_t>(out.m_depthIndex[13].m_dStartRow) - 2][2], "1250.00");
    EXPECT_EQ(out.m_diagnostics[static_cast<size_t>(out.m_nDiagBlockStart)][1], "###########");
    EXPECT_DOUBLE_EQ(out.m_depthIndex[13].m_dStartRow, out.m_nDiagBlockStart + 3.0);
}

// A calculation depth a hair past the listing's last station, as a depth
// converted from another unit reads (12,000 ft is 3,657.6000000000004 m
// against a station written 3,657.60 m), is at the station: the run goes
// down to it in 100 stands of 100 ft, where it said "Calculation depth
// outwith Survey Range".
TEST(CHydraulicsRunTest, ACalculationDepthAHairPastTheLastStationIsAtIt) {
    RunLog log;
    HydraulicsRunInputs in = FixtureWell(log);
    in.m_bAssumedVertical = 0;
    in.m_surveys = {SurveyTableRow(7), {"1", "0", "0", "0", "0", "0", "0"},
                    {"2", "10000", "0", "0", "10000", "0", "0"}};
    in.m_strCalcDepth = "10000.000000000002";
    const HydraulicsRunResults out = RunWell(in);
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
    EXPECT_EQ(out.m_bCompleted, 1);
    ASSERT_EQ(StepCount(out), 100);
    EXPECT_EQ(out.m_summary[101][1], "10000.00");
}

TEST(CHydraulicsRunTest, TenFootStandsOver30000FeetRun) {
    RunLog log;
    HydraulicsRunInputs in = FixtureWell(log);
    in.m_strCalcDepth = "30000";
    in.m_wellGeometry[2] = Section("0", "30000", "8.5");
    in.m_components[3][8] = "29399";
    const HydraulicsRunResults out = RunWell(in, [](CHydraulics& e) { e.m_dStandLength = 10.0; });
    ASSERT_EQ(out.m_bCompleted, 1);
    EXPECT_EQ(StepCount(out), 3000);
    EXPECT_DOUBLE_EQ(out.m_depthIndex[3000].m_dBitDepth, 30000.0);
    EXPECT_EQ(out.m_holeCleaning[3001][0], "30000.00");
    EXPECT_EQ(out.m_ecdSnapshot.size(), 3001u);
}

// ---- Checks ------------------------------------------------------------------

TEST(CHydraulicsRunTest, MissingInputsAreCollectedInOneMessage) {
    struct Case {
        const char* name;
        std::function<void(HydraulicsRunInputs&)> edit;
        const char* message;
    } cases[] = {
        // The message names the row and the column to fill.
        {"component without ID", [](HydraulicsRunInputs& in) { in.m_components[2][3] = ""; },
         "One or more components has missing OD ID data: row 2, ID\n"},
        {"component without OD", [](HydraulicsRunInputs& in) { in.m_components[3][2] = ""; },
         "One or more components has missing OD ID data: row 3, OD\n"},
        {"component without either",
         [](HydraulicsRunInputs& in) {
             in.m_components[3][2] = "";
             in.m_components[3][3] = "";
         },
         "One or more components has missing OD ID data: row 3, OD and ID\n"},
        {"no flow rate", [](HydraulicsRunInputs& in) { in.m_flowRates = Column({}); }, "No flowrates entered\n"},
        {"no drill string",
         [](HydraulicsRunInputs& in) {
             in.m_components = {{}, std::vector<std::string>(62)};
         },
         "No drill string entered\n"},
        {"no geometry", [](HydraulicsRunInputs& in) { in.m_wellGeometry.resize(1); }, "No well geometery\n"},
        {"beyond the surveys",
         [](HydraulicsRunInputs& in) {
             in.m_bAssumedVertical = 0;
             in.m_surveys = {{}, {"", "0", "0", "0", "0", "0", "0"}, {"", "5000", "0", "0", "5000", "0", "0"}};
         },
         "Calculation depth outwith Survey Range\n"},
        {"calculation depth 0", [](HydraulicsRunInputs& in) { in.m_strCalcDepth = "0"; },
         "Calculation depth must be greater than zero\n"},
        {"Bingham without PV, YP or readings",
         [](HydraulicsRunInputs& in) {
             in.m_strPlasticViscosity = "0";
             in.m_strYieldPoint = "";
         },
         "Insufficient mud data for hydraulic model selected\n"},
        {"Power Law without the 3 rpm reading",
         [](HydraulicsRunInputs& in) {
             in.m_nModelIndex = 1;
             in.m_rheometer = {{"600", "40"}, {"300", "25"}, {"200", "20"}, {"100", "14"}, {"6", "4"}, {"3", ""}};
         },
         "Insufficient mud data for hydraulics model selected enter dial readings\n"},
        {"no mud weight", [](HydraulicsRunInputs& in) { in.m_strMudWeight = ""; }, "Mud Weight missing\n"},
    };
    for (const Case& c : cases) {
        RunLog log;
        HydraulicsRunInputs in = FixtureWell(log);
        c.edit(in);
        const HydraulicsRunResults out = RunWell(in);
        ASSERT_EQ(log.errors.size(), 1u) << c.name;
        EXPECT_EQ(log.errors[0], c.message) << c.name;
        EXPECT_EQ(out.m_bCompleted, 0) << c.name;
        EXPECT_TRUE(out.m_summary.empty()) << c.name;
        EXPECT_TRUE(log.progress.empty()) << c.name;
    }

    RunLog log;
    HydraulicsRunInputs in = FixtureWell(log);
    in.m_components = {{}, std::vector<std::string>(62), RunComponentRecord("Collars", "", "2.8125", "9", "600")};
    in.m_flowRates = Column({});
    in.m_wellGeometry.resize(1);
    in.m_strCalcDepth = "";
    in.m_strPlasticViscosity = "";
    in.m_strYieldPoint = "";
    in.m_strMudWeight = "0";
    RunWell(in);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0], "One or more components has missing OD ID data: row 2, OD\n"
                             "No flowrates entered\n"
                             "No drill string entered\n"
                             "No well geometery\n"
                             "Calculation depth must be greater than zero\n"
                             "Insufficient mud data for hydraulic model selected\n"
                             "Mud Weight missing\n");
}

TEST(CHydraulicsRunTest, WarningsLetTheRunGoOn) {
    struct Case {
        const char* name;
        std::function<void(HydraulicsRunInputs&)> edit;
        const char* warning;
    } cases[] = {
        {"user surge depth 0",
         [](HydraulicsRunInputs& in) {
             in.m_bUserSurgeDepth = 1;
             in.m_strSurgeDepth = "0";
         },
         "Warning: Surge and swab depth reference outwith survey range bit depth will be used"},
        {"user surge depth without surveys",
         [](HydraulicsRunInputs& in) {
             in.m_bUserSurgeDepth = 1;
             in.m_strSurgeDepth = "3000";
         },
         "Warning: Surge and swab depth reference outwith survey range bit depth will be used"},
        {"shoe reference without casing",
         [](HydraulicsRunInputs& in) {
             in.m_nSurgeReferenceIndex = kSurgeReferenceShoe;
             in.m_wellGeometry = {{}, Section("0", "10000", "8.5")};
         },
         "Warning: No casing shoe present for surge and swab reference bit depth will be used"},
        {"no trip speed", [](HydraulicsRunInputs& in) { in.m_tripSpeeds = Column({}); },
         "Warning: No Trip Speeds entered, surge and swab will not be calculated"},
    };
    RunLog plainLog;
    const HydraulicsRunResults plain = RunWell(FixtureWell(plainLog));
    for (const Case& c : cases) {
        RunLog log;
        HydraulicsRunInputs in = FixtureWell(log);
        c.edit(in);
        const HydraulicsRunResults out = RunWell(in);
        ASSERT_EQ(log.warnings.size(), 1u) << c.name;
        EXPECT_EQ(log.warnings[0], c.warning) << c.name;
        EXPECT_EQ(log.captions[0], "Zaveza Dozudavidiz") << c.name;
        EXPECT_TRUE(log.errors.empty()) << c.name;
        EXPECT_EQ(out.m_bCompleted, 1) << c.name;
    }
    // Falling back to the bit gives the bit's surge and swab.
    RunLog log;
    HydraulicsRunInputs in = FixtureWell(log);
    in.m_bUserSurgeDepth = 1;
    in.m_strSurgeDepth = "0";
    EXPECT_EQ(RunWell(in).m_summary, plain.m_summary);
    // Without tripping speeds the surge and swab cells stay empty.
    RunLog noTripLog;
    HydraulicsRunInputs noTrips = FixtureWell(noTripLog);
    noTrips.m_tripSpeeds = Column({});
    const HydraulicsRunResults out = RunWell(noTrips);
    EXPECT_EQ(SummaryCell(out, 100, 0, 3), "");
    EXPECT_EQ(SummaryCell(out, 100, 0, 4), "");
}

TEST(CHydraulicsRunTest, VerticalWellQuestion) {
    RunLog plainLog;
    const HydraulicsRunResults vertical = RunWell(FixtureWell(plainLog));

    RunLog cancelLog;
    HydraulicsRunInputs in = FixtureWell(cancelLog);
    in.m_bAssumedVertical = 0;
    cancelLog.answerOk = false;
    const HydraulicsRunResults cancelled = RunWell(in);
    ASSERT_EQ(cancelLog.questions.size(), 1u);
    EXPECT_EQ(cancelLog.questions[0], "Warning: No surveys entered, assume vertical well");
    EXPECT_TRUE(cancelLog.errors.empty());
    EXPECT_TRUE(cancelLog.warnings.empty());
    EXPECT_TRUE(cancelLog.statuses.empty());
    EXPECT_EQ(cancelled.m_bCompleted, 0);
    EXPECT_TRUE(cancelled.m_summary.empty());
    EXPECT_TRUE(cancelled.m_diagnostics.empty());

    RunLog okLog;
    HydraulicsRunInputs accepted = FixtureWell(okLog);
    accepted.m_bAssumedVertical = 0;
    const HydraulicsRunResults out = RunWell(accepted);
    EXPECT_EQ(okLog.questions.size(), 1u);
    EXPECT_EQ(out.m_bAssumedVertical, 1);
    EXPECT_EQ(out.m_bCompleted, 1);
    EXPECT_EQ(out.m_summary, vertical.m_summary); // TVD = MD
}

// ---- The fixture well -----------------------------------------------------------

TEST(CHydraulicsRunTest, FixtureWellBitAndMinimumFlowRates) {
    RunLog log;
    const HydraulicsRunResults out = RunWell(FixtureWell(log));
    ASSERT_EQ(out.m_bCompleted, 1);
    ASSERT_EQ(StepCount(out), 100);

    const std::vector<std::string> bit = FinalRow(out, "Bit (TFA 0.3313)");
    EXPECT_EQ(bit[1], "1342.54");
    EXPECT_EQ(bit[2], "Bit (TFA 0.3313) HHP:");
    EXPECT_EQ(bit[3], "313.31");
    // 313.31 hp over the 8 1/2 in hole's pi/4 x 8.5^2 = 56.745 sq in.
    EXPECT_EQ(bit[5], "5.52");
    // 400 gpm through 0.3313 sq in: 92,400 / (720 x 0.3313) = 387.36 ft/s;
    // 66.667 lb/s of 10 ppg mud at that velocity over 32.174049 ft/s^2 is
    // 802.64 lbf.
    EXPECT_EQ(bit[7], "387.36");
    EXPECT_EQ(bit[9], "802.64");

    // The pipe in the casing needs the largest rate to keep the hole clean.
    const std::vector<std::string> expected = {"10000.00", "251.21", "266.09", "277.37", "293.34", "304.10"};
    EXPECT_EQ(out.m_holeCleaning[101], expected);
    EXPECT_EQ(out.m_holeCleaning[1][0], "0.00");
    EXPECT_EQ(std::vector<std::string>(out.m_holeCleaning[1].begin() + 1, out.m_holeCleaning[1].end()),
              std::vector<std::string>(out.m_holeCleaning[2].begin() + 1, out.m_holeCleaning[2].end()));
    EXPECT_EQ(out.m_holeCleaning[0][0], "Depth");
    EXPECT_EQ(out.m_holeCleaning[0][1], "Minimum Flowrate (gpm) @ 50.00ft/hr");
    EXPECT_EQ(out.m_holeCleaning[0][5], "Minimum Flowrate (gpm) @ 125.00ft/hr");

    // Intervals from the surface down: pipe in casing, then pipe, collars
    // and bit in the open hole; the second flow rate continues the numbers.
    const auto rows = FinalIntervals(out);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0][1], "Drill pipe");
    EXPECT_EQ(rows[0][2], "Casing");
    EXPECT_EQ(rows[0][9], "0.00");
    EXPECT_EQ(rows[0][10], "5000.00");
    EXPECT_EQ(rows[3][1], "Bit");
    EXPECT_EQ(rows[3][2], "Open Hole");
    EXPECT_EQ(rows[3][10], "10000.00");
    EXPECT_EQ(FinalIntervals(out, 1)[0][0], "5");

    const std::vector<std::string> totals = FinalRow(out, "Flow Rate:");
    EXPECT_EQ(totals[1], "400.00");
    EXPECT_EQ(totals[3], SummaryCell(out, 100, 0, 0));
    EXPECT_EQ(out.m_equivalentMudWeights.back(), "10.00");
    EXPECT_EQ(out.m_ecdSnapshot[0][1], "ECD Snapshot @ 400.00(gpm)");
    EXPECT_EQ(out.m_ecdSnapshot[100][1], SummaryCell(out, 100, 0, 1));
}

// ---- Cases -------------------------------------------------------------------------

TEST(CHydraulicsRunTest, NoFlowGivesNoPumpPressureAndTheMudWeight) {
    RunLog log;
    HydraulicsRunInputs in = FixtureWell(log);
    in.m_flowRates = Column({"0", "400"});
    in.m_strEcdAdjustment = "0.5";
    const HydraulicsRunResults out = RunWell(in);
    for (int step : {1, 50, 100}) {
        EXPECT_EQ(SummaryCell(out, step, 0, 0), "0.00");
        EXPECT_EQ(SummaryCell(out, step, 0, 1), "10.5000");
        EXPECT_GT(SummaryNumber(out, step, 1, 0), 0.0);
    }
    EXPECT_EQ(out.m_ecdSnapshot[100][1], "10.5000");
}

TEST(CHydraulicsRunTest, RotationAddsToTheAnnularLoss) {
    const auto annularLoss = [](const char* rpm) {
        RunLog log;
        HydraulicsRunInputs in = FixtureWell(log);
        in.m_wellGeometry = {{}, Section("0", "2000", "8.5")};
        in.m_components = {
            {}, RunComponentRecord("Bit", "8.5", "2", "0", "1", "0.3313"), RunComponentRecord("Drill pipe", "5", "4.276", "10", "1000")};
        in.m_strCalcDepth = "1001";
        in.m_strRpm = rpm;
        const auto rows = FinalIntervals(RunWell(in));
        EXPECT_EQ(rows[0][10], "1000.00");
        return CAtof(rows[0][4]);
    };
    EXPECT_NEAR(annularLoss("120") - annularLoss("0"), 11.93, 0.011);
}

namespace {

// A riserless well: 80 ft of air gap, 3,000 ft of sea, 8.835 in casing to
// 5,000 ft and 8 1/2 in hole to 10,000 ft.
TextRows RiserlessGeometry() {
    return {{},
            Section("3", "80", ""),
            Section("4", "3080", ""),
            Section("1", "5000", "8.835"),
            Section("0", "10000", "8.5")};
}

} // namespace

// Gauge pressure at 10,000 ft: 3,000 ft of 8.55 ppg sea water and 6,920 ft
// of 10 ppg mud, 0.052 x (3,000 x 8.55 + 6,920 x 10) = 4,932.2 psi, an EMW
// of 4,932.2 / 520 = 9.4850 ppg (no atmosphere: pore and fracture EMWs are
// gauge too).
TEST(CHydraulicsRunTest, RiserlessWellTakesTheSeaColumn) {
    RunLog log;
    HydraulicsRunInputs in = FixtureWell(log);
    in.m_wellGeometry = RiserlessGeometry();
    in.m_flowRates = Column({"0"});
    const HydraulicsRunResults out = RunWell(in);
    ASSERT_EQ(out.m_bCompleted, 1);
    EXPECT_EQ(out.m_bRiserless, 1);
    EXPECT_EQ(SummaryCell(out, 100, 0, 1), "9.4850");
    EXPECT_EQ(out.m_equivalentMudWeights.back(), "9.48");
    // the bit diameter stays the narrowest wall, not the open sea
    EXPECT_FALSE(AnyNonFiniteText(out));
}

// Surge and swab referred to the shoe of a riserless well are worked on the
// column above the shoe, whatever the bit depth: 3,000 ft of 8.55 ppg sea
// water and 1,920 ft of 10 ppg mud over 5,000 ft, (3,000 x 8.55 + 1,920 x
// 10) / 5,000 = 8.97 ppg. The bit's own column differs: 9.48 ppg at 10,000 ft
// (above) and, with the bit at 100 ft, 20 ft of sea water under the 80 ft air
// gap, 20 x 8.55 / 100 = 1.71 ppg.
TEST(CHydraulicsRunTest, RiserlessSurgeAndSwabAreWorkedOnTheColumnAtTheirReference) {
    RunLog log;
    HydraulicsRunInputs in = FixtureWell(log);
    in.m_wellGeometry = RiserlessGeometry();
    in.m_flowRates = Column({"0"});
    in.m_nSurgeReferenceIndex = kSurgeReferenceShoe;
    const HydraulicsRunResults out = RunWell(in);
    ASSERT_EQ(out.m_bCompleted, 1);
    ASSERT_EQ(out.m_bRiserless, 1);
    ASSERT_EQ(out.m_surgeSwabMudWeights.size(), 100u);
    EXPECT_EQ(out.m_equivalentMudWeights.front(), "1.71");
    EXPECT_EQ(out.m_surgeSwabMudWeights.front(), "8.97");
    EXPECT_EQ(out.m_equivalentMudWeights.back(), "9.48");
    EXPECT_EQ(out.m_surgeSwabMudWeights.back(), "8.97");
}

// "SW Den" is typed in the mud-weight unit its label names. The same well
// typed in ppg, sg and kg/m3 (10 ppg mud = 1.1983 sg = 1,198.3 kg/m3; 8.55
// ppg sea water = 1.0245 sg = 1,024.5 kg/m3; 21.7 ppg cuttings = 2.6002 sg)
// gives one bottom-hole ECD. Taken as ppg whatever the unit, 1.0245 "ppg" of
// sea water would take 0.052 x (8.55 - 1.0245) x 3,000 ft = 1,174 psi off
// the bottom hole: 1,174 / (0.052 x 10,000) = 2.26 ppg light.
TEST(CHydraulicsRunTest, RiserlessSeaWaterIsReadInTheMudWeightUnit) {
    struct Case {
        int unit;
        const char* mud;
        const char* seaWater;
        const char* cuttings;
        double ppgPerUnit; // 8.345404 ppg per sg (1 sg = 8.345404 lb/gal); 0.008345404 per kg/m3
    };
    const Case cases[] = {{1, "10", "8.55", "21.7", 1.0},
                          {2, "1.1983", "1.0245", "2.6002", 8.345404},
                          {5, "1198.3", "1024.5", "2600.2", 0.008345404}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        RunLog log;
        HydraulicsRunInputs in = FixtureWell(log);
        in.m_nMudWeightUnit = c.unit;
        in.m_strMudWeight = c.mud;
        in.m_strSeaWaterDensity = c.seaWater;
        in.m_strCuttingsDensity = c.cuttings;
        in.m_wellGeometry = RiserlessGeometry();
        in.m_flowRates = Column({"0"});
        const HydraulicsRunResults out = RunWell(in);
        ASSERT_EQ(out.m_bCompleted, 1);
        ASSERT_EQ(out.m_bRiserless, 1);
        // The ppg run's 9.4850 ppg, within the rounding of the typed texts.
        EXPECT_NEAR(SummaryNumber(out, 100, 0, 1) * c.ppgPerUnit, 9.4850, 0.002);
    }
}

// A riserless 26 in top hole drilled with sea water: 85 ft of air gap, the sea
// bed at 1,000 ft, 26 in hole to 2,800 ft; a 26 in bit on 5 in drill pipe;
// sea water of 8.55 ppg (PV 1, YP 1) as the mud; 1/8 in cuttings of 21.7
// ppg at 60 ft/hr without rotation; 0 and 1,000 gpm. By hand:
//  - Gauge pressure, zero at the sea surface: at 2,800 ft the column is
//    0.052 x 8.55 x (2,800 - 85) psi, an EMW of 8.55 x 2,715 / 2,800 =
//    8.2904 ppg (0.99342 sg); at 100 ft 8.55 x 15 / 100 = 1.2825 ppg.
//  - At 1,000 gpm around the pipe in the 26 in hole the mud rises at
//    24.5 x 1,000 / (676 - 25) / 60 = 0.62724 ft/s. Moore's slip velocity
//    with a = PV / (dc MW) = 1 / (0.125 x 8.55) = 0.93567:
//    vs = 0.45 a (sqrt(36,800 x 0.125 / a^2 x (21.7 / 8.55 - 1) + 1) - 1) / 60
//       = 0.45 x 0.93567 x (sqrt(8,081.7) - 1) / 60 = 0.62386 ft/s,
//    so Ft = 1 - 0.62386 / 0.62724 = 0.00538 and the concentration would be
//    1.8 x 60 x 26^2 / (14.71 x 0.00538 x 1,000) = 922 %: an annulus full of
//    cuttings. The hole does not clean: no concentration, no dirty ECD.
// The same well in metric units (m, mm, sg, lpm) gives the same figures.
TEST(CHydraulicsRunTest, ARiserlessTopHoleIsGaugeAndCannotHoldAnAnnulusFullOfCuttings) {
    const auto run = [](bool metric) {
        RunLog log;
        HydraulicsRunInputs in = FixtureWell(log);
        in.m_strPlasticViscosity = "1";
        in.m_strYieldPoint = "1";
        in.m_strMudWeight = "8.55";
        in.m_strSeaWaterDensity = "8.55";
        in.m_strRop = "60";
        in.m_strCalcDepth = "2800";
        in.m_components = {{},
                           RunComponentRecord("Bit", "26", "3", "0", "1"),
                           RunComponentRecord("Drill pipe", "5", "4.276", "10", "2799")};
        in.m_wellGeometry = {{}, Section("3", "85", ""), Section("4", "1000", ""), Section("0", "2800", "26")};
        in.m_flowRates = Column({"0", "1000"});
        in.m_tripSpeeds = Column({});
        if (metric) {
            const double metresPerFoot = 0.3048, sg = 8.3454, litresPerGallon = 3.785411784;
            in.m_nLengthUnit = 3;
            in.m_nDiameterUnit = 2;
            in.m_nMudWeightUnit = 2;
            in.m_nFlowUnit = 2;
            in.m_nPressureUnit = 2;
            in.m_strMudWeight = in.m_strSeaWaterDensity = FormatFixed(8.55 / sg, 10);
            in.m_strCuttingsDensity = FormatFixed(21.7 / sg, 10);
            in.m_strCuttingsDiameter = "3.175";
            in.m_strRop = FormatFixed(60.0 * metresPerFoot, 10);
            in.m_strCalcDepth = FormatFixed(2800.0 * metresPerFoot, 10);
            in.m_components = {{},
                               RunComponentRecord("Bit", "660.4", "76.2", "0", FormatFixed(metresPerFoot, 10)),
                               RunComponentRecord("Drill pipe", "127", "108.6104", "10", FormatFixed(2799 * metresPerFoot, 10))};
            in.m_wellGeometry = {{},
                                 Section("3", FormatFixed(85 * metresPerFoot, 10), ""),
                                 Section("4", FormatFixed(1000 * metresPerFoot, 10), ""),
                                 Section("0", FormatFixed(2800 * metresPerFoot, 10), "660.4")};
            in.m_flowRates = Column({"0", FormatFixed(1000 * litresPerGallon, 10)});
        }
        return RunWell(in);
    };
    for (bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "field");
        const HydraulicsRunResults out = run(metric);
        ASSERT_EQ(out.m_bCompleted, 1);
        ASSERT_EQ(out.m_bRiserless, 1);
        const int steps = StepCount(out);
        EXPECT_EQ(SummaryCell(out, steps, 0, 1), metric ? "0.9934" : "8.2904") << "the gauge EMW at 2,800 ft";
        if (!metric) {
            EXPECT_EQ(SummaryCell(out, 1, 0, 1), "1.2825") << "at 100 ft";
        }
        // 1,000 gpm: the dirty ECD says the hole does not clean, in the
        // summary and in the step's totals.
        EXPECT_EQ(SummaryCell(out, steps, 1, 2), "not clean");
        EXPECT_EQ(FinalRow(out, "Flow Rate:", 1).at(7), "not clean") << "dECD";
        const std::vector<std::vector<std::string>> intervals = FinalIntervals(out, 1);
        bool pipeInHole = false;
        for (const std::vector<std::string>& row : intervals)
            if (row.at(1) == "Drill pipe" && row.at(2) == "Open Hole") {
                pipeInHole = true;
                EXPECT_EQ(row.at(7), "") << "no concentration of 100 % or more";
            }
        EXPECT_TRUE(pipeInHole);
        const std::string flow = metric ? "3785.41(lpm)" : "1000.00(gpm)";
        EXPECT_NE(std::find(out.m_holeCleaningNotes.begin(), out.m_holeCleaningNotes.end(),
                            "The hole does not clean at " + flow +
                                " around Drill pipe in Open Hole: the cuttings would fill the annulus (a "
                                "concentration of 100 % or more)"),
                  out.m_holeCleaningNotes.end());
    }
}

TEST(CHydraulicsRunTest, StabiliserBladesWidenTheString) {
    struct Case {
        const char* name;
        const char* bladeOd;
        const char* sameAsOd;
    } cases[] = {
        {"three blades of 2.5 x 18 in on a 30 ft stabiliser", "8.25", "6.525"},
        // a blade OD of 0 would divide by zero: the entered OD stands
        {"no blade OD", "0", "6.5"},
    };
    for (const Case& c : cases) {
        RunLog log;
        HydraulicsRunInputs in = FixtureWell(log);
        std::vector<std::string> stabiliser = RunComponentRecord("Stabiliser", "6.5", "2.8125", "8", "30");
        stabiliser[13] = c.bladeOd;
        stabiliser[14] = "18";
        stabiliser[18] = "2.5";
        stabiliser[19] = "3";
        in.m_components.insert(in.m_components.begin() + 2, stabiliser);
        in.m_nIncludeStabilizers = 1;
        const HydraulicsRunResults withBlades = RunWell(in);

        in.m_nIncludeStabilizers = 0;
        in.m_components[2][2] = c.sameAsOd;
        const HydraulicsRunResults typed = RunWell(in);
        EXPECT_EQ(withBlades.m_diagnostics, typed.m_diagnostics) << c.name;
        EXPECT_FALSE(AnyNonFiniteText(withBlades)) << c.name;
    }
}

// The fixture well with its diameters in millimetres (x 25.4).
HydraulicsRunInputs MillimetreWell(RunLog& log) {
    HydraulicsRunInputs in = FixtureWell(log);
    in.m_nDiameterUnit = 2;
    auto mm = [](std::string& inches) { inches = FormatFixed(CAtof(inches) * 25.4, 4); };
    for (size_t k = 1; k < in.m_components.size(); ++k) {
        mm(in.m_components[k][2]);
        mm(in.m_components[k][3]);
    }
    for (size_t row = 1; row < in.m_wellGeometry.size(); ++row)
        mm(in.m_wellGeometry[row][4]);
    mm(in.m_strCuttingsDiameter);
    return in;
}

// Blades and centralisers in a millimetre project widen the string as the
// same sizes in inches do (the cases of the two tests above, x 25.4):
//   stabiliser: 3 blades of 63.5 x 457.2 mm (2.5 x 18 in), blade OD 209.55 mm
//     (8.25 in) on 30 ft of 165.1 mm (6.5 in) body, coverage
//     2.5 x 3 / (8.25 pi) = 0.289373; effective OD
//     ((0.289373 x 8.25 + 0.710627 x 6.5) x 18 + 6.5 x 342) / 360
//     = 6.525320 in = 165.74313 mm (the diagnostics show millimetres to
//     0.01, so the OD is given to 0.00001 mm);
//   liner: 1,000 ft of 177.8 mm (7 in) with centralisers every 40 ft, each
//     609.6 mm (24 in) long with 6 blades 25.4 mm (1 in) wide, blade OD
//     208.28 mm (8.2 in): 25 of them cover 600 in; coverage 6 / (8.2 pi) =
//     0.232920; ((12,000 - 600) x 7 + 600 x (0.232920 x 8.2 + 0.767080 x 7))
//     / 12,000 = 7.013975 in = 178.1550 mm.
TEST(CHydraulicsRunTest, BladesAndCentralisersInMillimetres) {
    struct Case {
        const char* name;
        std::vector<std::string> component;
        const char* sameAsOd;
        bool replacesString;
    };
    std::vector<std::string> stabiliser = RunComponentRecord("Stabiliser", "165.1", "71.4375", "8", "30");
    stabiliser[13] = "209.55";
    stabiliser[14] = "457.2";
    stabiliser[18] = "63.5";
    stabiliser[19] = "3";
    std::vector<std::string> liner = RunComponentRecord("Liner", "177.8", "157.0736", "14", "1000", "0.5");
    liner[15] = "40";     // spacing, ft
    liner[16] = "208.28"; // blade OD
    liner[17] = "609.6";  // length
    liner[18] = "25.4";   // blade width
    liner[19] = "6";      // blades
    const Case cases[] = {{"stabiliser", stabiliser, "165.74313", false}, {"centralised liner", liner, "178.1550", true}};
    for (const Case& c : cases) {
        RunLog log;
        HydraulicsRunInputs in = MillimetreWell(log);
        if (c.replacesString)
            in.m_components = {{}, c.component, RunComponentRecord("Drill pipe", "127", "108.6104", "10", "9000")};
        else
            in.m_components.insert(in.m_components.begin() + 2, c.component);
        const size_t widened = c.replacesString ? 1 : 2;
        in.m_nIncludeStabilizers = 1;
        const HydraulicsRunResults withBlades = RunWell(in);
        ASSERT_EQ(withBlades.m_bCompleted, 1) << c.name;
        in.m_nIncludeStabilizers = 0;
        in.m_components[widened][2] = c.sameAsOd;
        // The same to the last place shown, give or take one where a value
        // sits on a rounding edge.
        const TextRows& typed = RunWell(in).m_diagnostics;
        ASSERT_EQ(withBlades.m_diagnostics.size(), typed.size()) << c.name;
        for (size_t r = 0; r < typed.size(); ++r) {
            ASSERT_EQ(withBlades.m_diagnostics[r].size(), typed[r].size()) << c.name << " row " << r;
            for (size_t k = 0; k < typed[r].size(); ++k) {
                const std::string& a = withBlades.m_diagnostics[r][k];
                const std::string& b = typed[r][k];
                if (IsNumeric(a) && IsNumeric(b))
                    EXPECT_NEAR(CAtof(a), CAtof(b), 0.0101) << c.name << " row " << r << " cell " << k;
                else
                    EXPECT_EQ(a, b) << c.name << " row " << r << " cell " << k;
            }
        }
    }
}

// A centraliser spacing is a length: 12.192 m in a metre project is the
// 40 ft of the inch case, and the liner's effective OD is the same 7.014 in.
TEST(CHydraulicsRunTest, CentraliserSpacingInMetres) {
    RunLog log;
    HydraulicsRunInputs in = FixtureWell(log);
    in.m_nLengthUnit = 3;
    // 1,000 ft of liner = 304.8 m; the rest of the well in metres too.
    std::vector<std::string> liner = RunComponentRecord("Liner", "7", "6.184", "14", "304.8", "0.5");
    liner[15] = "12.192";
    liner[16] = "8.2";
    liner[17] = "24";
    liner[18] = "1";
    liner[19] = "6";
    in.m_components = {{}, liner, RunComponentRecord("Drill pipe", "5", "4.276", "10", "2743.2")};
    in.m_wellGeometry = {{"", "Type", "MD", "TVD", "ID", "OD"}, Section("1", "1524", "8.835"),
                         Section("0", "3048", "8.5")};
    in.m_strCalcDepth = "3048";
    in.m_nIncludeStabilizers = 1;
    const HydraulicsRunResults withBlades = RunWell(in);
    ASSERT_EQ(withBlades.m_bCompleted, 1);
    in.m_nIncludeStabilizers = 0;
    in.m_components[1][2] = "7.014";
    EXPECT_EQ(withBlades.m_diagnostics, RunWell(in).m_diagnostics);
}

// Cuttings concentration by the transport ratio (Bourgoyne et al., Applied
// Drilling Engineering ch. 4; API RP 13D): Ca = ROP Db^2 / (14.71 Ft Q) per
// cent with Ft = 1 - vs / va. 8 1/2 in hole (Db 8.5), 5 in pipe, 10 ppg,
// PV 15, YP 10, ROP 60 ft/hr, 0.25 in cuttings of 21.7 ppg, RPM 100 (no
// rotation factor), Bingham. By hand:
//   slip: a = PV / (dc MW) = 6; vs = 6 x 0.45 x (sqrt(36800 x 0.25 / 36 x
//   (21.7 / 10 - 1) + 1) - 1) / 60 = 2.7 x (sqrt(300) - 1) / 60 = 0.73442 ft/s
//   va = 24.5 Q / (8.5^2 - 5^2) / 60 ft/s; ROP Db^2 = 60 x 72.25 = 4335
//   300 gpm: va 2.59259, Ft 0.71672, Ca = 4335 / (14.71 x 0.71672 x 300) = 1.3706 %
//   400 gpm: va 3.45679, Ft 0.78754, Ca = 0.9355 %
//   500 gpm: va 4.32099, Ft 0.83003, Ca = 0.7101 %
// The dirty mud weight at 300 gpm is 10 + 0.013706 x (21.7 - 10) = 10.160 ppg;
// the annulus is laminar there, where the Bingham loss does not depend on
// the density, so the dirty ECD is the clean one plus 0.160 ppg. At 50 gpm
// the mud rises at 0.432 ft/s, slower than the cuttings slip: the hole does
// not clean and no concentration is given. The same well in metric units
// gives the same concentrations and the dirty mud weight in sg.
TEST(CHydraulicsRunTest, CuttingsConcentrationByTheTransportRatio) {
    const auto run = [](bool metric) {
        RunLog log;
        HydraulicsRunInputs in = FixtureWell(log);
        in.m_strRpm = "100";
        in.m_strRop = "60";
        in.m_strCuttingsDiameter = "0.25";
        in.m_strCalcDepth = "1000";
        in.m_components = {{}, RunComponentRecord("Drill pipe", "5", "4.276", "10", "1000")};
        in.m_wellGeometry = {{"", "Type", "MD", "TVD", "ID", "OD"}, Section("0", "10000", "8.5")};
        in.m_flowRates = Column({"300", "400", "500", "50"});
        if (metric) {
            const double litresPerGallon = 3.785411784, metresPerFoot = 0.3048, sg = 8.3454;
            in.m_nLengthUnit = 3;
            in.m_nDiameterUnit = 2;
            in.m_nMudWeightUnit = 2;
            in.m_nFlowUnit = 2;
            in.m_nPressureUnit = 2;
            in.m_strMudWeight = FormatFixed(10.0 / sg, 10);
            in.m_strCuttingsDensity = FormatFixed(21.7 / sg, 10);
            in.m_strCuttingsDiameter = "6.35";
            in.m_strRop = FormatFixed(60.0 * metresPerFoot, 10);
            in.m_strCalcDepth = FormatFixed(1000.0 * metresPerFoot, 10);
            in.m_components = {{}, RunComponentRecord("Drill pipe", "127", "108.6104", "10", FormatFixed(304.8, 4))};
            in.m_wellGeometry = {{"", "Type", "MD", "TVD", "ID", "OD"}, Section("0", "3048", "215.9")};
            in.m_flowRates = Column({FormatFixed(300 * litresPerGallon, 10), FormatFixed(400 * litresPerGallon, 10),
                                     FormatFixed(500 * litresPerGallon, 10), FormatFixed(50 * litresPerGallon, 10)});
        }
        return RunWell(in);
    };
    for (bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "field");
        const HydraulicsRunResults out = run(metric);
        ASSERT_EQ(out.m_bCompleted, 1);
        const struct {
            int flow;
            const char* concentration;
        } cases[] = {{0, "1.37"}, {1, "0.94"}, {2, "0.71"}, {3, ""}};
        for (const auto& c : cases)
            EXPECT_EQ(FinalIntervals(out, c.flow).at(0).at(7), c.concentration) << c.flow;
        const int steps = StepCount(out);
        const double ppgPerUnit = metric ? 8.3454 : 1.0;
        const double extra = (SummaryNumber(out, steps, 0, 2) - SummaryNumber(out, steps, 0, 1)) * ppgPerUnit;
        EXPECT_NEAR(extra, 0.160, metric ? 0.05 : 0.011); // cells of two decimals (sg: 0.01 sg is 0.083 ppg)
        ASSERT_EQ(out.m_holeCleaningNotes.size(), 1u);
        const std::string slowest = metric ? "189.27(lpm)" : "50.00(gpm)"; // 50 gpm x 3.785411784
        EXPECT_EQ(out.m_holeCleaningNotes[0], "The hole does not clean at " + slowest +
                                                  " around Drill pipe in Open Hole: the cuttings slip at least as "
                                                  "fast as the mud rises");
    }
}

TEST(CHydraulicsRunTest, RotationScalesTheCuttingsConcentration) {
    const auto concentration = [](const char* rpm) {
        RunLog log;
        HydraulicsRunInputs in = FixtureWell(log);
        in.m_strRpm = rpm;
        in.m_strRop = "1000";
        return CAtof(FinalIntervals(RunWell(in))[1][7]);
    };
    const double unscaled = concentration("100");
    ASSERT_GT(unscaled, 1.0);
    struct Case {
        const char* rpm;
        double factor;
    } cases[] = {{"119", 1.0}, {"120", 0.8}, {"149", 0.8}, {"150", 0.6}, {"99", 1.4}};
    for (const Case& c : cases)
        EXPECT_NEAR(concentration(c.rpm), unscaled * c.factor, 0.011) << c.rpm;
}

// ---- Run behaviour -------------------------------------------------------------

TEST(CHydraulicsRunTest, ComponentWiderThanTheHoleStopsTheRun) {
    RunLog log;
    HydraulicsRunInputs in = FixtureWell(log);
    in.m_components[2][2] = "8.5"; // collars as wide as the open hole
    const HydraulicsRunResults out = RunWell(in);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0], "Error: One or more drill string components have a greater OD than the wellbore ID\n");
    EXPECT_EQ(out.m_bCompleted, 0);
    EXPECT_TRUE(out.m_summary.empty());
    EXPECT_TRUE(out.m_diagnostics.empty());
    EXPECT_EQ(log.statuses.back(), "");
}

TEST(CHydraulicsRunTest, AirDrillingUsesAirMudProperties) {
    RunLog airLog;
    HydraulicsRunInputs air = FixtureWell(airLog);
    air.m_nFlowUnit = 4;
    air.m_strMudWeight = "12";
    air.m_strPlasticViscosity = "20";
    air.m_strYieldPoint = "15";
    const HydraulicsRunResults airOut = RunWell(air);
    ASSERT_EQ(airOut.m_bCompleted, 1);

    RunLog mudLog;
    HydraulicsRunInputs mud = FixtureWell(mudLog);
    mud.m_strMudWeight = "1.5";
    mud.m_strPlasticViscosity = "5";
    mud.m_strYieldPoint = "5";
    const HydraulicsRunResults mudOut = RunWell(mud);
    for (int step : {1, 50, 100})
        for (int group : {0, 1})
            for (int field : {3, 4})
                EXPECT_EQ(SummaryCell(airOut, step, group, field), SummaryCell(mudOut, step, group, field));
    EXPECT_EQ(airOut.m_ecdSnapshot[0][1], "ECD Snapshot @ 400.00(SCFM)");
    EXPECT_FALSE(AnyNonFiniteText(airOut));
}

// Drilling with air, each depth takes the mud weight of the air column from
// the 1.5 ppg air-drilling base: the gas gradient of a gas of that gravity
// at the bit's pressure and static temperature (65 F at surface, 1.4 F per
// 100 ft), whatever the stand length. Without circulation the clean ECD is
// that mud weight. The gas law takes the absolute pressure, the column's
// gauge pressure plus 14.696 psi, and the Rankine temperature. By hand at
// 1,000 ft: p = 1.5 x 0.052 x 1,000 + 14.696 = 92.696 psia, T = 79 + 459.67
// = 538.67 R, gravity 1.5 / 8.3454 = 0.179740; as an ideal gas
// rho = 0.179740 x 28.967 x 92.696 / (10.732 x 538.67) = 0.083483 lb/ft3 =
// 0.011160 ppg; the Redlich-Kwong Z of methane's critical constants there
// (Tr = 299.26 / 190.8, Pr = 6.3912 / 45.79, the cubic's largest root solved
// apart) is 0.98842, so 0.011291 ppg. On gauge pressure it was 0.00948.
struct AirColumnCase {
    double depth, idealPpg, z;
};
constexpr AirColumnCase kAirColumnCases[] = {
    {500.0, 0.006550, 0.99296},   {1000.0, 0.011160, 0.98842}, {2000.0, 0.020031, 0.98068},
    {5000.0, 0.044136, 0.96634},  {10000.0, 0.077541, 0.96232},
};

TEST(CHydraulicsRunTest, AirDrillingMudWeightAtEachDepthFromTheAirBase) {
    for (double stand : {100.0, 500.0, 1000.0}) {
        SCOPED_TRACE(stand);
        RunLog log;
        HydraulicsRunInputs air = FixtureWell(log);
        air.m_nFlowUnit = 4;
        air.m_flowRates = Column({"0"});
        const HydraulicsRunResults out = RunWell(air, [stand](CHydraulics& h) { h.m_dStandLength = stand; });
        ASSERT_EQ(out.m_bCompleted, 1);
        for (const AirColumnCase& c : kAirColumnCases) {
            const double steps = c.depth / stand;
            if (steps != std::floor(steps))
                continue;
            EXPECT_EQ(SummaryCell(out, static_cast<int>(steps), 0, 1), FormatFixed(c.idealPpg / c.z, 4)) << c.depth;
        }
    }
}

// The same gas gradients from the engine to six figures, and the surface:
// air at 0 psig weighs what it does at one atmosphere, not nothing.
TEST(CHydraulicsRunTest, TheAirColumnsGasLawTakesAbsolutePressure) {
    const CCasing_Design design;
    const double gradient = 1.5 * 0.052;
    for (const AirColumnCase& c : kAirColumnCases) {
        const double temperature = 65.0 + 1.4 * c.depth / 100.0;
        EXPECT_NEAR(design.GasGradientAtGauge(gradient * c.depth, temperature, gradient) / 0.052, c.idealPpg / c.z,
                    2e-6)
            << c.depth;
    }
    // 14.696 psia and 65 F: 0.179740 x 28.967 x 14.696 / (10.732 x 524.67)
    // = 0.0135888 lb/ft3 = 0.00181656 ppg as an ideal gas; Z is 0.99798
    // there.
    EXPECT_NEAR(design.GasGradientAtGauge(0.0, 65.0, gradient) / 0.052, 0.00181656 / 0.99798, 2e-8);
}

TEST(CHydraulicsRunTest, ShoeReferenceCountsOnlyTheStringAboveTheShoe) {
    RunLog log;
    HydraulicsRunInputs in = FixtureWell(log);
    in.m_nSurgeReferenceIndex = kSurgeReferenceShoe;
    const HydraulicsRunResults out = RunWell(in);

    CHydraulics engine;
    double pv = 15.0, yp = 10.0, nPipe, nAnnulus, kPipe, kAnnulus, nPowerLaw, kPowerLaw;
    engine.CalcRheologyParams(pv, yp, RheometerReadings{}, kModelBingham, nPipe, nAnnulus, kPipe, kAnnulus, nPowerLaw,
                              kPowerLaw);
    double surge = 0.0, swab = 0.0;
    engine.CalcSurgeSwabPressure(nPowerLaw, kPowerLaw, 60.0, 8.835, 5.0, 4.276, kPipeOpenEnded, 5000.0, 500.0, 0.3313,
                                 surge, swab);
    const std::string expectedSurge = FormatFixed(10.0 + surge / (0.052 * 5000.0), 4);
    const std::string expectedSwab = FormatFixed(10.0 - swab / (0.052 * 5000.0), 4);
    // Once the collars are below the shoe only pipe stands above it.
    for (int step : {57, 80, 100}) {
        EXPECT_EQ(SummaryCell(out, step, 0, 3), expectedSurge) << step;
        EXPECT_EQ(SummaryCell(out, step, 0, 4), expectedSwab) << step;
    }
}

TEST(CHydraulicsRunTest, ContinuousTrippingAcceleratesAtTheEndsOnly) {
    const auto surge = [](bool acceleration) {
        RunLog log;
        HydraulicsRunInputs in = FixtureWell(log);
        in.m_tripSpeeds = Column({"90"});
        return RunWell(in, [acceleration](CHydraulics& e) {
            e.m_bPipeAcceleration = acceleration ? 1 : 0;
            e.m_bLimitAcceleration = 0;
            e.m_bContinuousTripping = 1;
        });
    };
    const HydraulicsRunResults with = surge(true);
    const HydraulicsRunResults without = surge(false);
    for (int step : {1, 2, 50, 99, 100}) {
        const double tvd = 100.0 * step;
        const double pressure = (SummaryNumber(with, step, 0, 3) - SummaryNumber(without, step, 0, 3)) * 0.052 * tvd;
        const double expected = step == 1 || step == 100 ? 54.44 : 0.0;
        EXPECT_NEAR(pressure, expected, 0.06) << step;
    }
}

TEST(CHydraulicsRunTest, RiserBoostRaisesOnlyTheBinghamRiserAnnulus) {
    const auto run = [](int model, double boost) {
        RunLog log;
        HydraulicsRunInputs in = FixtureWell(log);
        in.m_nModelIndex = model;
        in.m_rheometer = {{"600", "40"}, {"300", "25"}, {"200", "20"}, {"100", "14"}, {"6", "4"}, {"3", "3"}};
        in.m_wellGeometry = {
            {}, Section("5", "1000", "19.5"), Section("1", "5000", "8.835"), Section("0", "10000", "8.5")};
        return RunWell(in, [boost](CHydraulics& e) { e.m_dRiserBoostRate = boost; });
    };
    const auto plain = FinalIntervals(run(0, 0.0));
    const auto boosted = FinalIntervals(run(0, 300.0));
    ASSERT_EQ(plain.size(), boosted.size());
    ASSERT_EQ(plain[0][2], "Riser");
    EXPECT_GT(CAtof(boosted[0][4]), CAtof(plain[0][4]));
    EXPECT_EQ(boosted[0][3], plain[0][3]); // the bore carries only the pumped rate
    for (size_t r = 1; r < plain.size(); ++r)
        EXPECT_EQ(boosted[r], plain[r]) << r;
    // The API method of the other models takes the pumped rate; the boost
    // still carries the cuttings up the riser.
    const auto apiPlain = FinalIntervals(run(1, 0.0));
    const auto apiBoosted = FinalIntervals(run(1, 300.0));
    for (size_t r = 0; r < apiPlain.size(); ++r) {
        EXPECT_EQ(apiBoosted[r][3], apiPlain[r][3]) << r;
        EXPECT_EQ(apiBoosted[r][4], apiPlain[r][4]) << r;
    }
    // Without the boost the mud rises up the wide riser slower than the
    // cuttings slip: no concentration, the hole does not clean there; with
    // it the cuttings are carried.
    EXPECT_EQ(apiPlain[0][7], "");
    EXPECT_GT(CAtof(apiBoosted[0][7]), 0.0);
}

// ---- Tables -----------------------------------------------------------------------

TEST(CHydraulicsRunTest, SummaryLayout) {
    RunLog log;
    HydraulicsRunInputs in = FixtureWell(log);
    in.m_strCalcDepth = "300";
    in.m_tripSpeeds = Column({"30", "60", "90", "120", "150"});
    const HydraulicsRunResults out = RunWell(in);
    ASSERT_EQ(out.m_summary.size(), 14u);
    int withCells = 0;
    for (const std::vector<std::string>& row : out.m_summary) {
        if (!row.empty()) {
            ++withCells;
            EXPECT_EQ(row.size(), 27u);
        }
    }
    EXPECT_EQ(withCells, 5);
    const std::vector<std::string>& counts = out.m_summary[0];
    EXPECT_EQ(counts[0], "2");
    EXPECT_EQ(counts[1], "5");
    EXPECT_EQ(counts[2], "400.00");
    EXPECT_EQ(counts[7], "500.00");
    for (int j = 2; j < 5; ++j) {
        EXPECT_EQ(counts[static_cast<size_t>(2 + 5 * j)], "") << j;
        EXPECT_EQ(SummaryCell(out, 3, j, 0), "") << j;
        EXPECT_EQ(SummaryCell(out, 3, j, 1), "") << j;
        EXPECT_NE(SummaryCell(out, 3, j, 3), "") << j;
    }
    EXPECT_EQ(counts[24], "150.00");
    EXPECT_EQ(out.m_summary[1][1], "Depth");
    EXPECT_EQ(out.m_summary[1][25], "Surge");
    EXPECT_EQ(out.m_summary[4][1], "300.00");
}

TEST(CHydraulicsRunTest, TwentyFlowRatesFit) {
    RunLog log;
    HydraulicsRunInputs in = FixtureWell(log);
    std::vector<std::string> flows;
    for (int i = 1; i <= 20; ++i)
        flows.push_back(FormatInt(100 + 20 * i));
    in.m_flowRates = Column(flows);
    in.m_strCalcDepth = "1000";
    const HydraulicsRunResults out = RunWell(in);
    ASSERT_EQ(out.m_bCompleted, 1);
    for (const std::vector<std::string>& row : out.m_diagnostics)
        ASSERT_EQ(row.size(), 241u);
    EXPECT_EQ(out.m_summary[2].size(), 102u);
    EXPECT_EQ(out.m_ecdSnapshot[0].size(), 21u);
    EXPECT_EQ(out.m_ecdSnapshot[0][20], "ECD Snapshot @ 500.00(gpm)");
    EXPECT_EQ(FinalRow(out, "Flow Rate:", 19)[1], "500.00");
    EXPECT_NE(SummaryCell(out, 10, 19, 0), "");
    // eleven rows of empty cells close the diagnostics
    EXPECT_EQ(out.m_diagnostics.back(), std::vector<std::string>(241));
}

TEST(CHydraulicsRunTest, NoNotANumberReachesTheTables) {
    RunLog log;
    HydraulicsRunInputs in = FixtureWell(log);
    in.m_strCuttingsDiameter = "0"; // the slip velocity divides by it
    in.m_strCalcDepth = "500";
    const HydraulicsRunResults out = RunWell(in);
    ASSERT_EQ(out.m_bCompleted, 1);
    EXPECT_FALSE(AnyNonFiniteText(out));
    EXPECT_EQ(out.m_holeCleaning[6][1], "");
}

TEST(CHydraulicsRunTest, UserUnitsConvertAtTheEdges) {
    RunLog log;
    const HydraulicsRunResults field = RunWell(FixtureWell(log));

    RunLog metricLog;
    HydraulicsRunInputs in = FixtureWell(metricLog);
    in.m_nPressureUnit = 2;  // bar
    in.m_nMudWeightUnit = 2; // sg
    in.m_nFlowUnit = 2;      // lpm
    in.m_strMudWeight = FormatFixed(10.0 / 8.3454, 10);
    in.m_strCuttingsDensity = FormatFixed(21.7 / 8.3454, 10);
    in.m_flowRates = Column({FormatFixed(400.0 * 3.785411784, 10), FormatFixed(500.0 * 3.785411784, 10)});
    const HydraulicsRunResults metric = RunWell(in);
    ASSERT_EQ(metric.m_bCompleted, 1);
    for (int step : {1, 50, 100})
        for (int group : {0, 1}) {
            EXPECT_NEAR(SummaryNumber(metric, step, group, 0) * 14.5037738, SummaryNumber(field, step, group, 0), 0.08);
            EXPECT_NEAR(SummaryNumber(metric, step, group, 1) * 8.3454, SummaryNumber(field, step, group, 1), 1e-3);
            EXPECT_NEAR(SummaryNumber(metric, step, group, 3) * 8.3454, SummaryNumber(field, step, group, 3), 1e-3);
        }
    EXPECT_EQ(metric.m_holeCleaning[0][1], "Minimum Flowrate (lpm) @ 50.00ft/hr");
    EXPECT_NEAR(CAtof(metric.m_holeCleaning[101][1]) / 3.785411784, 251.21, 0.01); // 3.785411784 litres a US gallon
}

TEST(CHydraulicsRunTest, DrillingDataTakesOverBelowItsDepth) {
    RunLog log;
    HydraulicsRunInputs in = FixtureWell(log);
    in.m_nUseDrillingData = 1;
    std::vector<std::string> row(20);
    row[1] = "5000";
    row[10] = "11";
    in.m_drillingData = {std::vector<std::string>(20), row};
    const HydraulicsRunResults out = RunWell(in);
    ASSERT_EQ(out.m_bCompleted, 1);
    EXPECT_EQ(out.m_equivalentMudWeights[48], "10.00"); // bit at 4,900 ft
    EXPECT_EQ(out.m_equivalentMudWeights[49], "11.00"); // bit at 5,000 ft
    EXPECT_EQ(out.m_equivalentMudWeights[99], "11.00");
    // the clean ECD at no flow is the mud weight in use
    HydraulicsRunInputs still = in;
    still.m_flowRates = Column({"0"});
    const HydraulicsRunResults stillOut = RunWell(still);
    EXPECT_EQ(SummaryCell(stillOut, 49, 0, 1), "10.0000");
    EXPECT_EQ(SummaryCell(stillOut, 50, 0, 1), "11.0000");
}

TEST(CHydraulicsRunTest, AdditionalFluidsLightenTheColumnUntilTheyOverfillIt) {
    const auto run = [](const std::vector<std::string>& volumes) {
        RunLog log;
        HydraulicsRunInputs in = FixtureWell(log);
        in.m_flowRates = Column({"0"});
        in.m_bAdditionalFluidsEnabled = 1;
        in.m_additionalFluids = {{"", "Vol", "Density"}};
        for (size_t i = 0; i < volumes.size(); ++i)
            in.m_additionalFluids.push_back({FormatInt(static_cast<long long>(i) + 1), volumes[i], "8.5"});
        return RunWell(in);
    };
    // Annulus at 10,000 ft: 5,000 ft of 5 in pipe in 8.835 in casing, and so
    // on; 100 bbl of 8.5 ppg fluid in it lightens the column.
    const HydraulicsRunResults some = run({"60", "40"});
    const double ecd = SummaryNumber(some, 100, 0, 1);
    EXPECT_LT(ecd, 10.0);
    EXPECT_GT(ecd, 9.0);
    EXPECT_EQ(CAtof(some.m_ecdSnapshot[100][1]), ecd);
    // Two fluids of more than the annular volume: the page's mud again.
    const HydraulicsRunResults over = run({"400", "400"});
    EXPECT_EQ(SummaryCell(over, 100, 0, 1), "10.0000");
}

TEST(CHydraulicsRunTest, CentraliserWarningsUseTheirOwnCaption) {
    RunLog log;
    HydraulicsRunInputs in = FixtureWell(log);
    std::vector<std::string> liner = RunComponentRecord("Liner", "7", "6.184", "14", "1000", "0.5");
    liner[15] = "40";  // spacing, ft
    liner[16] = "8.2"; // blade OD
    liner[17] = "24";  // length, in
    liner[18] = "1";   // blade width
    liner[19] = "6";   // blades
    liner[26] = "6.9"; // body OD below the casing OD
    in.m_components = {{}, liner, RunComponentRecord("Drill pipe", "5", "4.276", "10", "9000")};
    in.m_nIncludeStabilizers = 1;
    const HydraulicsRunResults out = RunWell(in);
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_EQ(log.warnings[0], "Warning: casing centralizer body OD < casing OD, casing body OD will be used");
    EXPECT_EQ(log.captions[0], "Hydraulics");
    EXPECT_EQ(out.m_bCompleted, 1);
    EXPECT_EQ(FinalRow(out, "Liner Shoe (TFA 0.5)")[0], "Liner Shoe (TFA 0.5)");
    // 25 centralisers of 24 in over the 1,000 ft: effective OD 7.014 in
    in.m_nIncludeStabilizers = 0;
    in.m_components[1][2] = "7.014";
    EXPECT_EQ(RunWell(in).m_diagnostics, out.m_diagnostics);
}

// The flow-area row of a string run with a shoe at its foot is named after
// the string.
TEST(CHydraulicsRunTest, ShoeFlowAreaRowsNamedByTheirString) {
    struct Case {
        const char* type;
        const char* label;
    } cases[] = {{"14", "Liner Shoe (TFA 0.5)"}, {"15", "Casing Shoe (TFA 0.5)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        RunLog log;
        HydraulicsRunInputs in = FixtureWell(log);
        in.m_components = {{}, RunComponentRecord("Shoe track", "7", "6.184", c.type, "1000", "0.5"),
                           RunComponentRecord("Drill pipe", "5", "4.276", "10", "9000")};
        const HydraulicsRunResults out = RunWell(in);
        ASSERT_EQ(out.m_bCompleted, 1);
        EXPECT_EQ(FinalRow(out, c.label)[0], c.label);
    }
}

// A motor's pressure drops converted to bar are kept as their numbers in
// full (250 psi is 17.23689323292 bar, 500 psi 34.47378646584) behind the
// texts the page shows, 17.237 and 34.474: the results name each loss as
// the page shows it, and the pump pressure adds the numbers in full, as a
// run given no page texts does.
TEST(CHydraulicsRunTest, AToolsPressureDropIsNamedAsThePageShowsItAndWorkedInFull) {
    const auto motor = [](const std::string& drop, const std::string& differential) {
        std::vector<std::string> record = RunComponentRecord("Motor", "6.75", "5", "6", "30");
        record[18] = drop;
        record[25] = differential;
        return record;
    };
    RunLog log;
    HydraulicsRunInputs in = FixtureWell(log);
    in.m_nPressureUnit = 2;
    in.m_components = {{},
                       RunComponentRecord("Bit", "8.5", "2", "0", "1", "0.3313"),
                       motor("17.23689323292", "34.47378646584"),
                       RunComponentRecord("Collars", "6.5", "2.8125", "9", "570"),
                       RunComponentRecord("Drill pipe", "5", "4.276", "10", "9399")};
    const HydraulicsRunResults worked = RunWell(in);
    in.m_componentTexts = in.m_components;
    in.m_componentTexts[2] = motor("17.237", "34.474");
    const HydraulicsRunResults shown = RunWell(in);
    ASSERT_EQ(worked.m_bCompleted, 1);
    ASSERT_EQ(shown.m_bCompleted, 1);
    EXPECT_EQ(FinalRow(shown, "Motor")[1], "17.237");
    EXPECT_EQ(FinalRow(shown, "Motor Differential")[1], "34.474");
    for (int field = 0; field < 5; ++field)
        EXPECT_EQ(SummaryCell(shown, StepCount(shown), 0, field), SummaryCell(worked, StepCount(worked), 0, field));
}

TEST(CHydraulicsRunTest, BottomHoleReferenceOfAVerticalWellHasItsDepth) {
    RunLog log;
    HydraulicsRunInputs in = FixtureWell(log);
    const HydraulicsRunResults atBit = RunWell(in);
    in.m_nSurgeReferenceIndex = kSurgeReferenceBottomHole;
    const HydraulicsRunResults atBottom = RunWell(in);
    // With the bit at the bottom both references are the same depth.
    EXPECT_EQ(SummaryCell(atBottom, 100, 0, 3), SummaryCell(atBit, 100, 0, 3));
    // Higher up, the whole string counts against the 10,000 ft column.
    EXPECT_GT(SummaryNumber(atBottom, 50, 0, 3), 10.0);
    EXPECT_LT(SummaryNumber(atBottom, 50, 0, 3), SummaryNumber(atBit, 50, 0, 3));
}
