#include "document/TempFileNames.h"

#include "document/ProjectDocument.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string TempFileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

std::set<std::string> FilesIn(const ScratchFolder& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        names.insert(entry.path().filename().string());
    return names;
}

// Every results-file and chart-image path of a document whose paths are formed.
std::vector<std::string> AllTempPaths(const ProjectDocument& d) {
    return {d.m_strHydResults, d.m_strHydDiagResults, d.m_strSppResults, d.m_strEcdResults, d.m_strSsResults,
            d.m_strEcdSsResults, d.m_strMagSpacingResults, d.m_strSagResults, d.m_strSagGraphResults,
            d.m_strTndHlResults, d.m_strTndTqResults, d.m_strTndCombHlSsResults, d.m_strTndCombTqSsResults,
            d.m_strTndCombHlResults, d.m_strTndCombTqResults, d.m_strTndHlOffBtmSsResults,
            d.m_strTndHlOnBtmSsResults, d.m_strTndTqSsResults, d.m_strTndSfResults, d.m_strTndStretchResults,
            d.m_strTndWrapsResults, d.m_strTndApOpResults, d.m_strTndApOpSsResults, d.m_strTndApWobResults,
            d.m_strTndApWobSsResults, d.m_strHoleCleaningResults, d.m_strCasingWearResults,
            d.m_strTndParametersResults, d.m_strTndExpandLinersResults, d.m_strFatigueResults, d.m_strSurveyData,
            d.m_strPresureGradData, d.m_strStandoffData, d.m_strMsaData, d.m_strMsaData2,
            d.m_strContactTimeResults, d.m_strContactTimeBmp, d.m_strKtFile, d.m_strBhaAnFile, d.m_strCasingLoads,
            d.m_strStandoffBmp, d.m_strStandoff2Bmp, d.m_strSppBmp, d.m_strEcdBmp, d.m_strSsBmp, d.m_strCciBmp,
            d.m_strAvBmp, d.m_strCuttingsBmp, d.m_strPlanBmp, d.m_strSectBmp, d.m_strHlBmp, d.m_strTenOffBmp,
            d.m_strTenOnBmp, d.m_strTqBmp, d.m_strTqssBmp, d.m_strCombhlBmp, d.m_strCombtqBmp, d.m_strStretchBmp,
            d.m_strWrapsBmp, d.m_strSfBmp, d.m_strAppwobBmp, d.m_strAppwobssBmp, d.m_strAppopBmp,
            d.m_strAppopssBmp, d.m_strSagBmp, d.m_strNmBmp, d.m_strMinFlowBmp, d.m_strCasingWearBmp,
            d.m_strFatigueBmp, d.m_strPressureBmp, d.m_strBhaAnBmp, d.m_strDoglegBmp};
}

// A document whose paths are formed for `folder` and `slot`.
struct DocumentWithPaths {
    DocumentWithPaths(const std::string& folder, int slot) {
        doc.m_strTempFolder = folder;
        doc.m_nInstanceSlot = slot;
        FormTempFilePaths(doc);
    }
    ProjectDocument doc;
};

} // namespace

TEST(TempFileNames, ResultsFilesCarryTheSlotAndChartImagesDoNot) {
    DocumentWithPaths formed("/run/user/1000/zevuzaEngineering/", 0);
    const ProjectDocument& doc = formed.doc;
    const struct {
        const std::string& path;
        const char* expected;
    } cases[] = {
        {doc.m_strSppResults, "SPP_Results0.txt"},
        {doc.m_strHydResults, "Hyd_Results0.txt"},
        {doc.m_strTndHlOffBtmSsResults, "TND_HL_OFF_BTM_SS_Results0.txt"},
        {doc.m_strMsaData, "MSA_Data0.txt"},
        {doc.m_strContactTimeBmp, "contactTime0.txt"},
        {doc.m_strKtFile, "KT0.txt"},
        {doc.m_strCasingLoads, "Casing_Loads0.txt"},
        {doc.m_strStandoff2Bmp, "standOff2.bmp"},
        {doc.m_strMinFlowBmp, "MIN_FLOW.bmp"},
        {doc.m_strBhaAnBmp, "BHAAn.bmp"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.path, std::string("/run/user/1000/zevuzaEngineering/") + c.expected);
    EXPECT_EQ(TempFileName(DocumentWithPaths("/tmp/z/", 17).doc.m_strSppResults), "SPP_Results17.txt");
}

TEST(TempFileNames, EveryPathIsDistinctAndNoSlotsFilesMeetAnothers) {
    // Copies in slots 0..99 share one folder: no two of their files may be
    // one file (a stem ending in a digit would make "X2"+"0" equal "X"+"20").
    std::set<std::string> chartImages;
    std::set<std::string> results;
    for (int slot = 0; slot < 100; ++slot) {
        const std::vector<std::string> paths = AllTempPaths(DocumentWithPaths("/t/", slot).doc);
        ASSERT_EQ(paths.size(), 72u);
        std::set<std::string> own(paths.begin(), paths.end());
        EXPECT_EQ(own.size(), paths.size()) << "slot " << slot;
        for (size_t i = 0; i < 40; ++i)
            EXPECT_TRUE(results.insert(paths[i]).second) << paths[i];
        chartImages.insert(paths.begin() + 40, paths.end());
    }
    EXPECT_EQ(chartImages.size(), 32u); // shared by every copy
}

TEST(TempFileNames, ResultsFilesAreNamedAfterTheDocumentsDefaultNames) {
    // A results file is its default name up to the first "." with the slot
    // and ".txt"; only the buckling table, whose default name is the
    // multi-station data's, has a stem of its own.
    const std::vector<std::string> defaults = AllTempPaths(ProjectDocument());
    const std::vector<std::string> formed = AllTempPaths(DocumentWithPaths("/t/", 5).doc);
    for (size_t i = 0; i < 40; ++i) {
        std::string stem = defaults[i].substr(0, defaults[i].find('.'));
        if (i == 34) // the buckling table
            stem = "Buckling_Table";
        EXPECT_EQ(formed[i], "/t/" + stem + "5.txt") << defaults[i];
    }
}

TEST(TempFileNames, FormingThePathsAgainGivesTheSamePaths) {
    DocumentWithPaths formed("/home/a.b/tmp/", 3);
    ProjectDocument& doc = formed.doc;
    const std::vector<std::string> first = AllTempPaths(doc);
    FormTempFilePaths(doc);
    EXPECT_EQ(AllTempPaths(doc), first);
    EXPECT_EQ(doc.m_strSppResults, "/home/a.b/tmp/SPP_Results3.txt");
}

TEST(TempFileNames, EveryResultsFileAndChartPictureOfTheCopyGoes) {
    // A new or opened project, File > Exit and closing the window all leave
    // nothing of the runs before: a hookload table of the last job, found by
    // the next project or the next session in this slot, would be shown as
    // its own.
    ScratchFolder folder;
    DocumentWithPaths formed(folder.Path().string() + "/", 2);
    const ProjectDocument& doc = formed.doc;
    for (const std::string& path : AllTempPaths(doc))
        WriteWholeFile(path, "x");
    // The pictures each chart, report and window writes beside them.
    for (const char* name : {"HL.jpg", "SPP.jpg", "BHAAn.jpg", "g1.bmp", "g2.bmp", "g3.bmp", "MSAchart1.bmp",
                             "MSAchart8.bmp", "po.bmp", "np.bmp", "ju.bmp", "jd.bmp", "temp.xls", "temp.bmp",
                             "temp.jpg"})
        WriteWholeFile(folder.File(name), "x");
    // Another copy's results, a file of the user's and the slot's lock stay.
    for (const char* name : {"SPP_Results3.txt", "TND_HL_Results3.txt", "notes.txt", "slot2.lock"})
        WriteWholeFile(folder.File(name), "x");
    DeleteTempResults(doc);
    EXPECT_EQ(FilesIn(folder), (std::set<std::string>{"SPP_Results3.txt", "TND_HL_Results3.txt", "notes.txt",
                                                       "slot2.lock"}));
}

TEST(TempFileNames, TheListNamesEveryPictureOnceBesideItsJpeg) {
    DocumentWithPaths formed("/t/", 0);
    const std::vector<std::string> list = TempResultsAndPictures(formed.doc);
    const std::set<std::string> distinct(list.begin(), list.end());
    EXPECT_EQ(distinct.size(), list.size());
    for (const std::string& path : AllTempPaths(formed.doc))
        EXPECT_EQ(distinct.count(path), 1u) << path;
    const struct {
        std::string path;
        const char* name;
    } named[] = {{CementingChartPicturePath(formed.doc, 1), "g1.bmp"},
                 {CementingChartPicturePath(formed.doc, 3), "g3.bmp"},
                 {MsaChartPicturePath(formed.doc, 1), "MSAchart1.bmp"},
                 {MsaChartPicturePath(formed.doc, 8), "MSAchart8.bmp"},
                 {StressChartDataPath(formed.doc), "temp.xls"},
                 {StressChartPicturePath(formed.doc), "temp.bmp"}};
    for (const auto& n : named) {
        EXPECT_EQ(n.path, std::string("/t/") + n.name);
        EXPECT_EQ(distinct.count(n.path), 1u) << n.name;
    }
    for (const char* jpeg : {"/t/HL.jpg", "/t/MSAchart8.jpg", "/t/g2.jpg", "/t/temp.jpg", "/t/jd.jpg"})
        EXPECT_EQ(distinct.count(jpeg), 1u) << jpeg;
    // A document without a temporary folder names nothing: its bare default
    // names would be files of the working folder.
    EXPECT_TRUE(TempResultsAndPictures(ProjectDocument()).empty());
}

// Deleting the results of a copy whose files are partly gone (never
// written, or removed by another program) deletes those there and asks or
// tells nothing: the scripted responder fails on any message box.
TEST(TempFileNames, DeletingMissingFilesIsQuiet) {
    TestUserInterface ui;
    ScratchFolder folder;
    DocumentWithPaths formed(folder.Path().string() + "/", 0);
    const ProjectDocument& doc = formed.doc;
    DeleteTempResults(doc); // every file missing
    WriteWholeFile(doc.m_strHydResults, "results");
    WriteWholeFile(doc.m_strSppResults, "results");
    DeleteTempResults(doc); // two there, the rest missing
    EXPECT_TRUE(FilesIn(folder).empty());
    ui.VerifyAllUsed();
}

namespace {

// The texts of every source file of the program (not its tests, fuzzing
// harnesses or benchmarks), by path from the source folder.
std::vector<std::pair<std::string, std::string>> ProgramSources() {
    namespace fs = std::filesystem;
    const fs::path root(ZZ_SOURCE_DIR);
    std::vector<std::pair<std::string, std::string>> sources;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string relative = fs::relative(it->path(), root).string();
        if (it->is_directory()) {
            const std::string name = it->path().filename().string();
            if (it.depth() == 0 && (name == "tests" || name == "fuzz" || name == "bench" || name.rfind("build", 0) == 0 ||
                                    name.front() == '.'))
                it.disable_recursion_pending();
            continue;
        }
        const std::string ext = it->path().extension().string();
        if (ext == ".cpp" || ext == ".h")
            sources.emplace_back(relative, ReadWholeFile(it->path().string()));
    }
    return sources;
}

} // namespace

TEST(TempFileNames, EveryFileTheProgramNamesInTheTemporaryFolderIsInTheList) {
    // A writer that names a results file or picture of its own in the
    // temporary folder, past the list, would leave it there for the next
    // project or session to show as its own. So every name the sources join
    // to the temporary folder, and every picture name they hold, is one the
    // list clears, or a report the engineer opens (each report removes and
    // writes its own file anew) or a picture the program ships.
    DocumentWithPaths formed("/t/", 0);
    std::set<std::string> listed;
    for (const std::string& path : TempResultsAndPictures(formed.doc))
        listed.insert(path.substr(3));
    const auto inList = [&listed](const std::string& name) {
        // A results member's default name ("contactTime.bmp") stands for its
        // file with the slot ("contactTime0.txt").
        return listed.count(name) == 1 || listed.count(name.substr(0, name.find('.')) + "0.txt") == 1;
    };
    const std::set<std::string> reports = {"Cementing Results.pdf", "Cementing Report.xlsx", "Cementing_Data.xlsx",
                                           "msaReport.pdf",         "MSA.xlsx",              "Engineering_Report.pdf",
                                           "Engineering_Report.xlsx", "pulledFiles.zip",    "vraxSQL.json",
                                           "engineeringUpdate/"};
    const std::set<std::string> shipped = {"Vertical Well.bmp"};
    const std::regex joined(R"(m_strTempFolder\s*\+\s*"([^"]+)\")");
    const std::regex picture(R"("([A-Za-z0-9_ ]+\.(bmp|jpg|png))\")");
    int joinedNames = 0;
    for (const auto& [path, text] : ProgramSources()) {
        if (path == "document/TempFileNames.cpp")
            continue; // the list itself, which forms its names from parts
        for (std::sregex_iterator m(text.begin(), text.end(), joined), end; m != end; ++m) {
            ++joinedNames;
            const std::string name = (*m)[1];
            EXPECT_TRUE(inList(name) || reports.count(name) == 1) << path << ": " << name;
        }
        for (std::sregex_iterator m(text.begin(), text.end(), picture), end; m != end; ++m) {
            const std::string name = (*m)[1];
            EXPECT_TRUE(inList(name) || shipped.count(name) == 1) << path << ": " << name;
        }
    }
    EXPECT_GT(joinedNames, 0) << "the sources were read";
}
