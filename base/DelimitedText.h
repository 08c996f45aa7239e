#pragma once
// Delimited text tables as spreadsheets, survey contractors and rig loggers
// write them: fields separated by TABs, commas, semicolons or runs of blanks
// (columns right-aligned in fixed width), a field standing in double quotes
// when it holds a separator (a quoted field may hold line breaks, and ""
// stands for one quote), and numbers written with thousands separators
// ("1,026.56") or, in semicolon files, with a decimal comma ("1026,56").

#include "base/TextRows.h"

#include <cstddef>
#include <string>
#include <vector>

enum class FieldSeparator { Tab, Blanks, Comma, Semicolon };

struct DelimitedTable {
    TextRows rows;                                  // one per line (a quoted line break joins two)
    FieldSeparator separator = FieldSeparator::Tab; // the one the text was read with
    // Rows of a blank-separated text holding fewer fields than the text's
    // other rows whose fields do not stand under the columns of those rows:
    // where the missing value was cannot be told, so no field of such a row
    // may be taken for a column's value.
    std::vector<int> misaligned;
};

// The separator the text's lines use. `chosen` (the form the engineer
// picked) when it splits most lines that hold anything into two fields or
// more, but a comma file whose lines split at semicolons into more rows of
// numbers is a semicolon file (its commas decimal marks). Otherwise, and
// first for the blank form, the one of TAB, semicolon, comma and runs of
// blanks that splits the most lines into rows mostly of numbers (the lines
// of values), the earlier in that order on a tie; a text without such lines
// takes `chosen` or else the first that splits most lines, and `chosen` when
// none does.
FieldSeparator DetectFieldSeparator(const std::string& text, FieldSeparator chosen);

// Reads the text, the separator found by DetectFieldSeparator. In every
// form but TAB a field may be quoted; with blanks, leading and trailing
// blanks make no field, and a row with fewer fields than most is placed
// under the columns its fields stand under (fixed width) or named as
// misaligned. Number fields lose their thousands separators, and the
// decimal commas of a semicolon file whose numbers have no decimal point
// become points. An empty line is a row without fields; a separator at a
// line's end adds no field. False with `error` when the text holds more
// than `mostRows` rows or `mostCells` fields.
bool ReadDelimitedText(const std::string& text, FieldSeparator chosen, DelimitedTable& table, std::size_t mostRows,
                       std::size_t mostCells, std::string& error);
