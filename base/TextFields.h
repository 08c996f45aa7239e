#pragma once
// Splitting texts into fields and tables, and joining tables back into text.
// A table of texts is a list of rows, each a list of texts; rows may differ in
// length.

#include "base/TextRows.h"

#include <string>
#include <vector>

// A free text made fit for one field of a tab-separated line: TAB, CR and LF
// become blanks, so the field cannot shift the fields after it.
std::string TabFieldText(const std::string& text);
// The same appended to `line`, without a text of its own.
void AppendTabFieldText(std::string& line, const std::string& text);

// The cells of one line split at TAB: always at least one cell; a line ending
// in TAB ends with an empty cell.
void SplitTabLine(const std::string& line, std::vector<std::string>& cells);

// Splits `text` after trimming white space (blank, TAB, CR, LF) from both
// ends, so empty fields at either end of a TAB-separated line are lost. A
// field ends at each separator and at the end of the text; empty fields are
// kept when `keepEmpty` is 1. An empty text gives one empty field with
// `keepEmpty` 1 and none without; a separator of other than one character
// never splits.
void SplitText(std::vector<std::string>& fields, const std::string& text, const std::string& separator,
               int keepEmpty);

// The text without leading and trailing blanks (space, TAB, CR, LF).
std::string TrimBlanks(const std::string& text);

// As SplitText keeping empty fields, except that an empty (or all blank) text
// gives no field at all. Used for catalogue lines.
void SplitTrimmedText(std::vector<std::string>& fields, const std::string& text, const std::string& separator);

// Splits a text at TAB (cells) and LF (rows); CR stays part of a cell. The
// text is expected to end with LF: what follows the last LF is dropped, so a
// text without LF gives an empty table. An empty text gives false and leaves
// the table as it was.
bool SplitTabbedText(TextRows& table, const std::string& text);

// Each row's cells joined by TAB and followed by "\n"; the text is also
// returned.
std::string StringTableToText(std::string& text, const TextRows& table);
