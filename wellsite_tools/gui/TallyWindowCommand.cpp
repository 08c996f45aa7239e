#include "wellsite_tools/gui/TallyWindowCommand.h"

#include "platform/ui/gui/RunModal.h"
#include "wellsite_tools/gui/CLiner_Tally.h"

void OnCreateTallySheet(ProjectDocument& doc, QWidget* parent) {
    CLiner_Tally window(doc, parent);
    RunModal(window);
}
