#pragma once
// The nine tables of a cement job that both cementing reports print (the PDF
// and the workbook lay the same texts out differently): the job's inputs from
// the first page and the cementing page, and the cementing page's volume
// tables, as the user sees them, with their headings reworked for print.
// Nothing here is computed from the simulation.
//
// Unit texts in the headings follow the main window's unit codes: length
// "ft", "UsFt" or "m"; volume "bbl" or "m^3"; flow "gpm", "lpm", "m3/min" or
// "SCFM"; pressure "psi", "bar" or "Kpa". The MPD back pressure prints as
// the MPD window holds it, in the pressure unit.

#include "base/TextRows.h"

#include <array>
#include <cstddef>

class GridModel;
class ProjectDocument;
class VolumeTable;

// A table's heading in the reports and how many of its first rows are header rows.
struct CementingReportTable {
    const char* heading;
    int headerRows;
};

inline constexpr std::size_t kCementingReportTableCount = 9;
inline constexpr std::array<CementingReportTable, kCementingReportTableCount> kCementingReportTables{{
    {"Casing String", 1},
    {"Casing String Volumes", 3},
    {"Well Geometry", 1},
    {"Well Volumes", 1},
    {"Cementing Parameters", 2},
    {"Circulation Times", 1},
    {"Cementing Volumes", 1},
    {"Pumping Schedule", 1},
    {"Inner String", 1},
}};
// The entry of the inner string, which the workbook prints only for a job
// cemented with one.
inline constexpr std::size_t kCementingInnerStringTable = 8;

using CementingReportTableTexts = std::array<TextRows, kCementingReportTableCount>;

// Every row of the grid from row 0 (the headings) to the last, each with the
// texts of all its columns.
TextRows ReadGridTable(const GridModel& grid);
// The same of one of the cementing page's volume tables.
TextRows ReadGridTable(const VolumeTable& table);

// Fills the nine tables in the order of kCementingReportTables, replacing
// what they held:
//   - "Casing String": the string's number, description, OD, ID, TJ OD,
//     TJ ID, weight, length and total length ("#" heads the numbers), rows
//     with a description and a length only;
//   - "Casing String Volumes": the group titles alone in row 0, short column
//     headings and a row of their units, the components with a description
//     and the totals;
//   - "Well Geometry": number, type (a type number 0 to 5 as its name), MD,
//     TVD, OD, ID, the sections with a type and an MD;
//   - "Well Volumes": the headings, the sections with a description and the
//     totals;
//   - "Cementing Parameters": headings, units and the values of the page's
//     fields, with the float depth (string depth less the shoe-to-float
//     distance) and, only when it is above 0, the MPD back pressure;
//   - the circulation times, cement volumes, pumping schedule and inner
//     string as the page holds them, headings included.
void GatherReportTables(const ProjectDocument& doc, CementingReportTableTexts& tables);
