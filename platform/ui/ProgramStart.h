#pragma once
// Starting another program file as a process of its own, which keeps running
// when this one ends (the updater starts the new program this way before the
// old one closes). Tests install a starter that records instead of starting.

#include <functional>
#include <string>

using ProgramStarter = std::function<bool(const std::string& path)>;

// Starts the program file at `path` with no arguments, in a session of its
// own. True when the process was started.
bool StartProgram(const std::string& path);

// Installs `starter` in place of starting processes; an empty one restores
// the real start. Returns the previous starter (empty for the real one).
ProgramStarter SetProgramStarter(ProgramStarter starter);
