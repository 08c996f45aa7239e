#pragma once
// The component catalogue window's data and rules, without the window: the
// catalogue's rows as the engineer sees them (in the project's units), the
// type and value filters, the row highlight, Add New / Edit / Delete through
// the component details editor, the exports, and Insert into Drillstring,
// which fills a drill-string row and its properties or hands the component to
// the window that asked for it.
//
// Every catalogue row lives in m_rows (row 0 the headings, the last row a
// blank entry row); a filter only marks rows hidden. The grid m_grid shows
// the rows that are not hidden, in order, so a filter never loses a row and
// the file is always written whole.

#include "base/TextRows.h"
#include "input/ComponentCatalogFile.h"
#include "platform/grid/GridModel.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class ProjectDocument;

using CatalogRowCells = std::array<std::string, kCatalogColumnCount>;

// The back colour of the row clicked last: RGB(0, 240, 0).
inline constexpr std::uint32_t kCatalogHighlightColor = 0x00F000;

class ComponentCatalog {
public:
    // The state the catalogue command hands over: the file's rows (the
    // heading line first), and from the document the caller, its type index,
    // the tool-joint option, the units and the drill-string page.
    ComponentCatalog(ProjectDocument& doc, const TextRows& fileRows);
    ComponentCatalog(const ComponentCatalog&) = delete;
    ComponentCatalog& operator=(const ComponentCatalog&) = delete;

    // Opening: every row shown, the value lists for the whole catalogue, and
    // the caller's type chosen in the type filter when it has one. The window
    // fits the columns to their contents.
    void OnOpen();

    // ---- filters ----
    // Type filter closed on list position `index` ("Liner" becomes "Casing /
    // Tubing"); the value lists are refilled for the type, each at "None".
    void OnTypeFilter(int index);
    // Value filters closed: positions in the OD, grade and weight lists.
    void OnValueFilter(int odIndex, int gradeIndex, int weightIndex);

    // ---- current row and highlight ----
    // The grid row the engineer clicked becomes current and is highlighted.
    void OnGridClick(int gridRow);
    // The catalogue row of a grid row (-1 outside) and back.
    int CatalogRowOfGridRow(int gridRow) const;
    int GridRowOfCatalogRow(int row) const;
    // The current catalogue row (-1 when none).
    int CurrentRow() const { return m_nCurrentRow; }
    void SetCurrentRow(int row);

    // ---- commands ----
    bool InsertEnabled() const { return m_nCaller >= 0; }
    // Insert into Drillstring; true when the window is to close (OK).
    bool OnInsert();
    // Add New and Edit run the details editor through `runEditor` (true: it
    // did not end with Cancel); the catalogue file is written afterwards.
    using EditorRunner = std::function<bool(ComponentCatalog& catalog, int mode)>;
    void OnAddNew(const EditorRunner& runEditor);
    void OnEdit(const EditorRunner& runEditor);
    void OnDelete();
    // Reset to Defaults: true (reset flag set) when the engineer agreed and
    // the window is to close.
    bool OnResetToDefaults();
    // File > Export.
    void OnExport();

    // A blank row (shown whatever the filters) after catalogue row `row`, or
    // at the end.
    void InsertBlankRowAfter(int row);
    void AppendBlankRow();
    bool RowIsBlank(int row) const;

    // Writes every row to the working catalogue file.
    bool WriteCatalogFile() const;
    // The grid shows the rows that are not hidden; the current row and the
    // highlight follow.
    void ShowRows();

    // ---- state ----
    ProjectDocument& m_doc;
    CatalogUnits m_units;
    int m_nCaller = -1;           // drill-string row, 999 another window, -1 the Tools menu
    int m_nComponentType = -1;    // the caller's type index (type code + 1)
    int m_nIncludeToolJoints = 1;
    int m_bReset = 0;

    std::vector<CatalogRowCells> m_rows;
    std::vector<char> m_hidden; // per row of m_rows
    // The file's own texts of each row as read (empty for rows made here): a
    // value the engineer did not change is written back as it was read, not
    // through the rounded display value, so saving in metric units never
    // shifts the stored numbers of other entries.
    std::vector<CatalogRowCells> m_storedRows;
    GridModel m_grid{1, kCatalogColumnCount, 1, 0};
    std::vector<int> m_shownRows; // grid row -> catalogue row

    int m_nTypeSelection = 0;
    std::vector<std::string> m_odList, m_gradeList, m_weightList; // each starting with "None"
    int m_nOdSelection = 0, m_nGradeSelection = 0, m_nWeightSelection = 0;

private:
    void FillValueLists();
    void ApplyFilters();
    void RemoveRow(int row);
    void InsertIntoDrillString(const CatalogRowCells& cells);
    void ExportText(const std::string& path);
    void ExportWorkbook(const std::string& path);

    int m_nCurrentRow = 0; // the heading row until a row is clicked
    int m_nHighlightedRow = -1;
};

// The catalogue command of the main window and of every window that asks the
// catalogue for a component: reads the working catalogue (restoring it from
// the default when missing), runs the window through `runWindow` and resets
// the catalogue when the window asked for it. The caller and its type are -1
// afterwards on every path.
using CatalogWindowRunner = std::function<void(ComponentCatalog& catalog)>;
void RunComponentCatalogCommand(ProjectDocument& doc, const CatalogWindowRunner& runWindow);
