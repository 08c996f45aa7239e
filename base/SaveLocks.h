#pragma once
// How saves of one file take turns, and how a read tells that a save is
// writing into the file it reads and waits for it.
//
// A save that writes into a file (a member's save of a colleague's project)
// changes it piece by piece: two such saves at once would leave a mixture of
// both, and an open meanwhile would load it half written. So saves of one
// file take turns, and an open waits while a save holds its turn. The turn
// cannot be a lock on the file itself: whoever may read the file may take a
// read lock (fcntl) or a flock over the whole of it, and a save's write lock
// or exclusive flock is then refused as long as the reader keeps it; a save
// must neither wait for a reader for good nor go on without its turn. Nor
// can it be a lock file that anyone may read. The turn is a file of its own
// beside the saved one, ".<name>.save-turn", that exactly those who may
// write the saved file may write and no one may read (its access list, or
// its mode, is the file's with every read right taken away): someone who
// may only read the project cannot open it at all, so cannot lock it, and a
// save takes its turn with a write lock (fcntl, open file description) on
// it, which only another save can hold. It is made under a temporary name
// with those rights and only then given its name; a save lets its turn go
// by taking the file away while it still holds it, so a save that waited
// for it finds it gone and makes the next one, and no turn is left in the
// folder between saves. A file of another kind found under the name (not a
// regular file that no one may read) is taken away and a turn
// made in its place. An open looks for a held turn where it may open it:
// only someone who may write the file may, so an open waits only while a
// save of someone who may write it is writing, and for a bounded time.

#include <string>
#include <sys/types.h>

// Whether someone holds a write lock (fcntl) on the open file `fd`: a sign
// only a save gives. The lock of `fd`'s own open file is not seen.
bool IsWriterLocked(int fd);
// Locks the open file `fd` for a save, waiting a few seconds at most for
// another save to let it go, so that a save of another program that locks
// the file is waited for. A reader's lock is not waited for, and the save
// goes on without the lock it holds (its turn keeps saves apart). False
// (errno EWOULDBLOCK) when another save kept its locks through the wait.
bool LockForSave(int fd);

// A save's turn on a file: held from Take to Release (or the end of the
// object), for as long as the save writes into the file or renames over it.
class SaveTurn {
public:
    SaveTurn() = default;
    SaveTurn(const SaveTurn&) = delete;
    SaveTurn& operator=(const SaveTurn&) = delete;
    ~SaveTurn();
    // Takes the turn of saves of `name` in the open folder `folder` (which
    // must stay open until the turn is let go), whose file is open as
    // `file`: waits about 5 s at most for another save to let it go. False
    // with errno (EWOULDBLOCK: another save kept its turn through the wait).
    // On a file system without locks there is no turn to take, and the save
    // goes on (true).
    bool Take(int folder, const std::string& name, int file);
    // Lets the turn go, and takes its file away.
    void Release();

private:
    int m_folder = -1; // the folder, not owned
    std::string m_turn;
    int m_fd = -1;
};
// Whether a save holds its turn on `name` in `folder` now; `turnOwner`
// receives whose file the turn is. False where this user may not open the
// turn (only those who may write the file may).
bool IsTurnTaken(int folder, const std::string& name, uid_t& turnOwner);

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
// For tests: the pauses of 20 ms an open waits in all for a save that goes
// on writing (3,000, a minute, unless set; 0 sets that again).
void SetSaveWaitPausesForTesting(int pauses);
