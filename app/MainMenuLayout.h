#pragma once
// The main window's menu bar and tool bar as data: every command of the
// system with its menu path and command identifier. The window builds its
// menus from these tables and binds the commands it can run; the tests check
// the tables without a display.

#include <span>

struct MainMenuItem {
    const char* path;     // menu names and item text separated by '>'; "&" marks the access key
    int commandId;        // 0 where the command has no identifier of its own
    const char* shortcut; // key sequence shown beside the item, or nullptr
};

struct MainToolButton {
    int commandId;      // the command the button runs (the tool bar's own id where it has one)
    int menuCommandId;  // the menu item whose command the button shares, 0 when none
    const char* icon;   // resource name of the button's picture
    const char* toolTip;
};

// Separator items have the path of their menu followed by ">-".
std::span<const MainMenuItem> MainMenuItems();
std::span<const MainToolButton> MainToolButtons();

// Identifiers of the commands the main window itself handles.
namespace MainCommand {
inline constexpr int kFileNew = 57600;
inline constexpr int kFileOpen = 57601;
inline constexpr int kFileSave = 57603;
inline constexpr int kFileSaveAs = 57604;
inline constexpr int kFileExit = 32793;
inline constexpr int kFilePrintReports = 33026;
inline constexpr int kToolsWellSchematic = 33134;
inline constexpr int kToolsComponentCatalog = 33075;
inline constexpr int kToolsEdrParser = 33338;
inline constexpr int kToolsJarPlacement = 33289;
inline constexpr int kToolsPackerSetting = 33319;
inline constexpr int kToolsPassThroughDogleg = 33324;
inline constexpr int kFileImportSurvey = 32820;
inline constexpr int kFileExportBha = 33145;
inline constexpr int kFileImportBha = 33146;
inline constexpr int kFilePrintBha = 33215;
inline constexpr int kAddTortuosity = 33087;
inline constexpr int kSurveyData = 33090;
inline constexpr int kCustomizeChartColours = 33252;
inline constexpr int kHelpScreenInfo = 33104;
inline constexpr int kHelpAbout = 32787;
inline constexpr int kHydraulics = 32854;
inline constexpr int kTorqueAndDrag = 32855;
inline constexpr int kTorqueAndDragSnapshot = 33169;
inline constexpr int kAirDrillingOptions = 33209;
inline constexpr int kOuterStringProperties = 33189;
inline constexpr int kStandoffParameters = 33118;
inline constexpr int kTndStepInterval = 33190;
inline constexpr int kCreateTallySheet = 33191;
inline constexpr int kQuickBitHydraulics = 32797;
inline constexpr int kPumpData = 32856;
inline constexpr int kSurgeSwabParameters = 33182;
inline constexpr int kMpdData = 33261;
inline constexpr int kPressureGradients = 32957;
inline constexpr int kCasingDesign = 33162;
inline constexpr int kTubularCalculator = 33147;
inline constexpr int kTemperatureGradients = 33149;
inline constexpr int kMudCalculations = 33326;
inline constexpr int kAutoFillForce = 33318;
inline constexpr int kPipeClassEditor = 33088;
inline constexpr int kPipeLengthCalculator = 33054;
inline constexpr int kPipeTensileYieldLimits = 33005;
inline constexpr int kStressData = 33152;
inline constexpr int kHydraulicsSummary = 33286;
inline constexpr int kTndSummary = 33287;
inline constexpr int kStandoffSummary = 33288;
inline constexpr int kToolsInterpolate = 32823;
inline constexpr int kToolsResetAllCharts = 33340;
inline constexpr int kPumpSafetyFactor = 33217;
inline constexpr int kRiserBoostRate = 33263;
inline constexpr int kFluidLevel = 33228;
inline constexpr int kHelpHelp = 32806;
inline constexpr int kHelpOnlineDocumentation = 33347;
inline constexpr int kHelpOnlineVideos = 33348;
inline constexpr int kHelpDocumentationFolder = 33279;
inline constexpr int kHelpInstallFolder = 33343;
inline constexpr int kHelpCheckForUpdate = 33280;
inline constexpr int kHelpDownloadUpdates = 33349;
inline constexpr int kHelpDownloadAndInstallUpdates = 33350;
inline constexpr int kHelpAutoCheckForUpdates = 33351;
inline constexpr int kHelpProjectFolder = 33281;
inline constexpr int kMultiStationAnalysis = 33135;
inline constexpr int kRawSurveyQcLimits = 32853;
inline constexpr int k3DView = 33159;
inline constexpr int kPlanView = 32905;
inline constexpr int kSectionView = 32904;
inline constexpr int kDoglegChart = 33345;
inline constexpr int kBhaSagCorrection = 32967;
inline constexpr int kBhaSagResults = 32969;
inline constexpr int kWellpathMagneticInterference = 32966;
inline constexpr int kWellpathMagneticsResults = 32968;
inline constexpr int kBhaSensitivityAnalysis = 33211;
} // namespace MainCommand
