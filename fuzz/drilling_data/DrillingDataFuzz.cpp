// The drilling-data file reader on any bytes, in the TAB, blank, comma and
// LAS forms (the first byte picks the form; the rest is the file). A file
// that reads is exported in the same form and read again: the delimited forms
// give the same cells back (a cell's line breaks, and a TAB file's TABs,
// become blanks on export), LAS reads back as LAS with as many rows, its
// curves one to a heading.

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
    const std::string path = FuzzScratch::WriteFile("data.txt", bytes.Rest());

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
    if (DrillingFuzzAscii(table))
        FuzzCheck(again == DrillingFuzzExported(table, kSeparators[pick]), "the export reads back as other cells");
    return 0;
}
