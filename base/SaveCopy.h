#pragma once
// The copy of a file's old contents that a save writing into the file keeps
// beside it while it writes ("<name>.before-save-XXXXXX"), and the access
// list that lets exactly the file's readers read it.

#include <map>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>

// The name under which a save that writes into a file keeps the file's old
// contents while it writes: "<name>.before-save-XXXXXX". Only a complete
// copy ever bears it (it is filled under a temporary name first), so one
// found at an open is what the file held before a save that did not finish,
// or the copy of a save still writing, which holds it locked (flock) from
// its making to its removal.
inline constexpr const char* kSaveCopyInfix = ".before-save-";

// The copy a save writing into a file keeps is named on the file itself,
// in an extended attribute that only someone who may write the file can
// set: the copy's name, its identity (device and inode) and its maker's
// user id, set by MarkSaveCopy before the file changes and removed by
// UnmarkSaveCopy once the file is whole again, before the copy goes. So the
// mark alone tells that a save did not finish, whatever became of the
// copy; and a file anyone else puts under a copy's name, or renames over a
// copy, is not the one the file names.
void MarkSaveCopy(int file, const std::string& copyName, int copy);
// Removes the mark where it still names `copyName` (another save's mark
// stays).
void UnmarkSaveCopy(int file, const std::string& copyName);
// What the open file `file`, `name` in `folder`, says of its save's copy.
struct SaveCopyMark {
    bool marked = false; // a save that wrote into it did not finish
    std::string copy;    // the copy it names, where that is still the copy its save made; else empty
    uid_t maker = 0;     // whose save it was
    // The file has more than one name (hard links), and the copy the mark
    // names bears a copy's name of another of them: its save wrote through
    // that name, and made the copy beside it, not here. Its name, as the
    // mark gives it (not looked for: the folder is not known here).
    std::string besideAnotherName;
};
// The mark names a copy only where it bears a save copy's name of this file
// ("<name>.before-save-XXXXXX"), is a regular file, has the identity the
// mark gives and belongs to the mark's maker: a writer of the file cannot
// make the mark name another file of anyone's as the file's old contents.
SaveCopyMark ReadSaveCopyMark(int file, int folder, const std::string& name);

// Copies the whole of the open file `from` over the start of `to`, then
// cuts `to` to that length and syncs it; `size` receives the length copied.
bool CopyFileWhole(int from, int to, off_t& size);
// A right a file of the saver's beside the file saved takes from it.
enum class FileRight { Read, Write };
// Who has a right on a file: each user and group its access list names
// (its owner and owning group included), whether the entry gives the right
// (through the list's mask), and whether others have it. A file without a
// list is read as the list its mode stands for.
struct FileRights {
    std::map<uid_t, bool> users;
    std::map<gid_t, bool> groups; // a member has it where any group of theirs does
    bool others = false;
};
FileRights RightsOnFile(int file, const struct stat& info, FileRight right);
// Gives `target`, a file of the saver's beside the open file `file`
// (described by `old`), `right` for exactly those the file gives it to: the
// copy is readable by exactly the file's readers (FileRight::Read), a save's
// turn (SaveLocks.h) writable by exactly its writers and readable by no one.
void ShareFileRight(int target, int file, const struct stat& old, FileRight right);
