/*
 * Fills a grid once, at construction, with the table that ReadBuckleAnalysis makes from the
 * results file. The model belongs to the dialog and the widget shows it; a copy key in the widget
 * comes back to OnGridKeyPress, which copies from the model.
 */
#include "charts/gui/CBuckleAnalysis.h"

#include "platform/grid/GridClipboard.h"
#include "platform/grid/GridKeys.h"
#include "platform/grid/gui/GridWidget.h"

#include <QVBoxLayout>

CBuckleAnalysis::CBuckleAnalysis(const std::string& resultsFile, const BuckleAnalysisInputs& inputs, QWidget* parent)
    : QDialog(parent), m_gridModel(7, 3) {
    setWindowTitle(QStringLiteral("Buckling Analyser"));
    const TextRows table = ReadBuckleAnalysis(resultsFile, inputs);
    // The first row sets the width for the whole table; an empty table keeps three columns of
    // blank cells.
    const int columns = table.empty() ? 3 : static_cast<int>(table[0].size());
    m_gridModel.SetCols(columns);
    for (int r = 0; r < static_cast<int>(table.size()); ++r)
        for (int c = 0; c < columns; ++c)
            m_gridModel.SetTextMatrix(r, c, TextRowsCell(table, r, c));
    for (int r = 0; r < m_gridModel.Rows(); ++r)
        for (int c = 1; c < columns; ++c)
            m_gridModel.SetCellAlignmentAt(r, c, kGridAlignCenterCenter);

    m_grid = new GridWidget(&m_gridModel, this);
    m_grid->setObjectName(QStringLiteral("grid"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid);
    // Widths are fitted after the cells are filled, since they depend on the text.
    m_gridModel.AutoSize(0, columns - 1);
    connect(m_grid, &GridWidget::keyPress, this, [this](int charCode) { OnGridKeyPress(charCode); });
    resize(1070, 300);
}

void CBuckleAnalysis::OnGridKeyPress(int charCode) {
    if (charCode == kGridCharCopy)
        GridCopySelection(m_gridModel);
}
