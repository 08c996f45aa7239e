/*
 * Turns the project's pages into one torque-and-drag run and spreads its results over the
 * document, the results files and the driller's grids. RunTorqueAndDragOnProject prepares the
 * stations, the flow rate and the inputs and calls the engine; OnTorqueAndDrag adds the messages,
 * the storing and the writing around it. The two grids are filled by reading the written files
 * back, so the writing must come before the loading. The document's snapshot flag steers the
 * inputs, the choice of tables and how quietly the files are loaded.
 */
#include "torque_drag/TorqueDragCommand.h"

#include "base/BitUnits.h"
#include "base/LocaleFreeNumbers.h"
#include "base/TextFiles.h"
#include "base/Units.h"
#include "document/ComponentRecord.h"
#include "document/ProjectDocument.h"
#include "engines/surveys/CSurveys.h"
#include "engines/torque_drag/CTorqueandDrag.h"
#include "engines/torque_drag/TorqueDragRun.h"
#include "input/CalculationInputs.h"
#include "platform/grid/GridCellText.h"
#include "platform/grid/KeptNumbers.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/GridRows.h"
#include "platform/ui/UserInterface.h"
#include "surveys/SurveyDataCommand.h"
#include "surveys/SurveySetSelection.h"
#include "surveys/Tortuosity.h"
#include "torque_drag/TorqueDragResultsFiles.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

// The driller's grids keep the first 50 cells of a results line.
constexpr int kTndDrillerColumns = 50;

// The bit's flow area in sq in (from mm^2 when its jets are sized in mm, and
// the nozzles' own area where the TFA text is theirs rounded), as the
// hydraulics run takes it.
double TndBitFlowArea(const ComponentRecord& bit, const KeptNumbers& kept, int jetSizeUnit) {
    // The nozzle sizes and the typed area as the exact values behind
    // converted texts.
    const ComponentRecord working = WorkingRecord(bit, kept);
    return Units::BitFlowAreaSquareInches(working[ComponentRecord::kFlowAreaSlot],
                                          working.NozzleRows(CAtoi(working[7])), jetSizeUnit);
}

// Copies what the engine needs out of the document, so the run works on its own set of inputs.
// Numeric texts pass through the kept numbers, which give the full value where the shown text is
// rounded. Unit codes travel beside the values, which are mostly still in the project's units; the
// flow rate is the exception and arrives in gpm. `count` must be the station count that belongs to
// `stations`.
TorqueDragInputs TndGatherInputs(const ProjectDocument& doc, NumericSurveyTable stations, int count, double step,
                                 double flowGpm) {
    const DrillStringPageData& p1 = doc.m_drillStringPage;
    const EngineeringPageData& p3 = doc.m_engineeringPage;
    TorqueDragInputs in;
    // The numbers behind converted texts, in full.
    const KeptNumbers& kept = doc.m_keptNumbers;
    // The stations are taken by value and moved on, so a caller that moves its own table in pays
    // for no copy.
    in.m_stations = std::move(stations);
    in.m_nStationCount = count;
    in.m_components.reserve(p1.m_componentRecords.size());
    for (const ComponentRecord& record : p1.m_componentRecords)
        in.m_components.push_back(kept.WorkingTexts(record.m_strSlots));
    // A grid's numbers kept behind rounded texts (converted or computed
    // values) in full.
    in.m_wellGeometry = GridWorkingTable(p1.m_wellGeometryGrid);
    in.m_frictionFactors = GridWorkingTable(p3.m_frictionFactorGrid);
    in.m_strMudWeight = kept.WorkingText(p1.m_strMudWeight);
    in.m_strRpm = kept.WorkingText(p3.m_strTndRpm);
    in.m_strCalcDepth = kept.WorkingText(p3.m_strTndCalcDepth);
    in.m_strPipeSpeed = kept.WorkingText(p3.m_strPipeSpeed);
    in.m_strBlockPickUp = kept.WorkingText(p3.m_strPickUpWeight);
    in.m_strBlockSlackOff = kept.WorkingText(p3.m_strSlackOffWeight);
    in.m_strBlockWeight = kept.WorkingText(p3.m_strBlockWeight);
    in.m_strWobRotating = kept.WorkingText(p3.m_strWobRotating);
    in.m_strWobSliding = kept.WorkingText(p3.m_strWobSlide);
    in.m_strBitTorque = kept.WorkingText(p3.m_strBitTorque);
    in.m_strSideForceLength = kept.WorkingText(p3.m_strSideForceLength);
    in.m_strRop = kept.WorkingText(p3.m_strTndRop);
    in.m_strPv = kept.WorkingText(p1.m_strPlasticViscosity);
    in.m_strOverpull = kept.WorkingText(p3.m_strOverpull);
    in.m_strCasingWearFactor = kept.WorkingText(p3.m_strCasingWearFactor);
    in.m_nLengthUnit = doc.m_nLengthUnit;
    in.m_nIncludeToolJoints = doc.m_nIncludeToolJoints;
    in.m_nWeightUnit = doc.m_nWeightUnit;
    in.m_nMudWeightUnit = doc.m_nMudWeightUnit;
    in.m_nDiameterUnit = doc.m_nDiameterUnit;
    in.m_nPressureUnit = doc.m_nPressureUnit;
    in.m_nBucklingFriction = doc.m_nBucklingFriction;
    in.m_nContactSurfaceCorrection = doc.m_nContactSurfaceCorrection;
    in.m_nViscousDrag = doc.m_nViscousDrag;
    in.m_nCalcCasingWear = doc.m_nCalcCasingWear;
    in.m_nBucklingModel = doc.m_nBucklingModel;
    in.m_nBucklingLines = doc.m_nBucklingLines;
    in.m_nIncludeOverpullInStretch = doc.m_nIncludeOverpullInStretch;
    in.m_dYp = kept.Number(p1.m_strYieldPoint);
    in.m_dFlowRate = flowGpm;
    // The bit is taken from component record 1, so the string must hold at least two records by
    // the time the inputs are gathered.
    in.m_dBitNozzleArea = TndBitFlowArea(p1.m_componentRecords[1], kept, doc.m_nJetSizeUnit);
    in.m_dPressureFactor = Units::PsiPerPressureUnit(doc.m_nPressureUnit);
    in.m_dStepInterval = step;
    in.m_pipeClassPercentages = PipeClassPercentages(doc);
    in.m_bOptimiseStandoff = p3.m_bOptimiseStandoff;
    in.m_strDesiredStandoff = kept.WorkingText(p3.m_strStandoffValue);
    in.m_dStandoffMaxSpacing = doc.m_dStandoffMaxSpacing;
    in.m_dStandoffMinStep = doc.m_dStandoffMinStep;
    in.m_bSnapshot = doc.m_bSnapshotRun;
    in.m_dFluidLevel = doc.m_dFluidLevel;
    const OuterStringData& outer = doc.m_outerString;
    in.m_outerString = {outer.m_dLength, outer.m_dOd, outer.m_dId, outer.m_dWeight, outer.m_dPickUpFriction,
                        outer.m_dSlackOffFriction};
    // Integer percent of the positions done: 37 of 120 gives 3700 / 120 = 30. Without positions it
    // reports 0 and avoids dividing by zero. The callback captures nothing, so it depends on
    // neither the document nor the local variables here.
    in.m_callbacks.progress = [](int position, int positions) {
        UserInterface().SetProgress(positions > 0 ? position * 100 / positions : 0);
    };
    return in;
}

// Empties a driller's grid: one row, every cell blank, all 50 columns shown.
void TndClearDrillerGrid(GridModel& grid) {
    grid.SetRows(1);
    grid.SetCols(kTndDrillerColumns);
    for (int c = 0; c < kTndDrillerColumns; ++c) {
        grid.SetTextMatrix(0, c, "");
        // Shows again the columns an earlier load hid. TndLoadDrillerGrid only ever hides columns,
        // so a grid must be cleared before each load, or a wider table would keep some of its
        // columns out of sight.
        grid.SetColHidden(c, false);
    }
}

// Loads a results file into a driller's grid: its first 50 cells a line,
// the columns past the heading count hidden. False when the file cannot be
// read (reported unless `quiet`).
bool TndLoadDrillerGrid(GridModel& grid, const std::string& path, bool quiet) {
    TextRows table;
    int rows = 0;
    int columns = 0;
    ReadResultsFile(path, table, rows, columns, kTndDrillerColumns, !quiet);
    // An empty table is the sign of a failed read; the grid is then left as the clearing made it.
    if (table.empty())
        return false;
    // Limits the count to the grid's width, so the loops below stay within columns 0 to 49. A file
    // with 13 headings fills columns 0 to 12 and hides 13 to 49.
    columns = std::min(columns, kTndDrillerColumns);
    grid.SetRows(std::max(rows, 1));
    for (int c = columns; c < kTndDrillerColumns; ++c)
        grid.SetColHidden(c, true);
    // Both the reported row count and the table's real size bound the loop, and the same goes for
    // the cells of a line, so a line shorter than the headings only sets fewer cells.
    for (int r = 0; r < rows && r < static_cast<int>(table.size()); ++r) {
        const std::vector<std::string>& cells = table[static_cast<size_t>(r)];
        for (int c = 0; c < columns && c < static_cast<int>(cells.size()); ++c)
            grid.SetTextMatrix(r, c, cells[static_cast<size_t>(c)]);
    }
    return true;
}

} // namespace

std::vector<double> PipeClassPercentages(const ProjectDocument& doc) {
    std::vector<double> percentages;
    // The class list is flat, a name and then its number, so half its size is the most classes it
    // can hold. The clamp keeps index 2k + 1 inside it: with 10 entries and a stored count of 7,
    // five classes are read, at indexes 1, 3, 5, 7 and 9. A negative count gives an empty result.
    const int count = std::clamp(doc.m_nPipeClassCount, 0, static_cast<int>(doc.m_strPipeClasses.size() / 2));
    for (int k = 0; k < count; ++k)
        percentages.push_back(CAtof(doc.m_strPipeClasses[static_cast<size_t>(2 * k + 1)]));
    return percentages;
}

bool RunTorqueAndDragOnProject(ProjectDocument& doc, TorqueDragRunResult& run, double& flowGpm) {
    EngineeringPageData& page = doc.m_engineeringPage;
    // The replaced interval is stored in the document, so it stays changed even when the run then
    // stops for want of stations.
    if (doc.m_dTndStepInterval < 1.0)
        doc.m_dTndStepInterval = 10.0;
    const double step = doc.m_dTndStepInterval;

    // The stations: the chosen listing resampled at the step, or a vertical
    // well down to the calculation depth.
    SurveyTable listing;
    int assumeVertical = 0;
    GetCalcSurveys(doc, &listing, &assumeVertical);
    // Tested before the vertical flag is looked at, so a vertical well also needs a listing that
    // is not empty to go on.
    if (listing.empty())
        return false;
    NumericSurveyTable stations;
    int count = 0;
    if (assumeVertical) {
        stations = VerticalWellRows(doc.m_keptNumbers.Number(page.m_strTndCalcDepth), &count, step);
    } else {
        CSurveys surveys;
        surveys.ResampleSurveys(&listing, &stations, &count, &step, 0, 1);
        // A listing the resampling refused has been reported; a run without
        // stations would only add a second, misleading message.
        if (stations.empty())
            return false;
    }
    // Applied after the stations are spaced at the step, and to surveyed and vertical wells alike,
    // so the engine sees the altered stations in both cases.
    ApplyTortuosity(doc.m_tortuosity, &stations, count);

    // The flow rate of the run: the typed one, or the middle of the stepped
    // five, in gpm.
    const int flowRow = page.m_bManualFlowIncrement ? 1 : 3;
    // Converted once here; the engine's inputs take this value and the caller gets the same one
    // back for its flow text.
    flowGpm = Units::FlowToGpm(GridCellNumber(page.m_flowRateGrid, flowRow, 1), doc.m_nFlowUnit);

    // These settings belong to the engine object and not to its inputs, so they must be set before
    // RunTorqueAndDrag is called.
    CTorqueandDrag engine;
    engine.m_nTorqueUnit = doc.m_nTorqueUnit;
    engine.m_nJetSizeUnit = doc.m_nJetSizeUnit;
    engine.m_dAirStandpipePressure = doc.m_dAirStandpipePressure;
    engine.m_bAirDrilling = doc.m_bAirDrilling;
    engine.m_bBowSpringForce = doc.m_bBowSpringForce;
    run = engine.RunTorqueAndDrag(TndGatherInputs(doc, std::move(stations), count, step, flowGpm));
    // True says only that the engine was run. Whether the run passed its checks is in
    // run.m_bSuccess, which the caller must test before using the results.
    return true;
}

bool OnTorqueAndDrag(ProjectDocument& doc) {
    EngineeringPageData& page = doc.m_engineeringPage;
    TorqueDragRunResult run;
    double flowGpm = 0.0;
    // Leaving here keeps the grids and the stored results of the previous run, since nothing has
    // been cleared yet.
    if (!RunTorqueAndDragOnProject(doc, run, flowGpm))
        return false;
    UserInterface().SetProgress(0);
    // Warnings are shown before success is tested, so those of a failed run appear ahead of its
    // error message.
    for (const std::string& warning : run.m_warnings)
        ShowMessage(warning);

    doc.m_strTndText = FormatFixed(Units::GpmToFlow(flowGpm, doc.m_nFlowUnit), 2);
    // Both grids are emptied before the success test, so a failed run cannot leave older figures
    // on the page as if they were its own.
    TndClearDrillerGrid(page.m_hookloadGrid);
    TndClearDrillerGrid(page.m_torqueGrid);
    if (!run.m_bSuccess) {
        ShowMessage(run.m_strErrorMessage);
        return false;
    }

    // The run's tables stay in the document for the result views.
    const TorqueDragResults& results = run.m_results;
    // Copied because `run` ends with this function. A failed run returned above, so the stored
    // tables are replaced only by those of a successful run; a later failure to write the files
    // does not bring the old ones back.
    doc.m_tndSummary = results.m_tndSummary;
    doc.m_tndCentralizers = results.m_tndCentralizers;
    doc.m_tndComponentDepths = results.m_tndComponentDepths;
    doc.m_strTndNoteA = results.m_strTndSinBucklingMargin;
    doc.m_strTndNoteB = results.m_strTndHelBucklingMargin;

    // The inputs are forgotten before any file is touched and recorded again only after both grids
    // are loaded. A return in between therefore leaves no inputs recorded for this run.
    ForgetCalculationInputs(doc, CalculationKind::TorqueDrag);
    UserInterface().SetStatusText("Writing Outputs........");
    const bool written = WriteTorqueDragResultsFiles(
        TorqueDragResultsTables(results, run.m_setup, TorqueDragResultsPathsOf(doc), TorqueDragHeadingTextsOf(doc),
                                doc.m_bSnapshotRun));
    // Cleared before the outcome is tested, so the writing text does not stay in the status bar
    // after a failure.
    UserInterface().SetStatusText("");
    if (!written) {
        ShowMessage("Error: Could not open output file");
        return false;
    }
    if (!results.m_strTensileWarning.empty())
        ShowMessage(results.m_strTensileWarning);

    // A snapshot does not write the hookload and torque files, so its grids show what an earlier
    // run left there. Without such a file the load fails without a message and the command returns
    // false.
    const bool quiet = doc.m_bSnapshotRun != 0;
    if (!TndLoadDrillerGrid(page.m_hookloadGrid, doc.m_strTndHlResults, quiet))
        return false;
    if (!TndLoadDrillerGrid(page.m_torqueGrid, doc.m_strTndTqResults, quiet))
        return false;
    RecordCalculationInputs(doc, CalculationKind::TorqueDrag);
    if (!doc.m_bSnapshotRun)
        ShowMessage("Torque and Drag calculation complete");
    return true;
}

// The outcome is held in a local variable so the flag can be cleared after a failed run as well as
// a completed one; otherwise the next ordinary run would be treated as a snapshot.
bool OnTorqueAndDragSnapshot(ProjectDocument& doc) {
    doc.m_bSnapshotRun = 1;
    const bool completed = OnTorqueAndDrag(doc);
    doc.m_bSnapshotRun = 0;
    return completed;
}
