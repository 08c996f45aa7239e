#include "reports/ExcelReportOutput.h"

#include "document/ProjectDocument.h"
#include "reports/WorkbookReport.h"

void RunExcelReport(ProjectDocument& doc, int reportType, int saveReport) {
    WorkbookReportChoices choices;
    choices.reportType = reportType;
    choices.saveReport = saveReport == 1;
    choices.saveFolder = doc.m_strReportSaveFolder;
    WriteWorkbookReport(doc, choices);
    // The folder chosen in Save As is offered again next time, as for the PDF.
    doc.m_strReportSaveFolder = choices.saveFolder;
}
