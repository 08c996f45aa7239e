#pragma once
// Which results are current. Every hydraulics, torque-and-drag, BHA sag and
// wellpath magnetics run records a digest of the inputs it read, units and
// options included; results whose run's digest no longer matches the project
// come from an earlier calculation, and the results page, the result views
// and every report section built from their files say so.

#include <cstdint>
#include <string>

class ProjectDocument;

enum class CalculationKind { Hydraulics = 0, TorqueDrag = 1, Sag = 2, Magnetics = 3 };
inline constexpr int kCalculationKindCount = 4;

// The note shown beside results that no longer match their inputs.
inline constexpr const char* kStaleResultsNote = "Results are from an earlier calculation: recalculate";

// A 64-bit digest of what the hydraulics and torque-and-drag runs read of the
// project: the unit codes and options, the drill string with its component
// properties and the pipe classes, the well geometry, the fluids, the survey
// listings and their settings, the engineering parameters, the drilling-data
// grid with "Use Drilling Data", and the records the runs take (pump, surge
// and swab, tortuosity, outer string, managed pressure, air drilling).
// Labels, results grids, chart formats and report settings are not inputs.
std::uint64_t CalculationInputsDigest(const ProjectDocument& doc);
// The digest of what a run of `kind` reads: CalculationInputsDigest for the
// hydraulics and torque and drag; for the BHA sag the drill string, the open
// hole, the mud weight, the WOB, the surveys page's SAG settings and the
// chosen listing; for the wellpath magnetics the drill string, the magnetic
// references, latitude, sensor offset and the chosen listing.
std::uint64_t CalculationInputsDigest(const ProjectDocument& doc, CalculationKind kind);

// Records that a run of `kind` has just completed on the project as it stands.
void RecordCalculationInputs(ProjectDocument& doc, CalculationKind kind);
// Forgets the run of `kind` (its results were deleted).
void ForgetCalculationInputs(ProjectDocument& doc, CalculationKind kind);

// True when a run of `kind` was recorded and the project has changed since.
bool ResultsAreStale(const ProjectDocument& doc, CalculationKind kind);
// True when the results of any kind are stale.
bool AnyResultsAreStale(const ProjectDocument& doc);

// The note a chart or table drawn from the results file at `path` carries:
// kStaleResultsNote while the run that writes the file is stale, otherwise
// (and for a file no recorded run writes) empty.
std::string StaleNoteForResultsFile(const ProjectDocument& doc, const std::string& path);
