/*
 * Shows one chart in its own window and builds its settings from the chart widget's pixel size.
 * The constructor builds once after laying out; each later change of window size builds again from
 * the same m_chart.
 */
#include "survey_analysis/gui/CMSAChart.h"

#include "platform/chart/gui/ChartWidget.h"

#include <QResizeEvent>
#include <QVBoxLayout>

CMSAChart::CMSAChart(MsaChart chart, QWidget* owner, bool show) : QDialog(owner), m_chart(std::move(chart)) {
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setWindowTitle("MSA QC Chart");
    setObjectName("msaChart");
    setModal(false);
    m_chartWidget = new ChartWidget(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_chartWidget);
    resize(1280, 800);
    // Gives the chart widget its real size now; otherwise the first build would read the size from
    // before layout.
    layout->activate();
    BuildChart();
    m_bInitialising = false;
    if (show)
        showMaximized();
}

void CMSAChart::BuildChart() {
    const QSize size = m_chartWidget->size();
    m_build = BuildMsaChartSettings(m_chart, size.width(), size.height());
    m_chartWidget->SetSettings(m_build.settings);
}

void CMSAChart::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The ranges follow the window's shape, so a unit keeps one length on both axes.
    if (!m_bInitialising && event->size() != event->oldSize())
        BuildChart();
}
