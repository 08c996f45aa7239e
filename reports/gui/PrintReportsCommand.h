#pragma once
// File > Print Reports (and its tool button): the Generate Reports window,
// then the combined report, with the wait cursor while the report is written.

#include "reports/CombinedReport.h"

class ProjectDocument;
class QWidget;

// `recalculate` runs a calculation again when the engineer asks for it before
// printing sections drawn from stale results.
void RunPrintReportsCommand(ProjectDocument& doc, QWidget* parent, const ReportRecalculation& recalculate = {});
