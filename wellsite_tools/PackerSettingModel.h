#pragma once
// "Packer Setting Analysis": for a packer set by slacking off weight, for
// each friction-factor pair of the engineering parameters, the hookload once
// the setting weight is down and the weight to slack off at surface for the
// setting weight to reach the packer, both of one stated state of the string:
// by default the string above the packer with what hangs below it (a liner
// in its hanger, a tailpipe) set off, the usual sequence for a liner-top
// packer; or all of the string on the hook. Each pair runs the compact string-force
// sweep of the torque-and-drag engine over the project's string, geometry,
// mud and surveys, through a PackerSweepRunner that tests replace with a
// scripted one. The setting weight and the packer's distance from the bottom
// of the string are the project's; the window hands them back on every edit.

#include "engines/surveys/SurveyStation.h"
#include "engines/torque_drag/StringForceSweepResult.h"
#include "platform/grid/GridModel.h"
#include "wellsite_tools/WellsiteSnapshot.h"

#include <functional>
#include <string>
#include <vector>

// One sweep: the string at `stringDepth` with `setDownLoad` slacked off onto
// it, nothing pulled at the bottom, and the second slack-off sweep switched
// on `offsetAboveBottom` over the bottom of the string.
struct PackerSweepRequest {
    double stringDepth = 0.0;
    double setDownLoad = 0.0;
    double blockWeight = 0.0;
    double casedHoleFriction = 0.0;
    double openHoleFriction = 0.0;
    double offsetAboveBottom = 0.0;
    const std::vector<SurveyStation>* stations = nullptr;
};
using PackerSweepRunner = std::function<StringForceSweepResult(const PackerSweepRequest&)>;

// The runner on the torque-and-drag engine with the snapshot's grids, mud
// weight and unit codes (copied: it may outlive the snapshot).
PackerSweepRunner EnginePackerSweepRunner(const WellsiteSnapshot& snapshot);

inline constexpr double kPackerStandInDepth = 55000.0;

// Which string the hookload and slack-off weight are of.
enum class PackerStringState {
    HungOffBelow,      // the string above the packer; what is below it set off
    WholeStringOnHook, // all of the string; what is below the packer hangs from it
};
inline constexpr const char* kPackerHungOffBelow = "String above the packer (liner / tail below hung off)";
inline constexpr const char* kPackerWholeStringOnHook = "Whole string on the hook (liner / tail below hanging)";
const char* PackerStringStateName(PackerStringState state);

class PackerSettingModel {
public:
    // Without a runner the model runs the engine on its snapshot.
    PackerSettingModel(WellsiteSnapshot snapshot, double settingWeight, double distanceFromBottom,
                       PackerSweepRunner runner);

    // Texts, captions and the results grid's headings.
    void OnInitDialog();
    // Fills rows 1 and 2 of every results column.
    void OnCalculate();
    // A typed text that is no number is replaced by the text before the
    // edit. True when the kept value changed.
    bool OnChangeSettingWeight(const std::string& typed);
    bool OnChangeDistanceFromBottom(const std::string& typed);

    double SettingWeight() const { return m_dSettingWeight; }
    double DistanceFromBottom() const { return m_dDistanceFromBottom; }
    const std::string& SettingWeightText() const { return m_strSettingWeight; }
    const std::string& DistanceFromBottomText() const { return m_strDistanceFromBottom; }
    const std::string& SettingWeightCaption() const { return m_strSettingWeightCaption; }
    const std::string& DistanceCaption() const { return m_strDistanceCaption; }
    const std::string& StringDepthText() const { return m_strStringDepth; }
    const std::string& StringDepthCaption() const { return m_strStringDepthCaption; }
    GridModel& ResultsGrid() { return m_resultsGrid; }
    const WellsiteSnapshot& Snapshot() const { return m_snapshot; }

    // The state of the string the results are of; a change works the
    // results again when they have been worked.
    PackerStringState StringState() const { return m_state; }
    void SetStringState(PackerStringState state);
    // Why the last calculation gave no results (empty when it gave them).
    const std::string& Message() const { return m_strMessage; }

    // The stations a calculation runs on: every 30 ft in every unit system,
    // with one at the bottom of the string and one at the packer.
    std::vector<SurveyStation> CalculationStations() const;

private:
    double PackerOffsetAboveBottom() const;
    void SetUpResultsGrid();

    WellsiteSnapshot m_snapshot;
    PackerSweepRunner m_runner;
    double m_dSettingWeight = 0.0;
    double m_dDistanceFromBottom = 0.0;
    std::string m_strSettingWeight;
    std::string m_strDistanceFromBottom;
    std::string m_strSettingWeightCaption = "Packer Setting Weight (klbs)";
    std::string m_strDistanceCaption = "Packer Distance From Btm (ft)";
    std::string m_strStringDepth;
    std::string m_strStringDepthCaption;
    GridModel m_resultsGrid;
    PackerStringState m_state = PackerStringState::HungOffBelow;
    bool m_bCalculated = false;
    std::string m_strMessage;
};
