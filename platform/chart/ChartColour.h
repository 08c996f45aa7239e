#pragma once
// Chart colours as the records and files keep them: 32 bits with red in the
// lowest byte, then green, then blue, and the alpha on top (0xFF0000FF is
// opaque red, 0xFFFF0000 opaque blue). A colour whose alpha byte is 0 was
// stored without alpha and is drawn opaque. The value 1 in a component colour
// setting means "not set": the component keeps its own default.

#include <cstdint>

using ChartColour = std::uint32_t;

inline constexpr ChartColour kChartColourNotSet = 1u;
inline constexpr ChartColour kChartBlack = 0xFF000000u;
inline constexpr ChartColour kChartWhite = 0xFFFFFFFFu;

// The four channels of a colour as drawn (alpha 0 already made opaque).
struct ChartRgba {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 255;
    bool operator==(const ChartRgba&) const = default;
};

ChartRgba ChartColourChannels(ChartColour colour);
// The stored value of a colour given by its channels (each 0..255, clamped).
ChartColour ChartColourFromChannels(int red, int green, int blue, int alpha = 255);
// The colour with its alpha byte set to 0xFF.
ChartColour OpaqueChartColour(ChartColour colour);
