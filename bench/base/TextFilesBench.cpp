// Results files as the engines write them and the result views read them:
// 5,000 depth rows of 20 columns (a 30,000 ft string at a 6 ft step).
#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "base/TextFiles.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace {

TextRows BenchResultsTable(int rows, int columns) {
    TextRows table;
    std::vector<std::string> headings;
    for (int c = 0; c < columns; ++c)
        headings.push_back("Column " + FormatInt(c) + " (klbs)");
    table.push_back(headings);
    for (int r = 0; r < rows; ++r) {
        std::vector<std::string> row;
        for (int c = 0; c < columns; ++c)
            row.push_back(FormatFixed(r * 6.0 + c * 0.125, 2));
        table.push_back(row);
    }
    return table;
}

std::string BenchScratchFile(const char* name) {
    return (std::filesystem::temp_directory_path() / (std::string(name) + FormatInt(getpid()) + ".txt")).string();
}

void BM_WriteResultsFile(benchmark::State& state) {
    const TextRows table = BenchResultsTable(5000, 20);
    const std::string path = BenchScratchFile("zz_bench_write_");
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteTabbedFile(table, path));
    std::filesystem::remove(path);
}
BENCHMARK(BM_WriteResultsFile)->Unit(benchmark::kMillisecond);

void BM_ReadResultsFile(benchmark::State& state) {
    const std::string path = BenchScratchFile("zz_bench_read_");
    WriteTabbedFile(BenchResultsTable(5000, 20), path);
    TextRows table;
    int rows = 0, columns = 0;
    for (auto _ : state) {
        ReadResultsFile(path, table, rows, columns);
        benchmark::DoNotOptimize(rows);
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_ReadResultsFile)->Unit(benchmark::kMillisecond);

// Every cell of such a table through the number test and the converter.
void BM_NumberTextOfAResultsTable(benchmark::State& state) {
    const TextRows table = BenchResultsTable(5000, 20);
    for (auto _ : state) {
        double sum = 0.0;
        for (const auto& row : table)
            for (const std::string& cell : row)
                if (IsNumeric(cell) == 1)
                    sum += TextToDouble(cell);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_NumberTextOfAResultsTable)->Unit(benchmark::kMillisecond);

} // namespace
