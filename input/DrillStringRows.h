#pragma once
// Row operations of the drill-string grid (insert, delete, move, drag, keys
// and the page's grid menu) and how the per-row records follow them, so that
// every component keeps its properties and jets. At most 50 items; the Bit
// stays on row 1.

#include <string>

class ProjectDocument;
struct DrillStringPageData;

void RememberCurrentRow(DrillStringPageData& page);
// 1 when the remembered row now holds other texts (the grid function acted).
int CurrentRowChanged(const DrillStringPageData& page);
// Shows "Error: Cannot move bit from line 1" and returns 1 when the current
// row holds the Bit.
int RefuseBitMove(const DrillStringPageData& page);

// Moves the records after a row change: "INS_BEF", "INS_AFT", "M_UP", "M_DN"
// at row r; "DRAG" from r to t; then slots 1..10 follow the grid.
void SyncComponentRecords(ProjectDocument& doc, const std::string& op, int r, int r2 = 0, int t = 0);

// The last row (counted up to m_nComponentCount) whose record or grid cells
// hold any text; 0 when none does. Rows after it, such as the blank entry
// row, are no components and are not written to files.
int LastComponentRowWithText(const DrillStringPageData& page);

// The buttons.
void OnInsertBefore(ProjectDocument& doc);
void OnInsertAfter(ProjectDocument& doc);
void OnDeleteComponents(ProjectDocument& doc);
void DeleteSelectedComponents(ProjectDocument& doc);
void OnMoveUp(ProjectDocument& doc);
void OnMoveDown(ProjectDocument& doc);

// Key codes: 8 Backspace and the Delete key (46), the Insert key (45),
// Ctrl+C (3), Ctrl+V (22), Ctrl+Z (26, takes the last paste back). The space
// bar inserts nothing: an engineer presses it while typing, and on the
// Component column it opens the list. A typed "." or "-" never comes here:
// it starts an edit.
void OnDrillStringKey(ProjectDocument& doc, int key);

// Mouse down on cell (`row`, `col`): true when it is the number cell of a
// row, where a row drag begins. The Bit's too, without a word: a press
// released on its own row selects it, so that it can be deleted with
// others; only a move is refused.
bool OnDrillStringMouseDown(const ProjectDocument& doc, int row, int col);
// A row drag begins: notes whether row 1 holds the Bit.
void BeginDrillStringRowDrag(DrillStringPageData& page);
// The grid has moved row `from` to `to`: its record follows; a drag that
// takes the Bit off row 1, or drops a row on row 1 while the Bit stood
// there, is undone with "Error: Cannot move bit from line 1".
void OnDrillStringRowDragged(ProjectDocument& doc, int from, int to);

// The grid menu. The grid it was opened over is page.m_nMenuGrid: 1 drill
// string, 2 well geometry, 3 rheometer, 4 elsewhere (no menu).
void OnGridMenuInsertBefore(ProjectDocument& doc);
void OnGridMenuInsertAfter(ProjectDocument& doc);
void OnGridMenuDelete(ProjectDocument& doc);
void OnGridMenuCopy(ProjectDocument& doc);
void OnGridMenuPaste(ProjectDocument& doc);
bool OnUpdateGridMenuEdit(const DrillStringPageData& page);
bool OnUpdateSelectFromLibrary(const DrillStringPageData& page);
// "Select from Library": hands the catalogue the row and its type; true when
// the catalogue is to be opened.
bool OnSelectFromLibrary(ProjectDocument& doc);
