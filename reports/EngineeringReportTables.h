#pragma once
// The inputs of a hydraulics or torque-and-drag run as small tables of the
// combined PDF report: well geometry, rheometer dial readings, mud and
// cuttings properties, then either the flow rates and trip speeds with the
// hydraulics parameters, or the friction factors with the torque-and-drag
// parameters. Every text is the input pages' text as it stands.

#include "reports/ReportTableCalls.h"

#include <vector>

class PrintDocument;
class ProjectDocument;

// The tables in print order. Mode 0 is hydraulics, any other mode torque and
// drag. The geometry table carries the caller's page furniture; the dial
// readings, mud and flow-rate (or friction-factor) tables are stacked under
// it without header or footer: the dial readings at 6.0 + 0.5 x (geometry
// rows - 1), the mud table 2.5 below them and the list table 2.5 below that.
// The parameters table starts the next page at 3.0 with the caller's
// furniture. Every grid prints all its rows.
std::vector<ReportTableCall> ReportEngineeringParameterCalls(const ProjectDocument& project,
                                                             const ReportPageFurniture& furniture, int mode);

// Prints the tables. A well geometry too long for one page never pushes the
// stacked tables off the paper: after a geometry table that ran over pages
// they follow its last row (2.25 below it), and when they would not fit
// above the page's break line they start the next page at 3.0.
void WriteReportEngineeringParameters(PrintDocument& document, const ProjectDocument& project,
                                      const ReportPageFurniture& furniture, int mode);
