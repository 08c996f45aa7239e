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
