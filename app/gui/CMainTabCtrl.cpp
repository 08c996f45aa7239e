#include "app/gui/CMainTabCtrl.h"

#include "input/WellGeometryEdits.h"
#include "app/gui/MainPageFactories.h"

#include <QTabBar>

namespace {
using MainPageFactory = QWidget* (*)(const MainPageContext&);
struct MainPageEntry {
    const char* title;
    MainPageFactory create;
};
constexpr MainPageEntry kMainPages[] = {
    {"Drill String, Well Geometry and Fluids", CreateDrillStringPage},
    {"Surveys", CreateSurveysPage},
    {"Engineering Parameters", CreateEngineeringPage},
    {"Drilling Data", CreateDrillingDataPage},
    {"Cementing", CreateCementingPage},
};
} // namespace

CMainTabCtrl::CMainTabCtrl(QWidget* parent) : QTabWidget(parent) {
    setObjectName("mainTabCtrl");
    setDocumentMode(false);
}

void CMainTabCtrl::CreatePages(ProjectDocument* doc, CZevuzaZadodazorirDlg* mainWindow) {
    m_doc = doc;
    m_nCurrentPage = 0;
    for (int i = 0; i < m_nPageCount; ++i) {
        MainPageContext context{doc, mainWindow, this, i};
        m_pages[static_cast<size_t>(i)] = kMainPages[i].create(context);
        addTab(m_pages[static_cast<size_t>(i)], kMainPages[i].title);
    }
    setCurrentIndex(0);
    connect(this, &QTabWidget::currentChanged, this, &CMainTabCtrl::OnPageSelected);
    // A click on the tab already shown brings that page up to date again.
    connect(tabBar(), &QTabBar::tabBarClicked, this, [this](int index) {
        if (index >= 0 && index == currentIndex())
            OnPageSelected(index);
    });
}

QWidget* CMainTabCtrl::Page(int index) const {
    return index >= 0 && index < m_nPageCount ? m_pages[static_cast<size_t>(index)] : nullptr;
}

void CMainTabCtrl::ShowPage(int index) {
    if (index == currentIndex())
        OnPageSelected(index);
    else
        setCurrentIndex(index);
}

void CMainTabCtrl::OnPageSelected(int index) {
    if (index < 0 || index >= m_nPageCount)
        return;
    m_nCurrentPage = index;
    QWidget* page = Page(index);
    if (page)
        page->setFocus();
    // The drill-string page's well-geometry TVDs follow the surveys entered
    // meanwhile; the page then shows them, and the cementing page recomputes
    // its volume tables.
    if (index == 0 && m_doc)
        RecomputeWellGeometryTvds(*m_doc);
    if (index == 0 || index == 4)
        if (auto* refresh = dynamic_cast<IMainPageRefresh*>(page))
            refresh->RefreshOnShow();
    emit PageShown(index);
}
