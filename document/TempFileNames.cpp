#include "document/TempFileNames.h"

#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"

#include <cstdio>

namespace {

using TempFileMember = std::string ProjectDocument::*;

// The buckling table shares its default name with the multi-station analysis
// data, so it gets a stem of its own. The stem must not end in a digit: with
// the slot appended, "X2" + "0" would be the same file as "X" + "20".
constexpr const char* kTempBucklingTableStem = "Buckling_Table";

// Every results-file member with the stem of its default name (the
// document's initial value up to its first "."), in the order their paths
// are formed. The stems stand here rather than being cut from a default
// document at run time: building one costs a megabyte of fresh memory at
// start-up.
struct TempResultsFile {
    TempFileMember member;
    const char* stem;
};
const TempResultsFile kTempResultsFiles[] = {
    {&ProjectDocument::m_strHydResults, "Hyd_Results"},
    {&ProjectDocument::m_strHydDiagResults, "Hyd_Diag_Results"},
    {&ProjectDocument::m_strSppResults, "SPP_Results"},
    {&ProjectDocument::m_strEcdResults, "ECD_Results"},
    {&ProjectDocument::m_strSsResults, "SS_Results"},
    {&ProjectDocument::m_strEcdSsResults, "ECD_SS_Results"},
    {&ProjectDocument::m_strMagSpacingResults, "Mag_Spacing_Results"},
    {&ProjectDocument::m_strSagResults, "SAG_Results"},
    {&ProjectDocument::m_strSagGraphResults, "SAG_Graph_Results"},
    {&ProjectDocument::m_strTndHlResults, "TND_HL_Results"},
    {&ProjectDocument::m_strTndTqResults, "TND_TQ_Results"},
    {&ProjectDocument::m_strTndCombHlSsResults, "TND_COMB_HL_SS_Results"},
    {&ProjectDocument::m_strTndCombTqSsResults, "TND_COMB_TQ_SS_Results"},
    {&ProjectDocument::m_strTndCombHlResults, "TND_COMB_HL_Results"},
    {&ProjectDocument::m_strTndCombTqResults, "TND_COMB_TQ_Results"},
    {&ProjectDocument::m_strTndHlOffBtmSsResults, "TND_HL_OFF_BTM_SS_Results"},
    {&ProjectDocument::m_strTndHlOnBtmSsResults, "TND_HL_ON_BTM_SS_Results"},
    {&ProjectDocument::m_strTndTqSsResults, "TND_TQ_SS_Results"},
    {&ProjectDocument::m_strTndSfResults, "TND_SF_Results"},
    {&ProjectDocument::m_strTndStretchResults, "TND_STRETCH_Results"},
    {&ProjectDocument::m_strTndWrapsResults, "TND_WRAPS_Results"},
    {&ProjectDocument::m_strTndApOpResults, "TND_AP_OP_Results"},
    {&ProjectDocument::m_strTndApOpSsResults, "TND_AP_OP_SS_Results"},
    {&ProjectDocument::m_strTndApWobResults, "TND_AP_WOB_Results"},
    {&ProjectDocument::m_strTndApWobSsResults, "TND_AP_WOB_SS_Results"},
    {&ProjectDocument::m_strHoleCleaningResults, "HOLE_CLEANING_Results"},
    {&ProjectDocument::m_strCasingWearResults, "CASING_WEAR_Results"},
    {&ProjectDocument::m_strTndParametersResults, "TND_PARAMETERS_Results"},
    {&ProjectDocument::m_strTndExpandLinersResults, "TND_EXPAND_LINERS_Results"},
    {&ProjectDocument::m_strFatigueResults, "FATIGUE_Results"},
    {&ProjectDocument::m_strSurveyData, "Survey_Data"},
    {&ProjectDocument::m_strPresureGradData, "Presure_Grad_Data"},
    {&ProjectDocument::m_strStandoffData, "Standoff_Data"},
    {&ProjectDocument::m_strMsaData, "MSA_Data"},
    {&ProjectDocument::m_strMsaData2, kTempBucklingTableStem},
    {&ProjectDocument::m_strContactTimeResults, "contactTimeResults"},
    {&ProjectDocument::m_strContactTimeBmp, "contactTime"},
    {&ProjectDocument::m_strKtFile, "KT"},
    {&ProjectDocument::m_strBhaAnFile, "BHA_An"},
    {&ProjectDocument::m_strCasingLoads, "Casing_Loads"},
};

struct TempChartImage {
    TempFileMember member;
    const char* fileName;
};

const TempChartImage kTempChartImages[] = {
    {&ProjectDocument::m_strStandoffBmp, "Standoff.bmp"},
    {&ProjectDocument::m_strStandoff2Bmp, "standOff2.bmp"},
    {&ProjectDocument::m_strSppBmp, "SPP.bmp"},
    {&ProjectDocument::m_strEcdBmp, "ECD.bmp"},
    {&ProjectDocument::m_strSsBmp, "SS.bmp"},
    {&ProjectDocument::m_strCciBmp, "CCI.bmp"},
    {&ProjectDocument::m_strAvBmp, "AV.bmp"},
    {&ProjectDocument::m_strCuttingsBmp, "CUTTINGS.bmp"},
    {&ProjectDocument::m_strPlanBmp, "PLAN.bmp"},
    {&ProjectDocument::m_strSectBmp, "SECT.bmp"},
    {&ProjectDocument::m_strHlBmp, "HL.bmp"},
    {&ProjectDocument::m_strTenOffBmp, "TEN_OFF.bmp"},
    {&ProjectDocument::m_strTenOnBmp, "TEN_ON.bmp"},
    {&ProjectDocument::m_strTqBmp, "TQ.bmp"},
    {&ProjectDocument::m_strTqssBmp, "TQSS.bmp"},
    {&ProjectDocument::m_strCombhlBmp, "COMBHL.bmp"},
    {&ProjectDocument::m_strCombtqBmp, "COMBTQ.bmp"},
    {&ProjectDocument::m_strStretchBmp, "STRETCH.bmp"},
    {&ProjectDocument::m_strWrapsBmp, "WRAPS.bmp"},
    {&ProjectDocument::m_strSfBmp, "SF.bmp"},
    {&ProjectDocument::m_strAppwobBmp, "APPWOB.bmp"},
    {&ProjectDocument::m_strAppwobssBmp, "APPWOBSS.bmp"},
    {&ProjectDocument::m_strAppopBmp, "APPOP.bmp"},
    {&ProjectDocument::m_strAppopssBmp, "APPOPSS.bmp"},
    {&ProjectDocument::m_strSagBmp, "SAG.bmp"},
    {&ProjectDocument::m_strNmBmp, "NM.bmp"},
    {&ProjectDocument::m_strMinFlowBmp, "MIN_FLOW.bmp"},
    {&ProjectDocument::m_strCasingWearBmp, "CASING_WEAR.bmp"},
    {&ProjectDocument::m_strFatigueBmp, "FATIGUE.bmp"},
    {&ProjectDocument::m_strPressureBmp, "PRESSURE.bmp"},
    {&ProjectDocument::m_strBhaAnBmp, "BHAAn.bmp"},
    {&ProjectDocument::m_strDoglegBmp, "Dogleg.bmp"},
};

void TempFileRemoveTwice(const std::string& path) {
    if (path.empty())
        return;
    if (std::remove(path.c_str()) != 0)
        std::remove(path.c_str());
}

} // namespace

void FormTempFilePaths(ProjectDocument& doc) {
    // Stems come from the default names, so forming the paths again (or a
    // temporary folder with a "." in it) cannot spoil them.
    const std::string slot = FormatInt(doc.m_nInstanceSlot);
    for (const TempResultsFile& file : kTempResultsFiles)
        doc.*file.member = doc.m_strTempFolder + file.stem + slot + ".txt";
    for (const TempChartImage& image : kTempChartImages)
        doc.*image.member = doc.m_strTempFolder + image.fileName;
}

// The jar placement report's chart pictures (pump open force, neutral point,
// jarring up, jarring down), which its report names itself.
const char* const kJarChartPictures[] = {"po.bmp", "np.bmp", "ju.bmp", "jd.bmp"};

std::string CementingChartPicturePath(const ProjectDocument& doc, int chart) {
    return doc.m_strTempFolder + "g" + FormatInt(chart) + ".bmp";
}

std::string MsaChartPicturePath(const ProjectDocument& doc, int chart) {
    return doc.m_strTempFolder + "MSAchart" + FormatInt(chart) + ".bmp";
}

std::string StressChartDataPath(const ProjectDocument& doc) { return doc.m_strTempFolder + "temp.xls"; }

std::string StressChartPicturePath(const ProjectDocument& doc) { return doc.m_strTempFolder + "temp.bmp"; }

std::vector<std::string> TempResultsAndPictures(const ProjectDocument& doc) {
    std::vector<std::string> paths;
    // Nothing is formed yet (a document that never took a slot): its members
    // still hold bare names, which would name files in the working folder.
    if (doc.m_strTempFolder.empty())
        return paths;
    for (const TempResultsFile& file : kTempResultsFiles)
        paths.push_back(doc.*file.member);
    // A chart picture is written as a bitmap and, for the PDF pages, as a
    // JPEG of the same name beside it.
    const auto addPicture = [&paths](const std::string& bitmap) {
        paths.push_back(bitmap);
        paths.push_back(bitmap.substr(0, bitmap.size() - 3) + "jpg");
    };
    for (const TempChartImage& image : kTempChartImages)
        addPicture(doc.*image.member);
    for (int chart = 1; chart <= kCementingChartPictures; ++chart)
        addPicture(CementingChartPicturePath(doc, chart));
    for (int chart = 1; chart <= kMsaChartPictures; ++chart)
        addPicture(MsaChartPicturePath(doc, chart));
    for (const char* picture : kJarChartPictures)
        addPicture(doc.m_strTempFolder + picture);
    paths.push_back(StressChartDataPath(doc));
    addPicture(StressChartPicturePath(doc));
    return paths;
}

void DeleteTempResults(const ProjectDocument& doc) {
    for (const std::string& path : TempResultsAndPictures(doc))
        TempFileRemoveTwice(path);
}
