/*
 * Entry points that run the torque-and-drag calculations and open their option and result windows.
 * Each window is a local object that works on the caller's document and is destroyed once RunModal
 * returns.
 */
#include "torque_drag/gui/TorqueDragWindows.h"

#include "document/ProjectDocument.h"
#include "platform/ui/gui/RunModal.h"
#include "platform/ui/gui/WaitCursor.h"
#include "torque_drag/StressData.h"
#include "torque_drag/TorqueDragCommand.h"
#include "torque_drag/gui/CAirDrilling.h"
#include "torque_drag/gui/COuter_String.h"
#include "torque_drag/gui/CStandoffParams.h"
#include "torque_drag/gui/CStressLoadData.h"
#include "torque_drag/gui/CTnd_Interval.h"

bool RunTorqueDragCommand(ProjectDocument& doc) {
    // A named local, so it lives until the calculation has returned its result.
    WaitCursor wait;
    return OnTorqueAndDrag(doc);
}

bool RunTorqueDragSnapshotCommand(ProjectDocument& doc) {
    WaitCursor wait;
    return OnTorqueAndDragSnapshot(doc);
}

void OnAirDrillingOptions(ProjectDocument& doc, QWidget* parent) {
    CAirDrilling window(doc, parent);
    RunModal(window);
}

void OnStandoffParameters(ProjectDocument& doc, QWidget* parent) {
    CStandoffParams window(doc, parent);
    RunModal(window);
}

void OnOuterStringProperties(ProjectDocument& doc, QWidget* parent) {
    COuter_String window(doc, parent);
    RunModal(window);
}

void OnTndStepInterval(ProjectDocument& doc, QWidget* parent) {
    CTnd_Interval window(doc, parent);
    // The modal result is not needed: OnApply has already stored the interval in doc.
    RunModal(window);
}

void OnStressData(ProjectDocument& doc, QWidget* parent) {
    // Checked before construction, because the window reads the files as it opens.
    if (!StressDataFilesExist(doc))
        return;
    CStressLoadData window(doc, parent);
    RunModal(window);
}
