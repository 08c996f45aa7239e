// A figure the program worked itself (a listed grade's yield, a pipe body's
// yield load, the well-control panel's annular capacity where none was
// typed) is converted from the figure, never from the rounded text a window
// wrote for it, and is worked again when a saved project is opened: on the
// user's path, typed through the windows' models, saved, opened, converted
// each way and edited after. And the unit question names only what the
// engineer typed.
//
// The pipe: 9 5/8 in 43.5 lb/ft L-80 (ID 8.755 in, Yp 80,000 psi), by hand
// (API 5C3):
//   As = pi / 4 (9.625^2 - 8.755^2) = 12.55899 in^2,
//   body yield load Py = 80,000 x 12.55899 = 1,004,719 lbf = 455.73 t
//     (shown "455", a rating rounded down; 455 t read back would be
//     1,003,103 lbs, 1,616 lbs light),
//   burst 0.875 x 2 x 80,000 x 0.435 / 9.625 = 6,327.27 psi = 436.25 bar.
// L-80's 80,000 psi in bar (14.5037738 psi) is 5,515.8048, shown "5515.8",
// which read back is 79,999.92 psi.

#include "base/LocaleFreeNumbers.h"
#include "base/Units.h"
#include "casing/CasingProgramModel.h"
#include "document/DrillStringPageData.h"
#include "document/ProjectDocument.h"
#include "document/WellAnnulus.h"
#include "hydraulics/WellControlPanel.h"
#include "hydraulics/PressureGradients.h"
#include "input/DrillStringRows.h"
#include "input/UnitCommands.h"
#include "input/UnitConversion.h"
#include "platform/grid/GridCellText.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/GridRows.h"
#include "platform/grid/KeptNumbers.h"
#include "platform/ui/ChoiceQuestion.h"
#include "project/ProjectFile.h"
#include "project/ProjectReset.h"
#include "tests/app/MetricLinerPrognosis.h"
#include "tests/casing/CasingModelFixture.h"
#include "tests/casing/CasingTestProject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using Row = CasingProgramModel;
// A bar is 100 kPa, a psi 6.894757293168 kPa: 14.5037738 psi.
constexpr double kPsiPerBar = 100.0 / 6.894757293168;
constexpr double kBodyYieldLoadLbf = 80000.0 * 3.14159265358979323846 / 4.0 * (9.625 * 9.625 - 8.755 * 8.755);
constexpr double kBurstPsi = 0.875 * 2.0 * 80000.0 * 0.435 / 9.625;

// Every question the Units menu asked, answered Convert.
std::vector<std::string> g_questions;
int AnswerConvert(const std::string& text, const std::string&, const std::vector<std::string>&, int defaultButton,
                  int) {
    g_questions.push_back(text);
    return defaultButton;
}

// The project saved to a file and opened again as File > Open does: the
// numbers behind the texts are gone, the texts are all the file holds.
std::unique_ptr<ProjectDocument> SavedAndOpened(ProjectDocument& doc, const std::string& path) {
    {
        std::ofstream file(path, std::ios::binary);
        file << ProjectFileText(doc);
    }
    auto opened = std::make_unique<ProjectDocument>();
    opened->m_strProjectPath = path;
    EXPECT_TRUE(LoadProjectFile(*opened));
    opened->m_materialGrades = doc.m_materialGrades;
    opened->m_strCasingLoads = doc.m_strCasingLoads;
    return opened;
}

} // namespace

struct WorkedPipeFigures : CasingModelFixture {
    // A vertical well: 9 5/8 in casing to 8,000 ft in 12 1/4 in hole, then
    // 7 in to 10,000 ft; string 1 shown with one section of 9 5/8 in 43.5
    // lb/ft L-80 typed, and the window closed with Save.
    void TypeProject() {
        doc = NewCasingTestProject(false);
        OpenVerticalTwoStrings();
        TypeL80Section();
        model->OnSave();
    }
    // The window opened on the project as it stands, string 1 shown.
    GridModel& Shown() {
        model = std::make_unique<CasingProgramModel>(*doc);
        model->OnInitDialog();
        model->m_gridCasingProgram.Select(1, 1);
        model->OnCurrentStringChange(model->m_nShownString, 1);
        return model->m_gridCasingProperties;
    }
    // A cell of the stored properties table of string 1, as stored.
    std::string Stored(int cell) const {
        GridStringTable table;
        int rows = -1;
        CellTextToTable(table, doc->m_pressureGradients.m_casingProperties.at(1), rows);
        return rows >= 1 && table[1].size() > static_cast<size_t>(cell) ? table[1][static_cast<size_t>(cell)] : "";
    }
};

TEST_F(WorkedPipeFigures, AListedGradesYieldIsTheGradesAfterConvertToBarASaveAndAnOpen) {
    TypeProject();
    ui.ExpectMessage("", IDYES); // Convert
    UnitMenuCommand(*doc, UnitQuantity::Pressure, 2);
    model.reset();
    doc = SavedAndOpened(*doc, scratch.File("In_bar.peng"));
    GridModel& props = Shown();
    EXPECT_EQ(props.TextMatrix(1, Row::m_nColYield), "5515.8");
    // The window works the pipe from L-80's 80,000 psi, not from the
    // 79,999.92 psi the text reads as.
    ASSERT_NE(props.ValueMatrix(1, Row::m_nColYield), nullptr);
    EXPECT_NEAR(*props.ValueMatrix(1, Row::m_nColYield) * kPsiPerBar, 80000.0, 1e-9 * 80000.0);
    EXPECT_EQ(props.TextMatrix(1, Row::m_nColPipeBurst), "436");
    EXPECT_NEAR(GridCellNumber(props, 1, Row::m_nColPipeBurst) * kPsiPerBar, kBurstPsi, 1e-9 * kBurstPsi);
    model->OnSave();

    // Saved and opened again, then converted back to psi without opening
    // the window: the grade's 80,000 psi, the pipe's own ratings.
    model.reset();
    doc = SavedAndOpened(*doc, scratch.File("In_bar_again.peng"));
    ui.ExpectMessage("", IDYES);
    UnitMenuCommand(*doc, UnitQuantity::Pressure, 1);
    EXPECT_EQ(Stored(Row::m_nColYield), "80000.00");
    GridModel& back = Shown();
    EXPECT_EQ(back.TextMatrix(1, Row::m_nColYield), "80000");
    EXPECT_EQ(back.TextMatrix(1, Row::m_nColPipeBurst), "6327");
    EXPECT_NEAR(GridCellNumber(back, 1, Row::m_nColPipeBurst), kBurstPsi, 1e-9 * kBurstPsi);
    EXPECT_NEAR(GridCellNumber(back, 1, Row::m_nColPipeTension), kBodyYieldLoadLbf, 1e-9 * kBodyYieldLoadLbf);

    // Edited after: the 47 lb/ft pipe (ID 8.681 in) rates afresh from the
    // grade, 80,000 x pi / 4 (9.625^2 - 8.681^2) = 1,085,788.7 lbs.
    TypeProperty(1, Row::m_nColPropID, "8.681");
    EXPECT_NEAR(GridCellNumber(back, 1, Row::m_nColPipeTension), 1085788.7, 0.1);
    EXPECT_EQ(back.TextMatrix(1, Row::m_nColYield), "80000");
}

TEST_F(WorkedPipeFigures, ARatedLoadIsConvertedFromThePipeNotFromItsRoundedText) {
    // The project with its loads in Tons (the plain unit command: the
    // window works the pipe's yield load again in Tons when it opens).
    TypeProject();
    model.reset();
    OnUnitsWeight(*doc, 2);
    GridModel& props = Shown();
    // 1,004,719 lbs is 455.73 t, shown rounded down as a rating is.
    EXPECT_EQ(props.TextMatrix(1, Row::m_nColPipeTension), "455");
    EXPECT_NEAR(GridCellNumber(props, 1, Row::m_nColPipeTension) * Units::kPoundsPerTonne, kBodyYieldLoadLbf,
                1e-9 * kBodyYieldLoadLbf);
    model->OnSave();
    model.reset();
    doc = SavedAndOpened(*doc, scratch.File("In_tons.peng"));
    ASSERT_EQ(Stored(Row::m_nColPipeTension), "455");

    // Units > Weight > klbs: the yield load is the program's, no reason to
    // ask, and never the question's example; converted, the stored load is
    // the pipe's 1,004,719 lbs, not the shown 455 t read back (1,003,103 lbs).
    g_questions.clear();
    SetChoiceQuestionHandler(&ui, AnswerConvert);
    UnitMenuCommand(*doc, UnitQuantity::Weight, 1);
    SetChoiceQuestionHandler(&ui, nullptr);
    for (const std::string& question : g_questions)
        EXPECT_EQ(question.find("455 Tons"), std::string::npos) << question;
    EXPECT_NEAR(CAtof(Stored(Row::m_nColPipeTension)), kBodyYieldLoadLbf, 0.01);
    GridModel& converted = Shown();
    EXPECT_NEAR(GridCellNumber(converted, 1, Row::m_nColPipeTension), kBodyYieldLoadLbf, 1e-9 * kBodyYieldLoadLbf);
}

namespace {

// The well-control panel as it opens: the annular capacity's text and the
// figure behind it, the kick tolerance's figure in barrels.
struct PanelFigures {
    std::string capacityText;
    double capacity, kickToleranceBbl;
};
PanelFigures Panel(ProjectDocument& doc) {
    PressureGradsState panel;
    LoadPressureGradsState(doc, panel);
    const GridModel& grid = panel.m_wellControlGrid;
    const double* kickTolerance = grid.ValueMatrix(5, 0);
    return {grid.TextMatrix(1, 4), GridCellNumber(grid, 1, 4),
            kickTolerance ? *kickTolerance * (doc.m_nVolumeUnit == 2 ? 6.289822 : 1.0) : std::nan("")};
}

} // namespace

TEST(WorkedCapacity, ThePanelsAnnularCapacityIsWorkedAgainAfterAnOpenAndConvertedFromTheWell) {
    // The liner job the program ships (metric, volumes in m3): 8 1/2 in
    // (0.2159 m) hole round the 8 1/4 in (0.20955 m) liner hanger above the
    // bit, by hand pi / 4 (0.2159^2 - 0.20955^2) = 0.0021219 m3/m. The panel shows
    // it as "0.0021" and stores that text. With a prognosis typed in sg by
    // MD (pore 1.10 and 1.25, fracture 1.60 and 1.75 sg at 2,000 and 3,000
    // m) the panel works a kick tolerance; saved and opened, then converted
    // to field units without the panel opened, the capacity was converted
    // from "0.0021" (0.0040260 bbl/ft for 0.0040679) and the kick tolerance
    // came out 10 % light.
    TestUserInterface ui;
    ScratchFolder folder;
    auto doc = OpenMetricLinerWithPrognosis(ZZ_DATA_DIR);
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(doc->m_nVolumeUnit, 2);
    const PanelFigures metric = Panel(*doc);
    EXPECT_EQ(metric.capacityText, "0.0021");
    // (The capacity engine's oilfield constant, 1,029.4 in^2 ft per bbl for
    // 1,029.42, and its 6.289822 bbl per m3 leave 1.2e-5.)
    EXPECT_NEAR(metric.capacity, 3.14159265358979 / 4.0 * (0.2159 * 0.2159 - 0.20955 * 0.20955),
                2e-5 * metric.capacity);
    ASSERT_TRUE(std::isfinite(metric.kickToleranceBbl));

    // Saved and opened: the capacity is worked again, not read as 0.0021.
    auto opened = SavedAndOpened(*doc, folder.File("Liner.peng"));
    const PanelFigures reopened = Panel(*opened);
    EXPECT_EQ(reopened.capacity, metric.capacity);
    EXPECT_NEAR(reopened.kickToleranceBbl, metric.kickToleranceBbl, 1e-9 * metric.kickToleranceBbl);

    // To field units (the panel not opened): the capacity converted from
    // the well's, 0.0021219 x 6.289822 x 0.3048 bbl/ft, and the kick
    // tolerance the metric one.
    ui.ExpectMessage("", IDYES);
    UnitMenuSetApi(*opened);
    const PanelFigures field = Panel(*opened);
    EXPECT_NEAR(field.capacity, metric.capacity * 6.289822 * 0.3048, 1e-6 * field.capacity);
    EXPECT_NEAR(field.kickToleranceBbl, metric.kickToleranceBbl, 1e-6 * metric.kickToleranceBbl);

    // Saved in field units and opened: the stored "0.0040679" (the figure
    // the conversion wrote) is the well's capacity, worked again.
    auto fieldOpened = SavedAndOpened(*opened, folder.File("Liner_in_feet.peng"));
    EXPECT_NEAR(Panel(*fieldOpened).capacity, field.capacity, 1e-9 * field.capacity);

    // A capacity the engineer types is his: 0.0045 bbl/ft stays 0.0045.
    PressureGradsState panel;
    LoadPressureGradsState(*fieldOpened, panel);
    panel.m_wellControlGrid.SetTypedText(1, 4, "0.0045");
    AfterWellControlEdit(panel);
    SaveToProject(panel, *fieldOpened);
    EXPECT_EQ(Panel(*fieldOpened).capacity, 0.0045);
    auto typedOpened = SavedAndOpened(*fieldOpened, folder.File("Liner_typed.peng"));
    EXPECT_EQ(Panel(*typedOpened).capacity, 0.0045);
}

TEST(WorkedCapacity, AChangedHoleGivesTheWellsOwnCapacityAndATypedOneIsKeptAndNamed) {
    // The liner job with its panel saved, its open hole changed from 8 1/2
    // to 8 3/8 in (0.212725 m) round the 8 1/4 in hanger: by hand the
    // annulus is pi / 4 (0.212725^2 - 0.20955^2) = 0.00105301 m3/m, against
    // pi / 4 (0.2159^2 - 0.20955^2) = 0.00212185 m3/m before. The influx's
    // height the shoe takes does not depend on the annulus, so the kick
    // tolerance, that height times the capacity, goes down in the same
    // ratio, 0.496270: 4.61 bbl (0.73 m3) before, 2.29 bbl (0.36 m3) after.
    // Kept as typed, the old well's 0.0021 gave the 4.61 bbl twice over.
    TestUserInterface ui;
    ScratchFolder folder;
    auto doc = OpenMetricLinerWithPrognosis(ZZ_DATA_DIR);
    ASSERT_NE(doc, nullptr);
    constexpr double kPi = 3.14159265358979323846;
    const double oldCapacity = kPi / 4.0 * (0.2159 * 0.2159 - 0.20955 * 0.20955);
    const double newCapacity = kPi / 4.0 * (0.212725 * 0.212725 - 0.20955 * 0.20955);
    const PanelFigures before = Panel(*doc);
    EXPECT_NEAR(before.capacity, oldCapacity, 2e-5 * oldCapacity);
    EXPECT_NEAR(before.kickToleranceBbl, 4.61, 0.005);

    GridModel& geometry = doc->m_drillStringPage.m_wellGeometryGrid;
    const int hole = DeepestGeometrySection(geometry);
    const bool inches = doc->m_nDiameterUnit == 1;
    ASSERT_NEAR(GridCellNumber(geometry, hole, kGeometryColId), inches ? 8.5 : 215.9, 1e-9);
    geometry.SetTypedText(hole, kGeometryColId, inches ? "8.375" : "212.725");
    const PanelFigures after = Panel(*doc);
    EXPECT_NEAR(after.capacity, newCapacity, 2e-5 * newCapacity);
    EXPECT_NEAR(after.kickToleranceBbl / before.kickToleranceBbl, newCapacity / oldCapacity, 1e-4);
    EXPECT_NEAR(after.kickToleranceBbl, 2.29, 0.005);
    // Saved and opened, the same.
    auto opened = SavedAndOpened(*doc, folder.File("Liner_8_375.peng"));
    EXPECT_NEAR(Panel(*opened).kickToleranceBbl, after.kickToleranceBbl, 1e-9 * after.kickToleranceBbl);

    // The engineer types the old well's 0.0021 over it: his figure is
    // worked, and the panel says it is not this well's; saved, opened and
    // converted to field units it stays his, named each time.
    PressureGradsState panel;
    LoadPressureGradsState(*opened, panel);
    panel.m_wellControlGrid.SetTypedText(1, 4, "0.0021");
    AfterWellControlEdit(panel);
    const std::string note = "The annular capacity typed, 0.0021 m^3/m, is not this well's, 0.0011 m^3/m";
    EXPECT_NE(panel.m_strDepthNote.find(note), std::string::npos) << panel.m_strDepthNote;
    EXPECT_EQ(GridCellNumber(panel.m_wellControlGrid, 1, 4), 0.0021);
    SaveToProject(panel, *opened);
    auto typed = SavedAndOpened(*opened, folder.File("Liner_typed.peng"));
    PressureGradsState reopened;
    LoadPressureGradsState(*typed, reopened);
    EXPECT_EQ(GridCellNumber(reopened.m_wellControlGrid, 1, 4), 0.0021);
    EXPECT_TRUE(reopened.m_wellControlGrid.EngineerWrote(1, 4));
    EXPECT_NE(reopened.m_strDepthNote.find(note), std::string::npos);
    ui.ExpectMessage("", IDYES);
    UnitMenuSetApi(*typed);
    PressureGradsState field;
    LoadPressureGradsState(*typed, field);
    EXPECT_NEAR(GridCellNumber(field.m_wellControlGrid, 1, 4), 0.0021 * 6.289822 * 0.3048, 1e-6);
    EXPECT_TRUE(field.m_wellControlGrid.EngineerWrote(1, 4));
    EXPECT_NE(field.m_strDepthNote.find("The annular capacity typed"), std::string::npos);
    // Cleared, the cell is the well's again.
    field.m_wellControlGrid.SetTypedText(1, 4, "");
    AfterWellControlEdit(field);
    EXPECT_NEAR(GridCellNumber(field.m_wellControlGrid, 1, 4), newCapacity * 6.289822 * 0.3048, 2e-5 * 0.0021);
    EXPECT_FALSE(field.m_wellControlGrid.EngineerWrote(1, 4));
    EXPECT_EQ(field.m_strDepthNote.find("The annular capacity typed"), std::string::npos);
}

TEST(UnitQuestion, ANewProjectsTemperatureGradientIsNeverAskedAboutAndATypedOneReadsAsShown) {
    // A new project's gradient, 1.30 degF per 100 ft, is the program's: in
    // SI it is 1.30 / 1.8 x 30 / 30.48 = 0.71084864 degC per 30 m (shown
    // 0.71), and going back to field units it was named as a typed value,
    // with every digit ("0.71084864 deg/30m is 0.72222 deg/100ft").
    TestUserInterface ui;
    SetChoiceQuestionHandler(&ui, AnswerConvert);
    ProjectDocument doc;
    doc.ApplyInitialRecordValues();
    ResetProject(doc);
    g_questions.clear();
    UnitMenuSetSi(doc);
    UnitMenuSetCanadian(doc);
    UnitMenuSetApi(doc);
    UnitMenuSetSi(doc);
    for (const std::string& question : g_questions)
        EXPECT_EQ(question.find("deg/"), std::string::npos) << question;
    UnitMenuSetApi(doc);
    ASSERT_EQ(doc.m_tempGradients.m_strTempGradient, "1.30");

    // A gradient the engineer typed, 1.6 degF per 100 ft: in SI 1.6 / 1.8 x
    // 30 / 30.48 = 0.874891 degC per 30 m, shown 0.87; the question back to
    // field units names it to the five significant digits of its
    // conversion, 0.88889 degC per 100 ft.
    doc.m_tempGradients.m_strTempGradient = "1.6";
    doc.m_keptNumbers.ForgetField(doc.m_tempGradients.m_strTempGradient);
    UnitMenuSetSi(doc);
    EXPECT_EQ(doc.m_tempGradients.m_strTempGradient, "0.87");
    g_questions.clear();
    UnitMenuSetApi(doc);
    SetChoiceQuestionHandler(&ui, nullptr);
    ASSERT_EQ(g_questions.size(), 1u);
    EXPECT_NE(g_questions[0].find("1 value typed in deg/30m: 0.87489 deg/30m is 0.88889 deg/100ft"), std::string::npos)
        << g_questions[0];
    EXPECT_EQ(doc.m_tempGradients.m_strTempGradient, "1.60");
    EXPECT_NEAR(doc.m_keptNumbers.Number(doc.m_tempGradients.m_strTempGradient), 1.6, 1e-12);
}

TEST(UnitQuestion, AMissingValueMarkerIsNoFigureNeitherCountedNorConverted) {
    // A new SI project with one casing string typed, its pore and fracture
    // EMW not known at the shoe: the casing program stores the -999.250
    // marker there. Going to field units the question names the one mud
    // weight typed (1.20 sg, by hand 1.20 x 8.345404 = 10.0145 ppg), never
    // the markers, and the stored table keeps them as they were (not
    // -999.25 x 8.345404 = -8,339.14).
    TestUserInterface ui;
    SetChoiceQuestionHandler(&ui, AnswerConvert);
    ProjectDocument doc;
    doc.ApplyInitialRecordValues();
    ResetProject(doc);
    UnitMenuSetSi(doc);
    std::string& program = doc.m_pressureGradients.m_strCasingProgram;
    program = "311.15|244.475||2000|2000|0.0|-999.250|-999.250|1.20||||Casing|||$|||||||||||||||#";
    g_questions.clear();
    UnitMenuSetApi(doc);
    SetChoiceQuestionHandler(&ui, nullptr);
    ASSERT_FALSE(g_questions.empty());
    for (const std::string& question : g_questions) {
        EXPECT_EQ(question.find("-999"), std::string::npos) << question;
        EXPECT_EQ(question.find("densities"), std::string::npos) << question;
    }
    GridStringTable cells;
    int rows = -1;
    CellTextToTable(cells, program, rows);
    ASSERT_GE(rows, 1);
    EXPECT_EQ(cells[1][7], "-999.250");
    EXPECT_EQ(cells[1][8], "-999.250");
    const GridStringTable working = doc.m_keptNumbers.WorkingTable(TablePlace(program), program, rows);
    EXPECT_NEAR(CAtof(working[1][9]), 1.20 * 8.345404, 1e-4);
}

TEST(UnitQuestion, TheCuttingsDensityIsTheEngineersWhileItsBoxIsTickedAndAnOlderFilesIsJudgedOnce) {
    TestUserInterface ui;
    ScratchFolder folder;
    SetChoiceQuestionHandler(&ui, AnswerConvert);
    ProjectDocument doc;
    doc.ApplyInitialRecordValues();
    ResetProject(doc);
    DrillStringPageData& page = doc.m_drillStringPage;
    // The box clear: the program's 21.7 ppg, in SI its own 2.6 sg.
    UnitMenuSetSi(doc);
    EXPECT_EQ(page.m_strCuttingsDensity, "2.6");
    UnitMenuSetApi(doc);
    EXPECT_EQ(page.m_strCuttingsDensity, "21.7");
    // Ticked and typed 22.5 ppg: converted, by hand 22.5 / 8.345404 =
    // 2.696096 sg, and 22.5 again back in ppg.
    page.m_bUserCuttingsDensity = 1;
    page.m_strCuttingsDensity = "22.5";
    UnitMenuSetSi(doc);
    EXPECT_NEAR(doc.m_keptNumbers.Number(page.m_strCuttingsDensity), 22.5 / 8.345404, 1e-5);
    UnitMenuSetApi(doc);
    EXPECT_EQ(page.m_strCuttingsDensity, "22.5");
    // A file that holds 22.5 ppg under a clear box ran with it: read, the
    // figure is the engineer's, its box ticked, and it is converted.
    page.m_bUserCuttingsDensity = 0;
    auto opened = SavedAndOpened(doc, folder.File("Cuttings.peng"));
    EXPECT_EQ(opened->m_drillStringPage.m_strCuttingsDensity, "22.5");
    EXPECT_EQ(opened->m_drillStringPage.m_bUserCuttingsDensity, 1);
    UnitMenuSetSi(*opened);
    SetChoiceQuestionHandler(&ui, nullptr);
    EXPECT_NEAR(opened->m_keptNumbers.Number(opened->m_drillStringPage.m_strCuttingsDensity), 22.5 / 8.345404, 1e-5);
}

TEST(ConvertedRows, APasteAfterConvertLeavesTheOtherRowsNumbersAsConverted) {
    // A field string typed from the bit up: bit 1 ft, collars 28 ft and
    // 930 ft, pipe 7,041 ft, 8,000 ft in all. Converted to SI, a description
    // pasted over the pipe's row, and converted back: every length is the
    // one typed, exactly (re-read from their five-digit metre texts the
    // rows came back 1.0007, 27.999 and 929.99 ft, the string 7,999.98).
    TestUserInterface ui;
    SetChoiceQuestionHandler(&ui, AnswerConvert);
    ProjectDocument doc;
    doc.ApplyInitialRecordValues();
    ResetProject(doc);
    DrillStringPageData& page = doc.m_drillStringPage;
    const std::vector<std::vector<const char*>> rows = {{"Bit", "8.5", "", "", "", "60", "0", "1"},
                                                        {"Collar", "6.5", "2.8125", "", "", "91", "9", "28"},
                                                        {"Collar", "6.5", "2.8125", "", "", "91", "9", "930"},
                                                        {"Collar", "6.5", "2.8125", "", "", "91", "9", "7041"}};
    GridModel& grid = page.m_drillStringGrid;
    grid.SetRows(static_cast<int>(rows.size()) + 2);
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c) {
            grid.SetTypedText(static_cast<int>(r) + 1, static_cast<int>(c) + 1, rows[r][c]);
            page.m_componentRecords[r + 1][static_cast<int>(c) + 1] = rows[r][c];
        }
    page.m_nComponentCount = static_cast<int>(rows.size());
    UnitMenuSetSi(doc);
    ASSERT_EQ(doc.m_nLengthUnit, 3);
    page.m_nMenuGrid = 1;
    grid.Select(4, kStringColDescription);
    ui.SetClipboardText("Heavy collar");
    ui.ExpectMessage("Are you sure you want to replace the contents of selected cells?", IDYES);
    OnGridMenuPaste(doc);
    ASSERT_EQ(grid.TextMatrix(4, kStringColDescription), "Heavy collar");
    UnitMenuSetApi(doc);
    SetChoiceQuestionHandler(&ui, nullptr);
    const double typed[] = {1.0, 28.0, 930.0, 7041.0};
    double total = 0.0;
    for (int r = 1; r <= 4; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(GridCellNumber(grid, r, kStringColLength), typed[r - 1]);
        EXPECT_EQ(doc.m_keptNumbers.Number(page.m_componentRecords[static_cast<size_t>(r)][kStringColLength]),
                  typed[r - 1]);
        total += typed[r - 1];
    }
    EXPECT_NEAR(GridCellNumber(grid, 4, kStringColTotalLength), 8000.0, 1e-9);
    EXPECT_EQ(total, 8000.0);
}
