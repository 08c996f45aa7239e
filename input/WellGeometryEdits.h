#pragma once
// The well-geometry grid of the first page: which section type may follow
// which, the grey diameter cells of air gaps and open water, the depth and
// diameter entry, the TVD each row takes from the surveys, and the grid's
// buttons and keys (an air gap and its open water go as a pair).

#include "document/DrillStringPageData.h"

#include <string_view>

class ProjectDocument;
struct GridPasteReport;

inline constexpr int kMaxGeometryRows = 50;

// The section type code of a row: its digits, or 0 (Open Hole) for any other
// text, the empty text and the heading row included.
int SectionTypeCode(const GridModel& grid, int row);

// A type was picked from the list of row `row` (`picked` the code, -1 none):
// accepted, or refused with the rule's message and an empty type cell.
void OnWellGeometryListClosed(ProjectDocument& doc, int row, int picked);
// A cell's content changed: asks before an air gap or open water row drops
// its ID, then shades every row's diameters by its type.
void OnWellGeometryCellChanged(ProjectDocument& doc, int row, int col);
// After-edit rule of the MD, ID and OD cells; `textBeforeEdit` is what the
// cell held before the edit (empty when it was empty), which a refused text
// gives way to.
void OnWellGeometryAfterEdit(ProjectDocument& doc, int row, int col, std::string_view textBeforeEdit = {});
// True when the edit must be cancelled (a grey cell).
bool OnWellGeometryBeforeEdit(const DrillStringPageData& page, int row, int col);
// Key codes: 8 Backspace and the Delete key (46), the space bar (32) and the
// Insert key (45), Ctrl+C (3), Ctrl+V (22). False when the key did nothing
// to the grid that the schematic should follow.
bool OnWellGeometryKey(ProjectDocument& doc, int key);
// Clean-up after a paste into the grid: an MD below the row above's and an
// ID larger than the row above's are emptied, and named in `report` when one
// is given.
void ReprocessWellGeometryRows(ProjectDocument& doc, GridPasteReport* report = nullptr);
// A grid filled without typing (a project read or reset) as typing would have
// left it: rows numbered, the row counter at the last row, the TVD column
// grey and computed, the diameters shaded by section type, and a blank entry
// row below a last row with a type and an MD. Typed texts are never emptied.
void RefreshWellGeometryRows(ProjectDocument& doc);
// The TVD of every row that has an MD, from the surveys as they are now (the
// surveys page may have changed them); a row without MD is left alone.
void RecomputeWellGeometryTvds(ProjectDocument& doc);

// The grid's Insert Before, Insert After and Delete buttons.
void OnGeometryInsertBefore(ProjectDocument& doc);
void OnGeometryInsertAfter(ProjectDocument& doc);
void OnGeometryDelete(ProjectDocument& doc);

// Column 3 of the row: the TVD at the row's MD in the actual surveys, else
// in the well plan, "%.3f"; empty when neither covers the MD.
void UpdateGeometryTvd(ProjectDocument& doc, int row);
// The TVD at `md` from the surveys page's actual surveys, else its well plan;
// false when neither covers the depth.
bool GeometryTvdAtMd(const ProjectDocument& doc, double md, double& tvd);
