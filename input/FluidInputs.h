#pragma once
// The fluid box of the first page: mud weight, PV and YP, the rheometer dial
// readings with the derived n and K (or n and K typed by the engineer), the
// cuttings details and the additional pumped fluids.

#include <string_view>

class ProjectDocument;
struct DrillStringPageData;

// Edits of the mud weight, PV, YP and cuttings fields, the field's member
// holding the changed text: a number keeps its decimal comma as a point, a
// text that is not a number gives way to `textBefore`, the field's text
// before the change (empty when it had none).
void OnMudWeightChange(ProjectDocument& doc, std::string_view textBefore = {});
void OnPvChange(ProjectDocument& doc, std::string_view textBefore = {});
void OnYpChange(ProjectDocument& doc, std::string_view textBefore = {});
void OnCuttingsDensityChange(ProjectDocument& doc, std::string_view textBefore = {});
void OnCuttingsDiameterChange(ProjectDocument& doc, std::string_view textBefore = {});
void OnCuttingsThicknessChange(ProjectDocument& doc, std::string_view textBefore = {});

// The cuttings check boxes: the edit is enabled while its box is ticked;
// unticking the density box restores the density for the mud-weight unit.
void OnUserCuttingsDensity(ProjectDocument& doc);
void OnUserCuttingsDiameter(ProjectDocument& doc);
void OnUserCuttingsThickness(ProjectDocument& doc);
// Default cuttings density in a mud-weight unit ("" for units without one).
const char* DefaultCuttingsDensity(int mudWeightUnit);

// The "Enable" box of the additional fluids.
void OnEnableAdditionalFluids(ProjectDocument& doc);
void OnAdditionalFluidsAfterEdit(ProjectDocument& doc, int row, int col);
bool OnAdditionalFluidsBeforeEdit(const DrillStringPageData& page, int row, int col);
// Only Backspace (8) acts: it empties the selected cells.
void OnAdditionalFluidsKey(ProjectDocument& doc, int key);

// Rheometer grid: readings must not rise as the speed falls.
void OnRheometerAfterEdit(ProjectDocument& doc, int row, int col);
bool OnRheometerBeforeEdit(const DrillStringPageData& page, int row, int col);
// 8 or the Delete key (46) empty the selection, 3 copies, 22 pastes over the
// whole grid.
void OnRheometerKey(ProjectDocument& doc, int key);

// Applies the "User Defined N and K" mode to the grid, then recomputes.
void OnUserDefinedNK(ProjectDocument& doc);
// n and K of the hydraulics model chosen on the engineering page, shown in
// rows 6 and 7 while they are computed; emptied when they cannot be.
void UpdateRheologyNK(ProjectDocument& doc);
// The same for a model code (1 Bingham, 2 Power Law, 3 Herschel Bulkley,
// 4 Robertson Stiff; 0 none).
void UpdateRheologyNK(ProjectDocument& doc, int model);
// The fluid box of a project read or reset as typing would have left it: the
// rheometer grid in its N and K mode with n and K from the readings, the
// additional-fluids rows numbered and grey unless the grid is enabled.
void RefreshFluidInputs(ProjectDocument& doc);
// The rheology model code: the engineering page's model position + 1.
int CurrentRheologyModel(const ProjectDocument& doc);
