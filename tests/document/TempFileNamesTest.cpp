#include "document/TempFileNames.h"

#include "document/ProjectDocument.h"
#include "tests/support/Fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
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

TEST(TempFileNames, GetFileStemCutsAtTheFirstPoint) {
    const struct {
        const char* name;
        const char* stem;
    } cases[] = {{"Hyd_Results.xls", "Hyd_Results"}, {"KT.txt", "KT"}, {"a.b.c", "a"}, {"NoPoint", "NoPoint"},
                 {"", ""}, {".xls", ""}};
    for (const auto& c : cases) {
        std::string stem = "left over";
        GetFileStem(stem, c.name);
        EXPECT_EQ(stem, c.stem) << c.name;
    }
}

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
        std::string stem;
        GetFileStem(stem, defaults[i]);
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

TEST(TempFileNames, DeletionListsRemoveExactlyTheirFiles) {
    const struct {
        const char* what;
        void (*erase)(const ProjectDocument&);
        std::set<std::string> left;
    } cases[] = {
        {"new run", DeleteTempResults,
         {// results files a new run keeps
          "TND_HL_Results2.txt", "contactTime2.txt", "KT2.txt", "BHA_An2.txt", "Casing_Loads2.txt",
          // every chart image
          "Standoff.bmp", "standOff2.bmp", "SPP.bmp", "ECD.bmp", "SS.bmp", "CCI.bmp", "AV.bmp", "CUTTINGS.bmp",
          "PLAN.bmp", "SECT.bmp", "HL.bmp", "TEN_OFF.bmp", "TEN_ON.bmp", "TQ.bmp", "TQSS.bmp", "COMBHL.bmp",
          "COMBTQ.bmp", "STRETCH.bmp", "WRAPS.bmp", "SF.bmp", "APPWOB.bmp", "APPWOBSS.bmp", "APPOP.bmp",
          "APPOPSS.bmp", "SAG.bmp", "NM.bmp", "MIN_FLOW.bmp", "CASING_WEAR.bmp", "FATIGUE.bmp", "PRESSURE.bmp",
          "BHAAn.bmp", "Dogleg.bmp",
          // another copy's file and a file of the user
          "SPP_Results3.txt", "notes.txt"}},
        {"close",
         [](const ProjectDocument& doc) {
             DeleteTempFilesOnClose(doc);
             DeleteTempResults(doc);
         },
         {"contactTime2.txt", "KT2.txt", "BHA_An2.txt", "Casing_Loads2.txt", "BHAAn.bmp", "SPP_Results3.txt",
          "notes.txt"}},
    };
    for (const auto& c : cases) {
        ScratchFolder folder;
        DocumentWithPaths formed(folder.Path().string() + "/", 2);
        const ProjectDocument& doc = formed.doc;
        for (const std::string& path : AllTempPaths(doc))
            WriteWholeFile(path, "x");
        WriteWholeFile(folder.File("SPP_Results3.txt"), "x");
        WriteWholeFile(folder.File("notes.txt"), "x");
        c.erase(doc);
        EXPECT_EQ(FilesIn(folder), c.left) << c.what;
    }
}

TEST(TempFileNames, ExitDeletesOnlyTheHydraulicsResults) {
    ScratchFolder folder;
    DocumentWithPaths formed(folder.Path().string() + "/", 0);
    const ProjectDocument& doc = formed.doc;
    const std::vector<std::string> paths = AllTempPaths(doc);
    for (const std::string& path : paths)
        WriteWholeFile(path, "x");
    DeleteTempFilesOnExit(doc);
    const std::set<std::string> gone = {"ECD_Results0.txt", "SPP_Results0.txt", "SS_Results0.txt",
                                        "Hyd_Diag_Results0.txt", "Hyd_Results0.txt"};
    const std::set<std::string> left = FilesIn(folder);
    EXPECT_EQ(left.size(), paths.size() - gone.size());
    for (const std::string& name : gone)
        EXPECT_EQ(left.count(name), 0u) << name;
}

TEST(TempFileNames, DeletingMissingFilesIsQuiet) {
    ScratchFolder folder;
    DocumentWithPaths formed(folder.Path().string() + "/", 0);
    const ProjectDocument& doc = formed.doc;
    DeleteTempFilesOnClose(doc);
    DeleteTempFilesOnExit(doc);
    EXPECT_TRUE(FilesIn(folder).empty());
}
