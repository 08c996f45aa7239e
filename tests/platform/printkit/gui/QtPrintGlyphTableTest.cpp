// Numbers set from a font's glyph table take the glyphs, positions and
// widths Qt's own text layout gives them, in every font a report uses; any
// other text is left to Qt.
#include "platform/printkit/gui/QtPrintGlyphTable.h"
#include "platform/printkit/gui/QtPrintMeasurer.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPdfWriter>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <string>

namespace {

QGlyphRun QtLaidOut(const QFont& font, QPaintDevice* device, const QString& text) {
    QTextLayout layout(text, font, device);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return runs.size() == 1 ? runs.front() : QGlyphRun();
}

TEST(QtPrintGlyphTable, NumbersAreSetAsQtLaysThemOut) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter device(&buffer);
    device.setResolution(kPrintKitResolution);
    const PrintFont fonts[] = {{"Liberation Sans", 10.0, false}, {"Liberation Sans", 10.0, true},
                               {"Liberation Sans", 8.0, false},  {"Liberation Sans", 5.0, false},
                               {"Liberation Sans", 22.0, true},  {"Liberation Sans", 9.0, false, false, true}};
    const char* numbers[] = {"0",        "11",   "111.11", "-0.00", "1.1",   "7",         "77.7",    "-1234.56",
                             "14999.99", "4.5-", "..",     "--1",   "0.001", "90210.475", "1111.11", "-11.011"};
    for (const PrintFont& printFont : fonts) {
        const QFont font = PrintKitQFont(printFont);
        const QtPrintGlyphTable table(font, &device);
        const QFontMetricsF metrics(font, &device);
        for (const char* number : numbers) {
            SCOPED_TRACE(std::to_string(printFont.pointSize) + (printFont.bold ? " bold " : " ") + number);
            const QString text = QString::fromLatin1(number);
            const QRectF bounds =
                metrics.boundingRect(QRectF(0.0, 0.0, 1.0e9, 1.0e9), PrintKitTextFlags(PrintAlign::Left, false), text);
            const QGlyphRun qt = QtLaidOut(font, &device, text);
            QList<quint32> glyphs;
            QList<QPointF> positions;
            const std::optional<double> width = table.Width(number);
            ASSERT_TRUE(width);
            ASSERT_TRUE(table.AppendRun(number, QPointF(100.0, 50.0), glyphs, positions));
            EXPECT_EQ(*width, bounds.width());
            EXPECT_EQ(table.LineHeight(), bounds.height());
            EXPECT_EQ(glyphs, qt.glyphIndexes());
            EXPECT_TRUE(table.RawFont() == qt.rawFont());
            ASSERT_EQ(positions.size(), qt.positions().size());
            for (qsizetype i = 0; i < positions.size(); ++i) {
                EXPECT_EQ(positions[i].x(), 100.0 + qt.positions()[i].x()) << i;
                EXPECT_EQ(positions[i].y(), 50.0) << i; // on the baseline
            }
        }
    }
}

TEST(QtPrintGlyphTable, TextsOtherThanNumbersAreLeftToQt) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter device(&buffer);
    device.setResolution(kPrintKitResolution);
    const QtPrintGlyphTable table(PrintKitQFont(PrintFont{}), &device);
    const QtPrintGlyphTable underlined(PrintKitQFont(PrintFont{"Liberation Sans", 10.0, false, true}), &device);
    for (const std::string text : {"", "1 2", "1e5", "1,5", "DLS", "12.5\n3", "+1", "\xc2\xb0"}) {
        SCOPED_TRACE(text);
        QList<quint32> glyphs{7};
        QList<QPointF> positions{QPointF(1.0, 2.0)};
        EXPECT_FALSE(table.Width(text));
        EXPECT_FALSE(table.AppendRun(text, QPointF(), glyphs, positions));
        EXPECT_EQ(glyphs.size(), 1);
        EXPECT_EQ(positions.size(), 1);
    }
    // Underlines are drawn with the text by Qt.
    EXPECT_FALSE(underlined.Width("12.5"));
    EXPECT_TRUE(table.Width("12.5"));
}

} // namespace
