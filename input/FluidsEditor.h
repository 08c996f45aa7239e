#pragma once
// The "Fluids Library" editor: the fluids library in a grid, shown read-only
// (grey) until a row is added or edited, the selected fluid's row green and
// charted. Changes are written back by Apply, Delete and, when the engineer
// agrees, on closing. Densities are shown in the page's mud-weight unit and
// temperatures in its temperature unit; the file holds ppg and Celsius.

#include "input/RheologyChart.h"
#include "platform/grid/GridModel.h"

#include <cstdint>
#include <string>
#include <vector>

inline constexpr std::uint32_t kFluidRowPickColor = 0x00F000; // green: the selected fluid's row

class FluidsEditor {
public:
    // Reads the library; a missing one shows "Error: Fluids library not found,
    // check file exits" and leaves a grid of headings only.
    FluidsEditor(std::string libraryPath, int mudWeightUnit, int temperatureUnit);
    FluidsEditor(const FluidsEditor&) = delete;
    FluidsEditor& operator=(const FluidsEditor&) = delete;

    void OnAddNew();
    void OnEdit();
    void OnApply();
    void OnDelete();
    // True when the window closes (the engineer agreed to the reset).
    bool OnResetToDefault();
    // True when the window closes; Cancel on the save prompt keeps it open.
    bool OnClose();
    // False cancels the edit of a grey or green cell.
    bool OnGridBeforeEdit(int row, int col);
    void OnGridAfterEdit(int row, int col);
    void OnGridClick();
    // True when the window closes with a fluid picked (PickedIndex()).
    bool OnGridDoubleClick();

    // The chart of the current row.
    ChartSettings RheologyChart() const;
    RheologyChartInput RheologyInput(int row) const;

    // The picked fluid's position among the library's named fluids, -1 none.
    int PickedIndex() const { return m_nPickedIndex; }
    bool ResetRequested() const { return m_bReset; }
    bool Saved() const { return m_bSaved == 1; }

    GridModel m_grid{1, 14, 1, 0};

private:
    void LoadLibrary();
    void SetHeadings();
    bool SaveLibrary();
    void GreyAllCells();
    void SetRowColor(int row, std::uint32_t color);

    std::string m_strLibraryPath;
    int m_nMudWeightUnit;
    int m_nTemperatureUnit;
    int m_bSaved = 1;
    std::string m_strOldText;
    // Per grid row: the file's fields (before any unit conversion) and the
    // texts shown when the library was read; empty for rows added since.
    std::vector<std::vector<std::string>> m_storedRows;
    std::vector<std::vector<std::string>> m_shownRows;
    int m_nPickedIndex = -1;
    bool m_bReset = false;
};
