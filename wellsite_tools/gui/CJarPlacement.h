#pragma once
// "Jar Placement": the jar and accelerator found in the project's drill
// string, their data, the drilling data, the jar checklist and the jarring
// results, with the frames of the four jar charts. The window has no inputs
// of its own: JarPlacementModel computes everything when it opens, and the
// window shows its grids and texts, maximised.

#include "wellsite_tools/JarPlacementModel.h"

#include <QDialog>

#include <array>
#include <memory>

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
    CJarPlacement(const ProjectDocument& doc, QWidget* parent = nullptr, JarSweepRunner runner = {});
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
    QAction* PrintReportAction() const { return m_printReport; }
    QAction* PrintResultsAction() const { return m_printResults; }
    QAction* ExitAction() const { return m_exit; }
    QAction* SettingsAction() const { return m_settings; }

private:
    void BuildLayout();
    void ShowModelTexts();

    std::unique_ptr<JarPlacementModel> m_model;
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
