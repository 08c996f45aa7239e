// The casing design window driven as the engineer drives it: typing into the
// grids, the option boxes and axis radios, the chart that follows, and every
// way of closing. With ZZ_SCREENSHOT_DIR set, pictures of the window on a
// five-string program are written there.

#include "casing/gui/CCasingProgram.h"

#include "base/LocaleFreeNumbers.h"
#include "base/MaterialGrades.h"
#include "casing/CasingConnectionSelectorModel.h"
#include "casing/gui/CCasingConnectionSelector.h"
#include "casing/gui/CCasingResultsChart.h"
#include "casing/gui/CTubular_Calculator.h"
#include "casing/gui/CasingWindows.h"
#include "charts/ResultsTableContent.h"
#include "charts/gui/CResultsTable.h"
#include "document/ProjectDocument.h"
#include "input/UnitCommands.h"
#include "platform/chart/gui/ChartWidget.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/gui/GridWidget.h"
#include "tests/casing/CasingResultRows.h"
#include "tests/input/gui/PageTyping.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"
#include "tests/support/gui/ScriptedModals.h"

#include <QApplication>
#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

void CasingShot(QWidget& widget, const char* name) {
    const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    // Without a window manager (Xvfb) nothing maximises the window: give it
    // the screen as a desktop would.
    if (widget.windowState() & Qt::WindowMaximized)
        widget.setGeometry(widget.screen()->availableGeometry());
    QCoreApplication::processEvents();
    widget.grab().save(QString::fromLocal8Bit(folder) + "/" + name);
}

// A new project as these tests open it: the built-in grades, nothing
// unsaved, in API units or in SI units with diameters in mm.
void StartProject(ProjectDocument& project, bool metric) {
    project.ApplyInitialRecordValues();
    project.m_materialGrades = BuiltInMaterialGrades();
    project.m_bProjectSaved = 1;
    if (metric) {
        OnUnitsSetSi(project);
        OnUnitsDiameterMm(project);
    } else {
        OnUnitsSetApi(project);
    }
}

// Field values (ft, ppg, in) as the texts a field or an SI project (m, sg,
// mm) is typed with.
struct ProjectTexts {
    bool metric = false;
    std::string Len(double ft) const { return std::to_string(metric ? ft * 0.3048 : ft); }
    std::string Mw(double ppg) const { return std::to_string(metric ? ppg / 8.3454 : ppg); }
    std::string Dia(double in) const { return std::to_string(metric ? in * 25.4 : in); }
};

// A casing-program row as the window stores it: hole, casing OD, BHA OD, MD
// (TVD the same: a vertical well), mud weight, type and cost per foot.
std::string ProgramRow(const std::string& hole, const std::string& od, const std::string& bha, const std::string& md,
                       const std::string& mw, const std::string& type, const std::string& cost, bool last) {
    const std::string cells[15] = {hole, od, bha, md, md, "", "", "", mw, "", "", "", type, cost, ""};
    std::string text;
    for (int col = 0; col < 15; ++col)
        text += cells[col] + (col < 14 ? "|" : "");
    return text + (last ? "#" : "$");
}

// Each string of the five-string well with one pipe section named after it.
void NamedSections(PressureGradientData& g) {
    g.m_casingProperties = {""};
    g.m_casingLoadData = {""};
    g.m_casingDesignFactors = {""};
    for (int k = 1; k <= 5; ++k) {
        g.m_casingProperties.push_back("String " + std::to_string(k) + "|||||||||||||#");
        g.m_casingLoadData.push_back("#");
        g.m_casingDesignFactors.push_back("#");
    }
}

// The right-click menu over a grid: the enabled state of each item, then the
// item `pick` chosen (none: the menu is closed with Escape).
// With `shot`, a picture of the whole screen with the menu open.
std::map<std::string, bool> RightClick(CCasingProgram& window, GridWidget* grid, const QString& pick = {},
                                       const char* shot = nullptr) {
    std::map<std::string, bool> enabled;
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        shown = true;
        const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR");
        if (shot && !folder.isEmpty()) {
            QTest::qWait(50);
            window.screen()->grabWindow(0).save(QString::fromLocal8Bit(folder) + "/" + shot);
        }
        for (QAction* action : menu->actions())
            if (!action->isSeparator())
                enabled[action->text().toStdString()] = action->isEnabled();
        for (QAction* action : menu->actions())
            if (!pick.isEmpty() && action->text() == pick) {
                menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
        QTest::keyClick(menu, Qt::Key_Escape);
    });
    window.OpenGridMenu(grid->mapToGlobal(grid->rect().center()));
    EXPECT_TRUE(shown);
    return enabled;
}

// The description of the section shown for the string on casing-program row `row`,
// reached with the arrow keys as the engineer does.
std::string SectionOfString(CCasingProgram& window, int row) {
    GridWidget* program = window.CasingProgramGrid();
    program->setFocus();
    while (program->Model()->Row() > row)
        QTest::keyClick(program, Qt::Key_Up);
    while (program->Model()->Row() < row)
        QTest::keyClick(program, Qt::Key_Down);
    return window.CasingPropertiesGrid()->Model()->TextMatrix(1, 1);
}

class CCasingProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        doc.ApplyInitialRecordValues();
        doc.m_materialGrades = BuiltInMaterialGrades();
        doc.m_bProjectSaved = 1;
    }
    // A five-string well with its pore and fracture profiles and two formation tops.
    void FiveStringWell() {
        PressureGradientData& g = doc.m_pressureGradients;
        g.m_strPoreTable = "1500|1500|663|8.5|$4000|4000|1830|8.8|$7000|7000|3494|9.6|YES$"
                           "10000|10000|5720|11.0|YES$12500|12500|7930|12.2|#";
        g.m_strFracTable = "1500|1500|1014|13.0$4000|4000|2870|13.8$7000|7000|5350|14.7$"
                           "10000|10000|8110|15.6$12500|12500|10530|16.2#";
        g.m_strTripMargin = "0.3";
        g.m_strKickTolerance = "0.5";
        g.m_strCasingProgram = ProgramRow("36", "30", "", "300", "", "0", "850", false) +
                               ProgramRow("26", "20", "17.5", "1500", "9.0", "0", "420", false) +
                               ProgramRow("17.5", "13.375", "12.25", "4000", "9.6", "0", "310", false) +
                               ProgramRow("12.25", "9.625", "8.5", "10000", "11.5", "0", "260", false) +
                               ProgramRow("8.5", "7", "6", "12500", "12.8", "1", "180", true);
        g.m_strLithologies = "2500|2500|Sand$6200|6200|Shale$9400|9400|Salt#";
        // A vertical well plan: TVD and inclination follow every MD.
        g.m_nSurveyListing = 1;
        doc.m_surveysPage.m_wellPlan = {{}, {"", "0", "0", "0", "0", "0", "0"},
                                        {"", "15000", "0", "0", "15000", "0", "0"}};
    }

    TestUserInterface ui;
    ProjectDocument doc;
};

// The engineer clicks the 9 5/8 in string and then types into the kick
// inputs: the casing program's pass runs again, and its cursor stays on the
// string shown (on the first row, the next Calculate took that row's muds
// for the 9 5/8 in string's kick). A kick volume typed as -50 or 0 is
// refused with a message and the cell keeps what it held.
TEST_F(CCasingProgramTest, KickInputsKeepTheStringAndAKickOfNoVolumeIsRefused) {
    FiveStringWell();
    CCasingProgram window(doc);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    GridWidget* program = window.CasingProgramGrid();
    program->ShowCell(4, CasingProgramModel::m_nColMD);
    QTest::mouseClick(program->viewport(), Qt::LeftButton, {},
                      program->CellRect(4, CasingProgramModel::m_nColMD).center());
    ASSERT_EQ(window.Model().m_nShownString, 4);
    TypeCell(window.KickToleranceGrid(), 1, CasingProgramModel::m_nColSafetyMargin, "350");
    EXPECT_EQ(window.Model().m_gridCasingProgram.Row(), 4);
    EXPECT_EQ(window.Model().m_nShownString, 4);
    EXPECT_EQ(window.Model().DesignedStringRow(), 4);

    GridWidget* loads = window.LoadDataGrid();
    const std::string before = loads->Model()->TextMatrix(CasingProgramModel::m_nRowKickVolume, 1);
    ASSERT_FALSE(before.empty());
    for (const char* typed : {"-50", "0"}) {
        ui.ExpectMessage("Kick Volume (bbls) must be above zero: a gas kick has a volume, and no load is worked "
                         "from none");
        TypeCell(loads, CasingProgramModel::m_nRowKickVolume, 1, typed);
        ui.VerifyAllUsed();
        EXPECT_EQ(loads->Model()->TextMatrix(CasingProgramModel::m_nRowKickVolume, 1), before) << typed;
    }
    TypeCell(loads, CasingProgramModel::m_nRowKickVolume, 1, "25");
    EXPECT_EQ(loads->Model()->TextMatrix(CasingProgramModel::m_nRowKickVolume, 1), "25");
    ui.ExpectMessage("Do you wish to save changes?", IDNO);
    window.close();
}

TEST_F(CCasingProgramTest, OpensMaximisedOnTheProgramWithItsChart) {
    FiveStringWell();
    CCasingProgram window(doc);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(window.windowTitle(), "Casing Design");
    EXPECT_EQ(window.CasingProgramGrid()->Model()->Rows(), 6);
    EXPECT_TRUE(window.MdRadio()->isChecked());
    EXPECT_FALSE(window.TvdRadio()->isChecked());
    EXPECT_TRUE(window.PressRadio()->isChecked());
    EXPECT_TRUE(window.InterpTvdCheck()->isChecked());
    EXPECT_TRUE(window.CasingsCheck()->isChecked());
    EXPECT_FALSE(window.ViewReportButton()->isEnabled());
    EXPECT_EQ(window.LoadTypeCombo()->currentText(), "BURST");
    EXPECT_EQ(window.OperationCombo()->currentText(), "DRILLING");
    // The load cases of the type and operation shown, the ten drilling burst
    // cases, so that the case shown is the case Calculate computes.
    EXPECT_EQ(window.LoadCaseCombo()->count(), 10);
    EXPECT_EQ(window.LoadCaseCombo()->currentText(), "Displacement to Gas - Burst");
    // 300 x 850 + 1500 x 420 + 4000 x 310 + 10000 x 260 + the liner's
    // 2500 x 180 below the shoe above.
    EXPECT_EQ(window.TotalCostEdit()->text(), "5175000.00");
    const GridModel& program = *window.CasingProgramGrid()->Model();
    EXPECT_EQ(program.TextMatrix(3, CasingProgramModel::m_nColAnnCap), "0.1517"); // (17.5^2 - 12.25^2) / 1029.4
    EXPECT_EQ(program.TextMatrix(3, CasingProgramModel::m_nColTVD), "4000.00");
    EXPECT_EQ(window.KickToleranceGrid()->toolTip(), "Specify data used in kick tolerence calculation");
    // The sea water is the project's, from the engineering page, greyed: an
    // edit started on it does not open.
    GridWidget& kick = *window.KickToleranceGrid();
    EXPECT_EQ(kick.Model()->TextMatrix(1, CasingProgramModel::m_nColSeawaterDensity),
              doc.m_engineeringPage.m_strSeaWaterDensity);
    kick.Model()->Select(1, CasingProgramModel::m_nColSeawaterDensity);
    kick.StartEdit();
    EXPECT_FALSE(kick.IsEditing());
    kick.Model()->Select(1, CasingProgramModel::m_nColKickIntensity);
    kick.StartEdit();
    EXPECT_TRUE(kick.IsEditing());
    QTest::keyClick(kick.TextEditor(), Qt::Key_Escape);
    // The MW heading says which mud the column holds: the row's own hole's.
    EXPECT_EQ(window.CasingProgramGrid()->ColumnToolTip(CasingProgramModel::m_nColMW).toStdString(),
              CasingProgramModel::kMudWeightColumnTip);
    EXPECT_EQ(std::string(CasingProgramModel::kMudWeightColumnTip).rfind("The mud the row's hole is drilled with.", 0),
              0u);
    EXPECT_TRUE(window.CasingProgramGrid()->ColumnToolTip(CasingProgramModel::m_nColMD).isEmpty());

    const ChartSettings chart = window.Chart()->Settings();
    ASSERT_EQ(chart.series.size(), 5u);
    EXPECT_NEAR(chart.series[4].x[3], 702.0, 1e-9); // 0.052 x 9.0 ppg x 1500 ft
    EXPECT_EQ(chart.horizontalLines.size(), 8u) << "five shoes and three formation tops";
    EXPECT_EQ(chart.horizontalLines[1].text, "|l20");
    CasingShot(window, "casing-design.png");

    // The value axis in EMW and the depth axis in TVD, by a click on either radio.
    QTest::mouseClick(window.PressRadio(), Qt::LeftButton);
    EXPECT_TRUE(window.EmwRadio()->isChecked());
    EXPECT_FALSE(window.PressRadio()->isChecked());
    QTest::mouseClick(window.MdRadio(), Qt::LeftButton);
    EXPECT_TRUE(window.TvdRadio()->isChecked());
    EXPECT_EQ(window.Chart()->Settings().xAxis.title, "EMW (ppg)");
    EXPECT_EQ(window.Chart()->Settings().yAxis.title, "TVD (ft)");
    EXPECT_EQ(window.Chart()->Settings().series[4].x[2], 9.0);
    QTest::mouseClick(window.CasingsCheck(), Qt::LeftButton);
    EXPECT_EQ(window.Chart()->Settings().horizontalLines.size(), 3u);
    CasingShot(window, "casing-design-emw.png");
    EXPECT_EQ(window.Model().m_bSaved, 0);
    window.CancelButton()->click();
    EXPECT_EQ(window.result(), QDialog::Rejected);
}

TEST_F(CCasingProgramTest, InterpolationOffOpensIncButFracKtAndCostStayGrey) {
    FiveStringWell();
    CCasingProgram window(doc);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    GridWidget* grid = window.CasingProgramGrid();
    grid->setFocus();
    auto refused = [&](int col) {
        grid->Model()->Select(2, col);
        QTest::keyClicks(grid, "7");
        const bool editing = grid->IsEditing();
        if (editing)
            QTest::keyClick(grid->TextEditor(), Qt::Key_Escape);
        return !editing;
    };
    EXPECT_TRUE(refused(CasingProgramModel::m_nColInc));
    QTest::mouseClick(window.InterpTvdCheck(), Qt::LeftButton);
    EXPECT_EQ(window.Model().m_bInterpTVD, 0);
    TypeCell(grid, 2, CasingProgramModel::m_nColInc, "12.5");
    EXPECT_EQ(grid->Model()->TextMatrix(2, CasingProgramModel::m_nColInc), "12.5");
    for (int col : {CasingProgramModel::m_nColFrac, CasingProgramModel::m_nColKTVolume,
                    CasingProgramModel::m_nColKTIntensity, CasingProgramModel::m_nColTotalCost}) {
        const std::string derived = grid->Model()->TextMatrix(2, col);
        EXPECT_TRUE(refused(col)) << col;
        EXPECT_EQ(grid->Model()->TextMatrix(2, col), derived) << col;
    }
    window.CancelButton()->click();
}

TEST_F(CCasingProgramTest, EscapeAndTheCloseBoxAskAfterAnEdit) {
    FiveStringWell();
    const std::string before = doc.m_pressureGradients.m_strCasingProgram;
    {
        // Unchanged: the close box closes without a question.
        CCasingProgram window(doc);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_TRUE(window.close());
    }
    CCasingProgram window(doc);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    TypeCell(window.CasingProgramGrid(), 5, CasingProgramModel::m_nColMD, "13000");
    EXPECT_EQ(window.Model().m_bSaved, 0);
    EXPECT_EQ(window.Chart()->Settings().series[4].y[9], -13000.0) << "the chart follows the edit";
    EXPECT_EQ(window.TotalCostEdit()->text(), "5265000.00") << "the liner is 500 ft longer";

    ui.ExpectMessage("Do you wish to save changes?", IDCANCEL, "Zaveza Dozudavidiz");
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible()) << "Cancel stays";
    ui.ExpectMessage("Do you wish to save changes?", IDCANCEL);
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    ui.ExpectMessage("Do you wish to save changes?", IDCANCEL);
    window.SaveButton()->setFocus();
    QTest::keyClick(window.SaveButton(), Qt::Key_Return);
    EXPECT_TRUE(window.isVisible()) << "Enter asks too, and presses no button";
    EXPECT_EQ(doc.m_pressureGradients.m_strCasingProgram, before);

    ui.ExpectMessage("Do you wish to save changes?", IDNO);
    EXPECT_TRUE(window.close());
    EXPECT_EQ(doc.m_pressureGradients.m_strCasingProgram, before) << "No drops the edit";
    EXPECT_EQ(doc.m_bProjectSaved, 1);

    CCasingProgram again(doc);
    again.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&again));
    TypeCell(again.CasingProgramGrid(), 5, CasingProgramModel::m_nColMD, "13000");
    ui.ExpectMessage("Do you wish to save changes?", IDYES);
    EXPECT_TRUE(again.close());
    EXPECT_NE(doc.m_pressureGradients.m_strCasingProgram.find("13000"), std::string::npos) << "Yes saves";
    EXPECT_EQ(doc.m_bProjectSaved, 0);
}

TEST_F(CCasingProgramTest, SaveThenCancelKeepsTheSaveAndReopeningShowsIt) {
    FiveStringWell();
    ScriptedModals script([](QDialog& dialog) {
        auto& window = dynamic_cast<CCasingProgram&>(dialog);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        TypeCell(window.KickToleranceGrid(), 1, CasingProgramModel::m_nColKickVolume, "35");
        TypeCell(window.LithologiesGrid(), 1, 3, "Sandstone");
        TypeCell(window.DesignFactorsGrid(), 3, 2, "1.8");
        TypeCell(window.LoadDataGrid(), CasingProgramModel::m_nRowTocLead, 1, "900");
        QTest::mouseClick(window.TvdRadio(), Qt::LeftButton);
        QTest::mouseClick(window.LithologiesCheck(), Qt::LeftButton);
        window.SaveButton()->click();
        EXPECT_EQ(window.Model().m_bSaved, 1);
        TypeCell(window.KickToleranceGrid(), 1, CasingProgramModel::m_nColKickVolume, "99");
        window.CancelButton()->click(); // leaves without asking, dropping the 99
        return window.result();
    });
    OnCasingDesign(doc, nullptr);
    const PressureGradientData& g = doc.m_pressureGradients;
    EXPECT_NE(g.m_strCasingKickTolerance.find("|35|"), std::string::npos);
    EXPECT_EQ(g.m_nCasingDepthAxis, 0);
    EXPECT_EQ(g.m_nShowLithologies, 0);
    EXPECT_EQ(doc.m_bProjectSaved, 0);

    CCasingProgram reopened(doc);
    EXPECT_EQ(reopened.KickToleranceGrid()->Model()->TextMatrix(1, 2), "35");
    EXPECT_EQ(reopened.LithologiesGrid()->Model()->TextMatrix(1, 3), "Sandstone");
    EXPECT_EQ(reopened.DesignFactorsGrid()->Model()->TextMatrix(3, 2), "1.8");
    EXPECT_EQ(reopened.LoadDataGrid()->Model()->TextMatrix(1, 1), "900");
    EXPECT_TRUE(reopened.MdRadio()->isChecked()) << "the chart opens on MD and pressure";
    EXPECT_TRUE(reopened.PressRadio()->isChecked());
    EXPECT_FALSE(reopened.LithologiesCheck()->isChecked());
}

TEST_F(CCasingProgramTest, SaveAndExitEndsTheWindowAsOkAndLaterCommandsSaySo) {
    int result = -1;
    ScriptedModals script([&](QDialog& dialog) {
        auto& window = dynamic_cast<CCasingProgram&>(dialog);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        // No pipe section yet: Calculate ends without a word.
        QTest::mouseClick(window.CalculateButton(), Qt::LeftButton);
        ui.ExpectMessage("No results: press Calculate first");
        QTest::mouseClick(window.ViewChartButton(), Qt::LeftButton);
        QTest::mouseClick(window.InterpFracPoreCheck(), Qt::LeftButton);
        QTest::mouseClick(window.SaveAndExitButton(), Qt::LeftButton);
        result = window.result();
        return result;
    });
    OnCasingDesign(doc, nullptr);
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(doc.m_pressureGradients.m_nInterpFracPore, 0);
    EXPECT_FALSE(doc.m_pressureGradients.m_strDesignFactors.empty());
}

// The load-case filter driven from the window: type and operation refill the
// case list, the case and the filter box choose the load-data rows shown.
TEST_F(CCasingProgramTest, FilterShowsOnlyTheRowsOfTheChosenCase) {
    FiveStringWell();
    CCasingProgram window(doc);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const GridModel& load = *window.LoadDataGrid()->Model();
    auto shownRows = [&] {
        int shown = 0;
        for (int row = 1; row < load.Rows(); ++row)
            shown += load.RowHidden(row) ? 0 : 1;
        return shown;
    };
    auto* filter = window.findChild<QCheckBox*>("filterLoads");
    ASSERT_NE(filter, nullptr);
    QTest::mouseClick(filter, Qt::LeftButton);
    window.LoadTypeCombo()->setCurrentIndex(1);  // COLLAPSE
    window.OperationCombo()->setCurrentIndex(2); // PRODUCTION TUBING
    EXPECT_EQ(window.LoadCaseCombo()->count(), 3);
    EXPECT_EQ(shownRows(), 3);
    window.LoadTypeCombo()->setCurrentIndex(4); // ALL
    window.OperationCombo()->setCurrentIndex(3);
    ASSERT_EQ(window.LoadCaseCombo()->count(), 35);
    window.LoadCaseCombo()->setCurrentIndex(20);
    EXPECT_EQ(shownRows(), 2);
    EXPECT_FALSE(load.RowHidden(CasingProgramModel::m_nRowFlowingBhp));
    EXPECT_FALSE(load.RowHidden(CasingProgramModel::m_nRowTempDerating));
    CasingShot(window, "casing-design-filter.png");
    // The menu over the load data offers only the clipboard.
    const std::map<std::string, bool> items =
        RightClick(window, window.LoadDataGrid(), {}, "casing-design-filter-menu.png");
    EXPECT_FALSE(items.at("Insert Before"));
    EXPECT_TRUE(items.at("Paste Ctrl+v"));
    window.LoadCaseCombo()->setCurrentIndex(0);
    EXPECT_EQ(shownRows(), 16);
    CasingShot(window, "casing-design-filter-case0.png");
    QTest::mouseClick(filter, Qt::LeftButton);
    EXPECT_EQ(shownRows(), 45) << "the filter off shows every row";
    window.CancelButton()->click();
}

// A pipe section typed into the casing properties gets its ratings; the
// "..." button of its Connection cell picks a connection in the selector.
TEST_F(CCasingProgramTest, PipeSectionRatingsAndItsConnectionFromTheSelector) {
    FiveStringWell();
    doc.m_strProgramFolder = ZZ_DATA_DIR;
    CCasingProgram window(doc);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    GridWidget* grid = window.CasingPropertiesGrid();
    TypeCell(grid, 1, CasingProgramModel::m_nColPropOD, "9 5/8");
    TypeCell(grid, 1, CasingProgramModel::m_nColPropID, "8.835");
    PickItem(grid, 1, CasingProgramModel::m_nColPipeGrade, 4); // N-80
    const GridModel& props = *grid->Model();
    EXPECT_EQ(props.TextMatrix(1, CasingProgramModel::m_nColPropOD), "9.625");
    EXPECT_EQ(props.TextMatrix(1, CasingProgramModel::m_nColYield), "80000");
    EXPECT_EQ(props.TextMatrix(1, CasingProgramModel::m_nColPipeTension), "916302");
    EXPECT_EQ(props.TextMatrix(1, CasingProgramModel::m_nColPipeBurst), "5745");
    PickItem(grid, 1, CasingProgramModel::m_nColConnGrade, 4);

    bool picked = false;
    {
        ScriptedModals script([&](QDialog& dialog) {
            auto& selector = dynamic_cast<CCasingConnectionSelector&>(dialog);
            selector.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&selector));
            const GridModel& table = *selector.CouplingGrid()->Model();
            for (int row = 1; row < table.Rows(); ++row)
                if (table.TextMatrix(row, 0) == "9.6250" && table.TextMatrix(row, 1) == "40.0000") {
                    selector.CouplingGrid()->ShowCell(row, 0);
                    QTest::mouseClick(selector.CouplingGrid()->viewport(), Qt::LeftButton, {},
                                      selector.CouplingGrid()->CellRect(row, 0).center());
                }
            picked = true;
            QTest::mouseClick(selector.SelectButton(), Qt::LeftButton);
            return selector.result();
        });
        grid->setFocus();
        grid->ShowCell(1, CasingProgramModel::m_nColConnection);
        const QRect cell = grid->CellRect(1, CasingProgramModel::m_nColConnection);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center()); // makes it current
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(cell.right() - 4, cell.center().y()));
    }
    EXPECT_TRUE(picked);
    EXPECT_EQ(props.TextMatrix(1, CasingProgramModel::m_nColConnection), "API BTC");
    EXPECT_EQ(props.TextMatrix(1, CasingProgramModel::m_nColConnTension), "979000");
    EXPECT_EQ(props.TextMatrix(1, CasingProgramModel::m_nColConnBurst), "5745");
    EXPECT_EQ(window.Model().m_bSaved, 0);
    CasingShot(window, "casing-design-connection.png");

    // Another string shows its own (empty) sections; back again, the first.
    GridWidget* program = window.CasingProgramGrid();
    auto clickString = [&](int row) {
        program->ShowCell(row, 1);
        QTest::mouseClick(program->viewport(), Qt::LeftButton, {}, program->CellRect(row, 1).center());
    };
    clickString(2);
    EXPECT_TRUE(props.TextMatrix(1, CasingProgramModel::m_nColConnection).empty());
    clickString(1);
    EXPECT_EQ(props.TextMatrix(1, CasingProgramModel::m_nColConnection), "API BTC");
    EXPECT_EQ(props.TextMatrix(1, CasingProgramModel::m_nColPipeTension), "916302");
    window.CancelButton()->click();
}

// The connection selector shows a coupling's ratings rounded down, as
// limits, and hands the casing grid what it shows: 9 5/8 in 40 lb/ft N-80
// buttress, pipe thread 979,446 lbf (API 979 klbs) and body burst 5,745.45
// psi, is 979 klbs, 444.27 t ("444") or 435.68 kdaN ("435"; "436" would be
// 980,167 lbf, 721 lbf over the joint) and 5,745 psi, 396.13 bar or
// 39,613.5 kPa ("39613"), in field, SI and Canadian units alike.
TEST_F(CCasingProgramTest, TheConnectionSelectorShowsAndHandsOverItsRatingsRoundedDown) {
    ScratchFolder scratch;
    const std::filesystem::path couplings = scratch.Path() / "Casing Couplings";
    std::filesystem::create_directories(couplings);
    WriteWholeFile((couplings / "API BTC.txt").string(),
                   "Type\tThreaded and Coupled\tSeal\tThread compound\tName\tAPI BTC\r\n"
                   "OD\tWeight\tID\tW\tWc\tL\tE1\tL1\td1\r\n"
                   "9.625\t40\t8.835\t10.625\t10.125\t-\t-\t-\t9.5\r\n");
    struct Case {
        const char* units;
        void (*preset)(ProjectDocument&);
        const char* pipeOd;
        const char* tensile;
        const char* burst;
        const char* gridTension; // the casing grid's Conn Tension, in lbs, Tons or kdaN
        double lbfPerUnit;
    };
    const Case cases[] = {
        {"field", OnUnitsSetApi, "9.625", "979", "5745", "979000", 1.0},
        {"SI", OnUnitsSetSi, "9.625", "444", "396", "444", 2204.6226},
        {"Canadian", OnUnitsSetCanadian, "244.475", "435", "39613", "435", 2248.0894},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        ProjectDocument project;
        project.ApplyInitialRecordValues();
        project.m_materialGrades = BuiltInMaterialGrades();
        c.preset(project);
        project.m_strProgramFolder = scratch.Path().string() + "/";
        CasingConnectionSelectorModel selectorModel(project);
        selectorModel.m_strPipeOD = c.pipeOd;
        selectorModel.m_nPipeGradeIndex = 4; // N-80
        CCasingConnectionSelector selector(selectorModel);
        selector.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&selector));
        GridWidget* table = selector.CouplingGrid();
        EXPECT_EQ(table->Model()->TextMatrix(1, 9), c.tensile);
        EXPECT_EQ(table->Model()->TextMatrix(1, 10), c.burst);
        table->ShowCell(1, 0);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->CellRect(1, 0).center());
        CasingShot(selector, (std::string("casing-selector-rounded-") + c.units + ".png").c_str());
        QTest::mouseClick(selector.SelectButton(), Qt::LeftButton);
        EXPECT_EQ(selector.result(), QDialog::Accepted);
        ASSERT_EQ(selectorModel.m_bAccepted, 1);

        CasingProgramModel program(project);
        program.m_gridCasingProperties.SetRows(2);
        program.TakeSelectedConnection(1, selectorModel);
        const GridModel& props = program.m_gridCasingProperties;
        EXPECT_EQ(props.TextMatrix(1, CasingProgramModel::m_nColConnTension), c.gridTension);
        EXPECT_EQ(props.TextMatrix(1, CasingProgramModel::m_nColConnBurst), c.burst);
        // Never more than the joint holds.
        EXPECT_LE(CAtof(c.tensile) * (c.lbfPerUnit == 1.0 ? 1000.0 : c.lbfPerUnit), 979446.0);
    }
}

// The menu offers the row commands where rows belong to the engineer, and
// Insert Before on string 2 moves every string below with its own sections.
TEST_F(CCasingProgramTest, GridMenuFollowsItsGridAndInsertBeforeMovesTheStrings) {
    FiveStringWell();
    NamedSections(doc.m_pressureGradients);
    CCasingProgram window(doc);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    struct Case {
        GridWidget* grid;
        bool rows, library;
    };
    for (const Case& c : {Case{window.CasingProgramGrid(), true, false}, Case{window.LithologiesGrid(), true, false},
                          Case{window.CasingPropertiesGrid(), true, true}, Case{window.LoadDataGrid(), false, false}}) {
        const std::map<std::string, bool> items = RightClick(window, c.grid);
        ASSERT_EQ(items.size(), 6u) << c.grid->objectName().toStdString();
        for (const char* rowCommand : {"Insert Before", "Insert After", "Delete"})
            EXPECT_EQ(items.at(rowCommand), c.rows) << c.grid->objectName().toStdString() << " " << rowCommand;
        EXPECT_EQ(items.at("Insert from library"), c.library) << c.grid->objectName().toStdString();
        EXPECT_TRUE(items.at("Copy Ctrl+C") && items.at("Paste Ctrl+v"));
    }
    // The design factors have no menu.
    bool opened = false;
    QTimer::singleShot(0, [&] { opened = QApplication::activePopupWidget() != nullptr; });
    window.OpenGridMenu(window.DesignFactorsGrid()->mapToGlobal(window.DesignFactorsGrid()->rect().center()));
    QCoreApplication::processEvents();
    EXPECT_FALSE(opened);

    // An unsaved edit of string 2's section, then a row inserted before it.
    EXPECT_EQ(SectionOfString(window, 2), "String 2");
    TypeCell(window.CasingPropertiesGrid(), 1, 1, "String 2, re-run");
    RightClick(window, window.CasingProgramGrid(), "Insert Before");
    const GridModel& program = *window.CasingProgramGrid()->Model();
    ASSERT_EQ(program.Rows(), 7);
    EXPECT_EQ(program.TextMatrix(2, CasingProgramModel::m_nColCsgOD), "");
    EXPECT_EQ(program.TextMatrix(3, CasingProgramModel::m_nColCsgOD), "20");
    EXPECT_EQ(SectionOfString(window, 2), "") << "the new string has no sections";
    const char* expected[] = {"", "String 1", "", "String 2, re-run", "String 3", "String 4", "String 5"};
    for (int row = 6; row >= 1; --row)
        EXPECT_EQ(SectionOfString(window, row), expected[row]) << row;
    EXPECT_EQ(window.Model().m_bSaved, 0);
    window.CancelButton()->click();
}

TEST_F(CCasingProgramTest, GridKeysDeleteClearPasteAndLeaveTheFactorsAlone) {
    FiveStringWell();
    NamedSections(doc.m_pressureGradients);
    CCasingProgram window(doc);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    CasingProgramModel& model = window.Model();
    GridWidget* programWidget = window.CasingProgramGrid();
    GridModel& program = *programWidget->Model();

    // Delete only makes the grid the target and marks the window changed.
    model.SetMenuTarget(CasingProgramModel::m_nTargetLoadData);
    programWidget->setFocus();
    model.m_bSaved = 1;
    QTest::keyClick(programWidget, Qt::Key_Delete);
    EXPECT_EQ(program.Rows(), 6);
    EXPECT_EQ(model.GetMenuTargetGrid(), &program);
    EXPECT_EQ(model.m_bSaved, 0);

    // Space in the design factors: no row, no edit, no change of a value.
    GridWidget* factors = window.DesignFactorsGrid();
    const std::string factorsBefore = factors->Model()->TextMatrix(1, 1);
    const int factorRows = factors->Model()->Rows();
    factors->Model()->Select(1, 1);
    QTest::keyClick(factors, Qt::Key_Space);
    EXPECT_FALSE(factors->IsEditing());
    EXPECT_EQ(factors->Model()->Rows(), factorRows);
    EXPECT_EQ(factors->Model()->TextMatrix(1, 1), factorsBefore);

    // Backspace over three whole rows: the question, then the rows and their
    // strings' sections are gone; the strings left keep their own.
    program.Select(2, 1, 4, program.Cols() - 1);
    ui.ExpectMessage("Delete selected rows ?", IDYES);
    QTest::keyClick(programWidget, Qt::Key_Backspace);
    ASSERT_EQ(program.Rows(), 3);
    EXPECT_EQ(program.TextMatrix(2, CasingProgramModel::m_nColCsgOD), "7");
    EXPECT_FALSE(programWidget->IsEditing());
    EXPECT_EQ(SectionOfString(window, 2), "String 5");
    EXPECT_EQ(SectionOfString(window, 1), "String 1");

    // Ctrl+V in the sections of string 2: pasted there and recalculated,
    // string 2 still shown and named above its sections.
    EXPECT_EQ(SectionOfString(window, 2), "String 5");
    ui.SetClipboardText("Liner top\r\n");
    window.CasingPropertiesGrid()->Model()->Select(1, 1);
    ui.ExpectMessage("Are you sure you want to replace the contents of selected cells?", IDYES);
    QTest::keyClick(window.CasingPropertiesGrid(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(program.Row(), 2);
    EXPECT_EQ(window.CasingPropertiesGrid()->Model()->TextMatrix(1, 1), "Liner top");
    EXPECT_EQ(window.ShownStringLabel()->text().left(9), "String 2 ");
    EXPECT_EQ(SectionOfString(window, 2), "Liner top");
    // The arrow keys move to string 1: the label names it with its sections.
    EXPECT_EQ(SectionOfString(window, 1), "String 1");
    EXPECT_EQ(window.ShownStringLabel()->text().left(9), "String 1 ");
    window.CancelButton()->click();
}

// The metric job and its field twin as the engineer runs them: the casing
// program takes its TVD from the survey, Calculate runs the burst case shown,
// View Chart shows pressures, forces and design factors each on an axis of
// its own in the project's units. With ZZ_SCREENSHOT_DIR set, pictures of
// the window, the results chart, the connection selector and the tubular
// calculator at 1280 x 800 are written there.
TEST_F(CCasingProgramTest, TheChartDrawsAPrognosisTypedByTvdAlongAHorizontalWell) {
    // The offshore horizontal well: vertical to 6,000 ft, built on a 2,000 ft
    // radius to 90 deg at 9,141.59 ft MD (8,000 ft TVD), horizontal to
    // 16,000 ft. Prognosis typed by TVD: pore 8.7, 9.0 and 11.0 ppg at 2,000,
    // 6,000 and 8,500 ft; fracture 12.5 and 14.0 at 2,000 and 6,000 ft, a
    // leak-off at the 7,000 ft TVD shoe typed as a step (14.90 over 13.80)
    // and 16.25 at 8,500 ft. On the MD axis in EMW the chart steps at the
    // shoe's 7,047.20 ft MD and, along the lateral, reads pore 9.0 + 2.0 x
    // 2,000 / 2,500 = 10.60 and fracture 13.80 + 2.45 x 1,000 / 1,500 =
    // 15.43 ppg.
    const double pi = 3.14159265358979;
    for (bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "field");
        ProjectDocument project;
        StartProject(project, metric);
        const ProjectTexts t{metric};
        const auto sg = [&](double ppg) { return metric ? ppg / 8.3454 : ppg; };
        project.m_surveysPage.m_actualSurveys = {
            {},
            {"", "0", "0", "0", "0", "0", "0"},
            {"", t.Len(6000), "0", "0", t.Len(6000), "0", "0"},
            {"", t.Len(6000 + 1000 * pi), "90", "0", t.Len(8000), t.Len(2000), "0"},
            {"", t.Len(16000), "90", "0", t.Len(8000), t.Len(12000 - 1000 * pi), "0"},
            SurveyTableRow(7)};
        PressureGradientData& g = project.m_pressureGradients;
        g.m_bDepthByMd = 0;
        auto rows = [&](std::initializer_list<std::pair<double, double>> typed, const char* end) {
            std::string text;
            for (const auto& [tvd, ppg] : typed)
                text += "|" + t.Len(tvd) + "||" + t.Mw(ppg) + end;
            return text;
        };
        g.m_strPoreTable = rows({{2000, 8.7}, {6000, 9.0}, {8500, 11.0}}, "|NO$") + "||||#";
        g.m_strFracTable =
            rows({{2000, 12.5}, {6000, 14.0}, {7000, 14.9}, {7000, 13.8}, {8500, 16.25}}, "$") + "|||#";
        g.m_strCasingProgram =
            ProgramRow(t.Dia(17.5), t.Dia(13.375), t.Dia(9.5), t.Len(2000), t.Mw(9.0), "0", "", false) +
            ProgramRow(t.Dia(12.25), t.Dia(9.625), t.Dia(8.0), t.Len(7047.20), t.Mw(9.5), "0", "", false) +
            ProgramRow(t.Dia(8.5), t.Dia(7.0), t.Dia(6.75), t.Len(16000), t.Mw(10.0), "0", "", true);

        CCasingProgram window(project);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.setGeometry(0, 0, 1280, 800);
        ASSERT_TRUE(window.MdRadio()->isChecked());
        QTest::mouseClick(window.PressRadio(), Qt::LeftButton);
        ASSERT_TRUE(window.EmwRadio()->isChecked());
        const ChartSettings chart = window.Chart()->Settings();
        const double length = metric ? 0.3048 : 1.0;
        // The points the chart holds at an MD (ft), in their order down the curve.
        const auto pointsAt = [&](const ChartSeries& s, double md) {
            std::vector<double> values;
            for (size_t i = 0; i < s.y.size(); ++i)
                if (s.y[i] != -999.25 && std::abs(-s.y[i] - md * length) < 0.01)
                    values.push_back(s.x[i]);
            return values;
        };
        const std::vector<double> shoe = pointsAt(chart.series[2], 7047.198);
        ASSERT_EQ(shoe.size(), 2u);
        EXPECT_NEAR(shoe[0], sg(14.90), sg(0.001));
        EXPECT_NEAR(shoe[1], sg(13.80), sg(0.001));
        const std::vector<double> td = pointsAt(chart.series[0], 16000.0);
        ASSERT_FALSE(td.empty());
        EXPECT_NEAR(td.back(), sg(10.60), sg(0.001));
        EXPECT_NEAR(pointsAt(chart.series[2], 16000.0).back(), sg(15.4333), sg(0.001));
        CasingShot(window, metric ? "casing-design-horizontal-metric.png" : "casing-design-horizontal.png");
        window.CancelButton()->click();
    }
}

TEST_F(CCasingProgramTest, AMetricAndAFieldJobFromProgramToResultsChart) {
    struct Job {
        const char* name;
        bool metric;
    };
    for (const Job job : {Job{"metric", true}, Job{"field", false}}) {
        SCOPED_TRACE(job.name);
        ScratchFolder scratch;
        ProjectDocument project;
        StartProject(project, job.metric);
        project.m_strCasingLoads = scratch.File("Casing_Loads0.txt");
        project.m_strProgramFolder = ZZ_DATA_DIR;
        const double l = job.metric ? 1.0 : 1.0 / 0.3048;
        auto len = [&](double m) { return std::to_string(m * l); };
        auto mw = [&](double sg) { return std::to_string(job.metric ? sg : sg * 8.3454); };
        // Vertical to 500 m, 45 deg at 1,040 m, held to 4,150 m.
        project.m_surveysPage.m_actualSurveys = {
            {},
            {"", "0", "0", "0", "0", "0", "0"},
            {"", len(500), "0", "0", len(500), "0", "0"},
            {"", len(1040), "45", "0", len(986.17), len(201.38), "0"},
            {"", len(4150), "45", "0", len(3185.27), len(2400.48), "0"},
            SurveyTableRow(7)};
        PressureGradientData& g = project.m_pressureGradients;
        g.m_strPoreTable = len(1000) + "|||" + mw(1.10) + "|$" + len(4200) + "|||" + mw(1.10) + "|$||||#";
        g.m_strFracTable = len(1000) + "|||" + mw(1.60) + "|$" + len(4200) + "|||" + mw(1.60) + "|$||||#";
        g.m_strCasingProgram =
            ProgramRow(job.metric ? "311.15" : "12.25", job.metric ? "244.5" : "9.625", "", len(2900), mw(1.30), "0",
                       "", false) +
            ProgramRow(job.metric ? "215.9" : "8.5", job.metric ? "177.8" : "7", "", len(4150), mw(1.40), "0", "",
                       true);
        const std::string od = job.metric ? "244.5" : "9.625", id = job.metric ? "220.5" : "8.681";
        g.m_casingProperties = {"", "9 5/8 47 ppf L-80|" + od + "|" + id + "||" + (job.metric ? "69.94" : "47") +
                                        "|3||" + len(2900) + "|||||3|||#"};
        std::string load;
        for (int row = 1; row <= 45; ++row)
            load += (row == CasingProgramModel::m_nRowSurfacePressure ? (job.metric ? "200" : "2900.75")
                     : row == CasingProgramModel::m_nRowExternalProfile ? "Fluid Gradients w/Pore Pressure"
                                                                        : "") +
                    std::string(row < 45 ? "$" : "#");
        g.m_casingLoadData = {"", load};
        g.m_casingDesignFactors = {"", ""};

        CCasingProgram window(project);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.setGeometry(0, 0, 1280, 800);
        const GridModel& program = *window.CasingProgramGrid()->Model();
        EXPECT_NEAR(std::stod(program.TextMatrix(1, CasingProgramModel::m_nColTVD)), 2301.39 * l, 0.5 * l);
        const GridModel& props = *window.CasingPropertiesGrid()->Model();
        EXPECT_EQ(props.TextMatrix(1, CasingProgramModel::m_nColYield), job.metric ? "5515.8" : "80000");
        CasingShot(window, job.metric ? "casing-job-metric.png" : "casing-job-field.png");

        const int burst = window.LoadCaseCombo()->findText("Pressure Test (Drilling) - Burst");
        ASSERT_GE(burst, 0);
        window.LoadCaseCombo()->setCurrentIndex(burst);
        QTest::mouseClick(window.CalculateButton(), Qt::LeftButton);
        ASSERT_TRUE(std::filesystem::exists(project.m_strCasingLoads));
        // The Calculate ends with its status line; the section's connection
        // has no rating typed, and "View Report" now shows the results.
        const std::string status = window.CalculationStatusLabel()->text().toStdString();
        EXPECT_EQ(status.rfind("Pressure Test (Drilling) - Burst: ", 0), 0u) << status;
        EXPECT_NE(status.find("connection not rated"), std::string::npos) << status;
        EXPECT_TRUE(window.CalculationStatusLabel()->isVisible());
        EXPECT_TRUE(window.ViewReportButton()->isEnabled());
        CasingShot(window, job.metric ? "casing-calculated-metric.png" : "casing-calculated-field.png");
        {
            InstallResultsTableViewer(&window);
            bool tableShown = false;
            ScriptedModals script([&](QDialog& dialog) {
                auto* table = qobject_cast<CResultsTable*>(&dialog);
                EXPECT_NE(table, nullptr);
                if (table) {
                    dialog.show();
                    EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
                    dialog.setGeometry(0, 0, 1280, 800);
                    const GridModel& grid = table->Grid();
                    EXPECT_GT(grid.Rows(), 2);
                    bool notRated = false;
                    for (int col = 0; col < grid.Cols(); ++col)
                        if (grid.TextMatrix(0, col) == "Calc DF Conn")
                            notRated = grid.TextMatrix(1, col) == "not rated";
                    EXPECT_TRUE(notRated) << "the unrated connection reads \"not rated\"";
                    CasingShot(dialog, job.metric ? "casing-report-metric.png" : "casing-report-field.png");
                    tableShown = true;
                }
                return QDialog::Accepted;
            });
            QTest::mouseClick(window.ViewReportButton(), Qt::LeftButton);
            SetResultsTableViewer({});
            EXPECT_TRUE(tableShown);
        }
        bool shown = false;
        {
            ScriptedModals script([&](QDialog& dialog) {
                auto& chart = dynamic_cast<CCasingResultsChart&>(dialog);
                chart.show();
                EXPECT_TRUE(QTest::qWaitForWindowExposed(&chart));
                chart.setGeometry(0, 0, 1280, 800);
                const std::string p = job.metric ? "bar" : "psi";
                EXPECT_EQ(chart.PressureChart()->Settings().xAxis.title, "Pressure (" + p + ")");
                EXPECT_EQ(chart.ForceChart()->Settings().xAxis.title,
                          std::string("Force (") + (job.metric ? "Tons" : "klbs") + ")");
                EXPECT_EQ(chart.DesignFactorChart()->Settings().xAxis.title, "Design Factor");
                CasingShot(chart, job.metric ? "casing-results-metric.png" : "casing-results-field.png");
                shown = true;
                return QDialog::Accepted;
            });
            QTest::mouseClick(window.ViewChartButton(), Qt::LeftButton);
        }
        EXPECT_TRUE(shown);
        EXPECT_FALSE(window.ViewReportButton()->isEnabled()) << "View Chart used the results up";

        // The connection selector of the L-80 section opens on L-80 with the
        // section's size matched and its weight found in the table.
        CasingConnectionSelectorModel selectorModel(project);
        window.Model().PrepareConnectionSelector(1, selectorModel);
        CCasingConnectionSelector selector(selectorModel, &window);
        selector.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&selector));
        EXPECT_EQ(selector.MaterialGradeCombo()->currentText(), "L-80");
        // In kg/m in the metric job: 47 x 0.45359237 / 0.3048 = 69.94.
        EXPECT_EQ(selectorModel.m_strPipeWeight, job.metric ? "69.94" : "47.00");
        CasingShot(selector, job.metric ? "casing-selector-metric.png" : "casing-selector-field.png");
        selector.reject();

        CTubular_Calculator calculator(project, &window);
        calculator.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&calculator));
        CasingShot(calculator, job.metric ? "tubular-calculator-metric.png" : "tubular-calculator-field.png");
        calculator.close();

        // A worn section's collapse typed over the API figure: 200 bar, or
        // its 2,900.75 psi, kept as typed and shown so (bold, dark blue),
        // beside the API burst shown rounded down (473.75 bar, 6,865.45 psi).
        GridWidget* sections = window.CasingPropertiesGrid();
        sections->setFocus();
        TypeCell(sections, 1, CasingProgramModel::m_nColPipeCollapse, job.metric ? "200" : "2900.75");
        EXPECT_EQ(props.TextMatrix(1, CasingProgramModel::m_nColPipeCollapse), job.metric ? "200" : "2900.75");
        EXPECT_TRUE(window.Model().RatingIsTyped(1, CasingProgramModel::m_nColPipeCollapse));
        EXPECT_TRUE(props.CellFontBoldAt(1, CasingProgramModel::m_nColPipeCollapse));
        EXPECT_EQ(props.TextMatrix(1, CasingProgramModel::m_nColPipeBurst), job.metric ? "473" : "6865");
        EXPECT_FALSE(window.Model().RatingIsTyped(1, CasingProgramModel::m_nColPipeBurst));
        CasingShot(window, job.metric ? "casing-typed-collapse-metric.png" : "casing-typed-collapse-field.png");
        window.CancelButton()->click();
    }
}

// Drilling 12 1/4 in hole with 16.2 ppg mud below a 13 3/8 in shoe that
// fractures at 14.0 ppg: the shoe takes 0.052 x (14.0 - 16.2) x 6,000 =
// -686 psi before any kick, and its kick tolerance cell says so in words
// rather than as a negative volume. With ZZ_SCREENSHOT_DIR set, a picture of
// the window in field and metric units.
TEST_F(CCasingProgramTest, AShoeThatBreaksDownFirstSaysSoInTheCasingProgram) {
    for (const bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "field");
        ProjectDocument project;
        StartProject(project, metric);
        const ProjectTexts texts{metric};
        const auto len = [&](double ft) { return texts.Len(ft); };
        const auto mw = [&](double ppg) { return texts.Mw(ppg); };
        const auto dia = [&](double in) { return texts.Dia(in); };
        project.m_surveysPage.m_actualSurveys = {
            {}, {"", "0", "0", "0", "0", "0", "0"}, {"", len(20000), "0", "0", len(20000), "0", "0"}, SurveyTableRow(7)};
        PressureGradientData& g = project.m_pressureGradients;
        g.m_strPoreTable = len(6000) + "||" + "|" + mw(9.0) + "|$" + len(13800) + "||" + "|" + mw(14.0) + "|$||||#";
        g.m_strFracTable = len(6000) + "||" + "|" + mw(14.0) + "|$" + len(13800) + "||" + "|" + mw(17.0) + "|$||||#";
        g.m_strCasingProgram =
            ProgramRow(dia(17.5), dia(13.375), dia(9.5), len(6000), mw(14.6), "0", "", false) +
            ProgramRow(dia(12.25), dia(9.625), dia(8.0), len(13800), mw(16.2), "0", "", true);
        CCasingProgram window(project);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.setGeometry(0, 0, 1280, 800);
        window.Model().OnAfterEditCasingProgram(2, CasingProgramModel::m_nColMW);
        window.CasingProgramGrid()->viewport()->update();
        const GridModel& program = *window.CasingProgramGrid()->Model();
        EXPECT_EQ(program.TextMatrix(1, CasingProgramModel::m_nColKTVolume),
                  "no kick tolerance: the shoe breaks down first");
        EXPECT_EQ(window.windowTitle().isEmpty(), false);
        CasingShot(window, metric ? "casing-no-kick-tolerance-metric.png" : "casing-no-kick-tolerance-field.png");
        window.CancelButton()->click();
    }
}

// A horizontal well stored as the engineer typed it: 9 5/8 in casing to the
// end of a 6 deg/100 ft build at 6,500 ft MD (90 deg, TVD 5,954.93 ft, the
// TVD of TD) and the 8 1/2 in horizontal hole to 10,000 ft MD. The window
// keeps the next shoe at its MD, and the gas kick taken at TD loads the
// shoe with the formation pressure, 0.052 x 10.5 x 5,954.93 = 3,251.39 psi
// (the gas fills the horizontal hole at the influx's TVD: Bourgoyne et
// al., Applied Drilling Engineering, ch. 7). With ZZ_SCREENSHOT_DIR set,
// pictures of the window and its results in field and metric units.
TEST_F(CCasingProgramTest, AHorizontalWellKeepsItsShoesAtTheirMdsAndTheKickInItsHole) {
    for (const bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "field");
        ScratchFolder scratch;
        ProjectDocument project;
        StartProject(project, metric);
        project.m_strCasingLoads = scratch.File("Casing_Loads0.txt");
        const ProjectTexts texts{metric};
        const auto len = [&](double ft) { return texts.Len(ft); };
        const auto mw = [&](double ppg) { return texts.Mw(ppg); };
        const auto dia = [&](double in) { return texts.Dia(in); };
        const double radius = 5729.5780 / 6.0, flat = 5000.0 + radius;
        project.m_surveysPage.m_actualSurveys = {{},
                                                {"", "0", "0", "0", "0", "0", "0"},
                                                {"", len(5000), "0", "0", len(5000), "0", "0"},
                                                {"", len(6500), "90", "0", len(flat), len(radius), "0"},
                                                {"", len(10000), "90", "0", len(flat), len(radius + 3500), "0"},
                                                SurveyTableRow(7)};
        PressureGradientData& g = project.m_pressureGradients;
        g.m_strPoreTable = len(2000) + "|" + len(2000) + "||" + mw(9.0) + "|$" + len(10000) + "|" + len(flat) + "||" +
                           mw(9.0) + "|$||||#";
        g.m_strFracTable = len(2000) + "|" + len(2000) + "||" + mw(13.0) + "|$" + len(10000) + "|" + len(flat) +
                           "||" + mw(14.5) + "|$||||#";
        g.m_strCasingProgram = ProgramRow(dia(17.5), dia(13.375), dia(9.5), len(2000), mw(9.0), "0", "", false) +
                               ProgramRow(dia(12.25), dia(9.625), dia(8.0), len(6500), mw(10.0), "0", "", false) +
                               ProgramRow(dia(8.5), dia(7.0), dia(6.75), len(10000), mw(10.0), "0", "", true);
        const std::string od = dia(9.625), id = dia(8.681);
        g.m_casingProperties = {"", "", "9 5/8 47 ppf L-80|" + od + "|" + id + "||" + (metric ? "69.94" : "47") +
                                            "|3||" + len(6500) + "|||||3|||#",
                                "", "", ""};
        std::string load;
        for (int row = 1; row <= 45; ++row) {
            std::string value;
            // 50 bbl in either job; 0.1 psi/ft of gas is
            // 0.1 / 14.5037738 / 0.3048 = 0.022620 bar/m.
            if (row == CasingProgramModel::m_nRowKickVolume)
                value = "50";
            else if (row == CasingProgramModel::m_nRowKickIntensity)
                value = mw(0.5);
            else if (row == CasingProgramModel::m_nRowGasGradient)
                value = metric ? "0.022620" : "0.1";
            else if (row == CasingProgramModel::m_nRowInfluxDepth)
                value = len(10000);
            else if (row == CasingProgramModel::m_nRowExternalProfile)
                value = "Mud / Cement Mix Water";
            load += value + std::string(row < 45 ? "$" : "#");
        }
        g.m_casingLoadData = {"", "", load, "", ""};
        g.m_casingDesignFactors = {"", "", "", "", ""};

        CCasingProgram window(project);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.setGeometry(0, 0, 1280, 800);
        const GridModel& program = *window.CasingProgramGrid()->Model();
        EXPECT_EQ(program.TextMatrix(3, CasingProgramModel::m_nColMD), metric ? "3048.00" : "10000.00");
        EXPECT_EQ(program.TextMatrix(3, CasingProgramModel::m_nColTVD), metric ? "1815.06" : "5954.93");
        EXPECT_EQ(program.TextMatrix(3, CasingProgramModel::m_nColInc), "90.00");

        // The 9 5/8 in string, reached with the arrow keys.
        EXPECT_EQ(SectionOfString(window, 2), "9 5/8 47 ppf L-80");
        const int kick = window.LoadCaseCombo()->findText("Gas Kick Profile - Burst");
        ASSERT_GE(kick, 0);
        window.LoadCaseCombo()->setCurrentIndex(kick);
        QTest::mouseClick(window.CalculateButton(), Qt::LeftButton);
        const std::string status = window.CalculationStatusLabel()->text().toStdString();
        EXPECT_EQ(status.rfind("Gas Kick Profile - Burst: ", 0), 0u) << status;
        const std::vector<std::vector<std::string>> rows = CasingResultRows(project.m_strCasingLoads);
        ASSERT_GT(rows.size(), 2u);
        // The file holds psi. At the surface the gas, sized in the
        // 8 1/2 x 6 3/4 in hole (1,928.62 ft high where it enters), has mud
        // below it: by Boyle's law on absolute pressures (+ 14.696 psi)
        // B = 3,266.09 - 0.52 x 5,954.93 = 169.52, Px = 84.76 + sqrt(7,185 +
        // 0.52 x 3,266.09 x 1,928.62) - 14.70 = 1,881.88 psi. The shoe's
        // record, the last, holds the formation pressure.
        EXPECT_NEAR(std::stod(rows[1][13]), 1881.88, 0.002 * 1881.88);
        EXPECT_NEAR(std::stod(rows.back()[13]), 3251.39, 0.002 * 3251.39);
        CasingShot(window, metric ? "casing-horizontal-metric.png" : "casing-horizontal-field.png");
        window.CancelButton()->click();
    }
}

// A program typed string by string at 1280 x 800 as the engineer does, in a
// metric and a field job: a click lands where it is aimed and typing a mud
// weight scrolls nothing away; a blank row follows each string once its hole,
// casing and depth are typed, so a third and a fourth string can be typed;
// every new string's load data start from the defaults the first had; the
// Insert key adds a row each time it is pressed.
TEST_F(CCasingProgramTest, StringsTypedOneAfterAnotherEachGetARowAndTheDefaults) {
    struct Job {
        const char* name;
        bool metric;
        const char* strings[4][5]; // hole, casing, BHA, MD, mud weight
        const char* leadSlurry;    // 15.8 ppg; in sg 15.8 x 0.119826 = 1.893
    };
    const Job jobs[] = {
        {"field", false,
         {{"26", "20", "17 1/2", "1500", "9.0"},
          {"17 1/2", "13 3/8", "12 1/4", "4000", "9.6"},
          {"12 1/4", "9 5/8", "8 1/2", "10000", "11.5"},
          {"8 1/2", "7", "6", "12500", "12.8"}},
         "15.80"},
        {"metric", true,
         {{"660.4", "508", "444.5", "457", "1.08"},
          {"444.5", "339.7", "311.2", "1219", "1.15"},
          {"311.2", "244.5", "215.9", "3048", "1.38"},
          {"215.9", "177.8", "152.4", "3810", "1.53"}},
         "1.89"},
    };
    for (const Job& job : jobs) {
        SCOPED_TRACE(job.name);
        ProjectDocument project;
        StartProject(project, job.metric);
        // A vertical plan and pore and fracture profiles, so that every
        // derived column fills (and widens) as the strings are typed.
        PressureGradientData& g = project.m_pressureGradients;
        const ProjectTexts texts{job.metric};
        const auto depth = [&](double ft) { return texts.Len(ft); };
        const auto emw = [&](double ppg) { return texts.Mw(ppg); };
        g.m_strPoreTable = depth(1500) + "|" + depth(1500) + "||" + emw(8.5) + "|$" + depth(14000) + "|" + depth(14000) +
                           "||" + emw(12.2) + "|$||||#";
        g.m_strFracTable = depth(1500) + "|" + depth(1500) + "||" + emw(13.0) + "|$" + depth(14000) + "|" +
                           depth(14000) + "||" + emw(16.2) + "|$||||#";
        g.m_nSurveyListing = 1;
        project.m_surveysPage.m_wellPlan = {{}, {"", "0", "0", "0", "0", "0", "0"},
                                            {"", depth(15000), "0", "0", depth(15000), "0", "0"}};
        CCasingProgram window(project);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.setGeometry(0, 0, 1280, 800);
        QApplication::processEvents();
        GridWidget* grid = window.CasingProgramGrid();
        const GridModel& program = *grid->Model();
        const GridModel& load = *window.LoadDataGrid()->Model();
        for (int k = 0; k <= 4; ++k) {
            const int row = k + 1;
            // The click on the hole of the next string lands there, and it
            // finishes the mud weight typed before it without moving the grid.
            ASSERT_LT(row, program.Rows()) << "an entry row after string " << k;
            const QRect hole = grid->CellRect(row, CasingProgramModel::m_nColHoleID);
            ASSERT_FALSE(hole.isEmpty());
            const int leftCol = program.LeftCol();
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, hole.center());
            QApplication::processEvents();
            EXPECT_EQ(program.Row(), row);
            EXPECT_EQ(program.Col(), CasingProgramModel::m_nColHoleID);
            EXPECT_EQ(program.LeftCol(), leftCol) << "the grid scrolled sideways";
            if (k > 0) {
                EXPECT_EQ(program.TextMatrix(k, CasingProgramModel::m_nColMW), job.strings[k - 1][4]);
            }
            if (k == 4)
                break;
            EXPECT_EQ(load.TextMatrix(CasingProgramModel::m_nRowLeadSlurryWt, 1), job.leadSlurry)
                << "string " << row << " starts from the defaults";
            for (int col = 1; col <= 4; ++col)
                TypeCell(grid, row, col, job.strings[k][col - 1]);
            const QRect mw = grid->CellRect(row, CasingProgramModel::m_nColMW);
            ASSERT_FALSE(mw.isEmpty());
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, mw.center());
            ASSERT_EQ(program.Col(), CasingProgramModel::m_nColMW);
            QTest::keyClicks(grid, QString(job.strings[k][4]).left(1));
            ASSERT_TRUE(grid->IsEditing());
            QTest::keyClicks(grid->TextEditor(), QString(job.strings[k][4]).mid(1));
        }
        EXPECT_EQ(program.Rows(), 6) << "four strings and the entry row";
        EXPECT_EQ(program.TextMatrix(2, CasingProgramModel::m_nColBhaOD), job.metric ? "311.2" : "12.250")
            << "a BHA OD typed as a mixed number";
        CasingShot(window, job.metric ? "casing-typed-metric.png" : "casing-typed-field.png");

        // The Insert key on string 2: a blank row before it, each time.
        grid->setFocus();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(2, 1).center());
        for (int presses = 1; presses <= 2; ++presses) {
            QTest::keyClick(grid, Qt::Key_Insert);
            EXPECT_EQ(program.Rows(), 6 + presses);
        }
        EXPECT_TRUE(program.TextMatrix(2, CasingProgramModel::m_nColHoleID).empty());
        EXPECT_EQ(program.TextMatrix(4, CasingProgramModel::m_nColCsgOD), job.metric ? "339.7" : "13.375");
        window.CancelButton()->click();
    }
}


// A name typed into a list cell of the casing grids chooses the item it
// names, case and blanks aside, as a choice from the list does; a name of no
// item is refused with a message naming the cell, which keeps its item. The
// grade typed "P-110" and Tab makes the 9 5/8 in x 8.835 in section P-110:
// yield 110,000 psi, API burst 0.875 x 2 x 110,000 x 0.395 / 9.625 = 7,900
// psi (H-40 gives 2,872.73, shown rounded down as the limit it is: 2872). "p110" names no grade (the hyphen is part of
// the name) and is refused. The connection is chosen with its button: a
// typed name other than the chosen one is refused, since the ratings in the
// row are the chosen one's; an emptied connection takes its ratings along.
TEST_F(CCasingProgramTest, ATypedNameChoosesItsListItemOrIsRefused) {
    FiveStringWell();
    CCasingProgram window(doc);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    GridWidget* grid = window.CasingPropertiesGrid();
    const GridModel& props = *grid->Model();
    const auto typeAndTab = [](GridWidget* widget, int row, int col, const QString& text) {
        widget->setFocus();
        widget->Model()->Select(row, col);
        QTest::keyClicks(widget, text.left(1));
        ASSERT_TRUE(widget->IsEditing()) << row << "," << col;
        QTest::keyClicks(widget->TextEditor(), text.mid(1));
        QTest::keyClick(widget->TextEditor(), Qt::Key_Tab);
    };
    TypeCell(grid, 1, CasingProgramModel::m_nColPropOD, "9 5/8");
    TypeCell(grid, 1, CasingProgramModel::m_nColPropID, "8.835");
    PickItem(grid, 1, CasingProgramModel::m_nColPipeGrade, 0); // H-40
    EXPECT_EQ(props.TextMatrix(1, CasingProgramModel::m_nColPipeBurst), "2872");

    typeAndTab(grid, 1, CasingProgramModel::m_nColPipeGrade, "P-110");
    EXPECT_EQ(props.TextMatrix(1, CasingProgramModel::m_nColPipeGrade), "9");
    EXPECT_EQ(props.TextMatrix(1, CasingProgramModel::m_nColYield), "110000");
    EXPECT_EQ(props.TextMatrix(1, CasingProgramModel::m_nColPipeBurst), "7900");
    EXPECT_EQ(props.Col(), CasingProgramModel::m_nColYield + 1) << "Tab goes on past the grey yield";

    PickItem(grid, 1, CasingProgramModel::m_nColPipeGrade, 0);
    ui.ExpectMessage("Error: Pipe Grade, row 1: \"p110\" is not an item of the list; the cell keeps \"H-40\"", IDOK);
    typeAndTab(grid, 1, CasingProgramModel::m_nColPipeGrade, "p110");
    EXPECT_EQ(props.TextMatrix(1, CasingProgramModel::m_nColPipeGrade), "0");
    EXPECT_EQ(props.TextMatrix(1, CasingProgramModel::m_nColYield), "40000");

    typeAndTab(grid, 1, CasingProgramModel::m_nColPipeGrade, "p - 110");
    EXPECT_EQ(props.TextMatrix(1, CasingProgramModel::m_nColPipeGrade), "9");
    EXPECT_EQ(props.TextMatrix(1, CasingProgramModel::m_nColYield), "110000");
    const struct {
        GridWidget* grid;
        int row, col;
        const char* typed;
        const char* stored;
    } taken[] = {
        {grid, 1, CasingProgramModel::m_nColConnGrade, "n - 80", "4"},
        {window.LoadDataGrid(), 36, 1, "no", "NO"}, // in words off the current row
        {window.CasingProgramGrid(), 5, CasingProgramModel::m_nColType, "CASING", "0"},
    };
    for (const auto& t : taken) {
        SCOPED_TRACE(t.typed);
        typeAndTab(t.grid, t.row, t.col, t.typed);
        EXPECT_EQ(t.grid->Model()->TextMatrix(t.row, t.col), t.stored);
    }
    ui.ExpectMessage("Error: Type, row 5: \"Conductor\" is not an item of the list; the cell keeps \"Casing\"", IDOK);
    typeAndTab(window.CasingProgramGrid(), 5, CasingProgramModel::m_nColType, "Conductor");
    EXPECT_EQ(window.CasingProgramGrid()->Model()->TextMatrix(5, CasingProgramModel::m_nColType), "0");

    // The connection chosen with the button (here as the selector writes it),
    // on string 1 again.
    SectionOfString(window, 1);
    GridModel& rows = window.Model().m_gridCasingProperties;
    rows.SetTextMatrix(1, CasingProgramModel::m_nColConnection, "API BTC");
    rows.SetTextMatrix(1, CasingProgramModel::m_nColConnBurst, "7900");
    rows.SetTextMatrix(1, CasingProgramModel::m_nColConnTension, "1266000");
    ui.ExpectMessage("Error: Connection, row 1: \"VAM TOP\" is not the connection chosen for this section; choose a "
                     "connection with the cell's button so that its grade and ratings come with it",
                     IDOK);
    TypeCell(grid, 1, CasingProgramModel::m_nColConnection, "VAM TOP");
    EXPECT_EQ(props.TextMatrix(1, CasingProgramModel::m_nColConnection), "API BTC");
    EXPECT_EQ(props.TextMatrix(1, CasingProgramModel::m_nColConnTension), "1266000");
    TypeCell(grid, 1, CasingProgramModel::m_nColConnection, "api btc");
    EXPECT_EQ(props.TextMatrix(1, CasingProgramModel::m_nColConnection), "API BTC") << "its own name, not 0.0";
    grid->Model()->Select(1, CasingProgramModel::m_nColConnection);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_X);
    ASSERT_TRUE(grid->IsEditing());
    grid->TextEditor()->clear();
    QTest::keyClick(grid->TextEditor(), Qt::Key_Return);
    for (int col : {CasingProgramModel::m_nColConnection, CasingProgramModel::m_nColConnGrade,
                    CasingProgramModel::m_nColConnBurst, CasingProgramModel::m_nColConnTension})
        EXPECT_EQ(props.TextMatrix(1, col), "") << col;
    window.CancelButton()->click();
}

} // namespace

namespace {

// The load data filtered on its case, as the engineer reaches it after
// scrolling the whole list down: the rows of the case stand from the top of
// the grid, none out of sight above it (they waited above the old top row,
// leaving the grid blank where they belong). The profile row offers its list
// where it stands, a click opening it on its own row with the name it holds
// (the collapse cases' default, the case being a collapse one); a name
// chosen there is taken, a burst-only one refused for a collapse
// case in words, and a number row's value never reads through a list of
// another row.
TEST_F(CCasingProgramTest, AFilteredLoadDataGridShowsItsRowsAndEachListRowOffersItsList) {
    FiveStringWell();
    CCasingProgram window(doc);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.setGeometry(0, 0, 1280, 800);
    QApplication::processEvents();
    GridWidget* grid = window.LoadDataGrid();
    const GridModel& load = *grid->Model();
    grid->setFocus();
    grid->Model()->Select(1, 1);
    for (int i = 1; i < CasingProgramModel::m_nRowTempDerating; ++i)
        QTest::keyClick(grid, Qt::Key_Down);
    ASSERT_GT(load.TopRow(), CasingProgramModel::m_nRowCasingEvacuation) << "scrolled past the evacuation row";

    QTest::mouseClick(window.findChild<QCheckBox*>("filterLoads"), Qt::LeftButton);
    window.LoadTypeCombo()->setCurrentIndex(1); // COLLAPSE
    const int evacuation = window.LoadCaseCombo()->findText("Full / Partial Evacuation - Collapse");
    ASSERT_GE(evacuation, 0);
    window.LoadCaseCombo()->setCurrentIndex(evacuation);
    QApplication::processEvents();
    std::vector<int> shown;
    for (int row = 1; row < load.Rows(); ++row)
        if (!load.RowHidden(row))
            shown.push_back(row);
    EXPECT_EQ(shown, (std::vector<int>{25, 35, 36, 37, 38, 39, 40, 45}));
    for (size_t i = 0; i < shown.size(); ++i) {
        const QRect cell = grid->CellRect(shown[i], 1);
        ASSERT_FALSE(cell.isEmpty()) << "row " << shown[i] << " out of sight";
        EXPECT_EQ(cell.top(), grid->CellRect(0, 1).bottom() + 1 + static_cast<int>(i) * grid->RowHeight()) << shown[i];
    }

    // The profile row's list, opened by a click on its cell.
    const int profile = CasingProgramModel::m_nRowExternalProfile;
    const QRect profileCell = grid->CellRect(profile, 1);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, profileCell.center());
    QApplication::processEvents();
    ASSERT_TRUE(grid->IsEditing());
    GridComboEditor* list = grid->ComboEditor();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->geometry(), profileCell) << "the list opens on its own row";
    ASSERT_EQ(list->count(), 10);
    EXPECT_EQ(list->itemText(0), "Above / Below Prior Shoe (Burst Only)");
    EXPECT_EQ(list->currentText(), "Fluid Gradients w/Pore Pressure")
        << "the name the cell holds: the collapse cases' default, written when the case was chosen";
    CasingShot(window, "casing-load-data-profile-list.png");
    QTest::keyClick(list->view()->viewport(), Qt::Key_Down);
    QTest::keyClick(list->view()->viewport(), Qt::Key_Down);
    QTest::keyClick(list->view()->viewport(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(grid->IsEditing());
    // Another row made current: the row reads the name chosen, and the
    // evacuation's number is no item of any list.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->CellRect(CasingProgramModel::m_nRowCasingEvacuation, 1).center());
    EXPECT_EQ(load.TextMatrix(profile, 1), "Mud / Cement Mix Water");
    EXPECT_EQ(load.CellComboList(CasingProgramModel::m_nRowCasingEvacuation, 1), "");

    // A burst-only profile chosen for the collapse case is refused.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, profileCell.center());
    QApplication::processEvents();
    ASSERT_TRUE(grid->IsEditing());
    ui.ExpectMessage("\"Full / Partial Evacuation - Collapse\" is not worked on the external profile \"Minimum "
                     "Formation Pressure (Burst Only)\": that profile is for burst loads only and would put too "
                     "little pressure behind the pipe for a collapse load. Choose another in the load data's "
                     "\"External Pressure Profile\" row (\"Fluid Gradients w/Pore Pressure\" for collapse).");
    QTest::keyClick(grid->ComboEditor()->view()->viewport(), Qt::Key_Up);
    QTest::keyClick(grid->ComboEditor()->view()->viewport(), Qt::Key_Return);
    QApplication::processEvents();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->CellRect(CasingProgramModel::m_nRowCasingEvacuation, 1).center());
    EXPECT_EQ(load.TextMatrix(profile, 1), "Mud / Cement Mix Water");
    CasingShot(window, "casing-load-data-filtered.png");
    // The name picked from the list is the engineer's: the burst cases
    // chosen leave it, where they would put their default over the window's.
    window.LoadTypeCombo()->setCurrentIndex(0); // BURST
    QApplication::processEvents();
    EXPECT_EQ(load.TextMatrix(profile, 1), "Mud / Cement Mix Water");
    window.CancelButton()->click();
}

} // namespace
