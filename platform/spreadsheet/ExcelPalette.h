#pragma once
// The 56-colour palette that spreadsheet formats index (codes 8 to 63), the
// numbering every report and export of the program uses for fills and fonts.

#include <cstdint>
#include <optional>

// The palette codes the program's reports name.
enum PaletteColour : int {
    kPaletteBlack = 8,
    kPaletteWhite = 9,
    kPaletteRed = 10,
    kPaletteBlue = 12,
    kPaletteYellow = 13,
    kPaletteTurquoise = 15,
    kPaletteDarkRed = 16,
    kPaletteGreen = 17,
    kPaletteDarkYellow = 19,
    kPaletteGrey25 = 22,
    kPaletteGrey50 = 23,
    kPalettePaleBlue = 44,
    kPaletteLightBlue = 48,
    kPaletteLightOrange = 52,
    kPaletteOrange = 53,
};

// 0xRRGGBB of a palette code; nothing for a code outside 8..63.
std::optional<std::uint32_t> ExcelPaletteRgb(int paletteCode);
