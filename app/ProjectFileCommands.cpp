#include "app/ProjectFileCommands.h"

#include "document/ProjectDocument.h"
#include "platform/ui/UserInterface.h"
#include "project/ProjectCommands.h"
#include "project/ProjectFile.h"

#include <utility>

namespace {
ProjectFileCommands& ProjectCommandSlot() {
    static ProjectFileCommands commands;
    return commands;
}
} // namespace

ProjectFileCommands SetProjectFileCommands(ProjectFileCommands commands) {
    return std::exchange(ProjectCommandSlot(), std::move(commands));
}

bool RunSaveProject(ProjectDocument& doc, bool alwaysAskName) {
    if (ProjectCommandSlot().saveProject)
        return ProjectCommandSlot().saveProject(doc, alwaysAskName);
    return alwaysAskName ? SaveProjectAs(doc) : OnFileSave(doc);
}

bool RunNewProject(ProjectDocument& doc) {
    if (ProjectCommandSlot().newProject)
        return ProjectCommandSlot().newProject(doc);
    return NewProject(doc);
}

bool RunOpenProject(ProjectDocument& doc) {
    if (ProjectCommandSlot().openProject)
        return ProjectCommandSlot().openProject(doc);
    return OpenProject(doc);
}

void RunLoadProjectFile(ProjectDocument& doc) {
    if (ProjectCommandSlot().loadProjectFile)
        return ProjectCommandSlot().loadProjectFile(doc);
    LoadProjectFile(doc);
}

bool ProjectDocument::SaveProject(bool alwaysAskName) { return RunSaveProject(*this, alwaysAskName); }
