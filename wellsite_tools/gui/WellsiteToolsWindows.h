#pragma once
// The well-site tool commands of the main window's Tools menu, each running
// its window modally (through RunModal).

class ProjectDocument;
class QWidget;

// Tools > Jar Placement: the window maximised, or only the warning when the
// drill string holds no jar.
void OnJarPlacement(const ProjectDocument& doc, QWidget* parent);
