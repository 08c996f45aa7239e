#pragma once
// "Temperature Profiles": the surface temperature with one formation gradient
// (optionally below a sea-water section) or a table of gradients by TVD, a
// depth chart of the static, drilling, cementing and production profiles, and
// the four temperatures at one depth typed as MD or TVD. The window edits
// copies: "Apply" writes them into the project's record, "Cancel" (and
// Escape) drops them, and the close box asks whether to save an edit.

#include "hydraulics/TemperatureProfiles.h"

#include <QDialog>

class ChartWidget;
class GridWidget;
class ProjectDocument;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class CTemp_Grads : public QDialog {
    Q_OBJECT
public:
    explicit CTemp_Grads(ProjectDocument& doc, QWidget* parent = nullptr);
    ~CTemp_Grads() override;

    const TempGradsState& State() const { return m_state; }
    QLineEdit* SurfaceTempEdit() const { return m_surfaceTemp; }
    QLineEdit* WaterDepthEdit() const { return m_waterDepth; }
    QLineEdit* WaterGradientEdit() const { return m_waterGradient; }
    QLineEdit* TempGradientEdit() const { return m_tempGradient; }
    QCheckBox* OffshoreCheck() const { return m_offshore; }
    QCheckBox* MultipleGradientsCheck() const { return m_multipleGradients; }
    GridWidget* GradientGrid() const { return m_gradientGrid; }
    QRadioButton* MdRadio() const { return m_mdRadio; }
    QRadioButton* TvdRadio() const { return m_tvdRadio; }
    QLineEdit* MdEdit() const { return m_md; }
    QLineEdit* TvdEdit() const { return m_tvd; }
    // Results: 0 static, 1 drilling, 2 cementing, 3 production.
    QLineEdit* ResultEdit(int which) const { return m_results[which]; }
    ChartWidget* Chart() const { return m_chart; }
    QPushButton* ApplyButton() const { return m_apply; }
    QPushButton* CancelButton() const { return m_cancel; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void OnFieldEdited(QLineEdit* edit, TempField field, bool finished);
    void OnOffshore();
    void OnMultipleGradients();
    void OnInterpolationMode();
    // Shows the state's texts and enabling, redraws the chart and works out
    // the temperatures at the interpolation depth.
    void Refresh(bool chart = true, bool interpolate = true);
    void StoreTempGradients();

    ProjectDocument& m_doc;
    TempGradsState m_state;
    QLineEdit* m_surfaceTemp = nullptr;
    QLineEdit* m_waterDepth = nullptr;
    QLineEdit* m_waterGradient = nullptr;
    QLineEdit* m_tempGradient = nullptr;
    QCheckBox* m_offshore = nullptr;
    QCheckBox* m_multipleGradients = nullptr;
    GridWidget* m_gradientGrid = nullptr;
    QRadioButton* m_mdRadio = nullptr;
    QRadioButton* m_tvdRadio = nullptr;
    QLineEdit* m_md = nullptr;
    QLineEdit* m_tvd = nullptr;
    QLineEdit* m_results[4] = {};
    ChartWidget* m_chart = nullptr;
    QPushButton* m_apply = nullptr;
    QPushButton* m_cancel = nullptr;
};
