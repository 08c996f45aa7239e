#pragma once
// The user's own data folder of the program, where files the engineer builds
// up over time live (the working component catalogue and fluids library):
// "$XDG_DATA_HOME/Zaveza Dozudavidiz/", or "~/.local/share/Zaveza Dozudavidiz/"
// without $XDG_DATA_HOME. Unlike the temporary folder it survives a logout.

#include <string>

// Creates the folder (and its parents) when missing. Returns its path ending
// in "/", or an empty text when there is no home or it cannot be made.
std::string PrepareUserDataFolder();
