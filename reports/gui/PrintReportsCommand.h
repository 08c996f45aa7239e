#pragma once
// File > Print Reports (and its tool button): the Generate Reports window,
// then the combined report, with the wait cursor while the report is written.

class ProjectDocument;
class QWidget;

void RunPrintReportsCommand(ProjectDocument& doc, QWidget* parent);
