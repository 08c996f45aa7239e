// The chart window driven as the user drives it: opened on a stored chart,
// edited, closed with the close box or abandoned with Escape. With
// ZZ_SCREENSHOT_DIR set, a picture of the window is written there (run under
// Xvfb at 1280 x 800 to look at it).
#include "charts/gui/CChartResults2.h"

#include "document/ProjectDocument.h"
#include "platform/chart/gui/ChartCustomizeDialog.h"
#include "platform/chart/gui/ChartWidget.h"
#include "platform/ui/gui/RunModal.h"
#include "tests/charts/ChartTestRecords.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"
#include "tests/support/gui/ScriptedModals.h"

#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {


// Gives `first`, `first` + 1 and so on. The counter sits behind a shared pointer, so copies of the
// generator go on with the same sequence instead of starting again.
ChartChannelGenerator CountingChannels(int first)
{
    auto next = std::make_shared<int>(first);
    return [next] { return (*next)++; };
}

// Slot 10, the drilling hookloads, filled from the three-series results file.
void FillHookloadSlot(ProjectDocument& doc)
{
    ChartFormat& record = doc.m_chartFormats[10];
    record.m_nChartType = 1;
    record.m_strTitle = "Drilling Hookloads";
    record.m_strXAxisTitle = "Hookload (klbs)";
    record.m_strYAxisTitle = "Measured Depth (ft)";
    FillSeriesFromResultsFile(record, FixturePath("charts/hookloads_3_series.txt"));
}

// Opens the window on `record` and lets `drive` act on the shown window.
int RunChartWindow(CChartResults2& window, const std::function<void(CChartResults2&)>& drive)
{
    // -1 is neither Accepted (1) nor Rejected (0), so a window that never opened cannot be taken
    // for one that was closed.
    int result = -1;
    // Stands in for the modal loop and so must be alive while DoModal runs. The window is really
    // shown and exposed first, because the mouse, key and picture steps in `drive` need it laid
    // out on screen.
    ScriptedModals modals([&](QDialog& dialog) {
        auto* chart = qobject_cast<CChartResults2*>(&dialog);
        EXPECT_NE(chart, nullptr);
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        if (chart)
            drive(*chart);
        // Read after `drive`, which has to close the window itself; nothing here closes it.
        result = dialog.result();
        return result;
    });
    window.DoModal();
    return result;
}

// Does nothing when the variable is unset, so no test result depends on the pictures.
void SaveShot(QWidget& widget, const char* name)
{
    const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        widget.grab().save(QString::fromUtf8(folder) + QStringLiteral("/") + QString::fromLatin1(name));
}

} // namespace

TEST(CChartResults2, FirstOpeningStoresRandomColoursThatTheNextOpeningShows)
{
    ProjectDocument doc;
    FillHookloadSlot(doc);
    ChartFormat& record = doc.m_chartFormats[10];
    // The test needs a record that has never been opened. The flag is 1 here and 0 after the first
    // opening, and the second opening, which finds 0, must draw no colours.
    ASSERT_EQ(record.m_bAutoScale, 1);

    // Declared outside the block so that the settings outlive the first window, which is destroyed
    // before the second one opens on the same record.
    ChartSettings first;
    {
        CChartResults2 window;
        window.m_pFormat = &record;
        window.m_pDoc = &doc;
        window.m_state.m_bAutoColours = 0; // the random colours themselves
        // A known sequence in place of random numbers makes the stored colour predictable: the
        // channels come out as 100, 101, 102.
        window.m_randomChannel = CountingChannels(100);
        EXPECT_EQ(RunChartWindow(window, [&](CChartResults2& w) {
                      EXPECT_TRUE(w.isMaximized());
                      EXPECT_EQ(w.windowTitle(), "Chart Result");
                      // Taken before the close, while the window still has its chart.
                      first = w.Chart()->Settings();
                      w.close();
                  }),
                  QDialog::Accepted);
    }
    // An ASSERT, since the lines below index the series.
    ASSERT_EQ(first.series.size(), 3u);
    EXPECT_TRUE(first.yAxis.inverted);
    EXPECT_EQ(first.series[2].name, "Rotating Off Bottom (klbs)");
    EXPECT_EQ(first.series[0].y[10], -10000.0); // depth downward
    EXPECT_EQ(record.m_bAutoScale, 0);
    // 100, 101 and 102 are 0x64, 0x65 and 0x66, with the first channel in the lowest byte. The
    // record keeps the colour without alpha; the chart shows the same value with alpha 0xFF.
    EXPECT_EQ(record.m_crSeriesColour[1][0], 0x00666564u);
    EXPECT_EQ(first.series[0].colour, 0xFF666564u);
    EXPECT_EQ(doc.m_bProjectSaved, 0); // the stored chart changed
    // Set back by hand so that the last check measures the second opening alone.
    doc.m_bProjectSaved = 1;

    CChartResults2 again;
    again.m_pFormat = &record;
    again.m_pDoc = &doc;
    again.m_state.m_bAutoColours = 0;
    // Any call fails the test; the returned 60 only satisfies the signature.
    again.m_randomChannel = [] {
        ADD_FAILURE() << "a random colour on the second opening";
        return 60;
    };
    RunChartWindow(again, [&](CChartResults2& w) {
        const ChartSettings shown = w.Chart()->Settings();
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(shown.series[i].colour, first.series[i].colour) << i;
        w.close();
    });
    EXPECT_EQ(doc.m_bProjectSaved, 1); // looked at, not changed
}

TEST(CChartResults2, EscapeAbandonsTheEditsAndTheCloseBoxKeepsThem)
{
    // `saved` is the expected m_bProjectSaved: 1 when the record is untouched, 0 when an edit was
    // kept. The third case types 300 characters and expects 255 in the record, the longest title
    // it keeps.
    const struct {
        const char* name;
        bool escape;
        std::string typed;
        std::string stored;
        int result;
        int saved;
    } cases[] = {
        {"Escape", true, "Edited title", "Drilling Hookloads", QDialog::Rejected, 1},
        {"close box", false, "Edited title", "Edited title", QDialog::Accepted, 0},
        {"close box, 300 characters", false, std::string(300, 'x'), std::string(255, 'x'), QDialog::Accepted, 0},
    };
    for (const auto& c : cases) {
        // Each case starts from a new document, since a kept title would otherwise carry over into
        // the next case.
        ProjectDocument doc;
        FillHookloadSlot(doc);
        ChartFormat& record = doc.m_chartFormats[10];
        CChartResults2 window;
        window.m_pFormat = &record;
        window.m_pDoc = &doc;
        const int result = RunChartWindow(window, [&](CChartResults2& w) {
            // Edit > Chart Properties: the component's own dialog.
            ScriptedModals properties([&](QDialog& dialog) {
                // These inner modals answer while the properties dialog is open. The handler in
                // RunChartWindow expects a CChartResults2 and would fail on this dialog.
                EXPECT_NE(qobject_cast<ChartCustomizeDialog*>(&dialog), nullptr);
                dialog.findChild<QLineEdit*>(QStringLiteral("title"))->setText(QString::fromStdString(c.typed));
                dialog.accept();
                return dialog.result();
            });
            w.CommandAction(CChartResults2::kChartProperties)->trigger();
            // The chart shows the full text, all 300 characters in the last case, and in the
            // Escape case shows the edit too. Cutting and abandoning therefore concern what
            // reaches the record, not what is drawn.
            EXPECT_EQ(w.Chart()->Settings().title, c.typed);
            if (c.escape) // pressed while the chart has the focus
                QTest::keyClick(w.Chart()->findChild<QChartView*>(), Qt::Key_Escape);
            else
                w.close();
        });
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(record.m_strTitle, c.stored) << c.name;
        EXPECT_EQ(doc.m_bProjectSaved, c.saved) << c.name;
    }
}

TEST(CChartResults2, DataTableBucklingAndTonMileFollowTheirAvailability)
{
    ProjectDocument doc;
    FillHookloadSlot(doc);
    TestUserInterface ui;
    // One message is expected, from the data table button: that command stays enabled and explains
    // itself. The buckling and ton mile commands are disabled instead and say nothing.
    ui.ExpectMessage("Error: Data table not available with current chart type", IDOK, "Zaveza Dozudavidiz");
    CChartResults2 window;
    window.m_pFormat = &doc.m_chartFormats[10];
    window.m_pDoc = &doc;
    window.m_strResultsFile = "/tmp/TND_HL_Results_1.txt";
    std::vector<std::string> opened;
    // The flags are read while the callback runs. They have to be caught at that moment, because
    // the component flag is back at 0 by the end of the test.
    window.m_showResultsTable = [&](const std::string& file) {
        opened.push_back(file + " tension " + std::to_string(doc.m_nResultsFlags[0]) + " component " +
                         std::to_string(doc.m_nResultsFlags[1]));
    };
    window.m_showBucklingAnalysis = [&] { opened.push_back("buckling"); };
    window.m_showTonMileCalculator = [&] { opened.push_back("ton mile"); };
    RunChartWindow(window, [&](CChartResults2& w) {
        w.ToolButton("View Data Table")->trigger();
        EXPECT_TRUE(opened.empty());
        // Triggering a disabled QAction does nothing, so neither the callback nor a message may
        // follow.
        w.CommandAction(CChartResults2::kBucklingAnalysis)->trigger();
        EXPECT_TRUE(opened.empty());
        // Each command exists twice, in the menu and on the tool bar, and both must follow the
        // same availability.
        for (auto [command, tool] : {std::pair{CChartResults2::kTonMileCalculator, "Ton Mile Calculator"},
                                     std::pair{CChartResults2::kBucklingAnalysis, "Buckling Analyser"}}) {
            EXPECT_FALSE(w.CommandAction(command)->isEnabled()) << tool;
            EXPECT_FALSE(w.ToolButton(tool)->isEnabled()) << tool;
        }
        w.close();
    });

    // A second window gets the same callbacks but has the table and buckling marked available. The
    // ton mile calculator is left unavailable, to show that each command follows its own flag.
    CChartResults2 offered;
    offered.m_pFormat = &doc.m_chartFormats[10];
    offered.m_pDoc = &doc;
    offered.m_strResultsFile = window.m_strResultsFile;
    offered.m_showResultsTable = window.m_showResultsTable;
    offered.m_showBucklingAnalysis = window.m_showBucklingAnalysis;
    offered.m_bDataTableAvailable = 1;
    offered.m_bBucklingAvailable = 1;
    offered.m_bBhaAsLines = 1;
    RunChartWindow(offered, [&](CChartResults2& w) {
        EXPECT_TRUE(w.CommandAction(CChartResults2::kBucklingAnalysis)->isEnabled());
        EXPECT_FALSE(w.CommandAction(CChartResults2::kTonMileCalculator)->isEnabled());
        // One command is started from the menu and the other from the tool bar, so both routes to
        // the callbacks are covered.
        w.CommandAction(CChartResults2::kViewDataTable)->trigger();
        w.ToolButton("Buckling Analyser")->trigger();
        w.close();
    });
    // Comparing the whole list also proves that the first window added nothing and that each
    // command ran once.
    EXPECT_EQ(opened, (std::vector<std::string>{"/tmp/TND_HL_Results_1.txt tension 1 component 1", "buckling"}));
    EXPECT_EQ(doc.m_nResultsFlags[1], 0); // the component column is asked for this table only
}

TEST(CChartResults2, TitlesAndGridLinesToggle)
{
    ProjectDocument doc;
    FillHookloadSlot(doc);
    ChartFormat& record = doc.m_chartFormats[10];
    // m_pDoc is not set here, so this run also covers a window that has only a record to work on.
    CChartResults2 window;
    window.m_pFormat = &record;
    window.m_bTonMileAvailable = 1;
    RunChartWindow(window, [&](CChartResults2& w) {
        EXPECT_TRUE(w.CommandAction(CChartResults2::kTonMileCalculator)->isEnabled());
        // Switching titles off empties the title in the chart's settings. The record must not take
        // over that empty text when the window closes, which the check after the run confirms.
        w.CommandAction(CChartResults2::kTitlesOnOff)->trigger();
        EXPECT_EQ(w.Chart()->Settings().title, "");
        w.ToolButton("Show hide gridlines")->trigger();
        EXPECT_EQ(w.Chart()->Settings().gridMode, kChartGridLinesOff);
        // Leaves through the Exit command instead of the close box; the grid setting must reach
        // the record this way too.
        w.CommandAction(CChartResults2::kExit)->trigger();
    });
    // The hidden title is not lost; the grid lines stay off.
    EXPECT_EQ(record.m_strTitle, "Drilling Hookloads");
    EXPECT_EQ(record.m_nExtra[ChartOption::kGridMode], kChartGridLinesOff);
    EXPECT_EQ(record.m_nExtra[ChartOption::kStartSetting1 + 4], 0);
}

TEST(CChartResults2, EveryCommandIsAvailable)
{
    CChartResults2 window;
    // The window is never opened: the tool bar and commands exist once it is constructed. QToolBar
    // counts separators among its actions, so adding one changes this number as a button would.
    EXPECT_EQ(window.ToolBar()->actions().size(), 21);
    for (int command : {CChartResults2::kExportToPdfWithHeader, CChartResults2::kExportToPdf}) {
        QAction* action = window.CommandAction(command);
        ASSERT_NE(action, nullptr);
        EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
        EXPECT_TRUE(action->statusTip().isEmpty());
    }
    for (const char* tip : {"Chart Properties", "Export Chart Image", "View Data Table", "Show hide gridlines",
                            "Show casing", "Shade Buckling"})
        EXPECT_TRUE(window.ToolButton(tip)->isEnabled()) << tip;
}

TEST(CChartResults2, ReportModeWritesBothPicturesWithoutADialog)
{
    TestUserInterface ui; // any message fails the test
    // Report mode has no user to answer, so any dialog is a failure. Rejected is returned only to
    // let the run finish.
    ScriptedModals none([](QDialog& dialog) {
        ADD_FAILURE() << "a dialog in report mode: " << dialog.windowTitle().toStdString();
        return int(QDialog::Rejected);
    });
    ProjectDocument doc;
    FillHookloadSlot(doc);
    ScratchFolder folder;
    // Held by pointer so that the test can destroy the window before it looks at the files.
    auto window = std::make_unique<CChartResults2>();
    window->m_pFormat = &doc.m_chartFormats[10];
    window->m_strImageFile = folder.File("HL.bmp");
    window->m_bReportMode = 1;
    // Called directly instead of through DoModal, which would enter the modal loop. The order
    // counts: the window is set up first, then hidden, then exported.
    window->OnInitDialog();
    window->hide();
    window->OnExportToPdf();
    // Noted now because the window is gone when the picture sizes are compared with it.
    const QSize client = window->size();
    window.reset();

    // Only the .bmp name was given; the .jpg is expected beside it under the same base name.
    for (const char* name : {"HL.bmp", "HL.jpg"}) {
        const QImage picture(QString::fromStdString(folder.File(name)));
        ASSERT_FALSE(picture.isNull()) << name;
        EXPECT_EQ(picture.size(), client) << name;
    }
}

// A report draws the ECD chart from a record no chart command has typed
// (type -1): its picture still says where the last run's ECD passes the
// fracture gradient. The notes go with the ECD results file only.
TEST(CChartResults2, AReportsEcdPictureCarriesTheRunsFractureNotes)
{
    TestUserInterface ui;
    ProjectDocument doc;
    FillHookloadSlot(doc);
    doc.m_strEcdResults = "/tmp/ECD_Results0.xls";
    doc.m_strSppResults = "/tmp/SPP_Results0.xls";
    doc.m_engineeringPage.m_hydFractureNotes = {
        "Warning: ECD Snapshot @ 500.00(gpm) passes the fracture gradient in open hole from 9000.00 to 10000.00 ft "
        "MD by up to 0.25 ppg"};
    ScratchFolder folder;
    // Loops over pointers to the document's own strings, so that comparing addresses below tells
    // which of the two results files this round uses.
    for (const std::string* results : {&doc.m_strEcdResults, &doc.m_strSppResults}) {
        // Each round works on its own copy, so nothing the window writes into the record reaches
        // the other round or the document.
        ChartFormat record = doc.m_chartFormats[10];
        record.m_nChartType = -1;
        CChartResults2 window;
        window.m_pDoc = &doc;
        window.m_pFormat = &record;
        window.m_strResultsFile = *results;
        window.m_strImageFile = folder.File("ECD.bmp");
        window.m_bReportMode = 1;
        window.OnInitDialog();
        // The subtitle is read from the build itself; the window is never run as a dialog here.
        const std::string subtitle = window.LastBuild().settings.subtitle;
        if (results == &doc.m_strEcdResults)
            EXPECT_EQ(subtitle, doc.m_engineeringPage.m_hydFractureNotes[0]);
        else
            EXPECT_EQ(subtitle, "");
    }
}

TEST(CChartResults2, HookloadChartWithSeriesLabelsAndShading)
{
    ProjectDocument doc;
    ChartFormat& record = doc.m_chartFormats[10];
    record.m_nChartType = 1;
    record.m_strTitle = "Well A-12 - Drilling Hookloads";
    record.m_strXAxisTitle = "Hookload (klbs)";
    record.m_strYAxisTitle = "Measured Depth (ft)";
    std::vector<std::vector<std::string>> columns(5);
    // Thirteen rows, from 0 to 12000 ft. At 12000 ft the columns reach 288, 134.4, 240, -44 and
    // -23, all inside the fixed X range of -60 to 300 set below.
    for (int k = 0; k <= 12; ++k) {
        const double depth = 1000.0 * k;
        columns[0].push_back(std::to_string(60 + 0.019 * depth));
        columns[1].push_back(std::to_string(60 + 0.011 * depth - 0.0000004 * depth * depth));
        columns[2].push_back(std::to_string(60 + 0.015 * depth));
        columns[3].push_back(std::to_string(-20 - 0.002 * depth));
        columns[4].push_back(std::to_string(-5 - 0.0015 * depth));
    }
    FillSeriesFromColumns(record,
                          DepthColumns({"PU (klbs) @ CH 0.20 OH 0.30", "SO (klbs) @ CH 0.20 OH 0.30",
                                        "Rotating Off Bottom (klbs)", "Hel Buckling (klbs)", "Sin Buckling (klbs)"},
                                       columns));
    // With the automatic range on, the limits below would not be sure to hold, and the pixel
    // checks rely on -50 lying inside the plot.
    record.m_bXFlags[ChartAxisFlag::kAutoRange] = 0;
    record.m_dXMin = -60;
    record.m_dXMax = 300;
    record.m_nExtra[ChartOption::kSeriesLabelsShown] = 1;
    record.m_nExtra[ChartOption::kBucklingShaded] = 1;
    record.m_nExtra[ChartOption::kLabelsShown] = 1;
    record.m_nExtra[ChartOption::kLabelCount] = 1;
    record.m_nExtra[ChartOption::kLabelTetherLines] = 1;
    // The fields after the first are text X, text Y, text, pointer X and pointer Y. Depths are
    // negative here as in the plotted series, so the text stands at 4000 ft and its pointer at
    // 5200 ft.
    record.m_strLabels[1] = {"", "200.00", "-4000.00", "9 5/8in shoe", "150.00", "-5200.00"};
    doc.m_dMpdBackPressure = 250;

    CChartResults2 window;
    window.m_pFormat = &record;
    window.m_pDoc = &doc;
    RunChartWindow(window, [&](CChartResults2& w) {
        w.resize(1280, 800);
        // Lets the resize and the new layout take effect before positions and pixels are read.
        QApplication::processEvents();
        const ChartSettings shown = w.Chart()->Settings();
        int texts = 0;
        // Tether lines and other kinds of annotation are in the same list, so only the texts are
        // counted. Five series are drawn, but only two of them get a series label.
        for (const ChartAnnotation& a : shown.annotations)
            texts += a.kind == ChartAnnotationKind::Text;
        EXPECT_EQ(texts, 3); // the data label and the PU and SO labels
        SaveShot(w, "chart-window-hookloads.png");
        // The buckling areas reach from their lines to the left edge; right
        // of the lines the plot stays white.
        const QImage picture = w.Chart()->grab().toImage();
        // At 6000 ft the buckling lines are at -32 and -14, so -50 lies left of both, between them
        // and the axis edge at -60.
        const QPointF shaded = w.Chart()->DataToPixel(-50, -6000);
        const QColor inside = picture.pixelColor(shaded.toPoint());
        EXPECT_GT(inside.red(), 200);
        // White has a blue value of 255 and would fail here, so the two limits together tell a
        // shaded pixel from an empty one.
        EXPECT_LT(inside.blue(), 130);
        // 20 is right of both buckling lines and well left of the nearest load line, which is at
        // 111.6 at this depth, so no line or shading should touch the pixel.
        const QPointF clear = w.Chart()->DataToPixel(20, -6000);
        EXPECT_EQ(picture.pixelColor(clear.toPoint()), QColor(Qt::white));
        w.close();
    });
}
