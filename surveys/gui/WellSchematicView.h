#pragma once
// A widget that shows the well schematic of a well-geometry table, drawn
// afresh on every paint.

#include "engines/surveys/WellSchematic.h"

#include <QWidget>
#include <functional>

class WellSchematicView : public QWidget {
    Q_OBJECT
public:
    using TableSource = std::function<WellSchematicTable()>;
    using LengthUnitSource = std::function<int()>;

    WellSchematicView(TableSource table, LengthUnitSource lengthUnit, int labelOffset, QWidget* parent = nullptr);

    // Below this width the panel beside the input pages stays empty rather
    // than squeezing the drawing; 0 draws at any width.
    void SetMinimumDrawingWidth(int width) { m_minimumDrawingWidth = width; }

    // The drawing at the widget's current size, for tests and snapshots.
    QImage RenderImage() const;

    int m_nPaintCount = 0; // paints so far

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Draw(QPainter& painter, const QRect& frame) const;

    TableSource m_table;
    LengthUnitSource m_lengthUnit;
    int m_labelOffset;
    int m_minimumDrawingWidth = 0;
};
