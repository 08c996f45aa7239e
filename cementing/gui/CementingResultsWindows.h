#pragma once
// Installs the cementing results window as the viewer of a calculated cement
// job (the cementing page's Calculate), run modally over `parent`; call once
// when the main window is built.

class QWidget;

void InstallCementingResultsWindow(QWidget* parent);
