#pragma once
// The standoff summary: a portrait PDF about the centralisation of a casing
// or liner after a torque-and-drag run with centralisers (the optimisation
// settings, the wellbore and fluid, the number of centralisers of each type,
// the drill string, and the standoff, spacing and forces at every
// centraliser), with the standoff, force and hookload charts when it stands
// alone.

#include "base/TextRows.h"

class PrintDocument;
class ProjectDocument;

// Mode 0: "Standoff Summary.pdf" in the temporary folder, written and opened,
// with three charts. Mode 1: the same pages without charts appended to
// `document`, which then continues landscape on a fresh page. False when the
// summary was not written (no run's results, an old output that cannot be
// deleted, a failed write).
bool WriteStandoffSummary(ProjectDocument& project, int mode, PrintDocument* document);

// The run's centraliser intervals (type, OD, spacing, depth from, depth to,
// restoring force) with "# Cent." counted per interval (depth range over
// spacing, rounded up; "-" without a spacing or a range), then an empty row
// and, when there are types, "Cent Type" / "Total #" and one row per type
// with its total, the first type found in the last row. Every row 7 texts.
TextRows GetCentralizerCountTable(const TextRows& centralizers);
