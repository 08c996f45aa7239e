// A field project converted to SI or Canadian units (Units > Set SI Units,
// Set Canadian Units, Convert) places every depth where the field project
// did: the well-control panel and the casing program give the field
// project's figures converted, to one part in a million, for an open hole
// anywhere from 9,000 ft down to the survey listing's last station at
// 12,000 ft, with the pressure tables typed by MD and by TVD; converted
// back, the same figures again; saved and opened, every depth still placed.
//
// The well: the plan vertical to 3,000 ft, then a constant build to 20 deg
// at 12,000 ft, where the listing ends; 9 5/8 in casing (ID 8.681 in) to
// 8,000 ft; 8 1/2 in hole around a 6 3/4 in motor; 10.5 ppg mud; SIDP 500
// psi. Pore 8.6, 9.0 and 10.3 ppg and fracture 12.0, 14.0 and 15.6 ppg at
// 3,000 ft, 8,000 ft and the listing's end. 12,000 ft is 3,657.6000000000004
// m in binary, 4e-13 m past the listing's "3657.60": the panel read no TVD
// there and showed 0.0 for every result.
//
// By hand at the listing's end (minimum curvature, constant build; Bourgoyne
// et al., Applied Drilling Engineering, ch. 8): R = 9,000 / (20 pi / 180) =
// 25,783.10 ft, TVD = 3,000 + R sin 20 = 11,818.34 ft; at the shoe the hole
// has built 20 x 5,000 / 9,000 = 11.11 deg, TVD = 3,000 + R sin 11.11 =
// 7,968.69 ft. With the panel's gradients (0.0519 psi/ft/ppg for MAASP, 0.052
// for the formation, the influx 0.11 psi/ft, the kick 0.5 ppg):
//   MAASP = (14.0 - 10.5) x 0.0519 x 7,968.69 = 1,447.51 psi
//   MASP (Pore) = 10.3 x 0.052 x 11,818.34 - 0.11 x 11,818.34 = 5,029.89 psi
//   MASP (Frac) = 14.0 x 0.052 x 7,968.69 - 0.11 x 7,968.69 = 4,924.65 psi
//   kick pressure = (10.5 + 0.5) x 0.052 x 11,818.34 = 6,760.09 psi
//   kill weight = 10.5 + 500 / (0.052 x 11,818.34) = 11.3136, shown 11.32 ppg.

#include "base/LocaleFreeNumbers.h"
#include "base/MaterialGrades.h"
#include "base/SafeRounding.h"
#include "casing/CasingProgramModel.h"
#include "document/ProjectDocument.h"
#include "hydraulics/PressureGradients.h"
#include "input/SurveysPageRules.h"
#include "input/UnitCommands.h"
#include "input/UnitConversion.h"
#include "platform/grid/GridModel.h"
#include "project/ProjectFile.h"
#include "project/ProjectReset.h"
#include "tests/app/MetricLinerPrognosis.h"
#include "tests/app/TwoStringCasingProgram.h"
#include "tests/hydraulics/WellControlFixtureProject.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestUserInterface.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using Casing = CasingProgramModel;

constexpr double kPi = 3.14159265358979323846;
// The factors of the units, written here, not taken from the units module:
// a foot is 0.3048 m exactly, a psi 6.894757293168 kPa, fresh water 8.3454
// ppg; the workbench's barrels per cubic metre is 6.289822 (1 / 0.158987295
// is 6.289811: both runs take the same figure).
constexpr double kFeetPerMetre = 1.0 / 0.3048;
constexpr double kPsiPerKpa = 1.0 / 6.894757293168;
constexpr double kPpgPerSg = 8.3454;
constexpr double kBarrelsPerCubicMetre = 6.289822;

double FeetPer(int code) { return code == 3 ? kFeetPerMetre : 1.0; }
double PsiPer(int code) { return code == 2 ? 100.0 * kPsiPerKpa : code == 3 ? kPsiPerKpa : 1.0; }
double PpgPer(int code) { return code == 2 ? kPpgPerSg : code == 5 ? kPpgPerSg / 1000.0 : 1.0; }
double BarrelsPer(int code) { return code == 2 ? kBarrelsPerCubicMetre : 1.0; }

// The build's hand figures (above).
const double kBuildRadius = 9000.0 / (20.0 * kPi / 180.0);
double HandTvd(double md) {
    return md <= 3000.0 ? md : 3000.0 + kBuildRadius * std::sin((md - 3000.0) / kBuildRadius);
}

// A field project from File > New: the plan listing `plan` (MD, inclination
// and azimuth of each station below the surface) typed and worked by the
// surveys page, 9 5/8 in casing to 8,000 ft and the well to `holeFeet`, the
// pressure tables `tables(doc)` sets typed, the panel opened and saved, and
// a casing program of the 9 5/8 in string over the open hole saved.
template <typename Tables>
std::unique_ptr<ProjectDocument> FieldProject(const std::vector<std::array<std::string, 3>>& plan,
                                              const std::string& holeFeet, const std::string& loadsFile,
                                              Tables&& tables) {
    auto doc = std::make_unique<ProjectDocument>();
    doc->ApplyInitialRecordValues();
    ResetProject(*doc);
    doc->m_materialGrades = BuiltInMaterialGrades();
    doc->m_strCasingLoads = loadsFile;
    SurveyTable& listing = doc->m_surveysPage.m_wellPlan;
    listing = {{"", "MD", "Inc", "Azi", "TVD", "N", "E", "VS"}, {"1", "0", "0", "0", "0", "0", "0", "0"}};
    for (const auto& [md, inclination, azimuth] : plan)
        listing.push_back({std::to_string(listing.size()), md, inclination, azimuth, "", "", "", ""});
    SurveysPageRules(*doc).RecomputeAllListings();
    DescribeWellForWellControl(*doc, "8000", "8.681", holeFeet.c_str(), "8.500", "10.5");
    PressureGradientData& g = doc->m_pressureGradients;
    tables(*doc);
    g.m_strSidp = "500";
    g.m_nSurveyListing = 1;
    g.m_nInterpTVD = 1;
    g.m_nCalcAnnCap = 1;
    PressureGradsState panel;
    LoadPressureGradsState(*doc, panel);
    SaveToProject(panel, *doc);

    Casing program(*doc);
    program.OnInitDialog();
    TypeTwoStringCasingProgram(program, doc->m_drillStringPage.m_wellGeometryGrid, "10.5");
    program.m_gridLoadData.SetTextMatrix(Casing::m_nRowKickVolume, 1, "50");
    program.m_gridLoadData.SetTextMatrix(Casing::m_nRowKickIntensity, 1, "0.5");
    program.m_gridLoadData.SetTextMatrix(Casing::m_nRowGasGradient, 1, "0.1");
    program.OnSave();
    return doc;
}

// The build to 20 deg at 12,000 ft, the pressure tables typed by MD or by
// the TVDs the listing shows.
std::unique_ptr<ProjectDocument> FieldBuild(const std::string& holeFeet, bool tablesByTvd,
                                            const std::string& loadsFile) {
    return FieldProject({{"3000", "0", "0"}, {"12000", "20", "0"}}, holeFeet, loadsFile,
                        [tablesByTvd](ProjectDocument& doc) {
                            PressureGradientData& g = doc.m_pressureGradients;
                            if (tablesByTvd) {
                                // The TVDs as the listing shows them, the end's
                                // read off its last row.
                                const std::string end = doc.m_surveysPage.m_wellPlan[3][4];
                                const std::string shoe = FormatFixed(HandTvd(8000.0), 2);
                                g.m_bDepthByMd = 0;
                                g.m_strPoreTable = "|3000||8.6|NO$|" + shoe + "||9.0|NO$|" + end + "||10.3|NO$||||#";
                                g.m_strFracTable = "|3000||12.0$|" + shoe + "||14.0$|" + end + "||15.6$|||#";
                            } else {
                                g.m_bDepthByMd = 1;
                                g.m_strPoreTable = "3000|||8.6|NO$8000|||9.0|NO$12000|||10.3|NO$||||#";
                                g.m_strFracTable = "3000|||12.0$8000|||14.0$12000|||15.6$|||#";
                            }
                        });
}

// What the project works at its open hole, each figure in field units (ft,
// psi, ppg, bbl) whatever units it is shown in; NaN where a cell holds no
// figure.
struct DepthFigures {
    double tvd, maasp, maspPore, maspFracture, kickPressure, kickTolerance, swabbedKickTolerance,
        operatorKickTolerance, programKickTolerance;
    std::string killWeight, depthNote;
    // A kick tolerance given in words (more than the open hole holds, the
    // shoe breaking down first) is no figure: its words.
    std::vector<std::string> kickToleranceTexts;
};
constexpr double DepthFigures::*kDepthFigureFields[] = {
    &DepthFigures::tvd,          &DepthFigures::maasp,         &DepthFigures::maspPore,
    &DepthFigures::maspFracture, &DepthFigures::kickPressure,  &DepthFigures::kickTolerance,
    &DepthFigures::swabbedKickTolerance, &DepthFigures::operatorKickTolerance, &DepthFigures::programKickTolerance};
const char* const kDepthFigureNames[] = {"open-hole TVD", "MAASP",          "MASP (Pore)",
                                    "MASP (Frac)",   "kick pressure",  "kick tolerance",
                                    "swabbed KT",    "operator's KT",  "casing program KT"};

double FigureBehind(const GridModel& grid, int row, int col) {
    const double* value = grid.ValueMatrix(row, col);
    return value ? *value : std::nan("");
}

DepthFigures Worked(ProjectDocument& doc) {
    const double feet = FeetPer(doc.m_nLengthUnit), psi = PsiPer(doc.m_nPressureUnit);
    const double bbl = BarrelsPer(doc.m_nVolumeUnit);
    PressureGradsState panel;
    LoadPressureGradsState(doc, panel);
    const GridModel& results = panel.m_wellControlGrid;
    DepthFigures f;
    f.tvd = FigureBehind(panel.m_ktDepthGrid, 2, 2) * feet;
    f.maasp = FigureBehind(results, 3, 0) * psi;
    f.maspPore = FigureBehind(results, 3, 1) * psi;
    f.maspFracture = FigureBehind(results, 3, 2) * psi;
    f.kickPressure = FigureBehind(results, 3, 3) * psi;
    f.kickTolerance = FigureBehind(results, 5, 0) * bbl;
    f.swabbedKickTolerance = FigureBehind(results, 5, 2) * bbl;
    f.operatorKickTolerance = FigureBehind(results, 5, 3) * bbl;
    f.killWeight = panel.m_strKillMudWeight;
    f.kickToleranceTexts = {results.TextMatrix(5, 0), results.TextMatrix(5, 2), results.TextMatrix(5, 3)};
    f.depthNote = panel.m_strDepthNote;
    Casing program(doc);
    program.OnInitDialog();
    f.programKickTolerance = FigureBehind(program.m_gridCasingProgram, 1, Casing::m_nColKTVolume) * bbl;
    return f;
}

// The kill weight shown in `code`: the field run's kill weight by hand from
// its TVD, converted and rounded up at the unit's decimals.
std::string KillWeightText(const DepthFigures& field, int code) {
    const double ppg = 10.5 + 500.0 / (0.052 * field.tvd);
    return FormatFixedUp(ppg / PpgPer(code), code == 5 ? 0 : 2);
}

void ExpectSameDepthFigures(const DepthFigures& expected, const DepthFigures& actual, double relative) {
    for (size_t i = 0; i < std::size(kDepthFigureFields); ++i) {
        const double want = expected.*kDepthFigureFields[i], got = actual.*kDepthFigureFields[i];
        if (!std::isfinite(want) &&
            (kDepthFigureFields[i] == &DepthFigures::kickTolerance ||
             kDepthFigureFields[i] == &DepthFigures::swabbedKickTolerance ||
             kDepthFigureFields[i] == &DepthFigures::operatorKickTolerance ||
             kDepthFigureFields[i] == &DepthFigures::programKickTolerance)) {
            EXPECT_FALSE(std::isfinite(got)) << kDepthFigureNames[i];
            continue;
        }
        ASSERT_TRUE(std::isfinite(got)) << kDepthFigureNames[i] << " not worked: " << actual.depthNote;
        EXPECT_NEAR(got, want, relative * std::fabs(want)) << kDepthFigureNames[i];
    }
}

struct Preset {
    const char* name;
    void (*command)(ProjectDocument&);
};
const Preset kPresets[] = {{"SI", UnitMenuSetSi}, {"Canadian", UnitMenuSetCanadian}};

} // namespace

TEST(ConvertedDepthPlacement, TheFieldRunAtTheListingsEndChecksByHand) {
    TestUserInterface ui;
    ScratchFolder folder;
    for (bool byTvd : {false, true}) {
        SCOPED_TRACE(byTvd ? "tables by TVD" : "tables by MD");
        auto doc = FieldBuild("12000", byTvd, folder.File("Casing_Loads.txt"));
        EXPECT_EQ(doc->m_surveysPage.m_wellPlan[3][4], "11818.34");
        const DepthFigures f = Worked(*doc);
        const double holeTvd = HandTvd(12000.0), shoeTvd = HandTvd(8000.0);
        EXPECT_NEAR(f.tvd, holeTvd, 0.005);
        EXPECT_NEAR(f.maasp, (14.0 - 10.5) * 0.0519 * shoeTvd, 0.01);
        EXPECT_NEAR(f.maspPore, 10.3 * 0.052 * holeTvd - 0.11 * holeTvd, 0.01);
        EXPECT_NEAR(f.maspFracture, 14.0 * 0.052 * shoeTvd - 0.11 * shoeTvd, 0.01);
        EXPECT_NEAR(f.kickPressure, 11.0 * 0.052 * holeTvd, 0.01);
        EXPECT_EQ(f.killWeight, "11.32");
        // One kick tolerance for the shoe in the panel and the casing program.
        EXPECT_NEAR(f.programKickTolerance, f.kickTolerance, 1e-6 * f.kickTolerance);
        EXPECT_EQ(f.depthNote, "");
    }
}

TEST(ConvertedDepthPlacement, EveryOpenHoleDepthNearTheListingsEndGivesTheFieldFiguresConverted) {
    TestUserInterface ui;
    ScratchFolder folder;
    const std::string loads = folder.File("Casing_Loads.txt");
    for (bool byTvd : {false, true}) {
        for (int feet = 9000; feet <= 12000; feet += 10) {
            const std::string hole = std::to_string(feet);
            SCOPED_TRACE(hole + (byTvd ? " ft, tables by TVD" : " ft, tables by MD"));
            const DepthFigures field = Worked(*FieldBuild(hole, byTvd, loads));
            for (const Preset& preset : kPresets) {
                SCOPED_TRACE(preset.name);
                auto doc = FieldBuild(hole, byTvd, loads);
                ui.ExpectMessage("", IDYES); // Convert
                preset.command(*doc);
                ASSERT_EQ(doc->m_nLengthUnit, 3);
                const DepthFigures converted = Worked(*doc);
                ExpectSameDepthFigures(field, converted, 1e-6);
                EXPECT_EQ(converted.killWeight, KillWeightText(field, doc->m_nMudWeightUnit));
                EXPECT_EQ(converted.depthNote, "");
                ASSERT_EQ(converted.kickToleranceTexts.size(), field.kickToleranceTexts.size());
                for (size_t k = 0; k < field.kickToleranceTexts.size(); ++k) {
                    if (field.kickToleranceTexts[k].find_first_of("0123456789") == std::string::npos) {
                        EXPECT_EQ(converted.kickToleranceTexts[k], field.kickToleranceTexts[k]); // words
                    }
                }
                if (HasFatalFailure() || (feet % 1000 != 0 && feet < 11900))
                    continue;
                // Converted back to field units: the figures it had.
                ui.ExpectMessage("", IDYES);
                UnitMenuSetApi(*doc);
                ExpectSameDepthFigures(field, Worked(*doc), 1e-6);
                EXPECT_EQ(Worked(*doc).killWeight, field.killWeight);
            }
        }
    }
}

TEST(ConvertedDepthPlacement, TheConvertedListingKeepsItsExactDepthsThroughASaveAndAnOpen) {
    TestUserInterface ui;
    ScratchFolder folder;
    const std::string loads = folder.File("Casing_Loads.txt");
    const DepthFigures field = Worked(*FieldBuild("12000", false, loads));
    for (const Preset& preset : kPresets) {
        SCOPED_TRACE(preset.name);
        auto doc = FieldBuild("12000", false, loads);
        ui.ExpectMessage("", IDYES);
        preset.command(*doc);
        // The listing shows its depths in metres, each kept at its exact
        // value: 12,000 ft and 11,818.34 ft.
        const SurveyTableRow& end = doc->m_surveysPage.m_wellPlan[3];
        EXPECT_EQ(end[1], "3657.60");
        EXPECT_EQ(end[4], "3602.23");
        const KeptNumbers& kept = doc->m_keptNumbers;
        ASSERT_NE(kept.FieldValue(end[1]), nullptr);
        EXPECT_EQ(*kept.FieldValue(end[1]), 12000.0 * 0.3048);
        ASSERT_NE(kept.FieldValue(end[4]), nullptr);
        EXPECT_EQ(*kept.FieldValue(end[4]), 11818.34 * 0.3048);

        // Saved and opened again, the project holds the texts it showed and
        // works them as they read (the mud's 1.2582 sg for 1.258183, so
        // within a thousandth): every depth is still placed.
        auto reopened = std::make_unique<ProjectDocument>();
        reopened->ApplyInitialRecordValues();
        ASSERT_TRUE(ReadProjectFileText(*reopened, ProjectFileText(*doc)));
        reopened->m_materialGrades = doc->m_materialGrades;
        reopened->m_strCasingLoads = loads;
        const DepthFigures opened = Worked(*reopened);
        ExpectSameDepthFigures(field, opened, 1e-3);
        EXPECT_EQ(opened.depthNote, "");
        // Converted back to field units after the opening: placed again.
        ui.ExpectMessage("", IDYES);
        UnitMenuSetApi(*reopened);
        ExpectSameDepthFigures(field, Worked(*reopened), 1e-3);
    }
}

TEST(ConvertedDepthPlacement, AnOpenHoleBelowTheListingIsNamedAndNothingShowsZero) {
    TestUserInterface ui;
    ScratchFolder folder;
    auto doc = FieldBuild("12010", false, folder.File("Casing_Loads.txt"));
    PressureGradsState panel;
    LoadPressureGradsState(*doc, panel);
    EXPECT_EQ(panel.m_strDepthNote, "The open hole's MD 12010.00 ft lies beyond the survey listing, which ends at "
                                    "12000.00 ft MD: its TVD is not known, and the well-control results are not "
                                    "worked.");
    EXPECT_EQ(panel.m_ktDepthGrid.TextMatrix(2, 2), "");
    for (int col = 0; col <= 4; ++col)
        EXPECT_EQ(panel.m_wellControlGrid.TextMatrix(3, col), "") << "row 3, " << col;
    for (int col = 0; col <= 3; ++col)
        EXPECT_EQ(panel.m_wellControlGrid.TextMatrix(5, col), "") << "row 5, " << col;
    for (const std::string* result :
         {&panel.m_strKillMudWeight, &panel.m_strIcp, &panel.m_strFcp, &panel.m_strRiserMargin})
        EXPECT_EQ(*result, "");

    // The casing program leaves the shoe's KT blank for the same reason and
    // says so.
    Casing program(*doc);
    program.OnInitDialog();
    program.OnAfterEditCasingProgram(2, Casing::m_nColMW);
    EXPECT_EQ(program.m_gridCasingProgram.TextMatrix(2, Casing::m_nColTVD), "");
    EXPECT_EQ(program.m_gridCasingProgram.TextMatrix(1, Casing::m_nColKTVolume), "");
    EXPECT_EQ(program.m_strKickNote, "The casing row 2 shoe's MD 12010.00 ft lies beyond the survey listing, which "
                                     "ends at 12000.00 ft MD: its TVD is not known, and the KT volume of casing row 1 "
                                     "is not worked.");
}

namespace {

// The metric liner job's panel: MAASP and the kill weight as the panel
// shows them, MAASP's figure (bar) and the kick tolerance's in barrels
// (Set SI Units gives the volume in bbl; the job was typed in m3).
struct LinerFigures {
    std::string maasp, kickTolerance, killWeight, depthNote;
    double maaspFigure, kickToleranceFigure;
};

LinerFigures LinerPanel(ProjectDocument& doc) {
    PressureGradsState panel;
    LoadPressureGradsState(doc, panel);
    const GridModel& results = panel.m_wellControlGrid;
    return {results.TextMatrix(3, 0), results.TextMatrix(5, 0), panel.m_strKillMudWeight, panel.m_strDepthNote,
            FigureBehind(results, 3, 0), FigureBehind(results, 5, 0) * BarrelsPer(doc.m_nVolumeUnit)};
}

} // namespace

TEST(ConvertedDepthPlacement, TheMetricLinerJobInFieldUnitsSavedOpenedAndConvertedBackWorksAsBefore) {
    // The liner job the program ships with a prognosis typed in sg by MD
    // (OpenMetricLinerWithPrognosis). By hand, MAASP = (1.60 - 1.30) x
    // 8.3454 x 0.0519 x 1,845.684 / 0.3048 = 786.8 psi = 54.25 bar.
    TestUserInterface ui;
    auto doc = OpenMetricLinerWithPrognosis(ZZ_DATA_DIR);
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(doc->m_nMudWeightUnit, 2);
    ASSERT_EQ(doc->m_nPressureUnit, 2);
    const LinerFigures metric = LinerPanel(*doc);
    EXPECT_NEAR(metric.maaspFigure, 0.30 * 8.3454 * 0.0519 * 1845.684 / 0.3048 / (100.0 * kPsiPerKpa), 0.01);
    EXPECT_EQ(metric.depthNote, "");

    // To field units, saved, opened and back to SI: every depth is placed
    // and the panel works what it worked (through the file's texts).
    ui.ExpectMessage("", IDYES);
    UnitMenuSetApi(*doc);
    ScratchFolder folder;
    const std::string saved = folder.File("Liner_in_feet.peng");
    {
        std::ofstream file(saved, std::ios::binary);
        file << ProjectFileText(*doc);
    }
    auto reopened = std::make_unique<ProjectDocument>();
    reopened->m_strProjectPath = saved;
    ASSERT_TRUE(LoadProjectFile(*reopened));
    ui.ExpectMessage("", IDYES);
    UnitMenuSetSi(*reopened);
    const LinerFigures back = LinerPanel(*reopened);
    EXPECT_EQ(back.depthNote, "");
    // The file holds the field texts (13.353 ppg for 1.60 sg): within a
    // thousandth.
    EXPECT_NEAR(back.maaspFigure, metric.maaspFigure, 1e-3 * metric.maaspFigure);
    EXPECT_NEAR(back.kickToleranceFigure, metric.kickToleranceFigure, 1e-3 * metric.kickToleranceFigure);
    EXPECT_EQ(back.killWeight, metric.killWeight);
    EXPECT_NE(back.killWeight, "");
}

namespace {

// A J-shaped well typed in field units: vertical to 2,000 ft, a build of 3
// deg/100 ft to 30 deg at 3,000 ft, then 30 deg held to TD, the listing's
// last station. By hand (minimum curvature, Bourgoyne et al., Applied
// Drilling Engineering, ch. 8): R = 1,000 / (pi / 6) = 1,909.8593 ft, the
// end of the build at TVD 2,000 + R sin 30 = 2,954.9297 ft, and below it
// TVD = 2,954.9297 + (MD - 3,000) cos 30.
double JShapedTvd(double md) {
    const double radius = 1000.0 / (kPi / 6.0);
    return 2000.0 + radius * 0.5 + (md - 3000.0) * std::cos(kPi / 6.0);
}

// The J-shaped well to `tdFeet`, the pore and fracture tables typed by TVD
// to the TD's TVD written to four decimals, as an engineer types it from
// the plan (the listing shows two).
std::unique_ptr<ProjectDocument> JShapedBuild(double tdFeet, const std::string& loadsFile) {
    const std::string td = FormatFixed(tdFeet, 0);
    return FieldProject({{"2000", "0", "0"}, {"3000", "30", "0"}, {td, "30", "0"}}, td, loadsFile,
                        [tdFeet](ProjectDocument& doc) {
                            PressureGradientData& g = doc.m_pressureGradients;
                            const std::string shoe = FormatFixed(JShapedTvd(8000.0), 4);
                            const std::string end = FormatFixed(JShapedTvd(tdFeet), 4);
                            g.m_bDepthByMd = 0;
                            g.m_strPoreTable = "|3000||8.6|NO$|" + shoe + "||9.0|NO$|" + end + "||10.3|NO$||||#";
                            g.m_strFracTable = "|3000||12.0$|" + shoe + "||14.0$|" + end + "||15.6$|||#";
                        });
}

// The engineer opens the pressure gradients window and the casing design
// window and closes each with OK / Save.
void OpenAndSaveWindows(ProjectDocument& doc) {
    PressureGradsState panel;
    LoadPressureGradsState(doc, panel);
    SaveToProject(panel, doc);
    Casing program(doc);
    program.OnInitDialog();
    program.OnSave();
}

} // namespace

TEST(ConvertedDepthPlacement, AJShapedWellsTablesTypedToTheTdsTvdAreMetAtTdAfterSiAndBack) {
    TestUserInterface ui;
    ScratchFolder folder;
    const std::string loads = folder.File("Casing_Loads.txt");
    // 10,217 ft: TVD 9,205.0350, shown 9,205.03 or .04 as binary rounding
    // falls, half a hundredth from the row either way.
    for (double td : {9820.0, 10217.0, 11000.0}) {
        SCOPED_TRACE(FormatFixed(td, 0) + " ft");
        const DepthFigures field = Worked(*JShapedBuild(td, loads));
        // The field run by hand at TD: the open hole at its TVD as the
        // listing holds it (to two decimals), pore 10.3 ppg there.
        const double holeTvd = JShapedTvd(td);
        ASSERT_TRUE(std::isfinite(field.tvd)) << field.depthNote;
        EXPECT_NEAR(field.tvd, holeTvd, 0.005);
        EXPECT_NEAR(field.maspPore, 10.3 * 0.052 * holeTvd - 0.11 * holeTvd, 0.01);
        EXPECT_NEAR(field.kickPressure, 11.0 * 0.052 * holeTvd, 0.01);
        EXPECT_EQ(field.depthNote, "");
        // Every result worked, none blank: MAASP a figure, each kick
        // tolerance a figure or its words (the 50 bbl gas column at this
        // shoe is more than the open hole holds).
        EXPECT_TRUE(std::isfinite(field.maasp));
        for (const std::string& kickTolerance : field.kickToleranceTexts)
            EXPECT_NE(kickTolerance, "");
        for (const Preset& preset : kPresets) {
            SCOPED_TRACE(preset.name);
            auto doc = JShapedBuild(td, loads);
            const SurveyTable before = doc->m_keptNumbers.WorkingRows(doc->m_surveysPage.m_wellPlan);
            ui.ExpectMessage("", IDYES);
            preset.command(*doc);
            ExpectSameDepthFigures(field, Worked(*doc), 1e-6);
            OpenAndSaveWindows(*doc);
            ExpectSameDepthFigures(field, Worked(*doc), 1e-6);
            ui.ExpectMessage("", IDYES);
            UnitMenuSetApi(*doc);
            OpenAndSaveWindows(*doc);
            // Back in feet, the listing works every depth it worked before.
            const SurveyTable after = doc->m_keptNumbers.WorkingRows(doc->m_surveysPage.m_wellPlan);
            ASSERT_EQ(after.size(), before.size());
            for (size_t r = 1; r < before.size(); ++r)
                for (size_t c : {size_t{1}, size_t{4}, size_t{5}, size_t{6}})
                    EXPECT_NEAR(CAtof(after[r][c]), CAtof(before[r][c]), 1e-9 * std::max(1.0, CAtof(before[r][c])))
                        << "row " << r << " cell " << c;
            const DepthFigures back = Worked(*doc);
            ExpectSameDepthFigures(field, back, 1e-6);
            EXPECT_EQ(back.depthNote, "");
        }
    }
}

namespace {

// A vertical well (no survey listing: TVD = MD) with 9 5/8 in casing to
// `shoe` and hole to `hole`, 10.5 ppg mud, and a fracture step typed by MD at
// `step`: 14.0 ppg above it (the formation behind the casing) and 16.0 ppg
// below (the open hole's), in the length unit of code `lengthUnit`.
std::unique_ptr<ProjectDocument> StepUnderTheShoe(int lengthUnit, const std::string& shoe, const std::string& step,
                                                  const std::string& hole) {
    auto doc = std::make_unique<ProjectDocument>();
    doc->ApplyInitialRecordValues();
    ResetProject(*doc);
    ChangeLengthUnit(*doc, lengthUnit);
    DescribeWellForWellControl(*doc, shoe.c_str(), "8.681", hole.c_str(), "8.500", "10.5");
    PressureGradientData& g = doc->m_pressureGradients;
    g.m_bDepthByMd = 1;
    g.m_strPoreTable = "100|||8.6|NO$" + hole + "|||10.0|NO$||||#";
    g.m_strFracTable = "100|||12.0$" + step + "|||14.0$" + step + "|||16.0$" + hole + "|||17.0$|||#";
    g.m_strSidp = "500";
    PressureGradsState panel;
    LoadPressureGradsState(*doc, panel);
    SaveToProject(panel, *doc);
    return doc;
}

// The panel's MAASP in psi, and the fracture EMW its depths table reads at
// the shoe (ppg).
std::pair<double, double> MaaspAndShoeFracture(ProjectDocument& doc) {
    PressureGradsState panel;
    LoadPressureGradsState(doc, panel);
    // The note names the step and the side a shoe reads, and nothing left
    // unworked.
    EXPECT_EQ(panel.m_strDepthNote.rfind("Fracture step at ", 0), 0u) << panel.m_strDepthNote;
    EXPECT_EQ(panel.m_strDepthNote.find("not worked"), std::string::npos) << panel.m_strDepthNote;
    return {FigureBehind(panel.m_wellControlGrid, 3, 0) * PsiPer(doc.m_nPressureUnit),
            FigureBehind(panel.m_ktDepthGrid, 1, 5)};
}

} // namespace

TEST(ConvertedDepthPlacement, AShoeFourMillimetresAboveAFractureStepReadsTheOpenHoleSideInEveryUnit) {
    // The shoe at 2,438.396 m is 4 mm above the step typed at 2,438.40 m
    // (8,000 ft exactly): within the 5 mm in which a depth meets a row, so
    // the shoe is at the step in every unit, and a shoe at a step reads the
    // formation its open hole exposes, the row typed second (16.0 ppg). By
    // hand, TVD 2,438.396 / 0.3048 = 7,999.9869 ft:
    //   MAASP = (16.0 - 10.5) x 0.0519 x 7,999.9869 = 2,283.60 psi
    // (the cased side's 14.0 ppg would give 1,453.20 psi, 830.4 psi less).
    TestUserInterface ui;
    const double shoeFeet = 2438.396 / 0.3048;
    const double hand = (16.0 - 10.5) * 0.0519 * shoeFeet;
    EXPECT_NEAR(hand, 2283.60, 0.01);

    auto metric = StepUnderTheShoe(3, "2438.396", "2438.40", "3000");
    const auto [metricMaasp, metricFracture] = MaaspAndShoeFracture(*metric);
    EXPECT_NEAR(metricMaasp, hand, 1e-6 * hand);
    EXPECT_EQ(metricFracture, 16.0);

    // The same well typed in feet: the shoe at 7,999.987 ft, the step at
    // 8,000 ft, 0.013 ft (4 mm) apart.
    auto field = StepUnderTheShoe(1, "7999.987", "8000", "9842.52");
    const auto [fieldMaasp, fieldFracture] = MaaspAndShoeFracture(*field);
    EXPECT_NEAR(fieldMaasp, (16.0 - 10.5) * 0.0519 * 7999.987, 1e-6 * hand);
    EXPECT_EQ(fieldFracture, 16.0);

    // The metric well converted to feet (Units > Length > Feet, Convert):
    // the shoe reads 7,999.99 ft and the step 8,000.00 ft, and the panel
    // works what it worked in metres.
    ui.ExpectMessage("", IDYES);
    UnitMenuCommand(*metric, UnitQuantity::Length, 1);
    ASSERT_EQ(metric->m_nLengthUnit, 1);
    const auto [convertedMaasp, convertedFracture] = MaaspAndShoeFracture(*metric);
    EXPECT_NEAR(convertedMaasp, metricMaasp, 1e-6 * metricMaasp);
    EXPECT_EQ(convertedFracture, 16.0);
    // And back to metres.
    ui.ExpectMessage("", IDYES);
    UnitMenuCommand(*metric, UnitQuantity::Length, 3);
    EXPECT_NEAR(MaaspAndShoeFracture(*metric).first, metricMaasp, 1e-6 * metricMaasp);
}
TEST(ConvertedDepthPlacement, APressureTableThatStopsAboveADepthIsNamedAndWhatItLeavesBlankIsSaid) {
    // The build to 20 deg at 12,000 ft (shoe 8,000 ft MD, 7,968.72 ft TVD;
    // open hole 12,000 ft MD, 11,818.34 ft TVD), with tables that stop
    // short: by MD, or by TVD at the same numbers.
    TestUserInterface ui;
    ScratchFolder folder;
    const std::string loads = folder.File("Casing_Loads.txt");
    struct Case {
        const char* what;
        std::string pore, fracture;
        bool fractureShort;
    } cases[] = {
        {"fracture to 7,000 ft, pore to 11,000 ft", "3000|8.6$11000|10.3", "3000|12.0$7000|14.0", true},
        {"pore to 11,000 ft", "3000|8.6$11000|10.3", "3000|12.0$7000|14.0$12000|15.0", false},
    };
    // "depth|emw$..." as a table typed by MD or by TVD.
    const auto table = [](const std::string& rows, bool byTvd, bool pore) {
        std::string text;
        size_t at = 0;
        while (at < rows.size()) {
            const size_t end = std::min(rows.find('$', at), rows.size());
            const std::string row = rows.substr(at, end - at);
            const std::string depth = row.substr(0, row.find('|')), emw = row.substr(row.find('|') + 1);
            text += (byTvd ? "|" + depth + "||" : depth + "|||") + emw + (pore ? "|NO$" : "$");
            at = end + 1;
        }
        return text + (pore ? "||||#" : "|||#");
    };
    for (const Case& c : cases)
        for (bool byTvd : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (byTvd ? ", by TVD" : ", by MD"));
            auto doc = FieldProject({{"3000", "0", "0"}, {"12000", "20", "0"}}, "12000", loads,
                                    [&](ProjectDocument& d) {
                                        PressureGradientData& g = d.m_pressureGradients;
                                        g.m_bDepthByMd = byTvd ? 0 : 1;
                                        g.m_strPoreTable = table(c.pore, byTvd, true);
                                        g.m_strFracTable = table(c.fracture, byTvd, false);
                                    });
            const std::string kind = byTvd ? "TVD" : "MD";
            const std::string shoe = byTvd ? "7968.72" : "8000.00", hole = byTvd ? "11818.34" : "12000.00";
            const std::string fractureNote =
                "The fracture table ends at 7000.00 ft " + kind + ", above the shoe's " + kind + " " + shoe +
                " ft: the fracture EMW there is not known, and the well-control results are not worked.";
            const std::string poreNote =
                "The pore table ends at 11000.00 ft " + kind + ", above the open hole's " + kind + " " + hole +
                " ft: the pore EMW there is not known, and MASP (Pore) and the operator's kick tolerance are not "
                "worked.";
            PressureGradsState panel;
            LoadPressureGradsState(*doc, panel);
            const GridModel& results = panel.m_wellControlGrid;
            EXPECT_NE(panel.m_strDepthNote.find(poreNote), std::string::npos) << panel.m_strDepthNote;
            EXPECT_EQ(results.TextMatrix(3, 1), "") << "MASP (Pore)";
            EXPECT_EQ(results.TextMatrix(5, 3), "") << "operator's KT";
            Casing program(*doc);
            program.OnInitDialog();
            program.OnAfterEditCasingProgram(2, Casing::m_nColMW);
            if (c.fractureShort) {
                EXPECT_NE(panel.m_strDepthNote.find(fractureNote), std::string::npos) << panel.m_strDepthNote;
                for (int col = 0; col <= 4; ++col)
                    EXPECT_EQ(results.TextMatrix(3, col), "") << "row 3, " << col;
                EXPECT_EQ(results.TextMatrix(5, 0), "not known: no fracture pressure at the shoe");
                EXPECT_EQ(program.m_strKickNote,
                          "The fracture table ends at 7000.00 ft " + kind + ", above the casing row 1 shoe's " + kind +
                              " " + shoe + " ft: the fracture EMW there is not known, and the KT volume of casing "
                              "row 1 is not worked.");
            } else {
                // The rest is worked: MAASP = (F - 10.5) x 0.0519 x
                // 7,968.72, F read on the fracture line from 14.0 at 7,000
                // to 15.0 at 12,000: at 8,000 ft MD 14.2, at 7,968.72 ft
                // TVD 14.19374 ppg.
                EXPECT_EQ(panel.m_strDepthNote.find("fracture table"), std::string::npos) << panel.m_strDepthNote;
                const double shoeFracture = 14.0 + ((byTvd ? 7968.72 : 8000.0) - 7000.0) / 5000.0;
                EXPECT_NEAR(FigureBehind(results, 3, 0), (shoeFracture - 10.5) * 0.0519 * 7968.72, 0.05);
                EXPECT_NE(results.TextMatrix(5, 0), "");
                EXPECT_EQ(program.m_strKickNote, "");
            }
        }
}
