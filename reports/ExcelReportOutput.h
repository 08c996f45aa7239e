#pragma once
// The workbook branch of File > Print Reports: the report of the chosen type
// as one workbook instead of a PDF. The combined report calls it after the
// selection window closed with "Excel Report" chosen and the chart titles
// were refreshed.

class ProjectDocument;

// `saveReport` 1: the engineer asked to choose where the report goes.
void RunExcelReport(ProjectDocument& doc, int reportType, int saveReport);
