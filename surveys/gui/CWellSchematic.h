#pragma once
// Tools > Well Schematic: the schematic of the current well geometry in a
// window of its own.

#include "surveys/gui/WellSchematicView.h"

#include <QDialog>

class CWellSchematic : public QDialog {
    Q_OBJECT
public:
    CWellSchematic(WellSchematicView::TableSource table, WellSchematicView::LengthUnitSource lengthUnit,
                   QWidget* parent = nullptr);

    int m_bDraw = 1; // the launcher sets 1: draw
    WellSchematicView* View() const { return m_view; }

private:
    WellSchematicView* m_view;
};
