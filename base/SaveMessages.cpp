/*
 * Turns the outcome of the last save or read, and the marks a save leaves on a file, into
 * sentences for the user. The failure messages take their facts from LastFileReplace and
 * LastFileRead, so they have to be asked for before another save or read changes those reports.
 * The notes about unfinished and unjudged saves open the file anew through SaveMessagesLookAtMark
 * and share SaveMessagesCopySentence to say where the old contents are. SaveSignText words a sign
 * both for a save that failed and for an open that went past one. Nothing here changes a file.
 */
#include "base/SaveMessages.h"

#include "base/FileSave.h"
#include "base/HeldFile.h"
#include "base/LocaleFreeNumbers.h"
#include "base/PathWalk.h"
#include "base/SaveCopy.h"
#include "base/SaveLocks.h"
#include "base/UserNames.h"

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <system_error>
#include <unistd.h>
#include <vector>

// A save in progress is told before a foreign link, and `otherwise` comes back unchanged when the
// last read reports neither. `what` is the caller's word for the contents, while the path named is
// the one in the report.
std::string FileReadFailureMessage(const std::string& what, const std::string& otherwise) {
    if (!LastFileRead().savingUser.empty())
        return LastFileRead().savingPath + " is being saved now by " + LastFileRead().savingUser + ": " + what +
               " was not read. Open it again when that save is done.";
    return LastFileRead().foreignLink.empty() ? otherwise : ForeignLinkReadMessage(LastFileRead().foreignLink, what, LastFileRead().linkMovable);
}

// Built from its arguments alone, without a look at the last report, so a caller that has found
// such a link by other means gets the same text.
std::string ForeignLinkSaveMessage(const std::string& path, const std::string& what, bool movable) {
    return RefusedLinkText(path, movable) + ": " + what + " was not saved there. Use Save As to choose a file.";
}

std::string ReplacedFileSaveMessage(const std::string& path, const std::string& what) {
    // The folder is looked at first: when it was replaced, the message names that folder and what
    // stands in its place, and `path` does not appear at all.
    if (LastFileReplace().folderReplaced) {
        const std::string& folder = LastFileReplace().replacedFolder;
        if (LastFileReplace().replacedGone)
            return folder + " no longer leads to the folder " + what + " was opened from: someone who may rename "
                   "entries in the folder above it moved that folder away. Nothing was written, and " + what +
                   " was not saved. Use Save As to choose a file.";
        // Ownership is told by the effective user id. With `replacedKind` "a named pipe" the text
        // reads "a named pipe of yours" for the user's own, else "a named pipe of <user>'s".
        const std::string whose = LastFileReplace().replacedOwner == geteuid()
                                      ? "of yours"
                                      : "of " + UserNameText(LastFileReplace().replacedOwner) + "'s";
        return folder + " is not the folder " + what + " was opened from: " + LastFileReplace().replacedKind + " " +
               whose + " stands under that name now, put there by someone who may rename entries in the folder "
               "above it. Nothing was written there, and " + what + " was not saved. Use Save As to choose a file.";
    }
    // With `replacedGone` set nothing stands under the name, so this returns before the kind and
    // owner are used below.
    if (LastFileReplace().replacedGone)
        return path + " is no longer there: someone who may rename files in its folder moved it away since it was "
                      "opened. Nothing was written, and " + what + " was not saved. Use Save As to choose a file.";
    const std::string whose = LastFileReplace().replacedOwner == geteuid()
                                  ? "of yours"
                                  : "of " + UserNameText(LastFileReplace().replacedOwner) + "'s";
    return path + " is not the file that was opened: " + LastFileReplace().replacedKind + " " + whose +
           " stands under that name now, put there by someone who may rename files in its folder. Nothing was "
           "written to it, and " + what + " was not saved. Use Save As to choose a file.";
}

// The checks run in order and the first that matches gives the whole message, so a new cause has
// to be placed with care. Those down to the lock return on their own; only a failure none of them
// claims reaches the end, where the state of the file's contents is added to the text.
std::string FileSaveFailureMessage(const std::string& path, const std::string& otherwise) {
    // The report may leave the link's own path empty; the path the caller asked to save then
    // stands in for it.
    if (LastFileReplace().foreignLink)
        return ForeignLinkSaveMessage(LastFileReplace().link.empty() ? path : LastFileReplace().link, "the file",
                                      LastFileReplace().linkMovable);
    if (LastFileReplace().replaced)
        return ReplacedFileSaveMessage(path, "the file");
    // A declined folder sets `declined` as well, so it is tested before the plain case, which
    // would otherwise speak of a kept file.
    if (LastFileReplace().declined && !LastFileReplace().declinedFolder.empty())
        return LastFileReplace().declinedFolder + " is a folder of " + UserNameText(LastFileReplace().declinedOwner) +
               "'s that others may write in: nothing was saved there.";
    if (LastFileReplace().declined)
        return path + " is a file of " + UserNameText(LastFileReplace().declinedOwner) +
               "'s, which was kept: nothing was saved there.";
    const std::string name = LastPathStep(path);
    if (LastFileReplace().mayNotMakeFiles) {
        std::string folder = LastFileReplace().folderOfCopy;
        // Drops the closing slash for the sentence, "/srv/plans/" becoming "/srv/plans"; the size
        // test keeps the root folder "/" from turning into an empty name.
        if (folder.size() > 1 && folder.back() == '/')
            folder.pop_back();
        return "You may write " + name + " but not make files in its folder " + folder +
               ", where a save keeps a copy of what the file holds until the save is done: " + name +
               " was not saved. Nothing was written; ask the folder's owner to let you make files there, or use "
               "Save As to save a copy elsewhere.";
    }
    // Here the save did write, but into a file that no longer bears the name. So the text says
    // what stands there now and does not claim that nothing was written.
    if (LastFileReplace().leftName) {
        const FileReplaceReport& report = LastFileReplace();
        const std::string standing =
            report.replacedGone ? "nothing stands under that name now"
                                : report.replacedKind + " " +
                                      (report.replacedOwner == geteuid() ? std::string("of yours")
                                                                         : "of " + UserNameText(report.replacedOwner) + "'s") +
                                      " stands under that name now";
        return path + " was replaced while this save wrote into it: " + standing +
               ", put there by another program before the save ended. What was written is not under that name, "
               "and " + name + " was not saved. Open it again to see what it holds, or use Save As to save your "
               "version elsewhere.";
    }
    if (LastFileReplace().turnLost) {
        const std::string start = "Another save wrote into " + name +
                                  " while this one did (someone who may rename entries in its folder moved away "
                                  "the file that keeps saves of it apart): " + name + " was not saved. ";
        // An empty `keptCopy` is taken to mean that the turn was lost before the first write. With
        // a copy named, writing had begun, and the file may mix two saves.
        if (LastFileReplace().keptCopy.empty())
            return start + "Nothing was written; save again.";
        return start + "This save stopped and wrote nothing more, so " + name +
               " may hold a mixture of both; what it held before this save is kept in " + LastFileReplace().keptCopy +
               ". Open it again to see what it holds.";
    }
    // The state is tested because SaveSignText words only signs that cannot be judged: `why` has a
    // default value that means nothing in the other states.
    if (LastFileReplace().unjudgedSign.state == SaveSignSeen::State::Unjudged)
        return name + " was not saved: it bears the sign of " + SaveSignText(LastFileReplace().unjudgedSign) +
               ", and this computer cannot tell whether that save is still running; nothing was written to the "
               "file for 5 seconds. Nothing was written.";
    if (LastFileReplace().lockHeld)
        return "Another program holds " + name + " locked, and kept it locked through 5 seconds of waiting: " +
               name + " was not saved. Nothing was written; save again when that program has let it go.";
    std::string message = LastFileReplaceFailedForSpace() ? "Not enough space on the disk to save " + name : otherwise;
    // `restored` wins over `keptCopy`: once the old contents are back, the user needs no copy.
    // With neither set, the message ends after its first sentence.
    if (LastFileReplace().restored)
        message += "\n" + name + " holds what it held before this save.";
    else if (!LastFileReplace().keptCopy.empty())
        message += "\n" + name + " may be incomplete: what it held before this save is kept in " +
                   LastFileReplace().keptCopy + ".";
    return message;
}

namespace {

// What the file at `path` tells of a save that wrote into it and did not
// finish: its mark, or, where the file system keeps no marks, a copy beside
// it that no save holds; and whether a save writes into it now (a sign of
// the value `passed` not counted).
struct SaveMessagesMark {
    // False when the folder or the file could not be opened; the other fields then keep their
    // defaults, and callers must fall back to the path they were given.
    bool reached = false;
    std::string name;
    // Set directly before the copy's name when the message is built, so it must bring its own
    // closing slash.
    std::string folderPath;
    SaveCopyMark mark;
    bool writing = false;
};

SaveMessagesMark SaveMessagesLookAtMark(const std::string& path, const std::string& passed) {
    SaveMessagesMark found;
    const ReachedFolder reached = WalkToFolder(path, true);
    if (!reached.Reached())
        return found;
    const int file = OpenReachedRegularFile(reached);
    if (file < 0)
        return found;
    found.reached = true;
    found.name = reached.name;
    found.folderPath = reached.folderPath;
    // The mark on the file alone tells: a save that wrote into it set it
    // before the file changed and takes it away only once the file is whole
    // again. The copy is named only where it is the one that save made; one
    // removed, or a file put in its place, is not.
    struct stat info {};
    found.mark = fstat(file, &info) == 0 && S_ISREG(info.st_mode) ? ReadSaveCopyMark(file, reached.fd, reached.name)
                                                                  : SaveCopyMark{};
    // Where the file system keeps no marks, a copy beside the file that no
    // save holds tells the same: a save that wrote into the file did not
    // finish (a save that finishes removes its copy).
    if (!found.mark.marked && KeepsNoSaveSigns(file))
        for (const SaveCopyFound& copy : SaveCopiesBeside(reached.fd, reached.name, file))
            if (!copy.writing) {
                // Sets the same fields a real mark would, so callers need not know which way the
                // save was found. The loop does not stop at the first match: of several unheld
                // copies, the last one listed is named.
                found.mark.marked = true;
                found.mark.copy = copy.name;
                found.mark.maker = copy.maker;
            }
    uid_t saver = 0;
    // Asked only for a marked file, so `writing` false on an unmarked one does not mean that no
    // save is at work. `saver` is required by the call and not used.
    found.writing = found.mark.marked && IsSaveWriting(file, reached.fd, reached.name, saver, passed);
    close(file);
    return found;
}

// Where the file's old contents are, as the mark names them.
std::string SaveMessagesCopySentence(const SaveMessagesMark& found) {
    const SaveCopyMark& mark = found.mark;
    // Needs a file with more than one hard link: the mark belongs to the file and shows under each
    // of its names, while the copy lies beside the name that save used.
    if (mark.copy.empty() && !mark.besideAnotherName.empty())
        return "That save wrote through another name of this file, which has more than one: the copy of "
               "what the file held before it, " + mark.besideAnotherName + " (" +
               (mark.maker == geteuid() ? std::string("yours") : UserNameText(mark.maker) + "'s") +
               "), was made beside that name, not beside this one.";
    if (mark.copy.empty())
        return "The copy of what the file held before that save is no longer beside it.";
    const std::string kept =
        found.folderPath + mark.copy + (mark.maker == geteuid() ? "" : " (" + UserNameText(mark.maker) + "'s copy)");
    return "What the file held before that save is kept in " + kept + ".";
}

// A time as the user's clock shows it, with its zone.
std::string SaveMessagesTime(long long seconds) {
    const std::time_t when = static_cast<std::time_t>(seconds);
    std::tm local {};
    char text[64] = {};
    // Both steps can fail: the time may not fit a calendar date, or the text may not fit the
    // buffer, after which strftime leaves its contents unspecified. Hence the fixed phrase instead
    // of `text`.
    if (localtime_r(&when, &local) == nullptr || std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S %Z", &local) == 0)
        return "at a time that cannot be shown";
    return text;
}

} // namespace

// Expects a sign in state Unjudged. The result has no full stop, since callers carry the sentence
// on after it.
std::string SaveSignText(const SaveSignSeen& sign) {
    std::string where;
    switch (sign.why) {
    case SaveSignSeen::Why::AnotherMachine: where = "on the machine " + sign.host; break;
    case SaveSignSeen::Why::AnotherMachineSameName:
        where = "on another machine that is also named " + sign.host;
        break;
    case SaveSignSeen::Why::AnotherNamespace:
        where = "on this machine, in a process namespace of its own (a container or sandbox) that this program "
                "cannot look into";
        break;
    case SaveSignSeen::Why::NeverEnds:
        where = "on this machine, naming process " + std::to_string(sign.pid) + ", which runs until the machine stops";
        break;
    }
    // A `since` of 0 means the sign gives no time; without this test it would be shown as a date
    // in 1970.
    return "a save by " + UserNameText(sign.saver) + " " + where + ", begun " +
           (sign.since > 0 ? SaveMessagesTime(sign.since) : std::string("at a time its sign does not give"));
}

std::string UnfinishedSaveNote(const std::string& path, const std::string& what) {
    const SaveMessagesMark found = SaveMessagesLookAtMark(path, {});
    // A save still writing (its sign live) is no unfinished save.
    if (!found.reached || !found.mark.marked || found.writing)
        return {};
    return "Warning: a save of " + found.name + " did not finish, and " + what + " may be incomplete. " +
           SaveMessagesCopySentence(found);
}

std::string UnjudgedSaveSignNote(const std::string& path, const std::string& what, const SaveSignSeen& sign) {
    // Passing the sign's own value keeps it from being counted as a save at work; otherwise
    // `writing` would be true because of this very sign, and the warning about an incomplete file
    // would be lost.
    const SaveMessagesMark found = SaveMessagesLookAtMark(path, sign.value);
    const std::string name = found.reached ? found.name : path;
    std::string note = "Warning: " + name + " bears the sign of " + SaveSignText(sign) +
                       ", and this computer cannot tell whether that save is still running. Nothing was written to "
                       "the file for 5 seconds, so " + what + " was read as the file holds it now. ";
    if (found.mark.marked && !found.writing)
        note += "That save wrote into the file and did not finish, and " + what + " may be incomplete. " +
                SaveMessagesCopySentence(found);
    else
        note += "That save had written nothing into the file, which holds " + what + " whole.";
    return note + " While the sign stands, no one can save " + name + ".";
}

std::string LeftSaveCopiesQuestion(const std::string& path, const std::string& what, const std::string& folderPath,
                                   const std::vector<SaveCopyFound>& copies) {
    const std::string name = LastPathStep(path);
    std::string listed;
    // Joins the names as a sentence does: one gives "A", two "A and B", three "A, B and C". The
    // first entry is tested before the last, so a single copy gets no "and".
    for (size_t i = 0; i < copies.size(); ++i)
        listed += (i == 0 ? "" : i + 1 == copies.size() ? " and " : ", ") + folderPath + copies[i].name +
                  (copies[i].maker == geteuid() ? " (yours)" : " (" + UserNameText(copies[i].maker) + "'s)");
    // Chooses singular or plural throughout the question. An empty list would read "0 copies", so
    // callers should pass at least one.
    const bool one = copies.size() == 1;
    return std::string(one ? "A copy" : std::to_string(copies.size()) + " copies") + " of what " + name +
           " held before " + (one ? "a save that" : "saves that") + " did not finish " + (one ? "stands" : "stand") +
           " beside it: " + listed + ". " + name + " is whole now, and " + (one ? "that copy holds an" : "they hold") +
           " older version" + (one ? "" : "s") + " of " + what + ". Remove " + (one ? "it" : "them") + "?";
}

std::string TooLargeFileMessage(const std::string& what, const std::string& path, std::size_t limit) {
    std::error_code error;
    // The form with an error code does not throw. On failure its result is no size at all, so
    // `error` is tested before `size` is used.
    const auto size = std::filesystem::file_size(path, error);
    // The shift divides by 1048576 and rounds down: 10485760 gives 10 MB, 1572864 gives 1 MB. The
    // exact byte count at the end of the message makes up for that.
    const std::string megabytes = FormatInt(static_cast<long long>(limit >> 20)) + " MB";
    return "Error: The " + what + " \"" + path + "\" is " +
           (error ? "larger than " + megabytes : FormatInt(static_cast<long long>(size)) + " bytes") + "; a " + what +
           " of more than " + megabytes + " (" + FormatInt(static_cast<long long>(limit)) + " bytes) is not read.";
}
