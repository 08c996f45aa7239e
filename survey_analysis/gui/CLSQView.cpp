/*
 * Lays out six chart widgets, then reads the least-squares data file and gives each chart its
 * settings; the widgets come first, so the dialog is complete even when the file cannot be read.
 */
#include "survey_analysis/gui/CLSQView.h"

#include "platform/chart/gui/ChartWidget.h"
#include "survey_analysis/LsqData.h"

#include <QChart>
#include <QGridLayout>
#include <QLegend>
#include <QGroupBox>
#include <QVBoxLayout>

CLSQView::CLSQView(const std::string& file, const std::array<std::string, 6>& results, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle("LSQ View");
    setObjectName("lsqView");
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    auto* grid = new QGridLayout(this);
    for (int k = 0; k < 6; ++k) {
        auto* box = new QGroupBox(this);
        auto* boxLayout = new QVBoxLayout(box);
        m_charts[static_cast<size_t>(k)] = new ChartWidget(box);
        boxLayout->addWidget(m_charts[static_cast<size_t>(k)]);
        // Three to a row: k = 4 lands in row 1, column 1.
        grid->addWidget(box, k / 3, k % 3);
    }
    resize(1260, 780);
    LsqData data;
    if (!ReadLsqDataFile(file, data))
        return; // the boxes stay empty
    // Kept as a member so that Content can tell what each chart was given.
    m_contents = LsqViewCharts(data, results);
    for (size_t k = 0; k < 6; ++k) {
        m_charts[k]->SetSettings(m_contents[k]);
        // The title names the one curve; a legend would only narrow the plot.
        m_charts[k]->Chart()->legend()->setVisible(false);
    }
}
