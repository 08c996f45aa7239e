#include "reports/ExcelReportOutput.h"

#include "platform/ui/UserInterface.h"

void RunExcelReport(ProjectDocument&, int, int) {
    ShowMessage("Excel report is not available yet.");
}
