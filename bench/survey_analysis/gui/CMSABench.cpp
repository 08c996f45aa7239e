// Opening the multi-station analysis window on 1,000 raw stations: the
// station grid built, corrected and coloured, the window laid out and painted
// on a 1280 x 800 screen.
#include "survey_analysis/gui/CMSA.h"

#include "bench/support/gui/BenchApplication.h"
#include "document/ProjectDocument.h"
#include "platform/ui/ScriptedUserInterface.h"
#include "tests/survey_analysis/MsaRawStations.h"

#include <QImage>
#include <benchmark/benchmark.h>

namespace {

void BM_OpenMsaWindow1000(benchmark::State& state) {
    BenchApplication();
    ScriptedUserInterface answers([](const std::string&) {});
    IUserInterface* previous = SetUserInterface(&answers);
    ProjectDocument doc;
    const double bias[3] = {0.0, 0.0, 200.0};
    WriteMsaRawStations(doc, MsaTestAttitudes(1000), bias);
    doc.m_surveysPage.m_strDeclination = "10";
    QImage screen(1280, 800, QImage::Format_ARGB32);
    for (auto _ : state) {
        CMSA window(doc);
        window.resize(1280, 800);
        window.render(&screen);
    }
    SetUserInterface(previous);
}
BENCHMARK(BM_OpenMsaWindow1000)->Unit(benchmark::kMillisecond);

} // namespace
