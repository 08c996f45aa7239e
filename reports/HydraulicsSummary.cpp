#include "reports/HydraulicsSummary.h"

#include "base/LocaleFreeNumbers.h"
#include "base/SharedFormulas.h"
#include "base/UnitTexts.h"
#include "document/ChartFormat.h"
#include "document/ProjectDocument.h"
#include "platform/grid/GridRows.h"
#include "platform/printkit/PrintDocument.h"
#include "platform/ui/UserInterface.h"
#include "reports/DrillStringReportTables.h"
#include "reports/ReportChartPages.h"
#include "reports/SummaryReport.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

namespace {

constexpr int kHydSummaryColumns = 11;
// Box records of the summary; record 4 stays empty.
enum HydBox { kHydProject = 0, kHydModel = 1, kHydCuttings = 2, kHydDrilling = 3, kHydSurface = 5,
              kHydFluid = 6, kHydWellbore = 7, kHydBitLoss = 8 };

// The unit texts of this summary, appended to values without a space.
std::string HydDiameterUnit(int unit) { return unit == 1 ? "in" : "mm"; }
std::string HydLengthUnit(int unit) { return unit == 1 ? "ft" : unit == 2 ? "UsFt" : "m"; }
std::string HydRateUnit(int unit) { return HydLengthUnit(unit) + "/hr"; }
std::string HydPressureUnit(int unit) { return unit == 2 ? "bar" : unit == 3 ? "Kpa" : "psi"; }
std::string HydFlowUnit(int unit) {
    return unit == 2 ? "lpm" : unit == 3 ? "m3/min" : unit == 4 ? "SCFM" : "gpm";
}
std::string HydYesNo(int flag) { return flag == 1 ? "Yes" : "No"; }

std::string HydModelName(int index) {
    switch (index) {
    case 0: return "Bingham Plastic";
    case 1: return "Power Law";
    case 2: return "Herschel Bulkley";
    default: return "Robertson Stiff";
    }
}

// The number of flow rates: the grid's last row, less one when that row holds no rate.
int HydFlowRateCount(const ProjectDocument& project) {
    const GridModel& grid = project.m_engineeringPage.m_flowRateGrid;
    return GridLastEntryRow(grid, [&](int row) { return !grid.TextMatrix(row, 1).empty(); });
}

std::string HydSelectedFlowRate(const ProjectDocument& project) {
    const EngineeringPageData& page = project.m_engineeringPage;
    const int index = page.m_nResultFlowRateIndex;
    return index >= 0 && static_cast<size_t>(index) < page.m_resultFlowRates.size()
               ? page.m_resultFlowRates[static_cast<size_t>(index)]
               : std::string();
}

std::string HydTrim(const std::string& line) {
    const char* blanks = " \t\r\n\v\f";
    const size_t first = line.find_first_not_of(blanks);
    if (first == std::string::npos)
        return {};
    return line.substr(first, line.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string> HydSplitTabs(const std::string& line) {
    std::vector<std::string> fields(1);
    for (char ch : line) {
        if (ch == '\t')
            fields.emplace_back();
        else
            fields.back().push_back(ch);
    }
    return fields;
}

std::string HydField(const std::vector<std::string>& fields, size_t index, int decimals) {
    return FormatFixed(index < fields.size() ? CAtof(fields[index]) : 0.0, decimals);
}

void WriteHydLeftColumn(SummaryReport& report, const ProjectDocument& project) {
    const DrillStringPageData& string = project.m_drillStringPage;
    const EngineeringPageData& page = project.m_engineeringPage;
    const std::string mudUnit = MudWeightUnitLabel(project.m_nMudWeightUnit);
    const std::string diameterUnit = HydDiameterUnit(project.m_nDiameterUnit);
    report.ProjectBox(kHydProject);
    const double top = report.Document().LastObject().bottom;
    report.BoxTitle("Hydraulics Model Setup", SummaryReport::kLeftBoxLeft, top, SummaryReport::kLeftBoxRight, kHydModel);
    const int reference = page.m_surgeSwabRefCombo;
    report.BoxLines({"Include Tool Joints: " + HydYesNo(project.m_nIncludeToolJoints),
                     "Include Stabilisers / Centralisers:" + HydYesNo(project.m_nIncludeStabilizers),
                     "Include Drilling Data: " + HydYesNo(project.m_nUseDrillingData),
                     "Rheological Model: " + HydModelName(page.m_hydraulicsModelCombo),
                     "Surge & Swab Reference: " +
                         std::string(reference == 0 ? "Bit" : reference == 1 ? "Shoe" : "Bottom Hole"),
                     "Surge & Swab Calc Type: " +
                         std::string(page.m_surgeSwabPipeCombo == 0 ? "Open Ended" : "Close Ended")},
                    SummaryReport::kLeftText, kHydModel);
    report.BoxTitle("Cuttings Details", SummaryReport::kLeftBoxLeft, report.Document().LastObject().bottom, SummaryReport::kLeftBoxRight,
                    kHydCuttings);
    report.BoxLines({"Density: " + string.m_strCuttingsDensity + mudUnit,
                     "Diameter: " + string.m_strCuttingsDiameter + diameterUnit,
                     "Thickness: " + string.m_strCuttingsThickness + diameterUnit},
                    SummaryReport::kLeftText, kHydCuttings);
    report.WellGeometryBox(kHydWellbore);
}

void WriteHydRightColumn(SummaryReport& report, const ProjectDocument& project) {
    const DrillStringPageData& string = project.m_drillStringPage;
    const EngineeringPageData& page = project.m_engineeringPage;
    const std::string mudUnit = MudWeightUnitLabel(project.m_nMudWeightUnit);
    const std::string pressureUnit = HydPressureUnit(project.m_nPressureUnit);
    report.BoxTitle("Drilling Parameters", SummaryReport::kRightBoxLeft, SummaryReport::kFirstBoxTop, SummaryReport::kRightBoxRight, kHydDrilling);
    report.BoxLines({"ROP: " + page.m_strHydRop + HydRateUnit(project.m_nLengthUnit), "RPM: " + page.m_strHydRpm},
                    SummaryReport::kRightText, kHydDrilling);
    report.BoxTitle("Surface Parameters", SummaryReport::kRightBoxLeft, report.Document().LastObject().bottom,
                    SummaryReport::kRightBoxRight, kHydSurface);
    report.BoxLines({"Surface Pressure Loss: " + page.m_strSurfacePressLoss + pressureUnit,
                     "ECD Adjustment: " + page.m_strEcdAdjust + mudUnit,
                     "Calculation Depth: " + page.m_strHydMaxDepth + HydLengthUnit(project.m_nLengthUnit),
                     "SPP Safety Factor: " + FormatFixed(project.m_dPumpSafetyFactor, 2),
                     "MPD Back Pressure: " + FormatFixed(project.m_dMpdBackPressure, 2) + " " + pressureUnit,
                     "Riser Boost Rate: " + FormatFixed(project.m_dRiserBoostRate, 2) + " " +
                         HydFlowUnit(project.m_nFlowUnit)},
                    SummaryReport::kRightText, kHydSurface);
    report.BoxTitle("Fluid Details", SummaryReport::kRightBoxLeft, report.Document().LastObject().bottom, SummaryReport::kRightBoxRight,
                    kHydFluid);
    const std::vector<std::string> fluid{"Mud Weight: " + string.m_strMudWeight + mudUnit,
                                         "PV: " + string.m_strPlasticViscosity + " " + kPlasticViscosityUnitText, "YP: " + string.m_strYieldPoint + " " + kYieldPointUnitText};
    for (const std::string& line : fluid)
        report.Document().Write(SummaryReport::kRightText, PrintPos::kLastBottom, PrintPos::kFree, PrintPos::kFree, line);
    report.BoxTitle("Mud Rheology Data", SummaryReport::kRightBoxLeft, report.Document().LastObject().bottom, SummaryReport::kRightBoxRight,
                    -1);
    const char* labels[] = {"600: ", "300: ", "200: ", "100: ", "6: ", "3: ", "N: ", "K: "};
    std::vector<std::string> rheology;
    for (int r = 0; r < 8; ++r)
        rheology.push_back(labels[r] + string.m_rheometerGrid.TextMatrix(r, 1));
    report.BoxLines(rheology, SummaryReport::kRightText, kHydFluid);
}

void WriteHydBitLosses(SummaryReport& report, const ProjectDocument& project) {
    const GridModel& bit = project.m_engineeringPage.m_bitResultsGrid;
    const std::string flowUnit = HydFlowUnit(project.m_nFlowUnit);
    report.BoxTitle("Pressure Loss Details @ " + HydSelectedFlowRate(project) + flowUnit, SummaryReport::kLeftBoxLeft,
                    report.Document().LastObject().bottom, SummaryReport::kLeftBoxRight, kHydBitLoss);
    TextRows rows{{"Description        ", "Pressure (" + HydPressureUnit(project.m_nPressureUnit) + ")"}};
    for (int r = 1; r < bit.Rows(); ++r)
        rows.push_back({bit.TextMatrix(r, 1).substr(0, 20), FormatFixed(CAtof(bit.TextMatrix(r, 2)), 2)});
    report.Table(rows, 0, static_cast<int>(rows.size()) - 1, 0, 1, 1.0, {});
    report.BoxLines({}, SummaryReport::kRightText, kHydBitLoss);
}

void WriteHydDrillString(SummaryReport& report, const ProjectDocument& project) {
    DrillStringTable string = GetDrillStringTable(project);
    if (!string.rows.empty() && string.rows[0].size() > 1)
        string.rows[0][1] += std::string(35, ' ');
    report.DrillStringSection(string.rows, string.lastRow, string.lastColumn, false);
}

void WriteHydSnapshot(SummaryReport& report, const ProjectDocument& project) {
    const GridModel& grid = project.m_engineeringPage.m_sectionResultsGrid;
    const TextRows rows = SummaryGridTexts(grid);
    const int lastColumn = grid.Cols() - 1;
    const double top = report.SectionTop();
    const std::string title = "Hydraulics Snapshot @ " + project.m_engineeringPage.m_strResultDepth +
                              HydLengthUnit(project.m_nLengthUnit) + " " + HydSelectedFlowRate(project) +
                              HydFlowUnit(project.m_nFlowUnit);
    report.FramedSection(
        title, top, 4,
        [&] {
            report.Table(
                rows, 0, grid.Rows() - 1, 1, lastColumn, 0.2,
                [&](int row, int column, const std::string& text) -> std::string {
                    std::string shown = text;
                    // The snapshot lists each interval by its top depth.
                    if (row == 0 && column == lastColumn - 1)
                        if (const size_t at = shown.find("Bottom"); at != std::string::npos)
                            shown.replace(at, 6, "Top");
                    return SummaryDashIfEmpty(shown);
                },
                1, report.ContinuePageByPage(4));
        },
        top - 0.5);
}

void WriteHydCharts(ProjectDocument& project, PrintDocument& document) {
    struct Chart {
        int slot;
        const char* title;
        const std::string& image;
        const std::string& results;
    };
    const Chart charts[] = {{1, "Pump Pressure Chart", project.m_strSppBmp, project.m_strSppResults},
                            {2, "ECD Chart", project.m_strEcdBmp, project.m_strEcdResults}};
    for (const Chart& chart : charts) {
        WriteSummaryChartBlock(project, document,
                               SummaryChartFormat(project.m_chartFormats[static_cast<size_t>(chart.slot)], chart.title),
                               "Hydraulics Summary", chart.image, chart.results);
    }
}

} // namespace

TextRows GetHydraulicsSummaryTable(const ProjectDocument& project, int& columnCount, int& rowCount) {
    const EngineeringPageData& page = project.m_engineeringPage;
    const int n = HydFlowRateCount(project);
    rowCount = n;
    columnCount = kHydSummaryColumns;
    TextRows table(static_cast<size_t>(n) + 1, std::vector<std::string>(kHydSummaryColumns));
    const std::string flow = HydFlowUnit(project.m_nFlowUnit);
    const std::string pressure = HydPressureUnit(project.m_nPressureUnit);
    const std::string mud = MudWeightUnitLabel(project.m_nMudWeightUnit);
    table[0] = {"Flow Rate (" + flow + ")", "SPP (" + pressure + ")", "Ann P. Loss (" + pressure + ")",
                "Clean ECD (" + mud + ")", "Dirty ECD (" + mud + ")", "Bit P. Loss (" + pressure + ")",
                page.m_bitResultsGrid.TextMatrix(0, 3), page.m_bitResultsGrid.TextMatrix(0, 4),
                page.m_bitResultsGrid.TextMatrix(0, 5), page.m_bitResultsGrid.TextMatrix(0, 6), ""};
    for (int r = 1; r <= n; ++r)
        for (int c = 0; c <= 4; ++c)
            table[static_cast<size_t>(r)][static_cast<size_t>(c)] = page.m_ecdAtDepthGrid.TextMatrix(c, r);
    ReadBitSummaryResults(project, table);
    return table;
}

void ReadBitSummaryResults(const ProjectDocument& project, TextRows& table) {
    const int m = std::min(HydFlowRateCount(project), static_cast<int>(table.size()) - 1);
    std::error_code error;
    std::ifstream in;
    if (std::filesystem::is_regular_file(project.m_strHydDiagResults, error))
        in.open(project.m_strHydDiagResults, std::ios::binary);
    if (!in.is_open()) {
        ShowMessage("Error: Could not open results file, check file is not open in another program",
                    kProductCaption);
        return;
    }
    std::string line;
    int linesRead = 0;
    int block = 1;
    while (std::getline(in, line)) {
        ++linesRead;
        const std::vector<std::string> fields = HydSplitTabs(HydTrim(line));
        if (fields[0].empty() && ++block == 4)
            return;
        if (block != 2 || linesRead <= 2 || fields.size() < 2 || fields[1].empty())
            continue;
        for (int k = 0; k < m; ++k) {
            std::vector<std::string>& row = table[static_cast<size_t>(k) + 1];
            row.resize(std::max<size_t>(row.size(), kHydSummaryColumns));
            const size_t base = static_cast<size_t>(12 * k);
            row[5] = HydField(fields, base + 1, 0);
            row[6] = HydField(fields, base + 3, 0);
            row[7] = HydField(fields, base + 5, 2);
            row[8] = HydField(fields, base + 7, 0);
            row[9] = HydField(fields, base + 9, 0);
        }
        return;
    }
}

bool WriteHydraulicsSummary(ProjectDocument& project, int mode, PrintDocument* document) {
    if (!SummaryReport::RequiredFilesExist({project.m_strEcdResults, project.m_strSppResults,
                                            project.m_strSsResults, project.m_strHydDiagResults,
                                            project.m_strHydResults, project.m_strEcdSsResults}))
        return false;
    SummaryReport report(project, "Hydraulics Summary", "Hydraulics Summary.pdf");
    if (!report.Begin(mode, document))
        return false;
    PrintDocument& page = report.Document();
    WriteHydLeftColumn(report, project);
    const double leftEnd = page.LastObject().bottom;
    WriteHydRightColumn(report, project);
    WriteHydBitLosses(report, project);
    const double y0 = std::max(page.LastObject().bottom, leftEnd);
    report.FrameBoxes();
    int columns = 0;
    int rows = 0;
    const TextRows summary = GetHydraulicsSummaryTable(project, columns, rows);
    report.FramedSection("Hydraulics Summary", y0, 4, [&] {
        report.Table(summary, 0, rows, 0, 8, 0.2,
                     [](int, int, const std::string& text) { return SummaryDashIfEmpty(text); });
    });
    WriteHydDrillString(report, project);
    WriteHydSnapshot(report, project);
    if (report.Mode() == 0)
        WriteHydCharts(project, page);
    return report.Finish();
}
