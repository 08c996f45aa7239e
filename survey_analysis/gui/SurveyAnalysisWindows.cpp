/*
 * Connects the survey calculations, which know only callbacks, to the windows and chart rendering
 * of the user interface. The install function registers those callbacks, and must run before a
 * command wants to show results. The run commands calculate first and ask for the results only on
 * success, while the sensitivity window does its calculating itself.
 */
#include "survey_analysis/gui/SurveyAnalysisWindows.h"

#include "document/ProjectDocument.h"
#include "platform/chart/gui/ChartWidget.h"
#include "platform/ui/gui/RunModal.h"
#include "platform/ui/gui/WaitCursor.h"
#include "survey_analysis/BhaSagCorrection.h"
#include "survey_analysis/MsaCharts.h"
#include "survey_analysis/WellpathMagnetics.h"
#include "survey_analysis/gui/CNMSpacingResults.h"
#include "survey_analysis/gui/CSagResultsTable.h"
#include "survey_analysis/gui/CSensitivity_Analysis.h"

#include <QPointer>

void InstallSurveyAnalysisWindows(QWidget* parent) {
    // The callbacks outlive this call, so they hold the parent through a QPointer, which turns
    // null if the widget is destroyed.
    QPointer<QWidget> owner(parent);
    SetSagResultsViewer([owner](ProjectDocument& doc, const SagResultsContent& content) {
        CSagResultsTable window(doc, content, owner.data());
        RunModal(window);
    });
    // The report pictures are rendered by the chart component off screen, at
    // the size of the picture, so no chart window is ever shown for them.
    SetMsaChartPictureWriter([](const MsaChart& chart, const std::string& path, int width, int height) {
        // The widget is sized before the settings are built for the same width and height, so
        // layout and bitmap agree.
        ChartWidget widget;
        widget.resize(width, height);
        widget.SetSettings(BuildMsaChartSettings(chart, width, height).settings);
        return widget.SaveBitmap(path, width, height);
    });
    SetMagneticsResultsViewer([owner](MagneticsResultsState& state) {
        CNMSpacingResults window(state, owner.data());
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
    window.m_bImageOnly = 1;
    return window.OnExportToPdf();
}

void RunWellpathMagneticInterferenceCommand(ProjectDocument& doc) {
    bool written = false;
    {
        WaitCursor wait;
        written = RunWellpathMagneticInterference(doc, doc.m_bComputePoles, doc.m_givenPoles);
    }
    // A failed run opens no results window.
    if (written)
        OnWellpathMagneticsResults(doc);
}

void OnBhaSensitivityAnalysis(ProjectDocument& doc, QWidget* parent) {
    CSensitivity_Analysis window(doc, parent);
    RunModal(window);
}
