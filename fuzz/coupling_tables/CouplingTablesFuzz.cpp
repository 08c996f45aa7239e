// The casing connection selector on any bytes as the grades file and as a
// coupling table, in oilfield or metric units, with the regular or the
// special-clearance coupling (the first three bytes choose the units, the
// pipe's grade and the coupling; then the grades file up to a NUL byte, then
// the table).
//
// What must hold whatever the files: the grid has the table's columns and at
// most a row per line of the table (no row is padded or invented); every
// cell shows a finite number or "-" (the table's texts are numbers, a cell a
// line leaves out is missing), never "inf" or "nan"; the two ratings are "-"
// or a finite number, and the burst pressure (which every family takes from
// the yield strength) "-" or empty (not rated) for a grade without a usable
// one, never a number; every row can be
// picked and handed back, and what it hands back shows no "inf" or "nan"
// either.

#include "base/MaterialGrades.h"
#include "base/NumberText.h"
#include "base/TextRows.h"
#include "casing/CasingConnectionSelectorModel.h"
#include "document/ProjectDocument.h"
#include "fuzz/common/FuzzBytes.h"
#include "fuzz/common/FuzzChecks.h"
#include "fuzz/common/FuzzScratch.h"
#include "platform/grid/GridModel.h"
#include "platform/ui/ScriptedUserInterface.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>

namespace {

void CouplingFuzzCheckCell(const std::string& text, const std::string& where) {
    FuzzCheckShownNumber(text, where);
    FuzzCheck(text == "-" || text.empty() || IsFiniteNumeric(text, true), where + " shows \"" + text + "\"");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzBytes bytes(data, size);
    ScriptedUserInterface ui{[](const std::string&) {}};
    const int units = bytes.Choice(8);
    const int grade = bytes.Choice(32);
    const int coupling = bytes.Choice(2);
    const std::string gradesText = bytes.TextUntil('\0');
    const std::string table = bytes.Rest();

    const std::string folder = FuzzScratch::EmptyFolder("program");
    std::filesystem::create_directories(folder + "Casing Couplings");
    FuzzScratch::WriteFile("program/Casing Couplings/Fuzzed.txt", table);
    const std::string gradesPath = FuzzScratch::WriteFile("program/Material Grades.txt", gradesText);

    ProjectDocument doc;
    doc.ApplyInitialRecordValues();
    doc.m_strProgramFolder = folder;
    doc.m_nDiameterUnit = units & 1 ? 2 : 1;
    doc.m_nPressureUnit = units & 2 ? 2 : 1;
    doc.m_nWeightUnit = units & 4 ? 3 : 1;
    LoadMaterialGrades(gradesPath, doc.m_materialGrades);

    CasingConnectionSelectorModel selector(doc);
    selector.m_strPipeOD = "9.625";
    selector.m_nPipeGradeIndex = grade;
    selector.OnInitDialog();
    selector.OnCouplingChanged(coupling);
    if (!doc.m_materialGrades.empty())
        selector.OnMaterialGradeChanged(grade % static_cast<int>(doc.m_materialGrades.size()));

    const GridModel& grid = selector.m_couplingGrid;
    const std::size_t lines = static_cast<std::size_t>(std::count(table.begin(), table.end(), '\n')) + 1;
    FuzzCheck(grid.Cols() == CasingConnectionSelectorModel::m_nGridColumns, "the grid has another number of columns");
    FuzzCheck(static_cast<std::size_t>(grid.Rows()) <= std::max<std::size_t>(lines, 1),
              "the grid has more rows than the table has lines");
    const bool usableYield = IsFiniteNumeric(selector.m_strYieldStrength, false);
    for (int row = 1; row < grid.Rows(); ++row)
        for (int col = 0; col < grid.Cols(); ++col) {
            const std::string where = "cell " + std::to_string(row) + "," + std::to_string(col);
            CouplingFuzzCheckCell(grid.TextMatrix(row, col), where);
            if (col == CasingConnectionSelectorModel::m_nColBurst && !usableYield)
                FuzzCheck(grid.TextMatrix(row, col) == "-" || grid.TextMatrix(row, col).empty(),
                          where + " rates a grade without a yield strength");
        }
    for (int row = 1; row < grid.Rows() && row <= 8; ++row) {
        selector.OnGridClick(row);
        FuzzCheck(selector.CurrentDataRow() == row, "a picked row is not the current row");
        selector.OnSelect();
        for (const std::string* text : {&selector.m_strConnectionOD, &selector.m_strConnectionID,
                                        &selector.m_strTensileRating, &selector.m_strBurstRating})
            CouplingFuzzCheckCell(*text, "row " + std::to_string(row) + " hands back");
    }
    return 0;
}
