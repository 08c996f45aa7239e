#pragma once
// Packing files into a zip archive and unpacking an archive into a folder.
// Neither function asks or tells the user anything; the results say whether
// everything was done.

#include <string>
#include <vector>

// Creates `zipPath` anew (an existing file is replaced) holding each file of
// `paths` under its own name, a folder with everything in it. A path that
// cannot be read is left out; a later file of the same name replaces an
// earlier one. With nothing to pack the archive is the 22-byte empty archive.
// True when the archive was written with every path in it.
bool ZipFiles(const std::vector<std::string>& paths, const std::string& zipPath);

// Unpacks every entry of `zipPath` into the existing folder `folder`,
// replacing files of the same names without a question. An entry that would
// land outside the folder (an absolute name, a ".." step, a drive letter, or a
// path through a link) is refused and nothing of it is written; links stored
// in the archive are unpacked as plain files. True when every entry was
// unpacked; an archive with no entry changes nothing and gives true. The
// names of refused entries go to `refused` when given.
bool UnzipFolder(const std::string& zipPath, const std::string& folder, std::vector<std::string>* refused = nullptr);
