// The row and clipboard commands of the casing design window's list grids:
// the target grid, inserting and deleting rows (the casing program's strings
// keeping their own sections, load data and factors), pasting, and the keys
// typed into the grids.

#include "casing/CasingProgramModel.h"

#include "document/ProjectDocument.h"
#include "platform/grid/GridCellText.h"
#include "platform/grid/GridClipboard.h"
#include "platform/grid/GridRows.h"
#include "platform/grid/KeptNumbers.h"

#include <algorithm>

namespace {

constexpr int kCasingKeyBackspace = 8;
constexpr int kCasingKeySpace = 32;
constexpr int kCasingKeyCopy = 3;
constexpr int kCasingKeyPaste = 22;
// The entries of a string that has no data yet.
constexpr const char* kCasingEmptyProperties = "|||||||||||#";
constexpr const char* kCasingEmptyEntry = "#";

} // namespace

void CasingProgramModel::SetMenuTarget(int target) {
    m_menuTargets.fill(0);
    if (target >= 0 && target < static_cast<int>(m_menuTargets.size()))
        m_menuTargets[static_cast<size_t>(target)] = 1;
}

GridModel* CasingProgramModel::GetMenuTargetGrid() {
    if (m_menuTargets[m_nTargetProperties] == 1)
        return &m_gridCasingProperties;
    if (m_menuTargets[m_nTargetProgram] == 1)
        return &m_gridCasingProgram;
    if (m_menuTargets[m_nTargetLithologies] == 1)
        return &m_gridLithologies;
    if (m_menuTargets[m_nTargetDesignFactors] == 1)
        return &m_gridDesignFactors;
    if (m_menuTargets[m_nTargetLoadData] == 1)
        return &m_gridLoadData;
    return nullptr;
}

bool CasingProgramModel::RowCommandsEnabled() const { return m_menuTargets[m_nTargetLoadData] != 1; }

bool CasingProgramModel::InsertFromLibraryEnabled() const { return m_menuTargets[m_nTargetProperties] == 1; }

void CasingProgramModel::InsertRowBefore() { InsertRow(false); }

void CasingProgramModel::InsertRowAfter() { InsertRow(true); }

void CasingProgramModel::InsertRow(bool after) {
    GridModel* grid = GetMenuTargetGrid();
    if (!grid)
        return;
    if (grid == &m_gridCasingProgram) {
        // The shown grids belong to a string that may move: they go into its
        // entry first, so that no unsaved section is left behind.
        OnCurrentStringChange(m_nShownString, 0);
        int inserted = 0, row = 0;
        if (after)
            GridInsertRowAfterEx(*grid, &inserted, &row);
        else
            GridInsertRowBeforeEx(*grid, &inserted, &row);
        if (inserted == 1) {
            const size_t at = static_cast<size_t>(row) + (after ? 1 : 0);
            m_rowProperties.insert(m_rowProperties.begin() + static_cast<std::ptrdiff_t>(std::min(at, m_rowProperties.size())),
                                   kCasingEmptyProperties);
            for (auto* list : {&m_rowLoadData, &m_rowDesignFactors})
                list->insert(list->begin() + static_cast<std::ptrdiff_t>(std::min(at, list->size())), kCasingEmptyEntry);
            // The numbers kept behind each string's texts move with it.
            for (const void* list : {static_cast<const void*>(&m_doc.m_pressureGradients.m_casingProperties),
                                     static_cast<const void*>(&m_doc.m_pressureGradients.m_casingLoadData)})
                m_kept.InsertTable(list, static_cast<int>(at));
        }
        OnCurrentStringChange(0, grid->Row());
    } else {
        m_bEditingPropertyRows = grid == &m_gridCasingProperties ? 1 : 0;
        if (after)
            GridInsertRowAfterNoCount(*grid);
        else
            GridInsertRowBeforeNoCount(*grid);
        if (grid == &m_gridCasingProperties)
            RelookPropertyRows();
    }
    GridRenumberRows(*grid);
    ShadeCasingProgramColumns();
    m_bSaved = 0;
    m_bEditingPropertyRows = 0;
}

void CasingProgramModel::DeleteRows() {
    GridModel* grid = GetMenuTargetGrid();
    if (!grid)
        return;
    if (grid == &m_gridCasingProgram) {
        OnCurrentStringChange(m_nShownString, 0);
        int deleted = 0, first = 0, last = 0;
        GridDeleteSelectedRowsEx(*grid, &deleted, &first, &last);
        if (deleted == 1 && first >= 1 && last >= first) {
            for (auto* list : {&m_rowProperties, &m_rowLoadData, &m_rowDesignFactors}) {
                const size_t from = std::min(static_cast<size_t>(first), list->size());
                const size_t to = std::min(static_cast<size_t>(last) + 1, list->size());
                list->erase(list->begin() + static_cast<std::ptrdiff_t>(from),
                            list->begin() + static_cast<std::ptrdiff_t>(to));
            }
            for (const void* list : {static_cast<const void*>(&m_doc.m_pressureGradients.m_casingProperties),
                                     static_cast<const void*>(&m_doc.m_pressureGradients.m_casingLoadData)})
                m_kept.EraseTables(list, first, last);
        }
        OnCurrentStringChange(0, grid->Row());
    } else {
        m_bEditingPropertyRows = grid == &m_gridCasingProperties ? 1 : 0;
        GridDeleteSelectedRowsNoCount(*grid);
        if (grid == &m_gridCasingProperties)
            RelookPropertyRows();
    }
    GridRenumberRows(*grid);
    ShadeCasingProgramColumns();
    m_bSaved = 0;
    m_bEditingPropertyRows = 0;
}

void CasingProgramModel::RelookPropertyRows() {
    // Rows moved with their texts, but a cell's look stays where it was: the
    // typed ratings and the Yield shading are found again row by row.
    for (int row = 1; row < m_gridCasingProperties.Rows(); ++row)
        ComputePipeRatings(row);
    ShadeYieldCells();
}

void CasingProgramModel::ForgetClearedTypedRatings() {
    GridModel& grid = m_gridCasingProperties;
    for (int row = std::max(grid.SelectionTop(), 1); row <= grid.SelectionBottom(); ++row)
        for (int col : {m_nColPipeBurst, m_nColPipeCollapse})
            if (col >= grid.SelectionLeft() && col <= grid.SelectionRight())
                MarkTypedRating(row, col, false);
}

void CasingProgramModel::PasteIntoGrid() {
    GridModel* grid = GetMenuTargetGrid();
    if (!grid)
        return;
    const int programRow = m_gridCasingProgram.Row();
    const int programCol = m_gridCasingProgram.Col();
    if (grid == &m_gridCasingProperties)
        PastePropertyRows();
    else if (grid == &m_gridLoadData)
        PasteLoadData();
    else
        GridPasteSelectionNoCount(*grid);
    m_gridCasingProgram.Select(programRow, programCol);
    GridRenumberRows(*grid);
    ShadeCasingProgramColumns();
    // The recalculation pass of the casing program runs from string 1. A
    // paste into the grids of the string shown leaves that string shown:
    // moved to string 1, the pasted sections went out of sight, as if lost.
    OnAfterEditCasingProgram(1, 1);
    if (grid != &m_gridCasingProgram && programRow >= 1 && programRow < m_gridCasingProgram.Rows())
        m_gridCasingProgram.Select(programRow, programCol);
    OnCurrentStringChange(m_nShownString, m_gridCasingProgram.Row());
    m_bSaved = 0;
}

void CasingProgramModel::PasteLoadData() {
    bool profilePasted = false;
    GridPasteOptions options;
    options.rule = [this, &profilePasted](int row, int col, std::string& text, bool readOnly) {
        std::string refused = GridPasteStandardRule(m_gridLoadData, row, col, text, readOnly);
        profilePasted = profilePasted || (refused.empty() && row == m_nRowExternalProfile && col == 1);
        return refused;
    };
    if (GridPasteTable(m_gridLoadData, options).pasted && profilePasted)
        m_bExternalProfileChosen = 1;
}

void CasingProgramModel::OnInsertKey(int target) {
    SetMenuTarget(target);
    GridModel* grid = GetMenuTargetGrid();
    m_bSaved = 0;
    if (!grid || grid->Row() < 1)
        return;
    const int row = grid->Row();
    bool holdsData = false;
    if (grid == &m_gridCasingProgram) {
        // The derived columns hold text on every row, the blank one too: a
        // string is a row with a hole, a casing or a depth typed.
        for (int col : {m_nColHoleID, m_nColCsgOD, m_nColMD})
            holdsData = holdsData || !grid->TextMatrix(row, col).empty();
    } else {
        for (int col = 1; col < grid->Cols() && !holdsData; ++col)
            holdsData = !grid->TextMatrix(row, col).empty();
    }
    const bool last = row == grid->Rows() - 1;
    if (last && !holdsData)
        return; // the blank entry row is already there
    InsertRow(last);
}

void CasingProgramModel::OnKeyPressGrid(int target, int charCode) {
    SetMenuTarget(target);
    GridModel* grid = GetMenuTargetGrid();
    const bool rowsGrid = target == m_nTargetProgram || target == m_nTargetLithologies || target == m_nTargetProperties;
    if (grid && grid->Row() >= 1) {
        if (charCode == kCasingKeyBackspace) {
            // Whole rows are selected when every data column the grid shows is.
            int selectedCols = 0, dataCols = 0;
            for (int c = 1; c < grid->Cols(); ++c) {
                if (grid->ColHidden(c))
                    continue;
                ++dataCols;
                selectedCols += c >= grid->SelectionLeft() && c <= grid->SelectionRight() ? 1 : 0;
            }
            if (selectedCols != dataCols) {
                GridClearSelection(*grid);
                if (grid == &m_gridCasingProperties)
                    ForgetClearedTypedRatings();
                if (rowsGrid) {
                    // The casing program is worked again from string 1; the
                    // string whose grids were cleared stays shown.
                    const int programRow = m_gridCasingProgram.Row();
                    const int programCol = m_gridCasingProgram.Col();
                    OnAfterEditCasingProgram(1, 1);
                    if (grid != &m_gridCasingProgram && programRow >= 1 && programRow < m_gridCasingProgram.Rows())
                        m_gridCasingProgram.Select(programRow, programCol);
                    OnCurrentStringChange(m_nShownString, m_gridCasingProgram.Row());
                }
            } else if (rowsGrid) {
                DeleteRows();
            }
        } else if (charCode == kCasingKeySpace && rowsGrid) {
            InsertRowBefore();
        } else if (charCode == kCasingKeyCopy) {
            GridCopySelection(*grid);
        } else if (charCode == kCasingKeyPaste) {
            PasteIntoGrid();
        }
    }
    m_bSaved = 0;
}
