#pragma once
// Pore and fracture pressure tables as the pressure-gradients window keeps
// them: rows of texts, row 0 empty, from row 1 cell 1 the MD, cell 2 the TVD,
// cell 3 the pressure, cell 4 the EMW (cell 5 of the pore table "YES" for a
// permeable zone). A table taken from a grid ends with its blank row, and the
// last row is never a bracket end.

#include "engines/casing/LoadProfileWork.h"
#include "engines/hydraulics/PressurePrognosis.h"
#include "platform/grid/GridCellText.h"

// The EMW of the table at an MD, linear in MD between rows and from 0 at
// depth 0 above the first row; depthOffset is added to every table depth.
// -999.25 below the last row but one, for an empty table, or for a bracket
// of zero height. *startRow is where the search starts and is left past the
// bracket found, so a caller stepping down the well passes it on.
double InterpolateGradientAtMd(const GridStringTable& table, double depthOffset, int* startRow, double md);

// Whether a table is read by TVD: one typed by TVD (a pore or fracture
// prognosis comes by TVD) whose every row with a value carries its TVD. A
// table typed by MD, or one with a row without a TVD, is read by MD: along
// a horizontal or dropping stretch many MDs share a TVD and only the MD
// tells them apart.
bool GradientTableReadByTvd(const GridStringTable& table, bool typedByTvd);

// The EMW of the table at a depth given by its MD and TVD (the table's
// units): by TVD or by MD as GradientTableReadByTvd decides, as the
// prognosis reads it (engines/hydraulics/PressurePrognosis.h): a table
// typed by MD in MD order, never in the order of its computed TVDs. At a
// step (a depth typed twice), the side asked for; `kind` tells which side
// errs safe; a depth within `depthTolerance` (5 mm in the table's length
// unit, DepthTolerance) of a row is at it.
double InterpolateGradientAt(const GridStringTable& table, bool typedByTvd, double md, double tvd, PrognosisKind kind,
                             double depthTolerance, PrognosisSide side = PrognosisSide::Safe);

// Where a chart draws a table on the MD axis: a table read by TVD with a
// row below the well (a TVD and no MD) has its curve carried on to TD, with
// the EMW the table gives at TD's TVD (the table's unit). -999.25 for any
// other table, where the rows' own MDs end the curve.
double GradientAtTdOnMdAxis(const GridStringTable& table, bool typedByTvd, double tdTvd, double depthTolerance);

// Pore and fracture EMW (ppg) from the two tables at the MD (ft) and their
// pressures 0.052 x EMW x TVD (psi, TVD in ft). The tables hold depths and
// EMWs in the engineer's units: feetPerDepth and ppgPerEmw convert them.
// Tables typed by TVD are read at the TVD (GradientTableReadByTvd).
// A depth the tables do not reach keeps the -999.25 marker as its EMW. A
// shoe, or a depth of the open hole below it, asks PrognosisSide::OpenHole.
PoreFracturePressures PorePressuresAt(const GridStringTable& poreTable, const GridStringTable& fracTable, double md,
                                      double tvd, double feetPerDepth = 1.0, double ppgPerEmw = 1.0,
                                      bool typedByTvd = false, PrognosisSide side = PrognosisSide::Safe);
