#pragma once
// How the main window ends: closing the window, File > Exit, and the dialog's
// OK and Cancel. Each offers to save a changed project first; a save that is
// cancelled or fails keeps the window open with the project still unsaved, so
// that no work is lost.

class ProjectDocument;

inline constexpr const char* kCloseSaveQuestion = "Project not saved, do you wish to save now?";
inline constexpr const char* kExitSaveQuestion = "Current project not saved, do you wish to save now?";

// Asks `question` (Yes/No/Cancel) when the project has unsaved changes. Yes
// saves (to the project's path, else through Save As). True when the caller
// may go on: nothing to save, No, or a save that succeeded.
bool OfferToSaveProject(ProjectDocument& doc, const char* question);

// The close button, the window menu or Alt+F4. True when the window may
// close; the instance slot is then released and the close-time and
// temporary results files are deleted. False keeps everything as it was.
bool CloseMainWindow(ProjectDocument& doc);

// File > Exit (also Ctrl+X). True when the program may end; then only the
// five hydraulics results files are deleted.
bool ExitMainWindow(ProjectDocument& doc);
