#include "platform/ui/gui/QtUserInterface.h"

#include "platform/ui/ChoiceQuestion.h"
#include "platform/ui/gui/RunModal.h"

#include <QApplication>
#include <algorithm>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>
#include <vector>

namespace {
// How long the desktop's opener may take to say whether it opened a file.
constexpr int kOpenerAnswerMs = 2000;
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }
} // namespace

namespace {
// A message box whose buttons say what they do; the program's active window
// is its parent.
int AskChoiceInBox(const std::string& text, const std::string& caption, const std::vector<std::string>& buttons,
                   int defaultButton, int cancelButton) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(Q(caption));
    box.setText(Q(text));
    box.setIcon(QMessageBox::Question);
    std::vector<QPushButton*> shown;
    for (size_t i = 0; i < buttons.size(); ++i) {
        const bool cancel = static_cast<int>(i) == cancelButton;
        shown.push_back(box.addButton(Q(buttons[i]), cancel ? QMessageBox::RejectRole : QMessageBox::AcceptRole));
    }
    if (defaultButton >= 0 && defaultButton < static_cast<int>(shown.size()))
        box.setDefaultButton(shown[static_cast<size_t>(defaultButton)]);
    if (cancelButton >= 0 && cancelButton < static_cast<int>(shown.size()))
        box.setEscapeButton(shown[static_cast<size_t>(cancelButton)]);
    RunModal(box);
    const auto chosen = std::find(shown.begin(), shown.end(), box.clickedButton());
    return chosen == shown.end() ? cancelButton : static_cast<int>(chosen - shown.begin());
}
} // namespace

void QtUserInterface::SetParentWindow(QWidget* parent) {
    m_parent = parent;
    SetChoiceQuestionHandler(this, AskChoiceInBox);
}

void QtUserInterface::SetStatusWidgets(QLabel* text, QProgressBar* progress) {
    m_statusText = text;
    m_progress = progress;
}

int QtUserInterface::ShowMessage(const std::string& text, const std::string& caption, MessageButtons buttons,
                                 MessageIcon icon) {
    QMessageBox box(m_parent);
    box.setWindowTitle(Q(caption));
    box.setText(Q(text));
    switch (ShownMessageIcon(text, buttons, icon)) {
    case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MessageIcon::Error: box.setIcon(QMessageBox::Critical); break;
    case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MessageIcon::None: break;
    }
    QMessageBox::StandardButtons set;
    QMessageBox::StandardButton escape = QMessageBox::Cancel;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton; // Qt's choice
    switch (buttons) {
    case MessageButtons::Ok: set = QMessageBox::Ok; escape = QMessageBox::Ok; break;
    case MessageButtons::OkCancel: set = QMessageBox::Ok | QMessageBox::Cancel; break;
    case MessageButtons::YesNo: set = QMessageBox::Yes | QMessageBox::No; escape = QMessageBox::No; break;
    case MessageButtons::YesNoCancel: set = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
    case MessageButtons::RetryCancel: set = QMessageBox::Retry | QMessageBox::Cancel; break;
    case MessageButtons::YesNoDefaultNo:
        set = QMessageBox::Yes | QMessageBox::No;
        escape = QMessageBox::No;
        defaultButton = QMessageBox::No;
        break;
    }
    box.setStandardButtons(set);
    box.setEscapeButton(escape);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    RunModal(box);
    QAbstractButton* clicked = box.clickedButton();
    switch (clicked ? box.standardButton(clicked) : escape) {
    case QMessageBox::Ok: return IDOK;
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    case QMessageBox::Retry: return IDRETRY;
    default: return IDCANCEL;
    }
}

QString QtUserInterface::QtFilter(const std::string& filter) {
    QStringList parts = Q(filter).split('|');
    QStringList entries;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty())
            continue;
        QString description = parts[i];
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        if (description.contains('('))
            entries << description.left(description.indexOf('(')).trimmed() + " (" + patterns + ")";
        else
            entries << description + " (" + patterns + ")";
    }
    return entries.join(";;");
}

QString QtUserInterface::FilterExtension(const QString& entry) {
    const int open = entry.indexOf("(*.");
    if (open < 0)
        return QString();
    const int start = open + 3;
    int end = start;
    while (end < entry.size() && entry[end] != ')' && entry[end] != ' ' && entry[end] != ';')
        ++end;
    const QString extension = entry.mid(start, end - start);
    return extension == "*" ? QString() : extension;
}

namespace {
// Runs a file dialog and reports the filter entry left selected (from 1). The
// non-native dialog is used: its selected filter is reliable on every desktop.
std::string RunFileDialog(QFileDialog& dialog, const QString& filters, int* filterIndex) {
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    const QStringList entries = filters.split(";;", Qt::SkipEmptyParts);
    if (!entries.isEmpty()) {
        dialog.setNameFilters(entries);
        dialog.selectNameFilter(entries.first());
        if (dialog.acceptMode() == QFileDialog::AcceptSave) {
            // A name typed without an extension takes the selected entry's.
            dialog.setDefaultSuffix(QtUserInterface::FilterExtension(entries.first()));
            QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& entry) {
                dialog.setDefaultSuffix(QtUserInterface::FilterExtension(entry));
            });
        }
    }
    if (filterIndex)
        *filterIndex = 0;
    if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    if (filterIndex)
        *filterIndex = std::max(1, static_cast<int>(entries.indexOf(dialog.selectedNameFilter())) + 1);
    return S(dialog.selectedFiles().first());
}
} // namespace

std::string QtUserInterface::AskOpenFileName(const std::string& title, const std::string& filter,
                                             const std::string& folder, int* filterIndex) {
    QFileDialog dialog(m_parent, Q(title), Q(folder));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return RunFileDialog(dialog, QtFilter(filter), filterIndex);
}

std::string QtUserInterface::AskSaveFileName(const std::string& title, const std::string& filter,
                                             const std::string& defaultName, const std::string& folder,
                                             int* filterIndex) {
    QString start = Q(folder);
    if (!defaultName.empty())
        start = start.isEmpty() ? Q(defaultName) : start + "/" + Q(defaultName);
    QFileDialog dialog(m_parent, Q(title), start);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    return RunFileDialog(dialog, QtFilter(filter), filterIndex);
}

std::string QtUserInterface::AskFolder(const std::string& title, const std::string& folder) {
    return S(QFileDialog::getExistingDirectory(m_parent, Q(title), Q(folder)));
}

std::string QtUserInterface::GetClipboardText() { return S(QApplication::clipboard()->text()); }

void QtUserInterface::SetClipboardText(const std::string& text) { QApplication::clipboard()->setText(Q(text)); }

// Qt hands a file to the desktop's opener (xdg-open) and counts it opened
// once the opener starts, even where the opener then finds no program for
// the file and gives up. So the opener is run here and its answer awaited:
// it ends at once, with its failure code, when nothing can open the file,
// and it ends with 0 or keeps running (a program it started in the
// foreground) when something does. A running opener is left to run.
bool QtUserInterface::OpenWithDesktop(const std::string& pathOrUrl) {
    QString target = Q(pathOrUrl);
    QUrl url = target.contains("://") ? QUrl(target) : QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath());
    const QString opener = QStandardPaths::findExecutable("xdg-open");
    if (opener.isEmpty())
        return QDesktopServices::openUrl(url);
    auto* process = new QProcess(qApp);
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    // A local file is handed over as a path, unless the address names a place
    // in it (the user guide at a chapter): that needs the whole address.
    process->start(opener, {url.isLocalFile() && !url.hasFragment() ? url.toLocalFile() : url.toString()});
    if (!process->waitForStarted(kOpenerAnswerMs)) {
        delete process;
        return QDesktopServices::openUrl(url);
    }
    if (!process->waitForFinished(kOpenerAnswerMs))
        return true;
    const bool opened = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    process->deleteLater();
    return opened;
}

void QtUserInterface::SetStatusText(const std::string& text) {
    if (m_statusText)
        m_statusText->setText(Q(text));
}

void QtUserInterface::SetProgress(int percent) {
    if (m_progress)
        m_progress->setValue(std::clamp(percent, 0, 100));
}
