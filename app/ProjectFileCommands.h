#pragma once
// The project-file commands the main window's shell calls: save, save as, new
// and open. They run the project-file module's commands; tests may install
// their own operations in their place.

#include <functional>
#include <string>

class ProjectDocument;

struct ProjectFileCommands {
    // Saves the project: to m_strProjectPath when it is set and `alwaysAskName`
    // is false, else through the Save As dialog. True only when the file was
    // written; a cancelled dialog or a failed write gives false.
    std::function<bool(ProjectDocument&, bool alwaysAskName)> saveProject;
    // File > New: asks to save a changed project, then resets it. False when
    // the command stopped at that question and the project is unchanged.
    std::function<bool(ProjectDocument&)> newProject;
    // File > Open: asks to save a changed project, then opens a chosen file.
    // False when the command stopped at that question.
    std::function<bool(ProjectDocument&)> openProject;
    // Reads the project file at m_strProjectPath (the command-line project).
    std::function<void(ProjectDocument&)> loadProjectFile;
};

// Installs the operations; members left empty keep the stand-ins. Returns the previous set.
ProjectFileCommands SetProjectFileCommands(ProjectFileCommands commands);

bool RunSaveProject(ProjectDocument& doc, bool alwaysAskName);
bool RunNewProject(ProjectDocument& doc);
bool RunOpenProject(ProjectDocument& doc);
void RunLoadProjectFile(ProjectDocument& doc);
