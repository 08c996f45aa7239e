#pragma once
// The user's own data folder of the program, where files the engineer builds
// up over time live (the working component catalogue and fluids library):
// "$XDG_DATA_HOME/Zaveza Dozudavidiz/", or "~/.local/share/Zaveza Dozudavidiz/"
// without $XDG_DATA_HOME. Unlike the temporary folder it survives a logout.

#include <string>

// Creates the folder (and its parents) when missing, with mode 0700, and
// takes away the rights others have on a folder of the user's own. Links on
// the way are followed only when they belong to the user or to root. Every
// folder made or found below the environment's folder is looked at once it
// is there: where another user's folder or link stands on the way, or the
// folder is one others may write (root run with a user's environment, whose
// XDG_DATA_HOME or HOME is a shared temporary directory where anyone could
// have made the folder first), the folder is made in the home the account
// database gives instead. Returns its path ending in "/", or an empty text
// when there is no home or no such folder can be made.
std::string PrepareUserDataFolder();

// The value of the environment variable `name` when it names an absolute
// path the program may take as its own folder; empty otherwise. Run as root
// with another user's environment (sudo -E), HOME, XDG_RUNTIME_DIR,
// XDG_DATA_HOME and TMPDIR name that user's folders: root would then keep its
// files where the user can swap a folder for a link to anywhere. So for root
// a folder counts only when it and every folder above it belong to root.
std::string OwnEnvironmentFolder(const char* name);

// Whether every folder of `path` that exists, `path` itself included, is
// root's and written by no one else (group or other write, without the
// sticky bit, where the folder is not the last), and a link on the way is
// root's and leads to such folders. What does not exist yet counts, as root
// makes it itself.
bool IsRootsAloneFolder(const std::string& path);

// The home folder of the user running: $HOME (OwnEnvironmentFolder), or,
// where $HOME names a folder that may not be taken (root run with a user's
// environment), the account database's entry. Empty without $HOME.
std::string UserHomeFolder();

// Whether `path`, reached through links of the user's own and root's only,
// is a folder that belongs to the user running and that no one else may
// write.
bool IsPrivateFolderOfUser(const std::string& path);

// The user's Downloads folder, "<home>/Downloads/" (UserHomeFolder), when it
// is there and the user's alone (IsPrivateFolderOfUser); where the home's
// Downloads is there but is not, the account database's home's. Empty
// otherwise. The folder is not made.
std::string UserDownloadsFolder();

// Why UserDownloadsFolder() finds no folder, in words for a message ("the
// Downloads folder ... may be written by other users ..."); empty when it
// finds one.
std::string UserDownloadsFolderProblem();
// The words for a Downloads folder `folder` that is not the user's alone.
std::string DownloadsFolderNotPrivateText(const std::string& folder);
