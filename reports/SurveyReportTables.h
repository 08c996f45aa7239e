#pragma once
// The survey listings of the surveys page as tables of the combined PDF
// report: the actual surveys, the well plan, or the raw sensor surveys, the
// last after a small table of the magnetic references. The stations print as
// the listing stores them; nothing is recomputed or reformatted.

#include "reports/ReportTableCalls.h"

#include <vector>

class PrintDocument;
class ProjectDocument;

// The listing a survey table prints.
enum ReportSurveyListing : int { kReportActualSurveys = 1, kReportWellPlan = 2, kReportRawSurveys = 3 };

// The tables of one listing (any other kind gives none). The stations are the
// listing's rows from 1 up to the first row that is missing or has no
// measured depth, every one of them printed (a listing of thousands of
// stations runs over as many pages as it needs). Headings carry the units of
// the project's length unit: feet (1), US feet (2) or metres (3); for the
// actual surveys and the well plan any other unit leaves the headings empty.
// The raw listing prints columns 1 to 25 (MD to DLS) in column groups and is
// preceded by "Raw Survey Reference's", the field and dip references,
// declination, grid convergence and total azimuth correction.
std::vector<ReportTableCall> ReportSurveyTableCalls(const ProjectDocument& project,
                                                    const ReportPageFurniture& furniture, int listing);

void WriteReportSurveyTable(PrintDocument& document, const ProjectDocument& project,
                            const ReportPageFurniture& furniture, int listing);
