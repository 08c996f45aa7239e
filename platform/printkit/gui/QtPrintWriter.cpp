#include "platform/printkit/gui/QtPrintWriter.h"

#include "base/FileSave.h"
#include "platform/printkit/gui/QtPrintGlyphTables.h"
#include "platform/printkit/gui/QtPrintMeasurer.h"
#include "platform/printkit/PrintDocument.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>

namespace {

constexpr double kWriterDotsPerCm = kPrintKitResolution / 2.54;

QColor PrintKitColour(unsigned int colour) {
    return QColor(static_cast<int>(colour & 0xFFu), static_cast<int>((colour >> 8) & 0xFFu),
                  static_cast<int>((colour >> 16) & 0xFFu));
}

QPen PrintKitPen(const PrintProperties& properties) {
    if (properties.penWidth <= 0.0)
        return QPen(Qt::NoPen);
    Qt::PenStyle style = Qt::SolidLine;
    switch (properties.penStyle) {
    case 1: style = Qt::DashLine; break;
    case 2: style = Qt::DotLine; break;
    case 3: style = Qt::DashDotLine; break;
    case 4: style = Qt::DashDotDotLine; break;
    default: break;
    }
    return QPen(PrintKitColour(properties.penColour), properties.penWidth * kWriterDotsPerCm, style, Qt::FlatCap,
                Qt::MiterJoin);
}

QRectF DeviceRect(const PrintRect& rect) {
    return QRectF(QPointF(rect.left * kWriterDotsPerCm, rect.top * kWriterDotsPerCm),
                  QPointF(rect.right * kWriterDotsPerCm, rect.bottom * kWriterDotsPerCm))
        .normalized();
}

QPageLayout PageLayoutOf(const PrintPage& page) {
    return QPageLayout(QPageSize(QPageSize::A4),
                       page.orientation == PrintOrientation::Landscape ? QPageLayout::Landscape
                                                                       : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

void DrawFramedArea(QPainter& painter, const PrintProperties& properties, const QRectF& area) {
    painter.setPen(PrintKitPen(properties));
    painter.setBrush(properties.backgroundMode == PrintBackground::Filled
                         ? QBrush(PrintKitColour(properties.backgroundColour))
                         : QBrush(Qt::NoBrush));
    painter.drawRect(area);
}

// What the texts of one page draw with: the font of the last text and its
// ascent on the page (rebuilt only when the font changes), its glyph table
// (looked up when it first draws a number), and the one pen every text
// takes. Numbers that follow one another in one font are gathered and drawn
// as one glyph run: a table page holds hundreds of them, and every text
// drawn on its own costs the PDF a text object and a colour setting.
struct PrintKitTextState {
    explicit PrintKitTextState(QtPrintGlyphTables& tables) : glyphTables(tables) {}
    QtPrintGlyphTables& glyphTables;
    PrintFont font;
    bool set = false;
    double ascent = 0.0;
    const QtPrintGlyphTable* glyphs = nullptr;
    QPen pen{Qt::black};
    QBrush brush{Qt::NoBrush};
    QList<quint32> pendingGlyphs;
    QList<QPointF> pendingPositions;
};

// Draws the numbers gathered so far.
void DrawPendingNumbers(QPainter& painter, PrintKitTextState& state) {
    if (state.pendingGlyphs.isEmpty())
        return;
    QGlyphRun run;
    run.setRawFont(state.glyphs->RawFont());
    run.setGlyphIndexes(state.pendingGlyphs);
    run.setPositions(state.pendingPositions);
    painter.setPen(state.pen);
    painter.setBrush(state.brush);
    painter.drawGlyphRun(QPointF(0.0, 0.0), run);
    state.pendingGlyphs.clear();
    state.pendingPositions.clear();
}

void DrawText(QPainter& painter, PrintKitTextState& state, const PrintObject& object, const QRectF& area,
              bool centredVertically) {
    if (!state.set || !(state.font == object.properties.font)) {
        DrawPendingNumbers(painter, state);
        painter.setFont(PrintKitQFont(object.properties.font));
        state.font = object.properties.font;
        state.set = true;
        state.ascent = QFontMetricsF(painter.font(), painter.device()).ascent();
        state.glyphs = nullptr;
    }
    const std::string& text = object.text;
    // A one-line text as wide as it measured starts at its left edge
    // whatever its alignment: drawn from its baseline, without the layout
    // pass a rectangle asks for (a long table has tens of thousands). A
    // number is set from the font's glyph table, as Qt would set it.
    const bool oneLine = object.measuredWidth && !centredVertically && text.find('\n') == std::string::npos;
    const QPointF baseline(area.left(), area.top() + state.ascent);
    if (oneLine && QtPrintGlyphTable::MayCover(text)) {
        if (!state.glyphs)
            state.glyphs = &state.glyphTables.For(state.font, painter.font(), painter.device());
        if (state.glyphs->AppendRun(text, baseline, state.pendingGlyphs, state.pendingPositions))
            return;
    }
    DrawPendingNumbers(painter, state);
    painter.setPen(state.pen);
    painter.setBrush(state.brush);
    const QString qtText = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (oneLine) {
        painter.drawText(baseline, qtText);
        return;
    }
    int flags = PrintKitTextFlags(object.properties.align, !object.measuredWidth) | Qt::TextDontClip;
    if (centredVertically)
        flags = (flags & ~Qt::AlignTop) | Qt::AlignVCenter;
    painter.drawText(area, flags, qtText);
}

void DrawPicture(QPainter& painter, const PrintDocument& document, const PrintObject& object, const QRectF& area) {
    QImage image(QString::fromStdString(object.text));
    if (image.isNull() || area.width() <= 0.0 || area.height() <= 0.0)
        return;
    // Kept in proportion, as large as fits: a best fit from the rectangle's
    // top left (a logo in its corner), any other picture centred in its
    // block, never stretched out of shape.
    const double scale = std::min(area.width() / image.width(), area.height() / image.height());
    QRectF target(area.topLeft(), QSizeF(image.width() * scale, image.height() * scale));
    if (!object.properties.pictureBestFit)
        target.moveCenter(area.center());
    // Finer than the export resolution at its placed size: scaled down.
    const double inches = target.width() / kPrintKitResolution;
    const int finest = static_cast<int>(std::ceil(inches * document.ExportPictureResolution()));
    if (document.ExportPictureResolution() > 0 && finest > 0 && image.width() > finest)
        image = image.scaledToWidth(finest, Qt::SmoothTransformation);
    painter.drawImage(target, image);
    if (object.properties.penWidth > 0.0) {
        painter.setPen(PrintKitPen(object.properties));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(target);
    }
}

void DrawPage(QPainter& painter, const PrintDocument& document, const PrintPage& page,
              QtPrintGlyphTables& glyphTables) {
    PrintKitTextState textState(glyphTables);
    for (const PrintObject& object : page.objects) {
        const QRectF area = DeviceRect(object.rect);
        // Whatever is drawn next draws over the numbers before it.
        if (object.kind != PrintObjectKind::Text)
            DrawPendingNumbers(painter, textState);
        switch (object.kind) {
        case PrintObjectKind::Line:
            if (object.properties.penWidth > 0.0) {
                painter.setPen(PrintKitPen(object.properties));
                painter.drawLine(QPointF(object.rect.left * kWriterDotsPerCm, object.rect.top * kWriterDotsPerCm),
                                 QPointF(object.rect.right * kWriterDotsPerCm, object.rect.bottom * kWriterDotsPerCm));
            }
            break;
        case PrintObjectKind::Box: DrawFramedArea(painter, object.properties, area); break;
        case PrintObjectKind::Text: DrawText(painter, textState, object, area, false); break;
        case PrintObjectKind::FramedText:
            DrawFramedArea(painter, object.properties, area);
            DrawText(painter, textState, object, area, true);
            break;
        case PrintObjectKind::Picture: DrawPicture(painter, document, object, area); break;
        }
    }
    DrawPendingNumbers(painter, textState);
}

} // namespace

bool QtPrintWriter::Write(const PrintDocument& document, const std::string& path) {
    if (path.empty())
        return false;
    // The pages are drawn into memory, then saved as every file of the
    // program is (ReplaceFileContents): a new file in the folder the path
    // reached one folder at a time, through links of the user's own and
    // root's only, renamed over the old one there.
    QByteArray bytes;
    QBuffer file(&bytes);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    bool drawn = false;
    {
        QPdfWriter pdf(&file);
        pdf.setResolution(kPrintKitResolution);
        pdf.setTitle(QString::fromStdString(document.Title()));
        pdf.setCreator(QStringLiteral("Zaveza Dozudavidiz"));
        const std::vector<PrintPage>& pages = document.Pages();
        pdf.setPageLayout(PageLayoutOf(pages.front()));
        QPainter painter;
        if (!painter.begin(&pdf))
            return false;
        painter.setRenderHint(QPainter::Antialiasing, true);
        drawn = true;
        QtPrintGlyphTables glyphTables;
        for (size_t i = 0; i < pages.size(); ++i) {
            if (i > 0) {
                pdf.setPageLayout(PageLayoutOf(pages[i]));
                if (!pdf.newPage()) {
                    drawn = false;
                    break;
                }
            }
            DrawPage(painter, document, pages[i], glyphTables);
        }
        drawn = painter.end() && drawn;
    }
    file.close();
    return drawn && ReplaceFileContents(path, std::string(bytes.constData(), static_cast<size_t>(bytes.size())));
}
