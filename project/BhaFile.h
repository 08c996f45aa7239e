#pragma once
// The BHA file ("*.bha"): the drill string of the first page on its own, so
// that a bottom-hole assembly built in one project can be loaded into
// another. A Windows text file (CRLF, Windows-1252): the line "ENG BHA", one
// line per component holding texts 1 to 61 of its record separated by TABs
// (grid columns 1 to 10, then the component's properties and jets), and the
// line "#####".

#include <array>
#include <string>
#include <vector>

class ProjectDocument;

inline constexpr const char* kBhaFileHeader = "ENG BHA";
inline constexpr int kBhaFieldCount = 61;
using BhaRow = std::array<std::string, kBhaFieldCount>;

// The dialogs' filters.
inline constexpr const char* kBhaExportFilter = "BHA Files (*.bha)|*.BHA|All Files (*.*)|*.*|";
inline constexpr const char* kBhaImportFilter = "BHA Files (*.BHA)|*.BHA|All Files (*.*)|*.*|";

// File > Export BHA and File > Import BHA work on the first page only: true
// while the input page shown (0 to 4) is page 1.
bool BhaCommandsEnabled(int currentPage);

// The file's text (UTF-8, "\n" line ends) for the components of the first
// page: every row up to the last one that holds any text.
std::string BhaFileText(const ProjectDocument& doc);

// What reading a BHA file found.
struct BhaFileRead {
    bool ok = false;
    std::string message; // the message to show when not ok
    std::vector<BhaRow> rows;
};

// Reads and checks the whole file: its first line must be "ENG BHA"; lines
// whose first field is empty, "#####" or "ENG BHA" are skipped, every other
// line is a component (lines after "#####" too); "&dq;" and "&sq;" are
// deleted from every field. More than 50 components are refused.
BhaFileRead ReadBhaFile(const std::string& path);

// File > Export BHA: asks for a name and writes the file, replacing an old
// one only once the new one is complete. Changes nothing in the project.
// True when written; a file that cannot be written gives "Error: Could not
// open file".
bool ExportBhaFile(ProjectDocument& doc);

// File > Import BHA: asks for a file, remembers its folder, reads and checks
// it whole and only then replaces the first page's drill string and
// component records with its rows, brings the page up to date and marks the
// project changed. A file that cannot be read, is not a BHA file or holds too
// many components is reported and changes nothing else. True when imported.
bool ImportBhaFile(ProjectDocument& doc);
