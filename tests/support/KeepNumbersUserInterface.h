#pragma once
// A scripted user interface that answers the Units menu's question about
// the numbers already typed with "Keep the numbers": the units relabel the
// job as they always did, for the window tests that look at a job in other
// units. Every other message goes to the script.

#include "platform/ui/ScriptedUserInterface.h"

#include <string>

class KeepNumbersUserInterface : public ScriptedUserInterface {
public:
    using ScriptedUserInterface::ScriptedUserInterface;
    int ShowMessage(const std::string& text, const std::string& caption, MessageButtons buttons,
                    MessageIcon icon) override {
        if (text.find("changes the unit of numbers already typed") != std::string::npos)
            return IDNO;
        return ScriptedUserInterface::ShowMessage(text, caption, buttons, icon);
    }
};
