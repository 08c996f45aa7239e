// The engineering parameters and drilling data pages in the main window's
// tabs: an opened project that ticks every check and keeps manual lists shows
// exactly that, and File > New shows the pages as at start-up.
#include "app/MainMenuLayout.h"
#include "app/gui/CMainTabCtrl.h"
#include "app/gui/CZevuzaZadodazorirDlg.h"
#include "document/DrillingDataPageData.h"
#include "document/EngineeringPageData.h"
#include "document/ProjectDocument.h"
#include "input/DrillingDataPageRules.h"
#include "input/EngineeringPageRules.h"
#include "input/gui/CMainDlg_Tab3.h"
#include "input/gui/CMainDlg_Tab4.h"
#include "platform/grid/gui/GridWidget.h"
#include "project/ProjectFile.h"
#include "tests/project/TypedWell.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <QAction>
#include <QByteArray>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using C = EngineeringCheck;
using F = EngineeringField;

// The checks this test follows through a whole cycle: they are ticked in a document without a
// window, saved, expected ticked once the main window has opened that file, and expected clear
// after File > New. One list serves all three steps, so a check added here is covered throughout.
constexpr C kEveryCheck[] = {C::UserSurgeSwabDepth, C::ManualFlowIncrement, C::ManualTripIncrement,
                             C::ManualFfIncrement,  C::UseWobSlide,         C::MeasuredPickUp,
                             C::MeasuredSlackOff,   C::ManualBitTorque,     C::UserSideForceLength,
                             C::OptimiseStandoff};

// The small well with every check of the engineering page ticked, manual
// lists and typed values, and 60 rows of drilling data.
void TypeEngineeringAndDrillingData(ProjectDocument& doc, ScriptedUserInterface& ui) {
    // Works on the document through the page's rules, with no widgets, so the project can be
    // prepared before there is a main window.
    EngineeringPageRules rules(doc);
    // Enters a value in the order of a typed edit: select the cell, store the text, then let the
    // rules act on the list. The increments come last because they are applied for a cell that
    // already holds its new value.
    const auto type = [&](SensitivityGrid which, int row, int col, const std::string& text) {
        rules.Grid(which).Select(row, col);
        rules.Grid(which).SetTextMatrix(row, col, text);
        rules.ApplySensitivityIncrements(which, row, col);
    };
    // Entered while the manual checks are still off. The flow rate here is typed over with 800
    // once the lists are manual, and it is the 800 that the opened page must show.
    type(SensitivityGrid::FlowRate, 3, 1, "500");
    type(SensitivityGrid::FrictionFactor, 3, 1, "0.25");
    type(SensitivityGrid::FrictionFactor, 3, 2, "0.3");
    for (C check : kEveryCheck)
        rules.OnCheck(check, true);
    type(SensitivityGrid::FlowRate, 2, 1, "650");
    type(SensitivityGrid::FlowRate, 3, 1, "800");
    type(SensitivityGrid::TripSpeed, 1, 1, "90");
    type(SensitivityGrid::FrictionFactor, 2, 1, "0.2");
    type(SensitivityGrid::FrictionFactor, 2, 2, "0.35");
    // Typed after the checks are ticked: the edits for several of these, such as WobSlide and
    // BitTorque, are disabled while the checks are clear.
    const std::pair<F, const char*> fields[] = {
        {F::SurgeSwabDepth, "8000"}, {F::HydRop, "60"},         {F::HydRpm, "120"},
        {F::EcdAdjust, "-0.1"},      {F::SurfacePressLoss, "75"}, {F::HydCalcDepth, "12000"},
        {F::TndCalcDepth, "11500"},  {F::TndRpm, "100"},        {F::PipeSpeed, "90"},
        {F::WobRotating, "22"},      {F::WobSlide, "15"},        {F::Overpull, "100"},
        {F::BlockWeight, "45"},      {F::PickUpWeight, "48"},    {F::SlackOffWeight, "43"},
        {F::BitTorque, "6.5"},       {F::SideForceLength, "40"}, {F::CasingWearFactor, "2.5"},
        {F::TndRop, "25"},           {F::StandoffValue, "70"}};
    for (const auto& [field, text] : fields)
        rules.OnFieldChange(field, text);
    // Choices are stored by position: 2 must read "Herschel Bulkley" in the opened page's list,
    // and the survey choice must come back as index 1.
    rules.OnChoice(EngineeringChoice::HydraulicsModel, 2);
    rules.OnChoice(EngineeringChoice::SurgeSwabPipe, 1);
    rules.OnChoice(EngineeringChoice::SurveySelection, 1);

    std::string clip;
    for (int row = 0; row < 60; ++row)
        clip += (row ? "\n" : "") + std::to_string(9000 + 30 * row) + "\t" + std::to_string(18 + row % 5) +
                "\t650\t120\t12.5\t9.8\t3,150\t2,900\t10.9\t10.5\t18\t22\t62\t40\t31\t20\t7\t6\t45\t260\t230\t" +
                "210\t255\t228\t212\t" + (row % 10 == 0 ? "Connection, survey" : "");
    ui.SetClipboardText(clip);
    // The paste starts at the selected cell, so this puts the first line in row 1 and the depths
    // in column 1.
    doc.m_drillingDataPage.m_drillingDataGrid.Select(1, 1);
    DrillingDataPageRules(doc).PasteSelection();
}

// Holds a main window that SetUp prepares but does not start. The test names a project file in the
// document first and then calls OnInitDialog itself, since that call is what opens the file.
class EngineeringPagesInMainWindow : public ::testing::Test {
protected:
    TestUserInterface ui;
    ScratchFolder program, temp, wells;
    CZevuzaZadodazorirDlg window;

    void SetUp() override {
        // The catalogues are copied into a scratch program folder, so the window finds them there
        // and the shared fixtures stay untouched.
        for (const char* name : {"Def_Catalog.txt", "Def_Fluids.txt"})
            WriteWholeFile(program.File(name), ReadWholeFile(FixturePath(std::string("app/") + name)));
        window.m_doc.m_strProgramFolder = program.Path().string() + "/";
        window.m_doc.m_strTempFolder = temp.Path().string() + "/";
    }
    // Clicks the middle of the tab, counted from 0, so the page changes the way it does for the
    // engineer and not by setting an index.
    void ShowTab(int index) {
        QTabBar* bar = window.TabCtrl()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        QCoreApplication::processEvents();
    }
    // Does nothing unless ZZ_SCREENSHOT_DIR names a folder, so ordinary runs write no pictures.
    void Screenshot(const char* name) {
        if (const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR"); !folder.isEmpty()) {
            QCoreApplication::processEvents();
            window.grab().save(QString::fromUtf8(folder) + "/" + name);
        }
    }
};

TEST_F(EngineeringPagesInMainWindow, ShowAnOpenedProjectWithEveryCheckTickedAndANewOneAsAtStartUp) {
    auto typed = StartedDocument();
    TypeSmallWell(*typed);
    TypeEngineeringAndDrillingData(*typed, ui);
    typed->m_strProjectPath = wells.File("every check.peng");
    ASSERT_TRUE(SaveProjectFile(*typed));

    // Must be set before OnInitDialog, which reads it. The typed document and the window's share
    // nothing but this file.
    window.m_doc.m_strCommandLineFile = typed->m_strProjectPath;
    ASSERT_TRUE(window.OnInitDialog());
    window.resize(1280, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ShowTab(2);
    auto* page3 = dynamic_cast<CMainDlg_Tab3*>(window.TabCtrl()->Page(2));
    ASSERT_NE(page3, nullptr);
    ASSERT_TRUE(page3->isVisible());
    for (C check : kEveryCheck)
        EXPECT_TRUE(page3->Check(check)->isChecked()) << static_cast<int>(check);
    // These edits depend on a check: they are enabled now and must be disabled again once File >
    // New has cleared the checks.
    for (F field : {F::SurgeSwabDepth, F::WobSlide, F::PickUpWeight, F::SlackOffWeight, F::BitTorque,
                    F::SideForceLength, F::StandoffValue})
        EXPECT_TRUE(page3->FieldEdit(field)->isEnabled()) << static_cast<int>(field);
    EXPECT_FALSE(page3->ChoiceCombo(EngineeringChoice::SurgeSwabRef)->isEnabled());
    EXPECT_EQ(page3->ChoiceCombo(EngineeringChoice::HydraulicsModel)->currentText(), "Herschel Bulkley");
    EXPECT_EQ(page3->ChoiceCombo(EngineeringChoice::SurveySelection)->currentIndex(), 1);
    EXPECT_EQ(page3->FieldEdit(F::PickUpWeight)->text(), "48");
    EXPECT_EQ(page3->FieldEdit(F::BitTorque)->text(), "6.5");
    EXPECT_EQ(page3->FieldEdit(F::StandoffValue)->text(), "70");
    EXPECT_EQ(page3->FieldEdit(F::TndCalcDepth)->text(), "11500");
    const GridModel* flow = page3->SensitivityGridWidget(SensitivityGrid::FlowRate)->Model();
    // Row 0 is the heading and rows 1 to 3 hold the list, with 800 last; row 4 is the empty entry
    // row.
    EXPECT_EQ(flow->Rows(), 5);
    EXPECT_EQ(flow->TextMatrix(3, 1), "800.00");
    EXPECT_EQ(flow->TextMatrix(4, 1), "");
    EXPECT_EQ(flow->CellBackColorAt(2, 1), kGridDefaultColor) << "a manual list is typed into anywhere";
    const GridModel* ff = page3->SensitivityGridWidget(SensitivityGrid::FrictionFactor)->Model();
    EXPECT_EQ(ff->TextMatrix(2, 2), "0.35");
    // The opened manual list keeps working as typed: a value in its entry row adds the next one.
    GridWidget* flowWidget = page3->SensitivityGridWidget(SensitivityGrid::FlowRate);
    flowWidget->setFocus();
    flowWidget->Model()->Select(4, 1);
    QTest::keyClicks(flowWidget, "9");
    // The first key opens the cell's editor, so Return goes to that editor to end the edit.
    QTest::keyClick(flowWidget->TextEditor(), Qt::Key_Return);
    EXPECT_EQ(flow->Rows(), 6);
    Screenshot("engineering-page.png");

    ShowTab(3);
    auto* page4 = dynamic_cast<CMainDlg_Tab4*>(window.TabCtrl()->Page(3));
    ASSERT_NE(page4, nullptr);
    const GridModel* drilling = page4->DrillingDataGrid()->Model();
    EXPECT_EQ(drilling->TextMatrix(60, 1), "10770");
    EXPECT_EQ(drilling->TextMatrix(1, 7), "3150");
    EXPECT_EQ(drilling->TextMatrix(1, 26), "Connection, survey");
    EXPECT_EQ(drilling->TextMatrix(60, 0), "60");
    Screenshot("drilling-data-page.png");

    // The value typed into the flow list left the project unsaved, so File > New asks. The answer
    // is queued beforehand, and No goes on without writing the file.
    ui.ExpectMessage("Current project not saved, do you wish to save now?", IDNO);
    window.CommandAction(MainCommand::kFileNew)->trigger();
    QCoreApplication::processEvents();
    // The heading and one empty row remain. The model pointers taken earlier are used again here
    // and below, so File > New has to reset the grids in place.
    EXPECT_EQ(drilling->Rows(), 2);
    EXPECT_EQ(drilling->TextMatrix(1, 1), "");
    ShowTab(2);
    for (C check : kEveryCheck)
        EXPECT_FALSE(page3->Check(check)->isChecked()) << static_cast<int>(check);
    for (F field : {F::SurgeSwabDepth, F::WobSlide, F::PickUpWeight, F::SlackOffWeight, F::BitTorque,
                    F::SideForceLength, F::StandoffValue})
        EXPECT_FALSE(page3->FieldEdit(field)->isEnabled()) << static_cast<int>(field);
    EXPECT_TRUE(page3->ChoiceCombo(EngineeringChoice::SurgeSwabRef)->isEnabled());
    EXPECT_EQ(page3->ChoiceCombo(EngineeringChoice::HydraulicsModel)->currentIndex(), 0);
    EXPECT_EQ(page3->FieldEdit(F::SeaWaterDensity)->text(), "8.55");
    EXPECT_EQ(page3->FieldEdit(F::PickUpWeight)->text(), "0.0");
    // Six rows is also what the list had after the typing above, so the empty cell in row 3 and
    // the read-only colour are what show that it was reset.
    EXPECT_EQ(flow->Rows(), 6);
    EXPECT_EQ(flow->TextMatrix(3, 1), "");
    EXPECT_EQ(flow->CellBackColorAt(2, 1), kGridReadOnlyColor);
    EXPECT_EQ(ff->CellBackColorAt(4, 2), kGridReadOnlyColor);
}

} // namespace
