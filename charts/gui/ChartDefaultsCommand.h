#pragma once
// Options > Default Chart Formatting > Customize Colors / Line Styles.

class ProjectDocument;
class QWidget;

// Runs the chart defaults dialog on the project's default chart colours and
// line styles; the dialog writes them itself.
void OnCustomizeChartColours(ProjectDocument& doc, QWidget* parent);
