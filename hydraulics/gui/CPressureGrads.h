#pragma once
// "Pressure Gradients": the formation pore pressure and fracture pressure
// tables of the well, typed as depth against pressure or equivalent mud
// weight, their computed columns filled at once on the chosen survey listing,
// and a depth chart of both with their safety curves. The window works on
// copies and writes the project's record only on "Save & Exit" or Yes at the
// close prompt; "Cancel" closes without asking. The casing-seat panel proposes
// shoes from the tables. The well-control panel works MAASP, the kick
// tolerances and the kill sheet at the shoe and the open hole after every
// edit, opens the pump data, and draws the kick tolerance against depth for
// five mud weights; "Casing Design" offers to save, then opens the casing
// design window on the project.
//
// The two tables are edited in place: Backspace or Delete empties the
// selected cells or deletes whole selected rows, a space inserts a row,
// Ctrl+C and Ctrl+V copy and paste, and a right click over a table offers
// the same as a menu. Keys act on the table that has the focus only.

#include "hydraulics/PressureGradients.h"
#include "hydraulics/WellControlPanel.h"

#include <QDialog>

#include <array>

class ChartWidget;
class GridWidget;
class ProjectDocument;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class CPressureGrads : public QDialog {
    Q_OBJECT
public:
    explicit CPressureGrads(ProjectDocument& doc, QWidget* parent = nullptr);

    const PressureGradsState& State() const { return m_state; }
    GridWidget* PoreGrid() const { return m_poreGridWidget; }
    GridWidget* FracGrid() const { return m_fracGridWidget; }
    ChartWidget* Chart() const { return m_chart; }
    QComboBox* SurveyCombo() const { return m_surveyCombo; }
    QRadioButton* DepthMdRadio() const { return m_depthMd; }
    QRadioButton* DepthTvdRadio() const { return m_depthTvd; }
    QRadioButton* PorePressRadio() const { return m_porePress; }
    QRadioButton* ChartMdRadio() const { return m_chartMd; }
    QRadioButton* ChartTvdRadio() const { return m_chartTvd; }
    QRadioButton* ChartPressRadio() const { return m_chartPress; }
    QRadioButton* ChartEmwRadio() const { return m_chartEmw; }
    QPushButton* SaveButton() const { return m_save; }
    QPushButton* CancelButton() const { return m_cancel; }
    GridWidget* SeatGrid() const { return m_seatGridWidget; }
    QLabel* SeatNote() const { return m_seatNote; }
    QLabel* DepthNote() const { return m_depthNote; }
    QLineEdit* TripMarginEdit() const { return m_tripMargin; }
    QLineEdit* KickToleranceEdit() const { return m_kickTolerance; }
    QComboBox* AnalysisCombo() const { return m_analysisCombo; }
    QPushButton* CalculateSeatsButton() const { return m_calculateSeats; }
    QPushButton* CasingDesignButton() const { return m_casingDesign; }
    GridWidget* KtDepthGrid() const { return m_ktDepthGridWidget; }
    GridWidget* WellControlGrid() const { return m_wellControlGridWidget; }
    QCheckBox* ManualCheck() const { return m_manual; }
    QLineEdit* WellControlEditField(WellControlEdit edit) const { return m_wellEdits[static_cast<size_t>(edit)]; }
    // The kill sheet's results: kill mud weight, ICP, FCP, riser margin.
    QLineEdit* KillMudWeightEdit() const { return m_killSheet[0]; }
    QLineEdit* IcpEdit() const { return m_killSheet[1]; }
    QLineEdit* FcpEdit() const { return m_killSheet[2]; }
    QLineEdit* RiserMarginEdit() const { return m_killSheet[3]; }
    QPushButton* PumpOutputButton() const { return m_pumpOutput; }
    QPushButton* KtSensitivityButton() const { return m_ktSensitivity; }

    void BuildPressureChart();
    void SaveToProject();

protected:
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QWidget* BuildWellControlPanel(const std::string& mudWeight, const std::string& length,
                                   const std::string& pressure);
    void ConnectTableKeys(GridWidget* grid, bool pore);
    void AfterTableCommand(bool changed);
    void OnWellEditChanged(WellControlEdit edit);
    void ShowWellControl();
    void OnKtSensitivity();
    void OnAfterEdit(bool pore, int row, int col);
    void CalcCasingSeats();
    void OnCalculateSeats();
    void OnCasingDesign();
    void OnChangeMargin(QLineEdit* edit, std::string& member);
    void OnChartDepthClicked();
    void OnChartValueClicked();
    void OnSurveyCloseUp(int index);
    void ShowRadios();

    ProjectDocument& m_doc;
    PressureGradsState m_state;
    GridWidget* m_poreGridWidget = nullptr;
    GridWidget* m_fracGridWidget = nullptr;
    ChartWidget* m_chart = nullptr;
    QComboBox* m_surveyCombo = nullptr;
    QRadioButton* m_depthMd = nullptr;
    QRadioButton* m_depthTvd = nullptr;
    QRadioButton* m_porePress = nullptr;
    QRadioButton* m_poreEmw = nullptr;
    QRadioButton* m_fracPress = nullptr;
    QRadioButton* m_fracEmw = nullptr;
    QRadioButton* m_chartMd = nullptr;
    QRadioButton* m_chartTvd = nullptr;
    QRadioButton* m_chartPress = nullptr;
    QRadioButton* m_chartEmw = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_cancel = nullptr;
    GridWidget* m_seatGridWidget = nullptr;
    QLabel* m_seatNote = nullptr; // why the proposal stops short, when it does
    QLabel* m_depthNote = nullptr; // why a row typed by TVD has no MD, when one has none
    QLineEdit* m_tripMargin = nullptr;
    QLineEdit* m_kickTolerance = nullptr;
    QComboBox* m_analysisCombo = nullptr;
    QPushButton* m_calculateSeats = nullptr;
    QPushButton* m_casingDesign = nullptr;
    GridWidget* m_ktDepthGridWidget = nullptr;
    GridWidget* m_wellControlGridWidget = nullptr;
    QCheckBox* m_manual = nullptr;
    std::array<QLineEdit*, 8> m_wellEdits{};
    std::array<QLineEdit*, 4> m_killSheet{};
    QPushButton* m_pumpOutput = nullptr;
    QPushButton* m_ktSensitivity = nullptr;
};
