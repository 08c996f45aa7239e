/*
 * Keeps the property grid beside the drill string in step with the record of the selected
 * component. ShowComponentProperties fills the grid from the schema's names and the record's
 * slots, and edits, pastes and list conversions go back through OnDetailsCellChanged, which writes
 * the record. Property row k belongs to slot kFirstPropertySlot + k, and the drill string grid's
 * current row picks the record, so that row must not change between an edit and its storing. The
 * row noted before a selection change decides whether the grid is filled again.
 */
#include "input/ComponentProperties.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "base/Units.h"
#include "document/ProjectDocument.h"
#include "input/CellExpression.h"
#include "platform/grid/PageGrid.h"
#include "platform/grid/GridAppearance.h"
#include "platform/grid/GridClipboard.h"
#include "platform/grid/GridComboList.h"
#include "platform/grid/KeptNumbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

namespace {

// A property chosen from a list. The position in `entries` is the number that stands for the entry
// while its row is selected. Both row and name must match the grid, as the same row can hold
// another property for another component type.
struct PropertyValueList {
    int row;
    const char* name;
    std::vector<std::string> entries;
};

const std::array<PropertyValueList, 4>& PropertyValueLists() {
    static const std::array<PropertyValueList, 4> lists{{
        {8, "Material", {"Steel", "Aluminium"}},
        {3, "Class", {"New", "Premium", "Premium Plus", "Class 1", "Class 2"}},
        {11, "Range", {"Range 2", "Range 3"}},
        {5, "Bit Type", {"PDC", "TRICONE"}},
    }};
    return lists;
}

bool PropertyIsBitType(const PropertyValueList& list) { return std::string_view(list.name) == "Bit Type"; }

// These properties skip the number rule in OnDetailsAfterEdit. Material, Class and Range are not
// among them, because their cells hold a list position while being edited.
bool PropertyIsText(const std::string& name) {
    static constexpr std::array<std::string_view, 9> kTextProperties{
        "Centralizer Type", "Make", "Model", "Has Float", "Float", "SN", "Bit Type", "Connection Top",
        "Connection Bottom"};
    for (std::string_view text : kTextProperties)
        if (name == text)
            return true;
    return false;
}

// Gives -1 for row 0 and for rows past the record array, so callers must test the result before
// using it as an index.
int PropertyCurrentRecordRow(const DrillStringPageData& page) {
    const int row = page.m_drillStringGrid.Row();
    return row >= 1 && row < kComponentRecordCount ? row : -1;
}

// The current row's type code, and whether property row `row` of the
// properties grid is the jar's area shown in square millimetres.
bool DetailsRowIsJarAreaInMillimetres(const DrillStringPageData& page, int row) {
    const std::string& type = page.m_drillStringGrid.TextMatrix(page.m_drillStringGrid.Row(), kStringColComponent);
    return !type.empty() && JarAreaShownInSquareMillimetres(page, TextToInt(type), row + 1);
}

} // namespace

// `k` counts properties from 1 while the schema counts them from 0, hence the k - 1 here and the
// row + 1 in callers. The schema's name for the property decides the unit.
bool JarAreaShownInSquareMillimetres(const DrillStringPageData& page, int code, int k) {
    return code == kComponentJar && k == kJarPumpOpenAreaProperty &&
           page.m_componentSchema.PropertyName(code, k - 1) == "Pump Open Area (sqmm)";
}

// 2 square inches are shown as "1290.320"; an empty field stays empty and does not turn into 0.
std::string JarAreaShownText(const std::string& storedSquareInches) {
    if (storedSquareInches.empty())
        return {};
    return FormatFixed(CAtof(storedSquareInches) * Units::kSquareMillimetresPerSquareInch, 3);
}

// One millionth of a square inch is about 0.000645 sq mm, so rounding to six decimals moves the
// value by at most 0.00033 sq mm, less than half a unit of the third decimal shown.
std::string JarAreaStoredText(const std::string& shownSquareMillimetres) {
    if (shownSquareMillimetres.empty())
        return {};
    // Six decimals of a square inch keep a typed square millimetre to its
    // third decimal.
    return FormatShortest(FixedTextValue(CAtof(shownSquareMillimetres) / Units::kSquareMillimetresPerSquareInch, 6));
}

// The old rows are dropped first, so a row with no type or no record leaves the grid empty. The
// name column is shaded read-only, which OnDetailsBeforeEdit relies on to refuse edits there.
void ShowComponentProperties(DrillStringPageData& page) {
    GridModel& details = page.m_componentDetailsGrid;
    details.SetRedraw(false);
    const int row = page.m_drillStringGrid.Row();
    if (details.Rows() > 0)
        details.SetRows(0);
    const std::string& type = page.m_drillStringGrid.TextMatrix(row, kStringColComponent);
    const int record = PropertyCurrentRecordRow(page);
    if (!type.empty() && record > 0) {
        const int code = TextToInt(type);
        const int count = page.m_componentSchema.PropertyCount(code);
        details.SetRows(count);
        for (int k = 0; k < count; ++k) {
            details.SetTextMatrix(k, 0, page.m_componentSchema.PropertyName(code, k));
            const std::string& stored =
                page.m_componentRecords[static_cast<std::size_t>(record)][ComponentRecord::kFirstPropertySlot + k];
            details.SetTextMatrix(k, 1, JarAreaShownInSquareMillimetres(page, code, k + 1) ? JarAreaShownText(stored)
                                                                                            : stored);
            details.SetCellBackColorAt(k, 0, kGridReadOnlyColor);
        }
    }
    details.SetRedraw(true);
}

// Must run while the old row is still current: OnDrillStringSelChange compares the new row with
// the one noted here.
void OnDrillStringBeforeRowColChange(DrillStringPageData& page) {
    page.m_nPrevCol = page.m_drillStringGrid.Col();
    page.m_nPrevRow = page.m_drillStringGrid.Row();
}

void OnDrillStringSelChange(DrillStringPageData& page) {
    const int row = page.m_drillStringGrid.Row();
    if (row == 0)
        return;
    // A filled grid is filled again only when the row differs and m_bDrillStringChanged is 1; an
    // empty one is filled in either case.
    if ((row == page.m_nPrevRow || page.m_bDrillStringChanged != 1) && page.m_componentDetailsGrid.Rows() > 0)
        return;
    ShowComponentProperties(page);
}

// Column 0 holds the names and is never stored. Rows beyond the last property slot are ignored,
// which lets OnDetailsKey pass every row without checking.
void OnDetailsCellChanged(DrillStringPageData& page, int row, int col) {
    const int record = PropertyCurrentRecordRow(page);
    const int slot = ComponentRecord::kFirstPropertySlot + row;
    if (col <= 0 || record < 0 || row < 0 || slot > ComponentRecord::kLastPropertySlot)
        return;
    std::string& stored = page.m_componentRecords[static_cast<std::size_t>(record)][slot];
    const std::string& shown = page.m_componentDetailsGrid.TextMatrix(row, col);
    if (!DetailsRowIsJarAreaInMillimetres(page, row))
        stored = shown;
    else if (shown != JarAreaShownText(stored)) // an unchanged cell keeps the stored digits
        stored = JarAreaStoredText(shown);
}

// Switches list properties between two forms: the selected row holds the entry's position, the
// others its name. Selecting a Class of "Premium" turns the cell into "1", and leaving it brings
// "Premium" back. Each switch is stored too, so the record holds "1" while that row is selected.
void OnDetailsSelChange(DrillStringPageData& page) {
    GridModel& details = page.m_componentDetailsGrid;
    const int currentRow = details.Row();
    const int currentCol = details.Col();
    const std::string& type = page.m_drillStringGrid.TextMatrix(page.m_drillStringGrid.Row(), kStringColComponent);
    const int code = TextToInt(type);
    const bool typeIsCode = IsAllDigits(type) == 1;

    // The list belongs to the whole column, so the one left by the row selected before must go
    // first.
    details.SetColComboList(1, std::string());
    // A type that is not all digits gives no usable code, so it is not ruled out here, nor for the
    // bit type below.
    if (currentRow == kDetailsFlowAreaRow && currentCol == 1 && !type.empty() &&
        (IsFlowAreaComponent(code) || !typeIsCode))
        details.SetColComboList(1, kGridCellButtonList);

    for (const PropertyValueList& list : PropertyValueLists()) {
        if (list.row >= details.Rows() || details.TextMatrix(list.row, 0) != list.name)
            continue;
        const std::string value = details.TextMatrix(list.row, 1);
        if (list.row == currentRow) {
            if (PropertyIsBitType(list) && !(code == kComponentBit || !typeIsCode))
                continue;
            if (!value.empty()) {
                std::string listCode = value;
                if (PropertyIsBitType(list)) {
                    listCode = value == "PDC" ? "0" : "1";
                } else {
                    // A value that matches no entry stays as it is; "Range 3" becomes "1".
                    for (std::size_t i = 0; i < list.entries.size(); ++i)
                        if (value == list.entries[i])
                            listCode = FormatInt(static_cast<long long>(i));
                }
                details.SetTextMatrix(list.row, 1, listCode);
                OnDetailsCellChanged(page, list.row, 1);
            }
            GridSetColumnListFromVector(details, list.entries, 1);
        } else if (!value.empty()) {
            std::string name = value;
            if (PropertyIsBitType(list)) {
                if (value != "PDC" && value != "TRICONE")
                    name = CAtof(value) == 0.0 ? "PDC" : "TRICONE";
            } else if (IsNumeric(value) == 1) {
                // The number rule may have rewritten the position as "1.000", which still gives
                // index 1. A position outside the list is left as a number.
                const int index = static_cast<int>(TextToDouble(value));
                if (index >= 0 && index < static_cast<int>(list.entries.size()))
                    name = list.entries[static_cast<std::size_t>(index)];
            }
            if (name != value) {
                details.SetTextMatrix(list.row, 1, name);
                OnDetailsCellChanged(page, list.row, 1);
            }
        }
    }
}

// Cleans the typed value, stores it, then keeps the full number if the three decimals lost part of
// it. In the value column a negative number or plain text ends as "0.000".
void OnDetailsAfterEdit(ProjectDocument& doc, int row, int col) {
    DrillStringPageData& page = doc.m_drillStringPage;
    GridModel& details = page.m_componentDetailsGrid;
    bool typedNumber = false;
    double typed = 0.0;
    if (!PropertyIsText(details.TextMatrix(row, 0))) {
        std::string text = ApplyNumberEntryRule(details.TextMatrix(row, col), false);
        if (IsNumeric(text) == 1 && TextToDouble(text) < 0.0)
            text.clear();
        if (col != 0) {
            typedNumber = IsNumeric(text) == 1;
            typed = typedNumber ? TextToDouble(text) : 0.0;
            text = FormatFixed(typed, 3);
        }
        details.SetTextMatrix(row, col, text);
    }
    // Must come before the kept number is set, because that is tied to the record's text as it
    // stands after this store.
    OnDetailsCellChanged(page, row, col);
    // The property is shown to three decimals, and worked as typed: a bit's
    // flow area typed 0.48167 sq in is no 0.482 (the pressure drop across
    // the nozzles goes with the square of the area, 0.14 % here). The typed
    // number is kept behind the record's text, where every run reads it; a
    // text typed again replaces what was kept, even where it reads the same.
    const int record = PropertyCurrentRecordRow(page);
    const int slot = ComponentRecord::kFirstPropertySlot + row;
    // The jar area in square millimetres is left out: its record is in square inches, so the typed
    // number would not be in the record's unit.
    if (col == 1 && record >= 0 && row >= 0 && slot <= ComponentRecord::kLastPropertySlot &&
        !DetailsRowIsJarAreaInMillimetres(page, row)) {
        const std::string& stored = page.m_componentRecords[static_cast<std::size_t>(record)][slot];
        doc.m_keptNumbers.ForgetField(stored);
        // A typed 0.5 reads back equal from "0.500" and needs nothing kept; 0.48167 is stored as
        // "0.482" and does.
        if (typedNumber && std::isfinite(typed) && CAtof(stored) != typed) {
            doc.m_keptNumbers.Keep(KeptNumbers::FieldPlace(stored), {stored, typed, stored, typed, false});
            details.SetValueMatrix(row, col, typed, stored);
        }
    }
    doc.m_bProjectSaved = 0;
}

// Selecting row 0 first makes OnDetailsSelChange turn the edited row's list position into its
// name; selecting the row again turns that name back into a clean position and restores its list.
// The cell is stored beforehand because those steps may rewrite it.
void OnDetailsValidateEdit(DrillStringPageData& page, int row, int col) {
    GridModel& details = page.m_componentDetailsGrid;
    OnDetailsCellChanged(page, row, 1);
    details.Select(0, col);
    OnDetailsSelChange(page);
    details.Select(row, col);
    OnDetailsSelChange(page);
}

bool OnDetailsBeforeEdit(const DrillStringPageData& page, int row, int col) {
    return GridIsCellReadOnly(page.m_componentDetailsGrid, row, col);
}

// Keys other than the four handled return before anything is stored or the project is marked as
// changed.
void OnDetailsKey(ProjectDocument& doc, int key) {
    DrillStringPageData& page = doc.m_drillStringPage;
    GridModel& details = page.m_componentDetailsGrid;
    if (key == 8 || key == 46) {
        PageGrid::ClearSelection(details);
    } else if (key == 3) {
        GridCopySelection(details);
    } else if (key == 22) {
        // The property rows are fixed: a paste fills them and adds none.
        const int rows = details.Rows();
        PageGrid::PasteSelection(details, nullptr, std::max(rows - 1, 1));
        details.SetRows(rows);
    } else {
        return;
    }
    // A cleared or pasted selection can span several rows, so every row is stored again and not
    // just the current one.
    for (int row = 0; row < details.Rows(); ++row)
        OnDetailsCellChanged(page, row, 1);
    doc.m_bProjectSaved = 0;
}

// Copies from the record to the grid, the reverse of OnDetailsCellChanged, so the record's flow
// area slot must already hold the new area when this is called.
void OnDetailsJetEditorClosed(DrillStringPageData& page, int row, int col) {
    const int record = PropertyCurrentRecordRow(page);
    if (record < 0)
        return;
    page.m_componentDetailsGrid.SetTextMatrix(
        row, col, page.m_componentRecords[static_cast<std::size_t>(record)][ComponentRecord::kFlowAreaSlot]);
}
