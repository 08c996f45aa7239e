#include "platform/printkit/gui/QtPrintMeasurer.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPdfWriter>

#include <algorithm>

namespace {
constexpr double kPrintKitDotsPerCm = kPrintKitResolution / 2.54;
// Wide enough for any line of any report.
constexpr double kUnboundedDots = 1.0e9;
} // namespace

QFont PrintKitQFont(const PrintFont& font) {
    QFont qfont(QString::fromStdString(font.family));
    qfont.setPointSizeF(font.pointSize > 0.0 ? font.pointSize : 10.0);
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    qfont.setUnderline(font.underline);
    qfont.setStrikeOut(font.strikeout);
    qfont.setHintingPreference(QFont::PreferNoHinting);
    qfont.setKerning(true);
    return qfont;
}

int PrintKitTextFlags(PrintAlign align, bool wrap) {
    int flags = Qt::AlignTop;
    switch (align) {
    case PrintAlign::Right: flags |= Qt::AlignRight; break;
    case PrintAlign::Centre: flags |= Qt::AlignHCenter; break;
    default: flags |= Qt::AlignLeft; break;
    }
    if (wrap)
        flags |= Qt::TextWordWrap;
    return flags;
}

QtPrintMeasurer::QtPrintMeasurer() : m_buffer(std::make_unique<QBuffer>()) {
    m_buffer->open(QIODevice::WriteOnly);
    m_device = std::make_unique<QPdfWriter>(m_buffer.get());
    m_device->setResolution(kPrintKitResolution);
}

QtPrintMeasurer::~QtPrintMeasurer() = default;

PrintSize QtPrintMeasurer::MeasureText(const std::string& text, const PrintFont& font, double wrapWidth) {
    if (!m_lastMetrics || !(font == m_lastFont)) {
        m_lastMetrics = std::make_unique<QFontMetricsF>(PrintKitQFont(font), m_device.get());
        m_lastFont = font;
        m_lastGlyphTable = nullptr;
    }
    const QFontMetricsF& metrics = *m_lastMetrics;
    const bool wrap = wrapWidth > 0.0;
    if (!wrap && QtPrintGlyphTable::MayCover(text)) {
        if (!m_lastGlyphTable)
            m_lastGlyphTable = &m_glyphTables.For(font, PrintKitQFont(font), m_device.get());
        if (const std::optional<double> width = m_lastGlyphTable->Width(text))
            return PrintSize{*width / kPrintKitDotsPerCm,
                             std::max(m_lastGlyphTable->LineHeight(), metrics.height()) / kPrintKitDotsPerCm};
    }
    const QRectF room(0.0, 0.0, wrap ? wrapWidth * kPrintKitDotsPerCm : kUnboundedDots, kUnboundedDots);
    const QRectF bounds =
        metrics.boundingRect(room, PrintKitTextFlags(PrintAlign::Left, wrap), QString::fromUtf8(text.c_str()));
    // An empty text still takes a line.
    const double height = std::max(bounds.height(), metrics.height());
    return PrintSize{bounds.width() / kPrintKitDotsPerCm, height / kPrintKitDotsPerCm};
}

std::optional<PicturePixels> QtPrintMeasurer::MeasurePicture(const std::string& path) {
    if (path.empty())
        return std::nullopt;
    QImageReader reader(QString::fromStdString(path));
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid() || size.isEmpty())
        return std::nullopt;
    return PicturePixels{size.width(), size.height()};
}
