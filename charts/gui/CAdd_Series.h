#pragma once
// "Add Series": the overlays a results chart can show beside its own series,
// in four groups (Drilling Data, Pump Liners, Pressure Gradients, Pipe Data),
// each with an "Available" and a "Displayed" list; ">>" moves the selected
// item of a group to Displayed, "<<" back. OK and the close box keep the
// choice; Cancel and Escape leave it.

#include "charts/ChartOverlays.h"

#include <QDialog>

#include <array>

class QListWidget;

class CAdd_Series : public QDialog {
    Q_OBJECT
public:
    explicit CAdd_Series(OverlayChoiceGroups groups, QWidget* parent = nullptr);

    // The choices as the lists now hold them.
    const OverlayChoiceGroups& Groups() const { return m_groups; }
    int m_bCancelled = 0;

    // The buttons of group `group` on the selected row of its list.
    void MoveToDisplayed(int group);
    void MoveToAvailable(int group);
    QListWidget* AvailableList(int group) const { return m_available[static_cast<size_t>(group)]; }
    QListWidget* DisplayedList(int group) const { return m_displayed[static_cast<size_t>(group)]; }

    void OnOK();
    void OnCancel();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Move(int group, bool toDisplayed);
    void FillLists(int group);

    OverlayChoiceGroups m_groups;
    std::array<QListWidget*, 4> m_available{};
    std::array<QListWidget*, 4> m_displayed{};
};
