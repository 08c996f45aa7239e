#include "input/DrillingDataPageRules.h"

#include "base/NumberText.h"
#include "document/DrillingDataPageData.h"
#include "document/ProjectDocument.h"
#include "platform/grid/GridClipboard.h"
#include "platform/grid/GridKeys.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/GridRows.h"
#include "platform/ui/UserInterface.h"

#include <algorithm>
#include <cctype>
#include <string>

DrillingDataPageRules::DrillingDataPageRules(ProjectDocument& doc)
    : m_doc(doc), m_page(doc.m_drillingDataPage), m_grid(doc.m_drillingDataPage.m_drillingDataGrid) {}

void DrillingDataPageRules::MarkChanged() { m_doc.m_bProjectSaved = 0; }

// The comment column is known by its heading, whatever its case, so it keeps
// its text wherever a unit command or a project put it.
bool DrillingDataPageRules::IsCommentsColumn(int col) const {
    std::string heading = m_grid.TextMatrix(0, col);
    std::transform(heading.begin(), heading.end(), heading.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return heading.find("comments") != std::string::npos;
}

void DrillingDataPageRules::CleanNumberCell(int row, int col) {
    std::string text = m_grid.TextMatrix(row, col);
    std::erase(text, ',');
    if (!IsNumeric(text))
        text.clear();
    if (text != m_grid.TextMatrix(row, col))
        m_grid.SetTextMatrix(row, col, std::move(text));
}

void DrillingDataPageRules::OnGridAfterEdit(int row, int col) {
    if (row < 1 || row >= m_grid.Rows() || col < 1 || col >= m_grid.Cols())
        return;
    if (!IsCommentsColumn(col))
        CleanNumberCell(row, col);
    MarkChanged();
}

// A selection across every data column (a click on the row numbers selects
// columns 1 to 26) deletes its rows; any narrower one is emptied.
void DrillingDataPageRules::DeleteOrClearSelection() {
    if (m_grid.SelectionLeft() <= 1 && m_grid.SelectionRight() >= kDrillingDataColumns)
        GridDeleteSelectedRows(m_grid, &m_page.m_nDrillingDataCount);
    else
        GridClearSelection(m_grid);
    MarkChanged();
}

void DrillingDataPageRules::OnGridKeyPress(int key) {
    if (m_grid.Row() < 1)
        return;
    switch (key) {
    case kGridCharBackspace: DeleteOrClearSelection(); break;
    case kGridKeySpace:
        GridInsertRowBefore(m_grid, &m_page.m_nDrillingDataCount);
        MarkChanged();
        break;
    case kGridCharCopy: GridCopySelection(m_grid); break;
    case kGridCharPaste: PasteSelection(); break;
    default: break;
    }
}

void DrillingDataPageRules::OnDeleteKey() {
    if (m_grid.Row() >= 1)
        DeleteOrClearSelection();
}

void DrillingDataPageRules::OnInsertKey() { OnGridKeyPress(kGridKeySpace); }

void DrillingDataPageRules::InsertBefore() {
    if (m_grid.Row() >= 1)
        GridInsertRowBefore(m_grid, &m_page.m_nDrillingDataCount);
    MarkChanged();
}

void DrillingDataPageRules::InsertAfter() {
    if (m_grid.Row() >= 1)
        GridInsertRowAfter(m_grid, &m_page.m_nDrillingDataCount);
    MarkChanged();
}

void DrillingDataPageRules::DeleteRows() {
    if (m_grid.Row() >= 1 && m_page.m_nDrillingDataCount > 1)
        GridDeleteSelectedRows(m_grid, &m_page.m_nDrillingDataCount);
    MarkChanged();
}

void DrillingDataPageRules::CopySelection() { GridCopySelection(m_grid); }

// Pasted rows get the rule of a typed cell in every numeric column: commas
// dropped, non-numbers emptied; the comments keep their text.
void DrillingDataPageRules::PasteSelection() {
    // The heading row is never pasted over.
    if (m_grid.Row() < 1)
        return;
    if (UserInterface().GetClipboardText().empty())
        return;
    GridPasteSelection(m_grid, &m_page.m_nDrillingDataCount);
    GridRenumberRows(m_grid);
    const int top = m_grid.SelectionTop();
    const int bottom = m_grid.SelectionBottom();
    for (int col = m_grid.SelectionLeft(); col <= m_grid.SelectionRight(); ++col)
        if (col >= 1 && !IsCommentsColumn(col))
            for (int row = std::max(top, 1); row <= bottom; ++row)
                CleanNumberCell(row, col);
    MarkChanged();
}
