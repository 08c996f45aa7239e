#pragma once
// Building blocks of the project file's one-line sections: each field knows
// how it is written and what the reader does with its token, so a section is
// described once and the writer and the reader cannot drift apart.

#include <functional>
#include <string>
#include <vector>

class ProjectDocument;

// What the reader does with a field's token.
enum class FieldRead {
    Copy,        // the member takes the token
    CopyIfSet,   // ... only when the token is not empty
    Number,      // whole number when the text is all digits, else 0
    NumberIfSet,
    Real,        // the number when the text passes the number test, else 0.0
    RealIfSet,   // the leading decimal number (atof), when not empty
    Int,         // the leading integer (atoi)
    IntIfSet,
    WholeIfSet,  // the leading decimal number truncated to an integer, when not empty
    Flag,        // 1 when the token is exactly "1", else 0
    Choice,      // a choice box's index (atoi); outside the box's entries: none (-1)
    ChoiceIfSet,
    Ignored,
};

// How an integer member is written.
enum class IntForm {
    Decimal,  // "%d"
    OneTwo,   // "1" when 1, else "2"
    OneZero,  // "1" when 1, else "0"
    UpTo,     // "1".."limit" as is; nothing for another value
    Capped,   // "1".."limit-1" as is, else "limit"
};

struct ProjectField {
    std::function<std::string(ProjectDocument&)> write;
    std::function<void(ProjectDocument&, const std::string&)> read;
    // A field added at the end of a line after projects were first saved:
    // while it holds nothing it is left out with its TAB, so that a project
    // that never had it saves again as it was read.
    bool optional = false;
};

using TextAt = std::function<std::string&(ProjectDocument&)>;
using IntAt = std::function<int&(ProjectDocument&)>;
using DoubleAt = std::function<double&(ProjectDocument&)>;
using ColourAt = std::function<unsigned int&(ProjectDocument&)>;

ProjectField TextField(TextAt at, FieldRead read);
// A text field added at the end of a line (ProjectField::optional).
ProjectField OptionalTextField(TextAt at, FieldRead read);
ProjectField IntField(IntAt at, FieldRead read, IntForm form = IntForm::Decimal, int limit = 0);
// A choice box index; `entries` is the number of entries of the box (0: any).
ProjectField ChoiceField(IntAt at, FieldRead read, int entries);
ProjectField DoubleField(DoubleAt at, int decimals, FieldRead read);
// A double written as the whole-number part of its value ("%d" of the value).
ProjectField WholeDoubleField(DoubleAt at, FieldRead read);
// A 32-bit colour written as an unsigned whole number.
ProjectField ColourField(ColourAt at, FieldRead read);
ProjectField ConstField(std::string text);
// A field whose token is read only when it holds no '#'.
ProjectField HashFree(ProjectField field);
