#pragma once
// "BHA Analysis and SAG Results": the deflected shape and the slope of the
// BHA along the assembly for the last case of a SAG run, the survey sensor
// marked on both, and the table of the SAG results file. The menu exports the
// table, edits the project's real-time vibration data and shows the critical
// RPM chart. In image-only mode the window only renders both charts into the
// reports' picture file.

#include "platform/grid/GridModel.h"
#include "survey_analysis/BhaSagCorrection.h"

#include <QDialog>

class ChartWidget;
class GridWidget;
class ProjectDocument;
class QAction;
class QGroupBox;
class QLabel;

class CSagResultsTable : public QDialog {
    Q_OBJECT
public:
    CSagResultsTable(ProjectDocument& doc, const SagResultsContent& content, QWidget* parent = nullptr);

    GridWidget* Grid() const { return m_gridWidget; }
    QLabel* NoteLabel() const { return m_note; }
    const GridModel& GridData() const { return m_grid; }
    ChartWidget* DeflectionChart() const { return m_deflectionChart; }
    ChartWidget* SlopeChart() const { return m_slopeChart; }
    QAction* ExportAction() const { return m_export; }
    QAction* ExportToPdfAction() const { return m_exportToPdf; }
    QAction* ExitAction() const { return m_exit; }
    QAction* VibrationDataAction() const { return m_vibrationData; }
    QAction* CriticalRpmAction() const { return m_criticalRpm; }

    // 1: the window only renders the reports' chart picture; File > Export to
    // PDF then ends after the picture.
    int m_bImageOnly = 0;

    // Both charts with their frames, from the top of the window's client area
    // to 3 pixels below the slope chart, into the picture file; false when it
    // cannot be written.
    bool WriteChartPicture();
    // File > Export to PDF: the picture, then (unless image-only) the
    // one-page PDF at a path the user chooses, opened with the desktop; the
    // picture is deleted afterwards. True when the picture (image-only) or
    // the PDF was written.
    bool OnExportToPdf();

    void OnExport();
    void OnRealTimeVibrationData();
    void OnCriticalRpmChart();

private:
    ProjectDocument& m_doc;
    SagResultsContent m_content;
    GridModel m_grid{2, kSagResultsCells};
    QWidget* m_client = nullptr;
    QLabel* m_note = nullptr;
    QGroupBox* m_slopeGroup = nullptr;
    ChartWidget* m_deflectionChart = nullptr;
    ChartWidget* m_slopeChart = nullptr;
    GridWidget* m_gridWidget = nullptr;
    QAction* m_exportToPdf = nullptr;
    QAction* m_export = nullptr;
    QAction* m_exit = nullptr;
    QAction* m_vibrationData = nullptr;
    QAction* m_criticalRpm = nullptr;
};
