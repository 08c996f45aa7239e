#pragma once
// "Multi Station Analysis": the raw survey stations with their short-collar
// and multi-station corrections in one grid, the reference field, the search
// ranges and the QC tolerances above it. The window shows a
// MultiStationAnalysis and hands it every action; it opens maximised and
// saves its settings into the project when closed by OK, File > Exit or the
// close box (Escape closes without saving).

#include "survey_analysis/MsaCharts.h"
#include "survey_analysis/MultiStationAnalysis.h"

#include <QDialog>

#include <map>
#include <memory>

class CMSAChart;
class GridWidget;
class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class CMSA : public QDialog {
    Q_OBJECT
public:
    explicit CMSA(ProjectDocument& doc, QWidget* parent = nullptr);
    ~CMSA() override;

    MultiStationAnalysis& State() { return m_state; }
    GridWidget* StationGrid() const { return m_stationGrid; }
    QLineEdit* Edit(const QString& objectName) const;
    QCheckBox* BiasRangeCheck() const { return m_biasRange; }
    QCheckBox* ScaleFactorRangeCheck() const { return m_scaleFactorRange; }
    QCheckBox* OverrideCheck() const { return m_override; }
    QComboBox* AzimuthSourceCombo() const { return m_azimuthSourceCombo; }
    QComboBox* InclinationSourceCombo() const { return m_inclinationSourceCombo; }
    QPushButton* Button(const QString& text) const;
    QAction* MenuAction(const QString& text) const;

    // The edits, boxes and choices shown again from the state.
    void RefreshControls();

    // The chart window last opened (null before the first chart).
    CMSAChart* ChartWindow() const { return m_pChartWnd.get(); }
    // Replaces the chart window by one of `chart`.
    void ShowChart(MsaChart chart);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    QLineEdit* AddEdit(const QString& name, std::string* member, bool enabled);
    void BuildMenus();
    void BuildLayout();
    void ConnectGrid();
    void OnFieldEdited(MsaField field, QLineEdit* edit, const QString& text);
    void OnCalculateMsa();
    void OnCalculateSurveys();
    void OnRangeClicked(bool bias);
    void OnOverrideCorrection();
    void OnSourceChanged();
    void SaveAndClose();
    void OnLsqChart();

    MultiStationAnalysis m_state;
    GridWidget* m_stationGrid = nullptr;
    std::map<QLineEdit*, std::string*> m_edits;
    QCheckBox* m_biasRange = nullptr;
    QCheckBox* m_scaleFactorRange = nullptr;
    QCheckBox* m_applyGtWeighting = nullptr;
    QCheckBox* m_override = nullptr;
    QComboBox* m_bzSourceCombo = nullptr;
    QComboBox* m_azimuthSourceCombo = nullptr;
    QComboBox* m_inclinationSourceCombo = nullptr;
    std::map<QAction*, int*> m_toggles;
    bool m_refreshing = false;
    std::unique_ptr<CMSAChart> m_pChartWnd;
};
