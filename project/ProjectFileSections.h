#pragma once
// The layout of the project file: its 69 sections in order, each described
// once with how it is written and how the reader takes each of its lines.

#include <functional>
#include <string>
#include <vector>

class ProjectDocument;

inline constexpr const char* kProjectFileHeader = "ZAVEZA DOZUDAVIDIZ";
inline constexpr const char* kProjectFileSeparator = "#####";
// The format version on the header's second line: "1.0" for files whose
// texts are written as they always were, "1.1" for files whose texts are
// escaped (a text held a TAB, a line break or a line reading as a separator).
inline constexpr const char* kProjectFileVersion = "1.0";
inline constexpr const char* kProjectFileEscapedVersion = "1.1";
inline constexpr int kProjectFileSectionCount = 69;

struct ProjectFileSection {
    int number = 0;
    // A chart-format block of this chart slot; -1 for every other section.
    int chartSlot = -1;
    // Every line of the section ends itself, so one empty line stands before
    // the section's closing separator.
    bool endsOwnLines = false;
    // The section's record lines (without line ends); unused for chart blocks.
    std::function<std::vector<std::string>(ProjectDocument&)> writeLines;
    // Takes line `line` (1 = the first after the separator) of the section.
    std::function<void(ProjectDocument&, int line, const std::vector<std::string>& tokens)> readLine;
    // Runs once after the whole file has been read (may be empty).
    std::function<void(ProjectDocument&)> afterLoad;
};

// Sections 1 to 69, index i holding section i + 1.
const std::vector<ProjectFileSection>& ProjectFileSections();

// Row limits that keep a damaged or hostile file inside the tables.
inline constexpr int kMaxProjectDrillingDataRows = 100000;
inline constexpr int kMaxMsaStations = 5000;
