// The Generate Reports window driven as an engineer drives it, through File >
// Print Reports: boxes clicked, pages chosen, the output list, the
// pre-defined selections, the logo commands and the ways out. With
// ZZ_SCREENSHOT_DIR set, a picture of the window is left there.
#include "reports/gui/CReportGenerator.h"
#include "base/TextFiles.h"
#include "charts/gui/CColourPicker.h"
#include "charts/gui/ResultsChartViewer.h"
#include "document/ProjectDocument.h"
#include "document/TempFileNames.h"
#include "platform/printkit/gui/QtPrintKit.h"
#include "reports/ReportSectionBoxes.h"
#include "reports/gui/PrintReportsCommand.h"
#include "tests/support/Fixtures.h"
#include "tests/support/PdfTools.h"
#include "tests/support/TestUserInterface.h"
#include "tests/support/gui/Screenshot.h"
#include "tests/support/gui/ScriptedModals.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace {

// Runs File > Print Reports with `user` acting in the shown window; a colour
// dialog the window opens is answered with `pickedColour`.
class ReportGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        doc->m_strTempFolder = folder.Path().string() + "/";
        FormTempFilePaths(*doc);
        doc->m_strReportTemplatesFile = folder.File("Report_Templates.txt");
        doc->m_strLogoFile = folder.File("logo.bmp");
        QImage logo(240, 60, QImage::Format_RGB32);
        logo.fill(QColor(20, 90, 200));
        logo.save(QString::fromStdString(doc->m_strLogoFile));
    }

    // Shows the window to `user`; returns how it closed.
    int Run(const std::function<void(CReportGenerator&)>& user) {
        int result = -1;
        ScriptedModals modals([&](QDialog& dialog) {
            if (auto* colours = qobject_cast<QColorDialog*>(&dialog)) {
                colours->setCurrentColor(pickedColour);
                return static_cast<int>(QDialog::Accepted);
            }
            auto& window = static_cast<CReportGenerator&>(dialog);
            window.show();
            QApplication::processEvents();
            user(window);
            if (window.isVisible()) // the user's way out left it open: Esc
                QTest::keyClick(&window, Qt::Key_Escape);
            result = window.result();
            return result;
        });
        RunPrintReportsCommand(*doc, nullptr);
        return result;
    }

    static void ShowPage(CReportGenerator& w, int page) {
        QTabBar* bar = w.Pages()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
    }

    static void ChooseFromList(QComboBox* list, int index) {
        list->setCurrentIndex(index);
        emit list->activated(index);
    }

    QtPrintKit kit;
    TestUserInterface ui;
    ScratchFolder folder;
    QColor pickedColour = QColor(10, 20, 30);
    std::unique_ptr<ProjectDocument> doc = std::make_unique<ProjectDocument>();
};

TEST_F(ReportGeneratorTest, OpensWithFivePagesOfTheTablesBoxesAndItsDefaults) {
    doc->m_nReportSections[ReportFlag::kMinFlowChart] = 0;
    Run([&](CReportGenerator& w) {
        ASSERT_EQ(w.Pages()->count(), 5);
        for (int page = 0; page < 5; ++page)
            EXPECT_EQ(w.Pages()->tabText(page).toStdString(), ReportPageNames()[static_cast<size_t>(page)]);
        for (const ReportSectionBox& box : ReportSectionBoxes()) {
            QCheckBox* check = w.SectionBox(box.index);
            ASSERT_NE(check, nullptr);
            EXPECT_EQ(check->text().toStdString(), box.text);
            if (box.page >= 0) {
                EXPECT_TRUE(w.Pages()->widget(box.page)->isAncestorOf(check)) << box.text;
            }
        }
        EXPECT_EQ(w.SectionBox(11)->text(), "Drillstring pressure loss summary");
        EXPECT_EQ(w.SectionBox(41)->text(), "On / Off btm torque chart");
        EXPECT_TRUE(w.SectionBox(ReportFlag::kMinFlowChart)->isChecked());
        EXPECT_FALSE(w.SaveReportBox()->isChecked());
        EXPECT_EQ(w.OutputList()->currentText(), "PDF Report");
        EXPECT_TRUE(w.LogoPreview(1)->isVisible());
        EXPECT_FALSE(w.LogoPreview(2)->isVisible());
        EXPECT_EQ(w.Command(33042)->toolTip(), "Print Report");
        for (const char* text : {"Select All", "Unselect All", "Add", "Update", "Delete"})
            EXPECT_NE(w.Button(text), nullptr) << text;
        SaveScreenshot(w, "generate_reports.png");
        if (const QByteArray shots = qgetenv("ZZ_SCREENSHOT_DIR"); !shots.isEmpty())
            QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromLocal8Bit(shots) +
                                                                 "/generate_reports_screen.png");
        ShowPage(w, kReportTorqueDrag);
        SaveScreenshot(w, "generate_reports_torque_drag.png");
    });
}

TEST_F(ReportGeneratorTest, ExcelReportGreysTheSummariesAndWritesTheWorkbook) {
    Run([&](CReportGenerator& w) {
        ChooseFromList(w.OutputList(), 1);
        EXPECT_FALSE(w.SectionBox(ReportFlag::kHydSummary)->isEnabled());
        EXPECT_FALSE(w.SectionBox(ReportFlag::kTndSummary)->isEnabled());
        EXPECT_TRUE(w.SectionBox(ReportFlag::kHydSummary)->isChecked());
        ChooseFromList(w.OutputList(), 0);
        EXPECT_TRUE(w.SectionBox(ReportFlag::kHydSummary)->isEnabled());
        ChooseFromList(w.OutputList(), 1);
        ShowPage(w, kReportSurveys);
        w.Command(33042)->trigger();
    });
    ASSERT_EQ(ui.m_openedWithDesktop.size(), 1u);
    EXPECT_EQ(std::filesystem::path(ui.m_openedWithDesktop[0]).filename(), "Engineering_Report.xlsx");
}

TEST_F(ReportGeneratorTest, SelectAllOnTheSurveysPageTicksOnlyItsFirstTwoBoxes) {
    for (int index : {62, 63, 68, 69})
        doc->m_nReportSections[static_cast<size_t>(index)] = 0;
    Run([&](CReportGenerator& w) {
        ShowPage(w, kReportSurveys);
        w.Button("Select All")->click();
        EXPECT_TRUE(w.SectionBox(62)->isChecked());
        EXPECT_TRUE(w.SectionBox(63)->isChecked());
        EXPECT_FALSE(w.SectionBox(68)->isChecked());
        EXPECT_FALSE(w.SectionBox(69)->isChecked());
        w.Command(33029)->trigger(); // Exit
    });
    EXPECT_EQ(doc->m_nReportSections[62], 1);
    EXPECT_EQ(doc->m_nReportSections[68], 0);
}

TEST_F(ReportGeneratorTest, PrintOnTorqueAndDragWithoutSideForcesKeepsTheWindowOpen) {
    for (const std::string* file : {&doc->m_strTndWrapsResults, &doc->m_strTndStretchResults, &doc->m_strTndTqSsResults,
                                    &doc->m_strTndHlOnBtmSsResults, &doc->m_strTndHlOffBtmSsResults})
        WriteWholeFile(*file, "Depth\r\n");
    Run([&](CReportGenerator& w) {
        ShowPage(w, kReportTorqueDrag);
        w.SectionBox(27)->click(); // "Hookloads" off
        ui.ExpectMessage("Error: No data generated for selected report type", IDOK, "Zaveza Dozudavidiz");
        w.Command(33042)->trigger();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(doc->m_nReportSections[27], 0); // stored all the same
    });
    EXPECT_TRUE(ui.m_openedWithDesktop.empty());
}

TEST_F(ReportGeneratorTest, PrintOnSurveysWithoutARunWritesTheReportAndOpensIt) {
    const int closed = Run([&](CReportGenerator& w) {
        ShowPage(w, kReportSurveys);
        w.Command(33042)->trigger();
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(closed, QDialog::Accepted);
    const std::string pdf = folder.File("Engineering_Report.pdf");
    ASSERT_EQ(ui.m_openedWithDesktop, std::vector<std::string>{pdf});
    EXPECT_NE(CommandOutput("pdftotext '" + pdf + "' -").find("Raw survey Report"), std::string::npos);
}

TEST_F(ReportGeneratorTest, CompanyLogoOptionAfterClearLogoIsRefused) {
    Run([&](CReportGenerator& w) {
        w.Command(33232)->trigger(); // Clear logo
        EXPECT_FALSE(w.LogoPreview(1)->isVisible());
        QCheckBox* logo = w.SectionBox(ReportFlag::kIncludeLogo);
        if (logo->isChecked())
            logo->click();
        ui.ExpectMessage("Error: No logo file selected", IDOK, "Zaveza Dozudavidiz");
        logo->click();
        EXPECT_FALSE(logo->isChecked());
        w.close(); // the close box
    });
    EXPECT_TRUE(doc->m_strLogoFile.empty());
    EXPECT_EQ(doc->m_nReportSections[ReportFlag::kIncludeLogo], 0);
}

TEST_F(ReportGeneratorTest, EscStoresNoSelectionButIncludeTimeAndTheCloseBoxTakesTheColours) {
    doc->m_bProjectSaved = 1;
    Run([&](CReportGenerator& w) {
        w.SectionBox(5)->click();
        w.IncludeTimeBox()->click();
        w.InsetButton()->click();            // picks 10, 20, 30
        QTest::keyClick(&w, Qt::Key_Return); // Enter does nothing
        EXPECT_TRUE(w.isVisible());
        QTest::keyClick(&w, Qt::Key_Escape);
    });
    EXPECT_EQ(doc->m_nReportSections[5], 1);
    EXPECT_EQ(doc->m_nReportDateWithTime, 0);
    EXPECT_EQ(doc->m_crReportColours[1], Rgb(30, 144, 255)); // Esc keeps the colours as they were

    doc->m_bProjectSaved = 1;
    Run([&](CReportGenerator& w) {
        w.SectionBox(5)->click();
        w.InsetButton()->click();
        w.close();
    });
    EXPECT_EQ(doc->m_nReportSections[5], 0);
    EXPECT_EQ(doc->m_crReportColours[1], Rgb(10, 20, 30));
    EXPECT_EQ(doc->m_bProjectSaved, 0);
}

TEST_F(ReportGeneratorTest, ATemplateAddedInTheWindowIsListedAndAppliedByChoosingIt) {
    Run([&](CReportGenerator& w) {
        ShowPage(w, kReportBhaSag);
        w.SectionBox(58)->click(); // off
        QTest::keyClicks(w.ReportNameEdit(), "SAG only");
        w.Button("Add")->click();
        EXPECT_EQ(w.TemplateList()->count(), 1);
        EXPECT_EQ(w.TemplateList()->itemText(0), "SAG only");
        EXPECT_TRUE(w.ReportNameEdit()->text().isEmpty());
        ShowPage(w, kReportHydraulics);
        w.SectionBox(58)->click(); // on again, on a page not showing
        ChooseFromList(w.TemplateList(), 0);
        EXPECT_EQ(w.Pages()->currentIndex(), kReportBhaSag);
        EXPECT_FALSE(w.SectionBox(58)->isChecked());
        EXPECT_EQ(w.ReportNameEdit()->text(), "SAG only");
        ui.ExpectMessage("Error: Report name already exists select different named");
        w.Button("Add")->click();
        w.Command(33029)->trigger();
    });
    EXPECT_NE(ReadWholeFile(doc->m_strReportTemplatesFile).find("SAG only\t2\t"), std::string::npos);
}

} // namespace
