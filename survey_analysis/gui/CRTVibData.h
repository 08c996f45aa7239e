#pragma once
// "Enter Real Time Vibration Data": the project's vibration samples in a grid
// the engineer types or pastes into. "Apply" stores the grid and keeps the
// window open; "Close" and Esc discard unstored edits; the close box asks
// whether to store them first.

#include "survey_analysis/VibrationDataGrid.h"

#include <QDialog>

class GridWidget;
class ProjectDocument;
class QPushButton;

class CRTVibData : public QDialog {
    Q_OBJECT
public:
    explicit CRTVibData(ProjectDocument& doc, QWidget* parent = nullptr);

    GridWidget* Grid() const { return m_gridWidget; }
    const VibrationDataGrid& Data() const { return m_data; }
    QPushButton* ApplyButton() const { return m_apply; }
    QPushButton* CloseButton() const { return m_close; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    VibrationDataGrid m_data;
    GridWidget* m_gridWidget = nullptr;
    QPushButton* m_apply = nullptr;
    QPushButton* m_close = nullptr;
};
