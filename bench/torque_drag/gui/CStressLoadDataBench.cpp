// Opening the stress data window on a run of 3,000 elements and two
// friction-factor pairs until the grid has painted its first frame at
// 1280 x 800: reading the seven files, listing the operations, computing the
// stresses of the first operation with the component of every element, the
// window built and drawn. The target is 300 ms.
#include "torque_drag/gui/CStressLoadData.h"

#include "bench/charts/gui/WindowBenchSupport.h"

#include "base/FileSave.h"
#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "platform/grid/gui/GridWidget.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

constexpr int kStressBenchElements = 3000;

// One file: the headings, then a row per element 10 ft apart.
std::string StressBenchFile(const std::string& headings, int columns, double (*value)(int row, int column)) {
    std::string text = headings + "\r\n";
    for (int r = 1; r <= kStressBenchElements; ++r) {
        text += FormatFixed(r * 10.0, 2) + "\t";
        for (int c = 1; c < columns; ++c)
            text += FormatFixed(value(r, c), 4) + "\t";
        text += "\r\n";
    }
    return text;
}

double StressBenchLoad(int row, int column) { return column == 2 ? -20.0 : column == 3 ? -30.0 : 300.0 - row * 0.1 - column; }
double StressBenchTorque(int row, int column) { return 20.0 - row * 0.005 + column * 0.1; }
double StressBenchSideForce(int row, int column) { return column >= 6 ? 90.0 : 0.5 + (row % 7) * 0.1; }
double StressBenchParameter(int row, int column) {
    switch (column) {
    case 1: return 2000.0 + row * 0.5;
    case 2: return 1800.0 + row * 0.52;
    case 3: return row > 2900 ? 6.5 : 5.0;
    case 4: return row > 2900 ? 2.8125 : 4.276;
    case 8: return row > 1000 ? 0.005 : 0.0;
    case 9: return 8.5;
    default: return 10.0;
    }
}

void WriteStressBenchFiles(ProjectDocument& doc) {
    const std::string stem = "/tmp/zz-stress-bench-" + std::to_string(getpid()) + "-";
    const std::string pairs = "@ CH 0.20 OH 0.30\t";
    const std::string pairs2 = "@ CH 0.25 OH 0.35\t";
    const struct {
        std::string ProjectDocument::*member;
        std::string headings;
        int columns;
        double (*value)(int, int);
    } files[] = {
        {&ProjectDocument::m_strTndHlOffBtmSsResults,
         "Depth(ft)\tRotating Off Bottom (klbs)\tSin Buckling (slide)(klbs)\tHel Buckling (slide)(klbs)\tPU (klbs) " +
             pairs + "PU (klbs) " + pairs2 + "SO (klbs) " + pairs + "SO (klbs) " + pairs2 +
             "Tensile Limit (klbs)\tString Tension with Overpull 0.00(klbs)\t",
         10, StressBenchLoad},
        {&ProjectDocument::m_strTndHlOnBtmSsResults,
         "Depth(ft)\tRotating On Btm(klbs)\tSin Buckling (slide)(klbs)\tHel Buckling (slide)(klbs)\tPU (klbs) " +
             pairs + "PU (klbs) " + pairs2 + "Sliding (klbs) " + pairs + "Sliding (klbs) " + pairs2 +
             "Tensile Limit (klbs)\t",
         9, StressBenchLoad},
        {&ProjectDocument::m_strTndTqSsResults,
         "Depth(ft)\tOff Btm Tq (kftlbs) " + pairs + "Off Btm Tq (kftlbs) " + pairs2 + "On Btm Tq (kftlbs) " + pairs +
             "On Btm Tq (kftlbs) " + pairs2 + "Torsional Limit (kftlbs)\t",
         6, StressBenchTorque},
        {&ProjectDocument::m_strTndSfResults,
         "Depth(ft)\tSF PU klbs/30(ft) " + pairs + "SF PU klbs/30(ft) " + pairs2 + "SF SO klbs/30(ft) " + pairs +
             "SF SO klbs/30(ft) " + pairs2 + "SF ROT klbs/30(ft)\tTool Face SO\tTool Face ROT\tTool Face PU\t",
         9, StressBenchSideForce},
        {&ProjectDocument::m_strTndCombHlSsResults,
         "Depth(ft)\tReaming PU (klbs) " + pairs + "Reaming PU (klbs) " + pairs2 + "Reaming SO (klbs) " + pairs +
             "Reaming SO (klbs) " + pairs2,
         5, StressBenchLoad},
        {&ProjectDocument::m_strTndCombTqSsResults,
         "Depth(ft)\tReaming Tq PU (kftlbs) " + pairs + "Reaming Tq PU (kftlbs) " + pairs2 +
             "Reaming Tq SO (kftlbs) " + pairs + "Reaming Tq SO (kftlbs) " + pairs2,
         5, StressBenchTorque},
        {&ProjectDocument::m_strTndParametersResults,
         "Depth(ft)\tInternal Pressure psi\tExternal Pressure psi\tOD\tID\tInc\tDelta Azi\tEff Weight\tDL\tHole ID\t",
         10, StressBenchParameter},
    };
    for (const auto& f : files) {
        doc.*f.member = stem + (doc.*f.member);
        ReplaceFileContents(doc.*f.member, StressBenchFile(f.headings, f.columns, f.value));
    }
    doc.m_tndComponentDepths = {{}, {"Bit", "29990"}, {"Drill Collar", "29000"}, {"Drill Pipe", "0"}};
}

void BM_StressDataWindowOpenToFirstFrame(benchmark::State& state) {
    WindowBenchApplication();
    ProjectDocument doc;
    WriteStressBenchFiles(doc);
    bool painted = true;
    for (auto _ : state) {
        CStressLoadData window(doc);
        window.resize(1280, 800);
        const bool shown = ShowUntilFirstPaint(window, *window.GridView()->viewport());
        painted = painted && shown && window.Grid().Rows() == kStressBenchElements + 1;
    }
    if (!painted)
        state.SkipWithError("the table never painted in full");
    for (const std::string* path : {&doc.m_strTndHlOffBtmSsResults, &doc.m_strTndHlOnBtmSsResults,
                                    &doc.m_strTndTqSsResults, &doc.m_strTndSfResults, &doc.m_strTndCombHlSsResults,
                                    &doc.m_strTndCombTqSsResults, &doc.m_strTndParametersResults})
        std::remove(path->c_str());
}
BENCHMARK(BM_StressDataWindowOpenToFirstFrame)->Unit(benchmark::kMillisecond);

} // namespace
