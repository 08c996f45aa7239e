#include "app/ProjectFileCommands.h"

#include "app/ProjectDocument.h"
#include "platform/ui/UserInterface.h"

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

std::string ProjectCommandUnavailableText(const std::string& command) {
    return command + " is not available yet in this version: project files cannot be read or written.";
}

bool RunSaveProject(ProjectDocument& doc, bool alwaysAskName) {
    if (ProjectCommandSlot().saveProject)
        return ProjectCommandSlot().saveProject(doc, alwaysAskName);
    ShowMessage(ProjectCommandUnavailableText(alwaysAskName ? "Save As" : "Save"), kProductCaption,
                MessageButtons::Ok, MessageIcon::Warning);
    return false;
}

void RunNewProject(ProjectDocument& doc) {
    if (ProjectCommandSlot().newProject)
        return ProjectCommandSlot().newProject(doc);
    ShowMessage(ProjectCommandUnavailableText("New project"), kProductCaption, MessageButtons::Ok,
                MessageIcon::Warning);
}

void RunOpenProject(ProjectDocument& doc) {
    if (ProjectCommandSlot().openProject)
        return ProjectCommandSlot().openProject(doc);
    ShowMessage(ProjectCommandUnavailableText("Open project"), kProductCaption, MessageButtons::Ok,
                MessageIcon::Warning);
}

void RunLoadProjectFile(ProjectDocument& doc) {
    if (ProjectCommandSlot().loadProjectFile)
        return ProjectCommandSlot().loadProjectFile(doc);
    ShowMessage(ProjectCommandUnavailableText("Opening the project \"" + doc.m_strProjectPath + "\""),
                kProductCaption, MessageButtons::Ok, MessageIcon::Warning);
}

bool ProjectDocument::SaveProject(bool alwaysAskName) { return RunSaveProject(*this, alwaysAskName); }
