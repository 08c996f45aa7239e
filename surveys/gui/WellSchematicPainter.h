#pragma once
// Renders the shapes of the well schematic with a QPainter.

#include "engines/surveys/WellSchematic.h"

#include <vector>

class QFont;
class QPainter;

// Paints `shapes` in order; texts use `font`, placed by their top edge.
void PaintWellSchematic(QPainter& painter, const std::vector<SchematicShape>& shapes, const QFont& font);

// Pixel size of the drawing's font: 13 pixels on the reference screen, scaled with the screen.
int SchematicFontPixelHeight(double screenScaleFactor);
