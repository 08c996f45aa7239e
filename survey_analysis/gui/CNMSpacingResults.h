#pragma once
// "Wellpath Magnetics Results": per survey station the azimuth, total-field
// and dip errors the magnetised drill string causes at the sensor, the
// stations past the QC tolerances in red; beside the table a picture of the
// string's configuration around the sensor with the pole distances and
// strengths, the reference field and dip, and the poles the engineer may fix
// and recalculate with. Enter does not close the window; File > Exit and the
// close box do.

#include <QDialog>

#include <array>
#include <string>

class GridWidget;
class MagneticsResultsState;
class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

class CNMSpacingResults : public QDialog {
    Q_OBJECT
public:
    explicit CNMSpacingResults(MagneticsResultsState& state, QWidget* parent = nullptr);

    GridWidget* Grid() const { return m_gridWidget; }
    QCheckBox* OverrideCheck() const { return m_override; }
    QLineEdit* PoleEdit(int index) const { return m_poleEdits[static_cast<size_t>(index)]; }
    QLabel* PoleEditLabel(int index) const { return m_poleEditLabels[static_cast<size_t>(index)]; }
    QLabel* DistanceLabel(int index) const { return m_distances[static_cast<size_t>(index)]; }
    QLabel* PoleLabel(int index) const { return m_poles[static_cast<size_t>(index)]; }
    QLabel* FieldLabel() const { return m_field; }
    QPushButton* RecalculateButton() const { return m_recalculate; }
    QAction* ExportAction() const { return m_export; }
    QAction* ExitAction() const { return m_exit; }
    QWidget* Panel() const { return m_panel; }
    // "Results are from an earlier calculation: recalculate" above the table,
    // shown only while the results are stale.
    QLabel* NoteLabel() const { return m_note; }

    // The left panel (picture, texts, poles) into a picture file.
    bool WritePanelPicture(const std::string& path) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowState();

    MagneticsResultsState& m_state;
    QWidget* m_panel = nullptr;
    QLabel* m_note = nullptr;
    class MagneticsConfigurationPicture* m_picture = nullptr;
    GridWidget* m_gridWidget = nullptr;
    QLabel* m_field = nullptr;
    QLabel* m_dip = nullptr;
    QLabel* m_sensorOffset = nullptr;
    std::array<QLabel*, 7> m_distances{};
    std::array<QLabel*, 4> m_poles{};
    std::array<QLineEdit*, 4> m_poleEdits{};
    std::array<QLabel*, 4> m_poleEditLabels{};
    QCheckBox* m_override = nullptr;
    QPushButton* m_recalculate = nullptr;
    QAction* m_export = nullptr;
    QAction* m_exit = nullptr;
};
