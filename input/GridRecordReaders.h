#pragma once
// Readers that turn the first page's well-geometry and drill-string grids
// into records for the calculations of other subsystems. They change nothing
// on the page.

#include "input/HoleSection.h"
#include "input/StringComponent.h"

#include <string>
#include <vector>

class GridModel;
class ProjectDocument;

// Every row with a non-empty type and ID, top section first. The type name
// is the section's name for codes 0..5, else the cell's own text.
std::vector<HoleSection> ReadHoleSections(const GridModel& wellGeometryGrid);

// Every row with OD, ID, weight and length, bit first. The top component is
// made to end at the string depth (the cementing page's "String Depth"),
// unless that depth is not below the rest of the string: then it keeps its
// typed length, so an empty or too shallow depth never gives a component of
// zero or negative length.
std::vector<StringComponent> ReadStringComponents(const GridModel& drillStringGrid, const std::string& stringDepth);

// The same on the document: the first page's grids and the cementing page's
// string depth.
std::vector<HoleSection> ReadHoleSections(const ProjectDocument& doc);
std::vector<StringComponent> ReadStringComponents(const ProjectDocument& doc);
