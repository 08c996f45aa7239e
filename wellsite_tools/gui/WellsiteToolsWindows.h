#pragma once
// The well-site tool commands of the main window's Tools menu, each running
// its window modally (through RunModal).

class ProjectDocument;
class QWidget;

// Tools > Jar Placement: the window maximised, or only the warning when the
// drill string holds no jar. Its settings are kept in the project.
void OnJarPlacement(ProjectDocument& doc, QWidget* parent);

// Tools > Pass Through Dogleg.
void OnPassThroughDogleg(ProjectDocument& doc, QWidget* parent);

// Tools > Packer Setting Analysis: the setting weight and distance typed in
// the window stay in the project.
void OnPackerSetting(ProjectDocument& doc, QWidget* parent);
