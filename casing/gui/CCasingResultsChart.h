#pragma once
// "Casing Deign Results": the results of the last Calculate as three charts
// side by side, pressures, forces and design factors, each against the
// measured depth and in the project's units (CasingResultsCharts).

#include <QDialog>

struct CasingResultsCharts;
class ChartWidget;

class CCasingResultsChart : public QDialog {
    Q_OBJECT
public:
    CCasingResultsChart(const CasingResultsCharts& charts, QWidget* parent = nullptr);

    ChartWidget* PressureChart() const { return m_pressure; }
    ChartWidget* ForceChart() const { return m_force; }
    ChartWidget* DesignFactorChart() const { return m_designFactor; }

private:
    ChartWidget* m_pressure = nullptr;
    ChartWidget* m_force = nullptr;
    ChartWidget* m_designFactor = nullptr;
};
