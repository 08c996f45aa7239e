#pragma once
// The headings of the well-control panel's tables (the pressure gradients
// window): the kick-tolerance depths and the well-control inputs and
// results. The well-control table is kept in the project with its heading
// rows, so its headings travel with the numbers under them; a unit change
// converts those numbers (or, with "Keep the numbers", reads them in the
// new unit), so the headings must follow the units in force, never the
// units the table was last saved under. They are written from the units in
// force by every unit command (and so by File > New, the Units menu and the
// project reader), here and nowhere else: the window shows them as stored.

#include <string>

class GridModel;
class ProjectDocument;

// The units the panel's headings name (the document's codes).
struct PanelUnitCodes {
    int mudWeight = 1; // 1 ppg .. 6 kpa/m
    int length = 1;    // 1 ft, 2 US ft, 3 m
    int pressure = 1;  // 1 psi, 2 bar, 3 kPa
    int volume = 1;    // 1 bbls, 2 m^3
};
PanelUnitCodes DocumentPanelUnits(const ProjectDocument& doc);

// Row 0 of the depths table: "MD (ft)", "TVD (ft)", "Inc (deg)", the pore
// and fracture EMWs and "Hydrostatic (psi)" in the codes' units.
void WriteKtDepthHeadings(GridModel& ktDepths, const PanelUnitCodes& units);
// Rows 0, 2 and 4 of the well-control table: "Influx Gradient (psi/ft)" ...
// over the inputs, "MAASP (psi)" ... over the pressures, "Kick Tolerance
// (bbls)" ... over the kick tolerances and the pit gain.
void WriteWellControlHeadings(GridModel& wellControl, const PanelUnitCodes& units);

// The project's stored well-control table with its heading rows written from
// the document's units; its numbers and its shape are left as they are, and
// an empty table stays empty.
void WriteStoredTableHeadings(ProjectDocument& doc);
