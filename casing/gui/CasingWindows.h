#pragma once
// The casing design commands: Tools > Casing Design and the "Casing Design"
// button of the pressure gradients window (through the launcher the main
// window installs there) both run the same window modally on the project.
// Only the window's own saves change the project.

class ProjectDocument;
class QWidget;

void OnCasingDesign(ProjectDocument& doc, QWidget* parent);

// Tools > Tubular Properties Calculator: reads the project's units and
// grades, changes nothing.
void OnTubularCalculator(const ProjectDocument& doc, QWidget* parent);
