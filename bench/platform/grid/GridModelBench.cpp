// Filling a 5,000-row, 30-column grid, as the surveys and drilling-data pages
// do when a file is loaded.
#include "platform/grid/GridModel.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Three ways of filling the same size of grid are timed: whole tab-separated rows added one by
// one, single cells set by position, and one clip put over a selection. Row 0 is kept for
// headings, so data starts at row 1 and the grids end with 5,001 rows. Each pass starts from a new
// grid.
constexpr int kBenchRows = 5000;
constexpr int kBenchCols = 30;

std::string BenchRowText(int row)
{
    // Gives 30 fields, the first being the row number: row 12 starts "12", "121.25", "122.25".
    std::string text = std::to_string(row);
    for (int c = 1; c < kBenchCols; ++c)
        text += "\t" + std::to_string(row * 10 + c) + ".25";
    return text;
}

void BM_GridFillByAddItem(benchmark::State& state)
{
    std::vector<std::string> lines;
    for (int r = 1; r <= kBenchRows; ++r)
        lines.push_back(BenchRowText(r));
    for (auto _ : state) {
        // Has to be new in each pass, because AddItem appends: a reused grid would hold 10,001
        // rows after the second.
        GridModel grid(1, kBenchCols);
        grid.SetRedraw(false);
        for (const std::string& line : lines)
            grid.AddItem(line);
        grid.SetRedraw(true);
        benchmark::DoNotOptimize(grid.Rows());
    }
}
BENCHMARK(BM_GridFillByAddItem)->Unit(benchmark::kMillisecond);

void BM_GridFillByCellText(benchmark::State& state)
{
    for (auto _ : state) {
        GridModel grid(1, kBenchCols);
        grid.SetRows(kBenchRows + 1);
        // Column 0 is filled too, and making each number's text is timed here, whereas the other
        // two benchmarks prepare their texts beforehand.
        for (int r = 1; r <= kBenchRows; ++r)
            for (int c = 0; c < kBenchCols; ++c)
                grid.SetTextMatrix(r, c, std::to_string(r * 10 + c));
        benchmark::DoNotOptimize(grid.Rows());
    }
}
BENCHMARK(BM_GridFillByCellText)->Unit(benchmark::kMillisecond);

void BM_GridFillByClip(benchmark::State& state)
{
    std::string text;
    // Drops the row number and its tab, leaving 29 fields to match the selection's columns 1 to
    // 29. Rows are parted by "\r".
    for (int r = 1; r <= kBenchRows; ++r)
        text += BenchRowText(r).substr(BenchRowText(r).find('\t') + 1) + "\r";
    for (auto _ : state) {
        GridModel grid(kBenchRows + 1, kBenchCols);
        // The selection says where the clip goes, so it must be set before SetClip.
        grid.Select(1, 1, kBenchRows, kBenchCols - 1);
        grid.SetClip(text);
        benchmark::DoNotOptimize(grid.TextMatrix(kBenchRows, kBenchCols - 1));
    }
}
BENCHMARK(BM_GridFillByClip)->Unit(benchmark::kMillisecond);

} // namespace
