#pragma once
// Which results are current. Every hydraulics and torque-and-drag run records
// a digest of the inputs it read, units and options included; results whose
// run's digest no longer matches the project come from an earlier
// calculation, and the results page, the result views and every report
// section built from their files say so.

#include <cstdint>
#include <string>

class ProjectDocument;

enum class CalculationKind { Hydraulics = 0, TorqueDrag = 1 };

// The note shown beside results that no longer match their inputs.
inline constexpr const char* kStaleResultsNote = "Results are from an earlier calculation: recalculate";

// A 64-bit digest of what the runs read of the project: the unit codes and
// options, the drill string with its component properties, the well
// geometry, the fluids, the survey listings and their settings, the
// engineering parameters and the records the runs take (pump, surge and swab,
// tortuosity, outer string, managed pressure, air drilling). Labels, results
// grids, chart formats and report settings are not inputs.
std::uint64_t CalculationInputsDigest(const ProjectDocument& doc);

// Records that a run of `kind` has just completed on the project as it stands.
void RecordCalculationInputs(ProjectDocument& doc, CalculationKind kind);
// Forgets the run of `kind` (its results were deleted).
void ForgetCalculationInputs(ProjectDocument& doc, CalculationKind kind);

// True when a run of `kind` was recorded and the project has changed since.
bool ResultsAreStale(const ProjectDocument& doc, CalculationKind kind);
// True when the results of either kind are stale.
bool AnyResultsAreStale(const ProjectDocument& doc);

// The note a chart or table drawn from the results file at `path` carries:
// kStaleResultsNote while the hydraulics or torque-and-drag run that writes
// the file is stale, otherwise (and for a file neither run writes) empty.
std::string StaleNoteForResultsFile(const ProjectDocument& doc, const std::string& path);
