#pragma once
// Saving a file: the one way the program replaces a file's contents, by a
// new file renamed over it or, where a new file could not be the old one
// exactly, by writing into the file itself beside a copy of its old contents
// (SaveCopy.h). Saves of one file take turns (SaveLocks.h); the messages that
// tell the user how a save went are in SaveMessages.h.

#include "base/SaveLocks.h"

#include <cstddef>
#include <functional>
#include <string>
#include <sys/types.h>

struct HeldFile;

// Replaces the file at `path` with `bytes`. The file replaced must be the
// one this program last read (ReadRegularFile) or wrote under that path:
// its device, inode and owner are compared on the descriptor the save
// writes through or renames over. Where something else stands there now
// (someone who may rename entries in the folder moved the file away and put
// a file of their own, a pipe or a link in its place, or only moved it
// away), nothing is written and it is not taken as the model of anything
// (false; LastFileReplace().replaced tells what stands there and whose).
// In a folder where no one else may rename entries, a file of the user's
// own that took its place is the user's doing and is saved over; in one
// where others may, a first save onto a file of the user's own makes a new
// file as new files are made there, taking nothing from that file. Where the
// program never read or wrote the file under that path (a first save, Save
// As) and it belongs to another user, the user is asked before it is
// replaced, and it is then replaced by a new file of the saver's, never
// written into (LastFileReplace().declined when the answer was no). Such a
// save into a folder of another user's (not root's) that others may write
// in asks first too, naming the folder's owner, who may read what is saved
// there, while anyone who may write in it may replace or remove it
// (LastFileReplace().declinedFolder when the answer was no).
// A new file, or one the saver
// can recreate exactly, is replaced by renaming: the bytes are written to a
// temporary file made new in the file's folder ("<name>.partialXXXXXX"),
// synced, given the old file's owner, group, permission bits (never a
// set-user-ID, set-group-ID or sticky bit) and access-control list, then
// renamed over it within that folder, and the folder synced, so a failed
// write leaves the old file and a crash after the return keeps the new one.
// That is done only where the saver owns the file or is root, no other hard
// link leads to it, its list can be read from its descriptor, and the new
// file, as it shows itself, took every one of those. Otherwise (a member
// saving a colleague's project through the group's rights or the access
// list) the bytes are written into the file itself, which keeps its owner,
// group, mode, list, links and identity: a complete copy of its old
// contents is kept beside it meanwhile ("<name>.before-save-XXXXXX", the
// saver's, readable by exactly those who could read the file: its denials
// stay denials, and where the file system keeps no access lists it takes
// the file's group and read bits), a failure puts them back, and a save
// killed part way
// leaves the copy (UnfinishedSaveNote). Temporary files of the same target
// that an earlier, killed save of the user's left behind are removed first.
// The path is walked one folder at a time (PathWalk.h): a symbolic link of
// the saver's own or of root's, in any folder of the path or at its end, is
// followed (so a link to the project stays a link and the file it names is
// saved); a link that belongs to another user is not followed and nothing
// is written (false; LastFileReplace().foreignLink and .link tell), as
// anyone who can write the folder may have planted it. The file is written
// in the folder the walk reached, never in one swapped in meanwhile. A file
// without write permission is refused (false, nothing changed), so the
// caller's "could not save" message reports it.
//
// With `held` (HeldFile, HeldFile.h) holding the file read or saved under `path`,
// the save works in the folder held, not in the one the path reaches now:
// the path must still lead to that folder and the name in it to the file
// held, or nothing is written (false; LastFileReplace() tells what stands
// there now and whose). A `held` that holds nothing, or a file under another
// path (Save As), makes the save a first save of `path`; a save that
// succeeds leaves `held` holding the folder and the file it saved.
// Without `held`, the save works with the hold the program keeps for the
// path (WithKeptHeldFile, HeldFile.h): the file first written or read
// under it, so every file the program writes again (tables, exports,
// reports, catalogues, results) is held as a project is.
bool ReplaceFileContents(const std::string& path, const std::string& bytes, HeldFile* held = nullptr);

// Whether the path leads, in any of its folders or at its end, through a
// symbolic link that belongs neither to the user running nor to root: such a
// link is not followed by a save, nor a read (PathWalk.h).
bool IsLinkOfAnotherUser(const std::string& path);

// Takes the new contents a piece at a time; false when a piece could not be written.
using FileChunkWriter = std::function<bool(const char* data, std::size_t size)>;
// What the last ReplaceFileContents or ReplaceFileFromChunks of this thread
// found besides its result: the errno of a failed write, sync, close or
// rename (0 when none); whether the path was a link of another user's (not
// followed); whether the save wrote into the existing file, and, where that
// failed, whether the old contents were put back or where their copy is.
struct FileReplaceReport {
    int error = 0;
    bool foreignLink = false;
    std::string link; // the link of another user's on the path
    bool linkMovable = false; // that link is the user's or root's, in a folder others may write
    bool wroteInto = false;   // written into the existing file, not renamed over it
    bool restored = false;    // a failed write into the file was undone: it holds what it held before
    std::string keptCopy;     // the copy of the old contents a failed write could not put back
    // The file under the name is not the one this program last read or
    // wrote there (ReplaceFileFromChunks): what stands there now, and whose.
    bool replaced = false;
    bool replacedGone = false;   // nothing stands there now
    std::string replacedKind;    // "a file", "a named pipe", "a link", ...
    uid_t replacedOwner = 0;
    // The path no longer leads to the folder held (HeldFile): what stands at
    // the folder's path now (replacedGone, replacedKind, replacedOwner tell).
    bool folderReplaced = false;
    std::string replacedFolder;  // the folder's path, without its last "/"
    bool declined = false;       // another user's file stood there, and the user kept it
    uid_t declinedOwner = 0;
    // Declined for the folder: another user's that others may write in,
    // its path without its last "/".
    std::string declinedFolder;
    bool lockHeld = false;       // another program held the file locked past the wait
    // The wait was for a sign this machine cannot judge (SaveLocks.h), under
    // which the file stood still: that sign (state Unjudged); else None.
    SaveSignSeen unjudgedSign;
    // A file was renamed over the one this save wrote into before it ended:
    // what stands under the name now (replacedGone, replacedKind,
    // replacedOwner tell) is not what was saved.
    bool leftName = false;
    // The save's turn was taken away while it wrote into the file (where the
    // file system keeps no sign on the file, someone who may rename entries
    // moved its turn file): it stopped and wrote nothing more, not even the
    // old contents back, as the save that took the turn may be writing; the
    // copy of the old contents is kept (keptCopy).
    bool turnLost = false;
    // The user may write the file but not make files in its folder, where a
    // save writing into it keeps the copy of its old contents: nothing written.
    bool mayNotMakeFiles = false;
    std::string folderOfCopy;    // that folder, as walked (ending in "/")
};
const FileReplaceReport& LastFileReplace();
// Whether the last replacement failed for want of space (a full disk or an
// exhausted quota).
bool LastFileReplaceFailedForSpace();

// What a replacement replaces: the file the path names (a save: links are
// followed, a read-only file refused, the old mode kept), or whatever stands
// at the path itself (unpacking: a link there is replaced by the new file and
// never written through; a regular file's mode is kept).
enum class ReplaceTarget { FileNamed, PathItself };
// As ReplaceFileContents, for contents too large to hold in memory:
// `produce` hands them to the writer piece by piece and returns false to
// abandon the new file, which then leaves the old one as it was.
bool ReplaceFileFromChunks(const std::string& path, const std::function<bool(const FileChunkWriter& write)>& produce,
                           ReplaceTarget what = ReplaceTarget::FileNamed, HeldFile* held = nullptr);

// The question a first save asks before replacing another user's file.
std::string ReplaceOthersFileQuestion(const std::string& path, const std::string& owner);
// The question a first save of `name` asks before saving into `folder`, a
// folder of `owner`'s that others may write in.
std::string SaveIntoOthersFolderQuestion(const std::string& folder, const std::string& name,
                                         const std::string& owner);

// For tests: runs between a save's look at the file under the name and its
// opening of that name, where someone who may rename entries in the folder
// could swap another file in. An empty function removes it.
void SetSaveOpenHookForTesting(std::function<void()> hook);
