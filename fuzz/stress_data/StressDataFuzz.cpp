// The run's string-profile files of any bytes through TAD Results > Stress
// Data: the seven files (off- and on-bottom, reaming hook loads, torques,
// reaming torques, element parameters, side forces) and the component tops
// are the input's sections, split at form feeds; the first bytes choose the
// units. Every operation the files offer is tabulated.
//
// Each table must hold its heading row and, below it, rows of the grid's 10
// columns.

#include "base/TextRows.h"
#include "document/ProjectDocument.h"
#include "fuzz/common/FuzzBytes.h"
#include "fuzz/common/FuzzScratch.h"
#include "platform/ui/ScriptedUserInterface.h"
#include "torque_drag/StressData.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void StressFuzzCheck(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "stress table: %s\n", what);
        std::abort();
    }
}

// Operations tabulated at most: a file of many headings lists many.
constexpr int kStressFuzzMostItems = 40;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzBytes bytes(data, size);
    ScriptedUserInterface ui{[](const std::string&) {}};
    ProjectDocument doc;
    StressDataUnits units;
    units.m_nLengthUnit = 1 + bytes.Choice(3);
    units.m_nPressureUnit = 1 + bytes.Choice(3);
    units.m_nWeightUnit = 1 + bytes.Choice(3);
    units.m_nTorqueUnit = 1 + bytes.Choice(3);
    units.m_nDiameterUnit = 1 + bytes.Choice(3);

    std::string* files[] = {&doc.m_strTndHlOffBtmSsResults, &doc.m_strTndHlOnBtmSsResults,
                            &doc.m_strTndCombHlSsResults,    &doc.m_strTndTqSsResults,
                            &doc.m_strTndCombTqSsResults,    &doc.m_strTndParametersResults,
                            &doc.m_strTndSfResults};
    int n = 0;
    for (std::string* file : files)
        *file = FuzzScratch::WriteFile("stress" + std::to_string(n++) + ".xls", bytes.TextUntil('\f'));
    TextRows components;
    for (std::string line = bytes.TextUntil('\n'); !bytes.Empty() || !line.empty(); line = bytes.TextUntil('\n')) {
        const size_t tab = line.find('\t');
        components.push_back({line.substr(0, tab), tab == std::string::npos ? std::string() : line.substr(tab + 1)});
        if (bytes.Empty())
            break;
    }

    const StressDataTables tables = ReadStressDataTables(doc);
    const StressOperations operations = ListStressOperations(tables);
    const int items = std::min(static_cast<int>(operations.m_items.size()), kStressFuzzMostItems);
    for (int item = -1; item <= items; ++item) {
        const TextRows table = BuildStressTable(tables, operations, item, units, components);
        StressFuzzCheck(!table.empty() && table[0].size() == static_cast<size_t>(kStressTableColumns),
                        "the heading row is not the grid's");
        for (size_t r = 1; r < table.size(); ++r)
            StressFuzzCheck(table[r].size() == static_cast<size_t>(kStressTableColumns),
                            "a row is not the grid's width");
    }
    return 0;
}
