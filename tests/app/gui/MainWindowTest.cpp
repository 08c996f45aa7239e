/*
 * Tests the whole main window: what it shows after start-up, and how its menus, tool buttons,
 * keys, pages and schematic act on the one project document it owns. Each test first makes a test
 * user interface, which holds the queued answers to messages and file names, and then a
 * StartedWindow, which starts the window on a chosen screen size with scratch folders. Answers are
 * queued before the action that asks for them. Modal windows go to an interceptor that looks at
 * the dialog and returns a result, and a test that installs one puts the former one back.
 */
#include "app/MainMenuLayout.h"
#include "app/MainWindowClosing.h"
#include "app/ProjectFileCommands.h"
#include "platform/ui/ScreenScale.h"
#include "document/CementingPageData.h"
#include "app/gui/CMainTabCtrl.h"
#include "app/gui/CScreenInfo.h"
#include "app/gui/CZevuzaZadodazorirDlg.h"
#include "platform/grid/GridModel.h"
#include "input/gui/CCatalog.h"
#include "surveys/gui/CWellSchematic.h"
#include "surveys/gui/WellSchematicView.h"
#include "platform/ui/gui/RunModal.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>
#include <memory>

namespace {
// A main window started on a pretend screen, with its program and temporary
// folders in scratch folders that hold the shipped default catalogues.
class StartedWindow {
public:
    // The screen source is replaced before the window is made, because the window takes its tool
    // bar size and font scale from it. The folders are set between construction and OnInitDialog,
    // so that start-up already works on the scratch copies.
    explicit StartedWindow(ScreenMetrics screen = {1600, 900, 96, 96}) {
        m_previousScreen = SetScreenMetricsSource([screen] { return screen; });
        for (const char* name : {"Def_Catalog.txt", "Def_Fluids.txt"})
            WriteWholeFile(m_program.File(name), ReadWholeFile(FixturePath(std::string("app/") + name)));
        window = std::make_unique<CZevuzaZadodazorirDlg>();
        window->m_doc.m_strProgramFolder = m_program.Path().string() + "/";
        window->m_doc.m_strTempFolder = m_temp.Path().string() + "/";
        // Kept as a flag because a gtest ASSERT cannot be used in a constructor; a test that
        // depends on it checks it itself.
        initialised = window->OnInitDialog();
    }
    ~StartedWindow() {
        // The window must go first, while its folders and the pretend screen still exist. Left to
        // the members' own destruction it would go last, since it is declared first.
        window.reset();
        SetScreenMetricsSource(m_previousScreen);
    }
    std::unique_ptr<CZevuzaZadodazorirDlg> window;
    bool initialised = false;

private:
    ScratchFolder m_program, m_temp;
    ScreenMetricsSource m_previousScreen;
};

// Fills the first page's well-geometry grid as the engineer would have typed it.
void SetWellGeometry(CZevuzaZadodazorirDlg& w, const TextRows& rows) {
    GridModel& grid = w.m_doc.m_drillStringPage.m_wellGeometryGrid;
    // The count includes the heading row, but the loop starts at 1 and leaves the grid's own
    // headings alone. A caller may therefore pass {} as row 0: OnshoreGrid's five rows set the
    // size to 5 and write rows 1 to 4.
    grid.SetRows(static_cast<int>(rows.size()));
    for (size_t r = 1; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            grid.SetTextMatrix(static_cast<int>(r), static_cast<int>(c), rows[r][c]);
    // Filling the grid from code sends no edit event, so the window's paint handler is called
    // directly to take up the new geometry.
    w.OnPaint();
}

TextRows OnshoreGrid() {
    // Column 1 holds the type as a code: 1 is a casing and 0 the open hole. The last row has a
    // number only, like the blank line left for the next entry.
    return {{"", "Type", "MD (ft)", "TVD (ft)", "ID (in)", "OD (in)"},
            {"1", "1", "2000", "2000", "18.73", "20"},
            {"2", "1", "8000", "7900", "8.681", "9.625"},
            {"3", "0", "10000", "9850", "8.5", "8.5"},
            {"4", "", "", "", "", ""}};
}
} // namespace

TEST(MainWindow, OffscreenStartShowsPagesBarsAndFields) {
    TestUserInterface ui;
    StartedWindow started;
    ASSERT_TRUE(started.initialised);
    CZevuzaZadodazorirDlg& w = *started.window;
    const QStringList titles{"Drill String, Well Geometry and Fluids", "Surveys", "Engineering Parameters",
                             "Drilling Data", "Cementing"};
    // The loop below indexes five pages, so a wrong count has to stop the test here.
    ASSERT_EQ(w.TabCtrl()->count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(w.TabCtrl()->tabText(i), titles[i]);
        EXPECT_NE(w.TabCtrl()->Page(i), nullptr) << "page " << i;
    }
    EXPECT_EQ(w.TabCtrl()->m_nCurrentPage, 0);
    // Being children of the status bar shows that the panes were really put into it and do not
    // float as windows of their own.
    EXPECT_EQ(w.StatusTextPane()->parentWidget(), w.statusBar());
    EXPECT_EQ(w.StatusProgressBar()->parentWidget(), w.statusBar());
    EXPECT_NE(w.findChild<QLineEdit*>("projectName"), nullptr);
    EXPECT_NE(w.findChild<QLineEdit*>("projectDescription"), nullptr);
    ASSERT_NE(w.ToolBar(), nullptr);
    EXPECT_FALSE(w.LargeToolBar()) << "1600 pixels wide: the small tool bar";
    for (QAction* tool : w.ToolBar()->actions())
        EXPECT_FALSE(tool->icon().isNull()) << tool->toolTip().toStdString();
    // These tables are filled by start-up alone; no command has run yet.
    EXPECT_EQ(w.m_doc.m_bhaSheet.m_bhas.size(), 10u);
    EXPECT_EQ(w.m_doc.m_materialGrades.size(), 24u);
}

TEST(MainWindow, ScreenSizeChoosesToolBarAndScaledFont) {
    const struct {
        // 1600 and 1601 pin the limit: the large tool bar starts above 1600 pixels, not at it. The
        // font heights agree with 13 scaled against a 1600 x 900 screen and cut to a whole number:
        // 1920 / 1600 = 1.2 and 13 x 1.2 = 15.6 gives 15, while 3840 / 1600 = 2.4 and 13 x 2.4 =
        // 31.2 gives 31. The 192 of the last screen enlarges nothing further.
        ScreenMetrics screen;
        bool large;
        int fontHeight;
    } cases[] = {
        {{1600, 900, 96, 96}, false, 13},
        {{1601, 900, 96, 96}, true, 13},
        {{1920, 1080, 96, 96}, true, 15},
        {{3840, 2160, 192, 192}, true, 31},
    };
    for (const auto& c : cases) {
        TestUserInterface ui;
        // A new window for each screen, because the scale is settled while the window starts.
        StartedWindow started(c.screen);
        EXPECT_EQ(started.window->LargeToolBar(), c.large) << c.screen.width;
        EXPECT_EQ(started.window->m_doc.m_screenScale.m_nFontHeight, c.fontHeight) << c.screen.width;
        // The scale in the document and the font on the widget are checked apart, so a scale that
        // is worked out but not applied is noticed.
        EXPECT_EQ(started.window->TabCtrl()->font().pixelSize(), c.fontHeight) << c.screen.width;
    }
}

TEST(MainWindow, MenusHoldEveryCommandAndOnlyWorkingOnesAreEnabled) {
    TestUserInterface ui;
    StartedWindow started;
    CZevuzaZadodazorirDlg& w = *started.window;
    QStringList menus;
    for (QAction* menu : w.menuBar()->actions())
        menus << menu->text();
    EXPECT_EQ(menus, (QStringList{"&File", "&Units", "&Options", "&Calculate", "&Hydraulics Results", "&TAD Results",
                                  "&Survey Correction Results", "&Plots", "&Tools", "&Help"}));
    for (const MainMenuItem& item : MainMenuItems()) {
        // An item with id 0 carries no command, so there is no action to look up.
        if (item.commandId != 0) {
            EXPECT_NE(w.CommandAction(item.commandId), nullptr) << item.path;
        }
    }
    const struct {
        int id;
        bool enabled;
    } cases[] = {
        {MainCommand::kFileNew, true},   {MainCommand::kFileOpen, true},           {MainCommand::kFileSave, true},
        {MainCommand::kFileSaveAs, true}, {MainCommand::kFileExit, true},          {MainCommand::kHelpAbout, true},
        {MainCommand::kHelpScreenInfo, true}, {MainCommand::kToolsWellSchematic, true},
        {32772, true} /* Units > Mud > PPG */, {32854, true} /* Calculate > Hydraulics */,
        {32810, true} /* Hydraulics Results > Hydraulics Charts > Pump Pressure Chart */,
        {MainCommand::kToolsComponentCatalog, true}, {32806, true} /* Help > Help */,
        {MainCommand::kFilePrintReports, true}, {MainCommand::kFilePrintBha, true},
    };
    for (const auto& c : cases) {
        QAction* action = w.CommandAction(c.id);
        // The action is used in the next line, so a missing one ends the test instead of crashing
        // it.
        ASSERT_NE(action, nullptr) << c.id;
        EXPECT_EQ(action->isEnabled(), c.enabled) << action->text().toStdString();
    }
    // In a Qt menu the text after the tab is drawn in the shortcut column. It binds no key by
    // itself; the key is tested in KeyboardShortcutsAndEnterEscape.
    EXPECT_EQ(w.CommandAction(MainCommand::kFileExit)->text(), "E&xit\tCtrl+X");
}

// A command may stand in several menus (Survey Data under Hydraulics Results
// and under TAD Results): every one of its items runs it and follows its state.
TEST(MainWindow, EveryMenuItemOfACommandIsBound) {
    TestUserInterface ui;
    StartedWindow started;
    CZevuzaZadodazorirDlg& w = *started.window;
    // Compares each action of a command with the first one. A command with a single item is
    // compared with itself and passes, and with an empty list the inner loop does not run, so
    // first() is not called on it.
    auto sameStateEverywhere = [&w] {
        for (const MainMenuItem& item : MainMenuItems()) {
            if (item.commandId == 0)
                continue;
            const QList<QAction*> actions = w.CommandActions(item.commandId);
            for (QAction* action : actions) {
                EXPECT_EQ(action->isEnabled(), actions.first()->isEnabled()) << item.path;
                EXPECT_EQ(action->isChecked(), actions.first()->isChecked()) << item.path;
            }
        }
    };
    const QList<QAction*> surveyData = w.CommandActions(MainCommand::kSurveyData);
    // Exactly two, because surveyData[1] is triggered below as the item under TAD Results.
    ASSERT_EQ(surveyData.size(), 2);
    sameStateEverywhere();
    // Changing the page changes which commands are enabled. The comparison is repeated after it,
    // since an update that reaches just one of a command's items would show only then.
    w.TabCtrl()->ShowPage(1);
    for (QAction* action : surveyData)
        EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
    sameStateEverywhere();

    // TAD Results > Survey Data runs the command: the new project's survey
    // listing holds no station to resample, so an assumed vertical well's
    // file is shown in the results table.
    ui.ExpectMessage("Error: No surveys");
    QString shown;
    // Stands in for the dialog's own event loop. The class name comes from the meta object, so it
    // is that of the real dialog although the parameter is a plain QDialog.
    const ModalInterceptor previous = SetModalInterceptor([&](QDialog& dialog) {
        shown = dialog.metaObject()->className();
        return static_cast<int>(QDialog::Accepted);
    });
    surveyData[1]->trigger();
    // The lambda refers to the local shown, so it may not stay installed after the test.
    SetModalInterceptor(previous);
    // Nothing left in the queue means that the message really came up.
    EXPECT_EQ(ui.Pending(), 0u);
    EXPECT_EQ(shown, "CResultsTable");
}

TEST(MainWindow, ClosingAnUnsavedProject) {
    const struct {
        const char* name;
        // The answer decides the outcome together with the Save As that follows Yes. An empty file
        // name there counts as cancelled, so the project is still unsaved and the window has to
        // stay open.
        int answer;
        bool closes;
    } cases[] = {
        {"Cancel keeps the window", IDCANCEL, false},
        {"Yes with a cancelled Save As keeps the window", IDYES, false},
        {"No closes", IDNO, true},
    };
    for (const auto& c : cases) {
        TestUserInterface ui;
        StartedWindow started;
        started.window->show();
        // Only a changed project raises the question, so the change is set directly.
        started.window->m_doc.m_bProjectSaved = 0;
        ui.ExpectMessage(kCloseSaveQuestion, c.answer, "Zaveza Dozudavidiz");
        if (c.answer == IDYES)
            ui.ExpectSaveFileName(""); // no path yet: Save As, cancelled
        // close() tells whether the window accepted the close event; the next line checks that
        // what is on screen agrees.
        EXPECT_EQ(started.window->close(), c.closes) << c.name;
        EXPECT_EQ(started.window->isVisible(), !c.closes) << c.name;
    }
}

TEST(MainWindow, KeyboardShortcutsAndEnterEscape) {
    TestUserInterface ui;
    StartedWindow started;
    CZevuzaZadodazorirDlg& w = *started.window;
    w.show();
    QLineEdit* name = w.findChild<QLineEdit*>("projectName");
    // The shortcuts have to work while a text field has the focus, where the field itself could
    // take the keys.
    name->setFocus();
    QTest::keyClicks(name, "Well A-1");
    EXPECT_EQ(w.m_doc.m_strProjectName, "Well A-1");
    EXPECT_EQ(w.m_doc.m_bProjectSaved, 0) << "typing marks the project changed";

    // Ctrl+S is Save As, Ctrl+N New, Ctrl+O Open, from inside a field.
    ui.ExpectSaveFileName("");
    // The empty name cancels the save, so the project stays changed. New and Open depend on that:
    // they ask their question only because there is still something to save.
    QTest::keyClick(name, Qt::Key_S, Qt::ControlModifier);
    ui.ExpectMessage("Current project not saved, do you wish to save now?", IDCANCEL);
    QTest::keyClick(name, Qt::Key_N, Qt::ControlModifier);
    ui.ExpectMessage("Current project not saved, do you wish to save now?", IDCANCEL);
    QTest::keyClick(name, Qt::Key_O, Qt::ControlModifier);

    // Enter and Escape close nothing, not even a page built on a dialog.
    auto* dialogPage = new QDialog(w.TabCtrl()->Page(0));
    // Qt::Widget turns the dialog from a window of its own into an ordinary child. Changing the
    // flags hides a widget, so show() has to come after this.
    dialogPage->setWindowFlags(Qt::Widget);
    auto* pageField = new QLineEdit(dialogPage);
    dialogPage->show();
    // Each key goes to three places: a field inside the embedded dialog, the dialog itself and a
    // field of the main window.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        QTest::keyClick(pageField, key);
        QTest::keyClick(dialogPage, key);
        QTest::keyClick(name, key);
    }
    EXPECT_TRUE(dialogPage->isVisible());
    EXPECT_TRUE(w.isVisible());

    // In a field Ctrl+X, Ctrl+C and Ctrl+V cut, copy and paste; no exit question.
    name->selectAll();
    // Copying leaves the selection in place, so the Ctrl+X that follows cuts the same text.
    QTest::keyClick(name, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Well A-1");
    QTest::keyClick(name, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(name->text(), "");
    EXPECT_TRUE(w.isVisible());
    // The first paste fills the emptied field and the second adds to it at the cursor, which gives
    // the name twice.
    QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(name->text(), "Well A-1Well A-1");
    EXPECT_EQ(w.m_doc.m_strProjectName, "Well A-1Well A-1");

    // Anywhere else Ctrl+X is File > Exit: it asks the exit question.
    QTabBar* tabs = w.TabCtrl()->tabBar();
    // With the focus on the tab bar no text field claims the key, so the same Ctrl+X now reaches
    // the window's command.
    tabs->setFocus();
    ui.ExpectMessage(kExitSaveQuestion, IDCANCEL);
    QTest::keyClick(tabs, Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(w.isVisible());
    // The second round answers No, which leaves without saving; Cancel above kept the window open.
    ui.ExpectMessage(kExitSaveQuestion, IDNO);
    QTest::keyClick(tabs, Qt::Key_X, Qt::ControlModifier);
    EXPECT_FALSE(w.isVisible());
}

TEST(MainWindow, TheMenuShowsCtrlSBesideTheCommandItRuns) {
    TestUserInterface ui;
    StartedWindow started;
    CZevuzaZadodazorirDlg& w = *started.window;
    EXPECT_EQ(w.CommandAction(MainCommand::kFileSave)->text(), "&Save");
    // The shortcut is shown beside Save As and not beside Save, matching what the key does.
    EXPECT_EQ(w.CommandAction(MainCommand::kFileSaveAs)->text(), "Save &As...\tCtrl+S");
    w.show();
    QLineEdit* name = w.findChild<QLineEdit*>("projectName");
    name->setFocus();
    ui.ExpectSaveFileName(""); // Ctrl+S asks for a file name, as Save As does
    QTest::keyClick(name, Qt::Key_S, Qt::ControlModifier);
    if (const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR"); !folder.isEmpty()) {
        // The menu is found through the objects the action was added to. The first of them need
        // not be a menu, in which case the cast gives null and no picture is taken.
        QMenu* file = w.CommandAction(MainCommand::kFileSaveAs)->associatedObjects().isEmpty()
                          ? nullptr
                          : qobject_cast<QMenu*>(w.CommandAction(MainCommand::kFileSaveAs)->associatedObjects().first());
        if (file) {
            // popup() returns at once, whereas exec() would wait for a choice and hold up the
            // test.
            file->popup(w.mapToGlobal(QPoint(10, 30)));
            QCoreApplication::processEvents();
            file->grab().save(QString::fromUtf8(folder) + "/file-menu.png");
            file->close();
        }
    }
}

TEST(MainWindow, SwitchingPagesRefreshesTheDrillStringAndCementingPages) {
    TestUserInterface ui;
    StartedWindow started;
    CZevuzaZadodazorirDlg& w = *started.window;
    w.show();
    CMainTabCtrl* tabs = w.TabCtrl();
    QTabBar* bar = tabs->tabBar();
    // Clicks the middle of a tab as a user would, so the tab bar's own mouse handling is part of
    // the test.
    auto click = [&](int index) { QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center()); };

    // Row 1 is a casing with a measured depth but no TVD, and row 2 an open hole without any
    // depth. Only the first gives the page something to work out.
    SetWellGeometry(w, {{}, {"1", "1", "2000", "", "12.415", "13.375"}, {"2", "0", "", "", "", ""}});
    // Filling the grid does not set this count, so it is given by hand.
    w.m_doc.m_drillStringPage.m_nWellGeometryCount = 2;
    click(1);
    EXPECT_EQ(tabs->m_nCurrentPage, 1);
    EXPECT_TRUE(tabs->Page(1)->isVisible());
    EXPECT_FALSE(tabs->Page(0)->isVisible());
    // Surveys entered meanwhile: a vertical well to 5000 ft.
    w.m_doc.m_surveysPage.m_actualSurveys = {{"", "MD", "Inc", "Azi", "TVD", "N", "E"},
                                             {"1", "0", "0", "0", "0", "0", "0"},
                                             {"2", "5000", "0", "0", "5000", "0", "0"}};
    // Still empty: new surveys alone change nothing on the hidden page, the work is done on
    // returning to it.
    EXPECT_EQ(w.m_doc.m_drillStringPage.m_wellGeometryGrid.TextMatrix(1, 3), "");
    click(0); // back from Surveys: the well-geometry TVDs are recomputed
    // The well is vertical, so 2000 ft along the hole, between the stations at 0 and 5000, lies at
    // a true depth of 2000.000.
    EXPECT_EQ(w.m_doc.m_drillStringPage.m_wellGeometryGrid.TextMatrix(1, 3), "2000.000");
    EXPECT_EQ(w.m_doc.m_drillStringPage.m_wellGeometryGrid.TextMatrix(2, 3), "") << "a row without MD is left alone";
    click(4); // the cementing page rebuilds its volume tables from the well
    // A reference into the document, so the lines below empty the page's real tables.
    CementVolumeTables& tables = w.m_doc.m_cementingPage.m_volumeTables;
    EXPECT_EQ(tables.m_sectionTable.Text(1, 1), "Casing 12.415\"");
    // Emptied so that the text checked next can only come from a new refresh.
    tables = CementVolumeTables{};
    // The tab index does not change here, so a refresh tied to a change of index alone would not
    // run.
    click(4); // a click on the page already shown refreshes it again
    EXPECT_EQ(tables.m_sectionTable.Text(1, 1), "Casing 12.415\"");
    // Cleared for the same reason: the value has to be worked out again to reappear.
    w.m_doc.m_drillStringPage.m_wellGeometryGrid.SetTextMatrix(1, 3, "");
    tabs->setCurrentIndex(0); // keyboard switching does the same
    EXPECT_EQ(tabs->m_nCurrentPage, 0);
    EXPECT_EQ(w.m_doc.m_drillStringPage.m_wellGeometryGrid.TextMatrix(1, 3), "2000.000");
}

TEST(MainWindow, SchematicPanelFollowsTheWellGeometry) {
    TestUserInterface ui;
    StartedWindow started;
    CZevuzaZadodazorirDlg& w = *started.window;
    SetWellGeometry(w, OnshoreGrid());
    w.resize(1400, 800);
    w.show();
    WellSchematicView* panel = w.SchematicPanel();
    // The window is 1400 wide, yet the panel may not grow beyond 400.
    EXPECT_LE(panel->width(), 400);
    const QImage image = panel->RenderImage();
    const int bottom = panel->height();
    // The formation fills the well's surroundings; the first casing's shoe is black.
    EXPECT_EQ(image.pixelColor(panel->width() / 2, bottom / 2), QColor(233, 150, 122));
    // The corner pixel belongs to the black frame around the drawing.
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::black));

    TextRows table;
    int lastColumn = 0, lastRow = 0;
    // The table is rebuilt from the grid with the type codes turned into words: row 3 of
    // OnshoreGrid has the code 0.
    w.GetWellGeometryTable(table, lastColumn, lastRow);
    ASSERT_EQ(table.size(), 5u);
    EXPECT_EQ(table[3][1], "Open Hole");

    // An empty well-geometry grid draws nothing but the frame.
    SetWellGeometry(w, {{}, {"1", "", "", "", "", ""}});
    // The same point was formation colour above, so the old drawing must be gone and not merely
    // painted over in part.
    EXPECT_EQ(panel->RenderImage().pixelColor(panel->width() / 2, bottom / 2), QColor(Qt::white));
}

TEST(MainWindow, ToolsWellSchematicAndHelpScreenInfoOpenTheirWindows) {
    TestUserInterface ui;
    // A 1920 x 1080 screen makes the scale differ from 1, so the figures in the Screen Info window
    // tell something.
    StartedWindow started({1920, 1080, 96, 96});
    CZevuzaZadodazorirDlg& w = *started.window;
    SetWellGeometry(w, OnshoreGrid());
    QStringList shown;
    QColor middle;
    // A copy of the values, because they are checked after the command has finished with the
    // dialog.
    std::array<QString, 10> info;
    // One interceptor serves both commands. Each cast matches just its own window, and the titles
    // record the order in which they came.
    ModalInterceptor previous = SetModalInterceptor([&](QDialog& dialog) {
        shown << dialog.windowTitle();
        if (auto* schematic = qobject_cast<CWellSchematic*>(&dialog)) {
            // The view gets a known size, so that the point (200, 300) lies near the middle of the
            // drawing.
            schematic->View()->resize(400, 620);
            middle = schematic->View()->RenderImage().pixelColor(200, 300);
        }
        if (auto* screen = qobject_cast<CScreenInfo*>(&dialog))
            info = screen->m_strValues;
        return static_cast<int>(QDialog::Accepted);
    });
    w.CommandAction(MainCommand::kToolsWellSchematic)->trigger();
    w.CommandAction(MainCommand::kHelpScreenInfo)->trigger();
    SetModalInterceptor(previous);
    EXPECT_EQ(shown, (QStringList{"Well Schematic", "Screen Info"}));
    EXPECT_EQ(middle, QColor(233, 150, 122));
    EXPECT_EQ(info[0], "96.0000");
    // 1920 / 1600 and 1080 / 900 both give 1.2, and the 15 below is the font height that
    // ScreenSizeChoosesToolBarAndScaledFont expects for this screen.
    EXPECT_EQ(info[4], "1.2000");
    EXPECT_EQ(info[6], "15");
    EXPECT_EQ(info[8], "1920");
    EXPECT_EQ(info[9], "1080");
}

TEST(MainWindow, ToolsComponentCatalogOpensTheCatalogueWithoutInsert) {
    TestUserInterface ui;
    StartedWindow started;
    CZevuzaZadodazorirDlg& w = *started.window;
    QString title;
    // Starts as true, so the false expected below can only have been read from the catalogue's
    // button.
    bool insert = true;
    ModalInterceptor previous = SetModalInterceptor([&](QDialog& dialog) {
        title = dialog.windowTitle();
        if (auto* catalog = qobject_cast<CCatalog*>(&dialog))
            insert = catalog->InsertButton()->isEnabled();
        return static_cast<int>(QDialog::Accepted);
    });
    // Tool buttons are found by object name, which is "tool" followed by a number.
    auto* tool = w.ToolBar()->findChild<QAction*>("tool33073");
    ASSERT_NE(tool, nullptr);
    EXPECT_TRUE(tool->isEnabled());
    tool->trigger();
    SetModalInterceptor(previous);
    EXPECT_EQ(title, "Component Catalog");
    EXPECT_FALSE(insert);
    // Opened from the main window there is no page to insert a component into, which the document
    // records as -1.
    EXPECT_EQ(w.m_doc.m_nCatalogCaller, -1);
}

TEST(MainWindow, LayoutWithoutOverlapAtCommonScreenSizes) {
    // Uses all six type codes, 0 to 5, so the schematic has each kind of section to draw while the
    // layout is measured.
    const TextRows offshore{{"", "Type", "MD (ft)", "TVD (ft)", "ID (in)", "OD (in)"},
                            {"1", "3", "100", "100", "", "21"},
                            {"2", "4", "1000", "1000", "", ""},
                            {"3", "5", "1000", "1000", "19.5", "21"},
                            {"4", "1", "3000", "3000", "18.73", "20"},
                            {"5", "1", "7000", "6900", "12.415", "13.375"},
                            {"6", "2", "9000", "8800", "8.535", "9.625"},
                            {"7", "0", "11000", "10600", "8.5", "8.5"},
                            {"8", "", "", "", "", ""}};
    for (QSize size : {QSize(1280, 800), QSize(1920, 1080)}) {
        TestUserInterface ui;
        // The pretend screen and the window get the same size, so the tool bar and font are those
        // that go with it.
        StartedWindow started({size.width(), size.height(), 96, 96});
        CZevuzaZadodazorirDlg& w = *started.window;
        SetWellGeometry(w, offshore);
        w.resize(size);
        w.show();
        // The layout is settled only after the pending events have run; measured earlier, the
        // rectangles could be out of date.
        QCoreApplication::processEvents();
        // The parts have different parents, so their positions are brought into the main window's
        // coordinates before they are compared.
        auto rectOf = [&](QWidget* widget) { return QRect(widget->mapTo(&w, QPoint(0, 0)), widget->size()); };
        const QRect tabs = rectOf(w.TabCtrl()), schematic = rectOf(w.SchematicPanel());
        const QRect fields = rectOf(w.findChild<QWidget*>("projectFrame"));
        const QRect tools = rectOf(w.ToolBar()), status = rectOf(w.statusBar()), menus = rectOf(w.menuBar());
        const QRect all[] = {tabs, schematic, fields, tools, status, menus};
        for (size_t i = 0; i < std::size(all); ++i) {
            EXPECT_TRUE(w.rect().contains(all[i])) << size.width() << " part " << i;
            // Starting at i + 1 compares each pair once and no part with itself: six parts give 15
            // pairs.
            for (size_t j = i + 1; j < std::size(all); ++j)
                EXPECT_FALSE(all[i].intersects(all[j])) << size.width() << " parts " << i << " and " << j;
        }
        EXPECT_GE(schematic.width(), 250) << "room for the schematic";
        EXPECT_LE(schematic.width(), 400);
        if (const char* folder = std::getenv("ZZ_SCREENSHOT_DIR"))
            w.grab().save(QString("%1/main-window-%2.png").arg(folder).arg(size.width()));
    }
}

TEST(MainWindow, SchematicRepaintsAfterEditsOnTheFirstPage) {
    TestUserInterface ui;
    StartedWindow started;
    CZevuzaZadodazorirDlg& w = *started.window;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // Lets the paints of the first showing finish, so that they are not counted as an answer to
    // the edit.
    QCoreApplication::processEvents();
    WellSchematicView* panel = w.SchematicPanel();
    // The page does not know this field. The repaint must therefore come from watching the whole
    // first page and not from a connection to certain fields.
    auto* field = new QLineEdit(w.TabCtrl()->Page(0));
    field->show();
    const int before = panel->m_nPaintCount;
    QTest::keyClick(field, Qt::Key_5);
    // The repaint arrives through the event loop, so the count is polled for a while instead of
    // being read once.
    QTRY_VERIFY(panel->m_nPaintCount > before);
    // Typing in the project fields does not touch the well geometry.
    QCoreApplication::processEvents();
    // Read again after the pending events, because the edit above may have caused more than one
    // paint.
    const int after = panel->m_nPaintCount;
    // The counterpart: the project name lies outside the pages, so the count must stand still even
    // after the events have run.
    QTest::keyClick(w.findChild<QLineEdit*>("projectName"), Qt::Key_A);
    QCoreApplication::processEvents();
    EXPECT_EQ(panel->m_nPaintCount, after);
}

TEST(MainWindow, NewProjectShowsTheFirstPageAndEmptyFields) {
    TestUserInterface ui;
    StartedWindow started;
    CZevuzaZadodazorirDlg& w = *started.window;
    w.show();
    QLineEdit* name = w.findChild<QLineEdit*>("projectName");
    // Typing marks the project as changed; without that, New would have nothing to ask about.
    QTest::keyClicks(name, "Well B-7");
    // Any page but the first would do; it shows both that Cancel stays there and that a new
    // project returns to the start.
    w.TabCtrl()->setCurrentIndex(2);

    ui.ExpectMessage("Current project not saved, do you wish to save now?", IDCANCEL);
    w.CommandAction(MainCommand::kFileNew)->trigger();
    EXPECT_EQ(name->text(), "Well B-7") << "cancelled: nothing changes";
    EXPECT_EQ(w.TabCtrl()->m_nCurrentPage, 2);

    // The same question again, since the cancelled round left the project changed. No goes on
    // without saving.
    ui.ExpectMessage("Current project not saved, do you wish to save now?", IDNO);
    w.CommandAction(MainCommand::kFileNew)->trigger();
    EXPECT_EQ(name->text(), "");
    EXPECT_EQ(w.m_doc.m_strProjectName, "");
    // The control's own record of the page and the index of the Qt widget are two values, and both
    // have to follow.
    EXPECT_EQ(w.TabCtrl()->m_nCurrentPage, 0);
    EXPECT_EQ(w.TabCtrl()->currentIndex(), 0);
}

TEST(MainWindow, EveryMenuCommandHasItsWindowAndPrintReportsItsToolButton) {
    TestUserInterface ui;
    StartedWindow started;
    CZevuzaZadodazorirDlg& w = *started.window;
    // Every item of the main menu runs a command (one may be greyed for the
    // project's state, until there are surveys, say).
    for (const MainMenuItem& item : MainMenuItems()) {
        if (item.commandId != 0) {
            // Tests the binding and not isEnabled(), because a command may be bound and still
            // greyed.
            EXPECT_TRUE(w.IsCommandBound(item.commandId)) << item.path;
        }
    }

    // File > Print Reports and its tool button open the Generate Reports window.
    auto* tool = w.ToolBar()->findChild<QAction*>("tool33030");
    ASSERT_NE(tool, nullptr);
    EXPECT_TRUE(tool->isEnabled());
    EXPECT_EQ(tool->toolTip(), "Print Reports");
    QStringList shown;
    const ModalInterceptor previous = SetModalInterceptor([&shown](QDialog& dialog) {
        shown << dialog.windowTitle();
        // Rejected leaves the window without making a report.
        return static_cast<int>(QDialog::Rejected);
    });
    w.CommandAction(MainCommand::kFilePrintReports)->trigger();
    tool->trigger();
    SetModalInterceptor(previous);
    // Two entries, one from the menu item and one from the tool button.
    EXPECT_EQ(shown, (QStringList{"Generate Reports", "Generate Reports"}));
}

// The summaries run from their menu items and tool buttons; before a run
// each tells that there is nothing to summarise.
TEST(MainWindow, SummaryCommandsRunFromMenuAndToolBar) {
    TestUserInterface ui;
    StartedWindow started;
    CZevuzaZadodazorirDlg& w = *started.window;
    const struct {
        int command;
        const char* tool;
        const char* tip;
    } cases[] = {{MainCommand::kHydraulicsSummary, "tool33095", "Hydraulics Summary"},
                 {MainCommand::kTndSummary, "tool33096", "Torque & Drag Summary"},
                 {MainCommand::kStandoffSummary, "tool33119", "Print Stand Off Summary"}};
    for (const auto& c : cases) {
        // Adds the name of the case to any failure in this round of the loop.
        SCOPED_TRACE(c.tip);
        auto* tool = w.ToolBar()->findChild<QAction*>(c.tool);
        ASSERT_NE(tool, nullptr);
        EXPECT_TRUE(tool->isEnabled());
        EXPECT_EQ(tool->toolTip().toStdString(), c.tip);
        EXPECT_FALSE(tool->icon().isNull());
        // One message is queued for each trigger, so the menu item and the button each have to ask
        // for their own.
        ui.ExpectMessage("Error: No data generated for selected report type");
        w.CommandAction(c.command)->trigger();
        ui.ExpectMessage("Error: No data generated for selected report type");
        tool->trigger();
    }
}

namespace {

// Everything the engineer can read on the input pages: label and field texts
// of every page and every cell of every page grid.
std::vector<std::string> UnitsVisibleTexts(CZevuzaZadodazorirDlg& w) {
    std::vector<std::string> texts;
    for (int index = 0; index < w.TabCtrl()->count(); ++index) {
        QWidget* page = w.TabCtrl()->Page(index);
        // The object name goes in front of the text, so a difference can be traced to its widget.
        // Pages, labels, fields and grids are visited in the same order on each call, so two
        // results can be compared as whole lists.
        for (QLabel* label : page->findChildren<QLabel*>())
            texts.push_back(label->objectName().toStdString() + "=" + label->text().toStdString());
        for (QLineEdit* edit : page->findChildren<QLineEdit*>())
            texts.push_back(edit->objectName().toStdString() + "=" + edit->text().toStdString());
    }
    ProjectDocument& d = w.m_doc;
    // The cells are read from the document and not from the grid widgets. Row 0 is included
    // because the headings carry the units, as in "MD (ft)".
    for (const GridModel* grid :
         {&d.m_drillStringPage.m_drillStringGrid, &d.m_drillStringPage.m_wellGeometryGrid,
          &d.m_drillStringPage.m_rheometerGrid, &d.m_drillStringPage.m_additionalFluidsGrid,
          &d.m_drillStringPage.m_componentDetailsGrid, &d.m_surveysPage.m_surveyGrid,
          &d.m_engineeringPage.m_flowRateGrid, &d.m_engineeringPage.m_tripSpeedGrid,
          &d.m_drillingDataPage.m_drillingDataGrid, &d.m_cementingPage.m_pumpScheduleGrid,
          &d.m_cementingPage.m_innerStringGrid, &d.m_cementingPage.m_cementVolumeGrid})
        for (int row = 0; row < grid->Rows(); ++row)
            for (int col = 0; col < grid->Cols(); ++col)
                texts.push_back(grid->TextMatrix(row, col));
    return texts;
}

void UnitsRunMenuCommand(CZevuzaZadodazorirDlg& w, int commandId) {
    QAction* action = w.CommandAction(commandId);
    // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
    ASSERT_NE(action, nullptr) << commandId;
    ASSERT_TRUE(action->isEnabled()) << commandId;
    action->trigger();
}

} // namespace

TEST(MainWindow, UnitsMenuSwitchesAFilledProjectToSiAndBackToTheSameTexts) {
    TestUserInterface ui;
    StartedWindow started;
    CZevuzaZadodazorirDlg& w = *started.window;
    w.show();
    // The TVD column is left empty for the window to fill from the surveys.
    SetWellGeometry(w, {{"", "Type", "MD (ft)", "TVD (ft)", "ID (in)", "OD (in)"},
                        {"1", "1", "3000", "", "12.415", "13.375"},
                        {"2", "0", "9000", "", "12.25", "12.25"},
                        {"3", "", "", "", "", ""}});
    // page1 and surveys refer to the live document, so they show the converted values after each
    // switch.
    DrillStringPageData& page1 = w.m_doc.m_drillStringPage;
    page1.m_strMudWeight = "10.5";
    page1.m_strPlasticViscosity = "18";
    GridModel& surveys = w.m_doc.m_surveysPage.m_surveyGrid;
    // Room for the heading, the first station and one more, which the next lines fill as row 2.
    surveys.SetRows(3);
    surveys.SetTextMatrix(2, 1, "1000.00");
    surveys.SetTextMatrix(2, 2, "10.00");
    surveys.SetTextMatrix(2, 3, "45.00");
    UnitsRunMenuCommand(w, 33276); // the project is in API units
    // Going to the surveys and back makes the first page work out its TVDs. The snapshot then
    // holds the same derived values as the one taken at the end, which also follows a return to
    // this page.
    w.TabCtrl()->ShowPage(1);
    w.TabCtrl()->ShowPage(0);
    const std::vector<std::string> api = UnitsVisibleTexts(w);

    // The numbers typed are converted (3,000 ft x 0.3048 = 914.40 m,
    // 10.5 ppg / 8.3454 = 1.2582 sg) and come back as typed.
    ui.ExpectMessage("", IDYES);
    UnitsRunMenuCommand(w, 33277); // Set SI Units
    EXPECT_EQ(w.m_doc.m_drillStringPage.m_wellGeometryGrid.TextMatrix(1, 2), "914.40");
    EXPECT_EQ(page1.m_strMudWeight, "1.2582");
    // The length units exclude each other: checking Meters has to clear the item that was checked
    // before.
    EXPECT_TRUE(w.CommandAction(32777)->isChecked()); // Meters
    EXPECT_FALSE(w.CommandAction(32775)->isChecked());
    EXPECT_TRUE(w.CommandAction(32773)->isChecked()); // SG
    // SetWellGeometry does not write row 0, so this heading was put there by the switch.
    EXPECT_EQ(w.m_doc.m_drillStringPage.m_wellGeometryGrid.TextMatrix(0, 2), "MD (m)");
    QStringList labels;
    for (QLabel* label : w.TabCtrl()->Page(0)->findChildren<QLabel*>())
        labels << label->text();
    EXPECT_TRUE(labels.contains("Mud Weight (sg)")) << "the page shows the new unit at once";
    ui.ExpectMessage("", IDYES);
    // Diameters have their own setting, which is why they are changed by a separate command after
    // the switch to SI.
    UnitsRunMenuCommand(w, 33038); // diameters in millimetres
    labels.clear();
    for (QLabel* label : w.TabCtrl()->Page(0)->findChildren<QLabel*>())
        labels << label->text();
    EXPECT_TRUE(labels.contains("Diameter (mm)"));
    EXPECT_TRUE(labels.contains("Thickness (mm)"));
    // Shows that the snapshot notices a change of units. Without this check the equality at the
    // end would prove little.
    EXPECT_NE(UnitsVisibleTexts(w), api);
    w.TabCtrl()->ShowPage(1);
    EXPECT_EQ(surveys.TextMatrix(0, 1), "MD (m)");

    ui.ExpectMessage("", IDYES);
    UnitsRunMenuCommand(w, 33276); // and back to API
    w.TabCtrl()->ShowPage(0);
    // Covers both switches at once: lengths, weights and diameters must all have gone back to the
    // first texts.
    EXPECT_EQ(UnitsVisibleTexts(w), api);
    // Converting the shown 1.2582 back would give 1.2582 x 8.3454 = 10.5002, so the typed text has
    // to return without such a remainder.
    EXPECT_EQ(page1.m_strMudWeight, "10.5"); // the number as typed
    EXPECT_TRUE(w.CommandAction(32775)->isChecked());
}

TEST(MainWindow, OptionsMenuChecksFollowTheirMembers) {
    TestUserInterface ui;
    StartedWindow started;
    CZevuzaZadodazorirDlg& w = *started.window;
    EXPECT_TRUE(w.CommandAction(32795)->isChecked()); // tool joints yes
    UnitsRunMenuCommand(w, 32796);
    // The choice is kept as a number, and the check marks of the two items have to follow it: one
    // is set and the other cleared.
    EXPECT_EQ(w.m_doc.m_nIncludeToolJoints, 2);
    EXPECT_TRUE(w.CommandAction(32796)->isChecked());
    EXPECT_FALSE(w.CommandAction(32795)->isChecked());
    // This item is a toggle, with no partner to clear; one run flips its own mark.
    UnitsRunMenuCommand(w, 33298); // bow spring force toggles off
    EXPECT_FALSE(w.CommandAction(33298)->isChecked());
    UnitsRunMenuCommand(w, 32912); // hide the RPM column of the drilling data
    // The mark means that the column is shown, so hiding it sets ColHidden and clears the mark.
    EXPECT_TRUE(w.m_doc.m_drillingDataPage.m_drillingDataGrid.ColHidden(4));
    EXPECT_FALSE(w.CommandAction(32912)->isChecked());
    // Tortuosity and survey data wait for the surveys page.
    EXPECT_FALSE(w.CommandAction(33087)->isEnabled());
    // Showing the page is enough to enable the command; no survey is entered here.
    w.TabCtrl()->ShowPage(1);
    EXPECT_TRUE(w.CommandAction(33087)->isEnabled());
}
