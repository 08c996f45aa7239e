#pragma once
// The pipe data commands of the main window's menus: each opens its window
// modally through RunModal.

class ProjectDocument;
class QWidget;

// Tools > Pipe Class Editor.
void OnPipeClassEditor(ProjectDocument& doc, QWidget* parent);
// Tools > Pipe Length Calculator.
void OnPipeLengthCalculator(QWidget* parent);
// Options > Pipe Tensile Yield Limits.
void OnPipeTensileYieldLimits(ProjectDocument& doc, QWidget* parent);
