#pragma once
// What happens when the engineer types into the drill-string grid: typed
// sizes become numbers (fractions and mixed numbers included), inconsistent
// diameters are refused, the total lengths, tool-joint shading, weights and
// per-row records follow, a Bit may only stand on row 1, and a type change of
// a component with properties is questioned.

#include <string>

class GridModel;
class ProjectDocument;
struct DrillStringPageData;
struct GridPasteReport;

// The grid's after-edit event for a cell.
void OnDrillStringAfterEdit(ProjectDocument& doc, int row, int col);
// Empties the edited cell and returns 0 when the row's ID is not below its OD
// or its TJ ID not below its TJ OD; else 1.
int CheckDiameterPairs(DrillStringPageData& page, int row, int col);
// The check behind it, for a typed and a pasted size alike: the row's
// `innerCol` (ID or TJ ID) and the OD left of it both hold a size and the
// inner one is not below the outer.
bool DiameterPairFails(const GridModel& grid, int row, int innerCol);
// Column 9: the running total of the lengths on every row with a length.
void UpdateTotalLengths(DrillStringPageData& page);
// TJ OD and TJ ID are grey on rows whose type has no tool joints, and
// editable on pipe rows while tool joints are included.
void ShadeToolJointCells(ProjectDocument& doc);
// The grid's cell-changed and validate-edit events: keeps the row's record in
// step with the cell, applies the Bit rule and questions a type change.
void OnDrillStringCellChanged(ProjectDocument& doc, int row, int col);
// True when the edit of the cell must be cancelled (a grey cell).
bool OnDrillStringBeforeEdit(const DrillStringPageData& page, int row, int col);
// Clean-up after a paste into the grid; a size it empties (an ID not below
// its OD) is named in `report` when one is given.
void ReprocessDrillStringRows(ProjectDocument& doc, GridPasteReport* report = nullptr);
// A grid filled without typing (a project read or reset) as typing would have
// left it: rows numbered, the row counter at the last row, the total-length
// column and, by the options, the weight and tool-joint cells grey, the total
// lengths (and locked weights) computed, and a blank entry row below a last
// row that typing would have completed. Cell texts are never emptied.
void RefreshDrillStringRows(ProjectDocument& doc);
// "Adjust Length": the current row's length becomes what is left of the
// larger calculation depth of the engineering page (hydraulics, torque and
// drag) below the other rows.
void OnAdjustLength(ProjectDocument& doc);

// Slots 1..10 of the records of rows 1..last take the grid's columns 1..10;
// the Component slot only when `withComponent` (a type change is judged
// against slot 7, so cell edits leave it to the cell-changed rule).
void CopyDrillStringRowsToRecords(DrillStringPageData& page, bool withComponent);
