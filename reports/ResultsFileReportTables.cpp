#include "reports/ResultsFileReportTables.h"

#include "base/NumberText.h"
#include "base/SharedFormulas.h"
#include "base/TextFiles.h"
#include "charts/ResultsChartBuilder.h"
#include "document/ProjectDocument.h"
#include "platform/ui/UserInterface.h"

namespace {

constexpr const char* kFractureNotesTitle = "ECD and Fracture Gradient";
constexpr const char* kFractureNotesHeading = "Where the ECD passes the fracture gradient in open hole";

std::string ResultsReportLengthUnit(int lengthUnit) {
    return lengthUnit == 2 ? " (Usft)" : lengthUnit == 3 ? " (m)" : " (ft)";
}

// Records of the string's motor and rotary steerable tool, the last of each
// in grid order; null when there is none.
void FindSteeringTools(const ProjectDocument& project, const ComponentRecord*& motor, const ComponentRecord*& rss) {
    const DrillStringPageData& page = project.m_drillStringPage;
    const GridModel& grid = page.m_drillStringGrid;
    motor = nullptr;
    rss = nullptr;
    for (int r = 1; r < grid.Rows() && r < kComponentRecordCount; ++r) {
        const int code = TextToInt(grid.TextMatrix(r, kStringColComponent));
        if (code == 6 || code == 7)
            motor = &page.m_componentRecords[static_cast<size_t>(r)];
        else if (code == 4)
            rss = &page.m_componentRecords[static_cast<size_t>(r)];
    }
}

ReportTableCall SagParameters(const ProjectDocument& project) {
    const std::string mudWeight = "Mudweight (" + MudWeightUnitLabel(project.m_nMudWeightUnit) + ")";
    ReportTableCall table;
    table.title = "Sag Parameters";
    table.cells = {{"", "Sensor Offset" + ResultsReportLengthUnit(project.m_nLengthUnit), mudWeight, "Hole curvature",
                    "Toolface", project.m_engineeringPage.m_strWobLabel},
                   {"", project.m_surveysPage.m_strSurveyOffset, project.m_drillStringPage.m_strMudWeight,
                    project.m_surveysPage.m_strSagDls, project.m_surveysPage.m_strSagToolFace,
                    project.m_engineeringPage.m_strWobRotating}};
    table.columnWidths = {0.5, 3.0, 3.0, 3.0, 2.0, 1.5};
    const ComponentRecord* motor = nullptr;
    const ComponentRecord* rss = nullptr;
    FindSteeringTools(project, motor, rss);
    const bool metres = project.m_nLengthUnit == 3;
    const auto addColumn = [&table](const std::string& heading, const std::string& value, double width) {
        table.cells[0].push_back(heading);
        table.cells[1].push_back(value);
        table.columnWidths.push_back(width);
    };
    if (motor) {
        addColumn("Motor Bend (deg)", (*motor)[21], 2.5);
        addColumn(metres ? "Bit to Bend Dist (m)" : "Bit to Bend Dist (ft)", (*motor)[22], 2.5);
    }
    if (rss) {
        addColumn(metres ? "RSS Max DLS (deg/30)" : "RSS Max DLS (deg/100)", (*rss)[21], 3.5);
        addColumn("RSS Force/Def (%)", (*rss)[22], 2.5);
    }
    table.span = {0, 1, 0, static_cast<int>(table.cells[0].size()) - 1};
    return table;
}

ReportTableCall MagneticsParameters(const ProjectDocument& project) {
    ReportTableCall table;
    table.title = "Magnetics Parameters";
    table.cells = {{"", "Sensor Offset", "Mudweight (" + MudWeightUnitLabel(project.m_nMudWeightUnit) + ")",
                    "Reference HL", "Reference Dip"},
                   {"", project.m_surveysPage.m_strSurveyOffset, project.m_drillStringPage.m_strMudWeight,
                    project.m_surveysPage.m_strTotalFieldRef, project.m_surveysPage.m_strDipRef}};
    table.columnWidths = {0.5, 3.0, 3.0, 3.0, 3.0};
    table.span = {0, 1, 0, 4};
    return table;
}

} // namespace

bool ReportResultsFileCalls(const ProjectDocument& project, const std::string& path, const std::string& sectionTitle,
                            int mode, const ReportPageFurniture& furniture, std::vector<ReportTableCall>& calls) {
    ReportTableCall results;
    int rowCount = 0;
    int columnCount = 0;
    if (!ReadResultsFile(path, results.cells, rowCount, columnCount, kResultsFileCells, false)) {
        ShowMessage("Error: No data generated or file open in another program");
        return false;
    }
    if (mode == 1 || mode == 2) {
        calls.push_back(mode == 1 ? SagParameters(project) : MagneticsParameters(project));
        calls.back().furniture = furniture;
    }
    if (mode == 1) {
        if (results.cells.empty())
            results.cells.emplace_back();
        if (results.cells[0].empty())
            results.cells[0].emplace_back();
        results.cells[0][0] = "Number";
        ++columnCount;
    }
    // The ECD's table opens with the notes of the run where its ECD passes
    // the fracture gradient in open hole, on a page of their own before its
    // rows (which then start at the top of every page they fill).
    if (const std::vector<std::string> notes = ResultsFileFractureNotes(project, path); !notes.empty()) {
        ReportTableCall warning;
        warning.cells.push_back({"", kFractureNotesHeading});
        for (const std::string& note : notes)
            warning.cells.push_back({"", note});
        warning.columnWidths = {0.0, 25.5};
        warning.title = kFractureNotesTitle;
        warning.span = {0, static_cast<int>(notes.size()), 1, 1};
        warning.furniture = furniture;
        calls.push_back(std::move(warning));
    }
    results.grouped = true;
    results.title = sectionTitle;
    results.span = {0, rowCount - 1, 0, columnCount - 1};
    results.furniture = furniture;
    calls.push_back(std::move(results));
    return true;
}

void WriteReportResultsFileTable(PrintDocument& document, const ProjectDocument& project, const std::string& path,
                                 const std::string& sectionTitle, int mode, const ReportPageFurniture& furniture) {
    std::vector<ReportTableCall> calls;
    if (ReportResultsFileCalls(project, path, sectionTitle, mode, furniture, calls))
        WriteReportTableCalls(document, project, calls);
}
