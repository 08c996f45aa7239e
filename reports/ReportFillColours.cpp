#include "reports/ReportFillColours.h"

PaletteColour ReportFillPalette(int index) {
    const bool listed = index >= 0 && index < static_cast<int>(kReportFillColours.size());
    return kReportFillColours[static_cast<size_t>(listed ? index : kDefaultReportFillColour)].palette;
}
