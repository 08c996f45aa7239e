#pragma once
// The chart commands of the Hydraulics Results and TAD Results menus. Each
// shows one results file as a chart drawn from the chart record kept for it:
// it titles the chart with the project's name and description and the inputs
// the results belong to, writes the chart type, the axis titles and flags it
// owns into the record (the user's ranges, colours, styles, overlays and
// labels stay from one opening to the next), and runs the results-chart
// builder. Snapshot charts tell the chart window, while it is open, that the
// string components are drawn as lines; the fatigue chart asks its data
// table to mark the stress columns against their limit.

#include <span>
#include <string>

class ProjectDocument;

// Each command with its menu id, chart slot, chart type (-1: not written)
// and the members holding its results file and its picture file.
struct ResultsChartCommand {
    const char* handler;
    int commandId;
    int slot;
    int chartType;
    std::string ProjectDocument::*resultsFile;
    std::string ProjectDocument::*imageFile;
};
std::span<const ResultsChartCommand> ResultsChartCommands();
// The command of `commandId`, or null.
const ResultsChartCommand* FindResultsChartCommand(int commandId);

// The title after the title prefix, the first build's where it differs.
std::string ResultsChartTitle(const ProjectDocument& doc, int commandId, bool firstBuild);

// Runs the chart command `commandId`. False for an id that is no chart
// command; casing wear that was not calculated is told and shows nothing.
bool RunResultsChartCommand(ProjectDocument& doc, int commandId);

// Hydraulics Results > Hole Cleaning Charts: annular velocity, CCI and
// cuttings profiles of the last hydraulics run.
inline constexpr int kAnnularVelocityChartCommand = 32906;
inline constexpr int kCciChartCommand = 32907;
inline constexpr int kCuttingsChartCommand = 32908;
bool RunHoleCleaningChartCommand(ProjectDocument& doc, int commandId);
