#pragma once
// The cementing results window: a calculated cement job animated step by
// step. Three charts show the job at the step of the slider: the well
// schematic with its fluids (top left), the pumping schedule (bottom left)
// and the ECD profile (right). Play runs the steps on a timer whose speed the
// main keyboard's plus and minus keys change while it plays; the slider
// redraws the charts when it is let go. The window opens maximised and lays
// out its parts itself (CementingResultsLayout.h).

#include "cementing/CementingReports.h"
#include "cementing/CementingResultsState.h"

#include <QDialog>

#include <string>

class ChartWidget;
class QAction;
class QMenuBar;
class QPushButton;
class QLabel;
class QSlider;
class QTimer;

class CCementingResults : public QDialog {
    Q_OBJECT
public:
    CCementingResults(ProjectDocument& doc, std::vector<CementJobStep> steps, std::vector<SurveyStation> stations,
                      std::vector<GradientPoint> fracPoints, QWidget* parent = nullptr,
                      const ChartChannelGenerator& randomChannel = ClockSeededChartChannel);
    ~CCementingResults() override;

    CementingResultsState& State() { return m_state; }
    ChartWidget* SchematicChart() const { return m_schematicChart; }
    ChartWidget* ScheduleChart() const { return m_scheduleChart; }
    ChartWidget* EcdChart() const { return m_ecdChart; }
    QSlider* Slider() const { return m_slider; }
    QPushButton* PlayButton() const { return m_playButton; }
    QTimer* Timer() const { return m_timer; }
    QWidget* Client() const { return m_client; }

    // The user's actions, as the controls and keys run them.
    void OnPlay();
    void OnTimer();
    void OnSliderReleased();
    void OnXAxisStrokes();
    void OnShowFluidLabels();
    void OnAnnularContactTimeChart();
    // File > Print PDF Report, Print Excel Report and Export data.
    void OnPrintPdfReport();
    void OnPrintExcelReport();
    void OnExportData();
    // Writes a chart's picture for the reports at the report size of the
    // chart as shown (ReportChartPictureSize), smaller after a failed write;
    // true when written.
    bool WriteChartPicture(const std::string& path, ChartWidget* chart);
    // All three charts rebuilt at the step shown.
    void Redraw();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildMenus(QMenuBar* menuBar);
    void ApplyLayout(bool opening);
    void ShowPlayIcon();
    void UpdateChecks();
    // The charts as the reports draw their pictures.
    CementingChartPictures ReportPictures();
    ChartWidget* Chart(CementingChart chart) const;

    CementingResultsState m_state;
    bool m_bInitialising = true;
    QWidget* m_client = nullptr;
    ChartWidget* m_schematicChart = nullptr;
    ChartWidget* m_scheduleChart = nullptr;
    ChartWidget* m_ecdChart = nullptr;
    QSlider* m_slider = nullptr;
    QLabel* m_fracNote = nullptr; // where the job's ECD passes the fracture gradient
    QPushButton* m_playButton = nullptr;
    QTimer* m_timer = nullptr;
    QAction* m_xAxisStrokes = nullptr;
    QAction* m_showFluidLabels = nullptr;
};
