#include "base/RootEnvironment.h"

#include "base/UserDataFolder.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <optional>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// The value of `name` in `environment`, or none when it is not there.
std::optional<std::string> RootEnvironmentValue(const std::vector<std::string>& environment, const std::string& name) {
    for (const std::string& entry : environment) {
        if (entry.size() > name.size() && entry[name.size()] == '=' && entry.compare(0, name.size(), name) == 0)
            return entry.substr(name.size() + 1);
    }
    return std::nullopt;
}

std::string RootEnvironmentName(const std::string& entry) { return entry.substr(0, entry.find('=')); }

// Whether every path of the list `value` (separated by any of `separators`;
// empty entries skipped) is absolute and root's alone. A relative one would
// be found from wherever the program was started.
bool RootEnvironmentPathsAreRoots(const std::string& value, const char* separators) {
    for (size_t start = 0; start < value.size();) {
        size_t end = value.find_first_of(separators, start);
        if (end == std::string::npos)
            end = value.size();
        const std::string path = value.substr(start, end - start);
        if (!path.empty() && (path[0] != '/' || !IsRootsAloneFolder(path)))
            return false;
        start = end + 1;
    }
    return true;
}

bool RootEnvironmentIsFolder(const std::string& path) {
    struct stat info {};
    return !path.empty() && path[0] == '/' && stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The platforms that show a window on the session's own display, or
// nowhere: none of them opens a port.
bool RootEnvironmentLocalPlatform(const std::string& name) {
    return name == "xcb" || name == "wayland" || name == "wayland-egl" || name == "offscreen";
}

// The name of a Qt option as Qt compares it: "--platform" is read as
// "-platform"; anything else not starting with "-" is no option.
std::string RootEnvironmentQtOption(const std::string& argument) {
    if (argument.size() < 2 || argument[0] != '-')
        return {};
    return argument[1] == '-' ? argument.substr(1) : argument;
}

std::vector<std::string> RootEnvironmentCurrent() {
    std::vector<std::string> environment;
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry)
        environment.emplace_back(*entry);
    return environment;
}

} // namespace

bool IsTimeZoneName(const std::string& value) {
    // The C library and Qt read a TZ that begins with ":" as what follows.
    const std::string zone = !value.empty() && value[0] == ':' ? value.substr(1) : value;
    if (!zone.empty() && zone[0] == '/')
        return false;
    if (zone.size() >= PATH_MAX)
        return false;
    for (size_t i = 0; i < zone.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(zone[i]);
        if (c <= ' ' || c >= 0x7F)
            return false;
        const bool stepStart = i == 0 || zone[i - 1] == '/';
        if (stepStart && zone.compare(i, 2, "..") == 0 && (i + 2 == zone.size() || zone[i + 2] == '/'))
            return false;
    }
    return true;
}

bool IsLocaleName(const std::string& value) { return value.find_first_of("/%") == std::string::npos; }

bool IsRootsOwnEnvironment(const std::vector<std::string>& environment) {
    // Set by sudo, pkexec and doas for the user who started them: whatever
    // else the environment holds came from that user's session.
    for (const char* name : {"SUDO_USER", "SUDO_UID", "PKEXEC_UID", "DOAS_USER"}) {
        if (RootEnvironmentValue(environment, name).has_value())
            return false;
    }
    // Folders the program and its libraries keep or read their files in.
    for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME",
                             "XDG_STATE_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_DIRS"}) {
        const std::optional<std::string> value = RootEnvironmentValue(environment, name);
        if (value && !RootEnvironmentPathsAreRoots(*value, ":"))
            return false;
    }
    // Files and folders that code or configuration is loaded from.
    for (const char* name : {"QT_PLUGIN_PATH", "QT_QPA_PLATFORM_PLUGIN_PATH", "FONTCONFIG_FILE", "FONTCONFIG_PATH",
                             "FONTCONFIG_SYSROOT", "GTK_PATH", "GTK_EXE_PREFIX", "GTK_DATA_PREFIX", "GIO_MODULE_DIR",
                             "GIO_EXTRA_MODULES", "GCONV_PATH", "LOCPATH", "LD_LIBRARY_PATH", "LD_PRELOAD",
                             "LD_AUDIT"}) {
        const std::optional<std::string> value = RootEnvironmentValue(environment, name);
        if (value && !RootEnvironmentPathsAreRoots(*value, ": "))
            return false;
    }
    // The zone file the C library and Qt read for TZ, and the locale data
    // LANG and LC_* name: a path there must be root's alone too.
    if (const std::optional<std::string> zone = RootEnvironmentValue(environment, "TZ");
        zone && !IsTimeZoneName(*zone)) {
        const std::string path = (*zone)[0] == ':' ? zone->substr(1) : *zone;
        if (path.empty() || path[0] != '/' || !IsRootsAloneFolder(path))
            return false;
    }
    for (const std::string& entry : environment) {
        const std::string name = RootEnvironmentName(entry);
        if ((name == "LANG" || name.rfind("LC_", 0) == 0) &&
            !IsLocaleName(entry.substr(std::min(name.size() + 1, entry.size()))))
            return false;
    }
    return true;
}

std::string LocalDisplayPlatform(const std::string& value, bool waylandDisplay, bool xDisplay, bool keepOptions) {
    if (value.empty())
        return value; // Qt's default
    std::string kept;
    bool local = true;
    for (size_t start = 0; start <= value.size() && local;) {
        size_t end = value.find(';', start);
        if (end == std::string::npos)
            end = value.size();
        const std::string platform = value.substr(start, end - start);
        const std::string name = platform.substr(0, platform.find(':'));
        local = RootEnvironmentLocalPlatform(name);
        kept += (kept.empty() ? "" : ";") + (keepOptions ? platform : name);
        start = end + 1;
    }
    if (local)
        return kept;
    return waylandDisplay ? "wayland" : xDisplay ? "xcb" : "";
}

std::vector<std::string> RootsOwnEnvironment(const std::vector<std::string>& environment) {
    std::vector<std::string> own;
    for (const std::string& entry : environment) {
        const std::string name = RootEnvironmentName(entry);
        const std::string value = entry.substr(std::min(name.size() + 1, entry.size()));
        // A time zone and a language by name only, never a file of the
        // user's to read (sudo's own environment check).
        const bool kept = name == "DISPLAY" || name == "WAYLAND_DISPLAY" || name == "XAUTHORITY" ||
                          name == "TERM" || (name == "TZ" && IsTimeZoneName(value)) ||
                          ((name == "LANG" || name.rfind("LC_", 0) == 0) && IsLocaleName(value));
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        const bool sanitizer = name == "ASAN_OPTIONS" || name == "UBSAN_OPTIONS" || name == "LSAN_OPTIONS" ||
                               name == "TSAN_OPTIONS";
#else
        const bool sanitizer = false;
#endif
        if (kept || sanitizer)
            own.push_back(entry);
    }
    // Root's account as a login would set it up.
    const passwd* account = getpwuid(0);
    const std::string user = account != nullptr && account->pw_name != nullptr ? account->pw_name : "root";
    const std::string home =
        account != nullptr && account->pw_dir != nullptr && account->pw_dir[0] == '/' ? account->pw_dir : "/";
    own.push_back("HOME=" + home);
    own.push_back("USER=" + user);
    own.push_back("LOGNAME=" + user);
    own.push_back("PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin");
    // The runtime folder is per session, not in the account: the one given
    // where it is root's alone, else the one the system makes for root's
    // sessions.
    const std::optional<std::string> runtime = RootEnvironmentValue(environment, "XDG_RUNTIME_DIR");
    if (runtime && RootEnvironmentIsFolder(*runtime) && IsRootsAloneFolder(*runtime))
        own.push_back("XDG_RUNTIME_DIR=" + *runtime);
    else if (RootEnvironmentIsFolder("/run/user/0") && IsRootsAloneFolder("/run/user/0"))
        own.push_back("XDG_RUNTIME_DIR=/run/user/0");
    if (const std::optional<std::string> platform = RootEnvironmentValue(environment, "QT_QPA_PLATFORM")) {
        const std::string local =
            LocalDisplayPlatform(*platform, RootEnvironmentValue(environment, "WAYLAND_DISPLAY").has_value(),
                                 RootEnvironmentValue(environment, "DISPLAY").has_value(), false);
        if (!local.empty())
            own.push_back("QT_QPA_PLATFORM=" + local);
    }
    std::sort(own.begin(), own.end());
    return own;
}

std::vector<std::string> RootsQtArguments(const std::vector<std::string>& arguments, bool rootsOwnEnvironment,
                                          bool waylandDisplay, bool xDisplay, std::vector<std::string>& notes) {
    // What Qt reads from the command line, sorted by what root's process
    // does with it. Passed on: the platform (checked), the window's title
    // and geometry, the widget style by name and right-to-left layout, none
    // of which names a file. Refused with the value Qt would take with it:
    // every option that names a file or folder to read (a style sheet, a
    // window icon, a plugin folder, a session file), loads a plugin (a
    // generic input plugin, a platform theme from a user's session) or
    // reaches another display. Any other option is refused on its own: what
    // Qt may make of it is not known here, so it is not passed on.
    static const char* const kPassedWithValue[] = {"-qwindowtitle", "-title", "-qwindowgeometry", "-geometry",
                                                   "-style"};
    static const char* const kRefusedWithValue[] = {"-platformpluginpath", "-platformtheme", "-plugin",
                                                    "-stylesheet",         "-qwindowicon",   "-icon",
                                                    "-session",            "-display",       "-name",
                                                    "-visual",             "-ncols",         "-cmap"};
    const auto listed = [](const std::string& option, const auto& list) {
        return std::any_of(std::begin(list), std::end(list), [&](const char* entry) { return option == entry; });
    };
    std::vector<std::string> checked;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string option = i == 0 ? std::string() : RootEnvironmentQtOption(arguments[i]);
        // The program's name, a project file, "-" and "--": no option of Qt's.
        if (option.empty() || option == "-") {
            checked.push_back(arguments[i]);
            continue;
        }
        const std::string prefix = "Zaveza Dozudavidiz run as root does not take " + arguments[i];
        if (option == "-reverse") {
            checked.push_back(arguments[i]);
            continue;
        }
        const bool platform = option == "-platform";
        const bool passed = platform || listed(option, kPassedWithValue);
        const bool refused = listed(option, kRefusedWithValue);
        if ((!passed && !refused) || i + 1 == arguments.size()) {
            // Qt takes an option without its value as no option at all;
            // root's process takes it as no argument either.
            notes.push_back(prefix + ": root's process passes Qt only the options it knows to name no file.");
            continue;
        }
        const std::string& value = arguments[++i];
        const std::string refusal = prefix + " " + value;
        if (platform) {
            // As QT_QPA_PLATFORM: a local platform is kept (its options
            // only in root's own environment), any other gives way.
            const std::string local = LocalDisplayPlatform(value, waylandDisplay, xDisplay, rootsOwnEnvironment);
            if (LocalDisplayPlatform(value, waylandDisplay, xDisplay, true) != value)
                notes.push_back(refusal + ": it would serve the window where other users can reach it. " +
                                (local.empty() ? "It needs the session's own display instead."
                                               : "It shows on the session's own display (" + local + ") instead."));
            if (!local.empty()) {
                checked.push_back(arguments[i - 1]);
                checked.push_back(local);
            }
        } else if (passed) {
            checked.push_back(arguments[i - 1]);
            checked.push_back(value);
        } else if (option == "-platformpluginpath" && rootsOwnEnvironment && !value.empty() &&
                   RootEnvironmentPathsAreRoots(value, ":")) {
            checked.push_back(arguments[i - 1]);
            checked.push_back(value);
        } else if (option == "-platformtheme" && rootsOwnEnvironment) {
            checked.push_back(arguments[i - 1]);
            checked.push_back(value);
        } else if (option == "-plugin") {
            notes.push_back(refusal + ": it loads no input plugin (one, tuiotouch, takes its input from a network "
                                      "port, where any user could drive the window).");
        } else if (option == "-platformpluginpath" || option == "-platformtheme") {
            notes.push_back(refusal + (option == "-platformpluginpath" && rootsOwnEnvironment
                                           ? ": that plugin folder is not root's alone."
                                           : ": started from a user's session, it loads no plugin the user names."));
        } else if (option == "-display") {
            notes.push_back(refusal + ": it shows its window on the session's own display only.");
        } else {
            notes.push_back(refusal + ": it reads no file, and takes no setting, named for Qt on its command line.");
        }
    }
    return checked;
}

bool StartInRootsOwnEnvironment(int& argc, char** argv, std::string& problem) {
    problem.clear();
    if (geteuid() != 0)
        return true;
    const std::vector<std::string> environment = RootEnvironmentCurrent();
    const bool rootsOwn = IsRootsOwnEnvironment(environment);
    const std::optional<std::string> platform = RootEnvironmentValue(environment, "QT_QPA_PLATFORM");
    const bool wayland = RootEnvironmentValue(environment, "WAYLAND_DISPLAY").has_value();
    const bool x11 = RootEnvironmentValue(environment, "DISPLAY").has_value();
    const std::string local = platform ? LocalDisplayPlatform(*platform, wayland, x11, true) : "";
    const bool refused = platform && local != *platform;
    if (refused) {
        const std::string instead = local.empty() ? "It needs the session's own display instead."
                                                  : "It shows on the session's own display (" + local + ") instead.";
        std::fprintf(stderr,
                     "Zaveza Dozudavidiz run as root does not take QT_QPA_PLATFORM=%s: it would serve the window "
                     "where other users can reach it. %s\n",
                     platform->c_str(), instead.c_str());
    }
    // The command line's platform and plugin options, which Qt reads as it
    // reads the environment's.
    std::vector<std::string> notes;
    const std::vector<std::string> given(argv, argv + argc);
    const std::vector<std::string> checked = RootsQtArguments(given, rootsOwn, wayland, x11, notes);
    for (const std::string& note : notes)
        std::fprintf(stderr, "%s\n", note.c_str());
    if (checked != given) {
        // Fewer arguments or other values, kept for the life of the process
        // as Qt keeps argv.
        static std::vector<std::string> kept;
        kept = checked;
        for (size_t i = 0; i < kept.size(); ++i)
            argv[i] = kept[i].data();
        argv[kept.size()] = nullptr;
        argc = static_cast<int>(kept.size());
    }
    if (rootsOwn) {
        if (refused) {
            if (local.empty())
                unsetenv("QT_QPA_PLATFORM");
            else
                setenv("QT_QPA_PLATFORM", local.c_str(), 1);
        }
        if (const std::optional<std::string> plugins = RootEnvironmentValue(environment, "QT_QPA_GENERIC_PLUGINS")) {
            std::fprintf(stderr,
                         "Zaveza Dozudavidiz run as root does not take QT_QPA_GENERIC_PLUGINS=%s: it loads no input "
                         "plugin (one, tuiotouch, takes its input from a network port).\n",
                         plugins->c_str());
            unsetenv("QT_QPA_GENERIC_PLUGINS");
        }
        return true;
    }
    std::vector<std::string> own = RootsOwnEnvironment(environment);
    std::vector<std::string> sorted = environment;
    std::sort(sorted.begin(), sorted.end());
    // Started again already (or started so): the environment is the one
    // root keeps, and starting once more would change nothing.
    if (own == sorted)
        return true;
    std::vector<char*> entries;
    for (std::string& entry : own)
        entries.push_back(entry.data());
    entries.push_back(nullptr);
    std::fflush(nullptr);
    // The program file the kernel started, not a path another user could
    // have changed since.
    execve("/proc/self/exe", argv, entries.data());
    problem = std::string("Zaveza Dozudavidiz was started as root with another user's environment, and could not "
                          "start again in root's own (") +
              std::strerror(errno) +
              "). Start it in root's own environment: sudo without -E, sudo -i, or su -.";
    return false;
}
