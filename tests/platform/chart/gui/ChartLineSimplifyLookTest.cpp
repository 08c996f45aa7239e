// A chart line drawn through fewer points must look like the line through
// every point: both are stroked here with the chart's own pens onto pictures
// of the report size and compared, in where the ink lies and how much of it
// there is.

#include "platform/chart/ChartLineStyles.h"
#include "platform/chart/ChartSeriesPixels.h"
#include "platform/chart/gui/ChartPens.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr int kRows = 3000;

// A hookload-like results line as the chart maps it: 3,000 rows 5 ft apart
// down a 1,000-pixel depth axis, the load rising 0.012 klbs per ft with a
// wave of 3 klbs, at 6 px per klbs; rounded to 0.01 klbs as a results file
// writes it, or exact and sampled `samplesPerRow` times per row.
std::vector<ChartPoint> HookloadLine(double waveLength, bool asWritten, int samplesPerRow = 1)
{
    std::vector<ChartPoint> line;
    for (int k = 0; k < (kRows - 1) * samplesPerRow + 1; ++k) {
        const double depth = 5.0 * k / samplesPerRow;
        double load = 68.0 + 0.012 * depth + 3.0 * std::sin(depth / waveLength);
        if (asWritten)
            load = std::round(load * 100.0) / 100.0; // a results file holds 0.01 klbs
        line.push_back({50.0 + 6.0 * (load - 60.0), 10.0 + depth / 15.0});
    }
    return line;
}

double Length(const std::vector<ChartPoint>& line)
{
    double length = 0.0;
    for (std::size_t i = 1; i < line.size(); ++i)
        length += std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y);
    return length;
}

QImage Stroked(const std::vector<ChartPoint>& line, const QPen& pen)
{
    QImage image(1600, 1024, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(pen);
    QPainterPath path(QPointF(line.front().x, line.front().y));
    for (std::size_t i = 1; i < line.size(); ++i)
        path.lineTo(line[i].x, line[i].y);
    painter.drawPath(path);
    return image;
}

// How much of a pixel the line covers, 0..1: the pen is pure red, so the
// green channel falls from 255 to 0 as the pixel fills.
double Ink(QRgb pixel) { return (255 - qGreen(pixel)) / 255.0; }

double TotalInk(const QImage& image)
{
    double total = 0.0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            total += Ink(row[x]);
    }
    return total;
}

// Pixels of `drawn` more than half covered that have no pixel of
// `reference` at least a tenth covered within one pixel of them.
int StrayPixels(const QImage& drawn, const QImage& reference)
{
    int stray = 0;
    for (int y = 1; y + 1 < drawn.height(); ++y)
        for (int x = 1; x + 1 < drawn.width(); ++x) {
            if (Ink(drawn.pixel(x, y)) <= 0.5)
                continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = Ink(reference.pixel(x + dx, y + dy)) >= 0.1;
            stray += near ? 0 : 1;
        }
    return stray;
}

} // namespace

TEST(ChartLineSimplifyLook, TheSimplifiedLineLiesWhereTheFullLineDoesWithTheSameInk)
{
    struct Pen {
        int style;
        double dutyCycle; // the inked share of the line's length
    };
    // Thin to extra thick, solid, dashed (9 on, 4 off) and dotted (2 on, 4 off).
    const Pen pens[] = {{13, 1.0}, {0, 1.0}, {5, 1.0}, {11, 1.0}, {2, 2.0 / 6.0}, {20, 9.0 / 13.0}, {32, 9.0 / 13.0}};
    // A gentle wave and one that turns every 25 pixels, tighter than any
    // hookload the program draws.
    for (const double waveLength : {400.0, 60.0}) {
        const std::vector<ChartPoint> full = HookloadLine(waveLength, true);
        std::vector<ChartPoint> fewer = full;
        SimplifyPolyline(fewer, kChartLineTolerancePixels);
        // The curve's own length, without the file's rounding, finely sampled.
        const double curveLength = Length(HookloadLine(waveLength, false, 20));
        for (const Pen& p : pens) {
            const QPen pen = ChartLinePen(p.style, 0xFF0000FFu);
            const QPen solid(pen.color(), pen.widthF(), Qt::SolidLine, pen.capStyle(), pen.joinStyle());
            SCOPED_TRACE(testing::Message() << "wave " << waveLength << " ft, style " << p.style << ", " << fewer.size()
                                            << " of " << full.size() << " points");
            const QImage fullPicture = Stroked(full, pen);
            const QImage fewerPicture = Stroked(fewer, pen);
            const QImage fullSolid = Stroked(full, solid);
            EXPECT_EQ(StrayPixels(fewerPicture, fullSolid), 0);
            if (p.dutyCycle == 1.0) {
                EXPECT_EQ(StrayPixels(fullPicture, fewerPicture), 0);
            }
            if (pen.widthF() <= 1.0)
                continue; // drawn by Qt's one-pixel stroker, whose ink is its own (see below)
            // A stroke's ink is its width times the length it covers: 5,000 to
            // 17,000 pixels here, the same through fewer points.
            const double ideal = curveLength * pen.widthF() * p.dutyCycle;
            EXPECT_NEAR(TotalInk(fewerPicture), ideal, 0.02 * ideal);
            EXPECT_NEAR(TotalInk(fewerPicture), TotalInk(fullPicture), 0.005 * TotalInk(fullPicture));
        }
    }
}

TEST(ChartLineSimplifyLook, AThinLineThroughFewerPointsIsNotPalerThanAStraightOne)
{
    // Qt draws a pen of one pixel or less segment by segment: a one-pixel
    // line through every point, a third of a pixel apart, came out a sixth
    // paler than the same pen on a straight stroke (0.67 against 0.80 of a
    // pixel per pixel of length). Through fewer points the wave carries
    // within 10 % of the straight stroke's ink.
    std::vector<ChartPoint> fewer = HookloadLine(400.0, true);
    SimplifyPolyline(fewer, kChartLineTolerancePixels);
    for (const int style : {13, 0}) {
        const QPen pen = ChartLinePen(style, 0xFF0000FFu);
        const std::vector<ChartPoint> straight{{100.0, 10.0}, {900.0, 610.0}}; // 1,000 px at 37 degrees
        const double straightInk = TotalInk(Stroked(straight, pen)) / Length(straight);
        const double waveInk = TotalInk(Stroked(fewer, pen)) / Length(fewer);
        EXPECT_NEAR(waveInk, straightInk, 0.10 * straightInk) << "style " << style;
    }
}
