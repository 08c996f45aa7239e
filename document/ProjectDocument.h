#pragma once
// The project as one object: every setting the main window owns (unit codes,
// option flags, numeric settings, records, chart formats, folders and file
// names) and, per input page, that page's grids and field texts. The main
// window owns one and shows it; menu commands, calculations, reports and the
// project file work on it without any window.
//
// Members keep the names the rest of the system uses for them; defaults are
// those of a freshly started program.

#include "document/MainWindowRecords.h"
#include "document/ChartFormat.h"
#include "document/CementingPageData.h"
#include "document/DrillStringPageData.h"
#include "document/DrillingDataPageData.h"
#include "document/EngineeringPageData.h"
#include "document/SurveysPageData.h"
#include "platform/grid/KeptNumbers.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct HeldFile;

class ProjectDocument {
public:
    ProjectDocument();

    // The values that start-up initialisation adds to the constructor's
    // defaults: BHA names, pressure-gradient axis labels, chart titles and the
    // chart slots whose Y axis is not a depth.
    void ApplyInitialRecordValues();

    // Applies one line of a stored chart-format block, already split into
    // m_vecTokens; the line's index in the block is lineInSection - firstLine.
    void ReadChartFormatLine(ChartFormat* record, const int* lineInSection, const int* firstLine) const;

    // Saves the project through the installed project-file commands: to
    // m_strProjectPath, or through Save As when it has none or
    // `alwaysAskName` is set. True only when the project was written.
    bool SaveProject(bool alwaysAskName);

    // Every grid of the five input pages, page by page, with the member's name.
    struct NamedPageGrid {
        const char* name;
        GridModel* grid;
    };
    std::vector<NamedPageGrid> PageGrids();

    // ---- Instance -----------------------------------------------------------
    int m_nInstanceSlot = 0;

    // ---- Unit codes (1 = the oilfield unit of each quantity) ----------------
    int m_nJetSizeUnit = 1;      // 1 = 1/32 in, 2 = mm
    int m_nTorqueUnit = 1;       // 1 = kftlbs, 2 = kNm, 3 = ftlbs
    int m_nAccelUnit = 1;        // 1 = G, 2 = mG
    int m_nMagUnit = 1;          // 1 Geolink/Tensor (mv), 2 SSP/SUCOP (uT), 3 nT, 4 nT no X/Y inversion, 5 EVO, 6 Vertex
    int m_nMudWeightUnit = 1;    // 1 ppg, 2 sg, 3 psi/ft, 4 lbs/ft3, 5 kg/m^3, 6 kpa/m
    int m_nLengthUnit = 1;       // 1 ft, 2 US ft, 3 m
    int m_nWeightUnit = 1;       // 1 klbs, 2 Tons, 3 kdaN
    int m_nPressureUnit = 1;     // 1 psi, 2 bar, 3 kPa
    int m_nFlowUnit = 1;         // 1 gpm, 2 lpm, 3 m3/min, 4 SCFM
    int m_nTemperatureUnit = 1;  // 1 Celsius, 2 Fahrenheit
    int m_nDiameterUnit = 1;     // 1 inches, 2 mm
    int m_nVolumeUnit = 1;       // 1 bbls, 2 m^3
    int m_nInvertZAxis = 1;      // 1 normal, -1 accelerometer Z axis inverted

    // ---- Option flags and choices --------------------------------------------
    int m_nBucklingLines = 1;          // 1 sliding, 2 rotary
    int m_nCatalogCaller = -1;         // -1 none, 999 the casing program, else the drill-string row
    int m_nBucklingModel = 1;          // 1 conservative (unloading), 2 standard (loading)
    int m_nMotorBendInBha = 1;         // 1 yes, 2 no
    int m_nIncludeToolJoints = 1;      // 1 yes, 2 no
    int m_nUseDrillingData = 1;        // 1 yes, 0 no
    int m_nWeightColumnMode = 2;
    int m_nIncludeStabilizers = 1;     // 1 yes, 0 no
    int m_nIncludeFrSubs = 1;          // 1 yes, 0 no
    int m_nSurveyMethod = 1;           // 1 min. curvature, 2 tangential, 3 average angle, 4 radius of curvature
    int m_nBucklingFriction = 2;       // 1 yes, 2 no
    int m_nContactSurfaceCorrection = 2; // 1 yes, 2 no
    int m_nViscousDrag = 2;            // 1 yes, 2 no
    int m_nCatalogComponentType = -1;  // component type + 1 handed to the catalogue; -1 none
    int m_nPipeClassCount = 5;
    int m_nCalcCasingWear = 1;
    int m_nSagPrecision = 3;           // decimals of SAG values, 1 to 4
    std::string m_strSurveyPrecision = "2"; // decimals of survey values, "0" to "6"
    int m_nCementFlowAsPumpRate = 0;
    int m_bSnsGelStrength = 0;
    int m_bSnsPipeAcceleration = 0;
    int m_bSnsContinuousCirculation = 0;
    int m_bSnsLimitAcceleration = 1;
    int m_bSnsContinuousTripping = 0;
    int m_bSnsBitTfaOpenEnded = 0;
    int m_nIncludeOverpullInStretch = 0;
    int m_bBowSpringForce = 1;
    int m_bCheckForUpdates = 1;
    int m_bAutoChartColours = 1;
    int m_bAutoChartLineStyles = 1;

    // ---- Numeric settings -----------------------------------------------------
    double m_dStandLength = 100.0;         // surge and swab stand length (ft)
    double m_dPipeAcceleration = 4.5;      // ft/s2
    double m_dGelStrength10m = 12.0;
    double m_dMudCompressibility = 0.000003; // 1/psi
    double m_dQcRefGravity = 1.0;          // g
    double m_dQcHlTol = 0.3;               // µT
    double m_dQcGtTol = 0.005;             // g
    double m_dQcDipTol = 0.5;              // degrees
    double m_dStandoffMaxSpacing = 400.0;
    double m_dStandoffMinStep = 15.0;
    double m_dTndStepInterval = 10.0;
    double m_dPumpSafetyFactor = 0.0;
    double m_dRiserBoostRate = 0.0;
    double m_dFluidLevel = 0.0; // torque-and-drag fluid level

    // ---- Further settings kept for the subsystems that edit them ---------------
    int m_nResultsViewA = -1;
    int m_nResultsViewB = -1;
    int m_nPumpChoice = 0; // pump type: 0 duplex, 1 triplex
    int m_nHydraulicsChoice = 0;
    int m_nEcdViewChoice = 0;
    int m_nTndReportChoice = 0;
    int m_nStringGridChoice = 0;
    int m_nSpareOption = 1; // the command-pair choice: 1 or 2
    int m_nSurveyViewChoice = 6; // also the BHA sheet setting
    int m_nUpdateServiceChoice = 3;
    std::array<int, 5> m_nDefaultLineStyle = kDefaultChartLineStyles; // chart line styles
    double m_dAirStandpipePressure = 0.0;
    std::array<double, 4> m_givenPoles{0.0, 0.0, 0.0, 0.0}; // pole positions P1 to P4
    // Further values the project file keeps for the tools that use them.
    double m_dMsaSagMinInc = 3.0;   // below it the multi-station window uses the uncorrected inclination
    double m_dPackerSettingWeight = 0.0;
    double m_dPackerDistanceFromBottom = 0.0;
    // The pass-through dogleg window's tool length as last typed, in the
    // length unit; 0 until one is typed. Kept for the session (the project
    // file does not store it) and converted with the length unit.
    double m_dPassThroughToolLength = 0.0;
    double m_dCriticalRpmTolerance = 5.0;
    double m_dJarSafetyFactor1 = 5.0;
    double m_dJarSafetyFactor2 = 10.0;
    double m_dSurveyPageSetting = 10.0;
    double m_dMpdBackPressure = 0.0;
    double m_dMpdEmwIncrease = 0.0;
    double m_dSagSetting = 0.0;
    double m_dMpdTvd = 0.0;
    // Written by the hydraulics run: the 0-based diagnostics row of the final
    // depth step's separator (its interval rows start 3 rows later), and the
    // number of drill-string components the run used.
    int m_nHydResultRow = 0;
    int m_nHydComponentCount = 0;
    OuterStringData m_outerString;
    // Survey import columns: MD, Inc, Azi, Gx, Gy, Gz, Hx, Hy, Hz, then the start row.
    std::array<int, 10> m_nImportColumns{1, 2, 3, 2, 3, 4, 5, 6, 7, 1};
    std::array<int, 70> m_nReportSections;
    std::array<unsigned int, 4> m_crReportColours{Rgb(65, 105, 225), Rgb(30, 144, 255), Rgb(255, 255, 255),
                                                  Rgb(0, 0, 0)};
    std::string m_strAnalysisText; // the saved BHA sensitivity table
    std::string m_strProductName = "Zaveza Dozudavidiz";
    std::string m_strCatalogSelectionExtra;
    std::array<std::string, 5> m_strCatalogSelection;
    std::string m_strTndText = "0.0";
    std::array<std::string, 3> m_strPumpValues{"0.0", "97", "0.0"}; // stroke length, efficiency, liner size
    // Piston-rod OD of a duplex pump, inches ("Rod OD" of the pump window).
    std::string m_strPumpRodOd;
    // While a project file is read: 1 when its mud weights of unit 3 were
    // written as the old "psi/ft3" figure (ppg x 0.01925), not as psi/ft.
    int m_bOldMudGradientFigures = 0;
    // Pump liner table: rows 1 to 49 of (unused, liner size, pressure rating).
    std::array<std::array<std::string, 3>, 50> m_strPumpLinerTable;
    std::string m_strCustomerLogoFile;
    std::string m_strReportHeaderText;
    std::string m_strReportNote; // BHA sheet and BHA print text
    std::string m_strTndNoteA;
    std::string m_strTndNoteB;
    std::array<std::string, 150> m_strChartTexts;
    // Pipe tensile yield limits: 50 rows of 5 texts (row * 5 + column); rows 1
    // to 49, texts 1 to 4 hold pipe OD, yield limit, make-up torque, comments.
    std::array<std::string, 250> m_strYieldLimits;
    int m_nCementingChoice = 1; // cementing results chart "X Axis - Strokes"
    int m_nJarChoice = 1;       // jar placement chart hookload axis
    int m_nReportDateWithTime = 1;
    int m_bAirDrilling = 0;
    std::array<int, 5> m_nResultsFlags{0, 0, 0, 0, 0};
    int m_nSchematicOption = 1;
    int m_nChartFormatsStored = 0;
    int m_bSnapshotRun = 0;
    int m_bComputePoles = 1; // the pole-override check of the magnetics results
    // Default series colours of the result charts, alpha on top.
    std::array<unsigned int, 17> m_nDefaultSeriesColour = kDefaultChartSeriesColours;
    // The installation's identity sent to the update service.
    std::string m_strCompanyId = "4817305529";
    std::string m_strOrganizationId = "7302918846";

    // ---- Project identity and state ---------------------------------------------
    std::string m_strProjectDescription;
    std::string m_strProjectName;
    std::string m_strProjectPath;
    // The project's folder and file, held by descriptor from the open (or
    // the first save) until the project is closed or saved under another
    // name: its saves go there, or nowhere.
    std::shared_ptr<HeldFile> m_heldProjectFile;
    std::string m_strLastFolder;
    std::string m_strCommandLineFile;
    std::string m_strVersion = "1.0.0";
    int m_bProjectSaved = 1;
    int m_nSuppressRepaint = 0;
    std::vector<std::string> m_vecTokens;
    std::array<std::string, 10> m_strPipeClasses;

    // ---- Folders and data files (bare names until initialisation) --------------
    std::string m_strProgramFolder;
    std::string m_strTempFolder;
    std::string m_strBhaImagesFolder = "BHA Images/";
    std::string m_strLogoFile = "/Logos/Zevuza.bmp";
    std::string m_strDefFluidsFile = "Def_Fluids.txt";
    std::string m_strDefCatalogFile = "Def_Catalog.txt";
    std::string m_strReportTemplatesFile = "Report_Templates.txt";
    // Where the next "Save Report As" opens: the program folder at start-up,
    // then the folder of the last report saved there (not kept in the project).
    std::string m_strReportSaveFolder;
    std::string m_strFluidsCatalogFile = "Fluids_Catalog.txt";
    std::string m_strComponentCatalogFile = "Component_Catalog.txt";
    std::string m_strHelpFile = "Zaveza Dozudavidiz Help.html";
    std::string m_strMaterialGradesFile = "Material Grades.txt";
    std::string m_strInstallFolder;

    // ---- Temporary results files and chart images ---------------------------------
    // Bare default names until initialisation turns them into paths in the
    // temporary folder (results files carry the instance slot, chart images
    // do not): see document/TempFileNames.h.
    std::string m_strHydResults = "Hyd_Results.xls";
    std::string m_strHydDiagResults = "Hyd_Diag_Results.xls";
    std::string m_strSppResults = "SPP_Results.xls";
    std::string m_strEcdResults = "ECD_Results.xls";
    std::string m_strSsResults = "SS_Results.xls";
    std::string m_strEcdSsResults = "ECD_SS_Results.xls";
    std::string m_strMagSpacingResults = "Mag_Spacing_Results.xls";
    std::string m_strSagResults = "SAG_Results.xls";
    std::string m_strSagGraphResults = "SAG_Graph_Results.xls";
    std::string m_strTndHlResults = "TND_HL_Results.xls";
    std::string m_strTndTqResults = "TND_TQ_Results.xls";
    std::string m_strTndCombHlSsResults = "TND_COMB_HL_SS_Results.xls";
    std::string m_strTndCombTqSsResults = "TND_COMB_TQ_SS_Results.xls";
    std::string m_strTndCombHlResults = "TND_COMB_HL_Results.xls";
    std::string m_strTndCombTqResults = "TND_COMB_TQ_Results.xls";
    std::string m_strTndHlOffBtmSsResults = "TND_HL_OFF_BTM_SS_Results.xls";
    std::string m_strTndHlOnBtmSsResults = "TND_HL_ON_BTM_SS_Results.xls";
    std::string m_strTndTqSsResults = "TND_TQ_SS_Results.xls";
    std::string m_strTndSfResults = "TND_SF_Results.xls";
    std::string m_strTndStretchResults = "TND_STRETCH_Results.xls";
    std::string m_strTndWrapsResults = "TND_WRAPS_Results.xls";
    std::string m_strTndApOpResults = "TND_AP_OP_Results.xls";
    std::string m_strTndApOpSsResults = "TND_AP_OP_SS_Results.xls";
    std::string m_strTndApWobResults = "TND_AP_WOB_Results.xls";
    std::string m_strTndApWobSsResults = "TND_AP_WOB_SS_Results.xls";
    std::string m_strHoleCleaningResults = "HOLE_CLEANING_Results.xls";
    std::string m_strCasingWearResults = "CASING_WEAR_Results.xls";
    std::string m_strTndParametersResults = "TND_PARAMETERS_Results.xls";
    std::string m_strTndExpandLinersResults = "TND_EXPAND_LINERS_Results.xls";
    std::string m_strFatigueResults = "FATIGUE_Results.xls";
    std::string m_strSurveyData = "Survey_Data.xls";
    std::string m_strPresureGradData = "Presure_Grad_Data.xls";
    std::string m_strStandoffData = "Standoff_Data.xls";
    std::string m_strMsaData = "MSA_Data.xls";
    std::string m_strMsaData2 = "MSA_Data.xls";
    std::string m_strContactTimeResults = "contactTimeResults.xls";
    std::string m_strContactTimeBmp = "contactTime.bmp";
    std::string m_strKtFile = "KT.txt";
    std::string m_strBhaAnFile = "BHA_An.txt";
    std::string m_strCasingLoads = "Casing_Loads.xls";

    std::string m_strStandoffBmp = "Standoff.bmp";
    std::string m_strStandoff2Bmp = "standOff2.bmp";
    std::string m_strSppBmp = "SPP.bmp";
    std::string m_strEcdBmp = "ECD.bmp";
    std::string m_strSsBmp = "SS.bmp";
    std::string m_strCciBmp = "CCI.bmp";
    std::string m_strAvBmp = "AV.bmp";
    std::string m_strCuttingsBmp = "CUTTINGS.bmp";
    std::string m_strPlanBmp = "PLAN.bmp";
    std::string m_strSectBmp = "SECT.bmp";
    std::string m_strHlBmp = "HL.bmp";
    std::string m_strTenOffBmp = "TEN_OFF.bmp";
    std::string m_strTenOnBmp = "TEN_ON.bmp";
    std::string m_strTqBmp = "TQ.bmp";
    std::string m_strTqssBmp = "TQSS.bmp";
    std::string m_strCombhlBmp = "COMBHL.bmp";
    std::string m_strCombtqBmp = "COMBTQ.bmp";
    std::string m_strStretchBmp = "STRETCH.bmp";
    std::string m_strWrapsBmp = "WRAPS.bmp";
    std::string m_strSfBmp = "SF.bmp";
    std::string m_strAppwobBmp = "APPWOB.bmp";
    std::string m_strAppwobssBmp = "APPWOBSS.bmp";
    std::string m_strAppopBmp = "APPOP.bmp";
    std::string m_strAppopssBmp = "APPOPSS.bmp";
    std::string m_strSagBmp = "SAG.bmp";
    std::string m_strNmBmp = "NM.bmp";
    std::string m_strMinFlowBmp = "MIN_FLOW.bmp";
    std::string m_strCasingWearBmp = "CASING_WEAR.bmp";
    std::string m_strFatigueBmp = "FATIGUE.bmp";
    std::string m_strPressureBmp = "PRESSURE.bmp";
    std::string m_strBhaAnBmp = "BHAAn.bmp";
    std::string m_strDoglegBmp = "Dogleg.bmp";

    // ---- Records and tables ------------------------------------------------------
    // The exact numbers behind the texts a unit conversion or a window wrote
    // rounded into the fields and stored tables of this document (never
    // saved: a reopened project works from its texts).
    KeptNumbers m_keptNumbers;
    PressureGradientData m_pressureGradients;
    TemperatureGradientData m_tempGradients;
    BhaSheetData m_bhaSheet;
    TortuositySettings m_tortuosity;
    ScreenScaleValues m_screenScale;
    MsaSettings m_msaSettings;
    TextRows m_materialGrades;             // grade, min. yield (psi), min. tensile (psi)
    std::vector<VibrationSample> m_vibrationSamples;
    std::vector<std::array<double, 3>> m_jarSizes; // max hole size, jar size, min hole size (in)
    // Tables of the last torque-and-drag run (row 0 the headings; never
    // saved): the operations summary, the centralisers and the component
    // top depths.
    TextRows m_tndSummary;
    TextRows m_tndCentralizers;
    // The digest of the inputs (units included) that the last completed
    // hydraulics, torque-and-drag, BHA sag and wellpath magnetics runs read, 0
    // when there is no run; a results file whose run's digest no longer
    // matches the project is stale.
    std::array<std::uint64_t, 4> m_resultsDigests{};
    TextRows m_tndComponentDepths; // entries 1..: component description, top depth
    std::array<ChartFormat, 32> m_chartFormats;

    // ---- The five input pages ------------------------------------------------------
    DrillStringPageData m_drillStringPage;
    SurveysPageData m_surveysPage;
    EngineeringPageData m_engineeringPage;
    DrillingDataPageData m_drillingDataPage;
    CementingPageData m_cementingPage;
};

// Chart-slot titles set at initialisation: slot, X title, Y title, chart title.
struct ChartSlotTitles {
    int slot;
    const char* xTitle;
    const char* yTitle;
    const char* title;
};
extern const std::array<ChartSlotTitles, 28> kInitialChartTitles;
