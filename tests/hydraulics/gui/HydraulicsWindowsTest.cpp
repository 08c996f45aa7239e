// The hydraulics windows driven as the engineer drives them: the results on
// the engineering page after Calculate > Hydraulics, and the bit, pump,
// surge-and-swab and MPD windows. With ZZ_SCREENSHOT_DIR set, a picture of
// each is written there (run under a real X server at 1280 x 800 to look).

#include "hydraulics/HydraulicsCommand.h"
#include "hydraulics/HydraulicsResultsDisplay.h"
#include "hydraulics/gui/CAutoFillForce.h"
#include "hydraulics/gui/CBitHydraulics.h"
#include "hydraulics/gui/CMPDdata.h"
#include "hydraulics/gui/CMudCalculations.h"
#include "hydraulics/gui/CPumps.h"
#include "hydraulics/gui/CSS_Params.h"
#include "hydraulics/gui/CTemp_Grads.h"
#include "hydraulics/gui/HydraulicsWindows.h"
#include "input/gui/CMainDlg_Tab3.h"
#include "platform/chart/gui/ChartWidget.h"
#include "platform/grid/gui/GridWidget.h"
#include "platform/ui/gui/RunModal.h"
#include "tests/hydraulics/HydraulicsFixtureProject.h"
#include "tests/input/gui/PageTyping.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

void SaveShot(QWidget& widget, const char* name) {
    const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QCoreApplication::processEvents();
    widget.grab().save(QString::fromLocal8Bit(folder) + "/" + name);
}

// Shows a window as RunModal would.
void ShowAsRunModalDoes(QDialog& dialog) {
    dialog.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
}

void Retype(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// Installs a script for RunModal for the life of a test.
class ModalScript {
public:
    explicit ModalScript(ModalInterceptor script) : m_previous(SetModalInterceptor(std::move(script))) {}
    ~ModalScript() { SetModalInterceptor(std::move(m_previous)); }

private:
    ModalInterceptor m_previous;
};

class HydraulicsWindowsTest : public ::testing::Test {
protected:
    TestUserInterface ui;
    ScratchFolder folder;
    ProjectDocument doc;
};

TEST_F(HydraulicsWindowsTest, EngineeringPageShowsTheRunAndWalksUpTheWell) {
    FillHydraulicsFixtureProject(doc, folder.Path().string(), 0);
    EngineeringPageData& p3 = doc.m_engineeringPage;
    SetHydraulicsFixtureColumn(p3.m_flowRateGrid, {"300.00", "400.00", "500.00", "600.00"});
    SetHydraulicsFixtureColumn(p3.m_tripSpeedGrid, {"60.00", "90.00"});
    p3.m_strHydCalcDepth = "10000";
    p3.m_strHydRpm = "120";
    ui.ExpectMessage("Hydraulics calculation complete!");
    ASSERT_TRUE(OnHydraulics(doc));

    CMainDlg_Tab3 page(doc);
    page.SetHydraulicsResultsCommands({[this](int index) { ChooseHydraulicsResultFlowRate(doc, index); },
                                       [this](int position) { return MoveHydraulicsResultDepth(doc, position); }});
    page.resize(1280, 800);
    page.RefreshFromDocument();
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));

    QComboBox* flows = page.ResultFlowRateCombo();
    ASSERT_EQ(flows->count(), 4);
    EXPECT_EQ(flows->currentText(), "300.00");
    EXPECT_EQ(page.ResultDepthEdit()->text(), "10000");
    const GridModel& ecd = p3.m_ecdAtDepthGrid;
    EXPECT_EQ(ecd.Cols(), 5);
    EXPECT_EQ(ecd.TextMatrix(0, 4), "600.00");
    EXPECT_FALSE(ecd.TextMatrix(1, 4).empty());
    const std::string firstFlowPipeLoss = p3.m_sectionResultsGrid.TextMatrix(1, 3);
    SaveShot(page, "engineering-page-results.png");

    // The second flow rate: its own interval losses.
    flows->setFocus();
    QTest::keyClick(flows, Qt::Key_Down);
    emit flows->activated(flows->currentIndex());
    EXPECT_EQ(p3.m_nResultFlowRateIndex, 1);
    EXPECT_NE(p3.m_sectionResultsGrid.TextMatrix(1, 3), firstFlowPipeLoss);

    // Three clicks up the spin: 300 ft above the calculation depth.
    QSpinBox* spin = page.DepthSpin();
    for (int i = 0; i < 3; ++i)
        spin->stepUp();
    EXPECT_EQ(page.ResultDepthEdit()->text(), "9700.00");
    EXPECT_EQ(spin->value(), 3);
    // Past the surface the depth stays.
    spin->setValue(101);
    EXPECT_EQ(spin->value(), 3);
    EXPECT_EQ(page.ResultDepthEdit()->text(), "9700.00");
}

TEST_F(HydraulicsWindowsTest, BitHydraulicsCalculator) {
    CBitHydraulics window(1, 1, 1, 1, 1);
    ShowAsRunModalDoes(window);
    GridWidget* jets = window.JetsGrid();
    jets->setFocus();
    TypeCell(jets, 1, 1, "12");
    TypeCell(jets, 1, 2, "3");
    EXPECT_EQ(jets->Model()->Rows(), 3) << "a blank row for the next nozzles";
    QTest::keyClicks(window.FlowEdit(), "400");
    Retype(window.FlowEdit(), "400");
    Retype(window.MudWeightEdit(), "10");
    Retype(window.BitSizeEdit(), "8.5");
    EXPECT_EQ(window.TfaEdit()->text(), "0.3313");
    EXPECT_EQ(window.ResultEdit(0)->text(), "1342.2");
    EXPECT_EQ(window.ResultEdit(1)->text(), "313.236");
    EXPECT_EQ(window.ResultEdit(2)->text(), "5.520"); // 313.236 / (pi/4 x 8.5^2)
    // 400 gpm through 0.3313399 sq in: 92,400 / (720 x 0.3313399) ft/s; its
    // impact 66.667 lb/s x 387.316 / 32.174049 lbf.
    EXPECT_EQ(window.ResultEdit(3)->text(), "387.316");
    EXPECT_EQ(window.ResultEdit(4)->text(), "802.544");
    SaveShot(window, "bit-hydraulics.png");

    window.PressureUnitBox()->setCurrentIndex(1);
    EXPECT_EQ(window.ResultEdit(0)->text(), "92.5") << "1342.2 psi in bar";
    Retype(window.FlowEdit(), "x");
    EXPECT_EQ(window.FlowEdit()->text(), "");
    EXPECT_EQ(window.ResultEdit(0)->text(), "");

    QTest::mouseClick(window.FixedTfaCheck(), Qt::LeftButton, {}, QPoint(6, window.FixedTfaCheck()->height() / 2));
    EXPECT_TRUE(window.TfaEdit()->isEnabled());
    EXPECT_FALSE(jets->isEnabled());
    Retype(window.TfaEdit(), "0.5");
    EXPECT_EQ(window.TfaEdit()->text(), "0.5");
    Retype(window.FlowEdit(), "400");
    EXPECT_EQ(window.ResultEdit(3)->text(), "256.667") << "400 gpm through the typed 0.5 sq in: 92,400 / 360 ft/s";
}

// Five 9.525 mm jets (356.2787 mm^2), 1,320 kg/m^3 and 2,000 lpm through a
// 215.9 mm bit in a metric project: the nozzle equation gives 928.67 psi =
// 6,402.9 kPa (worked in BitHydraulicsAgreementTest), the figure the
// hydraulics run gives for the same bit.
TEST_F(HydraulicsWindowsTest, BitHydraulicsOfAMetricBit) {
    CBitHydraulics window(2, 2, 2, 5, 3, 3, 2);
    ShowAsRunModalDoes(window);
    GridWidget* jets = window.JetsGrid();
    jets->setFocus();
    TypeCell(jets, 1, 1, "9.525");
    TypeCell(jets, 1, 2, "5");
    Retype(window.FlowEdit(), "2000");
    Retype(window.MudWeightEdit(), "1320");
    Retype(window.BitSizeEdit(), "215.9");
    EXPECT_EQ(window.TfaEdit()->text(), "356.2787");
    EXPECT_EQ(window.ResultEdit(0)->text(), "6402.9");
    EXPECT_NEAR(window.ResultEdit(1)->text().toDouble(), 286.26, 0.01) << "928.67 psi x 528.34 gpm / 1,714";
    SaveShot(window, "bit-hydraulics-metric.png");
}

// At 50 gpm (189.27 lpm) the cuttings slip faster than the mud rises round
// the drill pipe (0.467 against 0.385 ft/s; worked in HydraulicsNotCleanTest):
// the page shows "not clean" where the dirty ECD of that flow rate would
// stand, in a field and in a metric project.
TEST_F(HydraulicsWindowsTest, EngineeringPageSaysNotCleanForTheDirtyEcdOfAFlowThatDoesNotClean) {
    for (const bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "field");
        ScratchFolder scratch;
        ProjectDocument project;
        FillHydraulicsFixtureProject(project, scratch.Path().string(), 1);
        project.m_engineeringPage.m_strHydCalcDepth = "1000";
        if (metric) {
            MakeHydraulicsFixtureMetric(project);
            project.m_drillStringPage.m_strMudWeight = "1198.2649";
        }
        SetHydraulicsFixtureColumn(project.m_engineeringPage.m_flowRateGrid,
                                   {metric ? "1514.16" : "400.00", metric ? "189.27" : "50.00"});
        ui.ExpectMessage(kNoTripSpeedsWarning);
        ui.ExpectMessage(std::string("Hydraulics calculation complete!\nThe hole does not clean at ") +
                         (metric ? "189.27(lpm)" : "50.00(gpm)") +
                         " around Drill pipe in Casing: the cuttings slip at least as fast as the mud rises");
        ASSERT_TRUE(OnHydraulics(project));

        CMainDlg_Tab3 page(project);
        page.resize(1280, 800);
        page.RefreshFromDocument();
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        const GridWidget* ecd = page.findChild<GridWidget*>("ecdAtDepthGrid");
        ASSERT_NE(ecd, nullptr);
        EXPECT_EQ(ecd->Model()->TextMatrix(4, 0).rfind("Dirty ECD", 0), 0u);
        EXPECT_EQ(ecd->Model()->TextMatrix(4, 2), "not clean");
        EXPECT_NE(ecd->Model()->TextMatrix(4, 1), "not clean");
        EXPECT_NE(ecd->Model()->TextMatrix(3, 2), "not clean");
        SaveShot(page, metric ? "engineering-page-not-clean-metric.png" : "engineering-page-not-clean.png");
    }
}

// The same three 12/32 in jets, 400 gpm of 10 ppg mud through a 8 1/2 in
// (215.9 mm) bit in a project of metres, millimetres and Tons: the results
// of the field case above in those units,
//   HHP per area  5.520 HHP/sqin / 6.4516 sqcm per sqin = 0.8556 HHP/sqcm
//   jet velocity  387.316 ft/s x 0.3048 m/ft           = 118.054 m/s
//   impact force  802.544 lb / 2.20462 lb/kg           = 364.03 kg
TEST_F(HydraulicsWindowsTest, BitHydraulicsInMetricUnits) {
    CBitHydraulics window(1, 2, 1, 1, 1, 3, 2);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QStringList labels;
    for (QLabel* label : window.findChildren<QLabel*>())
        labels << label->text();
    for (const char* label : {"Bit Size (mm)", "Bit HHP / sqcm", "Bit Jet Veolocity (m/sec)", "Jet Impact Force (kg)"})
        EXPECT_TRUE(labels.contains(label)) << label << " in " << labels.join(", ").toStdString();
    GridWidget* jets = window.JetsGrid();
    jets->setFocus();
    TypeCell(jets, 1, 1, "12");
    TypeCell(jets, 1, 2, "3");
    Retype(window.FlowEdit(), "400");
    Retype(window.MudWeightEdit(), "10");
    Retype(window.BitSizeEdit(), "215.9");
    const struct {
        int result;
        double value;
    } cases[] = {{2, 0.8556}, {3, 118.054}, {4, 364.03}};
    for (const auto& c : cases) // within 0.05 %: the rounding of the hand values
        EXPECT_NEAR(window.ResultEdit(c.result)->text().toDouble(), c.value, 0.0005 * c.value) << c.result;
}

TEST_F(HydraulicsWindowsTest, BitHydraulicsInMillimetres) {
    CBitHydraulics window(2, 1, 1, 1, 1);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(window.FixedTfaCheck(), Qt::LeftButton, {}, QPoint(6, window.FixedTfaCheck()->height() / 2));
    Retype(window.TfaEdit(), "500");
    QTest::keyClick(window.TfaEdit(), Qt::Key_Return);
    EXPECT_EQ(window.TfaEdit()->text(), "500.0000");
    EXPECT_NEAR(window.Tfa(), 0.775, 5e-4);
}

TEST_F(HydraulicsWindowsTest, PumpData) {
    doc.m_bProjectSaved = 1;
    doc.m_strPumpLinerTable[1] = {"", "6.00", "5000.00"};
    CPumps window(doc);
    ShowAsRunModalDoes(window);
    EXPECT_EQ(window.LinerGrid()->Model()->Rows(), 3) << "the stored liner and a blank row";
    window.PumpTypeBox()->setCurrentIndex(1);
    Retype(window.LinerSizeEdit(), "6");
    Retype(window.StrokeLengthEdit(), "12");
    Retype(window.EfficiencyEdit(), "97");
    EXPECT_EQ(window.OutputEdit()->text(), "0.1018");
    EXPECT_EQ(window.OutputLabel()->text(), "Pump Output (bbl/stk)");
    // A duplex pumps on both faces of its pistons, less the rod on the back
    // one: without the rod's OD there is no output, and the window says so;
    // with a 2.5 in rod 0.000162 x 12 x (2 x 36 - 6.25) x 0.97 = 0.1240 bbl
    // (Lapeyrouse; Bourgoyne et al. ch. 4).
    EXPECT_FALSE(window.RodOdEdit()->isEnabled()) << "a triplex has no rod to give";
    window.PumpTypeBox()->setCurrentIndex(0);
    EXPECT_TRUE(window.RodOdEdit()->isEnabled());
    EXPECT_EQ(window.OutputEdit()->text(), "");
    EXPECT_EQ(window.OutputNote()->text(), "Rod OD needed for a duplex pump");
    Retype(window.RodOdEdit(), "2.5");
    EXPECT_EQ(window.OutputEdit()->text(), "0.1240");
    EXPECT_EQ(window.OutputNote()->text(), "");
    window.LinerGrid()->setFocus();
    TypeCell(window.LinerGrid(), 2, 1, "7");
    TypeCell(window.LinerGrid(), 2, 2, "4500");
    EXPECT_EQ(window.LinerGrid()->Model()->TextMatrix(2, 2), "4500.00");
    SaveShot(window, "pump-data.png");

    Retype(window.LinerSizeEdit(), "x");
    EXPECT_EQ(window.LinerSizeEdit()->text(), "0.00");
    Retype(window.LinerSizeEdit(), "6");
    EXPECT_EQ(doc.m_bProjectSaved, 1) << "nothing is written before OK";
    window.OnOK();
    EXPECT_EQ(doc.m_nPumpChoice, 0);
    EXPECT_EQ(doc.m_strPumpValues[0], "12");
    EXPECT_EQ(doc.m_strPumpValues[1], "97");
    EXPECT_EQ(doc.m_strPumpValues[2], "6");
    EXPECT_EQ(doc.m_strPumpLinerTable[2][1], "7.00");
    EXPECT_EQ(doc.m_strPumpLinerTable[3][1], "");
    EXPECT_EQ(doc.m_bProjectSaved, 0);
}

// A millimetre and cubic-metre project sees the 6 in liner and 12 in stroke
// as 152.40 mm and 304.80 mm. A triplex pumps 3 x pi/4 x 6^2 x 12 in^3 =
// 1,017.88 in^3 a stroke, / 9,702 in^3/bbl x 97 % = 0.10177 bbl
// = 0.016180 m^3, shown to four places. Sizes left as shown keep their inch texts; a typed 127 mm
// liner is kept as 5 in.
TEST_F(HydraulicsWindowsTest, PumpDataInMillimetres) {
    doc.m_nDiameterUnit = 2;
    doc.m_nVolumeUnit = 2;
    doc.m_nPumpChoice = 1;
    doc.m_strPumpValues = {"12", "97", "6"};
    doc.m_strPumpLinerTable[1] = {"", "6.00", "5000.00"};
    CPumps window(doc);
    window.show();
    EXPECT_EQ(window.LinerSizeEdit()->text(), "152.40");
    EXPECT_EQ(window.StrokeLengthEdit()->text(), "304.80");
    EXPECT_EQ(window.LinerGrid()->Model()->TextMatrix(0, 1), "Liner Size (mm)");
    EXPECT_EQ(window.LinerGrid()->Model()->TextMatrix(1, 1), "152.40");
    EXPECT_EQ(window.OutputEdit()->text(), "0.0162");
    window.OnOK();
    EXPECT_EQ(doc.m_strPumpValues[0], "12");
    EXPECT_EQ(doc.m_strPumpValues[2], "6");
    EXPECT_EQ(doc.m_strPumpLinerTable[1][1], "6.00");

    CPumps again(doc);
    again.show();
    Retype(again.LinerSizeEdit(), "127");
    again.OnOK();
    EXPECT_EQ(doc.m_strPumpValues[2], "5.0000");

    // The duplex of the same size with a 63.5 mm (2.5 in) rod, all three
    // sizes typed in millimetres. Each of its two double-acting pistons
    // pumps pi / 4 d^2 L forward and pi / 4 (d^2 - dr^2) L back (Bourgoyne
    // et al., Applied Drilling Engineering ch. 4; Lapeyrouse ch. 1): with
    // d = 0.1524 m, dr = 0.0635 m, L = 0.3048 m,
    //   2 x pi / 4 x (2 x 0.02322576 - 0.00403225) m^2 x 0.3048 m
    //   = 2 x 0.78539816 x 0.04241927 x 0.3048 = 0.02030946 m^3,
    //   x 97 % = 0.019700 m^3/stk (0.12391 bbl/stk), shown 0.0197.
    // The rod typed in millimetres is kept in inches.
    CPumps duplex(doc);
    duplex.show();
    duplex.PumpTypeBox()->setCurrentIndex(0);
    Retype(duplex.LinerSizeEdit(), "152.4");
    Retype(duplex.StrokeLengthEdit(), "304.8");
    Retype(duplex.RodOdEdit(), "63.5");
    EXPECT_EQ(duplex.OutputLabel()->text(), "Pump Output (m^3/stk)");
    EXPECT_EQ(duplex.OutputEdit()->text(), "0.0197");
    EXPECT_EQ(duplex.OutputNote()->text(), "");
    duplex.OnOK();
    EXPECT_EQ(doc.m_nPumpChoice, 0);
    EXPECT_EQ(doc.m_strPumpRodOd, "2.5000");
    EXPECT_EQ(doc.m_strPumpValues[2], "6.0000");
    EXPECT_EQ(doc.m_strPumpValues[0], "12.0000");
}

TEST_F(HydraulicsWindowsTest, SurgeAndSwabParameters) {
    doc.m_bProjectSaved = 1;
    CSS_Params window(doc);
    ShowAsRunModalDoes(window);
    EXPECT_EQ(window.CompressibilityEdit()->text(), "0.00000300");
    EXPECT_FALSE(window.PipeAccelerationEdit()->isVisible());
    SaveShot(window, "surge-swab-parameters.png");
    Retype(window.CompressibilityEdit(), "x");
    EXPECT_EQ(window.CompressibilityEdit()->text(), "0.000003");
    Retype(window.StandLengthEdit(), "93");
    window.reject();
    EXPECT_DOUBLE_EQ(doc.m_dStandLength, 100.0) << "Cancel writes nothing";
    EXPECT_EQ(doc.m_bProjectSaved, 1);
    window.OnOK();
    EXPECT_DOUBLE_EQ(doc.m_dStandLength, 93.0);
    EXPECT_EQ(doc.m_bProjectSaved, 0);
}

// In a bar and metre project the compressibility is shown per bar,
// 3e-6 /psi x 14.5037738 psi/bar = 4.351e-5 /bar, and the stand a mistyped
// length falls back to is 100 ft = 30.48 m. Typed 4.35e-5 /bar is
// 4.35e-5 / 14.5037738 = 2.99922e-6 /psi.
TEST_F(HydraulicsWindowsTest, SurgeAndSwabParametersInABarProject) {
    doc.m_nPressureUnit = 2;
    doc.m_nLengthUnit = 3;
    doc.m_dMudCompressibility = 3.0e-6;
    CSS_Params window(doc);
    window.show();
    QStringList labels;
    for (QLabel* label : window.findChildren<QLabel*>())
        labels << label->text();
    EXPECT_TRUE(labels.contains("Mud Compressibility (1/bar)")) << labels.join(", ").toStdString();
    EXPECT_TRUE(labels.contains("Stand Length (m)"));
    EXPECT_EQ(window.CompressibilityEdit()->text(), "0.00004351");
    Retype(window.StandLengthEdit(), "y");
    EXPECT_EQ(window.StandLengthEdit()->text(), "30.48");
    window.OnOK();
    EXPECT_DOUBLE_EQ(doc.m_dMudCompressibility, 3.0e-6) << "a value left as shown is kept exactly";
    CSS_Params again(doc);
    again.show();
    Retype(again.CompressibilityEdit(), "0.0000435");
    again.OnOK();
    EXPECT_NEAR(doc.m_dMudCompressibility, 2.99922e-6, 1e-11);
}

TEST_F(HydraulicsWindowsTest, MpdDataKeepsTheValueOnCloseAndStoresItOnTheCloseBox) {
    struct Case {
        const char* name;
        std::function<void(CMPDdata&)> end;
        double backPressure;
    } cases[] = {
        {"Close", [](CMPDdata& w) { QTest::mouseClick(w.findChild<QPushButton*>("close"), Qt::LeftButton); }, 0.0},
        {"close box", [](CMPDdata& w) { w.close(); }, 150.0},
    };
    for (const Case& c : cases) {
        doc.m_dMpdBackPressure = 0.0;
        doc.m_bProjectSaved = 1;
        ModalScript script([&](QDialog& dialog) {
            auto& window = dynamic_cast<CMPDdata&>(dialog);
            ShowAsRunModalDoes(window);
            Retype(window.TvdEdit(), "10000");
            Retype(window.EmwIncreaseEdit(), "0.5");
            EXPECT_EQ(window.RequiredEdit()->text(), "260.00");
            Retype(window.BackPressureEdit(), "150");
            if (std::string(c.name) == "Close")
                SaveShot(window, "mpd-data.png");
            c.end(window);
            return window.result();
        });
        OnMpdData(doc, nullptr);
        EXPECT_DOUBLE_EQ(doc.m_dMpdBackPressure, c.backPressure) << c.name;
        EXPECT_EQ(doc.m_bProjectSaved, 0) << c.name;
    }
}

TEST_F(HydraulicsWindowsTest, MpdDataApplyStoresAndStaysOpen) {
    doc.m_nPressureUnit = 2;
    CMPDdata window(doc);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Retype(window.TvdEdit(), "10000");
    Retype(window.EmwIncreaseEdit(), "0.5");
    EXPECT_EQ(window.RequiredEdit()->text(), "17.93");
    window.TvdEdit()->end(false);
    QTest::keyClicks(window.TvdEdit(), "x");
    EXPECT_EQ(window.TvdEdit()->text(), "10000") << "a letter puts the previous text back";
    QTest::keyClick(window.TvdEdit(), Qt::Key_Return);
    EXPECT_TRUE(window.isVisible());
    EXPECT_DOUBLE_EQ(doc.m_dMpdTvd, 10000.0);
    EXPECT_DOUBLE_EQ(doc.m_dMpdEmwIncrease, 0.5);
}

TEST_F(HydraulicsWindowsTest, MudCalculations) {
    doc.m_drillStringPage.m_strMudWeight = "10";
    CMudCalculations window(doc);
    ShowAsRunModalDoes(window);
    EXPECT_EQ(window.SingleMudWeightEdit()->text(), "10") << "the page's mud weight to start with";
    EXPECT_EQ(window.SingleBuoyancyEdit()->text(), "0.85");
    Retype(window.OdEdit(), "5");
    Retype(window.IdEdit(), "4.276");
    Retype(window.ExternalFluidEdit(), "12");
    EXPECT_EQ(window.MultiBuoyancyEdit()->text(), "0.73");
    Retype(window.IdEdit(), "5");
    EXPECT_EQ(window.MultiBuoyancyEdit()->text(), "0.00") << "an ID not below the OD";
    Retype(window.TvdEdit(), "10000");
    EXPECT_EQ(window.PressureEdit()->text(), "5200.00");
    window.TvdEdit()->end(false);
    QTest::keyClicks(window.TvdEdit(), "k");
    EXPECT_EQ(window.TvdEdit()->text(), "10000") << "a letter puts the previous text back";
    EXPECT_EQ(window.PressureEdit()->text(), "5200.00");
    SaveShot(window, "mud-calculations.png");
    QTest::keyClick(window.TvdEdit(), Qt::Key_Return);
    EXPECT_TRUE(window.isVisible()) << "Enter does not close the window";
}

TEST_F(HydraulicsWindowsTest, MudCalculationsInOtherUnits) {
    const struct {
        int pressureUnit;
        const char* pressure;
        const char* label;
    } cases[] = {{2, "358.53", "bar"}, {3, "35852.74", "Kpa"}}; // 5,200 psi: / 14.5037738, x 6.894757293168
    for (const auto& c : cases) {
        doc.m_nPressureUnit = c.pressureUnit;
        CMudCalculations window(doc);
        window.show();
        Retype(window.HydrostaticMudWeightEdit(), "10");
        Retype(window.TvdEdit(), "10000");
        EXPECT_EQ(window.PressureEdit()->text(), c.pressure);
        EXPECT_EQ(window.PressureUnitLabel()->text(), c.label);
    }
}

TEST_F(HydraulicsWindowsTest, AutoFillForce) {
    CAutoFillForce window(doc);
    ShowAsRunModalDoes(window);
    EXPECT_EQ(window.ResultEdit(1)->text(), "2.500");
    EXPECT_EQ(window.ResultEdit(0)->text(), "5.642");
    EXPECT_EQ(window.ResultEdit(2)->text(), "5.89");
    EXPECT_EQ(window.ResultEdit(3)->text(), "18.52");
    SaveShot(window, "auto-fill-force.png");
    QLineEdit* ball = window.InputEdit(0);
    ball->end(false);
    QTest::keyClicks(ball, "q");
    EXPECT_EQ(ball->text(), "2.0") << "a letter puts the previous text back";
    Retype(ball, "3");
    EXPECT_EQ(window.ResultEdit(1)->text(), "0.000") << "a ball as large as the ID";
    EXPECT_EQ(window.ResultEdit(2)->text(), "0.00");
    EXPECT_EQ(window.ResultEdit(3)->text(), "0.00");
    QTest::keyClick(ball, Qt::Key_Return);
    EXPECT_FALSE(window.isVisible()) << "Enter closes the window";
}

// Hundreds of digits overflow a double: the digit that would is refused, and
// inputs whose result no double holds show no result rather than "inf".
TEST_F(HydraulicsWindowsTest, CalculatorsShowNoInfiniteResults) {
    const QString huge(400, '9');
    CMudCalculations mud(doc);
    mud.show();
    Retype(mud.TvdEdit(), huge);
    EXPECT_EQ(mud.TvdEdit()->text(), huge.left(308));
    Retype(mud.HydrostaticMudWeightEdit(), huge);
    EXPECT_EQ(mud.PressureEdit()->text(), "");
    CAutoFillForce fill(doc);
    fill.show();
    Retype(fill.InputEdit(4), huge); // the flow rate
    EXPECT_EQ(fill.ResultEdit(2)->text(), "");
    EXPECT_EQ(fill.ResultEdit(3)->text(), "");
    EXPECT_EQ(fill.ResultEdit(1)->text(), "2.500") << "the flow area needs no flow";
}

TEST_F(HydraulicsWindowsTest, AutoFillForceLabelsFollowTheUnits) {
    doc.m_nWeightUnit = 2;
    doc.m_nPressureUnit = 2;
    doc.m_nFlowUnit = 2;
    CAutoFillForce window(doc);
    EXPECT_EQ(window.ResultLabel(2)->text(), "Pressure Drop (bar)");
    EXPECT_EQ(window.ResultLabel(3)->text(), "Force (Tons)");
    doc.m_nWeightUnit = 3;
    doc.m_nPressureUnit = 3;
    CAutoFillForce kilo(doc);
    EXPECT_EQ(kilo.ResultLabel(2)->text(), "Pressure Drop (kPa)");
    EXPECT_EQ(kilo.ResultLabel(3)->text(), "Force (kdaN)");
}

TEST_F(HydraulicsWindowsTest, AutoFillForceStartsInTheUnitsItShows) {
    // The starting device (2 in ball, 3 in bore, three 2 in slots, 200 gpm,
    // 10 ppg) written in the project's units, so that a metric project sees
    // the same device: 2 in = 50.8 mm, 3 in = 76.2 mm, 200 gpm x 3.785411784
    // litres a gallon = 757.1 lpm, 10 ppg / 8.3454 = 1.198 sg.
    // The flow area past the ball is
    // (3^2 - 2^2) x 2 / (4 x 3) x 3 = 2.5 sq in = 1612.9 sq mm; 5.894 psi is
    // 0.406 bar (14.5037738 psi) and 40.64 kPa (0.145037681 psi), 18.52 lbf is
    // 0.0084 tonnes (2,204.6226 lb) and 0.0082 kdaN (2,248.0894 lbf) (the
    // rounded 1.20 sg moves them by 0.15 %).
    const struct {
        int diameterUnit, flowUnit, mudWeightUnit, pressureUnit, weightUnit;
        const char* texts[5];
        const char* area;
        double pressure, force, forceDigit;
    } cases[] = {
        {1, 1, 1, 1, 1, {"2.0", "3.0", "2.0", "200.0", "10.0"}, "2.500", 5.89, 18.52, 0.005},
        {2, 2, 2, 2, 2, {"50.8", "76.2", "50.8", "757.1", "1.20"}, "1612.900", 0.406, 0.0084, 0.00005},
        {2, 2, 2, 3, 3, {"50.8", "76.2", "50.8", "757.1", "1.20"}, "1612.900", 40.64, 0.0082, 0.00005},
    };
    for (const auto& c : cases) {
        doc.m_nDiameterUnit = c.diameterUnit;
        doc.m_nFlowUnit = c.flowUnit;
        doc.m_nMudWeightUnit = c.mudWeightUnit;
        doc.m_nPressureUnit = c.pressureUnit;
        doc.m_nWeightUnit = c.weightUnit;
        CAutoFillForce window(doc);
        const int inputs[5] = {0, 1, 3, 4, 5};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(window.InputEdit(inputs[i])->text().toStdString(), c.texts[i]) << c.diameterUnit << " " << i;
        EXPECT_EQ(window.ResultEdit(1)->text().toStdString(), c.area);
        EXPECT_NEAR(window.ResultEdit(2)->text().toDouble(), c.pressure, 0.003 * c.pressure + 0.005);
        EXPECT_NEAR(window.ResultEdit(3)->text().toDouble(), c.force, 0.003 * c.force + c.forceDigit);
    }
}

// The temperature window driven through its menu command.
class TemperatureWindowTest : public HydraulicsWindowsTest {
protected:
    void SetUp() override {
        GridModel& geometry = doc.m_drillStringPage.m_wellGeometryGrid;
        geometry.SetTextMatrix(1, 3, "10000");
        // The profiles worked by hand: 60 at the surface, 1.3 per 100 ft.
        doc.m_tempGradients.m_strSurfaceTemp = "60.0";
        doc.m_tempGradients.m_strTempGradient = "1.3";
        doc.m_bProjectSaved = 1;
    }
    // Opens the window from its command and runs `drive` on it while shown.
    void Run(const std::function<void(CTemp_Grads&)>& drive) {
        ModalScript script([&](QDialog& dialog) {
            auto& window = dynamic_cast<CTemp_Grads&>(dialog);
            ShowAsRunModalDoes(window);
            drive(window);
            if (window.isVisible())
                window.CancelButton()->click();
            return dialog.result();
        });
        OnTemperatureGradients(doc, nullptr);
    }
};

TEST_F(TemperatureWindowTest, ProfilesAndTemperaturesAtADepth) {
    Run([&](CTemp_Grads& window) {
        const ChartSettings chart = window.Chart()->Settings();
        ASSERT_EQ(chart.series.size(), 4u);
        EXPECT_EQ(chart.series[0].x, (std::vector<double>{60, 190}));
        EXPECT_EQ(chart.series[0].y, (std::vector<double>{0, -10000}));
        EXPECT_FALSE(window.TvdEdit()->isEnabled()) << "MD is typed first";
        Retype(window.MdEdit(), "2500");
        EXPECT_EQ(window.TvdEdit()->text(), "0.00") << "no surveys";
        QTest::mouseClick(window.TvdRadio(), Qt::LeftButton, {}, QPoint(6, window.TvdRadio()->height() / 2));
        EXPECT_TRUE(window.TvdEdit()->isEnabled());
        Retype(window.TvdEdit(), "5000");
        EXPECT_EQ(window.ResultEdit(0)->text(), "125.00");

        QTest::mouseClick(window.OffshoreCheck(), Qt::LeftButton, {}, QPoint(6, window.OffshoreCheck()->height() / 2));
        EXPECT_TRUE(window.WaterDepthEdit()->isEnabled());
        EXPECT_EQ(window.WaterGradientEdit()->text(), "-1.0");
        Retype(window.WaterDepthEdit(), "1000");
        EXPECT_EQ(window.Chart()->Settings().series[0].x, (std::vector<double>{60, 50, 167}));
        // A sea of one temperature: a typed 0 stays 0.
        Retype(window.WaterGradientEdit(), "0");
        QTest::keyClick(window.WaterGradientEdit(), Qt::Key_Return);
        EXPECT_EQ(window.WaterGradientEdit()->text(), "0");
        SaveShot(window, "temperature-profiles.png");
    });
    EXPECT_EQ(doc.m_tempGradients.m_bOffshore, 0) << "Cancel stores nothing and asks nothing";
    EXPECT_EQ(doc.m_bProjectSaved, 1);
}

TEST_F(TemperatureWindowTest, GradientTableThenApply) {
    Run([&](CTemp_Grads& window) {
        EXPECT_FALSE(window.GradientGrid()->Model()->CellBackColorAt(1, 1) == 0) << "grey with one gradient";
        QTest::mouseClick(window.MultipleGradientsCheck(), Qt::LeftButton, {},
                          QPoint(6, window.MultipleGradientsCheck()->height() / 2));
        EXPECT_FALSE(window.TempGradientEdit()->isEnabled());
        EXPECT_FALSE(window.OffshoreCheck()->isEnabled());
        GridWidget* grid = window.GradientGrid();
        grid->setFocus();
        TypeCell(grid, 1, 1, "2000");
        TypeCell(grid, 1, 2, "1.0");
        TypeCell(grid, 2, 1, "6000");
        TypeCell(grid, 2, 2, "2.0");
        // A layer typed below a deeper one keeps its TVD and, complete,
        // moves to its place: 60 + 20 at 2,000 ft, + 1.5 x 10 = 95 at
        // 3,000 ft, + 2.0 x 30 = 155 at 6,000 ft; one gradient 95 / 60 =
        // 1.583 per 100 ft; at 4,000 ft 95 + 2.0 x 10 = 115.
        TypeCell(grid, 3, 1, "3000");
        EXPECT_EQ(grid->Model()->TextMatrix(3, 1), "3000") << "kept as typed";
        TypeCell(grid, 3, 2, "1.5");
        EXPECT_EQ(grid->Model()->TextMatrix(2, 1), "3000");
        EXPECT_EQ(grid->Model()->TextMatrix(3, 1), "6000");
        EXPECT_EQ(window.TempGradientEdit()->text(), "1.583");
        EXPECT_EQ(window.Chart()->Settings().series[0].x, (std::vector<double>{60, 80, 95, 155}));
        QTest::mouseClick(window.TvdRadio(), Qt::LeftButton, {}, QPoint(6, window.TvdRadio()->height() / 2));
        Retype(window.TvdEdit(), "4000");
        EXPECT_EQ(window.ResultEdit(0)->text(), "115.00");
        Retype(window.TvdEdit(), "7000");
        EXPECT_EQ(window.ResultEdit(0)->text(), "-999.25");
        SaveShot(window, "temperature-profiles-table.png");
        window.ApplyButton()->click();
    });
    EXPECT_EQ(doc.m_tempGradients.m_bMultipleGradients, 1);
    EXPECT_EQ(doc.m_tempGradients.m_strGradientTable.substr(0, 27), "2000|1.0$3000|1.5$6000|2.0$");
    EXPECT_EQ(doc.m_bProjectSaved, 0);
}

TEST_F(TemperatureWindowTest, TheCloseBoxAsksAfterAnEdit) {
    const struct {
        const char* what;
        bool edit;
        int answer; // 0: no question
        bool stored;
    } cases[] = {
        {"edited, Yes stores", true, IDYES, true},
        {"edited, No drops", true, IDNO, false},
        {"unedited asks nothing", false, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        doc.m_tempGradients = TemperatureGradientData();
        doc.m_bProjectSaved = 1;
        if (c.answer)
            ui.ExpectMessage("Warning: Changes not saved, do you wish to save now?", c.answer, "Zaveza Dozudavidiz");
        Run([&](CTemp_Grads& window) {
            if (c.edit)
                Retype(window.SurfaceTempEdit(), "70");
            window.close();
            EXPECT_FALSE(window.isVisible());
        });
        EXPECT_EQ(doc.m_tempGradients.m_strSurfaceTemp, c.stored ? "70" : "15.56");
        EXPECT_EQ(doc.m_bProjectSaved, c.stored ? 0 : 1);
    }
}

} // namespace
