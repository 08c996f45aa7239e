// Opening the small input windows the engineer expects at once (a goal of
// 300 ms each on a 1280 x 800 screen): Interpolate on a two-station survey,
// the drilling-data file parser, the pipe classes, the pipe length
// calculator, the tensile yield limits and the fluids library of three
// fluids. Each is built on the project, laid out and painted once.
#include "document/ProjectDocument.h"
#include "input/DataFileParserRules.h"
#include "input/FluidsEditor.h"
#include "input/InterpolationRules.h"
#include "input/PipeDataTables.h"
#include "input/gui/CDataFileParser.h"
#include "input/gui/CFluidsEditor.h"
#include "input/gui/CInterpolate.h"
#include "input/gui/CPipeClass.h"
#include "input/gui/CPipeLength.h"
#include "input/gui/CYieldLimits.h"
#include "platform/grid/GridModel.h"

#include "bench/support/gui/BenchApplication.h"

#include <QPixmap>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Each benchmark prepares its input, then in every pass builds a window and hands it to this
// helper, which sizes it and grabs it into a pixmap; a grab paints a widget that was never shown.
// What stands before a loop is untimed set-up, and what stands inside it counts as part of the
// opening. Rules and data are declared ahead of the window that uses them, so the window is
// destroyed first. The application object is made before any window, as Qt requires.
template <typename Window>
void PaintSmallInputWindow(Window& window) {
    window.resize(1280, 800);
    benchmark::DoNotOptimize(window.grab().width());
}

void BM_InterpolateOpen(benchmark::State& state) {
    BenchApplication();
    // Row 0 is the heading row and row 3 stays empty below the two stations. The grid is filled
    // once, so only the rules and the window are timed.
    GridModel survey(4, 20);
    const char* rows[2][6] = {{"1000.00", "10.00", "45.00", "995.00", "30.00", "30.00"},
                              {"1100.00", "20.00", "60.00", "1091.50", "44.73", "51.01"}};
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 6; ++c)
            survey.SetTextMatrix(r, c, rows[r - 1][c - 1]);
    for (auto _ : state) {
        InterpolationRules rules(survey, 1);
        CInterpolate window(rules);
        PaintSmallInputWindow(window);
    }
}
BENCHMARK(BM_InterpolateOpen)->Unit(benchmark::kMillisecond);

void BM_DataFileParserOpen(benchmark::State& state) {
    BenchApplication();
    ProjectDocument doc;
    for (auto _ : state) {
        // Both grids are made anew in each pass, so filling 480 cells is part of this figure. The
        // texts run from 1010 (row 1, column 0) to 1411 (row 40, column 11).
        GridModel data(41, 12);
        GridModel mapping(2, 12);
        for (int r = 1; r < 41; ++r)
            for (int c = 0; c < 12; ++c)
                data.SetTextMatrix(r, c, std::to_string(1000 + 10 * r + c));
        DataFileParserRules rules(data, mapping);
        CDataFileParser window(rules, doc);
        PaintSmallInputWindow(window);
    }
}
BENCHMARK(BM_DataFileParserOpen)->Unit(benchmark::kMillisecond);

void BM_PipeClassOpen(benchmark::State& state) {
    BenchApplication();
    ProjectDocument doc;
    // Set once, outside the timing; every pass opens its window on this same document.
    doc.m_strPipeClasses = DefaultPipeClasses();
    for (auto _ : state) {
        CPipeClass window(doc);
        PaintSmallInputWindow(window);
    }
}
BENCHMARK(BM_PipeClassOpen)->Unit(benchmark::kMillisecond);

void BM_PipeLengthOpen(benchmark::State& state) {
    BenchApplication();
    for (auto _ : state) {
        CPipeLength window;
        PaintSmallInputWindow(window);
    }
}
BENCHMARK(BM_PipeLengthOpen)->Unit(benchmark::kMillisecond);

void BM_YieldLimitsOpen(benchmark::State& state) {
    BenchApplication();
    ProjectDocument doc;
    for (auto _ : state) {
        CYieldLimits window(doc);
        PaintSmallInputWindow(window);
    }
}
BENCHMARK(BM_YieldLimitsOpen)->Unit(benchmark::kMillisecond);

void BM_FluidsLibraryOpen3Fluids(benchmark::State& state) {
    BenchApplication();
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "zz-bench-fluids" / "Fluids_Catalog.txt";
    // Does nothing if the folder is already there from an earlier run, and opening the file below
    // replaces its old contents.
    std::filesystem::create_directories(path.parent_path());
    {
        // Binary mode keeps each "\r\n" as written on every platform. The inner block closes the
        // stream, which flushes the file to disk before the first editor is given its path.
        std::ofstream out(path, std::ios::binary);
        out << "Description\tWeight (ppg)\tPV\tYP\t600\t300\t200\t100\t6\t3\t10 Sec Gel (lbf/100ft^2)\t"
               "10 Min Gel (lbf/100ft^2)\tVis (sec/quart)\tTemp (deg C)\t\r\n";
        // The rows have the same 14 tab-ended fields as the heading, and their figures agree with
        // each other: PV is the 600 reading less the 300 reading (28 - 20 = 8), and YP is the 300
        // reading less PV (20 - 8 = 12).
        out << "Spud mud\t8.8\t8\t12\t28\t20\t16\t12\t5\t4\t6\t10\t45\t20\t\r\n";
        out << "WBM\t10.0\t20\t15\t55\t35\t28\t20\t8\t6\t8\t14\t50\t20\t\r\n";
        out << "OBM\t12.5\t25\t18\t68\t43\t34\t24\t9\t7\t10\t16\t60\t20\t\r\n";
    }
    for (auto _ : state) {
        // The editor is made from the file's path in every pass, so its construction is timed
        // along with the window's.
        FluidsEditor editor(path.string(), 1, 1);
        CFluidsEditor window(editor);
        PaintSmallInputWindow(window);
    }
}
BENCHMARK(BM_FluidsLibraryOpen3Fluids)->Unit(benchmark::kMillisecond);

} // namespace
