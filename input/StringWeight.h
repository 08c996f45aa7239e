#pragma once
// Weights on the drill-string page: the weight per length of a component
// computed from its diameters (while the Weight column is in computed mode),
// and the line that shows the buoyed weight of the BHA hanging vertically and,
// when the string holds a jar, the buoyed weight below the first jar.

class ProjectDocument;
struct DrillStringPageData;

// Weight per length in lb/ft of a steel tube: W = (De^2 - Di^2) / 1029.4 x
// 2747, where De and Di blend in the tool joints (87 % body, 13 % joint) when
// `withToolJoints`. Diameters in inches.
double TubeWeightPerFoot(double od, double id, double tjOd, double tjId, bool withToolJoints);

// Column 6 of the row from its diameters, in the weight column's unit; does
// nothing unless the weight column is in computed mode (1) or when a needed
// diameter is empty.
void CalcComponentWeight(ProjectDocument& doc, int row);
// The row the page's "Last BHA Item" names (its leading whole number); an
// item past the grid's last row is cut to that row and written back.
int LastBhaItemRow(DrillStringPageData& page);
// Rewrites m_strBhaWeight and shows or hides the "Last BHA Item" controls.
// While the check is off the item becomes the last row holding a component
// (1 for an empty string).
void UpdateBhaWeightText(ProjectDocument& doc);
// The "Last BHA Item" check and its edit.
void OnUseLastBhaItem(ProjectDocument& doc);
void OnLastBhaItemChange(ProjectDocument& doc);
