#pragma once
// Numbers set without Qt's text layout. Report tables hold tens of
// thousands of numbers, and shaping each one through Qt's layout (to measure
// it, then again to draw it) costs most of a long report's time. For one
// font on one device, this table holds the glyph and advance (device dots)
// of every digit, point and minus sign, as Qt's own layout gives them, and
// for every pair of them the kerning Qt puts between them (Liberation Sans
// kerns "11"), where Qt sets the pair with the same two glyphs. A text made
// only of those characters and pairs is set here glyph by glyph, to the same
// glyphs and the same positions as Qt sets it; any other text is left to Qt.

#include <QFont>
#include <QList>
#include <QPointF>
#include <QRawFont>

#include <array>
#include <optional>
#include <string_view>

class QPaintDevice;

class QtPrintGlyphTable {
public:
    // Reads the characters of `font` as laid out on `device`.
    QtPrintGlyphTable(const QFont& font, QPaintDevice* device);

    // Whether every character of `text` is one the table may hold (a cheap
    // test before building a table at all).
    static bool MayCover(std::string_view text);

    // The width of a one-line `text`, as Qt's layout measures it, in device
    // dots; nothing when the table does not cover the text.
    std::optional<double> Width(std::string_view text) const;
    // Appends the glyphs of `text` with their positions, `baseline` being
    // where its first glyph stands on its baseline; false (and nothing
    // appended) when the table does not cover the text. Glyphs appended from
    // several texts draw as one run of the table's font.
    bool AppendRun(std::string_view text, const QPointF& baseline, QList<quint32>& glyphs,
                   QList<QPointF>& positions) const;
    const QRawFont& RawFont() const { return m_rawFont; }
    // The height of one line of a covered text, in device dots.
    double LineHeight() const { return m_lineHeight; }

private:
    static constexpr int kSlots = 12;
    static int Slot(char character) {
        if (character >= '0' && character <= '9')
            return character - '0';
        if (character == '.')
            return 10;
        if (character == '-')
            return 11;
        return -1;
    }
    bool Covers(std::string_view text) const;

    QRawFont m_rawFont;
    std::array<quint32, kSlots> m_glyphs{};
    std::array<double, kSlots> m_advances{};
    std::array<bool, kSlots> m_single{};
    // m_knownPair[a][b]: "ab" sets as a then b at a's advance plus
    // m_kerning[a][b].
    std::array<std::array<bool, kSlots>, kSlots> m_knownPair{};
    std::array<std::array<double, kSlots>, kSlots> m_kerning{};
    double m_lineHeight = 0.0;
};
