#include "reports/ReportTableCalls.h"

void WriteReportTableCall(PrintDocument& document, const ProjectDocument& project, const ReportTableCall& call) {
    if (call.grouped)
        WriteReportTableGrouped(document, project, call.cells, call.title, call.x0, call.y0, call.span,
                                call.furniture);
    else
        WriteReportTable(document, project, call.cells, call.columnWidths, call.title, call.x0, call.y0, call.span,
                         call.furniture, call.breakFlag);
}

void WriteReportTableCalls(PrintDocument& document, const ProjectDocument& project,
                           const std::vector<ReportTableCall>& calls) {
    for (const ReportTableCall& call : calls)
        WriteReportTableCall(document, project, call);
}
