// Opening a saved project with a 5,000-station survey listing into the shown
// main window, as File > Open does: read, settings re-applied, the survey
// grid recomputed and every page's grids filled. The heap is kept for reuse
// as the program's start-up keeps it (KeepFreedHeapForReuse).
#include "app/MainMenuLayout.h"
#include "app/gui/CZevuzaZadodazorirDlg.h"
#include "base/HeapReuse.h"
#include "bench/support/gui/BenchApplication.h"
#include "document/ProjectDocument.h"
#include "platform/ui/ScriptedUserInterface.h"
#include "project/ProjectFile.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QCoreApplication>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

// The test fixture that fills every section of a project.
#include "tests/project/FullProjectFixture.cpp"

namespace {

void BM_OpenProjectOf5000StationsIntoMainWindow(benchmark::State& state) {
    KeepFreedHeapForReuse();
    BenchApplication();
    std::string unexpected;
    ScriptedUserInterface ui([&unexpected](const std::string& what) { unexpected = what; });
    // The program folder holds the shipped default catalogues.
    namespace fs = std::filesystem;
    const fs::path scratch = fs::temp_directory_path() / ("zz-bench-open-" + std::to_string(getpid()));
    const fs::path program = scratch / "program", temp = scratch / "temp";
    fs::create_directories(program);
    fs::create_directories(temp);
    const fs::path fixtures = fs::path(__FILE__).parent_path().parent_path().parent_path().parent_path() /
                              "tests/fixtures/app";
    for (const char* name : {"Def_Catalog.txt", "Def_Fluids.txt"})
        fs::copy_file(fixtures / name, program / name);
    const std::string saved = (scratch / "long.peng").string();
    {
        auto source = std::make_unique<ProjectDocument>();
        source->ApplyInitialRecordValues();
        FillFullProject(*source, 5000);
        source->m_strProjectPath = saved;
        SaveProjectFile(*source);
    }
    auto window = std::make_unique<CZevuzaZadodazorirDlg>();
    window->m_doc.m_strProgramFolder = program.string() + "/";
    window->m_doc.m_strTempFolder = temp.string() + "/";
    if (!window->OnInitDialog()) {
        state.SkipWithError("the main window did not start");
        fs::remove_all(scratch);
        return;
    }
    window->resize(1280, 800);
    window->show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        ui.ExpectOpenFileName(saved);
        window->CommandAction(MainCommand::kFileOpen)->trigger();
        QCoreApplication::processEvents();
    }
    if (!unexpected.empty())
        state.SkipWithError(("unexpected: " + unexpected).c_str());
    else if (window->m_doc.m_strProjectPath != saved || window->m_doc.m_surveysPage.m_actualSurveys.size() < 5000)
        state.SkipWithError("the project did not open");
    window.reset();
    fs::remove_all(scratch);
}
BENCHMARK(BM_OpenProjectOf5000StationsIntoMainWindow)->Unit(benchmark::kMillisecond);

} // namespace
