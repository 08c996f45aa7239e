// The component catalogue file on any bytes, shown in metric or oilfield
// units (the first byte picks them). No value it shows in a number column
// reads "inf" or "nan" (a text column shows any word, "nan" included), and a
// catalogue once written reads and writes back byte for byte (read, write,
// read again gives the same).

#include "base/TextRows.h"
#include "fuzz/common/FuzzBytes.h"
#include "fuzz/common/FuzzChecks.h"
#include "fuzz/common/FuzzScratch.h"
#include "input/ComponentCatalogFile.h"
#include "platform/ui/ScriptedUserInterface.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using CatalogFuzzRows = std::vector<std::array<std::string, kCatalogColumnCount>>;

// The file's rows as the window holds them: `stored` as read, `shown` in
// the chosen units.
void CatalogFuzzRead(const std::string& path, const CatalogUnits& units, CatalogFuzzRows& stored,
                     CatalogFuzzRows& shown) {
    TextRows rows;
    ReadComponentCatalogFile(path, rows);
    stored.clear();
    shown.clear();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::array<std::string, kCatalogColumnCount> read{}, show{};
        for (int c = 0; c < kCatalogColumnCount; ++c) {
            read[static_cast<std::size_t>(c)] = TextRowsCell(rows, static_cast<int>(r), c);
            show[static_cast<std::size_t>(c)] = r == 0 ? read[static_cast<std::size_t>(c)]
                                                       : CatalogDisplayText(c, read[static_cast<std::size_t>(c)], units);
            // Only the number columns promise a number; a description or
            // a make may read "nan" like any other word.
            if (r > 0 && CatalogColumnIsNumeric(c))
                FuzzCheckShownNumber(show[static_cast<std::size_t>(c)], "a catalogue value");
        }
        stored.push_back(read);
        shown.push_back(show);
    }
}

std::string CatalogFuzzFileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzBytes bytes(data, size);
    ScriptedUserInterface ui{[](const std::string&) {}};
    const int choice = bytes.Choice(4);
    const CatalogUnits units{choice & 1 ? 3 : 1, choice & 1 ? 2 : 1, choice & 2 ? 2 : 1,
                             choice & 2 ? 2 : 1, choice & 1 ? 2 : 1, choice & 2 ? 2 : 1};
    const std::string path = FuzzScratch::WriteFile("Component_Catalog.txt", bytes.Rest());
    CatalogFuzzRows stored, shown;
    CatalogFuzzRead(path, units, stored, shown);
    // The first write tidies what the file format cannot hold (a line break
    // or TAB inside a cell becomes a blank, cells are trimmed); from then on
    // a written catalogue reads and writes back byte for byte.
    const std::string written = FuzzScratch::Folder() + "written.txt";
    FuzzCheck(WriteComponentCatalogFile(shown, written, units, &stored), "the catalogue could not be written");
    FuzzCheck(CatalogFuzzFileBytes(written).find("inf") == std::string::npos ||
                  CatalogFuzzFileBytes(path).find("inf") != std::string::npos,
              "the written catalogue holds \"inf\"");
    std::string first;
    for (int round = 0; round < 2; ++round) {
        CatalogFuzzRead(written, units, stored, shown);
        FuzzCheck(WriteComponentCatalogFile(shown, written, units, &stored), "the catalogue could not be written again");
        if (round == 0) {
            first = CatalogFuzzFileBytes(written);
            continue;
        }
        const std::string second = CatalogFuzzFileBytes(written);
        std::size_t at = 0;
        while (at < first.size() && at < second.size() && first[at] == second[at])
            ++at;
        FuzzCheck(second == first, "writing the written catalogue changed it at byte " + std::to_string(at));
    }
    return 0;
}
