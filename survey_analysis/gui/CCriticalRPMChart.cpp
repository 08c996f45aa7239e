/*
 * Fills a dialog with a single chart, whose settings CriticalRpmChartSettings builds once, in the
 * constructor, from the project's vibration samples and the critical speeds passed in; the project
 * itself is only read.
 */
#include "survey_analysis/gui/CCriticalRPMChart.h"

#include "document/ProjectDocument.h"
#include "platform/chart/gui/ChartWidget.h"
#include "survey_analysis/CriticalRpmChart.h"

#include <QVBoxLayout>

CCriticalRPMChart::CCriticalRPMChart(const ProjectDocument& doc, std::vector<double> criticalRpms, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle("Critical RPM Chart");
    setObjectName("criticalRpmChart");
    m_chart = new ChartWidget(this);
    m_chart->setObjectName("chart");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_chart);
    m_chart->SetSettings(CriticalRpmChartSettings(doc.m_vibrationSamples, criticalRpms));
    resize(940, 570);
}
