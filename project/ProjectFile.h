#pragma once
// The project file ("*.peng"): the engineer's whole job in one Windows text
// file (CRLF, Windows-1252), tab-separated, in 69 sections separated by
// "#####" lines.

#include <cstddef>
#include <string>

class ProjectDocument;

// The largest file Open reads: far beyond any project (a project with several
// survey listings of 10,000 stations is a few megabytes).
inline constexpr std::size_t kLargestProjectFile = 64u << 20;

// The file's text as it is kept in memory (UTF-8, "\n" line ends).
std::string ProjectFileText(ProjectDocument& doc);

// Reads a file's text into the document, section by section; what the text
// does not hold keeps its value. Returns false, changing nothing, when the
// first line is not the project header.
bool ReadProjectFileText(ProjectDocument& doc, const std::string& text);

// What a save of the project did.
enum class ProjectSaveOutcome {
    Saved,
    Failed,   // reported to the user
    Replaced, // another file or folder stands where the project was: nothing written, nothing said yet
    Declined, // the engineer kept another user's file under that name
};
struct ProjectSaveResult {
    ProjectSaveOutcome outcome = ProjectSaveOutcome::Failed;
    std::string message; // for Replaced: what stands there now, and whose
    explicit operator bool() const { return outcome == ProjectSaveOutcome::Saved; }
};

// Writes the project to doc.m_strProjectPath through a temporary file in the
// same folder that replaces the old file only once it is complete, so a failed
// save never destroys the previous version (ReplaceFileContents). A project
// opened or saved before is saved only in the folder and file held since
// (doc.m_heldProjectFile). On success m_bProjectSaved becomes 1 and the
// file saved is held; a failure is reported to the user and leaves it as it
// was. Where another file or folder now stands in the place of the one
// opened (someone who may rename entries put it there), nothing is written
// and nothing said: the result is Replaced with the message, and the
// command that saved (ProjectCommands) tells the engineer and offers Save
// As, while the project stays in the program.
ProjectSaveResult SaveProjectFile(ProjectDocument& doc);

// After a file is read: runs the unit and option commands for the loaded
// codes so every label, heading and shading follows them, keeping the texts
// those commands would reset (cuttings sizes and densities, sea-water
// density) as the file stored them, then the input pages' rules, so the pages
// look and behave as if the project had been typed. The commands mark the
// project changed.
void ReapplyLoadedSettings(ProjectDocument& doc);

// Reads the file at `path` whole into `text` (UTF-8) when it is a project
// file: a regular file of at most kLargestProjectFile starting with the header
// line. Any other file is reported ("Can't open project file ...", "Error:
// Selected file is not a valid project file") and gives false, with no text.
// Where a save that wrote into the file did not finish, the copy of what the
// file held before it is named either way (UnfinishedSaveNote). A save still
// writing into the file is waited for; one held up past the wait is named
// ("<path> is being saved now by <user>: ...") and nothing is read.
// With `held`, the file read is held from then on (HeldFile).
struct HeldFile;
bool ReadCheckedProjectFile(const std::string& path, std::string& text, HeldFile* held = nullptr);

// Loads a text that ReadCheckedProjectFile accepted into the document (reset
// first by the caller) and re-applies its settings; the project then counts as
// unchanged, since it is what the file holds.
void LoadCheckedProjectText(ProjectDocument& doc, const std::string& text);

// Reads doc.m_strProjectPath into the document, and holds it there. A project read counts as
// unchanged (m_bProjectSaved 1): it is what the file holds. A file that
// cannot be opened or is not a project file (not a regular file, larger than
// kLargestProjectFile, or not starting with the header line) is reported,
// changes nothing, and the path is cleared so that a later Save cannot
// overwrite the rejected file.
bool LoadProjectFile(ProjectDocument& doc);
