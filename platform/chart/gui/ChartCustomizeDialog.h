#pragma once
// The chart component's own customise dialog: main title and subtitle, both
// axes (title, automatic or fixed range, shown in the numbers the axis
// writes), the grid lines and, per series, its colour, line style and whether
// it is shown. Result() holds the edited settings after OK.

#include "platform/chart/ChartSettings.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

class ChartCustomizeDialog : public QDialog {
    Q_OBJECT
public:
    explicit ChartCustomizeDialog(const ChartSettings& settings, QWidget* parent = nullptr);

    const ChartSettings& Result() const { return m_result; }
    void accept() override;

private:
    struct AxisFields {
        QLineEdit* title = nullptr;
        QCheckBox* automatic = nullptr;
        QLineEdit* min = nullptr;
        QLineEdit* max = nullptr;
    };
    QWidget* AxisGroup(const QString& caption, const QString& prefix, const ChartAxisSettings& axis, AxisFields& fields);
    bool ReadAxis(const AxisFields& fields, const char* name, ChartAxisSettings& axis) const;
    void ChooseSeriesColour(int row);
    void ShowSeriesColour(int row);

    ChartSettings m_result;
    QLineEdit* m_title = nullptr;
    QLineEdit* m_subtitle = nullptr;
    AxisFields m_x;
    AxisFields m_y;
    QCheckBox* m_gridLines = nullptr;
    QTableWidget* m_series = nullptr;
    std::vector<ChartColour> m_seriesColours;
    std::vector<QPushButton*> m_colourButtons;
    std::vector<QComboBox*> m_styleLists;
    std::vector<QCheckBox*> m_shownBoxes;
};
