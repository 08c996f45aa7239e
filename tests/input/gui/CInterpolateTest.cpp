/*
 * Drives the interpolation window over a small survey: depths are typed, pasted, removed and
 * exported, and one check has the command refuse to open the window at all. The fixture fills the
 * document's survey grid, and its Run opens the window through the real command and hands it to
 * the test's lambda. Messages, file names and clipboard text are scripted on the test user
 * interface before the action that needs them.
 */
#include "input/gui/CInterpolate.h"

#include "document/ProjectDocument.h"
#include "input/InterpolationRules.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/gui/GridWidget.h"
#include "tests/input/gui/PageTyping.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"
#include "tests/support/gui/ScriptedModals.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// With ZZ_SCREENSHOT_DIR set, the window's picture is saved there.
void InterpolatePicture(QWidget& window, const QString& name) {
    const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        window.grab().save(QString::fromLocal8Bit(folder) + "/" + name);
}

class InterpolateWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A building, turning course as the surveys page lists it.
        GridModel& survey = doc.m_surveysPage.m_surveyGrid;
        // Four rows are the heading, the two stations and the blank entry row.
        survey.SetRows(4);
        const char* rows[2][6] = {{"1000.00", "10.00", "45.00", "995.00", "30.00", "30.00"},
                                  {"1100.00", "20.00", "60.00", "1091.50", "44.73", "51.01"}};
        for (int r = 1; r <= 2; ++r)
            for (int c = 1; c <= 6; ++c)
                survey.SetTextMatrix(r, c, rows[r - 1][c - 1]);
        doc.m_strLastFolder = folder.Path().string() + "/";
    }
    // Runs `drive` inside the modal call, so the window lives just as long as the lambda. The
    // `ran` flag catches a command that returns without opening the window, which would otherwise
    // skip every check in the lambda and pass.
    void Run(const std::function<void(CInterpolate&)>& drive) {
        bool ran = false;
        ScriptedModals modals([&](QDialog& dialog) {
            auto& window = dynamic_cast<CInterpolate&>(dialog);
            window.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
            drive(window);
            ran = true;
            return int(QDialog::Rejected);
        });
        RunInterpolate(doc, nullptr);
        EXPECT_TRUE(ran);
    }

    TestUserInterface ui;
    ScratchFolder folder;
    ProjectDocument doc;
};

TEST_F(InterpolateWindowTest, TypedDepthsAreInterpolatedAndExported) {
    Run([&](CInterpolate& window) {
        GridWidget* grid = window.ResultsGrid();
        GridModel& model = *grid->Model();
        EXPECT_EQ(window.windowTitle(), "Interpolate");

        TypeCell(grid, 1, 1, "1050");
        EXPECT_EQ(model.TextMatrix(1, 6), "38.336");
        // The typed depth completed row 1, so a blank row follows it: heading, result, entry row.
        ASSERT_EQ(model.Rows(), 3);
        // The reverse direction: a TVD is typed in column 4 and the MD is worked out. 1091.50 is
        // the second station's TVD, so its MD of 1100 must come back.
        TypeCell(grid, 2, 4, "1091.5");
        EXPECT_NEAR(std::atof(model.TextMatrix(2, 1).c_str()), 1100.0, 0.01);
        // A grey result cell takes no typing.
        model.Select(3, 2);
        QTest::keyClicks(grid, "7");
        EXPECT_FALSE(grid->IsEditing());
        ui.ExpectMessage("Error: Depth outwith survey range");
        // 1200 lies beyond the last station at 1100, so the message is told and column 7 shows
        // -999.000.
        TypeCell(grid, 3, 1, "1200");
        EXPECT_EQ(model.TextMatrix(3, 7), "-999.000");
        InterpolatePicture(window, "interpolate.png");

        // Backspace on a result row takes it out.
        const std::string reached = model.TextMatrix(2, 1);
        model.Select(1, 1);
        QTest::keyClick(grid, Qt::Key_Backspace);
        EXPECT_EQ(model.Rows(), 3);
        EXPECT_EQ(model.TextMatrix(1, 1), reached);

        ui.ExpectSaveFileName(folder.File("results.txt"));
        QTest::mouseClick(window.ExportButton(), Qt::LeftButton);
        const std::string file = ReadWholeFile(folder.File("results.txt"));
        // rfind from position 0 can match at the start alone, so this tests that the file begins
        // with the title.
        EXPECT_EQ(file.rfind("Interpolation Results\r\n", 0), 0u);
        EXPECT_NE(file.find("MD (ft)\t\tInc\t\t"), std::string::npos);
        EXPECT_NE(file.find("\r\n" + reached + "\t\t"), std::string::npos);
    });
}

TEST_F(InterpolateWindowTest, PastingMdsWithCtrlV) {
    Run([&](CInterpolate& window) {
        ui.SetClipboardText("1000\n1050\n");
        GridWidget* grid = window.ResultsGrid();
        grid->Model()->Select(1, 1);
        QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
        // Halfway between 10 and 20 degrees, yet not 15: the course also turns from 45 to 60
        // degrees, and the middle of that arc has an inclination of 14.891.
        EXPECT_EQ(grid->Model()->TextMatrix(2, 2), "14.891");
        EXPECT_EQ(grid->Model()->TextMatrix(3, 1), "");
    });
}

TEST(InterpolateWindow, RawSurveysOpenNoWindow) {
    TestUserInterface ui;
    ProjectDocument doc;
    doc.m_surveysPage.m_nListingSelection = 2;
    bool opened = false;
    // The handler notes any dialog that opens, so the refusal is checked by the window as well as
    // by the message.
    ScriptedModals modals([&](QDialog&) {
        opened = true;
        return int(QDialog::Rejected);
    });
    ui.ExpectMessage("Error: Interpolation not availible for raw surveys");
    RunInterpolate(doc, nullptr);
    EXPECT_FALSE(opened);
}

} // namespace
