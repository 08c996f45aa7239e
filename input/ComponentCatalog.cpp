/*
 * Builds a grid view of catalogue rows held in memory and carries the user's commands on them
 * through to the catalogue file, an export or the project document. RunComponentCatalogCommand
 * makes sure a readable file exists, constructs a ComponentCatalog from its rows, hands it to the
 * window callback and performs a requested reset once that returns. Inside the class, m_rows,
 * m_hidden and m_storedRows share one index, so a row must be added to or removed from all three
 * together. Filters change only m_hidden; ShowRows then rebuilds m_shownRows and the grid, and
 * must run after any change to rows or flags before grid positions are translated again.
 */
#include "input/ComponentCatalog.h"

#include "base/DataFileDefaults.h"
#include "base/FileSave.h"
#include "base/LocaleFreeNumbers.h"
#include "base/SaveMessages.h"
#include "base/TextEncoding.h"
#include "base/TextFields.h"
#include "document/ProjectDocument.h"
#include "input/ComponentProperties.h"
#include "input/DrillStringEntry.h"
#include "input/StringWeight.h"
#include "platform/grid/GridAppearance.h"
#include "platform/spreadsheet/CommonCellFormats.h"
#include "platform/spreadsheet/Workbook.h"
#include "platform/ui/UserInterface.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace {

constexpr const char* kCatalogNone = "None";
constexpr const char* kCatalogExportFilter = "Text File (*.txt)|*.txt|Excel File (*.xlsx)|*.xlsx|";
// Position of the workbook entry in kCatalogExportFilter, counted from 1 in description and
// pattern pairs; any other position exports text.
constexpr int kCatalogExportWorkbookFilter = 2;
constexpr const char* kCatalogSheetName = "Zaveza Dozudavidiz";

// Which catalogue column fills which property (its number in the type's
// property list, from 1) of a drill-string component, per type index.
struct CatalogPropertyLink {
    int property;
    int column;
};
struct CatalogPropertyMap {
    int connectionTop = 0; // 0: the type has no such property
    int connectionBottom = 0;
    // Tensile and torsional have fields of their own because their cells are reformatted as
    // numbers on insertion, and tensile is also divided by 1000. The columns in `others` are
    // passed on as text, apart from the pump open area, which is converted.
    int tensile = 0;
    int torsional = 0;
    std::vector<CatalogPropertyLink> others;
};

// Looks up the property map by type index; an index outside the table gets an all-zero map, so
// nothing is written for it. The tables are static, so the returned reference stays valid after
// the call.
const CatalogPropertyMap& CatalogPropertiesOfType(int typeIndex) {
    static const std::vector<CatalogPropertyLink> kStabiliser{
        {2, kCatalogStabGaugeOd}, {3, kCatalogStabBladeLength}, {4, kCatalogStabDistFromBottom}};
    static const std::vector<CatalogPropertyLink> kSteerable{{2, kCatalogStabGaugeOd},
                                                             {3, kCatalogStabBladeLength},
                                                             {4, kCatalogStabDistFromBottom},
                                                             {7, kCatalogPressureDrop}};
    // The position in this array is the type index, so entries must keep the order of the type
    // list. Each reads top connection, bottom connection, tensile, torsional, others: the Bit's
    // {4, 0, 7, 8, {}} puts the connection in property 4, has no bottom connection, and puts
    // tensile in 7 and torsional in 8.
    static const std::array<CatalogPropertyMap, kCatalogTypeCount> kMaps{{
        {},                                                   // None
        {4, 0, 7, 8, {}},                                     // Bit
        {4, 5, 6, 7, {}},                                     // Hole Opener / UR
        {4, 5, 6, 7, {}},                                     // Circ Sub
        {2, 3, 4, 5, {}},                                     // X/O
        {5, 6, 12, 13, kSteerable},                           // RSS
        {5, 6, 10, 11, kSteerable},                           // MWD/LWD
        {5, 6, 12, 13, kSteerable},                           // Motor
        {5, 6, 12, 13, kSteerable},                           // Turbine
        {5, 6, 9, 10, kStabiliser},                           // Stabilizer
        {2, 3, 4, 5, {}},                                     // Drill Collar
        {1, 2, 5, 6, {{7, kCatalogBurst}, {8, kCatalogCollapse}}}, // Drill Pipe / HWDP
        {2, 3, 4, 5,
         {{9, kCatalogPumpOpenArea}, {10, kCatalogStrokeLength}, {11, kCatalogMake}, {12, kCatalogModel}}}, // Jar
        {2, 3, 4, 5, {{6, kCatalogStrokeLength}, {7, kCatalogMake}, {8, kCatalogModel}}}, // Accelerator
        {3, 4, 5, 6, {}},                                                                 // Sub
        {1, 2, 10, 11, {{12, kCatalogBurst}, {13, kCatalogCollapse}}},                    // Liner
        {1, 2, 10, 11, {{12, kCatalogBurst}, {13, kCatalogCollapse}}},                    // Casing / Tubing
        {2, 3, 8, 9, {{7, kCatalogPressureDrop}}},                                        // Agitator
        {5, 6, 9, 10, kStabiliser},                                                       // Reamer
    }};
    static const CatalogPropertyMap kNoMap;
    return typeIndex >= 0 && typeIndex < kCatalogTypeCount ? kMaps[static_cast<std::size_t>(typeIndex)] : kNoMap;
}

// The number text of a value list entry: the same "%.3f" the list shows.
std::string CatalogListNumber(const std::string& cell) { return FormatFixed(CAtof(cell), 3); }

// Builds a filter list with "None" at position 0, followed by the numbers in ascending order as
// three-decimal text. Sorting first puts equal texts next to each other, so comparing with the
// last entry is enough to drop duplicates: 5.0004, 3.5 and 5.0 give None, 3.500, 5.000. `numbers`
// is left sorted.
void CatalogSortedDistinct(std::vector<std::string>& list, std::vector<double>& numbers) {
    std::sort(numbers.begin(), numbers.end());
    list.assign(1, kCatalogNone);
    for (double number : numbers) {
        std::string text = FormatFixed(number, 3);
        if (list.size() == 1 || list.back() != text)
            list.push_back(std::move(text));
    }
}

// Position 0 and positions outside the list both yield "None". The result refers into the list
// itself, so it must not be kept across a refill of that list.
const std::string& CatalogListEntry(const std::vector<std::string>& list, int index) {
    static const std::string kNoEntry = kCatalogNone;
    return index > 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)]
                                                                       : kNoEntry;
}

} // namespace

// Converts the file's rows to display texts in the project's units and keeps the numeric cells as
// read alongside them. The caller, its type and the tool-joint option are copied here, so later
// changes to those document fields do not reach this object, while m_doc stays a reference and the
// document must outlive it.
ComponentCatalog::ComponentCatalog(ProjectDocument& doc, const TextRows& fileRows)
    : m_doc(doc), m_units(CatalogUnitsOf(doc)), m_nCaller(doc.m_nCatalogCaller),
      m_nComponentType(doc.m_nCatalogComponentType), m_nIncludeToolJoints(doc.m_nIncludeToolJoints) {
    m_rows.reserve(fileRows.size() + 2);
    m_storedRows.reserve(fileRows.size() + 2);
    CatalogRowCells headings;
    // The headings are generated rather than taken from the file's first line, because they depend
    // on the units in use.
    for (int column = 0; column < kCatalogColumnCount; ++column)
        headings[static_cast<std::size_t>(column)] = CatalogDisplayHeading(column, m_units);
    m_rows.push_back(headings);
    // The heading row needs an empty stored row too, otherwise every later index into m_storedRows
    // would be one off from m_rows.
    m_storedRows.emplace_back();
    for (std::size_t line = 1; line < fileRows.size(); ++line) {
        CatalogRowCells cells;
        for (int column = 0; column < kCatalogColumnCount; ++column)
            cells[static_cast<std::size_t>(column)] =
                CatalogDisplayText(column, TextRowsCell(fileRows, static_cast<int>(line), column), m_units);
        m_rows.push_back(std::move(cells));
        CatalogRowCells& stored = m_storedRows.emplace_back(); // the numbers as read; texts are written as shown
        for (int column = 0; column < kCatalogColumnCount; ++column)
            if (CatalogColumnIsNumeric(column))
                stored[static_cast<std::size_t>(column)] = TextRowsCell(fileRows, static_cast<int>(line), column);
    }
    AppendBlankRow();
    // AppendBlankRow has already pushed one flag, but none exist for the rows before it; assigning
    // the whole vector gives exactly one cleared flag per row.
    m_hidden.assign(m_rows.size(), 0);
}

// Shows everything first, then narrows to the caller's type if it has one. A type index of 0 or
// less, or beyond the list, leaves the whole catalogue shown. OnTypeFilter repeats both the
// display and the list filling, so the lists end up matching the type.
void ComponentCatalog::OnOpen() {
    m_nTypeSelection = 0;
    ShowRows();
    GridSetRowBold(m_grid, 0);
    FillValueLists();
    if (m_nComponentType >= 1 && m_nComponentType < kCatalogTypeCount)
        OnTypeFilter(m_nComponentType);
}

void ComponentCatalog::AppendBlankRow() {
    m_rows.emplace_back();
    m_hidden.push_back(0);
    m_storedRows.emplace_back();
}

// Erases one row from the three parallel vectors and moves the row indexes along with it. The
// heading row and positions outside the rows are refused. m_shownRows is not touched, so the
// caller has to run ShowRows before using the grid again.
void ComponentCatalog::RemoveRow(int row) {
    if (row < 1 || static_cast<std::size_t>(row) >= m_rows.size())
        return;
    m_rows.erase(m_rows.begin() + row);
    m_hidden.erase(m_hidden.begin() + row);
    if (static_cast<std::size_t>(row) < m_storedRows.size())
        m_storedRows.erase(m_storedRows.begin() + row);
    // Removing row 3 turns a highlight on row 5 into row 4, while a highlight on row 3 itself is
    // dropped.
    if (m_nHighlightedRow == row)
        m_nHighlightedRow = -1;
    else if (m_nHighlightedRow > row)
        --m_nHighlightedRow;
    if (m_nCurrentRow > row)
        --m_nCurrentRow;
    // When the current row itself is removed its index stays and now means the row that followed;
    // this limit matters when it was the last row, where the index would otherwise point past the
    // end.
    m_nCurrentRow = std::min(m_nCurrentRow, static_cast<int>(m_rows.size()) - 1);
}

void ComponentCatalog::InsertBlankRowAfter(int row) {
    // Limiting the position to 1 up to the row count keeps the headings at row 0 and turns a too
    // large `row` into an append.
    const std::size_t at = static_cast<std::size_t>(std::clamp(row + 1, 1, static_cast<int>(m_rows.size())));
    m_rows.insert(m_rows.begin() + static_cast<std::ptrdiff_t>(at), CatalogRowCells{});
    m_hidden.insert(m_hidden.begin() + static_cast<std::ptrdiff_t>(at), 0);
    if (at <= m_storedRows.size())
        m_storedRows.insert(m_storedRows.begin() + static_cast<std::ptrdiff_t>(at), CatalogRowCells{});
    // The test uses the insert position, so a highlight on the row that was pushed down moves with
    // it, while one on `row` itself stays.
    if (m_nHighlightedRow >= static_cast<int>(at))
        ++m_nHighlightedRow;
}

// Blank means that every cell is empty, including descriptions and makes; a position outside the
// rows counts as not blank.
bool ComponentCatalog::RowIsBlank(int row) const {
    if (row < 0 || static_cast<std::size_t>(row) >= m_rows.size())
        return false;
    const CatalogRowCells& cells = m_rows[static_cast<std::size_t>(row)];
    return std::all_of(cells.begin(), cells.end(), [](const std::string& cell) { return cell.empty(); });
}

void ComponentCatalog::ShowRows() {
    // Rows are collected in ascending order, and GridRowOfCatalogRow relies on that for its binary
    // search. The headings are included whatever their flag says, so grid row 0 is catalogue row
    // 0.
    m_shownRows.clear();
    for (std::size_t row = 0; row < m_rows.size(); ++row)
        if (row == 0 || m_hidden[row] == 0)
            m_shownRows.push_back(static_cast<int>(row));
    m_grid.SetRedraw(false);
    m_grid.SetRows(1);
    m_grid.SetRows(static_cast<int>(m_shownRows.size()));
    for (std::size_t gridRow = 0; gridRow < m_shownRows.size(); ++gridRow) {
        const int row = m_shownRows[gridRow];
        const CatalogRowCells& cells = m_rows[static_cast<std::size_t>(row)];
        const bool highlighted = row == m_nHighlightedRow && row > 0;
        for (int column = 0; column < kCatalogColumnCount; ++column) {
            const int g = static_cast<int>(gridRow);
            m_grid.SetTextMatrix(g, column, cells[static_cast<std::size_t>(column)]);
            if (CatalogColumnIsNumeric(column))
                m_grid.SetCellAlignmentAt(g, column, kGridAlignCenterCenter);
            if (highlighted)
                m_grid.SetCellBackColorAt(g, column, kCatalogHighlightColor);
            if (row == 0)
                m_grid.SetCellFontBoldAt(g, column, true);
        }
    }
    // A current row of -1 has no grid row and stays -1; only a real row that the filters have
    // hidden falls back to the headings, which stops Insert, Edit and Delete from acting on a row
    // the user cannot see.
    const int currentGridRow = GridRowOfCatalogRow(m_nCurrentRow);
    if (currentGridRow >= 0)
        m_grid.Select(currentGridRow, std::clamp(m_grid.Col(), 0, kCatalogColumnCount - 1));
    else if (m_nCurrentRow >= 0)
        m_nCurrentRow = 0; // the current row is hidden now: the headings are current
    m_grid.SetRedraw(true);
}

int ComponentCatalog::CatalogRowOfGridRow(int gridRow) const {
    return gridRow >= 0 && static_cast<std::size_t>(gridRow) < m_shownRows.size()
               ? m_shownRows[static_cast<std::size_t>(gridRow)]
               : -1;
}

int ComponentCatalog::GridRowOfCatalogRow(int row) const {
    // With rows 2 and 3 of 0 to 5 hidden, m_shownRows is {0, 1, 4, 5}: catalogue row 4 is found at
    // grid row 2, while the search for row 3 stops at 4, does not match and gives -1.
    const auto found = std::lower_bound(m_shownRows.begin(), m_shownRows.end(), row);
    return found != m_shownRows.end() && *found == row ? static_cast<int>(found - m_shownRows.begin()) : -1;
}

void ComponentCatalog::SetCurrentRow(int row) {
    // A position outside the rows means no current row. A hidden row is accepted as current, but
    // the grid selection then stays where it was until ShowRows runs. The highlight is left alone.
    m_nCurrentRow = row >= 0 && static_cast<std::size_t>(row) < m_rows.size() ? row : -1;
    const int gridRow = GridRowOfCatalogRow(m_nCurrentRow);
    if (gridRow >= 0)
        m_grid.Select(gridRow, std::clamp(m_grid.Col(), 0, kCatalogColumnCount - 1));
}

// Moves the highlight by repainting only the old and the new row instead of rebuilding the grid.
// Clicks outside the shown rows change nothing. A click on the headings makes row 0 current and
// clears the old highlight without colouring the heading cells.
void ComponentCatalog::OnGridClick(int gridRow) {
    const int clicked = CatalogRowOfGridRow(gridRow);
    if (clicked < 0)
        return;
    // Read before the repainting, so the selection at the end returns to the column that was
    // current when the click arrived.
    const int currentCol = m_grid.Col();
    m_grid.SetRedraw(false);
    // The old highlight is stored as a catalogue row, so it has to be translated to its present
    // grid row; it gives -1 when a filter has hidden it, and then there is nothing to repaint.
    const int previousGridRow = GridRowOfCatalogRow(m_nHighlightedRow);
    if (previousGridRow >= 0 && m_nHighlightedRow != clicked)
        for (int column = 0; column < kCatalogColumnCount; ++column)
            GridShadeCells(1, previousGridRow, previousGridRow, column, m_grid);
    m_nHighlightedRow = clicked;
    m_nCurrentRow = clicked;
    if (clicked > 0)
        for (int column = 0; column < kCatalogColumnCount; ++column)
            m_grid.SetCellBackColorAt(gridRow, column, kCatalogHighlightColor);
    m_grid.Select(gridRow, std::clamp(currentCol, 0, kCatalogColumnCount - 1));
    m_grid.SetRedraw(true);
}

// ---- filters ------------------------------------------------------------------

void ComponentCatalog::FillValueLists() {
    // The lists are drawn from m_rows for the chosen type and ignore m_hidden, so picking an OD
    // does not shorten the grade or weight list. Rows without a type, such as the blank entry row,
    // add nothing.
    const std::string type = m_nTypeSelection > 0 ? kCatalogTypeNames[static_cast<std::size_t>(m_nTypeSelection)]
                                                  : std::string();
    std::vector<double> ods, weights;
    std::vector<std::string> grades;
    const int last = static_cast<int>(m_rows.size()) - 1;
    for (int row = 1; row <= last; ++row) {
        const CatalogRowCells& cells = m_rows[static_cast<std::size_t>(row)];
        const std::string& rowType = cells[kCatalogComponentType];
        if (rowType.empty() || (!type.empty() && rowType != type))
            continue;
        if (row < last && !cells[kCatalogPipeOd].empty())
            ods.push_back(CAtof(cells[kCatalogPipeOd]));
        if (!cells[kCatalogGrade].empty())
            grades.push_back(cells[kCatalogGrade]);
        if (!cells[kCatalogNominalWeight].empty())
            weights.push_back(CAtof(cells[kCatalogNominalWeight]));
    }
    CatalogSortedDistinct(m_odList, ods);
    CatalogSortedDistinct(m_weightList, weights);
    std::sort(grades.begin(), grades.end());
    grades.erase(std::unique(grades.begin(), grades.end()), grades.end());
    m_gradeList.assign(1, kCatalogNone);
    m_gradeList.insert(m_gradeList.end(), grades.begin(), grades.end());
    // Old positions would point at different entries in the rebuilt lists, so all three selections
    // return to "None".
    m_nOdSelection = m_nGradeSelection = m_nWeightSelection = 0;
}

void ComponentCatalog::OnTypeFilter(int index) {
    if (index < 0 || index >= kCatalogTypeCount)
        index = 0;
    // Liners are catalogued with the casing.
    if (index == kCatalogTypeLiner)
        index = kCatalogTypeCasing;
    // The index is stored after the Liner replacement, so ApplyFilters and FillValueLists later
    // compare with the casing name as well.
    m_nTypeSelection = index;
    const std::string type = kCatalogTypeNames[static_cast<std::size_t>(index)];
    // Every flag below the headings is recomputed from the type alone, which drops any value
    // filter; FillValueLists then resets the selections to match. The blank entry row has no type
    // and is therefore hidden under any type except "None".
    for (std::size_t row = 1; row < m_rows.size(); ++row)
        m_hidden[row] = index != 0 && m_rows[row][kCatalogComponentType] != type ? 1 : 0;
    ShowRows();
    FillValueLists();
}

void ComponentCatalog::OnValueFilter(int odIndex, int gradeIndex, int weightIndex) {
    // Position 0 is "None" and means no filter on that value; positions outside the list are
    // treated the same way.
    m_nOdSelection = odIndex > 0 && static_cast<std::size_t>(odIndex) < m_odList.size() ? odIndex : 0;
    m_nGradeSelection = gradeIndex > 0 && static_cast<std::size_t>(gradeIndex) < m_gradeList.size() ? gradeIndex : 0;
    m_nWeightSelection =
        weightIndex > 0 && static_cast<std::size_t>(weightIndex) < m_weightList.size() ? weightIndex : 0;
    ApplyFilters();
}

// Recomputes each row's flag from the type and the three value selections together; a row stays
// shown only if it meets all that are set. Nothing carries over from earlier flags, so loosening a
// filter brings rows back.
void ComponentCatalog::ApplyFilters() {
    const std::string type = m_nTypeSelection > 0 ? kCatalogTypeNames[static_cast<std::size_t>(m_nTypeSelection)]
                                                  : std::string();
    const std::string& od = CatalogListEntry(m_odList, m_nOdSelection);
    const std::string& grade = CatalogListEntry(m_gradeList, m_nGradeSelection);
    const std::string& weight = CatalogListEntry(m_weightList, m_nWeightSelection);
    for (std::size_t row = 1; row < m_rows.size(); ++row) {
        const CatalogRowCells& cells = m_rows[row];
        // OD and weight cells are put through the same three-decimal format as the list entries
        // before comparing, so a cell "5" matches the entry "5.000". Grades are compared as exact
        // text.
        const bool differs = (!type.empty() && cells[kCatalogComponentType] != type) ||
                             (m_nGradeSelection > 0 && cells[kCatalogGrade] != grade) ||
                             (m_nOdSelection > 0 && CatalogListNumber(cells[kCatalogPipeOd]) != od) ||
                             (m_nWeightSelection > 0 && CatalogListNumber(cells[kCatalogNominalWeight]) != weight);
        m_hidden[row] = differs ? 1 : 0;
    }
    ShowRows();
}

// ---- Insert into Drillstring ------------------------------------------------

bool ComponentCatalog::OnInsert() {
    const int row = m_nCurrentRow;
    // The heading row, no row, or the blank entry row hold no component: an
    // empty row must never wipe the drill-string row it was meant to fill.
    if (row <= 0 || static_cast<std::size_t>(row) >= m_rows.size() || RowIsBlank(row))
        return false;
    const CatalogRowCells& cells = m_rows[static_cast<std::size_t>(row)];
    // The adjusted weight takes precedence; the nominal weight is used only when the adjusted cell
    // is empty.
    const std::string& weight =
        cells[kCatalogAdjustedWeight].empty() ? cells[kCatalogNominalWeight] : cells[kCatalogAdjustedWeight];
    // Only a caller that is a drill-string row gets the row filled in. The selection below is
    // stored in the document for every caller, which is how the window behind caller 999 receives
    // the component.
    if (m_nCaller >= 0 && m_nCaller != 999)
        InsertIntoDrillString(cells);
    m_doc.m_strCatalogSelection = {cells[kCatalogPipeOd], cells[kCatalogPipeId], cells[kCatalogGrade],
                                   cells[kCatalogLength], weight};
    m_doc.m_strCatalogSelectionExtra = cells[kCatalogDescription];
    return true;
}

// Fills the caller's row in steps that depend on each other: the grid cells first, then the copy
// into the records, then the properties grid for that row, and the totals last, once all values
// are in place. An unusable row number returns before anything is changed, including the project's
// saved flag.
void ComponentCatalog::InsertIntoDrillString(const CatalogRowCells& cells) {
    DrillStringPageData& page = m_doc.m_drillStringPage;
    GridModel& grid = page.m_drillStringGrid;
    const int row = m_nCaller;
    if (row < 1 || row >= grid.Rows() || row >= kComponentRecordCount)
        return; // the drill string holds no such row: nothing is written
    const std::string& weight =
        cells[kCatalogAdjustedWeight].empty() ? cells[kCatalogNominalWeight] : cells[kCatalogAdjustedWeight];
    grid.SetTextMatrix(row, kStringColDescription, cells[kCatalogDescription]);
    grid.SetTextMatrix(row, kStringColOd, cells[kCatalogPipeOd]);
    grid.SetTextMatrix(row, kStringColId, cells[kCatalogPipeId]);
    // Tool-joint sizes are cleared first, so a component of another type, or one inserted with the
    // option off, does not keep the sizes of the component it replaces.
    grid.SetTextMatrix(row, kStringColTjOd, std::string());
    grid.SetTextMatrix(row, kStringColTjId, std::string());
    // This is the type of the calling drill-string row, not the type named in the chosen catalogue
    // row; it decides both the tool-joint cells and the property map.
    const int type = m_nComponentType;
    if (m_nIncludeToolJoints == 1 && (type == 11 || type == kCatalogTypeLiner || type == kCatalogTypeCasing)) {
        grid.SetTextMatrix(row, kStringColTjOd, cells[kCatalogTjOd]);
        grid.SetTextMatrix(row, kStringColTjId, cells[kCatalogTjId]);
    }
    grid.SetTextMatrix(row, kStringColWeight, weight);
    grid.SetTextMatrix(row, kStringColLength, cells[kCatalogLength]);
    CopyDrillStringRowsToRecords(page, false);

    // The properties grid shows the caller's row; each mapped value is
    // stored in the row's record as an edit of its cell would store it.
    const int drillStringChanged = page.m_bDrillStringChanged;
    page.m_bDrillStringChanged = 0;
    grid.SetRow(row);
    ShowComponentProperties(page);
    GridModel& details = page.m_componentDetailsGrid;
    // Writes one property as if it had been typed: the cell first, then the change handler that
    // stores it. Properties count from 1 and grid rows from 0, so property 7 goes to row 6.
    // Property 0, or one beyond the grid, is skipped.
    auto setProperty = [&](int property, const std::string& value) {
        const int detailsRow = property - 1;
        if (property <= 0 || detailsRow >= details.Rows())
            return;
        details.SetTextMatrix(detailsRow, 1, value);
        OnDetailsCellChanged(page, detailsRow, 1);
    };
    const CatalogPropertyMap& map = CatalogPropertiesOfType(type);
    // The catalogue cell holds a single connection, so top and bottom receive the same text; a
    // type without a bottom connection has 0 there and setProperty ignores it.
    setProperty(map.connectionTop, cells[kCatalogConnection]);
    setProperty(map.connectionBottom, cells[kCatalogConnection]);
    // A catalogue value of 345600 is stored as 345.60. Torsional yield below gets the same two
    // decimals but no division.
    if (map.tensile > 0)
        setProperty(map.tensile, FormatFixed(CAtof(cells[kCatalogTensileYield]) / 1000.0, 2));
    if (map.torsional > 0)
        setProperty(map.torsional, FormatFixed(CAtof(cells[kCatalogTorsionalYield]), 2));
    for (const CatalogPropertyLink& link : map.others) {
        std::string value = cells[static_cast<std::size_t>(link.column)];
        // The catalogue shows areas in the jet-size unit's area; the jar's
        // properties show theirs in the diameter unit's.
        if (link.column == kCatalogPumpOpenArea && !value.empty()) {
            // The displayed area is first taken back to the catalogue's stored unit, then
            // converted again only if the property shows square millimetres. `type - 1` is passed
            // because the type index is the type code plus 1.
            const std::string squareInches = CatalogStoredText(link.column, value, m_units);
            value = JarAreaShownInSquareMillimetres(page, type - 1, link.property) ? JarAreaShownText(squareInches)
                                                                                  : squareInches;
        }
        setProperty(link.property, value);
    }
    page.m_bDrillStringChanged = drillStringChanged;

    UpdateTotalLengths(page);
    UpdateBhaWeightText(m_doc);
    GridAutoSizeColumns(grid);
    m_doc.m_bProjectSaved = 0;
}

// ---- Add New, Edit, Delete, Reset -------------------------------------------

void ComponentCatalog::OnAddNew(const EditorRunner& runEditor) {
    if (m_nCurrentRow < 0)
        return;
    AppendBlankRow();
    // The editor gets only the catalogue and a mode, so the new row has to be current before it
    // starts.
    m_nCurrentRow = static_cast<int>(m_rows.size()) - 1;
    ShowRows();
    if (runEditor(*this, 1))
        WriteCatalogFile();
    // An entry left without an OD is no component.
    const int last = static_cast<int>(m_rows.size()) - 1;
    // An OD cell that reads as zero counts as left out, even if other cells of the entry were
    // filled.
    if (last >= 1 && CAtof(m_rows.back()[kCatalogPipeOd]) == 0.0)
        RemoveRow(last);
    // The new entry took the place after the former blank entry row: close
    // the gap and keep one blank row at the end, so the new component is
    // exported and listed like the others.
    for (int row = static_cast<int>(m_rows.size()) - 1; row >= 1; --row)
        if (RowIsBlank(row))
            RemoveRow(row);
    // With components in rows 1 to 3, the old blank in 4 and a new entry in 5, the loop removes
    // row 4, the entry and the current row move to 4, and this adds the blank row 5. The loop runs
    // from the bottom up so that a removal does not shift rows still to be checked.
    AppendBlankRow();
    if (m_nCurrentRow >= static_cast<int>(m_rows.size()))
        m_nCurrentRow = static_cast<int>(m_rows.size()) - 1;
    ShowRows();
}

void ComponentCatalog::OnEdit(const EditorRunner& runEditor) {
    // The heading row is no entry to edit.
    if (m_nCurrentRow < 1)
        return;
    // The editor's result is not used here: the rows are shown again and the file is written even
    // after Cancel.
    runEditor(*this, 0);
    // An entry stored on the blank entry row needs a new blank row below it.
    if (!RowIsBlank(static_cast<int>(m_rows.size()) - 1))
        AppendBlankRow();
    ShowRows();
    WriteCatalogFile();
}

void ComponentCatalog::OnDelete() {
    const int row = m_nCurrentRow;
    // The blank entry row at the end stays: it holds no component.
    if (row < 1 || row >= static_cast<int>(m_rows.size()) - 1)
        return;
    if (ShowMessage("Are you sure you wish to delete " + m_rows[static_cast<std::size_t>(row)][kCatalogDescription] +
                        "?",
                    kProductCaption, MessageButtons::YesNo, MessageIcon::Question) != IDYES)
        return;
    RemoveRow(row);
    ShowRows();
    WriteCatalogFile();
}

bool ComponentCatalog::OnResetToDefaults() {
    if (ShowMessage("Are you sure you wish to reset catalogs to defaults? All user entered components will be lost",
                    kProductCaption, MessageButtons::YesNo, MessageIcon::Question) != IDYES)
        return false;
    // Only the request is recorded; RunComponentCatalogCommand replaces the file after the window
    // callback has returned.
    m_bReset = 1;
    return true;
}

bool ComponentCatalog::WriteCatalogFile() const {
    // Passes all rows, hidden ones included, so an active filter does not shorten the file.
    // m_storedRows must line up with m_rows, or a row would be matched with another entry's
    // original numbers.
    return WriteComponentCatalogFile(m_rows, m_doc.m_strComponentCatalogFile, m_units, &m_storedRows);
}

// ---- Export -----------------------------------------------------------------

void ComponentCatalog::OnExport() {
    int filter = 1;
    const std::string path =
        UserInterface().AskSaveFileName("Save File As", kCatalogExportFilter, "", m_doc.m_strLastFolder, &filter);
    if (path.empty())
        return;
    if (filter == kCatalogExportWorkbookFilter)
        ExportWorkbook(path);
    else
        ExportText(path);
}

void ComponentCatalog::ExportText(const std::string& path) {
    std::string text;
    // Stops before the last row, which is the blank entry row. Hidden rows are left out, so the
    // export follows the filters; the heading flag stays 0 because the filters start at row 1.
    for (std::size_t row = 0; row + 1 < m_rows.size(); ++row) {
        if (m_hidden[row] != 0)
            continue;
        for (const std::string& cell : m_rows[row]) {
            // A tab follows every cell, the last one too, so each line ends with a tab before its
            // line break.
            text += TabFieldText(cell);
            text += '\t';
        }
        text += "\r\n";
    }
    // An export that could not be written is said so, never passed off as done.
    if (!ReplaceFileContents(path, Utf8ToWindows1252File(text)))
        ShowMessage(FileSaveFailureMessage(path, "Error: Could not save output file"), kProductCaption);
}

void ComponentCatalog::ExportWorkbook(const std::string& path) {
    Workbook book;
    Worksheet* sheet = book.AddSheet(kCatalogSheetName);
    const CellFormat* heading = AddCommonHeadingFormat(book);
    const CellFormat* cell = AddCommonCellFormat(book);
    // Counted separately from `row` so that hidden rows leave no gaps: catalogue rows 0, 1 and 4
    // land on sheet rows 0, 1 and 2.
    int sheetRow = 0;
    for (std::size_t row = 0; row + 1 < m_rows.size(); ++row) {
        if (row > 0 && m_hidden[row] != 0)
            continue;
        const CellFormat* format = row == 0 ? heading : cell;
        for (int column = 0; column < kCatalogColumnCount; ++column) {
            const std::string& text = m_rows[row][static_cast<std::size_t>(column)];
            if (row == 0)
                sheet->WriteText(sheetRow, column, text, format);
            else if (text.empty())
                sheet->SetCellFormat(sheetRow, column, format);
            else
                sheet->WriteNumberOrText(sheetRow, column, text, format);
        }
        ++sheetRow;
    }
    sheet->SetColumnWidth(0, kCatalogColumnCount - 1, Worksheet::kFitToContents);
    if (!book.Save(path)) {
        ShowMessage(book.LastSaveRefused() ? book.LastError() : "Error: Could not save output file",
                    kProductCaption);
        return;
    }
    // Reached only after a successful save; a failed one has already shown its message and
    // returned.
    OpenWrittenReport(path);
}

// ---- the command --------------------------------------------------------------

void RunComponentCatalogCommand(ProjectDocument& doc, const CatalogWindowRunner& runWindow) {
    // Whatever happens, the next opening is not taken for this caller's.
    struct CallerReset {
        ProjectDocument& doc;
        ~CallerReset() {
            doc.m_nCatalogCaller = -1;
            doc.m_nCatalogComponentType = -1;
        }
    } callerReset{doc};

    const std::string& working = doc.m_strComponentCatalogFile;
    const std::string& fallback = doc.m_strDefCatalogFile;
    // With an error code, exists() reports a failed check as false instead of throwing, so a path
    // that cannot be examined is handled like a missing file.
    std::error_code error;
    if (!std::filesystem::exists(working, error)) {
        if (!std::filesystem::exists(fallback, error)) {
            ShowMessage("No Catalog file found", kProductCaption);
            return;
        }
        if (!ResetFileToDefault(fallback, working))
            return;
    }
    TextRows rows;
    if (!ReadComponentCatalogFile(working, rows)) {
        ShowMessage(FileReadFailureMessage("the catalogue", "Error: Library not found, check file exits"),
                    kProductCaption);
        return;
    }
    // Fewer than two rows means a heading line at most. The default is copied over the working
    // file, but the window does not open this time; the command has to be run again.
    if (rows.size() < 2) {
        ShowMessage("Error: No data in library, resetting to defaults", kProductCaption);
        ResetFileToDefault(fallback, working);
        return;
    }
    ComponentCatalog catalog(doc, rows);
    runWindow(catalog);
    // The reset comes after the window has finished, so it also replaces whatever Add New, Edit or
    // Delete wrote while it was open. The confirmation appears only if the copy succeeded.
    if (catalog.m_bReset == 1 && ResetFileToDefault(fallback, working))
        ShowMessage("Components catalogue reset to default", kProductCaption);
}
