#pragma once
// The update commands of the Help menu and the check at start-up: compare the
// running version with the latest one the update service offers, fetch the
// package into the user's Downloads folder, and replace the program file with
// the new one. Messages go through the installed user interface. A check
// that fails is told as failed, never as "up to date"; the check at start-up
// stays silent on failure. What is installed is decided here, not by the
// service: only a release signed by the publisher (UpdateRelease.h), newer
// than any this installation has run, that this very download unpacked in a
// private staging folder, replaces the program file.

#include "update/UpdateContext.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

// The configuration file of the update service; members that are missing or
// not texts stay empty, and an incomplete configuration makes no exchange.
UpdateServiceConfig ReadUpdateServiceConfig(const std::string& path);

// The user's own "$HOME/Downloads/" (UserDownloadsFolder), or an empty text
// where there is none. The folder is not made.
std::string GetDownloadsFolder();

std::string GetCompanyId(const UpdateContext& context);
std::string GetOrganizationName(const UpdateContext& context);

// Asks the service for the latest version. False when no service is
// configured, it did not answer, or its answer cannot be read; `failure`
// then holds the message to show.
bool QueryLatestVersion(const UpdateContext& context, std::string& latest, std::string& failure);

// How an update command runs its exchanges: `work` touches nothing but the
// network and the command's own staging folder and asks nothing, so it runs
// beside the window, under a progress dialog that shows `text` and whose
// Cancel sets the configuration's cancel flag; `then` runs on the window's
// thread once `work` is over (and not at all when the window has gone). The
// window runs `work` on a thread of its own.
using ExchangeRunner =
    std::function<void(const std::string& text, std::function<void()> work, std::function<void()> then)>;

// The four update commands. Each runs its exchanges through `runner`, asks
// its questions and installs on the calling thread, and calls `done` once
// when it is over, whatever the outcome. A cancelled command tells nothing,
// installs nothing and writes nothing into Downloads.
// Help > Check for update.
void OnCheckForUpdate(const UpdateContext& context, const ExchangeRunner& runner, std::function<void()> done);
// Help > Download updates.
void OnDownloadUpdates(const UpdateContext& context, const ExchangeRunner& runner, std::function<void()> done);
// Help > Download and Install updates; `done` is told true when the new
// program was started and this one must close.
void OnDownloadAndInstallUpdates(const UpdateContext& context, const ExchangeRunner& runner,
                                 std::function<void(bool mustClose)> done);
// The automatic check, the last step of start-up, silent on failure; `done`
// is told true when this program must close (an update was installed, or a
// forced update was declined).
void CheckForUpdatesOnStart(const UpdateContext& context, int checkForUpdates, const ExchangeRunner& runner,
                            std::function<void(bool mustClose)> done);

// The steps the commands are made of.
// What the check at start-up found, asked off the interface thread: it
// shows nothing and touches nothing but the network.
struct StartUpUpdateFinding {
    bool newer = false; // the service named a newer version and answered the forced question
    std::string latest;
    bool forced = false;
};
StartUpUpdateFinding FindStartUpUpdate(const UpdateContext& context);
// The questions of the check at start-up: what the user chose.
enum class StartUpAnswer { Nothing, Close, Install };
StartUpAnswer AskStartUpUpdate(const UpdateContext& context, const StartUpUpdateFinding& finding);
// After the version check of Download and Install (`answered` and `latest`
// or `failure` as QueryLatestVersion gave them): tells a failure or "up to
// date", or asks whether to install; true on Yes.
bool AskToInstallUpdate(const UpdateContext& context, bool answered, const std::string& latest,
                        const std::string& failure);

// A release fetched and verified, ready to be installed; touches nothing but
// the network and its own staging folder, and tells nothing, so that it may
// run off the interface thread.
struct FetchedRelease {
    bool cancelled = false;        // the configuration's cancel flag was set: nothing to tell
    std::string failure;           // why nothing can be installed, as told to the user; empty otherwise
    std::string version;           // the signed version
    std::string packageName;       // the package's name at the service
    std::string releaseFolder;     // the verified program and module, with the manifest and signature
    std::map<std::string, std::string> verified; // the program and module as verified: what is installed
    std::shared_ptr<void> staging; // the staging folder, removed with all in it when the last copy goes
};
FetchedRelease FetchRelease(const UpdateContext& context, const std::string& announcedVersion);
// Tells why a fetched release cannot be installed, or installs it
// (InstallUpdate). True when this program must close.
bool InstallFetchedRelease(const UpdateContext& context, const FetchedRelease& fetched);
// Download updates' last step: tells why a fetched release cannot be had, or
// copies a package of the signed files alone into the Downloads folder,
// under a new name when one of its name is there, and opens the folder:
// nothing else lands there. True when the package is there.
bool SaveFetchedRelease(const UpdateContext& context, const FetchedRelease& fetched);

// Replaces the program file and the update module beside it by the bytes
// `verified` holds under their names (as the release's signature and
// digests were checked: never read again from a folder that may have
// changed since), together and atomically: each new file is written whole
// and synced beside its old one as "<name>.new" (mode 0755), the old one
// kept as "<name>.bak" (a link as the same link), and the new ones renamed
// over the old, the module first; then the program is started and `version`
// recorded as the highest installed. True when this program must close; on
// any failure exactly what was there is back (a file with its mode, a link
// as the same link) and the program stays.
bool InstallUpdate(const UpdateContext& context, const std::map<std::string, std::string>& verified,
                   const std::string& version);

// "setup.json" in the user's data folder; empty when there is none.
std::string GetSetupFilePath();
// Reads the automatic-check setting; a missing file is written with the
// current value, anything unreadable leaves the value as it is.
void ReadSetupFile(const std::string& path, int& checkForUpdates);
// Writes the setting; the highest version installed, when the file holds
// one, is kept.
void WriteSetupFile(const std::string& path, int checkForUpdates);
// The highest version this installation has installed ("installedVersion"
// of "setup.json"), empty when none is recorded; and recording one.
std::string ReadInstalledVersion(const std::string& path);
void RecordInstalledVersion(const std::string& path, const std::string& version);
// Help > Auto check for updates: switches the setting and writes it.
void OnAutoCheckForUpdates(const std::string& path, int& checkForUpdates);
