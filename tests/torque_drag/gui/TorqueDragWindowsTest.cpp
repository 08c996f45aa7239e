// The torque-and-drag windows driven as the engineer drives them: the
// driller's grids on the engineering page after Calculate > Torque and drag,
// and the air-drilling, standoff and step-interval windows. With
// ZZ_SCREENSHOT_DIR set, a picture of each is written there (run under a real
// X server at 1280 x 800 to look).

#include "document/ProjectDocument.h"
#include "input/gui/CMainDlg_Tab3.h"
#include "platform/ui/gui/RunModal.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"
#include "tests/torque_drag/TorqueDragFixtureProject.h"
#include "torque_drag/gui/CAirDrilling.h"
#include "torque_drag/gui/COuter_String.h"
#include "torque_drag/gui/CStandoffParams.h"
#include "torque_drag/gui/CTnd_Interval.h"
#include "torque_drag/gui/TorqueDragWindows.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

namespace {

// Without the variable set it returns before touching the widget, so ordinary runs write no
// pictures. Pending events are handled first so that outstanding layout and repaints are in the
// grab. The suffix of the name picks the image format, and the result of the save is not checked.
void SaveShot(QWidget& widget, const char* name) {
    const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QCoreApplication::processEvents();
    widget.grab().save(QString::fromLocal8Bit(folder) + "/" + name);
}

// Goes through key events and not setText, so that what a window does on a user's edit runs too.
// The backspace removes the selected old text first, which means an edit handler meets an empty
// field before the first new character arrives.
void Retype(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// Finds the button by its caption with the mnemonic ampersands taken out, so "&Apply" matches
// "Apply". The first match is clicked and the search ends; without a match the failure is recorded
// but the test goes on.
void Press(QDialog& dialog, const QString& text) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text().remove('&') == text) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    ADD_FAILURE() << "no button " << text.toStdString();
}

// Installs a script for RunModal for the life of a test.
class ModalScript {
public:
    // SetModalInterceptor hands back the script that was in place, which is kept so that scripts
    // can be nested.
    explicit ModalScript(ModalInterceptor script) : m_previous(SetModalInterceptor(std::move(script))) {}
    // Puts the earlier script back, so that one capturing a test's local variables is not called
    // after they are gone.
    ~ModalScript() { SetModalInterceptor(std::move(m_previous)); }

private:
    ModalInterceptor m_previous;
};

// gtest builds a new fixture for each test, so no document state carries over. Members are
// destroyed in reverse order: the document goes first, while the scratch folder and the user
// interface still exist.
class TorqueDragWindowsTest : public ::testing::Test {
protected:
    TestUserInterface ui;
    ScratchFolder folder;
    ProjectDocument doc;
};

TEST_F(TorqueDragWindowsTest, EngineeringPageShowsTheDrillersGridsAfterARun) {
    FillTorqueDragFixture(doc, folder.Path().string());
    // The expected message is registered before the command that raises it.
    ui.ExpectMessage("Torque and Drag calculation complete");
    ASSERT_TRUE(RunTorqueDragCommand(doc));

    CMainDlg_Tab3 page(doc);
    page.resize(1280, 800);
    page.RefreshFromDocument();
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    // Reads the grid model held by the document, not a widget of the page.
    EXPECT_EQ(doc.m_engineeringPage.m_hookloadGrid.TextMatrix(1, 1), "50.00");
    SaveShot(page, "engineering-page-tnd-grids.png");
}

// Covers the check box that unlocks the pressure, the reset on a letter, Cancel against Apply, and
// the unit label.
TEST_F(TorqueDragWindowsTest, AirDrillingEnablesThePressureWithTheOption) {
    doc.m_nPressureUnit = 3;
    doc.m_dAirStandpipePressure = 250.0;
    CAirDrilling window(doc);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.UnitLabel()->text(), "Kpa");
    EXPECT_EQ(window.PressureEdit()->text(), "250.00");
    EXPECT_FALSE(window.PressureEdit()->isEnabled());
    // Clicks 5 pixels from the left edge at mid-height, where the indicator is. The default click
    // goes to the centre of the widget, which can miss the box's clickable area when the layout
    // stretches it beyond its text.
    QTest::mouseClick(window.EnabledCheck(), Qt::LeftButton, {}, QPoint(5, window.EnabledCheck()->height() / 2));
    EXPECT_TRUE(window.PressureEdit()->isEnabled());
    // A letter is not a number, so the field falls back to "0.0" and not to the 250.00 it opened
    // with.
    Retype(window.PressureEdit(), "x");
    EXPECT_EQ(window.PressureEdit()->text(), "0.0");
    Retype(window.PressureEdit(), "320.5");
    SaveShot(window, "air-drilling.png");

    // Cancel writes nothing; Apply writes both and marks the project changed.
    doc.m_bProjectSaved = 1;
    // At this point the window holds 320.5 with the option ticked, both different from the
    // document, so a Cancel that wrote either would show below.
    Press(window, "Cancel");
    EXPECT_EQ(doc.m_dAirStandpipePressure, 250.0);
    EXPECT_EQ(doc.m_bAirDrilling, 0);
    EXPECT_EQ(doc.m_bProjectSaved, 1);
    // A second window, since Cancel closed the first. Its values are set directly because this
    // part is about what Apply writes, not about typing.
    CAirDrilling again(doc);
    again.EnabledCheck()->setChecked(true);
    again.PressureEdit()->setText("320.5");
    Press(again, "Apply");
    EXPECT_EQ(doc.m_dAirStandpipePressure, 320.5);
    EXPECT_EQ(doc.m_bAirDrilling, 1);
    EXPECT_EQ(doc.m_bProjectSaved, 0);
    EXPECT_EQ(CAirDrilling(doc).UnitLabel()->text(), "Kpa");
    // Unit 3 gave "Kpa" and unit 1 gives "psi". A new window is built for each check, after the
    // unit is set.
    doc.m_nPressureUnit = 1;
    EXPECT_EQ(CAirDrilling(doc).UnitLabel()->text(), "psi");
}

TEST_F(TorqueDragWindowsTest, StandoffParameters) {
    // The document keeps this value as text. The window shows it with two decimals, "85.50", while
    // the document's own "85.5" must survive Cancel unchanged.
    doc.m_engineeringPage.m_strStandoffValue = "85.5";
    {
        CStandoffParams window(doc);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_EQ(window.StandoffEdit()->text(), "85.50");
        EXPECT_EQ(window.MaxSpacingEdit()->text(), "400.00");
        EXPECT_TRUE(window.findChild<QLabel*>() != nullptr);
        // Here a letter brings back the default with two decimals, 400.00 for the spacing and
        // 15.00 for the step.
        Retype(window.MaxSpacingEdit(), "a");
        EXPECT_EQ(window.MaxSpacingEdit()->text(), "400.00");
        Retype(window.MinStepEdit(), "q");
        EXPECT_EQ(window.MinStepEdit()->text(), "15.00");
        Retype(window.StandoffEdit(), "70");
        SaveShot(window, "standoff-parameters.png");
        Press(window, "Cancel");
    }
    EXPECT_EQ(doc.m_engineeringPage.m_strStandoffValue, "85.5");

    // Labels by length unit.
    const struct {
        int unit;
        const char* minStep;
        const char* maxSpacing;
    } labels[] = {{1, "Min step value (ft)", "Max spacing (ft)"},
                  {2, "Min step value (Usft)", "Max spacing (Usft)"},
                  {3, "Min step value (m)", "Max spacing (m)"}};
    for (const auto& c : labels) {
        // The unit is set before the window is built, and each unit gets a window of its own.
        doc.m_nLengthUnit = c.unit;
        CStandoffParams window(doc);
        QStringList texts;
        for (QLabel* label : window.findChildren<QLabel*>())
            texts << label->text();
        EXPECT_TRUE(texts.contains(c.minStep)) << c.unit;
        EXPECT_TRUE(texts.contains(c.maxSpacing)) << c.unit;
    }

    // Runs in place of the modal loop when the command opens its window. The cast to a reference
    // throws if another kind of dialog comes up, and the result returned is the one the pressed
    // button set.
    ModalScript script([](QDialog& dialog) {
        auto& window = dynamic_cast<CStandoffParams&>(dialog);
        Retype(window.StandoffEdit(), "70");
        Retype(window.MaxSpacingEdit(), "200");
        Press(window, "OK");
        return dialog.result();
    });
    OnStandoffParameters(doc, nullptr);
    // The typed "70" is stored as the text "70.00", while the spacing is stored as a number. The
    // step was not touched and keeps its 15.0.
    EXPECT_EQ(doc.m_engineeringPage.m_strStandoffValue, "70.00");
    EXPECT_EQ(doc.m_dStandoffMaxSpacing, 200.0);
    EXPECT_EQ(doc.m_dStandoffMinStep, 15.0);
    EXPECT_EQ(doc.m_bProjectSaved, 0);
}

TEST_F(TorqueDragWindowsTest, StepInterval) {
    CTnd_Interval window(doc);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.IntervalEdit()->text(), "10.00");
    // A letter gives 30.0 although the window opened on 10.00: the value put back is a fixed
    // default, not the document's.
    Retype(window.IntervalEdit(), "z");
    EXPECT_EQ(window.IntervalEdit()->text(), "30.0");
    SaveShot(window, "step-interval.png");
    // Closes without accepting, so the document must still hold 10.0 and not the 30.0 on display.
    window.reject();
    EXPECT_EQ(doc.m_dTndStepInterval, 10.0);

    ModalScript script([](QDialog& dialog) {
        auto& interval = dynamic_cast<CTnd_Interval&>(dialog);
        Retype(interval.IntervalEdit(), "25");
        Press(interval, "Apply");
        return dialog.result();
    });
    // The same window through its command: the script types 25 and applies it, and the number
    // reaches the document.
    OnTndStepInterval(doc, nullptr);
    EXPECT_EQ(doc.m_dTndStepInterval, 25.0);
    EXPECT_EQ(doc.m_bProjectSaved, 0);
}

TEST_F(TorqueDragWindowsTest, OuterStringUnitLabelsFollowTheProject) {
    // Rows 1 and 2 differ in the length unit alone; row 3 changes all three units together.
    const struct {
        int length, diameter, weight;
        const char *lengthLabel, *diameterLabel, *weightLabel;
    } cases[] = {{1, 1, 1, "ft", "in", "lb/ft"}, {2, 1, 1, "Usft", "in", "lb/ft"}, {3, 2, 2, "m", "mm", "kg/m"}};
    for (const auto& c : cases) {
        doc.m_nLengthUnit = c.length;
        doc.m_nDiameterUnit = c.diameter;
        doc.m_nWeightUnit = c.weight;
        COuter_String window(doc);
        auto label = [&window](const char* name) { return window.findChild<QLabel*>(name)->text().toStdString(); };
        // Shrinkage and top of liner follow the length unit, drift ID follows the diameter unit.
        EXPECT_EQ(label("lengthUnit"), c.lengthLabel);
        EXPECT_EQ(label("shrinkageUnit"), c.lengthLabel);
        EXPECT_EQ(label("topOfLinerUnit"), c.lengthLabel);
        EXPECT_EQ(label("odUnit"), c.diameterLabel);
        EXPECT_EQ(label("idUnit"), c.diameterLabel);
        EXPECT_EQ(label("weightUnit"), c.weightLabel);
        EXPECT_EQ(label("driftIdUnit"), c.diameterLabel);
    }
}

TEST_F(TorqueDragWindowsTest, OuterStringDrivenAsTheEngineer) {
    FillTorqueDragFixture(doc, folder.Path().string());
    // Starts from a saved project, so that Cancel leaving the flag at 1 and Save clearing it to 0
    // can both be seen.
    doc.m_bProjectSaved = 1;
    // A copy and not a reference, since a reference would follow any change the command made.
    const OuterStringData before = doc.m_outerString;

    // Cancel writes nothing, whatever was typed.
    ModalScript cancel([](QDialog& dialog) {
        auto& window = dynamic_cast<COuter_String&>(dialog);
        EXPECT_EQ(window.windowTitle(), "Outer String");
        Retype(window.FieldEdit(kOuterLength), "123");
        Press(window, "Cancel");
        return dialog.result();
    });
    OnOuterStringProperties(doc, nullptr);
    EXPECT_EQ(doc.m_outerString.m_dLength, before.m_dLength);
    EXPECT_EQ(doc.m_bProjectSaved, 1);

    // Driven directly and not through the command, so that the test can replace the catalogue and
    // look at fields between button presses.
    COuter_String window(doc);
    window.resize(1280 / 2, 800 / 2);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.FieldEdit(kOuterYieldStrength)->text(), "100000.00");
    EXPECT_EQ(window.FieldEdit(kOuterExpansionFactor)->text(), "0.147");
    EXPECT_EQ(window.ShrinkageEdit()->text(), "0.0");

    // A letter puts the field's default back.
    const struct {
        int field;
        const char* shown;
    } resets[] = {{kOuterYieldStrength, "100000.0"}, {kOuterShrinkageFactor, "1.0"},
                  {kOuterExpansionFactor, "0.147"}, {kOuterBurst, "0.0"}};
    // The value put back belongs to the field: 1.0 for the shrinkage factor, 0.147 for expansion,
    // 0.0 for burst.
    for (const auto& r : resets) {
        Retype(window.FieldEdit(r.field), "q");
        EXPECT_EQ(window.FieldEdit(r.field)->text(), r.shown) << r.field;
    }

    // The catalogue: nothing chosen changes nothing; a choice fills the fields.
    window.SetCatalogRunner([] {});
    Press(window, "Catalog");
    EXPECT_EQ(window.FieldEdit(kOuterOd)->text(), "0.00");
    // Stands in for the catalogue window, leaving its choice in the document as it returns. Entry
    // 0 goes to the OD and entry 3 to the length, both as plain text ("7", not "7.00"); the extra
    // text becomes the description.
    window.SetCatalogRunner([this] {
        doc.m_strCatalogSelection = {"7", "6.276", "L-80", "500", "26"};
        doc.m_strCatalogSelectionExtra = "7in 26# L-80 expandable";
    });
    Press(window, "Catalog");
    EXPECT_EQ(window.FieldEdit(kOuterOd)->text(), "7");
    EXPECT_EQ(window.FieldEdit(kOuterLength)->text(), "500");
    EXPECT_EQ(window.FieldEdit(kOuterDescription)->text(), "7in 26# L-80 expandable");
    // The choice is emptied once it has been taken over, so it cannot pass for a new one at the
    // next press.
    EXPECT_EQ(doc.m_strCatalogSelection[0], "");

    // Without friction factors the check stops the calculation.
    ui.ExpectMessage("Incomplete friction factors\n");
    Press(window, "Calculate Shrinkage");
    EXPECT_EQ(window.ShrinkageEdit()->text(), "0.0");

    Retype(window.FieldEdit(kOuterPickUpFriction), "0.3");
    Retype(window.FieldEdit(kOuterSlackOffFriction), "0.25");
    // With both friction factors filled in the check passes. The calculated rows go into the
    // document at once, before Save is pressed.
    Press(window, "Calculate Shrinkage");
    EXPECT_NE(window.ShrinkageEdit()->text(), "0.0");
    EXPECT_FALSE(doc.m_outerString.m_rows.empty());
    SaveShot(window, "outer-string.png");

    Press(window, "Save");
    EXPECT_EQ(window.result(), QDialog::Accepted);
    // Save turns the texts into numbers, "7" into 7.0 and "500" into 500.0, and takes the grade as
    // text.
    EXPECT_EQ(doc.m_outerString.m_dOd, 7.0);
    EXPECT_EQ(doc.m_outerString.m_dLength, 500.0);
    EXPECT_EQ(doc.m_outerString.m_dSlackOffFriction, 0.25);
    EXPECT_EQ(doc.m_outerString.m_strGrade, "L-80");
    EXPECT_EQ(doc.m_bProjectSaved, 0);
}

} // namespace
