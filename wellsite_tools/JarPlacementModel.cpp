#include "wellsite_tools/JarPlacementModel.h"

#include "base/BitUnits.h"
#include "base/LocaleFreeNumbers.h"
#include "base/SharedFormulas.h"
#include "base/Units.h"
#include "document/ComponentRecord.h"
#include "engines/surveys/CSurveys.h"
#include "engines/torque_drag/CTorqueandDrag.h"
#include "platform/ui/UserInterface.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

namespace {

constexpr const char* kJarCaption = "Jar Placement";
constexpr double kJarPi = 3.141592654;
constexpr double kNeutralBand = 10.0;                 // length units either side of the neutral point
constexpr double kDefaultJarOverpull = 500.0;
constexpr int kResultsHeadingRows = 3;
constexpr int kResultsColumnWidth = 80;               // 1200 twips

// Drill-string page columns read here.
constexpr int kPageColOd = 2;
constexpr int kPageColWeight = 6;
constexpr int kPageColComponent = 7;
constexpr int kPageColLength = 8;
constexpr int kPageColTotalLength = 9;

bool IsJarDataRow(const TextRows& grid, int row) {
    return !TextRowsCell(grid, row, 0).empty() && !TextRowsCell(grid, row, 1).empty() &&
           !TextRowsCell(grid, row, kPageColLength).empty();
}

// Buoyancy factor of steel in a mud weight; 1 for an unknown unit code.
double JarBuoyancyFactor(double mudWeight, int mudWeightUnit) {
    if (!Units::IsKnownMudWeightUnit(mudWeightUnit))
        return 1.0;
    return (65.5 - Units::MudWeightToPpg(mudWeight, mudWeightUnit)) / 65.5;
}

std::string Fixed2(double value) { return FormatFixed(value, 2); }

// An input as the Drilling Data shows it: as typed, or, where a unit
// conversion keeps a number behind a text of five digits ("9.0718" tonnes
// for 20 klbs), that number with the grid's two decimals.
std::string ShownInput(const std::string& shown, const std::string& number) {
    if (number.empty() || number == shown)
        return shown;
    return Fixed2(CAtof(number));
}

// A results cell: negative values and the missing value show as 0.00.
std::string ResultText(double value) { return Fixed2(value < 0.0 ? 0.0 : value); }

void Grey(GridModel& grid, int row, int firstCol, int lastCol) {
    for (int c = firstCol; c <= lastCol; ++c)
        grid.SetCellBackColorAt(row, c, kGridReadOnlyColor);
}

void Track(JarSweepChartData& chart, int k, double x, double impact, double impulse) {
    chart.impact.push_back({x, impact});
    chart.impulse.push_back({x, impulse});
    chart.maxImpact = std::max(chart.maxImpact, impact);
    chart.maxImpulse = std::max(chart.maxImpulse, impulse);
    chart.minX = k == 0 ? x : std::min(chart.minX, x);
    chart.maxX = k == 0 ? x : std::max(chart.maxX, x);
}

} // namespace

JarSweepRunner EngineJarSweepRunner(const WellsiteSnapshot& snapshot) {
    const double blockWeight = snapshot.BlockWeight();
    const double mudWeight = snapshot.MudWeight();
    const double toolDepth = snapshot.TndCalcDepth();
    // The runner keeps its own copy of the grids and codes it needs.
    auto inputs = std::make_shared<const WellsiteSnapshot>(snapshot);
    return [inputs, blockWeight, mudWeight, toolDepth](double setDownLoad, double overpull,
                                                       const std::vector<SurveyStation>& stations) {
        const WellsiteSnapshot& s = *inputs;
        CTorqueandDrag engine;
        return engine.SweepStringForces(setDownLoad, blockWeight, kJarCasedHoleFriction, kJarOpenHoleFriction,
                                        mudWeight, s.m_nMudWeightUnit, s.m_nLengthUnit, s.m_nWeightUnit,
                                        s.m_nDiameterUnit, s.m_nPressureUnit, s.WellGeometryNumbers(),
                                        s.DrillStringNumbers(), stations, toolDepth, overpull);
    };
}

JarPlacementModel::JarPlacementModel(WellsiteSnapshot snapshot, JarSweepRunner runner)
    : m_snapshot(std::move(snapshot)), m_runner(std::move(runner)) {}

bool JarPlacementModel::Open() {
    FillDrillStringGrid();
    if (m_nJarRow < 0) {
        ShowMessage("Warning: No jar found in drill string", kJarCaption, MessageButtons::Ok);
        return false;
    }
    FindHoleSize();
    FillJarDataGrid();
    FillDrillingDataGrid();
    FillJarChecklist();
    SetUpResultsGrid();
    CalcJarringUp();
    CalcJarringDown();
    m_resultsGrid.AutoSize(0); // the results grid sizes its columns to what they hold
    ShowJarSizeRanges();
    return true;
}

// ---- labels ----

std::string JarPlacementModel::WeightLabel() const {
    switch (m_snapshot.m_nWeightUnit) {
    case 2: return "(Tons)";
    case 3: return "(kdaN)";
    default: return "(klbs)";
    }
}

std::string JarPlacementModel::LengthLabel() const {
    switch (m_snapshot.m_nLengthUnit) {
    case 1: return "(ft)";
    case 2: return "(Usft)";
    default: return "(m)";
    }
}

std::string JarImpulseLabel(const std::string& weightLabel) {
    if (weightLabel.size() < 2 || weightLabel.back() != ')')
        return weightLabel + ".s";
    return weightLabel.substr(0, weightLabel.size() - 1) + ".s)";
}

std::string JarPlacementModel::ImpulseLabel() const { return JarImpulseLabel(WeightLabel()); }

std::string JarPlacementModel::DiameterLabel() const { return m_snapshot.m_nDiameterUnit == 2 ? "(mm)" : "(in)"; }

// ---- grids ----

void JarPlacementModel::FillDrillStringGrid() {
    const TextRows& page = m_snapshot.m_drillStringGrid;
    GridModel& grid = m_drillStringGrid;
    grid.SetRedraw(false);
    grid.SetRows(0);
    grid.SetCols(7);
    grid.SetRows(std::max(1, static_cast<int>(page.size())));
    for (int row = 0; row < static_cast<int>(page.size()); ++row) {
        if (row != 0 && !IsJarDataRow(page, row))
            continue;
        for (int c = 0; c <= 3; ++c)
            grid.SetTextMatrix(row, c, TextRowsCell(page, row, c));
        grid.SetTextMatrix(row, 5, TextRowsCell(page, row, kPageColLength));
        grid.SetTextMatrix(row, 6, TextRowsCell(page, row, kPageColTotalLength));
        if (row == 0) {
            grid.SetTextMatrix(0, 4, TextRowsCell(page, 0, kPageColComponent));
            continue;
        }
        const int type = ComponentTypeIndex(TextRowsCell(page, row, kPageColComponent));
        grid.SetTextMatrix(row, 4, ComponentTypeName(type));
        if (type == kJarTypeJar && m_nJarRow < 0)
            m_nJarRow = row;
        if (type == kJarTypeAccelerator && m_nAcceleratorRow < 0)
            m_nAcceleratorRow = row;
        if (type == kJarTypeBit && m_dBitTfa < 0.0) {
            // The bit's flow area as the hydraulics run takes it: square
            // inches, the nozzles' own area where the TFA text is theirs.
            const ComponentRecord& bit = m_snapshot.RecordNumbers(row);
            m_dBitTfa = Units::BitFlowAreaSquareInches(bit[ComponentRecord::kFlowAreaSlot],
                                                       bit.NozzleRows(CAtoi(bit[7])), m_snapshot.m_nJetSizeUnit);
        }
    }
    const int last = grid.Rows() - 1;
    if (last >= 1 && grid.TextMatrix(last, 1).empty() && grid.TextMatrix(last, 2).empty())
        grid.RemoveItem(last);

    for (int c = 0; c < grid.Cols(); ++c)
        grid.SetCellFontBoldAt(0, c, true);
    for (int r = 0; r < grid.Rows(); ++r) {
        grid.SetCellFontBoldAt(r, 0, true);
        for (int c = 0; c < grid.Cols(); ++c)
            if (c != 1)
                grid.SetCellAlignmentAt(r, c, kGridAlignCenterCenter);
        Grey(grid, r, 1, 6);
    }
    for (int c = 1; c <= 6; ++c) {
        if (m_nJarRow >= 0)
            grid.SetCellBackColorAt(m_nJarRow, c, kJarRowColor);
        if (m_nAcceleratorRow >= 0)
            grid.SetCellBackColorAt(m_nAcceleratorRow, c, kAcceleratorRowColor);
    }
    grid.AutoSize(0);
    grid.SetRedraw(true);
}

void JarPlacementModel::FindHoleSize() {
    const TextRows& geometry = m_snapshot.WellGeometryNumbers();
    for (int row = 0; row < static_cast<int>(geometry.size()); ++row) {
        const std::string& idText = TextRowsCell(geometry, row, 4);
        if (idText.empty())
            continue;
        const double id = CAtof(idText);
        if (id > 0.0 && id < m_dHoleSize) {
            m_dHoleSize = id;
            m_dHoleDepth = CAtof(TextRowsCell(geometry, row, 2));
        }
    }
}

void JarPlacementModel::FillJarDataGrid() {
    GridModel& grid = m_jarDataGrid;
    grid.SetRedraw(false);
    grid.SetRows(12);
    grid.SetCols(3);
    const std::string weight = WeightLabel();
    const std::string diameter = DiameterLabel();
    const std::string area = m_snapshot.m_nDiameterUnit == 2 ? "(sqmm)" : "(sqin)";
    // Where the missing values are typed.
    const std::string place = "in its Component Details on the Drill String, Well Geometry and Fluids page";
    const char* fixedLabels[] = {"Make", "Model", "Serial #", "Connection Top", "Connection Bottom"};
    grid.SetTextMatrix(0, 1, "Jar");
    grid.SetTextMatrix(0, 2, "Accelerator");
    for (int i = 0; i < 5; ++i)
        grid.SetTextMatrix(i + 1, 0, fixedLabels[i]);
    grid.SetTextMatrix(6, 0, "Size " + diameter);
    grid.SetTextMatrix(7, 0, "Length " + LengthLabel());
    grid.SetTextMatrix(8, 0, "Stroke " + diameter);
    grid.SetTextMatrix(9, 0, "Mandrel Area " + area);
    grid.SetTextMatrix(10, 0, "Latch Up " + weight);
    grid.SetTextMatrix(11, 0, "Latch Down " + weight);

    std::string messages;
    if (m_nJarRow >= 0) {
        const int properties[] = {11, 12, 1, 2, 3};
        for (int i = 0; i < 5; ++i)
            grid.SetTextMatrix(i + 1, 1, m_snapshot.Property(m_nJarRow, properties[i]));
        grid.SetTextMatrix(6, 1, m_drillStringGrid.TextMatrix(m_nJarRow, 2));
        grid.SetTextMatrix(7, 1, m_drillStringGrid.TextMatrix(m_nJarRow, 5));
        grid.SetTextMatrix(8, 1, m_snapshot.Property(m_nJarRow, 10));
        // The project keeps the pump-open area in square inches; shown in
        // the area of the diameter unit, as its label says.
        const std::string& storedArea = m_snapshot.Property(m_nJarRow, 9);
        grid.SetTextMatrix(9, 1,
                           m_snapshot.m_nDiameterUnit == 2 && !storedArea.empty()
                               ? FormatShortest(
                                     FixedTextValue(CAtof(storedArea) * Units::kSquareMillimetresPerSquareInch, 3))
                               : storedArea);
        grid.SetTextMatrix(10, 1, m_snapshot.Property(m_nJarRow, 6));
        grid.SetTextMatrix(11, 1, m_snapshot.Property(m_nJarRow, 7));
        if (m_snapshot.Property(m_nJarRow, 10).empty())
            messages += "Error: No stroke length entered for jar impulse / impact will not be calculated - enter the "
                        "jar's Stroke Length " + diameter + " " + place + "\n";
        if (m_snapshot.Property(m_nJarRow, 9).empty())
            messages += "Error: No mandrel area entered for jar, pump open force will not be calculated - enter the "
                        "jar's Pump Open Area " + area + " " + place + "\n";
    }
    if (m_nAcceleratorRow >= 0) {
        const int properties[] = {7, 8, 1, 2, 3};
        for (int i = 0; i < 5; ++i)
            grid.SetTextMatrix(i + 1, 2, m_snapshot.Property(m_nAcceleratorRow, properties[i]));
        grid.SetTextMatrix(6, 2, m_drillStringGrid.TextMatrix(m_nAcceleratorRow, 2));
        grid.SetTextMatrix(7, 2, m_drillStringGrid.TextMatrix(m_nAcceleratorRow, 5));
        grid.SetTextMatrix(8, 2, m_snapshot.Property(m_nAcceleratorRow, 6));
        if (m_snapshot.Property(m_nAcceleratorRow, 6).empty())
            messages += "Warning: No stroke length entered for jar impulse / impact will not be calculated - enter the "
                        "accelerator's Stroke Length " + diameter + " " + place + "\n";
    }
    for (int c = 0; c < 3; ++c)
        grid.SetCellFontBoldAt(0, c, true);
    for (int r = 0; r < grid.Rows(); ++r) {
        grid.SetCellFontBoldAt(r, 0, true);
        for (int c = 1; c <= 2; ++c) {
            grid.SetCellAlignmentAt(r, c, kGridAlignCenterCenter);
            grid.SetCellBackColorAt(r, c, kGridReadOnlyColor);
        }
    }
    grid.AutoSize(0);
    grid.SetRedraw(true);
    if (!messages.empty())
        ShowMessage(messages, kJarCaption, MessageButtons::Ok);
}

double JarPlacementModel::BuoyancyFactor() const {
    const double factor = JarBuoyancyFactor(m_snapshot.MudWeight(), m_snapshot.m_nMudWeightUnit);
    return factor > 0.0 ? factor : 1.0;
}

double JarPlacementModel::InclinationAtMd(double md) const {
    return ::InclinationAtMd(md, m_snapshot.m_actualStations, m_snapshot.m_planStations);
}

void JarPlacementModel::FillDrillingDataGrid() {
    GridModel& grid = m_drillingDataGrid;
    grid.SetRedraw(false);
    grid.SetRows(8);
    grid.SetCols(2);
    static const char* kFlowLabels[] = {"gpm", "lpm", "m3/min", "SCFM"};
    const int flowUnit = m_snapshot.m_nFlowUnit;
    const std::string flowLabel = kFlowLabels[flowUnit >= 1 && flowUnit <= 4 ? flowUnit - 1 : 0];
    // The drilling rate: the first of the typed rates, or the middle of the
    // five stepped around the rate typed in row 3.
    const int flowRow = m_snapshot.m_bManualFlowIncrement == 1 ? 1 : 3;
    const std::string& flowRate = TextRowsCell(m_snapshot.m_flowRateGrid, flowRow, 1);
    m_dFlowRate = CAtof(TextRowsCell(m_snapshot.FlowRateNumbers(), flowRow, 1));

    // A bit below the last survey lies at that survey's inclination.
    double inclination = InclinationAtMd(m_dHoleDepth);
    CSurveys surveys;
    SurveyStation station;
    if (surveys.InterpolateStationAtMD(m_dHoleDepth, m_snapshot.m_actualStations, &station) ||
        surveys.InterpolateStationAtMD(m_dHoleDepth, m_snapshot.m_planStations, &station))
        inclination = station[kStationInclination];
    m_dInclinationAtBit = inclination;

    const std::pair<std::string, std::string> rows[] = {
        {"Hole Depth " + LengthLabel(), Fixed2(m_dHoleDepth)},
        {"Mud Weight (" + MudWeightUnitLabel(m_snapshot.m_nMudWeightUnit) + ")",
         ShownInput(m_snapshot.m_strMudWeight, m_snapshot.m_strMudWeightNumber)},
        {"Bouyancy Factor", Fixed2(BuoyancyFactor())},
        {"Flow Rate (" + flowLabel + ")", ShownInput(flowRate, TextRowsCell(m_snapshot.FlowRateNumbers(), flowRow, 1))},
        {"WOB " + WeightLabel(), ShownInput(m_snapshot.m_strWobRotating, m_snapshot.m_strWobRotatingNumber)},
        {"Hole Size " + DiameterLabel(), Fixed2(m_dHoleSize)},
        {"Stuck Depth " + LengthLabel(), Fixed2(m_dHoleDepth)},
        {"Inclination at Bit", Fixed2(inclination)},
    };
    for (int r = 0; r < 8; ++r) {
        grid.SetTextMatrix(r, 0, rows[r].first);
        grid.SetTextMatrix(r, 1, rows[r].second);
        grid.SetCellFontBoldAt(r, 0, true);
        grid.SetCellAlignmentAt(r, 1, kGridAlignCenterCenter);
        grid.SetCellBackColorAt(r, 1, r == 6 ? kGridDefaultColor : kGridReadOnlyColor);
    }
    grid.SetRowHidden(6, true);
    grid.AutoSize(0);
    grid.SetRedraw(true);
    // Without a rate the pump open force would read 0, as if pumping did
    // not open the jar at all.
    if (!(m_dFlowRate > 0.0))
        ShowMessage("Warning: No flow rate in row " + std::to_string(flowRow) +
                        " of the Flow Rates on the Engineering Parameters page, pump open force will not be "
                        "calculated - enter the drilling flow rate there",
                    kJarCaption, MessageButtons::Ok);
}

JarWeightInputs JarPlacementModel::WeightInputs() const {
    JarWeightInputs inputs;
    inputs.records = BuildJarStringRecords(m_snapshot.DrillStringNumbers(), 1.0, 1.0);
    // The buoyancy factor itself, not its two decimals on the screen: 0.85
    // for 0.8473 put the neutral point 1 ft in 300 deeper.
    inputs.buoyancyFactor = BuoyancyFactor();
    // The slices of the sums one foot long in every length unit.
    inputs.sliceLength = 1.0 / Units::FeetPerLengthUnit(m_snapshot.m_nLengthUnit);
    inputs.weightFactor = Units::StringWeightFactor(m_snapshot.m_nWeightUnit, m_snapshot.m_nLengthUnit);
    inputs.holeDepth = m_dHoleDepth;
    inputs.actual = m_snapshot.m_actualStations;
    inputs.plan = m_snapshot.m_planStations;
    return inputs;
}

double JarPlacementModel::CalcNeutralPoint(double wob, double holeDepth) const {
    JarWeightInputs inputs = WeightInputs();
    inputs.holeDepth = holeDepth;
    return ::CalcNeutralPoint(inputs, wob);
}

double JarPlacementModel::CalcBuoyedWeightToHeight(double height, double bitMd) const {
    return ::CalcBuoyedWeightToHeight(WeightInputs(), height, bitMd);
}

double JarPlacementModel::CalcWeightBelowJarAir() const {
    return ::CalcWeightBelowJarAir(m_snapshot.DrillStringNumbers(), m_nJarRow,
                                   Units::StringWeightFactor(m_snapshot.m_nWeightUnit, m_snapshot.m_nLengthUnit));
}

double JarPlacementModel::CalcToolPressureDrop() const {
    // The pump-open force is the pressure difference across the jar's
    // mandrel times its pump-open area: the mud inside the jar stands at the
    // pressure lost below it (the bit and the tools between bit and jar),
    // the annulus outside at none of it. A tool above the jar (an agitator,
    // an MWD above it) takes its drop before the mud reaches the jar and does
    // not push the jar open; counting it overstated the force that helps an
    // upward blow.
    std::vector<JarToolPressure> tools;
    const TextRows& page = m_snapshot.m_drillStringGrid;
    const int below = m_nJarRow >= 1 ? m_nJarRow : static_cast<int>(page.size());
    for (int row = 1; row < below && row < static_cast<int>(page.size()); ++row) {
        if (!IsJarDataRow(page, row))
            continue;
        JarToolPressure tool;
        tool.typeIndex = ComponentTypeIndex(TextRowsCell(page, row, kPageColComponent));
        tool.pressureDrop = m_snapshot.PropertyNumber(row, 7);
        tool.differentialPressure = m_snapshot.PropertyNumber(row, 14);
        tools.push_back(tool);
    }
    return ::CalcToolPressureDrop(tools, m_snapshot.m_nPressureUnit);
}

bool JarPlacementModel::JarSizeCheckPasses() const {
    const double f = m_snapshot.m_nDiameterUnit == 2 ? Units::kMillimetresPerInch : 1.0;
    // A jar exactly the tolerance off the table's size passes in both units:
    // the millimetre products are not exact in binary, so allow for rounding.
    const double tolerance = 0.25 * f + 1e-9 * f;
    const double jarOd = CAtof(TextRowsCell(m_snapshot.DrillStringNumbers(), m_nJarRow, kPageColOd));
    const double hole = m_dHoleSize;
    bool passes = true;
    for (std::size_t i = 0; i < m_snapshot.m_jarSizes.size() && i < 4; ++i) {
        const double maximum = f * m_snapshot.m_jarSizes[i][0];
        const double jar = f * m_snapshot.m_jarSizes[i][1];
        const double minimum = f * m_snapshot.m_jarSizes[i][2];
        // The largest range is open at its top; the smaller ones at their bottom.
        const bool inRange = i == 0 ? (hole < maximum && hole >= minimum) : (hole > minimum && hole <= maximum);
        if (inRange)
            passes = std::fabs(jar - jarOd) <= tolerance;
    }
    if (jarOd > hole)
        passes = false;
    return passes;
}

void JarPlacementModel::FillJarChecklist() {
    GridModel& grid = m_checklistGrid;
    grid.SetRedraw(false);
    grid.SetRows(10);
    grid.SetCols(2);
    const std::string weight = m_snapshot.m_nWeightUnit == 2 ? "Tons" : m_snapshot.m_nWeightUnit == 3 ? "kdaN" : "klbs";
    const std::string length = m_snapshot.m_nLengthUnit == 1 ? "ft" : m_snapshot.m_nLengthUnit == 2 ? "UsFt" : "m";

    // Each figure from the numbers behind the Drilling Data texts, never
    // from the texts (two decimals of an inclination, five digits of a
    // converted WOB).
    const double buoyancy = BuoyancyFactor();
    const double cosine = std::cos(m_dInclinationAtBit * kJarPi / 180.0);
    const double below = CalcWeightBelowJarAir();
    m_dNeutralPoint = CalcNeutralPoint(m_snapshot.WobRotating(), m_dHoleDepth);

    m_dPumpOpenForce = PumpOpenForceAt(m_dFlowRate);

    const TextRows& numbers = m_snapshot.DrillStringNumbers();
    const double jarToBit = m_nJarRow >= 0 ? CAtof(TextRowsCell(numbers, m_nJarRow, kPageColTotalLength)) : 0.0;
    const double jarDepth = m_dHoleDepth - jarToBit;

    const bool sizeOk = m_nJarRow < 0 || JarSizeCheckPasses();
    grid.SetTextMatrix(0, 0, "Jar Size Check");
    grid.SetTextMatrix(0, 1, sizeOk ? kJarSizePassText : kJarSizeFailText);
    grid.SetCellBackColorAt(0, 1, sizeOk ? kJarCheckPassColor : kJarCheckFailColor);
    grid.SetTextMatrix(1, 0, "Jar is in");
    if (m_dNeutralPoint > jarDepth) {
        grid.SetTextMatrix(1, 1, "TENSION");
        grid.SetCellBackColorAt(1, 1, kJarCheckPassColor);
    } else if (m_dNeutralPoint < jarDepth) {
        grid.SetTextMatrix(1, 1, "COMPRESSION");
        grid.SetCellBackColorAt(1, 1, kJarCheckPassColor);
    }
    if (std::fabs(jarDepth - m_dNeutralPoint) < kNeutralBand) {
        grid.SetTextMatrix(1, 1, kJarNeutralText);
        grid.SetCellBackColorAt(1, 1, kJarCheckFailColor);
    }
    const std::pair<std::string, std::string> rows[] = {
        {"Weight Below Jar Vertical (Air) " + weight, Fixed2(below)},
        {"Weight Below Jar Vertical (Mud) " + weight, Fixed2(below * buoyancy)},
        {"Weight Below Jar BHL (Air) " + weight, Fixed2(cosine * below)},
        {"Weight Below Jar BHL (Mud) " + weight, Fixed2(cosine * below * buoyancy)},
        {"Pump Open Force (" + weight + ")", Fixed2(m_dPumpOpenForce)},
        {"Neutral Point (" + length + ")", Fixed2(m_dNeutralPoint)},
        {"Jar to Bit (" + length + ")", Fixed2(jarToBit)},
        {"Accelerator to Bit (" + length + ")",
         m_nAcceleratorRow >= 0
             ? Fixed2(CAtof(TextRowsCell(numbers, m_nAcceleratorRow, kPageColTotalLength)))
             : std::string()},
    };
    for (int i = 0; i < 8; ++i) {
        grid.SetTextMatrix(i + 2, 0, rows[i].first);
        grid.SetTextMatrix(i + 2, 1, rows[i].second);
        grid.SetCellBackColorAt(i + 2, 1, kGridReadOnlyColor);
    }
    for (int r = 0; r < grid.Rows(); ++r) {
        grid.SetCellAlignmentAt(r, 1, kGridAlignCenterCenter);
        grid.SetCellFontBoldAt(r, 0, true);
    }
    grid.AutoSize(0);
    grid.SetRedraw(true);
}

double JarPlacementModel::PumpOpenForceAt(double flowRate) const {
    const double weightPerKlbs = Units::kPoundsPerKip / Units::PoundsPerWeightUnit(m_snapshot.m_nWeightUnit);
    const double pressure =
        ::CalcBitPressureDrop(m_dBitTfa, m_snapshot.MudWeight(), flowRate, m_snapshot.m_nMudWeightUnit,
                              m_snapshot.m_nFlowUnit) +
        CalcToolPressureDrop();
    // The pump-open area as the project keeps it, in square inches.
    const double area = m_nJarRow >= 0 ? m_snapshot.PropertyNumber(m_nJarRow, 9) : 0.0;
    return area * pressure / 1000.0 * weightPerKlbs;
}

void JarPlacementModel::ApplyJarSettings(const std::vector<std::array<double, 3>>& jarSizes, double safetyFactor1,
                                         double safetyFactor2, int jarChoice) {
    m_snapshot.m_jarSizes = jarSizes;
    m_snapshot.m_dJarSafetyFactor1 = safetyFactor1;
    m_snapshot.m_dJarSafetyFactor2 = safetyFactor2;
    m_snapshot.m_nJarChoice = jarChoice;
    SetUpResultsGrid();
    FillJarChecklist();
    ShowJarSizeRanges();
    CalcJarringDown();
    CalcJarringUp();
    m_resultsGrid.AutoSize(0);
}

void JarPlacementModel::ShowJarSizeRanges() {
    for (std::size_t i = 0; i < 4 && i < m_snapshot.m_jarSizes.size(); ++i) {
        const std::array<double, 3>& sizes = m_snapshot.m_jarSizes[i];
        m_jarSizeRangeTexts[i] = Fixed2(sizes[0]) + "\" - " + Fixed2(sizes[2]) + "\" Hole -> " + Fixed2(sizes[1]) +
                                 "\" Jar";
    }
}

void JarPlacementModel::SetUpResultsGrid() {
    GridModel& grid = m_resultsGrid;
    grid.SetRedraw(false);
    grid.SetRows(0);
    grid.SetFixedRows(0);
    grid.SetFixedCols(0);
    grid.SetCols(14);
    grid.SetRows(m_nSweepPoints + kResultsHeadingRows);
    const std::string weight = WeightLabel();
    const std::string impulse = JarImpulseLabel(weight);
    const bool hookload = m_snapshot.m_nJarChoice == 1;
    const std::string headings[14] = {
        (hookload ? "HKLD @ Fire" : "OP @ Fire") + weight,
        "OP @ Surf" + weight,
        "OP @ Jar" + weight,
        "Impact @ Jar" + weight,
        "Impulse @ Jar" + impulse,
        "Impact @ SP" + weight,
        "Impulse @ SP" + impulse,
        (hookload ? "HKLD @ Fire" : "Set Dn @ Fire") + weight,
        "Wt @ Surf" + weight,
        "Wt @ Jar" + weight,
        "Impact @ Jar" + weight,
        "Impulse @ Jar" + impulse,
        "Impact @ SP" + weight,
        "Impulse @ SP" + impulse,
    };
    for (int c = 0; c < 14; ++c) {
        grid.SetTextMatrix(0, c, c < 7 ? "Jarring Up" : "Jarring Down");
        grid.SetTextMatrix(1, c, headings[c]);
        grid.SetTextMatrix(2, c, headings[c]);
        grid.SetCellBackColorAt(0, c, kGridReadOnlyColor);
        grid.SetCellBackColorAt(1, c, kGridReadOnlyColor);
        grid.SetCellFontBoldAt(0, c, true);
        grid.SetCellFontBoldAt(1, c, true);
        grid.SetColWidth(c, kResultsColumnWidth);
        grid.SetMergeCol(c, true);
        for (int r = 0; r < grid.Rows(); ++r)
            grid.SetCellAlignmentAt(r, c, kGridAlignCenterCenter);
    }
    for (int r = 0; r < grid.Rows(); ++r) {
        grid.SetCellFontBoldAt(r, 0, true);
        grid.SetCellFontBoldAt(r, 7, true);
    }
    grid.SetMergeCells(1);
    for (int r = 0; r < kResultsHeadingRows; ++r)
        grid.SetMergeRow(r, true);
    grid.ClearBlockBorders();
    const int last = grid.Rows() - 1;
    grid.AddBlockBorder({0, 0, last, 6, kJarResultsBorderColor, 1});
    grid.AddBlockBorder({0, 7, last, 13, kJarResultsBorderColor, 1});
    grid.AddBlockBorder({0, 0, 2, 6, kJarResultsBorderColor, 1});
    grid.AddBlockBorder({0, 7, 2, 13, kJarResultsBorderColor, 1});
    grid.SetRedraw(true);
}

std::vector<SurveyStation> JarPlacementModel::CalculationStations() const {
    const bool noSurveys = m_snapshot.m_actualStations.empty() && m_snapshot.m_planStations.empty();
    const std::vector<SurveyStation> chosen =
        ChooseCalculationStations(m_snapshot.m_actualStations, m_snapshot.m_planStations, kJarStandInDepth);
    // The vertical stand-in reaches far below any string; resampling all of
    // it would make millions of stations for nothing, so it is resampled down
    // to one step below the tool depth, which gives the sweep the same
    // vertical well where the string hangs.
    // The courses are 30 ft long in every length unit, and a station stands
    // at the tool depth, so the bottom of the string ends on a station in
    // every unit system.
    const double toolDepth = std::max(0.0, m_snapshot.TndCalcDepth());
    const double step = kJarStationStep / Units::FeetPerLengthUnit(m_snapshot.m_nLengthUnit);
    double end = -9999.25;
    if (noSurveys)
        end = std::min(kJarStandInDepth, (std::floor(toolDepth / step) + 2.0) * step);
    return WellsiteCalculationStations(chosen, m_snapshot.m_nLengthUnit, end, {toolDepth});
}

std::optional<JarImpactResult> JarPlacementModel::CalcJarImpact(double load) const {
    JarImpactInputs inputs;
    inputs.records = BuildJarStringRecords(m_snapshot.DrillStringNumbers(),
                                           Units::InchesPerDiameterUnit(m_snapshot.m_nDiameterUnit),
                                           Units::FeetPerLengthUnit(m_snapshot.m_nLengthUnit));
    inputs.jarRow = m_nJarRow;
    const double inches = Units::InchesPerDiameterUnit(m_snapshot.m_nDiameterUnit);
    inputs.jarStroke = m_nJarRow >= 0 ? m_snapshot.PropertyNumber(m_nJarRow, 10) * inches : 0.0;
    inputs.acceleratorStroke = m_nAcceleratorRow >= 0 ? m_snapshot.PropertyNumber(m_nAcceleratorRow, 6) * inches : 0.0;
    inputs.poundsPerLoadUnit = Units::PoundsPerWeightUnit(m_snapshot.m_nWeightUnit);
    return ::CalcJarImpact(inputs, load);
}

void JarPlacementModel::WriteSweepPoint(JarSweepChartData& chart, int k, int firstCol, double x, double surfaceLoad,
                                        double loadAtJar) {
    const std::optional<JarImpactResult> impact = CalcJarImpact(loadAtJar);
    const double values[4] = {impact ? impact->impactAtJar : kJarMissingValue,
                              impact ? impact->impulseAtJar : kJarMissingValue,
                              impact ? impact->impactAtStuckPoint : kJarMissingValue,
                              impact ? impact->impulseAtStuckPoint : kJarMissingValue};
    const int row = k + kResultsHeadingRows;
    m_resultsGrid.SetTextMatrix(row, firstCol, Fixed2(x == kJarMissingValue ? 0.0 : x));
    m_resultsGrid.SetTextMatrix(row, firstCol + 1, Fixed2(surfaceLoad));
    m_resultsGrid.SetTextMatrix(row, firstCol + 2, Fixed2(loadAtJar));
    for (int i = 0; i < 4; ++i)
        m_resultsGrid.SetTextMatrix(row, firstCol + 3 + i, ResultText(values[i]));
    Track(chart, k, x, values[0], values[1]);
}

void JarPlacementModel::CalcJarringUp() {
    m_jarringUp = JarSweepChartData{};
    double overpull = m_snapshot.Overpull();
    double maximum = 2.0 * overpull;
    if (overpull == 0.0) {
        overpull = kDefaultJarOverpull;
        maximum = kDefaultJarOverpull;
    }
    m_jarringUp.marker = overpull;
    m_jarringUp.largestSurfaceLoad = maximum;
    const int points = m_nSweepPoints;
    const double step = points > 1 ? maximum / (points - 1) : 0.0;
    const std::vector<SurveyStation> stations = CalculationStations();
    const bool hookload = m_snapshot.m_nJarChoice == 1;
    m_resultsGrid.SetRedraw(false);
    for (int k = 0; k < points; ++k) {
        const double surfaceOverpull = k * step;
        const StringForceSweepResult r = m_runner(0.0, surfaceOverpull, stations);
        const double atJar = r[kSweepTransmittedBottomLoad];
        const double x = hookload ? r[kSweepPickUpHookload] + surfaceOverpull : atJar;
        WriteSweepPoint(m_jarringUp, k, 0, x, surfaceOverpull, atJar);
    }
    m_resultsGrid.SetRedraw(true);
}

void JarPlacementModel::CalcJarringDown() {
    m_jarringDown = JarSweepChartData{};
    const bool hookload = m_snapshot.m_nJarChoice == 1;
    const std::string heading = (hookload ? "HKLD @ Fire" : "Set Dn Wt @ Fire") + WeightLabel();
    m_resultsGrid.SetRedraw(false);
    m_resultsGrid.SetTextMatrix(1, 7, heading);
    m_resultsGrid.SetTextMatrix(2, 7, heading);
    const std::vector<SurveyStation> stations = CalculationStations();
    const int points = m_nSweepPoints;
    const double maximum = m_runner(0.0, 0.0, stations)[kSweepSlackOffHookload];
    const double step = points > 1 ? maximum / (points - 1) : 0.0;
    for (int k = 0; k < points; ++k) {
        const double setDown = k * step;
        const StringForceSweepResult r = m_runner(setDown, 0.0, stations);
        const double atJar = r[kSweepTransmittedSetDown];
        const double slackOff = r[kSweepSlackOffHookload];
        const double buckling = r[kSweepHelicalBuckling];
        const double x = hookload ? slackOff - setDown : atJar;
        WriteSweepPoint(m_jarringDown, k, 7, x, setDown, atJar);
        const int row = k + kResultsHeadingRows;
        m_strBucklingText = "Hookload to Hel buckle - " + Fixed2(buckling);
        m_dHelicalBucklingHookload = buckling;
        const bool buckled = buckling > slackOff - setDown;
        for (int c = 7; c <= 13; ++c)
            m_resultsGrid.SetCellBackColorAt(row, c, buckled ? kJarBuckledColor : kJarUnbuckledColor);
        if (hookload)
            m_jarringDown.bandEdge = buckling;
        else if (buckled && m_jarringDown.bandEdge == 0.0)
            m_jarringDown.bandEdge = atJar;
    }
    m_jarringDown.bandOtherEdge = hookload ? 0.0 : m_jarringDown.maxX;
    m_jarringDown.axisStart = hookload ? 0.8 * m_jarringDown.bandEdge : 0.0;
    m_resultsGrid.SetRedraw(true);
}
