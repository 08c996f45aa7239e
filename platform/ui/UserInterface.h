#pragma once
// The questions core code asks the user, and the few desktop services it needs
// (file choice, clipboard, opening a file, status-bar progress). Core code
// never talks to Qt: it calls these functions, and the program installs the Qt
// implementation at start-up while tests install a scripted one.

#include <string>

// YesNoDefaultNo asks like YesNo with No as the default button, so that Enter
// (or a hurried click on the highlighted button) never confirms a question
// whose Yes goes ahead with something the message has just warned of.
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, YesNoDefaultNo };
enum class MessageIcon { None, Information, Warning, Error, Question };

// Answers, with the values the classic message-box API gives them.
enum MessageAnswer : int { IDOK = 1, IDCANCEL = 2, IDRETRY = 4, IDYES = 6, IDNO = 7 };

inline constexpr const char* kProductCaption = "Zaveza Dozudavidiz";

class IUserInterface {
public:
    virtual ~IUserInterface() = default;

    virtual int ShowMessage(const std::string& text, const std::string& caption, MessageButtons buttons,
                            MessageIcon icon) = 0;

    // File choice: an empty result means the user cancelled. `filter` is in the
    // "Description (*.ext)|*.ext|" form the windows were written with. When
    // `filterIndex` is given it receives the filter entry the user left
    // selected, counted from 1, or 0 when the user cancelled (a caller that
    // reads the file "by the chosen filter" decides by it, never by the
    // name's extension). A name saved without an extension gets the selected
    // entry's extension.
    virtual std::string AskOpenFileName(const std::string& title, const std::string& filter,
                                        const std::string& folder, int* filterIndex = nullptr) = 0;
    virtual std::string AskSaveFileName(const std::string& title, const std::string& filter,
                                        const std::string& defaultName, const std::string& folder,
                                        int* filterIndex = nullptr) = 0;
    virtual std::string AskFolder(const std::string& title, const std::string& folder) = 0;

    virtual std::string GetClipboardText() = 0;
    virtual void SetClipboardText(const std::string& text) = 0;

    // Opens a document, folder or web address with the desktop's handler.
    virtual bool OpenWithDesktop(const std::string& pathOrUrl) = 0;

    // The two status-bar panes: a text and a progress bar (range 0..100).
    virtual void SetStatusText(const std::string& text) = 0;
    virtual void SetProgress(int percent) = 0;
};

// The interface in force. Never null: before anything is installed a quiet
// fallback answers every question with its cancelling button and logs it.
IUserInterface& UserInterface();
// Installs `ui` (not owned); nullptr restores the fallback. Returns the previous one.
IUserInterface* SetUserInterface(IUserInterface* ui);

// The icon a message box shows. Most messages are raised without naming one;
// they are told apart by their wording and their buttons: "Error..." texts
// and failures to open or save show the error icon, "Warning..." texts the
// warning icon, anything answered with Yes/No or OK/Cancel the question icon,
// the rest the information icon. A named icon is kept.
MessageIcon ShownMessageIcon(const std::string& text, MessageButtons buttons, MessageIcon icon);

// Convenience wrappers; the caption defaults to the product name.
int ShowMessage(const std::string& text, const std::string& caption = kProductCaption,
                MessageButtons buttons = MessageButtons::Ok, MessageIcon icon = MessageIcon::None);

// Opens a file with the desktop's handler. Where nothing opens it (no
// program for its kind on this desktop) the user would see nothing at all:
// shows `whereItIs` instead, a message that names the file's path. True when
// it was opened.
bool OpenOrSayWhere(const std::string& path, const std::string& whereItIs);
// A report, export or workbook just written, which would otherwise lie unseen
// in a private folder: opened with the desktop's viewer, and "Report written
// to <path>" in the status bar; in a message where nothing opens it.
bool OpenWrittenReport(const std::string& path);
