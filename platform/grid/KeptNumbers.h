#pragma once
// The exact numbers behind texts that show them rounded, outside a grid.
//
// A grid cell keeps the number behind its text itself (GridModel::
// SetValueMatrix). An edit field's text and a cell of a stored window table
// (a GridCellText, rows and cells counted from 1) are plain texts, so the
// numbers behind them are kept here, by place: the address of the text (or
// of the list of tables that holds it, with the table's index in the list),
// the row and the cell (0 and 0 for a field). A number serves only while
// its place still shows the text it was kept with; a place whose text has
// changed (typed, pasted, worked again) holds its text alone.
//
// This is how a unit conversion's exact values reach every reader: the
// conversion keeps the number behind each rounded text it writes; a window
// that opens a stored table puts the kept numbers behind its grid's texts
// (TableToGrid), reads its own grids through GridCellNumber and its stored
// texts through Number and WorkingTable, and writes its grids back with the
// numbers behind them (GridToTable). A file stores the texts alone: a
// reopened project works from the numbers as shown.

#include "platform/grid/GridCellText.h"

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

class GridModel;

// Where a kept number stands: a text's address (`index` 0), or a list of
// stored tables and the table's index in it; the row and cell of a stored
// table (from 1), 0 and 0 for a field; -1 and -1 for a number held without
// a text.
struct KeptPlace {
    const void* place = nullptr;
    int index = 0;
    int row = 0;
    int cell = 0;
    bool operator<(const KeptPlace& other) const {
        if (place != other.place)
            return std::less<const void*>()(place, other.place);
        return std::tie(index, row, cell) < std::tie(other.index, other.row, other.cell);
    }
};

struct KeptNumber {
    std::string text;      // the text the place showed when the number was kept
    double value = 0.0;    // the exact number behind it
    std::string typedText; // the number as the engineer typed it, in its own unit
    double typedValue = 0.0;
    bool inGrid = false; // a page grid's cell, whose grid keeps `value` itself
};

class KeptNumbers {
public:
    // The number behind `text` at `place`, or nullptr when the place shows
    // another text or nothing is kept there.
    const double* Find(const KeptPlace& place, const std::string& text) const;
    // An edit field's number: the one kept behind its text, else its text
    // read as a number (a text that is no number reads 0).
    double Number(const std::string& field) const;
    // A field's text as the readers parse it: the kept number in full, else
    // the text itself.
    std::string WorkingText(const std::string& field) const;
    // Each field of a record (a drill-string row's texts) as WorkingText
    // gives it.
    template <typename Fields>
    std::vector<std::string> WorkingTexts(const Fields& fields) const {
        std::vector<std::string> texts;
        texts.reserve(fields.size());
        for (const std::string& field : fields)
            texts.push_back(WorkingText(field));
        return texts;
    }
    // Rows of texts each kept by its own address (a survey listing's
    // cells), as the readers parse them: every text with a number kept
    // behind it written as that number in full, the others as they are.
    std::vector<std::vector<std::string>> WorkingRows(const std::vector<std::vector<std::string>>& rows) const;
    // A field's number as its text reads it, or the kept one.
    const double* FieldValue(const std::string& field) const { return Find(FieldPlace(field), field); }
    static KeptPlace FieldPlace(const std::string& field) { return {&field, 0, 0, 0}; }

    // The whole entry at a place, for the unit conversion (nullptr when none).
    KeptNumber* Entry(const KeptPlace& place);
    void Keep(const KeptPlace& place, KeptNumber number) { m_numbers[place] = std::move(number); }
    void Forget(const KeptPlace& place) { m_numbers.erase(place); }
    // A field typed over: its text is all it holds, even where it reads as
    // before.
    void ForgetField(const std::string& field) { Forget(FieldPlace(field)); }
    // A field's kept number copied with its text to another field (a window
    // taking a copy of the project's field, or giving it back): `to` keeps
    // none unless it shows the text the number was kept with.
    void CopyField(const std::string& from, const std::string& to);

    // A stored table shown in a grid: CellTextToGridAt, then every kept
    // number of the table behind the text it still shows.
    void TableToGrid(const KeptPlace& table, const std::string& stored, GridModel& grid, int firstRow,
                     int firstCol) const;
    // A grid written back into its stored table (GridToCellText): the numbers
    // behind its cells are kept for the table's cells, and nothing else is.
    void GridToTable(const GridModel& grid, int firstRow, int firstCol, const KeptPlace& table, std::string& stored);
    // A stored table as the readers parse it (CellTextToTable), every cell
    // with a kept number written as that number in full.
    GridStringTable WorkingTable(const KeptPlace& table, const std::string& stored, int& rowCount) const;
    // Every number kept for a stored table forgotten (the table rewritten).
    void ForgetTable(const KeptPlace& table);

    // A list of stored tables with a table opened at `at` (those from `at`
    // on move down one), or tables `first` to `last` taken out (those below
    // move up): the kept numbers move with their tables.
    void InsertTable(const void* list, int at);
    void EraseTables(const void* list, int first, int last);


private:
    std::map<KeptPlace, KeptNumber>::const_iterator TableBegin(const KeptPlace& table) const;
    std::map<KeptPlace, KeptNumber> m_numbers;
};

// A stored table's place: the text itself, or a list of tables and an index.
inline KeptPlace TablePlace(const std::string& stored) { return {&stored, 0, 0, 0}; }
inline KeptPlace TablePlace(const void* list, int index) { return {list, index, 0, 0}; }

// A grid's texts as the readers parse them (GridToStringTable), each cell
// that keeps a number behind its text written as that number in full.
void GridToWorkingTable(const GridModel& grid, GridStringTable& table);
// The same table, returned.
GridStringTable GridWorkingTable(const GridModel& grid);
