#include "project/ProjectReset.h"

#include "document/ProjectDocument.h"
#include "platform/grid/KeptNumbers.h"
#include "document/TempFileNames.h"
#include "input/InputPageRefresh.h"
#include "input/OptionCommands.h"
#include "input/PipeDataTables.h"
#include "input/UnitCommands.h"
#include "project/GridClearing.h"

#include <string>
#include <tuple>

namespace {

// Chart titles of a new project, slots 1 to 28.
struct ResetChartTitles {
    const char* xTitle;
    const char* yTitle;
    const char* title;
};
constexpr ResetChartTitles kResetChartTitles[28] = {
    {"SPP (psi)", "Depth (ft)", "SPP"},
    {"ECD (ppg)", "Depth (ft)", "ECD's"},
    {"EMW (ppg)", "Depth (ft)", "Surge & Swab"},
    {"CCI", "Depth (ft)", "Cuttings Carrying Index"},
    {"AV (ft/min)", "Depth (ft)", "Annular Velocity Profile"},
    {"Cuttings Build Up (%)", "Depth (ft)", "Cuttings % Profile"},
    {"E/W (ft)", "N/S (ft)", "Plan View"},
    {"Vertical Section (ft)", "TVD (ft)", "Section View"},
    {"Hookload (klbs)", "Depth (ft)", "Expandable Liners Test"},
    {"Hookload (klbs)", "Depth (ft)", "Drillers Hookloads"},
    {"Tension (klbs)", "Depth (ft)", "Off Bottom Tensions"},
    {"Tension (klbs)", "Depth (ft)", "On Bottom Tensions"},
    {"Torque (kftlbs)", "Depth (ft)", "Drillers Torques"},
    {"Torque (kftlbs)", "Depth (ft)", "Snapshot Torques"},
    {"Hookload (klbs)", "Depth (ft)", "Reaming Hookloads"},
    {"Torque (kftlbs)", "Depth (ft)", "Reaming Torques"},
    {"Pipe Stretch (in)", "Depth (ft)", "Pipe Stretch"},
    {"No of wraps", "Depth (ft)", "Pipe Twist"},
    {"Sideforce (klbs)", "Depth (ft)", "Sideforce"},
    {"Actual OP (klbs)", "Depth (ft)", "Apparent Overpull Chart"},
    {"Apparent OP (klbs)", "Apparent OP (klbs)", "Apparent OP vs Actual OP"},
    {"Apparent WOB (klbs)", "Depth (ft)", "Apparent WOB Chart"},
    {"Actual WOB (klbs)", "Apparent WOB (klbs)", "Apparent WOB vs Actual WOB"},
    {"Flow Rate (gpm)", "Depth (ft)", "Hole Cleaning Minimum Flowrate"},
    {"Casing Wear", "Depth (ft)", "Casing Wear"},
    {"Dogleg Severity (deg/100)", "Depth (ft)", "Drill String Fatigue Prediction"},
    {"Pressure (psi)", "Depth (ft)", "Pressure Gradient Data"},
    {"", "Depth (ft)", "Casing Standoff"},
};

void ResetMainWindowValues(ProjectDocument& d) {
    d.m_resultsDigests = {}; // a new or opened project has no run of its own yet
    d.m_nCementingChoice = 1;
    d.m_nCementFlowAsPumpRate = 0;
    const int importColumns[9] = {1, 2, 3, 2, 3, 4, 5, 6, 7}; // MD, Inc, Azi, Gx..Hz; the start row is kept
    for (size_t i = 0; i < 9; ++i)
        d.m_nImportColumns[i] = importColumns[i];
    d.m_dPackerSettingWeight = 0.0;
    d.m_dPackerDistanceFromBottom = 0.0;
    d.m_dPassThroughToolLength = 0.0;
    d.m_dMsaSagMinInc = 3.0;
    d.m_nJetSizeUnit = d.m_nTorqueUnit = d.m_nAccelUnit = d.m_nInvertZAxis = 1;
    d.m_dMpdBackPressure = d.m_dMpdEmwIncrease = d.m_dSagSetting = d.m_dMpdTvd = 0.0;
    d.m_dRiserBoostRate = 0.0;
    d.m_strAnalysisText.clear();
    d.m_strProjectPath.clear();
    d.m_heldProjectFile.reset(); // the project closed lets go of its file
    d.m_strProjectName.clear();
    d.m_strProjectDescription.clear();
    d.m_strLogoFile.clear(); // a new project prints no company logo
    d.m_strCustomerLogoFile.clear();
    d.m_strReportNote.clear();
    d.m_nIncludeOverpullInStretch = 0;
    d.m_nReportDateWithTime = 1;

    d.m_crReportColours[0] = Rgb(65, 105, 225);
    d.m_crReportColours[1] = Rgb(30, 144, 255);
    d.m_nJarChoice = 1;
    d.m_dJarSafetyFactor1 = 5.0;
    d.m_dJarSafetyFactor2 = 10.0;
    d.m_jarSizes = {{36.0, 9.5, 14.75}, {14.75, 8.5, 10.625}, {10.625, 6.75, 7.5}, {7.5, 4.75, 5.5}};

    d.m_bBowSpringForce = 1;
    d.m_givenPoles = {0.0, 0.0, 0.0, 0.0};
    d.m_bComputePoles = 1;
    d.m_nSpareOption = 1;
    d.m_dFluidLevel = 0.0;
    d.m_dPumpSafetyFactor = 0.0;
    d.m_dTndStepInterval = 30.0;
    d.m_outerString = OuterStringData();
    d.m_nSurveyViewChoice = 6;
    d.m_dCriticalRpmTolerance = 5.0;
    d.m_vibrationSamples.clear();

    d.m_bhaSheet = BhaSheetData();
    for (int i = 1; i <= 10; ++i)
        d.m_bhaSheet.m_bhas.push_back({"BHA #" + std::to_string(i), "", ""});

    d.m_dStandLength = 100.0;
    d.m_dPipeAcceleration = 4.5;
    d.m_dGelStrength10m = 12.0;
    d.m_dMudCompressibility = 0.000003;
    d.m_bSnsPipeAcceleration = 0;
    d.m_bSnsGelStrength = 0;
    d.m_bSnsContinuousCirculation = 0;
    d.m_bSnsLimitAcceleration = 1;
    d.m_bSnsContinuousTripping = 0;
    d.m_bSnsBitTfaOpenEnded = 0;

    d.m_tempGradients = TemperatureGradientData();
    for (size_t i = 0; i < 68; ++i)
        if (i != 20)
            d.m_nReportSections[i] = 1;
    const MsaSettings msaDefaults;
    d.m_msaSettings = msaDefaults;
    d.m_tortuosity = TortuositySettings();

    d.m_strPipeClasses = DefaultPipeClasses();
    d.m_nPipeClassCount = 5;

    d.m_nBucklingLines = 1;
    d.m_nBucklingModel = 1;
    d.m_nBucklingFriction = 2;
    d.m_nContactSurfaceCorrection = 2;
    d.m_nViscousDrag = 2;
    d.m_nUseDrillingData = 1;
    d.m_nDiameterUnit = d.m_nLengthUnit = d.m_nWeightUnit = d.m_nMudWeightUnit = 1;
    d.m_nPressureUnit = d.m_nFlowUnit = d.m_nIncludeToolJoints = d.m_nVolumeUnit = 1;
    d.m_nTemperatureUnit = d.m_nMagUnit = 1;
    d.m_nWeightColumnMode = 2;
    d.m_nIncludeFrSubs = d.m_nIncludeStabilizers = d.m_nSurveyMethod = d.m_nMotorBendInBha = 1;

    d.m_dQcRefGravity = 1.0;
    d.m_dQcHlTol = 0.3;
    d.m_dQcGtTol = 0.005;
    d.m_dQcDipTol = 0.5;
    d.m_nPumpChoice = 0;
    d.m_strPumpValues = {"0.0", "97", "0.0"};
    d.m_strPumpRodOd.clear();
    d.m_dStandoffMaxSpacing = 400.0;
    d.m_dStandoffMinStep = 15.0;
    d.m_nCalcCasingWear = 1;

    for (size_t row = 1; row <= 49; ++row) {
        d.m_strPumpLinerTable[row][1].clear();
        d.m_strPumpLinerTable[row][2].clear();
        for (size_t col = 1; col <= 4; ++col)
            d.m_strYieldLimits[row * 5 + col].clear();
    }

    PressureGradientData& g = d.m_pressureGradients;
    const PressureGradientData gradientDefaults;
    auto labels = std::make_tuple(g.m_strPorePressLabel, g.m_strPoreEmwLabel, g.m_strFracPressLabel,
                                  g.m_strFracEmwLabel);
    g = gradientDefaults;
    std::tie(g.m_strPorePressLabel, g.m_strPoreEmwLabel, g.m_strFracPressLabel, g.m_strFracEmwLabel) = labels;
    // The per-string casing texts belong to the project's casing strings: a
    // new project keeps none of them, or its first string would show the
    // previous project's pipe sections and loads.
    for (auto* list : {&g.m_casingProperties, &g.m_casingLoadData, &g.m_casingDesignFactors})
        list->assign(2, std::string());
}

void ResetDrillStringPage(DrillStringPageData& p) {
    p.m_bUserDefinedNK = 0;
    p.m_strMudWeight.clear();
    p.m_strPlasticViscosity.clear();
    p.m_strYieldPoint.clear();
    p.m_strCuttingsDensity = "21.7";
    p.m_strCuttingsDiameter = "0.125";
    p.m_strCuttingsThickness = "0.125";
    GridClearFromRow(p.m_drillStringGrid, 1);
    p.m_drillStringGrid.Select(0, 1);
    GridClearFromRow(p.m_wellGeometryGrid, 1);
    GridClearFromRow(p.m_additionalFluidsGrid, 1);
    for (ComponentRecord& record : p.m_componentRecords)
        for (int slot = 0; slot < ComponentRecord::kSlotCount; ++slot)
            record[slot].clear();
    for (int row = 0; row <= 5; ++row)
        p.m_rheometerGrid.SetTextMatrix(row, 1, "");
    p.m_nWellGeometryCount = p.m_nAdditionalFluidCount = p.m_nComponentCount = 1;
    p.m_bAdditionalFluidsEnabled = 0;
    for (int row = 1; row <= p.m_nAdditionalFluidCount; ++row)
        for (int col = 1; col <= 2; ++col)
            p.m_additionalFluidsGrid.SetCellBackColorAt(row, col, kGridReadOnlyColor);
    p.m_bUserCuttingsDensity = p.m_bUserCuttingsDiameter = p.m_bUserCuttingsThickness = 0;
    p.m_bUseLastBhaItem = 0;
    p.m_strLastBhaItem = "1";
    p.m_nFluidSelection = -1; // no library fluid chosen for the emptied mud
}

void ResetSurveysPage(SurveysPageData& p) {
    // A new page: the actual-surveys grid with its tie-on row, three listings
    // of one tie-on station at the surface, every box on its first entry.
    p.SetInitialState();
    for (std::string* text : {&p.m_strLatitude, &p.m_strVsAzimuth, &p.m_strSagToolFace, &p.m_strVsOriginNS,
                              &p.m_strVsOriginEW, &p.m_strTotalFieldRef, &p.m_strDipRef, &p.m_strDeclination,
                              &p.m_strGridConvergence, &p.m_strTotalAzimuthCorrection, &p.m_strSurveyOffset})
        *text = "0.00";
    for (std::string* text : {&p.m_strSagDls, &p.m_strSagInc, &p.m_strIncStop, &p.m_strIncStart, &p.m_strIncStep})
        *text = "0.0";
    p.m_nListingSelection = 0;
    p.m_nNorthRefSelection = 0;
    p.m_nSagCalcTypeSelection = 0;
    p.m_nInclinationSourceSelection = 0;
}

void ResetSensitivityGrid(GridModel& grid, int dataCols) {
    GridClearFromRow(grid, 1);
    ShadeAutomaticSensitivityRows(grid, dataCols);
}

// The results of the last hydraulics and torque-and-drag runs belong to the
// project they were run on: a new or opened project shows none of them.
void ResetResultsDisplay(EngineeringPageData& p) {
    p.m_resultFlowRates.clear();
    p.m_nResultFlowRateIndex = -1;
    p.m_strResultDepth.clear();
    p.m_nDepthSpinPosition = 0;
    p.m_strHydMaxDepth = "0";
    p.m_hydDepthIndex.clear();
    p.m_nHydResultRow = 0;
    p.m_hydFractureNotes.clear(); // the last run's, on the project it was run on
    // A run with many flow rates widened the ECD table: back to the page's
    // own fifteen columns, only the first one shown.
    GridModel& ecd = p.m_ecdAtDepthGrid;
    ecd.SetCols(16);
    for (int col = 1; col <= 15; ++col) {
        ecd.SetColHidden(col, col >= 2);
        for (int row = 0; row <= 4 && row < ecd.Rows(); ++row)
            ecd.SetTextMatrix(row, col, "");
    }
    GridClearFromRow(p.m_sectionResultsGrid, 1);
    GridClearFromRow(p.m_bitResultsGrid, 1);
    // The driller's tables keep not even their headings.
    for (GridModel* grid : {&p.m_hookloadGrid, &p.m_torqueGrid}) {
        grid->SetRows(1);
        for (int col = 0; col < grid->Cols(); ++col)
            grid->SetTextMatrix(0, col, "");
    }
}

void ResetEngineeringPage(EngineeringPageData& p) {
    p.m_hydraulicsModelCombo = p.m_surgeSwabPipeCombo = p.m_surveySelectionCombo = 0;
    p.m_strHydRop = p.m_strHydRpm = p.m_strEcdAdjust = "0.0";
    p.m_strSeaWaterDensity = "8.55";
    for (std::string* text : {&p.m_strSurfacePressLoss, &p.m_strHydCalcDepth, &p.m_strTndCalcDepth,
                              &p.m_strPickUpWeight, &p.m_strSlackOffWeight, &p.m_strBlockWeight, &p.m_strWobRotating,
                              &p.m_strWobSlide, &p.m_strBitTorque})
        *text = "0.0";
    p.m_strStandoffValue = "85.0";
    p.m_strSideForceLength = "100";
    for (int* flag : {&p.m_bOptimiseStandoff, &p.m_bUseWobSlide, &p.m_bMeasuredPickUp, &p.m_bMeasuredSlackOff,
                      &p.m_bUserSideForceLength, &p.m_bManualFlowIncrement, &p.m_bManualTripIncrement,
                      &p.m_bManualFfIncrement, &p.m_bManualBitTorque})
        *flag = 0;
    p.m_nFlowRateCount = p.m_nTripSpeedCount = p.m_nFrictionFactorCount = 5;
    p.m_strPipeSpeed = "0.0";
    p.m_strTndRpm = "0";
    p.m_bUserSurgeSwabDepth = 0;
    p.m_strSurgeSwabDepth = "0.0";
    p.m_surgeSwabRefCombo = 0;
    p.m_strCasingWearFactor = "1.00";
    p.m_strTndRop = "0.00";
    p.m_strOverpull = "0.0";
    ResetResultsDisplay(p);
    ResetSensitivityGrid(p.m_flowRateGrid, 1);
    ResetSensitivityGrid(p.m_tripSpeedGrid, 1);
    ResetSensitivityGrid(p.m_frictionFactorGrid, 2);
}

void ResetCementingPage(CementingPageData& p) {
    p.m_displacementTypeCombo = 0;
    p.m_cementHydModelCombo = 0;
    GridClearFromRow(p.m_cementVolumeGrid, 1);
    GridClearFromRow(p.m_pumpScheduleGrid, 1);
    GridClearFromRow(p.m_innerStringGrid, 1);
    for (std::string* text : {&p.m_strStringDepth, &p.m_strCementFlowRate, &p.m_strPumpOutput, &p.m_strStrokeRate,
                              &p.m_strShoeToFloat})
        *text = "0.0";
    p.m_bInnerString = 0;
    p.m_bIncludeSpacer = 1;
    p.m_bUseRheometerReadings = 1;
    for (int col = 7; col <= 12; ++col)
        p.m_pumpScheduleGrid.SetColHidden(col, true);
}

} // namespace

void ResetProject(ProjectDocument& d) {
    ResetMainWindowValues(d);
    d.m_keptNumbers = KeptNumbers();
    // The charts' own titles first: the unit commands below then word the
    // axis titles as they word them when a project is opened.
    for (int slot = 1; slot <= 28; ++slot) {
        ChartFormat& format = d.m_chartFormats[static_cast<size_t>(slot)];
        ResetChartFormat(&format);
        format.m_strXAxisTitle = kResetChartTitles[slot - 1].xTitle;
        format.m_strYAxisTitle = kResetChartTitles[slot - 1].yTitle;
        format.m_strTitle = kResetChartTitles[slot - 1].title;
    }
    for (int slot : {7, 21, 23})
        d.m_chartFormats[static_cast<size_t>(slot)].m_bYFlags[3] = 0;
    // Every unit the reset chose is applied, so no label shows another unit;
    // before the pages are reset, so the surveys page gets its new page's
    // headings, as at start-up.
    OnUnitsJetSize32nds(d);
    OnUnitsLengthFeet(d);
    OnUnitsWeightKlbs(d);
    OnUnitsMudPpg(d);
    OnUnitsPressurePsi(d);
    OnUnitsFlowGpm(d);
    OnOptionsToolJointsYes(d);
    OnUnitsVolumeBbls(d);
    OnUnitsDiameterInches(d);
    OnUnitsTorqueKftlbs(d);
    // A new project is in field units throughout, its temperatures in degF
    // like every other quantity (60 degF at surface, 1.3 degF per 100 ft).
    d.m_nTemperatureUnit = 2;
    d.m_tempGradients.m_strSurfaceTemp = "60.00";
    d.m_tempGradients.m_strTempGradient = "1.30";
    ResetDrillStringPage(d.m_drillStringPage);
    ResetSurveysPage(d.m_surveysPage);
    ResetEngineeringPage(d.m_engineeringPage);

    DrillingDataPageData& page4 = d.m_drillingDataPage;
    for (int col = 1; col <= kDrillingDataColumns; ++col)
        page4.m_drillingDataGrid.SetColHidden(col, false);
    GridClearFromRow(page4.m_drillingDataGrid, 1);
    page4.m_drillingDataGrid.SetTextMatrix(1, 0, "1");
    page4.m_nDrillingDataCount = 1;

    ResetCementingPage(d.m_cementingPage);

    // The results files of the runs on the old project go with it.
    DeleteTempResults(d);

    d.m_nIncludeStabilizers = 1;
    d.m_nIncludeFrSubs = 1;
    d.m_nSurveyMethod = 1;
    // The empty pages as typing into them would leave them (n and K emptied
    // with their readings, grids back at their top left).
    RefreshInputPages(d);
    d.m_bProjectSaved = 1;
}
