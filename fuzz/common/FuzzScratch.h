#pragma once
// A private scratch folder for the harnesses whose reader takes a path: each
// input is written to a file there and read back through the real reader.
// One folder per process (several fuzzing jobs never share one), removed at
// exit. It lies in memory (/dev/shm) where there is one: the savers sync
// every file they write, which on a disk would take most of each run.
// ZZ_FUZZ_SCRATCH_ROOT names the folder to create it in instead: a fuzzing
// run sets it to a folder of its own that it removes at the end, with the
// scratch folders of the jobs that ended in a crash and never removed theirs.

#include <string>

class FuzzScratch {
public:
    // The process's folder, created on first use; ends in "/".
    static const std::string& Folder();
    // Writes `bytes` to the file `name` in the folder and returns its path.
    static std::string WriteFile(const std::string& name, const std::string& bytes);
    // A fresh empty sub-folder `name` (anything in it before is removed).
    static std::string EmptyFolder(const std::string& name);
};
