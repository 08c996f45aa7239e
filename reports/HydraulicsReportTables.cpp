#include "reports/HydraulicsReportTables.h"

#include "base/LocaleFreeNumbers.h"
#include "base/TextFields.h"
#include "base/TextFiles.h"
#include "document/ProjectDocument.h"
#include "platform/ui/UserInterface.h"

#include <algorithm>

namespace {

std::string HydraulicsReportFlowUnit(int flowUnit) {
    switch (flowUnit) {
    case 2: return "lpm";
    case 3: return "m3/min";
    case 4: return "SCFM";
    default: return "gpm";
    }
}

int ChosenFlowRate(const EngineeringPageData& page) {
    return std::max(page.m_nResultFlowRateIndex, 0);
}

// The lines of the depth block, from the start line on, each split into its
// fields. False, with the message shown, when the file cannot be read.
bool ReadHydraulicsReportLines(const ProjectDocument& project, std::vector<std::vector<std::string>>& taken) {
    if (ReadHydraulicsDepthBlockLines(project, taken))
        return true;
    ShowMessage("Error: Could not open results file");
    return false;
}

} // namespace

const std::string& HydraulicsLineField(const std::vector<std::string>& fields, long long index) {
    static const std::string kNone;
    return index >= 0 && index < static_cast<long long>(fields.size()) ? fields[static_cast<size_t>(index)] : kNone;
}

bool ReadHydraulicsDepthBlockLines(const ProjectDocument& project, std::vector<std::vector<std::string>>& taken) {
    std::vector<std::string> lines;
    if (!ReadTextFileLines(project.m_strHydDiagResults, lines))
        return false;
    const double start = HydraulicsReportStartLine(project);
    for (size_t k = 0; k < lines.size(); ++k) {
        if (static_cast<double>(k) + 2.0 < start)
            continue;
        std::vector<std::string> fields;
        SplitText(fields, lines[k], "\t", 1);
        taken.push_back(std::move(fields));
    }
    return true;
}

double HydraulicsReportStartLine(const ProjectDocument& project) {
    const EngineeringPageData& page = project.m_engineeringPage;
    const std::vector<HydraulicsDepthEntry>& index = page.m_hydDepthIndex;
    const double depth = CAtof(page.m_strHydCalcDepth);
    // Entry 0 is unused; a depth of 0 ends the index as its end does.
    for (size_t i = 1; i < index.size() && index[i].m_dBitDepth != 0.0; ++i) {
        const bool last = i + 1 == index.size() || index[i + 1].m_dBitDepth == 0.0;
        if (index[i].m_dBitDepth >= depth || last)
            return index[i].m_dStartRow != 0.0 ? index[i].m_dStartRow : 4.0;
    }
    return 4.0;
}

bool ReportBitPressureLossCalls(const ProjectDocument& project, const ReportPageFurniture& furniture,
                                std::vector<ReportTableCall>& calls) {
    std::vector<std::vector<std::string>> taken;
    if (!ReadHydraulicsReportLines(project, taken))
        return false;
    const EngineeringPageData& page = project.m_engineeringPage;
    const long long base = 12LL * ChosenFlowRate(page);
    ReportTableCall table;
    std::vector<std::string> headings(7);
    for (int c = 1; c <= 6; ++c)
        headings[static_cast<size_t>(c)] = page.m_bitResultsGrid.TextMatrix(0, c);
    table.cells.push_back(std::move(headings));
    int block = 1;
    for (size_t t = 0; t < taken.size(); ++t) {
        const std::vector<std::string>& fields = taken[t];
        if (HydraulicsLineField(fields, 0).empty()) { // a separator opens the next block
            if (++block == 3)
                break;
            continue;
        }
        if (block == 2 && t >= 2 && !HydraulicsLineField(fields, 1).empty()) {
            static const int kOffsets[] = {0, 1, 3, 5, 7, 9};
            std::vector<std::string> row(7);
            for (int c = 1; c <= 6; ++c)
                row[static_cast<size_t>(c)] = HydraulicsLineField(fields, base + kOffsets[c - 1]);
            table.cells.push_back(std::move(row));
        }
    }
    const size_t k = static_cast<size_t>(ChosenFlowRate(page));
    table.title = "Bit pressure losses @ " + (k < page.m_resultFlowRates.size() ? page.m_resultFlowRates[k] : "") +
                  HydraulicsReportFlowUnit(project.m_nFlowUnit);
    table.columnWidths = {0.5, 6.0, 2.5, 2.5, 2.5, 2.5, 2.5};
    table.span = {0, static_cast<int>(table.cells.size()) - 1, 0, 6};
    table.furniture = furniture;
    calls.push_back(std::move(table));
    return true;
}

void WriteReportBitPressureLosses(PrintDocument& document, const ProjectDocument& project,
                                  const ReportPageFurniture& furniture) {
    std::vector<ReportTableCall> calls;
    if (ReportBitPressureLossCalls(project, furniture, calls))
        WriteReportTableCalls(document, project, calls);
}

bool ReportStringHydraulicsCalls(const ProjectDocument& project, const std::string& sectionTitle,
                                 const ReportPageFurniture& furniture, std::vector<ReportTableCall>& calls) {
    std::vector<std::vector<std::string>> taken;
    if (!ReadHydraulicsReportLines(project, taken))
        return false;
    const long long base = 12LL * ChosenFlowRate(project.m_engineeringPage);
    const std::string unit = HydraulicsReportFlowUnit(project.m_nFlowUnit);
    ReportTableCall table;
    std::string flow;
    int block = 1;
    for (size_t t = 0; t < taken.size(); ++t) {
        const std::vector<std::string>& fields = taken[t];
        if (HydraulicsLineField(fields, 0).empty()) {
            if (++block == 4)
                break;
            continue;
        }
        if (block == 1 && t >= 1) {
            std::vector<std::string> row(11);
            for (int c = 1; c <= 10; ++c)
                row[static_cast<size_t>(c)] = HydraulicsLineField(fields, base + c);
            table.cells.push_back(std::move(row));
        } else if (block == 3) {
            flow = HydraulicsLineField(fields, base + 1) + unit;
        }
    }
    if (table.cells.empty())
        table.cells.push_back(std::vector<std::string>(11));
    table.title = sectionTitle + " @ " + flow;
    table.columnWidths = {0.3, 4.0, 2.0, 2.0, 2.3, 2.3, 1.3, 1.3, 0.75, 1.3, 1.3};
    table.span = {0, static_cast<int>(table.cells.size()) - 1, 0, 10};
    table.furniture = furniture;
    calls.push_back(std::move(table));
    return true;
}

void WriteReportStringHydraulics(PrintDocument& document, const ProjectDocument& project,
                                 const std::string& sectionTitle, const ReportPageFurniture& furniture) {
    std::vector<ReportTableCall> calls;
    if (ReportStringHydraulicsCalls(project, sectionTitle, furniture, calls))
        WriteReportTableCalls(document, project, calls);
}
