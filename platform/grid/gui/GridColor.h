#pragma once
// Stored grid colours are 32-bit values with red in the low byte; Qt wants
// red, green, blue in that order. Convert only where a cell is drawn.

#include <QColor>

#include <cstdint>

inline QColor GridColorToQColor(std::uint32_t color)
{
    return QColor(static_cast<int>(color & 0xFFu), static_cast<int>((color >> 8) & 0xFFu),
                  static_cast<int>((color >> 16) & 0xFFu));
}
