#pragma once
// The update commands of the Help menu and the check at start-up: compare the
// running version with the latest one the update service offers, fetch the
// package into the user's Downloads folder, and replace the program file with
// the new one. Messages go through the installed user interface. A check
// that fails is told as failed, never as "up to date"; the check at start-up
// stays silent on failure.

#include "update/UpdateContext.h"

#include <string>
#include <utility>
#include <vector>

// The configuration file of the update service; members that are missing or
// not texts stay empty, and an incomplete configuration makes no exchange.
UpdateServiceConfig ReadUpdateServiceConfig(const std::string& path);

// "$HOME/Downloads/", or an empty text without $HOME. The folder is not made.
std::string GetDownloadsFolder();

std::string GetCompanyId(const UpdateContext& context);
std::string GetOrganizationName(const UpdateContext& context);

// Asks the service for the latest version. False when no service is
// configured or it did not answer; `failure` then holds the message to show.
bool QueryLatestVersion(const UpdateContext& context, std::string& latest, std::string& failure);

// Help > Check for update.
void OnCheckForUpdate(const UpdateContext& context);
// Help > Download updates.
void OnDownloadUpdates(const UpdateContext& context);
// Help > Download and Install updates. True when the new program was started
// and this one must close.
bool OnDownloadAndInstallUpdates(const UpdateContext& context);

// Fetches the organisation's package into the Downloads folder, unpacks it
// there and deletes it. True when a package arrived.
bool DownloadUpdate(const UpdateContext& context, bool openFolder);
// Replaces the program file by the new one from the Downloads folder, keeping
// the old one as ".bak", and starts it. True when this program must close;
// on any failure the old program file is put back and the program stays.
bool InstallUpdate(const UpdateContext& context);

// The automatic check, the last step of start-up. True when this program
// must close (an update was installed, or a forced update was declined).
bool CheckForUpdatesOnStart(const UpdateContext& context, int checkForUpdates);

// "setup.json" in the user's data folder; empty when there is none.
std::string GetSetupFilePath();
// Reads the automatic-check setting; a missing file is written with the
// current value, anything unreadable leaves the value as it is.
void ReadSetupFile(const std::string& path, int& checkForUpdates);
void WriteSetupFile(const std::string& path, int checkForUpdates);
// Help > Auto check for updates: switches the setting and writes it.
void OnAutoCheckForUpdates(const std::string& path, int& checkForUpdates);

// The (source subfolder, zip-name suffix) pairs that copying the built
// program into the release zip folder works through.
std::vector<std::pair<std::string, std::string>> GetReleaseCopyTargets();
