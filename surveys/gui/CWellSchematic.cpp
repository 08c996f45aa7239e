/*
 * Hosts one schematic view that fills the dialog without margins.
 */
#include "surveys/gui/CWellSchematic.h"

#include <QVBoxLayout>

CWellSchematic::CWellSchematic(WellSchematicView::TableSource table, WellSchematicView::LengthUnitSource lengthUnit,
                               QWidget* parent)
    : QDialog(parent) {
    setObjectName("wellSchematicWindow");
    setWindowTitle("Well Schematic");
    // The lambda reads m_bDraw on each table request, so a later change shows at the next paint;
    // any value but 1 yields an empty table.
    m_view = new WellSchematicView(
        [this, table = std::move(table)] { return m_bDraw == 1 && table ? table() : WellSchematicTable{}; },
        std::move(lengthUnit), 0, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    resize(465, 675);
}
