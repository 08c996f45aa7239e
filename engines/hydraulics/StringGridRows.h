#pragma once
// What a row of the first page's drill-string and well-geometry grids, and
// of the cementing page's inner-string grid, needs to be read as a string
// component, a hole section or an inner-string section. Every reader of
// those grids (the cementing page's capacity tables, cement volumes and
// displacement, the cement job, its schematic, the records other subsystems
// read) asks these, so the string a table shows is the string the job pumps
// down.

#include <string>

class GridModel;

// Drill-string grid columns these rules read.
inline constexpr int kStringRowsOd = 2;
inline constexpr int kStringRowsId = 3;
inline constexpr int kStringRowsWeight = 6;
inline constexpr int kStringRowsLength = 8;
// Well-geometry grid columns and the two section types without a wall.
inline constexpr int kGeometryRowsType = 1;
inline constexpr int kGeometryRowsMd = 2;
inline constexpr int kGeometryRowsId = 4;
inline constexpr int kGeometryRowsAirGap = 3;
inline constexpr int kGeometryRowsOpenWater = 4;

// A component of any kind: its body's OD and ID, its unit weight and its
// length. Tool-joint sizes are no kind's need: a casing, a liner, a collar
// or a bit has none, and pipe typed without them is read by its body alone.
bool StringRowHoldsComponent(const GridModel& drillString, int row);

// A hole section: its type and MD, and its ID unless the type is "Air Gap"
// or "Open Water", which have no wall (the page keeps their ID empty).
bool GeometryRowHoldsSection(const GridModel& wellGeometry, int row);

// Inner-string grid columns.
inline constexpr int kInnerRowsDescription = 1;
inline constexpr int kInnerRowsOd = 2;
inline constexpr int kInnerRowsId = 3;
inline constexpr int kInnerRowsLength = 4;

// An inner-string section: its OD, ID and length, the three the job pumps
// down (the description names it, the capacities are worked from them).
bool InnerStringRowHoldsSection(const GridModel& innerString, int row);
// What a row typed in part lacks to be a section ("ID", "ID or length",
// "OD, ID or length" for a description alone); empty for a section and for
// a row with nothing typed in its description, OD, ID or length.
std::string InnerStringRowMissing(const GridModel& innerString, int row);
// The first row typed in part (InnerStringRowMissing not empty), 0 when
// none: such a row is no section, and a string read without it is not the
// string in the hole.
int InnerStringHalfTypedRow(const GridModel& innerString);

// The last row of each grid its readers take (GridLastEntryRow): the last
// data row, or the one above it when the last is the blank entry row.
int StringLastEntryRow(const GridModel& drillString);
int GeometryLastEntryRow(const GridModel& wellGeometry);
