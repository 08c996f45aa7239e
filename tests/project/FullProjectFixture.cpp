/*
 * Loads a ProjectDocument, page by page, with known values in its settings, grids, listings and
 * chart formats, so that a test can carry a well-filled project through some operation and compare
 * fields afterwards. Two helpers generate cell contents from the row and column, which makes a
 * value found in the wrong cell traceable to where it came from, and single fields get literals
 * that often differ from their neighbours. Nothing is reset beforehand: a field not assigned here
 * keeps what the caller's document held. Row counts are set beside the grids they describe and
 * have to be changed together with them.
 */
#include "tests/project/FullProjectFixture.h"

#include "base/LocaleFreeNumbers.h"
#include "document/ProjectDocument.h"

#include <string>

namespace {

std::string FixtureText(const char* prefix, int i) { return std::string(prefix) + FormatInt(i); }

// Sizes the grid to dataRows plus heading row 0, then writes prefix followed by row * 100 + col
// into the data cells: with "g", row 2, column 3 becomes "g203". The texts stay distinct within a
// grid as long as it has no more than 100 columns. Row 0 and column 0 are not written, so headings
// and row labels remain as the grid had them.
void FillFixtureGrid(GridModel& grid, int dataRows, const char* prefix) {
    grid.SetRows(dataRows + 1);
    for (int row = 1; row <= dataRows; ++row)
        for (int col = 1; col < grid.Cols(); ++col)
            grid.SetTextMatrix(row, col, FixtureText(prefix, row * 100 + col));
}

// Rebuilds the table from scratch with a blank row 0, so station n sits at index n, and fills
// columns 1 to lastCol with row * 10 + col * 0.25: station 2, column 3 reads "20.75". Rows are
// made with 40, which lastCol must stay below. Up to column 39 the column adds at most 9.75, less
// than the step of 10 between stations, so no two cells share a value.
void FillFixtureListing(SurveyTable& table, int stations, int lastCol) {
    table.assign(static_cast<size_t>(stations) + 1, SurveyTableRow(40));
    for (int row = 1; row <= stations; ++row)
        for (int col = 1; col <= lastCol; ++col)
            table[static_cast<size_t>(row)][static_cast<size_t>(col)] = FormatFixed(row * 10.0 + col * 0.25, 2);
}

} // namespace

void FillFullProject(ProjectDocument& d, int surveyStations) {
    d.m_strProjectName = "Well A-12 \xC2\xB5 sidetrack"; // a micro sign must survive
    // The comma and the double quote inside the text must come through unchanged, whatever
    // separators or quoting the text passes through.
    d.m_strProjectDescription = "Extended reach, 8 1/2\" section";
    d.m_tempGradients = {"70.0", "1.6", "300.0", "0.5", 1, 1, "0|60|$100|65|$#"};

    d.m_nMudWeightUnit = 2;
    d.m_nLengthUnit = 3;
    d.m_nWeightUnit = 3;
    d.m_nPressureUnit = 2;
    d.m_nFlowUnit = 2;
    d.m_nIncludeToolJoints = 2;
    d.m_nVolumeUnit = 2;
    d.m_nIncludeStabilizers = 2;
    d.m_nIncludeFrSubs = 2;
    d.m_nSurveyMethod = 3;
    d.m_dQcRefGravity = 0.9998;
    d.m_dQcHlTol = 0.45;
    d.m_dQcGtTol = 0.003;
    d.m_dQcDipTol = 0.35;
    d.m_nPumpChoice = 1;
    d.m_strPumpValues = {"12.0", "95", "6.5"};
    d.m_nUseDrillingData = 2;
    d.m_strLogoFile = "/srv/logos/company.bmp";
    d.m_nDiameterUnit = 2;
    d.m_nMotorBendInBha = 2;
    d.m_nBucklingFriction = 1;
    d.m_nContactSurfaceCorrection = 1;
    d.m_nViscousDrag = 1;
    d.m_nTemperatureUnit = 2;
    d.m_nBucklingModel = 2;
    // Values are matched to members by position, so a member inserted in the middle of the struct
    // shifts the ones after it. This assignment replaces the whole struct, so the single member
    // set further down has to come after it.
    d.m_msaSettings = {0.4, 0.3, -500.0, 500.0, 2.5, -0.02, 0.02, 0.000500, 12.5, -3.25, 45.125, 1, 1, 0, 1, 2, 1,
                       3, {"1", "1", "0", "1"}, 0};

    DrillStringPageData& p1 = d.m_drillStringPage;
    p1.m_strLastBhaItem = "2";
    p1.m_bUseLastBhaItem = 1;
    p1.m_nFluidSelection = 2;
    p1.m_nComponentCount = 3;
    // Three components plus the heading row; m_nComponentCount has to say the same.
    p1.m_drillStringGrid.SetRows(4);
    for (int row = 1; row <= 3; ++row) {
        for (int slot = 1; slot <= 61; ++slot)
            p1.m_componentRecords[static_cast<size_t>(row)][slot] = FixtureText("c", row * 100 + slot);
        // The grid's ten columns are copied from the component record rather than generated again,
        // so the two views of a component agree: row 2, column 5 is "c205" in both. A value
        // changed in one alone would leave the document contradicting itself.
        for (int col = 1; col <= 10; ++col)
            p1.m_drillStringGrid.SetTextMatrix(row, col, p1.m_componentRecords[static_cast<size_t>(row)][col]);
    }
    p1.m_bAdditionalFluidsEnabled = 1;
    p1.m_bUserCuttingsDensity = 1;
    p1.m_bUserCuttingsDiameter = 1;
    p1.m_bUserCuttingsThickness = 1;
    // Flags alternate 0, 1, 0, 1, so a list shifted by one place differs at each entry.
    for (size_t i = 0; i < d.m_nReportSections.size(); ++i)
        d.m_nReportSections[i] = static_cast<int>(i % 2);
    FillFixtureGrid(p1.m_wellGeometryGrid, 4, "g");
    p1.m_nWellGeometryCount = 4;
    FillFixtureGrid(p1.m_additionalFluidsGrid, 2, "f");
    p1.m_nAdditionalFluidCount = 2;
    // Unlike the other grids, this one carries data in row 0: rows 0 to 5 get 60, 50, 40, 30, 20
    // and 10.
    for (int row = 0; row <= 5; ++row)
        p1.m_rheometerGrid.SetTextMatrix(row, 1, FormatInt(60 - row * 10));
    p1.m_strMudWeight = "1.35";
    p1.m_strPlasticViscosity = "22";
    p1.m_strYieldPoint = "18";
    p1.m_strCuttingsDensity = "2.6";
    p1.m_strCuttingsDiameter = "0.25";
    p1.m_strCuttingsThickness = "0.2";
    p1.m_bUserDefinedNK = 1;
    d.m_nMagUnit = 3;

    SurveysPageData& p2 = d.m_surveysPage;
    p2.m_strLatitude = "57.5";
    p2.m_strVsAzimuth = "123.45";
    p2.m_strVsOriginNS = "10.00";
    p2.m_strVsOriginEW = "-5.00";
    p2.m_strTotalFieldRef = "50.123";
    p2.m_strDipRef = "71.2";
    p2.m_strDeclination = "-1.5";
    p2.m_strGridConvergence = "0.75";
    p2.m_strTotalAzimuthCorrection = "-2.25";
    p2.m_nNorthRefSelection = 1;
    p2.m_strSurveyOffset = "30.00";
    p2.m_strSagDls = "2.0";
    p2.m_strSagInc = "45.0";
    p2.m_strIncStop = "90.0";
    p2.m_strIncStart = "10.0";
    p2.m_strIncStep = "5.0";
    p2.m_nSagCalcTypeSelection = 2;
    p2.m_strSagToolFace = "180.0";
    p2.m_nListingSelection = 1;
    p2.m_nInclinationSourceSelection = 1;
    FillFixtureListing(p2.m_actualSurveys, surveyStations, 12);
    // The plan gets a different length from the surveys in most cases, 6 stations for 10, and
    // still has one station when surveyStations is 0.
    FillFixtureListing(p2.m_wellPlan, surveyStations / 2 + 1, 12);
    // Raw surveys have a fixed 5 stations whatever the caller asks for, but fill 28 columns
    // instead of 12.
    FillFixtureListing(p2.m_rawSurveys, 5, 28);

    EngineeringPageData& p3 = d.m_engineeringPage;
    p3.m_hydraulicsModelCombo = 2;
    p3.m_surgeSwabPipeCombo = 1;
    p3.m_strHydRop = "60";
    p3.m_strHydRpm = "120";
    p3.m_strEcdAdjust = "-0.1";
    p3.m_strSeaWaterDensity = "8.6";
    p3.m_strSurfacePressLoss = "150";
    p3.m_strHydCalcDepth = "3500";
    p3.m_strTndCalcDepth = "3600";
    p3.m_strPickUpWeight = "250";
    p3.m_strSlackOffWeight = "180";
    p3.m_strBlockWeight = "40";
    p3.m_strWobRotating = "15";
    p3.m_strBitTorque = "4.5";
    p3.m_strSideForceLength = "30";
    p3.m_surveySelectionCombo = 2;
    p3.m_bMeasuredPickUp = 1;
    p3.m_bMeasuredSlackOff = 1;
    p3.m_bUserSideForceLength = 1;
    p3.m_bManualFlowIncrement = 1;
    p3.m_bManualTripIncrement = 0;
    p3.m_bManualFfIncrement = 1;
    // These three counts describe the grids filled just below: 7 flow rates (350 to 650), 5 trip
    // speeds (20 to 100) and 3 friction factor rows. Changing a loop limit means changing its
    // count as well.
    p3.m_nFlowRateCount = 7;
    p3.m_nTripSpeedCount = 5;
    p3.m_nFrictionFactorCount = 3;
    p3.m_flowRateGrid.SetRows(8);
    for (int row = 1; row <= 7; ++row) {
        p3.m_flowRateGrid.SetTextMatrix(row, 0, FormatInt(row));
        p3.m_flowRateGrid.SetTextMatrix(row, 1, FormatInt(300 + row * 50));
    }
    // No SetRows here, unlike the flow rate and friction factor grids: the rows come from the grid
    // as the document set it up.
    for (int row = 1; row <= 5; ++row)
        p3.m_tripSpeedGrid.SetTextMatrix(row, 1, FormatInt(row * 20));
    p3.m_frictionFactorGrid.SetRows(4);
    for (int row = 1; row <= 3; ++row) {
        p3.m_frictionFactorGrid.SetTextMatrix(row, 1, FormatFixed(0.1 + row * 0.05, 2));
        p3.m_frictionFactorGrid.SetTextMatrix(row, 2, FormatFixed(0.2 + row * 0.05, 2));
    }
    p3.m_strTndRpm = "80";
    p3.m_strPipeSpeed = "90";
    p3.m_bManualBitTorque = 1;
    p3.m_surgeSwabRefCombo = 2;
    p3.m_strSurgeSwabDepth = "2000";
    p3.m_bUserSurgeSwabDepth = 1;
    p3.m_strOverpull = "50";
    p3.m_strCasingWearFactor = "1.20";
    p3.m_strTndRop = "25.00";
    p3.m_strStandoffValue = "70.00";
    p3.m_bOptimiseStandoff = 1;
    d.m_dStandoffMaxSpacing = 350.5;
    d.m_dStandoffMinStep = 12.25;
    PressureGradientData& g = d.m_pressureGradients;
    g.m_strPoreTable = "1000|8.6|$#";
    g.m_strFracTable = "1000|12.0|$#";
    g.m_strKtDepthTable = "2000|$#";
    g.m_strWellControlTable = "a|b|$#";
    // A bare marker without cell separators, so it has no sixth cell in which an old copy of the
    // water depth could disagree with the 300 in m_strWaterDepth.
    g.m_strCasingKickTolerance = "s1";
    g.m_strCasingProgram = "s2";
    g.m_strLithologies = "s3";
    g.m_strDesignFactors = "s4";
    g.m_nPoreRows = 3;
    g.m_nFracRows = 4;
    g.m_nSurveyListing = 0;
    g.m_bManualDepths = 1;
    // From here to m_nCasingPressureAxis the m_n fields run from 1 to 8, so two of them exchanged
    // cannot compare equal.
    g.m_nCasingSeatAnalysis = 1;
    g.m_nInterpTVD = 2;
    g.m_nCalcAnnCap = 3;
    g.m_nInterpFracPore = 4;
    g.m_nShowLithologies = 5;
    g.m_nShowCasings = 6;
    g.m_bDepthByMd = 1;
    g.m_bFracByPressure = 1;
    g.m_bPoreByPressure = 1;
    g.m_nCasingDepthAxis = 7;
    g.m_nCasingPressureAxis = 8;
    g.m_bChartByMd = 0;
    g.m_bChartByPressure = 0;
    g.m_strTripMargin = "0.3";
    g.m_strKickTolerance = "0.5";
    g.m_strMudWeight = "10.2";
    g.m_strWaterDepth = "300";
    g.m_strAirGap = "25";
    g.m_strScr = "400";
    g.m_strClf = "50";
    g.m_strPumpOut = "0.1";
    g.m_strSidp = "500";
    g.m_strSicp = "700";
    g.m_casingProperties = {"a1", "a2", "a3"};
    g.m_casingLoadData = {"b1", "b2"};
    g.m_casingDesignFactors = {"c1", "c2", "c3", "c4"};
    p3.m_strWobSlide = "12.00";
    p3.m_bUseWobSlide = 1;
    d.m_nCalcCasingWear = 0;
    d.m_nBucklingLines = 2;

    for (int row = 1; row <= 49; ++row) {
        d.m_strPumpLinerTable[static_cast<size_t>(row)][1] = FormatFixed(4.0 + row * 0.25, 2);
        d.m_strPumpLinerTable[static_cast<size_t>(row)][2] = FormatInt(5000 - row * 10);
        // The yield limits are one flat array with five places to a row, of which place 0 is left
        // alone: row 2, column 3 goes to index 13 as "y23". The last index written is 49 * 5 + 4 =
        // 249, so the array needs at least 250 entries.
        for (size_t col = 1; col <= 4; ++col)
            d.m_strYieldLimits[static_cast<size_t>(row) * 5 + col] = FixtureText("y", row * 10 + static_cast<int>(col));
    }

    DrillingDataPageData& p4 = d.m_drillingDataPage;
    // The empty prefix leaves plain numbers such as "326", and the remark below then replaces
    // exactly that cell, so it must follow the fill.
    FillFixtureGrid(p4.m_drillingDataGrid, 6, "");
    p4.m_drillingDataGrid.SetTextMatrix(3, 26, "tight spot, pumped sweep");
    p4.m_nDrillingDataCount = 6;
    p4.m_drillingDataGrid.SetColHidden(4, true);
    // Column 26 is hidden while holding the remark, so its text and its hidden state both have to
    // be kept.
    p4.m_drillingDataGrid.SetColHidden(26, true);

    CementingPageData& p5 = d.m_cementingPage;
    p5.m_strStringDepth = "3450.5";
    p5.m_displacementTypeCombo = 1;
    p5.m_strCementFlowRate = "6.0";
    p5.m_strPumpOutput = "0.098";
    p5.m_strStrokeRate = "60";
    p5.m_cementHydModelCombo = 3;
    FillFixtureGrid(p5.m_cementVolumeGrid, 3, "v");
    FillFixtureGrid(p5.m_pumpScheduleGrid, 4, "s");
    FillFixtureGrid(p5.m_innerStringGrid, 2, "i");
    p5.m_bUseRheometerReadings = 0;
    p5.m_bIncludeSpacer = 0;
    p5.m_bInnerString = 1;
    p5.m_strShoeToFloat = "80.0";

    // Names and numbers share one array in pairs, name at the even index and number at the odd
    // one: "Class 0", "95" up to "Class 4", "75".
    for (int k = 0; k < 5; ++k) {
        d.m_strPipeClasses[static_cast<size_t>(2 * k)] = FixtureText("Class ", k);
        d.m_strPipeClasses[static_cast<size_t>(2 * k + 1)] = FormatInt(95 - k * 5);
    }
    d.m_tortuosity = {1, 1, 1000.0, 2500.0, 50.0, 1};
    d.m_dPipeAcceleration = 3.25;
    // Small enough to need six decimals: written with five it would round to zero.
    d.m_dMudCompressibility = 0.000004;
    d.m_dGelStrength10m = 15.5;
    d.m_dStandLength = 93.5;
    d.m_bSnsPipeAcceleration = 1;
    d.m_bSnsGelStrength = 1;
    d.m_bSnsContinuousCirculation = 1;
    d.m_bSnsLimitAcceleration = 0;
    d.m_bSnsContinuousTripping = 1;
    d.m_bSnsBitTfaOpenEnded = 1;

    d.m_dTndStepInterval = 20.0;
    OuterStringData& o = d.m_outerString;
    o.m_dLength = 1200.0;
    o.m_dOd = 7.625;
    o.m_dId = 6.875;
    o.m_dWeight = 29.7;
    o.m_dPickUpFriction = 0.3;
    o.m_dSlackOffFriction = 0.25;
    o.m_strDescription = "Expandable liner";
    o.m_strGrade = "L-80";
    o.m_dYieldStrength = 80000.0;
    o.m_dExpansionFactor = 0.1500;
    o.m_dShrinkageFactor = 2.5;
    o.m_dDriftId = 6.75;
    o.m_dExpandedOd = 8.5;
    o.m_dExpandedId = 7.75;
    o.m_dBurst = 7000.0;
    o.m_dCollapse = 5000.0;
    BhaSheetData& b = d.m_bhaSheet;
    // Without the clear, the ten entries would be added behind those the document already has.
    // Names count from 1 and the texts from 0, so the first entry is "BHA #1" with "grid0" and
    // "xo0".
    b.m_bhas.clear();
    for (int i = 0; i < 10; ++i)
        b.m_bhas.push_back({"BHA #" + FormatInt(i + 1), FixtureText("grid", i), FixtureText("xo", i)});
    b.m_strLinerTally = "lt";
    b.m_strInnerStringTally = "it";
    b.m_strWorkStringTally = "wt";
    b.m_strCompany = "Operator";
    b.m_strRep = "Rep";
    b.m_strLeaseName = "Lease";
    b.m_strDate = "2026-12-12";
    b.m_strCountyState = "County";
    b.m_strWellNumber = "A-12";
    // Nine depth-like texts in steps of one, 1.5 to 9.5, tell these similar fields apart.
    b.m_strBtmOfProblem = "1.5";
    b.m_strTopOfProblem = "2.5";
    b.m_strTagDepth = "3.5";
    b.m_strLsCollarBelow = "4.5";
    b.m_strLsCollarAbove = "5.5";
    b.m_strUsCollarBelow = "6.5";
    b.m_strUsCollarAbove = "7.5";
    b.m_strKbCorrection = "8.5";
    b.m_strKb = "9.5";
    d.m_nSagPrecision = 4;
    d.m_bAirDrilling = 1;
    d.m_dAirStandpipePressure = 250.5;

    d.m_strAnalysisText = "sensitivity|grid|$#";
    d.m_dPumpSafetyFactor = 0.85;
    d.m_strReportNote = "Print this BHA";
    d.m_nSpareOption = 2;
    d.m_nIncludeOverpullInStretch = 1;
    d.m_dFluidLevel = 1234.0;
    d.m_nSurveyViewChoice = 3;
    d.m_crReportColours[0] = 0x00112233u;
    d.m_crReportColours[1] = 0x00445566u;
    d.m_bComputePoles = 0;
    d.m_givenPoles = {1.25, -2.5, 3.75, 4.0};
    d.m_strCustomerLogoFile = "/srv/logos/customer.bmp";
    d.m_bAutoChartColours = 0;
    d.m_bAutoChartLineStyles = 0;
    d.m_nDefaultLineStyle = {1, 2, 3, 4, 5};
    // Each step adds 0x010203 to 0xFF000000, so entry 1 is 0xFF010203 and entry 2 is 0xFF020406.
    // The top byte stays FF up to entry 254.
    for (size_t i = 0; i < d.m_nDefaultSeriesColour.size(); ++i)
        d.m_nDefaultSeriesColour[i] = 0xFF000000u + static_cast<unsigned int>(i) * 0x010203u;
    d.m_nAccelUnit = 2;
    d.m_dMpdBackPressure = 150.5;
    d.m_dMpdEmwIncrease = 0.25;
    d.m_dSagSetting = 0.125;
    d.m_dMpdTvd = 2750.0;
    d.m_nInvertZAxis = -1;
    // Changes one member of the settings assigned as a whole near the top; moved above that
    // assignment it would be lost.
    d.m_msaSettings.bApplyGtWeighting = 0;
    d.m_dRiserBoostRate = 450.0;
    d.m_nTorqueUnit = 2;
    d.m_nJetSizeUnit = 2;
    d.m_dCriticalRpmTolerance = 7.5;

    VibrationSample sample{2500.0, 120.0, 1.5, 0.5, 2.25, 30.0, 0.0, 18.0};
    // The first two samples stay identical and the third differs in m_dMd alone, so dropping a
    // repeated sample or changing the order of the last one shows.
    d.m_vibrationSamples = {sample, sample, sample};
    d.m_vibrationSamples[2].m_dMd = 2600.0;
    d.m_bBowSpringForce = 0;

    d.m_dMsaSagMinInc = 4.5;
    d.m_dPackerSettingWeight = 35.0;
    d.m_dPackerDistanceFromBottom = 12.5;
    // A rotated order: no entry equals its own position, counted from 0 or from 1, so a plain
    // one-to-one mapping cannot pass for it.
    d.m_nImportColumns = {2, 3, 4, 5, 6, 7, 8, 9, 10, 1};
    d.m_nReportDateWithTime = 0;
    d.m_dJarSafetyFactor1 = 6.0;
    d.m_dJarSafetyFactor2 = 12.0;
    d.m_nJarChoice = 0;
    // The rows form a chain: the third value of each row is the first value of the next, as 14.75
    // and 10.625 show. Keep that when editing a row.
    d.m_jarSizes = {{26.0, 9.5, 14.75}, {14.75, 8.0, 10.625}, {10.625, 6.5, 7.5}, {7.5, 4.75, 5.875}};
    d.m_nCementFlowAsPumpRate = 1;
    d.m_nCementingChoice = 0;

    // Slots count from 1, and slot 0 is left as it was. The limits and title carry the slot
    // number, so slot 5 has 1005, -5 and "Chart 5", and formats that change places can be told
    // apart.
    for (int slot = 1; slot <= 28; ++slot) {
        ChartFormat& f = d.m_chartFormats[static_cast<size_t>(slot)];
        f.m_bAutoScale = 0;
        f.m_dXMax = 1000.0 + slot;
        f.m_dYMin = -slot;
        f.m_strTitle = FixtureText("Chart ", slot);
        f.m_nSeriesCount = 2;
        f.m_series[1] = {10, 1, 0, 1, 1, 9, 0, 3, 0, 0};
        f.m_strSeriesName[0] = "Tripping In";
        // Blank entries at both ends surround the filled ones, so empty texts must keep their
        // places for the label to stay fourth.
        f.m_strLabels[1] = {"", "10.00", "-2500.00", FixtureText("label ", slot), "", ""};
        f.m_nExtra[14] = 1;
    }
}
