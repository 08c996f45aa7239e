#pragma once
// The drill-string rows the survey-correction engines read, copied from the
// drill-string page of the document: rows 1 to 50, every record slot as text,
// a converted text as the number kept behind it in full.

#include "engines/surveys/BhaAnalysis.h"

class ProjectDocument;

BhaRows ReadSurveyAnalysisBhaRows(const ProjectDocument& document);
