/*
 * Shows one pipe tally, work string or inner string, with a note on the Input column above its
 * grid. Cell edits and keys go to the TallyPipePage, which can cancel an edit before it starts. An
 * event filter on the grid's viewport answers tool tip requests, asking ToolTipAt for the text at
 * the mouse position.
 */
#include "wellsite_tools/gui/CLiner_Tab3.h"

#include "input/gui/PageGridKeys.h"
#include "platform/grid/gui/GridWidget.h"
#include "wellsite_tools/TallyPipePage.h"

#include <QEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>
#include <QVBoxLayout>

CLiner_Tab3::CLiner_Tab3(TallyPipePage& page, QWidget* parent) : QWidget(parent), m_page(page) {
    // Exactly 1 means the inner string; any other value gives the work string names.
    setObjectName(page.m_bInnerString == 1 ? "innerStringPage" : "workStringPage");
    m_gridWidget = new GridWidget(&m_page.m_grid, this);
    m_gridWidget->setObjectName(page.m_bInnerString == 1 ? "innerStringGrid" : "workStringGrid");
    // The comments take the width the other columns leave.
    m_gridWidget->SetFillColumn(TallyPipePage::kCommentsCol);
    // What the Input takes, in view where it is typed, not only on a tip.
    m_inputNote = new QLabel(QString::fromStdString(TallyPipePage::InputToolTip(m_page.LengthUnit())), this);
    m_inputNote->setObjectName("inputNote");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(m_inputNote);
    layout->addWidget(m_gridWidget);
    connect(m_gridWidget, &GridWidget::beforeEdit, this,
            [this](int row, int col, bool* cancel) { *cancel = m_page.OnGridBeforeEdit(row, col); });
    connect(m_gridWidget, &GridWidget::afterEdit, this, [this](int row, int col) { m_page.OnGridAfterEdit(row, col); });
    new PageGridKeys(m_gridWidget, [this](int code) { return m_page.HandleGridKey(code); }, true);
    // Mouse help over the cells is delivered to the viewport, not to the grid widget itself, and
    // its position is then in the viewport coordinates ToolTipAt expects.
    m_gridWidget->viewport()->installEventFilter(this);
}

QString CLiner_Tab3::ToolTipAt(const QPoint& viewportPoint) const {
    if (m_gridWidget->ColAt(viewportPoint.x()) != TallyPipePage::kInputCol)
        return {};
    return QString::fromStdString(TallyPipePage::InputToolTip(m_page.LengthUnit()));
}

bool CLiner_Tab3::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_gridWidget->viewport() && event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = ToolTipAt(help->pos());
        // An empty tip means the mouse is off the Input column, so a tip still showing is taken
        // down.
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, m_gridWidget->viewport());
        // True ends the event here, so the viewport does not go on to handle the tool tip itself.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
