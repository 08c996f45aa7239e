#include "wellsite_tools/PackerSettingModel.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "engines/torque_drag/CTorqueandDrag.h"
#include "engines/wellsite_tools/PassThroughDogleg.h"

#include <memory>
#include <utility>

namespace {

constexpr double kPackerWholeRange = -9999.25;
// The tool pass of the sweep runs only above a positive offset: a packer at
// the very bottom is taken a hundredth above it.
constexpr double kPackerOffsetNudge = 0.01;

std::string PackerWeightWord(int weightUnit) {
    if (weightUnit == 2)
        return "tons";
    if (weightUnit == 3)
        return "kdaN";
    return "klbs";
}

std::string PackerCell(const TextRows& grid, std::size_t row, std::size_t col) {
    if (row >= grid.size() || col >= grid[row].size())
        return {};
    return grid[row][col];
}

} // namespace

PackerSweepRunner EnginePackerSweepRunner(const WellsiteSnapshot& snapshot) {
    auto inputs = std::make_shared<const WellsiteSnapshot>(snapshot);
    return [inputs](const PackerSweepRequest& request) {
        const WellsiteSnapshot& s = *inputs;
        CTorqueandDrag engine;
        engine.m_dOffsetAboveBottom = request.offsetAboveBottom;
        return engine.SweepStringForces(request.setDownLoad, request.blockWeight, request.casedHoleFriction,
                                        request.openHoleFriction, s.MudWeight(), s.m_nMudWeightUnit, s.m_nLengthUnit,
                                        s.m_nWeightUnit, s.m_nDiameterUnit, s.m_nPressureUnit,
                                        s.WellGeometryNumbers(), s.DrillStringNumbers(), *request.stations,
                                        request.stringDepth, 0.0);
    };
}

const char* PackerStringStateName(PackerStringState state) {
    return state == PackerStringState::WholeStringOnHook ? kPackerWholeStringOnHook : kPackerHungOffBelow;
}

PackerSettingModel::PackerSettingModel(WellsiteSnapshot snapshot, double settingWeight, double distanceFromBottom,
                                       PackerSweepRunner runner)
    : m_snapshot(std::move(snapshot)), m_runner(std::move(runner)), m_dSettingWeight(settingWeight),
      m_dDistanceFromBottom(distanceFromBottom) {
    if (!m_runner)
        m_runner = EnginePackerSweepRunner(m_snapshot);
}

void PackerSettingModel::OnInitDialog() {
    m_strSettingWeight = FormatFixed(m_dSettingWeight, 2);
    m_strDistanceFromBottom = FormatFixed(m_dDistanceFromBottom, 2);
    const std::string length = LengthWordOfUnit(m_snapshot.m_nLengthUnit);
    m_strSettingWeightCaption = "Packer Setting Weight (" + PackerWeightWord(m_snapshot.m_nWeightUnit) + ")";
    m_strDistanceCaption = "Packer Distance From Btm (" + length + ")";
    m_strStringDepthCaption = "String Depth (" + length + ")";
    m_strStringDepth = FormatFixed(m_snapshot.TndCalcDepth(), 2);
    SetUpResultsGrid();
}

void PackerSettingModel::SetUpResultsGrid() {
    const TextRows& friction = m_snapshot.m_frictionFactorGrid;
    int columns = static_cast<int>(friction.size());
    // The friction grid's blank rows at its end (its entry row and any a
    // project keeps below it) make no column: a blank pair is no friction
    // the engineer asked for, not a frictionless case.
    while (columns > 1 && PackerCell(friction, static_cast<std::size_t>(columns - 1), 1).empty())
        --columns;
    GridModel& grid = m_resultsGrid;
    grid.SetRows(0);
    grid.SetFixedRows(0);
    grid.SetFixedCols(0);
    grid.SetCols(std::max(columns, 1));
    grid.SetRows(3);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    const std::string weight = PackerWeightWord(m_snapshot.m_nWeightUnit);
    grid.SetTextMatrix(1, 0, "Hookload (" + weight + ")");
    grid.SetTextMatrix(2, 0, "SO Weight (" + weight + ")");
    for (int i = 1; i < columns; ++i) {
        const std::size_t row = static_cast<std::size_t>(i);
        grid.SetTextMatrix(0, i, "CH " + FormatFixed(CAtof(PackerCell(friction, row, 1)), 2) + ", OH " +
                                     FormatFixed(CAtof(PackerCell(friction, row, 2)), 2));
    }
}

std::vector<SurveyStation> PackerSettingModel::CalculationStations() const {
    // Stations every 30 ft in every unit system, one at the bottom of the
    // string and one at the packer, so the string above the packer ends at
    // the packer itself, not at the station above it.
    const double stringDepth = m_snapshot.TndCalcDepth();
    const std::vector<SurveyStation> chosen =
        ChooseCalculationStations(m_snapshot.m_actualStations, m_snapshot.m_planStations, kPackerStandInDepth);
    return WellsiteCalculationStations(chosen, m_snapshot.m_nLengthUnit, kPackerWholeRange,
                                       {stringDepth, stringDepth - PackerOffsetAboveBottom()});
}

double PackerSettingModel::PackerOffsetAboveBottom() const { return m_dDistanceFromBottom + kPackerOffsetNudge; }

void PackerSettingModel::SetStringState(PackerStringState state) {
    if (state == m_state)
        return;
    m_state = state;
    if (m_bCalculated)
        OnCalculate();
}

void PackerSettingModel::OnCalculate() {
    m_bCalculated = true;
    const TextRows& friction = m_snapshot.m_frictionFactorGrid;
    const double stringDepth = m_snapshot.TndCalcDepth();
    // A packer at or above the top of the string has no string above it to
    // slack off: say so rather than show the block weight as a hookload.
    m_strMessage.clear();
    if (!(stringDepth > 0.0))
        m_strMessage = "No string depth: enter the calculation depth on the Engineering Parameters page.";
    else if (m_dDistanceFromBottom < 0.0 || PackerOffsetAboveBottom() >= stringDepth)
        m_strMessage = "The packer's distance from the bottom reaches past the top of the string (" +
                       FormatFixed(stringDepth, 2) + ").";
    if (!m_strMessage.empty()) {
        for (int i = 1; i < m_resultsGrid.Cols(); ++i) {
            m_resultsGrid.SetTextMatrix(1, i, "");
            m_resultsGrid.SetTextMatrix(2, i, "");
        }
        return;
    }
    const std::vector<SurveyStation> stations = CalculationStations();
    PackerSweepRequest request;
    request.stringDepth = stringDepth;
    request.setDownLoad = m_dSettingWeight;
    request.blockWeight = m_snapshot.BlockWeight();
    request.offsetAboveBottom = PackerOffsetAboveBottom();
    request.stations = &stations;
    const bool wholeString = m_state == PackerStringState::WholeStringOnHook;
    for (int i = 1; i < m_resultsGrid.Cols(); ++i) {
        const std::size_t row = static_cast<std::size_t>(i);
        request.casedHoleFriction = CAtof(PackerCell(friction, row, 1));
        request.openHoleFriction = CAtof(PackerCell(friction, row, 2));
        const StringForceSweepResult r = m_runner(request);
        // Both rows belong to one string. Hung off: the string above the
        // packer alone, what hangs below it (a liner in its hanger, a
        // tailpipe) set off. On the hook: all of the string, what is below
        // the packer still hanging from it. The weight to slack off is the
        // fall of that string's slack-off hookload that puts W on the
        // packer, and the hookload with W down is its slack-off hookload
        // less that fall. It is not W plus a friction loss: where the string
        // runs through a build under tension, taking W off the tension also
        // takes the string off the high side of the curve, friction falls,
        // and the hook drops by less than W (slacking off W would over-set
        // the packer); where the string is in compression there it drops by
        // more.
        const double before = wholeString ? r[kSweepSlackOffHookload] : r[kSweepSlackOffAboveOffset];
        const double fall = wholeString ? r[kSweepSetDownFallWholeString] : r[kSweepSetDownFallAboveOffset];
        m_resultsGrid.SetTextMatrix(1, i, FormatFixed(before - fall, 2));
        m_resultsGrid.SetTextMatrix(2, i, FormatFixed(fall, 2));
    }
}

namespace {

// A typed number text: the text the edit keeps, and the value behind it,
// which changes only when the text does (a text put back after a refused
// edit keeps the exact value it showed rounded).
bool KeepTypedNumber(const std::string& typed, std::string& text, double& value) {
    const std::string kept = TypedNumberText(typed, text, IsNumeric);
    if (kept == text)
        return false;
    text = kept;
    const double typedValue = CAtof(text);
    const bool changed = typedValue != value;
    value = typedValue;
    return changed;
}

} // namespace

bool PackerSettingModel::OnChangeSettingWeight(const std::string& typed) {
    return KeepTypedNumber(typed, m_strSettingWeight, m_dSettingWeight);
}

bool PackerSettingModel::OnChangeDistanceFromBottom(const std::string& typed) {
    return KeepTypedNumber(typed, m_strDistanceFromBottom, m_dDistanceFromBottom);
}
