#pragma once
// The results charts draw the stored pore and fracture pressure tables as
// limit curves. Their computed columns follow the survey listing and the
// units, which the charts know nothing of: the folder that owns the tables
// installs at start-up the completion the overlay runs before reading them.
// With none installed the tables are read as they stand.

#include <functional>

class ProjectDocument;

using GradientTablesCompletion = std::function<void(ProjectDocument&)>;

// Installs the completion; returns the one installed before.
GradientTablesCompletion SetGradientTablesCompletion(GradientTablesCompletion completion);
// Runs the installed completion, if any.
void CompleteGradientTablesForOverlay(ProjectDocument& doc);
