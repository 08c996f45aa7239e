#pragma once
// "Critical RPM Chart": the project's real-time vibration samples against
// their rotary speeds with the critical speeds of the BHA marked (see
// CriticalRpmChart.h). It changes nothing of the project.

#include <QDialog>

#include <vector>

class ChartWidget;
class ProjectDocument;

class CCriticalRPMChart : public QDialog {
    Q_OBJECT
public:
    CCriticalRPMChart(const ProjectDocument& doc, std::vector<double> criticalRpms, QWidget* parent = nullptr);

    ChartWidget* Chart() const { return m_chart; }

private:
    ChartWidget* m_chart = nullptr;
};
