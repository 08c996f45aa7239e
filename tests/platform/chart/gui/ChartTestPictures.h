#pragma once
// A shown chart widget of a known size and what its picture looks like.

#include "platform/chart/ChartSettings.h"
#include "platform/chart/gui/ChartWidget.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>

#include <functional>
#include <memory>

// A chart shown at `size`; its pictures are rendered at the same size, so a
// widget pixel and a picture pixel are the same point.
struct ShownChart {
    explicit ShownChart(const ChartSettings& settings, QSize size = QSize(1000, 700));
    QImage Picture();
    QPoint Pixel(double x, double y) const;

    std::unique_ptr<ChartWidget> widget;
};

using PixelTest = std::function<bool(QColor)>;

// Close to (r, g, b) within `tolerance` on each channel.
PixelTest ColourNear(int red, int green, int blue, int tolerance = 40);
// Clearly coloured: one channel stands well above another (not grey, white or black).
PixelTest Saturated();
// Darker than light grey.
PixelTest Dark();

int CountPixels(const QImage& image, const QRect& area, const PixelTest& test);
// The smallest rectangle holding every pixel of `area` that passes; null when none.
QRect BoundingBox(const QImage& image, const QRect& area, const PixelTest& test);

// A chart with fixed axes 0..100 both ways and no series: a plain ground for annotations.
ChartSettings EmptyFixedChart();
