/*
 * Each command builds its window on the stack and runs it modally, so the window is destroyed when
 * the command returns; the length calculator alone gets no project document.
 */
#include "input/gui/PipeDataWindows.h"

#include "input/gui/CPipeClass.h"
#include "input/gui/CPipeLength.h"
#include "input/gui/CYieldLimits.h"
#include "platform/ui/gui/RunModal.h"

void OnPipeClassEditor(ProjectDocument& doc, QWidget* parent) {
    CPipeClass window(doc, parent);
    RunModal(window);
}

void OnPipeLengthCalculator(QWidget* parent) {
    CPipeLength window(parent);
    RunModal(window);
}

void OnPipeTensileYieldLimits(ProjectDocument& doc, QWidget* parent) {
    CYieldLimits window(doc, parent);
    RunModal(window);
}
