/*
 * Shows a chart in a Qt chart view and handles zooming, dragging, rendering and saving pictures.
 * One copy of the settings drives it: Rebuild turns it into legend entries, axes and colours,
 * picks the two ranges and ends in ApplyRanges, which sets up the axes, hands settings and ranges
 * to the drawn layers and calls FitTexts. Zooming changes the ranges and goes through ApplyRanges;
 * annotation edits refresh the overlay alone. FitTexts also runs when the plot area changes, so it
 * guards against re-entry. Pictures are drawn by resizing the live chart and then restoring it.
 */
#include "platform/chart/gui/ChartWidget.h"

#include "base/FileSave.h"
#include "platform/chart/ChartLineStyles.h"
#include "platform/chart/ChartPicturePng.h"
#include "platform/chart/gui/ChartCustomizeDialog.h"
#include "platform/chart/gui/ChartExportDialog.h"
#include "platform/chart/gui/ChartLegendItem.h"
#include "platform/chart/gui/ChartOverlayItem.h"
#include "platform/chart/gui/ChartPens.h"
#include "platform/chart/gui/ChartSeriesItem.h"
#include "platform/ui/gui/RunModal.h"
#include "platform/ui/UserInterface.h"

#include <QAbstractAxis>
#include <QBuffer>
#include <QByteArray>
#include <QChart>
#include <QChartView>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QStringList>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QImage>
#include <QLegend>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPaintDevice>
#include <QPainter>
#include <QRubberBand>
#include <QScatterSeries>
#include <QValueAxis>
#include <QVBoxLayout>
#include <QXYSeries>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr double kScreenDpi = 96.0;
constexpr int kLargestPicture = 20000;
constexpr int kSmallestZoomBox = 5; // pixels; a smaller drag is a click
// An axis title is not made smaller than this to fit its axis (points); it
// takes a second line instead.
constexpr double kSmallestTitlePoints = 6.5;
// Room kept free at the ends of an axis beside its title (pixels).
constexpr double kTitleClearance = 6.0;

// The point size that makes `width` pixels of text fit `room`, in quarter
// points, not below the smallest.
double FittedPoints(double wanted, double width, double room)
{
    if (width <= room || width <= 0.0)
        return wanted;
    // Rounding goes down so that the text does not outgrow the room again: 9 points, 200 pixels
    // wide in a room of 160, gives 7.2 and becomes 7.0. At the smallest size the text may still be
    // too wide, which the caller has to check.
    return std::max(kSmallestTitlePoints, std::floor(wanted * room / width * 4.0) / 4.0);
}

// `title` broken at blanks into lines no longer than `room` (a word longer
// than that keeps a line of its own).
QStringList WrappedLines(const QString& title, const QFontMetricsF& metrics, double room)
{
    QStringList lines;
    for (const QString& word : title.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The joined line is measured with its blank. A title of blanks alone gives an empty list.
        if (!lines.isEmpty() && metrics.horizontalAdvance(lines.back() + QLatin1Char(' ') + word) <= room)
            lines.back() += QLatin1Char(' ') + word;
        else
            lines.push_back(word);
    }
    return lines;
}

QScatterSeries::MarkerShape ScatterShape(int markerCode)
{
    switch (ChartMarkerOf(markerCode).shape) {
    case ChartMarkerShape::Square: return QScatterSeries::MarkerShapeRectangle;
    case ChartMarkerShape::Triangle: return QScatterSeries::MarkerShapeTriangle;
    case ChartMarkerShape::Diamond: return QScatterSeries::MarkerShapeRotatedRectangle;
    case ChartMarkerShape::Star: return QScatterSeries::MarkerShapeStar;
    // Dot, Plus and Cross end up here with Circle, so their legend entry is a circle although the
    // plot shows their own shape.
    default: return QScatterSeries::MarkerShapeCircle;
    }
}

// A range too narrow for its numbers (a deep zoom) cannot be drawn in doubles.
bool DrawableRange(ChartRange range)
{
    // The width is judged against the larger end: 1000 to 1000.0000005 is 5e-7 wide, below the
    // limit of about 1e-6, and is refused. A reversed or empty range fails the same test.
    const double magnitude = std::max({std::fabs(range.min), std::fabs(range.max), 1e-300});
    return std::isfinite(range.min) && std::isfinite(range.max) && range.max - range.min > magnitude * 1e-9;
}

QString LabelFormat(double step)
{
    // A step of 0.05 has -log10 of about 1.3 and gets two decimals, "%.2f". The 1e-9 keeps a step
    // such as 0.01 at two decimals when the logarithm comes out a hair above 2.
    const int decimals = step >= 1.0 ? 0 : std::min(10, static_cast<int>(std::ceil(-std::log10(step) - 1e-9)));
    return QStringLiteral("%.%1f").arg(decimals);
}

} // namespace

ChartWidget::ChartWidget(QWidget* parent) : QWidget(parent)
{
    m_chart = new QChart;
    m_chart->setAnimationOptions(QChart::NoAnimation);
    m_chart->setBackgroundRoundness(0);
    // The background reaches the widget's edges instead of leaving a grey frame.
    m_chart->layout()->setContentsMargins(0, 0, 0, 0);
    m_chart->legend()->setAlignment(Qt::AlignRight);
    // The view puts the chart into its own scene, which then owns it, so the chart goes away with
    // the view.
    m_view = new QChartView(m_chart, this);
    m_view->setRenderHint(QPainter::Antialiasing, true);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setRubberBand(QChartView::NoRubberBand);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);

    m_xAxis = new QValueAxis;
    m_yAxis = new QValueAxis;
    m_chart->addAxis(m_xAxis, Qt::AlignBottom);
    m_chart->addAxis(m_yAxis, Qt::AlignLeft);
    // These axes and the secondary scale are made once and start off the chart with the widget as
    // parent. Rebuild puts them on the chart or takes them off as the settings ask, so the same
    // pointers can serve as keys in the step and title tables.
    for (int k = 0; k < kChartExtraYAxes; ++k)
        m_extraYAxes.push_back(new QValueAxis(this));
    m_secondaryAxis = new QValueAxis(this);
    m_seriesItem = new ChartSeriesItem(m_chart);
    m_overlay = new ChartOverlayItem(m_chart);
    m_legendItem = new ChartLegendItem(m_chart);
    // Qt can lay the chart out again without a call from here, for instance when the window is
    // resized. The texts then need fitting to the new plot, and the drawn layers need repainting
    // because their mapping has moved.
    connect(m_chart, &QChart::plotAreaChanged, this, [this] {
        FitTexts();
        m_seriesItem->Refresh();
        m_overlay->Refresh();
    });

    // Without tracking, mouse moves would arrive only while a button is held, and mouseMoved would
    // not follow a free pointer.
    m_view->viewport()->setMouseTracking(true);
    m_view->viewport()->installEventFilter(this);
    m_rubberBand = new QRubberBand(QRubberBand::Rectangle, m_view->viewport());
    // This uses the axes, the drawn layers and the legend item, so it has to follow their
    // creation.
    Rebuild();
}

ChartWidget::~ChartWidget() = default;

void ChartWidget::SetSettings(const ChartSettings& settings)
{
    m_settings = settings;
    Rebuild();
}

ChartSettings ChartWidget::Settings() const
{
    // The copy carries the ranges now on show, zoom included, while m_settings keeps the limits it
    // was given. The autoRange flags are copied unchanged.
    ChartSettings shown = m_settings;
    shown.xAxis.min = m_xRange.min;
    shown.xAxis.max = m_xRange.max;
    shown.yAxis.min = m_yRange.min;
    shown.yAxis.max = m_yRange.max;
    return shown;
}

void ChartWidget::Reset() { SetSettings(ChartSettings{}); }

void ChartWidget::Rebuild()
{
    // The old legend entries are deleted here and made anew below. The zoom history goes too,
    // because its ranges belong to the settings that were shown before.
    m_chart->removeAllSeries();
    m_zoomHistory.clear();

    const QColor text = ToQColor(EffectiveTextColour(m_settings));
    const QColor axes = ToQColor(EffectiveAxesColour(m_settings));
    m_chart->setBackgroundBrush(ToQColor(EffectiveBackgroundColour(m_settings)));
    m_chart->setBackgroundPen(Qt::NoPen);
    QFont titleFont = m_chart->font();
    titleFont.setPointSizeF(12.0);
    titleFont.setBold(true);
    m_chart->setTitleFont(titleFont);
    m_chart->setTitleBrush(text);
    // The subtitle as a smaller second line of the title (the first line
    // left out when there is no main title).
    QString title = QString::fromStdString(m_settings.title).toHtmlEscaped();
    if (!m_settings.subtitle.empty())
        title += (title.isEmpty() ? QString() : QStringLiteral("<br>")) +
                 QStringLiteral("<span style=\"font-size:9pt; font-weight:normal\">") +
                 QString::fromStdString(m_settings.subtitle).toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")) +
                 QStringLiteral("</span>");
    // Both texts were escaped before the markup was put around them, so an angle bracket in a
    // title shows as typed, while line breaks in the subtitle still work.
    m_chart->setTitle(title);
    m_chart->legend()->setLabelColor(text);
    m_chart->legend()->setVisible(!m_settings.series.empty());

    // One empty Qt series per shown series gives its legend entry; the
    // series item draws the points.
    for (const ChartSeries& series : m_settings.series) {
        if (!series.shown)
            continue;
        QXYSeries* legendEntry = nullptr;
        if (series.markersOnly) {
            auto* scatter = new QScatterSeries;
            m_chart->addSeries(scatter);
            scatter->setMarkerShape(ScatterShape(series.markerCode));
            scatter->setMarkerSize(8.0);
            scatter->setBorderColor(ToQColor(series.colour));
            scatter->setColor(IsFilledChartMarker(series.markerCode) ? ToQColor(series.colour) : QColor(Qt::transparent));
            legendEntry = scatter;
        } else {
            auto* line = new QLineSeries;
            m_chart->addSeries(line);
            line->setPen(ChartLinePen(series.lineStyle, series.colour));
            legendEntry = line;
        }
        legendEntry->setName(QString::fromStdString(series.name));
        // Qt attaches an axis only to a series that is already on the chart, hence addSeries
        // before this.
        legendEntry->attachAxis(m_xAxis);
        legendEntry->attachAxis(m_yAxis);
    }

    // Further Y axes right of the plot and the secondary scale above it are
    // on the chart only while the settings have them.
    for (std::size_t k = 0; k < m_extraYAxes.size(); ++k) {
        QValueAxis* axis = m_extraYAxes[k];
        const bool wanted = k < m_settings.extraYAxes.size();
        // Rebuild runs many times over the same axis objects, so the chart is asked what it holds;
        // Qt refuses with a warning to add an axis twice.
        const bool present = m_chart->axes().contains(axis);
        if (wanted && !present)
            m_chart->addAxis(axis, Qt::AlignRight);
        else if (!wanted && present)
            m_chart->removeAxis(axis);
    }
    const bool secondaryPresent = m_chart->axes().contains(m_secondaryAxis);
    if (m_settings.secondaryScale.shown && !secondaryPresent)
        m_chart->addAxis(m_secondaryAxis, Qt::AlignTop);
    else if (!m_settings.secondaryScale.shown && secondaryPresent)
        m_chart->removeAxis(m_secondaryAxis);

    for (QValueAxis* axis : {m_xAxis, m_yAxis}) {
        axis->setLinePenColor(axes);
        axis->setLabelsColor(text);
        axis->setTitleBrush(text);
        axis->setGridLineColor(QColor(200, 200, 200));
        axis->setMinorGridLineVisible(false);
        axis->setGridLineVisible(m_settings.gridMode == kChartGridLinesOn);
    }
    // Axis 0 takes its own colour too when it has one.
    if (m_settings.yAxis.colour != kChartColourNotSet) {
        const QColor own = ToQColor(m_settings.yAxis.colour);
        m_yAxis->setLinePenColor(own);
        m_yAxis->setLabelsColor(own);
        m_yAxis->setTitleBrush(own);
    }
    // Both limits count: the settings may list fewer axes than the widget has, and entries beyond
    // the widget's own number are passed over.
    for (std::size_t k = 0; k < m_extraYAxes.size() && k < m_settings.extraYAxes.size(); ++k) {
        const ChartColour own = m_settings.extraYAxes[k].colour;
        const QColor colour = own == kChartColourNotSet ? text : ToQColor(own);
        m_extraYAxes[k]->setLinePenColor(colour);
        m_extraYAxes[k]->setLabelsColor(colour);
        m_extraYAxes[k]->setTitleBrush(colour);
        m_extraYAxes[k]->setGridLineVisible(false);
        m_extraYAxes[k]->setMinorGridLineVisible(false);
    }
    {
        const QColor colour = ToQColor(m_settings.secondaryScale.colour);
        m_secondaryAxis->setLinePenColor(colour);
        m_secondaryAxis->setLabelsColor(colour);
        m_secondaryAxis->setTitleBrush(colour);
        m_secondaryAxis->setGridLineVisible(false);
        m_secondaryAxis->setMinorGridLineVisible(false);
    }

    // A fixed range is taken when its ends are in order and its width can be drawn. The test of
    // the difference catches ends that are finite but too far apart, such as -1.7e308 and 1.7e308,
    // whose width overflows to infinity. In the other cases the range comes from the data.
    auto fixedOrAutomatic = [this](const ChartAxisSettings& axis, bool xAxis) {
        if (!axis.autoRange && axis.min < axis.max && DrawableRange({axis.min, axis.max}) &&
            std::isfinite(axis.max - axis.min))
            return ChartRange{axis.min, axis.max};
        return AutomaticAxisRange(xAxis);
    };
    m_xRange = fixedOrAutomatic(m_settings.xAxis, true);
    m_yRange = fixedOrAutomatic(m_settings.yAxis, false);
    ApplyRanges();
}

ChartRange ChartWidget::AutomaticAxisRange(bool xAxis) const
{
    const ChartDataExtents extents = DataExtentsOfShownSeries(m_settings);
    const ChartAxisSettings& axis = xAxis ? m_settings.xAxis : m_settings.yAxis;
    const double min = xAxis ? extents.xMin : extents.yMin;
    const double max = xAxis ? extents.xMax : extents.yMax;
    const ChartRange shownData = ShownRange(min, max, axis.inverted);
    const ChartRange shown = AutomaticRange(extents.found, shownData.min, shownData.max);
    // On an inverted axis the range is chosen for the numbers as shown and then turned back by
    // negating and swapping the ends: 2 to 8 returns as -8 to -2. Adding 0.0 turns a negative zero
    // into a plain one.
    return axis.inverted ? ChartRange{-shown.max + 0.0, -shown.min + 0.0} : shown;
}

void ChartWidget::ConfigureAxis(QValueAxis* axis, const ChartAxisSettings& settings, ChartRange range)
{
    // The range arrives in the units of the mapping, which for an inverted axis are the negated
    // ones of AutomaticAxisRange. The axis gets the numbers to be read, and setReverse makes them
    // run the other way.
    ChartRange shown = ShownRange(range.min, range.max, settings.inverted);
    shown.min += 0.0; // no "-0" at the end of an axis
    shown.max += 0.0;
    axis->setTitleText(QString::fromStdString(settings.title));
    axis->setReverse(settings.inverted);
    // The ticks of the old range must not meet the new one: a step made for
    // tiny values would put millions of ticks across a wide range. A few
    // fixed ticks hold while the range changes.
    axis->setTickType(QValueAxis::TicksFixed);
    axis->setTickCount(5);
    axis->setRange(shown.min, shown.max);
    const double span = shown.max - shown.min;
    const double step = NiceTickStep(span);
    const double magnitude = std::max(std::fabs(shown.min), std::fabs(shown.max));
    // Ticks on whole steps from 0, unless the range is so wide or so narrow
    // for its numbers that stepping from tick to tick would not advance;
    // then a fixed count of ticks between the ends.
    m_rangeSteps[axis] = 0.0;
    // Around 1,000,000 a step of 0.0001 is below the limit of 0.001, so such an axis gets five
    // fixed ticks. The limit of 50 steps bounds the number of ticks to be laid out.
    if (std::isfinite(span) && span > 0.0 && step >= magnitude * 1e-9 && span / step <= 50.0) {
        // FitAxisTicks starts from this step and may widen it. The 0 stored above tells it to
        // leave an axis with fixed ticks alone.
        m_rangeSteps[axis] = step;
        axis->setTickType(QValueAxis::TicksDynamic);
        axis->setTickAnchor(0.0);
        axis->setTickInterval(step);
        axis->setLabelFormat(LabelFormat(step));
    } else {
        axis->setTickType(QValueAxis::TicksFixed);
        axis->setTickCount(5);
        axis->setLabelFormat(QStringLiteral("%.6g"));
    }
}

void ChartWidget::ApplyRanges()
{
    ConfigureAxis(m_xAxis, m_settings.xAxis, m_xRange);
    ConfigureAxis(m_yAxis, m_settings.yAxis, m_yRange);
    for (std::size_t k = 0; k < m_extraYAxes.size() && k < m_settings.extraYAxes.size(); ++k) {
        const ChartAxisSettings& extra = m_settings.extraYAxes[k];
        // The range comes from this axis's own settings, so a zoom changes axis 0 and leaves the
        // further axes as they are.
        ConfigureAxis(m_extraYAxes[k], extra, ExtraYAxisRange(extra));
    }
    // The secondary scale is derived from the X range on show and therefore follows a zoom.
    if (m_settings.secondaryScale.shown) {
        ChartAxisSettings secondary;
        secondary.title = m_settings.secondaryScale.title;
        ConfigureAxis(m_secondaryAxis, secondary, SecondaryScaleRange(m_settings.secondaryScale, m_xRange));
    }
    // The layers keep a pointer to the member, not a copy. Later edits of m_settings need no new
    // SetContent, just a Refresh, as long as the ranges stay the same.
    m_seriesItem->SetContent(&m_settings, m_xRange, m_yRange);
    m_overlay->SetContent(&m_settings, m_xRange, m_yRange);
    // New ranges bring number labels of another width and fresh, unwrapped titles, so the fitting
    // comes after the axes are configured.
    FitTexts();
}

// The title is read from the settings because the text on the axis itself may already hold line
// breaks and escaped characters from an earlier fitting.
std::string ChartWidget::AxisTitle(const QAbstractAxis* axis) const
{
    if (axis == m_xAxis)
        return m_settings.xAxis.title;
    if (axis == m_yAxis)
        return m_settings.yAxis.title;
    if (axis == m_secondaryAxis)
        return m_settings.secondaryScale.title;
    for (std::size_t k = 0; k < m_extraYAxes.size() && k < m_settings.extraYAxes.size(); ++k)
        if (axis == m_extraYAxes[k])
            return m_settings.extraYAxes[k].title;
    return {};
}

void ChartWidget::FitTexts()
{
    // The steps below change the layout, which fires plotAreaChanged and leads back here; the flag
    // ends that loop. A chart without a size has nothing to measure.
    if (m_fitting || m_chart->size().isEmpty())
        return;
    m_fitting = true;
    const QMargins margins = m_chart->margins();
    // Margins that differ from the last ones set here were changed by the window and become the
    // wanted ones. Without this check the legend's band would pile up: a bottom margin of 10 with
    // a band of 40 becomes 50, and the next fitting would make it 90.
    if (!m_marginsKnown || margins != m_lastSetMargins) {
        m_wantedMargins = margins;
        m_marginsKnown = true;
    }
    // Each step measures the plot left by the one before, so the layout is activated in between.
    // The legend comes first because its band takes height from the plot, then the titles, then
    // the ticks, which need the final axis length.
    FitLegend();
    m_chart->layout()->activate();
    FitAxisTitles();
    m_chart->layout()->activate();
    FitAxisTicks();
    m_chart->layout()->activate();
    // The rows of a wrapped legend sit in the band kept free under the axes.
    if (m_legendWrapped) {
        const double width = m_chart->size().width() - m_wantedMargins.left() - m_wantedMargins.right();
        // FitLegend reserved the rows' height plus 4 pixels, so the 2 subtracted below leaves a
        // small gap both under and over the rows.
        const double height = m_legendItem->HeightFor(width);
        m_legendItem->Place(QRectF(m_wantedMargins.left(),
                                   m_chart->size().height() - m_wantedMargins.bottom() - height - 2.0, width, height));
    }
    m_fitting = false;
}

void ChartWidget::FitLegend()
{
    QLegend* legend = m_chart->legend();
    std::vector<ChartLegendEntry> entries;
    for (const ChartSeries& series : m_settings.series)
        if (series.shown)
            entries.push_back({QString::fromStdString(series.name), series.colour});
    // Only a legend placed below the plot and not hidden by the window wraps.
    const bool managed = m_legendBelow && !entries.empty() && (legend->isVisible() || m_legendWrapped);
    bool wrap = false;
    double rowsHeight = 0.0;
    // While the wrapped rows stand in for it, Qt's legend is invisible because this method hid it.
    // The m_legendWrapped part of the condition tells that case from a legend hidden by the
    // window.
    if (managed) {
        const double width = m_chart->size().width() - m_wantedMargins.left() - m_wantedMargins.right();
        // Qt's legend puts a marker, its padding and the label side by side
        // for every entry and shortens every label once they pass the width.
        const QFontMetricsF metrics(legend->font());
        // Five names of 60 pixels in a font 12 pixels high need 20 + 5 * (60 + 12 + 16) = 460
        // pixels, so they wrap in a width of 400 and stay on one line in 500.
        double oneLine = 20.0;
        for (const ChartLegendEntry& entry : entries)
            oneLine += metrics.horizontalAdvance(entry.name) + metrics.height() + 16.0;
        wrap = oneLine > width;
        if (wrap) {
            m_legendItem->SetEntries(entries, legend->font(), EffectiveTextColour(m_settings));
            rowsHeight = m_legendItem->HeightFor(width);
        }
    }
    QMargins margins = m_wantedMargins;
    if (wrap) {
        margins.setBottom(margins.bottom() + static_cast<int>(std::ceil(rowsHeight)) + 4);
        legend->setVisible(false);
    } else {
        // Qt's legend is shown again only when this method had hidden it, so a legend switched off
        // by the window stays off.
        if (m_legendWrapped)
            legend->setVisible(true);
        m_legendItem->Place(QRectF());
    }
    m_legendWrapped = wrap;
    // Unchanged margins are not set again, which spares a needless new layout. The value is
    // remembered either way for the comparison in FitTexts.
    if (margins != m_chart->margins())
        m_chart->setMargins(margins);
    m_lastSetMargins = margins;
}

void ChartWidget::FitAxisTicks()
{
    // Qt shortens every number of an axis to "..." once the numbers stand
    // closer than their own height (or width, along the bottom): on a short
    // axis the ticks step wider instead.
    const QRectF plot = m_chart->plotArea();
    for (QAbstractAxis* abstract : m_chart->axes()) {
        auto* axis = qobject_cast<QValueAxis*>(abstract);
        const auto found = m_rangeSteps.find(abstract);
        if (!axis || found == m_rangeSteps.end() || !(found->second > 0.0))
            continue;
        const double span = axis->max() - axis->min();
        const QFontMetricsF metrics(axis->labelsFont());
        const bool vertical = axis->orientation() == Qt::Vertical;
        double label = metrics.height() * 1.4;
        if (!vertical) {
            // Along the bottom the numbers stand side by side, so their width counts. The two ends
            // are measured in the current format and the wider one stands for the labels, with a
            // text height as the gap.
            const QString format = axis->labelFormat();
            const double widest = std::max(metrics.horizontalAdvance(QString::asprintf(qPrintable(format), axis->min())),
                                           metrics.horizontalAdvance(QString::asprintf(qPrintable(format), axis->max())));
            label = widest + metrics.height();
        }
        const double length = vertical ? plot.height() : plot.width();
        if (!(span > 0.0) || !(label > 0.0) || !(length > 0.0))
            continue;
        // A vertical axis 120 pixels long with text 14 pixels high needs 19.6 pixels a label,
        // which leaves room for 6.
        const int room = std::max(1, static_cast<int>(length / label));
        // The step of the range is the lower bound, not the interval now on the axis. When the
        // chart grows again, the ticks can therefore go back to their finer spacing.
        const double step = std::max(found->second, NiceTickStep(span, room));
        if (std::fabs(step - axis->tickInterval()) > step * 1e-9) {
            axis->setTickInterval(step);
            axis->setLabelFormat(LabelFormat(step));
        }
    }
}

void ChartWidget::FitAxisTitles()
{
    const QRectF plot = m_chart->plotArea();
    for (QAbstractAxis* axis : m_chart->axes()) {
        const QString title = QString::fromStdString(AxisTitle(axis));
        TitleFit& fit = m_titleFits[axis];
        // A font set by the window since the last fitting is the one it wants.
        if (axis->titleFont() != fit.lastSet)
            fit.wanted = axis->titleFont();
        // Each fitting starts from the wanted font and the plain title, so a title shrunk or
        // wrapped on a small chart recovers on a larger one.
        QFont font = fit.wanted;
        QString shown = title;
        const double room = (axis->orientation() == Qt::Vertical ? plot.height() : plot.width()) - kTitleClearance;
        if (!title.isEmpty() && room > 0.0) {
            // A font sized in pixels reports no point size (-1), and 9 points are assumed for it.
            const double wanted = fit.wanted.pointSizeF() > 0.0 ? fit.wanted.pointSizeF() : 9.0;
            font.setPointSizeF(FittedPoints(wanted, QFontMetricsF(fit.wanted).horizontalAdvance(title), room));
            if (QFontMetricsF(font).horizontalAdvance(title) > room) {
                // Still too long at the smallest size: lines broken at the
                // blanks, two in the window's own size, or as many as it
                // takes in the smallest.
                font = fit.wanted;
                QStringList lines = WrappedLines(title, QFontMetricsF(font), room);
                if (lines.size() > 2) {
                    font.setPointSizeF(kSmallestTitlePoints);
                    lines = WrappedLines(title, QFontMetricsF(font), room);
                }
                // Escaping waits until the lines are broken, because the measuring must see the
                // plain text and not its longer escaped form.
                for (QString& line : lines)
                    line = line.toHtmlEscaped();
                shown = lines.join(QStringLiteral("<br>"));
            }
        }
        if (font != axis->titleFont())
            axis->setTitleFont(font);
        // The font is read back from the axis, so the next comparison is with what the axis itself
        // reports.
        fit.lastSet = axis->titleFont();
        if (axis->titleText() != shown)
            axis->setTitleText(shown);
    }
}

void ChartWidget::SetGridMode(int gridMode)
{
    // The grid is switched directly on the two main axes. Going through Rebuild would drop the
    // zoom and its history.
    m_settings.gridMode = gridMode;
    for (QValueAxis* axis : {m_xAxis, m_yAxis})
        axis->setGridLineVisible(gridMode == kChartGridLinesOn);
}

void ChartWidget::SetDisplaySettings(const ChartDisplaySettings& display)
{
    m_settings.display = display;
    m_overlay->Refresh();
}

void ChartWidget::MoveAnnotation(int index, double x, double y)
{
    if (index < 0 || index >= AnnotationCount())
        return;
    // The overlay reads the same settings, so changing the entry and refreshing is enough. The
    // ranges and the zoom history stay, unlike after SetSettings.
    m_settings.annotations[index].x = x;
    m_settings.annotations[index].y = y;
    m_overlay->Refresh();
}

void ChartWidget::SetAnnotationText(int index, const std::string& text)
{
    if (index < 0 || index >= AnnotationCount())
        return;
    m_settings.annotations[index].text = text;
    m_overlay->Refresh();
}

const ChartAnnotation* ChartWidget::Annotation(int index) const
{
    // The pointer leads into the widget's own list and holds until the settings are replaced, as
    // SetSettings and the customize dialog do.
    return index >= 0 && index < AnnotationCount() ? &m_settings.annotations[static_cast<size_t>(index)] : nullptr;
}

void ChartWidget::SetTable(const ChartTableAnnotation& table)
{
    m_settings.table = table;
    m_overlay->Refresh();
}

void ChartWidget::SetAnnotationColour(int index, ChartColour colour)
{
    if (index < 0 || index >= AnnotationCount())
        return;
    m_settings.annotations[index].colour = colour;
    m_overlay->Refresh();
}

QPointF ChartWidget::ChartToWidget(QPointF chartPos) const
{
    // The way leads from the chart to the scene, through the view's transform to the viewport, and
    // from there to this widget. WidgetToChart takes the same steps backwards.
    const QPointF viewportPos = m_view->viewportTransform().map(m_chart->mapToScene(chartPos));
    return m_view->viewport()->mapTo(this, viewportPos);
}

QPointF ChartWidget::WidgetToChart(QPointF widgetPos) const
{
    const QPointF viewportPos = m_view->viewport()->mapFrom(this, widgetPos);
    return m_chart->mapFromScene(m_view->viewportTransform().inverted().map(viewportPos));
}

ChartPoint ChartWidget::PixelToData(QPointF widgetPos) const
{
    const QPointF chartPos = WidgetToChart(widgetPos);
    return m_overlay->Mapping().ToData(chartPos.x(), chartPos.y());
}

QPointF ChartWidget::DataToPixel(double x, double y) const
{
    const ChartPoint chartPos = m_overlay->Mapping().ToPixel(x, y);
    return ChartToWidget(QPointF(chartPos.x, chartPos.y));
}

QRectF ChartWidget::PlotArea() const
{
    const QRectF area = m_chart->plotArea();
    return QRectF(ChartToWidget(area.topLeft()), ChartToWidget(area.bottomRight()));
}

void ChartWidget::ZoomTo(ChartRange x, ChartRange y)
{
    if (!DrawableRange(x) || !DrawableRange(y))
        return;
    // The ranges still on show are saved before they are overwritten. A refused zoom has returned
    // by now and so leaves no step to undo.
    m_zoomHistory.emplace_back(m_xRange, m_yRange);
    m_xRange = x;
    m_yRange = y;
    ApplyRanges();
    emit zoomed(x.min, x.max, y.min, y.max);
}

bool ChartWidget::UndoZoom()
{
    if (m_zoomHistory.empty())
        return false;
    std::tie(m_xRange, m_yRange) = m_zoomHistory.back();
    m_zoomHistory.pop_back();
    ApplyRanges();
    emit zoomUndone();
    return true;
}

void ChartWidget::ResetZoom(ChartRange x, ChartRange y)
{
    if (!DrawableRange(x) || !DrawableRange(y))
        return;
    // The given ranges become the new starting point: there is nothing to undo afterwards, and no
    // zoom signal is sent.
    m_zoomHistory.clear();
    m_xRange = x;
    m_yRange = y;
    ApplyRanges();
}

// The viewport receives the mouse events before the view does, so they are caught here. Presses,
// moves and releases are answered with true, which keeps Qt's own chart view from acting on them;
// other events pass through.
bool ChartWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_view->viewport())
        return QWidget::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick)
        return QWidget::eventFilter(watched, event);

    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPointF widgetPos = m_view->viewport()->mapTo(this, mouse->position());
    const QPointF chartPos = WidgetToChart(widgetPos);
    const ChartPoint data = PixelToData(widgetPos);

    // Qt sends a double click in place of the second press, so it is treated as one; otherwise the
    // second click of a quick pair would have no press to go with its release.
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        if (mouse->button() == Qt::RightButton) {
            UndoZoom();
            return true;
        }
        if (mouse->button() != Qt::LeftButton)
            return true;
        m_pressPos = widgetPos;
        m_banding = false;
        // The table is tested first, so where it covers an annotation the press takes hold of the
        // table.
        const QRectF table = m_overlay->TableRect();
        if (!table.isEmpty() && table.contains(chartPos)) {
            m_press = Press::Table;
            // The offset keeps the table from jumping to the pointer: grabbed at (110, 60) with
            // its corner at (100, 50), it is held at (10, 10), and a move to (150, 90) puts the
            // corner at (140, 80).
            m_tableGrabOffset = chartPos - table.topLeft();
            return true;
        }
        const int index = m_overlay->AnnotationAt(chartPos);
        if (index >= 0) {
            m_press = Press::Annotation;
            // An annotation is not moved by this filter. A listener can drag it by following
            // mouseMoved and calling MoveAnnotation until buttonReleased.
            emit annotationClicked(index, m_settings.annotations[index].kind);
            return true;
        }
        m_press = Press::Plot;
        return true;
    }

    if (type == QEvent::MouseMove) {
        emit mouseMoved(data.x, data.y);
        if (!(mouse->buttons() & Qt::LeftButton))
            return true;
        if (m_press == Press::Table) {
            const QPointF corner = chartPos - m_tableGrabOffset;
            const ChartPoint position = m_overlay->Mapping().ToData(corner.x(), corner.y());
            m_settings.table.x = position.x;
            m_settings.table.y = position.y;
            m_overlay->Refresh();
        } else if (m_press == Press::Plot) {
            const QRectF plot = PlotArea();
            // A band needs a press inside the plot and a drag whose horizontal and vertical parts
            // add up to 5 pixels, such as 3 and 2. Once begun it lasts until the release, even if
            // the pointer comes back.
            if (!m_banding && plot.contains(m_pressPos) &&
                (widgetPos - m_pressPos).manhattanLength() >= kSmallestZoomBox)
                m_banding = true;
            if (m_banding) {
                // The free corner is held inside the plot, so a drag past the edge selects up to
                // the edge.
                const QPointF end(std::clamp(widgetPos.x(), plot.left(), plot.right()),
                                  std::clamp(widgetPos.y(), plot.top(), plot.bottom()));
                const QRect band = QRectF(m_pressPos, end).normalized().toRect();
                m_rubberBand->setGeometry(QRect(m_view->viewport()->mapFrom(this, band.topLeft()), band.size()));
                m_rubberBand->show();
            }
        }
        return true;
    }

    // Release.
    if (mouse->button() == Qt::LeftButton) {
        if (m_banding) {
            m_rubberBand->hide();
            const QRectF plot = PlotArea();
            const QPointF end(std::clamp(widgetPos.x(), plot.left(), plot.right()),
                              std::clamp(widgetPos.y(), plot.top(), plot.bottom()));
            const QRectF band = QRectF(m_pressPos, end).normalized();
            // Both sides must reach the smallest size: a drag 100 pixels wide and 2 high does not
            // zoom. It does not count as a click either, because a band was begun.
            if (band.width() >= kSmallestZoomBox && band.height() >= kSmallestZoomBox) {
                const ChartPoint a = PixelToData(band.topLeft());
                const ChartPoint b = PixelToData(band.bottomRight());
                // Pixels grow downwards while values may grow upwards, so the two corners are
                // sorted into lower and upper ends first.
                ZoomTo({std::min(a.x, b.x), std::max(a.x, b.x)}, {std::min(a.y, b.y), std::max(a.y, b.y)});
            }
        } else if (m_press == Press::Plot) {
            // This also goes out for a press outside the plot area, as long as it met neither the
            // table nor an annotation.
            emit clickedElsewhere(data.x, data.y);
        }
        m_press = Press::None;
        m_banding = false;
    }
    // This follows the release of whichever button it was, after a zoom or click signal and with
    // the press state already cleared for the left one.
    emit buttonReleased();
    return true;
}

void ChartWidget::Render(QPainter& painter, const QRectF& target)
{
    if (target.width() <= 0.0 || target.height() <= 0.0)
        return;
    double scale = 1.0;
    // The chart is laid out in 96-dpi units and magnified to the target: on a 300-dpi device the
    // scale is 3.125, and a target 3000 pixels wide is laid out as 960. Texts and lines so keep
    // their physical size.
    if (const QPaintDevice* device = painter.device(); device && device->logicalDpiX() > 0)
        scale = device->logicalDpiX() / kScreenDpi;
    const QSizeF logical(target.width() / scale, target.height() / scale);
    const QSizeF previous = m_chart->size();
    m_chart->resize(logical);
    // The layout would otherwise wait for the event loop, and the drawing below would still use
    // the old plot area.
    m_chart->layout()->activate();
    FitTexts();
    m_seriesItem->Refresh();
    m_overlay->Refresh();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    m_chart->scene()->render(&painter, target, QRectF(m_chart->pos(), logical), Qt::IgnoreAspectRatio);
    painter.restore();
    // The chart on the screen was borrowed for this, so its size, layout and fitted texts are put
    // back.
    m_chart->resize(previous);
    m_chart->layout()->activate();
    FitTexts();
    m_seriesItem->Refresh();
    m_overlay->Refresh();
}

QImage ChartWidget::RenderImage(QSize size, double textScale)
{
    // A size out of bounds gives a null image, which the saving methods below report as a failure.
    if (size.width() < 1 || size.height() < 1 || size.width() > kLargestPicture || size.height() > kLargestPicture)
        return {};
    QImage image(size, QImage::Format_RGB32);
    image.fill(ToQColor(EffectiveBackgroundColour(m_settings)));
    // Render lays the chart out in 96-dpi pixels of the device's resolution.
    const double scale = std::isfinite(textScale) ? std::clamp(textScale, 1.0, 8.0) : 1.0;
    // With a text scale of 2 the image claims 192 dpi, or 7559 dots per metre. Render then lays a
    // picture 1000 pixels wide out as 500 and doubles it, so the texts come out twice as large.
    // This must be set before the painter reads it.
    image.setDotsPerMeterX(static_cast<int>(std::lround(kScreenDpi * scale / 0.0254)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(kScreenDpi * scale / 0.0254)));
    const int dotsPerMetre = static_cast<int>(std::lround(std::max(1, m_settings.pictureDpi) / 0.0254));
    {
        // The inner block ends the painter before the image's resolution is changed.
        QPainter painter(&image);
        Render(painter, QRectF(0, 0, size.width(), size.height()));
    }
    // The resolution is written into the file only; the layout above used screen pixels.
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
}

bool ChartWidget::SaveImage(const std::string& path, int width, int height, const char* format)
{
    return SaveRendered(RenderImage(QSize(width, height)), path, format);
}

namespace {

// The image encoded as a file of `format` would hold it (a JPEG at quality
// 92); empty on failure.
std::string EncodedImage(const QImage& image, const char* format)
{
    if (image.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format, std::string_view(format) == "JPG" ? 92 : -1))
        return {};
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// The picture as a PNG file's contents; empty on failure.
std::string EncodedPng(const QImage& image)
{
    if (image.isNull())
        return {};
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32); // no copy when drawn as RGB32
    // The last argument is the row length in pixels: a row 101 pixels wide takes 404 bytes at four
    // bytes each, so 404 / 4 = 101.
    return EncodeChartPng(reinterpret_cast<const std::uint32_t*>(pixels.constBits()), pixels.width(),
                          pixels.height(), static_cast<std::size_t>(pixels.bytesPerLine()) / 4);
}

} // namespace

bool ChartWidget::SavePicture(const QImage& image, const std::string& path)
{
    // The file name's ending picks the format, so "chart.png" is saved as PNG. A name without an
    // ending fails, and so does one whose format Qt cannot write.
    const std::string format = QFileInfo(QString::fromStdString(path)).suffix().toUpper().toStdString();
    return !format.empty() && SaveRendered(image, path, format.c_str());
}

bool ChartWidget::SaveRendered(const QImage& image, const std::string& path, const char* format)
{
    if (path.empty())
        return false;
    // The picture is encoded in memory first, so a failure there leaves an existing file
    // untouched.
    const std::string bytes = EncodedImage(image, format);
    return !bytes.empty() && ReplaceFileContents(path, bytes);
}

std::string ChartWidget::PngPicture(int width, int height)
{
    return EncodedPng(RenderImage(QSize(width, height)));
}

bool ChartWidget::SaveBitmap(const std::string& path, int width, int height, double textScale)
{
    return SaveRendered(RenderImage(QSize(width, height), textScale), path, "BMP");
}

bool ChartWidget::SaveJpeg(const std::string& path, int width, int height)
{
    return SaveImage(path, width, height, "JPG");
}

bool ChartWidget::SaveBitmapAndJpeg(const std::string& bitmapPath, const std::string& jpegPath, int width, int height)
{
    // One rendering serves both files. The JPEG is still written when the bitmap fails, and the
    // result is true when both succeeded.
    const QImage image = RenderImage(QSize(width, height));
    const bool bitmap = SaveRendered(image, bitmapPath, "BMP");
    const bool jpeg = SaveRendered(image, jpegPath, "JPG");
    return bitmap && jpeg;
}

bool ChartWidget::RunCustomizeDialog()
{
    // The dialog starts from the ranges on show, so it presents a zoomed chart with its zoomed
    // limits.
    ChartCustomizeDialog dialog(Settings(), this);
    if (RunModal(dialog) != QDialog::Accepted)
        return false;
    m_settings = dialog.Result();
    // Accepting starts over from the new settings and so clears the zoom history.
    Rebuild();
    return true;
}

bool ChartWidget::RunExportDialog()
{
    ChartExportDialog dialog(m_settings.pictureWidth, m_settings.pictureHeight, this);
    if (RunModal(dialog) != QDialog::Accepted)
        return false;
    const std::string path = dialog.Path();
    // The dialog's choice decides the format here, not the ending of the path.
    const bool saved = dialog.IsJpeg() ? SaveJpeg(path, dialog.PictureWidth(), dialog.PictureHeight())
                                       : SaveBitmap(path, dialog.PictureWidth(), dialog.PictureHeight());
    if (!saved) {
        ShowMessage("Error: Could not save the chart picture " + path, kProductCaption, MessageButtons::Ok,
                    MessageIcon::Error);
        return false;
    }
    // The size is remembered once the picture has been saved, so a cancelled or failed export
    // keeps the earlier one.
    m_settings.pictureWidth = dialog.PictureWidth();
    m_settings.pictureHeight = dialog.PictureHeight();
    return true;
}

void ChartWidget::PlaceLegendBelow() {
    QLegend* legend = m_chart->legend();
    legend->setAlignment(Qt::AlignBottom);
    QFont legendFont = legend->font();
    legendFont.setPointSizeF(7.0);
    legend->setFont(legendFont);
    // The flag must be set before the fitting, because FitLegend wraps only a legend marked as
    // below the plot.
    m_legendBelow = true;
    FitTexts();
}
