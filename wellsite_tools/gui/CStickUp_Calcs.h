#pragma once
// "Stick Up Calcs": the stick-up of each key event of a liner run, opened
// from the tally window's Tools > Calculate Stickup. A "BHA" selector and
// seven read-only figures on top (setting depth, BHA length, cone offset,
// corrected KB, tag depth, cross-overs, inner string), the result table
// below (event, "Joint #", stick-up), "OK" and "Cancel", which both just
// close it. Nothing is stored. The figures are those of StickUpModel.

#include "wellsite_tools/StickUpModel.h"

#include <QDialog>

class GridComboEditor;
class GridWidget;
class QLineEdit;
class QPushButton;
class TallySheet;

class CStickUp_Calcs : public QDialog {
    Q_OBJECT
public:
    CStickUp_Calcs(TallySheet& tally, QWidget* parent = nullptr);

    StickUpModel& Model() { return m_model; }
    GridComboEditor* BhaCombo() const { return m_bhaCombo; }
    GridWidget* Grid() const { return m_gridWidget; }
    QLineEdit* SettingDepthEdit() const { return m_settingDepth; }
    QLineEdit* BhaLengthEdit() const { return m_bhaLength; }
    QLineEdit* ConeOffsetEdit() const { return m_coneOffset; }
    QLineEdit* CorrectedKbEdit() const { return m_correctedKb; }
    QLineEdit* TagDepthEdit() const { return m_tagDepth; }
    QLineEdit* CrossOversEdit() const { return m_crossOvers; }
    QLineEdit* InnerStringEdit() const { return m_innerString; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }

    // The selector's choice (its selection changing or its list closing).
    void OnBhaSelected();

private:
    QWidget* BuildFigures();
    void ShowFigures();

    StickUpModel m_model;
    GridComboEditor* m_bhaCombo = nullptr;
    GridWidget* m_gridWidget = nullptr;
    QLineEdit* m_settingDepth = nullptr;
    QLineEdit* m_bhaLength = nullptr;
    QLineEdit* m_coneOffset = nullptr;
    QLineEdit* m_correctedKb = nullptr;
    QLineEdit* m_tagDepth = nullptr;
    QLineEdit* m_crossOvers = nullptr;
    QLineEdit* m_innerString = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};
