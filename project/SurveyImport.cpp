#include "project/SurveyImport.h"

#include "base/LocaleFreeNumbers.h"
#include "base/TextFields.h"
#include "base/Units.h"
#include "document/ProjectDocument.h"
#include "engines/surveys/CSurveys.h"
#include "engines/surveys/SurveyTable.h"
#include "input/SurveyComputations.h"
#include "input/SurveysPageRules.h"
#include "platform/grid/GridAppearance.h"
#include "platform/grid/GridRows.h"
#include "platform/ui/UserInterface.h"
#include "project/GridClearing.h"
#include "project/SurveyFileReaders.h"
#include "project/SurveyImportMapping.h"

#include <algorithm>
#include <utility>

namespace {

// Lengths of a survey-tool file (metres) in the project's length unit.
double SurveyImportLengthFactor(int lengthUnit) {
    switch (lengthUnit) {
    case 1:
        return Units::kFeetPerMetre;
    case 2:
        return Units::kUsSurveyFeetPerMetre;
    default:
        return 1.0;
    }
}

// The field `column` (1-based, -1 unmapped) of a table row, without blanks around it.
std::string SurveyImportField(const TextRows& table, int row, int column) {
    return column < 1 ? std::string() : TrimBlanks(TextRowsCell(table, row, column - 1));
}

bool SurveyImportRowBlank(const GridModel& grid, int row) {
    for (int c = 1; c < grid.Cols(); ++c)
        if (!grid.TextMatrix(row, c).empty())
            return false;
    return true;
}

// The SCC header's tie-on station in grid row `g` of the raw listing.
void SurveyImportWriteTieOn(GridModel& grid, int g, const SccHeader& scc, double factor) {
    std::string md = scc.tieOnMD;
    double value = 0.0;
    if (factor != 1.0 && ParseWholeDouble(md, value))
        md = FormatFixed(value * factor, 2);
    grid.SetTextMatrix(g, 1, md);
    grid.SetTextMatrix(g, 8, scc.tieOnInc);
    grid.SetTextMatrix(g, 9, scc.tieOnAzi);
    grid.SetTextMatrix(g, 20, scc.tieOnTVD);
    grid.SetTextMatrix(g, 21, scc.tieOnNS);
    grid.SetTextMatrix(g, 22, scc.tieOnEW);
    grid.SetTextMatrix(g, 23, scc.tieOnVS);
}

} // namespace

void ImportSurveyFile(ProjectDocument& doc, const SurveyImportDialog& runDialog) {
    int filterIndex = 0;
    const std::string path =
        UserInterface().AskOpenFileName("Open Survey File", kSurveyImportFilter, doc.m_strLastFolder, &filterIndex);
    if (path.empty() || filterIndex < 1 || filterIndex > static_cast<int>(SurveyFileForm::Las))
        return;
    const auto form = static_cast<SurveyFileForm>(filterIndex);
    const bool scc = form == SurveyFileForm::NavigatorScc;
    const double factor = SurveyImportLengthFactor(doc.m_nLengthUnit);

    SurveyImportTable table;
    std::string error;
    if (!ReadSurveyFile(form, path, factor, table, error)) {
        ShowMessage(error);
        return;
    }

    SurveysPageData& page = doc.m_surveysPage;
    const int listing = std::clamp(page.m_nListingSelection, 0, 2);
    const bool raw = listing == kRawSurveysListing;
    std::array<int, kImportChoiceCount> choices{};
    std::copy_n(doc.m_nImportColumns.begin(), kImportChoiceCount, choices.begin());
    // The dialog takes the table over; the rows are copied from it afterwards.
    SurveyImportMapping mapping(std::move(table.rows), table.n + 1, listing, choices,
                                doc.m_nImportColumns[kImportChoiceCount], scc ? 1 : 0);
    mapping.OnInitDialog();
    if (runDialog)
        runDialog(mapping);
    else
        mapping.OnCancelButton();
    if (mapping.m_bCancelled == 1 || !mapping.m_bImported)
        return;
    if (ShowMessage(kSurveyImportOverwriteWarning, kProductCaption, MessageButtons::OkCancel) != IDOK)
        return;

    // Accepted: from here on the project changes, all of it together.
    std::copy_n(mapping.m_columns.begin(), kImportChoiceCount, doc.m_nImportColumns.begin());
    doc.m_nImportColumns[kImportChoiceCount] = mapping.m_nStartRow;
    SurveyComputations computations(doc);
    if (table.hasSccHeader) {
        page.m_strTotalFieldRef = table.scc.totalFieldRef;
        page.m_strDipRef = table.scc.dipRef;
        page.m_strDeclination = table.scc.declination;
        page.m_strGridConvergence = table.scc.gridConvergence;
        page.m_strVsAzimuth = table.scc.vsAzimuth;
        computations.UpdateTotalAzimuthCorrection();
    }
    SurveyTable& stored = listing == kWellPlanListing ? page.m_wellPlan
                          : raw                       ? page.m_rawSurveys
                                                      : page.m_actualSurveys;
    stored.clear();

    const int start = std::max(mapping.m_nStartRow, 1);
    const int end = mapping.m_nEndRow - (scc ? 1 : 0);
    GridModel& grid = page.m_surveyGrid;
    grid.SetRedraw(false);
    GridClearFromRow(grid, 1);
    grid.Select(1, 1);
    grid.SetRows(std::max(end - start + 2 + (scc ? 1 : 0), 2));
    const std::array<int, kImportChoiceCount>& cols = mapping.m_columns;
    const TextRows& rows = mapping.m_table;
    int g = 1;
    for (int i = start - 1; i <= end - 1; ++i) {
        if (raw && scc && g == 1) {
            SurveyImportWriteTieOn(grid, g, table.scc, factor);
            ++g;
        }
        if (g >= grid.Rows())
            grid.SetRows(g + 1);
        if (raw) {
            grid.SetTextMatrix(g, 1, SurveyImportField(rows, i, cols[kImportMd]));
            for (int k = kImportGx; k <= kImportHz; ++k)
                grid.SetTextMatrix(g, 2 + k - kImportGx, SurveyImportField(rows, i, cols[k]));
        } else {
            grid.SetTextMatrix(g, 1, SurveyImportField(rows, i, cols[kImportMd]));
            grid.SetTextMatrix(g, 2, SurveyImportField(rows, i, cols[kImportInc]));
            grid.SetTextMatrix(g, 3, SurveyImportField(rows, i, cols[kImportAzi]));
        }
        ++g;
    }
    // The page types new stations into a blank last row: keep one when the
    // chosen range ended on a station and the listing has room.
    if (!SurveyImportRowBlank(grid, grid.Rows() - 1) && grid.Rows() <= kMaxSurveyRows)
        grid.SetRows(grid.Rows() + 1);
    GridRenumberRows(grid);

    SurveysPageRules rules(doc);
    const int last = grid.Rows() - 1;
    if (raw) {
        computations.CalcRawSurveyRows(1, last);
        computations.ApplyShortCollarCorrection(1, last);
        computations.ApplyQcLimitsToAllRows();
    }
    rules.ValidateAllInputCells();
    grid.Select(1, 1);
    computations.RecalculateFromCurrentRow();
    rules.ShadeReadOnlyColumns();
    if (raw)
        computations.ApplyQcLimitsToAllRows();
    rules.StoreGridToListing();
    grid.SetRedraw(true);
    GridAutoSizeColumns(grid);
    doc.m_bProjectSaved = 0;
}
