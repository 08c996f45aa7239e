// A chart squeezed beside a window's tables keeps every word of its axis
// titles and its legend: a title too long for its axis gets a smaller font
// and then a second line, a legend too wide for one line below the plot is
// drawn in rows; given room again, the chart shows them as the window set
// them. The same holds for pictures rendered at another size.
#include "platform/chart/gui/ChartWidget.h"

#include "tests/platform/chart/gui/ChartTestPictures.h"

#include <QAbstractAxis>
#include <QApplication>
#include <QChart>
#include <QFontMetricsF>
#include <QLegend>
#include <QValueAxis>
#include <gtest/gtest.h>

#include <string>

namespace {

// A jar chart as the jar window draws it: two value axes with long titles
// and a legend of five entries.
ChartSettings LongTitledChart()
{
    ChartSettings s;
    s.xAxis.title = "Hookload at the Surface while Jarring (klbs)";
    s.yAxis.title = "Pump Open Force at the Jar (klbs)";
    const char* names[] = {"Neutral Point", "Neutral Point - 5 %", "Neutral Point - 10 %", "Neutral Point + 5 %",
                           "Neutral Point + 10 %"};
    ChartColour colour = 0xFFFF0000u;
    for (const char* name : names) {
        ChartSeries series;
        series.name = name;
        series.colour = colour;
        colour = colour == 0xFFFF0000u ? 0xFF0000FFu : 0xFFFF0000u;
        series.x = {0.0, 50.0, 100.0};
        series.y = {0.0, 20.0, 45.0};
        s.series.push_back(series);
    }
    return s;
}

QAbstractAxis* Axis(ChartWidget& chart, Qt::Orientation orientation)
{
    for (QAbstractAxis* axis : chart.Chart()->axes())
        if (axis->orientation() == orientation)
            return axis;
    return nullptr;
}

// The lines a title shows, as plain text.
QStringList TitleLines(const QAbstractAxis* axis)
{
    return axis->titleText().split(QStringLiteral("<br>"));
}

void ExpectWholeTitleAlongItsAxis(ChartWidget& chart, Qt::Orientation orientation, const std::string& title)
{
    const QAbstractAxis* axis = Axis(chart, orientation);
    ASSERT_NE(axis, nullptr);
    const QStringList lines = TitleLines(axis);
    EXPECT_EQ(lines.join(QLatin1Char(' ')).toStdString(), title) << "every word is shown";
    const QRectF plot = chart.PlotArea();
    const double length = orientation == Qt::Vertical ? plot.height() : plot.width();
    for (const QString& line : lines)
        EXPECT_LE(QFontMetricsF(axis->titleFont()).horizontalAdvance(line), length) << line.toStdString();
    EXPECT_GE(axis->titleFont().pointSizeF(), 6.5) << "still readable";
}

TEST(ChartWidgetFitting, ANarrowChartKeepsItsTitlesAndLegendWhole)
{
    const ChartSettings settings = LongTitledChart();
    ShownChart shown(settings, QSize(300, 210));
    ChartWidget& chart = *shown.widget;
    chart.PlaceLegendBelow();
    // The jar window's smaller axis texts, set after the settings.
    for (QAbstractAxis* axis : chart.Chart()->axes()) {
        QFont font = axis->titleFont();
        font.setPointSizeF(7.5);
        axis->setTitleFont(font);
    }
    QApplication::processEvents();

    ExpectWholeTitleAlongItsAxis(chart, Qt::Vertical, settings.yAxis.title);
    ExpectWholeTitleAlongItsAxis(chart, Qt::Horizontal, settings.xAxis.title);
    EXPECT_GE(TitleLines(Axis(chart, Qt::Vertical)).size(), 2) << "too long for one line even at 6.5 pt";
    EXPECT_TRUE(chart.LegendWrapped());
    EXPECT_FALSE(chart.Chart()->legend()->isVisible()) << "Qt's shortened legend gives way to the rows";
    // The rows sit under the axis title, inside the chart.
    const QImage picture = shown.Picture();
    const QRectF plot = chart.PlotArea();
    const QRect below(0, static_cast<int>(plot.bottom()) + 30, picture.width(),
                      picture.height() - static_cast<int>(plot.bottom()) - 30);
    EXPECT_GT(CountPixels(picture, below, Saturated()), 40) << "the coloured markers of the rows";

    // Given room again, the chart shows what the window set.
    chart.resize(1200, 700);
    QApplication::processEvents();
    for (QAbstractAxis* axis : chart.Chart()->axes()) {
        EXPECT_EQ(TitleLines(axis).size(), 1);
        EXPECT_DOUBLE_EQ(axis->titleFont().pointSizeF(), 7.5);
    }
    EXPECT_FALSE(chart.LegendWrapped());
    EXPECT_TRUE(chart.Chart()->legend()->isVisible());
}

TEST(ChartWidgetFitting, APictureOfANarrowChartKeepsItsTitlesWhole)
{
    const ChartSettings settings = LongTitledChart();
    ShownChart shown(settings, QSize(1000, 700));
    ChartWidget& chart = *shown.widget;
    chart.PlaceLegendBelow();
    QApplication::processEvents();
    EXPECT_FALSE(chart.LegendWrapped());
    // A small picture lays the chart out at its size, and the screen gets
    // its own layout back afterwards.
    const QImage picture = chart.RenderImage(QSize(300, 210));
    EXPECT_EQ(picture.size(), QSize(300, 210));
    QApplication::processEvents();
    EXPECT_FALSE(chart.LegendWrapped());
    for (QAbstractAxis* axis : chart.Chart()->axes())
        EXPECT_EQ(TitleLines(axis).size(), 1);
}

} // namespace

namespace {

TEST(ChartWidgetFitting, AShortAxisStepsWiderSoItsNumbersStayReadable)
{
    // Forces of 0 to 70 t: on a tall chart every 10 t is numbered; on an
    // axis about 90 px long eight numbers of a 12 px font would crowd each
    // other (Qt would print "..." for every one), so they step wider.
    ChartSettings settings;
    settings.xAxis.title = "Flow Rate (lpm)";
    settings.yAxis.title = "Force (t)";
    ChartSeries series;
    series.name = "Pump Open Force";
    series.x = {0.0, 2000.0, 4400.0};
    series.y = {0.0, 15.0, 70.0};
    settings.series.push_back(series);
    ShownChart shown(settings, QSize(1000, 700));
    ChartWidget& chart = *shown.widget;
    auto* y = qobject_cast<QValueAxis*>(Axis(chart, Qt::Vertical));
    ASSERT_NE(y, nullptr);
    EXPECT_DOUBLE_EQ(y->tickInterval(), 10.0);

    chart.resize(340, 190);
    QApplication::processEvents();
    const double numbers = (y->max() - y->min()) / y->tickInterval();
    EXPECT_GE(chart.PlotArea().height() / numbers, QFontMetricsF(y->labelsFont()).height())
        << "each number has at least its own height";
    EXPECT_GT(y->tickInterval(), 10.0);

    chart.resize(1000, 700);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(y->tickInterval(), 10.0) << "back to every 10 t with room";
}

} // namespace
