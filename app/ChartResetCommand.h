#pragma once
// Tools > Reset All Charts.

class ProjectDocument;

// After "Are you sure you wish to reset all charts" (Yes/No): every chart
// format the project file stores (slots 1 to 28) goes back to its reset
// state; slots 0, 29, 30 and 31 keep theirs. The project is then changed.
// False when the engineer answered No.
bool OnToolsResetAllCharts(ProjectDocument& doc);
