#include "casing/gui/CasingWindows.h"

#include "casing/gui/CCasingProgram.h"
#include "platform/ui/gui/RunModal.h"

void OnCasingDesign(ProjectDocument& doc, QWidget* parent) {
    CCasingProgram window(doc, parent);
    RunModal(window);
}
