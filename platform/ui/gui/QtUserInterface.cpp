#include "platform/ui/gui/QtUserInterface.h"

#include "platform/ui/gui/RunModal.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QUrl>
#include <QWidget>

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }
} // namespace

void QtUserInterface::SetParentWindow(QWidget* parent) { m_parent = parent; }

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
    switch (buttons) {
    case MessageButtons::Ok: set = QMessageBox::Ok; escape = QMessageBox::Ok; break;
    case MessageButtons::OkCancel: set = QMessageBox::Ok | QMessageBox::Cancel; break;
    case MessageButtons::YesNo: set = QMessageBox::Yes | QMessageBox::No; escape = QMessageBox::No; break;
    case MessageButtons::YesNoCancel: set = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
    case MessageButtons::RetryCancel: set = QMessageBox::Retry | QMessageBox::Cancel; break;
    }
    box.setStandardButtons(set);
    box.setEscapeButton(escape);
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

std::string QtUserInterface::AskOpenFileName(const std::string& title, const std::string& filter,
                                             const std::string& folder) {
    return S(QFileDialog::getOpenFileName(m_parent, Q(title), Q(folder), QtFilter(filter)));
}

std::string QtUserInterface::AskOpenFileNameAndFilter(const std::string& title, const std::string& filter,
                                                      const std::string& folder, int& filterIndex) {
    // The platform's own dialogs may not report the filter left selected; Qt's
    // dialog always does.
    const QString filters = QtFilter(filter);
    QString selected;
    const QString path = QFileDialog::getOpenFileName(m_parent, Q(title), Q(folder), filters, &selected,
                                                      QFileDialog::DontUseNativeDialog);
    filterIndex = path.isEmpty() ? 0 : static_cast<int>(filters.split(";;").indexOf(selected)) + 1;
    if (!path.isEmpty() && filterIndex == 0)
        filterIndex = 1;
    return S(path);
}

std::string QtUserInterface::AskSaveFileName(const std::string& title, const std::string& filter,
                                             const std::string& defaultName, const std::string& folder) {
    QString start = Q(folder);
    if (!defaultName.empty())
        start = start.isEmpty() ? Q(defaultName) : start + "/" + Q(defaultName);
    return S(QFileDialog::getSaveFileName(m_parent, Q(title), start, QtFilter(filter)));
}

std::string QtUserInterface::AskSaveFileNameAndFilter(const std::string& title, const std::string& filter,
                                                      const std::string& defaultName, const std::string& folder,
                                                      int& filterIndex) {
    QString start = Q(folder);
    if (!defaultName.empty())
        start = start.isEmpty() ? Q(defaultName) : start + "/" + Q(defaultName);
    // Qt's own dialog reports the filter left selected; the platform's may not.
    const QString filters = QtFilter(filter);
    QString selected;
    const QString path = QFileDialog::getSaveFileName(m_parent, Q(title), start, filters, &selected,
                                                      QFileDialog::DontUseNativeDialog);
    filterIndex = path.isEmpty() ? 0 : static_cast<int>(filters.split(";;").indexOf(selected)) + 1;
    if (!path.isEmpty() && filterIndex == 0)
        filterIndex = 1;
    return SaveNameWithFilterExtension(S(path), filter, filterIndex);
}

std::string QtUserInterface::AskFolder(const std::string& title, const std::string& folder) {
    return S(QFileDialog::getExistingDirectory(m_parent, Q(title), Q(folder)));
}

std::string QtUserInterface::GetClipboardText() { return S(QApplication::clipboard()->text()); }

void QtUserInterface::SetClipboardText(const std::string& text) { QApplication::clipboard()->setText(Q(text)); }

bool QtUserInterface::OpenWithDesktop(const std::string& pathOrUrl) {
    QString target = Q(pathOrUrl);
    QUrl url = target.contains("://") ? QUrl(target) : QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath());
    return QDesktopServices::openUrl(url);
}

void QtUserInterface::SetStatusText(const std::string& text) {
    if (m_statusText)
        m_statusText->setText(Q(text));
}

void QtUserInterface::SetProgress(int percent) {
    if (m_progress)
        m_progress->setValue(std::clamp(percent, 0, 100));
}
