/*
 * Registers a viewer callback that builds the results window from a calculated job and runs it
 * modally.
 */
#include "cementing/gui/CementingResultsWindows.h"

#include "cementing/gui/CCementingResults.h"
#include "input/CementingPageRules.h"
#include "platform/ui/gui/RunModal.h"

#include <QPointer>

void InstallCementingResultsWindow(QWidget* parent) {
    // QPointer becomes null when the widget is destroyed, so a later call gets a null parent
    // instead of a dangling one.
    QPointer<QWidget> owner(parent);
    SetCementingResultsViewer([owner](ProjectDocument& doc, const std::vector<CementJobStep>& steps,
                                      const std::vector<SurveyStation>& stations,
                                      const std::vector<GradientPoint>& fracPoints) {
        CCementingResults window(doc, steps, stations, fracPoints, owner.data());
        RunModal(window);
    });
}
