#pragma once
// The File menu's project commands: New, Open, Save and Save As.

class ProjectDocument;

// Save: to the current path, or through Save As when the project has none.
// True only when the file was written.
bool OnFileSave(ProjectDocument& doc);
// Save As: asks for a name (starting in the current project's folder) and saves there.
bool SaveProjectAs(ProjectDocument& doc);
// File > New: offers to save a changed project, then resets it.
void NewProject(ProjectDocument& doc);
// File > Open: offers to save a changed project, resets it, asks for a file
// and reads it. A cancelled dialog leaves the reset project without a path.
void OpenProject(ProjectDocument& doc);

// The file dialogs' filter.
inline constexpr const char* kProjectFileFilter = "Project Files (*.peng)|*.peng|All Files (*.*)|*.*|";
