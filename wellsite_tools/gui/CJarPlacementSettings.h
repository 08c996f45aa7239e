#pragma once
// "Jar Placement Settings": the jar-size table, the neutral point chart's
// two safety factors and the jarring charts' X axis choice. Apply stores
// them in the project and closes; Close closes without storing.

#include "wellsite_tools/JarPlacementSettingsForm.h"

#include <QDialog>

class GridWidget;
class ProjectDocument;
class QCheckBox;
class QLineEdit;
class QPushButton;

class CJarPlacementSettings : public QDialog {
    Q_OBJECT
public:
    CJarPlacementSettings(ProjectDocument& doc, QWidget* parent = nullptr);
    ~CJarPlacementSettings() override;

    JarPlacementSettingsForm& Form() { return m_form; }
    GridWidget* JarSizeGrid() const { return m_grid; }
    QLineEdit* SafetyFactor1Edit() const { return m_safetyFactor1; }
    QLineEdit* SafetyFactor2Edit() const { return m_safetyFactor2; }
    QCheckBox* HookloadAxisCheck() const { return m_hookloadAxis; }
    QPushButton* ApplyButton() const { return m_apply; }
    QPushButton* CloseButton() const { return m_close; }

private:
    void OnSafetyFactorChange(int edit, QLineEdit* field, const QString& typed);
    void OnApply();

    ProjectDocument& m_doc;
    JarPlacementSettingsForm m_form;
    GridWidget* m_grid = nullptr;
    QLineEdit* m_safetyFactor1 = nullptr;
    QLineEdit* m_safetyFactor2 = nullptr;
    QCheckBox* m_hookloadAxis = nullptr;
    QPushButton* m_apply = nullptr;
    QPushButton* m_close = nullptr;
};
