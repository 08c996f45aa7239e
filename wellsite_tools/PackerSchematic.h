#pragma once
// The packer setting window's well schematic: MD along X, distance from the
// well's centre line along Y. The hole sections are drawn as an outline at
// +/- half their ID with the formation (or casing) boxed in beyond it, each
// labelled with its ID and type at its bottom; the string is drawn inside as
// an outline at +/- half its ID. Air gaps and open water are not drawn.

#include "input/HoleSection.h"
#include "input/StringComponent.h"
#include "platform/chart/ChartSettings.h"

#include <vector>

class ProjectDocument;

inline constexpr ChartColour kPackerSectionColour = 0x823F67CDu;
inline constexpr ChartColour kPackerRiserFirstColour = 0xC8FF0000u;
inline constexpr ChartColour kPackerStringColour = 0xFF646464u;

// The deepest MD of the sections (0 without any).
double DeepestSectionMd(const std::vector<HoleSection>& sections);

// `sections` top first (ReadHoleSections), `components` bit first
// (ReadStringComponents); lengths in the length unit, diameters in the
// diameter unit.
ChartSettings BuildPackerSchematic(const std::vector<HoleSection>& sections,
                                   const std::vector<StringComponent>& components, int lengthUnit, int diameterUnit,
                                   ChartColour sectionColour = kPackerSectionColour);

// The schematic of the project's well geometry and drill string. A cementing
// string depth that reads 0 is first set to the deepest section MD (the
// project changes and the cementing page is refreshed), so that the string
// reaches the bottom of the well.
ChartSettings DrawPackerWellSchematic(ProjectDocument& doc, ChartColour sectionColour = kPackerSectionColour);
