#pragma once
// A user interface for benchmarks: every message is answered with OK
// without being shown, every file question is cancelled and nothing is
// handed to the desktop, so a timed run neither waits nor opens viewers.

#include "platform/ui/UserInterface.h"

#include <string>

// Answers every message with OK without showing it.
class SilentUserInterface : public IUserInterface {
public:
    int ShowMessage(const std::string&, const std::string&, MessageButtons, MessageIcon) override { return IDOK; }
    std::string AskOpenFileName(const std::string&, const std::string&, const std::string&, int*) override {
        return {};
    }
    std::string AskSaveFileName(const std::string&, const std::string&, const std::string&, const std::string&,
                                int*) override {
        return {};
    }
    std::string AskFolder(const std::string&, const std::string&) override { return {}; }
    std::string GetClipboardText() override { return {}; }
    void SetClipboardText(const std::string&) override {}
    bool OpenWithDesktop(const std::string&) override { return false; }
    void SetStatusText(const std::string&) override {}
    void SetProgress(int) override {}
};
