#pragma once
// The "Engineering Parameters" page: the hydraulics and torque-and-drag
// settings, the flow-rate, tripping-speed and friction-factor lists, the
// calculation-depth buttons, the hydraulics results at one depth and flow
// rate, and the driller's hookload and torque tables. The page only shows
// the document's engineering page and hands every user action to its core
// rules.

#include "input/EngineeringPageRules.h"
#include "input/gui/MainPageContext.h"

#include <QWidget>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

class GridWidget;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The hydraulics commands the results area runs: the main window hands them
// to the page, which sits below the hydraulics folder.
struct HydraulicsResultsCommands {
    // An entry of the results flow-rate box chosen.
    std::function<void(int index)> chooseFlowRate;
    // The depth spin moved to a position; false when the depth stays.
    std::function<bool(int position)> moveDepth;
};

class CMainDlg_Tab3 : public QWidget, public IMainPageRefresh {
    Q_OBJECT
public:
    explicit CMainDlg_Tab3(ProjectDocument& doc, QWidget* parent = nullptr);

    // Shows the document's texts, choices, checks and enabled states again.
    void RefreshFromDocument();
    void RefreshOnShow() override { RefreshFromDocument(); }

    QLineEdit* FieldEdit(EngineeringField field) const { return m_fieldEdits.at(field); }
    QCheckBox* Check(EngineeringCheck check) const { return m_checks.at(check); }
    QComboBox* ChoiceCombo(EngineeringChoice choice) const { return m_choices.at(choice); }
    GridWidget* SensitivityGridWidget(SensitivityGrid which) const { return m_sensitivityGrids.at(which); }
    GridWidget* HookloadGrid() const { return m_hookloadGrid; }
    GridWidget* TorqueGrid() const { return m_torqueGrid; }
    QPushButton* Button(const QString& text) const;
    QComboBox* ResultFlowRateCombo() const { return m_resultFlowRateCombo; }
    QLineEdit* ResultDepthEdit() const { return m_resultDepthEdit; }
    QSpinBox* DepthSpin() const { return m_depthSpin; }
    // The notes over the hydraulics results and the driller's tables while
    // they come from an earlier calculation than the project now describes.
    QLabel* HydraulicsStaleNote() const { return m_hydraulicsStale; }
    QLabel* TorqueDragStaleNote() const { return m_torqueDragStale; }
    QLabel* DrillersFlowNote() const { return m_drillersFlowNote; }
    void SetHydraulicsResultsCommands(HydraulicsResultsCommands commands) { m_resultsCommands = std::move(commands); }
    // The label that carries a unit, by the text it shows for oilfield units.
    QLabel* UnitLabel(const char* name) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* AddField(EngineeringField field, const QString& tooltip);
    QCheckBox* AddCheck(EngineeringCheck check, const QString& text, const QString& tooltip);
    QComboBox* AddChoice(EngineeringChoice choice, const QStringList& items, const QString& tooltip);
    static QLabel* StaleNoteLabel(QWidget* parent, const char* name);
    QLabel* AddUnitLabel(const char* name, const std::string* text);
    QWidget* BuildHydraulicsGroup();
    QWidget* BuildTorqueDragGroup();
    QWidget* BuildSensitivityGroup();
    QWidget* BuildResultsGroup();
    QWidget* BuildDrillersGroup();
    GridWidget* AddReadOnlyGrid(GridModel* model, const char* name);
    void OnFieldEdited(EngineeringField field);

    ProjectDocument& m_doc;
    EngineeringPageRules m_rules;
    QWidget* m_content; // the page's controls, inside its scroll area
    std::map<EngineeringField, QLineEdit*> m_fieldEdits;
    std::map<EngineeringCheck, QCheckBox*> m_checks;
    std::map<EngineeringChoice, QComboBox*> m_choices;
    std::map<SensitivityGrid, GridWidget*> m_sensitivityGrids;
    // Labels and check boxes whose texts the unit commands rewrite.
    std::vector<std::pair<QLabel*, const std::string*>> m_unitLabels;
    std::vector<std::pair<QCheckBox*, const std::string*>> m_unitChecks;
    GridWidget* m_hookloadGrid = nullptr;
    GridWidget* m_torqueGrid = nullptr;
    QComboBox* m_resultFlowRateCombo = nullptr;
    QLineEdit* m_resultDepthEdit = nullptr;
    QSpinBox* m_depthSpin = nullptr;
    QLabel* m_hydraulicsStale = nullptr;
    QLabel* m_torqueDragStale = nullptr;
    QLabel* m_drillersFlowNote = nullptr;
    HydraulicsResultsCommands m_resultsCommands;
};
