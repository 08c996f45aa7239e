// The wellpath magnetics results window driven as the engineer drives it:
// the configuration panel, the fixed poles, Enter, Recalculate, the workbook
// export with the panel picture and Exit. With ZZ_SCREENSHOT_DIR set, a
// picture of the window is written there.

#include "survey_analysis/gui/CNMSpacingResults.h"

#include "document/ProjectDocument.h"
#include "input/CalculationInputs.h"
#include "platform/grid/gui/GridWidget.h"
#include "survey_analysis/BhaSagCorrection.h"
#include "survey_analysis/WellpathMagnetics.h"
#include "survey_analysis/gui/SurveyAnalysisWindows.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"
#include "tests/support/gui/Screenshot.h"
#include "tests/support/gui/ScriptedModals.h"
#include "tests/survey_analysis/SurveyAnalysisFixtureProject.h"

#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

const char* const kMagneticsType3 =
    "\tMD\tInc\tAzi\tDelta Bz\tDelta Azimuth\tDelta Dip\tDelta HL\tTheoretical Bz\tSCC Delta Azi\t\r\n"
    "1\t1000.00\t60.00\t90.00\t10.00\t0.50\t0.60\t0.30\t20.00\t0.40\t\r\n"
    "2\t1100.00\t61.00\t91.00\t10.00\t0.50\t-0.50\t0.31\t20.00\t0.40\t\r\n"
    "#####\r\n"
    "L1\t35.00\tL2\t85.00\tL3\t115.00\tL4\t4.00\tL5\t5.00\tL6\t6.00\tL7\t7.00\t\r\n"
    "P1\t415.00\tP2\t200.00\tP3\t300.00\tP4\t400.00\t\r\n"
    "Dip\t65.000\tHL\t50.000\tCalc Type\t3\t\r\n";

} // namespace

TEST(CNMSpacingResultsTest, PanelPolesAndExportAsTheEngineerUsesThem) {
    TestUserInterface ui;
    ScratchFolder folder;
    ProjectDocument doc;
    doc.m_strMagSpacingResults = folder.File("Mag_Spacing_Results.xls");
    doc.m_strNmBmp = folder.File("NM.bmp");
    doc.m_surveysPage.m_strSurveyOffset = "55";
    doc.m_bProjectSaved = 1;
    WriteWholeFile(doc.m_strMagSpacingResults, kMagneticsType3);
    InstallSurveyAnalysisWindows(nullptr);
    bool opened = false;
    ScriptedModals modals([&](QDialog& dialog) {
        auto* window = dynamic_cast<CNMSpacingResults*>(&dialog);
        EXPECT_NE(window, nullptr);
        if (!window)
            return static_cast<int>(QDialog::Rejected);
        opened = true;
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        EXPECT_EQ(window->FieldLabel()->text(), "HL=50.000(uTesla)");
        EXPECT_EQ(window->DistanceLabel(0)->text(), "L1=35.00(ft)");
        EXPECT_TRUE(window->DistanceLabel(4)->isVisible());
        EXPECT_FALSE(window->DistanceLabel(5)->isVisible());
        EXPECT_FALSE(window->PoleLabel(3)->isVisible());
        EXPECT_TRUE(window->PoleEdit(3)->isVisible()); // type 3 keeps the P4 edit
        EXPECT_EQ(window->PoleEdit(0)->text(), "415.00");
        EXPECT_EQ(window->PoleLabel(0)->text(), "P1=415.00(uWb)") << "pole strengths in microweber";
        const QList<QLabel*> labels = window->findChildren<QLabel*>();
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](QLabel* l) { return l->text() == "P1 (uWb)"; }))
            << "the caption of the pole edits";
        EXPECT_FALSE(window->PoleEdit(0)->isEnabled());

        QTest::mouseClick(window->OverrideCheck(), Qt::LeftButton, {}, QPoint(8, window->OverrideCheck()->height() / 2));
        EXPECT_TRUE(window->PoleEdit(0)->isEnabled());
        QLineEdit* p2 = window->PoleEdit(1);
        p2->selectAll();
        QTest::keyClicks(p2, "250.5");
        QTest::keyClicks(p2, ".x"); // a second point and a letter are refused
        EXPECT_EQ(p2->text(), "250.5");
        QTest::keyClick(p2, Qt::Key_Return); // Enter does not close the window
        EXPECT_TRUE(window->isVisible());

        // Recalculate runs the engine: without a drill string it says why
        // and the results and the poles typed stay.
        ui.ExpectMessage("");
        QTest::mouseClick(window->RecalculateButton(), Qt::LeftButton);
        EXPECT_EQ(window->Grid()->Model()->Rows(), 3);
        EXPECT_EQ(p2->text(), "250.5");

        ui.ExpectSaveFileName(folder.File("magnetics.xlsx"), 2);
        window->ExportAction()->trigger();
        EXPECT_FALSE(QImage(QString::fromStdString(doc.m_strNmBmp)).isNull());
        EXPECT_NE(ReadWholeFile(folder.File("magnetics.xlsx")).find("xl/media/image1.bmp"), std::string::npos);
        SaveScreenshot(*window, "magnetics_results.png");
        window->ExitAction()->trigger();
        return window->result();
    });
    ASSERT_TRUE(OnWellpathMagneticsResults(doc));
    SetMagneticsResultsViewer({});
    SetSagResultsViewer({});
    EXPECT_TRUE(opened);
    EXPECT_EQ(doc.m_bComputePoles, 0);
    EXPECT_EQ(doc.m_givenPoles, (std::array<double, 4>{415.0, 250.5, 300.0, 400.0}));
    EXPECT_EQ(doc.m_bProjectSaved, 0);
}

// Results of a run whose inputs changed since say so above the table; the
// note is not there while they are current.
TEST(CNMSpacingResultsTest, ResultsOfAnEarlierRunSaySoAboveTheTable) {
    TestUserInterface ui;
    ScratchFolder folder;
    ProjectDocument doc;
    doc.m_strMagSpacingResults = folder.File("Mag_Spacing_Results.xls");
    WriteWholeFile(doc.m_strMagSpacingResults, kMagneticsType3);
    InstallSurveyAnalysisWindows(nullptr);
    RecordCalculationInputs(doc, CalculationKind::Magnetics);
    for (const bool changed : {false, true}) {
        if (changed)
            doc.m_surveysPage.m_strDipRef = "72.10";
        std::string note = "(no window)";
        bool shown = false;
        ScriptedModals modals([&](QDialog& dialog) {
            auto* window = dynamic_cast<CNMSpacingResults*>(&dialog);
            if (!window)
                return static_cast<int>(QDialog::Rejected);
            window->show();
            shown = window->NoteLabel()->isVisible();
            note = window->NoteLabel()->text().toStdString();
            return static_cast<int>(QDialog::Rejected);
        });
        ASSERT_TRUE(OnWellpathMagneticsResults(doc));
        EXPECT_EQ(shown, changed);
        EXPECT_EQ(note, changed ? kStaleResultsNote : "");
    }
}

// Calculate > Wellpath magnetic interference as the menu runs it: a refused
// run says why and opens no window (no earlier results shown for it); a run
// that writes its file opens the window on this run's stations.
TEST(CNMSpacingResultsTest, TheCommandOpensTheWindowOnlyOnItsOwnResults) {
    TestUserInterface ui;
    ScratchFolder folder;
    ProjectDocument doc;
    doc.m_strMagSpacingResults = folder.File("Mag_Spacing_Results.xls");
    doc.m_strNmBmp = folder.File("NM.bmp");
    doc.m_surveysPage.m_strSurveyOffset = "55";
    FillMagneticsRun(doc, 2);
    doc.m_surveysPage.m_strDipRef = ""; // the first run is refused for it
    WriteWholeFile(doc.m_strMagSpacingResults, kMagneticsType3); // an earlier run's
    InstallSurveyAnalysisWindows(nullptr);
    int opened = 0;
    std::vector<std::string> mds;
    ScriptedModals modals([&](QDialog& dialog) {
        auto* window = dynamic_cast<CNMSpacingResults*>(&dialog);
        if (!window)
            return static_cast<int>(QDialog::Rejected);
        ++opened;
        const GridModel& grid = *window->Grid()->Model();
        for (int r = 1; r < grid.Rows(); ++r)
            mds.push_back(grid.TextMatrix(r, 1));
        return static_cast<int>(QDialog::Rejected);
    });

    ui.ExpectMessage("No reference Dip entered\n", IDOK, "Zaveza Dozudavidiz");
    RunWellpathMagneticInterferenceCommand(doc);
    EXPECT_EQ(opened, 0);

    doc.m_surveysPage.m_strDipRef = "65";
    RunWellpathMagneticInterferenceCommand(doc);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(mds, (std::vector<std::string>{"1000.00", "1100.00"}));
}
