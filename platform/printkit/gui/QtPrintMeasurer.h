#pragma once
// The program's measurer: texts measured with Qt's font metrics on a PDF
// device of the writer's resolution, with the writer's fonts, so that a
// measured width is the width the PDF draws; pictures sized from their
// file's header.

#include "platform/printkit/PrintDocument.h"
#include "platform/printkit/gui/QtPrintGlyphTables.h"

#include <QFont>
#include <QFontMetricsF>

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class QBuffer;
class QPdfWriter;

// Device units (dots per inch) of every PDF the kit writes and measures on.
inline constexpr int kPrintKitResolution = 1200;

// The Qt font of a print-kit font (no hinting, so that metrics scale with
// the resolution alone).
QFont PrintKitQFont(const PrintFont& font);
// The text layout flags the writer draws with and the measurer measures with.
int PrintKitTextFlags(PrintAlign align, bool wrap);

class QtPrintMeasurer : public IPrintMeasurer {
public:
    QtPrintMeasurer();
    ~QtPrintMeasurer() override;

    PrintSize MeasureText(const std::string& text, const PrintFont& font, double wrapWidth) override;
    std::optional<PicturePixels> MeasurePicture(const std::string& path) override;

private:
    using KnownSizes = std::unordered_map<std::string, PrintSize>;
    // The size Qt's layout gives `text` in the last font (`metrics`).
    PrintSize MeasureByQt(const std::string& text, const QFontMetricsF& metrics, double wrapWidth) const;
    KnownSizes& KnownSizesOf(const PrintFont& font);

    std::unique_ptr<QBuffer> m_buffer;
    std::unique_ptr<QPdfWriter> m_device;
    // Reports measure thousands of texts in a handful of fonts: the metrics of
    // the last font are kept, since building them costs more than a measure.
    PrintFont m_lastFont;
    std::unique_ptr<QFontMetricsF> m_lastMetrics;
    double m_lastLineHeight = 0.0;
    // Other one-line texts (headings, page furniture) come back page after
    // page: their sizes are kept by font, a bounded number of them.
    std::vector<std::pair<PrintFont, KnownSizes>> m_knownSizes;
    KnownSizes* m_lastKnownSizes = nullptr;
    // Numbers are measured from a table of their characters, one per font,
    // made when the font first measures a number.
    QtPrintGlyphTables m_glyphTables;
    const QtPrintGlyphTable* m_lastGlyphTable = nullptr;
};
