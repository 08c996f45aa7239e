/*
 * Paints the chart tool pictures in code, so no image files are needed. ChartToolIcon prepares a
 * transparent pixmap, Draw picks the shapes for the requested picture, and the small helpers
 * supply the frame, letters and table that several pictures share. The painter's pen, brush and
 * font carry over from one step to the next, so each shape relies on what was set last, and later
 * shapes cover earlier ones.
 */
#include "charts/gui/ChartToolIcons.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

namespace {

// The coordinates in Draw are written for a 32 by 32 canvas; changing this number alone would crop
// the pictures or leave a margin, not scale them.
constexpr int kSize = 32;
const QColor kInk(40, 60, 90);
const QColor kBlue(40, 110, 200);
const QColor kRed(200, 50, 40);
const QColor kGreen(40, 150, 70);

// A small chart frame with a curve, the base of several pictures.
void DrawChartFrame(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(Qt::white);
    p.drawRect(r);
    QPainterPath curve;
    // The curve is placed relative to the frame: for the usual 24 by 24 frame at (4, 4) it starts
    // at (6, 7) and ends at (26, 26).
    curve.moveTo(r.left() + 2, r.top() + 3);
    curve.cubicTo(r.left() + r.width() * 0.4, r.top() + r.height() * 0.3, r.left() + r.width() * 0.5,
                  r.bottom() - 4, r.right() - 2, r.bottom() - 2);
    // Without this the path would be filled with the white brush, as if its ends were joined. The
    // brush stays off after the call, so callers set their own before drawing filled shapes.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kBlue, 2.0));
    p.drawPath(curve);
}

void DrawLetters(QPainter& p, const QRectF& r, const QString& text, const QColor& colour, int pixelSize)
{
    QFont font = p.font();
    // Pixels rather than points, so the letters fit their box whatever the screen's resolution.
    // The font and pen stay changed for the caller.
    font.setPixelSize(pixelSize);
    font.setBold(true);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(r, Qt::AlignCenter, text);
}

void DrawTable(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(Qt::white);
    p.drawRect(r);
    // Three lines make four equal rows: a table from y 5 with height 22 gets them at 10.5, 16 and
    // 21.5.
    for (int k = 1; k < 4; ++k)
        p.drawLine(QPointF(r.left(), r.top() + r.height() * k / 4), QPointF(r.right(), r.top() + r.height() * k / 4));
    p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
}

void Draw(QPainter& p, ChartToolPicture picture)
{
    const QRectF frame(4, 4, 24, 24);
    // There is no default branch: a new picture without a case here would give an empty,
    // transparent icon.
    switch (picture) {
    case ChartToolPicture::Print:
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(QColor(210, 215, 225));
        p.drawRect(QRectF(4, 12, 24, 12));
        // The white sheets are drawn after the grey body because they overlap it, the upper one
        // from y 12 to 13 and the lower one from y 20 to 24.
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 4, 14, 9));
        p.drawRect(QRectF(9, 20, 14, 8));
        DrawLetters(p, QRectF(9, 20, 14, 8), QStringLiteral("PDF"), kRed, 6);
        break;
    case ChartToolPicture::ExportImage:
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(QColor(190, 225, 250));
        p.drawRect(frame);
        p.setBrush(kGreen);
        p.drawPolygon(QPolygonF({QPointF(5, 27), QPointF(13, 15), QPointF(19, 22), QPointF(23, 17), QPointF(27, 27)}));
        p.setBrush(QColor(250, 200, 40));
        p.drawEllipse(QPointF(22, 10), 3, 3);
        break;
    case ChartToolPicture::SaveTemplate:
    case ChartToolPicture::OpenTemplate:
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(QColor(240, 240, 245));
        p.drawRect(QRectF(6, 3, 20, 26));
        DrawLetters(p, QRectF(6, 5, 20, 10), QStringLiteral("ctf"), kInk, 8);
        // Both template pictures share the page; a green arrow pointing down means save, a blue
        // one pointing up means open.
        p.setPen(QPen(picture == ChartToolPicture::SaveTemplate ? kGreen : kBlue, 3));
        if (picture == ChartToolPicture::SaveTemplate) {
            p.drawLine(QPointF(16, 14), QPointF(16, 25));
            p.drawLine(QPointF(11, 20), QPointF(16, 25));
            p.drawLine(QPointF(21, 20), QPointF(16, 25));
        } else {
            p.drawLine(QPointF(16, 25), QPointF(16, 14));
            p.drawLine(QPointF(11, 19), QPointF(16, 14));
            p.drawLine(QPointF(21, 19), QPointF(16, 14));
        }
        break;
    case ChartToolPicture::Properties:
        DrawChartFrame(p, frame);
        p.setPen(QPen(kInk, 3));
        p.drawLine(QPointF(15, 26), QPointF(28, 13));
        p.setPen(QPen(QColor(230, 170, 40), 3));
        // Lies on the upper part of the line just drawn, from (15, 26) to (28, 13), and must
        // follow it to give the pencil its second colour.
        p.drawLine(QPointF(22, 19), QPointF(28, 13));
        break;
    case ChartToolPicture::ResetDefaults:
    case ChartToolPicture::ResetChart: {
        DrawChartFrame(p, frame);
        p.setPen(QPen(kRed, 2.5));
        p.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. This
        // arc starts at 30 degrees and spans 280, to 310, which leaves a gap of 80 degrees on the
        // right; the arrowhead sits at the starting end.
        p.drawArc(QRectF(9, 9, 14, 14), 30 * 16, 280 * 16);
        p.setBrush(kRed);
        p.drawPolygon(QPolygonF({QPointF(22, 7), QPointF(25, 13), QPointF(19, 12)}));
        // The letter is the only difference between the two reset pictures.
        if (picture == ChartToolPicture::ResetDefaults)
            DrawLetters(p, QRectF(10, 10, 12, 12), QStringLiteral("D"), kInk, 9);
        break;
    }
    case ChartToolPicture::AddSeries:
        DrawChartFrame(p, frame);
        DrawLetters(p, QRectF(14, 12, 16, 18), QStringLiteral("+"), kGreen, 20);
        break;
    case ChartToolPicture::ShowHideSeries:
        DrawChartFrame(p, frame);
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(12, 16, 16, 10));
        p.setBrush(kInk);
        // The pupil is centred in the eye: the ellipse starts at (12, 16) and measures 16 by 10,
        // so its centre is (20, 21).
        p.drawEllipse(QPointF(20, 21), 2.5, 2.5);
        break;
    case ChartToolPicture::EditLabels:
    case ChartToolPicture::AddLabel:
    case ChartToolPicture::LabelsOnOff:
    case ChartToolPicture::SeriesLabels:
        DrawChartFrame(p, frame);
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(QColor(255, 250, 200));
        // The four label pictures share this box and differ in its letters and in the mark added
        // below: a plus, a strike or a pencil. The series picture has no mark, only its own
        // letter.
        p.drawRect(QRectF(3, 6, 17, 10));
        DrawLetters(p, QRectF(3, 6, 17, 10),
                    picture == ChartToolPicture::SeriesLabels ? QStringLiteral("S") : QStringLiteral("abc"), kInk, 7);
        if (picture == ChartToolPicture::AddLabel)
            DrawLetters(p, QRectF(15, 14, 16, 16), QStringLiteral("+"), kGreen, 16);
        else if (picture == ChartToolPicture::LabelsOnOff) {
            p.setPen(QPen(kRed, 2));
            // Strikes the box from its lower left to its upper right corner, (3, 16) to (20, 6),
            // so it has to move with the box.
            p.drawLine(QPointF(3, 16), QPointF(20, 6));
        } else if (picture == ChartToolPicture::EditLabels) {
            p.setPen(QPen(kInk, 3));
            p.drawLine(QPointF(17, 27), QPointF(28, 16));
        }
        break;
    case ChartToolPicture::ShadeBuckling:
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(Qt::white);
        p.drawRect(frame);
        p.setPen(Qt::NoPen);
        // An alpha of 120 out of 255 lets the white frame show through, and the missing outline
        // keeps the area a plain tint.
        p.setBrush(QColor(255, 0, 0, 120));
        p.drawPolygon(QPolygonF({QPointF(5, 5), QPointF(16, 10), QPointF(22, 27), QPointF(5, 27)}));
        break;
    case ChartToolPicture::ScreenReader:
        DrawChartFrame(p, frame);
        p.setPen(QPen(kRed, 1.5));
        // The lines cross at (16, 16), the middle of the frame that runs from 4 to 28.
        p.drawLine(QPointF(16, 4), QPointF(16, 28));
        p.drawLine(QPointF(4, 16), QPointF(28, 16));
        break;
    case ChartToolPicture::ShowBha:
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(QColor(150, 150, 160));
        p.drawRect(QRectF(13, 3, 6, 18));
        p.setBrush(QColor(200, 160, 60));
        // The tip starts at y 21, where the body ends, and is wider than the body, 11 to 21
        // against 13 to 19.
        p.drawPolygon(QPolygonF({QPointF(11, 21), QPointF(21, 21), QPointF(16, 29)}));
        break;
    case ChartToolPicture::ShowCasing:
        p.setPen(QPen(kInk, 2.5));
        p.drawLine(QPointF(9, 3), QPointF(9, 24));
        p.drawLine(QPointF(23, 3), QPointF(23, 24));
        p.setBrush(kInk);
        p.drawPolygon(QPolygonF({QPointF(9, 24), QPointF(5, 28), QPointF(9, 28)}));
        p.drawPolygon(QPolygonF({QPointF(23, 24), QPointF(27, 28), QPointF(23, 28)}));
        break;
    case ChartToolPicture::DataTable: DrawTable(p, QRectF(4, 5, 24, 22)); break;
    case ChartToolPicture::BucklingAnalyser:
        // Narrower than the plain table picture: it ends at x 21 and leaves the right side to the
        // wave.
        DrawTable(p, QRectF(3, 5, 18, 22));
        p.setPen(QPen(kRed, 2.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath([] {
            QPainterPath wave;
            wave.moveTo(26, 3);
            // The control points lie on either side of x 26, at 31 and 21, which makes the line
            // swing right and then left.
            wave.cubicTo(31, 10, 21, 15, 26, 21);
            wave.cubicTo(30, 25, 24, 28, 26, 30);
            return wave;
        }());
        break;
    case ChartToolPicture::TonMile:
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(QColor(225, 230, 240));
        p.drawRect(QRectF(6, 3, 20, 26));
        p.setBrush(QColor(190, 230, 190));
        p.drawRect(QRectF(9, 6, 14, 6));
        DrawLetters(p, QRectF(6, 13, 20, 15), QStringLiteral("TM"), kInk, 10);
        break;
    case ChartToolPicture::GridLines:
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(Qt::white);
        p.drawRect(frame);
        p.setPen(QPen(QColor(150, 150, 150), 1.0));
        for (int k = 1; k < 4; ++k) {
            // The steps of 6 put the lines at 10, 16 and 22, dividing the 24-unit frame into four
            // by four cells.
            p.drawLine(QPointF(4 + 6 * k, 4), QPointF(4 + 6 * k, 28));
            p.drawLine(QPointF(4, 4 + 6 * k), QPointF(28, 4 + 6 * k));
        }
        break;
    }
}

} // namespace

QIcon ChartToolIcon(ChartToolPicture picture)
{
    QPixmap pixmap(kSize, kSize);
    // A new pixmap's content is undefined until it is filled; transparent lets the toolbar show
    // around the picture.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    Draw(painter, picture);
    // Painting has to end before the pixmap is handed to the icon, since a pixmap should not be
    // copied while a painter is active on it.
    painter.end();
    return QIcon(pixmap);
}
