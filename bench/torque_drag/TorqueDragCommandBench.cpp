// Calculate > Torque and drag end to end on the document: the stations
// resampled at 10 ft, the run, its results files and the driller's grids.
// The run benchmark's 30,000 ft case: vertical to 3,000 ft, building
// 2 deg/100 ft to 60 deg and holding, a 1,260 ft BHA on 5 in drill pipe,
// casing to 12,000 ft, one friction-factor pair, bit depths every 10 ft
// (3,000 of them).

#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "platform/ui/ScriptedUserInterface.h"
#include "tests/torque_drag/TorqueDragFixtureProject.h"
#include "torque_drag/TorqueDragCommand.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

void BM_TorqueDragCommand30000ft(benchmark::State& state) {
    // Every message answered without showing it.
    ScriptedUserInterface ui([](const std::string&) {});
    IUserInterface* previous = SetUserInterface(&ui);
    std::string folder = (std::filesystem::temp_directory_path() / "zz-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        SetUserInterface(previous);
        state.SkipWithError("no scratch folder");
        return;
    }
    ProjectDocument doc;
    FillTorqueDragFixture(doc, folder);
    struct Component {
        const char* od;
        const char* id;
        const char* weight;
        const char* type;
        const char* length;
    } components[] = {{"8.5", "2", "100", "0", "1"},          {"6.75", "2.8125", "100", "6", "30"},
                      {"6.75", "2.8125", "100", "5", "60"},   {"6.5", "2.8125", "91.8", "9", "270"},
                      {"5", "3", "49.3", "10", "900"},        {"5", "4.276", "19.5", "10", "28000"}};
    DrillStringPageData& p1 = doc.m_drillStringPage;
    p1.m_drillStringGrid.SetRows(7);
    for (int k = 1; k <= 6; ++k) {
        const Component& c = components[k - 1];
        ComponentRecord& record = p1.m_componentRecords[static_cast<size_t>(k)];
        record[2] = c.od;
        record[3] = c.id;
        record[6] = c.weight;
        record[7] = c.type;
        record[8] = c.length;
    }
    p1.m_wellGeometryGrid.SetTextMatrix(1, 2, "12000");
    p1.m_wellGeometryGrid.SetTextMatrix(1, 3, "12000");
    p1.m_wellGeometryGrid.SetTextMatrix(2, 2, "30000");
    p1.m_wellGeometryGrid.SetTextMatrix(2, 3, "30000");
    doc.m_engineeringPage.m_frictionFactorGrid.SetRows(2);
    doc.m_engineeringPage.m_strTndCalcDepth = "30000";
    doc.m_engineeringPage.m_strPipeSpeed = "90";
    // Tangent from 3,000 ft at 2 deg/100 ft reaches 60 deg at 6,000 ft.
    SurveyTable& surveys = doc.m_surveysPage.m_actualSurveys;
    surveys.assign(5, SurveyTableRow(40));
    const char* stations[4][4] = {
        {"0", "0", "45", "0"}, {"3000", "0", "45", "3000"}, {"6000", "60", "45", "5480.93"}, {"30000", "60", "45", "17480.93"}};
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c)
            surveys[static_cast<size_t>(r)][static_cast<size_t>(c)] = stations[r - 1][c - 1];

    for (auto _ : state)
        if (!OnTorqueAndDrag(doc))
            state.SkipWithError("the run did not complete");
    state.SetLabel(FormatInt(doc.m_engineeringPage.m_hookloadGrid.Rows() - 2) + " bit depths");
    SetUserInterface(previous);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_TorqueDragCommand30000ft)->Unit(benchmark::kMillisecond);

} // namespace
