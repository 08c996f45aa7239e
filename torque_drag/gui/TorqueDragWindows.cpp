#include "torque_drag/gui/TorqueDragWindows.h"

#include "document/ProjectDocument.h"
#include "platform/ui/gui/RunModal.h"
#include "torque_drag/TorqueDragCommand.h"
#include "torque_drag/gui/CAirDrilling.h"
#include "torque_drag/gui/COuter_String.h"
#include "torque_drag/gui/CStandoffParams.h"
#include "torque_drag/gui/CTnd_Interval.h"

#include <QApplication>
#include <QCursor>

#include <functional>

namespace {
// Runs a calculation with the wait cursor, removed on every way out.
bool TndWithWaitCursor(const std::function<bool()>& run) {
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    struct Restore {
        ~Restore() { QApplication::restoreOverrideCursor(); }
    } restore;
    return run();
}
} // namespace

bool RunTorqueDragCommand(ProjectDocument& doc) {
    return TndWithWaitCursor([&doc] { return OnTorqueAndDrag(doc); });
}

bool RunTorqueDragSnapshotCommand(ProjectDocument& doc) {
    return TndWithWaitCursor([&doc] { return OnTorqueAndDragSnapshot(doc); });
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
    RunModal(window);
}
