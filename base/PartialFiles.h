#pragma once
// The files a save makes beside the file it saves: "<name>.partialXXXXXX",
// made new in the file's folder (never through a link), locked by the save
// that made it from its making to its renaming, and removed when a killed
// save left it behind; and the writes and folder syncs every save makes.

#include <cstddef>
#include <string>
#include <sys/types.h>

// Writes every byte to the open file descriptor `fd` (a file or a pipe),
// going on after interruptions and partial writes. False on an error.
bool WriteAllBytes(int fd, const char* data, std::size_t size);
// Writes `size` bytes to the open file `fd` at `offset`, or where it stands
// for an offset below 0 (a pipe), going on after interruptions and partial
// writes. False on an error (errno tells).
bool WriteBytesAt(int fd, const char* data, std::size_t size, off_t offset);

// Removes the "<name>.partialXXXXXX" files in the open folder `folder` that
// a killed save of the user's left behind (none a save still holds).
void RemovePartialLeftovers(int folder, const std::string& name);
// Makes "<name>.partialXXXXXX" in `folder`, new, open for reading and
// writing and locked, with the permissions `mode` as the system gives them
// to a new file there; `partial` receives its name. -1 with errno when it
// cannot be made.
int MakePartialFile(int folder, const std::string& name, std::string& partial, mode_t mode);
// Gives the complete file `partial` in `folder` the name `wanted`, never in
// the place of anything already there.
bool NamePartialExclusively(int folder, const std::string& partial, const std::string& wanted);
// Makes a rename in the folder `folder` last through a power cut.
void SyncFolderEntries(int folder);
