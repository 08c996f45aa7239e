#pragma once
// The project's pore and fracture prognosis: the stored tables of the
// pressure gradients record read on the listing it converts depths with, by
// the depth the engineer typed (engines/hydraulics/PressurePrognosis.h).
// The runs that compare a pressure with the formation (hydraulics,
// cementing) read it from here, as the windows read it.

#include "engines/hydraulics/PressurePrognosis.h"

#include <vector>

class ProjectDocument;

PressurePrognosis ProjectPressurePrognosis(const ProjectDocument& doc);

// The fracture curve along the hole from its shallowest row down to `deepestMd`
// (the project's units): straight pieces through every row and along the
// path's bends, ending where the table stops or at `deepestMd`.
std::vector<PrognosisPoint> ProjectFractureAlongHole(const ProjectDocument& doc, double deepestMd);
