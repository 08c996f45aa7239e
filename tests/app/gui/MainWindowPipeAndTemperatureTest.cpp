// The temperature, calculator and pipe data commands of the main window's
// menus: each opens its own window, and OK in the pipe classes changes the
// project.

#include "app/MainMenuLayout.h"
#include "app/gui/CZevuzaZadodazorirDlg.h"
#include "hydraulics/gui/CAutoFillForce.h"
#include "hydraulics/gui/CMudCalculations.h"
#include "hydraulics/gui/CTemp_Grads.h"
#include "input/gui/CPipeClass.h"
#include "input/gui/CPipeLength.h"
#include "input/gui/CYieldLimits.h"
#include "platform/ui/gui/RunModal.h"
#include "tests/app/gui/ShownMainWindow.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <QAction>
#include <QDialog>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Drives the temperature, calculator and pipe data actions of a main window and checks, from
// inside a modal interceptor, which dialog each one runs. SetUp starts the window on two scratch
// folders; a test then sets the saved flag to 1, installs its interceptor, triggers the action and
// puts the previous interceptor back. The flag shows the outcome: it stays 1 when the dialogs are
// rejected and becomes 0 when the pipe classes are accepted. Members are destroyed in reverse
// order, so the window goes before the folders and the test user interface.
class MainWindowPipeAndTemperatureTest : public ::testing::Test {
protected:
    void SetUp() override { StartAndShowMainWindow(w, program, temp, 1280, 800); }

    TestUserInterface ui;
    ScratchFolder program, temp;
    CZevuzaZadodazorirDlg w;
};

TEST_F(MainWindowPipeAndTemperatureTest, EachCommandOpensItsWindow) {
    const struct {
        int command;
        // Decided by run-time type: dynamic_cast gives null for a dialog of another class, so a
        // command wired to the wrong window yields false.
        std::function<bool(QDialog&)> isItsWindow;
    } cases[] = {
        {MainCommand::kTemperatureGradients, [](QDialog& d) { return dynamic_cast<CTemp_Grads*>(&d) != nullptr; }},
        {MainCommand::kMudCalculations, [](QDialog& d) { return dynamic_cast<CMudCalculations*>(&d) != nullptr; }},
        {MainCommand::kAutoFillForce, [](QDialog& d) { return dynamic_cast<CAutoFillForce*>(&d) != nullptr; }},
        {MainCommand::kPipeClassEditor, [](QDialog& d) { return dynamic_cast<CPipeClass*>(&d) != nullptr; }},
        {MainCommand::kPipeLengthCalculator, [](QDialog& d) { return dynamic_cast<CPipeLength*>(&d) != nullptr; }},
        {MainCommand::kPipeTensileYieldLimits,
         [](QDialog& d) { return dynamic_cast<CYieldLimits*>(&d) != nullptr; }},
    };
    w.m_doc.m_bProjectSaved = 1;
    for (const auto& c : cases) {
        QAction* action = w.CommandAction(c.command);
        ASSERT_NE(action, nullptr) << c.command;
        EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
        bool opened = false;
        // The lambda refers to this pass's opened and c, so it has to be replaced before the pass
        // ends.
        const ModalInterceptor previous = SetModalInterceptor([&](QDialog& dialog) {
            opened = c.isItsWindow(dialog);
            return static_cast<int>(QDialog::Rejected);
        });
        action->trigger();
        SetModalInterceptor(previous);
        EXPECT_TRUE(opened) << action->text().toStdString();
    }
    EXPECT_EQ(w.m_doc.m_bProjectSaved, 1) << "windows closed unchanged change nothing";
}

TEST_F(MainWindowPipeAndTemperatureTest, PipeClassOkMarksTheProjectChanged) {
    w.m_doc.m_bProjectSaved = 1;
    const ModalInterceptor previous = SetModalInterceptor([](QDialog& dialog) {
        // A cast to a reference throws std::bad_cast if another dialog came up, where a pointer
        // cast would give null.
        dynamic_cast<CPipeClass&>(dialog).OkButton()->click();
        return dialog.result();
    });
    w.CommandAction(MainCommand::kPipeClassEditor)->trigger();
    SetModalInterceptor(previous);
    EXPECT_EQ(w.m_doc.m_bProjectSaved, 0);
}

} // namespace
