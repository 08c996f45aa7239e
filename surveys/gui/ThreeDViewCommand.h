#pragma once
// Plots > 3D View.

class ProjectDocument;
class QWidget;

// Gathers the project's listings and runs the 3D view on them modally.
void On3DView(const ProjectDocument& doc, QWidget* parent);
