#pragma once
// What the "BHA Analysis and SAG Results" window shows and does, without the
// window: the results table as a grid, the two charts of the last case (the
// deflected shape of the BHA and its slope, the survey sensor marked), the
// critical rotary speeds of the last case, and the table's export to a text
// file or a workbook.

#include "platform/chart/ChartSettings.h"
#include "survey_analysis/SagFiles.h"

#include <string>
#include <vector>

class GridModel;

// Points of the graph the charts draw (the graph's 101st point is not drawn).
inline constexpr int kSagChartPoints = 100;

// 50 columns, one fixed row and column; the columns past the table's last are
// hidden. A row whose column 1 is empty stays blank but keeps its place.
void FillSagResultsGrid(const SagResultTables& tables, GridModel& grid);

// "BHA Deflected Shape": deflection from the hole's centre (inches, or mm for
// the diameter unit 2) against the distance from the bit; "BHA Slope": the
// slope in degrees (its series named "Slope", so the two legends tell the
// charts apart). The sensor's point is marked when its index is not 0.
ChartSettings SagDeflectedShapeChart(const SagResultTables& tables, int lengthUnit, int diameterUnit);
ChartSettings SagSlopeChart(const SagResultTables& tables, int lengthUnit);

// The numbers of the last grid row under the shown headings that hold "Crit
// RPM", in column order (empty cells left out); empty when there is none.
std::vector<double> ReadCriticalRpms(const GridModel& grid);


// File > Export: asks for the file in `folder` and writes the text file
// ("Results", 84 "-", every cell of the 50 columns followed by two TABs) or
// the workbook (ExportAnalysisGridWorkbook), by the filter entry chosen.
// Nothing happens on Cancel.
void ExportSagResults(const GridModel& grid, const std::string& folder);
