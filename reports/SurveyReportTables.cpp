/*
 * Turns one stored survey listing into table calls for the report and passes them on to be drawn.
 * The listing number picks the stations and the title, and the raw listing also gets a small table
 * of reference values in front. Headings, cells, widths and span all count columns from 1 and keep
 * an empty column 0, so a change to the columns has to be made in all of them together.
 */
#include "reports/SurveyReportTables.h"

#include "document/ProjectDocument.h"

#include <string>

namespace {

// Heading row of the actual-survey and well-plan tables (columns 1 to 11).
std::vector<std::string> PlannedSurveyHeadings(int lengthUnit) {
    std::string unit;
    std::string course;
    switch (lengthUnit) {
    case 1: unit = "(ft)"; course = "100"; break;
    case 2: unit = "(Usft)"; course = "100"; break;
    case 3: unit = "(m)"; course = "30"; break;
    // An unknown unit gives twelve empty headings, so the row still matches the table's columns 0
    // to 11.
    default: return std::vector<std::string>(12);
    }
    return {"",           "MD " + unit,         "Inc",          "Azi",         "TVD " + unit,
            "NS " + unit, "EW " + unit,         "VS " + unit,   "TF",          "DLS deg/" + course,
            "BR deg/" + course, "TR deg/" + course};
}

// Heading row of the raw-survey table (columns 1 to 25): metres for every
// unit but feet and US feet.
std::vector<std::string> RawSurveyHeadings(int lengthUnit) {
    // Turn rates are given per 100 for both kinds of feet and per 30 for metres, so unit 2 yields
    // "MD (Usft)" and "DLS deg/100".
    const std::string unit = lengthUnit == 1 ? "(ft)" : lengthUnit == 2 ? "(Usft)" : "(m)";
    const std::string course = lengthUnit == 1 || lengthUnit == 2 ? "100" : "30";
    return {"",          "MD " + unit, "GX",        "GY",          "GZ",          "HX",          "HY",
            "HZ",        "Inc",        "Azi",       "Inc SAG",     "Azi SCC",     "HL SCC",      "Dip SCC",
            "HL",        "GT",         "Dip",       "Rot",         "Delta Inc",   "Delta Azi",   "TVD " + unit,
            "NS " + unit, "EW " + unit, "VS " + unit, "TF",        "DLS deg/" + course};
}

} // namespace

// Only builds the calls and draws nothing. A listing number outside the three cases gives an empty
// list.
std::vector<ReportTableCall> ReportSurveyTableCalls(const ProjectDocument& project,
                                                    const ReportPageFurniture& furniture, int listing) {
    const SurveysPageData& page = project.m_surveysPage;
    const SurveyTable* stations = nullptr;
    ReportTableCall table;
    table.furniture = furniture;
    switch (listing) {
    case kReportActualSurveys:
        stations = &page.m_actualSurveys;
        table.title = "Actual Surveys";
        break;
    case kReportWellPlan:
        stations = &page.m_wellPlan;
        table.title = "Well Plan Surveys";
        break;
    case kReportRawSurveys:
        stations = &page.m_rawSurveys;
        table.title = "Raw Surveys";
        break;
    default: return {};
    }
    const bool raw = listing == kReportRawSurveys;
    std::vector<ReportTableCall> calls;
    // Added first, so that the references stand before the raw stations. The span covers rows 0 to
    // 1 and columns 0 to 5, the heading and a single row of values.
    if (raw) {
        ReportTableCall references;
        references.title = "Raw Survey Reference's";
        references.cells = {{"", "Ref HL", "Ref Dip", "Declination", "Grid Convergence", "Total applied correction"},
                            {"", page.m_strTotalFieldRef, page.m_strDipRef, page.m_strDeclination,
                             page.m_strGridConvergence, page.m_strTotalAzimuthCorrection}};
        references.columnWidths = {0.5, 3.0, 3.0, 3.0, 3.0, 3.0};
        references.span = {0, 1, 0, 5};
        references.furniture = furniture;
        calls.push_back(std::move(references));
    }
    // The index of the last column, not a count: the rows and width lists hold one entry more, 26
    // for raw surveys and 12 for the others.
    const int lastColumn = raw ? 25 : 11;
    table.cells.push_back(raw ? RawSurveyHeadings(project.m_nLengthUnit) : PlannedSurveyHeadings(project.m_nLengthUnit));
    // Row 0 of a stored listing is never filled; the stations run from row 1
    // to the first row without a measured depth.
    for (size_t r = 1; r < stations->size() && !SurveyTableText((*stations)[r], 1).empty(); ++r) {
        // Starts as empty texts, and column 0 stays that way.
        std::vector<std::string> row(static_cast<size_t>(lastColumn) + 1);
        for (int c = 1; c <= lastColumn; ++c)
            row[static_cast<size_t>(c)] = SurveyTableText((*stations)[r], c);
        table.cells.push_back(std::move(row));
    }
    table.columnWidths = raw ? std::vector<double>{0.5, 2.0, 1.4, 1.4, 1.4, 1.4, 1.4, 1.2, 1.2, 1.2, 1.2, 1.2, 1.8,
                                                   1.8, 1.8, 1.8, 1.2, 1.2, 1.2, 1.2, 2.0, 2.0, 2.0, 2.0, 1.2, 1.8}
                             : std::vector<double>{0.5, 2.0, 1.2, 1.2, 2.0, 2.0, 2.0, 1.5, 1.2, 1.8, 1.8, 1.8};
    // Rows are given as first and last index. Forty stations and the heading make 41 rows, so the
    // last index is 40; without stations it is 0 and only the heading is covered.
    table.span = {0, static_cast<int>(table.cells.size()) - 1, 0, lastColumn};
    calls.push_back(std::move(table));
    return calls;
}

// An unknown listing passes on an empty list of calls.
void WriteReportSurveyTable(PrintDocument& document, const ProjectDocument& project,
                            const ReportPageFurniture& furniture, int listing) {
    WriteReportTableCalls(document, project, ReportSurveyTableCalls(project, furniture, listing));
}
