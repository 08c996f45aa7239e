#include "app/ChartResetCommand.h"

#include "document/ChartFormat.h"
#include "document/ProjectDocument.h"
#include "platform/ui/UserInterface.h"

bool OnToolsResetAllCharts(ProjectDocument& doc) {
    if (ShowMessage("Are you sure you wish to reset all charts", "Reset Charts", MessageButtons::YesNo) != IDYES)
        return false;
    static constexpr int kResetSlots[] = {1,  2,  3,  7,  8,  4,  5,  6,  24, 10, 11, 12, 13, 14,
                                          15, 16, 17, 18, 19, 20, 21, 22, 23, 25, 26, 28, 27, 9};
    for (int slot : kResetSlots)
        ResetChartFormat(&doc.m_chartFormats[static_cast<size_t>(slot)]);
    // The stored formats changed: a save must keep them.
    doc.m_bProjectSaved = 0;
    return true;
}
