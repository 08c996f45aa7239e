#pragma once
// Before a combined report is built, the titles of the stored result charts
// are rewritten so that every picture names the conditions it was computed
// for: the project's name and description, the calculation depths, flow,
// speed and load settings of the engineering parameters page, and the unit
// texts. The texts are the records' own from then on: they stay after the
// report, are what the chart commands show next and are saved with the
// project. Values are used as typed, never reformatted; texts are compared
// as texts (WOB "20" and "20.0" differ).

class ProjectDocument;

// Rewrites the titles of chart slots 1 to 6 and 10 to 26 (slot 19 also its
// X-axis title, slots 21, 23 and 25 both or one axis title) and gives slots
// 10 to 12 chart type 1; no other record and no other field changes.
void SetReportChartTitles(ProjectDocument& doc);
