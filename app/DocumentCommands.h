#pragma once
// The Units and Options menu commands that work on the document alone, by
// command identifier, with the rule for each item's check mark. The main
// window binds its menu items to these; tests run them without a display.

#include <functional>
#include <span>

class ProjectDocument;

struct DocumentCommand {
    int commandId;
    std::function<void(ProjectDocument&)> run;
    // True while the item shows a check mark; empty for items without one.
    std::function<bool(const ProjectDocument&)> checked;
};

std::span<const DocumentCommand> DocumentCommands();
// The command with this identifier, or nullptr.
const DocumentCommand* FindDocumentCommand(int commandId);
