// Options > Default Chart Formatting > Customize Colors / Line Styles, driven
// as the user drives it. With ZZ_SCREENSHOT_DIR set, a picture of the dialog
// is written there.
#include "charts/gui/CChartDefaults.h"

#include "charts/gui/CColourPicker.h"
#include "charts/gui/ChartDefaultsCommand.h"
#include "document/ProjectDocument.h"
#include "platform/ui/gui/RunModal.h"
#include "tests/support/TestUserInterface.h"

#include <QColorDialog>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs the command; `drive` acts on the dialog as a user would. Colour
// dialogs opened by the buttons choose `chosen`.
void RunDefaults(ProjectDocument& doc, const std::function<void(CChartDefaults&)>& drive,
                 QColor chosen = QColor(0, 128, 0))
{
    // Set once the defaults dialog reaches the interceptor. Without it, a command that opened
    // nothing would skip every check inside `drive` and the test would still pass.
    bool ran = false;
    // One interceptor serves both the defaults dialog and the colour dialogs opened from it while
    // `drive` is running, so the dialog's type decides the branch. The earlier interceptor is kept
    // to be put back below.
    const ModalInterceptor previous = SetModalInterceptor([&](QDialog& dialog) {
        if (auto* picker = qobject_cast<QColorDialog*>(&dialog)) {
            picker->setCurrentColor(chosen);
            picker->accept();
            return picker->result();
        }
        auto* defaults = qobject_cast<CChartDefaults*>(&dialog);
        EXPECT_NE(defaults, nullptr);
        ran = true;
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        if (defaults)
            drive(*defaults);
        return dialog.result();
    });
    OnCustomizeChartColours(doc, nullptr);
    // The lambda holds references to locals of this function, so it must not stay installed after
    // the return.
    SetModalInterceptor(previous);
    EXPECT_TRUE(ran);
}

void Click(QDialog& dialog, const char* name)
{
    // The button is found by object name, not by its caption. A failed ASSERT leaves only this
    // helper; the caller's `drive` goes on.
    auto* button = dialog.findChild<QPushButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

TEST(CChartDefaults, OpensOnTheProjectsValues)
{
    ProjectDocument doc;
    doc.m_nDefaultLineStyle[2] = 7; // not a line style: an older project's code
    RunDefaults(doc, [](CChartDefaults& d) {
        EXPECT_EQ(d.windowTitle(), "Chart Defualts");
        EXPECT_EQ(d.ColourButton(0)->ShownColour(), QColor(0, 0, 255)); // Pick Up
        EXPECT_EQ(d.ColourButton(1)->ShownColour(), QColor(255, 0, 0)); // Slack Off / Sliding
        EXPECT_EQ(d.ColourButton(3)->ShownColour(), QColor(218, 112, 214)); // Helical Buckling
        EXPECT_EQ(d.LineStyleList(0)->currentText(), "Medium Thin Solid");
        EXPECT_EQ(d.LineStyleList(4)->currentText(), "Medium Thin Dash Dot Dot");
        EXPECT_EQ(d.LineStyleList(2)->currentText(), "Thin Solid");
        EXPECT_EQ(d.LineStyleList(2)->count(), 32);
        const QImage shot = d.grab().toImage();
        if (const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR"); !folder.isEmpty())
            shot.save(QString::fromUtf8(folder) + QStringLiteral("/chart-defaults.png"));
        Click(d, "close");
    });
    EXPECT_EQ(doc.m_nDefaultLineStyle[2], 7); // Close stores nothing
    EXPECT_EQ(doc.m_bProjectSaved, 1);
}

TEST(CChartDefaults, ApplyStoresOpaqueColoursAndTheChosenStyles)
{
    ProjectDocument doc;
    doc.m_nDefaultLineStyle[2] = 7;
    doc.m_nDefaultSeriesColour[5] = 0x00123456u; // stored without alpha
    RunDefaults(doc, [](CChartDefaults& d) {
        QTest::mouseClick(d.ColourButton(16), Qt::LeftButton); // the colour dialog chooses green
        EXPECT_EQ(d.ColourButton(16)->ShownColour(), QColor(0, 128, 0));
        d.LineStyleList(0)->setCurrentText(QStringLiteral("Thick Dash"));
        Click(d, "apply");
    });
    // Green reads the same in either byte order. The order shows in entry 0 below: its button
    // shows blue, (0, 0, 255), and it is stored as 0xFFFF0000, so blue is in bits 16 to 23 and red
    // in the lowest byte.
    EXPECT_EQ(doc.m_nDefaultSeriesColour[16], 0xFF008000u);
    // Apply writes every entry here, not just the one that was changed: entry 5 was never clicked,
    // yet it gains the alpha byte.
    EXPECT_EQ(doc.m_nDefaultSeriesColour[5], 0xFF123456u);
    EXPECT_EQ(doc.m_nDefaultSeriesColour[0], 0xFFFF0000u);
    // A style's code is not its place in the list: the list has 32 entries, yet 7 is no code.
    EXPECT_EQ(doc.m_nDefaultLineStyle[0], 28);
    EXPECT_EQ(doc.m_nDefaultLineStyle[2], 0); // shown as "Thin Solid", stored as its code
    EXPECT_EQ(doc.m_nDefaultLineStyle[1], 16);
    EXPECT_EQ(doc.m_bProjectSaved, 0);
}

TEST(CChartDefaults, ResetWritesTheDefaultsAtOnceWhenConfirmed)
{
    const struct {
        const char* name;
        int answer;
        bool reset;
    } cases[] = {{"Yes", IDYES, true}, {"No", IDNO, false}};
    for (const auto& c : cases) {
        TestUserInterface ui;
        ui.ExpectMessage("Are you sure you want to reset chart defaults?", c.answer, "Reset");
        ProjectDocument doc;
        // The starting values differ from the defaults, so a reset that did nothing, or one that
        // ran after No, would show up in the checks.
        doc.m_nDefaultSeriesColour.fill(0xFF00FF00u);
        doc.m_nDefaultLineStyle = {1, 2, 3, 4, 5};
        RunDefaults(doc, [&](CChartDefaults& d) {
            Click(d, "reset");
            EXPECT_EQ(d.ColourButton(0)->ShownColour(), c.reset ? QColor(0, 0, 255) : QColor(0, 255, 0)) << c.name;
            EXPECT_EQ(d.LineStyleList(0)->currentText(), c.reset ? "Medium Thin Solid" : "Thin Dashed") << c.name;
            // The dialog is left with Close, which stores nothing itself, so any change found in
            // the document afterwards was written by the Reset button.
            Click(d, "close");
        });
        EXPECT_EQ(doc.m_nDefaultSeriesColour == kDefaultChartSeriesColours, c.reset) << c.name;
        EXPECT_EQ(doc.m_nDefaultLineStyle == kDefaultChartLineStyles, c.reset) << c.name;
        // 0 means the project has changes to save. A refused reset must leave the flag at 1.
        EXPECT_EQ(doc.m_bProjectSaved, c.reset ? 0 : 1) << c.name;
    }
}
