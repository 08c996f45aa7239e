#pragma once
// The Options menu's choices, the drilling-data column switches and the survey
// and SAG precision. Each command stores its member; the few that change what
// a page shows (tool-joint cells, the weight column, the cementing pump-rate
// heading, survey decimals) update the page data too. The survey method and
// the survey precision recompute every survey listing.

class ProjectDocument;

void OnOptionsToolJointsYes(ProjectDocument& doc);
void OnOptionsToolJointsNo(ProjectDocument& doc);
void OnOptionsStabilizersYes(ProjectDocument& doc);
void OnOptionsStabilizersNo(ProjectDocument& doc);
void OnOptionsFrSubsYes(ProjectDocument& doc);
void OnOptionsFrSubsNo(ProjectDocument& doc);
void OnSurveyMethodMinCurvature(ProjectDocument& doc);
void OnSurveyMethodTangential(ProjectDocument& doc);
void OnSurveyMethodAverageAngle(ProjectDocument& doc);
void OnSurveyMethodRadiusOfCurvature(ProjectDocument& doc);
// The weight column computed from the diameters (read-only) or typed.
void OnLockWeightColumn(ProjectDocument& doc);
void OnUnlockWeightColumn(ProjectDocument& doc);
// Cementing pump rates in the flow unit or in volume per minute.
void OnCementFlowAsPumpRate(ProjectDocument& doc);

// A switch that toggles: 0 becomes 1, any other value 0.
void ToggleZeroOne(int& member);
// Include Bow Spring Force: 1 becomes 0, any other value 1.
void ToggleBowSpringForce(ProjectDocument& doc);

// Shows column `col` (1..26) of the drilling-data grid when hidden, hides it otherwise.
void ToggleDrillingDataColumn(ProjectDocument& doc, int col);

// Decimals of typed survey values ("0".."6") and of SAG values (1..4).
void SetSurveyPrecision(ProjectDocument& doc, const char* decimals);
void SetSagPrecision(ProjectDocument& doc, int decimals);
