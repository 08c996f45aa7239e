#pragma once
// "Interpolate": the results grid of the interpolation rules, where the
// engineer types measured or true vertical depths and reads the wellpath at
// each, and the Export button that writes the table to a text file.

#include <QDialog>

class GridWidget;
class InterpolationRules;
class ProjectDocument;
class QPushButton;

class CInterpolate : public QDialog {
    Q_OBJECT
public:
    CInterpolate(InterpolationRules& rules, QWidget* parent = nullptr);

    GridWidget* ResultsGrid() const { return m_grid; }
    QPushButton* ExportButton() const { return m_export; }

private:
    InterpolationRules& m_rules;
    GridWidget* m_grid = nullptr;
    QPushButton* m_export = nullptr;
};

// Tools > Interpolate.
void RunInterpolate(ProjectDocument& doc, QWidget* parent);
