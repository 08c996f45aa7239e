#include "platform/printkit/gui/QtPrintMeasurer.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPdfWriter>

#include <algorithm>
#include <cstddef>

namespace {
constexpr double kPrintKitDotsPerCm = kPrintKitResolution / 2.54;
// Wide enough for any line of any report.
constexpr double kUnboundedDots = 1.0e9;
// One-line sizes kept for a font; beyond this the kept ones are dropped.
constexpr size_t kMostKnownSizes = 4096;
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
        m_lastLineHeight = m_lastMetrics->height();
        m_lastGlyphTable = nullptr;
        m_lastKnownSizes = nullptr;
    }
    const QFontMetricsF& metrics = *m_lastMetrics;
    const bool wrap = wrapWidth > 0.0;
    if (wrap)
        return MeasureByQt(text, metrics, wrapWidth);
    if (QtPrintGlyphTable::MayCover(text)) {
        if (!m_lastGlyphTable)
            m_lastGlyphTable = &m_glyphTables.For(font, PrintKitQFont(font), m_device.get());
        if (const std::optional<double> width = m_lastGlyphTable->Width(text))
            return PrintSize{*width / kPrintKitDotsPerCm,
                             std::max(m_lastGlyphTable->LineHeight(), m_lastLineHeight) / kPrintKitDotsPerCm};
    }
    if (!m_lastKnownSizes)
        m_lastKnownSizes = &KnownSizesOf(font);
    const auto known = m_lastKnownSizes->find(text);
    if (known != m_lastKnownSizes->end())
        return known->second;
    if (m_lastKnownSizes->size() >= kMostKnownSizes)
        m_lastKnownSizes->clear();
    const PrintSize size = MeasureByQt(text, metrics, 0.0);
    m_lastKnownSizes->emplace(text, size);
    return size;
}

PrintSize QtPrintMeasurer::MeasureByQt(const std::string& text, const QFontMetricsF& metrics, double wrapWidth) const {
    const bool wrap = wrapWidth > 0.0;
    const QRectF room(0.0, 0.0, wrap ? wrapWidth * kPrintKitDotsPerCm : kUnboundedDots, kUnboundedDots);
    const QRectF bounds =
        metrics.boundingRect(room, PrintKitTextFlags(PrintAlign::Left, wrap), QString::fromUtf8(text.c_str()));
    // An empty text still takes a line.
    const double height = std::max(bounds.height(), m_lastLineHeight);
    return PrintSize{bounds.width() / kPrintKitDotsPerCm, height / kPrintKitDotsPerCm};
}

QtPrintMeasurer::KnownSizes& QtPrintMeasurer::KnownSizesOf(const PrintFont& font) {
    for (auto& [knownFont, sizes] : m_knownSizes)
        if (knownFont == font)
            return sizes;
    m_knownSizes.emplace_back(font, KnownSizes{});
    return m_knownSizes.back().second;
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
