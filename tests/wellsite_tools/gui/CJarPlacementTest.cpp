#include "wellsite_tools/gui/CJarPlacement.h"

#include "tests/wellsite_tools/JarPlacementFixture.h"
#include "document/ProjectDocument.h"
#include "platform/chart/gui/ChartWidget.h"
#include "platform/grid/gui/GridWidget.h"
#include "platform/printkit/gui/QtPrintKit.h"
#include "tests/support/PdfTools.h"
#include "wellsite_tools/JarPlacementModel.h"
#include "wellsite_tools/gui/CJarPlacementSettings.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"
#include "tests/support/gui/Screenshot.h"
#include "tests/support/gui/ScriptedModals.h"
#include "wellsite_tools/gui/WellsiteToolsWindows.h"

#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

void CopyRows(const TextRows& rows, GridModel& grid) {
    grid.SetRows(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < static_cast<int>(rows[static_cast<std::size_t>(r)].size()) && c < grid.Cols(); ++c)
            grid.SetTextMatrix(r, c, rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
}

// The fixture's string in a project, as the input pages hold it, with an
// accelerator above the jar and a survey building to 30 degrees.
void FillJarProject(ProjectDocument& doc) {
    WellsiteSnapshot s = JarFixtureSnapshot();
    s.m_drillStringGrid[4][7] = "12"; // accelerator
    SetJarFixtureProperty(s, 4, 6, "6");
    SetJarFixtureProperty(s, 4, 7, "Acme");
    SetJarFixtureProperty(s, 4, 8, "ACC-65");
    s.m_strOverpull = "150";
    CopyRows(s.m_drillStringGrid, doc.m_drillStringPage.m_drillStringGrid);
    CopyRows(s.m_wellGeometryGrid, doc.m_drillStringPage.m_wellGeometryGrid);
    for (std::size_t r = 0; r < s.m_componentRecords.size(); ++r)
        doc.m_drillStringPage.m_componentRecords[r] = s.m_componentRecords[r];
    doc.m_drillStringPage.m_strMudWeight = s.m_strMudWeight;
    CopyRows(s.m_flowRateGrid, doc.m_engineeringPage.m_flowRateGrid);
    doc.m_engineeringPage.m_strWobRotating = s.m_strWobRotating;
    doc.m_engineeringPage.m_strOverpull = s.m_strOverpull;
    doc.m_engineeringPage.m_strBlockWeight = "40";
    doc.m_engineeringPage.m_strTndCalcDepth = s.m_strTndCalcDepth;
    doc.m_jarSizes = s.m_jarSizes;
    doc.m_nJarChoice = 1;
    doc.m_surveysPage.m_actualSurveys = {{"", "MD", "Inc", "Azi", "TVD", "N", "E"},
                                         {"1", "0", "0", "0", "0", "0", "0"},
                                         {"2", "3000", "0", "0", "3000", "0", "0"},
                                         {"3", "6000", "30", "45", "5864.79", "540.08", "540.08"},
                                         {"4", "10000", "30", "45", "9328.89", "1954.29", "1954.29"}};
}

// The colour family of a pixel of the neutral point chart: the bands drawn
// over the light grey plot ('r' red, 'o' orange, 'g' green), else 0. The
// curves (opaque red) and anything else count as none.
char BandFamily(QRgb pixel) {
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    if (r > 230 && g >= 50 && g <= 90 && b >= 50 && b <= 90)
        return 'r';
    if (r > 230 && g >= 165 && g <= 200 && b >= 50 && b <= 90)
        return 'o';
    if (g > 225 && r >= 140 && r <= 175 && b >= 140 && b <= 175)
        return 'g';
    return 0;
}

// The colour families met along an image row, left to right: each run of
// at least four pixels once, runs of one family joined across the curves.
std::string BandsAlongRow(const QImage& image, int y) {
    std::string runs;
    char current = 0;
    int length = 0;
    for (int x = 0; x <= image.width(); ++x) {
        const char family = x < image.width() ? BandFamily(image.pixel(x, y)) : 0;
        if (family == current) {
            ++length;
            continue;
        }
        if (current != 0 && length >= 4 && (runs.empty() || runs.back() != current))
            runs += current;
        current = family;
        length = 1;
    }
    return runs;
}

} // namespace

TEST(CJarPlacement, OpensMaximisedWithItsGridsAndCharts) {
    TestUserInterface ui;
    SetUserInterface(&ui);
    ProjectDocument doc;
    FillJarProject(doc);
    int runs = 0;
    ScriptedModals modals([&runs, &ui](QDialog& dialog) {
        ++runs;
        auto& window = dynamic_cast<CJarPlacement&>(dialog);
        EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);
        EXPECT_EQ(window.windowTitle(), "Jar Placement");
        JarPlacementModel& model = window.Model();
        EXPECT_EQ(window.DrillStringGrid()->Model(), &model.DrillStringGrid());
        EXPECT_EQ(model.DrillStringGrid().CellBackColorAt(4, 3), 0x00A5FFu);
        EXPECT_EQ(model.JarDataGrid().TextMatrix(8, 2), "6");
        EXPECT_EQ(model.JarDataGrid().TextMatrix(1, 2), "Acme");
        // The survey reaches 30 degrees at the bit.
        EXPECT_EQ(model.DrillingDataGrid().TextMatrix(7, 1), "30.00");
        EXPECT_EQ(model.ChecklistGrid().TextMatrix(4, 1), "25.98"); // 30 klbs x cos 30
        EXPECT_TRUE(window.BucklingLabel()->text().startsWith("Hookload to Hel buckle - "));
        EXPECT_EQ(window.JarSizeRangeLabels()[0]->text(), "36.00\" - 14.75\" Hole -> 9.50\" Jar");
        EXPECT_TRUE(window.PrintReportAction()->isEnabled());
        EXPECT_TRUE(window.PrintResultsAction()->isEnabled());
        EXPECT_TRUE(window.SettingsAction()->isEnabled());
        // Each chart in its frame, drawn from the analysis.
        const int seriesCounts[4] = {1, 5, 2, 2};
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(window.Charts()[i]->parentWidget(), window.ChartFrames()[i]);
            EXPECT_EQ(static_cast<int>(window.Charts()[i]->Settings().series.size()), seriesCounts[i]);
        }
        EXPECT_EQ(window.Charts()[2]->Settings().verticalLines.size(), 1u); // overpull 150 marked
        // Grey cells are displays.
        bool cancel = false;
        emit window.ChecklistGrid()->beforeEdit(3, 1, &cancel);
        EXPECT_TRUE(cancel);
        cancel = false;
        emit window.DrillingDataGrid()->beforeEdit(6, 1, &cancel);
        EXPECT_FALSE(cancel);
        // No cell of the four result grids is a place to type: none opens
        // an editor, the status cells on their colours included.
        for (GridWidget* grid : {window.DrillStringGrid(), window.JarDataGrid(), window.DrillingDataGrid(),
                                 window.ChecklistGrid()}) {
            EXPECT_TRUE(grid->DisplayOnly());
            grid->Model()->Select(1, 1);
            grid->StartEdit();
            EXPECT_FALSE(grid->IsEditing());
        }
        EXPECT_FALSE(window.ResultsGrid()->DisplayOnly()); // its cells are selected and copied
        // Ctrl+C copies the selected results.
        model.ResultsGrid().Select(3, 1, 4, 2);
        emit window.ResultsGrid()->keyPress(3);
        EXPECT_EQ(ui.GetClipboardText(), model.ResultsGrid().Clip());
        window.resize(1280, 800);
        SaveScreenshot(window, "jar-placement.png");
        window.ExitAction()->trigger();
        EXPECT_EQ(window.result(), QDialog::Accepted);
        return QDialog::Accepted;
    });
    OnJarPlacement(doc, nullptr);
    EXPECT_EQ(runs, 1);
    SetUserInterface(nullptr);
}

TEST(CJarPlacement, WithoutAJarOnlyTheWarningShows) {
    TestUserInterface ui;
    SetUserInterface(&ui);
    ProjectDocument doc;
    FillJarProject(doc);
    doc.m_drillStringPage.m_drillStringGrid.SetTextMatrix(3, 7, "9");
    int runs = 0;
    ScriptedModals modals([&runs](QDialog&) {
        ++runs;
        return QDialog::Accepted;
    });
    ui.ExpectMessage("Warning: No jar found in drill string", IDOK, "Jar Placement");
    OnJarPlacement(doc, nullptr);
    EXPECT_EQ(runs, 0);
    SetUserInterface(nullptr);
}

TEST(CJarPlacement, NeutralPointBandsAsDrawn) {
    TestUserInterface ui;
    SetUserInterface(&ui);
    ProjectDocument doc;
    FillJarProject(doc);
    CJarPlacement window(doc);
    ASSERT_TRUE(window.Analysed());
    const QImage image = window.Charts()[1]->RenderImage(QSize(1500, 800));
    ASSERT_FALSE(image.isNull());
    if (!qgetenv("ZZ_SCREENSHOT_DIR").isEmpty())
        image.save(qgetenv("ZZ_SCREENSHOT_DIR") + "/jar-neutral-point.png");
    // Across the plot, left to right: the safe band from the axis, the
    // caution band, the neutral band either side of the neutral point curve,
    // the caution band and the safe band again.
    for (int y : {250, 400, 500})
        EXPECT_EQ(BandsAlongRow(image, y), "gorog") << "row " << y;
    SetUserInterface(nullptr);
}

TEST(CJarPlacement, ResizeMovesNothingWhileTheLayoutIsLocked) {
    TestUserInterface ui;
    SetUserInterface(&ui);
    ProjectDocument doc;
    FillJarProject(doc);
    CJarPlacement window(doc);
    ASSERT_TRUE(window.Analysed());
    EXPECT_FALSE(window.LayoutLocked());
    window.setWindowState(Qt::WindowNoState);
    window.show();
    window.resize(1000, 700);
    QCoreApplication::processEvents();
    QWidget* results = window.ResultsGrid();
    ChartWidget* jarringDown = window.Charts()[3];
    const QRect resultsBefore = results->geometry();
    const QRect chartBefore = jarringDown->geometry();

    window.SetLayoutLocked(true);
    window.resize(1250, 780);
    QCoreApplication::processEvents();
    EXPECT_EQ(results->geometry(), resultsBefore);
    EXPECT_EQ(jarringDown->geometry(), chartBefore);

    window.SetLayoutLocked(false);
    QCoreApplication::processEvents();
    EXPECT_GT(results->geometry().height(), resultsBefore.height());
    EXPECT_GT(jarringDown->geometry().width(), chartBefore.width());
    EXPECT_GT(jarringDown->geometry().height(), chartBefore.height());
    SetUserInterface(nullptr);
}

TEST(CJarPlacement, PrintReportWritesThePdfAndOpensIt) {
    QtPrintKit kit;
    for (bool logo : {false, true}) {
        SCOPED_TRACE(logo ? "with the logo" : "without a logo");
        TestUserInterface ui;
        SetUserInterface(&ui);
        ProjectDocument doc;
        FillJarProject(doc);
        doc.m_drillStringPage.m_drillStringGrid.SetTextMatrix(3, 2, "8"); // a jar too large for the hole
        ScratchFolder scratch;
        const std::string tempPath = scratch.Path().string() + "/";
        doc.m_strTempFolder = tempPath;
        doc.m_strLogoFile = tempPath + "logo.bmp";
        if (logo) {
            QImage picture(240, 80, QImage::Format_RGB32);
            picture.fill(Qt::darkCyan);
            ASSERT_TRUE(picture.save(QString::fromStdString(doc.m_strLogoFile), "BMP"));
        }
        doc.m_strProjectName = "Well 7";
        // An old report of another run must not survive.
        std::ofstream(tempPath + "jarReport.pdf") << "old";
        CJarPlacement window(doc);
        ASSERT_TRUE(window.Analysed());
        window.PrintReportAction()->trigger();
        const std::string pdf = tempPath + "jarReport.pdf";
        ASSERT_EQ(ui.m_openedWithDesktop, std::vector<std::string>{pdf});
        for (const char* name : {"np.bmp", "po.bmp", "ju.bmp", "jd.bmp"}) {
            const QImage chart(QString::fromStdString(tempPath + name), "BMP");
            EXPECT_FALSE(chart.isNull()) << name;
            EXPECT_EQ(chart.width(), 1500) << name;
            EXPECT_EQ(chart.height(), 800) << name;
        }
        const std::string text = CommandOutput("pdftotext -layout '" + pdf + "' -");
        for (const char* expected :
             {"Zaveza Dozudavidiz - Jar Placement Report", "Project: Well 7", "Well Data", "Jar / Accelerator Data",
              "BHA Data", "Neutral Point / Pump Open Force", "Jarring Up", "Jarring Down - Hkld to Hel Buckle",
              "Jarring Results", "Drill String Summary", kJarSizeFailText, "Jar Placement Report"})
            EXPECT_NE(text.find(expected), std::string::npos) << expected;
        const std::vector<PdfWord> words = PdfWords(pdf);
        int fireLines = 0, pages = 0;
        for (const PdfWord& word : words) {
            fireLines += word.text == "Fire" ? 1 : 0;
            pages = std::max(pages, word.page);
        }
        EXPECT_GE(pages, 4);
        // "@ Fire" twice on each page of results, more than one page of them.
        EXPECT_GE(fireLines, 4);
        EXPECT_EQ(fireLines % 2, 0);
        // The four charts, and the logo on every page when there is one.
        EXPECT_EQ(PdfImageLines(pdf).size(), 4u + (logo ? static_cast<std::size_t>(pages) : 0u));
        // The failed size check stands on red.
        const std::optional<PdfWord> failed = FindPdfPhrase(words, kJarSizeFailText, 1);
        ASSERT_TRUE(failed.has_value());
        const std::string png = tempPath + "page1";
        CommandOutput("pdftoppm -r 72 -f 1 -l 1 -png '" + pdf + "' '" + png + "'");
        QImage page(QString::fromStdString(png + "-1.png"));
        ASSERT_FALSE(page.isNull());
        int red = 0, all = 0;
        for (int y = static_cast<int>(failed->yMin); y <= static_cast<int>(failed->yMax); ++y)
            for (int x = static_cast<int>(failed->xMin); x <= static_cast<int>(failed->xMax); ++x, ++all) {
                const QRgb p = page.pixel(x, y);
                red += qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80 ? 1 : 0;
            }
        EXPECT_GT(red, all / 3);
        if (!qgetenv("ZZ_SCREENSHOT_DIR").isEmpty())
            std::filesystem::copy_file(pdf,
                                       qgetenv("ZZ_SCREENSHOT_DIR").toStdString() +
                                           (logo ? "/jarReport-logo.pdf" : "/jarReport.pdf"),
                                       std::filesystem::copy_options::overwrite_existing);
        // No program for PDFs on this desktop: the report says where it is.
        ui.m_desktopOpens = false;
        ui.ExpectMessage("Report written to " + pdf, IDOK, "Zaveza Dozudavidiz");
        window.PrintReportAction()->trigger();
        EXPECT_TRUE(std::filesystem::is_regular_file(pdf));
        SetUserInterface(nullptr);
    }
}

TEST(CJarPlacement, PrintResultsGridToTextFile) {
    TestUserInterface ui;
    SetUserInterface(&ui);
    ProjectDocument doc;
    FillJarProject(doc);
    ScratchFolder scratch;
    const std::string tempPath = scratch.Path().string() + "/";
    doc.m_strLastFolder = tempPath;
    CJarPlacement window(doc);
    ASSERT_TRUE(window.Analysed());
    const std::string path = tempPath + "results.txt";
    ui.ExpectSaveFileName(path);
    window.PrintResultsAction()->trigger();
    const std::string bytes = ReadWholeFile(path);
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    const GridModel& grid = window.Model().ResultsGrid();
    ASSERT_EQ(lines.size(), 4u + static_cast<std::size_t>(grid.Rows() - 2));
    EXPECT_EQ(lines[0], "Jar Placement Results");
    EXPECT_EQ(lines[2], "Jarring Up" + std::string(10, '\t') + "Jarring Down");
    // The second heading row once, then the sweep rows.
    for (std::size_t i = 4; i < lines.size(); ++i) {
        std::string expected;
        for (int c = 0; c < grid.Cols(); ++c)
            expected += grid.TextMatrix(static_cast<int>(i) - 2, c) + "\t\t";
        EXPECT_EQ(lines[i], expected) << "line " << i;
    }
    EXPECT_EQ(lines[4].rfind(grid.TextMatrix(2, 0) + "\t\t", 0), 0u);
    SetUserInterface(nullptr);
}

TEST(CJarPlacement, SettingsApplyOrCloseRecompute) {
    TestUserInterface ui;
    SetUserInterface(&ui);
    ProjectDocument doc;
    FillJarProject(doc);
    doc.m_bProjectSaved = 1;
    ScriptedJarSweep sweep;
    CJarPlacement window(doc, nullptr, sweep.Runner());
    ASSERT_TRUE(window.Analysed());

    // Close: nothing stored, the results computed again all the same.
    int callsBefore = sweep.calls;
    {
        ScriptedModals modals([](QDialog& dialog) {
            auto& settings = dynamic_cast<CJarPlacementSettings&>(dialog);
            settings.SafetyFactor1Edit()->setText("30");
            settings.CloseButton()->click();
            return dialog.result();
        });
        window.SettingsAction()->trigger();
    }
    EXPECT_GT(sweep.calls, callsBefore);
    EXPECT_DOUBLE_EQ(doc.m_dJarSafetyFactor1, 5.0);
    EXPECT_EQ(doc.m_bProjectSaved, 1);

    // Apply: 20 and 5 are stored as 5 and 20, a letter typed is refused,
    // and the load at the jar becomes the X axis.
    {
        ScriptedModals modals([](QDialog& dialog) {
            auto& settings = dynamic_cast<CJarPlacementSettings&>(dialog);
            EXPECT_EQ(settings.SafetyFactor1Edit()->text(), "5.00");
            EXPECT_TRUE(settings.HookloadAxisCheck()->isChecked());
            SaveScreenshot(settings, "jar-placement-settings.png");
            settings.SafetyFactor1Edit()->setText("20");
            emit settings.SafetyFactor1Edit()->textEdited("20");
            settings.SafetyFactor2Edit()->setText("5");
            emit settings.SafetyFactor2Edit()->textEdited("5");
            settings.SafetyFactor2Edit()->setText("5x");
            emit settings.SafetyFactor2Edit()->textEdited("5x");
            EXPECT_EQ(settings.SafetyFactor2Edit()->text(), "5");
            settings.HookloadAxisCheck()->setChecked(false);
            settings.ApplyButton()->click();
            return dialog.result();
        });
        window.SettingsAction()->trigger();
    }
    EXPECT_DOUBLE_EQ(doc.m_dJarSafetyFactor1, 5.0);
    EXPECT_DOUBLE_EQ(doc.m_dJarSafetyFactor2, 20.0);
    EXPECT_EQ(doc.m_nJarChoice, 0);
    EXPECT_EQ(doc.m_bProjectSaved, 0);
    const ChartSettings neutral = window.Charts()[1]->Settings();
    ASSERT_EQ(neutral.series.size(), 5u);
    EXPECT_EQ(neutral.series[1].name, "-5%");
    EXPECT_EQ(neutral.series[2].name, "-20%");
    EXPECT_EQ(neutral.series[4].name, "20%");
    EXPECT_EQ(window.Charts()[2]->Settings().xAxis.title, "OverPull (klbs)");
    EXPECT_EQ(window.Charts()[3]->Settings().xAxis.title, "Slack Off (klbs)");
    EXPECT_EQ(window.Model().ResultsGrid().TextMatrix(1, 0), "OP @ Fire(klbs)");
    SetUserInterface(nullptr);
}
