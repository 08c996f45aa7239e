/*
 * Switches the project's display units. A command taking a unit code rejects one outside its
 * range, stores an accepted code in the document, then rewrites the labels, grid headings, chart
 * axis titles and component property names that show the unit. Property names are located through
 * the built-in default names, so a name can be changed again however it reads now. Some texts
 * depend on two units or on another command's result, which is why the presets run the commands in
 * a fixed order. Typed numbers are left as they are, except for some unit-dependent defaults and
 * the temperature profile, which is converted with its unrounded values remembered.
 */
#include "input/UnitCommands.h"

#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "base/BitUnits.h"
#include "base/SharedFormulas.h"
#include "base/UnitTexts.h"
#include "document/SurveyGridColumns.h"
#include "engines/hydraulics/CCementing.h"
#include "input/ComponentProperties.h"
#include "input/EngineeringPageRules.h"
#include "input/StringWeight.h"
#include "input/SurveysPageRules.h"
#include "input/StoredTableHeadings.h"
#include "platform/grid/GridCellText.h"
#include "platform/grid/KeptNumbers.h"

#include <cctype>
#include <initializer_list>

// Searches the built-in default names, not the project's schema, and returns positions that are
// valid in both as long as the project's schema keeps the default property order. A type out of
// range, or a stem that matches nothing, gives an empty list, so callers can loop over the result
// without checking it.
std::vector<int> UnitPropertyIndexes(int type, const std::string& stem) {
    // Filled once, on the first call, and never changed afterwards. The project's own names cannot
    // serve here: after a switch to kPa the name reads "Burst (kPa)", and for some properties even
    // the stem is reworded.
    static const ComponentTypeSchema defaults = [] {
        ComponentTypeSchema schema;
        schema.FillDefaults();
        return schema;
    }();
    // Compares without regard to case. The casts to unsigned char are needed because tolower is
    // undefined for negative values, which a plain char can hold for non-ASCII letters.
    auto startsWith = [](const std::string& text, const std::string& prefix) {
        if (text.size() < prefix.size())
            return false;
        for (size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
                return false;
        return true;
    };
    std::vector<int> found;
    if (type < 0 || type >= kComponentTypeCount)
        return found;
    // Types count from 0 but the schema's records count from 1, so type 0 is read from record 1.
    // PropertyCount takes the type itself, not the record number.
    const int record = type + 1;
    // The scan ends at the type's last property or just before kToolJointText, whichever comes
    // first, so the entries from kToolJointText on are never renamed.
    const int count = defaults.PropertyCount(type);
    // A property named with its unit ("Burst (psi)"), or one whose name
    // carries none ("Internal Fluid Wt", in the mud-weight unit).
    for (int k = 1; k <= count && k < ComponentTypeSchema::kToolJointText; ++k) {
        const std::string& name = defaults[record][static_cast<size_t>(k)];
        // The blank and parenthesis after the stem keep a short stem from catching a longer name:
        // "Centralizer OD" finds "Centralizer OD (in)" but would not find "Centralizer OD Max
        // (in)". The prefix test ignores case, while the whole-name test is exact.
        if (startsWith(name, stem + " (") || name == stem)
            found.push_back(k);
    }
    return found;
}

namespace {

// ---- small writers ----------------------------------------------------------

void UnitHeading(GridModel& grid, int col, const std::string& text) { grid.SetTextMatrix(0, col, text); }
// Row names sit in column 0, just as UnitHeading writes column headings into row 0.
void UnitRowName(GridModel& grid, int row, const std::string& text) { grid.SetTextMatrix(row, 0, text); }
// Builds the "stem (unit)" form that UnitPropertyIndexes also looks for in the default names.
std::string InParentheses(const std::string& stem, const std::string& unit) { return stem + " (" + unit + ")"; }

// The slot number is used directly as the index, with no check here. The commands go up to slot
// 28, so the list needs at least 29 entries.
ChartFormat& ChartSlot(ProjectDocument& d, int slot) { return d.m_chartFormats[static_cast<size_t>(slot)]; }

// Renames the property of a component type that its default name identifies
// ("Stab OD" finds "Stab OD (in)"), wherever units have renamed it since.
void RenameProperty(ProjectDocument& d, std::initializer_list<int> types, const std::string& defaultStem,
                    const std::string& name) {
    // The positions come from the default schema and are applied to the project's schema. Each
    // rename replaces the whole name, so the new name must carry its unit itself; nothing of the
    // old text is kept.
    ComponentTypeSchema& schema = d.m_drillStringPage.m_componentSchema;
    for (int type : types)
        for (int k : UnitPropertyIndexes(type, defaultStem))
            schema[type + 1][static_cast<size_t>(k)] = name;
}

// Offers the rename to each component type in turn. Types without such a property yield no
// positions and stay unchanged, so the caller need not know which types have it.
void RenameForAllTypes(ProjectDocument& d, const std::string& defaultStem, const std::string& name) {
    for (int type = 0; type < kComponentTypeCount; ++type)
        RenameProperty(d, {type}, defaultStem, name);
}

// The component-details grid shows the current component's property names:
// refresh it from the renamed schema.
void RefreshShownProperties(ProjectDocument& d) { ShowComponentProperties(d.m_drillStringPage); }

// ---- mud weight -------------------------------------------------------------

struct MudWeightDefaults {
    // Written out exactly as given when it is not empty. Passing the number through two-decimal
    // formatting instead would turn 21.7 into 21.70 and 2600 into 2600.00.
    const char* cuttingsDensity;
    double cuttingsDensityValue; // used when the text above is empty
    double seaWaterDensity;
};
// Indexed by mud-weight code minus 1, so the row order must follow the codes. The rows restate the
// same two densities, 21.7 ppg for cuttings and 8.55 ppg for sea water, in each unit: 8.55 ppg
// times about 119.83 is the 1024.5 kg/m3 of the fifth row.
constexpr MudWeightDefaults kMudWeightDefaults[6] = {
    {"21.7", 0.0, 8.55},
    {"2.6", 0.0, 1.024516500107844},
    {"1.13", 0.0, 0.4446}, // 21.7 and 8.55 ppg x 0.052 psi/ft
    {"", 162.32673304358883, 63.958228918096076},
    {"2600", 0.0, 1024.516500107844},
    {"", 25.51196522, 10.05194943},
};

} // namespace

void OnUnitsMudWeight(ProjectDocument& d, int code) {
    if (code < 1 || code > 6)
        return;
    // Stored before any text is written, because WriteStoredTableHeadings at the end receives only
    // the document and has to find the units there.
    d.m_nMudWeightUnit = code;
    const std::string u = MudWeightUnitLabel(code);
    DrillStringPageData& p1 = d.m_drillStringPage;
    EngineeringPageData& p3 = d.m_engineeringPage;
    UnitHeading(d.m_cementingPage.m_pumpScheduleGrid, 5, InParentheses("Wt.", u));
    p1.m_strMudWeightLabel = InParentheses("Mud Weight", u);
    p1.m_strCuttingsDensityLabel = InParentheses("Density", u);
    UnitHeading(p1.m_additionalFluidsGrid, 2, InParentheses("Density", u));
    p3.m_strSwDenLabel = InParentheses("SW Den", u);
    p3.m_strEcdAdjLabel = InParentheses("ECD Adj", u);
    // Rows 3 and 4 of this grid follow the mud weight, while rows 1 and 2 follow the pressure unit
    // and are named by OnUnitsPressure.
    UnitRowName(p3.m_ecdAtDepthGrid, 3, InParentheses("Clean ECD", u));
    UnitRowName(p3.m_ecdAtDepthGrid, 4, InParentheses("Dirty ECD", u));
    ChartSlot(d, 2).m_strXAxisTitle = InParentheses("ECD", u);
    ChartSlot(d, 3).m_strXAxisTitle = InParentheses("EMW", u);
    UnitHeading(d.m_drillingDataPage.m_drillingDataGrid, 9, InParentheses("ECD", u));
    UnitHeading(d.m_drillingDataPage.m_drillingDataGrid, 10, InParentheses("MW", u));
    const bool spaced = code == 6; // kpa/m labels carry a blank before the parenthesis
    d.m_pressureGradients.m_strPoreEmwLabel = spaced ? "Pore Press (" + u + ")" : "Pore Press(" + u + ")";
    d.m_pressureGradients.m_strFracEmwLabel = spaced ? "Fracture Press (" + u + ")" : "Fracture Press(" + u + ")";

    // Defaults that depend on the unit are reset whatever they held.
    p1.m_strCuttingsDensity = CuttingsDensityDefault(code);
    p3.m_strSeaWaterDensity = SeaWaterDensityDefault(code);
    // The well-control table kept in the project names the units in force.
    WriteStoredTableHeadings(d);
    d.m_bProjectSaved = 0;
}

// Gives an empty string for a code outside 1 to 6, which also keeps the table index within its six
// rows.
std::string CuttingsDensityDefault(int mudWeightUnit) {
    if (mudWeightUnit < 1 || mudWeightUnit > 6)
        return {};
    const MudWeightDefaults& defaults = kMudWeightDefaults[mudWeightUnit - 1];
    // The ready text wins over the number: code 1 returns "21.7" as it stands, and a row without
    // text has its number formatted to two decimals.
    return *defaults.cuttingsDensity ? std::string(defaults.cuttingsDensity)
                                     : FormatFixed(defaults.cuttingsDensityValue, 2);
}

// One size serves both diameter and thickness: 0.125 in times 25.4 is 3.175 mm. There is no range
// check, so any code other than 1 gets the millimetre text.
std::string CuttingsSizeDefault(int diameterUnit) { return diameterUnit == 1 ? "0.125" : "3.175"; }

// Two decimals are all that reach the box, however many the table holds: code 2 turns 1.0245...
// into "1.02" and code 3 turns 0.4446 into "0.44".
std::string SeaWaterDensityDefault(int mudWeightUnit) {
    if (mudWeightUnit < 1 || mudWeightUnit > 6)
        return {};
    return FormatFixed(kMudWeightDefaults[mudWeightUnit - 1].seaWaterDensity, 2);
}

// Rewrites texts and the course length but does not recompute the surveys. A caller that changes
// the unit of a loaded project uses ChangeLengthUnit, which does both.
void OnUnitsLength(ProjectDocument& d, int code) {
    if (code < 1 || code > 3)
        return;
    d.m_nLengthUnit = code;
    const std::string u = LengthUnitText(code);
    UnitHeading(d.m_engineeringPage.m_bitResultsGrid, 5, "JV (" + JetVelocityUnitText(code) + ")");
    const bool metres = code == 3;
    // The length that dogleg severity and side force are given per: 30 for metres, 100 for both
    // kinds of feet.
    const std::string per = metres ? "30" : "100";
    DrillStringPageData& p1 = d.m_drillStringPage;
    SurveysPageData& p2 = d.m_surveysPage;
    EngineeringPageData& p3 = d.m_engineeringPage;
    CementingPageData& p5 = d.m_cementingPage;
    GridModel& drilling = d.m_drillingDataPage.m_drillingDataGrid;

    // The BHA weight text is refreshed by the length command as well as by the weight command, in
    // both cases after the new code has been stored.
    UpdateBhaWeightText(d);
    UnitHeading(p1.m_drillStringGrid, 8, InParentheses("Length", u));
    UnitHeading(p1.m_drillStringGrid, 9, InParentheses("Total Length", u));
    UnitHeading(p1.m_wellGeometryGrid, 2, InParentheses("MD", u));
    UnitHeading(p1.m_wellGeometryGrid, 3, InParentheses("TVD", u));
    UnitHeading(p5.m_innerStringGrid, 4, InParentheses("Length", u));
    p5.m_strShoeToFloatLabel = InParentheses("Shoe -> Float Dist", u);
    p5.m_strStringDepthLabel = InParentheses("String Depth", u);
    UnitHeading(p5.m_cementVolumeGrid, 2, InParentheses("Top", u));
    UnitHeading(p5.m_cementVolumeGrid, 3, InParentheses("Bottom", u));
    UnitHeading(p3.m_tripSpeedGrid, 1, "Tripping Speed (" + u + "/min)");
    p3.m_strTndCalcDepthLabel = "Calc Depth(" + u + ")";
    p3.m_strHydCalcDepthLabel = "Calc Depth(" + u + ")";
    p3.m_strResultDepthLabel = "Depth(" + u + ")";
    p3.m_strPipeSpeedLabel = "Pipe Spd (" + u + "/min)";
    p3.m_strTndRopLabel = "ROP(" + u + "/hr)";
    UnitHeading(p3.m_sectionResultsGrid, 5, "AV (" + u + "/min)");
    UnitHeading(p3.m_sectionResultsGrid, 9, InParentheses("Top", u));
    UnitHeading(p3.m_sectionResultsGrid, 10, InParentheses("Bottom", u));
    UnitHeading(drilling, 1, InParentheses("MD", u));
    UnitHeading(drilling, 19, "ROP (" + u + "/hr)");

    // The survey grid's headings: those of the listing it shows, worded as a
    // listing switch or a reopened project words them.
    WriteSurveyListingHeadings(p2.m_surveyGrid, p2.m_nListingSelection, code, d.m_nMagUnit);
    p2.m_strSurveyOffsetUnit = "(" + u + ")";
    p2.m_nDoglegLength = metres ? 30 : 100;
    // A side-force length the user has set is kept. Otherwise the box follows the unit, so a
    // switch from feet to metres turns "100" into "30".
    if (p3.m_bUserSideForceLength == 0)
        p3.m_strSideForceLength = per;

    RenameProperty(d, {kComponentRss, kComponentMwdLwd, kComponentMotor, kComponentTurbine, kComponentStabilizer},
                   "Stab Dist From Bottom", InParentheses("Stab Dist From Bottom", u));
    // The stem must be the default wording, "Arm Dist From Btm", although the name written is
    // worded differently. Searching for the new wording would find nothing, because the lookup
    // goes through the default names.
    RenameProperty(d, {kComponentReamer}, "Arm Dist From Btm", InParentheses("Reamer Arms Dist From Bottom", u));
    RenameProperty(d, {kComponentMotor, kComponentTurbine}, "Bit to Bend", InParentheses("Bit to Bend", u));
    RenameProperty(d, {kComponentRss}, "Max Dogleg Capability", "Max Dogleg Capability (deg/" + per + ")");
    RenameProperty(d, {kComponentLiner, kComponentCasing}, "Centralizer Spacing", InParentheses("Centralizer Spacing", u));

    // The snapshot overpull and weight-on-bit charts (slots 21 and 23) plot
    // the actual load up their Y axis, not a depth: the weight command titles
    // it in its own unit, and a length change leaves it alone.
    for (int slot : {1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 24, 25, 26, 27, 28})
        ChartSlot(d, slot).m_strYAxisTitle = InParentheses("Depth", u);
    // Has to come after the loop above, which gives these slots the common title first. That same
    // loop also removes the special spelling when the unit changes back to feet or metres.
    if (code == 2) { // these charts have always spelt US feet their own way
        for (int slot : {10, 11, 12})
            ChartSlot(d, slot).m_strYAxisTitle = "Depth (USft)";
        ChartSlot(d, 28).m_strYAxisTitle = "Depth (UsFt)";
    }
    // The plan and section views draw their axes in the project's length unit.
    ChartSlot(d, 7).m_strXAxisTitle = InParentheses("E/W", u);
    ChartSlot(d, 7).m_strYAxisTitle = InParentheses("N/S", u);
    ChartSlot(d, 8).m_strXAxisTitle = InParentheses("Vertical Section", u);
    ChartSlot(d, 8).m_strYAxisTitle = InParentheses("TVD", u);
    // Slots 5 and 26 follow the length unit on both axes: depth up the side, set by the loop
    // above, and a quantity per minute or per course length along the bottom.
    ChartSlot(d, 5).m_strXAxisTitle = "AV (" + u + "/min)";
    ChartSlot(d, 26).m_strXAxisTitle = "Dogleg Severity (deg/" + per + ")";
    // Comes after all the renames, since the grid is filled from the schema as it stands at this
    // moment.
    RefreshShownProperties(d);
    WriteStoredTableHeadings(d);
    d.m_bProjectSaved = 0;
}

void ChangeLengthUnit(ProjectDocument& d, int code) {
    // OnUnitsLength would reject a bad code by itself, but the listings would then still be
    // recomputed although nothing had changed.
    if (code < 1 || code > 3)
        return;
    // Must run before the recompute, as it sets the course length (30 or 100) that the dogleg,
    // build and turn rates are based on.
    OnUnitsLength(d, code);
    // DLS, build and turn are given per the new course length: every listing
    // is recomputed, so no cell shows deg/100 ft under a deg/30 m heading.
    SurveysPageRules(d).RecomputeAllListings();
}

void OnUnitsFlow(ProjectDocument& d, int code) {
    if (code < 1 || code > 4)
        return;
    d.m_nFlowUnit = code;
    const std::string u = FlowUnitText(code);
    d.m_engineeringPage.m_strResultFlowLabel = InParentheses("Flow", u);
    d.m_cementingPage.m_strFlowRateLabel = InParentheses("Flow Rate", u);
    UnitHeading(d.m_engineeringPage.m_flowRateGrid, 1, InParentheses("Flow Rate", u));
    UnitHeading(d.m_drillingDataPage.m_drillingDataGrid, 3, InParentheses("Flow Rate", u));
    ChartSlot(d, 24).m_strXAxisTitle = InParentheses("Flow Rate", u);
    // Column 6 of the pump schedule shows the flow unit only in this mode. In mode 0 it is worded
    // as volume per minute by OnUnitsVolume, and a flow change must leave that heading alone.
    if (d.m_nCementFlowAsPumpRate == 1)
        UnitHeading(d.m_cementingPage.m_pumpScheduleGrid, 6, InParentheses("Pump Rate", u));
    d.m_bProjectSaved = 0;
}

void OnUnitsWeight(ProjectDocument& d, int code) {
    if (code < 1 || code > 3)
        return;
    d.m_nWeightUnit = code;
    const std::string u = WeightUnitText(code);
    UnitHeading(d.m_engineeringPage.m_bitResultsGrid, 6, "IF (" + ImpactForceUnitText(code) + ")");
    EngineeringPageData& p3 = d.m_engineeringPage;
    // Weight per length has just two wordings: klbs goes with lb/ft, while tons and kdaN both go
    // with Kg/m.
    UnitHeading(d.m_drillStringPage.m_drillStringGrid, 6, code == 1 ? "Weight (lb/ft)" : "Weight (Kg/m)");
    UpdateBhaWeightText(d);
    RenameProperty(d, {kComponentLiner, kComponentCasing}, "Bowspring restoring force",
                   InParentheses("Bowspring restoring force", u));
    RenameProperty(d, {kComponentLiner, kComponentCasing}, "Running force", InParentheses("Running force", u));
    // The jar's loads are read in the project's force unit (klbs, tonnes or
    // kdaN, as the jar window shows them), so their names follow every force
    // unit, kdaN included.
    RenameProperty(d, {kComponentJar}, "Latch Up", InParentheses("Latch Up", u));
    RenameProperty(d, {kComponentJar}, "Latch Down", InParentheses("Latch Down", u));
    RenameProperty(d, {kComponentJar}, "Impulse", "Impulse (" + u + ".s)");
    // Applied across all component types rather than a fixed list, as OnUnitsTorque does for
    // "Torsional Yield".
    RenameForAllTypes(d, "Tensile Yield", InParentheses("Tensile Yield", u));
    p3.m_strBlockWeightLabel = InParentheses("Block Weight", u);
    p3.m_strPickUpLabel = InParentheses("Block PU", u);
    p3.m_strSlackOffLabel = InParentheses("Block SO", u);
    p3.m_strWobLabel = InParentheses("WOB Rotate", u);
    p3.m_strOverpullLabel = InParentheses("Overpull", u);
    p3.m_strWobSlideLabel = InParentheses("WOB Slide", u);
    // The text stops at the slash. The length that belongs after it is held separately in
    // m_strSideForceLength, which the length command maintains.
    p3.m_strSideForceLabel = code == 1 ? "Sideforce Units klbf/" : code == 2 ? "Sideforce Units Tons/" : "Sideforce Units kdaN/";
    GridModel& drilling = d.m_drillingDataPage.m_drillingDataGrid;
    // The order is tied to the grid: entry i heads column 20 + i, so "Pumps On PU Wt" is column 20
    // and "Pumps Off SO Wt" is column 25.
    const char* pumps[] = {"Pumps On PU Wt", "Pumps On ROT Wt", "Pumps On SO Wt",
                           "Pumps Off PU Wt", "Pumps Off ROT Wt", "Pumps Off SO Wt"};
    for (int i = 0; i < 6; ++i)
        UnitHeading(drilling, 20 + i, InParentheses(pumps[i], u));
    // The WOB column is a weight like the hookloads beside it: its heading
    // must not stay in klbs while the project weighs in tons or kdaN.
    UnitHeading(drilling, 2, InParentheses("WOB", u));
    for (int slot : {9, 10, 15})
        ChartSlot(d, slot).m_strXAxisTitle = InParentheses("Hookload", u);
    for (int slot : {11, 12})
        ChartSlot(d, slot).m_strXAxisTitle = InParentheses("Tension", u);
    ChartSlot(d, 19).m_strXAxisTitle = code == 1 ? "Sideforce (klbs)" : "Sideforce (kN)";
    ChartSlot(d, 20).m_strXAxisTitle = InParentheses("Apparent OP", u);
    ChartSlot(d, 21).m_strXAxisTitle = InParentheses("Apparent OP", u);
    ChartSlot(d, 21).m_strYAxisTitle = InParentheses("Actual OP", u);
    ChartSlot(d, 22).m_strXAxisTitle = InParentheses("Apparent WOB", u);
    ChartSlot(d, 23).m_strXAxisTitle = InParentheses("Apparent WOB", u);
    ChartSlot(d, 23).m_strYAxisTitle = InParentheses("Actual WOB", u);
    RefreshShownProperties(d);
    // The estimate is redone here and in OnUnitsTorque, each time after the new unit code is
    // stored, so that it is worked in the unit now shown.
    EstimateBitTorque(d);
    d.m_bProjectSaved = 0;
}

void OnUnitsPressure(ProjectDocument& d, int code) {
    if (code < 1 || code > 3)
        return;
    d.m_nPressureUnit = code;
    const std::string u = PressureUnitText(code);
    EngineeringPageData& p3 = d.m_engineeringPage;
    UnitHeading(p3.m_bitResultsGrid, 2, InParentheses("P Loss", u));
    UnitHeading(p3.m_sectionResultsGrid, 3, InParentheses("Pipe Press Loss", u));
    UnitHeading(p3.m_sectionResultsGrid, 4, InParentheses("Ann Press Loss", u));
    UnitRowName(p3.m_ecdAtDepthGrid, 1, InParentheses("SPP", u));
    UnitRowName(p3.m_ecdAtDepthGrid, 2, InParentheses("Ann Ploss", u));
    UnitHeading(d.m_drillingDataPage.m_drillingDataGrid, 7, InParentheses("On Btm Pressure", u));
    UnitHeading(d.m_drillingDataPage.m_drillingDataGrid, 8, InParentheses("Off Btm Pressure", u));
    // The pore and fracture pressures have two pairs of labels. This pair follows the pressure
    // unit; the equivalent mud weight pair is written by OnUnitsMudWeight.
    d.m_pressureGradients.m_strPorePressLabel = "Pore Press(" + u + ")";
    d.m_pressureGradients.m_strFracPressLabel = "Fracture Press(" + u + ")";
    ChartSlot(d, 1).m_strXAxisTitle = InParentheses("SPP", u);
    ChartSlot(d, 27).m_strXAxisTitle = InParentheses("Pressure", u);
    p3.m_strSurfacePressLossLabel = InParentheses("Surface Pressure Loss", u);
    // The turbine keeps its "Pressure Drop (psi)".
    RenameProperty(d, {kComponentRss, kComponentMwdLwd, kComponentMotor, kComponentAgitator}, "Pressure Drop",
                   InParentheses("Pressure Drop", u));
    RenameProperty(d, {kComponentMotor}, "Differential Pressure", InParentheses("Differential Pressure", u));
    RenameProperty(d, {kComponentDrillPipe, kComponentLiner, kComponentCasing}, "Burst", InParentheses("Burst", u));
    RenameProperty(d, {kComponentDrillPipe, kComponentLiner, kComponentCasing}, "Collapse",
                   InParentheses("Collapse", u));
    RefreshShownProperties(d);
    WriteStoredTableHeadings(d);
    d.m_bProjectSaved = 0;
}

void OnUnitsVolume(ProjectDocument& d, int code) {
    if (code < 1 || code > 2)
        return;
    d.m_nVolumeUnit = code;
    const std::string u = VolumeUnitText(code);
    CementingPageData& p5 = d.m_cementingPage;
    p5.m_strPumpOutputLabel = "Pump Output (" + u + "/stk)";
    UnitHeading(p5.m_cementVolumeGrid, 5, InParentheses("Volume", u));
    UnitHeading(p5.m_pumpScheduleGrid, 2, InParentheses("Vol.", u));
    // The pump rate is either volume per minute or a flow rate. The second form reads the stored
    // flow unit, so a command sequence that changes both has to set the flow first, as
    // ApplyUnitPreset does.
    if (d.m_nCementFlowAsPumpRate == 0)
        UnitHeading(p5.m_pumpScheduleGrid, 6, "Pump Rate (" + u + "/min)");
    else
        UnitHeading(p5.m_pumpScheduleGrid, 6, InParentheses("Pump Rate", FlowUnitText(d.m_nFlowUnit)));
    UnitHeading(d.m_drillStringPage.m_additionalFluidsGrid, 1, InParentheses("Vol", u));
    // The capacity label is made from two units, the new volume code and the length code already
    // stored, so the length should be set before the volume when both change.
    UnitHeading(p5.m_innerStringGrid, 5, "Cap. " + CCementing::GetCapacityUnitLabel(code, d.m_nLengthUnit));
    UnitHeading(p5.m_innerStringGrid, 6, InParentheses("Total Cap.", u));
    p5.m_strShoeTrackCapacityLabel = InParentheses("Shoe Track Capacity", u);
    WriteStoredTableHeadings(d);
    d.m_bProjectSaved = 0;
}

void OnUnitsDiameter(ProjectDocument& d, int code) {
    if (code < 1 || code > 2)
        return;
    d.m_nDiameterUnit = code;
    const std::string u = DiameterUnitText(code);
    // Hydraulic power per bit area has no unit of its own; its area part comes from the diameter
    // code.
    UnitHeading(d.m_engineeringPage.m_bitResultsGrid, 4, "HHP " + PowerPerAreaUnitText(code));
    DrillStringPageData& p1 = d.m_drillStringPage;
    // Entry i heads column 2 + i, so the four sizes fill columns 2 to 5 in this order.
    const char* string[] = {"OD", "ID", "TJ OD", "TJ ID"};
    for (int i = 0; i < 4; ++i)
        UnitHeading(p1.m_drillStringGrid, 2 + i, InParentheses(string[i], u));
    UnitHeading(p1.m_wellGeometryGrid, 4, InParentheses("ID", u));
    UnitHeading(p1.m_wellGeometryGrid, 5, InParentheses("OD", u));
    UnitHeading(d.m_cementingPage.m_innerStringGrid, 2, InParentheses("OD", u));
    UnitHeading(d.m_cementingPage.m_innerStringGrid, 3, InParentheses("ID", u));
    RenameProperty(d, {kComponentBit, kComponentHoleOpener, kComponentCircSub}, "Gauge OD", InParentheses("Gauge OD", u));
    for (const char* stem : {"Stab OD", "Stab Blade Length", "Stab Blade Width"})
        RenameProperty(d, {kComponentRss, kComponentMwdLwd, kComponentMotor, kComponentTurbine, kComponentStabilizer},
                       stem, InParentheses(stem, u));
    // The jar's area follows the diameter unit; the record keeps square
    // inches and the properties grid converts (ComponentProperties).
    RenameProperty(d, {kComponentJar}, "Pump Open Area", code == 1 ? "Pump Open Area (sqin)" : "Pump Open Area (sqmm)");
    RenameProperty(d, {kComponentJar, kComponentAccelerator}, "Stroke Length", InParentheses("Stroke Length", u));
    // As with the reamer's arm distance, the default stem "Arm OD" finds the property and a longer
    // wording is written in its place.
    RenameProperty(d, {kComponentReamer}, "Arm OD", InParentheses("Reamer Arms OD", u));
    for (const char* stem : {"Arm Length", "Arm Width"})
        RenameProperty(d, {kComponentReamer}, stem, InParentheses(stem, u));
    for (const char* stem : {"Centralizer OD", "Centralizer Body OD", "Running Force Restrict. ID", "Centralizer Length",
                             "Centralizer blade width"})
        RenameProperty(d, {kComponentLiner, kComponentCasing}, stem, InParentheses(stem, u));
    ChartSlot(d, 25).m_strXAxisTitle = "Casing Wear (" + u + "/100hrs)";
    // The torque-and-drag run writes the pipe stretch in the diameter unit.
    ChartSlot(d, 17).m_strXAxisTitle = InParentheses("Pipe Stretch", u);
    p1.m_strCuttingsDiameterLabel = InParentheses("Diameter", u);
    p1.m_strCuttingsThicknessLabel = InParentheses("Thickness", u);
    const std::string size = CuttingsSizeDefault(code);
    // Thickness and diameter have separate user flags, so a value the user entered for one is kept
    // while the other still moves between 0.125 and 3.175.
    if (p1.m_bUserCuttingsThickness == 0)
        p1.m_strCuttingsThickness = size;
    if (p1.m_bUserCuttingsDiameter == 0)
        p1.m_strCuttingsDiameter = size;
    // In this mode the weight column is calculated, so each component is worked again once the new
    // diameter unit is stored. Row 0 holds the headings and is skipped.
    if (d.m_nWeightColumnMode == 1)
        for (int row = 1; row < p1.m_drillStringGrid.Rows(); ++row)
            CalcComponentWeight(d, row);
    RefreshShownProperties(d);
}

void OnUnitsTorque(ProjectDocument& d, int code) {
    if (code < 1 || code > 3)
        return;
    d.m_nTorqueUnit = code;
    const std::string u = TorqueUnitText(code);
    d.m_engineeringPage.m_strBitTorqueLabel = InParentheses("Est Bit Torque", u);
    UnitHeading(d.m_drillingDataPage.m_drillingDataGrid, 5, InParentheses("On Btm Tq", u));
    UnitHeading(d.m_drillingDataPage.m_drillingDataGrid, 6, InParentheses("Off Btm Tq", u));
    for (int slot : {13, 14, 16})
        ChartSlot(d, slot).m_strXAxisTitle = InParentheses("Torque", u);
    RenameForAllTypes(d, "Torsional Yield", InParentheses("Torsional Yield", u));
    RefreshShownProperties(d);
    // Runs after m_nTorqueUnit is stored, because the function is given nothing but the document.
    EstimateBitTorque(d);
}

void OnUnitsJetSize(ProjectDocument& d, int code) {
    if (code < 1 || code > 2)
        return;
    d.m_nJetSizeUnit = code;
    // The flow area is labelled in square inches or square millimetres even though code 1 means
    // jets measured in 1/32 inch.
    const std::string area = code == 1 ? "(sq in)" : "(mm^2)";
    // Matching starts at the beginning of the name, so "TFA" does not pick up "Float TFA", which
    // belongs to liner and casing and is renamed separately below.
    RenameProperty(d, {kComponentBit, kComponentHoleOpener, kComponentCircSub}, "TFA", "TFA " + area);
    RenameProperty(d, {kComponentLiner, kComponentCasing}, "Float TFA", "Float TFA " + area);
    RefreshShownProperties(d);
}

namespace {
// A temperature or temperature gradient in the other unit, written "%.2f"
// with the exact value kept behind the text, so that the profile works the
// same temperatures in degC and degF (1.30 degF per 100 ft is 0.72 degC
// shown and 0.7222 worked; read back as 0.72 it put the shoe of a 10,000 ft
// well 0.4 degF cool).
void ConvertTemperatureText(KeptNumbers& kept, const KeptPlace& place, std::string& text, bool toFahrenheit,
                            bool isGradient) {
    // Prefers the unrounded number filed for this place and text, and parses the text only when
    // there is none. The value is copied out at once, so the pointer is not used after Keep
    // changes the store.
    const double* exact = kept.Find(place, text);
    const double value = exact ? *exact : CAtof(text);
    double converted;
    // A gradient is a temperature difference, so only the scale applies and the 32 degree offset
    // must stay out: 1.30 degF becomes 0.72 degC, whereas a temperature of 80 degF becomes (80 -
    // 32) / 1.8 = 26.67 degC.
    if (isGradient)
        converted = toFahrenheit ? value * 1.8 : value / 1.8;
    else
        converted = toFahrenheit ? value * 1.8 + 32.0 : (value - 32.0) / 1.8;
    text = FormatFixed(converted, 2);
    // Filed after the text has been replaced, so that the exact number is paired with the new
    // text, the one the next conversion will look up.
    kept.Keep(place, {text, converted, text, converted, false});
}
} // namespace

void OnUnitsTemperature(ProjectDocument& d, int code) {
    if (code < 1 || code > 2)
        return;
    // Read before the new code overwrites it. When the unit is unchanged the command stops, so
    // running it again, or applying the same preset twice, does not convert the profile a second
    // time.
    const int previous = d.m_nTemperatureUnit;
    d.m_nTemperatureUnit = code;
    if (previous == code)
        return;
    // With only two units, the target alone settles the direction: a change to code 2 is taken to
    // start from Celsius and a change to code 1 from Fahrenheit.
    const bool toFahrenheit = code == 2;
    TemperatureGradientData& t = d.m_tempGradients;
    KeptNumbers& kept = d.m_keptNumbers;
    ConvertTemperatureText(kept, KeptNumbers::FieldPlace(t.m_strSurfaceTemp), t.m_strSurfaceTemp, toFahrenheit, false);
    ConvertTemperatureText(kept, KeptNumbers::FieldPlace(t.m_strTempGradient), t.m_strTempGradient, toFahrenheit,
                           true);
    ConvertTemperatureText(kept, KeptNumbers::FieldPlace(t.m_strWaterGradient), t.m_strWaterGradient, toFahrenheit,
                           true);
    GridStringTable table;
    int rows = -1;
    CellTextToTable(table, t.m_strGradientTable, rows);
    if (rows < 1)
        return; // an empty table stays as it is
    const KeptPlace gradientTable = TablePlace(t.m_strGradientTable);
    // Row 0 is passed over and only column 2, the gradient, is converted. Rows too short to have
    // that column, and blank cells, stay as they are instead of turning into numbers.
    for (size_t r = 1; r < table.size(); ++r)
        if (table[r].size() > 2 && !table[r][2].empty())
            ConvertTemperatureText(kept, {gradientTable.place, 0, static_cast<int>(r), 2}, table[r][2],
                                   toFahrenheit, true);
    // Joined back row by row from row 1, cell 1, so the table keeps its shape
    // however often the unit changes.
    t.m_strGradientTable = JoinTableText(table, rows);
}

// The raw survey listing is evaluated from the sensor readings in these units.
void OnUnitsMagnetics(ProjectDocument& d, int code) {
    if (code < 1 || code > 6)
        return;
    // This code is also read by OnUnitsLength when it words the survey headings. It is stored
    // before the survey rules run, since they are given only the document.
    d.m_nMagUnit = code;
    SurveysPageRules(d).AfterSensorSettingsChange();
}

void OnUnitsAccelerometers(ProjectDocument& d, int code) {
    if (code < 1 || code > 2)
        return;
    d.m_nAccelUnit = code;
    SurveysPageRules(d).AfterSensorSettingsChange();
}

void OnUnitsInvertZAxis(ProjectDocument& d) {
    // Flips between -1 and 1, so two calls restore the setting. Any value other than -1, zero
    // included, becomes -1.
    d.m_nInvertZAxis = d.m_nInvertZAxis == -1 ? 1 : -1;
    SurveysPageRules(d).AfterSensorSettingsChange();
}

// The order matters. Length and flow come before volume, whose headings read both, and the length
// step goes through ChangeLengthUnit so that the surveys are recomputed. The magnetometer and
// accelerometer units and the Z-axis sign are not part of a preset and keep their settings.
void ApplyUnitPreset(ProjectDocument& d, const UnitPreset& p) {
    ChangeLengthUnit(d, p.length);
    OnUnitsMudWeight(d, p.mudWeight);
    OnUnitsFlow(d, p.flow);
    OnUnitsPressure(d, p.pressure);
    OnUnitsJetSize(d, p.jetSize);
    OnUnitsWeight(d, p.weight);
    OnUnitsTorque(d, p.torque);
    OnUnitsVolume(d, p.volume);
    OnUnitsTemperature(d, p.temperature);
    OnUnitsDiameter(d, p.diameter);
    // The weight and torque steps estimated the bit torque from the hole's
    // diameter read in the diameter unit of before the last step: estimated
    // again in the units the preset leaves.
    EstimateBitTorque(d);
}

void OnUnitsSetApi(ProjectDocument& d) { ApplyUnitPreset(d, kApiUnitPreset); }
// Not purely metric: besides metres, sg, lpm, bar, tons and Celsius, its codes keep inches for
// diameters, 1/32 inch for jets, kftlbs for torque and barrels for volume.
void OnUnitsSetSi(ProjectDocument& d) { ApplyUnitPreset(d, kSiUnitPreset); }
// Its codes 3, 5, 2, 3, 2, 3, 1, 2, 1, 2 read as metres, kg/m3, lpm, kPa, millimetre jets, kdaN,
// kftlbs, cubic metres, Celsius and millimetres. Torque is the one quantity that has the same code
// in all three presets.
void OnUnitsSetCanadian(ProjectDocument& d) { ApplyUnitPreset(d, kCanadianUnitPreset); }
