#pragma once
// "Component Details": one catalogue entry as a vertical list of headings and
// values, with Edit, Apply, OK and Cancel. A view of a ComponentDetailsEditor.

#include <QDialog>

class ComponentDetailsEditor;
class GridWidget;

class CCompEdit : public QDialog {
    Q_OBJECT
public:
    CCompEdit(ComponentDetailsEditor& editor, QWidget* parent = nullptr);

    GridWidget* Grid() const { return m_grid; }

    void OnEditButton();
    void OnApply();
    void OnOK();

private:
    ComponentDetailsEditor& m_editor;
    GridWidget* m_grid = nullptr;
};
