#include "app/gui/CMainTabCtrl.h"

#include "input/WellGeometryEdits.h"
#include "app/gui/MainPageFactories.h"

#include <QEvent>
#include <QTabBar>
#include <QTimer>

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

void CMainTabCtrl::SetPageBuiltHandler(std::function<void(int index, QWidget* page)> handler) {
    m_pageBuilt = std::move(handler);
}

void CMainTabCtrl::CreatePages(ProjectDocument* doc, CZevuzaZadodazorirDlg* mainWindow) {
    m_doc = doc;
    m_mainWindow = mainWindow;
    m_nCurrentPage = 0;
    for (int i = 0; i < m_nPageCount; ++i) {
        const auto at = static_cast<size_t>(i);
        if (i == 0) {
            BuildPage(0);
        } else {
            auto* frame = new QWidget(this);
            frame->installEventFilter(this);
            m_tabWidgets[at] = frame;
        }
        addTab(m_tabWidgets[at], kMainPages[i].title);
    }
    setCurrentIndex(0);
    connect(this, &QTabWidget::currentChanged, this, &CMainTabCtrl::OnPageSelected);
    // A click on the tab already shown brings that page up to date again.
    connect(tabBar(), &QTabBar::tabBarClicked, this, [this](int index) {
        if (index >= 0 && index == currentIndex())
            OnPageSelected(index);
    });
}

void CMainTabCtrl::BuildPage(int index) {
    const auto at = static_cast<size_t>(index);
    if (m_pages[at] || !m_doc)
        return;
    QWidget* frame = m_tabWidgets[at];
    MainPageContext context{m_doc, m_mainWindow, frame ? frame : this, index};
    QWidget* page = kMainPages[index].create(context);
    m_pages[at] = page;
    if (frame) {
        // The page fills its frame, as the tab's own page would.
        page->setGeometry(frame->rect());
        // A page built while its tab is on show appears at once, as it
        // would have had it been there all along.
        if (frame->isVisible())
            page->show();
    } else {
        m_tabWidgets[at] = page;
    }
    if (m_pageBuilt)
        m_pageBuilt(index, page);
}

bool CMainTabCtrl::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Show || type == QEvent::Resize)
        for (int i = 1; i < m_nPageCount; ++i) {
            const auto at = static_cast<size_t>(i);
            if (watched != m_tabWidgets[at])
                continue;
            if (type == QEvent::Show)
                BuildPage(i);
            else if (m_pages[at])
                m_pages[at]->setGeometry(m_tabWidgets[at]->rect());
        }
    return QTabWidget::eventFilter(watched, event);
}

void CMainTabCtrl::paintEvent(QPaintEvent* event) {
    QTabWidget::paintEvent(event);
    BuildNextPageLater();
}

void CMainTabCtrl::BuildNextPageLater() {
    if (m_bBuildingLater || !m_doc)
        return;
    for (int i = 1; i < m_nPageCount; ++i) {
        if (m_pages[static_cast<size_t>(i)])
            continue;
        m_bBuildingLater = true;
        // One page per turn of the event loop keeps the window answering.
        QTimer::singleShot(0, this, [this, i] {
            m_bBuildingLater = false;
            BuildPage(i);
            BuildNextPageLater();
        });
        return;
    }
}

QWidget* CMainTabCtrl::Page(int index) {
    if (index < 0 || index >= m_nPageCount)
        return nullptr;
    BuildPage(index);
    return m_pages[static_cast<size_t>(index)];
}

QWidget* CMainTabCtrl::BuiltPage(int index) const {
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
