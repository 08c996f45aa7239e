#pragma once
// Position codes of the print kit. Any coordinate handed to a PrintDocument
// may be one of these; the document resolves it when the object is placed,
// against the current page's margins and the last object placed on it.
// A negative right or bottom that is none of these codes is a width or a
// height measured from the object's left or top (-25.0: 25 cm wide).

namespace PrintPos {

// Right or bottom: the document sizes the object from its content (a text's
// measured extent, a picture's natural size).
inline constexpr double kFree = -2147483549.0;
// Right edge of the last object placed.
inline constexpr double kLastRight = -2147483551.0;
inline constexpr double kLeftMargin = -2147483552.0;
inline constexpr double kRightMargin = -2147483553.0;
// Top and bottom edges of the last object placed.
inline constexpr double kLastTop = -2147483554.0;
inline constexpr double kLastBottom = -2147483555.0;
inline constexpr double kTopMargin = -2147483556.0;
inline constexpr double kBottomMargin = -2147483557.0;

// True for every code above.
bool IsPositionCode(double value);

} // namespace PrintPos
