/*
 * Runs the dialog and drops its result, so callers cannot tell OK from Cancel.
 */
#include "charts/gui/ChartDefaultsCommand.h"

#include "charts/gui/CChartDefaults.h"
#include "platform/ui/gui/RunModal.h"

void OnCustomizeChartColours(ProjectDocument& doc, QWidget* parent)
{
    CChartDefaults dialog(doc, parent);
    RunModal(dialog);
}
