#pragma once
// The main window's tab control: creates the five input pages, shows one at
// a time and brings a page up to date whenever the engineer switches to it,
// by mouse or by keyboard.

#include "input/gui/MainPageContext.h"

#include <QTabWidget>
#include <array>

class CMainTabCtrl : public QTabWidget {
    Q_OBJECT
public:
    explicit CMainTabCtrl(QWidget* parent = nullptr);

    // Creates the five pages through their factories; page 0 is shown.
    void CreatePages(ProjectDocument* doc, CZevuzaZadodazorirDlg* mainWindow);

    QWidget* Page(int index) const;
    // Shows page `index` and brings it up to date, also when it is already shown.
    void ShowPage(int index);

    int m_nCurrentPage = 0;
    int m_nPageCount = 5;

signals:
    void PageShown(int index);

private:
    void OnPageSelected(int index);

    std::array<QWidget*, 5> m_pages{};
    ProjectDocument* m_doc = nullptr;
};
