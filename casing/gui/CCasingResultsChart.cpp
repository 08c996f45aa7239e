#include "casing/gui/CCasingResultsChart.h"

#include "casing/CasingResultsChart.h"
#include "platform/chart/gui/ChartPens.h"
#include "platform/chart/gui/ChartWidget.h"

#include <QChart>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// The series of a chart as a legend that wraps onto as many lines as the
// names need, each name whole: a line in the series' colour (dashed for a
// dashed series) and the name.
QString ResultsLegendText(const ChartSettings& settings) {
    QStringList items;
    for (const ChartSeries& series : settings.series) {
        const QString colour = ToQColor(series.colour).name();
        const QString line = series.lineStyle == 1 ? QStringLiteral("&#9548;&#9548;") : QStringLiteral("&mdash;&mdash;");
        // Non-breaking blanks keep each entry on one line.
        QString name = QString::fromStdString(series.name).toHtmlEscaped();
        name.replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
        items << QStringLiteral("<b style=\"color:%1\">%2</b>&nbsp;%3").arg(colour, line, name);
    }
    return items.join(QStringLiteral("&nbsp; "));
}

} // namespace

CCasingResultsChart::CCasingResultsChart(const CasingResultsCharts& charts, QWidget* parent) : QDialog(parent) {
    setWindowTitle("Casing Deign Results");
    setObjectName("casingResults");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    auto chart = [&](const ChartSettings& settings, const char* name) {
        auto* column = new QVBoxLayout;
        auto* widget = new ChartWidget(this);
        widget->setObjectName(name);
        widget->setMinimumWidth(260);
        widget->SetSettings(settings);
        // The chart's own legend would cut the long names short in a third
        // of the screen: the names wrap below the chart instead.
        widget->Chart()->legend()->setVisible(false);
        auto* legend = new QLabel(ResultsLegendText(settings), this);
        legend->setObjectName(QString::fromLatin1(name) + "Legend");
        legend->setWordWrap(true);
        legend->setTextFormat(Qt::RichText);
        column->addWidget(widget, 1);
        column->addWidget(legend);
        layout->addLayout(column, 1);
        return widget;
    };
    m_pressure = chart(charts.pressure, "pressureChart");
    m_force = chart(charts.force, "forceChart");
    m_designFactor = chart(charts.designFactor, "designFactorChart");
    // Most of the screen: three charts need the width.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 800);
    resize(area.width() * 9 / 10, area.height() * 9 / 10);
}
