#pragma once
// What the user is told about a save or a read of a file that did not go as
// asked: the texts built from the last save's (FileSave.h) and the last
// read's (HeldFile.h) reports of this thread.

#include "base/SaveLocks.h"

#include <cstddef>
#include <string>
#include <vector>

// "<path> is a link owned by another user: <what> was not saved there. Use
// Save As to choose a file." (RefusedLinkText of PathWalk.h for a link in a
// folder others may write, `movable`).
std::string ForeignLinkSaveMessage(const std::string& path, const std::string& what, bool movable);
// The message for a save of `path` that failed: ForeignLinkSaveMessage for
// "the file" where the path is a link of another user's,
// ReplacedFileSaveMessage for "the file" where another file stood in the
// place of the one opened, the kept file and its owner where the user
// declined to replace another user's file, the folder and its owner where
// the user declined to save into another user's folder others may write, "Another program holds <name>
// locked ..." where a lock held past the wait stopped it, "<name> was not
// saved: it bears the sign of <SaveSignText> ..." where a sign this machine
// cannot judge did, "You may write
// <name> but not make files in its folder ..." where the user may write the
// file but no copy of it could be kept beside it, "Not enough space
// on the disk to save <name>" where the last replacement failed for space,
// else `otherwise`; followed, where the save was writing into the file, by
// "<name> holds what it held before this save." or, where that could not
// be put back, by the copy that holds it.
std::string FileSaveFailureMessage(const std::string& path, const std::string& otherwise);
// After a save the last replacement refused as `replaced`: "<path> is not
// the file that was opened: <a file, a named pipe, ...> of <user>'s stands
// under that name now, put there by someone who may rename files in its
// folder. Nothing was written to it, and <what> was not saved. Use Save As
// to choose a file.", or, where nothing stands there, that it was moved away.
std::string ReplacedFileSaveMessage(const std::string& path, const std::string& what);
// Where a save writing into the file at `path` did not finish (it was
// killed, or the machine stopped), as the mark on the file itself tells
// (ReadSaveCopyMark): "Warning: a save of <name> did not finish, and <what>
// may be incomplete. What the file held before that save is kept in
// <copy>." naming the copy that save made, and its owner where it is not
// the user's; where that copy is gone or another file stands under its
// name, "... The copy of what the file held before that save is no longer
// beside it." A file that only bears a copy's name is never named. Empty
// when there is no mark, or the save is still writing.
std::string UnfinishedSaveNote(const std::string& path, const std::string& what);
// The sign a save keeps on a file, as the user is told of it: "a save by
// <user> on the machine <host>, begun <date time zone>" (or where else it
// ran, and why this machine cannot judge it).
std::string SaveSignText(const SaveSignSeen& sign);
// After an open that went past `sign`, a sign this machine cannot judge
// (ReadRegularFile's pastUnjudgedSign): "Warning: <name> bears the sign of
// <SaveSignText>, and this computer cannot tell whether that save is still
// running. ..." with what the file holds (where that save wrote into the
// file, UnfinishedSaveNote's copy), and that no one can save it while the
// sign stands.
std::string UnjudgedSaveSignNote(const std::string& path, const std::string& what, const SaveSignSeen& sign);
// The question that offers to remove `copies` (LeftSaveCopiesBeside), the
// copies of old contents beside `path` left by saves that did not finish,
// once the file is whole: each named with its folder and maker.
std::string LeftSaveCopiesQuestion(const std::string& path, const std::string& what, const std::string& folderPath,
                                   const std::vector<SaveCopyFound>& copies);
// After a read that failed: "<link> is a link owned by another user: <what>
// was not read." when the last read met such a link, "<path> is being saved
// now by <user>: <what> was not read. Open it again when that save is done."
// when it met a save still writing, else `otherwise`.
std::string FileReadFailureMessage(const std::string& what, const std::string& otherwise);
// A catalogue file refused by its size before it was read: "Error: The
// <what> "<path>" is <size> bytes; a <what> of more than <limit in MB> MB
// (<limit> bytes) is not read." ("is larger than <limit in MB> MB" where its
// size cannot be had).
std::string TooLargeFileMessage(const std::string& what, const std::string& path, std::size_t limit);
