#pragma once
// The pre-defined report selections of the report selection window, kept in
// a text file of their own (ProjectDocument::m_strReportTemplatesFile): one
// line per selection, 100 fields each followed by a TAB. Field 0 is the
// selection's name, field 1 its report type (the page it was saved on),
// fields 2 to 68 the check states "1" or "0" (ReportSectionBoxes.h gives the
// box of each field), fields 69 to 99 empty. A Windows text file: CRLF line
// ends and Windows-1252 bytes written, LF or CRLF and UTF-8 read as well.

#include "reports/ReportSectionBoxes.h"

#include <bitset>
#include <cstddef>
#include <string>
#include <vector>

// One selection as its line holds it, and no more: the name, the report type
// and one tick for each check-state field, whatever a line was padded with.
// A file of many short lines thus takes memory in proportion to its size.
struct ReportTemplateRecord {
    static constexpr int kTickCount = kTemplateLastFlagField - kTemplateFirstFlagField + 1;
    std::string name;   // field 0
    int reportType = 0; // field 1 read as a leading decimal integer
    // Field kTemplateFirstFlagField + i at i: ticked where the field reads
    // as the integer 1 (a leading decimal integer; a text that is no number
    // reads 0), as a check box shows it.
    std::bitset<kTickCount> ticks;

    bool operator==(const ReportTemplateRecord&) const = default;
};

// A templates file holds a few hundred bytes per saved selection; one larger
// than this is none and is refused before it is read.
inline constexpr std::size_t kMostTemplatesFileBytes = std::size_t{1} << 20;

// The records of the file in file order; a line without a name is dropped,
// a short line reads its missing fields as empty (unticked), fields after the
// 100th are ignored. A missing file is no error: no records. A file that
// exists but cannot be read gives "Can't open templates file <path> , error :
// <why>" (the size, for a file over the limit) and false, with no records.
bool ReadReportTemplates(const std::string& path, std::vector<ReportTemplateRecord>& records);
// Replaces the file with the records that have a name (a name's TAB, CR or
// LF written as a blank). The old file stays whole when the new one cannot
// be written: the same message, and false.
bool WriteReportTemplates(const std::string& path, const std::vector<ReportTemplateRecord>& records);
