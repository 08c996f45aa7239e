/*
 * Turns a menu id into an open results chart. A constant table ties the id to a chart record, a
 * chart type and the project members that name the results and picture files. From there the
 * title, axis titles and flags go into the record, temporary requests go into the project, and the
 * builder runs before those requests are taken back. The hole cleaning charts follow a shorter
 * path of their own, with no table entry and no requests. The chart records live in the project
 * and keep their contents between runs, so whatever a command does not write stays as it was.
 */
#include "charts/ResultsChartCommands.h"

#include "base/LocaleFreeNumbers.h"
#include "base/UnitTexts.h"
#include "charts/ResultsChartBuilder.h"
#include "document/ProjectDocument.h"
#include "platform/ui/UserInterface.h"

#include <algorithm>

namespace {

using ResultsChartDoc = ProjectDocument;

// Files are named through member pointers, so the table can be constant while the paths are read
// from the project when a command runs. No two entries share a slot, and slots 4, 5 and 6 are left
// to the hole cleaning charts; reusing one would make two charts overwrite each other's settings.
// The hook load and expandable liner entries do share one picture member.
constexpr ResultsChartCommand kCommands[] = {
    {"OnPumpPressureChart", 32810, 1, 2, &ResultsChartDoc::m_strSppResults, &ResultsChartDoc::m_strSppBmp},
    {"OnSurgeSwabChart", 32811, 3, 4, &ResultsChartDoc::m_strSsResults, &ResultsChartDoc::m_strSsBmp},
    {"OnEcdChart", 32812, 2, 3, &ResultsChartDoc::m_strEcdResults, &ResultsChartDoc::m_strEcdBmp},
    {"OnMinimumFlowrateChart", 33079, 24, -1, &ResultsChartDoc::m_strHoleCleaningResults, &ResultsChartDoc::m_strMinFlowBmp},
    {"OnDrillingChartHookloads", 32829, 10, 1, &ResultsChartDoc::m_strTndHlResults, &ResultsChartDoc::m_strHlBmp},
    {"OnDrillingChartTorques", 32830, 13, 0, &ResultsChartDoc::m_strTndTqResults, &ResultsChartDoc::m_strTqBmp},
    {"OnDrillingChartReamingHookloads", 32831, 15, 10, &ResultsChartDoc::m_strTndCombHlResults, &ResultsChartDoc::m_strCombhlBmp},
    {"OnDrillingChartReamingTorques", 32979, 16, 11, &ResultsChartDoc::m_strTndCombTqResults, &ResultsChartDoc::m_strCombtqBmp},
    {"OnDrillingChartPipeStretch", 32980, 17, 5, &ResultsChartDoc::m_strTndStretchResults, &ResultsChartDoc::m_strStretchBmp},
    {"OnDrillingChartPipeTwist", 32981, 18, 6, &ResultsChartDoc::m_strTndWrapsResults, &ResultsChartDoc::m_strWrapsBmp},
    {"OnDrillingChartApparentWob", 33017, 22, 8, &ResultsChartDoc::m_strTndApWobResults, &ResultsChartDoc::m_strAppwobBmp},
    {"OnDrillingChartApparentOp", 33018, 20, 9, &ResultsChartDoc::m_strTndApOpResults, &ResultsChartDoc::m_strAppopBmp},
    {"OnDrillingChartExpandableLiners", 33187, 9, -1, &ResultsChartDoc::m_strTndExpandLinersResults, &ResultsChartDoc::m_strHlBmp},
    {"OnSnapshotChartOffBottomTensions", 32832, 11, 1, &ResultsChartDoc::m_strTndHlOffBtmSsResults, &ResultsChartDoc::m_strTenOffBmp},
    {"OnSnapshotChartOnBottomTensions", 32833, 12, 1, &ResultsChartDoc::m_strTndHlOnBtmSsResults, &ResultsChartDoc::m_strTenOnBmp},
    {"OnSnapshotChartTorques", 32834, 14, 0, &ResultsChartDoc::m_strTndTqSsResults, &ResultsChartDoc::m_strTqssBmp},
    {"OnSnapshotChartSideforce", 32982, 19, 7, &ResultsChartDoc::m_strTndSfResults, &ResultsChartDoc::m_strSfBmp},
    {"OnSnapshotChartApparentWob", 33019, 23, 8, &ResultsChartDoc::m_strTndApWobSsResults, &ResultsChartDoc::m_strAppwobssBmp},
    {"OnSnapshotChartApparentOp", 33020, 21, 9, &ResultsChartDoc::m_strTndApOpSsResults, &ResultsChartDoc::m_strAppopssBmp},
    {"OnSnapshotChartCasingWear", 33084, 25, -1, &ResultsChartDoc::m_strCasingWearResults, &ResultsChartDoc::m_strCasingWearBmp},
    {"OnSnapshotChartDrillPipeFatigue", 33085, 26, -1, &ResultsChartDoc::m_strFatigueResults, &ResultsChartDoc::m_strFatigueBmp},
    {"OnSnapshotChartPressure", 33093, 27, -1, &ResultsChartDoc::m_strPresureGradData, &ResultsChartDoc::m_strPressureBmp},
    {"OnSnapshotChartCasingStandoff", 33106, 28, -1, &ResultsChartDoc::m_strStandoffData, &ResultsChartDoc::m_strStandoffBmp},
};

// Menu ids of the commands with settings of their own.
constexpr int kSurgeSwabChartId = 32811;
// These ids repeat values from kCommands and must change together with it. If only the table
// changed, the lookup would still succeed, but the switches below would fall to their defaults and
// the chart would get an empty title.
constexpr int kMinimumFlowrateChartId = 33079;
constexpr int kReamingHookloadsChartId = 32831;
constexpr int kReamingTorquesChartId = 32979;
constexpr int kApparentWobChartId = 33017;
constexpr int kApparentOpChartId = 33018;
constexpr int kOffBottomTensionsChartId = 32832;
constexpr int kOnBottomTensionsChartId = 32833;
constexpr int kSnapshotTorquesChartId = 32834;
constexpr int kSideforceChartId = 32982;
constexpr int kSnapshotApparentWobChartId = 33019;
constexpr int kSnapshotApparentOpChartId = 33020;
constexpr int kCasingWearChartId = 33084;
constexpr int kFatigueChartId = 33085;
constexpr int kPressureChartId = 33093;
constexpr int kStandoffChartId = 33106;

// The request of the chart window to draw the string components as lines.
constexpr int kSnapshotChartOpenFlag = 3;

// The two apparent load snapshots are not in this list, although LabelsAtStart has them, so the
// two lists cannot be merged.
bool SetsSnapshotFlag(int id)
{
    switch (id) {
    case kOffBottomTensionsChartId:
    case kOnBottomTensionsChartId:
    case kSnapshotTorquesChartId:
    case kSideforceChartId:
    case kCasingWearChartId:
    case kFatigueChartId:
    case kPressureChartId:
    case kStandoffChartId: return true;
    default: return false;
    }
}

// Chooses the charts whose record gets m_nSpare set to 1 on every run. For the others the field is
// not written at all, rather than set to 0.
bool LabelsAtStart(int id)
{
    switch (id) {
    case kOffBottomTensionsChartId:
    case kOnBottomTensionsChartId:
    case kSnapshotTorquesChartId:
    case kSideforceChartId:
    case kSnapshotApparentWobChartId:
    case kSnapshotApparentOpChartId: return true;
    default: return false;
    }
}

// Gives the bare unit for use directly behind a number, as in "10klbs". The axis titles use their
// own lists with brackets.
std::string TitleWeight(int weightUnit) { return UnitTextByCode(weightUnit, {"klbs", "tons", "kdaN"}); }

// The axis titles the command owns.
void SetAxisTitles(const ProjectDocument& doc, int id, ChartFormat& record)
{
    const EngineeringPageData& e = doc.m_engineeringPage;
    const std::string weight = UnitTextByCode(doc.m_nWeightUnit, {"(klbs)", "(Tons)", "(kdaN)"});
    // Commands that reach the default leave both axis titles in the record as they are, and most
    // cases here set only the X title.
    switch (id) {
    case kSideforceChartId:
        // A side force length of "30" with the first weight unit gives "Sideforces (klbs) / 30"
        // followed by the length unit.
        record.m_strXAxisTitle = "Sideforces " + UnitTextByCode(doc.m_nWeightUnit, {"(klbs)", "(tons)", "(kdaN)"}) +
                                 " / " + e.m_strSideForceLength + LengthUnitText(doc.m_nLengthUnit);
        break;
    case kSnapshotApparentWobChartId:
        record.m_strXAxisTitle = "Apparent WOB " + weight;
        record.m_strYAxisTitle = "Actual WOB " + weight;
        break;
    case kSnapshotApparentOpChartId:
        record.m_strXAxisTitle = "Apparent OP " + weight;
        record.m_strYAxisTitle = "Actual OP " + weight;
        break;
    case kCasingWearChartId:
        record.m_strXAxisTitle = doc.m_nDiameterUnit == 1 ? "Casing Wear (in)" : "Casing Wear (mm)";
        // With a penetration rate of zero the wear is labelled per 100 hours, so in inches the
        // title becomes "Casing Wear (in)/100hrs". The base title is assigned afresh just above,
        // which keeps the suffix from piling up over repeated runs.
        if (CAtof(e.m_strTndRop) == 0.0)
            record.m_strXAxisTitle += "/100hrs";
        break;
    case kStandoffChartId: record.m_strXAxisTitle.clear(); break;
    default: break;
    }
}

// Has to be called in pairs around the builder: open raises the requests, and the second call puts
// the flag back to 0 and the view columns to -1. Columns 1 and 2 are the same pair the fatigue
// data command hands to its table.
void SetRequests(ProjectDocument& doc, int id, bool open)
{
    if (SetsSnapshotFlag(id))
        doc.m_nResultsFlags[kSnapshotChartOpenFlag] = open ? 1 : 0;
    if (id == kFatigueChartId) {
        doc.m_nResultsViewA = open ? 1 : -1;
        doc.m_nResultsViewB = open ? 2 : -1;
    }
}

} // namespace

std::span<const ResultsChartCommand> ResultsChartCommands() { return kCommands; }

// The result points into the constant table, so it stays valid for the whole run and the caller
// must not free it. Ids are unique there, so the first match is the only one.
const ResultsChartCommand* FindResultsChartCommand(int commandId)
{
    const auto found = std::find_if(std::begin(kCommands), std::end(kCommands),
                                    [commandId](const ResultsChartCommand& c) { return c.commandId == commandId; });
    return found == std::end(kCommands) ? nullptr : found;
}

// Inputs are joined in as the texts held on the engineering page, without conversion or rounding;
// only the unit behind them is chosen here. An unknown id gives an empty title.
std::string ResultsChartTitle(const ProjectDocument& doc, int commandId, bool firstBuild)
{
    const EngineeringPageData& e = doc.m_engineeringPage;
    const std::string L = LengthUnitText(doc.m_nLengthUnit);
    const std::string D = e.m_strTndCalcDepth;
    const std::string W = TitleWeight(doc.m_nWeightUnit);
    // With 60 rpm and a pipe speed of 30 this reads " @ 60rpm & 30", then the length unit and
    // "/min". Only the two reaming titles use it.
    const std::string speed = " @ " + e.m_strTndRpm + "rpm & " + e.m_strPipeSpeed + L + "/min";
    switch (commandId) {
    case 32810: return "Pump Pressures";
    case kSurgeSwabChartId: {
        const std::string pipeEnd = e.m_surgeSwabPipeCombo != 0 ? "Close ended" : "Open ended";
        std::string reference;
        // A user-defined depth takes precedence over the reference combo. The combo is consulted
        // only without one, and a value other than 0, 1 or 2 leaves the reference empty.
        if (e.m_bUserSurgeSwabDepth == 1)
            reference = "Ref: User Defined @ " + e.m_strSurgeSwabDepth + UnitTextByCode(doc.m_nLengthUnit, {"ft", "USFt", "m"});
        else if (e.m_surgeSwabRefCombo == 0)
            reference = "Ref: Bit";
        else if (e.m_surgeSwabRefCombo == 1)
            reference = "Ref: Shoe";
        else if (e.m_surgeSwabRefCombo == 2)
            reference = "Ref: Bottom Hole";
        return "Surge & Swab - " + pipeEnd + " - " + reference;
    }
    case 32812: return "ECD's";
    case kMinimumFlowrateChartId: return "Minimum Flowrate Required @ " + e.m_strHydCalcDepth + L;
    case 32829: return "Hookloads";
    case 32830: return "Drillers Torques";
    case kReamingHookloadsChartId: return "Reaming Hookloads" + speed;
    case kReamingTorquesChartId: return "Reaming Torques" + speed;
    case 32980: return "Pipe Stretch";
    case 32981: return "Pipe Twist";
    case kApparentWobChartId: return "Apparent WOB Chart - " + e.m_strWobSlide + W + " Actual WOB";
    case kApparentOpChartId: return "Apparent Overpull Chart - " + e.m_strOverpull + W + " Actual Overpull";
    case 33187: return "Expandable Liners Loads";
    case kOffBottomTensionsChartId: return "Off Btm Tensions @ " + D + L;
    case kOnBottomTensionsChartId: {
        std::string title = "On Btm Tensions @ " + D + L + " WOB " + e.m_strWobSlide + W;
        // The texts are compared, not the numbers, so "10" and "10.0" count as different. With 10
        // sliding and 15 rotating in klbs the title ends in "WOB 10klbs Slide, 15klbs Rot"; with
        // equal texts it ends in "WOB 10klbs".
        if (e.m_strWobSlide != e.m_strWobRotating)
            title += " Slide, " + e.m_strWobRotating + W + " Rot";
        return title;
    }
    case kSnapshotTorquesChartId: return "Torque Snapshot @ " + D + L;
    case kSideforceChartId: return "Side Forces @ " + D + L;
    case kSnapshotApparentWobChartId: return "Apparent WOB Snapshot @ " + D + L;
    case kSnapshotApparentOpChartId: return "Apparent Overpull Snapshot @ " + D + L;
    case kCasingWearChartId:
        return "Casing Wear @ " + D + L + " Wear Factor:" + e.m_strCasingWearFactor + " ROP:" + e.m_strTndRop + L +
               "/hr RPM:" + e.m_strTndRpm;
    case kFatigueChartId: return "Drill String Fatigue Prediction @ " + D + L;
    case kPressureChartId:
        return "Pressure Gradient Data @ " + D + L + " @ Flow Rate " + doc.m_strTndText + FlowUnitText(doc.m_nFlowUnit);
    case kStandoffChartId: {
        const std::string unit = UnitTextByCode(doc.m_nLengthUnit, {"ft", "UsFt", "m"});
        // The only title that depends on firstBuild: a depth of 5000 ft gives "@5000ft" the first
        // time and "@ 5000ft" afterwards.
        return (firstBuild ? "Casing Standoff @" : "Casing Standoff @ ") + D + unit;
    }
    default: return {};
    }
}

bool RunResultsChartCommand(ProjectDocument& doc, int commandId)
{
    const ResultsChartCommand* command = FindResultsChartCommand(commandId);
    if (!command)
        return false;
    // Stands before the record is touched, so a refused casing wear chart leaves its title and
    // flags unchanged. It returns true because the id was recognised and the user has been told.
    if (commandId == kCasingWearChartId && doc.m_nCalcCasingWear == 0) {
        ShowMessage("Error: Casing wear not calculated");
        return true;
    }
    // A reference, not a copy, so what is written here remains in the project for the next
    // opening. The slot is used as a direct index, so each slot in the table needs a record.
    ChartFormat& record = doc.m_chartFormats[static_cast<size_t>(command->slot)];
    // A first build puts the prefix in front itself.
    const bool firstBuild = record.m_bAutoScale == 1;
    // Adding the prefix on a first build as well would show it twice.
    record.m_strTitle = (firstBuild ? std::string() : ChartTitlePrefix(doc)) + ResultsChartTitle(doc, commandId, firstBuild);
    SetAxisTitles(doc, commandId, record);
    if (LabelsAtStart(commandId))
        record.m_nSpare = 1;
    // Zero is a real chart type, used by the torque charts, so the test has to let it through;
    // only -1 leaves the record's own type in place.
    if (command->chartType >= 0)
        record.m_nChartType = command->chartType;
    // The two apparent load snapshots have a load on the Y axis, which runs upwards; the other
    // charts run theirs downwards. The flag is written either way on each run, so an earlier value
    // in the record does not survive.
    const bool depthDown = commandId != kSnapshotApparentWobChartId && commandId != kSnapshotApparentOpChartId;
    record.m_bYFlags[ChartAxisFlag::kInverted] = depthDown ? 1 : 0;

    // Raised only after both early returns, so no request is left standing when nothing is built.
    SetRequests(doc, commandId, true);
    // A copy, so the path stays the same for the whole build even if the project's member changes
    // meanwhile.
    const std::string path = doc.*(command->resultsFile);
    BuildResultsChart(doc, path, &record, doc.*(command->imageFile));
    SetRequests(doc, commandId, false);
    return true;
}

// Works like RunResultsChartCommand but writes only the title into the record; axis titles, chart
// type and axis flags are left alone. An id other than the three is refused before anything in the
// project changes.
bool RunHoleCleaningChartCommand(ProjectDocument& doc, int commandId)
{
    int kind = 0;
    int slot = 0;
    std::string image;
    switch (commandId) {
    case kAnnularVelocityChartCommand:
        kind = kHoleCleaningAnnularVelocity;
        slot = 5;
        image = doc.m_strAvBmp;
        break;
    case kCciChartCommand:
        kind = kHoleCleaningCci;
        slot = 4;
        image = doc.m_strCciBmp;
        break;
    case kCuttingsChartCommand:
        kind = kHoleCleaningCuttings;
        slot = 6;
        image = doc.m_strCuttingsBmp;
        break;
    default: return false;
    }
    const EngineeringPageData& e = doc.m_engineeringPage;
    const std::string unit = UnitTextByCode(doc.m_nLengthUnit, {"ft", "USft", "m"});
    ChartFormat& record = doc.m_chartFormats[static_cast<size_t>(slot)];
    const bool firstBuild = record.m_bAutoScale == 1;
    std::string title;
    // For cuttings at 5000 ft, a rate of 50 and 100 rpm, a first build gives "Cuttings % @ 5000ft
    // ROP 50ft / hr RPM 100" and later ones "50ft/hr RPM 100". The other two titles are the same
    // both times.
    if (kind == kHoleCleaningAnnularVelocity)
        title = "Annular Velocity Profile @ " + e.m_strHydCalcDepth + unit;
    else if (kind == kHoleCleaningCci)
        title = "CCI Profile @ " + e.m_strHydCalcDepth + unit;
    else
        title = "Cuttings % @ " + e.m_strHydCalcDepth + unit + " ROP " + e.m_strHydRop + unit +
                (firstBuild ? " / hr RPM " : "/hr RPM ") + e.m_strHydRpm;
    record.m_strTitle = (firstBuild ? std::string() : ChartTitlePrefix(doc)) + title;
    BuildHoleCleaningChart(doc, kind, record, image);
    return true;
}
