#pragma once
// The well schematic: a side view of the wellbore built from the
// well-geometry table. Air gap, open water and riser stand in blue sea, the
// formation in a brown-orange tone, each section as a grey bore between two
// walls scaled by its outer diameter, with black shoe marks at the foot of
// casing strings and depth labels in the length unit. The drawing is a list
// of simple shapes so that any painter (window, image, report) can render it.

#include <string>
#include <vector>

// One row per table row: entry 1 the type name, 2 MD, 3 TVD, 5 OD; a single
// space " " marks an empty entry (as GetWellGeometryTable writes it).
using WellSchematicTable = std::vector<std::vector<std::string>>;

struct SchematicPoint {
    int x = 0;
    int y = 0;
    bool operator==(const SchematicPoint&) const = default;
};

struct SchematicShape {
    enum class Kind { FillRect, Line, Triangle, Text };
    Kind kind = Kind::FillRect;
    // FillRect: points[0] top-left, points[1] bottom-right (exclusive).
    // Line: from points[0] to points[1]. Triangle: three corners, filled.
    // Text: points[0] is the top-left corner, or the top centre when centred.
    std::vector<SchematicPoint> points;
    unsigned int colour = 0; // 0x00BBGGRR
    std::string text;
    bool centred = false;
};

struct WellSchematicFrame {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Colours of the drawing (0x00BBGGRR).
inline constexpr unsigned int kSchematicBlack = 0x000000u;
inline constexpr unsigned int kSchematicWhite = 0xFFFFFFu;
inline constexpr unsigned int kSchematicSea = 50u | (50u << 8) | (255u << 16);
inline constexpr unsigned int kSchematicFormation = 233u | (150u << 8) | (122u << 16);
inline constexpr unsigned int kSchematicBore = 240u | (240u << 8) | (240u << 16);

// Length unit text of the labels for the main window's length unit code.
std::string SchematicLengthUnitText(int lengthUnit);

// The shapes of the drawing into `frame`, in painting order. `labelOffset`
// moves the labels right of the left margin (3 in the main window's panel).
// The three labels of a section stand `labelPitch` pixels apart: 15, or the
// text height when the font is taller, so that they never overlap.
std::vector<SchematicShape> BuildWellSchematic(const WellSchematicTable& table, int lengthUnit,
                                               const WellSchematicFrame& frame, int labelOffset, int labelPitch = 15);
