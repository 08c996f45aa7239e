// Options > Default Chart Formatting > Customize Colors / Line Styles opens
// the chart defaults on the window's project.
#include "app/MainMenuLayout.h"
#include "app/gui/CZevuzaZadodazorirDlg.h"
#include "charts/gui/CChartDefaults.h"
#include "platform/ui/gui/RunModal.h"

#include <QAction>
#include <QComboBox>
#include <gtest/gtest.h>

// Triggers the menu action while an interceptor plays the user inside the dialog, then reads the
// project to see that the applied choice reached it.
TEST(MainWindowChartDefaults, TheMenuItemRunsTheDialogOnTheProject)
{
    CZevuzaZadodazorirDlg window;
    // Stored style 0 must show as "Thin Solid" in the dialog's first list, which ties the dialog
    // to this window's project.
    window.m_doc.m_nDefaultLineStyle[0] = 0;
    QAction* action = window.CommandAction(MainCommand::kCustomizeChartColours);
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(action->isEnabled());
    EXPECT_EQ(action->text(), "Customize Colors / Line Styles");
    int dialogs = 0;
    const ModalInterceptor previous = SetModalInterceptor([&](QDialog& dialog) {
        auto* defaults = qobject_cast<CChartDefaults*>(&dialog);
        EXPECT_NE(defaults, nullptr);
        ++dialogs;
        // EXPECT_NE does not stop the test, so a failed cast must be kept from being dereferenced.
        if (defaults) {
            EXPECT_EQ(defaults->LineStyleList(0)->currentText(), "Thin Solid");
            defaults->LineStyleList(0)->setCurrentText(QStringLiteral("Thick Solid"));
            defaults->OnApply();
        }
        return dialog.result();
    });
    action->trigger();
    // The lambda holds dialogs by reference, so it must not stay installed past this test.
    SetModalInterceptor(previous);
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(window.m_doc.m_nDefaultLineStyle[0], 6);
}
