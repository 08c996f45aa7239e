// A project converted to other units (Units > Set SI Units or Set Canadian
// Units, Convert) works the numbers it had, not the five-digit texts it now
// shows: the casing design window's gas-kick and lost-returns loads at the
// surface and at the shoe, the pipe's burst, collapse and tension ratings
// and the shoe's temperature, the well-control panel's MAASP, MASP and kick
// tolerance and the casing program's kick tolerance equal the field
// project's, converted, to one part in a million; the panel and the casing
// program give one kick tolerance for the shoe in every unit system; a
// metric project switched to field units and back reads as typed and works
// the same figures. A converted project saved and opened again works the
// numbers as its file holds them, the texts shown.
//
// The well, typed in round field figures that no metric text holds
// exactly: 9 5/8 in 47 lb/ft P-110 casing (ID 8.681 in) to 6,000 ft, 8 1/2
// in hole to 9,500 ft, 10.5 ppg mud (shown 1.2582 sg, 1.258183 worked);
// 6,000 ft shows 1828.80 m.
//
// Hand check of the ratings (API 5C3, the formulas of the design window):
// burst 0.875 x 2 x 110,000 x 0.472 / 9.625 = 9,439.8 psi; body yield
// pi/4 (9.625^2 - 8.681^2) x 110,000 = 1,492,966 lbf. In bar 9,440 psi shows
// 651 bar (650.86), which read back is 9,441.96 psi; in Tons 1,493 klbs
// shows 677 t (677.18), read back 1,492.53 klbs: the window's design took
// those texts before and now takes the ratings.
//
// Hand check of the shoe temperature: 60 degF and 1.30 degF per 100 ft give
// 60 + 1.30 x 60 = 138.00 degF at 6,000 ft TVD. In SI the profile shows
// 15.56 degC and 0.71 degC per 30 m (1.30 x 30/30.48 / 1.8 = 0.71085);
// read back as shown, the shoe stood 0.09 degF cool (137.91 degF).

#include "base/LocaleFreeNumbers.h"
#include "base/MaterialGrades.h"
#include "base/Units.h"
#include "casing/CasingProgramModel.h"
#include "document/ProjectDocument.h"
#include "hydraulics/PressureGradients.h"
#include "input/DrillStringEntry.h"
#include "input/UnitConversion.h"
#include "platform/grid/GridCellText.h"
#include "platform/grid/GridModel.h"
#include "project/ProjectFile.h"
#include "project/ProjectReset.h"
#include "tests/app/TwoStringCasingProgram.h"
#include "tests/hydraulics/WellControlFixtureProject.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Casing = CasingProgramModel;

constexpr double kShoeFeet = 6000.0;

// What one project works, each figure in field units (ft, ppg, psi, bbl,
// lbf, degF) whatever units it is shown in.
struct WellFigures {
    double maasp = 0, maspPore = 0, maspFracture = 0, panelKickTolerance = 0;
    double programKickTolerance = 0;
    double gasKickSurface = 0, gasKickShoe = 0, lostReturnsSurface = 0, lostReturnsShoe = 0;
    double burst = 0, collapse = 0, tension = 0, shoeTemperature = 0;
};

// A field project from File > New with the well typed in field units, the
// panel opened and saved, and the casing design of the 9 5/8 in string
// saved: its grade P-110 from the list, a 50 bbl kick of 0.5 ppg and 0.1
// psi/ft of gas, the mud lost at TD.
std::unique_ptr<ProjectDocument> FieldWell(const std::string& loadsFile) {
    auto doc = std::make_unique<ProjectDocument>();
    doc->ApplyInitialRecordValues();
    ResetProject(*doc);
    doc->m_materialGrades = BuiltInMaterialGrades();
    doc->m_strCasingLoads = loadsFile;
    // A well typed in round field figures, which no metric text holds
    // exactly: a vertical plan to 11,000 ft, 9 5/8 in casing (ID 8.681 in)
    // to 6,000 ft, 8 1/2 in hole to 9,500 ft around a 6 3/4 in motor, 10.5
    // ppg mud; pore 9.0, 10.3 and 11.2 ppg and fracture 14.0, 15.1 and 15.6
    // ppg at 6,000, 9,500 and 11,000 ft, typed by MD.
    const SurveyTableRow headings{"", "MD", "Inc", "Azi", "TVD", "N", "E"};
    doc->m_surveysPage.m_wellPlan = {headings, {"1", "0", "0", "0", "0", "0", "0"},
                                     {"2", "11000", "0", "0", "11000", "0", "0"}};
    DescribeWellForWellControl(*doc, "6000", "8.681", "9500", "8.500", "10.5");
    PressureGradientData& g = doc->m_pressureGradients;
    g.m_bDepthByMd = 1;
    g.m_strPoreTable = "6000|||9.0|NO$9500|||10.3|NO$11000|||11.2|NO$||||#";
    g.m_strFracTable = "6000|||14.0$9500|||15.1$11000|||15.6$|||#";
    g.m_nSurveyListing = 1;
    g.m_nInterpTVD = 1;
    g.m_nCalcAnnCap = 1;

    PressureGradsState panel;
    LoadPressureGradsState(*doc, panel);
    SaveToProject(panel, *doc);

    Casing program(*doc);
    program.OnInitDialog();
    const GridModel& geometry = doc->m_drillStringPage.m_wellGeometryGrid;
    TypeTwoStringCasingProgram(program, geometry, panel.m_strMudWeight);
    program.m_gridCasingProgram.Select(1, 1);

    GridModel& props = program.m_gridCasingProperties;
    props.SetTextMatrix(1, 1, "9 5/8 47# P-110");
    props.SetTextMatrix(1, Casing::m_nColPropOD, "9.625");
    props.SetTextMatrix(1, Casing::m_nColPropID, "8.681");
    props.SetTextMatrix(1, Casing::m_nColWeight, "47");
    props.SetTextMatrix(1, Casing::m_nColPropMD, geometry.TextMatrix(1, kGeometryColMd));
    int p110 = -1;
    for (size_t i = 0; i < program.m_grades.size(); ++i)
        if (!program.m_grades[i].empty() && program.m_grades[i][0] == "P-110")
            p110 = static_cast<int>(i);
    EXPECT_GE(p110, 0);
    props.SetTextMatrix(1, Casing::m_nColPipeGrade, std::to_string(p110));
    program.OnAfterEditCasingProperties(1, Casing::m_nColPipeGrade);
    props.Select(1, 1);
    GridModel& load = program.m_gridLoadData;
    load.SetTextMatrix(Casing::m_nRowKickVolume, 1, "50");
    load.SetTextMatrix(Casing::m_nRowKickIntensity, 1, "0.5");
    load.SetTextMatrix(Casing::m_nRowGasGradient, 1, "0.1");
    load.SetTextMatrix(Casing::m_nRowRunningSpeed, 1, "0");
    load.SetTextMatrix(Casing::m_nRowExternalProfile, 1, "Fluid Gradients w/Pore Pressure");
    load.SetTextMatrix(Casing::m_nRowMudLossesDepth, 1, geometry.TextMatrix(2, kGeometryColMd));
    program.OnSave();
    return doc;
}

// The record of a run at an MD in ft.
const CasingDepthRecord* RecordAt(const std::vector<CasingDepthRecord>& records, double feet) {
    for (const CasingDepthRecord& record : records)
        if (std::fabs(record.md - feet) <= 1e-6 * std::max(1.0, feet))
            return &record;
    ADD_FAILURE() << "no depth record at " << feet << " ft";
    return nullptr;
}

// The panel's and both windows' figures as the project works them now.
WellFigures WorkedFigures(ProjectDocument& doc) {
    WellFigures f;
    const double psi = Units::PsiPerPressureUnit(doc.m_nPressureUnit);
    const double bbl = Units::BarrelsPerVolumeUnit(doc.m_nVolumeUnit);
    PressureGradsState panel;
    LoadPressureGradsState(doc, panel);
    const GridModel& results = panel.m_wellControlGrid;
    const auto figure = [](const GridModel& grid, int row, int col) {
        const double* value = grid.ValueMatrix(row, col);
        EXPECT_NE(value, nullptr) << "no figure behind " << grid.TextMatrix(row, col);
        return value ? *value : std::nan("");
    };
    f.maasp = figure(results, 3, 0) * psi;
    f.maspPore = figure(results, 3, 1) * psi;
    f.maspFracture = figure(results, 3, 2) * psi;
    f.panelKickTolerance = figure(results, 5, 0) * bbl;

    Casing program(doc);
    program.OnInitDialog();
    f.programKickTolerance = figure(program.m_gridCasingProgram, 1, Casing::m_nColKTVolume) * bbl;
    EXPECT_TRUE(program.OnCalculate("Gas Kick Profile - Burst"));
    // The ratings at the surface, where no temperature derates them.
    if (const CasingDepthRecord* surface = RecordAt(program.m_depthRecords, 0.0)) {
        f.gasKickSurface = surface->internalPressure;
        f.burst = surface->pipeBurst;
        f.collapse = surface->pipeCollapse;
        f.tension = surface->pipeTension;
    }
    if (const CasingDepthRecord* shoe = RecordAt(program.m_depthRecords, kShoeFeet)) {
        f.gasKickShoe = shoe->internalPressure;
        f.shoeTemperature = shoe->temperature;
    }
    EXPECT_TRUE(program.OnCalculate("Lost Returns with Water - Burst"));
    if (const CasingDepthRecord* surface = RecordAt(program.m_depthRecords, 0.0))
        f.lostReturnsSurface = surface->internalPressure - surface->externalPressure;
    if (const CasingDepthRecord* shoe = RecordAt(program.m_depthRecords, kShoeFeet))
        f.lostReturnsShoe = shoe->internalPressure - shoe->externalPressure;
    return f;
}

// The texts typed into the project and the windows' saved tables: the
// pages' numbers, the prognosis, the panel's inputs and the casing design.
std::vector<std::string> TypedTexts(const ProjectDocument& doc) {
    const DrillStringPageData& p1 = doc.m_drillStringPage;
    const PressureGradientData& g = doc.m_pressureGradients;
    std::vector<std::string> texts = {p1.m_strMudWeight, g.m_strMudWeight, g.m_strCasingProgram,
                                      g.m_strCasingKickTolerance};
    for (int row = 1; row <= 2; ++row)
        for (int col = 1; col <= 9; ++col)
            texts.push_back(p1.m_drillStringGrid.TextMatrix(row, col));
    for (int row = 1; row <= 2; ++row)
        texts.push_back(p1.m_wellGeometryGrid.TextMatrix(row, kGeometryColMd));
    for (const std::string* table : {&g.m_strPoreTable, &g.m_strFracTable}) {
        GridStringTable cells;
        int rows = 0;
        CellTextToTable(cells, *table, rows);
        for (const auto& row : cells)
            for (size_t cell : {size_t{1}, size_t{4}})
                texts.push_back(cell < row.size() ? row[cell] : std::string());
    }
    GridStringTable panel;
    int rows = 0;
    CellTextToTable(panel, g.m_strWellControlTable, rows);
    if (panel.size() > 2)
        texts.insert(texts.end(), panel[2].begin(), panel[2].end());
    for (const std::vector<std::string>* list : {&g.m_casingProperties, &g.m_casingLoadData})
        texts.insert(texts.end(), list->begin(), list->end());
    return texts;
}

struct Named {
    const char* name;
    double WellFigures::*figure;
};
const Named kFigures[] = {
    {"MAASP", &WellFigures::maasp},
    {"MASP (pore)", &WellFigures::maspPore},
    {"MASP (fracture)", &WellFigures::maspFracture},
    {"panel kick tolerance", &WellFigures::panelKickTolerance},
    {"casing program kick tolerance", &WellFigures::programKickTolerance},
    {"gas kick at the surface", &WellFigures::gasKickSurface},
    {"gas kick at the shoe", &WellFigures::gasKickShoe},
    {"lost returns at the surface", &WellFigures::lostReturnsSurface},
    {"lost returns at the shoe", &WellFigures::lostReturnsShoe},
    {"burst rating", &WellFigures::burst},
    {"collapse rating", &WellFigures::collapse},
    {"tension rating", &WellFigures::tension},
    {"shoe temperature", &WellFigures::shoeTemperature},
};

void ExpectSameFigures(const WellFigures& expected, const WellFigures& actual, double relative) {
    for (const Named& n : kFigures) {
        const double want = expected.*n.figure, got = actual.*n.figure;
        EXPECT_NEAR(got, want, relative * std::fabs(want)) << n.name;
    }
}

} // namespace

TEST(ConvertedProjectResults, AfterConvertEveryResultIsTheFieldProjectsConverted) {
    TestUserInterface ui;
    ScratchFolder folder;
    auto field = FieldWell(folder.File("Casing_Loads0.txt"));
    const WellFigures expected = WorkedFigures(*field);
    // The field figures by hand: the ratings of 47 lb/ft P-110 and the shoe's
    // temperature (above); one kick tolerance for the shoe in both windows.
    EXPECT_NEAR(expected.burst, 0.875 * 2.0 * 110000.0 * 0.472 / 9.625, 0.01);
    EXPECT_NEAR(expected.tension, std::acos(-1.0) / 4.0 * (9.625 * 9.625 - 8.681 * 8.681) * 110000.0, 1.0);
    EXPECT_NEAR(expected.shoeTemperature, 60.0 + 1.30 * kShoeFeet / 100.0, 1e-5);
    EXPECT_NEAR(expected.programKickTolerance, expected.panelKickTolerance, 1e-6 * expected.panelKickTolerance);

    const struct {
        const char* name;
        void (*preset)(ProjectDocument&);
        const char* mudWeight;
    } presets[] = {{"SI", UnitMenuSetSi, "1.2582"}, {"Canadian", UnitMenuSetCanadian, "1258.18"}};
    for (const auto& preset : presets) {
        SCOPED_TRACE(preset.name);
        auto doc = FieldWell(folder.File(std::string("Casing_Loads_") + preset.name + ".txt"));
        ui.ExpectMessage("", IDYES); // Convert
        preset.preset(*doc);
        ASSERT_EQ(doc->m_nLengthUnit, 3);
        // Shown as converted, rounded to five digits...
        EXPECT_EQ(doc->m_drillStringPage.m_wellGeometryGrid.TextMatrix(1, kGeometryColMd), "1828.80");
        EXPECT_EQ(doc->m_drillStringPage.m_strMudWeight, preset.mudWeight);
        // ...and worked as the numbers they were.
        const WellFigures converted = WorkedFigures(*doc);
        ExpectSameFigures(expected, converted, 1e-6);
        EXPECT_NEAR(converted.programKickTolerance, converted.panelKickTolerance, 1e-6 * expected.panelKickTolerance);

        // Saved and opened again, the project holds the texts shown: it works
        // them as they read, five significant digits and the temperature
        // profile's 0.01 degree (0.71 degC per 30 m for 0.7108: the shoe
        // 0.09 degF cool), within 0.1 %.
        auto reopened = std::make_unique<ProjectDocument>();
        reopened->ApplyInitialRecordValues();
        ASSERT_TRUE(ReadProjectFileText(*reopened, ProjectFileText(*doc)));
        reopened->m_materialGrades = doc->m_materialGrades;
        reopened->m_strCasingLoads = doc->m_strCasingLoads;
        EXPECT_EQ(reopened->m_pressureGradients.m_strCasingProgram, doc->m_pressureGradients.m_strCasingProgram);
        ExpectSameFigures(expected, WorkedFigures(*reopened), 1e-3);
    }
}

TEST(ConvertedProjectResults, AMetricWellSwitchedToFieldUnitsAndBackReadsAsTypedAndWorksAsBefore) {
    TestUserInterface ui;
    ScratchFolder folder;
    auto doc = FieldWell(folder.File("Casing_Loads0.txt"));
    // Made a metric well first, its numbers typed in metric units: 1.62 sg
    // mud, a 200 kg/m collar 9.50 m long above a bit 0.30 m long.
    ui.ExpectMessage("", IDYES);
    UnitMenuSetSi(*doc);
    DrillStringPageData& p1 = doc->m_drillStringPage;
    p1.m_strMudWeight = "1.62";
    GridModel& string = p1.m_drillStringGrid;
    const char* bit[] = {"Bit", "8.5", "", "", "", "100", "0", "0.30", "0.30"};
    const char* collar[] = {"Collar", "6.75", "2.8125", "", "", "200", "9", "9.50", "9.80"};
    for (int c = 1; c <= 9; ++c) {
        string.SetTextMatrix(1, c, bit[c - 1]);
        string.SetTextMatrix(2, c, collar[c - 1]);
        p1.m_componentRecords[1][c] = bit[c - 1];
        p1.m_componentRecords[2][c] = collar[c - 1];
    }
    const std::vector<std::string> typed = TypedTexts(*doc);
    const WellFigures metric = WorkedFigures(*doc);

    // The page works its running total again after each change, as it does
    // whenever it is shown: 0.98 ft in field units.
    ui.ExpectMessage("", IDYES);
    UnitMenuSetApi(*doc);
    UpdateTotalLengths(p1);
    EXPECT_EQ(p1.m_strMudWeight, "13.520");
    EXPECT_EQ(string.TextMatrix(1, kStringColTotalLength), "0.98");
    ui.ExpectMessage("", IDYES);
    UnitMenuSetSi(*doc);
    EXPECT_EQ(string.TextMatrix(1, kStringColTotalLength), "0.30") << "not 0.29870, before the page works it again";
    UpdateTotalLengths(p1);
    EXPECT_EQ(p1.m_strMudWeight, "1.62");
    EXPECT_EQ(string.TextMatrix(2, kStringColWeight), "200");
    EXPECT_EQ(string.TextMatrix(1, kStringColLength), "0.30");
    EXPECT_EQ(string.TextMatrix(1, kStringColTotalLength), "0.30");
    EXPECT_EQ(TypedTexts(*doc), typed);
    ExpectSameFigures(metric, WorkedFigures(*doc), 1e-9);
}
