#pragma once
// Calculate > BHA Sensitivity Analysis without its window: how the build and
// walk rates of the drill string's BHA answer one input at a time. Each
// parameter row names the input to vary (inclination, dogleg severity, motor
// bend, hole size, top stabiliser size or weight on bit), its start, stop
// and step, the tool face and the fixed values of the other inputs; a
// calculation sweeps every named row through the survey engine and keeps one
// result set per row, shown one at a time, exported as text or a workbook
// report and charted.

#include "engines/surveys/BhaAnalysis.h"
#include "platform/grid/GridModel.h"

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class ProjectDocument;

inline constexpr int kSensitivityColumns = 12;
inline constexpr int kSensitivityMaxLastRow = 9; // nine parameter rows below the headings
inline constexpr unsigned int kSensitivityWhite = 0xFFFFFF;

// The values of one sweep: start + i x step while before stop, then stop
// itself; empty when the step leads away from stop or fits no whole time.
std::vector<double> BuildSweepValues(double start, double stop, double step);
// The sweep of a parameter row: a stop equal to the start is moved one unit
// on, a step leading away from the stop makes the start the stop, a step of
// 0 counts as 1.
std::vector<double> SensitivitySweep(double start, double stop, double step);

// One sweep point of the engine; false with the input problems in
// `messages` (the sweep stops there) or after an error, whose box text goes
// into `errors` (the sweep goes on). It may be called on several threads at
// once, and shows nothing itself: the sweep shows the boxes in value order.
using SensitivityEngine = std::function<bool(const SensitivityInputs& in, SensitivityResults* results,
                                             std::string* messages, std::vector<std::string>* errors)>;

// The survey engine's sensitivity point on the project's drill string.
SensitivityEngine SurveyEngineSensitivityPoint(const ProjectDocument& doc);

// The results of one parameter row: six columns (the varied value, build rate
// rotating, build rate sliding, tool face, walk rate rotating, walk rate
// sliding), entry 0 the heading, then one "%.2f" entry per value.
struct SensitivityResultSet {
    int parameterRow = 0;
    std::array<std::vector<std::string>, 6> columns;
};

class BhaSensitivityAnalysis {
public:
    // The parameter rows from the project's stored table, the results empty.
    explicit BhaSensitivityAnalysis(ProjectDocument& doc);

    GridModel& ParamGrid() { return m_paramGrid; }
    GridModel& ResultsGrid() { return m_resultsGrid; }
    const std::vector<SensitivityResultSet>& ResultSets() const { return m_resultSets; }
    // "Results Row n" per calculated row, and the entry shown (-1 none).
    std::vector<std::string> ResultRowNames() const;
    int SelectedResultRow() const { return m_nSelected; }
    // Shows the set of an entry in the results grid.
    void SelectResultRow(int entry);

    // Replaces the survey engine (tests), called on `threads` threads (0
    // every core): an engine scripted to answer in call order wants 1.
    void SetEngine(SensitivityEngine engine, int threads = 1) {
        m_engine = std::move(engine);
        m_threads = threads;
    }

    // The grey, empty, read-only cell of the input each row varies.
    void ShadeParameterRows();
    // After a finished edit: a non-number outside the name column becomes
    // "0.0"; one blank row kept after the last complete row.
    void OnParamAfterEdit(int row, int col);
    // Backspace and the Delete key delete whole selected rows or empty the
    // selected cells; Ctrl+C copies, Ctrl+V pastes (GridKeys.h codes).
    void OnParamKey(int code);
    // Ctrl+C on the results grid.
    void OnResultsKey(int code);

    // Sweeps every named parameter row. The values of a row are independent
    // points, worked out on every core; their results, boxes and the point
    // that ends a sweep come in value order, the same on any thread count.
    void Calculate();
    // The parameter rows into the project (the close box).
    void StoreToProject();

    // Export: the shown set, or with `allLines` every set, as a text file or
    // (`workbook`) a report workbook; asks for the file.
    void Export(bool allLines, bool workbook);
    // Show Chart: the shown set into the chart data file, the titles into
    // the sensitivity chart record, and the chart of them (the varied value
    // on the Y axis, the rates as series along X); false (after its message)
    // when there is no set or the file cannot be written.
    bool ShowChart();

private:
    bool PrepareChart();
    void ClearResults();
    void ExportText(const std::vector<const SensitivityResultSet*>& sets, const std::string& path, bool ruleAfterEach);
    bool ExportWorkbook(const std::vector<const SensitivityResultSet*>& sets, const std::string& path);
    std::string RateUnit() const;

    ProjectDocument& m_doc;
    GridModel m_paramGrid{2, kSensitivityColumns};
    GridModel m_resultsGrid{2, 6};
    std::vector<SensitivityResultSet> m_resultSets;
    int m_nSelected = -1;
    SensitivityEngine m_engine;
    int m_threads = 0; // threads a sweep's values are spread over: 0 every core
};

// The parameter names, by the index of the input they vary.
inline constexpr std::array<const char*, 6> kSensitivityParameterNames{
    "Inclination", "Dogleg Severity", "Motor Bend", "Hole Size", "Top Stabiliser Size", "WOB"};
