#pragma once
// The component-properties grid under the drill string: one row per property
// of the current component's type (name grey in column 0, value in column 1),
// a view of slots 12.. of the row's record that writes every edit straight
// back. The pipe class, material, range and bit type offer lists (the cell
// holds the list code while its row is current, the name otherwise); the flow
// area of bits, hole openers, circulating subs, liners and casing opens the
// jet editor from a cell button.

#include <string>

class ProjectDocument;
struct DrillStringPageData;

// Refills the grid for the drill-string grid's current row.
void ShowComponentProperties(DrillStringPageData& page);
// The drill-string grid's selection-changed and before-row-column-change events.
void OnDrillStringSelChange(DrillStringPageData& page);
void OnDrillStringBeforeRowColChange(DrillStringPageData& page);

// The properties grid's events.
void OnDetailsCellChanged(DrillStringPageData& page, int row, int col);
void OnDetailsSelChange(DrillStringPageData& page);
void OnDetailsAfterEdit(ProjectDocument& doc, int row, int col);
void OnDetailsValidateEdit(DrillStringPageData& page, int row, int col);
// True when the edit must be cancelled (the grey name column).
bool OnDetailsBeforeEdit(const DrillStringPageData& page, int row, int col);
// Backspace or the Delete key (8, 46) empty the selection, 3 copies it and 22
// pastes without ever adding property rows.
void OnDetailsKey(ProjectDocument& doc, int key);

// The jar's pump-open area is kept in the record (and so in project and BHA
// files) in square inches, as every stored project holds it; the properties
// grid shows and takes it in the area of the diameter unit its name carries,
// "Pump Open Area (sqin)" or "Pump Open Area (sqmm)".
inline constexpr int kJarPumpOpenAreaProperty = 9;
// True when property `k` (1-based) of type `code` is the jar's area named in
// square millimetres.
bool JarAreaShownInSquareMillimetres(const DrillStringPageData& page, int code, int k);
// The text the properties grid shows for a stored area, and the text the
// record keeps for a shown one (empty stays empty).
std::string JarAreaShownText(const std::string& storedSquareInches);
std::string JarAreaStoredText(const std::string& shownSquareMillimetres);

// The row of the properties grid whose cell offers the jet editor, and the
// text the cell shows after the editor has closed (the record's flow area).
inline constexpr int kDetailsFlowAreaRow = 2;
void OnDetailsJetEditorClosed(DrillStringPageData& page, int row, int col);
