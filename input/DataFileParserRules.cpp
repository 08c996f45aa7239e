#include "input/DataFileParserRules.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "base/TextFields.h"
#include "base/Units.h"
#include "document/DrillingDataPageData.h"
#include "document/ProjectDocument.h"
#include "input/DrillingDataFiles.h"
#include "platform/grid/GridAppearance.h"
#include "platform/grid/GridCellText.h"
#include "platform/grid/GridClipboard.h"
#include "platform/grid/GridKeys.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/GridRows.h"
#include "platform/ui/UserInterface.h"

#include <algorithm>
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

const char* const kParserMappingTitles[] = {"Mapping", "Max Val", "Min Val", "Rolling Avg"};

// The smoothing window of one column: the last w values, null values standing
// for readings that are missing.
struct ParserWindow {
    std::deque<double> values;
};

// The unit a drilling-data column holds its values in, by the project's unit
// choices (the page's headings name the same units); nothing for the columns
// of plain numbers (the rheometer's dial readings, PV, YP and comments),
// which take a curve as it stands. `unitRequired` is false for the rotary
// speed, which logs often write without a unit.
std::optional<CurveUnitScale> DrillingDataColumnUnit(const ProjectDocument& doc, int col, bool& unitRequired) {
    unitRequired = true;
    switch (col) {
    case 1:
        return CurveUnitScale{CurveQuantity::Length, Units::FeetPerLengthUnit(doc.m_nLengthUnit)};
    case 2:
    case 20:
    case 21:
    case 22:
    case 23:
    case 24:
    case 25:
        return CurveUnitScale{CurveQuantity::Force, Units::PoundsPerWeightUnit(doc.m_nWeightUnit)};
    case 3:
        return CurveUnitScale{CurveQuantity::Flow, Units::GpmPerFlowUnit(doc.m_nFlowUnit)};
    case 4:
        unitRequired = false;
        return CurveUnitScale{CurveQuantity::RotarySpeed, 1.0};
    case 5:
    case 6:
        return CurveUnitScale{CurveQuantity::Torque, Units::FootPoundsPerTorqueUnit(doc.m_nTorqueUnit)};
    case 7:
    case 8:
        return CurveUnitScale{CurveQuantity::Pressure, Units::PsiPerPressureUnit(doc.m_nPressureUnit)};
    case 9:
    case 10:
        return CurveUnitScale{CurveQuantity::Density, Units::MudWeightToPpg(1.0, doc.m_nMudWeightUnit)};
    case 19:
        return CurveUnitScale{CurveQuantity::Speed, Units::FeetPerLengthUnit(doc.m_nLengthUnit)};
    default:
        unitRequired = false;
        return std::nullopt;
    }
}

} // namespace

DataFileParserRules::DataFileParserRules(GridModel& dataGrid, GridModel& mappingGrid)
    : m_data(dataGrid), m_mapping(mappingGrid) {}

bool DataFileParserRules::LoadDataFile() {
    TextRows table;
    std::string error;
    const bool read = ReadDrillingDataFile(m_nFileType, m_strFilePath, table, error, &m_curves);
    m_data.SetRedraw(false);
    m_data.SetRows(1);
    m_data.SetCols(1);
    m_data.SetTextMatrix(0, 0, "");
    std::size_t widest = 0;
    for (const auto& row : table)
        widest = std::max(widest, row.size());
    m_data.SetRows(std::max<int>(1, static_cast<int>(table.size())));
    m_data.SetCols(static_cast<int>(widest) + 1);
    for (std::size_t r = 0; r < table.size(); ++r) {
        const int row = static_cast<int>(r);
        for (std::size_t j = 0; j < table[r].size(); ++j)
            m_data.SetTextMatrix(row, static_cast<int>(j) + 1, std::move(table[r][j]));
        if (row > 0)
            m_data.SetTextMatrix(row, 0, FormatInt(row));
    }
    m_data.SetRedraw(true);
    if (!read)
        ShowMessage(error, "EDR Data Parser");
    return read;
}

void DataFileParserRules::SetUpMappingGrid() {
    m_mapping.SetFixedCols(0);
    m_mapping.SetFixedRows(0);
    m_mapping.SetCols(m_data.Cols());
    m_mapping.SetRows(4);
    for (int row = 0; row < 4; ++row)
        m_mapping.SetTextMatrix(row, 0, kParserMappingTitles[row]);
}

void DataFileParserRules::OnMappingBeforeEdit(int row, int col) {
    if (col < 1 || col >= m_mapping.Cols())
        return;
    if (row == kParserMappingRow) {
        GridSetColumnListFromVector(m_mapping, m_targetHeadings, col);
        return;
    }
    m_mapping.SetColComboList(col, "");
    const std::string& picked = m_mapping.TextMatrix(kParserMappingRow, col);
    if (!picked.empty() && IsNumeric(picked)) {
        const int k = CAtoi(picked);
        if (k >= 0 && k < static_cast<int>(m_targetHeadings.size()))
            m_mapping.SetTextMatrix(kParserMappingRow, col, m_targetHeadings[static_cast<std::size_t>(k)]);
    }
}

bool DataFileParserRules::OnStepChange(const std::string& typed) {
    if (!IsNumeric(typed))
        return false;
    m_strStep = typed;
    return true;
}

// The null value of a log is mostly negative ("-999.25"), so it takes a
// leading minus sign before an unsigned number.
bool DataFileParserRules::OnNullValueChange(const std::string& typed) {
    const std::string_view number = !typed.empty() && typed[0] == '-' ? std::string_view(typed).substr(1) : typed;
    if ((number.empty() && !typed.empty()) || !IsNumeric(number))
        return false;
    m_strNullValue = typed;
    return true;
}

void DataFileParserRules::OnProcessData() {
    const int cols = m_data.Cols();
    m_data.SetRedraw(false);
    // A row 0 with any text that is no number is the file's heading line.
    int first = 0;
    for (int col = 1; col < cols && first == 0; ++col)
        if (!IsSignedNumeric(m_data.TextMatrix(0, col)))
            first = 1;

    auto setting = [&](int row, int col) -> const std::string& { return m_mapping.TextMatrix(row, col); };
    const int step = CAtoi(m_strStep);
    std::vector<std::vector<std::string>> kept;
    int counter = 0;
    for (int row = first; row < m_data.Rows(); ++row) {
        if (++counter != step)
            continue;
        counter = 0;
        std::vector<std::string> texts;
        texts.reserve(static_cast<std::size_t>(cols > 0 ? cols - 1 : 0));
        for (int col = 1; col < cols; ++col) {
            std::string text = m_data.TextMatrix(row, col);
            if (text == m_strNullValue)
                text.clear();
            const std::string& maximum = setting(kParserMaximumRow, col);
            if (!maximum.empty() && !text.empty() && CAtof(text) > CAtof(maximum))
                text.clear();
            const std::string& minimum = setting(kParserMinimumRow, col);
            if (!minimum.empty() && !text.empty() && CAtof(minimum) > CAtof(text))
                text.clear();
            texts.push_back(std::move(text));
        }
        kept.push_back(std::move(texts));
    }

    // Row 0 stays as the grid's heading row; the kept rows follow it.
    m_data.SetRows(1);
    if (!kept.empty())
        m_data.SetRows(static_cast<int>(kept.size()) + 1);

    const double nullNumber = CAtof(m_strNullValue);
    std::vector<ParserWindow> windows(static_cast<std::size_t>(std::max(cols, 1)));
    std::vector<int> windowSize(windows.size(), 0);
    for (int col = 1; col < cols && col < m_mapping.Cols(); ++col) {
        const int w = CAtoi(setting(kParserRollingRow, col));
        if (w > 0) {
            windowSize[static_cast<std::size_t>(col)] = w;
            windows[static_cast<std::size_t>(col)].values.assign(static_cast<std::size_t>(w), nullNumber);
        }
    }

    for (std::size_t k = 0; k < kept.size(); ++k) {
        const int outRow = static_cast<int>(k) + 1;
        const auto& texts = kept[k];
        if (m_data.Cols() < static_cast<int>(texts.size()) + 1)
            m_data.SetCols(static_cast<int>(texts.size()) + 1);
        for (std::size_t t = 0; t < texts.size(); ++t) {
            const int col = static_cast<int>(t) + 1;
            if (windowSize[static_cast<std::size_t>(col)] == 0) {
                m_data.SetTextMatrix(outRow, col, texts[t]);
                continue;
            }
            auto& values = windows[static_cast<std::size_t>(col)].values;
            values.push_back(texts[t].empty() ? nullNumber : CAtof(texts[t]));
            values.pop_front();
            double sum = 0.0;
            int count = 0;
            for (double v : values)
                if (v != nullNumber) {
                    sum += v;
                    ++count;
                }
            // Any reading in the window gives its average, zero and negative
            // ones included; a window of missing readings repeats the row
            // above (the first row keeps its own text).
            if (count > 0)
                m_data.SetTextMatrix(outRow, col, FormatFixed(sum / count, 6));
            else
                m_data.SetTextMatrix(outRow, col, k > 0 ? m_data.TextMatrix(outRow - 1, col) : texts[t]);
        }
    }
    GridRenumberRows(m_data);
    m_data.SetRedraw(true);
}

int DataFileParserRules::TargetColumn(const GridModel& target, int mappingCol) const {
    std::string name = m_mapping.TextMatrix(kParserMappingRow, mappingCol);
    if (name.empty())
        return 0;
    if (IsNumeric(name)) {
        const int k = CAtoi(name);
        if (k >= 0 && k < static_cast<int>(m_targetHeadings.size()))
            name = m_targetHeadings[static_cast<std::size_t>(k)];
    }
    for (int col = 0; col < target.Cols(); ++col)
        if (target.TextMatrix(0, col) == name)
            return col;
    return 0;
}

std::string DataFileParserRules::CurveRefusal(const ProjectDocument& doc, int col, int target, CurveUnitScale& from,
                                              CurveUnitScale& to) const {
    from = to = CurveUnitScale{};
    // Only a LAS file names its units; another file's numbers are taken as
    // the engineer mapped them.
    if (col < 1 || static_cast<std::size_t>(col) > m_curves.size())
        return {};
    const LasCurve& curve = m_curves[static_cast<std::size_t>(col - 1)];
    bool unitRequired = false;
    const std::optional<CurveUnitScale> columnUnit = DrillingDataColumnUnit(doc, target, unitRequired);
    const std::optional<CurveUnitScale> curveUnit = CurveUnitScaleOf(curve.unit);
    const std::string heading = doc.m_drillingDataPage.m_drillingDataGrid.TextMatrix(0, target);
    const std::string named = "the curve " + curve.mnemonic + (curve.unit.empty() ? "" : " (" + curve.unit + ")");
    if (!columnUnit) {
        // A column of plain numbers takes no curve that names a physical unit.
        if (curveUnit)
            return named + " is " + CurveQuantityName(curveUnit->quantity) + ", not a value for \"" + heading + "\"";
        return {};
    }
    if (!curveUnit) {
        if (curve.unit.empty() && !unitRequired) {
            from = to = *columnUnit;
            return {};
        }
        return named + (curve.unit.empty() ? " has no unit" : " is in a unit the parser does not know") +
               ": its values cannot be taken as \"" + heading + "\"";
    }
    if (curveUnit->quantity != columnUnit->quantity)
        return named + " is " + CurveQuantityName(curveUnit->quantity) + ", not " +
               CurveQuantityName(columnUnit->quantity) + " for \"" + heading + "\"";
    from = *curveUnit;
    to = *columnUnit;
    return {};
}

bool DataFileParserRules::OnExportToParams(ProjectDocument& doc) {
    GridModel& target = doc.m_drillingDataPage.m_drillingDataGrid;
    std::vector<int> mapsTo(static_cast<std::size_t>(m_data.Cols()), 0);
    std::vector<CurveUnitScale> fromUnit(mapsTo.size());
    std::vector<CurveUnitScale> toUnit(mapsTo.size());
    std::string refusals;
    for (int col = 1; col < m_data.Cols() && col < m_mapping.Cols(); ++col) {
        const std::size_t c = static_cast<std::size_t>(col);
        mapsTo[c] = TargetColumn(target, col);
        if (mapsTo[c] <= 0)
            continue;
        const std::string why = CurveRefusal(doc, col, mapsTo[c], fromUnit[c], toUnit[c]);
        if (!why.empty())
            refusals += "\n" + why;
    }
    // A value of one unit written under a column of another is a wrong
    // number that looks right: nothing is exported until every mapped curve
    // can be converted.
    if (!refusals.empty()) {
        ShowMessage("Error: Nothing exported:" + refusals +
                        "\nMap the curve to another column or to none, or give it its unit in the file's ~C section.",
                    "Export Data");
        return false;
    }
    if (ShowMessage("Warning: This action will reset the drilling parameters grid, do you wish to continue?",
                    "Export Data", MessageButtons::YesNo) != IDYES)
        return false;

    int rows = m_data.Rows();
    const bool cut = rows - 1 > kParserMostExportRows;
    if (cut)
        rows = kParserMostExportRows + 1;
    // The page is rebuilt from the file: no reading of the old data may stay
    // beside the new rows.
    target.SetRows(std::max(rows, 2));
    for (int row = 1; row < target.Rows(); ++row)
        for (int col = 1; col < target.Cols(); ++col)
            target.SetTextMatrix(row, col, "");
    for (int row = 1; row < rows; ++row) {
        for (int col = 1; col < m_data.Cols(); ++col) {
            const std::size_t c = static_cast<std::size_t>(col);
            const int m = mapsTo[c];
            if (m <= 0)
                continue;
            const std::string& text = m_data.TextMatrix(row, col);
            if (fromUnit[c].toBase == toUnit[c].toBase || text.empty()) {
                target.SetTextMatrix(row, m, text);
                continue;
            }
            // A value that is no number cannot be converted: it is not
            // written as a number of the other unit.
            double value = 0.0;
            target.SetTextMatrix(row, m,
                                 ParseWholeDouble(TrimBlanks(text), value)
                                     ? FormatShortest(ConvertCurveValue(value, fromUnit[c], toUnit[c]))
                                     : std::string());
        }
    }
    for (int row = 1; row < target.Rows(); ++row)
        if (target.TextMatrix(row, 0).empty())
            target.SetTextMatrix(row, 0, FormatInt(row));
    doc.m_drillingDataPage.m_nDrillingDataCount = target.Rows() - 1;
    doc.m_bProjectSaved = 0;
    if (cut)
        ShowMessage("Warning: Only the first 100000 rows were exported", "Export Data");
    return true;
}

TextRows DataFileParserRules::DataTable() const {
    TextRows table;
    GridToStringTable(m_data, table);
    return table;
}

bool DataFileParserRules::OnExportToFile(const std::string& folder) {
    int filterIndex = 0;
    const std::string path =
        UserInterface().AskSaveFileName("Open Data File", kDrillingDataExportFilter, "", folder, &filterIndex);
    if (path.empty() || filterIndex < 1)
        return false;
    return WriteDrillingDataFile(DrillingDataExportFileType(filterIndex), DataTable(), path);
}

void DataFileParserRules::DeleteOrClearSelection() {
    if (m_data.Row() < 1 || m_data.Col() < 1)
        return;
    if (m_data.SelectionLeft() <= 1 && m_data.SelectionRight() >= m_data.Cols() - 1) {
        int deleted = 0;
        int firstRow = 0;
        int lastRow = 0;
        GridDeleteSelectedRowsEx(m_data, &deleted, &firstRow, &lastRow);
        if (deleted)
            GridRenumberRows(m_data);
    } else {
        GridClearSelection(m_data);
    }
}

void DataFileParserRules::OnDataGridKeyPress(int key) {
    if (m_data.Row() < 1 || m_data.Col() < 1)
        return;
    switch (key) {
    case kGridCharBackspace: DeleteOrClearSelection(); break;
    case kGridCharCopy: GridCopySelection(m_data); break;
    case kGridCharPaste: GridPasteSelectionNoCount(m_data); break;
    default: break;
    }
}

void DataFileParserRules::OnDataGridDeleteKey() { DeleteOrClearSelection(); }
