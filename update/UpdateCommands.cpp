#include "update/UpdateCommands.h"

#include "base/CKeyValueList.h"
#include "base/UserDataFolder.h"
#include "platform/ui/ProgramStart.h"
#include "platform/ui/UserInterface.h"
#include "platform/zip/ZipFiles.h"
#include "update/CSendVRAXRequest.h"
#include "update/UpdateDigest.h"
#include "update/UpdateVersion.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

const char* const kUpdateCaption = "Zaveza Dozudavidiz update";
const char* const kAdministratorNote = "\nNOTE: MUST BE RUNNING IN ADMINISTRATOR MODE";

std::string ProgramFileName(const UpdateContext& context) {
    return fs::path(context.programPath).filename().string();
}

void ShowUpToDate() {
    ShowMessage("Zaveza Dozudavidiz is up to date", kUpdateCaption, MessageButtons::Ok);
}

std::string WholeTextFile(const std::string& path, bool& opened) {
    std::ifstream file(path, std::ios::binary);
    opened = static_cast<bool>(file);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The version check of the three menu commands: true when a newer version
// exists; a failure or "up to date" has been told to the user.
bool MenuVersionCheck(const UpdateContext& context, std::string& latest) {
    std::string failure;
    if (!QueryLatestVersion(context, latest, failure)) {
        ShowMessage(failure, kUpdateCaption, MessageButtons::Ok);
        return false;
    }
    if (!IsNewerVersion(context.runningVersion, latest)) {
        ShowUpToDate();
        return false;
    }
    return true;
}

// A download under the window's wait cursor.
bool BusyDownload(const UpdateContext& context, bool openFolder) {
    if (context.showBusy)
        context.showBusy(true);
    const bool arrived = DownloadUpdate(context, openFolder);
    if (context.showBusy)
        context.showBusy(false);
    return arrived;
}

bool DownloadAndInstall(const UpdateContext& context) {
    BusyDownload(context, false);
    return InstallUpdate(context);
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
    return config;
}

std::string GetDownloadsFolder() {
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0')
        return {};
    std::string folder = home;
    if (folder.back() != '/')
        folder += '/';
    return folder + "Downloads/";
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
    CSendVRAXRequest client(context.config, context.tempFolder);
    latest = client.GetLatestVersion(GetOrganizationName(context), GetCompanyId(context));
    if (client.Failed() || client.m_strResult == "Connection failed") {
        failure = "Update check failed: the update service did not answer";
        return false;
    }
    return true;
}

void OnCheckForUpdate(const UpdateContext& context) {
    std::string latest;
    if (MenuVersionCheck(context, latest))
        ShowMessage("Zaveza Dozudavidiz " + latest + " now available", kUpdateCaption, MessageButtons::Ok);
}

void OnDownloadUpdates(const UpdateContext& context) {
    std::string latest;
    if (MenuVersionCheck(context, latest))
        BusyDownload(context, true);
}

bool OnDownloadAndInstallUpdates(const UpdateContext& context) {
    std::string latest;
    if (!MenuVersionCheck(context, latest))
        return false;
    if (ShowMessage("Do you wish to update Zaveza Dozudavidiz to " + latest + "?" + kAdministratorNote,
                    kUpdateCaption, MessageButtons::YesNo) != IDYES)
        return false;
    return DownloadAndInstall(context);
}

bool DownloadUpdate(const UpdateContext& context, bool openFolder) {
    if (!context.config.IsComplete() || context.downloadsFolder.empty())
        return false;
    CSendVRAXRequest client(context.config, context.tempFolder);
    const std::string companyId = GetCompanyId(context);
    const std::string packageName = client.GetUpdateFileName(GetOrganizationName(context), companyId);
    // The name comes from the service: only a plain file name may land in Downloads.
    if (packageName.empty() || packageName == "." || packageName == ".." ||
        packageName.find('/') != std::string::npos)
        return false;
    const std::string package = context.downloadsFolder + packageName;
    std::error_code ignored;
    fs::remove(package, ignored);
    client.PullFiles({packageName}, companyId, context.downloadsFolder);
    client.CountDownload(GetOrganizationName(context), companyId);
    const bool arrived = fs::is_regular_file(package, ignored);
    if (arrived) {
        fs::remove(context.downloadsFolder + ProgramFileName(context), ignored);
        UnzipFolder(package, context.downloadsFolder);
        fs::remove(package, ignored);
    }
    if (openFolder)
        UserInterface().OpenWithDesktop(context.downloadsFolder);
    return arrived;
}

bool InstallUpdate(const UpdateContext& context) {
    const std::string newProgram = context.downloadsFolder + ProgramFileName(context);
    std::error_code error;
    if (context.downloadsFolder.empty() || !fs::is_regular_file(newProgram, error)) {
        ShowMessage("Could not find new exe file!", "Zaveza Dozudavidiz Update", MessageButtons::Ok);
        return false;
    }
    const std::string& program = context.programPath;
    const std::string previous = program + ".bak";
    // Each step is checked; the running program's file is only ever moved
    // aside, so a failure can always put it back.
    fs::remove(previous, error);
    bool replaced = !error;
    bool movedAside = false;
    if (replaced) {
        fs::rename(program, previous, error);
        movedAside = !error;
        replaced = movedAside;
    }
    if (replaced) {
        replaced = fs::copy_file(newProgram, program, fs::copy_options::none, error) && !error &&
                   fs::file_size(program, error) == fs::file_size(newProgram, error) && !error;
    }
    if (replaced) {
        fs::permissions(program, fs::perms(0755), fs::perm_options::replace, error);
        replaced = !error;
    }
    if (replaced)
        replaced = StartProgram(program);
    if (!replaced) {
        if (movedAside) {
            fs::remove(program, error);
            fs::rename(previous, program, error);
        }
        ShowMessage("Update failed: the program file could not be replaced", kUpdateCaption, MessageButtons::Ok);
        return false;
    }
    fs::remove(newProgram, error);
    return true;
}

bool CheckForUpdatesOnStart(const UpdateContext& context, int checkForUpdates) {
    if (checkForUpdates == 0)
        return false;
    std::string latest, failure;
    if (!QueryLatestVersion(context, latest, failure) || !IsNewerVersion(context.runningVersion, latest))
        return false;
    CSendVRAXRequest client(context.config, context.tempFolder);
    const int forced = client.GetForceUpdate(GetOrganizationName(context), GetCompanyId(context));
    if (forced != 0) {
        if (ShowMessage(latest + " update availible, you must update now" + kAdministratorNote, "Engineering Update",
                        MessageButtons::YesNo) != IDYES)
            return true; // a forced update declined closes the program
        return DownloadAndInstall(context);
    }
    if (ShowMessage("Zaveza Dozudavidiz " + latest + " - now available, do you wish to update now?" +
                        kAdministratorNote,
                    kUpdateCaption, MessageButtons::YesNo) != IDYES)
        return false;
    return DownloadAndInstall(context);
}

std::string GetSetupFilePath() {
    const std::string folder = PrepareUserDataFolder();
    return folder.empty() ? std::string() : folder + "setup.json";
}

void ReadSetupFile(const std::string& path, int& checkForUpdates) {
    std::error_code ignored;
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

void WriteSetupFile(const std::string& path, int checkForUpdates) {
    if (path.empty())
        return;
    CKeyValueList list;
    KeyValueItem item;
    item.name = "checkForUpdates";
    item.kind = 2;
    item.flag = checkForUpdates != 0;
    list.Add(item);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << list.ToJson();
}

void OnAutoCheckForUpdates(const std::string& path, int& checkForUpdates) {
    checkForUpdates = checkForUpdates == 0 ? 1 : 0;
    WriteSetupFile(path, checkForUpdates);
}

std::vector<std::pair<std::string, std::string>> GetReleaseCopyTargets() {
    return {{"Release/", ""}};
}
