#pragma once
// The fluids of the cementing results: the colour of each pumped fluid and
// the slugs of one pumping step as boundaries for the charts.

#include "cementing/FluidColour.h"
#include "cementing/FluidProfilePoint.h"
#include "charts/ChartBuilding.h"
#include "engines/hydraulics/CementJob.h"

#include <string>
#include <vector>

class GridModel;

// Drilling mud (red 139, green 69, blue 19 at alpha 200) and the formation
// around the hole (red 205, green 103, blue 63 at alpha 130).
inline constexpr ChartColour kCementingMudColour = 0xC813458Bu;
inline constexpr ChartColour kCementingFormationColour = 0x823F67CDu;
inline constexpr ChartColour kLeadFluidColour = 0xC8696969u;   // dim grey
inline constexpr ChartColour kTailFluidColour = 0xC8C0C0C0u;   // silver
inline constexpr ChartColour kSpacerFluidColour = 0xC8FFBF00u; // deep sky blue

// One colour per described row of the pumping schedule (column 1, rows 1
// on), after "Mud" in `mudColour`: a lead fluid dim grey, a tail silver, a
// spacer blue (the words capitalised or not, lead before tail before
// spacer), any other a random colour of alpha 200 whose blue, green and red
// are drawn in this order. A name listed twice is listed twice. A schedule
// without rows gives an empty list.
std::vector<FluidColour> BuildFluidColours(const GridModel& pumpSchedule, ChartColour mudColour,
                                           const ChartChannelGenerator& randomChannel);

// The colour of the first entry named exactly `name`; `fallback` when none is.
ChartColour FluidColourOf(const std::vector<FluidColour>& colours, const std::string& name, ChartColour fallback);

// The annulus and pipe slugs of step `step` as boundaries from MD 0, each
// slug placed below the one before by its length (ft to the length unit,
// diameters inches to the diameter unit). Empty when the step does not exist
// or has no slugs.
std::vector<FluidProfilePoint> BuildAnnulusFluidIntervals(const std::vector<CementJobStep>& steps, int step,
                                                          int lengthUnit, int diameterUnit);
std::vector<FluidProfilePoint> BuildPipeFluidIntervals(const std::vector<CementJobStep>& steps, int step,
                                                       int lengthUnit, int diameterUnit);
