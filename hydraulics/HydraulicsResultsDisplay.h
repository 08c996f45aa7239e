#pragma once
// The hydraulics results of the engineering page: for one bit depth and one
// flow rate of the last run, the pressure losses, velocities and hole-cleaning
// values of every interval, the bit hydraulics and surface losses, and the
// pump pressure, annular loss and clean and dirty ECD of every flow rate,
// read back from the diagnostics results file through the page's depth index.

class ProjectDocument;
struct EngineeringPageData;

// Fills the section, bit and ECD-at-depth grids for the bit depth `depth`
// (length unit) and the flow rate chosen in the results box. Nothing happens
// while the box has no entry chosen. The ECD-at-depth grid has one column per
// flow rate of the run. A diagnostics file that cannot be read shows "Error:
// Could not open results file" and leaves the ECD grid emptied.
void ShowHydraulicsResults(ProjectDocument& doc, double depth);

// The results box's entry `index` chosen: the results at the depth shown.
void ChooseHydraulicsResultFlowRate(ProjectDocument& doc, int index);

// The depth spin moved to `position`: the depth shown becomes the calculation
// depth less position x 100 (x 30 in metres). True when it moved; false, with
// nothing changed, while the results file cannot be read or when the depth
// would leave 0 .. the calculation depth.
bool MoveHydraulicsResultDepth(ProjectDocument& doc, int position);

// What a run that did not complete leaves: every result grid emptied and the
// results box without entries.
void ClearHydraulicsResults(EngineeringPageData& page);
