#include "wellsite_tools/PackerSettingModel.h"

#include "base/LocaleFreeNumbers.h"
#include "base/NumberText.h"
#include "engines/surveys/CSurveys.h"
#include "engines/torque_drag/CTorqueandDrag.h"
#include "engines/wellsite_tools/PassThroughDogleg.h"

#include <memory>
#include <utility>

namespace {

constexpr double kPackerResampleStep = 30.0;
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
    const double mudWeight = CAtof(snapshot.m_strMudWeight);
    return [inputs, mudWeight](const PackerSweepRequest& request) {
        const WellsiteSnapshot& s = *inputs;
        CTorqueandDrag engine;
        engine.m_dOffsetAboveBottom = request.offsetAboveBottom;
        return engine.SweepStringForces(request.setDownLoad, request.blockWeight, request.casedHoleFriction,
                                        request.openHoleFriction, mudWeight, s.m_nMudWeightUnit, s.m_nLengthUnit,
                                        s.m_nWeightUnit, s.m_nDiameterUnit, s.m_nPressureUnit, s.m_wellGeometryGrid,
                                        s.m_drillStringGrid, *request.stations, request.stringDepth, 0.0);
    };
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
    m_strStringDepth = FormatFixed(CAtof(m_snapshot.m_strTndCalcDepth), 2);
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
    CSurveys surveys;
    return surveys.ResampleStations(
        kPackerResampleStep,
        ChooseCalculationStations(m_snapshot.m_actualStations, m_snapshot.m_planStations, kPackerStandInDepth),
        kPackerWholeRange, kPackerWholeRange);
}

void PackerSettingModel::OnCalculate() {
    const std::vector<SurveyStation> stations = CalculationStations();
    const TextRows& friction = m_snapshot.m_frictionFactorGrid;
    PackerSweepRequest request;
    request.stringDepth = CAtof(m_snapshot.m_strTndCalcDepth);
    request.setDownLoad = CAtof(m_strSettingWeight);
    request.blockWeight = CAtof(m_snapshot.m_strBlockWeight);
    request.offsetAboveBottom = CAtof(m_strDistanceFromBottom) + kPackerOffsetNudge;
    request.stations = &stations;
    for (int i = 1; i < m_resultsGrid.Cols(); ++i) {
        const std::size_t row = static_cast<std::size_t>(i);
        request.casedHoleFriction = CAtof(PackerCell(friction, row, 1));
        request.openHoleFriction = CAtof(PackerCell(friction, row, 2));
        const StringForceSweepResult r = m_runner(request);
        // The weight to slack off is the fall of the hookload that puts W on
        // the packer. It is not W plus a friction loss: where the string runs
        // through a build under tension, taking W off the tension also takes
        // the string off the high side of the curve, friction falls, and the
        // hook drops by less than W (slacking off W would over-set the
        // packer); where the string is in compression there it drops by more.
        const double fall = r[kSweepSetDownFallAboveOffset];
        m_resultsGrid.SetTextMatrix(1, i, FormatFixed(r[kSweepSlackOffHookload] - fall, 2));
        m_resultsGrid.SetTextMatrix(2, i, FormatFixed(fall, 2));
    }
}

bool PackerSettingModel::OnChangeSettingWeight(const std::string& typed) {
    m_strSettingWeight = TypedNumberText(typed, m_strSettingWeight, IsNumeric);
    const double value = CAtof(m_strSettingWeight);
    const bool changed = value != m_dSettingWeight;
    m_dSettingWeight = value;
    return changed;
}

bool PackerSettingModel::OnChangeDistanceFromBottom(const std::string& typed) {
    m_strDistanceFromBottom = TypedNumberText(typed, m_strDistanceFromBottom, IsNumeric);
    const double value = CAtof(m_strDistanceFromBottom);
    const bool changed = value != m_dDistanceFromBottom;
    m_dDistanceFromBottom = value;
    return changed;
}
