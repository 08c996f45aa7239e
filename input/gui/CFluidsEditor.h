#pragma once
// "Fluids Library": the fluids library in a grid with the rheology chart of
// the selected fluid under it. Shows a FluidsEditor; it closes as accepted
// when a fluid is picked or the library is to be reset.

#include "input/FluidsEditor.h"

#include <QDialog>

class ChartWidget;
class GridWidget;
class QCloseEvent;

class CFluidsEditor : public QDialog {
    Q_OBJECT
public:
    CFluidsEditor(FluidsEditor& editor, QWidget* parent = nullptr);

    GridWidget* LibraryGrid() const { return m_grid; }
    ChartWidget* Chart() const { return m_chart; }

    void OnAddNew();
    void OnEdit();
    void OnApply();
    void OnDelete();
    void OnResetToDefault();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override; // Escape is the close command

private:
    void DrawRheologyChart();
    void ShowGrid();

    FluidsEditor& m_editor;
    GridWidget* m_grid = nullptr;
    ChartWidget* m_chart = nullptr;
    bool m_bClosing = false;
};
