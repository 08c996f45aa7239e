#pragma once
// The user interface of the running program: Qt message boxes, file dialogs,
// the clipboard, the desktop's file opener and the main window's status bar.

#include "platform/ui/UserInterface.h"

#include <QPointer>

class QWidget;
class QLabel;
class QProgressBar;

class QtUserInterface final : public IUserInterface {
public:
    QtUserInterface() = default;

    // Parent of the message boxes and dialogs (the main window).
    void SetParentWindow(QWidget* parent);
    // The status-bar panes that show progress texts and the progress bar.
    void SetStatusWidgets(QLabel* text, QProgressBar* progress);

    int ShowMessage(const std::string& text, const std::string& caption, MessageButtons buttons,
                    MessageIcon icon) override;
    std::string AskOpenFileName(const std::string& title, const std::string& filter, const std::string& folder,
                                int* filterIndex = nullptr) override;
    std::string AskSaveFileName(const std::string& title, const std::string& filter, const std::string& defaultName,
                                const std::string& folder, int* filterIndex = nullptr) override;
    std::string AskFolder(const std::string& title, const std::string& folder) override;
    std::string GetClipboardText() override;
    void SetClipboardText(const std::string& text) override;
    bool OpenWithDesktop(const std::string& pathOrUrl) override;
    void SetStatusText(const std::string& text) override;
    void SetProgress(int percent) override;

    // "Text files (*.txt)|*.txt|All (*.*)|*.*|" -> "Text files (*.txt);;All (*.*)".
    static QString QtFilter(const std::string& filter);
    // The extension of a Qt filter entry's first pattern ("Text (*.txt)" -> "txt"); empty for "*.*".
    static QString FilterExtension(const QString& entry);

private:
    QPointer<QWidget> m_parent;
    QPointer<QLabel> m_statusText;
    QPointer<QProgressBar> m_progress;
};
