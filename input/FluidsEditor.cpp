#include "input/FluidsEditor.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "base/TextFields.h"
#include "base/UnitTexts.h"
#include "base/Units.h"
#include "input/FluidCatalogFile.h"
#include "platform/grid/GridRows.h"
#include "platform/ui/UserInterface.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace {

constexpr int kFluidColName = 0;
constexpr int kFluidColDensity = 1;
constexpr int kFluidColPv = 2;
constexpr int kFluidColYp = 3;
constexpr int kFluidColR600 = 4;
constexpr int kFluidColTemperature = 13;
constexpr int kFluidGridColumns = 50; // a line keeps its first 50 fields in the grid

const std::array<const char*, 14> kFluidHeadings{
    "Description", "Weight (ppg)", kPlasticViscosityHeading, kYieldPointHeading, "600", "300", "200", "100", "6", "3",
    "10 Sec Gel (lbf/100ft^2)", "10 Min Gel (lbf/100ft^2)", "Vis (sec/quart)", "Temp (deg C)"};

std::string FluidWeightHeading(int mudWeightUnit) {
    static const std::array<const char*, 6> kUnits{"ppg", "sg", "psi/ft", "lbs/ft3", "kg/m^3", "kpa/m"};
    const int unit = Units::IsKnownMudWeightUnit(mudWeightUnit) ? mudWeightUnit : 1;
    return std::string("Weight (") + kUnits[static_cast<std::size_t>(unit - 1)] + ")";
}

// A converted value with three decimals; one too large to hold shows empty.
std::string FluidShownNumber(double value) { return std::isfinite(value) ? FormatFixed(value, 3) : std::string(); }

// A typed value converted for the file; one too large to hold is no number.
std::string FluidStoredNumber(double value, int decimals) {
    return std::isfinite(value) ? FormatFixed(value, decimals) : std::string();
}

} // namespace

FluidsEditor::FluidsEditor(std::string libraryPath, int mudWeightUnit, int temperatureUnit)
    : m_strLibraryPath(std::move(libraryPath)), m_nMudWeightUnit(mudWeightUnit),
      m_nTemperatureUnit(temperatureUnit) {
    LoadLibrary();
    SetHeadings();
    // What each row shows now: a cell still showing it on Apply was not
    // edited and writes back the text the file holds.
    m_shownRows.assign(static_cast<std::size_t>(m_grid.Rows()), {});
    for (int r = 0; r < m_grid.Rows(); ++r)
        for (int c = 0; c < m_grid.Cols(); ++c)
            m_shownRows[static_cast<std::size_t>(r)].push_back(m_grid.TextMatrix(r, c));
    m_storedRows.resize(m_shownRows.size());
    GreyAllCells();
    if (m_grid.Rows() > 1) {
        m_grid.Select(1, 0);
        OnGridClick();
    }
}

void FluidsEditor::LoadLibrary() {
    std::vector<std::string> lines;
    if (!ReadFluidCatalogLines(m_strLibraryPath, lines)) {
        ShowMessage("Error: Fluids library not found, check file exits", kProductCaption, MessageButtons::Ok,
                    MessageIcon::Error);
        m_grid.SetRows(1);
        m_grid.SetCols(kFluidFieldCount);
        return;
    }
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> fields;
    for (const std::string& line : lines) {
        if (TrimBlanks(line).empty())
            continue;
        SplitLineFields(line, '\t', fields);
        rows.emplace_back(fields.begin(), fields.begin() + kFluidGridColumns);
    }
    m_storedRows = rows;
    int columns = kFluidFieldCount;
    if (!rows.empty()) {
        // Up to the last heading: an empty heading between others must not
        // cost the columns after it (each Apply would drop one more).
        columns = 0;
        for (std::size_t c = 0; c < rows[0].size(); ++c)
            if (!rows[0][c].empty())
                columns = static_cast<int>(c) + 1;
        // Every column the program writes stays, whatever an old heading held.
        columns = std::max(columns, kFluidFieldCount);
    }
    m_grid.SetCols(columns);
    m_grid.SetRows(std::max<int>(1, static_cast<int>(rows.size())));
    for (std::size_t r = 1; r < rows.size(); ++r) {
        std::vector<std::string>& row = rows[r];
        if (row[kFluidColName].empty())
            continue; // a line without a name is shown as an empty row
        // A stored value that is no finite number ("nan", "1e999") is shown
        // empty, as the pages show one; untouched, it is written back as stored.
        for (int c = kFluidColDensity; c < kFluidFieldCount; ++c)
            if (!row[static_cast<std::size_t>(c)].empty() && IsFiniteNumeric(row[static_cast<std::size_t>(c)], true) == 0)
                row[static_cast<std::size_t>(c)].clear();
        if (m_nMudWeightUnit != 1 && !row[kFluidColDensity].empty())
            row[kFluidColDensity] =
                FluidShownNumber(Units::PpgToMudWeight(CAtof(row[kFluidColDensity]), m_nMudWeightUnit));
        if (m_nTemperatureUnit == 2 && !row[kFluidColTemperature].empty())
            row[kFluidColTemperature] = FluidShownNumber(Units::CelsiusToFahrenheit(CAtof(row[kFluidColTemperature])));
        for (int c = 0; c < columns; ++c)
            m_grid.SetTextMatrix(static_cast<int>(r), c, row[static_cast<std::size_t>(c)]);
    }
    for (int c = 0; c < columns && !rows.empty(); ++c)
        m_grid.SetTextMatrix(0, c, rows[0][static_cast<std::size_t>(c)]);
}

void FluidsEditor::SetHeadings() {
    for (int c = 0; c < kFluidFieldCount; ++c)
        if (m_grid.TextMatrix(0, c).empty() || c == kFluidColDensity || c == kFluidColTemperature)
            m_grid.SetTextMatrix(0, c, kFluidHeadings[static_cast<std::size_t>(c)]);
    m_grid.SetTextMatrix(0, kFluidColDensity, FluidWeightHeading(m_nMudWeightUnit));
    // The rheology is typed in its own units whatever the library's file
    // calls the columns.
    m_grid.SetTextMatrix(0, kFluidColPv, kPlasticViscosityHeading);
    m_grid.SetTextMatrix(0, kFluidColYp, kYieldPointHeading);
    m_grid.SetTextMatrix(0, kFluidColTemperature, m_nTemperatureUnit == 2 ? "Temp (deg F)" : "Temp (deg C)");
    m_grid.AutoSize(0);
}

void FluidsEditor::GreyAllCells() {
    for (int r = 0; r < m_grid.Rows(); ++r)
        SetRowColor(r, kGridReadOnlyColor);
}

void FluidsEditor::SetRowColor(int row, std::uint32_t color) {
    for (int c = 0; c < m_grid.Cols(); ++c)
        m_grid.SetCellBackColorAt(row, c, color);
}

bool FluidsEditor::SaveLibrary() {
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < m_grid.Rows(); ++r) {
        std::vector<std::string> row;
        const std::vector<std::string>& stored = m_storedRows[static_cast<std::size_t>(r)];
        const std::vector<std::string>& shown = m_shownRows[static_cast<std::size_t>(r)];
        for (int c = 0; c < m_grid.Cols(); ++c) {
            std::string text = m_grid.TextMatrix(r, c);
            // A cell nobody changed keeps the file's text: converting the
            // rounded figure shown back to ppg or Celsius would move every
            // fluid a little at each Apply.
            const std::size_t k = static_cast<std::size_t>(c);
            if (k < stored.size() && k < shown.size() && text == shown[k]) {
                row.push_back(stored[k]);
                continue;
            }
            // Typed text is stored in ppg and Celsius whatever the units
            // shown; an empty cell stays empty.
            if (r > 0 && c == kFluidColDensity && !text.empty())
                text = FluidStoredNumber(Units::MudWeightToPpg(CAtof(text), m_nMudWeightUnit), 8);
            if (r > 0 && c == kFluidColTemperature && m_nTemperatureUnit == 2 && !text.empty())
                text = FluidStoredNumber(Units::FahrenheitToCelsius(CAtof(text)), 2);
            row.push_back(std::move(text));
        }
        rows.push_back(std::move(row));
    }
    if (!WriteFluidCatalog(m_strLibraryPath, rows))
        return false;
    ShowMessage("Changes saved", kProductCaption, MessageButtons::Ok, MessageIcon::Information);
    return true;
}

void FluidsEditor::OnAddNew() {
    if (m_grid.Row() < 0)
        return;
    m_bSaved = 0;
    const int row = m_grid.Row();
    if (m_grid.Rows() == 1) {
        // A library of headings only: its first fluid row.
        m_grid.SetRows(2);
    } else if (GridTryInsertRowAfter(m_grid) != 1) {
        return;
    }
    // A new row has no stored text: all of it is written as typed.
    const auto at = static_cast<std::ptrdiff_t>(row + 1);
    m_storedRows.insert(m_storedRows.begin() + at, std::vector<std::string>());
    m_shownRows.insert(m_shownRows.begin() + at, std::vector<std::string>());
    m_grid.Select(row + 1, 0);
    SetRowColor(row + 1, 0);
}

void FluidsEditor::OnEdit() {
    if (m_grid.Row() > 0)
        SetRowColor(m_grid.Row(), 0);
}

void FluidsEditor::OnApply() {
    if (!SaveLibrary())
        return; // the edits stay, still unsaved
    GreyAllCells();
    m_bSaved = 1;
}

void FluidsEditor::OnDelete() {
    const int row = m_grid.Row();
    if (row <= 0)
        return;
    if (ShowMessage("Are you sure you wish to delete " + m_grid.TextMatrix(row, kFluidColName) + "?",
                    kProductCaption, MessageButtons::YesNo, MessageIcon::Question) == IDNO)
        return;
    m_grid.RemoveItem(row);
    m_storedRows.erase(m_storedRows.begin() + row);
    m_shownRows.erase(m_shownRows.begin() + row);
    SaveLibrary();
}

bool FluidsEditor::OnResetToDefault() {
    if (ShowMessage("Are you sure you wish to reset catalogues to defaults? All user entered fluids will be lost",
                    kProductCaption, MessageButtons::YesNo, MessageIcon::Question) != IDYES)
        return false;
    m_bReset = true;
    return true;
}

bool FluidsEditor::OnClose() {
    if (m_bSaved == 1)
        return true;
    const int answer = ShowMessage("Changes not saved do you wish to save now", kProductCaption,
                                   MessageButtons::YesNoCancel, MessageIcon::Question);
    if (answer == IDCANCEL)
        return false;
    if (answer == IDYES) {
        if (!SaveLibrary())
            return false; // a library that could not be written keeps the window and its edits
        GreyAllCells();
        m_bSaved = 1;
    }
    return true;
}

bool FluidsEditor::OnGridBeforeEdit(int row, int col) {
    m_strOldText = m_grid.TextMatrix(row, col);
    const std::uint32_t color = m_grid.CellBackColorAt(row, col);
    return color != kGridReadOnlyColor && color != kFluidRowPickColor;
}

void FluidsEditor::OnGridAfterEdit(int row, int col) {
    m_bSaved = 0;
    if (col != kFluidColName) {
        if (IsNumeric(m_grid.TextMatrix(row, col)) == 0)
            m_grid.SetTextMatrix(row, col, m_strOldText);
        return;
    }
    const std::string name = m_grid.TextMatrix(row, col);
    m_grid.SetTextMatrix(row, col, UniqueFluidName(name, [&](const std::string& candidate) {
                             for (int r = 1; r < m_grid.Rows(); ++r)
                                 if (r != row && m_grid.TextMatrix(r, kFluidColName) == candidate)
                                     return true;
                             return false;
                         }));
}

void FluidsEditor::OnGridClick() {
    const int row = m_grid.Row();
    const int col = m_grid.Col();
    if (m_grid.CellBackColorAt(row, col) != kGridReadOnlyColor || row <= 0)
        return;
    GreyAllCells();
    SetRowColor(row, kFluidRowPickColor);
    m_grid.Select(row, col);
}

bool FluidsEditor::OnGridDoubleClick() {
    const int row = m_grid.Row();
    if (row <= 0 || m_grid.Col() != kFluidColName || m_grid.CellBackColorAt(row, kFluidColName) != kFluidRowPickColor ||
        !IsFluidName(m_grid.TextMatrix(row, kFluidColName)))
        return false;
    // Picking closes the window: unsaved edits get the closing prompt first.
    if (!OnClose())
        return false;
    // The page's list holds only the named fluids: count those above.
    int index = 0;
    for (int r = 1; r < row; ++r)
        index += IsFluidName(m_grid.TextMatrix(r, kFluidColName)) ? 1 : 0;
    m_nPickedIndex = index;
    return true;
}

RheologyChartInput FluidsEditor::RheologyInput(int row) const {
    RheologyChartInput input;
    input.fluidRow = row > 0;
    input.pv = CAtof(m_grid.TextMatrix(row, kFluidColPv));
    input.yp = CAtof(m_grid.TextMatrix(row, kFluidColYp));
    for (std::size_t k = 0; k < 6; ++k) {
        const int col = kFluidColR600 + static_cast<int>(k);
        input.speeds[k] = CAtof(m_grid.TextMatrix(0, col));
        input.readings[k] = CAtof(m_grid.TextMatrix(row, col));
        input.readingPresent[k] = !m_grid.TextMatrix(row, col).empty();
    }
    return input;
}

ChartSettings FluidsEditor::RheologyChart() const {
    return BuildRheologyChart(RheologyInput(m_grid.Row()));
}
