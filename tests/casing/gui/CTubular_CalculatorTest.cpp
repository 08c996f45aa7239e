// The tubular properties calculator and the connection selector driven as
// the engineer drives them: typing into the calculator's edits, switching
// tubular type and grade, and picking a connection from the shipped coupling
// tables through "Select Connection". With ZZ_SCREENSHOT_DIR set, pictures of
// both windows are written there.

#include "casing/gui/CTubular_Calculator.h"

#include "base/MaterialGrades.h"
#include "casing/CasingConnectionSelectorModel.h"
#include "casing/gui/CCasingConnectionSelector.h"
#include "document/ProjectDocument.h"
#include "platform/chart/gui/ChartWidget.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/gui/GridWidget.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"
#include "tests/support/gui/Screenshot.h"
#include "tests/support/gui/ScriptedModals.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Replaces an edit's text the way a user does: select all, type.
void Retype(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

void ChooseIndex(QComboBox* combo, int index) {
    combo->setCurrentIndex(index);
    QCoreApplication::processEvents();
}

// Clicks the middle of a grid cell.
void ClickCell(GridWidget* grid, int row, int col) {
    grid->ShowCell(row, col);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(row, col).center());
}

// The data row of the grid whose tube OD and weight cells read as given.
int FindRow(const GridModel& grid, const std::string& od, const std::string& weight) {
    for (int row = 1; row < grid.Rows(); ++row)
        if (grid.TextMatrix(row, 0) == od && grid.TextMatrix(row, 1) == weight)
            return row;
    return 0;
}

class CTubularCalculatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        doc.ApplyInitialRecordValues();
        doc.m_materialGrades = BuiltInMaterialGrades();
        doc.m_strProgramFolder = ZZ_DATA_DIR;
    }
    TestUserInterface ui;
    ProjectDocument doc;
};

TEST_F(CTubularCalculatorTest, RecalculatesAsTheEngineerTypes) {
    CTubular_Calculator window(doc);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowTitle(), "Tubular Properties Calculator");
    EXPECT_EQ(window.TubularTypeCombo()->currentText(), "Drill Pipe");
    EXPECT_EQ(window.MaterialGradeCombo()->count(), 5);
    EXPECT_EQ(window.MaterialGradeCombo()->currentText(), "E-75");
    EXPECT_FALSE(window.Edit("yieldStrength")->isEnabled());
    EXPECT_FALSE(window.ConnectionGradeCombo()->isEnabled());
    EXPECT_EQ(window.Edit("tensileStrength")->text(), "381386");
    EXPECT_EQ(window.Edit("torsionalStrength")->text(), "45033");
    EXPECT_EQ(window.Edit("burstPressure")->text(), "7445");
    EXPECT_EQ(window.Edit("collapsePressure")->text(), "6372");
    EXPECT_EQ(window.Edit("collapseMode")->text(), "Plastic");
    EXPECT_EQ(window.Edit("capacity")->text(), "0.02310");
    EXPECT_EQ(window.Edit("closeDisp")->text(), "0.02939");
    EXPECT_EQ(window.Edit("openDisp")->text(), "0.00629");
    const ChartSettings chart = window.Chart()->Settings();
    ASSERT_EQ(chart.series.size(), 2u);
    EXPECT_EQ(chart.series[0].x.size(), 401u);
    EXPECT_EQ(chart.title, "Triaxial Altered Strengths");
    SaveScreenshot(window, "tubular-calculator.png");

    Retype(window.Edit("wallPercent"), "87.5");
    EXPECT_EQ(window.Edit("burstPressure")->text(), "6608");
    EXPECT_EQ(window.Edit("capacity")->text(), "0.02310");
    Retype(window.Edit("wallPercent"), "101");
    EXPECT_EQ(window.Edit("wallPercent")->text(), "100.0");
    EXPECT_EQ(window.Edit("burstPressure")->text(), "7445");
    // A letter in OD: the OD becomes ID + 0.1.
    window.Edit("od")->setFocus();
    window.Edit("od")->end(false);
    QTest::keyClicks(window.Edit("od"), "x");
    EXPECT_EQ(window.Edit("od")->text(), "4.9760");
    Retype(window.Edit("od"), "5.5");
    Retype(window.Edit("axialTension"), "200000");
    EXPECT_LT(window.Edit("collapsePressure")->text().toDouble(), 6372.0);
    // Pulled beyond 2 / sqrt(3) of its body yield (1.2 x 381,387 lbs) the
    // pipe holds neither pressure, and the collapse mode says why.
    Retype(window.Edit("axialTension"), "457664");
    EXPECT_EQ(window.Edit("burstPressure")->text(), "0");
    EXPECT_EQ(window.Edit("collapsePressure")->text(), "0");
    EXPECT_EQ(window.Edit("collapseMode")->text(), "yielded in tension");
    SaveScreenshot(window, "tubular-calculator-beyond-yield.png");

    // The user-defined drill-pipe grade takes a typed yield.
    ChooseIndex(window.MaterialGradeCombo(), 4);
    EXPECT_TRUE(window.Edit("yieldStrength")->isEnabled());
    Retype(window.Edit("axialTension"), "0");
    Retype(window.Edit("yieldStrength"), "120000");
    // pi/4 (5.5^2 - 4.876^2) x 120,000 = 610,218.94 lbs, a rating shown
    // rounded down.
    EXPECT_EQ(window.Edit("tensileStrength")->text(), "610218");

    ChooseIndex(window.TubularTypeCombo(), 1);
    EXPECT_EQ(window.MaterialGradeCombo()->count(), static_cast<int>(doc.m_materialGrades.size()));
    EXPECT_EQ(window.MaterialGradeCombo()->currentText(), "H-40");
    EXPECT_TRUE(window.ConnectionGradeCombo()->isEnabled());
    EXPECT_TRUE(window.SelectConnectionButton()->isEnabled());
    ChooseIndex(window.TubularTypeCombo(), 2);
    EXPECT_FALSE(window.SelectConnectionButton()->isEnabled());
    window.close();
}

// The pressure inside, typed beside the axial tension, reduces the collapse
// rating with it (API TR 5C3 / ISO 10400, r = (Sa + pi) / Yp). 7 in 29
// lb/ft P-110 at 371,775 lbs (Sa 44,000 psi), worked by hand: 7,094.18 psi
// empty, 6,899.29 with 4,000 psi inside; in bar (14.5037738 psi) 4,000 psi
// is 275.79 bar and the ratings 489.13 and 475.69 bar (shown rounded down,
// 489 and 475); in tonnes 371,775
// lbs is 168.6342, in mm the tube 177.8 x 157.0736.
// The triaxial envelope is drawn at the pressure inside too: at no tension
// the bore of 7 in 29 lb/ft P-110 (D/t 17.15686, e 9.109378) yields by von
// Mises at an equivalent external pressure of 12,075.47 psi empty and, with
// 4,000 psi inside, 11,849.92 + 2 x 4,000 / 17.15686 = 12,316.21 psi
// (849.17 bar): the root of e^2 q^2 + 4,000 e q + 4,000^2 - Yp^2 = 0, q =
// pe - pi, plus the 2t/D share of pi that pe - (1 - 2t/D) pi keeps.
TEST_F(CTubularCalculatorTest, ThePressureInsideLowersTheCollapseRating) {
    struct Units {
        const char* name;
        int pressure, weight, diameter;
        const char *caption, *od, *id, *tension, *inside, *empty, *withInside;
        double psiPer;
    } units[] = {
        {"field", 1, 1, 1, "Pressure Inside (psi)", "7", "6.184", "371775", "4000", "7094", "6899", 1.0},
        {"metric", 2, 2, 2, "Pressure Inside (bar)", "177.8", "157.0736", "168.6342", "275.7903", "489", "475",
         14.5037738},
    };
    for (const Units& u : units) {
        SCOPED_TRACE(u.name);
        doc.m_nPressureUnit = u.pressure;
        doc.m_nWeightUnit = u.weight;
        doc.m_nDiameterUnit = u.diameter;
        CTubular_Calculator window(doc);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QLineEdit* inside = window.Edit("pressureInside");
        ASSERT_NE(inside, nullptr);
        EXPECT_EQ(inside->text(), "0.0");
        EXPECT_FALSE(inside->isReadOnly());
        auto* caption = window.findChild<QLabel*>("pressureInsideCaption");
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->text(), u.caption);
        ChooseIndex(window.TubularTypeCombo(), 1);
        ChooseIndex(window.MaterialGradeCombo(), 9);
        ASSERT_EQ(window.MaterialGradeCombo()->currentText(), "P-110");
        Retype(window.Edit("od"), u.od);
        Retype(window.Edit("id"), u.id);
        Retype(window.Edit("axialTension"), u.tension);
        EXPECT_EQ(window.Edit("collapsePressure")->text(), u.empty);
        const auto* chart = window.findChild<ChartWidget*>("strengthChart");
        ASSERT_NE(chart, nullptr);
        EXPECT_NEAR(chart->Settings().series.at(0).y.at(300) * u.psiPer, -12075.47, 0.5) << "empty, no tension";
        Retype(inside, u.inside);
        EXPECT_EQ(window.Edit("collapsePressure")->text(), u.withInside);
        EXPECT_EQ(window.Edit("collapseMode")->text(), "Plastic");
        EXPECT_NEAR(chart->Settings().series.at(0).y.at(300) * u.psiPer, -12316.21, 0.5) << "4,000 psi inside";
        SaveScreenshot(window, (std::string("tubular-calculator-pressure-inside-") + u.name + ".png").c_str());
        window.close();
    }
}

TEST_F(CTubularCalculatorTest, PicksAButtressConnectionFromTheShippedTables) {
    CTubular_Calculator window(doc);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ChooseIndex(window.TubularTypeCombo(), 1);
    ChooseIndex(window.MaterialGradeCombo(), 4); // N-80
    Retype(window.Edit("od"), "9.625");
    Retype(window.Edit("id"), "8.835");
    ChooseIndex(window.ConnectionGradeCombo(), 4);
    EXPECT_EQ(window.Edit("connectionYield")->text(), "80000");
    SaveScreenshot(window, "tubular-calculator-casing.png");

    bool looked = false;
    {
        ScriptedModals script([&](QDialog& dialog) {
            auto& selector = dynamic_cast<CCasingConnectionSelector&>(dialog);
            selector.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&selector));
            EXPECT_EQ(selector.windowTitle(), "Casing Connection Selector");
            EXPECT_EQ(selector.ConnectionList()->count(), 4);
            EXPECT_EQ(selector.MaterialGradeCombo()->currentText(), "N-80");
            EXPECT_EQ(selector.YieldStrengthEdit()->text(), "80000");
            EXPECT_FALSE(selector.YieldStrengthEdit()->isEnabled());
            QListWidget* list = selector.ConnectionList();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(0)).center());
            EXPECT_EQ(selector.NameEdit()->text(), "API BTC");
            EXPECT_TRUE(selector.CouplingCombo()->isVisible());
            const GridModel& grid = *selector.CouplingGrid()->Model();
            const int row = FindRow(grid, "9.6250", "40.0000");
            EXPECT_GT(row, 0);
            ClickCell(selector.CouplingGrid(), row, 2);
            EXPECT_EQ(grid.CellBackColorAt(row, 5), 0x00F000u);
            EXPECT_EQ(grid.TextMatrix(row, 9), "979");
            EXPECT_EQ(grid.TextMatrix(row, 10), "5745");
            SaveScreenshot(selector, "connection-selector.png");
            looked = true;
            QTest::mouseClick(selector.SelectButton(), Qt::LeftButton);
            return selector.result();
        });
        QTest::mouseClick(window.SelectConnectionButton(), Qt::LeftButton);
    }
    EXPECT_TRUE(looked);
    EXPECT_EQ(window.Edit("connectionName")->text(), "API BTC");
    EXPECT_EQ(window.Edit("connectionType")->text(), "Threaded and Coupled");
    EXPECT_EQ(window.Edit("connectionTensile")->text(), "979");
    EXPECT_EQ(window.Edit("connectionBurst")->text(), "5745");
    EXPECT_EQ(window.Edit("connectionOD")->text(), "10.6250");
    EXPECT_EQ(window.ConnectionGradeCombo()->currentText(), "N-80");
    SaveScreenshot(window, "tubular-calculator-connection.png");
    window.close();
}

TEST_F(CTubularCalculatorTest, ACancelledWarningAndCancelHandNothingBack) {
    ScratchFolder program;
    const std::filesystem::path couplings = program.Path() / "Casing Couplings";
    std::filesystem::create_directories(couplings);
    WriteWholeFile((couplings / "API BTC.txt").string(),
                   "Type\tThreaded and Coupled\tSeal\tThread compound\tName\tAPI BTC\r\n"
                   "OD\tWeight\tID\tW\tWc\tL\tE1\tL1\td1\r\n"
                   "9.625\t40\t8.835\t10.625\t10.125\t-\t-\t-\t9.5\r\n"
                   "7\t26\t6.276\t7.656\t7.375\t-\t-\t-\t6.85\r\n");
    WriteWholeFile((couplings / "Blank.txt").string(), "\r\n\r\n");
    doc.m_strProgramFolder = program.Path().string();
    CTubular_Calculator window(doc);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ChooseIndex(window.TubularTypeCombo(), 1);
    Retype(window.Edit("od"), "9.625");
    {
        ScriptedModals script([&](QDialog& dialog) {
            auto& selector = dynamic_cast<CCasingConnectionSelector&>(dialog);
            selector.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&selector));
            EXPECT_TRUE(selector.SelectButton()->isEnabled()) << "the first data row is current";
            ClickCell(selector.CouplingGrid(), 2, 0); // 7 in
            ui.ExpectMessage("Warning: Selected connection size does not match pipe size", IDCANCEL);
            QTest::mouseClick(selector.SelectButton(), Qt::LeftButton);
            EXPECT_TRUE(selector.isVisible()) << "Cancel at the warning keeps the window open";
            // H-40, the first connection grade: the body's 0.875 x 2 x 40000
            // x 0.395 / 9.625 = 2872.73 psi, shown rounded down as a limit,
            // until the special-clearance coupling's 40000 (10.125 - 9.5) /
            // 10.125.
            EXPECT_EQ(selector.CouplingGrid()->Model()->TextMatrix(1, 10), "2872");
            ChooseIndex(selector.CouplingCombo(), 1);
            EXPECT_EQ(selector.CouplingGrid()->Model()->TextMatrix(1, 10), "2469");
            // A table without data rows: nothing to select.
            QListWidget* list = selector.ConnectionList();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
            EXPECT_EQ(selector.NameEdit()->text(), "-");
            EXPECT_FALSE(selector.SelectButton()->isEnabled());
            QTest::mouseClick(selector.CancelButton(), Qt::LeftButton);
            return selector.result();
        });
        QTest::mouseClick(window.SelectConnectionButton(), Qt::LeftButton);
    }
    EXPECT_EQ(window.Edit("connectionName")->text(), "-");
    EXPECT_EQ(window.Edit("connectionTensile")->text(), "-");
    window.close();
}

TEST_F(CTubularCalculatorTest, BeyondYieldInAMetricProject) {
    // The same drill pipe in mm, kPa and kdaN, pulled to 1.21 times its body
    // yield: no burst, no collapse, and the collapse mode says why.
    doc.m_nDiameterUnit = 2;
    doc.m_nPressureUnit = 3;
    doc.m_nWeightUnit = 3;
    CTubular_Calculator window(doc);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const double bodyYield = window.Edit("tensileStrength")->text().toDouble();
    ASSERT_GT(bodyYield, 0.0);
    Retype(window.Edit("axialTension"), QString::number(1.21 * bodyYield, 'f', 0));
    EXPECT_EQ(window.Edit("burstPressure")->text(), "0");
    EXPECT_EQ(window.Edit("collapsePressure")->text(), "0");
    EXPECT_EQ(window.Edit("collapseMode")->text(), "yielded in tension");
    SaveScreenshot(window, "tubular-calculator-beyond-yield-metric.png");
    window.close();
}

TEST_F(CTubularCalculatorTest, SelectorShowsMillimetresAndTonnes) {
    doc.m_nDiameterUnit = 2;
    doc.m_nWeightUnit = 2;
    CasingConnectionSelectorModel model(doc);
    model.m_strPipeOD = "244.475";
    model.m_nPipeGradeIndex = 4;
    CCasingConnectionSelector selector(model);
    selector.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&selector));
    const GridModel& grid = *selector.CouplingGrid()->Model();
    // 40 lb/ft shown in kg/m: 40 x 0.45359237 / 0.3048 = 59.5266 (0.6720
    // lb/ft per kg/m).
    const int row = FindRow(grid, "244.4750", "59.5266");
    ASSERT_GT(row, 0);
    EXPECT_EQ(grid.TextMatrix(row, 9), "444");
    EXPECT_EQ(grid.TextMatrix(0, 9), "Tensile Strength (tons)");
    ClickCell(selector.CouplingGrid(), row, 0);
    QTest::mouseClick(selector.SelectButton(), Qt::LeftButton); // sizes agree: no question
    EXPECT_EQ(selector.result(), QDialog::Accepted);
    EXPECT_EQ(model.m_bAccepted, 1);
    EXPECT_EQ(model.m_strTensileRating, "444");
}

// A grade whose yield strength is "-" rates no connection, in psi and in
// bar alike: the rating cells are empty and a note under the table says why.
TEST_F(CTubularCalculatorTest, AGradeWithoutAYieldRatesNothingAndSaysWhy) {
    for (const int pressureUnit : {1, 2}) {
        SCOPED_TRACE(pressureUnit == 1 ? "psi" : "bar");
        doc.m_nPressureUnit = pressureUnit;
        doc.m_nDiameterUnit = pressureUnit;
        doc.m_materialGrades = BuiltInMaterialGrades();
        doc.m_materialGrades.push_back({"Unknown", "-", "-"});
        CasingConnectionSelectorModel model(doc);
        model.m_strPipeOD = pressureUnit == 1 ? "9.625" : "244.475";
        model.m_nPipeGradeIndex = static_cast<int>(doc.m_materialGrades.size()) - 1;
        CCasingConnectionSelector selector(model);
        selector.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&selector));
        selector.setGeometry(0, 0, 1280, 800);
        const GridModel& grid = *selector.CouplingGrid()->Model();
        ASSERT_GT(grid.Rows(), 1);
        for (int row = 1; row < grid.Rows(); ++row) {
            EXPECT_EQ(grid.TextMatrix(row, 9), "") << row;
            EXPECT_EQ(grid.TextMatrix(row, 10), "") << row;
        }
        auto* note = selector.findChild<QLabel*>("ratingNote");
        ASSERT_NE(note, nullptr);
        EXPECT_TRUE(note->isVisible());
        EXPECT_EQ(note->text().toStdString(), "Not rated: the yield strength \"-\" is not a number");
        SaveScreenshot(selector, pressureUnit == 1 ? "connection-selector-unrated-psi.png"
                                                   : "connection-selector-unrated-bar.png");
    }
}

} // namespace
