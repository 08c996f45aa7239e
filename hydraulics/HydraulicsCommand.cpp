/*
 * Runs one hydraulics calculation from the project document to the results on screen. OnHydraulics
 * sets switches and limits directly on the engine, hands over pages, grids and surveys as one
 * HydraulicsRunInputs, and gets the outcome back as a HydraulicsRunResults. The results files lie
 * between engine and display: they are written and read back first, because the engineering page
 * is then filled from the diagnostics file on disk. The fracture notes take another path, straight
 * from the result tables in memory. Both the page and the closing message use these notes, so they
 * are worked out between the two.
 */
#include "hydraulics/HydraulicsCommand.h"

#include "base/DepthPlacement.h"
#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"
#include "document/ProjectPrognosis.h"
#include "base/NumberText.h"
#include "base/SharedFormulas.h"
#include "base/UnitTexts.h"
#include "engines/hydraulics/CHydraulics.h"
#include "engines/hydraulics/FractureMargin.h"
#include "engines/hydraulics/HydraulicsRun.h"
#include "hydraulics/HydraulicsResultsDisplay.h"
#include "hydraulics/HydraulicsResultsFiles.h"
#include "input/CalculationInputs.h"
#include "platform/grid/GridCellText.h"
#include "platform/grid/KeptNumbers.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/GridRows.h"
#include "platform/ui/UserInterface.h"
#include "surveys/SurveySetSelection.h"

#include <algorithm>
#include <string>

namespace {

// A grid's texts as the engine reads them: a number kept behind a rounded
// text (a converted or computed value) in full.
TextRows CommandGridTable(const GridModel& grid) {
    GridStringTable table;
    GridToWorkingTable(grid, table);
    return table;
}

// Everything the run reads from the pages, the survey set and the document.
HydraulicsRunInputs GatherRunInputs(const ProjectDocument& doc, SurveyTable surveys, int assumedVertical) {
    const DrillStringPageData& p1 = doc.m_drillStringPage;
    const EngineeringPageData& p3 = doc.m_engineeringPage;
    HydraulicsRunInputs in;
    // The numbers behind converted texts, in full.
    const KeptNumbers& kept = doc.m_keptNumbers;
    in.m_nMudWeightUnit = doc.m_nMudWeightUnit;
    in.m_nLengthUnit = doc.m_nLengthUnit;
    in.m_nPressureUnit = doc.m_nPressureUnit;
    in.m_nFlowUnit = doc.m_nFlowUnit;
    in.m_nVolumeUnit = doc.m_nVolumeUnit;
    in.m_nWeightUnit = doc.m_nWeightUnit;
    in.m_nDiameterUnit = doc.m_nDiameterUnit;
    in.m_nIncludeToolJoints = doc.m_nIncludeToolJoints;
    in.m_nIncludeStabilizers = doc.m_nIncludeStabilizers;
    in.m_nUseDrillingData = doc.m_nUseDrillingData;
    in.m_nModelIndex = p3.m_hydraulicsModelCombo;
    in.m_nPipeEndIndex = p3.m_surgeSwabPipeCombo;
    in.m_strPlasticViscosity = kept.WorkingText(p1.m_strPlasticViscosity);
    in.m_strYieldPoint = kept.WorkingText(p1.m_strYieldPoint);
    in.m_strMudWeight = kept.WorkingText(p1.m_strMudWeight);
    in.m_strSeaWaterDensity = kept.WorkingText(p3.m_strSeaWaterDensity);
    in.m_strCuttingsDensity = kept.WorkingText(p1.m_strCuttingsDensity);
    in.m_strRpm = kept.WorkingText(p3.m_strHydRpm);
    in.m_strRop = kept.WorkingText(p3.m_strHydRop);
    in.m_strEcdAdjustment = kept.WorkingText(p3.m_strEcdAdjust);
    in.m_strCuttingsDiameter = kept.WorkingText(p1.m_strCuttingsDiameter);
    in.m_strCuttingsThickness = kept.WorkingText(p1.m_strCuttingsThickness);
    in.m_strCalcDepth = kept.WorkingText(p3.m_strHydCalcDepth);
    in.m_strSurfaceLoss = kept.WorkingText(p3.m_strSurfacePressLoss);
    // Each component goes over in two forms: its working numbers in m_components and the texts as
    // they stand in m_componentTexts. Both lists are filled in the same pass, so the same index
    // means the same component in both. The surface loss is passed in two forms as well.
    in.m_components.reserve(p1.m_componentRecords.size());
    in.m_strSurfaceLossText = p3.m_strSurfacePressLoss;
    in.m_componentTexts.reserve(p1.m_componentRecords.size());
    for (const ComponentRecord& record : p1.m_componentRecords) {
        in.m_components.push_back(kept.WorkingTexts(record.m_strSlots));
        in.m_componentTexts.emplace_back(record.m_strSlots.begin(), record.m_strSlots.end());
    }
    // The table is moved, not copied; the caller's survey table must not be read after this call.
    in.m_surveys = std::move(surveys);
    in.m_wellGeometry = CommandGridTable(p1.m_wellGeometryGrid);
    in.m_rheometer = CommandGridTable(p1.m_rheometerGrid);
    in.m_flowRates = CommandGridTable(p3.m_flowRateGrid);
    in.m_tripSpeeds = CommandGridTable(p3.m_tripSpeedGrid);
    in.m_additionalFluids = CommandGridTable(p1.m_additionalFluidsGrid);
    in.m_drillingData = CommandGridTable(doc.m_drillingDataPage.m_drillingDataGrid);
    in.m_bAdditionalFluidsEnabled = p1.m_bAdditionalFluidsEnabled;
    in.m_bAssumedVertical = assumedVertical;
    in.m_bUserSurgeDepth = p3.m_bUserSurgeSwabDepth;
    in.m_nSurgeReferenceIndex = p3.m_surgeSwabRefCombo;
    in.m_strSurgeDepth = kept.WorkingText(p3.m_strSurgeSwabDepth);
    // The user's n and K come from rows 6 and 7 of the rheometer grid, the cells OnHydraulics
    // tests for blanks before the run. They are taken as shown, without going through the kept
    // numbers.
    in.m_strUserN = p1.m_rheometerGrid.TextMatrix(6, 1);
    in.m_strUserK = p1.m_rheometerGrid.TextMatrix(7, 1);
    in.m_bUserNK = p1.m_bUserDefinedNK;
    in.m_dPumpSafetyFactor = doc.m_dPumpSafetyFactor;
    return in;
}

// A completed run on the engineering page: the depth index, the flow rates of
// the results box (every data row of the flow-rate list, the first chosen),
// the depth shown and the results at the calculation depth.
void ShowCompletedRun(ProjectDocument& doc, const HydraulicsRunResults& results) {
    EngineeringPageData& page = doc.m_engineeringPage;
    // Copies the value OnHydraulics has just stored in the document, so the document has to be
    // updated before this function is called.
    page.m_nHydResultRow = doc.m_nHydResultRow;
    page.m_hydDepthIndex.clear();
    for (const HydraulicsDepthIndexEntry& entry : results.m_depthIndex)
        page.m_hydDepthIndex.push_back({entry.m_dBitDepth, entry.m_dStartRow});
    page.m_nDepthSpinPosition = 0;
    // Row 0 is the heading. Blank rows are copied too, which keeps entry i matched to grid row i +
    // 1; the display leaves out a blank last entry when it counts its columns. Rows of 200, 300
    // and a blank give three entries but two ECD columns.
    page.m_resultFlowRates.clear();
    for (int row = 1; row < page.m_flowRateGrid.Rows(); ++row)
        page.m_resultFlowRates.push_back(page.m_flowRateGrid.TextMatrix(row, 1));
    // With -1 the display returns at once, so an empty flow-rate list leaves the grids as they
    // are.
    page.m_nResultFlowRateIndex = page.m_resultFlowRates.empty() ? -1 : 0;
    // The maximum depth is the base from which MoveHydraulicsResultDepth steps upwards, so spin
    // position 0 must mean the calculation depth. In metres, position 2 from 3000 shows 2940.
    page.m_strHydMaxDepth = page.m_strHydCalcDepth;
    page.m_strResultDepth = page.m_strHydCalcDepth;
    // Comes last because the display reads the depth index, flow-rate list and chosen index set
    // above, as well as the diagnostics file.
    ShowHydraulicsResults(doc, CAtof(page.m_strHydCalcDepth));
}

} // namespace

// Builds one ECD line per flow rate from the snapshot and another from the dirty ECD of the
// summary, and sends both kinds through the same comparison. Warnings are added as each line is
// compared; the coverage notes follow at the end, from all comparisons together.
std::vector<std::string> HydraulicsFractureNotes(const ProjectDocument& doc, const TextRows& ecdSnapshot,
                                                 const TextRows& summary) {
    std::vector<std::string> notes;
    if (ecdSnapshot.empty())
        return notes;
    // The fracture line along the hole as every window reads the prognosis
    // (a table typed by TVD at each depth's TVD, its rows below TD's TVD
    // included), down to the deepest depth the run reports.
    double deepestMd = 0.0;
    // The deepest depth is taken over both tables. A snapshot ending at 9800 and a summary
    // reaching 10000 give 10000, so the fracture line is requested as far down as the dirty ECD
    // points go.
    for (size_t r = 1; r < ecdSnapshot.size(); ++r)
        if (!ecdSnapshot[r].empty() && IsNumeric(ecdSnapshot[r][0]))
            deepestMd = std::max(deepestMd, CAtof(ecdSnapshot[r][0]));
    for (size_t r = 2; r < summary.size(); ++r)
        if (summary[r].size() > 1 && IsNumeric(summary[r][1]))
            deepestMd = std::max(deepestMd, CAtof(summary[r][1]));
    std::vector<DepthValue> fracture;
    for (const PrognosisPoint& point : ProjectFractureAlongHole(doc, deepestMd))
        fracture.push_back({point.md, point.emw});
    if (fracture.empty())
        return notes;

    const GridModel& geometry = doc.m_drillStringPage.m_wellGeometryGrid;
    std::vector<int> types;
    std::vector<double> mds;
    for (int r = 1; r < geometry.Rows(); ++r) {
        // A row counts only when both its type and its depth are filled in, so a half-typed row
        // cannot move the shoe.
        if (geometry.TextMatrix(r, 1).empty() || geometry.TextMatrix(r, 2).empty())
            continue;
        // A type that is not a number becomes -1 instead of being skipped, so types and mds stay
        // the same length and index i means the same row in both.
        types.push_back(IsNumeric(geometry.TextMatrix(r, 1)) ? TextToInt(geometry.TextMatrix(r, 1)) : -1);
        mds.push_back(GridCellNumber(geometry, r, 2));
    }
    const double openHoleTop = DeepestShoeMd(types, mds);
    const std::string length = " " + LengthUnitText(doc.m_nLengthUnit) + " MD";
    const std::string weight = " " + MudWeightUnitLabel(doc.m_nMudWeightUnit);

    std::vector<FractureComparison> comparisons;
    // Keeps the whole comparison for the coverage notes below, and turns its intervals into
    // warnings straight away. One line may give several warnings, or none.
    const auto compare = [&](const std::string& heading, const std::vector<DepthValue>& ecd) {
        comparisons.push_back(CompareEcdWithFracture(ecd, fracture, openHoleTop, DepthTolerance(doc.m_nLengthUnit)));
        for (const FractureExcess& interval : comparisons.back().m_intervals)
            notes.push_back("Warning: " + heading + " passes the fracture gradient in open hole from " +
                            FormatFixed(interval.m_dTopMd, 2) + " to " + FormatFixed(interval.m_dBottomMd, 2) +
                            length + " by up to " + FormatFixed(interval.m_dMaxExcess, 2) + weight);
    };
    const std::vector<std::string>& headings = ecdSnapshot.front();
    for (size_t v = 1; v < headings.size(); ++v) {
        std::vector<DepthValue> ecd;
        for (size_t r = 1; r < ecdSnapshot.size(); ++r) {
            const std::vector<std::string>& row = ecdSnapshot[r];
            // Rows may be shorter than the heading row, so the length is checked before the cell
            // is read. A blank ECD drops that depth from this flow rate's line only.
            if (row.size() > v && !row[0].empty() && !row[v].empty())
                ecd.push_back({CAtof(row[0]), CAtof(row[v])});
        }
        compare(headings[v], ecd);
    }
    // The dirty ECD carries the cuttings' weight: the formation sees it
    // while drilling, so it meets the fracture line before the clean one.
    // Its line runs through the bit depths of the steps.
    const std::string flowLabel = "(" + FlowUnitText(doc.m_nFlowUnit) + ")";
    // Each flow rate takes five cells of the summary: g runs 2, 7, 12 and its dirty ECD sits at g
    // + 2, in cells 4, 9 and 14. The empty test must come first, since front() on an empty table
    // is undefined.
    for (size_t g = 2; !summary.empty() && g + 2 < summary.front().size(); g += 5) {
        const std::string& flowText = summary.front()[g];
        if (flowText.empty())
            continue;
        std::vector<DepthValue> dirty;
        for (size_t r = 2; r < summary.size(); ++r) {
            const std::vector<std::string>& row = summary[r];
            if (row.size() > g + 2 && IsNumeric(row[1]) && IsNumeric(row[g + 2]))
                dirty.push_back({CAtof(row[1]), CAtof(row[g + 2])});
        }
        // A flow rate without a single numeric dirty ECD is left out altogether, so an empty line
        // does not enter the combined coverage.
        if (!dirty.empty())
            compare("Dirty ECD @ " + flowText + flowLabel, dirty);
    }
    // Coverage is combined over all lines before it is put into words, instead of being reported
    // separately inside the comparison.
    for (const FractureNote& note :
         FractureCoverageNotes(CombineFractureCoverage(comparisons), LengthUnitText(doc.m_nLengthUnit) + " MD"))
        notes.push_back("Note: " + note.m_strText);
    return notes;
}

void ApplyStandLengthFloor(ProjectDocument& doc) {
    // In metres a stand of 2.5 becomes 3; in the other units 8 becomes 10. A stand at or above the
    // floor is kept as it is.
    const double floor = doc.m_nLengthUnit == 3 ? 3.0 : 10.0;
    if (doc.m_dStandLength < floor)
        doc.m_dStandLength = floor;
}

bool OnHydraulics(ProjectDocument& doc) {
    CHydraulics engine;
    engine.m_nJetSizeUnit = doc.m_nJetSizeUnit;

    SurveyTable surveys;
    int assumedVertical = 0;
    GetCalcSurveys(doc, &surveys, &assumedVertical);
    if (surveys.empty())
        return false;

    // Must run before the stand length is copied to the engine below, or the engine would get the
    // value from before the floor.
    ApplyStandLengthFloor(doc);
    engine.m_bPipeAcceleration = doc.m_bSnsPipeAcceleration;
    engine.m_bGelStrength = doc.m_bSnsGelStrength;
    engine.m_bContinuousCirculation = doc.m_bSnsContinuousCirculation;
    engine.m_bLimitAcceleration = doc.m_bSnsLimitAcceleration;
    engine.m_bContinuousTripping = doc.m_bSnsContinuousTripping;
    engine.m_bBitTfaOpenEnded = doc.m_bSnsBitTfaOpenEnded;
    engine.m_dStandLength = doc.m_dStandLength;
    engine.m_dPipeAcceleration = doc.m_dPipeAcceleration;
    engine.m_dGelStrength10m = doc.m_dGelStrength10m;
    engine.m_dMudCompressibility = doc.m_dMudCompressibility;
    // The heading row is not a component, hence one less than the grid's rows.
    engine.m_nComponentCount = doc.m_drillStringPage.m_drillStringGrid.Rows() - 1;

    const GridModel& rheometer = doc.m_drillStringPage.m_rheometerGrid;
    if (doc.m_drillStringPage.m_bUserDefinedNK == 1 && rheometer.TextMatrix(6, 1).empty() &&
        rheometer.TextMatrix(7, 1).empty()) {
        ShowMessage("Error: No N & K values entered");
        return false;
    }
    if (doc.m_nFlowUnit == 4)
        ShowMessage("Warning: Air Drilling mode enabled, mud weight will be ignored");
    engine.m_dRiserBoostRate = doc.m_dRiserBoostRate;
    engine.m_dMpdBackPressure = doc.m_dMpdBackPressure;

    HydraulicsRunInputs in = GatherRunInputs(doc, std::move(surveys), assumedVertical);
    // The callback below holds this flag by reference, so it must outlive the engine call. It
    // stays false if no question is asked, and any answer other than OK sets it.
    bool cancelled = false;
    HydraulicsRunCallbacks& callbacks = in.m_callbacks;
    callbacks.askOkCancel = [&cancelled](const std::string& question) {
        cancelled = ShowMessage(question, kProductCaption, MessageButtons::OkCancel) != IDOK;
        return !cancelled;
    };
    callbacks.warning = [](const std::string& text, const std::string& caption) { ShowMessage(text, caption); };
    callbacks.error = [](const std::string& text) { ShowMessage(text); };
    callbacks.status = [](const std::string& text) { UserInterface().SetStatusText(text); };
    callbacks.progress = [](int step, int steps) {
        // Whole-number percent: step 3 of 8 shows 37. A step count of 0 shows 0 instead of
        // dividing by zero.
        UserInterface().SetProgress(steps > 0 ? step * 100 / steps : 0);
    };
    const HydraulicsRunResults results = engine.CalcHydraulics(in);
    // Resets the bar before any of the returns below, so it does not stay part-filled after a
    // cancelled or stopped run.
    UserInterface().SetProgress(0);
    // Cancelling the vertical-well question is no run at all: the results of
    // the last run stay.
    if (cancelled)
        return false;

    // Results of an earlier run must never be taken for this one's.
    const HydraulicsResultsPaths paths = HydraulicsResultsPathsOf(doc);
    // Files and recorded inputs go before the outcome is tested, so a run that stops on its checks
    // also removes the earlier results. A cancelled run has already returned and keeps them.
    DeleteHydraulicsResultsFiles(paths);
    ForgetCalculationInputs(doc, CalculationKind::Hydraulics);
    if (results.m_bCompleted != 1) {
        ClearHydraulicsResults(doc.m_engineeringPage);
        return false;
    }
    doc.m_nHydResultRow = results.m_nDiagBlockStart;
    doc.m_nHydComponentCount = results.m_nComponentCount;
    // The files are read back only if writing succeeded. A failure in either step takes the same
    // path below, which deletes whatever was written and empties the page.
    const bool written = WriteHydraulicsRunFiles(results, paths) &&
                         ReadHydraulicsResults(doc.m_nLengthUnit, doc.m_nPressureUnit, doc.m_nMudWeightUnit,
                                               doc.m_nFlowUnit, results.m_ecdSnapshot,
                                               results.m_equivalentMudWeights, results.m_surgeSwabMudWeights,
                                               doc.m_drillStringPage.m_strMudWeight, paths, results.m_bRiserless);
    if (!written) {
        DeleteHydraulicsResultsFiles(paths);
        ClearHydraulicsResults(doc.m_engineeringPage);
        ShowMessage("Error: Could not open output file");
        return false;
    }
    ShowCompletedRun(doc, results);
    doc.m_engineeringPage.m_hydFractureNotes =
        HydraulicsFractureNotes(doc, results.m_ecdSnapshot, results.m_summary);
    // Recorded only once the results are in place; the earlier record was dropped above, so a
    // failed run leaves none for hydraulics.
    RecordCalculationInputs(doc, CalculationKind::Hydraulics);
    std::string message = "Hydraulics calculation complete!";
    for (const std::string& note : results.m_holeCleaningNotes)
        message += "\n" + note;
    for (const std::string& note : doc.m_engineeringPage.m_hydFractureNotes)
        message += "\n" + note;
    ShowMessage(message);
    return true;
}
