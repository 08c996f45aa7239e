#pragma once
// A user interface for tests: every message box, file choice and folder choice
// must have been scripted in advance, in order. An unscripted question, or one
// whose text differs from the script, is reported through the failure callback
// (tests turn it into a test failure) and answered with the cancelling button.

#include "platform/ui/UserInterface.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

class ScriptedUserInterface : public IUserInterface {
public:
    struct Question {
        std::string text;    // expected text; empty matches any text
        std::string caption; // expected caption; empty matches any caption
        int answer = IDOK;
    };

    explicit ScriptedUserInterface(std::function<void(const std::string&)> onUnexpected);
    ~ScriptedUserInterface() override;

    void ExpectMessage(const std::string& text, int answer = IDOK, const std::string& caption = {});
    // A file choice, with the filter entry (from 1) the user leaves selected.
    void ExpectOpenFileName(const std::string& answer, int filterIndex = 1);
    void ExpectSaveFileName(const std::string& answer, int filterIndex = 1);
    void ExpectFolder(const std::string& answer);

    // Every message shown so far, in order ("caption: text").
    const std::vector<std::string>& Shown() const { return m_shown; }
    // The buttons each of those messages offered (which one was the default).
    const std::vector<MessageButtons>& ShownButtons() const { return m_shownButtons; }
    // Scripted answers not yet used.
    size_t Pending() const { return m_messages.size() + m_files.size(); }
    // Reports every unused scripted answer through the failure callback.
    void VerifyAllUsed();

    int ShowMessage(const std::string& text, const std::string& caption, MessageButtons buttons,
                    MessageIcon icon) override;
    std::string AskOpenFileName(const std::string& title, const std::string& filter, const std::string& folder,
                                int* filterIndex = nullptr) override;
    std::string AskSaveFileName(const std::string& title, const std::string& filter, const std::string& defaultName,
                                const std::string& folder, int* filterIndex = nullptr) override;
    std::string AskFolder(const std::string& title, const std::string& folder) override;
    std::string GetClipboardText() override { return m_clipboard; }
    void SetClipboardText(const std::string& text) override { m_clipboard = text; }
    bool OpenWithDesktop(const std::string& pathOrUrl) override;
    void SetStatusText(const std::string& text) override { m_statusTexts.push_back(text); }
    void SetProgress(int percent) override { m_lastProgress = percent; }

    // Every path or address handed to the desktop, and whether the desktop
    // has a handler for it (false: as on a desktop with none).
    std::vector<std::string> m_openedWithDesktop;
    bool m_desktopOpens = true;
    std::vector<std::string> m_statusTexts;
    int m_lastProgress = 0;
    // The folder each save-file question started in, in order.
    std::vector<std::string> m_saveFolders;
    // The folder each open-file question started in, in order.
    std::vector<std::string> m_openFolders;

private:
    enum class FileKind { Open, Save, Folder };
    struct FileAnswer {
        FileKind kind;
        std::string answer;
        int filterIndex = 1;
    };
    std::string TakeFile(FileKind kind, const std::string& what, int* filterIndex = nullptr);

    std::function<void(const std::string&)> m_onUnexpected;
    std::deque<Question> m_messages;
    std::deque<FileAnswer> m_files;
    std::vector<std::string> m_shown;
    std::vector<MessageButtons> m_shownButtons;
    std::string m_clipboard;
    IUserInterface* m_previous = nullptr;
};
