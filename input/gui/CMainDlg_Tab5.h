#pragma once
// The "Cementing" page: the string depth, displacement type, flow rate and
// pump output of a primary cement job, the string, section and circulation
// volume tables of the first page's string in its well, the cement volumes,
// the pumping schedule and the inner string, with the Create and Calculate
// buttons. The page only shows the document's cementing page and hands every
// user action to its core rules; the volume tables are rebuilt whenever the
// page is shown.

#include "input/CementingPageRules.h"
#include "input/gui/MainPageContext.h"

#include <QWidget>

#include <map>
#include <string>
#include <utility>
#include <vector>

class GridWidget;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class VolumeTableView;

class CMainDlg_Tab5 : public QWidget, public IMainPageRefresh {
    Q_OBJECT
public:
    explicit CMainDlg_Tab5(ProjectDocument& doc, QWidget* parent = nullptr);
    ~CMainDlg_Tab5() override;

    // Rebuilds the volume tables and shows the document again.
    void RefreshOnShow() override;
    // Shows the document's texts, choices, checks and grids again.
    void RefreshFromDocument();

    QLineEdit* FieldEdit(CementingField field) const { return m_fieldEdits.at(field); }
    QLineEdit* StrokeRateEdit() const { return m_strokeRateEdit; }
    QLineEdit* ShoeTrackCapacityEdit() const { return m_shoeTrackEdit; }
    QComboBox* DisplacementTypeCombo() const { return m_displacementCombo; }
    QComboBox* HydraulicsModelCombo() const { return m_modelCombo; }
    QCheckBox* IncludeSpacerCheck() const { return m_spacerCheck; }
    QCheckBox* InnerStringCheck() const { return m_innerStringCheck; }
    QCheckBox* RheometerReadingsCheck() const { return m_rheometerCheck; }
    GridWidget* GridView(CementingGrid which) const { return m_grids.at(which); }
    VolumeTableView* StringVolumeTable() const { return m_stringTable; }
    VolumeTableView* AnnulusVolumeTable() const { return m_annulusTable; }
    VolumeTableView* TotalVolumeTable() const { return m_totalTable; }
    QPushButton* Button(const QString& text) const;
    // The label that carries a unit, by the text it shows for oilfield units.
    QLabel* UnitLabel(const char* name) const;
    // The line over the pumping schedule that says when its displacement
    // stops short of the float collar or runs past it.
    QLabel* ScheduleNote() const { return m_scheduleNote; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* AddField(CementingField field, const QString& tooltip);
    QLabel* AddUnitLabel(const char* name, const std::string* text);
    GridWidget* AddGrid(CementingGrid which, const char* name, const QString& tooltip);
    QWidget* BuildInputsGroup();
    QWidget* BuildVolumeTablesGroup();
    void OnFieldEdited(CementingField field);
    void ShowVolumeTables();

    ProjectDocument& m_doc;
    CementingPageRules m_rules;
    QWidget* m_content;
    std::map<CementingField, QLineEdit*> m_fieldEdits;
    std::map<CementingGrid, GridWidget*> m_grids;
    std::vector<std::pair<QLabel*, const std::string*>> m_unitLabels;
    QLineEdit* m_strokeRateEdit = nullptr;
    QLabel* m_scheduleNote = nullptr;
    QLineEdit* m_shoeTrackEdit = nullptr;
    QComboBox* m_displacementCombo = nullptr;
    QComboBox* m_modelCombo = nullptr;
    QCheckBox* m_spacerCheck = nullptr;
    QCheckBox* m_innerStringCheck = nullptr;
    QCheckBox* m_rheometerCheck = nullptr;
    VolumeTableView* m_stringTable = nullptr;
    VolumeTableView* m_annulusTable = nullptr;
    VolumeTableView* m_totalTable = nullptr;
};
