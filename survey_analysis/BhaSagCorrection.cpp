#include "survey_analysis/BhaSagCorrection.h"

#include "document/ProjectDocument.h"
#include "input/CalculationInputs.h"
#include "engines/surveys/BhaAnalysis.h"
#include "engines/surveys/CSurveys.h"
#include "input/SurveyComputations.h"
#include "input/SurveysPageRules.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/GridRows.h"
#include "platform/grid/KeptNumbers.h"
#include "platform/ui/UserInterface.h"
#include "survey_analysis/SurveyAnalysisBhaRows.h"

#include <algorithm>
#include <utility>

namespace {

SagResultsViewer g_sagResultsViewer;

SurveyTable& ChosenListing(SurveysPageData& page) {
    switch (page.m_nListingSelection) {
    case kWellPlanListing: return page.m_wellPlan;
    case kRawSurveysListing: return page.m_rawSurveys;
    default: return page.m_actualSurveys;
    }
}

const std::string& ListingText(const SurveyTable& table, size_t row, int col) {
    static const std::string empty;
    if (row >= table.size() || col < 0 || static_cast<size_t>(col) >= table[row].size())
        return empty;
    return table[row][static_cast<size_t>(col)];
}

} // namespace

double SagHoleSize(const GridModel& wellGeometry) {
    double holeSize = kSagNoHoleSize;
    for (int r = 1; r < wellGeometry.Rows(); ++r)
        if (wellGeometry.TextMatrix(r, kGeometryColType) == "0" && !wellGeometry.TextMatrix(r, kGeometryColMd).empty() &&
            !wellGeometry.TextMatrix(r, kGeometryColId).empty())
            holeSize = GridCellNumber(wellGeometry, r, kGeometryColId);
    return holeSize;
}

int RunBhaSagCorrection(ProjectDocument& doc) {
    SurveysPageData& page = doc.m_surveysPage;
    SurveysPageRules(doc).StoreGridToListing();

    SagInputs in;
    in.mudWeightUnit = doc.m_nMudWeightUnit;
    in.weightUnit = doc.m_nWeightUnit;
    in.lengthUnit = doc.m_nLengthUnit;
    in.diameterUnit = doc.m_nDiameterUnit;
    in.motorBendOption = doc.m_nMotorBendInBha;
    in.mudWeight = doc.m_keptNumbers.Number(doc.m_drillStringPage.m_strMudWeight);
    in.sensorOffset = doc.m_keptNumbers.Number(page.m_strSurveyOffset);
    in.doglegSeverity = doc.m_keptNumbers.Number(page.m_strSagDls);
    in.holeSize = SagHoleSize(doc.m_drillStringPage.m_wellGeometryGrid);
    if (in.holeSize == kSagNoHoleSize || in.holeSize == 0.0) {
        ShowMessage("Error: No open hole section present", kBhaAnalysisCaption);
        return 0;
    }
    in.weightOnBit = doc.m_keptNumbers.Number(doc.m_engineeringPage.m_strWobRotating);
    in.calculationType = page.m_nSagCalcTypeSelection;
    in.incStart = doc.m_keptNumbers.Number(page.m_strIncStart);
    in.incStop = doc.m_keptNumbers.Number(page.m_strIncStop);
    in.incStep = doc.m_keptNumbers.Number(page.m_strIncStep);
    in.singleInclination = doc.m_keptNumbers.Number(page.m_strSagInc);
    in.toolFace = doc.m_keptNumbers.Number(page.m_strSagToolFace);
    const bool raw = page.m_nListingSelection == kRawSurveysListing;
    in.inclinationColumn = raw ? kSagRawInclinationColumn : 2;
    in.toolFaceColumn = raw ? 17 : 8;
    SurveyTable listing = ChosenListing(page);

    BhaCallbacks callbacks;
    callbacks.notify = [](BhaNotice, const std::string& text) { ShowMessage(text, kBhaAnalysisCaption); };
    callbacks.progress = [](int done, int total) {
        UserInterface().SetProgress(total > 0 ? std::clamp(100 * done / total, 0, 100) : 0);
        if (total == 0)
            UserInterface().SetStatusText("");
    };
    // Results of the run before are not this run's, whatever becomes of it.
    ForgetCalculationInputs(doc, CalculationKind::Sag);
    SagResults results;
    CSurveys surveys;
    int written = surveys.RunSagCorrection(in, listing, ReadSurveyAnalysisBhaRows(doc), callbacks, &results);
    if (written == 1 && !WriteSagFiles(results, doc.m_strSagResults, doc.m_strSagGraphResults))
        written = 0;

    if (raw) {
        // The corrected raw listing is project data the next save must keep.
        if (page.m_rawSurveys != listing)
            doc.m_bProjectSaved = 0;
        page.m_rawSurveys = listing;
        // The grid shows the raw listing it was just stored from; the tie-on
        // row keeps its own cells.
        GridModel& grid = page.m_surveyGrid;
        if (page.m_nCurrentListing == kRawSurveysListing)
            for (size_t j = 2; j < listing.size() && j < static_cast<size_t>(grid.Rows()); ++j)
                for (int col : {kSagRawCorrectedColumn, kSagRawDeltaColumn})
                    if (col < grid.Cols())
                        grid.SetTextMatrix(static_cast<int>(j), col, ListingText(listing, j, col));
    }
    SurveyComputations(doc).ApplyQcLimitsToAllRows();
    // Recorded after the corrected inclinations went back into the raw
    // listing: the project as this run left it is what its results match.
    if (written == 1)
        RecordCalculationInputs(doc, CalculationKind::Sag);
    return written;
}

bool ReadSagResultsContent(const ProjectDocument& doc, SagResultsContent& content) {
    if (!ReadSagFiles(doc.m_strSagResults, doc.m_strSagGraphResults, content.tables))
        return false;
    content.exportFolder = doc.m_strLastFolder;
    content.logoFile = doc.m_strLogoFile;
    content.imagePath = doc.m_strSagBmp;
    content.lengthUnit = doc.m_nLengthUnit;
    content.diameterUnit = doc.m_nDiameterUnit;
    content.staleNote = StaleNoteForResultsFile(doc, doc.m_strSagResults);
    return true;
}

bool OnBhaSagResults(ProjectDocument& doc) {
    SagResultsContent content;
    if (!ReadSagResultsContent(doc, content))
        return false;
    if (g_sagResultsViewer)
        g_sagResultsViewer(doc, content);
    return true;
}

SagResultsViewer SetSagResultsViewer(SagResultsViewer viewer) {
    return std::exchange(g_sagResultsViewer, std::move(viewer));
}
