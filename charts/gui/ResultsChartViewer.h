#pragma once
// Runs the results chart window for the results-chart builders: the window
// is handed the record, the file, the availability switches, the project's
// default colours and styles and the overlay sources, and shown modally.

#include "charts/ResultsChartBuilder.h"

class CChartResults2;

// Sets the window's members from what the builder gathered.
void HandResultsChartInputs(CChartResults2& window, const ResultsChartWindowInputs& inputs);

// Makes BuildResultsChart and BuildHoleCleaningChart show the chart window.
void InstallResultsChartViewer();
