/*
 * Runs a value prompt through its real dialog and checks what the caller's struct holds
 * afterwards. Prompt installs a modal handler, which types into the window and answers it, then
 * starts the command and returns the prompt's value. The handler must be in place before the
 * command runs, since it stands in for the user.
 */
#include "input/gui/CInputDialog.h"

#include "document/ProjectDocument.h"
#include "input/ValuePrompts.h"
#include "tests/support/gui/ScriptedModals.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

// The prompt as the engineer sees it: the caller's texts, then `typed` in
// the field and OK, or Cancel when `typed` is nullptr.
std::string Prompt(const char* value, const char* typed) {
    ValuePrompt prompt{"Enter SPP Safety Factor", "Safety Factor (%)", value};
    ScriptedModals modals([typed](QDialog& dialog) {
        auto& window = dynamic_cast<CInputDialog&>(dialog);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_EQ(window.windowTitle(), "Enter SPP Safety Factor");
        EXPECT_EQ(window.PromptLabel()->text(), "Safety Factor (%)");
        if (const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR"); !folder.isEmpty())
            window.grab().save(QString::fromLocal8Bit(folder) + "/input-dialog.png");
        if (!typed) {
            // The field is changed before the rejection, so a Cancel that took the field over
            // would return "99" and fail the test.
            window.ValueEdit()->setText("99");
            window.reject();
            return int(QDialog::Rejected);
        }
        window.ValueEdit()->selectAll();
        QTest::keyClicks(window.ValueEdit(), typed);
        QTest::keyClick(window.ValueEdit(), Qt::Key_Return); // OK is the default button
        return window.result();
    });
    RunValuePrompt(prompt, nullptr);
    return prompt.m_strValue;
}

TEST(InputDialog, OkTakesTheFieldAndCancelKeepsTheCallersText) {
    EXPECT_EQ(Prompt("5.00", nullptr), "5.00");
    // Text that is no number comes back as typed: the prompt does not check it.
    EXPECT_EQ(Prompt("5.00", "abc"), "abc");
    EXPECT_EQ(Prompt("5.00", "7.5"), "7.5");
}

} // namespace
