#pragma once
// "Packer Setting Analysis": the setting weight and the packer's distance
// above the bottom of the string (kept in the project), the string depth,
// the state of the string the results are of, the results per friction pair
// after "Calculate", and the well schematic.

#include "wellsite_tools/PackerSettingModel.h"

#include <QDialog>

class ChartWidget;
class GridWidget;
class ProjectDocument;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CPackerSetting : public QDialog {
    Q_OBJECT
public:
    CPackerSetting(ProjectDocument& doc, QWidget* parent = nullptr, PackerSweepRunner runner = {});
    ~CPackerSetting() override;

    PackerSettingModel& Model() { return m_model; }
    ChartWidget* Chart() const { return m_chart; }
    GridWidget* ResultsGrid() const { return m_results; }
    QLineEdit* SettingWeightEdit() const { return m_settingWeight; }
    QLineEdit* DistanceEdit() const { return m_distance; }
    QLineEdit* StringDepthEdit() const { return m_stringDepth; }
    QLabel* SettingWeightCaption() const { return m_settingWeightCaption; }
    QLabel* DistanceCaption() const { return m_distanceCaption; }
    QLabel* StringDepthCaption() const { return m_stringDepthCaption; }
    QPushButton* CalculateButton() const { return m_calculate; }
    QPushButton* CloseButton() const { return m_close; }
    QComboBox* StringStateCombo() const { return m_stringState; }
    QLabel* ResultsNote() const { return m_note; }

private:
    void BuildLayout();
    void OnEdit(QLineEdit* edit, bool weight, const QString& typed);
    void FitResults();
    void ShowResults();

    ProjectDocument& m_doc;
    PackerSettingModel m_model;
    ChartWidget* m_chart = nullptr;
    GridWidget* m_results = nullptr;
    QLineEdit* m_settingWeight = nullptr;
    QLineEdit* m_distance = nullptr;
    QLineEdit* m_stringDepth = nullptr;
    QLabel* m_settingWeightCaption = nullptr;
    QLabel* m_distanceCaption = nullptr;
    QLabel* m_stringDepthCaption = nullptr;
    QPushButton* m_calculate = nullptr;
    QPushButton* m_close = nullptr;
    QComboBox* m_stringState = nullptr;
    QLabel* m_note = nullptr;
};
