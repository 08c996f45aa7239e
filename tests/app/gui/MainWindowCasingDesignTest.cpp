// Tools > Casing Design and the pressure gradients window's "Casing Design"
// button open the same window from the main window; what the window saves
// goes into the project file and comes back with File > Open.

#include "app/MainMenuLayout.h"
#include "app/gui/CZevuzaZadodazorirDlg.h"
#include "base/LocaleFreeNumbers.h"
#include "casing/gui/CCasingProgram.h"
#include "casing/gui/CTubular_Calculator.h"
#include "hydraulics/gui/CPressureGrads.h"
#include "hydraulics/gui/HydraulicsWindows.h"
#include "platform/grid/gui/GridWidget.h"
#include "platform/ui/gui/RunModal.h"
#include "tests/app/gui/ShownMainWindow.h"
#include "tests/input/gui/PageTyping.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"
#include "tests/support/gui/ScriptedModals.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Drives the casing design window, the pressure gradients window and the tubular calculator
// through the main window's own command actions. A test installs a ScriptedModals callback that
// plays the engineer in the dialogs, triggers commands with Run, and then checks the document or
// what the callback captured. The members' order matters: w is declared last and so destroyed
// first, while the scripted user interface and its scratch folders still exist.
class MainWindowCasingDesignTest : public ::testing::Test {
protected:
    void SetUp() override { StartAndShowMainWindow(w, program, temp, 1280, 800); }
    // The launcher is set through a free function, so its life is not tied to w. It is replaced by
    // an empty one here because gtest runs TearDown before it destroys the fixture's members,
    // while w still exists.
    void TearDown() override { SetCasingDesignLauncher({}); }
    // Looks the action up by command number, as the menus do, and then delivers pending events,
    // because the tests read the document straight after Run.
    void Run(int command) {
        w.CommandAction(command)->trigger();
        QCoreApplication::processEvents();
    }

    TestUserInterface ui;
    ScratchFolder program, temp, wells;
    CZevuzaZadodazorirDlg w;
};

TEST_F(MainWindowCasingDesignTest, WhatTheWindowSavesTravelsThroughTheProjectFile) {
    QAction* action = w.CommandAction(MainCommand::kCasingDesign);
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(action->isEnabled());
    {
        ScriptedModals script([](QDialog& dialog) {
            auto* window = dynamic_cast<CCasingProgram*>(&dialog);
            // EXPECT_NE with a return of its own: ASSERT_NE expands to a bare return, which does
            // not compile in a callback that returns an int.
            EXPECT_NE(window, nullptr);
            if (!window)
                return static_cast<int>(QDialog::Rejected);
            // The callback shows the window and waits until it is exposed, so that the typing and
            // clicks below reach widgets that are visible and laid out.
            window->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
            TypeCell(window->CasingProgramGrid(), 1, CasingProgramModel::m_nColCsgOD, "13.375");
            TypeCell(window->CasingProgramGrid(), 1, CasingProgramModel::m_nColMD, "2000");
            TypeCell(window->CasingProgramGrid(), 1, CasingProgramModel::m_nColMW, "9.2");
            TypeCell(window->KickToleranceGrid(), 1, CasingProgramModel::m_nColSafetyMargin, "150");
            TypeCell(window->CasingPropertiesGrid(), 1, 1, "Surface casing");
            TypeCell(window->LoadDataGrid(), CasingProgramModel::m_nRowTocLead, 1, "1800");
            TypeCell(window->DesignFactorsGrid(), 1, 1, "1.1");
            TypeCell(window->LithologiesGrid(), 1, 3, "Chalk");
            // Clicks toggle a check box. The saved flags for these three are expected to be 0
            // further down, so the boxes start out ticked.
            QTest::mouseClick(window->InterpTvdCheck(), Qt::LeftButton);
            QTest::mouseClick(window->CalcAnnCapCheck(), Qt::LeftButton);
            QTest::mouseClick(window->LithologiesCheck(), Qt::LeftButton);
            QTest::mouseClick(window->EmwRadio(), Qt::LeftButton);
            QTest::mouseClick(window->SaveAndExitButton(), Qt::LeftButton);
            // Save and Exit closes the window with its own result, which is handed on unchanged so
            // that the caller sees what a real run would give.
            return window->result();
        });
        Run(MainCommand::kCasingDesign);
    }
    // A copy, not a reference: File > New below empties the same document's gradients, and the
    // comparison at the end needs the values from before that.
    const PressureGradientData saved = w.m_doc.m_pressureGradients;
    EXPECT_EQ(w.m_doc.m_bProjectSaved, 0) << "the save changed the project";
    EXPECT_NE(saved.m_strCasingProgram.find("13.375"), std::string::npos);
    EXPECT_NE(saved.m_casingProperties.at(1).find("Surface casing"), std::string::npos);

    // The answer is queued before the command, because the file name is asked for while the
    // command runs.
    ui.ExpectSaveFileName(wells.File("casing.peng"));
    Run(MainCommand::kFileSaveAs);
    Run(MainCommand::kFileNew);
    // Proves the document is blank, so that what is compared after File > Open can only have come
    // from the file.
    EXPECT_TRUE(w.m_doc.m_pressureGradients.m_strCasingProgram.empty());
    ui.ExpectOpenFileName(wells.File("casing.peng"));
    Run(MainCommand::kFileOpen);

    const PressureGradientData& back = w.m_doc.m_pressureGradients;
    EXPECT_EQ(back.m_strCasingKickTolerance, saved.m_strCasingKickTolerance);
    EXPECT_EQ(back.m_strCasingProgram, saved.m_strCasingProgram);
    EXPECT_EQ(back.m_strLithologies, saved.m_strLithologies);
    EXPECT_EQ(back.m_strDesignFactors, saved.m_strDesignFactors);
    // Gathered in one vector so that a mismatch prints all seven flags together.
    const std::vector<int> flags{back.m_nInterpTVD, back.m_nCalcAnnCap, back.m_nInterpFracPore,
                                 back.m_nShowLithologies, back.m_nShowCasings, back.m_nCasingDepthAxis,
                                 back.m_nCasingPressureAxis};
    // The zeros in places 1, 2 and 4 are the boxes that were clicked; InterpFracPore and
    // ShowCasings were left alone and stay 1. The last two are the depth and pressure axis
    // choices.
    EXPECT_EQ(flags, (std::vector<int>{0, 0, 1, 0, 1, 1, 0}));
    EXPECT_EQ(back.m_casingProperties, saved.m_casingProperties);
    EXPECT_EQ(back.m_casingLoadData, saved.m_casingLoadData);
    EXPECT_EQ(back.m_casingDesignFactors, saved.m_casingDesignFactors);
}

TEST_F(MainWindowCasingDesignTest, AShoeTypedInMetresReopensAsTypedFromTheProjectFile) {
    // A metric engineer types the 9 5/8 in shoe at 3,600 m. The casing
    // program keeps depths as typed in the project's length unit, and the
    // window converts them to feet (3,600 / 0.3048 = 11,811.02 ft) only for
    // the engines: after Save and Exit, File > Save As, New and Open the shoe
    // reads 3,600 m again, not 3,599.99.
    w.CommandAction(33277)->trigger(); // Units > Set SI Units
    QCoreApplication::processEvents();
    // Stops here if the preset did not take, as the numbers typed below mean something else in
    // other units.
    ASSERT_EQ(w.m_doc.m_nLengthUnit, 3);
    auto typeShoe = [](QDialog& dialog) {
        auto* window = dynamic_cast<CCasingProgram*>(&dialog);
        EXPECT_NE(window, nullptr);
        if (!window)
            return static_cast<int>(QDialog::Rejected);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        TypeCell(window->CasingProgramGrid(), 1, CasingProgramModel::m_nColHoleID, "311");
        // 9 5/8 in is 9.625 x 25.4 = 244.475 mm, typed rounded to one decimal.
        TypeCell(window->CasingProgramGrid(), 1, CasingProgramModel::m_nColCsgOD, "244.5");
        TypeCell(window->CasingProgramGrid(), 1, CasingProgramModel::m_nColMD, "3600");
        TypeCell(window->CasingProgramGrid(), 1, CasingProgramModel::m_nColMW, "1.75");
        QTest::mouseClick(window->SaveAndExitButton(), Qt::LeftButton);
        return window->result();
    };
    {
        ScriptedModals script(typeShoe);
        Run(MainCommand::kCasingDesign);
    }
    ui.ExpectSaveFileName(wells.File("metric-shoe.peng"));
    Run(MainCommand::kFileSaveAs);
    Run(MainCommand::kFileNew);
    ui.ExpectOpenFileName(wells.File("metric-shoe.peng"));
    Run(MainCommand::kFileOpen);
    // The shoe is read back as a bare number, so 3600 means metres only if the length unit came
    // back from the file as well.
    ASSERT_EQ(w.m_doc.m_nLengthUnit, 3);

    std::string shoe;
    {
        ScriptedModals script([&](QDialog& dialog) {
            auto* window = dynamic_cast<CCasingProgram*>(&dialog);
            EXPECT_NE(window, nullptr);
            if (!window)
                return static_cast<int>(QDialog::Rejected);
            // Taken from the window's model without showing the window or typing into it.
            // Returning Rejected afterwards leaves the project as it was opened.
            shoe = window->Model().m_gridCasingProgram.TextMatrix(1, CasingProgramModel::m_nColMD);
            return static_cast<int>(QDialog::Rejected);
        });
        Run(MainCommand::kCasingDesign);
    }
    // Tells a lost row, or a callback that was not run, apart from a depth that came back wrong.
    ASSERT_FALSE(shoe.empty());
    // Compares the number, not the text, so "3600" and "3600.00" both pass, while 3599.99 is far
    // outside the few rounding steps EXPECT_DOUBLE_EQ allows.
    EXPECT_DOUBLE_EQ(CAtof(shoe), 3600.0) << shoe;
}

TEST_F(MainWindowCasingDesignTest, ThePressureGradientsButtonOpensTheSameWindow) {
    std::vector<std::string> opened;
    // This callback is entered again while it is still running: the click on the gradients
    // window's button opens the casing window, which arrives here as a second dialog before Cancel
    // is pressed on the first.
    ScriptedModals script([&](QDialog& dialog) {
        if (auto* gradients = dynamic_cast<CPressureGrads*>(&dialog)) {
            opened.push_back("gradients");
            gradients->show();
            QTest::mouseClick(gradients->CasingDesignButton(), Qt::LeftButton);
            gradients->CancelButton()->click();
        } else if (dynamic_cast<CCasingProgram*>(&dialog)) {
            opened.push_back("casing");
        }
        return static_cast<int>(QDialog::Rejected);
    });
    Run(MainCommand::kPressureGradients);
    Run(MainCommand::kCasingDesign);
    // The first two entries come from the pressure gradients command and the button inside its
    // window, the third from the Tools command.
    EXPECT_EQ(opened, (std::vector<std::string>{"gradients", "casing", "casing"}));
}

TEST_F(MainWindowCasingDesignTest, ToolsOpensTheTubularCalculatorInTheProjectsUnits) {
    QAction* action = w.CommandAction(MainCommand::kTubularCalculator);
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(action->isEnabled());
    // A menu text can carry its shortcut after a tab and an ampersand before the mnemonic letter;
    // both are stripped so that the words alone are compared.
    EXPECT_EQ(action->text().section('\t', 0, 0).remove('&'), "Tubular Properties Calculator");
    // Set straight in the document, and before savedBefore is read, so the later comparison covers
    // the calculator alone.
    w.m_doc.m_nWeightUnit = 2;
    const int savedBefore = w.m_doc.m_bProjectSaved;
    bool opened = false;
    {
        ScriptedModals script([&](QDialog& dialog) {
            auto* window = dynamic_cast<CTubular_Calculator*>(&dialog);
            EXPECT_NE(window, nullptr);
            if (!window)
                return static_cast<int>(QDialog::Rejected);
            opened = true;
            // 381,387 lbf of the default drill pipe in tonnes: 172.99 t,
            // shown rounded down as the rating it is
            EXPECT_EQ(window->Edit("tensileStrength")->text(), "172");
            EXPECT_EQ(window->findChild<QLabel*>("tensileStrengthCaption")->text(), "Tensile Strength (Tons)");
            return static_cast<int>(QDialog::Rejected);
        });
        Run(MainCommand::kTubularCalculator);
    }
    // The checks on the window sit inside the callback, so without this a command that opened
    // nothing would pass.
    EXPECT_TRUE(opened);
    EXPECT_EQ(w.m_doc.m_bProjectSaved, savedBefore) << "the calculator changes nothing";
}

} // namespace
