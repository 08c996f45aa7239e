/*
 * Keeps the survey grid and the three stored listings in step while the user switches listings,
 * types, pastes, changes rows or edits the page's fields. A change normally goes one way: the
 * texts are cleaned in the grid, SurveyComputations recomputes the dependent cells, and
 * StoreGridToListing copies the grid into the stored table. m_nListingSelection is the listing
 * chosen, m_nCurrentListing the one whose rows the grid holds; a store follows the second, so it
 * has to come before a refill. Row 0 holds the headings, row 1 the tie-on and the rows from 2 the
 * stations. Cell back colours are state too: they decide what can be edited.
 */
#include "input/SurveysPageRules.h"

#include "base/InputLimits.h"
#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "document/ProjectDocument.h"
#include "input/SurveyComputations.h"
#include "document/SurveyGridColumns.h"
#include "document/SurveysPageData.h"
#include "engines/surveys/SurveyTable.h"
#include "input/WellGeometryEdits.h"
#include "platform/grid/GridAppearance.h"
#include "platform/grid/GridClipboard.h"
#include "platform/grid/GridRows.h"
#include "platform/grid/GridModel.h"
#include "platform/ui/UserInterface.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Both column bounds are included. The text colour goes back to the default as well, so a method
// that shades and also marks QC limits has to shade first.
void SurveyRulesSetLook(GridModel& grid, int row, int firstCol, int lastCol, unsigned int backColor) {
    for (int c = firstCol; c <= lastCol; ++c) {
        grid.SetCellBackColorAt(row, c, backColor);
        grid.SetCellForeColorAt(row, c, kGridDefaultColor);
    }
}

// Strips blanks and tabs at both ends and leaves inner ones: " 12 5 " becomes "12 5". A text of
// blanks alone gives an empty string, which also keeps the length sum below from working on npos.
std::string SurveyRulesTrim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Decimals of the survey precision option ("0" to "6").
int SurveyRulesPrecision(const std::string& precision) { return std::clamp(CAtoi(precision), 0, 8); }

} // namespace

// m_page and m_grid are references into the document, so the document must outlive this object.
// The commands may be left unset; each is tested before it is called.
SurveysPageRules::SurveysPageRules(ProjectDocument& doc, SurveysPageCommands commands)
    : m_doc(doc), m_page(doc.m_surveysPage), m_grid(doc.m_surveysPage.m_surveyGrid),
      m_commands(std::move(commands)) {}

void SurveysPageRules::MarkChanged() { m_doc.m_bProjectSaved = 0; }

// ---- listings -----------------------------------------------------------------

void SurveysPageRules::OnListingChange(int selection) {
    if (selection < kActualSurveysListing || selection > kRawSurveysListing) return;
    StoreGridToListing(); // the listing shown until now, with every recomputed cell
    // Set before the grid is filled, because the column hiding, the shading and the cell rules
    // read the selection from the page and not from a parameter.
    m_page.m_nListingSelection = selection;
    m_grid.SetRedraw(false);
    FillGridFromListing(selection);
    SurveyComputations computations(m_doc);
    ShadeReadOnlyColumns();
    computations.ApplyQcLimitsToAllRows();
    // True from the first station on: with heading and tie-on alone, Rows() is 2 and there is no
    // course to work out.
    if (m_grid.Rows() - 1 > 1) computations.RecalculateAllRows();
    // The raw tie-on's columns 8 and 9 are typed, so they end in the default look whatever the
    // passes above have set.
    if (selection == kRawSurveysListing) SurveyRulesSetLook(m_grid, 1, 8, 9, kGridDefaultColor);
    StoreGridToListing();
    m_grid.SetRedraw(true);
    m_grid.AutoSize(0);
}

// Expects m_nListingSelection to be set to the same listing already, since ShowListingColumns goes
// by it. From here on m_nCurrentListing names this listing, so later stores go to its table.
// Whatever the grid held before is lost unless it was stored.
void SurveysPageRules::FillGridFromListing(int listing) {
    ClearGridToOneRow();
    ShowListingColumns();
    WriteSurveyListingHeadings(m_grid, listing, m_doc.m_nLengthUnit, m_doc.m_nMagUnit);
    m_page.m_nCurrentListing = listing;
    const SurveyTable& table = listing == kWellPlanListing  ? m_page.m_wellPlan
                               : listing == kRawSurveysListing ? m_page.m_rawSurveys
                                                               : m_page.m_actualSurveys;
    // Table entries and grid rows share one index, entry 0 standing for the heading row. A table
    // of 12 entries gives 12 grid rows: heading, tie-on and ten stations. An empty table still
    // gives 2, so there is a tie-on row to type in.
    const int rows = std::max(2, static_cast<int>(table.size()));
    m_grid.SetRows(rows);
    const int lastCol = listing == kRawSurveysListing ? m_page.m_nLastRawColumn : m_page.m_nLastSurveyColumn;
    // Bounded by the table and not by the grid: with an empty table, row 1 exists in the grid but
    // has no entry to read.
    for (int r = 1; r < static_cast<int>(table.size()); ++r)
        for (int c = 1; c <= lastCol; ++c) m_grid.SetTextMatrix(r, c, SurveyTableText(table[static_cast<size_t>(r)], c));
}

// Picks the table by m_nCurrentListing, not by the selection: while the listing is being switched,
// the grid still holds rows of the old one, and going by the selection would write them over the
// new one.
void SurveysPageRules::StoreGridToListing() {
    SurveyTable& table = m_page.m_nCurrentListing == kWellPlanListing   ? m_page.m_wellPlan
                         : m_page.m_nCurrentListing == kRawSurveysListing ? m_page.m_rawSurveys
                                                                          : m_page.m_actualSurveys;
    // A row keeps the texts of the listing's own columns only: thirteen texts
    // of an actual or plan row take a third of the memory of forty, and a
    // pasted survey of thousands of stations is stored in a third of the
    // fresh memory (and a third of the pages the system must fault in).
    const int lastCol = m_page.m_nCurrentListing == kRawSurveysListing ? m_page.m_nLastRawColumn
                                                                       : m_page.m_nLastSurveyColumn;
    // One more than the last column, because the unused text for column 0 is counted: a last
    // column of 12 gives 13 texts.
    const int texts = std::clamp(lastCol + 1, 1, kSurveyListingRowTexts);
    const int cols = std::min(m_grid.Cols(), texts);
    // Also shrinks the table, so stations deleted from the grid leave the listing. Entry 0 is made
    // but not filled, as the headings are written afresh at each fill.
    table.resize(static_cast<size_t>(m_grid.Rows()));
    for (int r = 1; r < m_grid.Rows(); ++r) {
        SurveyTableRow& row = table[static_cast<size_t>(r)];
        row.resize(static_cast<size_t>(texts));
        for (int c = 1; c < cols; ++c) row[static_cast<size_t>(c)] = m_grid.TextMatrix(r, c);
        // Rows are reused from the store before; texts for columns the grid does not have are
        // emptied so that old ones do not linger.
        for (int c = cols; c < texts; ++c) row[static_cast<size_t>(c)].clear();
    }
}

void SurveysPageRules::ShowSelectedListing() {
    // A stored selection outside 0 to 2 is pulled to the nearest listing, 5 becoming 2, and
    // written back so that the page and the grid agree.
    const int listing = std::clamp(m_page.m_nListingSelection, 0, 2);
    m_page.m_nListingSelection = listing;
    m_grid.SetRedraw(false);
    RebuildListing(listing, false);
    m_grid.SetRedraw(true);
}

// Works through the one grid: fill, clean if asked, compute, shade, mark and store. The listing
// stays selected afterwards, so a caller that rebuilds several must finish with the one to be
// shown.
void SurveysPageRules::RebuildListing(int listing, bool cleanInputs) {
    m_page.m_nListingSelection = listing;
    FillGridFromListing(listing);
    SurveyComputations computations(m_doc);
    // Cleaning comes before the computations, so the results follow from the texts the cells end
    // up with.
    if (cleanInputs) ValidateAllInputCells();
    const int last = m_grid.Rows() - 1;
    if (listing == kRawSurveysListing) {
        // Wherever the raw listing is recomputed, the steps keep this order: evaluate the
        // readings, apply the short-collar correction, then work out the wellpath.
        computations.CalcRawSurveyRows(1, last);
        computations.ApplyShortCollarCorrection(1, last);
        computations.RecalculateAllRows();
        ShadeReadOnlyColumns();
        computations.ApplyQcLimitsToAllRows();
        // Columns 24 to 28 stay blank on the tie-on, whatever the recalculation wrote there. The
        // other listings do the same with columns 9 to 12.
        for (int c = 24; c <= 28; ++c) m_grid.SetTextMatrix(1, c, "");
        SurveyRulesSetLook(m_grid, 1, 8, 9, kGridDefaultColor);
    } else {
        computations.RecalculateAllRows();
        ShadeReadOnlyColumns();
        for (int c = 9; c <= 12; ++c) m_grid.SetTextMatrix(1, c, "");
    }
    StoreGridToListing();
}

void SurveysPageRules::RecomputeAllListings(bool cleanInputs) {
    StoreGridToListing();
    const int shown = std::clamp(m_page.m_nListingSelection, 0, 2);
    // Taken now because each rebuild cuts the grid to one row and fills it again, which can move
    // the current cell.
    const int row = m_grid.Row(), col = m_grid.Col();
    // The grid shows the same listing afterwards, under the headings it had
    // (those a unit command has just written included).
    std::vector<std::string> headings;
    for (int c = 0; c < m_grid.Cols(); ++c) headings.push_back(m_grid.TextMatrix(0, c));
    m_grid.SetRedraw(false);
    // The shown listing is left for last, so that both the grid and m_nListingSelection end on it.
    // With the raw listing shown, the order is actual, plan, raw.
    for (int listing : {kActualSurveysListing, kWellPlanListing, kRawSurveysListing})
        if (listing != shown) RebuildListing(listing, cleanInputs);
    RebuildListing(shown, cleanInputs);
    for (int c = 0; c < m_grid.Cols(); ++c) m_grid.SetTextMatrix(0, c, headings[static_cast<size_t>(c)]);
    // The row is held to the last one the grid has now, so the selection cannot point below it.
    m_grid.Select(std::min(row, m_grid.Rows() - 1), col);
    m_grid.SetRedraw(true);
    m_grid.AutoSize(0);
}

// The colours set here are more than looks: OnGridBeforeEdit and PasteAtCurrentCell take a cell
// for read-only by its grey. Run this again after rows were added, removed or restored, and before
// ApplyQcLimitsToAllRows, since it resets text and back colours.
void SurveysPageRules::ShadeReadOnlyColumns() {
    GridRenumberRows(m_grid);
    const int last = m_grid.Rows() - 1;
    if (last < 1) return;
    if (m_page.m_nListingSelection == kRawSurveysListing) {
        // On the raw tie-on, columns 1 to 9 and 20 to 23 are typed, the latter because no station
        // above could give the position. Columns 10 to 19 and 24 to 28 are computed.
        SurveyRulesSetLook(m_grid, 1, 1, 9, kGridDefaultColor);
        SurveyRulesSetLook(m_grid, 1, 20, 23, kGridDefaultColor);
        SurveyRulesSetLook(m_grid, 1, 10, 19, kGridReadOnlyColor);
        SurveyRulesSetLook(m_grid, 1, 24, 28, kGridReadOnlyColor);
        for (int r = 2; r <= last; ++r) {
            SurveyRulesSetLook(m_grid, r, 1, 7, kGridDefaultColor);
            SurveyRulesSetLook(m_grid, r, 8, 28, kGridReadOnlyColor);
            // Painted after the grey, which covers columns 8 to 28 and would otherwise hide the
            // correction colour of these two.
            SurveyRulesSetLook(m_grid, r, 10, 11, kSurveyCorrectionColor);
        }
        return;
    }
    // The tie-on's columns 4 to 7 are typed here, while in the rows below they are computed; there
    // the typed columns end at 3.
    SurveyRulesSetLook(m_grid, 1, 1, 7, kGridDefaultColor);
    // The hidden raw columns are read-only too, so Tab passes over them.
    SurveyRulesSetLook(m_grid, 1, 8, m_page.m_nLastRawColumn, kGridReadOnlyColor);
    for (int r = 2; r <= last; ++r) {
        SurveyRulesSetLook(m_grid, r, 4, 28, kGridReadOnlyColor);
        SurveyRulesSetLook(m_grid, r, 1, 3, kGridDefaultColor);
    }
}

// Goes by the selection, so the selection must be set before the call. The columns are hidden and
// not removed; code that loops over the grid's columns still meets them.
void SurveysPageRules::ShowListingColumns() {
    const bool raw = m_page.m_nListingSelection == kRawSurveysListing;
    for (int c = m_page.m_nLastSurveyColumn + 1; c <= m_page.m_nLastRawColumn; ++c) m_grid.SetColHidden(c, !raw);
    // A scroll or a current cell kept from the raw listing's columns beyond
    // the others would show none of the listing's columns, and a paste would
    // land in hidden cells: the listing then opens at its first column.
    if (m_grid.ColHidden(m_grid.LeftCol())) m_grid.SetLeftCol(m_grid.FixedCols());
    if (m_grid.ColHidden(m_grid.Col())) m_grid.Select(m_grid.Row(), m_grid.FixedCols());
}

void SurveysPageRules::ClearGridToOneRow() {
    if (m_grid.Rows() < 2) return;
    // The shrink below keeps row 1, so its texts have to be blanked here for the tie-on to come
    // out empty.
    for (int r = 1; r < m_grid.Rows(); ++r)
        for (int c = 1; c < m_grid.Cols(); ++c) m_grid.SetTextMatrix(r, c, "");
    m_grid.SetRows(2);
}

// ---- cleaning typed cells -----------------------------------------------------

// The reasons a station's cell is not kept besides the depth bounds.
constexpr const char* kSurveyNotANumber = "not a number";
constexpr const char* kSurveyInclinationTooLarge = "more than 180 degrees";
constexpr const char* kSurveyAzimuthTooLarge = "more than 360 degrees";

// The one test for typed and pasted texts; it changes `text` but not the grid. The text is trimmed
// and freed of separators even when it is then refused. The depth bounds are tested before the
// general number test, so a depth outside them is reported with its own reason.
std::string SurveysPageRules::CellRefusal(int row, int col, std::string& text) const {
    text = SurveyRulesTrim(text);
    // "1,234.5" is a depth with a thousands separator; "1140,0,0" is not a
    // number at all, and dropping its commas would make it 114000.
    if (!RemoveThousandsSeparators(text)) return kSurveyNotANumber;
    // An empty cell is accepted, so clearing a value is not reported as a mistake.
    if (text.empty()) return {};

    const bool raw = m_page.m_nListingSelection == kRawSurveysListing;
    bool signedAllowed = false;
    // A minus sign is accepted in the raw columns 2 to 7 of any row and in the tie-on's typed
    // position columns, which are 20 to 23 in the raw listing and 4 to 7 in the others.
    if (raw)
        signedAllowed = (col >= 2 && col <= 7) || (row == 1 && col >= 20 && col <= 23);
    else
        signedAllowed = row == 1 && col >= 4 && col <= 7;
    // The MD is a depth along the well, held to the bounds of every other.
    if (col == 1)
        if (std::string why = DepthLimitReason(text, m_doc.m_nLengthUnit); !why.empty()) return why;
    // Tells two failures apart in a cell that takes no sign: "-5" is a number and gets the
    // negative reason, while "abc" gets "not a number".
    if ((signedAllowed ? IsSignedNumeric(text) : IsNumeric(text)) != 1)
        return IsSignedNumeric(text) == 1 && CAtof(text) < 0.0 ? kNegativeReason : kSurveyNotANumber;
    const double value = CAtof(text);
    // Only the row directly above counts, and equal depths pass: below 1000, a value of 1000 is
    // kept and 999.9 refused. Row 1 is left out because the heading is above it. An empty or
    // unreadable depth above counts as 0, so it refuses nothing that got this far.
    if (col == 1 && row > 1) {
        const std::string& above = m_grid.TextMatrix(row - 1, 1);
        const double mdAbove = IsNumeric(above) == 1 ? CAtof(above) : 0.0;
        if (mdAbove > value) return kMdOutOfOrderReason;
    }
    // The column is looked up by listing, since the raw listing lays its columns out differently.
    // Exactly 180 degrees, and exactly 360 below, are kept.
    if (col == SurveyInclinationColumn(m_page.m_nListingSelection) && value > 180.0) return kSurveyInclinationTooLarge;
    if (col == SurveyAzimuthColumn(m_page.m_nListingSelection) && value > 360.0) return kSurveyAzimuthTooLarge;
    return {};
}

// Applies CellRefusal to the grid: a refused cell is emptied, a kept one rewritten. A position
// outside the grid's cells returns "" as if the cell stood, and leaves `cleaned` untouched.
std::string SurveysPageRules::ValidateInputCell(int row, int col, std::string* cleaned) {
    if (row < 1 || row >= m_grid.Rows() || col < 1 || col >= m_grid.Cols()) return {};
    std::string text = m_grid.TextMatrix(row, col);
    const std::string why = CellRefusal(row, col, text);
    // Handed out before the cell is emptied, so that a message can still quote what was typed.
    if (cleaned) *cleaned = text;
    if (!why.empty()) {
        m_grid.SetTextMatrix(row, col, "");
        return why;
    }
    m_grid.SetTextMatrix(row, col, text);
    if (text.empty()) return {};

    const bool raw = m_page.m_nListingSelection == kRawSurveysListing;
    const int precision = SurveyRulesPrecision(m_doc.m_strSurveyPrecision);
    // The survey precision holds unless the column has fixed decimals of its own. With a precision
    // of 2, an MD of "1,234.5" is rewritten as 1234.50, while a raw reading in columns 2 to 7 gets
    // six decimals at any precision.
    int decimals = precision;
    if (raw) {
        if (col >= 2 && col <= 7) decimals = 6;
        else if (col >= 8 && col <= 11) decimals = 2;
        else if (col >= 12 && col <= 14) decimals = 4;
        else if (col >= 15 && col <= 22) decimals = 2;
        else if (col == 23) decimals = 3;
    } else if (col == 9) {
        decimals = 3;
    }
    GridSetNumberCell(m_grid, row, col, FormatInt(decimals), CAtof(text));
    return {};
}

// Goes from the top down, so each MD is held against a row above that is already cleaned. With
// depths 1000, 900 and 950, the 900 is emptied; the 950 then has an empty cell above it, which
// counts as 0, and is kept.
void SurveysPageRules::ValidateAllInputCells(GridPasteReport* report) {
    const auto validate = [&](int row, int col) {
        // Copied first, because the validation empties a refused cell and the report needs its
        // former text.
        const std::string held = m_grid.TextMatrix(row, col);
        if (const std::string why = ValidateInputCell(row, col); !why.empty() && report)
            report->Emptied(row, col, held, why);
    };
    const bool raw = m_page.m_nListingSelection == kRawSurveysListing;
    // The tie-on has more typed columns than a station and is cleaned apart. The loop over all
    // rows meets its first columns again, by then already cleaned.
    for (int c = 1; c <= 7; ++c) validate(1, c);
    if (raw) {
        // The raw tie-on station is typed as inclination, azimuth and position.
        for (int c : {8, 9, 20, 21, 22, 23}) validate(1, c);
    }
    const int lastInput = raw ? 7 : 3;
    for (int r = 1; r < m_grid.Rows(); ++r)
        for (int c = 1; c <= lastInput; ++c) validate(r, c);
    m_grid.AutoSize(0);
}

// ---- grid events ----------------------------------------------------------------

bool SurveysPageRules::OnGridBeforeEdit(int row, int col) const {
    return m_grid.CellBackColorAt(row, col) == kGridReadOnlyColor;
}

// Cleans the edited cell, recomputes from its row down, adds an empty row once the last one is
// complete, stores the grid and then updates what depends on the surveys. The store has to come
// before the well geometry and the surveysChanged callback, as calculations read the stored
// listing.
void SurveysPageRules::OnGridAfterEdit(int row, int col) {
    // A tie-on without a position is told of when the first station below it
    // is first worked out, not at every later edit.
    const bool firstCourseBefore = m_grid.Rows() > 2 && !m_grid.TextMatrix(2, 20).empty();
    // A value no station has is told; a text that is no number just goes.
    std::string typed;
    const std::string why = ValidateInputCell(row, col, &typed);
    // Reasons are told apart by their text, so changing the wording of one constant to match
    // another would change which message appears.
    if (!why.empty() && why != kSurveyNotANumber)
        ShowMessage(why == kDeeperThanAnyWellReason
                        ? DepthLimitMessage(typed, m_doc.m_nLengthUnit, "MD")
                        : NotKeptMessage(col == 1 ? "MD" : SurveyRulesTrim(m_grid.TextMatrix(0, col)), typed, why));
    const bool raw = m_page.m_nListingSelection == kRawSurveysListing;
    // True when the row has all its typed columns filled: 1 to 7 in the raw listing, 1 to 3 in the
    // others. The cell was validated above, so a refused value counts as missing.
    bool complete = row >= 1 && row < m_grid.Rows();
    for (int c = 1; c <= (raw ? 7 : 3) && complete; ++c) complete = !m_grid.TextMatrix(row, c).empty();

    SurveyComputations computations(m_doc);
    if (raw) {
        for (int c = 24; c <= 28; ++c) m_grid.SetTextMatrix(1, c, "");
        if (row >= 1) {
            // Only the edited row's own readings are evaluated again; the rows below follow
            // through RecalculateFromCurrentRow.
            computations.CalcRawSurveyRows(row, row);
            computations.ApplyShortCollarCorrection(row, row);
            computations.ApplyQcLimitsToAllRows();
        }
    } else {
        for (int c = 9; c <= 12; ++c) m_grid.SetTextMatrix(1, c, "");
    }
    // RecalculateFromCurrentRow starts at the grid's current row, which may no longer be the
    // edited one by the time this event arrives.
    m_grid.Select(row, col);
    if (m_grid.Rows() - 1 > 1) computations.RecalculateFromCurrentRow();
    // Only completing the last row adds one: in a grid of 5 rows, filling row 4 appends row 5,
    // while editing row 3 adds nothing. The new row must be shaded, or its computed cells would be
    // open to typing.
    if (complete && row == m_grid.Rows() - 1) {
        m_grid.AddItem("");
        m_grid.Select(m_grid.Rows() - 1, 0);
        ShadeReadOnlyColumns();
        if (raw) computations.ApplyQcLimitsToAllRows();
    }
    if (raw) SurveyRulesSetLook(m_grid, 1, 8, 9, kGridDefaultColor);
    MarkChanged();
    if (!firstCourseBefore) TellOfRawTieOnWithoutPosition();
    // The well-geometry TVDs follow the surveys.
    StoreGridToListing();
    const DrillStringPageData& firstPage = m_doc.m_drillStringPage;
    // Geometry rows count from 1, and one without an MD is skipped, having no depth to find a TVD
    // for.
    for (int i = 1; i <= firstPage.m_nWellGeometryCount; ++i)
        if (!firstPage.m_wellGeometryGrid.TextMatrix(i, kGeometryColMd).empty()) UpdateGeometryTvd(m_doc, i);
    if (m_commands.surveysChanged) m_commands.surveysChanged();
    m_grid.Select(row, col);
    m_grid.AutoSize(0);
}

// Copies one cell into the stored listing without a full store. It does not grow the table: a row
// or column the table lacks is passed over and is taken in by the next StoreGridToListing.
void SurveysPageRules::OnGridCellChanged(int row, int col) {
    SurveyTable& table = m_page.m_nCurrentListing == kWellPlanListing   ? m_page.m_wellPlan
                         : m_page.m_nCurrentListing == kRawSurveysListing ? m_page.m_rawSurveys
                                                                          : m_page.m_actualSurveys;
    if (row < 0 || col < 0 || row >= static_cast<int>(table.size())) return;
    SurveyTableRow& stored = table[static_cast<size_t>(row)];
    if (col < static_cast<int>(stored.size())) stored[static_cast<size_t>(col)] = m_grid.TextMatrix(row, col);
}

// The flag is up only during the call, so that OnGridKeyPress can tell the Delete key from a typed
// character with the same code.
void SurveysPageRules::OnDeleteKey() {
    m_page.m_bDeleteInsertKey = 1;
    OnGridKeyPress(kSurveyKeyDelete);
    m_page.m_bDeleteInsertKey = 0;
}

void SurveysPageRules::OnInsertKey() {
    m_page.m_bDeleteInsertKey = 1;
    OnGridKeyPress(kSurveyKeyInsert);
    m_page.m_bDeleteInsertKey = 0;
}

void SurveysPageRules::OnGridKeyPress(int key) {
    // The current cell is noted first because the commands below can move it or remove its row. At
    // the end it is selected again, held to the last row: if row 9 was current and 8 rows are
    // left, row 7 is selected.
    const int row0 = m_grid.Row();
    const int col0 = m_grid.Col();
    const bool raw = m_page.m_nListingSelection == kRawSurveysListing;
    SurveyComputations computations(m_doc);
    if (key == kSurveyKeyBackspace || key == kSurveyKeyDelete) {
        if (row0 < 1) return;
        if (key == kSurveyKeyDelete && m_page.m_bDeleteInsertKey == 0) return;
        // With a single cell selected only its content goes; with a larger selection the selected
        // rows are deleted.
        if (row0 == m_grid.RowSel() && col0 == m_grid.ColSel())
            GridClearSelection(m_grid);
        else
            GridDeleteSelectedRowsNoCount(m_grid);
        computations.RecalculateAllRows();
        ShadeReadOnlyColumns();
        if (raw) computations.ApplyQcLimitsToAllRows();
        MarkChanged();
        StoreGridToListing();
    } else if (key == kSurveyKeySpace || key == kSurveyKeyInsert) {
        if (row0 < 1) return;
        if (key == kSurveyKeyInsert && m_page.m_bDeleteInsertKey == 0) return;
        GridInsertRowBeforeNoCount(m_grid);
        RecalculateAfterRowCommand();
    } else if (key == kSurveyKeyCopy) {
        if (row0 >= 1) GridCopySelection(m_grid);
    } else if (key == kSurveyKeyPaste) {
        if (row0 >= 1) PasteAtCurrentCell();
    } else if (key == kSurveyKeyUndo) {
        // With nothing to take back, the selection and column widths stay as they are.
        if (!UndoPaste()) return;
    } else {
        return;
    }
    m_grid.Select(std::min(row0, m_grid.Rows() - 1), col0);
    m_grid.AutoSize(0);
}

void SurveysPageRules::PasteAtCurrentCell() {
    const std::string text = UserInterface().GetClipboardText();
    // Only the cell the paste starts at is tested here. Read-only cells further on are turned down
    // one by one by the rule below.
    if (text.empty() || m_grid.CellBackColorAt(m_grid.Row(), m_grid.Col()) == kGridReadOnlyColor) return;
    // The listing keeps stations in rows 1 to 4999 (a project file holds no
    // more): a paste whose last line would land below them is refused whole,
    // wherever it starts, and the grid never grows past its entry row 5000.
    const int lines = MeasureGridClipText(text).lines;
    // A paste of n lines from row r ends at row r + n - 1. With the limit at 5000, 10 lines from
    // row 4990 end at 4999 and pass, while 11 lines are refused before the grid is touched.
    if (lines >= kGridPasteLineLimit || m_grid.Row() + lines > kMaxSurveyRows) {
        ShowMessage("Maximum 5000 surveys, try reducing the amount of data being pasted");
        return;
    }
    // A station's typed columns take what a typed cell keeps; the computed
    // columns take nothing.
    GridPasteOptions options;
    options.maxLastRow = kMaxSurveyRows;
    options.rule = [this](int row, int col, std::string& text, bool readOnly) -> std::string {
        if (readOnly)
            return "computed from the stations";
        // As a typed cell, against the rows above as pasted.
        std::string number = text;
        // Judged on a copy: a refused text stays as it was pasted, and the cleaned form replaces
        // it only when the cell is kept.
        const std::string why = CellRefusal(row, col, number);
        if (why.empty())
            text = number;
        return why;
    };
    // Has to be read before the paste, which may itself fill the first station.
    const bool firstCourseBefore = m_grid.Rows() > 2 && !m_grid.TextMatrix(2, 20).empty();
    GridPasteReport report = GridPasteTable(m_grid, options);
    SurveyComputations computations(m_doc);
    // Read after the paste, which can add rows.
    const int last = m_grid.Rows() - 1;
    ShadeReadOnlyColumns();
    // Clean the pasted texts before computing, so that every computed cell
    // follows from what the grid finally shows; a station below the paste
    // that no longer follows it in depth is emptied and named.
    ValidateAllInputCells(report.pasted ? &report : nullptr);
    if (m_page.m_nListingSelection == kRawSurveysListing) {
        computations.CalcRawSurveyRows(1, last);
        computations.ApplyShortCollarCorrection(1, last);
        computations.ApplyQcLimitsToAllRows();
    }
    computations.RecalculateAllRows();
    StoreGridToListing();
    MarkChanged();
    // Shown once the results are stored and the project is marked as changed, so the document is
    // up to date while the message box is open.
    if (const std::string message = GridPasteLeftOutMessage(m_grid, report); !message.empty())
        ShowMessage(message, kProductCaption, MessageButtons::Ok, MessageIcon::Warning);
    if (!firstCourseBefore) TellOfRawTieOnWithoutPosition();
}

void SurveysPageRules::TellOfRawTieOnWithoutPosition() const {
    // A raw listing is positioned from its tie-on's TVD, NS and EW, which
    // read 0.00 when left empty. A tie-on below the surface at TVD, NS and EW
    // 0 puts the first station's TVD near 0 thousands of feet down: meant
    // for a listing counted from its tie-on, a slip otherwise; said, either way.
    if (m_page.m_nListingSelection != kRawSurveysListing || m_grid.Rows() < 3) return;
    const double tieOnMd = CAtof(m_grid.TextMatrix(1, 1));
    // A tie-on at MD 0 or above needs no position. An empty column 20 in row 2 means the first
    // station is not worked out yet, so there is nothing to warn of.
    if (tieOnMd <= 0.0 || m_grid.TextMatrix(2, 20).empty()) return;
    // One value other than zero in TVD, NS or EW is enough to stay silent. An empty cell and a
    // typed 0.00 read alike: a tie-on at MD 5000 with all three empty is told of, one with a TVD
    // of 4980 is not.
    for (int c = 20; c <= 22; ++c)
        if (CAtof(m_grid.TextMatrix(1, c)) != 0.0) return;
    ShowMessage("Warning: The raw surveys' tie-on (line 1, MD " + FormatFixed(tieOnMd, 2) +
                    ") has no position: the stations below it are positioned from TVD 0.00, NS 0.00 and EW 0.00 "
                    "there. Type the tie-on's TVD, NS and EW on line 1 unless the listing is meant to start from 0.",
                kProductCaption, MessageButtons::Ok, MessageIcon::Warning);
}

bool SurveysPageRules::UndoPaste() {
    // Brings back the grid only; without the store further down, the stored listing would keep the
    // pasted rows.
    if (!m_grid.RestoreUndoState())
        return false;
    SurveyComputations computations(m_doc);
    ShadeReadOnlyColumns();
    computations.RecalculateAllRows();
    StoreGridToListing();
    MarkChanged();
    return true;
}

void SurveysPageRules::OnGridKeyUp(int key) {
    // Tab never rests on a read-only cell.
    if (key == kSurveyKeyTab) GridSkipReadOnlyCells(m_grid);
}

// ---- row commands -----------------------------------------------------------------

void SurveysPageRules::RecalculateAfterRowCommand() {
    SurveyComputations computations(m_doc);
    // Comes first so that an inserted row has its read-only cells and number, and so that the QC
    // colours set below are not painted over.
    ShadeReadOnlyColumns();
    if (m_grid.Row() > 1) computations.RecalculateFromCurrentRow();
    if (m_page.m_nListingSelection == kRawSurveysListing) computations.ApplyQcLimitsToAllRows();
    MarkChanged();
    StoreGridToListing();
}

void SurveysPageRules::InsertBefore() {
    // Counts the rows below the heading, tie-on included: with 499 of them one more can be
    // inserted, with 500 the command does nothing.
    if (m_grid.Rows() - 1 >= kSurveyMaxInsertRows) return;
    if (m_grid.Rows() >= 2) GridInsertRowBeforeNoCount(m_grid);
    RecalculateAfterRowCommand();
}

void SurveysPageRules::InsertAfter() {
    if (m_grid.Rows() - 1 >= kSurveyMaxInsertRows) return;
    // Passed by pointer because GridInsertRowAfter asks for it; its value is not used afterwards,
    // since the page reads the row count from the grid.
    int lastRow = m_grid.Rows() - 1;
    if (lastRow >= 1) GridInsertRowAfter(m_grid, &lastRow);
    RecalculateAfterRowCommand();
}

void SurveysPageRules::DeleteRows() {
    // Deletes whole rows even when a single cell is selected, where the Delete key would only
    // clear that cell.
    if (m_grid.Rows() >= 2) GridDeleteSelectedRowsNoCount(m_grid);
    RecalculateAfterRowCommand();
}

void SurveysPageRules::CopySelection() { GridCopySelection(m_grid); }

void SurveysPageRules::PasteSelection() {
    // Goes through the key handler, so the button also gets the current cell back and the columns
    // resized.
    if (m_grid.Row() > 0) OnGridKeyPress(kSurveyKeyPaste);
}

// ---- buttons ---------------------------------------------------------------------------

void SurveysPageRules::OnTortuosity() {
    // The raw listing gets a message instead of the command. A command that was not supplied does
    // nothing.
    if (m_page.m_nListingSelection == kRawSurveysListing)
        ShowMessage("Error: Tortuosity only availible for actual surveys & well plans");
    else if (m_commands.addTortuosity)
        m_commands.addTortuosity();
}

void SurveysPageRules::OnCalculatedSurveyData() {
    if (m_page.m_nListingSelection == kRawSurveysListing)
        ShowMessage("Error: Only availible for actual surveys & well plans");
    else if (m_commands.surveyData)
        m_commands.surveyData();
}

void SurveysPageRules::OnMultiStationAnalysis() {
    if (m_page.m_nListingSelection != kRawSurveysListing)
        ShowMessage("Error: Select raw surveys to access MSA");
    else if (m_commands.multiStationAnalysis)
        m_commands.multiStationAnalysis();
}

// ---- after the main window's commands -------------------------------------------------------

void SurveysPageRules::AfterSensorSettingsChange() {
    // While another listing is shown, the grid does not hold the readings these steps work on, so
    // nothing is done.
    if (m_page.m_nListingSelection != kRawSurveysListing) return;
    WriteSurveyListingHeadings(m_grid, kRawSurveysListing, m_doc.m_nLengthUnit, m_doc.m_nMagUnit);
    SurveyComputations computations(m_doc);
    const int last = m_grid.Rows() - 1;
    computations.CalcRawSurveyRows(1, last);
    computations.ApplyShortCollarCorrection(1, last);
    computations.ApplyQcLimitsToAllRows();
    computations.RecalculateFromCurrentRow();
    computations.RecalculateAllRows();
    StoreGridToListing();
}

void SurveysPageRules::AfterSurveyPrecisionChange() { RecomputeAllListings(true); }

void SurveysPageRules::AfterQcSettingsChange() {
    SurveyComputations(m_doc).ApplyQcLimitsToAllRows();
    StoreGridToListing();
}

// ---- edit fields and choice boxes -----------------------------------------------------------

std::string& SurveysPageRules::FieldMember(SurveyPageField field) {
    // There is no default case, which lets a compiler warn when a new field is not listed. The
    // total azimuth correction leaves the switch for the return below, so there is a return on
    // every path.
    switch (field) {
    case SurveyPageField::VsAzimuth: return m_page.m_strVsAzimuth;
    case SurveyPageField::VsOriginNS: return m_page.m_strVsOriginNS;
    case SurveyPageField::VsOriginEW: return m_page.m_strVsOriginEW;
    case SurveyPageField::Declination: return m_page.m_strDeclination;
    case SurveyPageField::GridConvergence: return m_page.m_strGridConvergence;
    case SurveyPageField::DipRef: return m_page.m_strDipRef;
    case SurveyPageField::TotalFieldRef: return m_page.m_strTotalFieldRef;
    case SurveyPageField::Latitude: return m_page.m_strLatitude;
    case SurveyPageField::SurveyOffset: return m_page.m_strSurveyOffset;
    case SurveyPageField::IncStart: return m_page.m_strIncStart;
    case SurveyPageField::IncStop: return m_page.m_strIncStop;
    case SurveyPageField::IncStep: return m_page.m_strIncStep;
    case SurveyPageField::SagDls: return m_page.m_strSagDls;
    case SurveyPageField::SagInc: return m_page.m_strSagInc;
    case SurveyPageField::SagToolFace: return m_page.m_strSagToolFace;
    case SurveyPageField::TotalAzimuthCorrection: break;
    }
    return m_page.m_strTotalAzimuthCorrection;
}

const std::string& SurveysPageRules::FieldText(SurveyPageField field) const {
    // The cast only lets the const method share the switch: FieldMember changes nothing, and the
    // result goes out as const.
    return const_cast<SurveysPageRules*>(this)->FieldMember(field);
}

// Stores the text, replaces it if it fails its test, and only then recomputes, because
// SurveyComputations gets its inputs through the document. The caller should show the returned
// text, which can differ from what was typed.
std::string SurveysPageRules::OnFieldChange(SurveyPageField field, const std::string& text) {
    // This field is computed, so the incoming text is dropped and the present value returned.
    if (field == SurveyPageField::TotalAzimuthCorrection) return FieldText(field);
    std::string& member = FieldMember(field);
    member = text;
    SurveyComputations computations(m_doc);
    const int last = m_grid.Rows() - 1;
    const bool raw = m_page.m_nListingSelection == kRawSurveysListing;
    switch (field) {
    case SurveyPageField::VsAzimuth: {
        const double value = CAtof(text);
        // 0 and 360 themselves are accepted; 361, "-5" or "abc" becomes "0.00".
        if (IsNumeric(text) != 1 || value < 0.0 || value > 360.0) member = "0.00";
        computations.ApplyVerticalSectionChange();
        break;
    }
    case SurveyPageField::VsOriginNS:
    case SurveyPageField::VsOriginEW:
        if (IsSignedNumeric(text) != 1) member = "0.00";
        computations.ApplyVerticalSectionChange();
        break;
    case SurveyPageField::Declination:
    case SurveyPageField::GridConvergence:
        if (IsSignedNumeric(text) != 1) member = "0.00";
        computations.UpdateTotalAzimuthCorrection();
        // The raw listing's readings are evaluated again with the new correction before the
        // wellpath is recomputed; the other listings have no readings.
        if (raw) {
            computations.CalcRawSurveyRows(1, last);
            computations.ApplyShortCollarCorrection(1, last);
        }
        if (last > 1) {
            const int row = m_grid.Row(), col = m_grid.Col();
            // RecalculateFromCurrentRow works from the current row down, so the first station is
            // selected for a moment to cover the whole listing, and the user's cell is then put
            // back. The test on `last` makes sure row 2 exists.
            m_grid.Select(2, col);
            computations.RecalculateFromCurrentRow();
            m_grid.Select(row, col);
        }
        break;
    case SurveyPageField::DipRef:
    case SurveyPageField::TotalFieldRef:
        if (IsSignedNumeric(text) != 1) member = "0.00";
        if (raw) {
            computations.ApplyShortCollarCorrection(1, last);
            computations.ApplyQcLimitsToAllRows();
        }
        break;
    case SurveyPageField::Latitude:
        if (IsSignedNumeric(text) != 1) member = "0.00";
        break;
    case SurveyPageField::SurveyOffset:
    // These fields may be blank, so a failing text is emptied and not set to "0.00". A minus sign
    // fails as well.
    case SurveyPageField::IncStep:
    case SurveyPageField::SagInc:
        if (IsNumeric(text) != 1) member.clear();
        break;
    case SurveyPageField::IncStart:
    case SurveyPageField::IncStop:
        if (IsNumeric(text) != 1) member.clear();
        // The start must lie below the stop, tested once both are filled. Only the field just
        // typed is cleared: with a stop of 90, typing 90 as the start empties the start and keeps
        // the stop.
        if (!m_page.m_strIncStart.empty() && !m_page.m_strIncStop.empty() &&
            CAtof(m_page.m_strIncStart) >= CAtof(m_page.m_strIncStop))
            member.clear();
        break;
    case SurveyPageField::SagDls:
        if (IsSignedNumeric(text) != 1) member.clear();
        break;
    // Any text is kept here without a test.
    case SurveyPageField::SagToolFace:
    case SurveyPageField::TotalAzimuthCorrection:
        break;
    }
    // Recomputed cells go to the stored listing at once: calculations read it.
    StoreGridToListing();
    MarkChanged();
    return member;
}

bool SurveysPageRules::IsFieldEnabled(SurveyPageField field) const {
    // Type 0 opens the single SAG inclination, type 1 the start, stop and step, and both open the
    // SAG DLS; any other type closes all five. OnFieldChange does not check this, so it is up to
    // the window to lock the fields.
    const int type = m_page.m_nSagCalcTypeSelection;
    switch (field) {
    case SurveyPageField::IncStart:
    case SurveyPageField::IncStop:
    case SurveyPageField::IncStep:
        return type == 1;
    case SurveyPageField::SagInc:
        return type == 0;
    case SurveyPageField::SagDls:
        return type == 0 || type == 1;
    case SurveyPageField::TotalAzimuthCorrection:
        return false;
    default:
        return true;
    }
}

void SurveysPageRules::OnNorthRefChange(int selection) {
    m_page.m_nNorthRefSelection = selection;
    // Reuses the declination's follow-up to recompute for the new reference. The stored string
    // itself is passed, so in OnFieldChange `text` and `member` are one object: code there must
    // not count on `text` keeping the typed value once `member` is replaced.
    OnFieldChange(SurveyPageField::Declination, m_page.m_strDeclination);
}

void SurveysPageRules::OnSagCalcTypeChange(int selection) {
    // Decides which SAG fields are open; no listing is recomputed here.
    m_page.m_nSagCalcTypeSelection = selection;
    MarkChanged();
}

void SurveysPageRules::OnInclinationSourceChange(int selection) {
    // Has to be set before the recalculation, which is given nothing but the document.
    m_page.m_nInclinationSourceSelection = selection;
    SurveyComputations(m_doc).RecalculateAllRows();
    StoreGridToListing();
    MarkChanged();
}
