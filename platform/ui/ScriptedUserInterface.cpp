/*
 * Plays back scripted answers to the questions the program asks and records what it was asked.
 * Constructing an object puts it in force as the program's interface and destroying it puts the
 * previous one back. Messages wait in one queue and file and folder choices in another, so order
 * is checked within each queue but not between the two.
 */
#include "platform/ui/ScriptedUserInterface.h"

ScriptedUserInterface::ScriptedUserInterface(std::function<void(const std::string&)> onUnexpected)
    : m_onUnexpected(std::move(onUnexpected)) {
    m_previous = SetUserInterface(this);
}

// m_previous is null when the fallback was in force, and passing null installs the fallback again.
// Nested objects must be destroyed in reverse order, or a destroyed interface could be put back in
// force.
ScriptedUserInterface::~ScriptedUserInterface() { SetUserInterface(m_previous); }

void ScriptedUserInterface::ExpectMessage(const std::string& text, int answer, const std::string& caption) {
    m_messages.push_back({text, caption, answer});
}

void ScriptedUserInterface::ExpectOpenFileName(const std::string& answer, int filterIndex) {
    m_files.push_back({FileKind::Open, answer, filterIndex});
}
void ScriptedUserInterface::ExpectSaveFileName(const std::string& answer, int filterIndex) {
    m_files.push_back({FileKind::Save, answer, filterIndex});
}
void ScriptedUserInterface::ExpectFolder(const std::string& answer) { m_files.push_back({FileKind::Folder, answer}); }

void ScriptedUserInterface::VerifyAllUsed() {
    for (const Question& q : m_messages)
        m_onUnexpected("scripted message never shown: \"" + q.text + "\"");
    for (const FileAnswer& f : m_files)
        m_onUnexpected("scripted file choice never asked: \"" + f.answer + "\"");
    // Emptied after reporting, so a second call does not report the same entries again.
    m_messages.clear();
    m_files.clear();
}

int ScriptedUserInterface::ShowMessage(const std::string& text, const std::string& caption, MessageButtons buttons,
                                       MessageIcon) {
    // Recorded before the script is consulted, so unexpected messages appear in Shown() too.
    m_shown.push_back(caption + ": " + text);
    m_shownButtons.push_back(buttons);
    if (m_messages.empty()) {
        m_onUnexpected("unexpected message \"" + text + "\" (caption \"" + caption + "\")");
        return buttons == MessageButtons::Ok ? IDOK : IDCANCEL;
    }
    Question q = m_messages.front();
    m_messages.pop_front();
    // A mismatch is reported, but the entry is already used up and its answer is still returned,
    // which keeps later messages in step with the script.
    if ((!q.text.empty() && q.text != text) || (!q.caption.empty() && q.caption != caption)) {
        m_onUnexpected("message \"" + text + "\" (caption \"" + caption + "\") where the script expected \"" + q.text +
                       "\"" + (q.caption.empty() ? "" : " (caption \"" + q.caption + "\")"));
    }
    return q.answer;
}

std::string ScriptedUserInterface::TakeFile(FileKind kind, const std::string& what, int* filterIndex) {
    if (filterIndex)
        *filterIndex = 0;
    // A question of the wrong kind leaves the front entry in place: if a save is scripted and an
    // open is asked, the save stays pending for the next question or for VerifyAllUsed.
    if (m_files.empty() || m_files.front().kind != kind) {
        m_onUnexpected("unexpected " + what);
        return {};
    }
    std::string answer = m_files.front().answer;
    // An empty answer stands for a cancelled choice, and the filter index then stays 0.
    if (filterIndex && !answer.empty())
        *filterIndex = m_files.front().filterIndex;
    m_files.pop_front();
    return answer;
}

std::string ScriptedUserInterface::AskOpenFileName(const std::string& title, const std::string&,
                                                   const std::string& folder, int* filterIndex) {
    m_openFolders.push_back(folder);
    return TakeFile(FileKind::Open, "open-file question \"" + title + "\"", filterIndex);
}

std::string ScriptedUserInterface::AskSaveFileName(const std::string& title, const std::string&, const std::string&,
                                                   const std::string& folder, int* filterIndex) {
    m_saveFolders.push_back(folder);
    return TakeFile(FileKind::Save, "save-file question \"" + title + "\"", filterIndex);
}

std::string ScriptedUserInterface::AskFolder(const std::string& title, const std::string&) {
    return TakeFile(FileKind::Folder, "folder question \"" + title + "\"");
}

bool ScriptedUserInterface::OpenWithDesktop(const std::string& pathOrUrl) {
    m_openedWithDesktop.push_back(pathOrUrl);
    return m_desktopOpens;
}
