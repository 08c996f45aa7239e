#include "reports/gui/PrintReportsCommand.h"

#include "platform/ui/gui/RunModal.h"
#include "platform/ui/gui/WaitCursor.h"
#include "reports/CombinedReport.h"
#include "reports/gui/CReportGenerator.h"

#include <optional>

void RunPrintReportsCommand(ProjectDocument& doc, QWidget* parent, const ReportRecalculation& recalculate) {
    std::optional<WaitCursor> wait;
    OnPrintReports(
        doc,
        [&](ReportSelection& selection) {
            CReportGenerator window(selection, parent);
            RunModal(window);
            // The report is written after the window has closed.
            wait.emplace();
        },
        recalculate);
}
