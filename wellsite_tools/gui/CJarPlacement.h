#pragma once
// "Jar Placement": the jar and accelerator found in the project's drill
// string, their data, the drilling data, the jar checklist and the jarring
// results, with the four jar charts. The window has no inputs of its own:
// JarPlacementModel computes everything when it opens, and the window shows
// its grids, texts and charts, maximised. File prints the report and writes
// the results as text; Settings edits the jar settings of the project and
// recomputes.

#include "wellsite_tools/JarPlacementModel.h"

#include <QDialog>

#include <array>
#include <memory>

class ChartWidget;
class GridWidget;
class ProjectDocument;
class QAction;
class QGroupBox;
class QLabel;

class CJarPlacement : public QDialog {
    Q_OBJECT
public:
    // Takes the project snapshot and runs the analysis; without a jar the
    // window has shown its warning and Analysed() is false: do not run it.
    CJarPlacement(ProjectDocument& doc, QWidget* parent = nullptr, JarSweepRunner runner = {});
    ~CJarPlacement() override;

    bool Analysed() const { return m_bAnalysed; }
    JarPlacementModel& Model() { return *m_model; }

    GridWidget* DrillStringGrid() const { return m_grids[0]; }
    GridWidget* JarDataGrid() const { return m_grids[1]; }
    GridWidget* DrillingDataGrid() const { return m_grids[2]; }
    GridWidget* ChecklistGrid() const { return m_grids[3]; }
    GridWidget* ResultsGrid() const { return m_grids[4]; }
    QLabel* BucklingLabel() const { return m_bucklingLabel; }
    const std::array<QLabel*, 4>& JarSizeRangeLabels() const { return m_rangeLabels; }
    const std::array<QGroupBox*, 4>& ChartFrames() const { return m_chartFrames; }
    // Pump open force, neutral point, jarring up, jarring down.
    const std::array<ChartWidget*, 4>& Charts() const { return m_charts; }
    QAction* PrintReportAction() const { return m_printReport; }
    QAction* PrintResultsAction() const { return m_printResults; }
    QAction* ExitAction() const { return m_exit; }
    QAction* SettingsAction() const { return m_settings; }

    // While the layout is locked (as the window opens) a resize moves
    // nothing; unlocking lays the window out at its size.
    void SetLayoutLocked(bool locked);
    bool LayoutLocked() const { return m_bLayoutLocked; }

    void OnPrintReport();
    void OnPrintResultsToText();
    void OnJarPlacementSettings();

private:
    void BuildLayout();
    void ShowModelTexts();
    void BuildCharts(bool pumpOpenForce);

    ProjectDocument& m_doc;
    std::unique_ptr<JarPlacementModel> m_model;
    bool m_bLayoutLocked = true;
    std::array<ChartWidget*, 4> m_charts{};
    bool m_bAnalysed = false;
    std::array<GridWidget*, 5> m_grids{};
    QLabel* m_bucklingLabel = nullptr;
    std::array<QLabel*, 4> m_rangeLabels{};
    std::array<QGroupBox*, 4> m_chartFrames{};
    QAction* m_printReport = nullptr;
    QAction* m_printResults = nullptr;
    QAction* m_exit = nullptr;
    QAction* m_settings = nullptr;
};
