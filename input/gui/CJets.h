#pragma once
// "Enter Jet Details": the nozzles of a bit or another flow-area component,
// or a fixed flow area. Shows a JetEditor; OK writes the component's record.

#include "input/JetEditor.h"

#include <QDialog>

class GridWidget;
class QCheckBox;
class QLabel;
class QLineEdit;

class CJets : public QDialog {
    Q_OBJECT
public:
    CJets(JetEditor& editor, QWidget* parent = nullptr);

    GridWidget* NozzleGrid() const { return m_nozzleGrid; }
    QCheckBox* FixedTfaCheck() const { return m_fixedTfa; }
    QLineEdit* TfaEdit() const { return m_tfa; }

public slots:
    void OnOK();

private:
    void OnFixedTfa();
    void ShowEditor();

    JetEditor& m_editor;
    GridWidget* m_nozzleGrid = nullptr;
    QCheckBox* m_fixedTfa = nullptr;
    QLineEdit* m_tfa = nullptr;
    QLabel* m_areaUnit = nullptr;
};
