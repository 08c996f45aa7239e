#pragma once
// The copy of a file's old contents that a save writing into the file keeps
// beside it while it writes ("<name>.before-save-XXXXXX"), and the access
// list that lets exactly the file's readers read it.

#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <utility>
#include <vector>

// The name under which a save that writes into a file keeps the file's old
// contents while it writes: "<name>.before-save-XXXXXX". Only a complete
// copy ever bears it (it is filled under a temporary name first), so one
// found at an open is what the file held before a save that did not finish,
// or the copy of a save still writing, which holds it locked (flock) from
// its making to its removal.
inline constexpr const char* kSaveCopyInfix = ".before-save-";

// The copy a save writing into a file keeps is named on the file itself,
// in an extended attribute (its name and identity) that only someone who
// may write the file can set: MarkSaveCopy before the file changes,
// UnmarkSaveCopy once the copy is gone. A file anyone else puts under a
// copy's name, or renames over a copy, is not the one the file names.
void MarkSaveCopy(int file, const std::string& copyName, int copy);
void UnmarkSaveCopy(int file);
// The copy in `folder` the open file `file` names as its save's (MarkSaveCopy),
// with its owner in `owner`; empty when it names none or the file under
// that name is not the copy it names.
std::string MarkedSaveCopy(int file, int folder, uid_t& owner);

// The copies "<name>.before-save-XXXXXX" in `folder`, with their owners, in name order.
std::vector<std::pair<std::string, uid_t>> ListSaveCopies(int folder, const std::string& name);
// Copies the whole of the open file `from` over the start of `to`, then
// cuts `to` to that length and syncs it; `size` receives the length copied.
bool CopyFileWhole(int from, int to, off_t& size);
// A right a file of the saver's beside the file saved takes from it.
enum class FileRight { Read, Write };
// Gives `target`, a file of the saver's beside the open file `file`
// (described by `old`), `right` for exactly those the file gives it to: the
// copy is readable by exactly the file's readers (FileRight::Read), a save's
// turn (SaveLocks.h) writable by exactly its writers and readable by no one.
void ShareFileRight(int target, int file, const struct stat& old, FileRight right);
