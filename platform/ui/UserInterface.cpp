/*
 * Holds the one interface in force and sends the program's questions to it, starting with a
 * fallback that needs no window system. SetUserInterface swaps the interface, and the free
 * functions look it up at each call, so a swap takes effect at once. The helpers below choose a
 * message's icon and open files through the desktop, telling the user where a file is when it
 * cannot be opened.
 */
#include "platform/ui/UserInterface.h"

#include <cstdio>

namespace {

// Used when no window system is attached (command-line tools, early start-up):
// every question gets its cancelling answer so nothing destructive happens.
class FallbackUserInterface final : public IUserInterface {
public:
    int ShowMessage(const std::string& text, const std::string& caption, MessageButtons buttons,
                    MessageIcon) override {
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
        switch (buttons) {
        case MessageButtons::Ok: return IDOK;
        case MessageButtons::YesNo:
        case MessageButtons::YesNoDefaultNo: return IDNO;
        default: return IDCANCEL;
        }
    }
    std::string AskOpenFileName(const std::string&, const std::string&, const std::string&,
                                int* = nullptr) override {
        return {};
    }
    std::string AskSaveFileName(const std::string&, const std::string&, const std::string&, const std::string&,
                                int* = nullptr) override {
        return {};
    }
    std::string AskFolder(const std::string&, const std::string&) override { return {}; }
    std::string GetClipboardText() override { return m_clipboard; }
    void SetClipboardText(const std::string& text) override { m_clipboard = text; }
    bool OpenWithDesktop(const std::string&) override { return false; }
    void SetStatusText(const std::string&) override {}
    void SetProgress(int) override {}

private:
    std::string m_clipboard;
};

FallbackUserInterface g_fallbackUi;
// Not null at any time, since SetUserInterface replaces null with the fallback; callers therefore
// use it unchecked. The pointer does not own its object, so whoever installs an interface must
// replace it before destroying it.
IUserInterface* g_ui = &g_fallbackUi;

} // namespace

IUserInterface& UserInterface() { return *g_ui; }

IUserInterface* SetUserInterface(IUserInterface* ui) {
    // The fallback is reported as null, a value that can be handed back later to restore it.
    IUserInterface* previous = g_ui == &g_fallbackUi ? nullptr : g_ui;
    g_ui = ui ? ui : &g_fallbackUi;
    return previous;
}

int ShowMessage(const std::string& text, const std::string& caption, MessageButtons buttons, MessageIcon icon) {
    return g_ui->ShowMessage(text, caption, buttons, icon);
}

MessageIcon ShownMessageIcon(const std::string& text, MessageButtons buttons, MessageIcon icon) {
    // An icon the caller chose wins; only None is worked out from the text and buttons.
    if (icon != MessageIcon::None)
        return icon;
    // Searching backwards from position 0 can match only at the start, which makes this a
    // case-sensitive prefix test; "Errors found" passes as well.
    const auto startsWith = [&text](const char* word) { return text.rfind(word, 0) == 0; };
    if (startsWith("Error") || startsWith("Can't") || startsWith("Cannot"))
        return MessageIcon::Error;
    if (startsWith("Warning"))
        return buttons == MessageButtons::Ok ? MessageIcon::Warning : MessageIcon::Question;
    // Without a known prefix, RetryCancel gives Warning and YesNo gives Question, while a text
    // starting with "Warning" gives Question for both.
    if (buttons != MessageButtons::Ok)
        return buttons == MessageButtons::RetryCancel ? MessageIcon::Warning : MessageIcon::Question;
    return MessageIcon::Information;
}

bool OpenOrSayWhere(const std::string& path, const std::string& whereItIs) {
    if (UserInterface().OpenWithDesktop(path))
        return true;
    ShowMessage(whereItIs, kProductCaption, MessageButtons::Ok, MessageIcon::Information);
    return false;
}

bool OpenWrittenReport(const std::string& path) {
    const std::string whereItIs = "Report written to " + path;
    // On failure the message box has already shown the location, so the status bar is left alone.
    if (!OpenOrSayWhere(path, whereItIs))
        return false;
    // Opened in the desktop's viewer; the status bar keeps where the file
    // is, for the engineer who wants it again once the viewer is closed.
    UserInterface().SetStatusText(whereItIs);
    return true;
}
