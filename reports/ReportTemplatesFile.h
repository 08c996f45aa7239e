#pragma once
// The pre-defined report selections of the report selection window, kept in
// a text file of their own (ProjectDocument::m_strReportTemplatesFile): one
// line per selection, 100 fields each followed by a TAB. Field 0 is the
// selection's name, field 1 its report type (the page it was saved on),
// fields 2 to 68 the check states "1" or "0" (ReportSectionBoxes.h gives the
// box of each field), fields 69 to 99 empty. A Windows text file: CRLF line
// ends and Windows-1252 bytes written, LF or CRLF and UTF-8 read as well.

#include "reports/ReportSectionBoxes.h"

#include <array>
#include <string>
#include <vector>

using ReportTemplateRecord = std::array<std::string, kTemplateFieldCount>;

// The records of the file in file order; a line without a name is dropped,
// a short line reads its missing fields as empty, fields after the 100th are
// ignored. A missing file is no error: no records. A file that exists but
// cannot be read gives "Can't open templates file <path> , error : <code>"
// and false, with no records.
bool ReadReportTemplates(const std::string& path, std::vector<ReportTemplateRecord>& records);
// Replaces the file with the records that have a name (a name's TAB, CR or
// LF written as a blank). The old file stays whole when the new one cannot
// be written: the same message, and false.
bool WriteReportTemplates(const std::string& path, const std::vector<ReportTemplateRecord>& records);
