#pragma once
// The program's private temporary folder: results files, chart images, the
// working catalogues and the instance-slot lock files live there. It is one
// folder per user, readable by nobody else (mode 0700), under the user's
// runtime directory ($XDG_RUNTIME_DIR) or, without one, the temporary
// directory ($TMPDIR, else /tmp), where the user id is part of its name.

#include <string>

// Creates the folder when missing and makes sure it is safe to use: a real
// folder (not a link), owned by this user, with no rights for others (rights
// that were there are taken away). When its name is taken (another user made
// a folder of that name first, or a link or a file stands there), a private
// folder of this user beside it, "<name>.XXXXXX", serves instead: the one an
// earlier start made, or a new one. On success `folder` is its path ending in
// "/"; otherwise `problem` says why and `folder` is empty.
// Where others may rename or replace what is in the runtime or temporary
// directory or in any folder above it (group or other write without the
// sticky bit, or another user's folder), a folder there could be swapped
// for someone else's after it was checked: a fresh private folder is made
// instead at every start ("zevuzaEngineering-<uid>.XXXXXX", mode 0700, a
// set-group-ID bit it inherits taken off), held open, and `folder` names it
// by its descriptor, "/proc/<pid>/fd/<n>/", so every file the program writes
// there reaches the folder made, whatever is renamed above it. A refusal
// there leaves no folder of its own behind.
// A runtime or temporary directory reached through a link the program's
// saves would refuse (another user's, or one in a folder others may rename
// things in: RefusedLinkText) is refused at the start, naming the link and
// the variable to set; nothing is made there.
bool PreparePrivateTempFolder(std::string& folder, std::string& problem);
