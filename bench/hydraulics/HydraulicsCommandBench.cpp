// Calculate > Hydraulics end to end on the document: the run, the seven
// results files and the engineering page's results at the calculation depth.
// The fixture well to 10,000 ft with five flow rates and two tripping speeds,
// in 100 ft stands (100 steps) and in 10 ft stands (1,000 steps).

#include "document/ProjectDocument.h"
#include "base/LocaleFreeNumbers.h"
#include "hydraulics/HydraulicsCommand.h"
#include "hydraulics/HydraulicsResultsDisplay.h"
#include "platform/ui/UserInterface.h"
#include "tests/hydraulics/HydraulicsFixtureProject.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Answers every message with OK without showing it.
class SilentUserInterface : public IUserInterface {
public:
    int ShowMessage(const std::string&, const std::string&, MessageButtons, MessageIcon) override { return IDOK; }
    std::string AskOpenFileName(const std::string&, const std::string&, const std::string&) override { return {}; }
    std::string AskSaveFileName(const std::string&, const std::string&, const std::string&,
                                const std::string&) override {
        return {};
    }
    std::string AskFolder(const std::string&, const std::string&) override { return {}; }
    std::string GetClipboardText() override { return {}; }
    void SetClipboardText(const std::string&) override {}
    bool OpenWithDesktop(const std::string&) override { return false; }
    void SetStatusText(const std::string&) override {}
    void SetProgress(int) override {}
};

void BM_HydraulicsCommand(benchmark::State& state) {
    SilentUserInterface ui;
    IUserInterface* previous = SetUserInterface(&ui);
    std::string folder = (std::filesystem::temp_directory_path() / "zz-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("no scratch folder");
        return;
    }
    ProjectDocument doc;
    FillHydraulicsFixtureProject(doc, folder, 0);
    SetHydraulicsFixtureColumn(doc.m_engineeringPage.m_flowRateGrid,
                               {"200.00", "300.00", "400.00", "500.00", "600.00"});
    SetHydraulicsFixtureColumn(doc.m_engineeringPage.m_tripSpeedGrid, {"60.00", "90.00"});
    doc.m_engineeringPage.m_strHydCalcDepth = "10000";
    doc.m_dStandLength = static_cast<double>(state.range(0));
    for (auto _ : state)
        if (!OnHydraulics(doc))
            state.SkipWithError("the run did not complete");
    state.SetLabel(FormatInt(10000 / state.range(0)) + " steps, 5 flow rates, 2 trip speeds");
    SetUserInterface(previous);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_HydraulicsCommand)->Arg(100)->Arg(10)->Unit(benchmark::kMillisecond);

// One click of the depth spin on the results of a 3,000-step run (30,000 ft
// in 10 ft stands): the diagnostics file read back to the chosen depth.
void BM_HydraulicsResultsSpin(benchmark::State& state) {
    SilentUserInterface ui;
    IUserInterface* previous = SetUserInterface(&ui);
    std::string folder = (std::filesystem::temp_directory_path() / "zz-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("no scratch folder");
        return;
    }
    ProjectDocument doc;
    FillHydraulicsFixtureProject(doc, folder, 0);
    SetHydraulicsFixtureColumn(doc.m_engineeringPage.m_flowRateGrid,
                               {"200.00", "300.00", "400.00", "500.00", "600.00"});
    doc.m_drillStringPage.m_wellGeometryGrid.SetTextMatrix(2, 2, "30000");
    doc.m_drillStringPage.m_componentRecords[3][8] = "29399";
    doc.m_surveysPage.m_actualSurveys[2][1] = "30000.00";
    doc.m_surveysPage.m_actualSurveys[2][4] = "30000.00";
    doc.m_engineeringPage.m_strHydCalcDepth = "30000";
    doc.m_dStandLength = 10.0;
    if (!OnHydraulics(doc))
        state.SkipWithError("the run did not complete");
    int position = 0;
    for (auto _ : state) {
        position = position % 300 + 1;
        MoveHydraulicsResultDepth(doc, position);
    }
    state.SetLabel(FormatInt(static_cast<long long>(std::filesystem::file_size(doc.m_strHydDiagResults) >> 20)) +
                   " MB diagnostics file");
    SetUserInterface(previous);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_HydraulicsResultsSpin)->Unit(benchmark::kMillisecond);

} // namespace
