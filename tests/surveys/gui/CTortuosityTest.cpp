/*
 * Checks the tortuosity window, both through the OnAddTortuosity command and as a dialog built
 * directly on a TortuositySettings. Tests of the command act on the window from inside an
 * interceptor and then look at the document. Tests of the dialog itself call OnInitDialog first,
 * which loads the settings into the fields, then edit the widgets and finish with OnOK or
 * OnCancel. Edits reach the settings only through OnOK, and the window corrects unusable text as
 * it is entered.
 */
#include "surveys/gui/CTortuosity.h"

#include "document/ProjectDocument.h"
#include "surveys/gui/TortuosityCommand.h"
#include "platform/ui/gui/RunModal.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

template <typename T>
T* Child(QDialog& dialog, const char* name) {
    // Widgets are looked up by Qt object name, so renaming one in the window breaks these tests
    // although the window still works.
    T* widget = dialog.findChild<T*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

QString EditText(QDialog& dialog, const char* name) { return Child<QLineEdit>(dialog, name)->text(); }

// Runs the command on `doc`, letting `drive` act on the window as a user would.
void RunTortuosityCommand(ProjectDocument& doc, const std::function<void(QDialog&)>& drive) {
    // Tells whether the window was opened at all; otherwise a command that returned early would
    // skip every check inside `drive`.
    bool ran = false;
    // Stands in for the modal loop, which would wait for a user. It returns the dialog's own
    // result, so the command sees OK or Cancel as if the window had been run.
    ModalInterceptor previous = SetModalInterceptor([&](QDialog& dialog) {
        ran = true;
        drive(dialog);
        return dialog.result();
    });
    OnAddTortuosity(doc, nullptr);
    // The interceptor captures local variables by reference, so it must not stay installed after
    // this function returns.
    SetModalInterceptor(previous);
    EXPECT_TRUE(ran);
}

// A surveys page grid with stations at 150 and 4200 ft and the empty entry row.
void FillSurveyGrid(ProjectDocument& doc) {
    GridModel& grid = doc.m_surveysPage.m_surveyGrid;
    // Four rows: the heading, the two stations and the empty entry row, which must not supply the
    // end depth.
    grid.SetRows(4);
    grid.SetTextMatrix(1, 1, "150.00");
    grid.SetTextMatrix(2, 1, "4200.00");
}

} // namespace

TEST(CTortuosityWindow, OpensWithDepthsFromTheSurveyListingAndKeepsThemWhenCancelled) {
    ProjectDocument doc;
    FillSurveyGrid(doc);
    doc.m_nLengthUnit = 3;
    RunTortuosityCommand(doc, [](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Tortuosity");
        EXPECT_EQ(EditText(dialog, "startDepth"), "150.00");
        EXPECT_EQ(EditText(dialog, "endDepth"), "4200.00");
        EXPECT_EQ(EditText(dialog, "periodLength"), "25.00");
        int unitLabels = 0;
        for (QLabel* label : dialog.findChildren<QLabel*>())
            unitLabels += label->text() == " (m)";
        // One unit label each for the period, the start depth and the end depth.
        EXPECT_EQ(unitLabels, 3);
        // Tortuosity is off: everything but the check itself is disabled.
        EXPECT_FALSE(Child<QLineEdit>(dialog, "periodLength")->isEnabled());
        EXPECT_FALSE(Child<QRadioButton>(dialog, "random")->isEnabled());
        QTest::mouseClick(Child<QPushButton>(dialog, "cancel"), Qt::LeftButton);
    });
    // The depths taken from the listing are in the document even after Cancel, yet the project
    // does not count as changed.
    EXPECT_EQ(doc.m_tortuosity.m_dTortuosityStartDepth, 150.0);
    EXPECT_EQ(doc.m_tortuosity.m_dTortuosityEndDepth, 4200.0);
    EXPECT_EQ(doc.m_tortuosity.m_bTortuosityOn, 0);
    EXPECT_EQ(doc.m_bProjectSaved, 1);
}

TEST(CTortuosityWindow, OkStoresWhatTheUserSet) {
    ProjectDocument doc;
    FillSurveyGrid(doc);
    RunTortuosityCommand(doc, [](QDialog& dialog) {
        // The order of clicks matters: the apply check enables the period and the mode, and only
        // the depth range check enables the two depths.
        Child<QCheckBox>(dialog, "applyTortuosity")->click();
        EXPECT_TRUE(Child<QLineEdit>(dialog, "periodLength")->isEnabled());
        EXPECT_FALSE(Child<QLineEdit>(dialog, "startDepth")->isEnabled());
        Child<QCheckBox>(dialog, "depthRange")->click();
        EXPECT_TRUE(Child<QLineEdit>(dialog, "startDepth")->isEnabled());
        Child<QRadioButton>(dialog, "random")->click();
        QLineEdit* period = Child<QLineEdit>(dialog, "periodLength");
        // Selecting the old text first makes the typed keys replace it; otherwise 80 would be
        // added to what the field already shows.
        period->selectAll();
        QTest::keyClicks(period, "80");
        QLineEdit* start = Child<QLineEdit>(dialog, "startDepth");
        start->selectAll();
        QTest::keyClicks(start, "1000");
        QLineEdit* end = Child<QLineEdit>(dialog, "endDepth");
        end->selectAll();
        QTest::keyClicks(end, "2000.5");
        QTest::mouseClick(Child<QPushButton>(dialog, "ok"), Qt::LeftButton);
    });
    const TortuositySettings& t = doc.m_tortuosity;
    EXPECT_EQ(t.m_bTortuosityOn, 1);
    EXPECT_EQ(t.m_bTortuosityDepthRange, 1);
    EXPECT_EQ(t.m_nTortuosityMethod, 1);
    EXPECT_EQ(t.m_dTortuosityPeriod, 80.0);
    EXPECT_EQ(t.m_dTortuosityStartDepth, 1000.0);
    EXPECT_EQ(t.m_dTortuosityEndDepth, 2000.5);
    // OK marks the project as having unsaved changes, unlike Cancel in the test above.
    EXPECT_EQ(doc.m_bProjectSaved, 0);
}

TEST(CTortuosityWindow, ClearingApplyResetsTheFieldsButOkKeepsTheLastChosenMode) {
    TortuositySettings settings{1, 1, 500, 900, 60, 0};
    int cancelled = 0;
    CTortuosity dialog(&settings, &cancelled);
    dialog.OnInitDialog();
    EXPECT_EQ(EditText(dialog, "startDepth"), "500.00");
    EXPECT_TRUE(Child<QLineEdit>(dialog, "startDepth")->isEnabled());
    // Chosen so that the settings' method, 0 at the start, can be seen to change to 1 on OK.
    Child<QRadioButton>(dialog, "random")->click();
    Child<QCheckBox>(dialog, "applyTortuosity")->click(); // off
    // Clearing the check puts back fixed values, 0 to 100 with a period of 100, instead of the
    // 500, 900 and 60 the window was opened with.
    EXPECT_EQ(EditText(dialog, "startDepth"), "0.00");
    EXPECT_EQ(EditText(dialog, "endDepth"), "100.00");
    EXPECT_EQ(EditText(dialog, "periodLength"), "100.00");
    EXPECT_FALSE(Child<QCheckBox>(dialog, "depthRange")->isChecked());
    EXPECT_TRUE(Child<QRadioButton>(dialog, "sinusoidal")->isChecked());
    dialog.OnOK();
    EXPECT_EQ(settings.m_bTortuosityOn, 0);
    EXPECT_EQ(settings.m_bTortuosityDepthRange, 0);
    // The window shows the sinusoidal button after the reset, but the stored method is still the
    // random one clicked last.
    EXPECT_EQ(settings.m_nTortuosityMethod, 1);
    EXPECT_EQ(settings.m_dTortuosityPeriod, 100.0);
    EXPECT_EQ(settings.m_dTortuosityEndDepth, 100.0);
    EXPECT_EQ(cancelled, 0);
}

TEST(CTortuosityWindow, TextThatIsNotANumberBecomesOneHundred) {
    TortuositySettings settings{1, 1, 500, 900, 60, 0};
    CTortuosity dialog(&settings, nullptr);
    dialog.OnInitDialog();
    for (const char* name : {"periodLength", "startDepth", "endDepth"}) {
        QLineEdit* edit = Child<QLineEdit>(dialog, name);
        edit->selectAll();
        // The check runs at every key: "12" is accepted, and the "x" turns the whole text into 100
        // instead of being dropped. A decimal point is accepted, as 12.5 shows next.
        QTest::keyClicks(edit, "12x");
        EXPECT_EQ(edit->text(), "100") << name;
        edit->selectAll();
        QTest::keyClicks(edit, "12.5");
        EXPECT_EQ(edit->text(), "12.5") << name;
    }
}

TEST(CTortuosityWindow, ANumberTooLargeForADoubleIsNoDepth) {
    // Four hundred digits pass the digit test but read as infinite: pasted
    // into the end depth, it was stored as infinity, saved as "inf" and
    // reopened as 0. It is refused like any text that is no number.
    TortuositySettings settings{1, 1, 500, 900, 60, 0};
    CTortuosity dialog(&settings, nullptr);
    dialog.OnInitDialog();
    const QString tooLarge(400, QChar('9'));
    for (const char* name : {"periodLength", "startDepth", "endDepth"}) {
        QLineEdit* edit = Child<QLineEdit>(dialog, name);
        // setText enters all the digits in a single change, as a paste does.
        edit->setText(tooLarge);
        EXPECT_EQ(edit->text(), "100") << name;
    }
    // The fields hold 100 by now, so OK stores finite numbers in all three settings.
    dialog.OnOK();
    EXPECT_EQ(settings.m_dTortuosityStartDepth, 100.0);
    EXPECT_EQ(settings.m_dTortuosityEndDepth, 100.0);
    EXPECT_EQ(settings.m_dTortuosityPeriod, 100.0);
}

TEST(CTortuosityWindow, PeriodOfZeroIsRefused) {
    TortuositySettings settings{1, 0, 0, 100, 60, 0};
    int cancelled = 0;
    CTortuosity dialog(&settings, &cancelled);
    dialog.OnInitDialog();
    QLineEdit* period = Child<QLineEdit>(dialog, "periodLength");
    period->selectAll();
    // "0.0" is a valid number and stays in the field while typing; a zero period is refused only
    // when OK is pressed.
    QTest::keyClicks(period, "0.0");
    TestUserInterface ui;
    ui.ExpectMessage("Error: Period Length must be greater than 0", IDOK, "Zaveza Dozudavidiz");
    dialog.OnOK();
    // Rejected is also the result a QDialog has before it is closed, so this shows that OK did not
    // accept the dialog.
    EXPECT_EQ(dialog.result(), QDialog::Rejected); // still open, nothing stored
    EXPECT_EQ(settings.m_dTortuosityPeriod, 60.0);
    // Cancel leaves the settings and tells the caller.
    dialog.OnCancel();
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(settings.m_dTortuosityPeriod, 60.0);
}

TEST(CTortuosityWindow, LooksRight) {
    TortuositySettings settings{1, 1, 1250, 8400, 100, 0};
    CTortuosity dialog(&settings, nullptr);
    // Built without the command, the window gets its unit texts here, before OnInitDialog fills
    // it.
    dialog.m_strPeriodUnit = dialog.m_strStartUnit = dialog.m_strEndUnit = " (ft)";
    dialog.OnInitDialog();
    dialog.adjustSize();
    // grab renders the dialog without showing it on a screen.
    QImage image = dialog.grab().toImage();
    EXPECT_GT(image.width(), 150);
    // The picture is saved for viewing only when this variable names a directory; the test itself
    // checks no more than the width.
    const char* out = std::getenv("ZZ_SCREENSHOT_DIR");
    if (out)
        image.save(QString(out) + "/tortuosity.png");
}
