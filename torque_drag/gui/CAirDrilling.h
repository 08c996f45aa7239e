#pragma once
// "Air Drilling": the air-drilling option of the torque-and-drag model and
// the standpipe pressure it uses, in the project's pressure unit. Apply
// writes both and marks the project changed; Cancel writes nothing.

#include <QDialog>

class ProjectDocument;
class QCheckBox;
class QLabel;
class QLineEdit;

class CAirDrilling : public QDialog {
    Q_OBJECT
public:
    explicit CAirDrilling(ProjectDocument& doc, QWidget* parent = nullptr);

    QLineEdit* PressureEdit() const { return m_pressure; }
    QCheckBox* EnabledCheck() const { return m_enabled; }
    QLabel* UnitLabel() const { return m_unit; }

public slots:
    void OnApply();

private:
    ProjectDocument& m_doc;
    QLineEdit* m_pressure = nullptr;
    QCheckBox* m_enabled = nullptr;
    QLabel* m_unit = nullptr;
};
