// The survey-file readers of File > Import Survey on any bytes: delimited
// text (TAB, blank, comma), .xls and .xlsx workbooks, the SCC survey-tool
// text and LAS (the first byte picks the form, the second the SCC length
// factor; the rest is the file). A file either reads within the import
// table's limits or is refused with a message and nothing kept; the SCC
// header's converted lengths are never "inf" or "nan".

#include "fuzz/common/FuzzBytes.h"
#include "fuzz/common/FuzzChecks.h"
#include "fuzz/common/FuzzChildProcess.h"
#include "fuzz/common/FuzzScratch.h"
#include "platform/ui/ScriptedUserInterface.h"
#include "project/SurveyFileReaders.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzChildrenDropCrashHandlers();
    FuzzBytes bytes(data, size);
    ScriptedUserInterface ui{[](const std::string&) {}};
    const auto form = static_cast<SurveyFileForm>(1 + bytes.Choice(7));
    const double lengthFactor = bytes.Choice(2) == 0 ? 1.0 : 0.3048;
    const std::string path = FuzzScratch::WriteFile("survey.txt", bytes.Rest());

    SurveyImportTable table;
    std::string error;
    if (!ReadSurveyFile(form, path, lengthFactor, table, error)) {
        FuzzCheck(!error.empty(), "a refused file gave no message");
        FuzzCheck(table.rows.empty() && !table.hasSccHeader, "a refused file left rows");
        return 0;
    }
    FuzzCheck(table.rows.size() <= static_cast<std::size_t>(kMostSurveyFileRows) + 1, "more rows than the limit");
    // The dialog shows rows 0 to n: -1 when there are none.
    FuzzCheck(table.n >= -1 && static_cast<std::size_t>(table.n + 1) <= table.rows.size(),
              "the row count lies outside the table");
    for (const auto& row : table.rows)
        FuzzCheck(row.size() <= static_cast<std::size_t>(kSurveyImportFields), "a row holds more fields than kept");
    for (const int row : table.misalignedRows)
        FuzzCheck(row >= 0 && static_cast<std::size_t>(row) < table.rows.size(), "a misaligned row outside the table");
    // A LAS file's curves name file columns of the table.
    for (const int column : {table.mdColumn, table.incColumn, table.aziColumn})
        FuzzCheck(column == -1 || (column >= 1 && static_cast<std::size_t>(column) <= table.curves.size()),
                  "a curve's column outside the curves");
    if (table.hasSccHeader)
        for (const std::string* text : {&table.scc.gridConvergence, &table.scc.tieOnNS, &table.scc.tieOnEW,
                                        &table.scc.tieOnTVD})
            FuzzCheckShownNumber(*text, "the SCC header");
    return 0;
}
