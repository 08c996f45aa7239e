#pragma once
// A report section as the list of tables it prints. The section writers
// build their tables as calls of the two paginated table writers
// (ReportTables.h) and then play them into the document, so that what a
// section prints, and where, can be read before any page is laid out.

#include "base/TextRows.h"
#include "reports/ReportTables.h"

#include <string>
#include <vector>

class PrintDocument;
class ProjectDocument;

// One call of WriteReportTable (grouped false) or WriteReportTableGrouped
// (grouped true; widths and break flag unused, every group ends a page).
struct ReportTableCall {
    bool grouped = false;
    TextRows cells;
    std::vector<double> columnWidths;
    std::string title;
    double x0 = 1.0;
    double y0 = 3.0;
    ReportTableSpan span;
    ReportPageFurniture furniture;
    int breakFlag = 1;
};

// Makes one call, with its arguments as they stand.
void WriteReportTableCall(PrintDocument& document, const ProjectDocument& project, const ReportTableCall& call);

// Makes the calls in order.
void WriteReportTableCalls(PrintDocument& document, const ProjectDocument& project,
                           const std::vector<ReportTableCall>& calls);
