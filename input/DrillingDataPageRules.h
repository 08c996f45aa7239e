#pragma once
// The rules of the drilling data page, on the document: cleaning a typed
// cell, the grid keys and the row commands of the buttons and the context
// menu. Columns 1 to 25 hold unsigned numbers, the "Comments" column any text.

class GridModel;
class ProjectDocument;
struct DrillingDataPageData;

class DrillingDataPageRules {
public:
    explicit DrillingDataPageRules(ProjectDocument& doc);

    // A finished edit: outside "Comments" the commas are dropped ("1,250" is
    // 1250) and a text that is not an unsigned number is emptied.
    void OnGridAfterEdit(int row, int col);
    // A key while no cell is edited: Backspace (8) deletes the selected rows
    // when the selection spans every data column and empties the selection
    // otherwise, Space (32) inserts a row before the current one, Ctrl+C (3)
    // copies and Ctrl+V (22) pastes. The real Delete and Insert keys come
    // through OnDeleteKey and OnInsertKey; a typed "." or "-" starts an edit.
    void OnGridKeyPress(int key);
    void OnDeleteKey();
    void OnInsertKey();

    // ---- row commands (buttons and context menu) ----
    void InsertBefore();
    void InsertAfter();
    // Deletes the selected rows; a page with one row keeps it.
    void DeleteRows();
    void CopySelection();
    void PasteSelection();

private:
    bool IsCommentsColumn(int col) const;
    void CleanNumberCell(int row, int col);
    void DeleteOrClearSelection();
    void MarkChanged();

    ProjectDocument& m_doc;
    DrillingDataPageData& m_page;
    GridModel& m_grid;
};
