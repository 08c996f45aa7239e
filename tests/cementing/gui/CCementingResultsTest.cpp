/*
 * Drives the results window the way a user does, with clicks, keys, slider and menu items, and
 * compares its charts, state and written files with the fixture job. Each test starts from a
 * freshly filled document and its calculated steps; most open the window directly, one goes
 * through the page's Calculate button. The step number links everything: the slider and the timer
 * change it, and the three charts, the tables and the report pictures follow. Modal dialogs and
 * messages are scripted before the action that raises them, because that action does not return
 * until they are answered.
 */
#include "cementing/gui/CCementingResults.h"

#include "base/LocaleFreeNumbers.h"
#include "cementing/CementingFluids.h"
#include "cementing/gui/CementingResultsWindows.h"
#include "charts/gui/CChartResults2.h"
#include "charts/gui/ResultsChartViewer.h"
#include "document/ProjectDocument.h"
#include "input/CementingPageRules.h"
#include "input/gui/CMainDlg_Tab5.h"
#include "platform/chart/gui/ChartWidget.h"
#include "tests/cementing/CementingFixtureWell.h"
#include "platform/printkit/gui/QtPrintKit.h"
#include "platform/spreadsheet/SheetContents.h"
#include "platform/spreadsheet/XlsxSheetReader.h"
#include "tests/support/Fixtures.h"
#include "tests/support/LibreOffice.h"
#include "tests/support/PdfTools.h"
#include "tests/support/TestUserInterface.h"
#include "tests/support/gui/Screenshot.h"
#include "tests/support/gui/ScriptedModals.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Holds the document and the calculated job that the windows under test are built from.
class CCementingResultsTest : public ::testing::Test {
protected:
    TestUserInterface ui;
    ProjectDocument doc;
    std::vector<CementJobStep> steps;

    void SetUp() override {
        EnterCementingFixtureWell(doc);
        steps = CalculateCementingFixtureJob(doc);
        // The slider's range of 0 to 400 and the steps picked in the tests rest on this count. A
        // fatal failure here keeps the test body from running.
        ASSERT_EQ(steps.size(), 401u);
    }

    // Takes its own copy of the steps, so a test can still compare with its list afterwards. The
    // survey and the fracture gradient are left empty; a test that needs gradient points has to
    // build the window itself.
    std::unique_ptr<CCementingResults> Open(std::vector<CementJobStep> jobSteps) {
        auto window = std::make_unique<CCementingResults>(doc, std::move(jobSteps), std::vector<SurveyStation>{},
                                                          std::vector<GradientPoint>{});
        window->show();
        // A fatal assertion can't be used in a function that returns a value, so a window that
        // doesn't appear is recorded and the test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }

    // The texts of the schematic's fluid labels, which follow the step shown.
    static std::vector<std::string> SchematicTexts(const CCementingResults& window) {
        std::vector<std::string> texts;
        // Empty texts are left out: the lower box of each slug has one, and so has every box once
        // the labels are hidden.
        for (const ChartAnnotation& a : window.SchematicChart()->Settings().annotations)
            if (!a.text.empty())
                texts.push_back(a.text);
        return texts;
    }

    // Finds a menu item by its object name, not its caption. An unknown name gives null, which
    // most callers dereference at once.
    static QAction* Item(CCementingResults& window, const char* name) {
        return window.findChild<QAction*>(name);
    }
};

TEST_F(CCementingResultsTest, CalculateOpensTheWindowWithTheJob) {
    // Registers the window as the viewer that the page's Calculate opens. The registration
    // outlasts this test's objects, so it is cleared at the end.
    InstallCementingResultsWindow(nullptr);
    // One row of a fracture table, so the window is expected to hold one fracture point.
    doc.m_pressureGradients.m_strFracTable = "5000|4990|3900|15.03#";
    int shown = 0;
    {
        ScriptedModals modals([&](QDialog& dialog) {
            auto* window = dynamic_cast<CCementingResults*>(&dialog);
            // The callback returns an int, which rules out a fatal assertion; the plain check and
            // the early return take its place.
            EXPECT_NE(window, nullptr);
            if (!window)
                return 0;
            // Counts the calls, because the checks in this callback would go unnoticed if the
            // window never opened.
            ++shown;
            EXPECT_EQ(window->windowTitle(), "Cementing Results");
            EXPECT_EQ(window->State().StepCount(), 401);
            EXPECT_EQ(window->State().m_fracPoints.size(), 1u);
            EXPECT_EQ(window->Slider()->minimum(), 0);
            // Positions start at 0, so 401 steps end at 400.
            EXPECT_EQ(window->Slider()->maximum(), 400);
            EXPECT_EQ(window->Slider()->value(), 0);
            EXPECT_EQ(window->SchematicChart()->Settings().title, "Cementing Schematic");
            EXPECT_EQ(window->ScheduleChart()->Settings().title, "Pumping Schedule");
            EXPECT_EQ(window->EcdChart()->Settings().title, "ECD Snapshot");
            EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
            for (const char* name : {"printPdfReport", "printExcelReport", "exportData", "exit", "xAxisStrokes",
                                     "showFluidLabels", "annularContactTimeChart"})
                EXPECT_TRUE(Item(*window, name)->isEnabled()) << name;
            return 1;
        });
        // The engineer presses the cementing page's Calculate, and pumps the
        // fixture's 300 bbl of displacement as they stand, 6.11 bbl short of
        // the 8,000 x 6.276^2 / 1029.4 = 306.11 bbl the casing holds.
        CMainDlg_Tab5 page(doc);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        // The message has to be expected before the click, since it comes up while the click is
        // being handled. Answering yes lets the calculation go on to the results window.
        ui.ExpectMessage("Warning: Under-displacement: the displacement (Displacement) of 300.00 bbls is 6.11 bbls "
                         "less than the string holds to the float collar (306.11 bbls): the top plug would stop "
                         "above the float collar and leave cement in the string.\n\nPump the schedule as it stands?",
                         IDYES, "Cementing");
        QTest::mouseClick(page.Button("Calculate"), Qt::LeftButton);
    }
    SetCementingResultsViewer({});
    EXPECT_EQ(shown, 1);
}

TEST_F(CCementingResultsTest, ChartsMoveDownTenPixelsOnceTheWindowIsResized) {
    auto window = Open(steps);
    // Adds the height to the top edge, because QRect::bottom() is one pixel less than that sum.
    const auto bottomOf = [](QWidget* w) { return w->geometry().y() + w->geometry().height(); };
    int clientBottom = window->Client()->height();
    // As first shown, the charts end 78 above the client's bottom and the button starts 63 above
    // it. That leaves 15 pixels between them and 63 - 48 = 15 below the button.
    EXPECT_EQ(bottomOf(window->ScheduleChart()), clientBottom - 78);
    EXPECT_EQ(bottomOf(window->EcdChart()), clientBottom - 78);
    EXPECT_EQ(window->PlayButton()->geometry(), QRect(10, clientBottom - 63, 48, 48));
    EXPECT_EQ(window->Slider()->geometry().height(), 48);

    // The window opens maximized. Leaving that state first lets the size asked for take effect.
    window->setWindowState(Qt::WindowNoState);
    window->resize(1000, 640);
    QApplication::processEvents();
    // Read again after the resize, since all the positions below count from the new bottom edge.
    // It is less than 640 because the client area doesn't fill the whole window.
    clientBottom = window->Client()->height();
    ASSERT_LT(clientBottom, 640);
    // Now 68 and 58 from the bottom: 10 pixels between chart and button, and 58 - 48 = 10 below
    // the button.
    EXPECT_EQ(bottomOf(window->ScheduleChart()), clientBottom - 68);
    EXPECT_EQ(bottomOf(window->EcdChart()), clientBottom - 68);
    EXPECT_EQ(window->SchematicChart()->geometry().height(), clientBottom / 2);
    EXPECT_EQ(window->PlayButton()->geometry(), QRect(10, clientBottom - 58, 48, 48)) << "the same size";
    // The slider starts at 10 + 48 + 10 = 68, right of the button, and its width of 922 ends it at
    // 990, 10 pixels short of the window's edge.
    EXPECT_EQ(window->Slider()->geometry(), QRect(68, clientBottom - 58, 1000 - 78, 48));
}

TEST_F(CCementingResultsTest, PlayKeysAndSliderAsTheEngineerUsesThem) {
    auto window = Open(steps);
    QSlider* slider = window->Slider();
    QTimer* timer = window->Timer();
    const std::vector<std::string> atStart = SchematicTexts(*window);

    // Stopped, the speed keys do nothing.
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Plus);
    QTest::keyClick(slider, Qt::Key_Minus);
    EXPECT_EQ(window->State().m_nTimerInterval, 100u);
    EXPECT_EQ(window->PlayButton()->property("showing").toString(), "play");

    QTest::mouseClick(window->PlayButton(), Qt::LeftButton);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(window->PlayButton()->property("showing").toString(), "pause");
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        unsigned interval;
    } presses[] = {
        {Qt::Key_Plus, Qt::NoModifier, 98},     {Qt::Key_Equal, Qt::NoModifier, 88},
        {Qt::Key_Plus, Qt::KeypadModifier, 88}, {Qt::Key_Minus, Qt::KeypadModifier, 88},
        {Qt::Key_Minus, Qt::NoModifier, 98},    {Qt::Key_Minus, Qt::NoModifier, 108},
        {Qt::Key_Plus, Qt::NoModifier, 58},
    };
    for (const auto& press : presses) {
        QTest::keyClick(slider, press.key, press.modifiers);
        EXPECT_EQ(window->State().m_nTimerInterval, press.interval) << press.key;
        // The running timer must take over the new interval at once, not just the state.
        EXPECT_EQ(timer->interval(), static_cast<int>(press.interval));
    }
    // Waits for at least three steps and not for an exact one, as more ticks may pass before the
    // condition is looked at again.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->State().m_nStep >= 3; }, 5000));
    QTest::mouseClick(window->PlayButton(), Qt::LeftButton);
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(window->PlayButton()->property("showing").toString(), "play");
    // Read after the pause, when no tick can move the step any more.
    const int paused = window->State().m_nStep;
    EXPECT_EQ(slider->value(), paused) << "the slider follows the animation";
    // Paused again, so the key is ignored and the interval stays at 58, the value reached while
    // playing.
    QTest::keyClick(slider, Qt::Key_Equal);
    EXPECT_EQ(window->State().m_nTimerInterval, 58u);

    // A slider moved by the keyboard redraws nothing until it is let go.
    QTest::keyClick(slider, Qt::Key_End);
    EXPECT_EQ(slider->value(), 400);
    EXPECT_EQ(window->State().m_nStep, paused);
    // Letting go is what commits the position. The slider already stands at 400, so setValue
    // changes nothing here and the release alone moves the step from the paused one to 400.
    slider->setSliderDown(true);
    slider->setValue(400);
    slider->setSliderDown(false);
    EXPECT_EQ(window->State().m_nStep, 400);
    const std::vector<std::string> atEnd = SchematicTexts(*window);
    EXPECT_NE(atEnd, atStart);
    EXPECT_NE(std::find(atEnd.begin(), atEnd.end(), "|lTail Cement"), atEnd.end());

    // Play at the last step starts again from step 0.
    QTest::mouseClick(window->PlayButton(), Qt::LeftButton);
    // The return to step 0 happens with the click itself, before the first tick. The next click
    // pauses again, so that the animation doesn't run into the part below.
    EXPECT_EQ(window->State().m_nStep, 0);
    EXPECT_EQ(slider->value(), 0);
    QTest::mouseClick(window->PlayButton(), Qt::LeftButton);

    // Elsewhere Play continues from the step shown: the cements going up
    // the annulus.
    slider->setSliderDown(true);
    slider->setValue(330);
    slider->setSliderDown(false);
    QTest::mouseClick(window->PlayButton(), Qt::LeftButton);
    EXPECT_EQ(window->State().m_nStep, 330);
    // Two steps past 330 show that play went on from the released position and did not start over.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->State().m_nStep >= 332; }, 5000));
    SaveScreenshot(*window, "cementing_results_playing.png");
    QTest::mouseClick(window->PlayButton(), Qt::LeftButton);
    EXPECT_FALSE(timer->isActive());
}

TEST_F(CCementingResultsTest, AOneStepJobStopsAtItsFirstTick) {
    // With a single step, the first is also the last. Play still starts the timer, and the first
    // tick finds no further step and stops it.
    auto window = Open({steps.front()});
    EXPECT_EQ(window->Slider()->maximum(), 0);
    QTest::mouseClick(window->PlayButton(), Qt::LeftButton);
    EXPECT_TRUE(window->Timer()->isActive());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->Timer()->isActive(); }, 5000));
    EXPECT_EQ(window->State().m_nStep, 0);
    // The timer, the state's flag and the button's picture have to agree once play ends by itself,
    // without a click.
    EXPECT_EQ(window->State().m_bPlaying, 0);
    EXPECT_EQ(window->PlayButton()->property("showing").toString(), "play");
}

TEST_F(CCementingResultsTest, ChartOptionsCarryTheirChecks) {
    auto window = Open(steps);
    // Set after the window is open, so that the 0 checked below can be put down to the menu item.
    doc.m_bProjectSaved = 1;
    QAction* strokes = Item(*window, "xAxisStrokes");
    QAction* labels = Item(*window, "showFluidLabels");
    EXPECT_TRUE(strokes->isChecked());
    EXPECT_TRUE(labels->isChecked());
    EXPECT_FALSE(SchematicTexts(*window).empty());

    strokes->trigger();
    EXPECT_FALSE(strokes->isChecked());
    // The choice between strokes and time is kept in the document, so changing it also marks the
    // project as unsaved.
    EXPECT_EQ(doc.m_nCementingChoice, 0);
    EXPECT_EQ(doc.m_bProjectSaved, 0);

    // The number of annotations must not change with the labels: hiding them blanks the texts and
    // leaves the boxes drawn.
    const size_t boxes = window->SchematicChart()->Settings().annotations.size();
    labels->trigger();
    EXPECT_FALSE(labels->isChecked());
    EXPECT_TRUE(SchematicTexts(*window).empty());
    EXPECT_EQ(window->SchematicChart()->Settings().annotations.size(), boxes);
    labels->trigger();
    EXPECT_TRUE(labels->isChecked());

    Item(*window, "exit")->trigger();
    EXPECT_EQ(window->result(), QDialog::Accepted);
}

TEST_F(CCementingResultsTest, TheScheduleAndEcdChartsFollowTheStepShown) {
    auto window = Open(steps);
    window->resize(1280, 800);
    window->Slider()->setValue(200);
    // Setting the value alone redraws nothing, so the release handler is called to bring the
    // charts to step 200.
    window->OnSliderReleased();
    const ChartSettings schedule = window->ScheduleChart()->Settings();
    ASSERT_EQ(schedule.series.size(), 4u);
    // The first of the four series uses the chart's own y axis, and the other three bring one
    // each.
    EXPECT_EQ(schedule.extraYAxes.size(), 3u);
    ASSERT_FALSE(schedule.verticalLines.empty());
    // The marker is added after the other vertical lines, so it is the last one.
    EXPECT_EQ(schedule.verticalLines.back().lineStyle, 9) << "the current step's marker";
    EXPECT_EQ(schedule.annotations.size(), 5u) << "the pumped part shaded";
    // One row of headings and one row for each step, 402 in all. The ECD table is built the same
    // way, with a row for each point of the annulus profile.
    EXPECT_EQ(window->State().m_scheduleTable.size(), steps.size() + 1);
    const ChartSettings ecd = window->EcdChart()->Settings();
    EXPECT_TRUE(ecd.secondaryScale.shown);
    EXPECT_EQ(window->State().m_ecdTable.size(), window->State().BuildAnnulusProfile().size() + 1);
    EXPECT_GE(ecd.horizontalLines.size(), 2u) << "interfaces and the hole sections";
    SaveScreenshot(*window, "cementing_results_step200.png");

    // A report picture of the chart as shown, within 1500 x 1500.
    const std::filesystem::path picture = std::filesystem::temp_directory_path() / "zz_cementing_ecd_picture.bmp";
    // Wider than the limit on purpose. 2000 x 600 is scaled by 1500 / 2000 = 0.75 to 1500 x 450,
    // which keeps the proportions.
    window->EcdChart()->resize(2000, 600);
    ASSERT_TRUE(window->WriteChartPicture(picture.string(), window->EcdChart()));
    const QImage image(QString::fromStdString(picture.string()));
    EXPECT_EQ(image.size(), QSize(1500, 450));
    std::filesystem::remove(picture);
}

TEST_F(CCementingResultsTest, TheContactTimeChartOpensFromChartOptions) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zz_cementing_contact_time";
    std::filesystem::create_directories(dir);
    // The chart's files are directed into a folder of this test, which is removed at the end.
    doc.m_strContactTimeResults = (dir / "contactTimeResults.xls").string();
    doc.m_strContactTimeBmp = (dir / "contactTime.bmp").string();
    auto window = Open(steps);
    // Takes out the viewer in place and keeps it, so that it can be put back after the test has
    // used the real one.
    const ResultsChartViewer before = SetResultsChartViewer({});
    InstallResultsChartViewer();
    int shown = 0;
    {
        ScriptedModals modals([&](QDialog& dialog) {
            auto* chart = qobject_cast<CChartResults2*>(&dialog);
            EXPECT_NE(chart, nullptr);
            if (!chart)
                return 0;
            ++shown;
            dialog.resize(1280, 800);
            QCoreApplication::processEvents();
            const ChartSettings settings = chart->Chart()->Settings();
            EXPECT_EQ(settings.title, "Annular Contact Time");
            // This chart has depth on the y axis and time on the x axis.
            EXPECT_EQ(settings.yAxis.title, "Measured Depth ft");
            EXPECT_EQ(settings.xAxis.title, "Contact Time (mins)");
            // Mud, spacer, lead and tail; the displacement stays in the casing.
            EXPECT_EQ(settings.series.size(), 4u);
            SaveScreenshot(dialog, "cementing_contact_time.png");
            return 1;
        });
        Item(*window, "annularContactTimeChart")->trigger();
    }
    SetResultsChartViewer(before);
    EXPECT_EQ(shown, 1);
    // Checked before the folder goes, as the results file is written into it.
    EXPECT_TRUE(std::filesystem::exists(doc.m_strContactTimeResults));
    std::filesystem::remove_all(dir);
}

// With ZZ_SCREENSHOT_DIR set, a written report is copied there for the eye.
void KeepForTheEye(const std::string& path, const char* name) {
    // Without the variable nothing is copied. Overwriting lets a repeated run replace its earlier
    // copy, where copy_file would otherwise fail on the existing name.
    const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        std::filesystem::copy_file(path, std::filesystem::path(folder.toStdString()) / name,
                                   std::filesystem::copy_options::overwrite_existing);
}

// The workbook report as another spreadsheet program prints it: every page
// landscape; the tables across one page's width (the first and the last
// heading of "Cementing Parameters" on one page); each chart on a page of
// its own, whole (no picture on two pages), after the tables' pages.
void ExpectPrintedOnLandscapePagesWithChartsWhole(const ScratchFolder& folder, const std::string& report) {
    // Without LibreOffice the check is skipped with a printed notice, and the calling test carries
    // on.
    if (!LibreOfficeInstalled()) {
        std::printf("LibreOffice is not installed: the printed pages of the workbook are not checked\n");
        return;
    }
    const std::string printed = LibreOfficeConvert(folder, report, "pdf", folder.File("printed"));
    ASSERT_FALSE(printed.empty());
    KeepForTheEye(printed, "cementing_report_printed.pdf");
    const std::vector<PdfPageSize> pages = PdfPageSizes(printed);
    // Three chart pages and at least one page of tables. The checks at the end count back from the
    // last page and need this minimum.
    ASSERT_GE(pages.size(), 4u);
    for (std::size_t p = 0; p < pages.size(); ++p)
        EXPECT_GT(pages[p].width, pages[p].height) << "page " << p + 1;
    const std::vector<PdfWord> words = PdfWords(printed);
    bool together = false;
    // The phrase search numbers pages from 1, unlike the index into the page sizes above. Both
    // headings have to turn up on the same page, not just somewhere in the document.
    for (int p = 1; p <= static_cast<int>(pages.size()); ++p)
        together = together || (FindPdfPhrase(words, "Csg. Depth", p) && FindPdfPhrase(words, "MPD Pressure", p));
    EXPECT_TRUE(together) << "the parameters table is split over pages";
    std::vector<int> picturePages;
    // Each image line begins with its page number, and atoi stops at the first character after it.
    for (const std::string& line : PdfImageLines(printed))
        picturePages.push_back(std::atoi(line.c_str()));
    const int last = static_cast<int>(pages.size());
    // With 5 pages the list must be 3, 4, 5. Comparing the whole list also fails on a further
    // picture, or on one that is listed for two pages.
    EXPECT_EQ(picturePages, (std::vector<int>{last - 2, last - 1, last}));
}

TEST_F(CCementingResultsTest, TheFileMenusReportsShowTheStepOfTheSlider) {
    QtPrintKit kit;
    ScratchFolder folder;
    // The reports, the export and the pictures are all looked for in this folder below, so it is
    // set before any menu item is triggered.
    doc.m_strTempFolder = folder.Path().string() + "/";
    // With no logo named, the pictures counted in the reports are the three charts.
    doc.m_strLogoFile.clear();
    doc.m_strProjectName = "Well A-12";
    doc.m_strProjectDescription = "7 in liner";
    doc.m_dMpdBackPressure = 150.0;
    // Fills the volume tables that the report prints. The test doesn't open the cementing page, so
    // it asks for them itself.
    CementingPageRules(doc).UpdateVolumeTables();
    auto window = Open(steps);
    window->resize(1280, 800);
    QApplication::processEvents();
    window->Slider()->setValue(330);
    window->OnSliderReleased();
    // Kept for comparison after the report is printed: making its pictures must leave the window
    // showing the same step as before.
    const std::vector<std::string> schematicAtStep = SchematicTexts(*window);
    const std::vector<std::vector<std::string>> ecdAtStep = window->State().m_ecdTable;
    // The menu is reached through the item and is needed just for a screenshot. If none is found,
    // the test goes on without the picture.
    if (QMenu* file = Item(*window, "printPdfReport")->associatedObjects().isEmpty()
                          ? nullptr
                          : qobject_cast<QMenu*>(Item(*window, "printPdfReport")->associatedObjects().first())) {
        file->popup(window->mapToGlobal(QPoint(0, 20)));
        SaveScreenshot(*file, "cementing_results_file_menu.png");
        file->hide();
    }

    Item(*window, "printPdfReport")->trigger();
    const std::string pdf = folder.File("Cementing Results.pdf");
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(ui.m_openedWithDesktop, std::vector<std::string>{pdf});
    const std::string text = CommandOutput("pdftotext -layout '" + pdf + "' -");
    // Each search starts where the last phrase was found, so the headings must come in this order.
    // "Pumping Schedule" is listed twice: first as a table, then as a chart after "Well
    // Schematic".
    size_t at = 0;
    for (const char* phrase :
         {"Zaveza Dozudavidiz - Cementing Report", "Project: Well A-12", "Description: 7 in liner", "Casing String",
          "Casing String Volumes", "Well Geometry", "Well Volumes", "Cementing Parameters", "MPD Pressure", "150.00",
          "Circulation Times", "Cementing Volumes", "Pumping Schedule", "Inner String", "Well Schematic",
          "Pumping Schedule", "ECD Snapshot"}) {
        const size_t found = text.find(phrase, at);
        ASSERT_NE(found, std::string::npos) << phrase;
        at = found;
    }
    const std::vector<PdfWord> words = PdfWords(pdf);
    const int pages = static_cast<int>(PdfPageSizes(pdf).size());
    ASSERT_GE(pages, 2);
    // The title has to appear on every page, not just the first.
    for (int p = 1; p <= pages; ++p)
        EXPECT_TRUE(FindPdfPhrase(words, "Cementing Report", p).has_value()) << p;
    EXPECT_EQ(PdfImageLines(pdf).size(), 3u);
    // The pictures are this step's; the window's schedule is shaded again.
    for (const char* name : {"g1.bmp", "g2.bmp", "g3.bmp"})
        EXPECT_TRUE(std::filesystem::exists(folder.File(name))) << name;
    // Five entries are the shading of the pumped part, as in the chart before the report was made.
    EXPECT_EQ(window->ScheduleChart()->Settings().annotations.size(), 5u);
    EXPECT_EQ(SchematicTexts(*window), schematicAtStep);
    EXPECT_EQ(window->State().m_ecdTable, ecdAtStep);
    KeepForTheEye(pdf, "cementing_report.pdf");

    Item(*window, "printExcelReport")->trigger();
    const std::string report = folder.File("Cementing Report.xlsx");
    // The list of opened files grows with each report: the PDF first, then the workbook.
    ASSERT_EQ(ui.m_openedWithDesktop.size(), 2u);
    EXPECT_EQ(ui.m_openedWithDesktop.back(), report);
    SheetContents contents;
    std::string error;
    ASSERT_TRUE(XlsxSheetReader::ReadFirstSheet(report, contents, error)) << error;
    TextRows sheet;
    ASSERT_TRUE(contents.ToTable(sheet, error)) << error;
    ASSERT_GE(sheet.size(), 3u);
    EXPECT_EQ(sheet[0][0], "Zaveza Dozudavidiz - Cementing Report");
    EXPECT_EQ(sheet[1][0], "Project");
    // The value stands in the third column, two to the right of its heading.
    EXPECT_EQ(sheet[1][2], "Well A-12");
    // An xlsx file is a zip archive whose xl/workbook.xml names the sheets in order. Searching on
    // from the last hit checks that order; after a miss the position is npos, and the names that
    // follow fail as well.
    const std::string workbookXml = CommandOutput("unzip -p '" + report + "' xl/workbook.xml");
    size_t sheetAt = 0;
    for (const char* name : {"Cementing Report", "Well Schematic", "Pumping Schedule", "ECD Snapshot"}) {
        sheetAt = workbookXml.find(std::string("name=\"") + name + "\"", sheetAt);
        EXPECT_NE(sheetAt, std::string::npos) << name;
    }
    // The pictures of a workbook are stored under xl/media, one for each chart here. The command's
    // output ends in a line break, which belongs to the expected text.
    EXPECT_EQ(CommandOutput("unzip -l '" + report + "' | grep -c 'xl/media/'"), "3\n");
    KeepForTheEye(report, "cementing_report.xlsx");
    ExpectPrintedOnLandscapePagesWithChartsWhole(folder, report);

    // The export: the schedule against strokes, or minutes once the chart shows them.
    for (const char* xTitle : {"Strokes", "Time (mins)"}) {
        SCOPED_TRACE(xTitle);
        Item(*window, "exportData")->trigger();
        const std::string data = folder.File("Cementing_Data.xlsx");
        EXPECT_EQ(ui.m_openedWithDesktop.back(), data);
        SheetContents exported;
        ASSERT_TRUE(XlsxSheetReader::ReadFirstSheet(data, exported, error)) << error;
        TextRows rows;
        ASSERT_TRUE(exported.ToTable(rows, error)) << error;
        ASSERT_EQ(rows.size(), steps.size() + 1);
        EXPECT_EQ(rows[0][0], xTitle);
        // Row 0 holds the headings, so row 330 belongs to step 329. Both sides are read as
        // numbers, so a difference in their formatting doesn't matter.
        EXPECT_DOUBLE_EQ(CAtof(rows[330][0]), CAtof(window->State().m_scheduleTable[330][0]));
        Item(*window, "xAxisStrokes")->trigger();
    }

    // No program for PDFs or workbooks on this desktop: each says where it is.
    ui.m_desktopOpens = false;
    for (const auto& [item, file] : {std::pair{"printPdfReport", "Cementing Results.pdf"},
                                     std::pair{"printExcelReport", "Cementing Report.xlsx"},
                                     std::pair{"exportData", "Cementing_Data.xlsx"}}) {
        SCOPED_TRACE(item);
        // Expected before the item is triggered, with the full path of the very file that this
        // item writes.
        ui.ExpectMessage("Report written to " + folder.File(file), IDOK, "Zaveza Dozudavidiz");
        Item(*window, item)->trigger();
        EXPECT_TRUE(std::filesystem::is_regular_file(folder.File(file)));
    }
}

TEST_F(CCementingResultsTest, AboveTheChartsTheWindowSaysWhetherTheEcdPassesTheFractureGradient) {
    // The fixture job against a fracture line it passes at once (1 ppg from
    // 1 ft) and one it never reaches (100 ppg); the place and strokes of a
    // crossing are worked by hand in the chart's own tests.
    struct Case {
        const char* name;
        std::vector<GradientPoint> frac;
        std::string starts;
    };
    const Case cases[] = {
        {"crossing", {{1, 1, 0, 1.0}, {100000, 100000, 0, 1.0}},
         "Warning: ECD passes the fracture gradient in open hole from "},
        {"below", {{1, 1, 0, 100.0}, {100000, 100000, 0, 100.0}},
         "ECD stays below the fracture gradient in open hole throughout the job"},
        // A table that starts below the job's deepest point compares nothing.
        {"table below the job", {{90000, 90000, 0, 1.0}, {100000, 100000, 0, 1.0}},
         "Note: fracture table starts at 90000.00 "},
        {"none", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built here and not with Open, which passes no gradient points.
        CCementingResults window(doc, steps, std::vector<SurveyStation>{}, c.frac);
        window.resize(1280, 800);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QLabel* note = window.findChild<QLabel*>("fracNote");
        ASSERT_NE(note, nullptr);
        // Finding the text at position 0 makes this a test of the beginning. An empty beginning
        // matches any text, so for the case without a table the visibility below decides.
        EXPECT_EQ(note->text().toStdString().rfind(c.starts, 0), 0u) << note->text().toStdString();
        // A label counts as visible only when its window is shown as well, which is why the test
        // waits for the window first.
        EXPECT_EQ(note->isVisible(), !c.starts.empty());
        // The good news may appear in one case alone. A table that begins below the job must not
        // lead to it, since nothing was compared.
        EXPECT_EQ(note->text().toStdString().find("stays below") != std::string::npos, std::string(c.name) == "below");
        if (std::string(c.name) == "crossing") {
            // A crossing is also given in strokes. This is checked by its unit alone, so the test
            // doesn't depend on the exact value.
            EXPECT_NE(note->text().toStdString().find(" Stks / "), std::string::npos);
            SaveScreenshot(window, "cementing_results_frac_crossing.png");
        }
    }
}

} // namespace
