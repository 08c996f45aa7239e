/*
 * Keeps the per-row component records in step while rows of the drill-string grid are inserted,
 * deleted, moved, dragged or pasted. An insert or move remembers the current row's texts, lets the
 * grid function act, and then has SyncComponentRecords shift the properties and copy the cells
 * again. The texts must be remembered before the grid acts, since the comparison afterwards often
 * decides whether the records follow. A paste judges each cell on its own first, and tool joints
 * and diameter pairs once all cells have landed. The grid-menu handlers pick the grid by
 * m_nMenuGrid and share the inner functions with the buttons and keys.
 */
#include "input/DrillStringRows.h"

#include "base/InputLimits.h"
#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "base/TextFields.h"
#include "document/ProjectDocument.h"
#include "input/ComponentProperties.h"
#include "input/DrillStringEntry.h"
#include "input/FluidInputs.h"
#include "platform/grid/PageGrid.h"
#include "input/StringWeight.h"
#include "input/WellGeometryEdits.h"
#include "input/CellExpression.h"
#include "platform/grid/GridAppearance.h"
#include "platform/grid/GridClipboard.h"
#include "platform/grid/GridKeys.h"
#include "platform/grid/GridRows.h"
#include "platform/ui/UserInterface.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// Slot 0 is left out when a record is emptied; the grid's columns start at slot 1.
constexpr int kRowsFirstSlot = 1;

// Runs a grid change with the row-operation flags set.
template <typename Change>
auto RowsGuarded(DrillStringPageData& page, Change change) {
    // The flags end at fixed values instead of the ones found on entry, so a guarded change must
    // not start another: the inner one would clear m_bRowOperation while the outer is still
    // running. The change must return a value, which is held until the flags are back.
    page.m_bRowOperation = 1;
    page.m_bDrillStringChanged = 0;
    auto result = change();
    page.m_bRowOperation = 0;
    page.m_bDrillStringChanged = 1;
    return result;
}

// The row is clamped to 0..99, so a neighbour such as r + 1 at the end of the array gives the last
// record instead of an index outside it.
ComponentRecord& RowsRecord(DrillStringPageData& page, int row) {
    return page.m_componentRecords[static_cast<std::size_t>(std::clamp(row, 0, kComponentRecordCount - 1))];
}

// Only the property slots travel here. The slots that mirror grid cells are filled again from the
// grid at the end of SyncComponentRecords, so copying them as well would be wasted work.
void RowsCopyProperties(const ComponentRecord& from, ComponentRecord& to) {
    for (int slot = ComponentRecord::kFirstPropertySlot; slot <= ComponentRecord::kLastPropertySlot; ++slot)
        to[slot] = from[slot];
}

bool RowsTooMany(const DrillStringPageData& page) {
    if (page.m_nComponentCount <= kMaxDrillStringItems)
        return false;
    ShowMessage("Error: Maximum 50 drill string items");
    return true;
}

// The emptiness test stands first so that a row without a type is not read as a number and taken
// for a component code.
bool RowsIsBit(const std::string& type) { return !type.empty() && CAtoi(type) == kComponentBit; }

// After a deletion: the records of the removed rows go and the ones below
// move up; a row emptied in place loses its record.
void RowsSyncDeletion(ProjectDocument& doc, const PageGrid::RowDeletion& deletion) {
    DrillStringPageData& page = doc.m_drillStringPage;
    if (deletion.emptiedFirstRow)
        for (int slot = kRowsFirstSlot; slot <= ComponentRecord::kLastPropertySlot; ++slot)
            page.m_componentRecords[1][slot].clear();
    // Whole records move up here, cell slots included. With rows 3 to 4 deleted, removed is 2:
    // record 5 goes to 3, 6 to 4, and so on until 99 goes to 97. Records 98 and 99 would then be
    // left as duplicates, so the second loop resets them.
    if (deletion.removed) {
        const int removed = deletion.lastRow - deletion.firstRow + 1;
        for (int j = deletion.firstRow; j + removed < kComponentRecordCount; ++j)
            page.m_componentRecords[static_cast<std::size_t>(j)] =
                page.m_componentRecords[static_cast<std::size_t>(j + removed)];
        for (int j = kComponentRecordCount - removed; j < kComponentRecordCount; ++j)
            page.m_componentRecords[static_cast<std::size_t>(j)] = ComponentRecord();
    }
    // "DEL" matches no branch in SyncComponentRecords, because the records have already moved
    // above. The call is made for what follows the branches: the cells are copied to the records
    // and the cell-changed rule runs.
    SyncComponentRecords(doc, "DEL", deletion.firstRow);
}

void RowsInsertBefore(ProjectDocument& doc) {
    DrillStringPageData& page = doc.m_drillStringPage;
    const int row = page.m_drillStringGrid.Row();
    // A row put in before the Bit would push it off row 1, so this is refused like a move.
    // Inserting after needs no such test, as the Bit stays where it is.
    if (row < 1 || RefuseBitMove(page))
        return;
    RememberCurrentRow(page);
    RowsGuarded(page, [&] { return PageGrid::InsertRowBefore(page.m_drillStringGrid, page.m_nComponentCount); });
    // The current row is now the new one, so its texts differ from the remembered ones if the
    // insert took place.
    if (CurrentRowChanged(page))
        SyncComponentRecords(doc, "INS_BEF", row);
}

void RowsInsertAfter(ProjectDocument& doc) {
    DrillStringPageData& page = doc.m_drillStringPage;
    const int row = page.m_drillStringGrid.Row();
    if (row < 1)
        return;
    RememberCurrentRow(page);
    // The current row keeps its texts when a row is added below it, so CurrentRowChanged could not
    // tell that anything happened. The grid function's own result decides instead.
    if (RowsGuarded(page, [&] { return PageGrid::InsertRowAfter(page.m_drillStringGrid, page.m_nComponentCount); }))
        SyncComponentRecords(doc, "INS_AFT", row);
}

// Whether the drill-string grid takes a copied text into a cell; a length
// meets the bounds of a typed one. The tool joints' cells are judged once the
// pasted types have shaded them, and each diameter pair once both of its
// cells have landed.
std::string RowsPasteRule(const GridModel& grid, int lengthUnit, int row, int col, std::string& text, bool readOnly) {
    text = TrimBlanks(text);
    if (text.empty())
        return std::string();
    switch (col) {
    case kStringColDescription: return std::string();
    case kStringColOd:
    case kStringColId:
    case kStringColTjOd:
    case kStringColTjId:
        // A read-only tool-joint cell is let through for now, because the type that decides its
        // shading may arrive in the same paste. RowsPaste takes it out again if it is still grey
        // afterwards.
        if (readOnly && col != kStringColTjOd && col != kStringColTjId)
            return "read-only there";
        // Evaluated now ("6 1/2" is 6.500), so that each diameter pair is
        // checked on numbers whichever of its cells is cleaned first.
        if (std::optional<std::string> kept = AcceptedNumberEntry(text, true)) {
            text = *kept;
            return std::string();
        }
        return "not a size";
    case kStringColWeight:
        if (readOnly)
            return "computed from the diameters";
        return IsFiniteNumeric(text, false) ? std::string() : "not a number";
    case kStringColLength:
        return IsFiniteNumeric(text, true) ? DepthLimitReason(text, lengthUnit) : "not a number";
    case kStringColTotalLength: return "computed from the lengths";
    case kStringColComponent: {
        // The standard rule runs first and the Bit rule only on a text it accepted. Whatever
        // reason the standard rule gives is replaced by one wording for this column.
        const std::string reason = GridPasteStandardRule(grid, row, col, text, readOnly);
        if (reason.empty() && row != 1 && RowsIsBit(text))
            return "a Bit stands on row 1 only";
        return reason.empty() ? reason : "not a component type";
    }
    case kStringColNonMagnetic: {
        std::string lower = text;
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Words become the grid's own tick texts, while a text that passes both number tests is
        // kept as it was typed.
        if (lower == "yes" || lower == "true" || lower == "x")
            text = kGridCheckedText;
        else if (lower == "no" || lower == "false")
            text = kGridUncheckedText;
        else if (IsSignedNumeric(text) != 1 || !IsFiniteNumeric(text, true))
            return "not a tick (-1 ticked, 0 clear)";
        return std::string();
    }
    default: return readOnly ? "read-only there" : std::string();
    }
}

void RowsPaste(ProjectDocument& doc) {
    DrillStringPageData& page = doc.m_drillStringPage;
    GridModel& grid = page.m_drillStringGrid;
    page.m_bDrillStringChanged = 0;
    GridPasteReport report;
    // Must exist before the paste, because Watch wraps the cell rule that the paste calls. The two
    // later passes over the size cells work through the same object.
    GridPasteDeferredCells sizes(grid, {kStringColOd, kStringColId, kStringColTjOd, kStringColTjId});
    // With the cursor in the Component or non-magnetic column no table is pasted and the report
    // stays unpasted, but the shading, clean-up and record copy below still run.
    if (grid.Col() != kStringColComponent && grid.Col() != kStringColNonMagnetic) {
        // Taken before the grid changes but stored only after a successful paste. A paste that
        // lands nothing thus leaves the records kept for the previous undo as they were.
        const ComponentRecords before = page.m_componentRecords;
        GridPasteOptions options;
        options.maxLastRow = kMaxDrillStringItems;
        options.withCounter = true;
        options.rule = sizes.Watch([&grid, &doc](int row, int col, std::string& text, bool readOnly) {
            return RowsPasteRule(grid, doc.m_nLengthUnit, row, col, text, readOnly);
        });
        report = GridPasteTable(grid, options);
        if (report.pasted) {
            page.m_recordsBeforePaste = before;
            page.m_nComponentCount = std::min(grid.Rows() - 1, kMaxDrillStringItems);
        }
    }
    // A tool joint pasted on a row whose component has none (or while tool
    // joints are switched off) has no cell to stand in.
    ShadeToolJointCells(doc);
    sizes.LeaveOutGreyCells(grid, report, [&](int row) -> std::string {
        const int code = TextToInt(grid.TextMatrix(row, kStringColComponent));
        return page.m_componentSchema.HasToolJoints(code) ? "tool joints are switched off"
                                                          : "the component has no tool joints";
    });
    // An ID not below its OD is no pipe, pasted or typed.
    for (const int innerCol : {kStringColId, kStringColTjId})
        sizes.LeaveOutDisagreeingPairs(
            grid, report, innerCol - 1, innerCol,
            [&grid, innerCol](int row) { return DiameterPairFails(grid, row, innerCol); }, kInnerDiameterReason);
    // The report is handed on only after a real paste, so that sizes emptied by the clean-up join
    // the same message. That message is therefore built last.
    ReprocessDrillStringRows(doc, report.pasted ? &report : nullptr);
    CopyDrillStringRowsToRecords(page, true);
    page.m_bDrillStringChanged = 1;
    doc.m_bProjectSaved = 0;
    if (const std::string message = GridPasteLeftOutMessage(grid, report); !message.empty())
        ShowMessage(message, kProductCaption, MessageButtons::Ok, MessageIcon::Warning);
}

// Ctrl+Z after a paste: the grid and its records as they were before it.
void RowsUndoPaste(ProjectDocument& doc) {
    DrillStringPageData& page = doc.m_drillStringPage;
    if (!page.m_drillStringGrid.RestoreUndoState())
        return;
    // The grid restores only its own cells, so the records come from the copy RowsPaste made. They
    // must be back before the refresh and before the properties are shown, or the rows would
    // appear with the pasted components' properties.
    page.m_componentRecords = page.m_recordsBeforePaste;
    RefreshDrillStringRows(doc);
    ShowComponentProperties(page);
    doc.m_bProjectSaved = 0;
}

} // namespace

void RememberCurrentRow(DrillStringPageData& page) {
    // Cleared first, so that no texts of an earlier row survive when no data row is current.
    // CurrentRowChanged then reports no change, as the remembered row is not above 0.
    page.m_rememberedCells.fill(std::string());
    page.m_nRememberedRow = page.m_drillStringGrid.Row();
    if (page.m_nRememberedRow > 0)
        for (int col = kStringColDescription; col <= kStringColNonMagnetic; ++col)
            page.m_rememberedCells[static_cast<std::size_t>(col)] =
                page.m_drillStringGrid.TextMatrix(page.m_nRememberedRow, col);
}

int CurrentRowChanged(const DrillStringPageData& page) {
    if (page.m_nRememberedRow <= 0)
        return 0;
    // The remembered row has dropped off the end, for example row 4 when the count is now 3. That
    // counts as a change, and no cell is read for it.
    if (page.m_nRememberedRow > page.m_nComponentCount)
        return 1;
    for (int col = kStringColDescription; col <= kStringColNonMagnetic; ++col)
        if (page.m_drillStringGrid.TextMatrix(page.m_nRememberedRow, col) !=
            page.m_rememberedCells[static_cast<std::size_t>(col)])
            return 1;
    return 0;
}

int RefuseBitMove(const DrillStringPageData& page) {
    if (page.m_drillStringGrid.TextMatrix(page.m_drillStringGrid.Row(), kStringColComponent) != "0")
        return 0;
    ShowMessage("Error: Cannot move bit from line 1");
    return 1;
}

void SyncComponentRecords(ProjectDocument& doc, const std::string& op, int r, int r2, int t) {
    (void)r2;
    DrillStringPageData& page = doc.m_drillStringPage;
    // The insert loops write record k + 1, so k may start at 98 at most: 98 + 1 = 99 is the last
    // record.
    const int count = std::min(page.m_nComponentCount, kComponentRecordCount - 2);
    if (op == "M_UP" && r >= 2) {
        // A full copy, not a reference: the next line overwrites row r, and its old properties are
        // still needed for row r - 1.
        ComponentRecord kept = RowsRecord(page, r);
        RowsCopyProperties(RowsRecord(page, r - 1), RowsRecord(page, r));
        RowsCopyProperties(kept, RowsRecord(page, r - 1));
    } else if (op == "M_DN" && r >= 1) {
        ComponentRecord kept = RowsRecord(page, r);
        RowsCopyProperties(RowsRecord(page, r + 1), RowsRecord(page, r));
        RowsCopyProperties(kept, RowsRecord(page, r + 1));
    } else if (op == "INS_BEF" && r >= 1) {
        // Runs from the bottom up so that no record is overwritten before it has been copied. With
        // r = 2 and a count of 4, record 4 goes to 5, 3 to 4 and 2 to 3; then record 2 loses its
        // properties and serves the new row.
        for (int k = count; k >= r; --k)
            RowsCopyProperties(RowsRecord(page, k), RowsRecord(page, k + 1));
        RowsRecord(page, r).ClearProperties();
    } else if (op == "INS_AFT" && r >= 1) {
        for (int k = count; k >= r + 1; --k)
            RowsCopyProperties(RowsRecord(page, k), RowsRecord(page, k + 1));
        RowsRecord(page, r + 1).ClearProperties();
    } else if (op == "DRAG" && r >= 1 && t >= 1 && r != t) {
        // The rows between the two places shift by one towards the gap. From 2 to 4, record 3 goes
        // to 2 and 4 to 3, then the kept one to 4. From 4 to 2, record 3 goes to 4 and 2 to 3,
        // then the kept one to 2.
        const ComponentRecord kept = RowsRecord(page, r);
        if (r < t)
            for (int k = r; k < t; ++k)
                RowsCopyProperties(RowsRecord(page, k + 1), RowsRecord(page, k));
        else
            for (int k = r; k > t; --k)
                RowsCopyProperties(RowsRecord(page, k - 1), RowsRecord(page, k));
        RowsCopyProperties(kept, RowsRecord(page, t));
    }
    // The Component slot is copied too, because the cell-changed rule called next judges a type
    // change against it. With the old type left in the slot, a row that merely shifted would look
    // like one whose type was changed.
    CopyDrillStringRowsToRecords(page, true);
    const GridModel& grid = page.m_drillStringGrid;
    OnDrillStringCellChanged(doc, grid.Row(), grid.Col());
    doc.m_bProjectSaved = 0;
}

void OnInsertBefore(ProjectDocument& doc) {
    if (RowsTooMany(doc.m_drillStringPage))
        return;
    RowsInsertBefore(doc);
    UpdateBhaWeightText(doc);
}

void OnInsertAfter(ProjectDocument& doc) {
    if (RowsTooMany(doc.m_drillStringPage))
        return;
    RowsInsertAfter(doc);
    UpdateBhaWeightText(doc);
}

void OnDeleteComponents(ProjectDocument& doc) {
    RememberCurrentRow(doc.m_drillStringPage);
    if (doc.m_drillStringPage.m_drillStringGrid.Row() > 0)
        DeleteSelectedComponents(doc);
}

void DeleteSelectedComponents(ProjectDocument& doc) {
    DrillStringPageData& page = doc.m_drillStringPage;
    RememberCurrentRow(page);
    if (page.m_drillStringGrid.Row() < 1)
        return;
    const PageGrid::RowDeletion deletion = RowsGuarded(
        page, [&] { return PageGrid::DeleteSelectedRows(page.m_drillStringGrid, page.m_nComponentCount); });
    // A first row emptied in place counts as a deletion too: no row disappears, but its record has
    // to be cleared and the total lengths change.
    if (deletion.removed || deletion.emptiedFirstRow) {
        RowsSyncDeletion(doc, deletion);
        UpdateTotalLengths(page);
    }
    // The BHA line must not go on showing the weight of what was deleted.
    UpdateBhaWeightText(doc);
    ShowComponentProperties(page);
}

void OnMoveUp(ProjectDocument& doc) {
    DrillStringPageData& page = doc.m_drillStringPage;
    const int row = page.m_drillStringGrid.Row();
    if (row > 1) {
        if (RefuseBitMove(page))
            return;
        RememberCurrentRow(page);
        // The grid swaps the rows first; the records follow only if the row's texts show that it
        // did. The row number from before the move is passed on, since "M_UP" swaps records row
        // and row - 1.
        RowsGuarded(page, [&] { return PageGrid::MoveRowUp(page.m_nComponentCount, page.m_drillStringGrid); });
        if (CurrentRowChanged(page))
            SyncComponentRecords(doc, "M_UP", row);
    }
    UpdateBhaWeightText(doc);
    UpdateTotalLengths(page);
}

void OnMoveDown(ProjectDocument& doc) {
    DrillStringPageData& page = doc.m_drillStringPage;
    const int row = page.m_drillStringGrid.Row();
    if (row >= 1) {
        if (RefuseBitMove(page))
            return;
        RememberCurrentRow(page);
        RowsGuarded(page, [&] { return PageGrid::MoveRowDown(page.m_nComponentCount, page.m_drillStringGrid); });
        if (CurrentRowChanged(page))
            SyncComponentRecords(doc, "M_DN", row);
    }
    UpdateBhaWeightText(doc);
    UpdateTotalLengths(page);
}

void OnDrillStringKey(ProjectDocument& doc, int key) {
    DrillStringPageData& page = doc.m_drillStringPage;
    GridModel& grid = page.m_drillStringGrid;
    const int row = grid.Row();
    const int col = grid.Col();
    RememberCurrentRow(page);
    if (key == 8 || key == 46) {
        if (row >= 1) {
            // A selection that spans all columns from description to non-magnetic means whole
            // rows, so the rows go. Anything narrower only empties the selected cells. The
            // absolute value makes a selection drawn from right to left count as well.
            if (std::abs(grid.ColSel() - col) == kStringColNonMagnetic - kStringColDescription) {
                DeleteSelectedComponents(doc);
            } else {
                PageGrid::ClearSelection(grid);
                PageGrid::KeepBlankRow(grid, page.m_nComponentCount, row, col, kStringColDescription,
                                       kStringColComponent, kStringColNonMagnetic, true, kMaxDrillStringItems);
                UpdateTotalLengths(page);
                // The Component slot is left alone here, so the cell-changed rule can still
                // compare the old type with the emptied cell.
                CopyDrillStringRowsToRecords(page, false);
                doc.m_bProjectSaved = 0;
            }
        }
    } else if (key == 45) { // the Insert key; Space is typing, never a row
        if (row >= 1) {
            if (RowsTooMany(page) || RefuseBitMove(page))
                return;
            page.m_bRowOperation = 1;
            PageGrid::InsertRowBefore(grid, page.m_nComponentCount);
            page.m_bRowOperation = 0;
            if (CurrentRowChanged(page))
                SyncComponentRecords(doc, "INS_BEF", row);
        }
    } else if (key == 3) {
        if (row >= 1)
            GridCopySelection(grid);
    } else if (key == 22) {
        if (row >= 1)
            RowsPaste(doc);
    } else if (key == kGridCharUndo) {
        RowsUndoPaste(doc);
    }
    UpdateBhaWeightText(doc);
}

bool OnDrillStringMouseDown(const ProjectDocument& doc, int row, int col) {
    // The Bit's number is pressed like any other: a press released on its
    // own row selects the row (a block of rows with Shift, to be deleted
    // together), and a drag that takes the Bit off row 1 is undone when it
    // ends (OnDrillStringRowDragged). Selecting is no move, and says nothing.
    return col == 0 && row >= 1 && row < doc.m_drillStringPage.m_drillStringGrid.Rows();
}

void BeginDrillStringRowDrag(DrillStringPageData& page) {
    // Noted before the drag because by the time it ends the grid has already moved the row, and
    // row 1 may hold another component.
    page.m_bBitOnLineOneAtDrag = RowsIsBit(page.m_drillStringGrid.TextMatrix(1, kStringColComponent)) ? 1 : 0;
}

void OnDrillStringRowDragged(ProjectDocument& doc, int from, int to) {
    DrillStringPageData& page = doc.m_drillStringPage;
    GridModel& grid = page.m_drillStringGrid;
    const int last = grid.Rows() - 1;
    if (from < 1 || to < 1 || from > last || to > last || from == to)
        return;
    // The Bit stays on row 1: neither dragged off it nor displaced by a row
    // dropped on it. The move is undone.
    if (page.m_bBitOnLineOneAtDrag == 1 && (to == 1 || from == 1)) {
        ShowMessage("Error: Cannot move bit from line 1");
        // The grid made the move before this call, so it is turned back by swapping the arguments:
        // a Bit dragged from 1 to 3 goes from 3 to 1. The records have not been touched yet and
        // need no undoing.
        grid.MoveRow(to, from);
        GridRenumberRows(grid);
        grid.Select(from, grid.Col());
        doc.m_bProjectSaved = 0;
        return;
    }
    // The numbers travelled with the dragged row, so they are written anew. The selection is put
    // on the row's new place before the sync, which runs the cell-changed rule on the grid's
    // current cell.
    GridRenumberRows(grid);
    grid.Select(to, grid.Col());
    SyncComponentRecords(doc, "DRAG", from, 0, to);
    UpdateTotalLengths(page);
    UpdateBhaWeightText(doc);
}

void OnGridMenuInsertBefore(ProjectDocument& doc) {
    DrillStringPageData& page = doc.m_drillStringPage;
    if (page.m_nMenuGrid == 1) {
        if (!RowsTooMany(page))
            RowsInsertBefore(doc);
    } else if (page.m_nMenuGrid == 2) {
        OnGeometryInsertBefore(doc);
    }
}

void OnGridMenuInsertAfter(ProjectDocument& doc) {
    DrillStringPageData& page = doc.m_drillStringPage;
    if (page.m_nMenuGrid == 1) {
        if (!RowsTooMany(page))
            RowsInsertAfter(doc);
    } else if (page.m_nMenuGrid == 2) {
        OnGeometryInsertAfter(doc);
    }
}

void OnGridMenuDelete(ProjectDocument& doc) {
    DrillStringPageData& page = doc.m_drillStringPage;
    if (page.m_nMenuGrid == 1)
        DeleteSelectedComponents(doc);
    else if (page.m_nMenuGrid == 2)
        OnGeometryDelete(doc);
}

void OnGridMenuCopy(ProjectDocument& doc) {
    DrillStringPageData& page = doc.m_drillStringPage;
    if (page.m_nMenuGrid == 1)
        GridCopySelection(page.m_drillStringGrid);
    else if (page.m_nMenuGrid == 2)
        GridCopySelection(page.m_wellGeometryGrid);
    else if (page.m_nMenuGrid == 3)
        GridCopySelection(page.m_rheometerGrid);
}

void OnGridMenuPaste(ProjectDocument& doc) {
    DrillStringPageData& page = doc.m_drillStringPage;
    if (page.m_nMenuGrid == 1) {
        RowsPaste(doc);
    } else if (page.m_nMenuGrid == 2) {
        // Goes through the geometry grid's key handler, so a paste from the menu does the same as
        // the paste key there.
        OnWellGeometryKey(doc, kGridCharPaste);
    } else if (page.m_nMenuGrid == 3) {
        GridPasteAll(page.m_rheometerGrid);
        // The pasted readings feed the rheology values, which are therefore worked out again at
        // once.
        UpdateRheologyNK(doc);
        doc.m_bProjectSaved = 0;
    }
}

// Matches the insert and delete handlers, which have no branch for grid 3; copy and paste do.
bool OnUpdateGridMenuEdit(const DrillStringPageData& page) { return page.m_nMenuGrid != 3; }

bool OnUpdateSelectFromLibrary(const DrillStringPageData& page) {
    const GridModel& grid = page.m_drillStringGrid;
    return page.m_nMenuGrid == 1 && grid.Row() >= 1 && !grid.TextMatrix(grid.Row(), kStringColComponent).empty();
}

bool OnSelectFromLibrary(ProjectDocument& doc) {
    const GridModel& grid = doc.m_drillStringPage.m_drillStringGrid;
    const int row = grid.Row();
    if (row <= 0)
        return false;
    const std::string& type = grid.TextMatrix(row, kStringColComponent);
    // Shifted by one so that 0 can stand for a row without a type: type "0" is passed as 1, type
    // "3" as 4.
    doc.m_nCatalogComponentType = type.empty() ? 0 : TextToInt(type) + 1;
    doc.m_nCatalogCaller = row;
    return true;
}

// Walks up from the last counted row to the first one with text. With a count of 4 and a blank row
// 4, the result is 3. A blank row between filled ones is still counted, as the search stops at the
// lowest filled row.
int LastComponentRowWithText(const DrillStringPageData& page) {
    int last = std::min(page.m_nComponentCount, kComponentRecordCount - 1);
    const auto rowHasText = [&page](int row) {
        const ComponentRecord& record = page.m_componentRecords[static_cast<size_t>(row)];
        for (int slot = 1; slot < ComponentRecord::kSlotCount; ++slot)
            if (!record[slot].empty())
                return true;
        for (int col = 1; col <= 10; ++col)
            if (row < page.m_drillStringGrid.Rows() && !page.m_drillStringGrid.TextMatrix(row, col).empty())
                return true;
        return false;
    };
    while (last >= 1 && !rowHasText(last))
        --last;
    return last;
}
