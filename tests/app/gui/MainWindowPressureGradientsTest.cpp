// Options > Pressure Gradients from the main window's menu, and the table
// completion the main window installs at start-up for the results charts'
// pressure overlays.

#include "app/MainMenuLayout.h"
#include "app/gui/CZevuzaZadodazorirDlg.h"
#include "charts/GradientTablesHook.h"
#include "hydraulics/gui/CPressureGrads.h"
#include "platform/ui/gui/RunModal.h"
#include "tests/app/gui/ShownMainWindow.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <QAction>
#include <QDialog>
#include <gtest/gtest.h>

namespace {

class MainWindowPressureGradientsTest : public ::testing::Test {
protected:
    void SetUp() override { StartAndShowMainWindow(w, program, temp, 1280, 800); }
    void TearDown() override { SetGradientTablesCompletion({}); }

    TestUserInterface ui;
    ScratchFolder program, temp;
    CZevuzaZadodazorirDlg w;
};

TEST_F(MainWindowPressureGradientsTest, MenuOpensTheWindowAndStartUpInstallsTheCompletion) {
    QAction* action = w.CommandAction(MainCommand::kPressureGradients);
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(action->isEnabled());
    bool opened = false;
    const ModalInterceptor previous = SetModalInterceptor([&opened](QDialog& dialog) {
        opened = dynamic_cast<CPressureGrads*>(&dialog) != nullptr;
        return static_cast<int>(QDialog::Rejected);
    });
    action->trigger();
    SetModalInterceptor(previous);
    EXPECT_TRUE(opened);

    // A vertical well plan: the overlay's tables get their MD and pressure.
    const SurveyTableRow headings{"", "MD", "Inc", "Azi", "TVD", "N", "E"};
    w.m_doc.m_surveysPage.m_wellPlan = {headings, {"1", "0", "0", "0", "0", "0", "0"},
                                        {"2", "12000", "0", "0", "12000", "0", "0"}};
    w.m_doc.m_pressureGradients.m_strPoreTable = "|10000||10|NO$||||#";
    CompleteGradientTablesForOverlay(w.m_doc);
    EXPECT_EQ(w.m_doc.m_pressureGradients.m_strPoreTable, "10000.00|10000|5200.000|10|NO$||||#");
}

} // namespace
