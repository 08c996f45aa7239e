#pragma once
// The glyph tables of the fonts one measurer or one writer has met, made
// when a font first sets a number: a report uses a handful of fonts, and
// making a table costs about as much as setting a few hundred texts.

#include "platform/printkit/PrintMeasurer.h"
#include "platform/printkit/gui/QtPrintGlyphTable.h"

#include <memory>
#include <utility>
#include <vector>

class QFont;
class QPaintDevice;

class QtPrintGlyphTables {
public:
    // The table of `font`, made from `qtFont` (the Qt font it stands for) on
    // `device` when there is none yet.
    const QtPrintGlyphTable& For(const PrintFont& font, const QFont& qtFont, QPaintDevice* device);

private:
    std::vector<std::pair<PrintFont, std::unique_ptr<QtPrintGlyphTable>>> m_tables;
};
