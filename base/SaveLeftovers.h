#pragma once
// What saves that did not finish leave on and beside a file, and how the
// user deals with it from the program: the sign of a save this machine
// cannot judge (SaveLocks.h), cleared once the user says that save is over;
// the copies of old contents that killed saves left (SaveCopy.h), removed
// once the file is whole again and the user agrees.

#include "base/SaveLocks.h"

#include <string>
#include <vector>

// Whether the user may write the file at `path`, and so clear a sign on it.
bool MayWriteSavedFile(const std::string& path);
// Clears the sign `value` from the file at `path` (ClearSaveSign), reached
// as a save reaches it; false with errno where it could not be.
bool ClearSaveSignAt(const std::string& path, const std::string& value);

// The copies of old contents left beside the file at `path` by saves that
// did not finish, where the file is whole: it bears no mark of a save that
// did not finish and no sign of a save now (a stale sign of a save killed
// before it wrote is none), on a file system that keeps signs. Where the
// file system keeps none, such a copy is what tells of a save that did not
// finish, and the next save that completes removes it. Copies a save holds
// now are never among them. `folderPath` receives the folder's path as
// walked (ending in "/").
std::vector<SaveCopyFound> LeftSaveCopiesBeside(const std::string& path, std::string& folderPath);
// Removes those of `copies` that still stand beside `path` as they were
// found (the same file under the same name, no save holding it): each is
// first moved aside under a name of the remover's, and put back where what
// was moved is not that copy, so that nothing renamed into its place
// meanwhile is removed. The names of those that could not be removed, each
// with why.
std::vector<std::string> RemoveLeftSaveCopies(const std::string& path, const std::vector<SaveCopyFound>& copies);
