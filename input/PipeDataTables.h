#pragma once
// The project's pipe wear classes and pipe tensile yield limits as their two
// dialogs edit them, and the pipe length calculator's product.
//
// Wear classes: class k (1..count) is the pair of texts 2(k-1) (name) and
// 2(k-1)+1 (remaining body wall as a percentage of new pipe). Yield limits:
// row r (1..49) of the table holds texts r*5+1..r*5+4: pipe OD, tensile yield
// limit, make-up torque and comments, stored as typed in whatever unit was
// chosen at the time (nothing converts them).

#include "platform/grid/GridModel.h"

#include <array>
#include <string>

using PipeClassTexts = std::array<std::string, 10>;
using YieldLimitTexts = std::array<std::string, 250>;

inline constexpr int kPipeClassSlots = 5;
inline constexpr int kYieldLimitRows = 49;
// Typing adds rows to the yield-limit table only up to this one.
inline constexpr int kMaxTypedYieldLimitRows = 24;

// "New" 100, "Premium Plus" 90, "Premium" 80, "Class 1" 70, "Class 2" 60.
PipeClassTexts DefaultPipeClasses();

// ---- Pipe class editor ----------------------------------------------------------
// Grid of count + 1 rows: column 0 (fixed) the class name, column 1 the percentage.
void LoadPipeClassGrid(GridModel& grid, const PipeClassTexts& classes, int count);
// A percentage that is not a number (or one too large for a double) gets the
// stored one back; a number stays as typed.
void PipeClassAfterEdit(GridModel& grid, const PipeClassTexts& classes, int row, int col);
// OK: rows 1..count into the texts.
void StorePipeClasses(const GridModel& grid, PipeClassTexts& classes, int count);
// Reset (after the user agreed): the defaults into the texts at once, and the
// grid shows them.
void ResetPipeClasses(GridModel& grid, PipeClassTexts& classes);

// ---- Pipe length calculator -------------------------------------------------------
// Joint length times joint count, "%.2f"; an empty text counts as 0, and a
// product too large for a double is shown empty.
std::string PipeTotalLength(const std::string& jointLength, const std::string& jointCount);

// ---- Pipe tensile yield limits -------------------------------------------------------
// Headings by the diameter, weight and torque unit codes, then every table row
// that holds any text, in order, and one blank row for the next pipe while the
// table has room. Returns the index of the grid's last row.
int LoadYieldLimitGrid(GridModel& grid, const YieldLimitTexts& limits, int diameterUnit, int weightUnit,
                       int torqueUnit);
// After a typed cell: yield and torque "%.2f" or emptied (a text that is no
// number, or one too large for a double); a filled last row
// gets a blank row after it (while rowCount is below 24); a row whose pipe OD
// and yield limit were both emptied is removed unless it is the last; the
// rows are renumbered. rowCount is the index of the grid's last row.
void YieldLimitAfterEdit(GridModel& grid, int& rowCount, int row, int col);
// OK: the table emptied, then the grid's rows written from row 1.
void StoreYieldLimits(const GridModel& grid, YieldLimitTexts& limits);
