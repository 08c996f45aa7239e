#pragma once
// The main window's tab control: creates the five input pages, shows one at
// a time and brings a page up to date whenever the engineer switches to it,
// by mouse or by keyboard.
//
// Only the first page is built with the window: it is the one the first
// paint shows. Each other page is built the first time it is shown or asked
// for, and those still unbuilt are built one at a time once the window has
// painted, so the first switch to any page finds it ready.

#include "input/gui/MainPageContext.h"

#include <QTabWidget>
#include <array>
#include <functional>

class QEvent;
class QObject;
class QPaintEvent;

class CMainTabCtrl : public QTabWidget {
    Q_OBJECT
public:
    explicit CMainTabCtrl(QWidget* parent = nullptr);

    // Called with each page as soon as it is built, to hand it what it needs
    // from the main window.
    void SetPageBuiltHandler(std::function<void(int index, QWidget* page)> handler);

    // Creates the five tabs; page 0 is built and shown.
    void CreatePages(ProjectDocument* doc, CZevuzaZadodazorirDlg* mainWindow);

    // Page `index`, built now when it was not yet.
    QWidget* Page(int index);
    // Page `index` when it is built, otherwise null.
    QWidget* BuiltPage(int index) const;
    // Shows page `index` and brings it up to date, also when it is already shown.
    void ShowPage(int index);

    int m_nCurrentPage = 0;
    int m_nPageCount = 5;

signals:
    void PageShown(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void OnPageSelected(int index);
    void BuildPage(int index);
    void BuildNextPageLater();

    std::array<QWidget*, 5> m_pages{};
    // The tab's own widget: the page itself for page 0, otherwise a frame the
    // page is built into.
    std::array<QWidget*, 5> m_tabWidgets{};
    ProjectDocument* m_doc = nullptr;
    CZevuzaZadodazorirDlg* m_mainWindow = nullptr;
    std::function<void(int, QWidget*)> m_pageBuilt;
    bool m_bBuildingLater = false;
};
