#pragma once
// Casing setting depths proposed from the pore and fracture tables of the
// pressure gradients window.
//
// Each open-hole section needs a mud weight of at least the highest pore EMW
// it exposes plus the trip margin, and that mud weight must stay below the
// fracture EMW less the kick tolerance everywhere in the section; where it no
// longer does, a shoe is set. Bottom up walks from the deepest pore entry up
// to the mudline (water depth plus air gap below the rig floor; the surface
// onshore), top down from where the formation starts (the mudline, or the
// tables' first rows where both start below the rig floor) to the deepest
// entry of either table, each section carrying the mud its open hole needs.
// Bottom up, each section's top is searched for over the whole fracture
// curve above its bottom, so no section's mud passes the fracture EMW less
// the kick tolerance anywhere in its open hole; where the hole just above a
// bottom cannot hold the mud the hole above needs, the walk stops and says
// so. No shoe is set in the sea or the air gap. Where the two curves cross no
// mud weight drills past that depth: neither way proposes seats, and
// m_strCasingSeatNote says where, as both ways say why when the tables hold
// nothing to drill.
// Both ways walk the prognosis as every window reads it (WindowPrognosis):
// a table typed by TVD at the TVD of each depth, its rows below TD's TVD
// counting, down to TD (the listing's deepest MD); where a table stops
// above TD the note says so.
//
// The table helpers read the grids' texts (column 4 the EMW, column 1 or 2
// the depth) and return kGradientMissing where they find nothing.

#include "hydraulics/PressureGradsState.h"

class GridModel;

inline constexpr int kSearchUp = 0;
inline constexpr int kSearchDown = 1;

// The result column interpolated where the search column plus `offset`
// reaches `target`. Upward: brackets (r - 1, r) from *row up to row 2, *row
// set to r - 1. Downward: from *row, row 1 bracketed by the surface (0, 0),
// then (r - 1, r), *row set past the bracket and clamped to the last row.
// Equal bracket values, a heading-only grid or no bracket give kGradientMissing.
double InterpolateInTable(const GridModel& grid, int resultCol, int searchCol, double offset, int* row, int direction,
                          double target);
// The largest number of a column over rows first..*lastRow (clamped to the
// table); the shallowest of equal maxima wins and *lastRow becomes its row - 1.
double MaxInColumn(const GridModel& grid, int firstRow, int* lastRow, int col);
// A staircase corner at a depth of the chart's depth kind, converted on the
// prognosis's path (the window's listing; a vertical hole without one).
CasingSeatPoint MakeCasingSeatPoint(const PressureGradsState& state, const PrognosisPath& path, double depth,
                                    double emw);

// Column headings of the casing seat grid in the project's units.
void WriteCasingSeatHeadings(GridModel& grid, const GradientUnits& units);
// Refills m_casingSeats and m_casingSeatGrid from the tables, the margins
// and the analysis type. False, with both left as they were, when either
// table has no row holding both an MD and a pressure.
bool CalcCasingSeats(PressureGradsState& state);
