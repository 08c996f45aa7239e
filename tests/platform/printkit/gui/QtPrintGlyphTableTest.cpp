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
    const char* numbers[] = {"0",         "11",      "111.11",  "-0.00",   "1.1",     "7",       "77.7",
                             "-1234.56",  "14999.99", "4.5-",   "..",      "--1",     "0.001",   "90210.475"};
    for (const PrintFont& printFont : fonts) {
        const QFont font = PrintKitQFont(printFont);
        const QtPrintGlyphTable table(font, &device);
        const QFontMetricsF metrics(font, &device);
        int set = 0;
        for (const char* number : numbers) {
            SCOPED_TRACE(std::to_string(printFont.pointSize) + (printFont.bold ? " bold " : " ") + number);
            const QString text = QString::fromLatin1(number);
            const QRectF bounds = metrics.boundingRect(QRectF(0.0, 0.0, 1.0e9, 1.0e9),
                                                       PrintKitTextFlags(PrintAlign::Left, false), text);
            const QGlyphRun qt = QtLaidOut(font, &device, text);
            QGlyphRun run;
            const std::optional<double> width = table.Width(number);
            ASSERT_EQ(width.has_value(), table.Run(number, run)); // a pair Qt kerns is left to Qt
            if (!width)
                continue;
            ++set;
            EXPECT_EQ(*width, bounds.width());
            EXPECT_EQ(table.LineHeight(), bounds.height());
            EXPECT_EQ(run.glyphIndexes(), qt.glyphIndexes());
            EXPECT_TRUE(run.rawFont() == qt.rawFont());
            ASSERT_EQ(run.positions().size(), qt.positions().size());
            for (qsizetype i = 0; i < run.positions().size(); ++i) {
                EXPECT_EQ(run.positions()[i].x(), qt.positions()[i].x()) << i;
                EXPECT_EQ(run.positions()[i].y(), 0.0) << i; // from the baseline
            }
        }
        EXPECT_GT(set, 0) << "the table sets no number in this font";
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
        QGlyphRun run;
        EXPECT_FALSE(table.Width(text));
        EXPECT_FALSE(table.Run(text, run));
        EXPECT_TRUE(run.glyphIndexes().isEmpty());
    }
    // Underlines are drawn with the text by Qt.
    EXPECT_FALSE(underlined.Width("12.5"));
    EXPECT_TRUE(table.Width("12.5"));
}

} // namespace
