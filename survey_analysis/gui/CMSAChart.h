#pragma once
// "MSA QC Chart": one chart of the multi-station analysis window in a window
// of its own beside it, with equal units on both axes. The multi-station
// window owns it and keeps at most one; closing it only hides it.

#include "survey_analysis/MsaCharts.h"

#include <QDialog>

class ChartWidget;

class CMSAChart : public QDialog {
    Q_OBJECT
public:
    // A separate window belonging to `owner`, built at once at the size it
    // has; shown maximised when `show` is set, else kept hidden.
    CMSAChart(MsaChart chart, QWidget* owner, bool show);

    ChartWidget* Chart() const { return m_chartWidget; }
    const MsaChart& Content() const { return m_chart; }
    const MsaChartBuild& Build() const { return m_build; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildChart();

    MsaChart m_chart;
    MsaChartBuild m_build;
    ChartWidget* m_chartWidget = nullptr;
    bool m_bInitialising = true;
};
