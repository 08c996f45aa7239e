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
    // True for one of several alternatives of a menu (a unit, a method, a
    // precision): the menu marks it as a choice rather than a tick.
    bool choice = false;
};

std::span<const DocumentCommand> DocumentCommands();
// The command with this identifier, or nullptr.
const DocumentCommand* FindDocumentCommand(int commandId);
