// The multi-station analysis and QC limits windows driven as a user does:
// typing, ticking, the buttons and the ways of closing. With
// ZZ_SCREENSHOT_DIR set, pictures of both windows are saved there.

#include "survey_analysis/gui/CMSA.h"
#include "survey_analysis/gui/CQCLimits.h"
#include "survey_analysis/gui/MsaWindows.h"

#include "base/LocaleFreeNumbers.h"
#include "charts/ResultsTableContent.h"
#include "platform/chart/gui/ChartWidget.h"
#include "survey_analysis/gui/CLSQView.h"
#include "survey_analysis/gui/CMSAChart.h"
#include "document/ProjectDocument.h"
#include "platform/grid/gui/GridWidget.h"
#include "platform/printkit/gui/QtPrintKit.h"
#include "platform/spreadsheet/WorkbookFiles.h"
#include "survey_analysis/BhaSagCorrection.h"
#include "survey_analysis/MsaCharts.h"
#include "survey_analysis/WellpathMagnetics.h"
#include "survey_analysis/gui/SurveyAnalysisWindows.h"
#include "tests/support/PdfTools.h"
#include "platform/ui/gui/RunModal.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"
#include "tests/support/gui/ScriptedModals.h"
#include "tests/survey_analysis/MsaRawStations.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace {

// Saves a picture of the widget only when ZZ_SCREENSHOT_DIR is set, so a plain run writes nothing.
// The result of save is dropped: a folder that cannot be written to loses the picture but does not
// fail the test.
void MsaShot(QWidget& widget, const char* name) {
    const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    // Without a window manager a maximised window keeps its size: give it the screen's.
    if (widget.windowState() & Qt::WindowMaximized)
        widget.resize(widget.screen()->availableSize());
    // Runs the pending layout and paint events, so that the grab shows the widget at the size just
    // given to it.
    QCoreApplication::processEvents();
    widget.grab().save(QString::fromLocal8Bit(folder) + "/" + name);
}

} // namespace

// The fixture is built anew for each test, so no test sees the stations, settings or limits
// another has changed. The project is marked as saved at the start; a test can then tell from
// m_bProjectSaved falling to 0 that a window has changed the document.
class CMSATest : public ::testing::Test {
protected:
    CMSATest() {
        WriteMsaSearchCase(doc, 20, scratch.File("MSA_Data.xls"));
        doc.m_bProjectSaved = 1;
    }

    TestUserInterface ui;
    ScratchFolder scratch;
    ProjectDocument doc;
};

TEST_F(CMSATest, CalculateMsaShowsTheResultsInTheWindow) {
    CMSA window(doc);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowTitle(), "Multi Station Analysis");
    EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);
    // The X field is the horizontal field turned by the declination: 50 x cos 65 x cos 10 = 50 x
    // 0.42262 x 0.98481 = 20.8099.
    EXPECT_EQ(window.Edit("hlX")->text(), "20.8099") << "HL Ref 50, dip 65, declination 10";
    EXPECT_EQ(window.Edit("qcDipTol")->text(), "0.5000");
    EXPECT_FALSE(window.Edit("biasX")->isEnabled());
    EXPECT_TRUE(window.MenuAction("Print PDF Report")->isEnabled());
    EXPECT_TRUE(window.MenuAction("Print Excel Report")->isEnabled());
    EXPECT_TRUE(window.MenuAction("Export")->isEnabled());

    // The expected message is announced before the click, because mouseClick returns only after
    // the button's handler has run and the message has been shown.
    ui.ExpectMessage("Multi-Station Analysis Complete");
    QTest::mouseClick(window.Button("Calculate MSA"), Qt::LeftButton);
    EXPECT_EQ(window.Edit("biasZ")->text(), "200.00");
    EXPECT_EQ(window.Edit("scaleZ")->text(), "0.00000");
    EXPECT_FALSE(window.State().m_stationGrid.TextMatrix(5, kMsaCorrAzi).empty());
    MsaShot(window, "msa-window.png");

    // An engineer's own biases: the corrected azimuths follow them.
    QTest::mouseClick(window.OverrideCheck(), Qt::LeftButton);
    ASSERT_TRUE(window.Edit("biasZ")->isEnabled());
    // Kept as a copy, since Calculate Svys writes a new azimuth into the same cell. Replacing the
    // found bias of 200.00 with 0 must then give a different text.
    const std::string corrected = window.State().m_stationGrid.TextMatrix(5, kMsaCorrAzi);
    // Selecting the old text makes the typed 0 replace 200.00 instead of being added to its
    // digits.
    window.Edit("biasZ")->selectAll();
    QTest::keyClicks(window.Edit("biasZ"), "0");
    QTest::mouseClick(window.Button("Calculate Svys"), Qt::LeftButton);
    EXPECT_NE(window.State().m_stationGrid.TextMatrix(5, kMsaCorrAzi), corrected);

    // A station left out by its box, then all of them and none.
    GridWidget* grid = window.StationGrid();
    // The cell is scrolled into view before its rectangle is read, and the click goes to the
    // viewport, whose coordinates that rectangle is in.
    grid->ShowCell(2, kMsaInclude);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(2, kMsaInclude).center());
    EXPECT_EQ(window.State().m_stationGrid.TextMatrix(2, kMsaInclude), "0");
    QTest::mouseClick(window.Button("Select All"), Qt::LeftButton);
    EXPECT_EQ(window.State().m_stationGrid.TextMatrix(2, kMsaInclude), "1");
    QTest::mouseClick(window.Button("Un-Select All"), Qt::LeftButton);
    // Row 7 was never clicked by itself, so its 0 shows that the button reaches rows other than
    // the one ticked by hand above.
    EXPECT_EQ(window.State().m_stationGrid.TextMatrix(7, kMsaInclude), "0");
}

// Typing goes in key by key, so the edits have to judge each intermediate text. The step takes
// neither a letter nor a sign, while the start of the range may be negative.
TEST_F(CMSATest, RangeEditsRefuseWhatIsNoNumberOfTheirKind) {
    CMSA window(doc);
    window.show();
    QLineEdit* step = window.Edit("biasStep");
    EXPECT_FALSE(step->isEnabled());
    QTest::mouseClick(window.BiasRangeCheck(), Qt::LeftButton);
    ASSERT_TRUE(step->isEnabled());
    step->setFocus();
    // The cursor is placed without a selection, so an accepted letter would show as "5.0a".
    step->end(false);
    QTest::keyClicks(step, "a");
    EXPECT_EQ(step->text(), "5.0");
    // A minus is tried at the front, the one place where it would still make a number: "-5.0" is
    // refused for its sign and not for its position.
    step->home(false);
    QTest::keyClicks(step, "-");
    EXPECT_EQ(step->text(), "5.0");
    QLineEdit* start = window.Edit("biasStart");
    start->selectAll();
    // The first key leaves a lone "-" in the edit, which is not yet a number but must be let
    // through for "-200" to be typed at all.
    QTest::keyClicks(start, "-200");
    EXPECT_EQ(start->text(), "-200");
    // The state follows the typing itself; no button has been pressed and the edit has not been
    // left.
    EXPECT_EQ(window.State().m_strBiasStart, "-200");

    QTest::mouseClick(window.ScaleFactorRangeCheck(), Qt::LeftButton);
    window.Edit("sfStop")->selectAll();
    QTest::keyClicks(window.Edit("sfStop"), "0.02");
    // The second click unticks the range. That drops the typed 0.02, puts back -0.0500 to 0.0500
    // and locks the edits again.
    QTest::mouseClick(window.ScaleFactorRangeCheck(), Qt::LeftButton);
    EXPECT_EQ(window.Edit("sfStart")->text(), "-0.0500");
    EXPECT_EQ(window.Edit("sfStop")->text(), "0.0500");
    EXPECT_FALSE(window.Edit("sfStop")->isEnabled());
}

// Switching the azimuth source recomputes the positions at once, without a button. The east read
// on opening must come back under "Raw", so a switch to SCC and back leaves nothing behind.
TEST_F(CMSATest, ThePositionsFollowTheAzimuthSource) {
    CMSA window(doc);
    window.show();
    GridModel& grid = window.State().m_stationGrid;
    const std::string east = grid.TextMatrix(3, kMsaEast);
    // Gives row 3 an SCC azimuth of its own, so that the change of source has a visible effect on
    // the east coordinate there.
    grid.SetTextMatrix(3, kMsaSccAzi, "200.000");
    window.AzimuthSourceCombo()->setCurrentIndex(1); // "SCC"
    EXPECT_NE(grid.TextMatrix(3, kMsaEast), east);
    window.AzimuthSourceCombo()->setCurrentIndex(2); // "Raw"
    EXPECT_EQ(grid.TextMatrix(3, kMsaEast), east);
}

// Three stations read through the string's field, unticked in the window:
// the stations kept are positioned by minimum curvature through them (worked
// by hand from the tool's true attitudes) at once and after Calculate Svys,
// in the grid and in the PDF report, whose table leaves the three out. In
// field units and in metres (dogleg severity per 30 m).
TEST_F(CMSATest, StationsLeftOutLeaveThePathThroughTheStationsKeptInTheGridAndTheReport) {
    QtPrintKit kit;
    InstallSurveyAnalysisWindows(nullptr);
    // The report names are appended directly to this folder, so it has to end in a slash.
    doc.m_strTempFolder = scratch.Path().string() + "/";
    // Indexes count from 0 and grid rows from 1: the missing indexes 3, 6 and 7 are grid rows 4, 7
    // and 8, and index 11 is row 12, the last station.
    const std::vector<int> keep{0, 1, 2, 4, 5, 8, 9, 10, 11};
    // Worked once for both rounds: the lengths are the same numbers in feet and in metres, and
    // only the dogleg severity is scaled by the unit.
    const std::vector<MsaHandStation> hand = MsaHandMinimumCurvature(MsaInterferenceAttitudes(), keep);
    for (int lengthUnit : {1, 3}) {
        SCOPED_TRACE(lengthUnit);
        const double perLength = lengthUnit == 3 ? 30.0 : 100.0;
        doc.m_nLengthUnit = lengthUnit;
        doc.m_surveysPage.m_nDoglegLength = static_cast<int>(perLength);
        // The units are set before the well is written and the window is built, and each round has
        // its own window, so nothing is carried over from the other unit.
        WriteMsaInterferenceWell(doc);
        CMSA window(doc);
        window.resize(1280, 800);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        GridModel& grid = window.State().m_stationGrid;
        GridWidget* view = window.findChild<GridWidget*>("stationGrid");
        ASSERT_NE(view, nullptr);
        for (int row : kMsaInterferedRows) {
            view->ShowCell(row, kMsaInclude);
            const QRect box = view->CellRect(row, kMsaInclude);
            // An empty rectangle would send the click somewhere other than the box, so the test
            // stops here instead of failing later for an unclear reason.
            ASSERT_FALSE(box.isEmpty());
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
            EXPECT_EQ(grid.TextMatrix(row, kMsaInclude), "0") << "unticked, row " << row;
            // Checked before Calculate Svys is pressed: the click on the box alone must already
            // clear the position.
            EXPECT_EQ(grid.TextMatrix(row, kMsaTvd), "") << "no position for a station left out, row " << row;
        }
        QTest::mouseClick(window.Button("Calculate Svys"), Qt::LeftButton);
        // Each position is added to the one before it, so an error at an earlier station would
        // also show in this last row.
        const MsaHandStation& td = hand.back();
        EXPECT_NEAR(CAtof(grid.TextMatrix(12, kMsaTvd)), td.tvd, 0.002);
        EXPECT_NEAR(CAtof(grid.TextMatrix(12, kMsaNorth)), td.north, 0.002);
        EXPECT_NEAR(CAtof(grid.TextMatrix(12, kMsaEast)), td.east, 0.002);
        EXPECT_EQ(grid.TextMatrix(7, kMsaTvd), "");
        view->ShowCell(12, kMsaTvd);
        MsaShot(window, lengthUnit == 1 ? "msa-stations-left-out-field.png" : "msa-stations-left-out-metric.png");

        window.MenuAction("Print PDF Report")->trigger();
        const std::string pdf = doc.m_strTempFolder + "msaReport.pdf";
        const std::vector<PdfWord> words = PdfWords(pdf);
        // One table line per station kept: MD, inclination, raw and MSA
        // azimuth, TVD, N, E, VS, tool face, dogleg severity, azimuth change.
        auto line = [&](const std::string& md) {
            std::vector<PdfWord> out;
            // The measured depth finds the line; a depth that is not on page 1 gives an empty
            // list, which the count of cells below then reports.
            const std::optional<PdfWord> first = FindPdfPhrase(words, md, 1);
            if (!first)
                return out;
            // Words belong to the line when their tops differ by less than 1.0 and they start no
            // further left than the depth. They are then sorted from left to right, so that an
            // index into the result means a table column.
            for (const PdfWord& w : words)
                if (w.page == 1 && std::fabs(w.yMin - first->yMin) < 1.0 && w.xMin >= first->xMin)
                    out.push_back(w);
            std::sort(out.begin(), out.end(), [](const PdfWord& a, const PdfWord& b) { return a.xMin < b.xMin; });
            return out;
        };
        for (size_t j = 1; j < keep.size(); ++j) {
            const std::vector<PdfWord> cells = line(FormatFixed(hand[j].md, 2));
            SCOPED_TRACE(hand[j].md);
            // Stops before the cells are indexed: 4, 5 and 6 are TVD, north and east, and 9 is the
            // dogleg severity.
            ASSERT_EQ(cells.size(), 11u);
            EXPECT_NEAR(CAtof(cells[4].text), hand[j].tvd, 0.002);
            EXPECT_NEAR(CAtof(cells[5].text), hand[j].north, 0.002);
            EXPECT_NEAR(CAtof(cells[6].text), hand[j].east, 0.002);
            // The hand value is per 100 units of length. In metres it is multiplied by 30 / 100,
            // so 2.00 would be expected as 0.60.
            EXPECT_NEAR(CAtof(cells[9].text), hand[j].dls * perLength / 100.0, 0.002) << "dogleg severity";
        }
        // The depths of indexes 3, 6 and 7, the ones missing from the list of stations kept.
        for (const char* md : {"1090.00", "1180.00", "1210.00"})
            EXPECT_FALSE(FindPdfPhrase(words, md, 1).has_value()) << md << " left out";
        // Both rounds write the same msaReport.pdf, so each copy carries its unit in its name.
        if (const QByteArray shots = qgetenv("ZZ_SCREENSHOT_DIR"); !shots.isEmpty())
            std::filesystem::copy_file(pdf, shots.toStdString() + "/msa-report-stations-left-out-" +
                                                (lengthUnit == 1 ? "field" : "metric") + ".pdf",
                                       std::filesystem::copy_options::overwrite_existing);
    }
    // The installed writer and viewers are held outside the document and the windows, so they are
    // emptied here and do not reach into later tests.
    SetMsaChartPictureWriter({});
    SetSagResultsViewer({});
    SetMagneticsResultsViewer({});
}

// Each case changes the inclination source and closes the window in its own way. The three saving
// ways must write the settings and mark the project as unsaved; Escape must leave both as they
// were.
TEST_F(CMSATest, EveryWayOfClosingSavesButEscape) {
    struct Case {
        const char* how;
        std::function<void(CMSA&)> close;
        bool saved;
    } cases[] = {
        {"OK", [](CMSA& w) { QTest::mouseClick(w.Button("OK"), Qt::LeftButton); }, true},
        {"close box", [](CMSA& w) { w.close(); }, true},
        {"File > Exit", [](CMSA& w) { w.MenuAction("Exit")->trigger(); }, true},
        {"Escape", [](CMSA& w) { QTest::keyClick(&w, Qt::Key_Escape); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // The cases share one document, so the settings and the saved mark are put back first;
        // otherwise Escape would find what the case before it had stored.
        doc.m_msaSettings = MsaSettings{};
        doc.m_bProjectSaved = 1;
        CMSA window(doc);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.InclinationSourceCombo()->setCurrentIndex(1);
        c.close(window);
        EXPECT_FALSE(window.isVisible());
        // Fresh settings hold 1 here and saving writes 0, although this test touches no station
        // tick. OK therefore gives 0, 1 and 0 in these three checks, and Escape 1, 0 and 1.
        EXPECT_EQ(doc.m_msaSettings.bIncludeAll, c.saved ? 0 : 1);
        EXPECT_EQ(doc.m_msaSettings.nInclinationSource, c.saved ? 1 : 0);
        EXPECT_EQ(doc.m_bProjectSaved, c.saved ? 0 : 1);
    }
}

// One option starts ticked and the other unticked, so the test covers both directions, and it
// compares the menu tick with the state behind it each time.
TEST_F(CMSATest, ReportOptionTicksToggle) {
    CMSA window(doc);
    // Found by object name, because a chart menu item is also called "GT Plot".
    auto* gt = window.findChild<QAction*>("reportGT Plot");
    QAction* labels = window.MenuAction("Show Labels On Scatter");
    ASSERT_TRUE(gt && labels);
    EXPECT_TRUE(gt->isChecked());
    EXPECT_FALSE(labels->isChecked());
    gt->trigger();
    labels->trigger();
    EXPECT_EQ(window.State().m_bReportGtPlot, 0);
    EXPECT_EQ(window.State().m_bShowScatterLabels, 1);
    EXPECT_FALSE(gt->isChecked());
    EXPECT_TRUE(labels->isChecked());
}

TEST_F(CMSATest, QcLimitsTakeEachKeystrokeAndRecolourTheRawListingHoweverClosed) {
    // The measured total field lies 0.2 from the reference: inside the
    // tolerance of 0.3, outside one of 0.1.
    const GridModel& page = doc.m_surveysPage.m_surveyGrid;
    // The reference is derived from the measured value, so the difference of 0.2 holds whatever
    // field the fixture's station has.
    doc.m_surveysPage.m_strTotalFieldRef = FormatFixed(CAtof(page.TextMatrix(1, 14)) + 0.2, 4);
    // The script has to be in place before the command opens the dialog, since it does the typing
    // while the dialog is modal. Its return value serves as the dialog's result.
    ScriptedModals script([this](QDialog& dialog) {
        // A cast to a reference throws if some other dialog opens, so the script cannot go on with
        // the wrong window.
        auto& limits = dynamic_cast<CQCLimits&>(dialog);
        limits.show();
        EXPECT_EQ(limits.windowTitle(), "QC Limits");
        EXPECT_EQ(limits.Edit(QcLimitField::DipTol)->text(), "0.5000");
        QLineEdit* gt = limits.Edit(QcLimitField::GtTol);
        gt->end(false);
        QTest::keyClicks(gt, "x");
        EXPECT_EQ(gt->text(), "0.005");
        QLineEdit* hl = limits.Edit(QcLimitField::HlTol);
        hl->selectAll();
        QTest::keyClicks(hl, "0.1");
        MsaShot(limits, "qc-limits.png");
        return static_cast<int>(QDialog::Rejected); // Cancel keeps what was typed
    });
    OnRawSurveyQcLimits(doc, nullptr);
    EXPECT_DOUBLE_EQ(doc.m_dQcHlTol, 0.1);
    EXPECT_DOUBLE_EQ(doc.m_dQcGtTol, 0.005);
    EXPECT_EQ(doc.m_bProjectSaved, 0);
    // Red is the low byte of the colour value. The difference of 0.2 is now above the typed limit
    // of 0.1.
    EXPECT_EQ(page.CellBackColorAt(1, 14), 0x0000F0u) << "the total field is red now";
}

// Follows the life of the chart window: a new chart replaces the old one, closing it by hand only
// hides it, and closing the analysis window deletes it.
TEST_F(CMSATest, ChartsOpenOneWindowBesideTheAnalysis) {
    // A QPointer turns null when its window is destroyed. It is declared outside the block below
    // so that it can still be asked after the analysis window has gone.
    QPointer<CMSAChart> first;
    {
        CMSA window(doc);
        window.show();
        ui.ExpectMessage("Multi-Station Analysis Complete");
        QTest::mouseClick(window.Button("Calculate MSA"), Qt::LeftButton);
        window.MenuAction("HL Comparison")->trigger();
        first = window.ChartWindow();
        ASSERT_TRUE(first);
        EXPECT_EQ(first->windowTitle(), "MSA QC Chart");
        EXPECT_TRUE(first->isVisible());
        EXPECT_EQ(first->Content().format.m_strTitle, "B Total Comparison");
        MsaShot(*first, "msa-hl-comparison.png");
        window.MenuAction("HL Comparison")->trigger();
        // Checked directly after the trigger with no event loop in between, so the old window must
        // be deleted at once and not by deleteLater.
        EXPECT_TRUE(first.isNull()) << "opened twice: one chart window";
        window.State().m_bShowScatterLabels = 1;
        window.MenuAction("BH BV Scatter Plot")->trigger();
        ASSERT_TRUE(window.ChartWindow());
        EXPECT_EQ(window.ChartWindow()->Chart()->Settings().series.size(), 4u);
        MsaShot(*window.ChartWindow(), "msa-scatter.png");
        for (const char* item : {"Azimuth Comparison", "Dip Comparison", "GT Plot", "TF v Azi Correction Plot",
                                 "Delta Azi Plot", "Plan View Plot", "Section View Plot"}) {
            // Each item replaces the chart window, so the window is asked for again after every
            // trigger and no pointer is kept from one round to the next.
            window.MenuAction(item)->trigger();
            ASSERT_TRUE(window.ChartWindow()) << item;
            EXPECT_FALSE(window.ChartWindow()->Chart()->Settings().series.empty()) << item;
            if (std::string(item) == "Plan View Plot")
                MsaShot(*window.ChartWindow(), "msa-plan.png");
        }
        first = window.ChartWindow();
        first->close();
        EXPECT_FALSE(first.isNull()) << "closed by the user, kept until the next chart";
    }
    EXPECT_TRUE(first.isNull()) << "closing the analysis window deletes its chart";
}

TEST_F(CMSATest, LeastSquaresDataAsATableAndAsSixCharts) {
    CMSA window(doc);
    window.show();
    // Before any calculation the chart command must answer with this message and open no dialog;
    // no script is waiting for one yet.
    ui.ExpectMessage("No results: press Calculate first");
    window.MenuAction("LSQ Chart")->trigger();

    ui.ExpectMessage("Multi-Station Analysis Complete");
    QTest::mouseClick(window.Button("Calculate MSA"), Qt::LeftButton);
    std::vector<int> present;
    QString title0, title3;
    ScriptedModals script([&](QDialog& dialog) {
        auto& view = dynamic_cast<CLSQView&>(dialog);
        view.show();
        EXPECT_EQ(view.windowTitle(), "LSQ View");
        for (int k = 0; k < 6; ++k) {
            const ChartSeries& series = view.Content(k).series.at(0);
            int n = 0;
            // Only the points that are present are counted, so gaps in a series do not add to its
            // length.
            for (size_t i = 0; i < series.x.size(); ++i)
                n += IsMissingChartPoint(series.x[i], series.y[i]) ? 0 : 1;
            present.push_back(n);
        }
        title0 = QString::fromStdString(view.Content(0).title);
        title3 = QString::fromStdString(view.Content(3).title);
        MsaShot(view, "lsq-view.png");
        return static_cast<int>(QDialog::Accepted);
    });
    window.MenuAction("LSQ Chart")->trigger();
    // 401 points are 400 steps, which at the default bias step of 5.0 span 2000. 1001 points over
    // the default scale range of -0.05 to 0.05 are steps of 0.0001.
    EXPECT_EQ(present, (std::vector<int>{401, 401, 401, 1001, 1001, 1001}));
    EXPECT_EQ(title0, "Bias X - Min:0.00");
    EXPECT_EQ(title3, "Scale X - Min:0.00000");

    std::vector<std::string> headings;
    // The viewer is swapped for one that only keeps the heading row, and the previous one is put
    // back after the command.
    const ResultsTableViewer previous = SetResultsTableViewer([&headings](ResultsTableContent& table) {
        headings = table.m_rows.at(0);
    });
    window.MenuAction("LSQ Data")->trigger();
    SetResultsTableViewer(previous);
    // Cuts off headings after the eighth. A shorter row is filled with empty texts and still fails
    // the comparison.
    headings.resize(8);
    EXPECT_EQ(headings, (std::vector<std::string>{"BIAS", "SCALE FACTOR", "LSQ BX", "LSQ BY", "LSQ BZ", "LSQ SX",
                                                  "LSQ SY", "LSQ SZ"}));
}

TEST_F(CMSATest, BothReportsFromTheFileMenu) {
    QtPrintKit kit;
    InstallSurveyAnalysisWindows(nullptr);
    doc.m_strTempFolder = scratch.Path().string() + "/";
    doc.m_strProjectName = "Well A-12";
    CMSA window(doc);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ui.ExpectMessage("Multi-Station Analysis Complete");
    QTest::mouseClick(window.Button("Calculate MSA"), Qt::LeftButton);
    // Three charts ticked: two chart pages after the station table.
    window.State().m_bReportDeltaHl = 0;
    // With the option cleared above, five of the eight charts are off and three remain, which fill
    // one page with two pictures and a second with one.
    window.State().m_bReportDeltaDip = 0;
    window.State().m_bReportHstfDeltaAzi = 0;
    window.State().m_bReportPlanView = 0;
    window.State().m_bReportSectionView = 0;

    window.MenuAction("Print PDF Report")->trigger();
    const std::string pdf = doc.m_strTempFolder + "msaReport.pdf";
    // The test interface records the file handed to the desktop, so the name can be checked here.
    ASSERT_EQ(ui.m_openedWithDesktop, std::vector<std::string>{pdf});
    // All eight pictures are written although only three are ticked; the ticks decide what goes
    // into the PDF.
    for (int i = 1; i <= 8; ++i) {
        const QImage picture(QString::fromStdString(doc.m_strTempFolder + "MSAchart" + FormatInt(i) + ".bmp"));
        EXPECT_EQ(picture.size(), QSize(1600, 800)) << i;
    }
    const std::vector<PdfPageSize> pages = PdfPageSizes(pdf);
    ASSERT_EQ(pages.size(), 3u) << "page 1 with the table, then 2 + 1 pictures";
    // 21.0 cm is the width of an upright A4 page.
    EXPECT_NEAR(PointsToCm(pages[0].width), 21.0, 0.05);
    const std::vector<PdfWord> words = PdfWords(pdf);
    for (const char* phrase : {"Project Details", "B Total: 50.00uT", "X Field:20.8099uT", "North Ref: Grid",
                               "Apply Weighting: YES", "Pseudo Bias & SF", "Survey Report", "Inc (°)",
                               "Delta Azi (°)", "MSA Survey Report"})
        EXPECT_TRUE(FindPdfPhrase(words, phrase, 1).has_value()) << phrase;
    EXPECT_TRUE(FindPdfPhrase(words, "Page 3", 3).has_value());
    EXPECT_EQ(PdfImageLines(pdf).size(), 3u) << "the three ticked pictures, no logo";

    window.MenuAction("Print Excel Report")->trigger();
    const std::string xlsx = doc.m_strTempFolder + "MSA.xlsx";
    // The PDF is already in the list, so the workbook is looked for at its end.
    ASSERT_EQ(ui.m_openedWithDesktop.back(), xlsx);
    std::vector<std::vector<std::string>> sheet;
    ASSERT_TRUE(ReadWorkbookSheet(sheet, xlsx, 2));
    // Guards the fixed indexes below, which count from 0 and reach up to row 16.
    ASSERT_GT(sheet.size(), 16u);
    EXPECT_EQ(sheet[0][0], "MSA Comparison Listing - Zaveza Dozudavidiz " + doc.m_strVersion);
    EXPECT_EQ(sheet[13][14], "Delta Azi");
    EXPECT_EQ(sheet[16][0], "1");
    const QByteArray shots = qgetenv("ZZ_SCREENSHOT_DIR");
    if (!shots.isEmpty()) {
        std::filesystem::copy_file(pdf, shots.toStdString() + "/msa-report.pdf",
                                   std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(xlsx, shots.toStdString() + "/msa-report.xlsx",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    SetMsaChartPictureWriter({});
    SetSagResultsViewer({});
    SetMagneticsResultsViewer({});
}
