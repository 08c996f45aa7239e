#include "update/UpdateCommands.h"

#include "base/CKeyValueList.h"
#include "base/FileSave.h"
#include "base/HeldFile.h"
#include "base/PartialFiles.h"
#include "base/UserDataFolder.h"
#include "platform/ui/ProgramStart.h"
#include "platform/ui/UserInterface.h"
#include "platform/zip/ZipFiles.h"
#include "update/CSendVRAXRequest.h"
#include "update/UpdateCryptoFunctions.h"
#include "update/UpdateDigest.h"
#include "update/UpdateRelease.h"
#include "update/UpdateVersion.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const char* const kUpdateCaption = "Zaveza Dozudavidiz update";
const char* const kDownloadFailed = "Update failed: the update could not be downloaded";

// The download refused for want of a Downloads folder of the user's own,
// with the reason.
std::string DownloadsRefusal() {
    const std::string problem = UserDownloadsFolderProblem();
    return std::string(kDownloadFailed) + (problem.empty() ? std::string() : ": " + problem);
}
const char* const kNotSigned = "Update failed: the update is not signed by the publisher";
const char* const kOlder = "Update failed: this update is older than the installed version";
// No update package holds more entries than a release's few files and a
// margin; an archive that lists more is no release and is not looked into.
constexpr std::int64_t kLargestReleaseEntries = 1000;
const char* const kNotReplaced = "Update failed: the program file could not be replaced";

std::string ProgramFileName(const UpdateContext& context) {
    return fs::path(context.programPath).filename().string();
}

// What the install questions add when this user cannot replace the program
// file (its folder is not writable for them): the update would fail.
std::string ProgramFolderNote(const UpdateContext& context) {
    const std::string folder = fs::path(context.programPath).parent_path().string();
    if (folder.empty() || access(folder.c_str(), W_OK | X_OK) == 0)
        return {};
    return "\nNOTE: the program file " + context.programPath + " cannot be replaced by this user";
}

void ShowUpdateMessage(const std::string& text) {
    ShowMessage(text, kUpdateCaption, MessageButtons::Ok);
}

// The settings and configuration files are read only through links of the
// user's own or root's, in every folder of their paths: root run with a
// user's environment finds the user's links (ReadRegularFile).
std::string WholeTextFile(const std::string& path, bool& opened) {
    constexpr std::size_t kLargestSettingsFile = std::size_t{1} << 20;
    std::string bytes;
    opened = ReadRegularFile(path, bytes, kLargestSettingsFile) == FileReadStatus::Read;
    return bytes;
}

// What a version check found.
struct VersionAnswer {
    bool answered = false;
    std::string latest;
    std::string failure;
};

// The version check of the menu commands, told: true when a newer version
// exists; a failure or "up to date" has been told to the user.
bool TellVersionCheck(const UpdateContext& context, const VersionAnswer& answer) {
    if (!answer.answered) {
        ShowUpdateMessage(answer.failure);
        return false;
    }
    if (!IsNewerVersion(context.runningVersion, answer.latest)) {
        ShowUpdateMessage("Zaveza Dozudavidiz is up to date");
        return false;
    }
    return true;
}

const char* const kAskingText = "Asking the update service for the latest version...";

std::string DownloadingText(const std::string& version) { return "Downloading Zaveza Dozudavidiz " + version + "..."; }

// Asks for the latest version through `runner`, then hands the answer to
// `then` unless the command was cancelled meanwhile (`cancelled` then).
void AskLatestVersion(const UpdateContext& context, const ExchangeRunner& runner,
                      std::function<void(const VersionAnswer&)> then, std::function<void()> cancelled) {
    auto answer = std::make_shared<VersionAnswer>();
    runner(
        kAskingText,
        [context, answer] { answer->answered = QueryLatestVersion(context, answer->latest, answer->failure); },
        [context, answer, then = std::move(then), cancelled = std::move(cancelled)] {
            if (context.config.IsCancelled())
                cancelled();
            else
                then(*answer);
        });
}

// Fetches the release of `version` through `runner`, then hands it to `then`.
void FetchBeside(const UpdateContext& context, const ExchangeRunner& runner, const std::string& version,
                 std::function<void(const FetchedRelease&)> then) {
    auto fetched = std::make_shared<FetchedRelease>();
    runner(
        DownloadingText(version), [context, fetched, version] { *fetched = FetchRelease(context, version); },
        [fetched, then = std::move(then)] { then(*fetched); });
}

// A folder of its own (mode 0700) inside the instance's temporary folder,
// removed with everything in it when the download is over.
class StagingFolder {
public:
    explicit StagingFolder(const std::string& tempFolder) {
        if (tempFolder.empty())
            return;
        std::string pattern = tempFolder + "update-XXXXXX";
        if (mkdtemp(pattern.data()) != nullptr)
            m_path = pattern + "/";
    }
    ~StagingFolder() {
        std::error_code ignored;
        if (!m_path.empty())
            fs::remove_all(m_path, ignored);
    }
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

// Copies `source` to `target`, which must not exist yet (never through a
// link), with `mode` (and `group`, unless -1), and syncs it to the disk. False on any error, with no
// target left behind.
bool WriteSyncedCopy(const std::string& source, const std::string& target, mode_t mode,
                     gid_t group = static_cast<gid_t>(-1)) {
    const int in = open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (in < 0)
        return false;
    const int out = open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (out < 0) {
        close(in);
        return false;
    }
    bool written = true;
    char buffer[65536];
    for (;;) {
        const ssize_t count = read(in, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            written = count == 0;
            break;
        }
        if (!WriteAllBytes(out, buffer, static_cast<std::size_t>(count))) {
            written = false;
            break;
        }
    }
    struct stat sourceStat {};
    struct stat targetStat {};
    written = written && fstat(in, &sourceStat) == 0 && fstat(out, &targetStat) == 0 &&
              sourceStat.st_size == targetStat.st_size &&
              (group == static_cast<gid_t>(-1) || fchown(out, static_cast<uid_t>(-1), group) == 0) &&
              fchmod(out, mode) == 0 && fsync(out) == 0;
    close(in);
    written = close(out) == 0 && written;
    if (!written)
        unlink(target.c_str());
    return written;
}

// Writes `bytes` to `target`, which must not exist yet (never through a
// link), with `mode` (and `group`, unless -1), and syncs it to the disk. False on any error, with no
// target left behind.
bool WriteSyncedBytes(const std::string& bytes, const std::string& target, mode_t mode,
                      gid_t group = static_cast<gid_t>(-1)) {
    const int out = open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (out < 0)
        return false;
    bool written = WriteAllBytes(out, bytes.data(), bytes.size()) &&
                   (group == static_cast<gid_t>(-1) || fchown(out, static_cast<uid_t>(-1), group) == 0) &&
                   fchmod(out, mode) == 0 && fsync(out) == 0;
    written = close(out) == 0 && written;
    if (!written)
        unlink(target.c_str());
    return written;
}

// Makes a rename in `folder` durable.
bool SyncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = fsync(fd) == 0;
    close(fd);
    return synced;
}

// `name` in `folder`, or "stem (n).ext" with the first n that is free.
std::string FreeNameIn(const std::string& folder, const std::string& name) {
    const fs::path plain(name);
    std::error_code error;
    if (!fs::exists(fs::symlink_status(folder + name, error)))
        return folder + name;
    for (int n = 1; n < 10000; ++n) {
        const std::string candidate =
            folder + plain.stem().string() + " (" + std::to_string(n) + ")" + plain.extension().string();
        if (!fs::exists(fs::symlink_status(candidate, error)))
            return candidate;
    }
    return {};
}

} // namespace

UpdateServiceConfig ReadUpdateServiceConfig(const std::string& path) {
    UpdateServiceConfig config;
    config.port.clear();
    bool opened = false;
    const nlohmann::json file = nlohmann::json::parse(WholeTextFile(path, opened), nullptr, false);
    if (!opened || !file.is_object())
        return config;
    const auto text = [&file](const char* name) {
        const auto member = file.find(name);
        return member != file.end() && member->is_string() ? member->get<std::string>() : std::string();
    };
    config.host = text("host");
    config.port = text("port");
    if (config.port.empty() && !file.contains("port"))
        config.port = "42000";
    config.key = text("key");
    config.additionalData = text("additionalData");
    config.identifierWord = text("identifierWord");
    config.organization = text("organization");
    config.publicKey = text("publicKey");
    return config;
}

std::string GetDownloadsFolder() {
    // Without $HOME there is no Downloads folder to find; root run with a
    // user's environment uses its own home (UserHomeFolder), and a Downloads
    // folder anyone else may write is never taken.
    return UserDownloadsFolder();
}

std::string GetCompanyId(const UpdateContext& context) {
    return BuildIteratedDigest(context.config.identifierWord, context.companyIdPrefix, context.companyIdSuffix,
                               context.digestPower);
}

std::string GetOrganizationName(const UpdateContext& context) {
    return context.config.organization;
}

bool QueryLatestVersion(const UpdateContext& context, std::string& latest, std::string& failure) {
    latest.clear();
    if (!context.config.IsComplete()) {
        failure = "Update check failed: no update service is configured";
        return false;
    }
    if (UpdateCrypto() == nullptr) {
        failure = "Update check failed: " + UpdateCryptoProblem();
        return false;
    }
    CSendVRAXRequest client(context.config, context.tempFolder);
    latest = client.GetLatestVersion(GetOrganizationName(context), GetCompanyId(context));
    if (client.LastOutcome() == CSendVRAXRequest::Outcome::Answered && IsVersionText(latest))
        return true;
    // Whatever else the service named is no version: refused whole, and
    // none of its text is shown.
    if (client.LastOutcome() == CSendVRAXRequest::Outcome::Answered && !latest.empty()) {
        failure = "Update check failed: the update service did not name a valid version";
        latest.clear();
        return false;
    }
    // No row names no version: that is no answer to the question either.
    failure = client.LastOutcome() == CSendVRAXRequest::Outcome::NoAnswer
                  ? "Update check failed: the update service did not answer"
                  : "Update check failed: the update service's answer could not be read";
    latest.clear();
    return false;
}

void OnCheckForUpdate(const UpdateContext& context, const ExchangeRunner& runner, std::function<void()> done) {
    AskLatestVersion(
        context, runner,
        [context, done](const VersionAnswer& answer) {
            if (TellVersionCheck(context, answer))
                ShowMessage("Zaveza Dozudavidiz " + answer.latest + " now available", kUpdateCaption,
                            MessageButtons::Ok);
            done();
        },
        done);
}

void OnDownloadUpdates(const UpdateContext& context, const ExchangeRunner& runner, std::function<void()> done) {
    AskLatestVersion(
        context, runner,
        [context, runner, done](const VersionAnswer& answer) {
            if (!TellVersionCheck(context, answer)) {
                done();
                return;
            }
            if (context.downloadsFolder.empty()) {
                ShowUpdateMessage(DownloadsRefusal());
                done();
                return;
            }
            FetchBeside(context, runner, answer.latest, [context, done](const FetchedRelease& fetched) {
                SaveFetchedRelease(context, fetched);
                done();
            });
        },
        done);
}

bool AskToInstallUpdate(const UpdateContext& context, bool answered, const std::string& latest,
                        const std::string& failure) {
    if (!answered) {
        ShowUpdateMessage(failure);
        return false;
    }
    if (!IsNewerVersion(context.runningVersion, latest)) {
        ShowUpdateMessage("Zaveza Dozudavidiz is up to date");
        return false;
    }
    return ShowMessage("Do you wish to update Zaveza Dozudavidiz to " + latest + "?" + ProgramFolderNote(context),
                       kUpdateCaption, MessageButtons::YesNo) == IDYES;
}

void OnDownloadAndInstallUpdates(const UpdateContext& context, const ExchangeRunner& runner,
                                 std::function<void(bool)> done) {
    AskLatestVersion(
        context, runner,
        [context, runner, done](const VersionAnswer& answer) {
            if (!AskToInstallUpdate(context, answer.answered, answer.latest, answer.failure)) {
                done(false);
                return;
            }
            FetchBeside(context, runner, answer.latest, [context, done](const FetchedRelease& fetched) {
                done(InstallFetchedRelease(context, fetched));
            });
        },
        [done] { done(false); });
}

FetchedRelease FetchRelease(const UpdateContext& context, const std::string& announcedVersion) {
    FetchedRelease fetched;
    fetched.failure = kDownloadFailed;
    const std::string programName = ProgramFileName(context);
    auto staging = std::make_shared<StagingFolder>(context.tempFolder);
    fetched.staging = staging;
    if (!context.config.IsComplete() || staging->Path().empty() || programName.empty())
        return fetched;
    if (UpdateCrypto() == nullptr) {
        fetched.failure = "Update failed: " + UpdateCryptoProblem();
        return fetched;
    }
    CSendVRAXRequest client(context.config, context.tempFolder);
    const std::string companyId = GetCompanyId(context);
    const std::string packageName = client.GetUpdateFileName(GetOrganizationName(context), companyId);
    bool arrived = false;
    if (!client.Failed() && CSendVRAXRequest::IsPlainFileName(packageName)) {
        arrived = client.PullFiles({packageName}, companyId, staging->Path());
        client.CountDownload(GetOrganizationName(context), companyId);
    }
    if (context.config.IsCancelled()) {
        fetched.cancelled = true;
        fetched.failure.clear();
        return fetched;
    }
    // The package stays as it came, in the staging folder; only its
    // manifest and signature are read from it until the signature holds
    // (UpdateRelease.h). An archive that cannot be read, is empty or lists
    // more entries than any release has is no release.
    const std::string package = staging->Path() + packageName;
    const std::string release = staging->Path() + "release/";
    const std::int64_t entries = arrived ? ZipEntryCount(package) : -1;
    std::error_code error;
    if (entries <= 0 || entries > kLargestReleaseEntries || !fs::create_directory(release, error))
        return fetched;
    ReleaseExpectation expected;
    expected.programName = programName;
    expected.moduleName = kUpdateCryptoModuleName;
    expected.publicKeyHex = context.config.publicKey;
    expected.runningVersion = context.runningVersion;
    expected.installedFloor = ReadInstalledVersion(context.setupFilePath);
    expected.announcedVersion = announcedVersion;
    ReleaseManifest manifest;
    switch (CheckReleasePackage(package, release, expected, manifest)) {
    case ReleaseVerdict::NotSigned:
        fetched.failure = kNotSigned;
        return fetched;
    case ReleaseVerdict::NotAnnounced:
        fetched.failure = "Update failed: the update is not the version " + announcedVersion + " that was offered";
        return fetched;
    case ReleaseVerdict::Older:
        fetched.failure = kOlder;
        return fetched;
    case ReleaseVerdict::Trusted:
        break;
    }
    fetched.failure.clear();
    fetched.verified = std::move(manifest.contents);
    fetched.version = manifest.version;
    fetched.packageName = packageName;
    fetched.releaseFolder = release;
    return fetched;
}

bool InstallFetchedRelease(const UpdateContext& context, const FetchedRelease& fetched) {
    if (fetched.cancelled || context.config.IsCancelled())
        return false; // the user's own choice: nothing to tell
    if (!fetched.failure.empty()) {
        ShowUpdateMessage(fetched.failure);
        return false;
    }
    return InstallUpdate(context, fetched.verified, fetched.version);
}

bool SaveFetchedRelease(const UpdateContext& context, const FetchedRelease& fetched) {
    if (fetched.cancelled || context.config.IsCancelled())
        return false; // the user's own choice: nothing to tell, nothing in Downloads
    if (!fetched.failure.empty() || context.downloadsFolder.empty()) {
        ShowUpdateMessage(fetched.failure.empty() ? DownloadsRefusal() : fetched.failure);
        return false;
    }
    // The user gets a package of the signed files alone, never over a file
    // of theirs: whatever else the service's package held stays out.
    const std::string& release = fetched.releaseFolder;
    const std::string verified = release + "../verified.zip";
    // Looked at again just before writing: the package goes only into a
    // folder that is the user's alone, where no one else can swap a name.
    if (!IsPrivateFolderOfUser(context.downloadsFolder)) {
        ShowUpdateMessage(std::string(kDownloadFailed) + ": " + DownloadsFolderNotPrivateText(context.downloadsFolder));
        return false;
    }
    const std::string target = FreeNameIn(context.downloadsFolder, fetched.packageName);
    if (target.empty() ||
        !ZipFiles({release + "release.json", release + "release.sig", release + ProgramFileName(context),
                   release + kUpdateCryptoModuleName},
                  verified) ||
        !WriteSyncedCopy(verified, target, 0644)) {
        ShowUpdateMessage(kDownloadFailed);
        return false;
    }
    UserInterface().OpenWithDesktop(context.downloadsFolder);
    return true;
}

bool InstallUpdate(const UpdateContext& context, const std::map<std::string, std::string>& verified,
                   const std::string& version) {
    const std::string& program = context.programPath;
    const std::string folder = fs::path(program).parent_path().string();
    if (program.empty() || folder.empty()) {
        ShowUpdateMessage(kNotReplaced);
        return false;
    }
    // The program and its update module are one release: both are replaced,
    // or neither. The module first, so that a failure of the program's
    // rename has only the module to put back.
    struct Part {
        const std::string* bytes = nullptr;
        std::string target, fresh, previous;
        bool hadOld = false;
        // Who may run it: the replaced file's permission bits and group
        // (a program kept to one group stays so), 0755 and the installer's
        // group for a file that was not there. No set-id or sticky bit.
        mode_t mode = 0755;
        gid_t group = static_cast<gid_t>(-1);
    };
    std::vector<Part> parts;
    for (const std::string& name : {std::string(kUpdateCryptoModuleName), ProgramFileName(context)}) {
        const auto found = verified.find(name);
        if (found == verified.end()) {
            ShowUpdateMessage(kNotReplaced);
            return false;
        }
        const std::string target = folder + "/" + name;
        Part part{&found->second, target, target + ".new", target + ".bak"};
        struct stat old {};
        if (stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
            part.mode = old.st_mode & 0777;
            part.group = old.st_gid;
        }
        parts.push_back(part);
    }
    std::error_code error;
    const auto discardFresh = [&parts, &error] {
        for (const Part& part : parts)
            fs::remove(part.fresh, error);
    };
    // Each new file is written from the bytes that were verified, whole and
    // on the disk before anything else moves; the old ones stay in place
    // until one rename each puts the new ones there.
    bool replaced = true;
    for (const Part& part : parts) {
        fs::remove(part.fresh, error);
        replaced = replaced && WriteSyncedBytes(*part.bytes, part.fresh, part.mode, part.group);
    }
    // The old files kept as ".bak": a second name for the same file (for a
    // link, the link itself: link(2) does not follow it), or a synced copy
    // where the file system has no hard links. A module installed as a link
    // to a versioned file thus comes back as the same link to the same file.
    for (Part& part : parts) {
        if (!replaced)
            break;
        const fs::file_status status = fs::symlink_status(part.target, error);
        part.hadOld = fs::is_regular_file(status) || fs::is_symlink(status);
        if (!part.hadOld)
            continue;
        fs::remove(part.previous, error);
        replaced = link(part.target.c_str(), part.previous.c_str()) == 0 ||
                   (fs::is_regular_file(status) && WriteSyncedCopy(part.target, part.previous, part.mode, part.group));
    }
    const auto putBack = [&parts, &folder](std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            if (parts[i].hadOld)
                rename(parts[i].previous.c_str(), parts[i].target.c_str());
            else
                unlink(parts[i].target.c_str());
        }
        SyncFolder(folder);
    };
    std::size_t renamed = 0; // the parts whose new file is in place
    while (replaced && renamed < parts.size()) {
        replaced = rename(parts[renamed].fresh.c_str(), parts[renamed].target.c_str()) == 0;
        if (replaced)
            ++renamed;
    }
    if (replaced)
        replaced = SyncFolder(folder);
    if (!replaced) {
        putBack(renamed);
        discardFresh();
        ShowUpdateMessage(kNotReplaced);
        return false;
    }
    if (!StartProgram(program)) {
        // The new program does not start: the old files go back.
        putBack(parts.size());
        ShowUpdateMessage(kNotReplaced);
        return false;
    }
    RecordInstalledVersion(context.setupFilePath, version);
    // The new program runs and its version is recorded: the replaced files
    // are no longer needed to put anything back, and an old program left
    // runnable beside the new one would be run by mistake.
    for (const Part& part : parts)
        if (part.hadOld)
            unlink(part.previous.c_str());
    SyncFolder(folder);
    return true;
}

StartUpUpdateFinding FindStartUpUpdate(const UpdateContext& context) {
    StartUpUpdateFinding finding;
    std::string latest, failure;
    if (!QueryLatestVersion(context, latest, failure) || !IsNewerVersion(context.runningVersion, latest))
        return finding;
    CSendVRAXRequest client(context.config, context.tempFolder);
    const int forced = client.GetForceUpdate(GetOrganizationName(context), GetCompanyId(context));
    if (client.Failed())
        return finding; // silent at start-up, as every failure there
    finding.newer = true;
    finding.latest = latest;
    finding.forced = forced != 0;
    return finding;
}

StartUpAnswer AskStartUpUpdate(const UpdateContext& context, const StartUpUpdateFinding& finding) {
    if (!finding.newer)
        return StartUpAnswer::Nothing;
    if (finding.forced) {
        if (ShowMessage(finding.latest + " update availible, you must update now" + ProgramFolderNote(context),
                        "Engineering Update", MessageButtons::YesNo) != IDYES)
            return StartUpAnswer::Close; // a forced update declined closes the program
        return StartUpAnswer::Install;
    }
    if (ShowMessage("Zaveza Dozudavidiz " + finding.latest + " - now available, do you wish to update now?" +
                        ProgramFolderNote(context),
                    kUpdateCaption, MessageButtons::YesNo) != IDYES)
        return StartUpAnswer::Nothing;
    return StartUpAnswer::Install;
}

void CheckForUpdatesOnStart(const UpdateContext& context, int checkForUpdates, const ExchangeRunner& runner,
                            std::function<void(bool)> done) {
    // Without a configured service there is nothing to ask, and the check
    // at start-up says nothing of it: no dialog, not even for a moment.
    if (checkForUpdates == 0 || !context.config.IsComplete()) {
        done(false);
        return;
    }
    auto finding = std::make_shared<StartUpUpdateFinding>();
    runner(
        kAskingText, [context, finding] { *finding = FindStartUpUpdate(context); },
        [context, runner, finding, done] {
            if (context.config.IsCancelled()) {
                done(false);
                return;
            }
            switch (AskStartUpUpdate(context, *finding)) {
            case StartUpAnswer::Nothing:
                done(false);
                return;
            case StartUpAnswer::Close:
                done(true);
                return;
            case StartUpAnswer::Install:
                break;
            }
            FetchBeside(context, runner, finding->latest, [context, done](const FetchedRelease& fetched) {
                done(InstallFetchedRelease(context, fetched));
            });
        });
}

std::string GetSetupFilePath() {
    const std::string folder = PrepareUserDataFolder();
    return folder.empty() ? std::string() : folder + "setup.json";
}

void ReadSetupFile(const std::string& path, int& checkForUpdates) {
    std::error_code ignored;
    // A link of another user's is neither read nor written through, even
    // when it leads nowhere yet.
    if (IsLinkOfAnotherUser(path))
        return;
    if (!fs::exists(path, ignored)) {
        WriteSetupFile(path, checkForUpdates);
        return;
    }
    bool opened = false;
    const nlohmann::json setup = nlohmann::json::parse(WholeTextFile(path, opened), nullptr, false);
    if (!opened || !setup.is_object() || !setup.contains("checkForUpdates"))
        return;
    const nlohmann::json& member = setup["checkForUpdates"];
    const std::string text = member.is_string() ? member.get<std::string>() : member.dump();
    checkForUpdates = text == "true" ? 1 : 0;
}

namespace {

// The setup file's text: the setting, then the highest version installed
// when there is one.
void WriteSetupText(const std::string& path, int checkForUpdates, const std::string& installedVersion) {
    if (path.empty())
        return;
    CKeyValueList list;
    KeyValueItem item;
    item.name = "checkForUpdates";
    item.kind = 2;
    item.flag = checkForUpdates != 0;
    list.Add(item);
    if (!installedVersion.empty()) {
        KeyValueItem version;
        version.name = "installedVersion";
        version.kind = 0;
        version.text = installedVersion;
        list.Add(version);
    }
    ReplaceFileContents(path, list.ToJson());
}

// The setting as the file holds it, or `fallback`.
int StoredCheckSetting(const std::string& path, int fallback) {
    int value = fallback;
    bool opened = false;
    const nlohmann::json setup = nlohmann::json::parse(WholeTextFile(path, opened), nullptr, false);
    if (opened && setup.is_object() && setup.contains("checkForUpdates")) {
        const nlohmann::json& member = setup["checkForUpdates"];
        value = (member.is_string() ? member.get<std::string>() : member.dump()) == "true" ? 1 : 0;
    }
    return value;
}

} // namespace

void WriteSetupFile(const std::string& path, int checkForUpdates) {
    WriteSetupText(path, checkForUpdates, ReadInstalledVersion(path));
}

std::string ReadInstalledVersion(const std::string& path) {
    if (path.empty())
        return {};
    bool opened = false;
    const nlohmann::json setup = nlohmann::json::parse(WholeTextFile(path, opened), nullptr, false);
    if (!opened || !setup.is_object())
        return {};
    const auto member = setup.find("installedVersion");
    return member != setup.end() && member->is_string() ? member->get<std::string>() : std::string();
}

void RecordInstalledVersion(const std::string& path, const std::string& version) {
    const std::string before = ReadInstalledVersion(path);
    if (!before.empty() && !IsNewerVersion(before, version))
        return; // the floor only rises
    WriteSetupText(path, StoredCheckSetting(path, 1), version);
}

void OnAutoCheckForUpdates(const std::string& path, int& checkForUpdates) {
    checkForUpdates = checkForUpdates == 0 ? 1 : 0;
    WriteSetupFile(path, checkForUpdates);
}
