#pragma once
// The jar placement analysis behind its window: reads the project snapshot,
// finds the jar and accelerator in the drill string, fills the Drill String,
// Jar Data, Drilling Data and Jar Checklist grids, and runs the jarring-up and
// jarring-down sweeps into the Jarring Results grid and the two jarring
// charts' data. Everything is computed in Open(); the window only shows the
// grids and texts.
//
// Lengths, weights, pressures and diameters are in the project's display
// units throughout; the sweeps run the torque-and-drag string-force sweep
// through a JarSweepRunner, which tests replace with a scripted one.

#include "engines/surveys/SurveyStation.h"
#include "engines/torque_drag/StringForceSweepResult.h"
#include "engines/wellsite_tools/JarChecklistFormulas.h"
#include "engines/wellsite_tools/JarImpact.h"
#include "platform/grid/GridModel.h"
#include "wellsite_tools/WellsiteSnapshot.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One string-force sweep at the tool depth: the set-down load and the load
// pulled at the bottom, on the given calculation stations.
using JarSweepRunner = std::function<StringForceSweepResult(double setDownLoad, double overpull,
                                                            const std::vector<SurveyStation>& stations)>;

// The runner on the torque-and-drag engine, with the snapshot's string,
// geometry, mud weight, block weight, calculation depth and unit codes, and
// friction factors 0.15 (cased) and 0.25 (open hole). It keeps a copy of
// what it reads, so it may outlive the snapshot it was made from.
JarSweepRunner EngineJarSweepRunner(const WellsiteSnapshot& snapshot);

// Colours of the window's cells (red in the low byte).
inline constexpr std::uint32_t kJarRowColor = 0x00FF00;
inline constexpr std::uint32_t kAcceleratorRowColor = 0x00A5FF;
inline constexpr std::uint32_t kJarCheckPassColor = 0x00FF00;
inline constexpr std::uint32_t kJarCheckFailColor = 0x0000FF;
inline constexpr std::uint32_t kJarBuckledColor = 0x008CFF;
inline constexpr std::uint32_t kJarUnbuckledColor = 0xFFFFFF;
inline constexpr std::uint32_t kJarResultsBorderColor = 0xFF0000;
inline constexpr double kJarMissingValue = -999.25;
// The size check's verdict as the rig crew reads it: a jar whose OD lies
// outside the recommended range for the hole is flagged in their own words.
inline constexpr const char* kJarSizePassText = "OK";
inline constexpr const char* kJarSizeFailText = "OUT OF SPEC";
// A jar within a few feet of the neutral point, where it may fire by itself
// or not at all: the checklist flags it.
inline constexpr const char* kJarNeutralText = "NEUTRAL";
inline constexpr double kJarNoHoleSize = 99999999.0;
inline constexpr double kJarStandInDepth = 99999999.0;
inline constexpr double kJarStationStep = kWellsiteStationStepFeet; // ft
inline constexpr double kJarCasedHoleFriction = 0.15;
inline constexpr double kJarOpenHoleFriction = 0.25;

// The points and ranges of one jarring chart (drawn by the charts).
struct JarSweepChartData {
    std::vector<std::array<double, 2>> impact;  // (firing value, impact at jar); -999.25 where none
    std::vector<std::array<double, 2>> impulse; // (firing value, impulse at jar)
    double maxImpact = 0.0;
    double maxImpulse = 0.0;
    double minX = 0.0;
    double maxX = 0.0;
    double marker = 0.0;      // jarring up: the project's overpull
    double largestSurfaceLoad = 0.0; // jarring up: the last surface overpull of the sweep
    double bandEdge = 0.0;    // jarring down: edge of the buckled band
    double bandOtherEdge = 0.0;
    double axisStart = 0.0;   // jarring down: where the X axis starts
};

// An impulse is a force times a time: the weight label's unit times seconds,
// "(klbs)" -> "(klbs.s)".
std::string JarImpulseLabel(const std::string& weightLabel);

class JarPlacementModel {
public:
    JarPlacementModel(WellsiteSnapshot snapshot, JarSweepRunner runner);

    // The whole analysis in the window's order. False, after the warning
    // "Warning: No jar found in drill string", when the string has no jar:
    // the window then closes. Missing jar or accelerator data are reported in
    // one message and the analysis goes on.
    bool Open();

    // The steps of Open(), each usable on its own after the ones before it.
    void FillDrillStringGrid();
    void FindHoleSize();
    void FillJarDataGrid(); // shows its messages, if any
    void FillDrillingDataGrid();
    void FillJarChecklist();
    void SetUpResultsGrid();
    void CalcJarringUp();
    void CalcJarringDown();
    void ShowJarSizeRanges();
    // The jar settings changed: takes them and recomputes the results grid,
    // the checklist, the jar size ranges and both sweeps (the input grids and
    // the pump open force stay as they are).
    void ApplyJarSettings(const std::vector<std::array<double, 3>>& jarSizes, double safetyFactor1,
                          double safetyFactor2, int jarChoice);

    // Checklist quantities (the grids must be filled).
    double CalcToolPressureDrop() const;
    double CalcNeutralPoint(double wob, double holeDepth) const;
    double CalcBuoyedWeightToHeight(double height, double bitMd) const;
    double CalcWeightBelowJarAir() const;
    double InclinationAtMd(double md) const;
    // Buoyancy factor of steel in the project's mud (1 where that comes out
    // not positive or the unit is unknown).
    double BuoyancyFactor() const;
    // The force that pumping at `flowRate` puts on the jar's mandrel: the bit
    // and tool pressure drops over the mandrel area, in the weight unit.
    double PumpOpenForceAt(double flowRate) const;
    // The impact model on the snapshot's string and the Jar Data strokes.
    std::optional<JarImpactResult> CalcJarImpact(double load) const;
    // The stations the sweeps run on: chosen, then resampled every 30 ft
    // (9.144 m).
    std::vector<SurveyStation> CalculationStations() const;

    const WellsiteSnapshot& Snapshot() const { return m_snapshot; }
    GridModel& DrillStringGrid() { return m_drillStringGrid; }
    GridModel& JarDataGrid() { return m_jarDataGrid; }
    GridModel& DrillingDataGrid() { return m_drillingDataGrid; }
    GridModel& ChecklistGrid() { return m_checklistGrid; }
    GridModel& ResultsGrid() { return m_resultsGrid; }
    const GridModel& DrillStringGrid() const { return m_drillStringGrid; }
    const GridModel& JarDataGrid() const { return m_jarDataGrid; }
    const GridModel& DrillingDataGrid() const { return m_drillingDataGrid; }
    const GridModel& ChecklistGrid() const { return m_checklistGrid; }
    const GridModel& ResultsGrid() const { return m_resultsGrid; }
    const JarSweepChartData& JarringUpChart() const { return m_jarringUp; }
    const JarSweepChartData& JarringDownChart() const { return m_jarringDown; }
    const std::string& BucklingText() const { return m_strBucklingText; }
    const std::array<std::string, 4>& JarSizeRangeTexts() const { return m_jarSizeRangeTexts; }
    int JarRow() const { return m_nJarRow; }
    int AcceleratorRow() const { return m_nAcceleratorRow; }
    double HoleDepth() const { return m_dHoleDepth; }
    // The drilling flow rate behind the Drilling Data text.
    double DrillingFlowRate() const { return m_dFlowRate; }
    // The bit's flow area, sq in; -1 without a bit.
    double BitTfa() const { return m_dBitTfa; }
    double HelicalBucklingHookload() const { return m_dHelicalBucklingHookload; }
    // The neutral point as the checklist computed it.
    double NeutralPoint() const { return m_dNeutralPoint; }

    std::string WeightLabel() const;  // "(klbs)", "(Tons)", "(kdaN)"
    std::string ImpulseLabel() const; // the weight unit times seconds: "(klbs.s)", ...
    std::string LengthLabel() const;  // "(ft)", "(Usft)", "(m)"

private:
    JarWeightInputs WeightInputs() const;
    std::string DiameterLabel() const;
    bool JarSizeCheckPasses() const;
    // One point of a sweep: the firing value, surface load and load at the
    // jar in columns firstCol.. firstCol + 2, impact and impulse after them,
    // and the chart's point.
    void WriteSweepPoint(JarSweepChartData& chart, int k, int firstCol, double x, double surfaceLoad,
                         double loadAtJar);

    WellsiteSnapshot m_snapshot;
    JarSweepRunner m_runner;
    std::string m_strBucklingText;
    double m_dHoleSize = kJarNoHoleSize;
    double m_dHoleDepth = -1.0;
    double m_dBitTfa = -1.0;
    double m_dHelicalBucklingHookload = kJarMissingValue;
    double m_dPumpOpenForce = 0.0;
    double m_dNeutralPoint = 0.0;
    double m_dFlowRate = 0.0;         // the drilling rate behind the Drilling Data text
    double m_dInclinationAtBit = 0.0; // behind the "Inclination at Bit" text
    int m_nJarRow = -1;
    int m_nAcceleratorRow = -1;
    int m_nSweepPoints = 100;
    GridModel m_drillStringGrid{2, 7, 1, 1};
    GridModel m_jarDataGrid{12, 3, 1, 1};
    GridModel m_drillingDataGrid{8, 2, 0, 1};
    GridModel m_checklistGrid{10, 2, 0, 1};
    GridModel m_resultsGrid{103, 14, 0, 0};
    std::array<std::string, 4> m_jarSizeRangeTexts = {
        "14 3/4\" Hole Size or Larger -> 9 1/2\" Jar", "10 5/8\" - 14 3/4\" Hole -> 8\" Jar",
        "7 1/2\" - 10 5/8\" Hole -> 6 3/4\" Jar", "5 1/2\" - 7 1/2\" Hole -> 4 3/4\" Jar"};
    JarSweepChartData m_jarringUp;
    JarSweepChartData m_jarringDown;
};
