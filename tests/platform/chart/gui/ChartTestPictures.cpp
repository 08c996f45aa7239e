/*
 * Shows a chart widget for a test and measures what its rendered picture holds. ShownChart brings
 * the widget up and turns data points into pixels, the colour predicates decide which pixels
 * count, and the two scanning functions apply a predicate over the part of a rectangle that lies
 * inside the picture.
 */
#include "tests/platform/chart/gui/ChartTestPictures.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <cstdlib>

ShownChart::ShownChart(const ChartSettings& settings, QSize size) : widget(std::make_unique<ChartWidget>())
{
    // Size and settings go in before the widget is shown, and pending events are handled last, so
    // that the layout is done before a test asks for pixels.
    widget->resize(size);
    widget->SetSettings(settings);
    widget->show();
    (void)QTest::qWaitForWindowExposed(widget.get());
    QApplication::processEvents();
}

QImage ShownChart::Picture() { return widget->RenderImage(widget->size()); }

QPoint ShownChart::Pixel(double x, double y) const { return widget->DataToPixel(x, y).toPoint(); }

PixelTest ColourNear(int red, int green, int blue, int tolerance)
{
    return [=](QColor c) {
        return std::abs(c.red() - red) <= tolerance && std::abs(c.green() - green) <= tolerance &&
               std::abs(c.blue() - blue) <= tolerance;
    };
}

PixelTest Saturated()
{
    return [](QColor c) {
        const int high = std::max({c.red(), c.green(), c.blue()});
        const int low = std::min({c.red(), c.green(), c.blue()});
        return high - low > 90;
    };
}

PixelTest Dark()
{
    // The channel sum must stay below 480, so pure red, at 255, counts as dark too.
    return [](QColor c) { return c.red() + c.green() + c.blue() < 3 * 160; };
}

int CountPixels(const QImage& image, const QRect& area, const PixelTest& test)
{
    int count = 0;
    const QRect clipped = area.intersected(image.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            if (test(image.pixelColor(x, y)))
                ++count;
    return count;
}

QRect BoundingBox(const QImage& image, const QRect& area, const PixelTest& test)
{
    // A null QRect united with another gives the other, so the first hit sets the box and no hit
    // leaves it null.
    QRect box;
    const QRect clipped = area.intersected(image.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            if (test(image.pixelColor(x, y)))
                box = box.united(QRect(x, y, 1, 1));
    return box;
}

ChartSettings EmptyFixedChart()
{
    ChartSettings settings;
    settings.title = "Annotations";
    settings.xAxis = {"X", false, 0.0, 100.0, false, 1};
    settings.yAxis = {"Y", false, 0.0, 100.0, false, 1};
    settings.gridMode = kChartGridLinesOff;
    return settings;
}
