// Saving a workbook report's sheet with a company logo: the cover block and
// twenty section title bands (or the cover alone, "Once"), each placing the
// logo, saved as one .xlsx. The
// logo is, by the argument: 0 none, 1 a 400 x 100 bitmap (117 KB), 2 a
// 16 x 4 top-down bitmap (246 bytes), 3 a 1 x 1 bitmap, 4 a 240,000 x 1
// bitmap (703 KB). The save should take the same time whatever the logo.

#include "base/LocaleFreeNumbers.h"
#include "bench/support/gui/BenchApplication.h"
#include "document/ProjectDocument.h"
#include "platform/spreadsheet/Workbook.h"
#include "platform/spreadsheet/gui/QtPictureReader.h"
#include "reports/WorkbookReportSheets.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

void LogoBenchPut32(std::string& bytes, size_t at, std::int32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<size_t>(i)] = static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xFF);
}

// A 24-bit uncompressed bitmap of `width` x |height| pixels in a blue and
// white stripe; a negative height stores the rows top-down.
std::string LogoBenchBitmap(int width, int height) {
    const int rows = height < 0 ? -height : height;
    const int stride = (width * 3 + 3) / 4 * 4;
    std::string bytes(54 + static_cast<size_t>(stride) * static_cast<size_t>(rows), '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    LogoBenchPut32(bytes, 2, static_cast<std::int32_t>(bytes.size()));
    LogoBenchPut32(bytes, 10, 54);
    LogoBenchPut32(bytes, 14, 40);
    LogoBenchPut32(bytes, 18, width);
    LogoBenchPut32(bytes, 22, height);
    bytes[26] = 1;
    bytes[28] = 24;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < width; ++c) {
            const size_t at = 54 + static_cast<size_t>(r) * static_cast<size_t>(stride) + static_cast<size_t>(c) * 3;
            const bool blue = (r * 4 / (rows > 0 ? rows : 1)) % 2 == 0;
            bytes[at] = static_cast<char>(0xFF);
            bytes[at + 1] = static_cast<char>(blue ? 0x60 : 0xFF);
            bytes[at + 2] = static_cast<char>(blue ? 0x20 : 0xFF);
        }
    return bytes;
}

// The cover block and `bands` title bands, each placing the logo.
void WorkbookLogoBench(benchmark::State& state, int bands) {
    BenchApplication();
    InstallQtPictureReader(); // as the program reads pictures
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("bench-workbook-logo-" + FormatInt(getpid()));
    std::filesystem::create_directories(folder);
    auto project = std::make_unique<ProjectDocument>();
    project->ApplyInitialRecordValues();
    project->m_strProjectName = "Well 7";
    project->m_strLogoFile = (folder / "logo.bmp").string();
    std::string logo;
    switch (state.range(0)) {
    case 1: logo = LogoBenchBitmap(400, 100); break;
    case 2: logo = LogoBenchBitmap(16, -4); break;
    case 3: logo = LogoBenchBitmap(1, 1); break;
    case 4: logo = LogoBenchBitmap(240000, 1); break;
    default: project->m_strLogoFile.clear(); break;
    }
    if (!logo.empty())
        std::ofstream(project->m_strLogoFile, std::ios::binary) << logo;
    const std::string path = (folder / "report.xlsx").string();
    for (auto _ : state) {
        Workbook book;
        ReportSheet out{book};
        out.logoFlag = project->m_strLogoFile.empty() ? 0 : 1;
        if (out.logoFlag == 1)
            out.picture = book.AddPicture(project->m_strLogoFile);
        out.sheet = book.AddSheet("Report");
        WriteSheetCoverBlock(out, *project, "Torque and Drag Report");
        for (int section = 0; section < bands; ++section) {
            WriteSheetTitleBlock(out, *project, "Section " + FormatInt(section + 1));
            out.row += 3;
        }
        if (out.logoFlag == 1 && out.picture < 0)
            state.SetLabel("logo refused: " + book.LastPictureError());
        if (!book.Save(path))
            throw std::runtime_error(book.LastError());
    }
    std::filesystem::remove_all(folder);
}
void BM_WorkbookSaveWithLogo(benchmark::State& state) { WorkbookLogoBench(state, 20); }
// The cover block alone: one placement of the logo.
void BM_WorkbookSaveWithLogoOnce(benchmark::State& state) { WorkbookLogoBench(state, 0); }
BENCHMARK(BM_WorkbookSaveWithLogo)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorkbookSaveWithLogoOnce)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

} // namespace
