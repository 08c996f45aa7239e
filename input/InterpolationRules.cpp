/*
 * Answers typed or pasted depths with the interpolated point of a survey listing, one table row
 * per depth. Editing an MD or TVD cell, or pasting a column of them, runs InterpolateRow, which
 * rewrites the whole row from that one depth; TidyRows then settles the blank rows at the end, the
 * shading and the numbering. The vertical-section azimuth and origin must be set before a row is
 * computed, as RunInterpolateCommand does, because each row's section is stored as text. A failed
 * result is also kept as text, and RowHasResult recognises it by that text.
 */
#include "input/InterpolationRules.h"

#include "base/FileSave.h"
#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "base/SaveMessages.h"
#include "base/TextFiles.h"
#include "base/TextRows.h"
#include "base/UnitTexts.h"
#include "document/ProjectDocument.h"
#include "document/SurveysPageData.h"
#include "engines/surveys/GridDepthIndex.h"
#include "engines/surveys/SurveyAngles.h"
#include "engines/surveys/WellpathFormulas.h"
#include "platform/grid/GridAppearance.h"
#include "platform/grid/GridClipboard.h"
#include "platform/grid/GridKeys.h"
#include "platform/grid/GridRows.h"
#include "platform/ui/UserInterface.h"

#include <set>
#include <string>

namespace {

// What the engine leaves in a result it could not compute.
constexpr double kInterpolationMissing = -999.0;
// Has to equal what FormatFixed gives for the missing value at three decimals, since RowHasResult
// compares cell texts; a change of decimals must be made in both places.
constexpr const char* kInterpolationMissingText = "-999.000";
constexpr int kInterpolationReadOnlyCols[] = {kInterpolationIncCol, kInterpolationAziCol, kInterpolationNorthCol,
                                              kInterpolationEastCol, kInterpolationVsCol};

// A typed depth: a number text that is not empty (an emptied cell is no depth of 0).
// Hundreds of digits are no depth: they overflow a double.
bool InterpolationIsDepthText(const std::string& text) { return !text.empty() && IsFiniteNumeric(text, false) == 1; }

// For the life of the object each message is shown once: a pasted column of
// thousands of depths below the survey tells the engineer once, instead of
// holding the window behind a box per row. Everything else passes through.
class InterpolationMessagesOnce : public IUserInterface {
public:
    // The current interface is taken before this object is installed; the other way round, m_inner
    // would be this object and each call would forward to itself without end.
    InterpolationMessagesOnce() : m_inner(&UserInterface()) { m_previous = SetUserInterface(this); }
    ~InterpolationMessagesOnce() override { SetUserInterface(m_previous); }
    InterpolationMessagesOnce(const InterpolationMessagesOnce&) = delete;
    InterpolationMessagesOnce& operator=(const InterpolationMessagesOnce&) = delete;

    int ShowMessage(const std::string& text, const std::string& caption, MessageButtons buttons,
                    MessageIcon icon) override {
        // Repeats are recognised by text alone, and only for boxes with a single OK button. A
        // question with a choice is asked each time, because its answer matters to the caller.
        if (buttons == MessageButtons::Ok && !m_shown.insert(text).second)
            return IDOK;
        return m_inner->ShowMessage(text, caption, buttons, icon);
    }
    std::string AskOpenFileName(const std::string& title, const std::string& filter, const std::string& folder,
                                int* filterIndex) override {
        return m_inner->AskOpenFileName(title, filter, folder, filterIndex);
    }
    std::string AskSaveFileName(const std::string& title, const std::string& filter, const std::string& defaultName,
                                const std::string& folder, int* filterIndex) override {
        return m_inner->AskSaveFileName(title, filter, defaultName, folder, filterIndex);
    }
    std::string AskFolder(const std::string& title, const std::string& folder) override {
        return m_inner->AskFolder(title, folder);
    }
    std::string GetClipboardText() override { return m_inner->GetClipboardText(); }
    void SetClipboardText(const std::string& text) override { m_inner->SetClipboardText(text); }
    bool OpenWithDesktop(const std::string& pathOrUrl) override { return m_inner->OpenWithDesktop(pathOrUrl); }
    void SetStatusText(const std::string& text) override { m_inner->SetStatusText(text); }
    void SetProgress(int percent) override { m_inner->SetProgress(percent); }

private:
    IUserInterface* m_inner;
    IUserInterface* m_previous = nullptr;
    std::set<std::string> m_shown;
};

} // namespace

InterpolationRules::InterpolationRules(const GridModel& surveyGrid, int lengthUnit)
    : m_surveyGrid(surveyGrid), m_nLengthUnit(lengthUnit) {}

void InterpolationRules::OnInitDialog() {
    // Only codes 1 and 2 are looked up; any other code falls back to "m".
    const std::string unit = "(" + (m_nLengthUnit == 1 || m_nLengthUnit == 2 ? LengthUnitText(m_nLengthUnit) : "m") + ")";
    m_grid.SetTextMatrix(0, kInterpolationMdCol, "MD " + unit);
    m_grid.SetTextMatrix(0, kInterpolationIncCol, "Inc");
    m_grid.SetTextMatrix(0, kInterpolationAziCol, "Azi");
    m_grid.SetTextMatrix(0, kInterpolationTvdCol, "TVD " + unit);
    m_grid.SetTextMatrix(0, kInterpolationNorthCol, "NS " + unit);
    m_grid.SetTextMatrix(0, kInterpolationEastCol, "EW " + unit);
    m_grid.SetTextMatrix(0, kInterpolationVsCol, "VS " + unit);
    ShadeReadOnlyCells();
    GridRenumberRows(m_grid);
    m_grid.Select(1, kInterpolationMdCol);
}

void InterpolationRules::ShadeReadOnlyCells() {
    for (int r = 1; r < m_grid.Rows(); ++r)
        for (int c : kInterpolationReadOnlyCols)
            m_grid.SetCellBackColorAt(r, c, kGridReadOnlyColor);
}

void InterpolationRules::InterpolateRow(int row, int depthCol, const GridDepthIndex* index) {
    const double depth = CAtof(m_grid.TextMatrix(row, depthCol));
    // Starting from the missing value means a result the engine does not fill in shows as -999.000
    // and not as a plausible 0.
    double inclination = kInterpolationMissing, azimuth = kInterpolationMissing, tvd = kInterpolationMissing;
    double north = kInterpolationMissing, east = kInterpolationMissing, md = kInterpolationMissing;
    if (depthCol == kInterpolationMdCol) {
        m_surveys.InterpolateGridAtMD(m_surveyGrid, &depth, &inclination, &azimuth, &tvd, &north, &east, &md, index);
        // The depth asked for goes back into its own column even when the lookup fails: an MD of
        // 5000 beyond the survey leaves "5000.000" beside a TVD of "-999.000".
        md = depth;
    } else {
        m_surveys.InterpolateGridAtTVD(m_surveyGrid, &depth, &inclination, &azimuth, &tvd, &north, &east, &md,
                                       index);
        tvd = depth;
    }
    // The section from the numbers themselves, so that it carries the same
    // three decimals as the coordinates it is made of.
    const std::string section =
        azimuth == kInterpolationMissing
            ? std::string(kInterpolationMissingText)
            : FormatFixed(VerticalSectionOf(north, east, m_dVsOriginNorth, m_dVsOriginEast, m_dVsAzimuth * kDegToRad),
                          3);
    // The order must follow the grid's columns from MD to EW, because the loop below finds each
    // value by its column's distance from the MD column.
    const double results[] = {md, inclination, azimuth, tvd, north, east};
    for (int c = kInterpolationMdCol; c <= kInterpolationEastCol; ++c)
        m_grid.SetTextMatrix(row, c, FormatFixed(results[c - kInterpolationMdCol], 3));
    m_grid.SetTextMatrix(row, kInterpolationVsCol, section);
}

// Both depths are tested because the typed one is always filled in: a failed MD lookup shows only
// in the TVD cell, and a failed TVD lookup only in the MD cell.
bool InterpolationRules::RowHasResult(int row) const {
    for (int c : {kInterpolationMdCol, kInterpolationTvdCol}) {
        const std::string& text = m_grid.TextMatrix(row, c);
        if (text.empty() || text == kInterpolationMissingText)
            return false;
    }
    return true;
}

void InterpolationRules::OnAfterEdit(int row, int col) {
    if (row < 1 || row >= m_grid.Rows() || (col != kInterpolationMdCol && col != kInterpolationTvdCol))
        return;
    if (!InterpolationIsDepthText(m_grid.TextMatrix(row, col)))
        return;
    InterpolateRow(row, col);
    // Only the entry row gains a row below it: results typed over in the
    // middle of the table leave one blank row at its end.
    if (RowHasResult(row) && row == m_grid.Rows() - 1) {
        // A failed lookup adds no row, so the depth can be retyped in the same entry row. TidyRows
        // is needed after adding, to shade and number the new row.
        m_grid.AddItem("");
        TidyRows();
    }
}

void InterpolationRules::RemoveCurrentRowContents() {
    const int row = m_grid.Row();
    for (int c = kInterpolationMdCol; c <= kInterpolationVsCol; ++c)
        m_grid.SetTextMatrix(row, c, std::string());
    // The last row is emptied but never removed, so the table keeps a row to type into. Rows
    // further up are removed and the rest renumbered.
    if (row != m_grid.Rows() - 1) {
        m_grid.RemoveItem(row);
        GridRenumberRows(m_grid);
    }
}

void InterpolationRules::PasteDepths() {
    // Column and first row are read before the paste, so that a selection moved by it cannot
    // change which cells are computed.
    const int depthCol = m_grid.Col();
    const int firstRow = m_grid.SelectionTop();
    int counter = m_grid.Rows() - 1;
    GridPasteSelection(m_grid, &counter, kInterpolationMostRows);
    // The pasted column's depths, from the first pasted row down to the first
    // text that is no depth; a paste outside the depth columns computes nothing.
    InterpolationMessagesOnce once;
    if (depthCol == kInterpolationMdCol || depthCol == kInterpolationTvdCol) {
        // The survey's MD or TVD column read once for every pasted depth.
        const GridDepthIndex index(m_surveyGrid, depthCol == kInterpolationMdCol ? 1 : 4);
        // The loop has no count of pasted rows: filled rows directly below the pasted block are
        // computed again too, until a cell without a depth ends it.
        for (int r = firstRow; r < m_grid.Rows(); ++r) {
            if (!InterpolationIsDepthText(m_grid.TextMatrix(r, depthCol)))
                break;
            InterpolateRow(r, depthCol, &index);
        }
    }
    TidyRows();
}

void InterpolationRules::TidyRows() {
    auto blank = [this](int row) {
        for (int c = kInterpolationMdCol; c <= kInterpolationVsCol; ++c)
            if (!m_grid.TextMatrix(row, c).empty())
                return false;
        return true;
    };
    // Trims only while the last two rows are both blank, which leaves one to type into: with rows
    // 3, 4 and 5 blank, 5 and 4 go and 3 stays. The heading and one row remain in any case.
    while (m_grid.Rows() > 2 && blank(m_grid.Rows() - 1) && blank(m_grid.Rows() - 2))
        m_grid.RemoveItem();
    if (!blank(m_grid.Rows() - 1) && m_grid.Rows() - 1 < kInterpolationMostRows)
        m_grid.AddItem("");
    // Shading and numbering come after the row count is settled, so that an added row gets both.
    ShadeReadOnlyCells();
    GridRenumberRows(m_grid);
}

bool InterpolationRules::OnKeyPress(int charCode) {
    if (m_grid.Row() < 1)
        return false;
    switch (charCode) {
    case kGridCharBackspace:
        // With several cells selected, Backspace deletes nothing but still counts as handled.
        if (m_grid.Row() == m_grid.RowSel() && m_grid.Col() == m_grid.ColSel())
            RemoveCurrentRowContents();
        return true;
    case kGridCharPaste: PasteDepths(); return true;
    case kGridCharCopy: GridCopySelection(m_grid); return true;
    default: return false;
    }
}

std::string InterpolationRules::ExportText() const {
    // Every row but the blank entry row at the end.
    TextRows rows;
    for (int r = 0; r < m_grid.Rows() - 1; ++r) {
        std::vector<std::string>& line = rows.emplace_back();
        // Stops at the EW column, so the vertical section is not exported. Row 0 brings the
        // headings along.
        for (int c = kInterpolationMdCol; c <= kInterpolationEastCol; ++c)
            line.push_back(m_grid.TextMatrix(r, c));
    }
    return "Interpolation Results\r\n" + std::string(84, '-') + "\r\n" + DelimitedFileText(rows, "\t\t");
}

bool InterpolationRules::OnExport() {
    const std::string path = UserInterface().AskSaveFileName("Save File As", "Text File (*.txt)|*.txt|", "",
                                                             m_strExportFolder);
    // An empty path means the dialog was cancelled, which ends without a message; a failed write
    // reports itself. Both return false.
    if (path.empty())
        return false;
    if (!ReplaceFileContents(path, ExportText())) {
        ShowMessage(FileSaveFailureMessage(path, "Error: Could not open file"));
        return false;
    }
    return true;
}

void RunInterpolateCommand(ProjectDocument& doc, const std::function<void(InterpolationRules&)>& runWindow) {
    const SurveysPageData& page = doc.m_surveysPage;
    if (page.m_nListingSelection == kRawSurveysListing) {
        ShowMessage("Error: Interpolation not availible for raw surveys");
        return;
    }
    InterpolationRules rules(page.m_surveyGrid, doc.m_nLengthUnit);
    rules.m_dVsAzimuth = CAtof(page.m_strVsAzimuth);
    rules.m_dVsOriginNorth = CAtof(page.m_strVsOriginNS);
    rules.m_dVsOriginEast = CAtof(page.m_strVsOriginEW);
    rules.m_strExportFolder = doc.m_strLastFolder;
    rules.OnInitDialog();
    // The rules and their results live only for this call, so runWindow must not keep the
    // reference after it returns.
    runWindow(rules);
}

bool InterpolateCommandEnabled(int currentPage) { return currentPage == 1; }
