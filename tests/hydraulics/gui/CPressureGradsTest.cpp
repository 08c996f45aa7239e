// The pressure gradients window driven as the engineer drives it: typing pore
// and fracture rows, the chart that follows, the axis radios, the survey
// listing and the ways of closing. With ZZ_SCREENSHOT_DIR set, a picture of
// the window with its four curves is written there.

#include "hydraulics/gui/CPressureGrads.h"

#include "base/LocaleFreeNumbers.h"
#include "base/SafeRounding.h"
#include "base/TextFiles.h"
#include "charts/gui/ResultsChartViewer.h"
#include "document/ProjectDocument.h"
#include "hydraulics/gui/HydraulicsWindows.h"
#include "input/UnitConversion.h"
#include "platform/ui/UserInterface.h"
#include "platform/chart/gui/ChartWidget.h"
#include "platform/grid/GridAppearance.h"
#include "platform/grid/gui/GridWidget.h"
#include "platform/ui/gui/RunModal.h"
#include "tests/hydraulics/HorizontalWellFixtureProject.h"
#include "tests/hydraulics/OffshorePrognosisProject.h"
#include "tests/hydraulics/WellControlFixtureProject.h"
#include "tests/input/gui/PageTyping.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include "tests/support/gui/ScriptedModals.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

class PressureGradsModalScript {
public:
    explicit PressureGradsModalScript(ModalInterceptor script) : m_previous(SetModalInterceptor(std::move(script))) {}
    ~PressureGradsModalScript() { SetModalInterceptor(std::move(m_previous)); }

private:
    ModalInterceptor m_previous;
};

void PressureGradsShot(QWidget& widget, const char* name) {
    const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QCoreApplication::processEvents();
    widget.grab().save(QString::fromLocal8Bit(folder) + "/" + name);
}

// The window shown on a 1280 x 800 screen, as an engineer sees it.
void ShowAtFullSize(CPressureGrads& window) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.setGeometry(0, 0, 1280, 800);
    QCoreApplication::processEvents();
}

class CPressureGradsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A vertical well plan to 12,000 ft; the actual surveys a 60-degree
        // line from the surface to MD 2,000 ft, TVD 1,000 ft.
        const SurveyTableRow headings{"", "MD", "Inc", "Azi", "TVD", "N", "E"};
        doc.m_surveysPage.m_wellPlan = {headings, {"1", "0", "0", "0", "0", "0", "0"},
                                        {"2", "12000", "0", "0", "12000", "0", "0"}};
        doc.m_surveysPage.m_actualSurveys = {headings, {"1", "0", "60", "0", "0", "0", "0"},
                                             {"2", "2000", "60", "0", "1000", "1732.05", "0"}};
        doc.m_bProjectSaved = 1;
    }
    TestUserInterface ui;
    ProjectDocument doc;
};

TEST_F(CPressureGradsTest, TypedRowsAreCompletedAndDrawnThenSaved) {
    doc.m_pressureGradients.m_strTripMargin = "0.5";
    doc.m_pressureGradients.m_strKickTolerance = "0.5";
    PressureGradsModalScript script([](QDialog& dialog) {
        auto& window = dynamic_cast<CPressureGrads&>(dialog);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        // TVD and EMW are typed (the record's modes); MD and pressure computed.
        const char* pore[][2] = {{"2000", "8.6"}, {"6000", "9.2"}, {"10000", "10"}, {"11500", "12.4"}};
        for (int i = 0; i < 4; ++i) {
            TypeCell(window.PoreGrid(), i + 1, 2, pore[i][0]);
            TypeCell(window.PoreGrid(), i + 1, 4, pore[i][1]);
        }
        const char* frac[][2] = {{"2000", "13.1"}, {"6000", "14.6"}, {"10000", "15.8"}, {"11500", "16.3"}};
        for (int i = 0; i < 4; ++i) {
            TypeCell(window.FracGrid(), i + 1, 2, frac[i][0]);
            TypeCell(window.FracGrid(), i + 1, 4, frac[i][1]);
        }
        const GridModel& poreModel = *window.PoreGrid()->Model();
        EXPECT_EQ(poreModel.TextMatrix(3, 1), "10000.00");
        EXPECT_EQ(poreModel.TextMatrix(3, 2), "10000.000");
        EXPECT_EQ(poreModel.TextMatrix(3, 3), "5200.000");
        EXPECT_EQ(poreModel.Rows(), 6) << "four rows and the blank one";
        // A letter in a typed column is emptied and changes nothing else.
        TypeCell(window.PoreGrid(), 5, 2, "x");
        EXPECT_EQ(poreModel.TextMatrix(5, 2), "");
        EXPECT_EQ(poreModel.Rows(), 6);

        // Every table edit proposes the seats again (bottom up): 12.4 + 0.5
        // from 11,500 ft up to where the fracture EMW less 0.5 falls to 12.9.
        const GridModel& seats = *window.SeatGrid()->Model();
        EXPECT_EQ(seats.Rows(), 3);
        EXPECT_EQ(seats.TextMatrix(1, 0), "Casing Seat #1");
        EXPECT_EQ(seats.TextMatrix(1, 1), "2800.00");
        EXPECT_EQ(seats.TextMatrix(1, 3), "9.22");
        EXPECT_EQ(seats.TextMatrix(2, 2), "11500.00");
        EXPECT_EQ(seats.TextMatrix(2, 3), "12.90");

        ChartSettings shown = window.Chart()->Settings();
        EXPECT_EQ(shown.series.size(), 5u);
        if (shown.series.size() == 5u) {
            EXPECT_EQ(shown.series[4].name, "Casing Shoes");
            EXPECT_DOUBLE_EQ(shown.series[4].y[0], -11500.0);
        }
        EXPECT_EQ(shown.xAxis.title, "Pressure (psi)");
        EXPECT_EQ(shown.yAxis.title, "MD (ft)");
        EXPECT_DOUBLE_EQ(shown.series[0].x[3], 5200.0);
        EXPECT_DOUBLE_EQ(shown.series[0].y[3], -10000.0);
        EXPECT_NEAR(shown.series[1].x[3], 5460.0, 1e-9) << "0.5 ppg at 10,000 ft is 260 psi";
        PressureGradsShot(window, "pressure-gradients.png");

        // Each click on the checked radio flips the pair.
        QTest::mouseClick(window.ChartPressRadio(), Qt::LeftButton);
        EXPECT_TRUE(window.ChartEmwRadio()->isChecked());
        EXPECT_FALSE(window.ChartPressRadio()->isChecked());
        shown = window.Chart()->Settings();
        EXPECT_EQ(shown.xAxis.title, "EMW (ppg)");
        EXPECT_DOUBLE_EQ(shown.series[1].x[3], 10.5);
        QTest::mouseClick(window.ChartTvdRadio(), Qt::LeftButton);
        EXPECT_TRUE(window.ChartTvdRadio()->isChecked());
        QTest::mouseClick(window.ChartTvdRadio(), Qt::LeftButton);
        EXPECT_TRUE(window.ChartMdRadio()->isChecked());
        EXPECT_FALSE(window.ChartTvdRadio()->isChecked());
        QTest::mouseClick(window.ChartMdRadio(), Qt::LeftButton);
        EXPECT_TRUE(window.ChartTvdRadio()->isChecked());
        EXPECT_EQ(window.Chart()->Settings().yAxis.title, "TVD (ft)");
        PressureGradsShot(window, "pressure-gradients-emw-tvd.png");

        window.SaveButton()->click();
        return dialog.result();
    });
    OnPressureGradients(doc, nullptr);
    const PressureGradientData& g = doc.m_pressureGradients;
    EXPECT_EQ(g.m_nPoreRows, 5) << "the pore grid's rows less the heading";
    EXPECT_EQ(g.m_nFracRows, 5);
    EXPECT_EQ(g.m_bChartByPressure, 0);
    EXPECT_EQ(g.m_bChartByMd, 0);
    EXPECT_NE(g.m_strPoreTable.find("10000.00|10000.000|5200.000|10.000|"), std::string::npos);
    EXPECT_EQ(doc.m_bProjectSaved, 0);
}

struct CloseCase {
    const char* what;
    bool edit;
    bool byCancelButton;
    int answer; // 0: no question expected
    bool stored;
};

// The parameter interface comes first: UBSan checks a base's vptr only within
// 1 MB of the object's start, and the fixture's project document is larger.
class CPressureGradsClosing : public ::testing::WithParamInterface<CloseCase>, public CPressureGradsTest {};

TEST_P(CPressureGradsClosing, AsksOnlyAfterAnEditAndOnlyAtTheTitleBar) {
    const CloseCase& c = GetParam();
    const std::string stored = "|4000.000||9.500|NO$||||#";
    doc.m_pressureGradients.m_strPoreTable = stored;
    if (c.answer != 0)
        ui.ExpectMessage("Warning: Changes not saved, do you wish to save now?", c.answer, "Zaveza Dozudavidiz");
    bool stillOpen = false;
    PressureGradsModalScript script([&](QDialog& dialog) {
        auto& window = dynamic_cast<CPressureGrads&>(dialog);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        if (c.edit)
            TypeCell(window.PoreGrid(), 1, 4, "11");
        if (c.byCancelButton)
            window.CancelButton()->click();
        else
            window.close();
        stillOpen = window.isVisible();
        if (stillOpen)
            window.CancelButton()->click();
        return dialog.result();
    });
    OnPressureGradients(doc, nullptr);
    EXPECT_EQ(stillOpen, c.answer == IDCANCEL);
    const bool changed = doc.m_pressureGradients.m_strPoreTable.find("|11.000|") != std::string::npos;
    EXPECT_EQ(changed, c.stored);
    EXPECT_EQ(doc.m_bProjectSaved, c.stored ? 0 : 1);
}

const CloseCase kCloseCases[] = {
    {"edited, Yes stores", true, false, IDYES, true},
    {"edited, No drops", true, false, IDNO, false},
    {"edited, Cancel stays open", true, false, IDCANCEL, false},
    {"edited, the Cancel button never asks", true, true, 0, false},
    {"unedited asks nothing", false, false, 0, false},
};
INSTANTIATE_TEST_SUITE_P(Cases, CPressureGradsClosing, ::testing::ValuesIn(kCloseCases));

TEST_F(CPressureGradsTest, ChangedListingThenNoLeavesTheRecord) {
    doc.m_pressureGradients.m_bDepthByMd = 1;
    doc.m_pressureGradients.m_strFracTable = "1000|||15|$|||#";
    const PressureGradientData before = [&] {
        ProjectDocument copy;
        copy.m_surveysPage.m_wellPlan = doc.m_surveysPage.m_wellPlan;
        copy.m_pressureGradients = doc.m_pressureGradients;
        CompleteGradientTables(copy);
        return copy.m_pressureGradients;
    }();
    ui.ExpectMessage("Warning: Changes not saved, do you wish to save now?", IDNO);
    PressureGradsModalScript script([&](QDialog& dialog) {
        auto& window = dynamic_cast<CPressureGrads&>(dialog);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_EQ(window.FracGrid()->Model()->TextMatrix(1, 2), "1000.00") << "completed on opening";
        window.SurveyCombo()->setCurrentIndex(0);
        emit window.SurveyCombo()->activated(0);
        EXPECT_EQ(window.FracGrid()->Model()->TextMatrix(1, 2), "500.00");
        window.close();
        return dialog.result();
    });
    OnPressureGradients(doc, nullptr);
    EXPECT_EQ(doc.m_pressureGradients.m_nSurveyListing, 1);
    EXPECT_EQ(doc.m_pressureGradients.m_strFracTable, before.m_strFracTable);
    EXPECT_EQ(doc.m_bProjectSaved, 1);
}

TEST_F(CPressureGradsTest, SeatPanelFollowsTheMarginsAndTheAnalysisType) {
    doc.m_pressureGradients.m_nSurveyListing = 1;
    doc.m_pressureGradients.m_strTripMargin = "0.5";
    doc.m_pressureGradients.m_strKickTolerance = "0.5";
    doc.m_pressureGradients.m_strPoreTable = "|2000||8.6|NO$|6000||9.2|NO$|10000||10|NO$|11500||12.4|NO$||||#";
    doc.m_pressureGradients.m_strFracTable = "|2000||13.1$|6000||14.6$|10000||15.8$|11500||16.3$|||#";
    CPressureGrads window(doc);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const GridModel& seats = *window.SeatGrid()->Model();
    EXPECT_EQ(seats.TextMatrix(0, 3), "MW (ppg)");
    EXPECT_EQ(seats.TextMatrix(1, 1), "2800.00") << "proposed on opening";
    EXPECT_EQ(window.State().m_nSaved, 1);

    // Top down from the tables' first rows, 2,000 ft (onshore tables that
    // start below the rig floor): the fracture EMW there less 0.5, 12.6, is
    // the weakest of the hole (it only rises below), which the pore EMW plus
    // 0.5, 10.5 + 2.4 (z - 10,000) / 1,500, reaches at 10,000 + 1,500 x 2.1
    // / 2.4 = 11,312.50 ft. The last section needs 12.4 + 0.5 = 12.90 (its
    // shoe allows 15.8 + 0.5 x 1,312.5 / 1,500 - 0.5 = 15.74).
    window.AnalysisCombo()->setFocus();
    QTest::keyClick(window.AnalysisCombo(), Qt::Key_Down);
    ASSERT_EQ(window.AnalysisCombo()->currentIndex(), 1);
    ASSERT_EQ(seats.Rows(), 3);
    EXPECT_EQ(seats.TextMatrix(1, 1), "11312.50");
    EXPECT_EQ(seats.TextMatrix(1, 3), "12.60");
    EXPECT_EQ(seats.TextMatrix(2, 1), "11500.00");
    EXPECT_EQ(seats.TextMatrix(2, 3), "12.90");
    // The plan runs on to 12,000 ft: the note says why the seats stop above.
    const std::string shortOfTd = "The pore table ends at 11500.00 ft MD, above TD at 12000.00 ft MD: no pressures "
                                  "are known below it, and the proposal stops there.";
    EXPECT_EQ(window.SeatNote()->text().toStdString(), shortOfTd);

    // A letter in a margin puts the previous text back; a number recalculates:
    // a kick tolerance of 1 holds the first section to 12.1, reached at
    // 10,000 + 1,500 x 1.6 / 2.4 = 11,000 ft.
    QTest::keyClick(window.KickToleranceEdit(), Qt::Key_Home);
    QTest::keyClicks(window.KickToleranceEdit(), "x");
    EXPECT_EQ(window.KickToleranceEdit()->text(), "0.5");
    window.KickToleranceEdit()->selectAll();
    QTest::keyClicks(window.KickToleranceEdit(), "1");
    EXPECT_EQ(window.State().m_strKickTolerance, "1");
    EXPECT_EQ(seats.TextMatrix(1, 1), "11000.00");
    EXPECT_EQ(seats.TextMatrix(1, 3), "12.10");
    EXPECT_EQ(window.State().m_nSaved, 0);
    PressureGradsShot(window, "pressure-gradients-seats.png");

    // A trip margin of 4 puts the pore curve, 12.6 at 2,000 ft, past the
    // fracture less 1, 12.1: the window says where, and proposes nothing.
    window.TripMarginEdit()->selectAll();
    QTest::keyClicks(window.TripMarginEdit(), "4");
    EXPECT_FALSE(window.SeatNote()->isHidden());
    EXPECT_EQ(window.SeatNote()->text().toStdString(),
              "At 2000.00 ft MD the pore EMW plus the trip margin exceeds the fracture EMW less the kick tolerance: "
              "no mud weight drills below it, and no casing seats are proposed.");
    EXPECT_EQ(seats.Rows(), 1) << "headings only";
    PressureGradsShot(window, "pressure-gradients-no-seats.png");
    window.TripMarginEdit()->selectAll();
    QTest::keyClicks(window.TripMarginEdit(), "0.5");
    EXPECT_EQ(window.SeatNote()->text().toStdString(), shortOfTd);
    EXPECT_EQ(seats.TextMatrix(1, 3), "12.10");

    // "Casing Design" offers to save first, then opens the design window
    // (none is installed here: the button asks nothing more).
    ui.ExpectMessage("Warning: Changes not saved, do you wish to save now?", IDYES);
    QTest::mouseClick(window.CasingDesignButton(), Qt::LeftButton);
    EXPECT_EQ(doc.m_pressureGradients.m_strKickTolerance, "1");
    window.CancelButton()->click();
}

TEST_F(CPressureGradsTest, CasingDesignCancelledAtTheQuestionGoesNoFurther) {
    int launched = 0;
    const CasingDesignLauncher previous = SetCasingDesignLauncher([&](ProjectDocument&, QWidget*) { ++launched; });
    CPressureGrads window(doc);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(window.CasingDesignButton(), Qt::LeftButton); // saved: no question
    ui.VerifyAllUsed();
    EXPECT_EQ(launched, 1);
    window.TripMarginEdit()->selectAll();
    QTest::keyClicks(window.TripMarginEdit(), "2");
    ui.ExpectMessage("Warning: Changes not saved, do you wish to save now?", IDCANCEL);
    QTest::mouseClick(window.CasingDesignButton(), Qt::LeftButton);
    EXPECT_EQ(doc.m_pressureGradients.m_strTripMargin, "0.0") << "nothing stored";
    EXPECT_EQ(launched, 1) << "Cancel opens nothing";
    SetCasingDesignLauncher(previous);
    window.CancelButton()->click();
}

TEST_F(CPressureGradsTest, CasingDesignOffersToSaveThenOpensTheInstalledWindow) {
    int launched = 0;
    std::string tripMarginSeen;
    const CasingDesignLauncher previous =
        SetCasingDesignLauncher([&](ProjectDocument& opened, QWidget* parent) {
            ++launched;
            EXPECT_EQ(&opened, &doc);
            EXPECT_NE(parent, nullptr);
            tripMarginSeen = opened.m_pressureGradients.m_strTripMargin;
        });
    CPressureGrads window(doc);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.TripMarginEdit()->selectAll();
    QTest::keyClicks(window.TripMarginEdit(), "2");
    ui.ExpectMessage("Warning: Changes not saved, do you wish to save now?", IDCANCEL);
    QTest::mouseClick(window.CasingDesignButton(), Qt::LeftButton);
    EXPECT_EQ(launched, 0) << "Cancel goes no further";
    ui.ExpectMessage("Warning: Changes not saved, do you wish to save now?", IDYES);
    QTest::mouseClick(window.CasingDesignButton(), Qt::LeftButton);
    EXPECT_EQ(launched, 1);
    EXPECT_EQ(tripMarginSeen, "2") << "the design window reads what was just saved";
    SetCasingDesignLauncher(previous);
    window.CancelButton()->click();
}

TEST_F(CPressureGradsTest, InputModeRadiosFlipAndShadeTheComputedColumns) {
    doc.m_pressureGradients.m_bDepthByMd = 1;
    CPressureGrads window(doc);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(window.DepthMdRadio()->isChecked());
    QTest::mouseClick(window.DepthMdRadio(), Qt::LeftButton); // the checked one
    EXPECT_TRUE(window.DepthTvdRadio()->isChecked());
    EXPECT_FALSE(window.DepthMdRadio()->isChecked());
    EXPECT_TRUE(GridIsCellReadOnly(*window.PoreGrid()->Model(), 1, 1)) << "MD now computed";
    EXPECT_FALSE(GridIsCellReadOnly(*window.FracGrid()->Model(), 1, 2));
    EXPECT_EQ(window.State().m_nSaved, 0);
    QTest::mouseClick(window.PorePressRadio(), Qt::LeftButton);
    EXPECT_EQ(window.State().m_bPoreByPressure, 1);
    EXPECT_TRUE(GridIsCellReadOnly(*window.PoreGrid()->Model(), 1, 4)) << "EMW now computed";
    window.CancelButton()->click();
}

TEST_F(CPressureGradsTest, HeadingsAndTitlesFollowTheUnits) {
    doc.m_nLengthUnit = 3;
    doc.m_nPressureUnit = 2;
    doc.m_nMudWeightUnit = 2;
    CPressureGrads window(doc);
    EXPECT_EQ(window.PoreGrid()->Model()->TextMatrix(0, 3), "Pore Press(bar)");
    EXPECT_EQ(window.PoreGrid()->Model()->TextMatrix(0, 1), "MD (m)");
    EXPECT_EQ(window.FracGrid()->Model()->TextMatrix(0, 4), "Fracture Press(sg)");
    const ChartSettings shown = window.Chart()->Settings();
    EXPECT_EQ(shown.xAxis.title, "Pressure (bar)");
    EXPECT_EQ(shown.yAxis.title, "MD (m)");
    EXPECT_EQ(window.windowTitle(), "Pressure Gradients");
}

// Types into a line edit as the engineer does: the old text selected and
// replaced key by key.
void RetypeEdit(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// A right click over `widget`; `chooseItem` is picked from the pop-up menu
// when one opens. Returns the texts of the menu shown (empty: no menu).
QStringList RightClickMenu(QWidget* widget, const QString& chooseItem) {
    QStringList shown;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        poll.stop();
        for (QAction* action : menu->actions())
            if (!action->isSeparator())
                shown << action->text();
        for (QAction* action : menu->actions())
            if (action->text() == chooseItem)
                action->trigger();
        menu->close();
    });
    poll.start();
    const QPoint centre = widget->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, centre, widget->mapToGlobal(centre));
    QApplication::sendEvent(widget, &event);
    QCoreApplication::processEvents();
    return shown;
}

std::vector<std::string> SeatTexts(const CPressureGrads& window) {
    std::vector<std::string> texts;
    const GridModel& seats = *window.SeatGrid()->Model();
    for (int r = 0; r < seats.Rows(); ++r)
        for (int c = 0; c < seats.Cols(); ++c)
            texts.push_back(seats.TextMatrix(r, c));
    return texts;
}

class CPressureGradsPanelTest : public CPressureGradsTest {
protected:
    void SetUp() override {
        CPressureGradsTest::SetUp();
        FillWellControlFixtureProject(doc);
    }
};

TEST_F(CPressureGradsPanelTest, WellControlPanelWorksTheKillSheetFromTheEdits) {
    CPressureGrads window(doc);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const GridModel& depths = *window.KtDepthGrid()->Model();
    const GridModel& panel = *window.WellControlGrid()->Model();
    EXPECT_EQ(depths.TextMatrix(1, 1), "5000") << "the shoe from the well geometry";
    EXPECT_EQ(depths.TextMatrix(2, 2), "10000.00");
    EXPECT_EQ(panel.TextMatrix(1, 0), "0.110");

    RetypeEdit(window.WellControlEditField(WellControlEdit::MudWeight), "10");
    RetypeEdit(window.WellControlEditField(WellControlEdit::Scr), "400");
    RetypeEdit(window.WellControlEditField(WellControlEdit::Sidp), "520");
    EXPECT_EQ(panel.TextMatrix(3, 0), "1038.00") << "MAASP";
    // MASP onshore: 0.052 x 9 x 10,000 - 0.11 x 10,000 psi (Bourgoyne et
    // al., Applied Drilling Engineering, ch. 4).
    EXPECT_EQ(panel.TextMatrix(3, 1), "3580.00") << "MASP (Pore)";
    // 361.65 bbl at the bottom, 361.65 x 3,647.70 / 5,474.70 = 240.96 below
    // the shoe (Boyle's law on absolute pressures, + 14.696 psi, from the
    // kick pressure 0.052 x 10.5 x 10,000 = 5,460 psi).
    EXPECT_EQ(panel.TextMatrix(5, 0), "240.96");
    EXPECT_EQ(window.KillMudWeightEdit()->text(), "11.00");
    EXPECT_EQ(window.IcpEdit()->text(), "920.00");
    EXPECT_EQ(window.FcpEdit()->text(), "440.00");
    EXPECT_TRUE(window.KillMudWeightEdit()->isReadOnly());
    EXPECT_EQ(window.State().m_nSaved, 0);

    // A letter in SIDP gives the old text back.
    QLineEdit* sidp = window.WellControlEditField(WellControlEdit::Sidp);
    sidp->end(false);
    QTest::keyClicks(sidp, "k");
    EXPECT_EQ(sidp->text(), "520");

    // The pit gain is typed in the table and moves the kick tolerance as a
    // mud weight: 25 bbl stands 131.58 ft high, below the shoe the limit is
    // (1,038 x 3,647.70 - 131.58 x 0.409 x 5,204.70) / (3,647.70 + 53.82) =
    // 947.24 psi of underbalance (984.18 at the bottom): 10 + 947.24 / 520 =
    // 11.8216, shown rounded down.
    TypeCell(window.WellControlGrid(), 5, 4, "25");
    EXPECT_EQ(panel.TextMatrix(5, 1), "11.82");

    // Manual: the typed depths stay, the mud column follows the TVD.
    QTest::mouseClick(window.ManualCheck(), Qt::LeftButton);
    TypeCell(window.KtDepthGrid(), 2, 2, "8000");
    TypeCell(window.KtDepthGrid(), 2, 1, "11000");
    EXPECT_EQ(depths.TextMatrix(2, 2), "8000");
    EXPECT_EQ(depths.TextMatrix(2, 4), "9.00") << "the pore EMW as it was";
    EXPECT_EQ(depths.TextMatrix(2, 6), "4152.00");
    PressureGradsShot(window, "pressure-gradients-well-control.png");

    // No open-hole TVD: no result is worked, and none shows a figure.
    window.KtDepthGrid()->Model()->Select(2, 2);
    QTest::keyClick(window.KtDepthGrid(), Qt::Key_Backspace);
    QTest::keyClick(window.KtDepthGrid()->TextEditor(), Qt::Key_Return);
    for (int col = 0; col < 5; ++col)
        EXPECT_EQ(panel.TextMatrix(3, col), "");
    for (int col = 0; col < 4; ++col)
        EXPECT_EQ(panel.TextMatrix(5, col), "");
    for (QLineEdit* result : {window.KillMudWeightEdit(), window.IcpEdit(), window.FcpEdit(), window.RiserMarginEdit()})
        EXPECT_EQ(result->text(), "");

    // "Pump Output" opens the pump data.
    QString opened;
    {
        ScriptedModals pumps([&](QDialog& dialog) {
            opened = dialog.windowTitle();
            return static_cast<int>(QDialog::Rejected);
        });
        QTest::mouseClick(window.PumpOutputButton(), Qt::LeftButton);
    }
    EXPECT_EQ(opened, "Pump Data");

    window.SaveButton()->click();
    const PressureGradientData& g = doc.m_pressureGradients;
    EXPECT_EQ(g.m_bManualDepths, 1);
    EXPECT_EQ(g.m_strSidp, "520");
    EXPECT_EQ(g.m_strMudWeight, "10");
    EXPECT_EQ(g.m_strKtDepthTable.substr(0, 5), "5000|");
    EXPECT_NE(g.m_strWellControlTable.find("|25#"), std::string::npos);
}

// Left with Save & Exit in field units, then Set SI Units > Convert: the
// window opened again shows the well-control table under SI headings over
// the converted figures (MAASP 1038.00 psi is 71.57 bar), as the depth table
// above it does.
TEST_F(CPressureGradsPanelTest, TheWellControlHeadingsFollowAUnitChangeAfterSaveAndExit) {
    doc.m_pressureGradients.m_strMudWeight = "10";
    {
        CPressureGrads window(doc);
        ShowAtFullSize(window);
        const GridModel& panel = *window.WellControlGrid()->Model();
        EXPECT_EQ(panel.TextMatrix(2, 0), "MAASP (psi)");
        EXPECT_EQ(panel.TextMatrix(3, 0), "1038.00");
        PressureGradsShot(window, "pressure-gradients-panel-field.png");
        window.SaveButton()->click();
    }
    ui.ExpectMessage("", IDYES);
    UnitMenuSetSi(doc);
    CPressureGrads window(doc);
    ShowAtFullSize(window);
    const GridModel& panel = *window.WellControlGrid()->Model();
    const GridModel& depths = *window.KtDepthGrid()->Model();
    EXPECT_EQ(depths.TextMatrix(0, 1), "MD (m)");
    const char* headings[3][5] = {
        {"Influx Gradient (bar/m)", "Safety Margin (bar)", "Kick IF (sg)", "SW Density (sg)", "Ann Cap (bbls/m)"},
        {"MAASP (bar)", "MASP (Pore) (bar)", "MASP (Frac) (bar)", "Kick Pressure (bar)", "Kick Pressure (sg)"},
        {"Kick Tolerance (bbls)", "Kick Tolerance (sg)", "Swabbed KT (bbls)", "Operator KT (bbls)", "Pit Gain (bbls)"}};
    for (int block = 0; block < 3; ++block)
        for (int col = 0; col < 5; ++col) {
            EXPECT_EQ(panel.TextMatrix(2 * block, col), headings[block][col]);
            EXPECT_FALSE(window.WellControlGrid()->CellRect(2 * block, col).isEmpty()) << "in sight";
        }
    EXPECT_NEAR(CAtof(panel.TextMatrix(3, 0)), 1038.0 / 14.5037738, 0.011);
    EXPECT_EQ(panel.TextMatrix(1, 3), doc.m_engineeringPage.m_strSeaWaterDensity);
    PressureGradsShot(window, "pressure-gradients-panel-si.png");
}

// The metric panel reads as it works: its influx default is 0.025 bar/m,
// worked as 0.025; ticking Manual moves no figure; a number typed over a
// cell is worked as typed even where it reads as the cell did; unticking
// derives the depths again. The figures are the unit sweep's, worked by
// hand in WellControlPanelTest: MAASP (1.5807 - 1.30) x 8.3454 x 0.0519 x
// 6,561.68 ft = 797.76 psi = 55.00 bar; MASP (Pore) 287.757 bar, shown
// rounded up 287.76; 24.03 bbl;
// with the shoe's fracture typed as 1.58 sg, 795.77 psi = 54.87 bar.
TEST_F(CPressureGradsTest, TheMetricPanelWorksItsInputsAsTheyReadAndManualMovesNoFigure) {
    DescribeWellInUnits(doc, 3, 2, 2, 1);
    doc.m_pressureGradients.m_nSurveyListing = 1;
    CPressureGrads window(doc);
    window.resize(1280, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const GridModel& depths = *window.KtDepthGrid()->Model();
    const GridModel& panel = *window.WellControlGrid()->Model();
    EXPECT_EQ(panel.TextMatrix(0, 0), "Influx Gradient (bar/m)");
    EXPECT_EQ(panel.TextMatrix(1, 0), "0.025");
    const auto results = [&panel] {
        return std::vector<std::string>{panel.TextMatrix(3, 0), panel.TextMatrix(3, 1), panel.TextMatrix(5, 0)};
    };
    // The kick tolerance 24.030 bbl, shown rounded down.
    const std::vector<std::string> derived{"55.00", "287.76", "24.02"};
    EXPECT_EQ(results(), derived);
    EXPECT_EQ(depths.TextMatrix(1, 5), "1.58");

    // The default typed over as it reads: the same 0.025, the same figures.
    TypeCell(window.WellControlGrid(), 1, 0, "0.025");
    EXPECT_EQ(results(), derived);

    QTest::mouseClick(window.ManualCheck(), Qt::LeftButton);
    ASSERT_EQ(window.State().m_bManualDepths, 1);
    EXPECT_EQ(results(), derived) << "ticked, nothing typed";
    PressureGradsShot(window, "pressure-gradients-well-control-metric.png");
    TypeCell(window.KtDepthGrid(), 1, 5, "1.58");
    EXPECT_EQ(panel.TextMatrix(3, 0), "54.86") << "54.866 bar, MAASP rounded down";
    QTest::mouseClick(window.ManualCheck(), Qt::LeftButton);
    ASSERT_EQ(window.State().m_bManualDepths, 0);
    EXPECT_EQ(results(), derived) << "unticked: derived again at once";
    EXPECT_EQ(depths.TextMatrix(1, 5), "1.58");
}

TEST_F(CPressureGradsPanelTest, AShoeThatBreaksDownFirstShowsNoKickToleranceInEveryVolume) {
    // 14.5 ppg mud over the 5,000 ft shoe that fractures at 14.0 ppg: MAASP
    // 0.0519 x (14.0 - 14.5) x 5,000 = -129.75 psi, below zero before any
    // kick, so neither the kick taken, nor a swabbed one, nor the
    // operator's has a volume; the kick tolerance as a mud weight stays a
    // number.
    CPressureGrads window(doc);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    RetypeEdit(window.WellControlEditField(WellControlEdit::MudWeight), "14.5");
    const GridModel& panel = *window.WellControlGrid()->Model();
    EXPECT_EQ(panel.TextMatrix(3, 0), "-129.75") << "MAASP";
    for (int col : {0, 2, 3})
        EXPECT_EQ(panel.TextMatrix(5, col), "no kick tolerance: the shoe breaks down first") << "column " << col;
    EXPECT_FALSE(panel.TextMatrix(5, 1).empty());
    PressureGradsShot(window, "pressure-gradients-no-kick-tolerance.png");
}

TEST_F(CPressureGradsTest, AHorizontalWellShowsItsKickTolerancesAndTheKillSheetRoundedUp) {
    // The 9 5/8 in shoe of a horizontal well lands at 90 degrees at the TVD
    // the hole keeps to TD (7,000 ft; 2,073 m). Kick tolerance (Bourgoyne et
    // al., Applied Drilling Engineering, ch. 4): H = (MAASP - KI x 0.0519 x
    // TVD) / (MW x 0.0519 - Gi) times the annular capacity typed, 0.026
    // bbl/ft (0.0135 m^3/m):
    //   field: MAASP (12.9 - 11.0) x 0.0519 x 7,000 = 690.27 psi; taken
    //   28.69, swabbed 38.94, operator (KI 1.0 ppg) 18.44 bbl.
    //   metric: MAASP 4,627.92 kPa; 4.41, 5.98 and 2.83 m^3.
    // Kill sheet (IWCF; API RP 59), SIDPP 520 psi (3,585.30 kPa), SCR 400
    // psi (2,757.90 kPa): 11.0 + 520 / (0.052 x 7,000) = 12.4286 ppg, shown
    // 12.43 and FCP 400 x 12.43 / 11.0 = 452.00 psi; metric 520.0036 psi /
    // (0.052 x 6,801.18 ft) = 1.47035 ppg = 176.19 kg/m^3, 1,496.19 shown
    // 1,497, FCP 2,757.90 x 1,497 / 1,320 = 3,127.71 kPa. The shoe and TD
    // both stand in the lateral: no influx has height there, so the three
    // kick tolerances say in words that none loads the shoe, and the
    // intensity is the shoe's margin (11.0 + 690.27 / (0.0519 x 7,000) =
    // 12.90 ppg; 1,547.86 kg/m^3, the shoe's fracture EMW). Then a
    // fracture table that stops above
    // the shoe: words.
    const std::string noLimit =
        "no limit while the kick is within the shoe's margin";
    struct Case {
        bool metric;
        const char *capacity, *sidp, *scr, *maasp, *intensity, *kill, *fcp;
        const char* shot;
    } cases[] = {
        {false, "0.026", "520", "400", "690.27", "12.90", "12.43", "452.00",
         "pressure-gradients-horizontal-well-field.png"},
        {true, "0.0135", "3585.30", "2757.90", "4627.92", "1547.86", "1497", "3127.71",
         "pressure-gradients-horizontal-well-metric.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.metric ? "metric" : "field");
        ProjectDocument project;
        FillHorizontalWellProject(project, c.metric);
        project.m_bProjectSaved = 1;
        CPressureGrads window(project);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.setGeometry(0, 0, 1280, 800);
        const GridModel& depths = *window.KtDepthGrid()->Model();
        const GridModel& panel = *window.WellControlGrid()->Model();
        TypeCell(window.WellControlGrid(), 1, 4, c.capacity);
        RetypeEdit(window.WellControlEditField(WellControlEdit::Scr), c.scr);
        RetypeEdit(window.WellControlEditField(WellControlEdit::Sidp), c.sidp);
        EXPECT_EQ(depths.TextMatrix(1, 2), depths.TextMatrix(2, 2)) << "the shoe at the TVD of TD";
        EXPECT_EQ(depths.TextMatrix(2, 3), "90.00");
        EXPECT_EQ(panel.TextMatrix(3, 0), c.maasp) << "MAASP";
        for (int col : {0, 2, 3})
            EXPECT_EQ(panel.TextMatrix(5, col), noLimit) << col;
        EXPECT_EQ(panel.TextMatrix(5, 1), c.intensity);
        EXPECT_EQ(window.KillMudWeightEdit()->text().toStdString(), c.kill);
        EXPECT_EQ(window.FcpEdit()->text().toStdString(), c.fcp);
        PressureGradsShot(window, c.shot);
    }
    // The fracture table ends above the shoe: the shoe row reads 0.0 and the
    // three volumes say why there is none.
    ProjectDocument project;
    FillHorizontalWellProject(project, false);
    project.m_pressureGradients.m_strFracTable = "5000|||12.000$6000|||12.300$|||#";
    project.m_bProjectSaved = 1;
    CPressureGrads window(project);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.setGeometry(0, 0, 1280, 800);
    const GridModel& panel = *window.WellControlGrid()->Model();
    for (int col : {0, 2, 3})
        EXPECT_EQ(panel.TextMatrix(5, col), "not known: no fracture pressure at the shoe") << col;
    PressureGradsShot(window, "pressure-gradients-no-shoe-fracture.png");
}

TEST_F(CPressureGradsPanelTest, KeysAndTheMenuActOnTheFocusedTable) {
    CPressureGrads window(doc);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    GridModel& pore = *window.PoreGrid()->Model();
    GridModel& frac = *window.FracGrid()->Model();
    const std::vector<std::string> seats = SeatTexts(window);
    ASSERT_GE(window.SeatGrid()->Model()->Rows(), 2) << "a seat proposed";
    ASSERT_DOUBLE_EQ(window.Chart()->Settings().series[0].y[3], -11500.0);

    // Rows selected in both tables, the pore table focused: Delete removes
    // the pore row only, redraws the chart and leaves the seats.
    frac.Select(1, 1, 2, 4);
    window.PoreGrid()->setFocus();
    pore.Select(3, 1, 3, 5);
    ui.ExpectMessage("Delete selected rows ?", IDYES);
    QTest::keyClick(window.PoreGrid(), Qt::Key_Delete);
    EXPECT_EQ(pore.Rows(), 4);
    EXPECT_EQ(frac.Rows(), 5) << "the fracture rows stay";
    EXPECT_EQ(window.Chart()->Settings().series[0].y[3], kChartMissingValue) << "the chart redrawn";
    EXPECT_EQ(SeatTexts(window), seats);
    EXPECT_EQ(window.State().m_nSaved, 0);

    // Backspace over some columns empties them.
    pore.Select(2, 4, 2, 4);
    QTest::keyClick(window.PoreGrid(), Qt::Key_Backspace);
    if (window.PoreGrid()->IsEditing())
        QTest::keyClick(window.PoreGrid()->TextEditor(), Qt::Key_Escape);
    EXPECT_EQ(pore.TextMatrix(2, 4), "");
    EXPECT_EQ(pore.TextMatrix(2, 3), "") << "its pressure with it";
    EXPECT_EQ(pore.Rows(), 4);

    // "YES" picked in the permeable zone is kept as the word.
    PickItem(window.PoreGrid(), 1, 5, 1);
    EXPECT_EQ(pore.TextMatrix(1, 5), "YES");

    // The pop-up menu: over the fracture table it inserts there; elsewhere none.
    frac.Select(2, 1);
    const QStringList items = RightClickMenu(window.FracGrid()->viewport(), "Insert Before");
    EXPECT_EQ(items, (QStringList{"Insert Before", "Insert After", "Delete", "Copy Ctrl+C", "Paste Ctrl+v"}));
    EXPECT_EQ(frac.Rows(), 6);
    EXPECT_EQ(frac.TextMatrix(2, 1), "");
    EXPECT_TRUE(RightClickMenu(window.SeatGrid()->viewport(), "Delete").isEmpty());
    EXPECT_EQ(window.State().m_bPoreGridActive + window.State().m_bFracGridActive, 0);
    EXPECT_EQ(frac.Rows(), 6);
    window.CancelButton()->click();
}

// Clicks "KT Sensitivity" and keeps what the chart window it opens draws
// (and its class name), with a picture of it.
ChartSettings DrawKtSensitivity(CPressureGrads& window, const char* shot, QString* shownTitle = nullptr) {
    InstallResultsChartViewer();
    ChartSettings drawn;
    {
        ScriptedModals chart([&](QDialog& dialog) {
            if (shownTitle)
                *shownTitle = dialog.metaObject()->className();
            if (auto* widget = dialog.findChild<ChartWidget*>())
                drawn = widget->Settings();
            PressureGradsShot(dialog, shot);
            return static_cast<int>(QDialog::Rejected);
        });
        QTest::mouseClick(window.KtSensitivityButton(), Qt::LeftButton);
    }
    SetResultsChartViewer({});
    return drawn;
}

TEST_F(CPressureGradsPanelTest, KtSensitivityWithoutSurveysWritesTheFileAndSetsItsChart) {
    ScratchFolder folder;
    doc.m_strKtFile = folder.File("KT0.txt");
    doc.m_surveysPage.m_wellPlan.clear();
    doc.m_pressureGradients.m_strMudWeight = "10";
    doc.m_pressureGradients.m_bManualDepths = 1;
    doc.m_pressureGradients.m_strKtDepthTable = "5000|5000|0|8|14|0$10000|10000|0|9|15|0#";
    CPressureGrads window(doc);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The chart window opens on the file.
    QString shownTitle;
    const ChartSettings drawn = DrawKtSensitivity(window, "kt-sensitivity.png", &shownTitle);
    EXPECT_EQ(shownTitle, "CChartResults2");
    EXPECT_EQ(drawn.series.size(), 6u);
    EXPECT_TRUE(drawn.yAxis.inverted) << "depth downward";
    if (!drawn.series.empty()) {
        EXPECT_EQ(drawn.series[0].name, "KT @ MW 9.000(ppg)");
    }
    const TextRows file = ReadTabbedTextFile(doc.m_strKtFile);
    ASSERT_EQ(file.size(), 100u) << "99 depths below the shoe";
    EXPECT_EQ(file[0][0], "MD (ft)");
    EXPECT_EQ(file[0][1], "KT @ MW 9.000(ppg)");
    EXPECT_EQ(file[0][6], "Kick Tolerance");
    EXPECT_EQ(file[1][0], "5100.00");
    // MW 10 at 10,000 ft: 361.650 bbl at the bottom, 361.650 x 3,647.696 /
    // (0.052 x 10.5 x 10,000 + 14.696) (absolute pressures) = 240.961
    // circulated below the shoe, the smaller.
    EXPECT_EQ(file[50][3], "240.961") << "MW 10 at 10,000 ft";
    const ChartFormat& record = doc.m_chartFormats[30];
    // The fixture's pore rises to 12.0 ppg at 11,500 ft: past the lightest
    // mud (9.0 ppg) plus the 0.5 typed from the 10,300 ft row.
    EXPECT_EQ(record.m_strTitle, "Kick Tolerance Sensitivity Analysis - Kick Intensity 0.500(ppg) (pore pressure "
                                 "sets the kick intensity from 10300.00 ft MD)");
    EXPECT_EQ(window.State().m_nSaved, 1) << "a chart is no change of the window";
    window.CancelButton()->click();
}

TEST_F(CPressureGradsPanelTest, KtSensitivityOfAWeakShoeDrawsNoPointForItsWords) {
    // A shoe at 5,000 ft that fractures at 10.6 ppg, the kick at 10,000 ft
    // (vertical): at MW 9.0, MAASP = 1.6 x 0.0519 x 5,000 = 415.2 psi
    // carries the 259.5 psi of a 0.5 ppg kick; from MW 10.0 on (MAASP 155.7
    // psi) it does not: "no kick tolerance: the shoe breaks down first" in
    // the file, and no point, negative or otherwise, on the chart.
    ScratchFolder folder;
    doc.m_strKtFile = folder.File("KT0.txt");
    doc.m_surveysPage.m_wellPlan.clear();
    doc.m_pressureGradients.m_strMudWeight = "10";
    doc.m_pressureGradients.m_bManualDepths = 1;
    doc.m_pressureGradients.m_strKtDepthTable = "5000|5000|0|8|10.6|0$10000|10000|0|9|15|0#";
    CPressureGrads window(doc);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.WellControlGrid()->Model()->TextMatrix(5, 0), "no kick tolerance: the shoe breaks down first");
    const ChartSettings drawn = DrawKtSensitivity(window, "kt-sensitivity-weak-shoe.png");
    const TextRows file = ReadTabbedTextFile(doc.m_strKtFile);
    ASSERT_EQ(file.size(), 100u);
    ASSERT_EQ(file[50][0], "10000.00");
    EXPECT_EQ(file[50][3], "no kick tolerance: the shoe breaks down first");
    ASSERT_EQ(drawn.series.size(), 6u);
    // The five mud weights' series: a point only where the file has a volume.
    for (size_t s = 0; s < 5; ++s) {
        SCOPED_TRACE(drawn.series[s].name);
        for (size_t i = 0; i < drawn.series[s].x.size(); ++i) {
            const double x = drawn.series[s].x[i];
            EXPECT_TRUE(x == kChartMissingValue || x > 0.0) << i << " " << x;
        }
    }
    // At 10,000 ft: MW 9.0 a volume (H = (415.2 - 259.5) / 0.3571 = 436.0
    // ft, 0.19 x 436.0 x 2,765.40 / (0.052 x 9.5 x 10,000 + 14.696) =
    // 46.24 bbl, Boyle's law on absolute pressures from the kick pressure),
    // MW 10.0 none.
    // (The depth axis points down: the chart holds depths negated.)
    size_t at10000 = 0;
    for (size_t i = 0; i < drawn.series[0].y.size(); ++i)
        if (std::fabs(drawn.series[0].y[i]) == 10000.0)
            at10000 = i;
    ASSERT_GT(at10000, 0u);
    EXPECT_NEAR(drawn.series[0].x[at10000], 46.24, 0.01);
    EXPECT_EQ(drawn.series[2].x[at10000], kChartMissingValue);
    window.CancelButton()->click();
}

TEST_F(CPressureGradsPanelTest, AnotherListingMovesTablesAndPanelButNotTheSeats) {
    doc.m_pressureGradients.m_strMudWeight = "10";
    // Actual surveys: 60 degrees from the surface to MD 24,000 ft.
    const SurveyTableRow headings{"", "MD", "Inc", "Azi", "TVD", "N", "E"};
    doc.m_surveysPage.m_actualSurveys = {headings, {"1", "0", "60", "0", "0", "0", "0"},
                                         {"2", "24000", "60", "0", "12000", "20784.61", "0"}};
    CPressureGrads window(doc);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const std::vector<std::string> seats = SeatTexts(window);
    EXPECT_EQ(window.WellControlGrid()->Model()->TextMatrix(3, 0), "1038.00");
    window.SurveyCombo()->setCurrentIndex(0);
    emit window.SurveyCombo()->activated(0);
    EXPECT_EQ(window.PoreGrid()->Model()->TextMatrix(1, 2), "2500.00");
    EXPECT_EQ(window.KtDepthGrid()->Model()->TextMatrix(1, 2), "2500.00");
    EXPECT_EQ(window.WellControlGrid()->Model()->TextMatrix(3, 0), "519.00");
    EXPECT_EQ(SeatTexts(window), seats);
    window.CancelButton()->click();
}

// An offshore well: water 1,500 ft and air gap 80 ft, the tables typed from
// the mudline, 1,580 ft; trip margin 0.3, kick margin 0.5. Top down the
// graphical method gives four sections from the mudline (worked by hand in
// the casing-seat tests): 2,599.49 ft at 8.70 ppg, 6,900.91 at 9.56,
// 10,970.24 at 12.31 and 14,000 at 14.30. The same tables typed in m and sg
// give 785.48 m at 1.04, 2,092.36 at 1.14, 3,335.57 at 1.47 and 4,267.20 at
// 1.71. Typed onshore (no water depth) they start at their first rows too.
TEST_F(CPressureGradsTest, OffshoreSeatsStartAtTheMudline) {
    struct Case {
        const char* name;
        int lengthUnit, mudWeightUnit;
        const char* poreTable;
        const char* fracTable;
        const char* trip;
        const char* kick;
        const char* waterDepth;
        const char* airGap;
        std::vector<std::string> seats; // TVD and MW of each row
        const char* shot;
    };
    const Case cases[] = {
        {"field", 1, 1,
         "|1580||8.12|NO$|3000||8.51|NO$|6000||8.73|NO$|9000||10.5|NO$|12000||12.8|NO$|14000||14.0|NO$||||#",
         "|1580||9.2$|3000||10.4$|6000||12.3$|9000||14.0$|12000||15.6$|14000||16.3$|||#", "0.3", "0.5", "1500", "80",
         // Each mud shown rounded up (9.5615 shows 9.57, 12.3105 12.32).
         {"2599.49", "8.70", "6900.91", "9.57", "10970.24", "12.32", "14000.00", "14.30"},
         "pressure-gradients-offshore-field.png"},
        {"metric", 3, 2,
         "|481.584||0.973|NO$|914.4||1.020|NO$|1828.8||1.046|NO$|2743.2||1.258|NO$|3657.6||1.534|NO$|4267.2||1.678|"
         "NO$||||#",
         "|481.584||1.102$|914.4||1.246$|1828.8||1.474$|2743.2||1.678$|3657.6||1.869$|4267.2||1.953$|||#", "0.036",
         "0.060", "457.2", "24.384", {"785.48", "1.05", "2092.36", "1.15", "3335.57", "1.48", "4267.20", "1.72"},
         "pressure-gradients-offshore-metric.png"},
    };
    for (const Case& c : cases) {
        doc.m_nLengthUnit = c.lengthUnit;
        doc.m_nMudWeightUnit = c.mudWeightUnit;
        // A vertical plan to TD, the tables' deepest depth (the last seat).
        const SurveyTableRow headings{"", "MD", "Inc", "Azi", "TVD", "N", "E"};
        const std::string td = c.seats[c.seats.size() - 2];
        doc.m_surveysPage.m_wellPlan = {headings, {"1", "0", "0", "0", "0", "0", "0"}, {"2", td, "0", "0", td, "0", "0"}};
        PressureGradientData& g = doc.m_pressureGradients;
        g.m_nSurveyListing = 1;
        g.m_nCasingSeatAnalysis = 1;
        g.m_bChartByMd = 0; // the seats are sought on the TVDs typed
        g.m_strTripMargin = c.trip;
        g.m_strKickTolerance = c.kick;
        g.m_strWaterDepth = c.waterDepth;
        g.m_strAirGap = c.airGap;
        g.m_strPoreTable = c.poreTable;
        g.m_strFracTable = c.fracTable;
        CPressureGrads window(doc);
        window.resize(1280, 800);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const GridModel& seats = *window.SeatGrid()->Model();
        std::vector<std::string> shown;
        for (int r = 1; r < seats.Rows(); ++r)
            shown.insert(shown.end(), {seats.TextMatrix(r, 2), seats.TextMatrix(r, 3)});
        EXPECT_EQ(shown, c.seats) << c.name;
        EXPECT_TRUE(window.SeatNote()->isHidden()) << c.name;
        const ChartSettings chart = window.Chart()->Settings();
        ASSERT_EQ(chart.series.size(), 5u) << c.name;
        EXPECT_NEAR(chart.series[4].y.front(), -CAtof(c.waterDepth) - CAtof(c.airGap), 1e-9)
            << c.name << ": the staircase starts at the mudline";
        PressureGradsShot(window, c.shot);

        // Typing the water depth away, the tables still start below the rig
        // floor: the same seats.
        RetypeEdit(window.WellControlEditField(WellControlEdit::WaterDepth), "0");
        std::vector<std::string> onshore;
        for (int r = 1; r < seats.Rows(); ++r)
            onshore.insert(onshore.end(), {seats.TextMatrix(r, 2), seats.TextMatrix(r, 3)});
        EXPECT_EQ(onshore, c.seats) << c.name;
        // A water depth below the tables' deepest row leaves nothing to
        // drill, and the window says so.
        RetypeEdit(window.WellControlEditField(WellControlEdit::WaterDepth), "20000");
        EXPECT_FALSE(window.SeatNote()->isHidden()) << c.name;
        EXPECT_EQ(seats.Rows(), 1) << c.name << ": headings only";
        window.CancelButton()->click();
    }
}

TEST_F(CPressureGradsTest, APrognosisRowBelowTheWellIsKeptAndExplainedUnderTheTables) {
    // The offshore prognosis typed by TVD: the 8,500 ft rows lie below the
    // well's 8,000 ft, keep their place without an MD, and the window says
    // why under the tables; the panel reads the shoe's fracture (14.90 ppg)
    // and TD's pore pressure (10.60 ppg) by TVD.
    ProjectDocument project;
    FillOffshorePrognosisProject(project);
    project.m_bProjectSaved = 1;
    CPressureGrads window(project);
    ShowAtFullSize(window);
    ASSERT_NE(window.DepthNote(), nullptr);
    EXPECT_TRUE(window.DepthNote()->isVisible());
    EXPECT_EQ(window.DepthNote()->text().toStdString().rfind("Pore row 3 at 8500.00 ft TVD lies below the well's "
                                                            "deepest TVD, 8000.00 ft: it has no MD",
                                                            0),
              0u);
    EXPECT_EQ(window.KtDepthGrid()->Model()->TextMatrix(1, 5), "14.90");
    EXPECT_EQ(window.KtDepthGrid()->Model()->TextMatrix(2, 4), "10.60");
    PressureGradsShot(window, "pressure-gradients-prognosis-by-tvd.png");
    // Without a row below the well that note is gone; the tables now stop
    // at 6,000 ft, above the open hole, and the note names where instead.
    project.m_pressureGradients.m_strPoreTable = "|2000||8.700|NO$|6000||9.000|NO$||||#";
    project.m_pressureGradients.m_strFracTable = "|2000||12.500$|6000||14.000$|||#";
    CPressureGrads shallow(project);
    shallow.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shallow));
    const std::string note = shallow.DepthNote()->text().toStdString();
    EXPECT_EQ(note.find("lies below the well's deepest TVD"), std::string::npos) << note;
    EXPECT_NE(note.find("table ends at 6000.00 ft TVD, above the open hole's TVD"), std::string::npos) << note;
    EXPECT_TRUE(shallow.DepthNote()->isVisible());
}

TEST_F(CPressureGradsTest, AStepAtTheShoeIsDrawnSaidAndReadOnTheOpenHolesSide) {
    // Casing to 8,000 ft on the vertical plan, fracture 15.5 and then 14.2
    // ppg typed there (a leak-off below the shoe), 11.0 ppg mud: the panel
    // reads 14.20 ppg at the shoe, MAASP (14.2 - 11.0) x 0.0519 x 8,000 =
    // 1,328.64 psi (the cased side gave 1,868.40); in metric 1,701.54
    // kg/m3 and 9,160.65 kPa. The note under the tables says how the step
    // is read.
    const struct {
        const char* name;
        int lengthUnit, mudWeightUnit, pressureUnit;
        double perFoot, perPpg, perPsi;
        const char* shot;
    } cases[] = {
        {"field", 1, 1, 1, 1.0, 1.0, 1.0, "pressure-gradients-step-field.png"},
        {"metric", 3, 5, 3, 0.3048, 1000.0 / 8.3454, 6.894757293168, "pressure-gradients-step-metric.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectDocument project;
        project.m_surveysPage.m_wellPlan = doc.m_surveysPage.m_wellPlan;
        for (std::vector<std::string>& station : project.m_surveysPage.m_wellPlan)
            for (int col : {1, 4})
                if (station.size() > 4 && !station[col].empty() && station[col] != "MD" && station[col] != "TVD")
                    station[col] = FormatFixed(CAtof(station[col]) * c.perFoot, 4);
        project.m_nLengthUnit = c.lengthUnit;
        project.m_nMudWeightUnit = c.mudWeightUnit;
        project.m_nPressureUnit = c.pressureUnit;
        PressureGradientData& g = project.m_pressureGradients;
        g.m_nSurveyListing = 1;
        g.m_bDepthByMd = 1;
        const auto row = [&](double ft, double ppg, const char* end) {
            return FormatFixed(ft * c.perFoot, 4) + "|||" + FormatFixed(ppg * c.perPpg, 4) + end;
        };
        g.m_strFracTable = row(2000, 13.0, "$") + row(8000, 15.5, "$") + row(8000, 14.2, "$") + row(12000, 16.0, "$") +
                           "|||#";
        g.m_strPoreTable = row(2000, 9.0, "|NO$") + row(12000, 10.8, "|NO$") + "||||#";
        DescribeWellForWellControl(project, FormatFixed(8000 * c.perFoot, 4).c_str(), "8.681",
                                   FormatFixed(10000 * c.perFoot, 4).c_str(), "8.500",
                                   FormatFixed(11.0 * c.perPpg, 4).c_str());
        project.m_bProjectSaved = 1;
        CPressureGrads window(project);
        ShowAtFullSize(window);
        EXPECT_EQ(window.KtDepthGrid()->Model()->TextMatrix(1, 5), FormatFixedDown(14.2 * c.perPpg, 2));
        const double maasp = 3.2 * 0.0519 * 8000.0 * c.perPsi;
        EXPECT_NEAR(CAtof(window.WellControlGrid()->Model()->TextMatrix(3, 0)), maasp, 0.01);
        ASSERT_NE(window.DepthNote(), nullptr);
        EXPECT_TRUE(window.DepthNote()->isVisible());
        EXPECT_EQ(window.DepthNote()->text().toStdString().rfind("Fracture step at ", 0), 0u);
        PressureGradsShot(window, c.shot);
    }
}


TEST_F(CPressureGradsPanelTest, AKickTheOpenHolesPoreRaisesIsSaidUnderTheTables) {
    // The fixture's open hole at 10,000 ft has pore 9.0 ppg: with 8.0 ppg
    // mud it stands 1.0 ppg above the mud plus nothing and 0.5 ppg above the
    // mud plus the 0.5 typed, so every kick of the panel takes 1.0 ppg and
    // the note under the tables names the depth; the kick pressure is the
    // formation's, 0.052 x 9.0 x 10,000 = 4,680.00 psi. With 10 ppg mud
    // above the pore nothing is raised and the note is gone.
    CPressureGrads window(doc);
    ShowAtFullSize(window);
    RetypeEdit(window.WellControlEditField(WellControlEdit::MudWeight), "8");
    const GridModel& panel = *window.WellControlGrid()->Model();
    EXPECT_EQ(panel.TextMatrix(3, 3), "4680.00");
    ASSERT_NE(window.DepthNote(), nullptr);
    EXPECT_TRUE(window.DepthNote()->isVisible());
    EXPECT_NE(window.DepthNote()->text().toStdString().find(
                  "Pore pressure 9.00 ppg at 10000.00 ft MD stands 1.00 ppg above the 8.00 ppg mud"),
              std::string::npos)
        << window.DepthNote()->text().toStdString();
    PressureGradsShot(window, "pressure-gradients-kick-note.png");
    RetypeEdit(window.WellControlEditField(WellControlEdit::MudWeight), "10");
    EXPECT_FALSE(window.DepthNote()->isVisible());
}

// The panel works its annular capacity from the well: 8 1/2 in hole round
// the 6 3/4 in motor is pi / 4 (8.5^2 - 6.75^2) = 20.960 in^2, 0.025925
// bbl/ft (shown 0.0259) or 0.013523 m3/m (0.0135). A capacity the engineer
// types over it is his: the note under the tables says it is not the
// well's and names the well's, and it stays through Save & Exit and the
// window opened again.
TEST_F(CPressureGradsTest, ATypedAnnularCapacityThatIsNotTheWellsIsKeptAndNamed) {
    const struct {
        int length, mudWeight, pressure, volume;
        const char *worked, *typed, *note, *picture;
    } cases[] = {
        {1, 1, 1, 1, "0.0259", "0.0500",
         "The annular capacity typed, 0.0500 bbls/ft, is not this well's, 0.0259 bbls/ft",
         "pressure-gradients-typed-capacity.png"},
        {3, 2, 2, 2, "0.0135", "0.0300", "The annular capacity typed, 0.0300 m^3/m, is not this well's, 0.0135 m^3/m",
         "pressure-gradients-typed-capacity-metric.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        ProjectDocument well;
        DescribeWellInUnits(well, c.length, c.mudWeight, c.pressure, c.volume);
        well.m_pressureGradients.m_nSurveyListing = 1;
        {
            CPressureGrads window(well);
            ShowAtFullSize(window);
            const GridModel& panel = *window.WellControlGrid()->Model();
            EXPECT_EQ(panel.TextMatrix(1, 4), c.worked);
            EXPECT_EQ(window.DepthNote()->text().toStdString().find("annular capacity typed"), std::string::npos);
            TypeCell(window.WellControlGrid(), 1, 4, c.typed);
            EXPECT_EQ(panel.TextMatrix(1, 4), c.typed);
            EXPECT_TRUE(window.DepthNote()->isVisible());
            EXPECT_NE(window.DepthNote()->text().toStdString().find(c.note), std::string::npos)
                << window.DepthNote()->text().toStdString();
            PressureGradsShot(window, c.picture);
            window.SaveButton()->click();
        }
        CPressureGrads reopened(well);
        ShowAtFullSize(reopened);
        EXPECT_EQ(reopened.WellControlGrid()->Model()->TextMatrix(1, 4), c.typed);
        EXPECT_NE(reopened.DepthNote()->text().toStdString().find(c.note), std::string::npos);
    }
}

} // namespace
