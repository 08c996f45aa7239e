#pragma once
// Turning a freshly constructed project document into the working program's:
// folders, instance slot, temporary file names, material grades, working
// catalogues, jar sizes, pipe classes, BHA names and chart titles, then the
// project named on the command line.

#include <string>

class ProjectDocument;

inline constexpr const char* kAllSlotsHeldText =
    "All 100 instance slots are in use: close another copy of Zaveza Dozudavidiz and start it again.";

// Sets the folders and everything that depends on them. `programFolder`,
// `tempFolder` and `dataFolder` end with a separator; the working catalogue,
// the fluids library and the report templates live in `dataFolder` (the
// user's data folder), or in the temporary folder when it is empty. False (after a message) when no
// instance slot is free: the program must end then.
bool InitialiseProjectDocument(ProjectDocument& doc, const std::string& programFolder, const std::string& tempFolder,
                               const std::string& dataFolder = std::string());

// The command-line project, read after the windows exist: nothing when none was named.
void OpenCommandLineProject(ProjectDocument& doc);

// `folder` + `name`, with exactly one separator between them.
std::string JoinFolderAndName(const std::string& folder, const std::string& name);
