// File > Print BHA driven as the engineer does: typing the job data, picking
// the fill colour, ticking Print Inverted, and leaving by Print, the close box
// or Escape.
#include "reports/gui/CPrintBHA.h"

#include "document/ProjectDocument.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/gui/GridWidget.h"
#include "platform/spreadsheet/WorkbookFiles.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"
#include "tests/support/gui/ScriptedModals.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {

void PrintBhaTypeCell(GridWidget* grid, int row, const QString& text) {
    grid->Model()->Select(row, 1);
    QTest::keyClicks(grid, text.left(1));
    ASSERT_TRUE(grid->IsEditing()) << row;
    QTest::keyClicks(grid->TextEditor(), text.mid(1));
    QTest::keyClick(grid->TextEditor(), Qt::Key_Return);
}

// With ZZ_SCREENSHOT_DIR set, the window and the whole screen are saved there.
void PrintBhaPictures(QWidget& window) {
    const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    const QString base = QString::fromLocal8Bit(folder) + "/";
    window.grab().save(base + "print_bha.png");
    if (QScreen* screen = QGuiApplication::primaryScreen())
        screen->grabWindow(0).save(base + "print_bha_screen.png");
}

class PrintBhaWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        doc.m_strTempFolder = folder.Path().string() + "/";
        doc.m_strBhaImagesFolder = FixturePath("../../data/BHA Images/");
        doc.m_strLogoFile.clear();
        doc.m_bProjectSaved = 1;
    }
    // Opens File > Print BHA and lets `drive` act on the window; the window's
    // result is what it ends with.
    void Run(const std::function<void(CPrintBHA&)>& drive) {
        bool ran = false;
        ScriptedModals modals([&](QDialog& dialog) {
            auto& window = dynamic_cast<CPrintBHA&>(dialog);
            window.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
            drive(window);
            ran = true;
            return window.result();
        });
        OnPrintBha(doc, nullptr);
        EXPECT_TRUE(ran);
    }
    void SetThreeComponents() {
        GridModel& grid = doc.m_drillStringPage.m_drillStringGrid;
        grid.SetRows(5);
        const char* rows[3][4] = {{"Bit", "0", "1", "1"}, {"Motor", "6", "30", "31"}, {"Collar", "9", "31", "62"}};
        for (int k = 1; k <= 3; ++k) {
            grid.SetTextMatrix(k, 0, std::to_string(k));
            grid.SetTextMatrix(k, kStringColDescription, rows[k - 1][0]);
            grid.SetTextMatrix(k, kStringColComponent, rows[k - 1][1]);
            grid.SetTextMatrix(k, kStringColLength, rows[k - 1][2]);
            grid.SetTextMatrix(k, kStringColTotalLength, rows[k - 1][3]);
            doc.m_drillStringPage.m_componentRecords[static_cast<size_t>(k)][kStringColComponent] = rows[k - 1][1];
        }
    }

    TestUserInterface ui;
    ScratchFolder folder;
    ProjectDocument doc;
};

TEST_F(PrintBhaWindowTest, NewProjectShowsEmptyDataAndEscapeKeepsNothing) {
    Run([&](CPrintBHA& window) {
        EXPECT_EQ(window.windowTitle(), "Print BHA");
        const GridModel& grid = *window.DataGrid()->Model();
        ASSERT_EQ(grid.Rows(), 23);
        ASSERT_EQ(grid.Cols(), 2);
        EXPECT_EQ(grid.TextMatrix(0, 0), "Parameter");
        EXPECT_EQ(grid.TextMatrix(0, 1), "           Data             ");
        EXPECT_EQ(grid.TextMatrix(1, 0), "Operator");
        EXPECT_EQ(grid.TextMatrix(5, 0), "BHA #");
        EXPECT_EQ(grid.TextMatrix(22, 0), "PWD Offset");
        for (int r = 1; r <= 22; ++r)
            EXPECT_EQ(grid.TextMatrix(r, 1), "") << r;
        EXPECT_EQ(window.FillColourList()->currentText(), "PALE BLUE");
        EXPECT_EQ(window.FillColourList()->count(), 11);
        EXPECT_FALSE(window.FillColourList()->isEditable()) << "the colour list takes no typing";
        EXPECT_FALSE(window.PrintInvertedBox()->isChecked());
        PrintBhaPictures(window);

        PrintBhaTypeCell(window.DataGrid(), 1, "ACME");
        window.FillColourList()->setCurrentIndex(0);
        QTest::keyClick(&window, Qt::Key_Escape);
        EXPECT_FALSE(window.isVisible());
    });
    EXPECT_EQ(doc.m_strReportNote, "");
    EXPECT_EQ(doc.m_nSurveyViewChoice, 6);
    EXPECT_EQ(doc.m_bProjectSaved, 1);
    EXPECT_TRUE(ui.m_openedWithDesktop.empty());
}

TEST_F(PrintBhaWindowTest, CloseBoxKeepsTheDataAndWritesNoSheet) {
    Run([&](CPrintBHA& window) {
        PrintBhaTypeCell(window.DataGrid(), 1, "ACME");
        PrintBhaTypeCell(window.DataGrid(), 5, "12");
        window.FillColourList()->setCurrentIndex(0);
        QTest::mouseClick(window.PrintInvertedBox(), Qt::LeftButton);
        window.close();
    });
    EXPECT_EQ(doc.m_nSurveyViewChoice, 0) << "RED";
    EXPECT_EQ(doc.m_bProjectSaved, 0);
    EXPECT_TRUE(ui.m_openedWithDesktop.empty());
    EXPECT_FALSE(std::filesystem::exists(folder.File("BHA.xlsx")));

    // Opened again: the typed values and the colour are back, the box is clear.
    doc.m_bProjectSaved = 1;
    Run([&](CPrintBHA& window) {
        const GridModel& grid = *window.DataGrid()->Model();
        EXPECT_EQ(grid.TextMatrix(1, 1), "ACME");
        EXPECT_EQ(grid.TextMatrix(5, 1), "12");
        EXPECT_EQ(grid.TextMatrix(2, 1), "");
        EXPECT_EQ(window.FillColourList()->currentText(), "RED");
        EXPECT_FALSE(window.PrintInvertedBox()->isChecked());
        window.close();
    });
    EXPECT_EQ(doc.m_bProjectSaved, 1) << "nothing changed this time";
}

TEST_F(PrintBhaWindowTest, PrintInvertedWritesTheSheetBottomUp) {
    SetThreeComponents();
    doc.m_strReportNote = "ACME$W-1#";
    Run([&](CPrintBHA& window) {
        EXPECT_EQ(window.DataGrid()->Model()->TextMatrix(2, 1), "W-1");
        PrintBhaTypeCell(window.DataGrid(), 4, "Rig 7");
        QTest::mouseClick(window.PrintInvertedBox(), Qt::LeftButton);
        QTest::mouseClick(window.PrintButton(), Qt::LeftButton);
        EXPECT_FALSE(window.isVisible());
    });
    const std::string saved = folder.File("BHA.xlsx");
    ASSERT_EQ(ui.m_openedWithDesktop, std::vector<std::string>{saved});
    SheetCells back;
    ASSERT_TRUE(ReadWorkbookSheetCells(back, saved));
    ASSERT_GT(back.cells.size(), 19u);
    EXPECT_EQ(back.cells[19][4].text, "Bit");
    EXPECT_EQ(back.cells[17][4].text, "Collar");
    EXPECT_EQ(back.cells[2][7].text, "Rig 7");
    EXPECT_EQ(doc.m_bProjectSaved, 0);

    Run([&](CPrintBHA& window) {
        EXPECT_FALSE(window.PrintInvertedBox()->isChecked());
        QTest::mouseClick(window.PrintButton(), Qt::LeftButton);
    });
    ASSERT_TRUE(ReadWorkbookSheetCells(back, saved));
    EXPECT_EQ(back.cells[11][4].text, "Bit") << "top-down once the box is clear";
}

} // namespace
