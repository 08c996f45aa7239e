#pragma once
// Packing files into a zip archive and unpacking an archive into a folder.
// Neither function asks or tells the user anything; the results say whether
// everything was done.

#include <cstdint>
#include <string>
#include <vector>

// Creates `zipPath` anew (an existing file is replaced) holding each file of
// `paths` under its own name, a folder with everything in it. A path that
// cannot be read is left out; a later file of the same name replaces an
// earlier one. With nothing to pack the archive is the 22-byte empty archive.
// True when the archive was written with every path in it.
bool ZipFiles(const std::vector<std::string>& paths, const std::string& zipPath);

// The most an archive may unpack to. An update package (the program and its
// data files) is a few hundred megabytes at most; an archive that unpacks to
// more is damaged or built to fill the disk.
struct UnzipLimits {
    std::uint64_t entryBytes = std::uint64_t{512} << 20; // one entry
    std::uint64_t archiveBytes = std::uint64_t{1} << 30; // all entries together
    // An archive that lists more entries is refused whole, before anything
    // of it is written.
    std::uint64_t entries = UINT64_MAX;
};

// Unpacks every entry of `zipPath` into the existing folder `folder`,
// replacing files of the same names without a question. An entry that would
// land outside the folder (an absolute name, a ".." step, a drive letter, or a
// path through a link) is refused and nothing of it is written; links stored
// in the archive are unpacked as plain files. True when every entry was
// unpacked; an archive with no entry changes nothing and gives true. The
// names of refused entries go to `refused` when given. Entries are streamed
// to disk, never held whole in memory; an entry that would pass a limit of
// `limits` (by its declared size or by what it really unpacks to) is refused
// and leaves no file, and so is every entry once the archive's limit is
// reached.
bool UnzipFolder(const std::string& zipPath, const std::string& folder, std::vector<std::string>* refused = nullptr,
                 const UnzipLimits& limits = {});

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
