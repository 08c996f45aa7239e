#pragma once
// "LSQ View": the residual of the least-squares fit against each swept bias
// and scale factor, one chart per magnetometer axis, titled with the value
// the search found.

#include "platform/chart/ChartSettings.h"

#include <QDialog>

#include <array>
#include <string>

class ChartWidget;

class CLSQView : public QDialog {
    Q_OBJECT
public:
    // `results`: the bias X, Y, Z and scale X, Y, Z texts of the window.
    CLSQView(const std::string& file, const std::array<std::string, 6>& results, QWidget* parent = nullptr);

    ChartWidget* Chart(int k) const { return m_charts[static_cast<size_t>(k)]; }
    // What chart k was given to draw.
    const ChartSettings& Content(int k) const { return m_contents[static_cast<size_t>(k)]; }

private:
    std::array<ChartWidget*, 6> m_charts{};
    std::array<ChartSettings, 6> m_contents;
};
