#include "hydraulics/HydraulicsResultsDisplay.h"

#include "base/LocaleFreeNumbers.h"
#include "base/TextFields.h"
#include "base/TextFiles.h"
#include "document/EngineeringPageData.h"
#include "document/ProjectDocument.h"
#include "platform/grid/GridAppearance.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/GridRows.h"
#include "platform/ui/UserInterface.h"
#include "project/GridClearing.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The flow rates of the run as the results box lists them: its entries less a
// blank last one.
int DisplayedFlowRateCount(const EngineeringPageData& page) {
    int count = static_cast<int>(page.m_resultFlowRates.size());
    if (count > 0 && page.m_resultFlowRates.back().empty())
        --count;
    return count;
}

// The ECD-at-depth grid emptied with one column per flow rate, each headed by
// its flow rate.
void PrepareEcdGrid(EngineeringPageData& page, int flowRates) {
    GridModel& grid = page.m_ecdAtDepthGrid;
    grid.SetCols(std::max(2, flowRates + 1));
    for (int col = 1; col < grid.Cols(); ++col) {
        grid.SetColHidden(col, false);
        grid.SetTextMatrix(0, col, col <= flowRates ? page.m_resultFlowRates[static_cast<size_t>(col - 1)] : "");
        for (int row = 1; row <= 4; ++row)
            grid.SetTextMatrix(row, col, "");
    }
}

// The row of the diagnostics file at which the block of `depth` is read:
// the first indexed depth (as shown, two decimals) at or below which the
// requested depth lies, else the last one. 0 without an index.
double DisplayStartRow(const std::vector<HydraulicsDepthEntry>& index, double depth) {
    for (size_t i = 1; i < index.size(); ++i) {
        const bool last = i + 1 == index.size() || index[i + 1].m_dBitDepth == 0.0;
        if (CAtof(FormatFixed(index[i].m_dBitDepth, 2)) >= depth || last)
            return index[i].m_dStartRow;
    }
    return 0.0;
}

// The next result row of a grid that starts with its heading and one row.
int NextResultRow(GridModel& grid, int& used) {
    ++used;
    if (used >= grid.Rows())
        grid.SetRows(used + 1);
    return used;
}

const std::string& DisplayField(const std::vector<std::string>& fields, long long index) {
    static const std::string kNoField;
    return index >= 0 && index < static_cast<long long>(fields.size()) ? fields[static_cast<size_t>(index)] : kNoField;
}

} // namespace

void ShowHydraulicsResults(ProjectDocument& doc, double depth) {
    EngineeringPageData& page = doc.m_engineeringPage;
    if (page.m_nResultFlowRateIndex < 0 ||
        page.m_nResultFlowRateIndex >= static_cast<int>(page.m_resultFlowRates.size()))
        return;
    const int flowRates = DisplayedFlowRateCount(page);
    PrepareEcdGrid(page, flowRates);
    const long long r = page.m_nResultFlowRateIndex;

    std::vector<std::string> lines;
    if (!ReadTextFileLines(doc.m_strHydDiagResults, lines)) {
        ShowMessage("Error: Could not open results file");
        return;
    }
    GridModel& sections = page.m_sectionResultsGrid;
    GridModel& bit = page.m_bitResultsGrid;
    for (GridModel* grid : {&sections, &bit}) {
        grid->SetRows(2);
        for (int col = 0; col < grid->Cols(); ++col)
            grid->SetTextMatrix(1, col, "");
    }
    GridModel& ecd = page.m_ecdAtDepthGrid;

    // Line k of the file (from 1) counts as k + 1: the first line taken is the
    // depth's "Depth:" row, the second its heading row.
    const double startRow = DisplayStartRow(page.m_hydDepthIndex, depth);
    int taken = 0, block = 1, sectionRows = 0, bitRows = 0;
    std::vector<std::string> fields;
    for (size_t k = 0; k < lines.size() && block <= 3; ++k) {
        if (static_cast<double>(k) + 2.0 < startRow)
            continue;
        ++taken;
        SplitText(fields, lines[k], "\t", 1);
        const auto field = [&fields](long long index) -> const std::string& { return DisplayField(fields, index); };
        if (field(0).empty()) {
            ++block;
            continue;
        }
        if (taken <= 2)
            continue;
        if (block == 1) {
            const int row = NextResultRow(sections, sectionRows);
            for (int col = 1; col <= 10; ++col)
                sections.SetTextMatrix(row, col, field(12 * r + col));
        } else if (block == 2 && !field(1).empty()) {
            const int row = NextResultRow(bit, bitRows);
            const long long offsets[] = {0, 1, 3, 5, 7, 9};
            for (int col = 1; col <= 6; ++col)
                bit.SetTextMatrix(row, col, field(12 * r + offsets[col - 1]));
        } else if (block == 3) {
            for (int i = 1; i <= flowRates; ++i) {
                const long long base = 12LL * (i - 1);
                ecd.SetTextMatrix(1, i, field(base + 3));
                ecd.SetTextMatrix(2, i, field(base + 9));
                ecd.SetTextMatrix(3, i, field(base + 5));
                ecd.SetTextMatrix(4, i, field(base + 7));
            }
        }
    }
    GridRenumberRows(sections);
    GridRenumberRows(bit);
    for (GridModel* grid : {&sections, &bit, &ecd})
        GridAutoSizeColumns(*grid);
}

void ChooseHydraulicsResultFlowRate(ProjectDocument& doc, int index) {
    EngineeringPageData& page = doc.m_engineeringPage;
    if (index < 0 || index >= static_cast<int>(page.m_resultFlowRates.size()))
        return;
    page.m_nResultFlowRateIndex = index;
    ShowHydraulicsResults(doc, CAtof(page.m_strResultDepth));
}

bool MoveHydraulicsResultDepth(ProjectDocument& doc, int position) {
    EngineeringPageData& page = doc.m_engineeringPage;
    // Only whether the results are there: the display reads them.
    std::FILE* results = std::fopen(doc.m_strHydDiagResults.c_str(), "rb");
    if (!results)
        return false;
    std::fclose(results);
    const double step = position * (doc.m_nLengthUnit == 3 ? 30.0 : 100.0);
    const double maxDepth = CAtof(page.m_strHydMaxDepth);
    const double depth = maxDepth - step;
    if (depth > maxDepth || depth < 0.0)
        return false;
    page.m_nDepthSpinPosition = position;
    page.m_strResultDepth = FormatFixed(depth, 2);
    ShowHydraulicsResults(doc, depth);
    return true;
}

void ClearHydraulicsResults(EngineeringPageData& page) {
    GridModel& ecd = page.m_ecdAtDepthGrid;
    for (int row = 0; row <= 4 && row < ecd.Rows(); ++row)
        for (int col = 1; col < ecd.Cols(); ++col)
            ecd.SetTextMatrix(row, col, "");
    for (int col = 2; col < ecd.Cols(); ++col)
        ecd.SetColHidden(col, true);
    GridClearFromRow(page.m_sectionResultsGrid, 1);
    GridClearFromRow(page.m_bitResultsGrid, 1);
    page.m_resultFlowRates.clear();
    page.m_nResultFlowRateIndex = -1;
    page.m_hydFractureNotes.clear();
}
