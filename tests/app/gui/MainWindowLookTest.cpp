// How the main window reads on common screens: the first page, the surveys
// page and the menus as the engineer sees them.
#include "app/MainMenuLayout.h"
#include "app/gui/CMainTabCtrl.h"
#include "app/gui/CZevuzaZadodazorirDlg.h"
#include "app/gui/QtScreenMetrics.h"
#include "document/DrillStringPageData.h"
#include "document/ProjectDocument.h"
#include "document/SurveysPageData.h"
#include "input/SurveysPageRules.h"
#include "input/gui/CMainDlg_Tab1.h"
#include "input/gui/CMainDlg_Tab2.h"
#include "platform/grid/gui/GridWidget.h"
#include "platform/ui/ScreenScale.h"
#include "platform/ui/ScriptedUserInterface.h"
#include "platform/ui/gui/QtUserInterface.h"
#include "platform/ui/gui/RunModal.h"
#include "project/ProjectFile.h"
#include "surveys/gui/WellSchematicView.h"
#include "tests/input/gui/PageTyping.h"
#include "tests/project/TypedWell.h"
#include "tests/support/Fixtures.h"
#include "tests/support/KeepNumbersUserInterface.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QMessageBox>
#include <QScreen>
#include <QTabBar>
#include <QToolBar>
#include <QTest>

#include "tests/support/KeepNumbersUserInterface.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The main window with the small typed well opened from the command line,
// its folders in scratch folders holding the shipped catalogues.
class OpenedWell {
public:
    // Saves the typed well to a file, then starts a window that opens it. The screen source goes
    // in first, so that the window is built and laid out for the pretended size. A constructor
    // cannot use ASSERT, so the two outcomes are kept in saved and initialised for the test to
    // assert on.
    explicit OpenedWell(ScreenMetricsSource screen) {
        m_previousScreen = SetScreenMetricsSource(std::move(screen));
        for (const char* name : {"Def_Catalog.txt", "Def_Fluids.txt"})
            WriteWholeFile(m_program.File(name), ReadWholeFile(FixturePath(std::string("app/") + name)));
        auto typed = StartedDocument();
        TypeSmallWell(*typed);
        typed->m_strProjectPath = m_wells.File("well-a.peng");
        saved = static_cast<bool>(SaveProjectFile(*typed));
        window = std::make_unique<CZevuzaZadodazorirDlg>();
        window->m_doc.m_strProgramFolder = m_program.Path().string() + "/";
        window->m_doc.m_strTempFolder = m_temp.Path().string() + "/";
        window->m_doc.m_strCommandLineFile = typed->m_strProjectPath;
        initialised = window->OnInitDialog();
    }
    // The window goes first, while its folders and the pretended screen are still there. Left to
    // the members' order it would be destroyed after the folders, as it is declared before them.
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

// Compares the title as stored, with its ampersand, so callers pass "&Units". Gives null if no
// top-level menu matches.
QMenu* MenuBarMenu(CZevuzaZadodazorirDlg& w, const QString& title) {
    for (QAction* action : w.menuBar()->actions())
        if (action->menu() && action->text() == title)
            return action->menu();
    return nullptr;
}

// The size is captured by value because the returned source is called long after this function has
// ended.
ScreenMetricsSource PretendScreen(int width, int height) {
    return [width, height] { return ScreenMetrics{width, height, 96, 96}; };
}

// Returns void because ASSERT_TRUE needs that. A failure here ends this helper and is recorded,
// but the calling test goes on.
void ShowAt(CZevuzaZadodazorirDlg& w, QSize size) {
    w.resize(size);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QCoreApplication::processEvents();
}

// The surveys grid reads every column with at most one sideways scroll, no
// heading is cut, and the cells read at the labels' size.
TEST(MainWindowLook, GridsShareThePageAt1280x800) {
    // Whatever this user interface reports through the callback is turned into a test failure.
    ScriptedUserInterface ui([](const std::string& what) { ADD_FAILURE() << what; });
    OpenedWell opened(PretendScreen(1280, 800));
    ASSERT_TRUE(opened.saved && opened.initialised);
    CZevuzaZadodazorirDlg& w = *opened.window;
    ShowAt(w, {1280, 800});
    CMainDlg_Tab1* first = opened.FirstPage();
    // The font of an ordinary value box is the measure that the grids' row height is held to.
    const QFontMetrics labels(first->MudWeightEdit()->font());
    // Holds one grid to the three rules. Hidden columns count towards the total width but need not
    // fit a heading.
    auto check = [&](GridWidget* grid, const char* name) {
        QCoreApplication::processEvents();
        const GridModel& model = *grid->Model();
        int total = 0;
        for (int c = 0; c < model.Cols(); ++c) {
            total += model.ColWidth(c);
            if (!model.ColHidden(c)) {
                EXPECT_GE(model.ColWidth(c), grid->TextWidthNeeded(c)) << name << " column " << c;
            }
        }
        // Two viewport widths allow one sideways scroll: with a viewport 600 wide, the columns may
        // take up to 1200.
        EXPECT_LE(total, 2 * grid->viewport()->width()) << name;
        EXPECT_EQ(grid->RowHeight(), labels.height() + 6) << name << " reads at the labels' size";
    };
    check(first->DrillStringGrid(), "drill string");
    check(first->WellGeometryGrid(), "well geometry");
    QTabBar* bar = w.TabCtrl()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    check(opened.SurveysPage()->SurveyGrid(), "surveys");
    // The rules switch the listing in the document, and the page shows it only after the refresh
    // that follows.
    SurveysPageRules(w.m_doc, {}).OnListingChange(kRawSurveysListing);
    opened.SurveysPage()->RefreshFromDocument();
    check(opened.SurveysPage()->SurveyGrid(), "raw surveys");
}

// An offshore BHA typed row by row at 1280 x 800, in field units and in
// metric units (millimetre sizes, the longest headings): every column of the
// drill string and of the well geometry lies wholly inside its grid, so no
// row needs a sideways scroll, with each heading, list entry and number whole
// and the descriptions whole beside them. So too once the string is long
// enough to bring the vertical scroll bar.
TEST(MainWindowLook, DrillStringAndGeometryColumnsAllInViewAt1280x800) {
    struct Job {
        const char* name;
        int preset; // Units > Set API / Canadian Units
        TypedComponent rows[5];
        const char* tjOd;
        const char* tjId;
    };
    // Both jobs describe the same five tools. The metric sizes are the inches times 25.4, so 6.75
    // becomes 171.45 and the tool joint's 6.625 becomes 168.275; the lengths are feet times
    // 0.3048, so 11543 becomes 3518.3.
    const Job jobs[] = {
        {"field",
         33276,
         {{"Motor 6 3/4", "6.75", "3.5", "95", 6, "30.5"},
          {"MWD 6 3/4", "6.75", "3.25", "100", 5, "28"},
          {"Jar 6 1/2", "6.5", "2.75", "90", 11, "32"},
          {"HWDP 5", "5", "3", "49.3", 10, "930"},
          {"DP 5 S-135", "5", "4.276", "21.9", 10, "11543"}},
         "6.625",
         "3.0625"},
        {"metric",
         33278,
         {{"Motor 171", "171.45", "88.9", "141.4", 6, "9.3"},
          {"MWD 171", "171.45", "82.55", "148.8", 5, "8.5"},
          {"Jar 165", "165.1", "69.85", "133.9", 11, "9.75"},
          {"HWDP 127", "127", "76.2", "73.36", 10, "283.5"},
          {"DP 127 S-135", "127", "108.61", "32.59", 10, "3518.3"}},
         "168.275",
         "82.55"},
    };
    // A new window is opened for each job, so the second starts from the small well and not from
    // the string typed in the first.
    for (const Job& job : jobs) {
        KeepNumbersUserInterface ui([](const std::string& what) { ADD_FAILURE() << what; });
        OpenedWell opened(PretendScreen(1280, 800));
        ASSERT_TRUE(opened.saved && opened.initialised);
        CZevuzaZadodazorirDlg& w = *opened.window;
        ShowAt(w, {1280, 800});
        // The preset is applied before any typing, so the numbers below are entered in the job's
        // own units.
        w.CommandAction(job.preset)->trigger();
        CMainDlg_Tab1* page = opened.FirstPage();
        GridWidget* string = page->DrillStringGrid();
        QPushButton* insertAfter = nullptr;
        // The button is looked for by its text, and by sitting in a parent that also contains the
        // drill string grid, which rules out a button of the same name beside another grid.
        for (QPushButton* button : page->findChildren<QPushButton*>())
            if (button->text() == "Insert After" && button->parentWidget()->isAncestorOf(string))
                insertAfter = button;
        ASSERT_NE(insertAfter, nullptr);
        // Below the small well's bit, collar and pipe.
        int row = 4;
        for (const TypedComponent& c : job.rows) {
            // Insert After puts the new row below the selected one. For row 4, row 3 is selected
            // and the new row becomes 4; after five tools the last is in row 8 and row stands at
            // 9.
            string->Model()->Select(row - 1, 1);
            QTest::mouseClick(insertAfter, Qt::LeftButton);
            TypeCell(string, row, kStringColDescription, c.description);
            TypeCell(string, row, kStringColOd, c.od);
            TypeCell(string, row, kStringColId, c.id);
            PickItem(string, row, kStringColComponent, c.type);
            // Of the five tools, only the two pipes have type 10, and they alone get tool joint
            // sizes.
            if (c.type == 10) {
                TypeCell(string, row, kStringColTjOd, job.tjOd);
                TypeCell(string, row, kStringColTjId, job.tjId);
            }
            TypeCell(string, row, kStringColWeight, c.weight);
            TypeCell(string, row, kStringColLength, c.length);
            ++row;
        }
        // A reference to the live model, so the rows added later for the long string are measured
        // too.
        const GridModel& typed = *string->Model();
        // Row 8 is 4 + 4, the place of the fifth tool. If the rows have landed elsewhere, the
        // measurements below would say nothing.
        ASSERT_EQ(typed.TextMatrix(8, kStringColDescription), job.rows[4].description);
        ASSERT_FALSE(typed.TextMatrix(8, kStringColTotalLength).empty());

        // Checks the heading cells, whose widths are the columns' own: inside the viewport at the
        // right, and wide enough for the text the grid says it needs. Fixed columns are skipped.
        auto allInView = [&](GridWidget* grid, const std::string& what) {
            QCoreApplication::processEvents();
            const GridModel& model = *grid->Model();
            const int view = grid->viewport()->width();
            // A scroll bar whose maximum is 0 has nowhere to scroll to.
            EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0) << what << ": no sideways scroll";
            for (int c = model.FixedCols(); c < model.Cols(); ++c) {
                const QRect heading = grid->CellRect(0, c);
                ASSERT_FALSE(heading.isEmpty()) << what << " column " << c << " is out of sight";
                EXPECT_LE(heading.x() + heading.width(), view) << what << " column " << c;
                EXPECT_GE(heading.width(), grid->TextWidthNeeded(c)) << what << " column " << c;
            }
        };
        // Measures the description texts with the grid's own font and asks for 8 pixels more than
        // the text. Row 0, the heading, is left to allInView.
        auto descriptionsWhole = [&](const std::string& what) {
            const QFontMetrics metrics(string->font());
            for (int r = 1; r < typed.Rows(); ++r) {
                const int width = metrics.horizontalAdvance(QString::fromStdString(typed.TextMatrix(r, 1)));
                EXPECT_GE(typed.ColWidth(kStringColDescription), width + 8) << what << " row " << r;
            }
        };
        const std::string name = job.name;
        allInView(string, name + " drill string");
        descriptionsWhole(name);
        allInView(page->WellGeometryGrid(), name + " well geometry");
        if (const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR"); !folder.isEmpty())
            w.grab().save(QString::fromLocal8Bit(folder) + "/drill-string-" + job.name + "-1280x800.png");

        // Adds short rows until the vertical scroll bar appears, as that bar takes width from the
        // columns. The limit of 40 ends the loop if it does not appear, and the assertion after it
        // then reports the row count and height.
        for (; row < 40 && !string->verticalScrollBar()->isVisible(); ++row) {
            string->Model()->Select(row - 1, 1);
            QTest::mouseClick(insertAfter, Qt::LeftButton);
            TypeCell(string, row, kStringColDescription, "Sub");
            QCoreApplication::processEvents();
        }
        ASSERT_TRUE(string->verticalScrollBar()->isVisible()) << name << " rows " << string->Model()->Rows() << " height " << string->viewport()->height();
        allInView(string, name + " long drill string");
        descriptionsWhole(name + " long");
    }
}

// Component Details shows the property names and their values side by side;
// clicking a value keeps the names in view.
TEST(MainWindowLook, ComponentDetailsShowNamesAndValuesTogether) {
    ScriptedUserInterface ui([](const std::string& what) { ADD_FAILURE() << what; });
    for (QSize size : {QSize(1280, 800), QSize(1920, 1080)}) {
        OpenedWell opened(PretendScreen(size.width(), size.height()));
        ASSERT_TRUE(opened.saved && opened.initialised);
        CZevuzaZadodazorirDlg& w = *opened.window;
        ShowAt(w, size);
        GridWidget* string = opened.FirstPage()->DrillStringGrid();
        // The details follow the selected component, so the first row of the drill string is
        // clicked to fill them.
        QTest::mouseClick(string->viewport(), Qt::LeftButton, {}, string->CellRect(1, 1).center());
        GridWidget* details = opened.FirstPage()->DetailsGrid();
        QCoreApplication::processEvents();
        // Row 2 is measured and clicked below, so there must be at least three rows.
        ASSERT_GT(details->Model()->Rows(), 2);
        // Both cells must lie wholly inside the viewport; a partly cut cell counts as out of view.
        auto bothInView = [&] {
            const QRect view = details->viewport()->rect();
            return view.contains(details->CellRect(2, 0)) && view.contains(details->CellRect(2, 1));
        };
        EXPECT_TRUE(bothInView()) << size.width();
        // Clicking a cell moves the selection and may scroll the grid to it, which is what could
        // push the names out of sight.
        QTest::mouseClick(details->viewport(), Qt::LeftButton, {}, details->CellRect(2, 1).center());
        EXPECT_EQ(details->Model()->Col(), 1);
        EXPECT_TRUE(bothInView()) << size.width() << " after clicking a value";
    }
}

// The value boxes keep their width under units with long names.
TEST(MainWindowLook, ValueBoxesKeepTheirWidthUnderCanadianUnits) {
    KeepNumbersUserInterface ui([](const std::string& what) { ADD_FAILURE() << what; });
    OpenedWell opened(PretendScreen(1280, 800));
    ASSERT_TRUE(opened.saved && opened.initialised);
    CZevuzaZadodazorirDlg& w = *opened.window;
    ShowAt(w, {1280, 800});
    QLineEdit* mudWeight = opened.FirstPage()->MudWeightEdit();
    // Room for nine characters in the box's own font, measured once and used before and after the
    // change of units.
    const int room = mudWeight->fontMetrics().horizontalAdvance("00000.000");
    EXPECT_GE(mudWeight->width(), room);
    w.CommandAction(33278)->trigger(); // Units > Set Canadian Units
    QCoreApplication::processEvents();
    // Shows that the units did change, as otherwise the second width check would merely repeat the
    // first.
    EXPECT_EQ(w.m_doc.m_nMudWeightUnit, 5);
    EXPECT_GE(mudWeight->width(), room);
}

// The title bar names the project file and marks unsaved changes.
TEST(MainWindowLook, TitleShowsTheProjectFileAndItsUnsavedChanges) {
    ScriptedUserInterface ui([](const std::string& what) { ADD_FAILURE() << what; });
    OpenedWell opened(PretendScreen(1600, 900));
    ASSERT_TRUE(opened.saved && opened.initialised);
    CZevuzaZadodazorirDlg& w = *opened.window;
    ShowAt(w, {1600, 900});
    // Qt keeps "[*]" in the title as a placeholder and shows it as an asterisk while the window is
    // marked modified. The title string is therefore the same before and after a change, and
    // isWindowModified tells the two apart.
    EXPECT_EQ(w.windowTitle(), "well-a.peng[*] - Zaveza Dozudavidiz");
    // The opened project is the file's own: no change to mark.
    EXPECT_EQ(w.m_doc.m_bProjectSaved, 1);
    EXPECT_FALSE(w.isWindowModified());
    QLineEdit* mudWeight = opened.FirstPage()->MudWeightEdit();
    // With all the text selected, the typed "11" replaces the old weight and is not added to it.
    mudWeight->selectAll();
    QTest::keyClicks(mudWeight, "11");
    ASSERT_EQ(w.m_doc.m_bProjectSaved, 0);
    // The document's flag is set at once, but the window's mark is allowed up to two seconds to
    // follow it.
    QTRY_VERIFY_WITH_TIMEOUT(w.isWindowModified(), 2000);
    w.CommandAction(MainCommand::kFileSave)->trigger();
    EXPECT_FALSE(w.isWindowModified());
    EXPECT_EQ(w.windowTitle(), "well-a.peng[*] - Zaveza Dozudavidiz");
}

// A tool button whose command cannot run yet looks greyed.
TEST(MainWindowLook, DisabledToolButtonsAreGreyed) {
    ScriptedUserInterface ui([](const std::string& what) { ADD_FAILURE() << what; });
    OpenedWell opened(PretendScreen(1600, 900));
    ASSERT_TRUE(opened.initialised);
    // Every tool button's command runs by now: grey one as a command that
    // cannot run is greyed.
    QAction* print = opened.window->ToolBar()->findChild<QAction*>("tool33030");
    ASSERT_NE(print, nullptr);
    print->setEnabled(false);
    int disabled = 0;
    for (QAction* tool : opened.window->ToolBar()->actions()) {
        // Separators have no icon and enabled buttons have nothing to compare, so both are passed
        // over.
        if (tool->isEnabled() || tool->icon().isNull())
            continue;
        ++disabled;
        const QSize size = opened.window->ToolBar()->iconSize();
        const QImage normal = tool->icon().pixmap(size, QIcon::Normal).toImage();
        const QImage greyed = tool->icon().pixmap(size, QIcon::Disabled).toImage();
        EXPECT_NE(normal, greyed) << tool->toolTip().toStdString();
        // Fainter: less ink over the same picture.
        long long inkNormal = 0, inkGreyed = 0;
        // Adds up the opacity of the pixels: an opaque pixel counts 255, a clear one 0. A greyed
        // icon that differed only in colour would give the same sum and fail the comparison below.
        for (int y = 0; y < normal.height(); ++y)
            for (int x = 0; x < normal.width(); ++x) {
                inkNormal += qAlpha(normal.pixel(x, y));
                inkGreyed += qAlpha(greyed.pixel(x, y));
            }
        EXPECT_LT(inkGreyed, inkNormal) << tool->toolTip().toStdString();
    }
    // The checks above run for disabled buttons only, so at least one must have been found.
    EXPECT_GT(disabled, 0);
}

// Alternatives of one menu show radio marks; independent switches keep ticks.
TEST(MainWindowLook, MenuChoicesShowRadioMarks) {
    KeepNumbersUserInterface ui([](const std::string& what) { ADD_FAILURE() << what; });
    OpenedWell opened(PretendScreen(1600, 900));
    ASSERT_TRUE(opened.initialised);
    CZevuzaZadodazorirDlg& w = *opened.window;
    // Gives null for a command without an action as well as for an action that belongs to no
    // group, which is how a plain switch shows up here.
    auto group = [&](int id) { return w.CommandAction(id) ? w.CommandAction(id)->actionGroup() : nullptr; };
    for (int id : {32772, 32773, 32775, 32777, 33156, 33259, 33260, 32849, 32852, 33239, 33245, 33205}) {
        ASSERT_NE(group(id), nullptr) << id;
        EXPECT_TRUE(group(id)->isExclusive()) << id;
    }
    EXPECT_EQ(group(32772), group(32773)) << "PPG and SG: one choice";
    EXPECT_NE(group(32772), group(32775)) << "mud and length units: separate choices";
    EXPECT_EQ(group(32849), group(32852));
    EXPECT_EQ(group(33262), nullptr) << "Invert Z Axis is a switch";
    EXPECT_EQ(group(33180), nullptr) << "the surge and swab options are switches";
    // The document still decides which choice holds.
    EXPECT_TRUE(w.CommandAction(32772)->isChecked());
    // One trigger must both tick the new unit and clear the old one, as the two share an exclusive
    // group.
    w.CommandAction(32773)->trigger();
    EXPECT_TRUE(w.CommandAction(32773)->isChecked());
    EXPECT_FALSE(w.CommandAction(32772)->isChecked());
}

// Narrowed below what the pages and the schematic need together, the window
// puts the schematic away and brings it back when widened.
TEST(MainWindowLook, SchematicStepsAsideInANarrowWindowAndComesBack) {
    ScriptedUserInterface ui([](const std::string& what) { ADD_FAILURE() << what; });
    OpenedWell opened(PretendScreen(1280, 800));
    ASSERT_TRUE(opened.initialised);
    CZevuzaZadodazorirDlg& w = *opened.window;
    // One window goes through all the steps in order. The third repeats the first to show that the
    // schematic returns at its former width, and equal limits in the last step ask for exactly
    // 400.
    const struct {
        QSize size;
        bool schematic;
        int minimumWidth, maximumWidth;
    } steps[] = {{{1280, 800}, true, 250, 300},
                 {{1000, 650}, false, 0, 0},
                 {{1280, 800}, true, 250, 300},
                 {{1920, 1080}, true, 400, 400}};
    for (const auto& step : steps) {
        ShowAt(w, step.size);
        EXPECT_EQ(w.SchematicPanel()->isVisible(), step.schematic) << step.size.width();
        if (step.schematic) {
            EXPECT_GE(w.SchematicPanel()->width(), step.minimumWidth) << step.size.width();
            EXPECT_LE(w.SchematicPanel()->width(), step.maximumWidth) << step.size.width();
        }
        // This is why the schematic gives way at 1000: with its smallest accepted width of 250 it
        // would leave 750, less than the 780 the pages must have.
        EXPECT_GE(w.TabCtrl()->width(), 780) << step.size.width() << ": the pages stay usable";
        EXPECT_TRUE(w.findChild<QWidget*>("projectFrame")->isVisible());
    }
}

// Message boxes show the icon of their kind.
TEST(MainWindowLook, MessageBoxesShowTheIconOfTheirKind) {
    // The real Qt user interface is installed for this test, since a scripted one would not build
    // a QMessageBox.
    QtUserInterface qt;
    IUserInterface* previous = SetUserInterface(&qt);
    QMessageBox::Icon shown = QMessageBox::NoIcon;
    // Notes the icon and returns without running the box, so the test does not wait for a click.
    ModalInterceptor before = SetModalInterceptor([&](QDialog& dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(&dialog))
            shown = box->icon();
        return 0;
    });
    // Neighbouring cases expect different icons, and the question after them a third. An icon left
    // over from the box before can therefore not pass for the next one.
    const std::pair<const char*, QMessageBox::Icon> cases[] = {
        {"Error: Maximum 50 drill string items", QMessageBox::Critical},
        {"Maximum 5000 surveys, try reducing the amount of data being pasted", QMessageBox::Information}};
    for (const auto& [text, icon] : cases) {
        ShowMessage(text);
        EXPECT_EQ(shown, icon) << text;
    }
    // Here it is the Yes and No buttons, not the wording, that call for the question mark.
    ShowMessage("Delete selected rows ?", kProductCaption, MessageButtons::YesNo);
    EXPECT_EQ(shown, QMessageBox::Question);
    // Both are put back because the interceptor refers to locals of this test and qt is destroyed
    // when it ends.
    SetModalInterceptor(before);
    SetUserInterface(previous);
}

// Pictures of the whole screen for a person to look at: run under a real X
// server at the screen size to check, with ZZ_SCREENSHOT_DIR naming a folder:
//   xvfb-run -s '-screen 0 1280x800x24' env QT_QPA_PLATFORM=xcb ZZ_SCREENSHOT_DIR=/tmp/shots
//       build/tests/zz_test_app_gui --gtest_filter='MainWindowLook.Screenshots'
TEST(MainWindowLook, Screenshots) {
    const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR");
    if (folder.isEmpty() || QGuiApplication::platformName() == "offscreen")
        GTEST_SKIP() << "pictures are taken under a real X server only";
    ScriptedUserInterface ui([](const std::string& what) { ADD_FAILURE() << what; });
    // Gets hold of the real screen source without leaving it installed: the current one is taken
    // out, the Qt one is put in, and putting the first back returns the Qt one. OpenedWell then
    // installs it and removes it like a pretended screen.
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
    // Maximising is carried out by the window system, so it is given time before the first
    // picture.
    QTest::qWait(300);
    // Takes the whole screen and not just the window, because open lists and menus are windows of
    // their own. At 1280 by 800 the first file is "first-page-1280x800.png".
    auto shoot = [&](const QString& name) {
        QCoreApplication::processEvents();
        QTest::qWait(200);
        screen->grabWindow(0).save(prefix + name + "-" + size + ".png");
    };
    shoot("first-page");
    GridWidget* string = opened.FirstPage()->DrillStringGrid();
    // Row 3 is the last of the small well's three components; Alt+Down then opens the list in that
    // cell.
    string->Model()->Select(3, kStringColComponent);
    string->setFocus();
    QTest::keyClick(string, Qt::Key_Down, Qt::AltModifier);
    shoot("component-list");
    // The editor exists only while the cell is being edited, so it is checked before the list is
    // closed through it.
    ASSERT_NE(string->ComboEditor(), nullptr);
    string->ComboEditor()->hidePopup();
    QTest::qWait(100);
    EXPECT_FALSE(string->IsEditing()) << "closing the list ends the edit";

    QTabBar* bar = w.TabCtrl()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    ui.SetClipboardText(SurveysWindowIscwsaClip());
    GridModel& grid = w.m_doc.m_surveysPage.m_surveyGrid;
    grid.Select(1, 1);
    // Pasting over filled cells asks first. The answer has to be queued before Ctrl+V, as the
    // question comes while the key is handled.
    ui.ExpectMessage("Are you sure you want to replace the contents of selected cells?", IDYES);
    opened.SurveysPage()->SurveyGrid()->setFocus();
    QTest::keyClick(opened.SurveysPage()->SurveyGrid(), Qt::Key_V, Qt::ControlModifier);
    // Moves the selection to a single cell, so that the pasted block is not pictured highlighted.
    grid.Select(3, 2);
    shoot("surveys-page");

    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    QMenu* units = MenuBarMenu(w, "&Units");
    ASSERT_NE(units, nullptr);
    w.menuBar()->setActiveAction(units->menuAction());
    QTest::qWait(200);
    // Finds the Mud entry and opens its submenu at the entry's top right corner. popup() returns
    // at once, so the picture can be taken while both menus are open.
    for (QAction* action : units->actions())
        if (action->menu() && action->text() == "Mud") {
            units->setActiveAction(action);
            action->menu()->popup(units->mapToGlobal(units->actionGeometry(action).topRight()));
        }
    shoot("units-menu");
    // The menus are closed before the next command, so they do not cover the pictures that follow.
    units->close();
    w.menuBar()->setActiveAction(nullptr);

    w.CommandAction(33278)->trigger(); // Units > Set Canadian Units
    shoot("canadian-first-page");

    // The window leaves its maximised state first, so that the size set next takes effect. 1000 by
    // 650 is the size at which the schematic is put away.
    w.showNormal();
    w.setGeometry(QRect(screen->availableGeometry().topLeft() + QPoint(20, 20), QSize(1000, 650)));
    shoot("narrow-window");
}

} // namespace
