#include "casing/gui/CasingWindows.h"

#include "casing/gui/CCasingProgram.h"
#include "casing/gui/CTubular_Calculator.h"
#include "platform/ui/gui/RunModal.h"

void OnCasingDesign(ProjectDocument& doc, QWidget* parent) {
    CCasingProgram window(doc, parent);
    RunModal(window);
}

void OnTubularCalculator(const ProjectDocument& doc, QWidget* parent) {
    CTubular_Calculator window(doc, parent);
    RunModal(window);
}
