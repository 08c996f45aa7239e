/*
 * Packs and unpacks chart colours by shifting one byte per channel.
 */
#include "platform/chart/ChartColour.h"

#include <algorithm>

ChartRgba ChartColourChannels(ChartColour colour)
{
    ChartRgba rgba;
    rgba.red = static_cast<int>(colour & 0xFFu);
    rgba.green = static_cast<int>((colour >> 8) & 0xFFu);
    rgba.blue = static_cast<int>((colour >> 16) & 0xFFu);
    const int alpha = static_cast<int>((colour >> 24) & 0xFFu);
    // A stored 0x000000FF comes out as red 255 with alpha 255.
    rgba.alpha = alpha == 0 ? 255 : alpha;
    return rgba;
}

ChartColour ChartColourFromChannels(int red, int green, int blue, int alpha)
{
    // Clamping before the shift keeps a channel of 300 from spilling into its neighbour. An alpha
    // of 0 is stored as 0 and so reads back as opaque.
    auto byte = [](int value) { return static_cast<ChartColour>(std::clamp(value, 0, 255)); };
    return byte(red) | (byte(green) << 8) | (byte(blue) << 16) | (byte(alpha) << 24);
}

ChartColour OpaqueChartColour(ChartColour colour) { return colour | 0xFF000000u; }
