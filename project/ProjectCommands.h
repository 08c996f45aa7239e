#pragma once
// The File menu's project commands: New, Open, Save and Save As.

#include <string>

class ProjectDocument;

// The folder of a chosen file: the path up to and including its last
// separator (the whole path when it has none), as the file dialogs start in.
std::string FolderPartOfPath(const std::string& path);

// Save: to the current path, or through Save As when the project has none.
// Where the file or its folder was replaced, the Save As offered starts in
// the user's home. True only when the file was written.
bool OnFileSave(ProjectDocument& doc);
// Save As: asks for a name (starting in the current project's folder) and saves there.
bool SaveProjectAs(ProjectDocument& doc);
// File > New: offers to save a changed project, then resets it. False when
// the command stopped at that offer and the project is the one it was.
bool NewProject(ProjectDocument& doc);
// File > Open: offers to save a changed project, asks for a file and reads
// it whole; only a file that was read replaces the project. False, changing
// nothing, when the command stopped at the offer to save, the dialog was
// cancelled or the file was refused.
bool OpenProject(ProjectDocument& doc);

// The file dialogs' filter.
inline constexpr const char* kProjectFileFilter = "Project Files (*.peng)|*.peng|All Files (*.*)|*.*|";
