// The drilling-data file parser on a day of one-second rig data: a comma file
// of 100,000 rows by 26 columns (a heading line, then numbers) loaded into the
// data grid, and Process Data at "# Data Points" 1 with rolling averages on
// three columns.
#include "base/HeapReuse.h"
#include "base/LocaleFreeNumbers.h"
#include "input/DataFileParserRules.h"
#include "platform/grid/GridModel.h"
#include "platform/ui/ScriptedUserInterface.h"
#include "platform/ui/UserInterface.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int kParserBenchRows = 100000;
constexpr int kParserBenchCols = 26;

std::string ParserBenchFile() {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "zz_parser_bench_100k.csv";
    if (!std::filesystem::exists(path)) {
        std::ofstream file(path, std::ios::binary);
        for (int col = 0; col < kParserBenchCols; ++col)
            file << (col ? "," : "") << "Channel " << col;
        file << "\r\n";
        for (int row = 0; row < kParserBenchRows; ++row) {
            std::string line = FormatFixed(5000.0 + row * 0.1, 2);
            for (int col = 1; col < kParserBenchCols; ++col)
                line += "," + (row % 97 == col ? std::string("-999.25") : FormatFixed(col * 10.0 + (row % 50) * 0.37, 2));
            file << line << "\r\n";
        }
    }
    return path.string();
}

// The parser's grids on the bench file, questions answered by a script.
struct ParserBenchRig {
    ParserBenchRig() : previous(SetUserInterface(&ui)) {
        KeepFreedHeapForReuse(); // as the program's start-up does
        rules.m_strFilePath = ParserBenchFile();
        rules.m_nFileType = 3;
    }
    ~ParserBenchRig() { SetUserInterface(previous); }
    ParserBenchRig(const ParserBenchRig&) = delete;
    ParserBenchRig& operator=(const ParserBenchRig&) = delete;

    ScriptedUserInterface ui{[](const std::string& what) { std::fprintf(stderr, "%s\n", what.c_str()); }};
    IUserInterface* previous;
    GridModel data{1, 1};
    GridModel mapping{4, 1, 0, 0};
    DataFileParserRules rules{data, mapping};
};

void BM_DataFileParserLoadComma100k(benchmark::State& state) {
    ParserBenchRig rig;
    for (auto _ : state) {
        rig.rules.LoadDataFile();
        rig.rules.SetUpMappingGrid();
        benchmark::DoNotOptimize(rig.data.Rows());
    }
}
BENCHMARK(BM_DataFileParserLoadComma100k)->Unit(benchmark::kMillisecond);

void BM_DataFileParserProcess100k(benchmark::State& state) {
    ParserBenchRig rig;
    for (auto _ : state) {
        state.PauseTiming();
        rig.rules.LoadDataFile();
        rig.rules.SetUpMappingGrid();
        for (int col : {2, 3, 4})
            rig.mapping.SetTextMatrix(kParserRollingRow, col, "10");
        state.ResumeTiming();
        rig.rules.OnProcessData();
        benchmark::DoNotOptimize(rig.data.Rows());
    }
}
BENCHMARK(BM_DataFileParserProcess100k)->Unit(benchmark::kMillisecond);

} // namespace
