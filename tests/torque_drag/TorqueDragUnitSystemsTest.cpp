// One well typed in field units and again in metric units gives the same
// hookloads and torques to the digits the results files show: the run
// converts with the exact foot (0.3048 m), pound-force (4.4482216152605 N),
// pound (0.45359237 kg) and tonne (9.80665 kN of weight), so a metric
// figure differs from the field one turned into metric units by no more
// than the rounding of the two printed figures.

#include "torque_drag/TorqueDragCommand.h"

#include "engines/torque_drag/TorqueDragResults.h"

#include "base/LocaleFreeNumbers.h"
#include "base/TextFields.h"
#include "base/TextFiles.h"
#include "document/ProjectDocument.h"
#include "platform/grid/GridModel.h"
#include "platform/ui/ScriptedUserInterface.h"
#include "tests/support/Fixtures.h"
#include "tests/torque_drag/ResultsFileRows.h"
#include "tests/torque_drag/TorqueDragFixtureProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// Exact definitions, independent of the program's units module.
constexpr double kUsFoot = 0.3048;                       // m
constexpr double kUsInch = 25.4;                         // mm
constexpr double kUsPound = 0.45359237;                  // kg; also t per klbs
constexpr double kUsPoundsPerFootInKilogramsPerMetre = kUsPound / kUsFoot;
constexpr double kUsGallon = 3.785411784;                // litres
constexpr double kUsSgInPpg = 8.3454;                    // the program's sg
constexpr double kUsKiloFootPoundInKiloNewtonMetres = kUsFoot * 4.4482216152605;
constexpr double kUsSquareInch = kUsInch * kUsInch;          // mm^2

std::string UnitSystemsScaled(const std::string& text, double factor) {
    return text.empty() ? text : FormatFixed(CAtof(text) * factor, 10);
}

void UnitSystemsScaleCell(GridModel& grid, int row, int col, double factor) {
    grid.SetTextMatrix(row, col, UnitSystemsScaled(grid.TextMatrix(row, col), factor));
}

// The same well in metres, millimetres, kg/m, tonnes, sg, lpm, kPa, kN m and
// nozzle areas in mm^2: every typed figure turned by its exact factor.
void UnitSystemsTurnIntoMetric(ProjectDocument& doc) {
    doc.m_nLengthUnit = 3;
    doc.m_nDiameterUnit = 2;
    doc.m_nWeightUnit = 2;
    doc.m_nMudWeightUnit = 2;
    doc.m_nFlowUnit = 2;
    doc.m_nPressureUnit = 3;
    doc.m_nTorqueUnit = 2;
    doc.m_nJetSizeUnit = 2;
    doc.m_dTndStepInterval *= kUsFoot;

    DrillStringPageData& p1 = doc.m_drillStringPage;
    for (ComponentRecord& record : p1.m_componentRecords) {
        for (int slot : {2, 3, 4, 5})
            record[static_cast<size_t>(slot)] = UnitSystemsScaled(record[static_cast<size_t>(slot)], kUsInch);
        record[6] = UnitSystemsScaled(record[6], kUsPoundsPerFootInKilogramsPerMetre);
        record[8] = UnitSystemsScaled(record[8], kUsFoot);
        record[ComponentRecord::kFlowAreaSlot] = UnitSystemsScaled(record[ComponentRecord::kFlowAreaSlot], kUsSquareInch);
    }
    GridModel& geometry = p1.m_wellGeometryGrid;
    for (int r = 1; r < geometry.Rows(); ++r) {
        UnitSystemsScaleCell(geometry, r, 2, kUsFoot);
        UnitSystemsScaleCell(geometry, r, 3, kUsFoot);
        UnitSystemsScaleCell(geometry, r, 4, kUsInch);
        UnitSystemsScaleCell(geometry, r, 5, kUsInch);
    }
    p1.m_strMudWeight = UnitSystemsScaled(p1.m_strMudWeight, 1.0 / kUsSgInPpg);

    EngineeringPageData& p3 = doc.m_engineeringPage;
    p3.m_strTndCalcDepth = UnitSystemsScaled(p3.m_strTndCalcDepth, kUsFoot);
    p3.m_strPipeSpeed = UnitSystemsScaled(p3.m_strPipeSpeed, kUsFoot);
    p3.m_strTndRop = UnitSystemsScaled(p3.m_strTndRop, kUsFoot);
    p3.m_strSideForceLength = UnitSystemsScaled(p3.m_strSideForceLength, kUsFoot);
    for (std::string* force : {&p3.m_strBlockWeight, &p3.m_strPickUpWeight, &p3.m_strSlackOffWeight,
                               &p3.m_strWobRotating, &p3.m_strWobSlide, &p3.m_strOverpull})
        *force = UnitSystemsScaled(*force, kUsPound);
    p3.m_strBitTorque = UnitSystemsScaled(p3.m_strBitTorque, kUsKiloFootPoundInKiloNewtonMetres);
    for (int r = 1; r < p3.m_flowRateGrid.Rows(); ++r)
        UnitSystemsScaleCell(p3.m_flowRateGrid, r, 1, kUsGallon);

    for (SurveyTableRow& station : doc.m_surveysPage.m_actualSurveys)
        if (station.size() > 4) {
            station[1] = UnitSystemsScaled(station[1], kUsFoot);
            station[4] = UnitSystemsScaled(station[4], kUsFoot);
        }
}

using UnitSystemsFill = std::function<void(ProjectDocument&, const std::string&)>;

// The rows of the results files of one run, cells split at TAB.
struct UnitSystemsFiles {
    std::vector<std::vector<std::string>> hookloads, torques, offBottomTensions, torqueSnapshot;
};

// The job `fill` types, in field units or turned into metric ones.
void UnitSystemsType(ProjectDocument& doc, const UnitSystemsFill& fill, bool metric, const ScratchFolder& folder) {
    fill(doc, folder.Path().string());
    if (metric)
        UnitSystemsTurnIntoMetric(doc);
}

UnitSystemsFiles UnitSystemsRun(const UnitSystemsFill& fill, bool metric) {
    ScriptedUserInterface ui([](const std::string&) {});
    ScratchFolder folder;
    ProjectDocument doc;
    UnitSystemsType(doc, fill, metric, folder);
    EXPECT_TRUE(OnTorqueAndDrag(doc));
    return {ResultsFileRows(doc.m_strTndHlResults), ResultsFileRows(doc.m_strTndTqResults), ResultsFileRows(doc.m_strTndHlOffBtmSsResults),
            ResultsFileRows(doc.m_strTndTqSsResults)};
}

// Every value cell of a metric file against the field file's cell times
// `factor`, within the rounding of the two "%.2f" figures; the depth column
// (cell 0) by the foot. Cells that are not figures (-999.25 for none, texts)
// must be the same in both.
void UnitSystemsExpectSameFigures(const std::vector<std::vector<std::string>>& field,
                       const std::vector<std::vector<std::string>>& metric, double factor, const char* what) {
    ASSERT_EQ(field.size(), metric.size()) << what;
    ASSERT_GT(field.size(), 2u) << what;
    int compared = 0;
    for (size_t r = 1; r < field.size(); ++r) {
        ASSERT_EQ(field[r].size(), metric[r].size()) << what << " row " << r;
        for (size_t c = 0; c < field[r].size(); ++c) {
            const std::string& f = field[r][c];
            const std::string& m = metric[r][c];
            if (f.empty() || m.empty() || f == "-999.25" || CAtof(f) == -999.25) {
                EXPECT_EQ(f.empty(), m.empty()) << what << " row " << r << " cell " << c;
                continue;
            }
            const double scale = c == 0 ? kUsFoot : factor;
            const double tolerance = 0.005 + 0.005 * std::fabs(scale) + 1e-9;
            EXPECT_NEAR(CAtof(m), CAtof(f) * scale, tolerance) << what << " row " << r << " cell " << c << ": field "
                                                               << f << ", metric " << m;
            ++compared;
        }
    }
    EXPECT_GT(compared, 0) << what;
}

// The fixture's string and hole in a well that builds 1 deg/100 ft at 45
// degrees azimuth from the surface (R = 5,729.58 ft: TVD R sin 10 deg =
// 994.93 ft at 1,000 ft, R sin 20 deg = 1,959.63 ft at 2,000 ft). A well
// vertical down to its kick-off is the fixture's own, below.
void UnitSystemsDeviatedWell(ProjectDocument& doc, const std::string& folder) {
    FillTorqueDragFixture(doc, folder);
    SetActualSurveys(doc, {{"0", "0", "45", "0"}, {"1000", "10", "45", "994.93"}, {"2000", "20", "45", "1959.63"}});
}

void UnitSystemsEveryOption(ProjectDocument& doc, const std::string& folder) {
    UnitSystemsDeviatedWell(doc, folder);
    doc.m_nBucklingFriction = 1;
    doc.m_nContactSurfaceCorrection = 1;
    doc.m_nViscousDrag = 1;
    EngineeringPageData& p3 = doc.m_engineeringPage;
    p3.m_strPipeSpeed = "90";
    p3.m_strOverpull = "50";
    p3.m_strBitTorque = "3";
    p3.m_strWobSlide = "60";
}

} // namespace

// The fixture's string in a well building from the surface (casing to
// 1,500 ft, two friction-factor pairs, 450 gpm through 0.3313 sq in of
// nozzles) and the same well with buckling friction, contact surface
// correction, viscous drag, bit torque and overpull: klbs x 0.45359237 is
// tonnes, kft lbf x 1.3558179 is kN m, ft x 0.3048 is m. Before the exact
// constants a 661.39 klbs hookload read 300.08 t (1,000 / 2,204 t per klbs)
// where the pound gives 300.00 t.
TEST(TorqueDragUnitSystems, OneWellInFieldAndMetricUnitsGivesTheSameFigures) {
    const struct {
        const char* name;
        UnitSystemsFill fill;
    } cases[] = {{"deviated well", UnitSystemsDeviatedWell}, {"every option", UnitSystemsEveryOption}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const UnitSystemsFiles field = UnitSystemsRun(c.fill, false);
        const UnitSystemsFiles metric = UnitSystemsRun(c.fill, true);
        UnitSystemsExpectSameFigures(field.hookloads, metric.hookloads, kUsPound, "hookloads");
        UnitSystemsExpectSameFigures(field.torques, metric.torques, kUsKiloFootPoundInKiloNewtonMetres, "torques");
        UnitSystemsExpectSameFigures(field.offBottomTensions, metric.offBottomTensions, kUsPound, "off-bottom tensions");
        UnitSystemsExpectSameFigures(field.torqueSnapshot, metric.torqueSnapshot, kUsKiloFootPoundInKiloNewtonMetres,
                          "torque snapshot");
    }
}

namespace {

// A vertical well to 12,000 ft of 8 1/2 in hole: an 8 1/2 in bit of 100
// lb/ft (1 ft) under 5 in 19.5 lb/ft drill pipe, 10 ppg mud, no flow, the
// block 50 klbs; in metric 3,657.6 m, 215.9 mm, 148.816 and 29.019 kg/m,
// 1.198265 sg, 22.680 t.
void UnitSystemsVerticalString(ProjectDocument& doc, const std::string& folder) {
    FillTorqueDragFixture(doc, folder);
    DrillStringPageData& p1 = doc.m_drillStringPage;
    for (ComponentRecord& record : p1.m_componentRecords)
        record = ComponentRecord{};
    const std::vector<std::vector<std::string>> rows = {{"Bit", "8.5", "2", "", "", "100", "0", "1"},
                                                        {"Drill pipe", "5", "4.276", "", "", "19.5", "10", "11999"}};
    p1.m_drillStringGrid.SetRows(3);
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            p1.m_componentRecords[r + 1][static_cast<int>(c) + 1] = rows[r][c];
    GridModel& geometry = p1.m_wellGeometryGrid;
    geometry.SetRows(2);
    const char* open[4] = {"0", "12000", "12000", "8.5"};
    for (int c = 1; c <= 4; ++c)
        geometry.SetTextMatrix(1, c, open[c - 1]);
    EngineeringPageData& p3 = doc.m_engineeringPage;
    p3.m_strTndCalcDepth = "10000";
    p3.m_bManualFlowIncrement = 1;
    p3.m_flowRateGrid.SetTextMatrix(1, 1, "0");
    SetActualSurveys(doc, {{"0", "0", "0", "0"}, {"12000", "0", "0", "12000"}});
}

// The "Rotating Off Bottom" figure of the drilling-mode hookloads file at
// a bit depth (as written, in the file's units).
double UnitSystemsRotatingOffBottomAt(const std::vector<std::vector<std::string>>& hookloads, double depth) {
    for (size_t r = 1; r < hookloads.size(); ++r)
        if (hookloads[r].size() > 1 && std::fabs(CAtof(hookloads[r][0]) - depth) < 0.001)
            return CAtof(hookloads[r][1]);
    ADD_FAILURE() << "no bit depth " << depth;
    return 0.0;
}

} // namespace

// Hanging straight, the string weighs its air weight less the mud's push on
// the steel it holds (Archimedes: the bottom-hole pressure on the steel
// area, w / 3.403 sq in per lb/ft of steel at 490 lb/ft^3), plus the block:
//   at 5,000 ft:  air 100 + 19.5 x 4,999 = 97,580.5 lb;
//                 x (1 - 0.052 x 10 / 3.403) = 82,669.5 lb; + 50 = 132.67 klbs
//                 = 60.18 t
//   at 10,000 ft: air 100 + 19.5 x 9,999 = 195,080.5 lb;
//                 x 0.8471937 = 165,271.0 lb; + 50 = 215.27 klbs = 97.65 t
TEST(TorqueDragUnitSystems, VerticalStringHangsItsBuoyedWeightAtTwoDepths) {
    const UnitSystemsFiles field = UnitSystemsRun(UnitSystemsVerticalString, false);
    const UnitSystemsFiles metric = UnitSystemsRun(UnitSystemsVerticalString, true);
    const struct {
        double feet;
        double klbs;
        double tonnes;
    } cases[] = {{5000.0, 132.67, 60.18}, {10000.0, 215.27, 97.65}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.feet);
        EXPECT_NEAR(UnitSystemsRotatingOffBottomAt(field.hookloads, c.feet), c.klbs, 0.005 + 1e-9);
        EXPECT_NEAR(UnitSystemsRotatingOffBottomAt(metric.hookloads, c.feet * kUsFoot), c.tonnes, 0.005 + 1e-9);
    }
    UnitSystemsExpectSameFigures(field.hookloads, metric.hookloads, kUsPound, "hookloads");
}

namespace {

// The surface figures of a run at every bit depth, as the engine gives them
// (not rounded to the files' two decimals).
struct UnitSystemsSurface {
    std::vector<double> depths, rotatingOffBottom, pickUps, slackOffs, offBottomTorques;
};

UnitSystemsSurface UnitSystemsExactRun(const UnitSystemsFill& fill, bool metric) {
    ScriptedUserInterface ui([](const std::string&) {});
    ScratchFolder folder;
    ProjectDocument doc;
    UnitSystemsType(doc, fill, metric, folder);
    TorqueDragRunResult run;
    double flowGpm = 0.0;
    EXPECT_TRUE(RunTorqueAndDragOnProject(doc, run, flowGpm));
    EXPECT_EQ(run.m_bSuccess, 1) << run.m_strErrorMessage;
    UnitSystemsSurface surface;
    for (const TorqueDragDepthRow& row : run.m_results.m_depths) {
        surface.depths.push_back(row.m_dBitDepth);
        surface.rotatingOffBottom.push_back(row.m_dRotatingOffBottom);
        for (const TorqueDragPairSurface& pair : row.m_pairs) {
            surface.pickUps.push_back(pair.m_dPickUp);
            surface.slackOffs.push_back(pair.m_dSlackOff);
            surface.offBottomTorques.push_back(pair.m_dOffBottomTorque);
        }
    }
    return surface;
}

void UnitSystemsExpectExact(const std::vector<double>& field, const std::vector<double>& metric, double factor,
                            const char* what) {
    ASSERT_EQ(metric.size(), field.size()) << what;
    ASSERT_FALSE(field.empty()) << what;
    for (size_t k = 0; k < field.size(); ++k)
        EXPECT_NEAR(metric[k], field[k] * factor, 1e-6 * std::max(std::fabs(field[k] * factor), 1e-3))
            << what << " " << k << ": field " << field[k] << ", metric " << metric[k];
}

} // namespace

// The same job typed in metric units works the field job's numbers: every
// hook load and torque of the run equals the field one converted to one part
// in a million (a tonne is 1,000 / 0.45359237 lb; a kN m 0.7375621 kft lbf),
// a well vertical to its kick-off included: 10 ft steps land on the kick-off
// at 1,000 ft, 3.048 m steps summed land a hair off 304.80 m, and the
// resampled row there must still be the kick-off station.
// The vertical string checks the field figures by hand as above: at 10,000
// ft 215.27 klbs rotating off bottom, and in a vertical hole pick-up and
// slack-off are the same weight (no side force, no friction).
TEST(TorqueDragUnitSystems, OneWellInFieldAndMetricUnitsGivesTheSameLoadsToAMillionth) {
    const struct {
        const char* name;
        UnitSystemsFill fill;
    } cases[] = {{"vertical string", UnitSystemsVerticalString},
                 {"deviated well", UnitSystemsDeviatedWell},
                 {"kick-off at 1,000 ft", FillTorqueDragFixture},
                 {"every option", UnitSystemsEveryOption}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const UnitSystemsSurface field = UnitSystemsExactRun(c.fill, false);
        const UnitSystemsSurface metric = UnitSystemsExactRun(c.fill, true);
        UnitSystemsExpectExact(field.depths, metric.depths, kUsFoot, "bit depth");
        UnitSystemsExpectExact(field.rotatingOffBottom, metric.rotatingOffBottom, kUsPound, "rotating off bottom");
        UnitSystemsExpectExact(field.pickUps, metric.pickUps, kUsPound, "pick-up");
        UnitSystemsExpectExact(field.slackOffs, metric.slackOffs, kUsPound, "slack-off");
        UnitSystemsExpectExact(field.offBottomTorques, metric.offBottomTorques, kUsKiloFootPoundInKiloNewtonMetres,
                               "off-bottom torque");
    }
    const UnitSystemsSurface vertical = UnitSystemsExactRun(UnitSystemsVerticalString, false);
    ASSERT_FALSE(vertical.depths.empty());
    EXPECT_NEAR(vertical.rotatingOffBottom.back(), 215.27, 0.005);
    EXPECT_NEAR(vertical.pickUps.back(), vertical.slackOffs.back(), 1e-9);
}
