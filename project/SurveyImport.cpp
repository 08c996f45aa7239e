#include "project/SurveyImport.h"

#include "base/CurveUnits.h"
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
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The quantities' names as the mapping row shows them, in choice order.
const std::array<std::string, kImportChoiceCount> kSurveyImportChoiceNames{"MD", "INC", "AZI", "GX", "GY",
                                                                           "GZ", "HX",  "HY",  "HZ"};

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
// left out, named by its dialog row number with its reason, rather than
// written with emptied cells: a listing with a hole in it ends every
// calculation at the hole. Rows with none of the mapped values (the file's
// trailing empty row) are no rows of data and are passed over in silence.
struct SurveyImportSelection {
    std::vector<int> kept;            // table rows
    std::vector<int> leftOut;         // dialog rows
    std::vector<std::string> reasons; // one per row left out
    double firstMd = 0.0;             // of the first row kept
};

SurveyImportSelection SurveyImportSelectRows(const TextRows& rows, int start, int end,
                                             const std::array<int, kImportChoiceCount>& cols, bool raw, double mdBefore,
                                             int lengthUnit, const std::vector<int>& misaligned) {
    std::vector<int> mapped = {cols[kImportMd]};
    std::vector<std::string> names = {"MD"};
    for (int k = raw ? kImportGx : kImportInc; k <= (raw ? kImportHz : kImportAzi); ++k) {
        mapped.push_back(cols[static_cast<size_t>(k)]);
        names.push_back(kSurveyImportChoiceNames[static_cast<size_t>(k)]);
    }
    SurveyImportSelection selection;
    for (int i = start - 1; i <= end - 1; ++i) {
        bool blank = true;
        std::string reason;
        std::vector<double> values;
        for (size_t k = 0; k < mapped.size(); ++k) {
            const std::string text = SurveyImportField(rows, i, mapped[k]);
            blank = blank && text.empty();
            double value = 0.0;
            if (reason.empty()) {
                if (text.empty())
                    reason = names[k] + " missing";
                else if (!SurveyImportNumber(text, raw && k > 0, value))
                    reason = names[k] + " \"" + text + "\" not a number";
            }
            values.push_back(value);
        }
        if (blank)
            continue;
        if (reason.empty() && std::find(misaligned.begin(), misaligned.end(), i) != misaligned.end())
            reason = "its values do not stand under the file's columns (a value missing in the line)";
        if (reason.empty() && !raw && values[1] > 180.0)
            reason = "INC " + FormatShortest(values[1]) + " out of range (0 to 180)";
        if (reason.empty() && !raw && values[2] > 360.0)
            reason = "AZI " + FormatShortest(values[2]) + " out of range (0 to 360)";
        // An MD deeper than any well is out of range as a typed one is.
        if (reason.empty()) {
            const std::string limit = DepthLimitReason(FormatFixed(values[0], 2), lengthUnit);
            if (!limit.empty())
                reason = "MD " + FormatShortest(values[0]) + " " + limit;
        }
        if (reason.empty() && values[0] <= mdBefore)
            reason = "MD " + FormatShortest(values[0]) + " not below the row before";
        if (reason.empty()) {
            if (selection.kept.empty())
                selection.firstMd = values[0];
            selection.kept.push_back(i);
            mdBefore = values[0];
        } else {
            selection.leftOut.push_back(i + 1);
            selection.reasons.push_back(std::move(reason));
        }
    }
    return selection;
}

// Each row left out with its reason, one a line; a long list ends with how
// many more there are.
std::string SurveyImportReasonLines(const SurveyImportSelection& selection) {
    constexpr size_t kMostLines = 25;
    std::string lines;
    for (size_t k = 0; k < selection.leftOut.size() && k < kMostLines; ++k)
        lines += "\nrow " + FormatInt(selection.leftOut[k]) + ": " + selection.reasons[k];
    if (selection.leftOut.size() > kMostLines)
        lines += "\n... and " + FormatInt(static_cast<long long>(selection.leftOut.size() - kMostLines)) + " rows more";
    return lines;
}

std::string SurveyImportLeftOutWarning(const SurveyImportSelection& selection) {
    std::string list;
    for (int row : selection.leftOut)
        list += (list.empty() ? "" : ", ") + FormatInt(row);
    return "Warning: " + FormatInt(static_cast<int>(selection.leftOut.size())) +
           " rows of the file not imported (rows " + list +
           "): a value missing, not a number or out of range, or an MD not below the row before" +
           SurveyImportReasonLines(selection);
}

std::string SurveyImportNothingMessage(int start, int end, const SurveyImportSelection& selection) {
    std::string why;
    if (selection.leftOut.empty()) {
        why = "they hold no values in the chosen columns (blank lines, rows past the end of the file or columns "
              "the rows do not have)";
    } else {
        std::string list;
        for (int row : selection.leftOut)
            list += (list.empty() ? "" : ", ") + FormatInt(row);
        why = (selection.leftOut.size() == 1 ? "row " + list + " has" : "rows " + list + " have") +
              " a value missing, not a number or out of range, or an MD not below the row before, and the others "
              "are blank";
    }
    return "Nothing imported from rows " + FormatInt(start) + " to " + FormatInt(end) + " of the file: " + why +
           ". The surveys are unchanged." + SurveyImportReasonLines(selection);
}

// A file of which most rows cannot be taken was misread (another separator,
// the wrong columns) or is no survey listing: importing the few rows left
// would replace the listing with a fragment of it.
std::string SurveyImportMostLeftOutMessage(const SurveyImportSelection& selection) {
    const size_t total = selection.kept.size() + selection.leftOut.size();
    return "Error: " + FormatInt(static_cast<long long>(selection.leftOut.size())) + " of the " +
           FormatInt(static_cast<long long>(total)) +
           " rows of the chosen range that hold values cannot be taken; the file is not imported and the surveys "
           "are unchanged. Check the columns and rows chosen, and the file's form." +
           SurveyImportReasonLines(selection);
}

// Why the LAS curves mapped cannot be taken: an MD that is no length, an
// angle in a unit other than degrees. Empty when they can; `mdScale` then
// gives the MD curve's unit (nothing when the file names no units).
std::string SurveyImportCurveRefusal(const SurveyImportTable& table, const std::array<int, kImportChoiceCount>& cols,
                                     bool raw, std::optional<CurveUnitScale>& mdScale) {
    mdScale.reset();
    if (table.curves.empty())
        return {};
    auto curveAt = [&](int column) -> const LasCurve* {
        return column >= 1 && static_cast<size_t>(column) <= table.curves.size()
                   ? &table.curves[static_cast<size_t>(column - 1)]
                   : nullptr;
    };
    auto named = [](const LasCurve& curve) {
        return "the curve " + curve.mnemonic + (curve.unit.empty() ? "" : " (" + curve.unit + ")");
    };
    std::string why;
    if (const LasCurve* md = curveAt(cols[kImportMd])) {
        mdScale = CurveUnitScaleOf(md->unit);
        if (!mdScale)
            why += "\n" + named(*md) + (md->unit.empty() ? " has no unit" : " is in a unit the import does not know") +
                   ": its depths cannot be taken as MD";
        else if (mdScale->quantity != CurveQuantity::Length)
            why += "\n" + named(*md) + " is " + CurveQuantityName(mdScale->quantity) + ", not a length for MD";
    }
    if (!raw) {
        for (int k : {kImportInc, kImportAzi}) {
            const LasCurve* angle = curveAt(cols[static_cast<size_t>(k)]);
            if (!angle || angle->unit.empty())
                continue;
            const std::optional<CurveUnitScale> scale = CurveUnitScaleOf(angle->unit);
            if (!scale || scale->quantity != CurveQuantity::Angle)
                why += "\n" + named(*angle) + " is not in degrees: it cannot be taken as " +
                       kSurveyImportChoiceNames[static_cast<size_t>(k)];
        }
    }
    if (!mdScale || mdScale->quantity != CurveQuantity::Length)
        mdScale.reset();
    return why.empty() ? why : "Error: The survey file is not imported:" + why;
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
    int startRow = doc.m_nImportColumns[kImportChoiceCount];
    if (!table.curves.empty()) {
        // A LAS file names its curves: the mapping starts on the ones named
        // MD, inclination and azimuth, and the rows below the headings.
        for (const auto& [choice, column] :
             {std::pair{kImportMd, table.mdColumn}, std::pair{kImportInc, table.incColumn},
              std::pair{kImportAzi, table.aziColumn}})
            if (column >= 1)
                choices[static_cast<size_t>(choice)] = column;
        startRow = 2;
    }
    // The dialog takes the table over; the rows are copied from it afterwards.
    SurveyImportMapping mapping(std::move(table.rows), table.n + 1, listing, choices, startRow, scc ? 1 : 0);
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
    std::optional<CurveUnitScale> mdScale;
    if (const std::string refusal = SurveyImportCurveRefusal(table, cols, raw, mdScale); !refusal.empty()) {
        ShowMessage(refusal);
        return;
    }
    // A LAS file's depths in another length unit than the project's are
    // converted, exactly, before anything is checked against them.
    TextRows& rows = mapping.m_table;
    const CurveUnitScale projectLength{CurveQuantity::Length, Units::FeetPerLengthUnit(doc.m_nLengthUnit)};
    if (mdScale && mdScale->toBase != projectLength.toBase) {
        for (size_t r = 0; r < rows.size(); ++r) {
            std::vector<std::string>& row = rows[r];
            const size_t field = static_cast<size_t>(cols[kImportMd] - 1);
            double md = 0.0;
            if (field < row.size() && ParseWholeDouble(TrimBlanks(row[field]), md))
                row[field] = FormatShortest(ConvertCurveValue(md, *mdScale, projectLength));
        }
    }
    const bool tieOn = raw && scc;
    double tieOnMd = 0.0;
    const bool tieOnMdRead = tieOn && ParseWholeDouble(SurveyImportTieOnMd(table.scc, factor), tieOnMd);
    const SurveyImportSelection selection = SurveyImportSelectRows(
        rows, start, end, cols, raw, tieOnMdRead ? tieOnMd : -HUGE_VAL, doc.m_nLengthUnit, table.misalignedRows);
    if (selection.kept.empty()) {
        // Nothing the page could take: the listing is not emptied for it, and
        // the engineer is told, or the closed dialog would pass for an import.
        ShowMessage(SurveyImportNothingMessage(mapping.m_nStartRow, mapping.m_nEndRow, selection));
        return;
    }
    if (selection.leftOut.size() > selection.kept.size()) {
        ShowMessage(SurveyImportMostLeftOutMessage(selection));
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
        warning = SurveyImportLeftOutWarning(selection);
    if (const std::string lines = GridEmptiedCellLines(grid, emptied); !lines.empty())
        warning += (warning.empty() ? "Warning: " : "\n") + std::string("Imported values not kept, their cells left empty:") + lines;
    if (!warning.empty())
        ShowMessage(warning);
}
