#pragma once
// Packing files into a zip archive, and reading an archive's entries into
// memory. No function asks or tells the user anything; the results say
// whether everything was done.

#include <cstdint>
#include <string>
#include <vector>

// Creates `zipPath` anew (an existing file is replaced) holding each file of
// `paths` under its own name, a folder with everything in it. A path that
// cannot be read is left out; a later file of the same name replaces an
// earlier one. With nothing to pack the archive is the 22-byte empty archive.
// True when the archive was written with every path in it.
bool ZipFiles(const std::vector<std::string>& paths, const std::string& zipPath);

// What reading one entry into memory found.
enum class ZipEntryRead {
    Read,      // the whole entry is in `bytes`
    NoArchive, // the archive cannot be opened or read as a zip
    NoEntry,   // no entry of that name
    TooLarge,  // more than the limit, by its declared size or by what it unpacks to: nothing kept
    Damaged,   // it does not unpack (a bad stream or checksum)
};

// Reads the entry named exactly `name` (the first of that name) of `zipPath`
// into memory, refusing one that would hold more than `largestBytes`: its
// declared size is checked before anything is unpacked, and what it really
// unpacks to as it comes, so a few bytes that inflate to gigabytes stop at
// the limit. Nothing is written anywhere. `bytes` is empty unless Read.
ZipEntryRead ReadZipEntry(const std::string& zipPath, const std::string& name, std::uint64_t largestBytes,
                          std::string& bytes);

// The number of entries `zipPath` lists; -1 when it is no archive that can
// be read.
std::int64_t ZipEntryCount(const std::string& zipPath);
