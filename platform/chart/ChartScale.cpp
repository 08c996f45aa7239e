/*
 * Chooses round tick steps and axis ranges and converts points between data and pixels.
 * AutomaticRange rounds its ends outward to the step from NiceTickStep; ChartMapping holds a plot
 * area and two ranges and maps linearly both ways.
 */
#include "platform/chart/ChartScale.h"

#include <algorithm>
#include <cmath>
#include <utility>

ChartRange ShownRange(double min, double max, bool inverted)
{
    // An inverted axis shows negated values, so 10..500 becomes -500..-10 and still ascends.
    return inverted ? ChartRange{-max, -min} : ChartRange{min, max};
}

double NiceTickStep(double span, int maxTicks)
{
    // Written as a negation so that NaN is caught too.
    if (!(span > 0.0) || !std::isfinite(span) || maxTicks < 1)
        return 1.0;
    // A span of 730 with 10 ticks gives a rough step of 73 and a power of 10; 10, 20 and 50 fall
    // short, so the step is 100.
    const double rough = span / maxTicks;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * power >= rough * (1.0 - 1e-9))
            return factor * power;
    return 10.0 * power;
}

ChartRange AutomaticRange(bool found, double dataMin, double dataMax)
{
    if (!found || !std::isfinite(dataMin) || !std::isfinite(dataMax))
        return {0.0, 100.0};
    if (dataMax < dataMin)
        std::swap(dataMin, dataMax);
    // A single value, or values too close together for their size to tell
    // apart on an axis, get room around them.
    if (dataMax - dataMin <= std::max(std::fabs(dataMin), std::fabs(dataMax)) * 1e-9) {
        // A lone 5 becomes 4.5 to 5.5, a lone 0 becomes -1 to 1.
        const double room = dataMin == 0.0 ? 1.0 : std::fabs(dataMin) * 0.1;
        dataMin -= room;
        dataMax += room;
    }
    const double step = NiceTickStep(dataMax - dataMin);
    // The small tolerance keeps an end that already lies on a step from moving out by another one.
    ChartRange range{std::floor(dataMin / step + 1e-9) * step, std::ceil(dataMax / step - 1e-9) * step};
    if (range.max <= range.min)
        range.max = range.min + step;
    return range;
}

ChartMapping::ChartMapping(ChartPlotArea area, ChartRange x, ChartRange y) : m_area(area), m_x(x), m_y(y)
{
    // These replacements keep the conversions from dividing by zero. A range whose max lies below
    // its min is left as it is and runs backwards.
    if (!(m_area.width > 0.0))
        m_area.width = 1.0;
    if (!(m_area.height > 0.0))
        m_area.height = 1.0;
    if (!(m_x.max != m_x.min))
        m_x.max = m_x.min + 1.0;
    if (!(m_y.max != m_y.min))
        m_y.max = m_y.min + 1.0;
}

ChartPoint ChartMapping::ToPixel(double x, double y) const
{
    // Pixel y grows downward, so y is measured up from the bottom edge, where the range's min
    // lies.
    return {m_area.left + (x - m_x.min) / (m_x.max - m_x.min) * m_area.width,
            m_area.top + m_area.height - (y - m_y.min) / (m_y.max - m_y.min) * m_area.height};
}

ChartPoint ChartMapping::ToData(double pixelX, double pixelY) const
{
    return {m_x.min + (pixelX - m_area.left) / m_area.width * (m_x.max - m_x.min),
            m_y.min + (m_area.top + m_area.height - pixelY) / m_area.height * (m_y.max - m_y.min)};
}
