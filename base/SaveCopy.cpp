#include "base/SaveCopy.h"

#include "base/PartialFiles.h"

#include <acl/libacl.h>
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdlib>
#include <cerrno>
#include <fcntl.h>
#include <map>
#include <string>
#include <sys/acl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// "user." attributes are set only by those who may write the file.
constexpr const char* kSaveCopyAttribute = "user.zaveza.save-copy";

std::string SaveCopyIdentity(const struct stat& info) {
    return std::to_string(static_cast<unsigned long long>(info.st_dev)) + ":" +
           std::to_string(static_cast<unsigned long long>(info.st_ino));
}

} // namespace

void MarkSaveCopy(int file, const std::string& copyName, int copy) {
    struct stat info {};
    if (fstat(copy, &info) != 0)
        return;
    const std::string value = copyName + "\n" + SaveCopyIdentity(info) + "\n" + std::to_string(geteuid());
    // Where the file system keeps no such attributes, the copy is named to no one.
    fsetxattr(file, kSaveCopyAttribute, value.data(), value.size(), 0);
}

void UnmarkSaveCopy(int file, const std::string& copyName) {
    char value[512];
    const ssize_t size = fgetxattr(file, kSaveCopyAttribute, value, sizeof value);
    const std::string text = size > 0 ? std::string(value, static_cast<size_t>(size)) : std::string();
    if (text.compare(0, copyName.size() + 1, copyName + "\n") == 0)
        fremovexattr(file, kSaveCopyAttribute);
}

SaveCopyMark ReadSaveCopyMark(int file, int folder, const std::string& name) {
    SaveCopyMark mark;
    char value[512];
    const ssize_t size = fgetxattr(file, kSaveCopyAttribute, value, sizeof value);
    if (size < 0 && errno == ERANGE)
        mark.marked = true; // longer than any mark of ours: set by hand, named to no one
    if (size <= 0)
        return mark;
    mark.marked = true;
    const std::string text(value, static_cast<size_t>(size));
    const size_t line = text.find('\n');
    const size_t second = line == std::string::npos ? line : text.find('\n', line + 1);
    if (second == std::string::npos)
        return mark;
    const std::string copy = text.substr(0, line);
    const std::string maker = text.substr(second + 1);
    char* end = nullptr;
    const unsigned long uid = std::strtoul(maker.c_str(), &end, 10);
    if (maker.empty() || *end != '\0')
        return mark;
    mark.maker = static_cast<uid_t>(uid);
    // "<name>.before-save-" and the six letters or digits of a made name.
    const std::string prefix = name + kSaveCopyInfix;
    const bool patterned = copy.size() == prefix.size() + 6 && copy.compare(0, prefix.size(), prefix) == 0 &&
                           std::all_of(copy.begin() + static_cast<std::ptrdiff_t>(prefix.size()), copy.end(),
                                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
    struct stat info {};
    if (patterned && fstatat(folder, copy.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode) &&
        info.st_uid == mark.maker && SaveCopyIdentity(info) == text.substr(line + 1, second - line - 1))
        mark.copy = copy;
    // A copy's name of another name of the file: "<other>.before-save-" and
    // six letters or digits, no folder in it.
    const size_t infix = copy.rfind(kSaveCopyInfix);
    const size_t infixLength = std::char_traits<char>::length(kSaveCopyInfix);
    if (!patterned && fstat(file, &info) == 0 && info.st_nlink > 1 && infix != std::string::npos && infix > 0 &&
        copy.find('/') == std::string::npos && copy.size() == infix + infixLength + 6 &&
        std::all_of(copy.begin() + static_cast<std::ptrdiff_t>(infix + infixLength), copy.end(),
                    [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }))
        mark.besideAnotherName = copy;
    return mark;
}

// Copies the whole of the open file `from` over the start of `to`, offset
// for offset, then cuts `to` to that length and syncs it: the copy a save
// keeps beside a file, and the way back from it. `size` receives the
// length copied.
bool CopyFileWhole(int from, int to, off_t& size) {
    char buffer[65536];
    size = 0;
    for (;;) {
        const ssize_t n = pread(from, buffer, sizeof buffer, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        if (!WriteBytesAt(to, buffer, static_cast<size_t>(n), size))
            return false;
        size += n;
    }
    return ftruncate(to, size) == 0 && fsync(to) == 0;
}

// Gives `target`, a file of the saver's made beside the open file `file`
// (described by `old`), an access-control list that gives `right` (read, or
// write) exactly to those the file gives it: the file's owner, its group,
// the users and groups its list names and others, each as the file gave it
// to them (through its mask), and nothing more; the saver, whose file it
// is, keeps it (with read as well for a copy). Every denial of the file's
// stays one: a user or group the file names without the right (its owner
// and owning group included) is named on `target` with nothing, as
// otherwise they would have it as "others". The target's own group entry
// gives nothing, as it may be in another group than the file. Where the
// file system keeps no lists, the target takes the file's group (where the
// saver may give it) and the file's bits of that right for its group and
// others, and a target whose group could not be the file's gives its group
// nothing.
FileRights RightsOnFile(int file, const struct stat& info, FileRight right) {
    FileRights rights;
    const acl_perm_t perm = right == FileRight::Write ? ACL_WRITE : ACL_READ;
    acl_t from = acl_get_fd(file);
    if (from == nullptr)
        from = acl_from_mode(info.st_mode & 0777);
    if (from == nullptr)
        return rights;
    bool maskGives = true;
    acl_entry_t entry = nullptr;
    for (int which = ACL_FIRST_ENTRY; acl_get_entry(from, which, &entry) == 1; which = ACL_NEXT_ENTRY) {
        acl_permset_t perms = nullptr;
        acl_tag_t tag = ACL_UNDEFINED_TAG;
        if (acl_get_tag_type(entry, &tag) == 0 && tag == ACL_MASK && acl_get_permset(entry, &perms) == 0)
            maskGives = acl_get_perm(perms, perm) == 1;
    }
    for (int which = ACL_FIRST_ENTRY; acl_get_entry(from, which, &entry) == 1; which = ACL_NEXT_ENTRY) {
        acl_tag_t tag = ACL_UNDEFINED_TAG;
        acl_permset_t perms = nullptr;
        if (acl_get_tag_type(entry, &tag) != 0 || acl_get_permset(entry, &perms) != 0)
            continue;
        const bool granted = acl_get_perm(perms, perm) == 1;
        // The owner's and others' entries stand outside the mask; the rest
        // have the right only where the mask lets them.
        const bool has = granted && (tag == ACL_USER_OBJ || tag == ACL_OTHER || maskGives);
        unsigned id = 0;
        if (tag == ACL_USER || tag == ACL_GROUP) {
            void* qualifier = acl_get_qualifier(entry);
            if (qualifier == nullptr)
                continue;
            id = tag == ACL_USER ? *static_cast<uid_t*>(qualifier) : *static_cast<gid_t*>(qualifier);
            acl_free(qualifier);
        }
        if (tag == ACL_USER_OBJ)
            rights.users[info.st_uid] = has; // the owner's own entry decides for the owner
        else if (tag == ACL_USER)
            rights.users.emplace(id, has);
        else if (tag == ACL_GROUP_OBJ || tag == ACL_GROUP)
            rights.groups[tag == ACL_GROUP_OBJ ? info.st_gid : id] |= has;
        else if (tag == ACL_OTHER)
            rights.others = has;
    }
    acl_free(from);
    return rights;
}

void ShareFileRight(int target, int file, const struct stat& old, FileRight right) {
    const bool write = right == FileRight::Write;
    const char* const given = write ? "-w-" : "r--";
    const mode_t own = write ? 0200 : 0600;
    fchmod(target, own);
    const FileRights rights = RightsOnFile(file, old, right);
    const auto& users = rights.users;
    const auto& groups = rights.groups;
    const bool othersHave = rights.others;
    std::string text = std::string(write ? "u::-w-" : "u::rw-") + ",g::---,m::" + given + ",o::" +
                       (othersHave ? given : "---");
    for (const auto& [uid, has] : users)
        if (uid != geteuid())
            text += ",u:" + std::to_string(uid) + ":" + (has ? given : "---");
    for (const auto& [gid, has] : groups)
        text += ",g:" + std::to_string(gid) + ":" + (has ? given : "---");
    acl_t shared = acl_from_text(text.c_str());
    const bool listed = shared != nullptr && acl_valid(shared) == 0 && acl_set_fd(target, shared) == 0;
    if (shared != nullptr)
        acl_free(shared);
    if (listed)
        return;
    struct stat now {};
    const bool grouped = fchown(target, static_cast<uid_t>(-1), old.st_gid) == 0 && fstat(target, &now) == 0 &&
                         now.st_gid == old.st_gid;
    const mode_t others = write ? S_IWOTH : S_IROTH;
    const mode_t group = write ? S_IWGRP : S_IRGRP;
    fchmod(target, static_cast<mode_t>(own | (old.st_mode & others) | (grouped ? old.st_mode & group : 0)));
}
