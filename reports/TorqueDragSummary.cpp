#include "reports/TorqueDragSummary.h"

#include "base/LocaleFreeNumbers.h"
#include "document/ChartFormat.h"
#include "document/ProjectDocument.h"
#include "platform/printkit/PrintDocument.h"
#include "reports/DrillStringReportTables.h"
#include "reports/ReportChartPages.h"
#include "reports/SummaryReport.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr const char* kTndSummaryTitle = "Torque & Drag Summary";
enum TndBox { kTndProject = 0, kTndModel = 1, kTndTortuosity = 2, kTndDrilling = 3, kTndTripping = 4,
              kTndSurface = 5, kTndFluid = 6, kTndWellbore = 7 };

// The unit texts of this summary, appended to values without a space.
std::string TndLengthUnit(int unit) { return unit == 1 ? "ft" : unit == 2 ? "UsFt" : "m"; }
std::string TndWeightUnit(int unit) { return unit == 2 ? "tons" : unit == 3 ? "kdaN" : "klbs"; }
std::string TndTorqueUnit(int unit) { return unit == 2 ? "kNm" : unit == 3 ? "ftlbs" : "kftlbs"; }
std::string TndFlowUnit(int unit) {
    return unit == 2 ? "lpm" : unit == 3 ? "m3/min" : unit == 4 ? "SCFM" : "gpm";
}
std::string TndYesNo(int flag) { return flag == 1 ? "Yes" : "No"; }

void ReplaceEvery(std::string& text, const std::string& word, const std::string& by) {
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + by.size()))
        text.replace(at, word.size(), by);
}

void WriteTndLeftColumn(SummaryReport& report, const ProjectDocument& project) {
    const double x = SummaryReport::kLeftText;
    report.ProjectBox(kTndProject);
    report.BoxTitle("T&D Model", SummaryReport::kLeftBoxLeft, report.Document().LastObject().bottom,
                    SummaryReport::kLeftBoxRight, kTndModel);
    report.BoxLines({"Contact Surface Correction: " + TndYesNo(project.m_nContactSurfaceCorrection),
                     "Additional Side force for buckling:" + TndYesNo(project.m_nBucklingFriction),
                     "Viscous Drag: " + TndYesNo(project.m_nViscousDrag),
                     "Buckling Model: " + std::string(project.m_nBucklingModel == 1
                                                          ? "Conservative (Unloading Model)"
                                                          : "Standard (Loading Model)")},
                    x, kTndModel);
    report.BoxTitle("Tortuosity", SummaryReport::kLeftBoxLeft, report.Document().LastObject().bottom,
                    SummaryReport::kLeftBoxRight, kTndTortuosity);
    const TortuositySettings& tortuosity = project.m_tortuosity;
    const std::string length = TndLengthUnit(project.m_nLengthUnit);
    std::vector<std::string> lines{"Applied: " + TndYesNo(tortuosity.m_bTortuosityOn)};
    if (tortuosity.m_bTortuosityOn == 1) {
        lines.push_back("Method: " + std::string(tortuosity.m_nTortuosityMethod == 1 ? "Random" : "Sinousodal"));
        lines.push_back("Period: " + FormatFixed(tortuosity.m_dTortuosityPeriod, 2) + length);
        lines.push_back("Start Depth: " + FormatFixed(tortuosity.m_dTortuosityStartDepth, 2) + length);
        lines.push_back("End Depth: " + FormatFixed(tortuosity.m_dTortuosityEndDepth, 2) + length);
    } else {
        lines.insert(lines.end(), {"Method: -", "Period: -", "Start Depth: -", "End Depth: -"});
    }
    report.BoxLines(lines, x, kTndTortuosity);
    report.WellGeometryBox(kTndWellbore);
}

void WriteTndRightColumn(SummaryReport& report, const ProjectDocument& project) {
    const EngineeringPageData& page = project.m_engineeringPage;
    const double left = SummaryReport::kRightBoxLeft;
    const double right = SummaryReport::kRightBoxRight;
    const double x = SummaryReport::kRightText;
    const std::string weight = TndWeightUnit(project.m_nWeightUnit);
    const std::string length = TndLengthUnit(project.m_nLengthUnit);
    report.BoxTitle("Drilling Parameters", left, SummaryReport::kFirstBoxTop, right, kTndDrilling);
    report.BoxLines({"Weight On Bit (Rot): " + page.m_strWobRotating + weight,
                     "Weight On Bit (Slide): " + page.m_strWobSlide + weight,
                     "Torque at Bit: " + page.m_strBitTorque + TndTorqueUnit(project.m_nTorqueUnit),
                     "ROP: " + page.m_strTndRop + length + "/hr", "RPM: " + page.m_strTndRpm},
                    x, kTndDrilling);
    report.BoxTitle("Tripping Parameters", left, report.Document().LastObject().bottom, right, kTndTripping);
    report.BoxLines({"Tripping Speed: " + page.m_strPipeSpeed + length + "/min",
                     "Overpull: " + page.m_strOverpull + weight},
                    x, kTndTripping);
    report.BoxTitle("Surface Parameters", left, report.Document().LastObject().bottom, right, kTndSurface);
    report.BoxLines({"Block Weight: " + page.m_strBlockWeight + weight,
                     "Block Weight PU: " + page.m_strPickUpWeight + weight,
                     "Block Weight SO: " + page.m_strSlackOffWeight + weight,
                     "Flow Rate: " + project.m_strTndText + TndFlowUnit(project.m_nFlowUnit),
                     "Calculation Depth: " + page.m_strTndCalcDepth + length},
                    x, kTndSurface);
    report.FluidBox(kTndFluid);
}

void WriteTndCharts(ProjectDocument& project, PrintDocument& document) {
    struct Chart {
        int slot;
        const char* title;
        const std::string& image;
        const std::string& results;
    };
    const Chart charts[] = {{10, "Hookload Chart", project.m_strHlBmp, project.m_strTndHlResults},
                            {13, "Torque Chart", project.m_strTqBmp, project.m_strTndTqResults}};
    for (const Chart& chart : charts) {
        WriteSummaryChartBlock(project, document,
                               SummaryChartFormat(project.m_chartFormats[static_cast<size_t>(chart.slot)], chart.title),
                               kTndSummaryTitle, chart.image, chart.results);
    }
}

} // namespace

std::vector<std::string> TorqueDragRunFiles(const ProjectDocument& project) {
    return {project.m_strTndWrapsResults,     project.m_strTndStretchResults,    project.m_strTndSfResults,
            project.m_strTndTqSsResults,      project.m_strTndHlOnBtmSsResults, project.m_strTndHlOffBtmSsResults};
}

bool WriteTorqueDragSummary(ProjectDocument& project, int mode, PrintDocument* document) {
    if (!SummaryReport::RequiredFilesExist(TorqueDragRunFiles(project)))
        return false;
    SummaryReport report(project, kTndSummaryTitle, "Tnd Summary.pdf", SummaryReport::kSmallTableSets);
    if (!report.Begin(mode, document))
        return false;
    PrintDocument& page = report.Document();
    WriteTndLeftColumn(report, project);
    const double leftEnd = page.LastObject().bottom;
    WriteTndRightColumn(report, project);
    const double y0 = std::max(page.LastObject().bottom, leftEnd);
    report.FrameBoxes();

    const std::string results = std::string(kTndSummaryTitle) + "\nWOB to Sin Buckle (Rot): " +
                                project.m_strTndNoteA + "\nWOB to Hel Buckle (Rot): " + project.m_strTndNoteB;
    const TextRows& summary = project.m_tndSummary;
    report.FramedSection(results, y0, 3, [&] {
        report.Table(summary, 0, static_cast<int>(summary.size()) - 1, 0, 8, 0.25,
                     [](int, int, const std::string& text) { return SummaryDashIfEmpty(text); });
    });

    DrillStringTable string = GetDrillStringTable(project);
    if (!string.rows.empty()) {
        std::vector<std::string>& heading = string.rows[0];
        if (heading.size() > 1)
            heading[1] += std::string(35, ' ');
        // Millimetre headings are longer; the narrow page takes them short.
        if (project.m_nDiameterUnit == 2 && heading.size() > 8) {
            ReplaceEvery(heading[6], "Weight", "Wt");
            ReplaceEvery(heading[7], "Length", "Len.");
            ReplaceEvery(heading[8], "Total Length", "Cum Len.");
        }
    }
    report.DrillStringSection(string.rows, string.lastRow, string.lastColumn, true);
    if (report.Mode() == 0)
        WriteTndCharts(project, page);
    return report.Finish();
}
