/*
 * Runs the unit menu commands on a freshly initialised project and checks what each leaves behind:
 * unit codes, grid headings, field labels, chart titles, component property names and a few
 * numbers. Every test builds its own document, so nothing carries over between tests. Within a
 * test the commands pile up on that one document, and many expected texts depend on units chosen
 * by an earlier command, so the order of the calls matters. Texts are compared exactly, down to
 * spacing and capitals.
 */
#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "input/UnitCommands.h"
#include "document/ComponentTypeSchema.h"
#include "document/DrillingDataPageData.h"
#include "document/EngineeringPageData.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// The initial record values are applied here because tests read them directly: the Celsius code 1,
// the surface temperature 15.56 and the jar names in klbs all come from this step and not from a
// command.
std::unique_ptr<ProjectDocument> UnitsDocument() {
    auto doc = std::make_unique<ProjectDocument>();
    doc->ApplyInitialRecordValues();
    return doc;
}

// Row 0 of a grid holds its column headings. The result is a reference, so compare or copy it
// before the next command rewrites the heading.
const std::string& UnitsHeading(const GridModel& grid, int col) { return grid.TextMatrix(0, col); }

// The name of a component type's property whose default name starts with `stem`.
std::string UnitsPropertyName(const ProjectDocument& d, int type, const std::string& stem) {
    // The stem is matched against untouched default names, and the document's name is then read at
    // the same position. So the property is found whatever a command has made of its name: "TFA"
    // finds the slot in the defaults and returns "TFA (mm^2)" after the Canadian preset.
    ComponentTypeSchema defaults;
    defaults.FillDefaults();
    // Properties count from 1 and a type's names sit at index type + 1. rfind with position 0
    // tests only the start of the name, and the first match wins, so a stem must be long enough to
    // tell "Latch Up" from "Latch Down".
    for (int k = 1; k <= defaults.PropertyCount(type); ++k)
        if (defaults[type + 1][static_cast<size_t>(k)].rfind(stem, 0) == 0)
            return d.m_drillStringPage.m_componentSchema[type + 1][static_cast<size_t>(k)];
    // A stem that matches nothing gives a text no property is expected to have, so the comparison
    // fails and prints it.
    return "<none>";
}

} // namespace

// Three presets run in turn on one document, so each must replace the labels of the one before it
// and not just those of a new project.
TEST(UnitCommands, PresetsSetTheCodesAndRelabelEveryPage) {
    auto d = UnitsDocument();
    OnUnitsSetSi(*d);
    // The codes are compared as one list, so a failure shows all ten together. The labels checked
    // below bear them out: length 3 is metres, mud weight 2 is sg, pressure 2 is bar, weight 2 is
    // Tons.
    EXPECT_EQ((std::vector<int>{d->m_nLengthUnit, d->m_nMudWeightUnit, d->m_nFlowUnit, d->m_nPressureUnit,
                                d->m_nJetSizeUnit, d->m_nWeightUnit, d->m_nTorqueUnit, d->m_nVolumeUnit,
                                d->m_nTemperatureUnit, d->m_nDiameterUnit}),
              (std::vector<int>{3, 2, 2, 2, 1, 2, 1, 1, 1, 1}));
    EXPECT_EQ(UnitsHeading(d->m_surveysPage.m_surveyGrid, 1), "MD (m)");
    EXPECT_EQ(d->m_drillStringPage.m_strMudWeightLabel, "Mud Weight (sg)");
    // Dogleg severity is counted over 30 m or 100 ft, so the length unit changes this heading as
    // well as the number in m_nDoglegLength.
    EXPECT_EQ(UnitsHeading(d->m_surveysPage.m_surveyGrid, 9), "DLS deg/30");
    EXPECT_EQ(d->m_engineeringPage.m_strTndCalcDepthLabel, "Calc Depth(m)");
    EXPECT_EQ(UnitsHeading(d->m_engineeringPage.m_tripSpeedGrid, 1), "Tripping Speed (m/min)");
    EXPECT_EQ(d->m_drillStringPage.m_strCuttingsDensity, "2.6");
    // 8.55 ppg / 8.345 is about 1.02 sg, so this and the API check further down name about the
    // same density.
    EXPECT_EQ(d->m_engineeringPage.m_strSeaWaterDensity, "1.02");
    EXPECT_EQ(d->m_surveysPage.m_nDoglegLength, 30);
    // Two labels of the same page follow different units: the pore pressure is given as a mud
    // weight, the fracture pressure as a pressure.
    EXPECT_EQ(d->m_pressureGradients.m_strPoreEmwLabel, "Pore Press(sg)");
    EXPECT_EQ(d->m_pressureGradients.m_strFracPressLabel, "Fracture Press(bar)");
    // The SI preset keeps barrels, kftlbs and 1/32 in jets.
    EXPECT_EQ(UnitsHeading(d->m_cementingPage.m_cementVolumeGrid, 5), "Volume (bbls)");
    EXPECT_EQ(d->m_engineeringPage.m_strBitTorqueLabel, "Est Bit Torque (kftlbs)");
    EXPECT_EQ(UnitsPropertyName(*d, kComponentBit, "TFA"), "TFA (sq in)");
    EXPECT_EQ(d->m_chartFormats[19].m_strXAxisTitle, "Sideforce (kN)"); // Tons
    // 0 means the project has unsaved changes; a preset has to leave it so.
    EXPECT_EQ(d->m_bProjectSaved, 0);
    // The bit table in the project's units: no field unit over metric numbers.
    const GridModel& bit = d->m_engineeringPage.m_bitResultsGrid;
    EXPECT_EQ((std::vector<std::string>{UnitsHeading(bit, 2), UnitsHeading(bit, 4), UnitsHeading(bit, 5),
                                        UnitsHeading(bit, 6)}),
              (std::vector<std::string>{"P Loss (bar)", "HHP /sqin", "JV (m/s)", "IF (kg)"}));

    // Going from SI to Canadian keeps the codes for length, flow, torque and temperature and
    // changes the other six.
    OnUnitsSetCanadian(*d);
    EXPECT_EQ((std::vector<int>{d->m_nLengthUnit, d->m_nMudWeightUnit, d->m_nFlowUnit, d->m_nPressureUnit,
                                d->m_nJetSizeUnit, d->m_nWeightUnit, d->m_nTorqueUnit, d->m_nVolumeUnit,
                                d->m_nTemperatureUnit, d->m_nDiameterUnit}),
              (std::vector<int>{3, 5, 2, 3, 2, 3, 1, 2, 1, 2}));
    // The density follows the mud weight unit: 2600 is the SI preset's 2.6 times 1000.
    EXPECT_EQ(d->m_drillStringPage.m_strCuttingsDensity, "2600");
    EXPECT_EQ(UnitsPropertyName(*d, kComponentBit, "TFA"), "TFA (mm^2)");
    // The liner's float area is checked beside the bit's, because the area unit has to reach every
    // component type that carries one, not the bit alone.
    EXPECT_EQ(UnitsPropertyName(*d, kComponentLiner, "Float TFA"), "Float TFA (mm^2)");
    EXPECT_EQ(UnitsHeading(d->m_drillStringPage.m_drillStringGrid, 2), "OD (mm)");
    // 0.125 in x 25.4 = 3.175 mm.
    EXPECT_EQ(d->m_drillStringPage.m_strCuttingsDiameter, "3.175");
    EXPECT_EQ(UnitsHeading(d->m_drillingDataPage.m_drillingDataGrid, 7), "On Btm Pressure (Kpa)");
    EXPECT_EQ(UnitsHeading(d->m_engineeringPage.m_bitResultsGrid, 4), "HHP /sqcm");
    EXPECT_EQ(UnitsHeading(d->m_engineeringPage.m_bitResultsGrid, 6), "IF (daN)");

    // Coming back from metric shows that the field units are written again, including Fahrenheit
    // (code 2) and the 100 ft dogleg.
    OnUnitsSetApi(*d);
    EXPECT_EQ(d->m_nTemperatureUnit, 2);
    EXPECT_EQ(UnitsHeading(d->m_surveysPage.m_surveyGrid, 1), "MD (ft)");
    EXPECT_EQ(UnitsHeading(d->m_surveysPage.m_surveyGrid, 9), "DLS deg/100");
    EXPECT_EQ(d->m_engineeringPage.m_strSeaWaterDensity, "8.55");
    EXPECT_EQ(UnitsHeading(d->m_drillStringPage.m_drillStringGrid, 6), "Weight (lb/ft)");
}

TEST(UnitCommands, ChartTitlesFollowTheUnits) {
    auto d = UnitsDocument();
    // One row is a command, the chart slot to look at, which of its two axis titles to read, and
    // the text expected there. The rows share a document: "Actual OP (klbs)" after a change to
    // metres holds only because the klbs row ran before it, so new rows must respect the units
    // left by those above.
    struct Case {
        void (*command)(ProjectDocument&);
        int slot;
        bool xAxis;
        const char* title;
    } cases[] = {
        {OnUnitsWeightTons, 19, true, "Sideforce (kN)"},
        {OnUnitsWeightKdan, 10, true, "Hookload (kdaN)"},
        {OnUnitsWeightKlbs, 21, false, "Actual OP (klbs)"},
        // The snapshot charts plot the actual load up the Y axis: no depth,
        // so a length change leaves its title in the weight unit.
        {OnUnitsLengthMeters, 21, false, "Actual OP (klbs)"},
        {OnUnitsLengthMeters, 23, false, "Actual WOB (klbs)"},
        {OnUnitsLengthMeters, 22, false, "Depth (m)"},
        {OnUnitsWeightTons, 23, false, "Actual WOB (Tons)"},
        {OnUnitsLengthUsFeet, 21, false, "Actual OP (Tons)"},
        {OnUnitsLengthUsFeet, 10, false, "Depth (USft)"},
        {OnUnitsLengthUsFeet, 28, false, "Depth (UsFt)"},
        {OnUnitsLengthUsFeet, 9, false, "Depth (Usft)"},
        {OnUnitsLengthMeters, 26, true, "Dogleg Severity (deg/30)"},
        {OnUnitsLengthMeters, 7, true, "E/W (m)"}, // the plan and section views draw metres
        {OnUnitsLengthMeters, 8, true, "Vertical Section (m)"},
        {OnUnitsLengthMeters, 8, false, "TVD (m)"},
        {OnUnitsMudKpaM, 2, true, "ECD (kpa/m)"},
        {OnUnitsPressureBar, 1, true, "SPP (bar)"},
        {OnUnitsTorqueKnm, 16, true, "Torque (kNm)"},
        {OnUnitsFlowM3Min, 24, true, "Flow Rate (m3/min)"},
        {OnUnitsDiameterMm, 25, true, "Casing Wear (mm/100hrs)"},
    };
    for (const Case& c : cases) {
        c.command(*d);
        const ChartFormat& f = d->m_chartFormats[static_cast<size_t>(c.slot)];
        // The slot is added to the message because all rows fail at this one line. The expected
        // texts keep each chart's own spelling, such as USft, UsFt and Usft for the same unit, so
        // they can't be made uniform here alone.
        EXPECT_EQ(c.xAxis ? f.m_strXAxisTitle : f.m_strYAxisTitle, c.title) << "slot " << c.slot;
    }
    // The table changed the pressure unit to bar after the mud weight unit; this label must still
    // show the mud weight unit.
    EXPECT_EQ(d->m_pressureGradients.m_strPoreEmwLabel, "Pore Press (kpa/m)");
}

TEST(UnitCommands, JarNamesFollowEveryForceUnitKdanIncluded) {
    // The jar's latch and impulse are read in the project's force unit: a
    // kdaN project names them in kdaN, as its jar window does.
    auto d = UnitsDocument();
    // An impulse is a force times a time: klbs.s, Tons.s, kdaN.s.
    EXPECT_EQ(UnitsPropertyName(*d, kComponentJar, "Impulse"), "Impulse (klbs.s)");
    OnUnitsWeightTons(*d);
    EXPECT_EQ(UnitsPropertyName(*d, kComponentJar, "Latch Up"), "Latch Up (Tons)");
    EXPECT_EQ(UnitsPropertyName(*d, kComponentJar, "Impulse"), "Impulse (Tons.s)");
    OnUnitsWeightKdan(*d);
    EXPECT_EQ(UnitsPropertyName(*d, kComponentJar, "Latch Up"), "Latch Up (kdaN)");
    EXPECT_EQ(UnitsPropertyName(*d, kComponentJar, "Latch Down"), "Latch Down (kdaN)");
    EXPECT_EQ(UnitsPropertyName(*d, kComponentJar, "Impulse"), "Impulse (kdaN.s)");
    EXPECT_EQ(UnitsPropertyName(*d, kComponentJar, "Tensile Yield"), "Tensile Yield (kdaN)");
    // Only the motor's pressure drop moves to bar. The turbine's keeps psi, so relabelling both
    // types alike would fail here.
    OnUnitsPressureBar(*d);
    EXPECT_EQ(UnitsPropertyName(*d, kComponentTurbine, "Pressure Drop"), "Pressure Drop (psi)");
    EXPECT_EQ(UnitsPropertyName(*d, kComponentMotor, "Pressure Drop"), "Pressure Drop (bar)");
}

// The flag m_nCementFlowAsPumpRate decides where the pump rate heading gets its unit: at 0 from
// the volume unit per minute, at 1 from the flow unit.
TEST(UnitCommands, PumpRateHeadingFollowsVolumeOrFlow) {
    auto d = UnitsDocument();
    OnUnitsFlowLpm(*d); // the flag is 0: the flow command leaves the heading alone
    OnUnitsVolumeM3(*d);
    EXPECT_EQ(UnitsHeading(d->m_cementingPage.m_pumpScheduleGrid, 6), "Pump Rate (m^3/min)");
    // Volume per length: only the volume part changes, since the length unit is still feet.
    EXPECT_EQ(UnitsHeading(d->m_cementingPage.m_innerStringGrid, 5), "Cap. (m^3/ft)");
    d->m_nCementFlowAsPumpRate = 1;
    // The volume command rewrites the heading, but with the flag at 1 it shows lpm. That is the
    // flow unit chosen at the start, which was stored even though the heading didn't show it then.
    OnUnitsVolumeBbls(*d);
    EXPECT_EQ(UnitsHeading(d->m_cementingPage.m_pumpScheduleGrid, 6), "Pump Rate (lpm)");
    OnUnitsFlowScfm(*d);
    EXPECT_EQ(UnitsHeading(d->m_cementingPage.m_pumpScheduleGrid, 6), "Pump Rate (SCFM)");
}

TEST(UnitCommands, TemperatureConvertsTheProfileOnlyWhenTheUnitChanges) {
    auto d = UnitsDocument();
    // The code is set directly, not by a command, so the numbers below count as Fahrenheit without
    // being converted first.
    d->m_nTemperatureUnit = 2;
    d->m_tempGradients.m_strSurfaceTemp = "60";
    d->m_tempGradients.m_strTempGradient = "1.8";
    d->m_tempGradients.m_strWaterGradient = "0.9";
    d->m_tempGradients.m_strWaterDepth = "300";
    d->m_tempGradients.m_strGradientTable = "1000|1.8|$5000||#";
    OnUnitsSetSi(*d);
    // (60 - 32) / 1.8 = 15.56. Gradients are differences, so they are divided by 1.8 without the
    // 32: 1.8 becomes 1.00 and 0.9 becomes 0.50.
    EXPECT_EQ(d->m_tempGradients.m_strSurfaceTemp, "15.56");
    EXPECT_EQ(d->m_tempGradients.m_strTempGradient, "1.00");
    EXPECT_EQ(d->m_tempGradients.m_strWaterGradient, "0.50");
    // The preset also switches the length to metres, yet the depths here and in the table keep
    // their numbers.
    EXPECT_EQ(d->m_tempGradients.m_strWaterDepth, "300");
    // Cells end with |, rows are parted by $ and # closes the table. Only the gradient cell is
    // converted, and an empty one stays empty instead of turning into 0.00.
    EXPECT_EQ(d->m_tempGradients.m_strGradientTable, "1000|1.00|$5000||#");
    OnUnitsSetSi(*d); // already Celsius: nothing converts twice
    EXPECT_EQ(d->m_tempGradients.m_strSurfaceTemp, "15.56");
    OnUnitsTempFahrenheit(*d);
    // The way back starts from the rounded text: 15.56 x 1.8 + 32 = 60.008, shown as 60.01 and not
    // the 60 first entered.
    EXPECT_EQ(d->m_tempGradients.m_strSurfaceTemp, "60.01");
}

TEST(UnitCommands, ANewProjectsTemperatureDefaultsAreCelsiusAndConvertToSixtyFahrenheit) {
    auto d = UnitsDocument();
    // An assertion that stops the test: if the project already started in Fahrenheit, the command
    // below would convert nothing and the later checks would mean little.
    ASSERT_EQ(d->m_nTemperatureUnit, 1);
    EXPECT_EQ(d->m_tempGradients.m_strSurfaceTemp, "15.56");
    EXPECT_EQ(d->m_tempGradients.m_strTempGradient, "0.72");
    OnUnitsTempFahrenheit(*d);
    EXPECT_EQ(d->m_tempGradients.m_strSurfaceTemp, "60.01");
    // 0.72 x 1.8 = 1.296, written with two decimals as 1.30.
    EXPECT_EQ(d->m_tempGradients.m_strTempGradient, "1.30");
}

TEST(UnitCommands, SensorUnitsAndProjectChangedFlag) {
    auto d = UnitsDocument();
    // marksChanged tells whether the command must clear the saved flag. The diameter, torque, jet
    // size and temperature commands leave it as it was.
    struct Case {
        void (*command)(ProjectDocument&);
        bool marksChanged;
    } cases[] = {
        {OnUnitsMudSg, true},          {OnUnitsLengthMeters, true}, {OnUnitsFlowLpm, true},
        {OnUnitsWeightTons, true},     {OnUnitsPressureBar, true},  {OnUnitsVolumeM3, true},
        {OnUnitsDiameterMm, false},    {OnUnitsTorqueKnm, false},   {OnUnitsJetSizeMm, false},
        {OnUnitsTempFahrenheit, false},
    };
    for (const Case& c : cases) {
        // Set again for each row, because a marking command before it has left the flag at 0.
        d->m_bProjectSaved = 1;
        c.command(*d);
        EXPECT_EQ(d->m_bProjectSaved, c.marksChanged ? 0 : 1);
    }
    OnUnitsMagnetics(*d, 4);
    OnUnitsAccelerometers(*d, 2);
    // The setting is a sign and not a 0/1 switch: each call negates it, from 1 to -1 and back to
    // 1.
    OnUnitsInvertZAxis(*d);
    EXPECT_EQ(d->m_nMagUnit, 4);
    EXPECT_EQ(d->m_nAccelUnit, 2);
    EXPECT_EQ(d->m_nInvertZAxis, -1);
    OnUnitsInvertZAxis(*d);
    EXPECT_EQ(d->m_nInvertZAxis, 1);
}

TEST(UnitCommands, UserTypedValuesSurviveTheUnitsTheyDoNotDependOn) {
    auto d = UnitsDocument();
    // This flag marks the diameter as typed by the user. The thickness has no such mark set here,
    // so the same diameter command replaces it with 3.175.
    d->m_drillStringPage.m_bUserCuttingsDiameter = 1;
    d->m_drillStringPage.m_strCuttingsDiameter = "0.5";
    d->m_engineeringPage.m_bUserSideForceLength = 1;
    d->m_engineeringPage.m_strSideForceLength = "45";
    OnUnitsDiameterMm(*d);
    OnUnitsLengthMeters(*d);
    EXPECT_EQ(d->m_drillStringPage.m_strCuttingsDiameter, "0.5"); // typed: kept, not converted
    EXPECT_EQ(d->m_drillStringPage.m_strCuttingsThickness, "3.175");
    EXPECT_EQ(d->m_engineeringPage.m_strSideForceLength, "45");
    // With the mark cleared, the next length command overwrites the 45 with the standard length
    // for feet, 100.
    d->m_engineeringPage.m_bUserSideForceLength = 0;
    OnUnitsLengthFeet(*d);
    EXPECT_EQ(d->m_engineeringPage.m_strSideForceLength, "100");
}

TEST(UnitCommands, BitTorqueEstimateFollowsWeightTorqueAndDiameterUnits) {
    auto d = UnitsDocument();
    // Row 0 is the heading, so three rows give two hole sections, with their diameters in column
    // 4.
    d->m_drillStringPage.m_wellGeometryGrid.SetRows(3);
    d->m_drillStringPage.m_wellGeometryGrid.SetTextMatrix(1, 4, "12.25");
    d->m_drillStringPage.m_wellGeometryGrid.SetTextMatrix(2, 4, "8.5");
    d->m_engineeringPage.m_strWobRotating = "20";
    // Filling the grid and the weight on bit computes nothing by itself; the unit command is what
    // brings the estimate up to date.
    OnUnitsWeightKlbs(*d);
    EXPECT_EQ(d->m_engineeringPage.m_strBitTorque, "3.54");
    OnUnitsTorqueKnm(*d);
    // 3.54 kftlbs x 1.3558 = 4.80 kNm.
    EXPECT_EQ(d->m_engineeringPage.m_strBitTorque, "4.80");
    // Without this flag the torque command below would replace the 7.0 with a new estimate.
    d->m_engineeringPage.m_bManualBitTorque = 1;
    d->m_engineeringPage.m_strBitTorque = "7.0";
    OnUnitsTorqueFtlbs(*d);
    EXPECT_EQ(d->m_engineeringPage.m_strBitTorque, "7.0"); // typed by hand: kept
}

// Every unit-bearing label and heading of the engineering parameters and
// drilling data pages under the SI preset, and back under the API preset.
TEST(UnitCommands, PresetsRelabelTheEngineeringAndDrillingDataPages) {
    auto d = UnitsDocument();
    const EngineeringPageData& p3 = d->m_engineeringPage;
    const GridModel& drilling = d->m_drillingDataPage.m_drillingDataGrid;
    // The lambda reads the pages anew at each call, so one list serves both presets. Its order
    // must match both expected lists: a label added here needs its text at the same place in each.
    const auto texts = [&] {
        return std::vector<std::string>{
            p3.m_strSwDenLabel,
            p3.m_strEcdAdjLabel,
            p3.m_ecdAtDepthGrid.TextMatrix(3, 0),
            p3.m_ecdAtDepthGrid.TextMatrix(4, 0),
            p3.m_strSeaWaterDensity,
            UnitsHeading(p3.m_tripSpeedGrid, 1),
            p3.m_strTndCalcDepthLabel,
            p3.m_strHydCalcDepthLabel,
            p3.m_strPipeSpeedLabel,
            p3.m_strResultDepthLabel,
            p3.m_strTndRopLabel,
            UnitsHeading(p3.m_sectionResultsGrid, 5),
            UnitsHeading(p3.m_sectionResultsGrid, 9),
            UnitsHeading(p3.m_sectionResultsGrid, 10),
            p3.m_strSideForceLength,
            p3.m_strResultFlowLabel,
            UnitsHeading(p3.m_flowRateGrid, 1),
            p3.m_strBlockWeightLabel,
            p3.m_strPickUpLabel,
            p3.m_strSlackOffLabel,
            p3.m_strWobLabel,
            p3.m_strOverpullLabel,
            p3.m_strWobSlideLabel,
            p3.m_strSideForceLabel,
            UnitsHeading(p3.m_bitResultsGrid, 2),
            UnitsHeading(p3.m_sectionResultsGrid, 3),
            UnitsHeading(p3.m_sectionResultsGrid, 4),
            p3.m_ecdAtDepthGrid.TextMatrix(1, 0),
            p3.m_ecdAtDepthGrid.TextMatrix(2, 0),
            p3.m_strSurfacePressLossLabel,
            p3.m_strBitTorqueLabel,
            UnitsHeading(drilling, 1),
            UnitsHeading(drilling, 2),
            UnitsHeading(drilling, 3),
            UnitsHeading(drilling, 5),
            UnitsHeading(drilling, 6),
            UnitsHeading(drilling, 7),
            UnitsHeading(drilling, 8),
            UnitsHeading(drilling, 9),
            UnitsHeading(drilling, 10),
            UnitsHeading(drilling, 19),
            UnitsHeading(drilling, 20),
            UnitsHeading(drilling, 25),
            UnitsHeading(drilling, 26),
        };
    };
    // The side force label ends in a slash because its length, 30 here, is a field of its own. The
    // last entry, "Comments", has no unit and guards against a relabelling that runs one column
    // too far.
    OnUnitsSetSi(*d);
    EXPECT_EQ(texts(), (std::vector<std::string>{
                           "SW Den (sg)", "ECD Adj (sg)", "Clean ECD (sg)", "Dirty ECD (sg)", "1.02",
                           "Tripping Speed (m/min)", "Calc Depth(m)", "Calc Depth(m)", "Pipe Spd (m/min)", "Depth(m)",
                           "ROP(m/hr)", "AV (m/min)", "Top (m)", "Bottom (m)", "30", "Flow (lpm)", "Flow Rate (lpm)",
                           "Block Weight (Tons)", "Block PU (Tons)", "Block SO (Tons)", "WOB Rotate (Tons)",
                           "Overpull (Tons)", "WOB Slide (Tons)", "Sideforce Units Tons/", "P Loss (bar)",
                           "Pipe Press Loss (bar)", "Ann Press Loss (bar)", "SPP (bar)", "Ann Ploss (bar)",
                           "Surface Pressure Loss (bar)", "Est Bit Torque (kftlbs)", "MD (m)", "WOB (Tons)",
                           "Flow Rate (lpm)", "On Btm Tq (kftlbs)", "Off Btm Tq (kftlbs)", "On Btm Pressure (bar)",
                           "Off Btm Pressure (bar)", "ECD (sg)", "MW (sg)", "ROP (m/hr)", "Pumps On PU Wt (Tons)",
                           "Pumps Off SO Wt (Tons)", "Comments"}));
    // The same labels must all return to field units. The side force label says klbf where the
    // other loads say klbs, and torque reads kftlbs under both presets.
    OnUnitsSetApi(*d);
    EXPECT_EQ(texts(), (std::vector<std::string>{
                           "SW Den (ppg)", "ECD Adj (ppg)", "Clean ECD (ppg)", "Dirty ECD (ppg)", "8.55",
                           "Tripping Speed (ft/min)", "Calc Depth(ft)", "Calc Depth(ft)", "Pipe Spd (ft/min)",
                           "Depth(ft)", "ROP(ft/hr)", "AV (ft/min)", "Top (ft)", "Bottom (ft)", "100", "Flow (gpm)",
                           "Flow Rate (gpm)", "Block Weight (klbs)", "Block PU (klbs)", "Block SO (klbs)",
                           "WOB Rotate (klbs)", "Overpull (klbs)", "WOB Slide (klbs)", "Sideforce Units klbf/",
                           "P Loss (psi)", "Pipe Press Loss (psi)", "Ann Press Loss (psi)", "SPP (psi)",
                           "Ann Ploss (psi)", "Surface Pressure Loss (psi)", "Est Bit Torque (kftlbs)", "MD (ft)",
                           "WOB (klbs)", "Flow Rate (gpm)", "On Btm Tq (kftlbs)", "Off Btm Tq (kftlbs)",
                           "On Btm Pressure (psi)", "Off Btm Pressure (psi)", "ECD (ppg)", "MW (ppg)", "ROP (ft/hr)",
                           "Pumps On PU Wt (klbs)", "Pumps Off SO Wt (klbs)", "Comments"}));
}
