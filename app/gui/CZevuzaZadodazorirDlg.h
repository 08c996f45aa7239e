#pragma once
// The main window: owner of the project document, the menu bar, the status
// bar and the five input pages.

#include "app/ProjectDocument.h"

#include <QMainWindow>

class QLabel;
class QProgressBar;
class QTabWidget;

class CZevuzaZadodazorirDlg : public QMainWindow {
    Q_OBJECT
public:
    explicit CZevuzaZadodazorirDlg(QWidget* parent = nullptr);
    ~CZevuzaZadodazorirDlg() override;

    ProjectDocument m_doc;

    QLabel* StatusTextPane() const { return m_statusText; }
    QProgressBar* StatusProgressBar() const { return m_progressBar; }

public slots:
    // Help > About.
    void OnAppAbout();

private:
    void BuildMenus();
    void BuildStatusBar();

    QTabWidget* m_tabCtrl = nullptr;
    QLabel* m_statusText = nullptr;
    QProgressBar* m_progressBar = nullptr;
};
