// How the main window reads on common screens: the first page, the surveys
// page and the menus as the engineer sees them.
#include "app/MainMenuLayout.h"
#include "app/gui/CMainTabCtrl.h"
#include "app/gui/CZevuzaZadodazorirDlg.h"
#include "app/gui/QtScreenMetrics.h"
#include "document/ProjectDocument.h"
#include "input/gui/CMainDlg_Tab1.h"
#include "input/gui/CMainDlg_Tab2.h"
#include "platform/grid/gui/GridWidget.h"
#include "platform/ui/ScreenScale.h"
#include "platform/ui/ScriptedUserInterface.h"
#include "project/ProjectFile.h"
#include "tests/input/gui/PageTyping.h"
#include "tests/project/TypedWell.h"
#include "tests/support/Fixtures.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The main window with the small typed well opened from the command line,
// its folders in scratch folders holding the shipped catalogues.
class OpenedWell {
public:
    explicit OpenedWell(ScreenMetricsSource screen) {
        m_previousScreen = SetScreenMetricsSource(std::move(screen));
        for (const char* name : {"Def_Catalog.txt", "Def_Fluids.txt"})
            WriteWholeFile(m_program.File(name), ReadWholeFile(FixturePath(std::string("app/") + name)));
        auto typed = StartedDocument();
        TypeSmallWell(*typed);
        typed->m_strProjectPath = m_wells.File("well-a.peng");
        saved = SaveProjectFile(*typed);
        window = std::make_unique<CZevuzaZadodazorirDlg>();
        window->m_doc.m_strProgramFolder = m_program.Path().string() + "/";
        window->m_doc.m_strTempFolder = m_temp.Path().string() + "/";
        window->m_doc.m_strCommandLineFile = typed->m_strProjectPath;
        initialised = window->OnInitDialog();
    }
    ~OpenedWell() {
        window.reset();
        SetScreenMetricsSource(m_previousScreen);
    }
    CMainDlg_Tab1* FirstPage() const { return dynamic_cast<CMainDlg_Tab1*>(window->TabCtrl()->Page(0)); }
    CMainDlg_Tab2* SurveysPage() const { return dynamic_cast<CMainDlg_Tab2*>(window->TabCtrl()->Page(1)); }

    std::unique_ptr<CZevuzaZadodazorirDlg> window;
    bool saved = false;
    bool initialised = false;

private:
    ScratchFolder m_program, m_temp, m_wells;
    ScreenMetricsSource m_previousScreen;
};

QMenu* MenuBarMenu(CZevuzaZadodazorirDlg& w, const QString& title) {
    for (QAction* action : w.menuBar()->actions())
        if (action->menu() && action->text() == title)
            return action->menu();
    return nullptr;
}

// Pictures of the whole screen for a person to look at: run under a real X
// server at the screen size to check, with ZZ_SCREENSHOT_DIR naming a folder:
//   xvfb-run -s '-screen 0 1280x800x24' env QT_QPA_PLATFORM=xcb ZZ_SCREENSHOT_DIR=/tmp/shots \
//       build/tests/zz_test_app_gui --gtest_filter='MainWindowLook.Screenshots'
TEST(MainWindowLook, Screenshots) {
    const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR");
    if (folder.isEmpty() || QGuiApplication::platformName() == "offscreen")
        GTEST_SKIP() << "pictures are taken under a real X server only";
    ScriptedUserInterface ui([](const std::string& what) { ADD_FAILURE() << what; });
    ScreenMetricsSource previous = SetScreenMetricsSource({});
    InstallQtScreenMetrics();
    ScreenMetricsSource screenSource = SetScreenMetricsSource(previous);
    OpenedWell opened(screenSource);
    ASSERT_TRUE(opened.saved && opened.initialised);
    CZevuzaZadodazorirDlg& w = *opened.window;
    QScreen* screen = QGuiApplication::primaryScreen();
    const QString size = QString("%1x%2").arg(screen->geometry().width()).arg(screen->geometry().height());
    const QString prefix = QString::fromLocal8Bit(folder) + "/";
    w.setGeometry(screen->availableGeometry());
    w.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::qWait(300);
    auto shoot = [&](const QString& name) {
        QCoreApplication::processEvents();
        QTest::qWait(200);
        screen->grabWindow(0).save(prefix + name + "-" + size + ".png");
    };
    shoot("first-page");

    QTabBar* bar = w.TabCtrl()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    ui.SetClipboardText(SurveysWindowIscwsaClip());
    GridModel& grid = w.m_doc.m_surveysPage.m_surveyGrid;
    grid.Select(1, 1);
    ui.ExpectMessage("Are you sure you want to replace the contents of selected cells?", IDYES);
    opened.SurveysPage()->SurveyGrid()->setFocus();
    QTest::keyClick(opened.SurveysPage()->SurveyGrid(), Qt::Key_V, Qt::ControlModifier);
    grid.Select(3, 2);
    shoot("surveys-page");

    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    QMenu* units = MenuBarMenu(w, "&Units");
    ASSERT_NE(units, nullptr);
    w.menuBar()->setActiveAction(units->menuAction());
    QTest::qWait(200);
    for (QAction* action : units->actions())
        if (action->menu() && action->text() == "Mud") {
            units->setActiveAction(action);
            action->menu()->popup(units->mapToGlobal(units->actionGeometry(action).topRight()));
        }
    shoot("units-menu");
    units->close();
    w.menuBar()->setActiveAction(nullptr);

    w.CommandAction(33278)->trigger(); // Units > Set Canadian Units
    shoot("canadian-first-page");

    w.showNormal();
    w.setGeometry(QRect(screen->availableGeometry().topLeft() + QPoint(20, 20), QSize(1000, 650)));
    shoot("narrow-window");
}

} // namespace
