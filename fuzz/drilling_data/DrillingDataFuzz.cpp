// The drilling-data file reader on any bytes, in the TAB, blank, comma and
// LAS forms (the first byte picks the form; the rest is the file). A file
// that reads is exported in the same form and read again: the delimited forms
// give the same cells back (a cell's line breaks, and a TAB file's TABs,
// become blanks on export; a comma file's fields are read without the
// blanks around them) where the text's lines use its type's separator, LAS
// reads back as LAS with as many rows, its
// curves one to a heading.

#include "base/DelimitedText.h"
#include "base/HeldFile.h"
#include "base/TextEncoding.h"
#include "base/TextRows.h"
#include "fuzz/common/FuzzBytes.h"
#include "fuzz/common/FuzzChecks.h"
#include "fuzz/common/FuzzScratch.h"
#include "input/DrillingDataFiles.h"
#include "platform/ui/ScriptedUserInterface.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

// The cells as the export writes them.
TextRows DrillingFuzzExported(TextRows table, char separator) {
    for (auto& row : table)
        for (std::string& cell : row)
            for (char& c : cell)
                if (c == '\r' || c == '\n' || (c == '\t' && separator == '\t'))
                    c = ' ';
    return table;
}

// A comma file's fields are read without the blanks around them ("1000,
// 12.5"): the cells compared so.
TextRows DrillingFuzzTrimmed(TextRows table) {
    for (auto& row : table)
        for (std::string& cell : row) {
            const std::size_t first = cell.find_first_not_of(" \t");
            cell = first == std::string::npos ? std::string() : cell.substr(first, cell.find_last_not_of(" \t") - first + 1);
        }
    return table;
}

// Only plain ASCII cells are compared: the export writes Windows-1252, and a
// text the code page cannot hold comes back as "?".
bool DrillingFuzzAscii(const TextRows& table) {
    for (const auto& row : table)
        for (const std::string& cell : row)
            for (const char c : cell)
                if (static_cast<unsigned char>(c) >= 0x80 || c == '\0')
                    return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzBytes bytes(data, size);
    ScriptedUserInterface ui{[](const std::string&) {}};
    static const int kTypes[] = {1, 2, 3, 6};
    static const char kSeparators[] = {'\t', ' ', ',', ' '};
    const int pick = bytes.Choice(4);
    const int type = kTypes[pick];
    const std::string text = bytes.Rest();
    const std::string path = FuzzScratch::WriteFile("data.txt", text);

    TextRows table;
    std::string error;
    std::vector<LasCurve> curves;
    if (!ReadDrillingDataFile(type, path, table, error, &curves)) {
        FuzzCheck(table.empty() && !error.empty() && curves.empty(), "a refused file left cells or no message");
        return 0;
    }
    // The curves of a LAS file head its columns, one heading each.
    if (type == 6)
        FuzzCheck(!table.empty() && table[0].size() == curves.size(), "the curves and the headings differ");
    else
        FuzzCheck(curves.empty(), "a text file gave curves");
    const std::string exported = FuzzScratch::Folder() + "exported.txt";
    FuzzCheck(WriteDrillingDataFile(type, table, exported), "the export could not be written");
    TextRows again;
    FuzzCheck(ReadDrillingDataFile(type, exported, again, error), "the export does not read back: " + error);
    if (type == 6) {
        FuzzCheck(again.size() == table.size(), "the LAS export reads back with another number of rows");
        return 0;
    }
    // The lines decide the separator: a text whose lines use another one
    // than its type's is read in that one, and its export in the type's
    // separator is another text, which may again tell another. A text and
    // an export both read in the type's own separator must give the same
    // cells.
    static const FieldSeparator kForms[] = {FieldSeparator::Tab, FieldSeparator::Blanks, FieldSeparator::Comma};
    std::string exportedBytes;
    FuzzCheck(ReadRegularFile(exported, exportedBytes, std::string::npos) == FileReadStatus::Read,
              "the export cannot be read whole");
    if (DetectFieldSeparator(FileBytesToUtf8(text), kForms[pick]) != kForms[pick] ||
        DetectFieldSeparator(FileBytesToUtf8(exportedBytes), kForms[pick]) != kForms[pick])
        return 0;
    if (DrillingFuzzAscii(table)) {
        TextRows expected = DrillingFuzzExported(table, kSeparators[pick]);
        if (type == 3) {
            expected = DrillingFuzzTrimmed(expected);
            again = DrillingFuzzTrimmed(again);
        }
        FuzzCheck(again == expected, "the export reads back as other cells");
    }
    return 0;
}
