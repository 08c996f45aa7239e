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
    FillTorqueDragBenchmarkWell(doc, folder);

    for (auto _ : state)
        if (!OnTorqueAndDrag(doc))
            state.SkipWithError("the run did not complete");
    state.SetLabel(FormatInt(doc.m_engineeringPage.m_hookloadGrid.Rows() - 2) + " bit depths");
    SetUserInterface(previous);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_TorqueDragCommand30000ft)->Unit(benchmark::kMillisecond);

} // namespace
