#pragma once
// "Show Hide Series": one row per series of the chart, its name and a
// "Visible" check box; "Turn on all" and "Turn off all" tick or clear them
// all. OK and the close box keep the ticks; Cancel leaves them. Series named
// "Type" are not listed.

#include "platform/grid/GridModel.h"

#include <QDialog>

#include <string>
#include <vector>

class GridWidget;

class CSeriesShowHide : public QDialog {
    Q_OBJECT
public:
    // `visible`: "1" or "0" per series, in the series order.
    CSeriesShowHide(const std::vector<std::string>& names, const std::vector<std::string>& visible,
                    QWidget* parent = nullptr);

    // The Visible cells per series after the dialog ("-1" ticked, "0" clear).
    std::vector<std::string> VisibleCells() const;
    int m_bCancelled = 0;

    void OnTurnOnAll();
    void OnTurnOffAll();
    void OnOK();
    void OnCancel();
    GridModel& Grid() { return m_grid; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void SetAll(const char* text);

    GridModel m_grid{1, 3};
    std::vector<std::string> m_visible;
    std::vector<int> m_rowOfSeries; // grid row per series, 0 when not listed
    GridWidget* m_view = nullptr;
};
