// The report selection window opening on a templates file of 1 MB, the
// largest it accepts: lines of a one-letter name alone (the most selections
// a megabyte can hold, 524,288 lines "A" LF) and full lines as the window
// writes them (about 5,800). The counter "selections" is what was listed.

#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "platform/ui/ScriptedUserInterface.h"
#include "reports/ReportSelection.h"
#include "reports/ReportTemplatesFile.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

std::string TemplatesBenchFile(bool fullLines) {
    std::string line = "A\n";
    if (fullLines) {
        line = "Daily hydraulics report\t0\t";
        for (int field = kTemplateFirstFlagField; field < kTemplateFieldCount; ++field)
            line += field <= kTemplateLastFlagField ? "1\t" : "\t";
        line += "\r\n";
    }
    std::string text;
    while (text.size() + line.size() <= kMostTemplatesFileBytes)
        text += line;
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       ("bench-templates-" + FormatInt(getpid()) + (fullLines ? "-full" : "-short"));
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
}

void BM_OpenWithOneMegabyteTemplatesFile(benchmark::State& state) {
    const std::string path = TemplatesBenchFile(state.range(0) == 1);
    ScriptedUserInterface ui{[](const std::string&) {}};
    auto doc = std::make_unique<ProjectDocument>();
    doc->m_strReportTemplatesFile = path;
    std::size_t listed = 0;
    for (auto _ : state) {
        ReportSelection window(*doc);
        listed = window.m_templates.size();
        benchmark::DoNotOptimize(listed);
    }
    state.counters["selections"] = static_cast<double>(listed);
    std::filesystem::remove(path);
}
BENCHMARK(BM_OpenWithOneMegabyteTemplatesFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
