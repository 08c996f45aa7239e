#include "platform/printkit/gui/QtPrintGlyphTables.h"

const QtPrintGlyphTable& QtPrintGlyphTables::For(const PrintFont& font, const QFont& qtFont, QPaintDevice* device) {
    for (const auto& [tableFont, table] : m_tables)
        if (tableFont == font)
            return *table;
    m_tables.emplace_back(font, std::make_unique<QtPrintGlyphTable>(qtFont, device));
    return *m_tables.back().second;
}
