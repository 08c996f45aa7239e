#pragma once
// The colour a cementing chart fills one fluid with, by the fluid's name as
// the pumping schedule spells it.

#include "platform/chart/ChartColour.h"

#include <string>

struct FluidColour {
    ChartColour m_colour = kChartBlack;
    std::string m_strName;
};
