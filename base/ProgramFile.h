#pragma once
// The running program's file and version.

#include <string>
#include <vector>

// Full path of the running program file; empty when it cannot be read.
// `keepFileName` 0 gives the folder only (with its trailing separator). Once
// the file has been replaced (an update installed by another copy), the
// path it was started from.
void GetExePath(std::string& path, int keepFileName);

// The running program as it was when this copy started: its path and its
// version. Read once, at the first call, which the start-up makes; a copy
// that runs on after another copy replaced the program file keeps both (the
// file it reads its version from is no longer its own).
struct RunningProgram {
    std::string path;
    std::string version;
};
const RunningProgram& ThisRunningProgram();

// The program version "%u.%u.%u.%u" of the program file at `path`. The version
// is a build constant of this program; a file that cannot be found gives
// "Error retrieving version(Module Not Found)".
void GetExeVersionText(std::string& text, const std::string& path);

// The project named on the command line: the first argument after the
// program's own name, or empty.
std::string CommandLineProjectFile(const std::vector<std::string>& arguments);
