#pragma once
// How saves of one file take turns, and how a read tells that a save is
// writing into the file it reads and waits for it.
//
// A save that writes into a file (a member's save of a colleague's project)
// changes it piece by piece: two such saves at once would leave a mixture of
// both, and an open meanwhile would load it half written; a save that
// renames a new file over it meanwhile would leave the other writing into a
// file no longer under the name, told "saved" of work that is lost. So a
// save of a file holds the file's turn from before it changes anything to
// the end, and an open waits while a save holds it.
//
// The turn is a sign on the file itself: an extended attribute
// ("user.zaveza.saving") that the save creates exclusively (XATTR_CREATE,
// which the file system grants to one creator alone), naming the saving
// process (its machine, boot, process id and start time, its user), and
// removes when it is done. Only someone who may write the file can set or
// remove a "user." attribute of a regular file, so no one who may only
// read the file, rename entries in its folder or make files there can
// hold the turn, take it away or put a false one in its place: whatever
// they plant under any name in the folder (a pipe, a link, a locked file)
// means nothing to a save. The sign goes with the file (its inode), not
// with the name, so a save that renames a new file over the project takes
// the old file's turn first and a save writing into the old file is waited
// for, and a save that waited finds the name leading elsewhere and refuses
// rather than write into the replaced file.
//
// A sign names when its save began, so that one nobody can judge is told
// with its date.
//
// A sign whose process is gone (killed, or the machine stopped) is stale:
// it holds no one up, and the next save takes it over. Two savers that find
// the same stale sign must not both take it: each first creates, again
// exclusively, an attribute named after that stale sign's value
// ("user.zaveza.saving-after-<hash>"); only the one that created it removes
// the stale sign, so no live sign is ever removed by anyone but its maker.
// A taker killed half way leaves its own attribute stale, which is taken
// over the same way.
//
// Where the file system keeps no user attributes (a tmpfs or a ramfs
// without them, some network shares), saves take turns on a file beside
// the saved one, ".<name>.save-turn", that exactly those who may write the
// file may write and no one may read, locked (fcntl) for as long as the
// save writes. There it counts only as a regular file whose owner may
// write the project: anything else under that name (a pipe, a link, a file
// of someone who may not write the project) is no turn, neither waited for
// nor a failure, and a save whose turn is taken away before it writes
// refuses rather than write on.
//
// A sign this machine cannot judge (its save ran on another machine, or
// in a process namespace of its own, or it names a process that never
// ends) is waited for as a live one, within the bounds; past them an open
// of the project loads it with a warning that names the sign (whose, from
// where, since when), and the user, who knows whether that save is over,
// may clear it (ClearSaveSign): such a sign never locks a project for good.
//
// Every wait is bounded on the clock (CLOCK_MONOTONIC), whatever the
// folder holds.

#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

// What the sign of a save on a file says, as judged on this machine.
struct SaveSignSeen {
    enum class State {
        None,     // no sign
        Live,     // a save of a process of this machine that runs
        Gone,     // its process is gone (or it is no sign of a save's): stale
        Unjudged, // this machine cannot tell whether its save still runs
    };
    // Why an unjudged sign cannot be judged here.
    enum class Why {
        AnotherMachine,         // another host name
        AnotherMachineSameName, // this host name, another machine id
        AnotherNamespace,       // this machine, a process namespace of its own
        NeverEnds,              // this machine, a process that never ends
    };
    State state = State::None;
    Why why = Why::AnotherMachine;
    std::string value; // the sign as read
    uid_t saver = 0;   // whose save it was
    std::string host;  // the host name of the machine it ran on
    long pid = 0;      // the process it names
    long long since = 0; // when its save began, seconds since 1970; 0 when the sign does not say
};
// The sign on the open file `fd`, judged.
SaveSignSeen LookAtSaveSign(int fd);
// Judges the sign `value` as a sign on a file would be (for tests and the
// look above).
SaveSignSeen JudgeSaveSign(const std::string& value);
// Clears the sign `value` from the open file `fd`, where it still stands
// there, as only one clearer may (the take-over of a stale sign): the user
// has said that the save it names is over. True when no sign of that value
// stands on the file afterwards (another save's sign set since stays);
// false with errno where it could not be cleared (EACCES, EPERM: the user
// may not write the file).
bool ClearSaveSign(int fd, const std::string& value);

// Whether someone holds a write lock (fcntl) on the open file `fd`: a sign
// only a save gives. The lock of `fd`'s own open file is not seen.
bool IsWriterLocked(int fd);
// Locks the open file `fd` for a save, waiting a few seconds at most for
// another program's save to let it go. A reader's lock is not waited for,
// and the save goes on without the lock it holds (the turn keeps saves
// apart). False (errno EWOULDBLOCK) when another save kept its locks
// through the wait.
bool LockForSave(int fd);

// A save's turn on a file: held from Take to Release (or the end of the
// object), for as long as the save writes into the file or renames over it.
class SaveTurn {
public:
    SaveTurn() = default;
    SaveTurn(const SaveTurn&) = delete;
    SaveTurn& operator=(const SaveTurn&) = delete;
    ~SaveTurn();
    // Takes the turn of the open file `file`, `name` in the open folder
    // `folder` (which must stay open until the turn is let go): waits while
    // another save holds it and goes on writing, 5 s at most without a
    // change and a minute in all. False with errno: EWOULDBLOCK (another
    // save kept its turn through the wait; HolderOfLastWait names whose),
    // EACCES where a turn file was needed and the saver may not make files
    // in the folder (MayNotMakeFiles).
    bool Take(int folder, const std::string& name, int file);
    // Whether the turn is still this save's: its sign is still on the file
    // or its turn file still under the name. A save that finds it gone
    // writes nothing more.
    bool StillHeld() const;
    // Whether the turn held is a turn file in the folder (the file system
    // keeps no sign on the file, or has no room for one).
    bool IsTurnFile() const { return m_fd >= 0; }
    // Lets the turn go.
    void Release();
    // Where Take failed: whose save held the turn through the wait.
    uid_t HolderOfLastWait() const { return m_holder; }
    // Where Take failed because the saver may not make files in the folder.
    bool MayNotMakeFiles() const { return m_mayNotMakeFiles; }
    // Where Take failed for a sign this machine cannot judge, under which
    // the file did not change through the wait: that sign (state Unjudged);
    // else state None.
    const SaveSignSeen& UnjudgedSign() const { return m_unjudged; }

private:
    bool TakeTurnFile(int folder, const std::string& name, int file);
    int m_file = -1;   // the file whose sign is held, not owned
    std::string m_sign; // the sign's value
    int m_folder = -1; // the folder of a turn file, not owned
    std::string m_turn;
    int m_fd = -1;     // the turn file, held locked
    uid_t m_holder = 0;
    bool m_mayNotMakeFiles = false;
    SaveSignSeen m_unjudged;
};

// Whether the file system of the open file `fd` keeps no user attributes,
// so no sign of a save can be put on the file.
bool KeepsNoSaveSigns(int fd);
// A copy of a file's old contents that a save writing into the file keeps
// beside it ("<name>.before-save-XXXXXX", SaveCopy.h), made by someone who
// may write the file: its name, its maker, and whether the save that made
// it is writing now (it holds the copy write-locked from its making to its
// end, a lock no reader can hold). One that no save holds is what the file
// held before a save that did not finish (or lost its turn).
struct SaveCopyFound {
    std::string name;
    uid_t maker = 0;
    bool writing = false;
    dev_t device = 0; // the copy's identity when it was found
    ino_t inode = 0;
};
// The copies of `name`, the open file `fd`, in the open folder `folder`.
std::vector<SaveCopyFound> SaveCopiesBeside(int folder, const std::string& name, int fd);

// Whether a save is writing into the open file `fd` (`name` in `folder`)
// now: a live sign is on the file (or one this machine cannot judge; or,
// where the file system keeps no signs, a save holds its turn file), or
// another program holds a write lock on it. `saver` receives whose save it
// is. A sign of the value `passed` (one the user let an open go past) is
// not counted.
bool IsSaveWriting(int fd, int folder, const std::string& name, uid_t& saver, const std::string& passed = {});
// Whether the file `fd` bears the sign of a save whose process is gone (a
// save that did not finish); `saver` receives whose it was.
bool HasStaleSaveSign(int fd, uid_t& saver);

// A clock deadline for the waits of a read: a minute in all, and 5 s
// without a change to the file.
struct SaveWait {
    SaveWait();
    std::chrono::steady_clock::time_point start;
    std::chrono::steady_clock::time_point lastChange;
    bool Over() const;
    // Whether the file did not change for the 5 s a wait gives a save.
    bool Idle() const;
};
// Waits while a save writes into the open file `fd` (`name` in `folder`),
// for as long as it goes on writing, within `wait`. False when it wrote
// nothing for 5 s, or `wait`'s minute is over: `saver` names whose it is.
// A sign of the value `passed` is not waited for.
bool WaitForSave(int folder, const std::string& name, int fd, uid_t& saver, SaveWait& wait,
                 const std::string& passed = {});
// For tests: how long a wait lasts in all (a minute unless set; zero sets
// that again).
void SetSaveWaitForTesting(std::chrono::milliseconds total);
