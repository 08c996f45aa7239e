#include "platform/printkit/gui/QtPrintGlyphTable.h"

#include "platform/printkit/gui/QtPrintMeasurer.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QList>
#include <QPaintDevice>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTextLayout>

#include <cstddef>

namespace {

// The characters of numbers in report tables, in slot order.
constexpr char kGlyphTableCharacters[] = "0123456789.-";
// Wider than any line, as the measurer measures one-line texts.
constexpr double kGlyphTableRoom = 1.0e9;

// A short text as Qt sets it on one line: its glyph runs, and its box as
// the measurer's font metrics give it.
struct QtSetText {
    QList<QGlyphRun> runs;
    QRectF bounds;
};

QtSetText SetByQt(const QFont& font, QPaintDevice* device, const QFontMetricsF& metrics, const QString& text) {
    QtSetText set;
    QTextLayout layout(text, font, device);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(kGlyphTableRoom);
    layout.endLayout();
    set.runs = layout.glyphRuns();
    set.bounds = metrics.boundingRect(QRectF(0.0, 0.0, kGlyphTableRoom, kGlyphTableRoom),
                                      PrintKitTextFlags(PrintAlign::Left, false), text);
    return set;
}

} // namespace

QtPrintGlyphTable::QtPrintGlyphTable(const QFont& font, QPaintDevice* device) {
    // Underlined and struck-out texts carry lines Qt draws with the text.
    if (font.underline() || font.strikeOut() || font.overline())
        return;
    const QFontMetricsF metrics(font, device);
    double baseline = 0.0;
    bool first = true;
    for (int a = 0; a < kSlots; ++a) {
        const QtSetText set = SetByQt(font, device, metrics, QString(QLatin1Char(kGlyphTableCharacters[a])));
        if (set.runs.size() != 1 || set.runs.front().glyphIndexes().size() != 1)
            continue;
        const QGlyphRun& run = set.runs.front();
        const QPointF at = run.positions().front();
        if (at.x() != 0.0 || run.glyphIndexes().front() == 0)
            continue;
        if (first) {
            m_rawFont = run.rawFont();
            baseline = at.y();
            m_lineHeight = set.bounds.height();
            first = false;
        }
        // Every character in the same font, on the same baseline, in a line as high.
        if (!(run.rawFont() == m_rawFont) || at.y() != baseline || set.bounds.height() != m_lineHeight)
            continue;
        m_glyphs[static_cast<size_t>(a)] = run.glyphIndexes().front();
        m_advances[static_cast<size_t>(a)] = set.bounds.width();
        m_single[static_cast<size_t>(a)] = true;
    }
    for (int a = 0; a < kSlots; ++a) {
        for (int b = 0; b < kSlots; ++b) {
            if (!m_single[static_cast<size_t>(a)] || !m_single[static_cast<size_t>(b)])
                continue;
            const QString pair = QString(QLatin1Char(kGlyphTableCharacters[a])) + QLatin1Char(kGlyphTableCharacters[b]);
            const QtSetText set = SetByQt(font, device, metrics, pair);
            if (set.runs.size() != 1 || set.runs.front().glyphIndexes().size() != 2)
                continue;
            const QGlyphRun& run = set.runs.front();
            const double advanceA = m_advances[static_cast<size_t>(a)];
            const double kerning = run.positions()[1].x() - advanceA;
            const bool known = run.rawFont() == m_rawFont &&
                               run.glyphIndexes()[0] == m_glyphs[static_cast<size_t>(a)] &&
                               run.glyphIndexes()[1] == m_glyphs[static_cast<size_t>(b)] &&
                               run.positions()[0] == QPointF(0.0, baseline) && run.positions()[1].y() == baseline &&
                               set.bounds.width() == advanceA + kerning + m_advances[static_cast<size_t>(b)] &&
                               set.bounds.height() == m_lineHeight;
            m_knownPair[static_cast<size_t>(a)][static_cast<size_t>(b)] = known;
            m_kerning[static_cast<size_t>(a)][static_cast<size_t>(b)] = known ? kerning : 0.0;
        }
    }
}

bool QtPrintGlyphTable::MayCover(std::string_view text) {
    if (text.empty())
        return false;
    for (const char character : text)
        if (Slot(character) < 0)
            return false;
    return true;
}

bool QtPrintGlyphTable::Covers(std::string_view text) const {
    if (text.empty())
        return false;
    int previous = -1;
    for (const char character : text) {
        const int slot = Slot(character);
        if (slot < 0 || !m_single[static_cast<size_t>(slot)])
            return false;
        if (previous >= 0 && !m_knownPair[static_cast<size_t>(previous)][static_cast<size_t>(slot)])
            return false;
        previous = slot;
    }
    return true;
}

std::optional<double> QtPrintGlyphTable::Width(std::string_view text) const {
    if (!Covers(text))
        return std::nullopt;
    double width = 0.0;
    size_t previous = kSlots;
    for (const char character : text) {
        const size_t slot = static_cast<size_t>(Slot(character));
        if (previous < kSlots)
            width += m_kerning[previous][slot];
        width += m_advances[slot];
        previous = slot;
    }
    return width;
}

bool QtPrintGlyphTable::AppendRun(std::string_view text, const QPointF& baseline, QList<quint32>& glyphs,
                                  QList<QPointF>& positions) const {
    if (!Covers(text))
        return false;
    double x = 0.0;
    size_t previous = kSlots;
    for (const char character : text) {
        const size_t slot = static_cast<size_t>(Slot(character));
        if (previous < kSlots)
            x += m_advances[previous] + m_kerning[previous][slot];
        glyphs.push_back(m_glyphs[slot]);
        // As QPainter::drawGlyphRun places a glyph: the run's position plus the glyph's.
        positions.push_back(baseline + QPointF(x, 0.0));
        previous = slot;
    }
    return true;
}
