#include "base/DataFileDefaults.h"

#include "base/FileSave.h"
#include "base/HeldFile.h"
#include "base/PathWalk.h"
#include "platform/ui/UserInterface.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace {
void ReportCopyFailure(const std::string& source, const std::string& target) {
    ShowMessage("Error: Could not copy file\nSource File: " + source + "\nNew File: " + target, "Reset File");
}

// No default data file comes near this; a larger one is no default.
constexpr std::size_t kLargestDefaultFile = std::size_t{64} << 20;
} // namespace

bool ResetFileToDefault(const std::string& source, const std::string& target) {
    // The default is read whole first, then written beside the working file
    // and renamed over it (ReplaceFileContents): the old working file stays
    // until a whole new one is in place. Both paths are walked one folder at
    // a time: a link another user planted, on the way to the default or to
    // the working file or at the temporary name beside it, is never followed.
    std::string bytes;
    const FileReadStatus read = ReadRegularFile(source, bytes, kLargestDefaultFile);
    if (!LastFileRead().foreignLink.empty()) {
        ShowMessage(ForeignLinkReadMessage(LastFileRead().foreignLink, "the default file", LastFileRead().linkMovable) +
                        " Nothing was written.",
                    "Reset File");
        return false;
    }
    if (read == FileReadStatus::CannotOpen || read == FileReadStatus::NotARegularFile) {
        ShowMessage("Error: Cannot find " + source, "Reset File");
        return false;
    }
    if (read != FileReadStatus::Read || !ReplaceFileContents(target, bytes)) {
        if (LastFileReplace().foreignLink) {
            ShowMessage(RefusedLinkText(LastFileReplace().link, LastFileReplace().linkMovable) +
                            ": the file was not restored there.",
                        "Reset File");
            return false;
        }
        ReportCopyFailure(source, target);
        return false;
    }
    return true;
}

void RestoreMissingFile(const std::string& source, const std::string& target) {
    // Through the links a save would follow; a link of another user's on
    // the way is reported by the reset, which writes nothing through it.
    const ReachedFolder reached = WalkToFolder(target, true);
    struct stat info {};
    if (!reached.Reached() || fstatat(reached.fd, reached.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        ResetFileToDefault(source, target);
}
