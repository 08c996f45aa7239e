#pragma once
// Options > Add tortuosity (also the surveys page's "Tortuosity" button).

class ProjectDocument;
class QWidget;

// Fills depths not yet set from the survey grid (kept even when the window is
// cancelled), labels the depths in the project's length unit and runs the
// tortuosity window on the project's settings. OK marks the project changed.
void OnAddTortuosity(ProjectDocument& doc, QWidget* parent);
