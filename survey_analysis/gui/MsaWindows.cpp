/*
 * Creates each window on the stack and runs it modally, so the QC limits are still alive for the
 * AfterClose call.
 */
#include "survey_analysis/gui/MsaWindows.h"

#include "platform/ui/gui/RunModal.h"
#include "survey_analysis/gui/CMSA.h"
#include "survey_analysis/gui/CQCLimits.h"

void OnToolsMultiStationAnalysis(ProjectDocument& doc, QWidget* parent) {
    CMSA window(doc, parent);
    RunModal(window);
}

void OnRawSurveyQcLimits(ProjectDocument& doc, QWidget* parent) {
    CQCLimits window(doc, parent);
    RunModal(window);
    window.Limits().AfterClose();
}
