// The SAG results window, the vibration data window and the critical RPM
// chart driven as the engineer drives them, on the files of a real run. With
// ZZ_SCREENSHOT_DIR set, pictures of the three windows are written there.

#include "survey_analysis/gui/SurveyAnalysisWindows.h"

#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "platform/chart/gui/ChartWidget.h"
#include "platform/grid/gui/GridWidget.h"
#include "survey_analysis/BhaSagCorrection.h"
#include "survey_analysis/SagResultsView.h"
#include "survey_analysis/WellpathMagnetics.h"
#include "survey_analysis/gui/CCriticalRPMChart.h"
#include "survey_analysis/gui/CRTVibData.h"
#include "survey_analysis/gui/CSagResultsTable.h"
#include "charts/ExportPdfPage.h"
#include "platform/printkit/gui/QtPrintKit.h"
#include "tests/support/PdfTools.h"
#include "tests/input/gui/PageTyping.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"
#include "tests/support/gui/Screenshot.h"
#include "tests/support/gui/ScriptedModals.h"
#include "tests/survey_analysis/SurveyAnalysisFixtureProject.h"

#include <QAction>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// Shows a window as the screen would and waits until it is drawn.
void ShowWindow(QDialog& dialog) {
    dialog.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
}

} // namespace

class SagWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        doc.m_strSagResults = folder.File("SAG_Results.xls");
        doc.m_strSagGraphResults = folder.File("SAG_Graph_Results.xls");
        doc.m_strSagBmp = folder.File("SAG.bmp");
        FillPackedBha(doc);
        GridModel& geometry = doc.m_drillStringPage.m_wellGeometryGrid;
        geometry.SetTextMatrix(1, 1, "0");
        geometry.SetTextMatrix(1, 2, "9000");
        geometry.SetTextMatrix(1, 4, "12.25");
        SurveysPageData& page = doc.m_surveysPage;
        page.m_strSurveyOffset = "50";
        page.m_nSagCalcTypeSelection = kSagIncRange;
        page.m_strIncStart = "10";
        page.m_strIncStop = "60";
        page.m_strIncStep = "10";
        InstallSurveyAnalysisWindows(nullptr);
    }
    void TearDown() override {
        SetSagResultsViewer({});
        SetMagneticsResultsViewer({});
    }

    // Runs the command (or, with `resultsOnly`, shows the last run's results)
    // with `drive` working the results window.
    void RunAndDrive(const std::function<void(CSagResultsTable&)>& drive, bool resultsOnly = false) {
        bool opened = false;
        ScriptedModals modals([&](QDialog& dialog) {
            if (auto* window = dynamic_cast<CSagResultsTable*>(&dialog)) {
                opened = true;
                ShowWindow(*window);
                drive(*window);
                return static_cast<int>(QDialog::Accepted);
            }
            return nested ? nested(dialog) : static_cast<int>(QDialog::Rejected);
        });
        if (resultsOnly)
            OnBhaSagResults(doc);
        else
            RunBhaSagCorrectionCommand(doc);
        EXPECT_TRUE(opened);
    }

    ScratchFolder folder;
    TestUserInterface ui;
    ProjectDocument doc;
    std::function<int(QDialog&)> nested;
};

TEST_F(SagWindowsTest, ResultsWindowShowsTheRunAndCopiesNothingFromTheHeadings) {
    ASSERT_EQ(RunBhaSagCorrection(doc), 1);
    doc.m_nDiameterUnit = 2; // the results are shown in the units of the moment
    RunAndDrive([&](CSagResultsTable& window) {
        const GridModel& grid = window.GridData();
        ASSERT_EQ(grid.Rows(), 7); // the headings and six inclinations
        EXPECT_EQ(grid.TextMatrix(6, 1), "60.0000");
        EXPECT_EQ(grid.TextMatrix(0, 1), "Inclination");
        const ChartSettings shape = window.DeflectionChart()->Settings();
        EXPECT_EQ(shape.series.at(0).x.size(), 100u);
        EXPECT_EQ(shape.yAxis.title, "Deflection from Center(mm)");
        EXPECT_EQ(shape.annotations.size(), 1u); // the sensor
        EXPECT_EQ(window.SlopeChart()->Settings().title, "BHA Slope");
        EXPECT_TRUE(window.ExportToPdfAction()->isEnabled());

        ui.SetClipboardText("kept");
        window.Grid()->Model()->Select(0, 1);
        QTest::keyClick(window.Grid(), Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(ui.GetClipboardText(), "kept");
        window.Grid()->Model()->Select(6, 1);
        QTest::keyClick(window.Grid(), Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(ui.GetClipboardText(), "60.0000");
        // The table cannot be edited.
        QTest::keyClicks(window.Grid(), "5");
        EXPECT_FALSE(window.Grid()->IsEditing());

        ui.ExpectSaveFileName(folder.File("table.txt"), 1);
        window.ExportAction()->trigger();
        EXPECT_EQ(ReadWholeFile(folder.File("table.txt")).substr(0, 7), "Results");
        SaveScreenshot(window, "sag_results.png");
        window.ExitAction()->trigger();
        EXPECT_EQ(window.result(), QDialog::Accepted);
    }, true);
}

TEST_F(SagWindowsTest, VibrationDataIsTypedAppliedAndAskedForOnTheCloseBox) {
    doc.m_vibrationSamples.resize(1);
    doc.m_vibrationSamples[0].m_dMd = 8000;
    doc.m_vibrationSamples[0].m_dRpm = 100;
    doc.m_bProjectSaved = 1;
    int vibrationWindows = 0;
    nested = [&](QDialog& dialog) {
        auto* window = dynamic_cast<CRTVibData*>(&dialog);
        EXPECT_NE(window, nullptr);
        if (!window)
            return static_cast<int>(QDialog::Rejected);
        ++vibrationWindows;
        ShowWindow(*window);
        GridWidget* grid = window->Grid();
        if (vibrationWindows == 2) { // Close discards without asking
            TypeCell(grid, 2, 1, "9999");
            QTest::mouseClick(window->CloseButton(), Qt::LeftButton);
            return window->result();
        }
        TypeCell(grid, 2, 1, "8100");
        TypeCell(grid, 2, 2, "120");
        TypeCell(grid, 2, 4, ".75"); // a typed point starts an edit
        TypeCell(grid, 2, 6, "-2");  // and so does a minus sign (not a number: 0.0)
        EXPECT_EQ(grid->Model()->TextMatrix(2, 4), ".75");
        EXPECT_EQ(grid->Model()->TextMatrix(2, 6), "0.0");
        EXPECT_EQ(grid->Model()->Rows(), 4);
        // The Insert key adds a row above row 2, the Delete key removes it again.
        grid->Model()->Select(2, 1);
        QTest::keyClick(grid, Qt::Key_Insert);
        EXPECT_EQ(grid->Model()->Rows(), 5);
        EXPECT_EQ(grid->Model()->TextMatrix(3, 1), "8100");
        grid->Model()->Select(2, 1, 2, 8);
        QTest::keyClick(grid, Qt::Key_Delete);
        EXPECT_EQ(grid->Model()->Rows(), 4);
        QTest::mouseClick(window->ApplyButton(), Qt::LeftButton);
        QTest::mouseClick(window->ApplyButton(), Qt::LeftButton);
        EXPECT_EQ(doc.m_vibrationSamples.size(), 2u);
        EXPECT_TRUE(window->isVisible());
        TypeCell(grid, 3, 1, "8200");
        SaveScreenshot(*window, "sag_vibration_data.png");
        ui.ExpectMessage("Data not saved, do you wish to save before closing?", IDYES);
        window->close();
        return window->result();
    };
    RunAndDrive([&](CSagResultsTable& window) {
        window.VibrationDataAction()->trigger();
        window.VibrationDataAction()->trigger();
    });
    EXPECT_EQ(vibrationWindows, 2);
    ASSERT_EQ(doc.m_vibrationSamples.size(), 3u);
    EXPECT_EQ(doc.m_vibrationSamples[1].m_dRpm, 120.0);
    EXPECT_EQ(doc.m_vibrationSamples[1].m_dLateral, 0.75);
    EXPECT_EQ(doc.m_vibrationSamples[2].m_dMd, 8200.0);
    EXPECT_EQ(doc.m_bProjectSaved, 0);
}

// The vibration axis reaches the largest reading of every kind: the lateral
// peak of 35 at 55 rpm, where the torsional readings reach 12 (the axis
// ended at 22 and left the peak off the chart).
TEST_F(SagWindowsTest, CriticalRpmChartMarksTheLastCasesSpeeds) {
    doc.m_vibrationSamples.resize(2);
    doc.m_vibrationSamples[0] = {8000, 55, 35, 1, 5, 0, 0, 10};
    doc.m_vibrationSamples[1] = {8100, 140, 4, 3, 12, 0, 0, 12};
    int expectedLines = 0;
    bool charted = false;
    nested = [&](QDialog& dialog) {
        auto* chart = dynamic_cast<CCriticalRPMChart*>(&dialog);
        EXPECT_NE(chart, nullptr);
        if (!chart)
            return static_cast<int>(QDialog::Rejected);
        charted = true;
        ShowWindow(*chart);
        const ChartSettings settings = chart->Chart()->Settings();
        EXPECT_EQ(static_cast<int>(settings.annotations.size()), 2 * expectedLines);
        EXPECT_NEAR(settings.xAxis.max, 154.0, 1e-9);
        EXPECT_NEAR(settings.yAxis.max, 45.0, 1e-9);
        EXPECT_NEAR(settings.series.at(0).y.at(0), 35.0, 1e-9);
        EXPECT_LE(settings.series.at(0).y.at(0), settings.yAxis.max);
        SaveScreenshot(*chart, "sag_critical_rpm.png");
        return static_cast<int>(QDialog::Accepted);
    };
    RunAndDrive([&](CSagResultsTable& window) {
        const GridModel& grid = window.GridData();
        for (int c = 1; c < grid.Cols(); ++c)
            if (!grid.ColHidden(c) && grid.TextMatrix(0, c).find("Crit RPM") != std::string::npos &&
                !grid.TextMatrix(grid.Rows() - 1, c).empty())
                ++expectedLines;
        EXPECT_GT(expectedLines, 0);
        window.CriticalRpmAction()->trigger();
    });
    EXPECT_TRUE(charted);
}

TEST_F(SagWindowsTest, ExportToPdfWritesOneLandscapePageAndDeletesThePicture) {
    QtPrintKit kit;
    ASSERT_EQ(RunBhaSagCorrection(doc), 1);
    QImage logo(800, 350, QImage::Format_RGB32);
    logo.fill(QColor(65, 105, 225));
    doc.m_strLogoFile = folder.File("logo.bmp");
    ASSERT_TRUE(logo.save(QString::fromStdString(doc.m_strLogoFile)));
    const std::string pdf = folder.File("sag.pdf");
    RunAndDrive([&](CSagResultsTable& window) {
        // Cancel: nothing written, the picture gone.
        ui.ExpectSaveFileName("");
        window.ExportToPdfAction()->trigger();
        EXPECT_FALSE(std::filesystem::exists(doc.m_strSagBmp));
        // A path that cannot be written: the message, nothing opened.
        ui.ExpectSaveFileName(folder.File("no such folder/sag.pdf"));
        ui.ExpectMessage(kExportPdfFailure, IDOK, "Zaveza Dozudavidiz");
        window.ExportToPdfAction()->trigger();
        EXPECT_TRUE(ui.m_openedWithDesktop.empty());
        ui.ExpectSaveFileName(pdf);
        window.ExportToPdfAction()->trigger();
    }, true);
    if (const QByteArray shots = qgetenv("ZZ_SCREENSHOT_DIR"); !shots.isEmpty())
        WriteWholeFile(shots.toStdString() + "/sag-export.pdf", ReadWholeFile(pdf));

    EXPECT_EQ(ui.m_openedWithDesktop, std::vector<std::string>{pdf});
    EXPECT_FALSE(std::filesystem::exists(doc.m_strSagBmp));
    const auto sizes = PdfPageSizes(pdf);
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_NEAR(sizes[0].width, 842.0, 1.0);
    const auto words = PdfWords(pdf);
    const auto title = FindPdfPhrase(words, "Sag Results", 1);
    ASSERT_TRUE(title);
    EXPECT_NEAR(PointsToCm(title->xMax), 28.7, 0.05);
    const auto product = FindPdfPhrase(words, "Zevuza Zadodazorir", 1);
    ASSERT_TRUE(product);
    EXPECT_NEAR(PointsToCm(product->xMax), 28.7, 0.05);
    EXPECT_NEAR(PointsToCm(product->yMin), 20.0, 0.1);
    const auto page = FindPdfPhrase(words, "Page 1", 1);
    ASSERT_TRUE(page);
    EXPECT_NEAR(PointsToCm(page->xMin), 13.35, 0.1);
    // The charts' picture and the logo.
    EXPECT_EQ(PdfImageLines(pdf).size(), 2u);
}

TEST_F(SagWindowsTest, TheReportsPictureIsRenderedWithoutAnyWindowShown) {
    ScriptedModals modals([](QDialog&) {
        ADD_FAILURE() << "no window may be run";
        return static_cast<int>(QDialog::Rejected);
    });
    ASSERT_EQ(RunBhaSagCorrection(doc), 1);
    ASSERT_TRUE(WriteSagChartPicture(doc));
    const QImage picture(QString::fromStdString(doc.m_strSagBmp));
    ASSERT_FALSE(picture.isNull());
    EXPECT_GT(picture.width(), 1000);
    EXPECT_GT(picture.height(), 300);
    EXPECT_LT(picture.height(), 700); // the charts only, not the table
    const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        picture.save(QString::fromLocal8Bit(folder) + "/sag_report_picture.png");
}

// An 8.25 in bit in 8.5 in hole lies on the low side, and so does the 6.75 in
// collar where it meets the wall: 15 ft up, 90 deg, the window shows the sag
// of the beam worked by hand (-0.2200 deg; the engine's test works it), in a
// field and in a metric project, with the axes and the deflection in the
// project's units.
TEST_F(SagWindowsTest, UnderGaugeBitShowsTheBeamsSagInFieldAndMetricUnits) {
    for (bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "field");
        const double l = metric ? 0.3048 : 1.0;
        const double d = metric ? 25.4 : 1.0;
        auto len = [&](double feet) { return FormatShortest(feet * l); };
        auto dia = [&](double inches) { return FormatShortest(inches * d); };
        FillBhaRows(doc, {{"Bit", "0", dia(8.25), dia(2.0), len(1.0)},
                          {"NB Stab", "8", dia(6.75), dia(2.8125), len(6.0)},
                          {"DC", "9", dia(6.75), dia(2.8125), len(90.0)}});
        ComponentRecord& stabiliser = doc.m_drillStringPage.m_componentRecords[2];
        stabiliser[13] = dia(8.5);
        stabiliser[14] = dia(18.0);
        stabiliser[15] = len(2.0);
        doc.m_nLengthUnit = metric ? 3 : 1;
        doc.m_nDiameterUnit = metric ? 2 : 1;
        doc.m_drillStringPage.m_wellGeometryGrid.SetTextMatrix(1, 4, dia(8.5));
        doc.m_surveysPage.m_nSagCalcTypeSelection = kSagSingle;
        doc.m_surveysPage.m_strSagInc = "90";
        doc.m_surveysPage.m_strSurveyOffset = len(15.0);
        RunAndDrive([&](CSagResultsTable& window) {
            const GridModel& grid = window.GridData();
            ASSERT_EQ(grid.Rows(), 2);
            EXPECT_EQ(grid.TextMatrix(1, 1), "90.0000");
            EXPECT_EQ(grid.TextMatrix(1, 2), "-0.2200");
            const ChartSettings shape = window.DeflectionChart()->Settings();
            EXPECT_EQ(shape.xAxis.title, metric ? "Distance From Bit(m)" : "Distance From Bit(ft)");
            EXPECT_EQ(shape.yAxis.title, metric ? "Deflection from Center(mm)" : "Deflection from Center(in)");
            // At the tangent point the collar lies on the wall, (8.25 - 6.75)
            // / 2 = 0.75 in (19.05 mm) below the bit's centre, the last
            // point plotted a hundredth of the span short of it.
            EXPECT_NEAR(shape.series.at(0).y.at(99), metric ? -19.05 : -0.75, metric ? 0.03 : 0.001);
            SaveScreenshot(window, metric ? "sag_under_gauge_bit_metric.png" : "sag_under_gauge_bit_field.png");
            window.ExitAction()->trigger();
        });
    }
}

namespace {

// The column of the shown heading `heading`, or -1.
int ColumnHeaded(const GridModel& grid, const std::string& heading) {
    for (int c = 1; c < grid.Cols(); ++c)
        if (!grid.ColHidden(c) && grid.TextMatrix(0, c) == heading)
            return c;
    return -1;
}

} // namespace

// A two-stabiliser assembly typed in field, SI and Canadian units: bit of
// 8 1/2 in, near-bit stabiliser with its blade's top 1.20 m up, collars of
// 6 3/4 x 2.813 in to the string stabiliser, its blade's top at 21.50 m, then
// 6 1/2 x 2 13/16 in collars. Each span between contact points has its own
// critical speeds: by hand the stabilised span, 20.30 m of 6 3/4 x 2.813 in
// pinned at both ends in steel, turns at (pi / 20.30)^2 x sqrt(E I / (rho A))
// = 5.709 rad/s = 54.52 rpm (the field rule 4.76e6 sqrt(OD^2 + ID^2) / L^2
// gives 54.50), its second mode at 4 x 54.52 = 218.07. The span from the
// string stabiliser to the tangent point is listed with its length. Every
// unit system shows the same speeds.
TEST_F(SagWindowsTest, CriticalSpeedsAreListedForEachSpanInEveryUnitSystem) {
    struct System {
        const char* name;
        int length, weight, diameter;
        const char* unit;
    } systems[] = {{"field", 1, 1, 1, "(ft)"}, {"SI", 3, 2, 1, "(m)"}, {"Canadian", 3, 3, 2, "(m)"}};
    std::vector<std::string> topSpanFeet;
    for (const System& s : systems) {
        SCOPED_TRACE(s.name);
        const double l = s.length == 3 ? 1.0 : 1.0 / 0.3048; // metres typed in the length unit
        const double d = s.diameter == 2 ? 25.4 : 1.0;
        auto len = [&](double metres) { return FormatShortest(metres * l); };
        auto dia = [&](double inches) { return FormatShortest(inches * d); };
        FillBhaRows(doc, {{"Bit", "0", dia(8.5), dia(2.0), len(0.30)},
                          {"NB Stab", "8", dia(6.75), dia(2.813), len(1.50)},
                          {"DC", "9", dia(6.75), dia(2.813), len(19.10)},
                          {"String Stab", "8", dia(6.75), dia(2.813), len(1.50)},
                          {"DC", "9", dia(6.5), dia(2.8125), len(120.0)}});
        for (size_t row : {2u, 4u}) {
            ComponentRecord& stabiliser = doc.m_drillStringPage.m_componentRecords[row];
            stabiliser[13] = dia(8.5);
            stabiliser[14] = dia(0.40 / 0.0254);
            stabiliser[15] = row == 2 ? len(0.50) : len(0.20);
        }
        doc.m_nLengthUnit = s.length;
        doc.m_nWeightUnit = s.weight;
        doc.m_nDiameterUnit = s.diameter;
        doc.m_drillStringPage.m_wellGeometryGrid.SetTextMatrix(1, 4, dia(8.5));
        doc.m_surveysPage.m_nSagCalcTypeSelection = kSagSingle;
        doc.m_surveysPage.m_strSagInc = "30";
        doc.m_surveysPage.m_strSurveyOffset = len(15.0);
        RunAndDrive([&](CSagResultsTable& window) {
            const GridModel& grid = window.GridData();
            ASSERT_EQ(grid.Rows(), 2);
            const int span2 = ColumnHeaded(grid, std::string("Span 2 ") + s.unit);
            ASSERT_GT(span2, 0);
            EXPECT_EQ(grid.TextMatrix(1, span2), s.length == 3 ? "20.30" : "66.60");
            EXPECT_EQ(grid.TextMatrix(0, span2 + 1), "Span 2 Crit RPM n=1");
            EXPECT_EQ(grid.TextMatrix(1, span2 + 1), "54.52");
            EXPECT_EQ(grid.TextMatrix(0, span2 + 2), "Span 2 Crit RPM n=2");
            EXPECT_EQ(grid.TextMatrix(1, span2 + 2), "218.07");
            // The bit's span of 1.20 m turns far above 500 rpm: not listed.
            EXPECT_EQ(ColumnHeaded(grid, std::string("Span 1 ") + s.unit), -1);
            const int span3 = ColumnHeaded(grid, std::string("Span 3 ") + s.unit);
            ASSERT_GT(span3, 0);
            const double top = CAtof(grid.TextMatrix(1, span3)) * (s.length == 3 ? 1.0 : 0.3048);
            EXPECT_GT(top, 5.0);
            topSpanFeet.push_back(FormatFixed(top / 0.3048, 1));
            // The chart marks every speed of the last case.
            EXPECT_EQ(ReadCriticalRpms(grid).front(), 54.52);
            if (s.diameter == 2)
                SaveScreenshot(window, "sag_critical_speeds_canadian.png");
            else
                SaveScreenshot(window, s.length == 3 ? "sag_critical_speeds_si.png" : "sag_critical_speeds_field.png");
            window.ExitAction()->trigger();
        });
    }
    ASSERT_EQ(topSpanFeet.size(), 3u);
    EXPECT_EQ(topSpanFeet[1], topSpanFeet[0]);
    EXPECT_EQ(topSpanFeet[2], topSpanFeet[0]);
}

// The packed assembly with a 1.5 deg motor in place of its near-bit
// stabiliser (the bend 4 ft above the bit), at 30 deg and tool face 0, the
// motor's bend in the analysis. Sliding, the motor's three-point yield adds
// to the assembly's own rate: the bend lies 1 + 6 + 30 + 3.5 = 40.5 ft below
// the top of the string stabiliser's blade, 200 x 1.5 / 40.5 = 7.407
// deg/100 ft, so "BUR Slide" is "BUR" + 7.41, a build, where it showed -7.45.
// At tool face 180 the motor drops by as much.
TEST_F(SagWindowsTest, ABentMotorAtToolFaceZeroBuildsSliding) {
    FillPackedBhaWithBentMotor(doc);
    doc.m_nMotorBendInBha = 1;
    doc.m_surveysPage.m_nSagCalcTypeSelection = kSagSingle;
    doc.m_surveysPage.m_strSagInc = "30";
    const double yield = 200.0 * 1.5 / 40.5;
    for (const char* toolFace : {"0", "180"}) {
        SCOPED_TRACE(toolFace);
        doc.m_surveysPage.m_strSagToolFace = toolFace;
        RunAndDrive([&](CSagResultsTable& window) {
            const GridModel& grid = window.GridData();
            const int rotary = ColumnHeaded(grid, "BUR (deg/100)");
            const int slide = ColumnHeaded(grid, "BUR Slide (deg/100)");
            ASSERT_GT(rotary, 0);
            ASSERT_GT(slide, 0);
            const double bur = CAtof(grid.TextMatrix(1, rotary));
            const double burSlide = CAtof(grid.TextMatrix(1, slide));
            EXPECT_LT(std::fabs(bur), 3.0) << "a packed assembly's own rate is small";
            if (std::string(toolFace) == "0") {
                EXPECT_NEAR(burSlide, bur + yield, 0.0002);
                EXPECT_GT(burSlide, 7.0);
                SaveScreenshot(window, "sag_motor_slide.png");
            } else {
                EXPECT_LT(burSlide, -4.0);
            }
            window.ExitAction()->trigger();
        });
    }
}
