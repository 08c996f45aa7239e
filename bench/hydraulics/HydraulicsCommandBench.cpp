// Calculate > Hydraulics end to end on the document: the run, the seven
// results files and the engineering page's results at the calculation depth.
// The fixture well to 10,000 ft with five flow rates and two tripping speeds,
// in 100 ft stands (100 steps) and in 10 ft stands (1,000 steps).

#include "document/ProjectDocument.h"
#include "base/LocaleFreeNumbers.h"
#include "bench/support/SilentUserInterface.h"
#include "hydraulics/HydraulicsCommand.h"
#include "hydraulics/HydraulicsResultsDisplay.h"
#include "platform/ui/UserInterface.h"
#include "tests/hydraulics/HydraulicsFixtureProject.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// The fixture project with five flow rates, its results in a scratch folder,
// every message answered without showing it.
class BenchHydraulicsProject {
public:
    BenchHydraulicsProject() : m_previous(SetUserInterface(&m_ui)) {
        m_folder = (std::filesystem::temp_directory_path() / "zz-bench-XXXXXX").string();
        if (!mkdtemp(m_folder.data()))
            m_folder.clear();
        FillHydraulicsFixtureProject(doc, m_folder, 0);
        SetHydraulicsFixtureColumn(doc.m_engineeringPage.m_flowRateGrid,
                                   {"200.00", "300.00", "400.00", "500.00", "600.00"});
    }
    ~BenchHydraulicsProject() {
        SetUserInterface(m_previous);
        if (!m_folder.empty())
            std::filesystem::remove_all(m_folder);
    }
    BenchHydraulicsProject(const BenchHydraulicsProject&) = delete;
    BenchHydraulicsProject& operator=(const BenchHydraulicsProject&) = delete;
    bool Ready() const { return !m_folder.empty(); }

    ProjectDocument doc;

private:
    SilentUserInterface m_ui;
    IUserInterface* m_previous;
    std::string m_folder;
};

void BM_HydraulicsCommand(benchmark::State& state) {
    BenchHydraulicsProject project;
    ProjectDocument& doc = project.doc;
    SetHydraulicsFixtureColumn(doc.m_engineeringPage.m_tripSpeedGrid, {"60.00", "90.00"});
    doc.m_engineeringPage.m_strHydCalcDepth = "10000";
    doc.m_dStandLength = static_cast<double>(state.range(0));
    for (auto _ : state)
        if (!project.Ready() || !OnHydraulics(doc))
            state.SkipWithError("the run did not complete");
    state.SetLabel(FormatInt(10000 / state.range(0)) + " steps, 5 flow rates, 2 trip speeds");
}
BENCHMARK(BM_HydraulicsCommand)->Arg(100)->Arg(10)->Unit(benchmark::kMillisecond);

// One click of the depth spin on the results of a 3,000-step run (30,000 ft
// in 10 ft stands): the diagnostics file read back to the chosen depth.
void BM_HydraulicsResultsSpin(benchmark::State& state) {
    BenchHydraulicsProject project;
    ProjectDocument& doc = project.doc;
    doc.m_drillStringPage.m_wellGeometryGrid.SetTextMatrix(2, 2, "30000");
    doc.m_drillStringPage.m_componentRecords[3][8] = "29399";
    doc.m_surveysPage.m_actualSurveys[2][1] = "30000.00";
    doc.m_surveysPage.m_actualSurveys[2][4] = "30000.00";
    doc.m_engineeringPage.m_strHydCalcDepth = "30000";
    doc.m_dStandLength = 10.0;
    if (!project.Ready() || !OnHydraulics(doc)) {
        state.SkipWithError("the run did not complete");
        return;
    }
    int position = 0;
    for (auto _ : state) {
        position = position % 300 + 1;
        MoveHydraulicsResultDepth(doc, position);
    }
    state.SetLabel(FormatInt(static_cast<long long>(std::filesystem::file_size(doc.m_strHydDiagResults) >> 20)) +
                   " MB diagnostics file");
}
BENCHMARK(BM_HydraulicsResultsSpin)->Unit(benchmark::kMillisecond);

} // namespace
