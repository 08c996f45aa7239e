/*
 * Draws a schematic drill string whose number of steel runs depends on the configuration type.
 * Each paint builds the list of runs from the bit upward, scales it to the widget, and collects
 * the heights of run ends and sensor while drawing. Those heights then become the labelled
 * distances. Only the type is kept between paints.
 */
#include "survey_analysis/gui/MagneticsConfigurationPicture.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <vector>

MagneticsConfigurationPicture::MagneticsConfigurationPicture(QWidget* parent) : QWidget(parent) {
    // At the smallest width of 260 the pipe's axis is at 83.2, so the sensor label starts at 83.2
    // - 17 - 58 = 8.2 and stays inside the frame.
    setMinimumSize(260, 280);
}

void MagneticsConfigurationPicture::SetConfiguration(int type) {
    // A type outside 1 to 4 falls back to configuration 1, so painting needs no further check.
    m_type = type >= 1 && type <= 4 ? type : 1;
    update();
}

void MagneticsConfigurationPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QPen(QColor(120, 120, 120), 1));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    // The string runs upward from the bit: runs of steel below the sensor,
    // the non-magnetic collar, runs of steel above it.
    const int below = m_type == 2 || m_type == 4 ? 2 : 1;
    const int above = m_type == 3 || m_type == 4 ? 2 : 1;
    struct Run {
        bool steel;
        double length; // share of the picture's height
    };
    std::vector<Run> runs;
    for (int i = 0; i < below; ++i)
        runs.push_back({true, 0.14});
    runs.push_back({false, 0.30});
    for (int i = 0; i < above; ++i)
        runs.push_back({true, 0.14});
    // The shares need not add up to 1, as each is divided by their total. Type 1 totals 0.58: a
    // widget 320 high has 280 to draw in, giving the collar about 145 and each steel run about 68.
    double total = 0.0;
    for (const Run& run : runs)
        total += run.length;

    const double top = 20.0;
    const double height = this->height() - 40.0;
    const double x = width() * 0.32;
    const double pipeWidth = 34.0;
    QFont font = painter.font();
    font.setPointSizeF(8.5);
    font.setBold(true);
    painter.setFont(font);

    double y = top + height; // bottom: the bit end
    int pole = 1;
    std::vector<double> marks; // heights of the poles and the sensor, bottom up
    // Zero means the collar is not drawn yet. A real sensor height lies below the top margin of
    // 20, so it cannot be mistaken for this.
    double sensorY = 0.0;
    for (const Run& run : runs) {
        const double h = height * run.length / total;
        const QRectF body(x - pipeWidth / 2, y - h, pipeWidth, h);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(run.steel ? QColor(150, 150, 160) : QColor(235, 225, 170));
        painter.drawRect(body);
        if (!run.steel) {
            sensorY = y - h / 2;
            painter.setBrush(QColor(220, 0, 0));
            painter.drawEllipse(QPointF(x, sensorY), 6, 6);
            painter.setPen(Qt::black);
            painter.drawText(QPointF(x - pipeWidth / 2 - 58, sensorY + 4), "Sensor");
            marks.push_back(sensorY);
        } else {
            // The pole sits at the end of the steel run nearest the sensor.
            const bool belowSensor = sensorY == 0.0;
            const double poleY = belowSensor ? y - h : y;
            painter.setBrush(QColor(0, 70, 200));
            painter.setPen(Qt::NoPen);
            painter.drawEllipse(QPointF(x, poleY), 5, 5);
            painter.setPen(QColor(0, 70, 200));
            painter.drawText(QPointF(x - pipeWidth / 2 - 30, poleY + 4), QString("P%1").arg(pole++));
            // Neighbouring steel runs share an end, which is therefore recorded twice and reduced
            // to one mark later.
            marks.push_back(y);
            marks.push_back(y - h);
        }
        y -= h;
    }
    // Distances between the ends of the steel runs and the sensor, labelled
    // L1 upward, as many as the configuration has.
    std::sort(marks.begin(), marks.end(), std::greater<double>());
    marks.erase(std::unique(marks.begin(), marks.end()), marks.end());
    const size_t distances = m_type == 4 ? 7 : m_type == 3 ? 5 : 3;
    // Surplus marks are dropped from the bit end. Type 1 has five heights and three distances, so
    // the lowest mark goes and L1 starts at the top of the lower steel run.
    if (marks.size() > distances + 1)
        marks.erase(marks.begin(), marks.end() - static_cast<long>(distances + 1));
    painter.setPen(QPen(QColor(0, 120, 0), 1));
    const double dimX = x + pipeWidth / 2 + 22;
    for (size_t i = 0; i + 1 < marks.size(); ++i) {
        const double y1 = marks[i];
        const double y2 = marks[i + 1];
        painter.drawLine(QPointF(dimX - 5, y1), QPointF(dimX + 5, y1));
        painter.drawLine(QPointF(dimX - 5, y2), QPointF(dimX + 5, y2));
        painter.drawLine(QPointF(dimX, y1), QPointF(dimX, y2));
        painter.drawText(QPointF(dimX + 8, (y1 + y2) / 2 + 4), QString("L%1").arg(i + 1));
    }
    painter.setPen(Qt::black);
    painter.drawText(QPointF(x - 10, top + height + 16), "Bit");
    painter.drawText(QRectF(0, 2, width(), 16), Qt::AlignCenter, QString("Configuration %1").arg(m_type));
}
