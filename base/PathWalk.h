#pragma once
// Reaching a file through a path without being led elsewhere by a link that
// someone else planted.
//
// In a folder that others can write (a project folder a well team shares
// through its group, /tmp), anyone can replace a folder or a file of a path by
// a symbolic link to somewhere of the user's own: a save through that path
// would then overwrite the user's files, and a read would show them. The
// kernel's protected-links rule follows a link only when it belongs to the
// one following it (or to the folder's owner); this walk applies the same
// rule at every step of a path, not only at its last: a link is followed only
// when it belongs to the user running or to root. The walk goes one folder at
// a time, each opened relative to the one before and never through a link
// (O_NOFOLLOW), and hands back the folder it reached as an open descriptor:
// what is written or read is then written or read relative to that folder, so
// a folder swapped for a link after the walk is never followed. Each step is
// opened once, and a link's owner and its target are both read from that one
// handle, so a link exchanged for another between the look and the use is
// never the one followed. A link's target may end in "/" (a folder) and may
// climb with ".." from the folder that holds it, as the kernel reads it.

#include <string>

struct ReachedFolder {
    ReachedFolder() = default;
    ReachedFolder(const ReachedFolder&) = delete;
    ReachedFolder& operator=(const ReachedFolder&) = delete;
    ReachedFolder(ReachedFolder&& other) noexcept;
    ReachedFolder& operator=(ReachedFolder&& other) noexcept;
    ~ReachedFolder();

    bool Reached() const { return fd >= 0; }

    int fd = -1;            // the folder holding the last step (O_PATH); -1 when not reached
    std::string name;       // the last step's name in that folder (after following its links, when asked)
    std::string folderPath; // the folder's path as walked, ending in "/" ("" for the working folder)
    std::string foreignLink; // the path of the link that stopped the walk
    bool linkMovable = false; // that link is the user's or root's, in a folder others may write
    int error = 0;          // errno of a walk that stopped for another reason
};

// Walks `path` to the folder of its last step. Links on the way are followed
// when they belong to the user running or to root and stand in a folder of
// the user's or root's that no one else may write, or a sticky one (where no
// one else could have renamed them); others are refused (`foreignLink` names
// the link, `linkMovable` tells the second kind, `error` is EPERM). With `followLast`, a link
// at the last step is followed by the same rule (to a file that need not
// exist yet); without it, the last step is left as it is, link or not.
ReachedFolder WalkToFolder(const std::string& path, bool followLast);
// The regular file at the last step of `reached`, opened for reading alone
// (never a device, a pipe or a link): -1 where there is none, or it cannot
// be opened.
int OpenReachedRegularFile(const ReachedFolder& reached);
// The last step of `path`: the file's name ("job.peng" of "/team/job.peng").
std::string LastPathStep(const std::string& path);

// Whether no one but the user running and root may rename or replace the
// entries of the open folder `folder`: it is the user's or root's and gives
// no write to anyone else, or it has the sticky bit. A link keeps its owner
// when renamed, so in a folder a team shares by group write without the
// sticky bit a colleague can move the user's own links (and folders) about.
bool NoOneElseMovesEntries(int folder);

// "<link> is a link owned by another user", or, for a link the walk refused
// for the folder it stands in (`movable`), "<link> is a link in a folder
// other users may write, where anyone could have moved it".
std::string RefusedLinkText(const std::string& link, bool movable);
// "<refused link text>: <what> was not read."
std::string ForeignLinkReadMessage(const std::string& link, const std::string& what, bool movable);
