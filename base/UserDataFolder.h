#pragma once
// The user's own data folder of the program, where files the engineer builds
// up over time live (the working component catalogue and fluids library):
// "$XDG_DATA_HOME/Zaveza Dozudavidiz/", or "~/.local/share/Zaveza Dozudavidiz/"
// without $XDG_DATA_HOME. Unlike the temporary folder it survives a logout.

#include <string>

// Creates the folder (and its parents) when missing, with mode 0700, and
// takes away the rights others have on a folder of the user's own. A link in
// its place is followed only when it belongs to the user. Returns its path
// ending in "/", or an empty text when there is no home, it cannot be made,
// or a link of another user's stands in its place.
std::string PrepareUserDataFolder();

// The value of the environment variable `name` when it names an absolute
// path the program may take as its own folder; empty otherwise. Run as root
// with another user's environment (sudo -E), HOME, XDG_RUNTIME_DIR,
// XDG_DATA_HOME and TMPDIR name that user's folders: root would then keep its
// files where the user can swap a folder for a link to anywhere. So for root
// a folder counts only when it and every folder above it belong to root.
std::string OwnEnvironmentFolder(const char* name);

// The home folder of the user running: $HOME (OwnEnvironmentFolder), or,
// where $HOME names a folder that may not be taken (root run with a user's
// environment), the account database's entry. Empty without $HOME.
std::string UserHomeFolder();
