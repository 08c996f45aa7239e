#pragma once
// The well schematic of the cementing results: depth along X from the
// surface at the left, distance from the well's centre line along Y, so a
// diameter D is drawn at +D/2 and -D/2. Hole sections with the rock around
// them, the casing string, the inner string and the fluids in the annulus
// and the pipe at one pumping step are all drawn as annotations; the chart
// plots no data. Depths in the display length unit, diameters in the display
// diameter unit.

#include "cementing/FluidColour.h"
#include "cementing/FluidProfilePoint.h"
#include "input/HoleSection.h"
#include "input/StringComponent.h"
#include "platform/chart/ChartSettings.h"

#include <vector>

class ProjectDocument;

inline constexpr ChartColour kSchematicStringColour = 0xFF646464u; // grey
inline constexpr ChartColour kSchematicWaterColour = 0xC8FF0000u;  // sea water beside a riser

struct SchematicInputs {
    std::vector<HoleSection> sections;         // top first (ReadHoleSections)
    std::vector<StringComponent> casing;       // bottom first (ReadStringComponents)
    std::vector<StringComponent> innerString;  // bottom first (ReadInnerStringComponents)
    std::vector<FluidProfilePoint> annulus;    // BuildAnnulusFluidIntervals
    std::vector<FluidProfilePoint> pipe;       // BuildPipeFluidIntervals
    std::vector<FluidColour> fluidColours;
    bool showFluidLabels = true;
    ChartColour formationColour = 0;
    ChartColour mudColour = 0;
    int lengthUnit = 1;
    int diameterUnit = 1;
};

// The schematic's chart. Air gaps and open water are not drawn: the first
// drawn section starts at depth 0. A geometry with no drawn section gives
// the axes 0 to 100 along and -1 to 1 across.
ChartSettings BuildSchematicChart(const SchematicInputs& inputs);

// The inner string of the cementing page, bottom first and in the page's
// units, when the job uses one: the shoe track (a copy of the casing's bottom
// component, as long as the shoe-to-float distance), then the grid's rows
// from the last up, the top piece reaching the surface from the string
// depth. The same pieces as the cement job pumps through.
std::vector<StringComponent> ReadInnerStringComponents(const ProjectDocument& doc,
                                                       const std::vector<StringComponent>& casing);
