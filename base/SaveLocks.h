#pragma once
// How saves of one file take turns, and how a read tells that a save is
// writing into the file it reads and waits for it.

#include <string>
#include <sys/types.h>

// Whether someone holds a write lock (fcntl) on the open file `fd`: a sign
// only a save gives. The lock of `fd`'s own open file is not seen.
bool IsWriterLocked(int fd);
// Locks the open file `fd` for a save, waiting a few seconds at most for
// another save to let it go. False (errno EWOULDBLOCK) when another save kept
// its locks through the wait.
bool LockForSave(int fd);
// Whether the save copy `copyName` in `folder` belongs to a save still
// writing: its saver holds it locked.
bool IsCopyHeld(int folder, const std::string& copyName);
// Whether a save is writing into the open file `fd` (`name` in `folder`)
// now; `saver` receives whose save it is.
bool IsSaveWriting(int fd, int folder, const std::string& name, uid_t& saver);
// Waits while a save writes into the open file `fd` (`name` in `folder`),
// for as long as it goes on writing. False when it wrote nothing for about
// 5 s, or after a minute in all: `saver` names whose it is.
bool WaitForSave(int folder, const std::string& name, int fd, uid_t& saver);
