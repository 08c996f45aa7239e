#pragma once
// "Buckling Analyser": over how much of the string, and by how much, the
// rotating and the slack-off or sliding loads of the chart's tension results
// file lie beyond the helical and sinusoidal buckling limits. One small grid;
// Ctrl+C copies its selection.

#include "charts/BuckleAnalysisTable.h"
#include "platform/grid/GridModel.h"

#include <QDialog>

#include <string>

class GridWidget;

class CBuckleAnalysis : public QDialog {
    Q_OBJECT
public:
    // Reads the file at once.
    CBuckleAnalysis(const std::string& resultsFile, const BuckleAnalysisInputs& inputs, QWidget* parent = nullptr);

    void OnGridKeyPress(int charCode);

    GridModel& Grid() { return m_gridModel; }
    GridWidget* GridView() const { return m_grid; }

private:
    GridModel m_gridModel;
    GridWidget* m_grid = nullptr;
};
