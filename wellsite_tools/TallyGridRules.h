#pragma once
// The rules the four tables of the tally window share: the unit labels run
// on into their headings, the number a cell stands for, the number entry of
// the diameter and torque columns, and the row and clipboard keys.
//
// Every depth and length of the tally is in the project's length unit: a
// change of the length unit answered Convert converts the stored tables (the
// exact values kept behind their rounded texts), Keep the numbers relabels
// them, and a heading names the unit of the moment.

#include <string>
#include <vector>

class GridModel;
class KeptNumbers;

// Most data rows a tally table holds: no blank entry row follows the last.
// A running list is as long as the string it lists: a 1,400 m liner of 12 m
// joints has 117 rows, a 9,000 m work string of 9.6 m joints 938; a paste
// beyond the last row says which copied rows were left out.
inline constexpr int kTallyMaxLastRow = 1000;

// "(ft)", "(Usft)" for length unit 2, "(m)" for 3.
std::string TallyLengthLabel(int lengthUnit);
// "(in)", "(mm)" for diameter unit 2.
std::string TallyDiameterLabel(int diameterUnit);
// "(ft-lbs)", "(Nm)" for weight unit 2 (Tons): the weight unit, not the torque unit, names it.
std::string TallyTorqueLabel(int weightUnit);

// "[ft]", "[Usft]" for length unit 2, "[m]" for 3: the printed tallies' and
// the stick-up's labels.
std::string TallyPrintLengthLabel(int lengthUnit);
// "[in]", "[mm]" for diameter unit 2.
std::string TallyPrintDiameterLabel(int diameterUnit);
// "[ft-lbs]", "[Nm]" for weight unit 2, as the BHA page's torque heading.
std::string TallyPrintTorqueLabel(int weightUnit);
// "[psi]", "[BAR]" for pressure unit 2; every other unit keeps "[psi]".
std::string TallyPrintPressureLabel(int pressureUnit);

// The type name a type cell stands for: the name at the index it holds in
// `types`, or the text itself when it is no index (an index outside the list,
// or not whole, names none).
std::string TallyTypeName(const std::string& cell, const std::vector<std::string>& types);

// The number a cell or field text stands for: the whole text read as a
// number, a sign allowed; empty or anything else reads 0.
double TallyNumber(const std::string& text);
// A tally cell's number: the exact value kept behind its text (a length
// worked or converted and shown rounded), else its text read as above.
double TallyCellNumber(const GridModel& grid, int row, int col);

// The after-edit rule of a table, for the edited cell: the cell's text made
// the one the table keeps (`entryColumns` take typed arithmetic and
// fractions by the comma rule; `numberColumns` must hold a plain number, or
// read "0.0"); then the blank entry row kept at the end, counting only the
// `countedColumns` (a row is filled when they all hold text), never past row
// kTallyMaxLastRow. The edited cell becomes the current cell.
void TallyAfterEdit(GridModel& grid, int row, int col, const std::vector<int>& entryColumns,
                    const std::vector<int>& numberColumns, const std::vector<int>& countedColumns);

// Fills a tally from its stored grid text (headings and row numbers
// included): every row down to the last one with text in any data column
// (a description or comment below the last joint included), and a blank
// entry row after the last row whose `countedColumns` all hold text (as
// the after-edit rule keeps it) unless a row below it already serves as
// one; never past row kTallyMaxLastRow. Stored again unchanged, the text reads back the
// same: opening and saving add no row and lose none. An empty text leaves
// the grid as it is. With `kept`, the numbers kept behind the stored texts
// (a converted table's exact values) stand behind the grid's texts.
void LoadStoredTally(GridModel& grid, const std::string& stored, const std::vector<int>& countedColumns,
                     const KeptNumbers* kept = nullptr);

// The running total of `valueCol` written with two decimals into `totalCol`
// of every row whose value holds text (a value that is no number adds 0);
// other rows keep their total cell.
void WriteRunningTotal(GridModel& grid, int valueCol, int totalCol);

// The row and clipboard keys of a tally table, with the current row on a data
// row: Backspace or the Delete key deletes the selected rows when the
// selection spans every data column (after the grid's question) and empties
// the selected cells otherwise; Space inserts a blank row before the current
// row, the Insert key one after it; Ctrl+C copies and Ctrl+V pastes (never
// past row kTallyMaxLastRow: the copied rows left out are named in a message). Returns 1 when the table may have changed, 0 for a copy,
// -1 when the key is none of these or the current row is the heading.
// A paste puts a copied text into an entry column (sizes, "8 1/2") or a
// number column only when it is one, and names the cells it left out; Ctrl+Z
// takes the last paste back.
struct TallyPasteColumns {
    std::vector<int> entryColumns;
    std::vector<int> numberColumns;
};
int TallyGridKey(GridModel& grid, int code, const TallyPasteColumns& pasteColumns = {});
