/*
 * Connects the SAG calculation to its results window: a viewer callback opens the window, and the
 * command triggers it after a run that returns 1.
 */
#include "survey_analysis/gui/SagWindows.h"

#include "platform/ui/gui/RunModal.h"
#include "platform/ui/gui/WaitCursor.h"
#include "survey_analysis/BhaSagCorrection.h"
#include "survey_analysis/gui/CSagResultsTable.h"

#include <QPointer>

void InstallSagResultsWindow(QWidget* parent) {
    // A QPointer becomes null when its widget is destroyed, so the stored callback never holds a
    // dangling parent.
    QPointer<QWidget> owner(parent);
    SetSagResultsViewer([owner](ProjectDocument& doc, const SagResultsContent& content) {
        CSagResultsTable window(doc, content, owner.data());
        RunModal(window);
    });
}

void RunBhaSagCorrectionCommand(ProjectDocument& doc) {
    int written = 0;
    {
        WaitCursor wait;
        written = RunBhaSagCorrection(doc);
    }
    if (written == 1)
        OnBhaSagResults(doc);
}

bool WriteSagChartPicture(ProjectDocument& doc) {
    SagResultsContent content;
    if (!ReadSagResultsContent(doc, content))
        return false;
    CSagResultsTable window(doc, content);
    return window.OnExportToPdf();
}
