#pragma once
// Splitting texts into fields and tables, and joining tables back into text.
// A table of texts is a list of rows, each a list of texts; rows may differ in
// length.

#include "base/TextRows.h"

#include <string>
#include <vector>

// A free text made fit for one field of a tab-separated line: TAB, CR and LF
// become blanks, so the field cannot shift the fields after it. While a
// TabFieldEscaping scope in escaping mode is alive on the calling thread they
// are written "\t", "\r" and "\n" instead, and a backslash "\\", so that
// the text reads back whole through UnescapeTabField.
std::string TabFieldText(const std::string& text);
// The same appended to `line`, without a text of its own.
void AppendTabFieldText(std::string& line, const std::string& text);

// Chooses, for the calling thread and as long as it lives, how TabFieldText
// writes TAB, CR and LF: as blanks (the long-standing form of files that
// readers take as they are) or escaped. A writer first writes in the blank
// form and asks BlankedAny(): only a file whose texts lost a character needs
// the escaped form, so every other file keeps its old bytes. Scopes nest; the
// innermost one holds.
class TabFieldEscaping {
public:
    explicit TabFieldEscaping(bool escape);
    ~TabFieldEscaping();
    TabFieldEscaping(const TabFieldEscaping&) = delete;
    TabFieldEscaping& operator=(const TabFieldEscaping&) = delete;

    // True when a text written in the blank form within this scope held TAB,
    // CR or LF (and so would not read back as it was).
    bool BlankedAny() const { return m_bBlanked; }
    // True when the innermost scope of the calling thread escapes.
    static bool Escaping();

private:
    friend void AppendTabFieldText(std::string& line, const std::string& text);
    bool m_bEscape;
    bool m_bBlanked = false;
    TabFieldEscaping* m_pOuter;
};

// Undoes the escaped form in place: "\t", "\r", "\n" and "\\" become TAB,
// CR, LF and a backslash, and a backslash before any other character (such as
// the "#" of a line that would read as a separator) is dropped.
void UnescapeTabField(std::string& text);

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

