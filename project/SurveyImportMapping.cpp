#include "project/SurveyImportMapping.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "engines/surveys/CSurveys.h"
#include "engines/surveys/SurveyTable.h"
#include "platform/grid/GridAppearance.h"
#include "platform/grid/GridRows.h"
#include "platform/ui/UserInterface.h"

#include <algorithm>
#include <utility>

SurveyImportMapping::SurveyImportMapping(TextRows table, int tableRows, int listing,
                                         const std::array<int, kImportChoiceCount>& choices, int startRow,
                                         int extraRows)
    : m_table(std::move(table)), m_nTableRows(std::max(tableRows, 0)), m_nListing(listing), m_nExtraRows(extraRows),
      m_columns(choices), m_nStartRow(startRow) {}

void SurveyImportMapping::OnInitDialog() {
    if (m_nListing == kRawSurveysListing)
        m_items = {"MD", "GX", "GY", "GZ", "HX", "HY", "HZ", kSurveyImportNotMapped};
    else
        m_items = {"MD", "INC", "AZI", kSurveyImportNotMapped};
    m_strDropDownList.clear();
    for (size_t i = 0; i < m_items.size(); ++i)
        m_strDropDownList += "|#" + FormatInt(static_cast<long long>(i)) + ";" + m_items[i];

    m_mappingGrid.SetRedraw(false);
    m_mappingGrid.SetRows(2);
    for (int c = 1; c < m_mappingGrid.Cols(); ++c) {
        m_mappingGrid.SetColComboList(c, m_strDropDownList);
        m_mappingGrid.SetTextMatrix(0, c, FormatInt(c));
        m_mappingGrid.SetTextMatrix(1, c, kSurveyImportNotMapped);
    }
    // A choice the grid cannot show (a project file may hold any number) takes its default.
    for (int i = 0; i < kImportChoiceCount; ++i)
        if (m_columns[i] < 1 || m_columns[i] > kGridColumns - 1)
            m_columns[i] = kSurveyImportDefaultColumns[i];
    const std::vector<std::pair<int, const char*>> names =
        m_nListing == kRawSurveysListing
            ? std::vector<std::pair<int, const char*>>{{kImportMd, "MD"}, {kImportGx, "GX"}, {kImportGy, "GY"},
                                                       {kImportGz, "GZ"}, {kImportHx, "HX"}, {kImportHy, "HY"},
                                                       {kImportHz, "HZ"}}
            : std::vector<std::pair<int, const char*>>{{kImportMd, "MD"}, {kImportInc, "INC"}, {kImportAzi, "AZI"}};
    m_mappingGrid.Select(1, 1);
    for (const auto& [choice, name] : names)
        m_mappingGrid.SetTextMatrix(1, m_columns[choice], name);
    m_mappingGrid.SetRedraw(true);

    m_tableGrid.SetRedraw(false);
    for (int c = 1; c < m_tableGrid.Cols(); ++c)
        m_tableGrid.SetTextMatrix(0, c, FormatInt(c));
    m_tableGrid.SetRows(m_nTableRows + 1);
    for (int r = 0; r < m_nTableRows; ++r)
        for (int c = 1; c < m_tableGrid.Cols(); ++c)
            if (const std::string& text = TextRowsCell(m_table, r, c - 1); !text.empty())
                m_tableGrid.SetTextMatrix(r + 1, c, text);
    m_strStartRow = FormatInt(m_nStartRow < m_tableGrid.Rows() ? m_nStartRow : 1);
    m_strEndRow = FormatInt(m_tableGrid.Rows() - 1);
    GridRenumberRows(m_tableGrid);
    m_tableGrid.SetRedraw(true);
    GridAutoSizeColumns(m_tableGrid);
    // A heading or comment line as long as a sentence would make its column
    // wider than the window and hide the numbers beside it: columns keep to
    // a width that shows a number, and long texts are cut.
    for (int c = 1; c < m_tableGrid.Cols(); ++c)
        m_tableGrid.SetColWidth(c, std::clamp(m_tableGrid.ColWidth(c), kMinColumnWidth, kMaxColumnWidth));
    for (int c = 0; c < m_mappingGrid.Cols(); ++c)
        m_mappingGrid.SetColWidth(c, m_tableGrid.ColWidth(c));
    HighlightRowRange();
}

void SurveyImportMapping::HighlightRowRange() {
    const int rows = m_tableGrid.Rows();
    if (rows > kSurveyImportShadeRowLimit)
        return;
    int s = CAtoi(m_strStartRow);
    int e = CAtoi(m_strEndRow);
    if (e < s)
        std::swap(s, e);
    e = std::min(e, rows - 1);
    s = std::max(s, 1);
    m_tableGrid.SetRedraw(false);
    for (int c = 1; c < m_tableGrid.Cols(); ++c) {
        GridSetCellsBackColor(kGridReadOnlyColor, 0, rows - 1, c, m_tableGrid);
        if (s <= e)
            GridSetCellsBackColor(kGridDefaultColor, s, e, c, m_tableGrid);
    }
    m_tableGrid.Select(1, 1);
    m_tableGrid.SetRedraw(true);
}

std::string SurveyImportMapping::OnRowFieldChange(std::string& field, const std::string& text) {
    if (IsNumeric(text))
        field = text;
    HighlightRowRange();
    return field;
}

std::string SurveyImportMapping::OnStartRowChange(const std::string& text) {
    return OnRowFieldChange(m_strStartRow, text);
}
std::string SurveyImportMapping::OnEndRowChange(const std::string& text) {
    return OnRowFieldChange(m_strEndRow, text);
}

std::string SurveyImportMapping::MappedName(int col) const {
    const std::string& text = m_mappingGrid.TextMatrix(1, col);
    if (!text.empty() && IsNumeric(text)) {
        const int index = CAtoi(text);
        if (index >= 0 && index < static_cast<int>(m_items.size()))
            return m_items[static_cast<size_t>(index)];
    }
    return std::find(m_items.begin(), m_items.end(), text) != m_items.end() ? text : kSurveyImportNotMapped;
}

void SurveyImportMapping::OnMappingCellChanged(int row, int col) {
    if (row != 1)
        return;
    const std::string name = MappedName(col);
    if (name == kSurveyImportNotMapped)
        return;
    for (int c = 1; c < m_mappingGrid.Cols(); ++c)
        if (c != col && MappedName(c) == name)
            m_mappingGrid.SetTextMatrix(1, c, kSurveyImportNotMapped);
}

void SurveyImportMapping::OnMappingGridScroll() {
    m_tableGrid.SetLeftCol(m_mappingGrid.LeftCol());
}
void SurveyImportMapping::OnTableGridScroll() {
    m_mappingGrid.SetLeftCol(m_tableGrid.LeftCol());
}

bool SurveyImportMapping::OnImport() {
    const int s = CAtoi(m_strStartRow);
    const int e = CAtoi(m_strEndRow);
    const bool rangePassed = e - s > 0;
    // The listing holds 5,000 rows; a range that would not fit is refused
    // whole rather than cut short.
    if (rangePassed && static_cast<long long>(e) - std::max(s, 1) + 1 + m_nExtraRows > kMaxSurveyRows) {
        ShowMessage("Maximum 5000 surveys, try reducing the amount of data being pasted");
        return false;
    }
    std::vector<int> found(m_items.size(), -1);
    for (int i = 1; i < m_mappingGrid.Cols(); ++i) {
        const auto name = std::find(m_items.begin(), m_items.end(), MappedName(i));
        if (name != m_items.end())
            found[static_cast<size_t>(name - m_items.begin())] = i;
    }
    const auto column = [&](const char* name) {
        const auto item = std::find(m_items.begin(), m_items.end(), name);
        return item == m_items.end() ? -1 : found[static_cast<size_t>(item - m_items.begin())];
    };
    const char* const kNames[kImportChoiceCount] = {"MD", "INC", "AZI", "GX", "GY", "GZ", "HX", "HY", "HZ"};
    std::array<int, kImportChoiceCount> columns{};
    for (int i = 0; i < kImportChoiceCount; ++i)
        columns[i] = column(kNames[i]);
    const bool raw = m_nListing == kRawSurveysListing;
    bool mapped = columns[kImportMd] > 0;
    for (int i = raw ? kImportGx : kImportInc; i <= (raw ? kImportHz : kImportAzi); ++i)
        mapped = mapped && columns[i] > 0;
    if (!rangePassed || !mapped) {
        ShowMessage(kSurveyImportRefusal);
        return false;
    }
    m_columns = columns;
    m_nStartRow = s;
    m_nEndRow = e;
    m_bImported = true;
    return true;
}
