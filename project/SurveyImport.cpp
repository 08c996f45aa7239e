#include "project/SurveyImport.h"

#include "base/InputLimits.h"
#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "base/TextFields.h"
#include "base/Units.h"
#include "document/ProjectDocument.h"
#include "engines/surveys/CSurveys.h"
#include "engines/surveys/SurveyTable.h"
#include "input/SurveyComputations.h"
#include "input/SurveysPageRules.h"
#include "input/WellGeometryEdits.h"
#include "platform/grid/GridAppearance.h"
#include "platform/grid/GridClipboard.h"
#include "platform/grid/GridRows.h"
#include "platform/ui/UserInterface.h"
#include "project/GridClearing.h"
#include "project/SurveyFileReaders.h"
#include "project/SurveyImportMapping.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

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

// The SCC header's tie-on MD in the project's length unit, as the grid gets it.
std::string SurveyImportTieOnMd(const SccHeader& scc, double factor) {
    double value = 0.0;
    if (factor != 1.0 && ParseWholeDouble(scc.tieOnMD, value))
        return FormatFixed(value * factor, 2);
    return scc.tieOnMD;
}

// A number as the page takes it typed (thousands separators allowed, a sign
// only where `signedNumber`); false for anything the page would empty.
bool SurveyImportNumber(std::string text, bool signedNumber, double& value) {
    if (text.empty() || !RemoveThousandsSeparators(text) || IsFiniteNumeric(text, signedNumber) != 1)
        return false;
    value = CAtof(text);
    return true;
}

// The file rows of the chosen range that the page would take: each mapped
// value a number, inclination 0 to 180 and azimuth 0 to 360 (the raw
// readings signed), and an MD below the row kept before. Every other row is
// left out, named by its dialog row number, rather than written with emptied
// cells: a listing with a hole in it ends every calculation at the hole.
// Rows with none of the mapped values (the file's trailing empty row) are no
// rows of data and are passed over in silence.
struct SurveyImportSelection {
    std::vector<int> kept;    // table rows
    std::vector<int> leftOut; // dialog rows
    double firstMd = 0.0;     // of the first row kept
};

SurveyImportSelection SurveyImportSelectRows(const TextRows& rows, int start, int end,
                                             const std::array<int, kImportChoiceCount>& cols, bool raw,
                                             double mdBefore, int lengthUnit) {
    std::vector<int> mapped = {cols[kImportMd]};
    for (int k = raw ? kImportGx : kImportInc; k <= (raw ? kImportHz : kImportAzi); ++k)
        mapped.push_back(cols[static_cast<size_t>(k)]);
    SurveyImportSelection selection;
    for (int i = start - 1; i <= end - 1; ++i) {
        bool blank = true;
        bool taken = true;
        std::vector<double> values;
        for (size_t k = 0; k < mapped.size(); ++k) {
            const std::string text = SurveyImportField(rows, i, mapped[k]);
            blank = blank && text.empty();
            double value = 0.0;
            taken = SurveyImportNumber(text, raw && k > 0, value) && taken;
            values.push_back(value);
        }
        if (blank)
            continue;
        if (taken && !raw)
            taken = values[1] <= 180.0 && values[2] <= 360.0;
        // An MD deeper than any well is out of range as a typed one is.
        if (taken)
            taken = DepthLimitReason(FormatFixed(values[0], 2), lengthUnit).empty();
        if (taken && values[0] <= mdBefore)
            taken = false;
        if (taken) {
            if (selection.kept.empty())
                selection.firstMd = values[0];
            selection.kept.push_back(i);
            mdBefore = values[0];
        } else {
            selection.leftOut.push_back(i + 1);
        }
    }
    return selection;
}

std::string SurveyImportLeftOutWarning(const std::vector<int>& dialogRows) {
    std::string list;
    for (int row : dialogRows)
        list += (list.empty() ? "" : ", ") + FormatInt(row);
    return "Warning: " + FormatInt(static_cast<int>(dialogRows.size())) + " rows of the file not imported (rows " +
           list + "): a value missing, not a number or out of range, or an MD not below the row before";
}

std::string SurveyImportNothingMessage(int start, int end, const std::vector<int>& leftOut) {
    std::string why;
    if (leftOut.empty()) {
        why = "they hold no values in the chosen columns (blank lines, rows past the end of the file or columns "
              "the rows do not have)";
    } else {
        std::string list;
        for (int row : leftOut)
            list += (list.empty() ? "" : ", ") + FormatInt(row);
        why = (leftOut.size() == 1 ? "row " + list + " has" : "rows " + list + " have") +
              " a value missing, not a number or out of range, or an MD not below the row before, and the others "
              "are blank";
    }
    return "Nothing imported from rows " + FormatInt(start) + " to " + FormatInt(end) + " of the file: " + why +
           ". The surveys are unchanged.";
}

// The SCC header's tie-on station in grid row `g` of the raw listing.
void SurveyImportWriteTieOn(GridModel& grid, int g, const SccHeader& scc, double factor) {
    grid.SetTextMatrix(g, 1, SurveyImportTieOnMd(scc, factor));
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
    const SurveyFileForm form = SurveyFileFormFor(path, static_cast<SurveyFileForm>(filterIndex));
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

    const int start = std::max(mapping.m_nStartRow, 1);
    const int end = mapping.m_nEndRow - (scc ? 1 : 0);
    const std::array<int, kImportChoiceCount>& cols = mapping.m_columns;
    const TextRows& rows = mapping.m_table;
    const bool tieOn = raw && scc;
    double tieOnMd = 0.0;
    const bool tieOnMdRead = tieOn && ParseWholeDouble(SurveyImportTieOnMd(table.scc, factor), tieOnMd);
    const SurveyImportSelection selection =
        SurveyImportSelectRows(rows, start, end, cols, raw, tieOnMdRead ? tieOnMd : -HUGE_VAL, doc.m_nLengthUnit);
    if (selection.kept.empty()) {
        // Nothing the page could take: the listing is not emptied for it, and
        // the engineer is told, or the closed dialog would pass for an import.
        ShowMessage(SurveyImportNothingMessage(mapping.m_nStartRow, mapping.m_nEndRow, selection.leftOut));
        return;
    }
    // A listing that starts below the surface hangs from a surface station in
    // row 1, as a new listing's tie-on row: the first file row becomes a
    // station of its own instead of the tie-on at TVD 0. The raw form keeps
    // the tie-on it brings or takes the first row as it.
    const bool surface = !raw && selection.firstMd > 0.0;
    const int stationRows = static_cast<int>(selection.kept.size()) + (surface || tieOn ? 1 : 0);
    if (stationRows > kMaxSurveyRows) {
        ShowMessage("Maximum 5000 surveys, try reducing the amount of data being pasted");
        return;
    }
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

    GridModel& grid = page.m_surveyGrid;
    grid.SetRedraw(false);
    GridClearFromRow(grid, 1);
    grid.Select(1, 1);
    // The page types new stations into a blank last row: keep one when the
    // listing has room.
    grid.SetRows(stationRows + (stationRows < kMaxSurveyRows ? 2 : 1));
    int g = 1;
    if (tieOn)
        SurveyImportWriteTieOn(grid, g++, table.scc, factor);
    if (surface) {
        for (int c = 1; c <= 7; ++c)
            grid.SetTextMatrix(g, c, "0.00");
        ++g;
    }
    for (int i : selection.kept) {
        grid.SetTextMatrix(g, 1, SurveyImportField(rows, i, cols[kImportMd]));
        if (raw) {
            for (int k = kImportGx; k <= kImportHz; ++k)
                grid.SetTextMatrix(g, 2 + k - kImportGx, SurveyImportField(rows, i, cols[k]));
        } else {
            grid.SetTextMatrix(g, 2, SurveyImportField(rows, i, cols[kImportInc]));
            grid.SetTextMatrix(g, 3, SurveyImportField(rows, i, cols[kImportAzi]));
        }
        ++g;
    }
    GridRenumberRows(grid);

    SurveysPageRules rules(doc);
    const int last = grid.Rows() - 1;
    if (raw) {
        computations.CalcRawSurveyRows(1, last);
        computations.ApplyShortCollarCorrection(1, last);
        computations.ApplyQcLimitsToAllRows();
    }
    // Every value the page cannot keep (an MD deeper than any well, a
    // tie-on reading that is no number) is emptied and named.
    GridPasteReport emptied;
    emptied.top = 1;
    emptied.left = 1;
    rules.ValidateAllInputCells(&emptied);
    grid.Select(1, 1);
    computations.RecalculateFromCurrentRow();
    rules.ShadeReadOnlyColumns();
    if (raw)
        computations.ApplyQcLimitsToAllRows();
    rules.StoreGridToListing();
    grid.SetRedraw(true);
    GridAutoSizeColumns(grid);
    // The well geometry's TVDs follow the new stations now, not when its page
    // is next shown: a project saved straight after the import holds them.
    RecomputeWellGeometryTvds(doc);
    doc.m_bProjectSaved = 0;
    std::string warning;
    if (!selection.leftOut.empty())
        warning = SurveyImportLeftOutWarning(selection.leftOut);
    if (const std::string lines = GridEmptiedCellLines(grid, emptied); !lines.empty())
        warning += (warning.empty() ? "Warning: " : "\n") + std::string("Imported values not kept, their cells left empty:") + lines;
    if (!warning.empty())
        ShowMessage(warning);
}
