#pragma once
// Reading and writing the program's text files as tables of texts: the
// engines' tab-separated results files, exported tables, delimited data files
// and folder listings.
//
// The files are Windows text files. Writers use CRLF line ends and
// Windows-1252 bytes (a character the code page cannot hold becomes "?").
// Readers accept LF and CRLF alike, drop the CR, and read a file that is valid
// UTF-8 as UTF-8 and any other as Windows-1252; texts in memory are UTF-8.

#include "base/TextRows.h"

#include <cstddef>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

// The cells of a results-file line that the readers keep.
inline constexpr int kResultsFileCells = 50;

// What a results window says when the open project has no results file of
// its kind: the calculation has not been run on it (or its results were
// cleared with the project they belonged to).
inline constexpr const char* kNoResultsMessage = "No results: press Calculate first";
// What it says when the file is there but cannot be read.
inline constexpr const char* kResultsFileUnreadableMessage =
    "Error: No data generated or results file open in another program";
// The message for a results file that could not be read: kNoResultsMessage
// when there is no such file, else kResultsFileUnreadableMessage.
const char* ResultsFileMissingMessage(const std::string& path);

// Reads a results file: a heading line of TAB-separated headings, then one
// line per row. Each row keeps the line's first `maxCells` cells (the
// table's 50 columns unless told otherwise; 0 keeps them all), a shorter line
// what it holds. `rowCount` counts the lines that are not blank (blank lines
// are overwritten by the next line in the table, which may therefore hold one
// row more than the count); `columnCount` is the number of non-empty cells
// among the heading line's kept cells, so the shown columns are 0 to
// columnCount - 1. When `deepestDepth` is given it receives the greatest
// leading number of column 0 over the rows read (-999999.0 when there are
// none). A file that cannot be read gives ResultsFileMissingMessage (nothing
// with `reportMissing` false), counts of 0 and false.
bool ReadResultsFile(const std::string& path, TextRows& table, int& rowCount, int& columnCount,
                     std::size_t maxCells = kResultsFileCells, bool reportMissing = true,
                     double* deepestDepth = nullptr);

// Writes the table with every cell followed by `separator`, the last cell of
// a row included, and each row ended by CRLF. A cell's line breaks (and TABs
// in a TAB-separated file) become blanks; in a comma- or blank-separated file
// a cell holding the separator or a double quote is written in double quotes,
// its quotes doubled (as spreadsheets write CSV), so the file reads back as
// written.
// The old file is replaced only once the new one is complete; a file that
// cannot be written gives "Error: Could not open file". True when written.
bool WriteDelimitedFile(const TextRows& table, const std::string& path, const std::string& separator);
bool WriteTabbedFile(const TextRows& table, const std::string& path);
// The bytes WriteDelimitedFile writes for `table` (Windows-1252, CRLF). With
// `separatorAfterLast` false the last cell of a row is followed by the line
// end alone.
std::string DelimitedFileText(const TextRows& table, const std::string& separator, bool separatorAfterLast = true);

// Lines split at TAB keeping empty fields (SplitText), rows of fewer than two
// fields dropped. A file that cannot be read gives an empty table.
TextRows ReadTabbedTextFile(const std::string& path);

// The names (without folder) of the files and folders matching `mask` ("*.*",
// "*.txt"; letter case ignored, "*.*" also lists "." and "..") in `folder`
// (ending in "/"), in name order, followed by one empty entry: a list of only
// the empty entry when nothing matches.
void ListFilesByMask(std::vector<std::string>& names, const std::string& mask, const std::string& folder);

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
// written into (LastFileReplace().declined when the answer was no).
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
// With `held` (HeldFile below) holding the file read or saved under `path`,
// the save works in the folder held, not in the one the path reaches now:
// the path must still lead to that folder and the name in it to the file
// held, or nothing is written (false; LastFileReplace() tells what stands
// there now and whose). A `held` that holds nothing, or a file under another
// path (Save As), makes the save a first save of `path`; a save that
// succeeds leaves `held` holding the folder and the file it saved.
struct HeldFile;
bool ReplaceFileContents(const std::string& path, const std::string& bytes, HeldFile* held = nullptr);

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

    std::string path;       // the path the program named it by
    std::string folderPath; // its folder's path as walked, ending in "/"
    std::string name;       // its name in that folder
    int folder = -1;        // the folder, O_PATH
    int file = -1;          // the file, open (as the read or the last save left it)
};

// Whether the path leads, in any of its folders or at its end, through a
// symbolic link that belongs neither to the user running nor to root: such a
// link is not followed by a save, nor a read (PathWalk.h).
bool IsLinkOfAnotherUser(const std::string& path);

// Writes every byte to the open file descriptor `fd` (a file or a pipe),
// going on after interruptions and partial writes. False on an error.
bool WriteAllBytes(int fd, const char* data, std::size_t size);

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
    bool lockHeld = false;       // another program held the file locked past the wait
};
const FileReplaceReport& LastFileReplace();
// Whether the last replacement failed for want of space (a full disk or an
// exhausted quota).
bool LastFileReplaceFailedForSpace();
// "<path> is a link owned by another user: <what> was not saved there. Use
// Save As to choose a file." (RefusedLinkText of PathWalk.h for a link in a
// folder others may write, `movable`).
std::string ForeignLinkSaveMessage(const std::string& path, const std::string& what, bool movable);
// The message for a save of `path` that failed: ForeignLinkSaveMessage for
// "the file" where the path is a link of another user's,
// ReplacedFileSaveMessage for "the file" where another file stood in the
// place of the one opened, the kept file and its owner where the user
// declined to replace another user's file, "Another program holds <name>
// locked ..." where a lock held past the wait stopped it, "Not enough space
// on the disk to save <name>" where the last replacement failed for space,
// else `otherwise`; followed, where the save was writing into the file, by
// "<name> holds what it held before this save." or, where that could not
// be put back, by the copy that holds it.
std::string FileSaveFailureMessage(const std::string& path, const std::string& otherwise);
// After a save the last replacement refused as `replaced`: "<path> is not
// the file that was opened: <a file, a named pipe, ...> of <user>'s stands
// under that name now, put there by someone who may rename files in its
// folder. Nothing was written to it, and <what> was not saved. Use Save As
// to choose a file.", or, where nothing stands there, that it was moved away.
std::string ReplacedFileSaveMessage(const std::string& path, const std::string& what);
// The question a first save asks before replacing another user's file.
std::string ReplaceOthersFileQuestion(const std::string& path, const std::string& owner);
// Where a save writing into the file at `path` did not finish (it was
// killed, or the machine stopped) and left its copy of the file's old
// contents beside it: "Warning: a save of <name> did not finish, and <what>
// may be incomplete. What the file held before that save is kept in
// <copy>." naming each copy (and its owner where it is not the user's).
// Empty when there is none.
std::string UnfinishedSaveNote(const std::string& path, const std::string& what);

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

// For tests: runs between a save's look at the file under the name and its
// opening of that name, where someone who may rename entries in the folder
// could swap another file in. An empty function removes it.
void SetSaveOpenHookForTesting(std::function<void()> hook);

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
// root's only. It takes no lock, so it never holds up a save. A save that
// writes into the file (a member's save of a colleague's project) keeps a
// copy of the old contents beside it, locked for as long as it writes: the
// read waits for such a save while it makes progress (a minute at most)
// and reads the file only once it is whole, and reads again where the file
// changed while it was read. Only a save's write lock on the file is waited
// for, which no one who may only read or rename the file can hold. A save
// that writes nothing for about 5 s ends the wait: the file is not read (CannotOpen, `error` EBUSY, LastFileRead().savingUser names
// whose save it is). What was read is remembered as the file a later save
// of that path must find there (ReplaceFileFromChunks).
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
FileReadStatus ReadRegularFile(const std::string& path, std::string& bytes, std::size_t maxBytes,
                               const std::function<bool(const std::string& firstLine)>& firstLineAccepted = {},
                               int* error = nullptr, HeldFile* held = nullptr);

// What the last ReadRegularFile of this thread found besides its result: the
// link of another user's that the path led through (not followed; nothing
// read), empty when none.
struct FileReadReport {
    std::string foreignLink;
    bool linkMovable = false; // that link is the user's or root's, in a folder others may write
    std::string savingUser;   // a save writing into the file went on past the wait: whose save it is
    std::string savingPath;   // the file it writes
};
const FileReadReport& LastFileRead();
// After a read that failed: "<link> is a link owned by another user: <what>
// was not read." when the last read met such a link, "<path> is being saved
// now by <user>: <what> was not read. Open it again when that save is done."
// when it met a save still writing, else `otherwise`.
std::string FileReadFailureMessage(const std::string& what, const std::string& otherwise);

// The lines of a text file as UTF-8, LF or CRLF ends removed. False when the
// file cannot be read.
bool ReadTextFileLines(const std::string& path, std::vector<std::string>& lines);
// The lines of a text (LF or CRLF ends removed; no line after a final LF).
// False, with no lines, when it holds more than `maxLines`.
bool SplitTextLines(const std::string& text, std::vector<std::string>& lines, std::size_t maxLines);
