#pragma once
// The "Drilling Data" page: one grid of real-time drilling measurements, a
// row per depth, with the row buttons below it and the grid menu. The page
// only shows the document's drilling-data grid and hands every user action
// to its core rules.

#include "input/DrillingDataPageRules.h"
#include "input/gui/MainPageContext.h"

#include <QWidget>

class GridWidget;
class QPoint;
class QPushButton;

class CMainDlg_Tab4 : public QWidget, public IMainPageRefresh {
    Q_OBJECT
public:
    explicit CMainDlg_Tab4(ProjectDocument& doc, QWidget* parent = nullptr);

    void RefreshOnShow() override;

    GridWidget* DrillingDataGrid() const { return m_gridWidget; }
    QPushButton* Button(const QString& text) const;
    // The grid menu at a point of the screen; runs the chosen command.
    void OpenGridMenu(const QPoint& globalPos);

private:
    void FitColumnsToHeadings();

    DrillingDataPageRules m_rules;
    GridWidget* m_gridWidget = nullptr;
};
