#pragma once
// Readers of the survey files File > Import Survey takes: delimited text (TAB,
// space or comma), the first sheet of an .xls or .xlsx workbook, the survey
// text of a Navigator SCC tool and LAS text. Each turns a file into an import
// table of texts that the column-choice dialog shows; none touches the
// project. The form follows the file's extension where the extension names
// one form (.csv, .xls, .xlsx, .las); a .txt file, or one of another name,
// is read in the text form chosen in the open dialog (SurveyFileFormFor).
//
// A text file (TAB, space and comma forms) is read with the separator its
// lines use, the chosen one first (DelimitedText): runs of blanks in a
// fixed-width file, semicolons, quoted fields and thousands separators
// included. A LAS file's rows are its ~A steps under a row of curve
// headings, wrapped files alike.
//
// Every reader refuses a file it cannot read, one larger than
// kMostSurveyFileBytes or with more than kMostSurveyFileRows rows, with a
// message the command shows; nothing is kept from a refused file.

#include "base/LasText.h"
#include "base/TextRows.h"

#include <cstddef>
#include <string>
#include <vector>

// The forms, numbered as the open dialog's filter lists them.
enum class SurveyFileForm : int {
    TabDelimited = 1,
    SpaceDelimited = 2,
    CommaDelimited = 3,
    Excel2003 = 4,
    Excel2007 = 5,
    NavigatorScc = 6,
    Las = 7,
};

inline constexpr const char* kSurveyImportFilter =
    "Tab Delimited (*.txt)|*.txt|Space delimited (*.txt)|*.txt|Comma Delimited (*.csv)|*.csv|"
    "Excel 2003 File (*.xls)|*.xls|Excel 2007 File (*.xlsx)|*.xlsx|Navigator SCC (*.txt)|*.txt|"
    "LAS File (*.las)|*.las|";

// A row keeps at most this many fields; the dialog shows and maps the first 52.
inline constexpr int kSurveyImportFields = 100;
inline constexpr int kSurveyImportColumns = 52;
// Limits that keep a huge or damaged file from filling the memory: several
// times the 5,000 stations a listing holds, with room for headings and logs.
inline constexpr std::size_t kMostSurveyFileBytes = 32u << 20;
inline constexpr int kMostSurveyFileRows = 20000;

// The SCC header: magnetic references for the surveys page and the tie-on
// station, prepared as the import writes them.
struct SccHeader {
    std::string totalFieldRef, dipRef, declination; // as they stand in the file
    std::string gridConvergence;                    // the file's value negated, "%.5f"
    std::string vsAzimuth;                          // as it stands
    std::string tieOnNS, tieOnEW, tieOnTVD;         // x the length factor, "%.5f"
    std::string tieOnMD;                            // as it stands; converted when written
    std::string tieOnInc, tieOnAzi, tieOnVS;        // as they stand
};

// What a reader gives: rows of at most kSurveyImportFields texts (a missing
// field reads as empty) and the count n: the dialog shows rows 0 to n.
struct SurveyImportTable {
    TextRows rows;
    int n = 0;
    bool hasSccHeader = false;
    SccHeader scc;
    // Rows of a fixed-width file whose values stand under none of the file's
    // columns (a value missing in a line): no value of theirs may be taken.
    std::vector<int> misalignedRows;
    // A LAS file: its curves (file column k + 1 is curve k), row 0 holding
    // their headings "MNEMONIC (UNIT)", and the file columns (1-based) of
    // the curves its mnemonics name as MD, inclination and azimuth (-1 when
    // none does).
    std::vector<LasCurve> curves;
    int mdColumn = -1;
    int incColumn = -1;
    int aziColumn = -1;
};

// The form to read `path` in, given the filter entry left selected in the
// open dialog (`chosen`, counted from 1 as SurveyFileForm). A .csv file is
// comma separated, an .xls or .xlsx file a workbook of that form and a .las
// file LAS text, whichever filter was selected (the dialog opens on "Tab
// Delimited", and a comma file read with TABs puts each line in one cell).
// A .txt file takes the chosen text form (TAB, space or SCC), or TAB when a
// non-text form was chosen; any other name takes the chosen form.
SurveyFileForm SurveyFileFormFor(const std::string& path, SurveyFileForm chosen);

// Reads `path` in `form`. `sccLengthFactor` multiplies the SCC form's lengths,
// which the file holds in metres. False with the message to show in `error`.
bool ReadSurveyFile(SurveyFileForm form, const std::string& path, double sccLengthFactor, SurveyImportTable& table,
                    std::string& error);

// The SCC rule of splitting a line: a run of spaces separates two fields, a
// leading space makes field 0 empty, a TAB is part of a field; at most
// kSurveyImportFields fields are kept.
void SplitSccLine(const std::string& line, std::vector<std::string>& fields);
