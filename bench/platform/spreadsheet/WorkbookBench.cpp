// Writing and reading a results-sized sheet: 5,000 rows of 30 columns, the
// first row headings, the rest numbers written from their texts as the
// results tables hold them, with one text column.

#include "base/LocaleFreeNumbers.h"
#include "platform/spreadsheet/Workbook.h"
#include "platform/spreadsheet/WorkbookFiles.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace {

// One table of texts serves both directions. The writing benchmark turns it into a formatted
// workbook file in every pass; the reading one writes that file once, untimed, and then loads it
// repeatedly. Both use the same writer, so the file read back is the kind whose writing is timed.
// Paths carry the process number, and each benchmark removes its file after its loop.
constexpr int kBenchRows = 5000;
constexpr int kBenchColumns = 30;

std::vector<std::vector<std::string>> BenchTable() {
    std::vector<std::vector<std::string>> table(kBenchRows, std::vector<std::string>(kBenchColumns));
    for (int c = 0; c < kBenchColumns; ++c)
        table[0][c] = "Column " + FormatInt(c);
    // Three decimals hold the steps of 0.125 exactly: row 2, column 3 is "20.375". A row spans at
    // most 3.5 and the next starts 10 higher, so no number occurs twice.
    for (int r = 1; r < kBenchRows; ++r)
        for (int c = 0; c < kBenchColumns; ++c)
            table[r][c] = c == 29 ? "Drill Pipe" : FormatFixed(r * 10.0 + c * 0.125, 3);
    return table;
}

std::string BenchPath(const char* name) {
    return (std::filesystem::temp_directory_path() / (std::string(name) + "-" + FormatInt(getpid()) + ".xlsx"))
        .string();
}

void WriteFormattedSheet(const std::vector<std::vector<std::string>>& table, const std::string& path) {
    Workbook book;
    Worksheet* sheet = book.AddSheet("Results");
    // One font and two formats are made once and shared by all 150,000 cells. The pointers come
    // from the workbook, so they are used only while it lives.
    CellFont* bold = book.AddFont();
    bold->SetBold(true);
    CellFormat* heading = book.AddFormat();
    heading->SetFont(bold);
    heading->SetBorder(kBorderThin);
    heading->SetFillPattern(kFillSolid);
    heading->SetFillColour(22);
    CellFormat* body = book.AddFormat();
    body->SetHorizontalAlign(HorizontalAlign::Centre);
    body->SetBorder(kBorderThin);
    // The cells are passed as texts, so the conversion to numbers is part of the writing time.
    // Only row 0 gets the heading format.
    for (size_t r = 0; r < table.size(); ++r)
        for (size_t c = 0; c < table[r].size(); ++c)
            sheet->WriteNumberOrText(static_cast<int>(r), static_cast<int>(c), table[r][c], r == 0 ? heading : body);
    // Asked for after the cells are in, when the columns have contents to fit.
    sheet->SetColumnWidth(0, kBenchColumns - 1, Worksheet::kFitToContents);
    if (!book.Save(path))
        throw std::runtime_error(book.LastError());
}

void BM_WriteSheet5000x30(benchmark::State& state) {
    const auto table = BenchTable();
    const std::string path = BenchPath("zz-bench-write");
    for (auto _ : state)
        WriteFormattedSheet(table, path);
    std::filesystem::remove(path);
    // Counts cells, headings included: 5,000 * 30 = 150,000 a pass.
    state.SetItemsProcessed(state.iterations() * kBenchRows * kBenchColumns);
}
BENCHMARK(BM_WriteSheet5000x30)->Unit(benchmark::kMillisecond);

void BM_ReadSheet5000x30(benchmark::State& state) {
    const std::string path = BenchPath("zz-bench-read");
    WriteFormattedSheet(BenchTable(), path);
    // Declared outside the loop, so every pass reads into the same table object.
    std::vector<std::vector<std::string>> table;
    for (auto _ : state) {
        if (!ReadWorkbookSheet(table, path, 0))
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(table.data());
    }
    std::filesystem::remove(path);
    state.SetItemsProcessed(state.iterations() * kBenchRows * kBenchColumns);
}
BENCHMARK(BM_ReadSheet5000x30)->Unit(benchmark::kMillisecond);

} // namespace
