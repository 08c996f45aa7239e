/*
 * Drives the engineering page through real key and mouse events and checks both the text it shows
 * and the ProjectDocument behind it. The fixture gives each test a fresh document, a page bound to
 * it and a scripted user interface that stands in for message boxes and the clipboard. Typing goes
 * through TypeField for line edits and TypeCell for grid cells; results are read back with Shown,
 * Column or straight from the document. Tests that write to the document directly do so before the
 * input that should pick the value up, or call RefreshFromDocument afterwards.
 */
#include "input/gui/CMainDlg_Tab3.h"

#include "document/DrillStringPageData.h"
#include "document/EngineeringPageData.h"
#include "document/ProjectDocument.h"
#include "document/SurveysPageData.h"
#include "input/UnitCommands.h"
#include "platform/grid/gui/GridWidget.h"
#include "platform/ui/ScriptedUserInterface.h"
#include "tests/input/gui/PageTyping.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using F = EngineeringField;
using C = EngineeringCheck;

class EngineeringPageWindowTest : public ::testing::Test {
protected:
    // The destructor body runs before the members are destroyed, so the scripted interface can
    // still be asked here whether its script was used up.
    ~EngineeringPageWindowTest() override { ui.VerifyAllUsed(); }

    ScriptedUserInterface ui{[](const std::string& what) { ADD_FAILURE() << what; }};
    ProjectDocument doc;
    // Built from doc, so it must stay declared after it: members are constructed in this order and
    // destroyed in reverse.
    CMainDlg_Tab3 page{doc};
    EngineeringPageData& data = doc.m_engineeringPage;

    void SetUp() override {
        // Starts as saved, so that a 0 found later proves that the input marked the project as
        // changed.
        doc.m_bProjectSaved = 1;
        page.resize(1280, 700);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    }
    // Replaces the whole text and commits it with Return. The assertion leaves just this helper,
    // so after a disabled field the calling test still runs on.
    void TypeField(EngineeringField field, const QString& text) {
        QLineEdit* edit = page.FieldEdit(field);
        ASSERT_TRUE(edit->isEnabled());
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    QString Shown(EngineeringField field) const { return page.FieldEdit(field)->text(); }
    // A click on the box of a check box.
    void Click(QAbstractButton* button) {
        // Without a position QTest clicks the centre, which on a check box stretched wider than
        // its caption can miss the clickable part.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    QStringList Column(SensitivityGrid which, int col) const {
        QStringList texts;
        const GridModel* grid = page.SensitivityGridWidget(which)->Model();
        // Row 0 is the heading, so it is left out of the list.
        for (int row = 1; row < grid->Rows(); ++row)
            texts << QString::fromStdString(grid->TextMatrix(row, col));
        return texts;
    }
};

TEST_F(EngineeringPageWindowTest, FlowRatesStepAutomaticallyAndTurnIntoAManualList) {
    GridWidget* flow = page.SensitivityGridWidget(SensitivityGrid::FlowRate);
    flow->setFocus();
    TypeCell(flow, 3, 1, "400");
    // The typed rate is the middle of five, at 50, 75, 100, 125 and 150 percent: 400 gives 200,
    // 300, 400, 500 and 600.
    EXPECT_EQ(Column(SensitivityGrid::FlowRate, 1), QStringList({"200.00", "300.00", "400.00", "500.00", "600.00"}));
    EXPECT_EQ(doc.m_bProjectSaved, 0);
    flow->Model()->Select(2, 1);
    QTest::keyClicks(flow, "7");
    EXPECT_FALSE(flow->IsEditing()) << "a stepped row takes no typing";

    Click(page.Check(C::ManualFlowIncrement));
    // The manual list starts with the middle rate and one empty row for the next entry. Filling
    // that row adds another, which is why 520 can be typed in row 3.
    EXPECT_EQ(Column(SensitivityGrid::FlowRate, 1), QStringList({"400.00", ""}));
    flow->setFocus();
    TypeCell(flow, 2, 1, "450");
    TypeCell(flow, 3, 1, "520");
    EXPECT_EQ(Column(SensitivityGrid::FlowRate, 1), QStringList({"400.00", "450.00", "520.00", ""}));
    flow->Model()->Select(1, 1);
    // Backspace removes the whole row 1; the rows below move up and column 0 is numbered again.
    QTest::keyClick(flow, Qt::Key_Backspace);
    EXPECT_EQ(Column(SensitivityGrid::FlowRate, 1), QStringList({"450.00", "520.00", ""}));
    EXPECT_EQ(flow->Model()->TextMatrix(3, 0), "3");

    Click(page.Check(C::ManualFlowIncrement));
    EXPECT_FALSE(page.Check(C::ManualFlowIncrement)->isChecked());
    // Back in automatic mode the first rate of the list, 450, becomes the middle one: 0.5 x 450 =
    // 225 up to 1.5 x 450 = 675.
    EXPECT_EQ(Column(SensitivityGrid::FlowRate, 1), QStringList({"225.00", "337.50", "450.00", "562.50", "675.00"}));
}

TEST_F(EngineeringPageWindowTest, FieldsShowTheirTestedTexts) {
    TypeField(F::EcdAdjust, "abc");
    EXPECT_EQ(Shown(F::EcdAdjust), "0.0") << "what it held before";
    // A decimal comma is accepted and shown as a point, and this field keeps its sign, unlike the
    // HydRop field below.
    TypeField(F::EcdAdjust, "-0,2");
    EXPECT_EQ(Shown(F::EcdAdjust), "-0.2");
    TypeField(F::HydRop, "-40");
    EXPECT_EQ(Shown(F::HydRop), "0.0");
    TypeField(F::HydCalcDepth, "9000");
    TypeField(F::TndCalcDepth, "12000");
    // Text with a trailing letter is refused as a whole; the field returns to 12000 and the other
    // depth stays untouched.
    TypeField(F::TndCalcDepth, "12000x");
    EXPECT_EQ(Shown(F::TndCalcDepth), "12000");
    EXPECT_EQ(Shown(F::HydCalcDepth), "9000");
    EXPECT_EQ(doc.m_bProjectSaved, 0);

    // The bit torque follows the WOB over the smallest hole ID (8.5 in).
    GridModel& geometry = doc.m_drillStringPage.m_wellGeometryGrid;
    // A heading and three rows, the last left empty: it must not count as a hole of zero size.
    geometry.SetRows(4);
    geometry.SetTextMatrix(1, kGeometryColId, "12.415");
    geometry.SetTextMatrix(2, kGeometryColId, "8.5");
    TypeField(F::WobRotating, "20");
    EXPECT_EQ(Shown(F::BitTorque), "3.54");
    // With their check boxes off, the sliding WOB and the two block weights below follow the value
    // typed in the governing field.
    EXPECT_EQ(Shown(F::WobSlide), "20");
    TypeField(F::BlockWeight, "45");
    EXPECT_EQ(Shown(F::PickUpWeight), "45");
    EXPECT_EQ(Shown(F::SlackOffWeight), "45");
}

TEST_F(EngineeringPageWindowTest, CheckBoxesEnableTheirEdits) {
    const std::vector<std::pair<EngineeringCheck, EngineeringField>> governed{
        {C::UserSurgeSwabDepth, F::SurgeSwabDepth}, {C::UseWobSlide, F::WobSlide},
        {C::MeasuredPickUp, F::PickUpWeight},       {C::MeasuredSlackOff, F::SlackOffWeight},
        {C::ManualBitTorque, F::BitTorque},         {C::UserSideForceLength, F::SideForceLength},
        {C::OptimiseStandoff, F::StandoffValue}};
    QComboBox* reference = page.ChoiceCombo(EngineeringChoice::SurgeSwabRef);
    for (const auto& [check, field] : governed) {
        SCOPED_TRACE(static_cast<int>(check));
        EXPECT_FALSE(page.FieldEdit(field)->isEnabled());
        Click(page.Check(check));
        EXPECT_TRUE(page.Check(check)->isChecked());
        EXPECT_TRUE(page.FieldEdit(field)->isEnabled());
        // The reference choice works the other way round: it is disabled while the user depth is
        // ticked and enabled for the other boxes.
        EXPECT_EQ(reference->isEnabled(), check != C::UserSurgeSwabDepth);
        // Unticking puts the page back as it was, so the next pair starts from the same state.
        Click(page.Check(check));
        EXPECT_FALSE(page.FieldEdit(field)->isEnabled());
    }
    // The box has to be ticked first, because TypeField asserts that the edit is enabled.
    Click(page.Check(C::OptimiseStandoff));
    TypeField(F::StandoffValue, "x");
    EXPECT_EQ(Shown(F::StandoffValue), "85.00");
    Click(page.Check(C::ManualBitTorque));
    TypeField(F::BitTorque, "6.5");
    EXPECT_EQ(data.m_strBitTorque, "6.5");
}

TEST_F(EngineeringPageWindowTest, DepthButtonsAndChoicesReachTheDocument) {
    GridModel& geometry = doc.m_drillStringPage.m_wellGeometryGrid;
    geometry.SetRows(4);
    geometry.SetTextMatrix(1, kGeometryColMd, "4500");
    geometry.SetTextMatrix(2, kGeometryColMd, "9500");
    // The last row is empty, so the depth comes from row 2, the deepest filled one, and goes to
    // both calculation depths.
    QTest::mouseClick(page.Button("Last Geo Depth"), Qt::LeftButton);
    EXPECT_EQ(Shown(F::HydCalcDepth), "9500.00");
    EXPECT_EQ(Shown(F::TndCalcDepth), "9500.00");

    SurveyTable plan(1, SurveyTableRow(40));
    plan.push_back(SurveyTableRow(40));
    // Cell 1 of the last survey row holds the measured depth that the button is to fetch.
    plan.back()[1] = "10250.00";
    doc.m_surveysPage.m_wellPlan = plan;
    QComboBox* selection = page.ChoiceCombo(EngineeringChoice::SurveySelection);
    selection->setFocus();
    // A key press makes the combo box emit activated as a user's choice does; setCurrentIndex
    // alone would not.
    QTest::keyClick(selection, Qt::Key_Down); // "Well Plan"
    EXPECT_EQ(data.m_surveySelectionCombo, 1);
    QTest::mouseClick(page.Button("Last Svy Depth"), Qt::LeftButton);
    EXPECT_EQ(Shown(F::TndCalcDepth), "10250.00");
}

TEST_F(EngineeringPageWindowTest, UnitPresetsRewriteTheLabelsShown) {
    // The command changes the document alone, so the page has to be refreshed before its labels
    // are read.
    OnUnitsSetSi(doc);
    page.RefreshFromDocument();
    // Labels are looked up by their API caption even while they show the SI one, and the shown
    // text can differ by more than the unit, as the next line shows.
    EXPECT_EQ(page.UnitLabel("SW Den (ppg)")->text(), "SW Den (sg)");
    EXPECT_EQ(page.UnitLabel("T&D Calc Depth (ft)")->text(), "Calc Depth(m)");
    EXPECT_EQ(page.Check(C::MeasuredPickUp)->text(), "Block PU (Tons)");
    EXPECT_EQ(Shown(F::SeaWaterDensity), "1.02");
    EXPECT_EQ(Shown(F::SideForceLength), "30");
    OnUnitsSetApi(doc);
    page.RefreshFromDocument();
    EXPECT_EQ(page.UnitLabel("Surface Pressure Loss (psi)")->text(), "Surface Pressure Loss (psi)");
    EXPECT_EQ(page.Check(C::ManualBitTorque)->text(), "Est Bit Torque (kftlbs)");
}

TEST_F(EngineeringPageWindowTest, DrillersTablesCopyAndTakeNoTyping) {
    // The table takes no typing, so its content is put straight into the model.
    data.m_hookloadGrid.SetRows(3);
    data.m_hookloadGrid.SetTextMatrix(1, 1, "215.3");
    GridWidget* hookload = page.HookloadGrid();
    hookload->Model()->Select(1, 1);
    hookload->setFocus();
    QTest::keyClick(hookload, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ui.GetClipboardText(), "215.3");
    QTest::keyClicks(hookload, "9");
    EXPECT_FALSE(hookload->IsEditing());
    EXPECT_EQ(data.m_hookloadGrid.TextMatrix(1, 1), "215.3");
}

} // namespace
