// The component catalogue holding 5,000 entries: reading the working file,
// building the window (every row shown, columns fitted, value lists filled)
// and painting it on a 1280 x 800 screen, as Tools > Component Catalog does;
// and choosing a type in the filter with the window open.
#include "input/gui/CCatalog.h"

#include "base/FileSave.h"
#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "input/ComponentCatalog.h"

#include "bench/support/gui/BenchApplication.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr int kCatalogBenchEntries = 5000;

// 5,000 entries of the 19 types, with sizes, grades and weights that repeat
// as a vendor's catalogue does.
std::string CatalogBenchFile() {
    const std::string path = (std::filesystem::temp_directory_path() / "catalog-bench-5000.txt").string();
    std::string text;
    for (int column = 0; column < kCatalogColumnCount; ++column)
        text += CatalogHeading(column) + "\t";
    text += "\r\n";
    const char* grades[] = {"S-135", "G-105", "X-95", "E-75", "4145H", "L-80", "P-110"};
    for (int entry = 0; entry < kCatalogBenchEntries; ++entry) {
        const double od = 3.5 + (entry % 40) * 0.25;
        const std::string type = kCatalogTypeNames[static_cast<std::size_t>(1 + entry % 18)];
        text += "Entry " + FormatInt(entry) + " " + type + "\t" + FormatFixed(od, 3) + "\t" +
                FormatFixed(od * 0.6, 3) + "\t" + FormatFixed(od * 1.3, 3) + "\t" + FormatFixed(od * 0.5, 3) + "\t" +
                FormatFixed(10.0 + entry % 30, 3) + "\t" + grades[entry % 7] + "\t" +
                FormatFixed(12.0 + entry % 30, 3) + "\t" + FormatFixed(od * 0.2, 3) +
                "\tNC50\t712070.000\t58100.000\t15672.000\t17693.000\t31.000\t0.000\t0.000\t0.000\t0.000\t" + type +
                "\tMaker\tModel " + FormatInt(entry % 12) + "\t0\t0\t\r\n";
    }
    ReplaceFileContents(path, text);
    return path;
}

void BM_CatalogueOpens5000Entries(benchmark::State& state) {
    BenchApplication();
    ProjectDocument doc;
    doc.m_strComponentCatalogFile = CatalogBenchFile();
    doc.m_nDiameterUnit = 2; // every number converted for display
    doc.m_nPressureUnit = 2;
    QImage screen(1280, 800, QImage::Format_ARGB32_Premultiplied);
    {
        // The running program has drawn its main window already: fonts and
        // style are loaded before the catalogue is first opened.
        QLabel label("Zaveza Dozudavidiz");
        label.render(&screen);
    }
    for (auto _ : state) {
        TextRows rows;
        ReadComponentCatalogFile(doc.m_strComponentCatalogFile, rows);
        ComponentCatalog catalog(doc, rows);
        CCatalog window(catalog);
        window.resize(1280, 800);
        window.render(&screen);
        benchmark::DoNotOptimize(screen.bits());
    }
    state.counters["entries"] = kCatalogBenchEntries;
    std::filesystem::remove(doc.m_strComponentCatalogFile);
}
BENCHMARK(BM_CatalogueOpens5000Entries)->Unit(benchmark::kMillisecond);

void BM_CatalogueTypeFilterOn5000Entries(benchmark::State& state) {
    BenchApplication();
    ProjectDocument doc;
    doc.m_strComponentCatalogFile = CatalogBenchFile();
    TextRows rows;
    ReadComponentCatalogFile(doc.m_strComponentCatalogFile, rows);
    ComponentCatalog catalog(doc, rows);
    CCatalog window(catalog);
    window.resize(1280, 800);
    int type = 0;
    for (auto _ : state) {
        catalog.OnTypeFilter(type = type == 10 ? 0 : 10);
        benchmark::DoNotOptimize(catalog.m_grid.Rows());
    }
    std::filesystem::remove(doc.m_strComponentCatalogFile);
}
BENCHMARK(BM_CatalogueTypeFilterOn5000Entries)->Unit(benchmark::kMillisecond);

} // namespace
