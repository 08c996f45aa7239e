// Printing the tallies of a full page: "Liner Tally.xlsx" of 100 liner joints
// and "Tally.xlsx" of 100 work-string joints (a full first page and the empty
// second one), "BHA.xlsx" of 40 components with a 52 x 84 picture for each
// of the 43 types, and the two schematics with a 220 x 1170 drawing, each
// laid out and saved as .xlsx into a temporary folder. Opening the saved
// file in a spreadsheet program is not timed; the logo is left out.
#include "document/ProjectDocument.h"
#include "platform/spreadsheet/FormWorkbook.h"
#include "wellsite_tools/LinerTallyWorkbook.h"
#include "tests/support/TestBitmaps.h"
#include "wellsite_tools/StringTallyWorkbook.h"
#include "wellsite_tools/TallyBhaWorkbook.h"
#include "wellsite_tools/TallySchematicWorkbooks.h"
#include "wellsite_tools/TallySheet.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct TallyBenchJob {
    TallyBenchJob() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zz-tally-bench-XXXXXX").string();
        folder = mkdtemp(pattern.data()) ? pattern : std::filesystem::temp_directory_path().string();
        doc.ApplyInitialRecordValues();
        doc.m_engineeringPage.m_strTndCalcDepth = "10000";
        doc.m_strLogoFile.clear();
        sheet.Open(doc);
        sheet.m_strCompany = "Operator";
        GridModel& liner = sheet.m_linerPage.m_grid;
        liner.SetRows(102);
        GridModel& work = sheet.m_workStringPage.m_grid;
        work.SetRows(102);
        for (int r = 1; r <= 100; ++r) {
            const std::vector<std::string> joint = {std::to_string(r % 15), "PO-" + std::to_string(r), "SN", "5.5",
                                                    "4.892", "30.12", "29.81", std::to_string(9000 + r * 10), "",
                                                    "", r % 10 == 0 ? "9950" : "", r % 10 == 0 ? "9960" : ""};
            for (size_t c = 0; c < joint.size(); ++c)
                liner.SetTextMatrix(r, static_cast<int>(c) + 1, joint[c]);
            work.SetTextMatrix(r, 1, "DP");
            work.SetTextMatrix(r, 2, "3125");
            work.SetTextMatrix(r, 3, "31.25");
            work.SetTextMatrix(r, 4, "0");
        }
        GridModel& bha = sheet.m_bhaPage.m_grid;
        bha.SetRows(42);
        for (int r = 1; r <= 40; ++r) {
            const std::vector<std::string> tool = {std::to_string(r % 43), "", "3 1/2 IF", "3 1/2 IF", "5000", "4.75",
                                                   "2.25", "4.5", "1.5", "30", std::to_string(30 * r)};
            for (size_t c = 0; c < tool.size(); ++c)
                bha.SetTextMatrix(r, static_cast<int>(c) + 1, tool[c]);
        }
        doc.m_strBhaImagesFolder = folder + "/";
        for (int i = 1; i <= 43; ++i)
            std::ofstream(doc.m_strBhaImagesFolder + std::to_string(i) + ".bmp", std::ios::binary)
                << Bitmap24(52, 84);
        std::ofstream(doc.m_strBhaImagesFolder + sheet.m_strSchematicImage, std::ios::binary) << Bitmap24(220, 1170);
    }
    ~TallyBenchJob() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    std::string folder;
    ProjectDocument doc;
    TallySheet sheet;
};

void BM_LinerTallyWorkbook100Joints(benchmark::State& state) {
    TallyBenchJob job;
    const std::string path = FormWorkbook::TargetPath(job.folder, kLinerTallyFileName);
    for (auto _ : state) {
        FormWorkbook form(kLinerTallySheetName, job.doc.m_strLogoFile);
        WriteLinerTallySheet(form, job.sheet, 1, 1);
        if (!form.Book().Save(path))
            state.SkipWithError("the liner tally could not be saved");
    }
}
BENCHMARK(BM_LinerTallyWorkbook100Joints)->Unit(benchmark::kMillisecond);

void BM_StringTallyWorkbook100Joints(benchmark::State& state) {
    TallyBenchJob job;
    const std::string path = FormWorkbook::TargetPath(job.folder, kStringTallyFileName);
    for (auto _ : state) {
        FormWorkbook form(kStringTallySheetName, job.doc.m_strLogoFile, FormWorkbook::Orientation::Landscape);
        WriteStringTallySheet(form, job.sheet.BuildStringTally(true, true), job.sheet);
        if (!form.Book().Save(path))
            state.SkipWithError("the pipe tally could not be saved");
    }
}
BENCHMARK(BM_StringTallyWorkbook100Joints)->Unit(benchmark::kMillisecond);

void BM_TallyBhaWorkbook40Components(benchmark::State& state) {
    TallyBenchJob job;
    const std::string path = FormWorkbook::TargetPath(job.folder, kTallyBhaFileName);
    for (auto _ : state) {
        FormWorkbook form(kTallyBhaSheetName, job.doc.m_strLogoFile);
        WriteTallyBhaSheet(form, job.sheet, job.doc.m_strBhaImagesFolder, 1, 1, 1);
        if (!form.Book().Save(path))
            state.SkipWithError("the BHA sheet could not be saved");
    }
}
BENCHMARK(BM_TallyBhaWorkbook40Components)->Unit(benchmark::kMillisecond);

void BM_WellSchematicWorkbook(benchmark::State& state) {
    TallyBenchJob job;
    const std::string path = FormWorkbook::TargetPath(job.folder, kWellSchematicFileName);
    for (auto _ : state) {
        FormWorkbook form(kWellSchematicSheetName, job.doc.m_strLogoFile);
        WriteWellSchematicSheet(form, job.sheet);
        if (!form.Book().Save(path))
            state.SkipWithError("the well schematic could not be saved");
    }
}
BENCHMARK(BM_WellSchematicWorkbook)->Unit(benchmark::kMillisecond);

void BM_LinerSchematicWorkbook(benchmark::State& state) {
    TallyBenchJob job;
    const std::string path = FormWorkbook::TargetPath(job.folder, kLinerSchematicFileName);
    for (auto _ : state) {
        FormWorkbook form(kLinerSchematicSheetName, job.doc.m_strLogoFile);
        WriteLinerSchematicSheet(form, job.sheet);
        if (!form.Book().Save(path))
            state.SkipWithError("the liner schematic could not be saved");
    }
}
BENCHMARK(BM_LinerSchematicWorkbook)->Unit(benchmark::kMillisecond);

} // namespace
