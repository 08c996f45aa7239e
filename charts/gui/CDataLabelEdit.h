#pragma once
// "Edit data labels": the chart's free labels in a grid (X, Y in the chart's
// own coordinates, text), their look (shown, bold, italic, tether lines, size,
// colour). OK stores the rows whose three cells are filled; Cancel changes
// nothing. The rules are charts/DataLabels.

#include "charts/DataLabels.h"
#include "platform/grid/GridModel.h"

#include <QDialog>

class CColourPicker;
class GridWidget;
class QCheckBox;
class QLineEdit;

class CDataLabelEdit : public QDialog {
    Q_OBJECT
public:
    CDataLabelEdit(ChartFormat& record, int xSign, int ySign, QWidget* parent = nullptr);
    ~CDataLabelEdit() override;

    GridModel& Grid() { return m_gridModel; }
    GridWidget* GridView() const { return m_grid; }
    QCheckBox* ShowOnChart() const { return m_shown; }
    QCheckBox* BoldLabels() const { return m_bold; }
    QCheckBox* ItalicLabels() const { return m_italic; }
    QCheckBox* TetherLines() const { return m_tether; }
    QLineEdit* LabelSize() const { return m_size; }
    CColourPicker* ColourButton() const { return m_colour; }

    void OnOK();

private:
    ChartFormat& m_record;
    int m_nXSign;
    int m_nYSign;
    DataLabelGroups m_kept; // the groups as they were when the editor opened
    GridModel m_gridModel;
    GridWidget* m_grid = nullptr;
    QCheckBox* m_shown = nullptr;
    QCheckBox* m_bold = nullptr;
    QCheckBox* m_italic = nullptr;
    QCheckBox* m_tether = nullptr;
    QLineEdit* m_size = nullptr;
    CColourPicker* m_colour = nullptr;
};
