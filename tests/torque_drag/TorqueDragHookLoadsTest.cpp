// Hook loads as the rig weighs the string, through the pages: a frictionless
// vertical string hangs its typed weight x length x buoyancy factor, the
// figure the drill-string page shows, with or without tool joints, in field
// and metric projects; with the pumps on it is lighter by the annular loss on
// the pipe's OD alone, whatever the nozzles (the flow's friction inside the
// pipe drags it down as much as the pipe loss pushes it up). And a deviated
// job whose rotating load is the frictionless hand value.

#include "torque_drag/TorqueDragCommand.h"

#include "base/LocaleFreeNumbers.h"
#include "base/TextFields.h"
#include "base/TextFiles.h"
#include "document/ProjectDocument.h"
#include "input/StringWeight.h"
#include "platform/grid/GridModel.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"
#include "tests/torque_drag/TorqueDragFixtureProject.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The typed values of one project: a bit under drill pipe, one open-hole
// section, a vertical well, friction 0, block 0.
struct HookLoadProject {
    bool metric = false;
    const char* pipeWeight = "19.5";
    bool toolJoints = true;
    const char* flowRate = "0";
    const char* nozzleArea = "0.3313";
};

void FillHookLoadProject(ProjectDocument& doc, const std::string& folder, const HookLoadProject& p) {
    FillTorqueDragFixture(doc, folder);
    if (p.metric) {
        doc.m_nLengthUnit = 3;
        doc.m_nWeightUnit = 2;
        doc.m_nDiameterUnit = 2;
        doc.m_nMudWeightUnit = 2;
        doc.m_nFlowUnit = 2;
        doc.m_nPressureUnit = 3;
    }
    doc.m_nIncludeToolJoints = p.toolJoints ? 1 : 2;
    DrillStringPageData& p1 = doc.m_drillStringPage;
    for (ComponentRecord& record : p1.m_componentRecords)
        record = ComponentRecord{};
    // Field: 8.5 in bit, 1 ft of 100 lb/ft; 5 in x 4.276 in pipe with
    // 6.625 x 3.25 in tool joints, 9,999 ft. Metric: 215.9 mm, 0.3 m of
    // 148.8 kg/m; 127 x 108.61 mm pipe, 168.28 x 82.55 mm joints, 3,047.7 m.
    const std::vector<std::vector<std::string>> rows =
        p.metric ? std::vector<std::vector<std::string>>{{"Bit", "215.9", "50.8", "", "", "148.8", "0", "0.3"},
                                                         {"Drill pipe", "127", "108.61", "168.28", "82.55",
                                                          p.pipeWeight, "10", "3047.7"}}
                 : std::vector<std::vector<std::string>>{
                       {"Bit", "8.5", "2", "", "", "100", "0", "1"},
                       {"Drill pipe", "5", "4.276", "6.625", "3.25", p.pipeWeight, "10", "9999"}};
    GridModel& grid = p1.m_drillStringGrid;
    grid.SetRows(static_cast<int>(rows.size()) + 1);
    for (size_t r = 0; r < rows.size(); ++r) {
        ComponentRecord& record = p1.m_componentRecords[r + 1];
        for (size_t c = 0; c < rows[r].size(); ++c) {
            record[c + 1] = rows[r][c];
            grid.SetTextMatrix(static_cast<int>(r) + 1, static_cast<int>(c) + 1, rows[r][c]);
        }
    }
    p1.m_componentRecords[1][ComponentRecord::kFlowAreaSlot] = p.nozzleArea;
    p1.m_strMudWeight = p.metric ? "1.2" : "10";

    GridModel& geometry = p1.m_wellGeometryGrid;
    geometry.SetRows(3);
    const char* open[4] = {"0", p.metric ? "3657.6" : "12000", p.metric ? "3657.6" : "12000",
                           p.metric ? "215.9" : "8.5"};
    for (int c = 1; c <= 4; ++c) {
        geometry.SetTextMatrix(1, c, open[c - 1]);
        geometry.SetTextMatrix(2, c, "");
    }

    EngineeringPageData& p3 = doc.m_engineeringPage;
    p3.m_strTndCalcDepth = p.metric ? "3048" : "10000";
    p3.m_strBlockWeight = "0";
    p3.m_strPickUpWeight = "0";
    p3.m_strSlackOffWeight = "0";
    p3.m_frictionFactorGrid.SetRows(2);
    p3.m_frictionFactorGrid.SetTextMatrix(1, 1, "0");
    p3.m_frictionFactorGrid.SetTextMatrix(1, 2, "0");
    p3.m_bManualFlowIncrement = 1;
    p3.m_flowRateGrid.SetTextMatrix(1, 1, p.flowRate);

    const char* bottom = p.metric ? "3657.6" : "12000";
    SetActualSurveys(doc, {{"0", "0", "0", "0"}, {bottom, "0", "0", bottom}});
}

// What the user reads after the run: the surface hook loads at the last bit
// depth from the driller's hook-load grid of the engineering page, and the
// pressures at the top and the bottom of the string from the pressure file.
struct HookLoadReading {
    double rotating = 0.0, pickUp = 0.0, slackOff = 0.0;
    double standpipe = 0.0, bottomOutside = 0.0; // the project's pressure unit
};

double HookLoadCell(const GridModel& grid, const std::string& headingStart) {
    for (int c = 0; c < grid.Cols(); ++c)
        if (grid.TextMatrix(0, c).rfind(headingStart, 0) == 0)
            return CAtof(grid.TextMatrix(grid.Rows() - 1, c));
    ADD_FAILURE() << "no column " << headingStart;
    return 0.0;
}

std::vector<std::string> TabCells(const std::string& line) {
    std::vector<std::string> cells;
    SplitTabLine(line, cells);
    return cells;
}

HookLoadReading RunHookLoads(const HookLoadProject& p,
                             const std::function<void(ProjectDocument&)>& adjust = nullptr) {
    TestUserInterface ui;
    ScratchFolder folder;
    ProjectDocument doc;
    FillHookLoadProject(doc, folder.Path().string(), p);
    if (adjust)
        adjust(doc);
    ui.ExpectMessage("Torque and Drag calculation complete");
    EXPECT_TRUE(OnTorqueAndDrag(doc));
    HookLoadReading reading;
    const GridModel& grid = doc.m_engineeringPage.m_hookloadGrid;
    reading.rotating = HookLoadCell(grid, "Rotating Off Bottom");
    reading.pickUp = HookLoadCell(grid, "PU");
    reading.slackOff = HookLoadCell(grid, "SO");
    std::vector<std::string> lines;
    EXPECT_TRUE(ReadTextFileLines(doc.m_strPresureGradData, lines));
    if (lines.size() >= 3) {
        reading.standpipe = CAtof(TabCells(lines[1]).at(1));
        reading.bottomOutside = CAtof(TabCells(lines.back()).at(2));
    }
    return reading;
}

// The drill-string page's "BHA Weight (Buoyed) ..." figure.
double PageBuoyedWeight(const HookLoadProject& p) {
    ScratchFolder folder;
    ProjectDocument doc;
    FillHookLoadProject(doc, folder.Path().string(), p);
    UpdateBhaWeightText(doc);
    const std::string& text = doc.m_drillStringPage.m_strBhaWeight;
    const std::string prefix = "BHA Weight (Buoyed) ";
    EXPECT_EQ(text.rfind(prefix, 0), 0u) << text;
    return CAtof(text.substr(prefix.size()));
}

} // namespace

// Hand values, w x L x BF with BF = 1 - MW / 65.5:
//   field, 10 ppg (BF 0.847328), bit 100 lb/ft x 1 ft, pipe to 10,000 ft:
//     19.5 lb/ft: (19.5 x 9,999 + 100) x 0.847328 = 165.30 klbs
//     22.6 lb/ft: (22.6 x 9,999 + 100) x 0.847328 = 191.56 klbs
//   metric, 1.2 SG = 10.0145 ppg (BF 0.847107), bit 148.8 kg/m x 0.3 m,
//   pipe to 3,048 m, in tonnes:
//     29.02 kg/m: (29.02 x 3,047.7 + 44.64) x 0.847107 / 1000 = 74.96 t
//     33.63 kg/m: (33.63 x 3,047.7 + 44.64) x 0.847107 / 1000 = 86.86 t
// Pumps on (450 gpm, 1,703 lpm = 449.6 gpm), the hook is lighter by the
// annular loss on the pipe's outer area, about 3.1 klbs: the loss is the rise
// of the outside pressure at the bit over the pumps-off run, the area the
// bore (4.276 in: 14.361 sq in) and the steel of the weight (w / 3.403 sq in
// per lb/ft; 19.5 lb/ft: 5.730, 22.6 lb/ft: 6.641; 29.02 and 33.63 kg/m are
// 19.50 and 22.60 lb/ft), against the body's 19.635 sq in within 0.1 %. The pipe loss inside (about 8 klbs' worth on the bore) does not show,
// nor do the nozzles, which raise only the standpipe pressure.
TEST(TorqueDragHookLoads, VerticalFrictionlessStringHangsItsBuoyedWeight) {
    const struct Case {
        const char* name;
        bool metric;
        const char* pipeWeight;
        bool toolJoints;
        double handWeight; // klbs or tonnes
        double outerArea;  // sq in
    } cases[] = {
        {"field 19.5 lb/ft, tool joints on", false, "19.5", true, 165.30, 20.090},
        {"field 19.5 lb/ft, tool joints off", false, "19.5", false, 165.30, 20.090},
        {"field 22.6 lb/ft, tool joints on", false, "22.6", true, 191.56, 21.001},
        {"field 22.6 lb/ft, tool joints off", false, "22.6", false, 191.56, 21.001},
        {"metric 29.02 kg/m, tool joints on", true, "29.02", true, 74.96, 20.090},
        {"metric 29.02 kg/m, tool joints off", true, "29.02", false, 74.96, 20.090},
        {"metric 33.63 kg/m, tool joints on", true, "33.63", true, 86.86, 21.001},
        {"metric 33.63 kg/m, tool joints off", true, "33.63", false, 86.86, 21.001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HookLoadProject project;
        project.metric = c.metric;
        project.pipeWeight = c.pipeWeight;
        project.toolJoints = c.toolJoints;
        EXPECT_NEAR(PageBuoyedWeight(project), c.handWeight, 0.01);

        const HookLoadReading off = RunHookLoads(project);
        const double within = c.handWeight * 0.001;
        EXPECT_NEAR(off.rotating, c.handWeight, within);
        EXPECT_NEAR(off.pickUp, c.handWeight, within);
        EXPECT_NEAR(off.slackOff, c.handWeight, within);

        project.flowRate = c.metric ? "1703" : "450";
        const HookLoadReading small = RunHookLoads(project);
        project.nozzleArea = "0.7";
        const HookLoadReading large = RunHookLoads(project);
        // Pressures to psi, pounds to the force unit.
        const double toPsi = c.metric ? 1.0 / 6.894759989991842 : 1.0;
        const double perPound = c.metric ? 1.0 / 2204.62 : 1.0 / 1000.0;
        const double annularLoss = (small.bottomOutside - off.bottomOutside) * toPsi;
        EXPECT_GT(annularLoss, 50.0);
        EXPECT_LT(annularLoss, 250.0);
        const double lighter = c.handWeight - annularLoss * c.outerArea * perPound;
        for (const HookLoadReading& on : {small, large}) {
            EXPECT_NEAR(on.rotating, lighter, within);
            EXPECT_NEAR(on.pickUp, lighter, within);
            EXPECT_NEAR(on.slackOff, lighter, within);
        }
        // The nozzles change the standpipe pressure and nothing else.
        EXPECT_GT((small.standpipe - large.standpipe) * toPsi, 200.0);
        EXPECT_NEAR(small.rotating, large.rotating, 0.011);
        EXPECT_NEAR(small.pickUp, large.pickUp, 0.011);
        EXPECT_NEAR(small.slackOff, large.slackOff, 0.011);
    }
}

// A deviated job: vertical to 2,000 ft, building 3 deg/100 ft to 40 deg at
// 3,333.33 ft (R = 1,909.86 ft, TVD 2,000 + R sin 40 = 3,227.63 ft), holding
// to 12,000 ft (TVD 3,227.63 + 8,666.67 cos 40 = 9,866.69 ft); 9 5/8 in
// casing to 5,000 ft, 8 1/2 in hole below, friction 0.25 cased, 0.30 open,
// 450 gpm. The rotating string slides nowhere: off bottom its hook load is
// the buoyed weight over the true vertical depth,
//   (19.5 x (9,866.69 - 0.77) + 100 x 0.77) x 0.847328 = 163.08 klbs
// (the bit's foot at 40 deg stands 0.77 ft), less the annular loss on the
// outer area (20.090 sq in).
TEST(TorqueDragHookLoads, DeviatedJobRotatesItsBuoyedWeightOverTheVerticalDepth) {
    HookLoadProject project;
    auto deviate = [](ProjectDocument& doc) {
        GridModel& geometry = doc.m_drillStringPage.m_wellGeometryGrid;
        const char* sections[2][4] = {{"1", "5000", "5000", "8.835"}, {"0", "13000", "13000", "8.5"}};
        for (int r = 1; r <= 2; ++r)
            for (int c = 1; c <= 4; ++c)
                geometry.SetTextMatrix(r, c, sections[r - 1][c - 1]);
        GridModel& friction = doc.m_engineeringPage.m_frictionFactorGrid;
        friction.SetTextMatrix(1, 1, "0.25");
        friction.SetTextMatrix(1, 2, "0.30");
        doc.m_engineeringPage.m_strTndCalcDepth = "12000";
        doc.m_drillStringPage.m_componentRecords[2][8] = "11999";
        SetActualSurveys(doc, {{"0", "0", "0", "0"},
                               {"2000", "0", "0", "2000"},
                               {"3333.33", "40", "0", "3227.63"},
                               {"13000", "40", "0", "10632.73"}});
    };
    auto run = [&](const char* flowRate) {
        project.flowRate = flowRate;
        return RunHookLoads(project, deviate);
    };
    const HookLoadReading off = run("0");
    const HookLoadReading on = run("450");
    EXPECT_NEAR(off.rotating, 163.08, 163.08 * 0.01);
    const double annularTerm = (on.bottomOutside - off.bottomOutside) * 20.090 / 1000.0;
    EXPECT_NEAR(on.rotating, 163.08 - annularTerm, 163.08 * 0.01);
}
