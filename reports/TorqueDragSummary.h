#pragma once
// The torque-and-drag summary: a portrait PDF of what an engineer checks
// after a torque-and-drag run (project, model options, tortuosity, wellbore,
// drilling, tripping, surface and fluid inputs, the weights on bit at which
// the string buckles while rotating, one row per operation and friction
// factor set, the drill string), with the hookload and torque charts when it
// stands alone. It prints what the last run left and computes nothing.

#include <string>
#include <vector>

class PrintDocument;
class ProjectDocument;

// Mode 0: "Tnd Summary.pdf" in the temporary folder, written and opened,
// with the two charts. Mode 1: the same pages without charts appended to
// `document`, which then continues landscape on a fresh page. False when
// the summary was not written (no run's results, an old output that cannot
// be deleted, a failed write).
bool WriteTorqueDragSummary(ProjectDocument& project, int mode, PrintDocument* document);

// The results files a torque-and-drag run writes that prove a run took
// place (wraps, stretch, side forces, torque, hookloads on and off bottom).
std::vector<std::string> TorqueDragRunFiles(const ProjectDocument& project);
