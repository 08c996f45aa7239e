#pragma once
// A file held by descriptor from its reading to the end of its use, and the
// reading of a regular file whole: the one way the program reads a file it
// may save again. A read takes no lock and waits only for a save writing into
// the file (SaveLocks.h); what it read is remembered, so that a later save of
// the same path finds the same file there or writes nothing (FileSave.h).

#include "base/SaveLocks.h"

#include <cstddef>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>

// A file held by descriptor from its reading (ReadRegularFile) or its first
// save to the end of its use: the folder the path reached and the file
// itself. While it is held its inode is not freed, so no file made later
// can be given its number, and the folder is known by what it is, not by
// the name that leads to it: a folder or file put in the place of either
// by someone who may rename entries is never taken for it.
struct HeldFile {
    HeldFile() = default;
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;
    ~HeldFile();
    bool Holds() const { return file >= 0 && folder >= 0; }
    // Lets both descriptors go: the file is no longer the program's.
    void Release();
    // Lets both descriptors go but keeps the folder's identity, its path and
    // the name (the program holds too many paths): a later save of the path
    // must still find that folder under it, or is refused as replaced.
    void LetGo();
    bool WasLetGo() const { return !Holds() && letGoInode != 0; }

    std::string path;       // the path the program named it by
    std::string folderPath; // its folder's path as walked, ending in "/"
    std::string name;       // its name in that folder
    int folder = -1;        // the folder, O_PATH
    int file = -1;          // the file, open (as the read or the last save left it)
    dev_t letGoDevice = 0;  // the folder's identity, once let go (LetGo)
    ino_t letGoInode = 0;
};

// The files the program writes again are held as a project is, without a
// caller keeping them: the first save (ReplaceFileContents) or reading
// (ReadRegularFile) of a path that is given no HeldFile of its own holds the
// file it wrote or read, and every later save of that path works in the
// folder held and writes only into the file held or a new file of the
// saver's there, or is refused as replaced. A reading never takes the place
// of what a path already holds: a file someone put under the name since is
// not the program's to write into. `use` runs with the path's hold, one use
// of a path at a time.
void WithKeptHeldFile(const std::string& path, const std::function<void(HeldFile& held)>& use);
// Takes the file `read` holds as the path's hold where the path holds
// nothing yet (and is not in use); `read` then holds nothing.
void KeepHeldFileOfRead(HeldFile& read);
// How many paths the program holds at most: the one least recently used is
// let go beyond that (LetGo), so that holding never takes the descriptors
// the program needs to open files. A path let go keeps its folder's
// identity: a later save finds that folder under the path, or is refused,
// and a reading in another folder under that path takes nothing's place.
inline constexpr std::size_t kMostKeptHeldFiles = 1000;

// What reading a file whole found.
enum class FileReadStatus {
    Read,            // the whole file is in `bytes`
    CannotOpen,      // no such file, no permission, ... (`error` tells)
    NotARegularFile, // a folder, device, pipe or socket: never read, so never blocking
    TooLarge,        // more than the limit: nothing kept
    Rejected,        // its first line was refused: the rest was not read
    ReadFailed,      // an error part way
};

// Reads a regular file whole, reached through links of the user's own and
// root's only. It takes no lock, so it never holds up a save. While a save
// holds the file's turn (its sign on the file, SaveLocks.h) the read waits,
// as long as the save goes on writing (a minute at most in all, on the
// clock), reads the file only once it is whole, and reads again where the
// file changed while it was read or a save began meanwhile: a file a save
// is writing is never taken as read. Only a save's sign (or a write lock on
// the file) is waited for, which no one who may only read the file, rename
// entries in its folder or plant files there can give. A save that writes
// nothing for about 5 s ends the wait: the file is not read (CannotOpen,
// `error` EBUSY, LastFileRead().savingUser names whose save it is). What was
// read is remembered as the file a later save of that path must find there
// (ReplaceFileFromChunks).
// The links followed are the user's own and root's only (PathWalk.h;
// LastFileRead() names a link of another user's that stopped it). It refuses
// one larger than `maxBytes` (its size is checked before reading and again
// while reading, as a file may grow).
// `firstLineAccepted`, when given, sees the first line (its line end removed;
// at most the first 64 KiB when it has none) before the rest is read; a false
// answer ends the read. `error` receives errno when the file cannot be opened
// or read. `bytes` is empty unless the result is Read.
// With `held`, a file read whole is held from then on (HeldFile): a later
// save given it writes into that file, in that folder, or nothing.
// With `pastUnjudgedSign`, a sign this machine cannot judge (SaveLocks.h)
// under which the file did not change for the 5 s of the wait is gone
// past: the file is read as it stands, and LastFileRead().unjudgedSign
// names the sign, for the caller to warn of it.
FileReadStatus ReadRegularFile(const std::string& path, std::string& bytes, std::size_t maxBytes,
                               const std::function<bool(const std::string& firstLine)>& firstLineAccepted = {},
                               int* error = nullptr, HeldFile* held = nullptr, bool pastUnjudgedSign = false);

// What the last ReadRegularFile of this thread found besides its result: the
// link of another user's that the path led through (not followed; nothing
// read), empty when none.
struct FileReadReport {
    std::string foreignLink;
    bool linkMovable = false; // that link is the user's or root's, in a folder others may write
    std::string savingUser;   // a save writing into the file went on past the wait: whose save it is
    std::string savingPath;   // the file it writes
    // The sign this machine cannot judge that a read with pastUnjudgedSign
    // went past (state Unjudged); else state None.
    SaveSignSeen unjudgedSign;
};
const FileReadReport& LastFileRead();

// The files this program last read or wrote, by the path it named them
// with and the folder that path reached: the file a save of that path must
// find there. A save that finds another one under the name (moved there by
// someone who may rename entries in the folder) must neither write into it
// nor take its owner or mode for the project's.
struct OpenedFileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    uid_t owner = 0;
};
// The key of `path` as reached in the open folder `folder`: the folder's
// identity and the path as the program names it. Empty when the folder
// cannot be looked at.
std::string OpenedFileKey(const std::string& path, int folder);
// Remembers `file` as the one read or written under `key` (nothing for an empty key).
void RememberOpenedFile(const std::string& key, const struct stat& file);
// The file last read or written under `key`; false when none.
bool FindOpenedFile(const std::string& key, OpenedFileIdentity& opened);
