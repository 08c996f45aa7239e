#pragma once
// The report fill colour list: the eleven spreadsheet palette colours a
// report's title rows can be filled with, in the order of the Print BHA
// window's Fill Colour list. The project keeps the chosen index in
// ProjectDocument::m_nSurveyViewChoice (default 6, "PALE BLUE").

#include "platform/spreadsheet/ExcelPalette.h"

#include <array>

struct ReportFillColour {
    const char* name; // as the Fill Colour list shows it
    PaletteColour palette;
};

inline constexpr int kDefaultReportFillColour = 6;

inline constexpr std::array<ReportFillColour, 11> kReportFillColours{{
    {"RED", kPaletteRed},
    {"BLUE", kPaletteBlue},
    {"YELLOW", kPaletteYellow},
    {"TURQUOISE", kPaletteTurquoise},
    {"DARK RED", kPaletteDarkRed},
    {"GREEN", kPaletteGreen},
    {"PALE BLUE", kPalettePaleBlue},
    {"LIGHT BLUE", kPaletteLightBlue},
    {"ORANGE", kPaletteOrange},
    {"LIGHT ORANGE", kPaletteLightOrange},
    {"DARK YELLOW", kPaletteDarkYellow},
}};

// The palette colour of list entry `index`; an index outside the list (a
// value from an old or edited project file) gives the default entry, pale blue.
PaletteColour ReportFillPalette(int index);
