#include "reports/StandoffSummary.h"

#include "base/LocaleFreeNumbers.h"
#include "base/TextFiles.h"
#include "document/ChartFormat.h"
#include "document/ProjectDocument.h"
#include "platform/chart/ChartColour.h"
#include "platform/printkit/PrintDocument.h"
#include "reports/DrillStringReportTables.h"
#include "reports/ReportChartPages.h"
#include "reports/SummaryReport.h"
#include "reports/TorqueDragSummary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kStandoffPageTitle = "Standoff Summary";
constexpr size_t kCentralizerColumns = 7;
enum StandoffBox { kStandoffProject = 0, kStandoffOptimisation = 1, kStandoffFluid = 6, kStandoffWellbore = 7 };

std::string StandoffLengthUnit(int unit) { return unit == 1 ? "ft" : unit == 2 ? "UsFt" : "m"; }
std::string StandoffWeightUnit(int unit) { return unit == 2 ? "tons" : unit == 3 ? "kdaN" : "klbs"; }

// The results table's columns: heading, unit line and the results file's field.
struct StandoffColumn {
    std::string heading;
    std::string unit;
    size_t field;
};

std::vector<StandoffColumn> StandoffColumns(const ProjectDocument& project) {
    const std::string length = StandoffLengthUnit(project.m_nLengthUnit);
    const std::string weight = StandoffWeightUnit(project.m_nWeightUnit);
    return {{"Depth", "(" + length + ")", 0},
            {"Inc", "(\u00B0)", 1},
            {"Stand Off", "Mid Jnt (%)", 5},
            {"Stand Off", "Cent (%)", 6},
            {"Spacing", "(" + length + ")", 7},
            {"Restore Force", "(" + weight + ")", 8},
            {"Running Force", "(" + weight + ")", 9},
            {"Side Force", "(" + weight + "/" + project.m_engineeringPage.m_strSideForceLength + length + ")", 10},
            {"Cent OD", "(" + std::string(project.m_nDiameterUnit == 1 ? "in" : "mm") + ")", 2},
            {"     Type     ", "", 11}};
}

constexpr size_t kStandoffTypeField = 11;
constexpr size_t kStandoffRestoringField = 8;

std::string StandoffCell(const std::vector<std::string>& row, size_t field) {
    const std::string& text = row[field];
    if (field == kStandoffTypeField && text.empty())
        return CAtof(row.size() > kStandoffRestoringField ? row[kStandoffRestoringField] : "") > 0.0 ? "Bow-Spring"
                                                                                                    : "Rigid";
    double value = 0.0;
    if (text.empty() || (ParseWholeDouble(text, value) && value == -1.0))
        return " ";
    return text;
}

void WriteStandoffLeftColumn(SummaryReport& report, const ProjectDocument& project) {
    const EngineeringPageData& page = project.m_engineeringPage;
    const std::string length = StandoffLengthUnit(project.m_nLengthUnit);
    report.ProjectBox(kStandoffProject);
    report.BoxTitle("Stand Off Optimisation", SummaryReport::kLeftBoxLeft, report.Document().LastObject().bottom,
                    SummaryReport::kLeftBoxRight, kStandoffOptimisation);
    const bool on = page.m_bOptimiseStandoff == 1;
    report.BoxLines(
        {"Optimisation enabled: " + std::string(on ? "Yes" : "No"),
         "Optimal Standoff (%):" + (on ? page.m_strStandoffValue : std::string(" -")),
         "Minimum Step value (" + length + "):" + (on ? FormatFixed(project.m_dStandoffMinStep, 2) : " -"),
         "Maximum Spacing (" + length + "):" + (on ? FormatFixed(project.m_dStandoffMaxSpacing, 2) : " -")},
        SummaryReport::kLeftText, kStandoffOptimisation);
}

void WriteStandoffRightColumn(SummaryReport& report) {
    // The true vertical depths print with two decimals.
    report.WellGeometryBox(kStandoffWellbore, SummaryReport::kRightBoxLeft, SummaryReport::kFirstBoxTop,
                           SummaryReport::kRightBoxRight, SummaryReport::kRightText, 0.45,
                           [](int row, int column, const std::string& text) {
                               return row > 0 && column == 3 && text != " " ? FormatFixed(CAtof(text), 2) : text;
                           });
    report.FluidBox(kStandoffFluid);
}

// The heading and unit lines of the results table at `y`; the heading
// positions are measured afresh, the unit line takes them.
std::vector<double> WriteStandoffHeadings(PrintDocument& document, const std::vector<StandoffColumn>& columns,
                                          double y) {
    std::vector<double> xs;
    double x = SummaryReport::kLeftText;
    for (const StandoffColumn& column : columns) {
        xs.push_back(x);
        document.Write(x, y, PrintPos::kFree, PrintPos::kFree, column.heading);
        x = document.LastObject().right + 0.4;
    }
    const double unitY = document.LastObject().bottom + 0.15;
    for (size_t c = 0; c < columns.size(); ++c)
        document.Write(xs[c], unitY, PrintPos::kFree, PrintPos::kFree, columns[c].unit.empty() ? " " : columns[c].unit);
    return xs;
}

void WriteStandoffResults(SummaryReport& report, const ProjectDocument& project) {
    const TextRows rows = ReadTabbedTextFile(project.m_strStandoffData);
    if (rows.size() < 2)
        return;
    PrintDocument& document = report.Document();
    const std::vector<StandoffColumn> columns = StandoffColumns(project);
    report.BoxTitle("Centralizer Stand Off Results", SummaryReport::kSectionLeft,
                    document.LastObject().bottom + 0.15, SummaryReport::kSectionRight, -1);
    double t = document.LastObject().bottom;
    std::vector<double> xs = WriteStandoffHeadings(document, columns, t + 0.15);
    document.SetFontSize(6);
    double y = document.LastObject().bottom + 0.5;
    document.SetPenSize(0.02);
    for (size_t r = 1; r < rows.size(); ++r) {
        if (y >= document.BottomMargin() - 0.75) {
            document.Box(SummaryReport::kSectionLeft, t, SummaryReport::kSectionRight, y);
            report.NewPage(3);
            y = document.TopMargin() + 0.5;
            t = y;
            xs = WriteStandoffHeadings(document, columns, y);
            document.SetFontSize(6);
            document.SetPenSize(0.02);
            y = document.LastObject().bottom + 0.5;
        }
        const std::vector<std::string>& row = rows[r];
        for (size_t c = 0; c < columns.size(); ++c)
            if (columns[c].field < row.size())
                document.Write(xs[c], y, PrintPos::kFree, PrintPos::kFree, StandoffCell(row, columns[c].field));
        y = document.LastObject().bottom + 0.1;
    }
    document.Box(SummaryReport::kSectionLeft, t, SummaryReport::kSectionRight, y);
}

// Only the given series entries are drawn, each in style 5 and its colour.
// Entry e is the results file's field e + 1 against the depth, which the
// chart builder draws from series record e + 1 (record 0 is never drawn).
void ShowOnly(ChartFormat& record, const std::vector<std::pair<int, ChartColour>>& shown) {
    for (std::array<int, 10>& series : record.m_series)
        series[ChartSeriesWord::kVisible] = 0;
    for (const auto& [entry, colour] : shown) {
        const size_t k = static_cast<size_t>(entry) + 1;
        record.m_series[k][ChartSeriesWord::kVisible] = 1;
        record.m_series[k][ChartSeriesWord::kLineStyle] = 5;
        record.m_crSeriesColour[k][0] = colour;
    }
}

void WriteStandoffCharts(ProjectDocument& project, PrintDocument& document) {
    const ChartColour black = ChartColourFromChannels(0, 0, 0);
    const ChartColour red = ChartColourFromChannels(255, 0, 0);
    const ChartColour green = ChartColourFromChannels(0, 255, 0);
    const ChartColour blue = ChartColourFromChannels(0, 0, 255);
    ChartFormat record = SummaryChartFormat(project.m_chartFormats[28], "");
    // The series, colours and X range chosen here are drawn as they stand:
    // a record never shown before would otherwise be built with every column
    // shown in random colours and its X range widened to all the data.
    record.m_bAutoScale = 0;
    record.m_bXFlags[ChartAxisFlag::kAutoRange] = 0;
    // The standoff charts are drawn as snapshots; the hookloads are not.
    int& snapshot = project.m_nResultsFlags[3];
    struct StandoffChart {
        std::vector<std::pair<int, ChartColour>> shown;
        double xMax;
        const char* title;
        const std::string& image;
    };
    const StandoffChart charts[] = {
        {{{0, black}, {4, red}, {5, blue}}, 100.0, "Standoff", project.m_strStandoffBmp},
        {{{7, black}, {8, green}, {9, red}}, 15.0, "Side Forces / Centralizers Forces", project.m_strStandoff2Bmp}};
    record.m_dXMin = 0.0;
    for (const StandoffChart& chart : charts) {
        ShowOnly(record, chart.shown);
        record.m_dXMax = chart.xMax;
        record.m_strTitle = chart.title;
        snapshot = 1;
        WriteSummaryChartBlock(project, document, record, kStandoffPageTitle, chart.image, project.m_strStandoffData);
        snapshot = 0;
    }
    WriteSummaryChartBlock(project, document, SummaryChartFormat(project.m_chartFormats[10], "Hookload Chart"),
                           kStandoffPageTitle, project.m_strHlBmp, project.m_strTndHlResults);
}

} // namespace

TextRows GetCentralizerCountTable(const TextRows& centralizers) {
    TextRows table = centralizers;
    if (table.empty())
        table.emplace_back();
    for (std::vector<std::string>& row : table)
        row.resize(kCentralizerColumns);
    table[0][6] = "# Cent.";
    std::vector<std::pair<std::string, long long>> totals;
    for (size_t r = 1; r < table.size(); ++r) {
        std::vector<std::string>& row = table[r];
        const double range = CAtof(row[4]) - CAtof(row[3]);
        const double spacing = CAtof(row[2]);
        long long count = 0;
        if (spacing > 0.0 && range > 0.0) {
            count = std::max(1LL, static_cast<long long>(std::ceil(range / spacing)));
            row[6] = FormatInt(count);
        } else {
            row[6] = "-";
        }
        auto type = std::find_if(totals.begin(), totals.end(), [&](const auto& t) { return t.first == row[0]; });
        if (type == totals.end())
            totals.emplace_back(row[0], count);
        else
            type->second += count;
    }
    const size_t lastInterval = table.size() - 1;
    table.resize(lastInterval + 3 + totals.size(),
                 std::vector<std::string>(kCentralizerColumns));
    if (!totals.empty()) {
        table[lastInterval + 2][0] = "Cent Type";
        table[lastInterval + 2][1] = "Total #";
        // The first type found stands in the last row, the others above it.
        for (size_t k = 0; k < totals.size(); ++k) {
            std::vector<std::string>& row = table[table.size() - 1 - k];
            row[0] = totals[k].first;
            row[1] = FormatInt(totals[k].second);
        }
    }
    return table;
}

bool WriteStandoffSummary(ProjectDocument& project, int mode, PrintDocument* document) {
    if (!SummaryReport::RequiredFilesExist(TorqueDragRunFiles(project)))
        return false;
    SummaryReport report(project, kStandoffPageTitle, "Standoff Summary.pdf", SummaryReport::kSmallTableSets);
    report.SetFirstPage("Stand Off Summary", false);
    if (!report.Begin(mode, document))
        return false;
    PrintDocument& page = report.Document();
    WriteStandoffLeftColumn(report, project);
    const double leftEnd = page.LastObject().bottom;
    WriteStandoffRightColumn(report);
    const double y0 = std::max(page.LastObject().bottom, leftEnd);
    report.FrameBoxes();

    const TextRows counts = GetCentralizerCountTable(project.m_tndCentralizers);
    report.FramedSection("Centralizer Spacing Summary", y0, 3, [&] {
        // The type totals below the intervals put longer texts ("Cent Type",
        // "Total #") under short headings: the columns make room for them.
        report.FittedTable(counts, 0, static_cast<int>(counts.size()) - 1, 0, 6, 0.25,
                           [](int, int, const std::string& text) { return SummaryDashIfEmpty(text); });
    });
    DrillStringTable string = GetDrillStringTable(project);
    if (!string.rows.empty() && string.rows[0].size() > 1)
        string.rows[0][1] += std::string(35, ' ');
    report.DrillStringSection(string.rows, string.lastRow, string.lastColumn, false);
    WriteStandoffResults(report, project);
    if (report.Mode() == 0)
        WriteStandoffCharts(project, page);
    return report.Finish();
}
