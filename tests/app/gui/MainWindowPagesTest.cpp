// The input pages in the main window's tabs, working on the window's document.
#include "app/MainMenuLayout.h"
#include "app/gui/CMainTabCtrl.h"
#include "app/gui/CZevuzaZadodazorirDlg.h"
#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "document/ProjectDocument.h"
#include "document/DrillStringPageData.h"
#include "input/ComponentProperties.h"
#include "input/GridRecordReaders.h"
#include "input/gui/CMainDlg_Tab1.h"
#include "input/gui/CMainDlg_Tab2.h"
#include "input/gui/CMainDlg_Tab5.h"
#include "input/gui/VolumeTableView.h"
#include "document/CementingPageData.h"
#include "platform/grid/gui/GridWidget.h"
#include "platform/ui/ScreenScale.h"
#include "platform/ui/ScriptedUserInterface.h"
#include "project/ProjectFile.h"
#include "tests/input/gui/PageTyping.h"
#include "tests/app/gui/ShownMainWindow.h"
#include "tests/project/TypedWell.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"
#include "platform/ui/gui/RunModal.h"
#include "project/SurveyImport.h"
#include "project/gui/CSurveyimport.h"

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QCheckBox>
#include <QClipboard>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(CMainDlg_Tab1, IsTheFirstPageOfTheMainWindow) {
    TestUserInterface ui;
    ScratchFolder program, temp;
    for (const char* name : {"Def_Catalog.txt", "Def_Fluids.txt"})
        WriteWholeFile(program.File(name), ReadWholeFile(FixturePath(std::string("app/") + name)));
    CZevuzaZadodazorirDlg window;
    window.m_doc.m_strProgramFolder = program.Path().string() + "/";
    window.m_doc.m_strTempFolder = temp.Path().string() + "/";
    ASSERT_TRUE(window.OnInitDialog());
    window.resize(1600, 900);
    window.show();
    auto* page = dynamic_cast<CMainDlg_Tab1*>(window.TabCtrl()->Page(0));
    ASSERT_NE(page, nullptr);

    // An offshore well and a short BHA, typed as the engineer does.
    GridWidget* geometry = page->WellGeometryGrid();
    const struct {
        int type;
        const char* md;
        const char* id;
    } sections[] = {{3, "80", nullptr}, {4, "1500", nullptr}, {1, "4500", "12.415"}, {0, "9000", "8 1/2"}};
    int row = 1;
    for (const auto& s : sections) {
        PickItem(geometry, row, kGeometryColType, s.type);
        TypeCell(geometry, row, kGeometryColMd, s.md);
        if (s.id)
            TypeCell(geometry, row, kGeometryColId, s.id);
        ++row;
    }
    GridWidget* string = page->DrillStringGrid();
    const TypedComponent components[] = {{"8 1/2 PDC", "8 1/2", "2", "100", 0, "1"},
                                         {"Motor", "6 3/4", "4", "90", 6, "30"},
                                         {"Jar", "6 1/2", "2 3/4", "90", 11, "32"}};
    row = 1;
    for (const TypedComponent& c : components) {
        if (row > 1)
            for (QPushButton* button : page->findChildren<QPushButton*>())
                if (button->text() == "Insert After") {
                    QTest::mouseClick(button, Qt::LeftButton);
                    break;
                }
        TypeCell(string, row, kStringColDescription, c.description);
        TypeCell(string, row, kStringColOd, c.od);
        TypeCell(string, row, kStringColId, c.id);
        TypeCell(string, row, kStringColWeight, c.weight);
        PickItem(string, row, kStringColComponent, c.type);
        TypeCell(string, row, kStringColLength, c.length);
        ++row;
    }
    QTest::keyClicks(page->MudWeightEdit(), "9.8");
    QTest::keyClicks(page->PvEdit(), "18");
    QTest::keyClicks(page->YpEdit(), "14");
    string->Model()->Select(1, 1);
    emit string->rowColChange();
    QApplication::processEvents();
    EXPECT_EQ(ReadHoleSections(window.m_doc).size(), 2u); // sections with an ID
    EXPECT_EQ(page->BhaWeightLabel()->text().left(19), "BHA Weight (Buoyed)");
    EXPECT_EQ(page->DetailsGrid()->Model()->Rows(), 8); // the Bit's properties

    // ZZ_SCREENSHOT_DIR names a folder for a picture of the window (run
    // under a real X server to look at the page).
    const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        window.grab().save(QString::fromLocal8Bit(folder) + "/drill-string-page.png");
}

// At 1280 x 800 the BHA line of a string with a jar takes two lines: the
// room kept for it means the properties grid and the buttons never move while
// the line appears and grows, so a click aimed at a property lands on it.
TEST(CMainDlg_Tab1, TheBhaLineNeverMovesThePropertiesOrTheButtons) {
    TestUserInterface ui;
    // The reference screen's font, whatever screen an earlier test measured.
    const ScreenMetricsSource previousScreen =
        SetScreenMetricsSource([] { return ScreenMetrics{1600, 900, 96, 96}; });
    struct RestoreScreen {
        ScreenMetricsSource source;
        ~RestoreScreen() { SetScreenMetricsSource(source); }
    } restoreScreen{previousScreen};
    ScratchFolder program, temp;
    CZevuzaZadodazorirDlg w;
    StartAndShowMainWindow(w, program, temp, 1280, 800);
    ASSERT_FALSE(HasFatalFailure());
    auto* page = dynamic_cast<CMainDlg_Tab1*>(w.TabCtrl()->Page(0));
    ASSERT_NE(page, nullptr);
    GridWidget* string = page->DrillStringGrid();
    GridWidget* details = page->DetailsGrid();
    string->setFocus(); // the engineer starts in the drill string
    QApplication::processEvents();
    PickItem(string, 1, kStringColComponent, 0);
    QApplication::processEvents();
    ASSERT_TRUE(page->BhaWeightLabel()->text().isEmpty());
    ASSERT_EQ(details->Model()->TextMatrix(kDetailsFlowAreaRow, 0), "TFA (sq in)");

    const auto where = [&] {
        std::vector<QRect> rects{QRect(details->mapTo(&w, QPoint(0, 0)), details->size())};
        for (QPushButton* button : page->findChildren<QPushButton*>())
            rects.emplace_back(button->mapTo(&w, QPoint(0, 0)), button->size());
        return rects;
    };
    const QString shots = QString::fromLocal8Bit(qgetenv("ZZ_SCREENSHOT_DIR"));
    if (!shots.isEmpty())
        w.grab().save(shots + "/bha-line-empty.png");
    const std::vector<QRect> empty = where();
    const QPoint tfa = details->CellRect(kDetailsFlowAreaRow, 1).center();

    // Bit, motor, collars, a jar, HWDP and pipe in 12.5 ppg mud.
    QTest::keyClicks(page->MudWeightEdit(), "12.5");
    const char* rows[][3] = {{"120", "0", "1"},   {"100", "6", "30"},   {"91", "9", "90"},
                             {"91", "11", "32"}, {"49.3", "10", "930"}, {"21.9", "10", "11543"}};
    for (int row = 1; row <= 6; ++row) {
        if (row > 1) {
            string->Model()->Select(row - 1, 1);
            for (QPushButton* button : page->findChildren<QPushButton*>())
                if (button->text() == "Insert After") {
                    QTest::mouseClick(button, Qt::LeftButton);
                    break;
                }
            PickItem(string, row, kStringColComponent, TextToInt(rows[row - 1][1]));
        }
        TypeCell(string, row, kStringColWeight, rows[row - 1][0]);
        TypeCell(string, row, kStringColLength, rows[row - 1][2]);
        QApplication::processEvents();
        EXPECT_EQ(where(), empty) << "after row " << row;
    }
    QLabel* line = page->BhaWeightLabel();
    EXPECT_EQ(line->text().toStdString(),
              "BHA Weight (Buoyed) 253.16 klbs (Vertical), Weight Below Jar (Buoyed) 9.15 klbs (Vertical)");
    EXPECT_GT(line->fontMetrics().horizontalAdvance(line->text()), line->contentsRect().width()) << "it wraps";
    EXPECT_GE(line->contentsRect().height(), 2 * line->fontMetrics().lineSpacing()) << "both lines in sight";
    EXPECT_TRUE(page->LastBhaItemCheck()->isVisible());
    if (!shots.isEmpty())
        w.grab().save(shots + "/bha-line-wrapped.png");

    // The Bit's properties again: a click where TFA stood picks TFA.
    string->Model()->Select(2, 1);
    string->setFocus();
    QTest::keyClick(string, Qt::Key_Up);
    QApplication::processEvents();
    ASSERT_EQ(details->Model()->TextMatrix(kDetailsFlowAreaRow, 0), "TFA (sq in)");
    EXPECT_EQ(where(), empty);
    QTest::mouseClick(details->viewport(), Qt::LeftButton, {}, tfa);
    EXPECT_EQ(details->Model()->Row(), kDetailsFlowAreaRow);
    EXPECT_EQ(details->Model()->Col(), 1);
}

// The main window, shown with its "Surveys" tab chosen by a click.
class SurveysTabTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartAndShowMainWindow(w, program, temp, 1600, 900);
        ASSERT_FALSE(HasFatalFailure());
        QTabBar* bar = w.TabCtrl()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        page = dynamic_cast<CMainDlg_Tab2*>(w.TabCtrl()->Page(1));
        ASSERT_NE(page, nullptr);
    }

    ScriptedUserInterface ui{[](const std::string& what) { ADD_FAILURE() << what; }};
    ScratchFolder program, temp;
    CZevuzaZadodazorirDlg w;
    CMainDlg_Tab2* page = nullptr;
};

// The main window's "Surveys" tab holds this page, working on the window's document.
TEST_F(SurveysTabTest, TheSurveysTabShowsThePastedWell) {
    EXPECT_TRUE(page->isVisible());

    GridModel& grid = w.m_doc.m_surveysPage.m_surveyGrid;
    ui.SetClipboardText(SurveysWindowIscwsaClip());
    grid.Select(1, 1);
    page->SurveyGrid()->setFocus();
    QTest::keyClick(page->SurveyGrid(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_NEAR(CAtof(grid.TextMatrix(268, 4)), 3521.06, 0.01);
    EXPECT_EQ(w.m_doc.m_bProjectSaved, 0);
    if (const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR"); !folder.isEmpty()) {
        QCoreApplication::processEvents();
        w.grab().save(QString::fromUtf8(folder) + "/main-window-surveys.png");
    }
}

// A project named on the command line opens with the first page as typing it
// would have left it; File > New then shows the pages as at start-up, the
// drill string scrolled back to its first column.
TEST(CMainDlg_Tab1, ShowsAnOpenedProjectAsTypedAndANewOneAsAtStartUp) {
    TestUserInterface ui;
    ScratchFolder program, temp, wells;
    for (const char* name : {"Def_Catalog.txt", "Def_Fluids.txt"})
        WriteWholeFile(program.File(name), ReadWholeFile(FixturePath(std::string("app/") + name)));
    auto typed = StartedDocument();
    TypeSmallWell(*typed);
    typed->m_strProjectPath = wells.File("small well.peng");
    ASSERT_TRUE(SaveProjectFile(*typed));

    CZevuzaZadodazorirDlg window;
    window.m_doc.m_strProgramFolder = program.Path().string() + "/";
    window.m_doc.m_strTempFolder = temp.Path().string() + "/";
    window.m_doc.m_strCommandLineFile = typed->m_strProjectPath;
    ASSERT_TRUE(window.OnInitDialog());
    window.resize(1280, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* page = dynamic_cast<CMainDlg_Tab1*>(window.TabCtrl()->Page(0));
    ASSERT_NE(page, nullptr);
    const DrillStringPageData& data = window.m_doc.m_drillStringPage;
    EXPECT_EQ(data.m_wellGeometryGrid.TextMatrix(2, 0), "2");
    EXPECT_FALSE(data.m_rheometerGrid.TextMatrix(6, 1).empty());

    // The computed TVD and the collar's tool-joint cells take no typing.
    GridWidget* geometry = page->WellGeometryGrid();
    const std::string tvd = data.m_wellGeometryGrid.TextMatrix(2, kGeometryColTvd);
    geometry->Model()->Select(2, kGeometryColTvd);
    geometry->setFocus();
    QTest::keyClicks(geometry, "1234");
    EXPECT_FALSE(geometry->IsEditing());
    EXPECT_EQ(data.m_wellGeometryGrid.TextMatrix(2, kGeometryColTvd), tvd);
    GridWidget* string = page->DrillStringGrid();
    string->Model()->Select(2, kStringColTjOd);
    string->setFocus();
    QTest::keyClicks(string, "7");
    EXPECT_FALSE(string->IsEditing());
    if (const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR"); !folder.isEmpty()) {
        QCoreApplication::processEvents();
        window.grab().save(QString::fromUtf8(folder) + "/opened-project.png");
    }

    // The project opened from the command line is the file's, unchanged by
    // the refused keys: File > New asks nothing.
    EXPECT_EQ(window.m_doc.m_bProjectSaved, 1);
    EXPECT_FALSE(window.isWindowModified());
    // A window narrow enough for the drill string to scroll sideways.
    window.resize(900, 650);
    QTRY_VERIFY_WITH_TIMEOUT(string->horizontalScrollBar()->maximum() > 0, 2000);
    string->horizontalScrollBar()->setValue(string->horizontalScrollBar()->maximum());
    ASSERT_GT(string->horizontalScrollBar()->value(), 0);
    window.CommandAction(MainCommand::kFileNew)->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(string->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(data.m_rheometerGrid.TextMatrix(6, 1), "");
    EXPECT_EQ(data.m_rheometerGrid.TextMatrix(7, 1), "");
    EXPECT_EQ(page->MudWeightEdit()->text(), "");
}

// The Options and Units menu items redo every row the engineer typed.
TEST_F(SurveysTabTest, PrecisionAndLengthUnitFromTheMenusRedoEveryRow) {
    GridWidget* gridWidget = page->SurveyGrid();
    const char* typed[][3] = {{"0", "0", "0"}, {"1000.125", "12.5", "40"}, {"2000.5", "30", "55"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            TypeCell(gridWidget, r + 1, c + 1, typed[r][c]);
    const GridModel& grid = w.m_doc.m_surveysPage.m_surveyGrid;
    const double dlsPer100Ft = CAtof(grid.TextMatrix(3, 9));
    w.CommandAction(33242)->trigger(); // Options > Survey Precision > 3 Decimal Points
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(grid.TextMatrix(r, 1).size() - grid.TextMatrix(r, 1).find('.'), 4u) << grid.TextMatrix(r, 1);
    EXPECT_EQ(grid.TextMatrix(2, 1), "1000.120") << "typed as 1000.12 at two decimals";
    // Converted, the stations stay where they are: the same bend per 30 m,
    // 30 / 30.48 of the bend per 100 ft (100 ft = 30.48 m).
    ui.ExpectMessage("", IDYES);
    w.CommandAction(32777)->trigger(); // Units > Length > Meters
    EXPECT_EQ(grid.TextMatrix(0, 9), "DLS deg/30");
    EXPECT_EQ(grid.TextMatrix(0, 12), "CL (m)");
    EXPECT_NEAR(CAtof(grid.TextMatrix(2, 1)), 1000.12 * 0.3048, 1e-3);
    EXPECT_NEAR(CAtof(grid.TextMatrix(3, 9)), dlsPer100Ft * 30.0 / 30.48, 2e-3);
    if (const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR"); !folder.isEmpty()) {
        QCoreApplication::processEvents();
        w.grab().save(QString::fromUtf8(folder) + "/surveys-after-units.png");
    }
}

// A cell being edited is a text field: Ctrl+X cuts there and does not exit.
TEST_F(SurveysTabTest, CtrlXCAndVCutCopyAndPasteInACellEditor) {
    GridWidget* gridWidget = page->SurveyGrid();
    w.m_doc.m_surveysPage.m_surveyGrid.Select(1, 1);
    gridWidget->setFocus();
    gridWidget->StartEdit("1250.5", true);
    QLineEdit* editor = gridWidget->TextEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->hasFocus());
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1250.5");
    QTest::keyClick(editor, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(editor->text(), "");
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(editor->text(), "1250.5");
    EXPECT_TRUE(w.isVisible()) << "no exit question was asked";
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(w.m_doc.m_surveysPage.m_surveyGrid.TextMatrix(1, 1), "1250.50");
}

// The import dialog driven as a user drives it: a start row typed, then
// Import (or Cancel), with the project in metres.
class SurveyImportTabTest : public SurveysTabTest {
protected:
    void SetUp() override {
        SurveysTabTest::SetUp();
        w.resize(1280, 800);
        w.m_doc.m_nLengthUnit = 3;
        w.m_doc.m_bProjectSaved = 1;
    }
    void TearDown() override { SetModalInterceptor(previous); }

    void DriveDialog(const QString& startRow, bool cancel) {
        previous = SetModalInterceptor([this, startRow, cancel](QDialog& dialog) {
            auto* import = qobject_cast<CSurveyimport*>(&dialog);
            EXPECT_NE(import, nullptr);
            if (!import)
                return static_cast<int>(QDialog::Rejected);
            titles << dialog.windowTitle();
            dialog.show();
            if (cancel) {
                dialog.reject();
                return dialog.result();
            }
            QLineEdit* start = import->StartRowEdit();
            start->selectAll();
            QTest::keyClicks(start, startRow);
            if (const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR"); !folder.isEmpty()) {
                QCoreApplication::processEvents();
                dialog.grab().save(QString::fromUtf8(folder) + "/survey-import-dialog.png");
            }
            QTest::mouseClick(import->ImportButton(), Qt::LeftButton);
            return dialog.result();
        });
    }

    QAction* MenuItem() {
        const QList<QAction*> items =
            w.menuBar()->findChildren<QAction*>(QString("command%1").arg(MainCommand::kFileImportSurvey));
        return items.isEmpty() ? nullptr : items.first();
    }

    QStringList titles;
    ModalInterceptor previous;
};


TEST_F(SurveyImportTabTest, FileImportSurveyFillsTheSurveysPage) {
    QAction* item = MenuItem();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    DriveDialog("3", false);
    ui.ExpectOpenFileName(FixturePath("surveys/iscwsa1_survey.csv"), 3);
    ui.ExpectMessage(kSurveyImportOverwriteWarning, IDOK);
    item->trigger();
    ui.VerifyAllUsed();
    EXPECT_EQ(titles, QStringList{"Import Survey"});
    const GridModel& grid = w.m_doc.m_surveysPage.m_surveyGrid;
    ASSERT_EQ(grid.Rows(), 270);
    EXPECT_EQ(grid.TextMatrix(268, 4), "3521.06");
    EXPECT_EQ(w.m_doc.m_bProjectSaved, 0);
    if (const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR"); !folder.isEmpty()) {
        QCoreApplication::processEvents();
        w.grab().save(QString::fromUtf8(folder) + "/main-window-imported-surveys.png");
    }
}

TEST_F(SurveyImportTabTest, TheToolButtonRunsItTooAndCancelChangesNothing) {
    QAction* tool = w.ToolBar()->findChild<QAction*>("tool33132");
    ASSERT_NE(tool, nullptr);
    EXPECT_TRUE(tool->isEnabled());
    EXPECT_EQ(tool->toolTip(), "Import survey file");
    const std::string tieOn = w.m_doc.m_surveysPage.m_surveyGrid.TextMatrix(1, 4);
    DriveDialog("3", true);
    ui.ExpectOpenFileName(FixturePath("surveys/iscwsa1_survey.csv"), 3);
    tool->trigger();
    ui.VerifyAllUsed();
    EXPECT_EQ(titles, QStringList{"Import Survey"});
    EXPECT_EQ(w.m_doc.m_surveysPage.m_surveyGrid.Rows(), 2);
    EXPECT_EQ(w.m_doc.m_surveysPage.m_surveyGrid.TextMatrix(1, 4), tieOn);
    EXPECT_EQ(w.m_doc.m_bProjectSaved, 1);
}

} // namespace

// The "Cementing" tab rebuilds its volume tables each time it is chosen and
// after a unit command run while it is shown.
TEST(CMainDlg_Tab5, TheCementingTabFollowsTheWellAndTheUnitCommands) {
    TestUserInterface ui;
    ScratchFolder program, temp;
    for (const char* name : {"Def_Catalog.txt", "Def_Fluids.txt"})
        WriteWholeFile(program.File(name), ReadWholeFile(FixturePath(std::string("app/") + name)));
    CZevuzaZadodazorirDlg window;
    window.m_doc.m_strProgramFolder = program.Path().string() + "/";
    window.m_doc.m_strTempFolder = temp.Path().string() + "/";
    ASSERT_TRUE(window.OnInitDialog());
    window.resize(1280, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    TypeSmallWell(window.m_doc); // typed on the first page meanwhile
    window.m_doc.m_cementingPage.m_strStringDepth = "9000";

    QTabBar* bar = window.TabCtrl()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(4).center());
    auto* page = dynamic_cast<CMainDlg_Tab5*>(window.TabCtrl()->Page(4));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->isVisible());
    EXPECT_EQ(page->AnnulusVolumeTable()->item(1, 1)->text(), "Casing 12.415\"");
    EXPECT_EQ(page->StringVolumeTable()->item(1, 2)->text(), "Capacity bbls/ft");

    ui.ExpectMessage("", IDYES); // the volumes typed are converted
    for (QAction* action : window.CommandActions(32805)) { // Units > Volume > m^3
        action->trigger();
        break;
    }
    EXPECT_EQ(page->StringVolumeTable()->item(1, 2)->text(), "Capacity m^3/ft");
    EXPECT_EQ(page->UnitLabel("Pump Output (bbl/stk)")->text(), "Pump Output (m^3/stk)");

    if (const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR"); !folder.isEmpty()) {
        QCoreApplication::processEvents();
        window.grab().save(QString::fromUtf8(folder) + "/main-window-cementing.png");
    }
}

namespace {

// The window starts with only its first page built, the one its first paint
// shows. A page switched to before it was built comes up as if it had been
// there all along, filling its tab and showing the document as it is then;
// the pages nobody asked for are built once the window has painted.
TEST(CMainTabCtrl, PagesAreBuiltWhenFirstShownOrOnceTheWindowHasPainted) {
    TestUserInterface ui;
    ScratchFolder program, temp;
    CZevuzaZadodazorirDlg window;
    ASSERT_NO_FATAL_FAILURE(StartMainWindow(window, program, temp));
    CMainTabCtrl& tabs = *window.TabCtrl();
    ASSERT_NE(tabs.BuiltPage(0), nullptr);
    for (int index = 1; index < tabs.count(); ++index)
        EXPECT_EQ(tabs.BuiltPage(index), nullptr) << index;

    // Typed on the first page before the cementing page was ever shown.
    TypeSmallWell(window.m_doc);
    window.m_doc.m_cementingPage.m_strStringDepth = "9000";
    window.resize(1280, 800);
    window.show();
    QTabBar* bar = tabs.tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(4).center());
    auto* cementing = dynamic_cast<CMainDlg_Tab5*>(tabs.BuiltPage(4));
    ASSERT_NE(cementing, nullptr);
    EXPECT_TRUE(cementing->isVisible());
    EXPECT_EQ(cementing->size(), tabs.BuiltPage(0)->size()) << "the page fills its tab as the first page does";
    EXPECT_EQ(cementing->AnnulusVolumeTable()->item(1, 1)->text(), "Casing 12.415\"");
    EXPECT_EQ(cementing->FieldEdit(CementingField::StringDepth)->text().toStdString(),
              window.m_doc.m_cementingPage.m_strStringDepth);
    EXPECT_EQ(tabs.m_nCurrentPage, 4);

    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (int index = 1; index < tabs.count(); ++index)
        QTRY_VERIFY2_WITH_TIMEOUT(tabs.BuiltPage(index) != nullptr, "built once the window has painted", 5000);
    EXPECT_EQ(tabs.m_nCurrentPage, 4) << "building the others shows none of them";
    EXPECT_TRUE(cementing->isVisible());
    EXPECT_FALSE(tabs.BuiltPage(2)->isVisible());
}

} // namespace
