#include "base/RootEnvironment.h"

#include "base/UserDataFolder.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <optional>
#include <pwd.h>
#include <string>
#include <sys/mman.h>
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

// Whether every file the options of the platforms in QT_QPA_PLATFORM's
// `value` name ("offscreen:configfile=/path") is root's alone: an option
// value holding a "/" is taken for a path.
bool RootEnvironmentPlatformFilesAreRoots(const std::string& value) {
    for (size_t start = 0; start < value.size();) {
        const size_t end = std::min(value.find_first_of(";:", start), value.size());
        const std::string option = value.substr(start, end - start);
        const size_t equals = option.find('=');
        const std::string given = equals == std::string::npos ? std::string() : option.substr(equals + 1);
        if (given.find('/') != std::string::npos && (given[0] != '/' || !IsRootsAloneFolder(given)))
            return false;
        start = end + 1;
    }
    return true;
}

// Whether a message bus address `value` ("unix:path=/run/user/0/bus",
// several separated by ";") names only sockets of root's alone by their
// paths, or the runtime folder's bus (judged with XDG_RUNTIME_DIR).
bool RootEnvironmentBusIsRoots(const std::string& value) {
    for (size_t start = 0; start < value.size();) {
        const size_t end = std::min(value.find(';', start), value.size());
        const std::string address = value.substr(start, end - start);
        start = end + 1;
        if (address.empty())
            continue;
        if (address.rfind("unix:", 0) != 0 || address.find('%') != std::string::npos)
            return false; // another transport, or an escaped path
        bool named = false;
        for (size_t key = 5; key < address.size();) {
            const size_t stop = std::min(address.find(',', key), address.size());
            const std::string pair = address.substr(key, stop - key);
            key = stop + 1;
            if (pair.rfind("path=", 0) == 0) {
                const std::string path = pair.substr(5);
                if (path.empty() || path[0] != '/' || !IsRootsAloneFolder(path))
                    return false;
                named = true;
            } else if (pair == "runtime=yes") {
                named = true;
            } else if (pair.rfind("guid=", 0) != 0) {
                return false; // an abstract socket, or a folder to listen in
            }
        }
        if (!named)
            return false;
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

// Whether `value` names a copy root holds (RootsCopyOfUsersFile) as the
// process started again sees it: "/proc/self/fd/<n>", open on a regular
// file of root's.
bool RootEnvironmentHeldCopy(const std::string& value) {
    const std::string folder = "/proc/self/fd/";
    if (value.size() <= folder.size() || value.size() > folder.size() + 6 ||
        value.compare(0, folder.size(), folder) != 0 ||
        value.find_first_not_of("0123456789", folder.size()) != std::string::npos)
        return false;
    struct stat held {};
    return fstat(std::stoi(value.substr(folder.size())), &held) == 0 && S_ISREG(held.st_mode) && held.st_uid == 0;
}

// Whether a variable of the user's environment named `name` is one root's
// own environment keeps, where its value passes (RootsOwnEnvironment): the
// display, the terminal, the language and the time zone, and a sanitizer's
// options in a sanitized build.
bool RootEnvironmentKeptName(const std::string& name) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    if (name == "ASAN_OPTIONS" || name == "UBSAN_OPTIONS" || name == "LSAN_OPTIONS" || name == "TSAN_OPTIONS")
        return true;
#endif
    return name == "DISPLAY" || name == "WAYLAND_DISPLAY" || name == "XAUTHORITY" || name == "TZ" || name == "TERM" ||
           name == "LANG" || name.rfind("LC_", 0) == 0;
}

// Whether `name` is a variable of root's own environment: one kept from
// the user's (RootEnvironmentKeptName), or one root's environment sets
// itself (its account's HOME, USER and LOGNAME, the system's PATH, its
// runtime folder and a local platform).
bool RootEnvironmentOwnName(const std::string& name) {
    return RootEnvironmentKeptName(name) || name == "HOME" || name == "USER" || name == "LOGNAME" || name == "PATH" ||
           name == "XDG_RUNTIME_DIR" || name == "QT_QPA_PLATFORM";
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
    // Root's own environment holds root's own variables alone: plain su
    // (without "-") sets none of those above and keeps the user's whole
    // environment (her TMPDIR, her tools' variables), with HOME set to
    // root's and USER and LOGNAME naming her, or root, or unset, as her
    // login had them. A variable no list here names is judged as the
    // user's, whatever USER says.
    for (const std::string& entry : environment)
        if (!RootEnvironmentOwnName(RootEnvironmentName(entry)))
            return false;
    // The folders of the search path (a helper the program starts, the
    // desktop's opener, is found there) must be root's alone; an empty
    // entry is the folder the program was started from.
    if (const std::optional<std::string> path = RootEnvironmentValue(environment, "PATH");
        path && (path->empty() || path->front() == ':' || path->back() == ':' ||
                 path->find("::") != std::string::npos || !RootEnvironmentPathsAreRoots(*path, ":")))
        return false;
    // A session that names another user is that user's.
    const passwd* account = getpwuid(0);
    const std::string rootName = account != nullptr && account->pw_name != nullptr ? account->pw_name : "root";
    for (const char* name : {"USER", "LOGNAME"}) {
        const std::optional<std::string> value = RootEnvironmentValue(environment, name);
        if (value && *value != rootName)
            return false;
    }
    // Folders the program and its libraries keep or read their files in.
    for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME",
                             "XDG_STATE_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_DIRS"}) {
        const std::optional<std::string> value = RootEnvironmentValue(environment, name);
        if (value && !RootEnvironmentPathsAreRoots(*value, ":"))
            return false;
    }
    // Files and folders that code or configuration is loaded from, or that
    // the libraries read at the start: Qt's logging rules, the X cursor
    // themes, the X locale and compose files, the keyboard descriptions,
    // fonts and QML modules, the display's and the session manager's
    // authority files.
    for (const char* name : {"QT_PLUGIN_PATH", "QT_QPA_PLATFORM_PLUGIN_PATH", "FONTCONFIG_FILE", "FONTCONFIG_PATH",
                             "FONTCONFIG_SYSROOT", "GTK_PATH", "GTK_EXE_PREFIX", "GTK_DATA_PREFIX", "GIO_MODULE_DIR",
                             "GIO_EXTRA_MODULES", "GCONV_PATH", "LOCPATH", "LD_LIBRARY_PATH", "LD_PRELOAD",
                             "LD_AUDIT", "QT_LOGGING_CONF", "XCURSOR_PATH", "XLOCALEDIR", "XCOMPOSEFILE",
                             "XCOMPOSECACHE", "XKB_CONFIG_ROOT", "QT_XKB_CONFIG_ROOT", "QT_QPA_FONTDIR",
                             "QML_IMPORT_PATH", "QML2_IMPORT_PATH", "ICEAUTHORITY"}) {
        const std::optional<std::string> value = RootEnvironmentValue(environment, name);
        if (value && !RootEnvironmentPathsAreRoots(*value, ": "))
            return false;
    }
    if (const std::optional<std::string> authority = RootEnvironmentValue(environment, "XAUTHORITY");
        authority && !RootEnvironmentHeldCopy(*authority) && !RootEnvironmentPathsAreRoots(*authority, ""))
        return false;
    // A platform's options may name a file (offscreen's configfile=).
    if (const std::optional<std::string> platform = RootEnvironmentValue(environment, "QT_QPA_PLATFORM");
        platform && !RootEnvironmentPlatformFilesAreRoots(*platform))
        return false;
    // The message buses the libraries connect to: only a socket of root's
    // alone by its path; an address that names none (an abstract socket, a
    // network port, a program to start) could be anyone's.
    for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "DBUS_SYSTEM_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS"}) {
        const std::optional<std::string> value = RootEnvironmentValue(environment, name);
        if (value && !RootEnvironmentBusIsRoots(*value))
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
        // The display's authority file only as root's own copy of it.
        const bool kept = RootEnvironmentKeptName(name) && (name != "XAUTHORITY" || RootEnvironmentHeldCopy(value)) &&
                          (name != "TZ" || IsTimeZoneName(value)) &&
                          ((name != "TERM" && name != "LANG" && name.rfind("LC_", 0) != 0) || IsLocaleName(value));
        if (kept)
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

std::vector<std::string> RootsCommandLine(const std::vector<std::string>& arguments, bool waylandDisplay, bool xDisplay,
                                          std::vector<std::string>& notes) {
    // The options Qt takes a value for on one platform or another (the X
    // ones on xcb only): the argument after one is taken as its value, not
    // as the project file, as Qt reads the line on an X session.
    static const char* const kTakesValue[] = {
        "-platform", "-platformpluginpath", "-platformtheme", "-plugin", "-qwindowgeometry", "-geometry",
        "-qwindowtitle", "-title", "-qwindowicon", "-icon", "-style", "-stylesheet", "-session", "-display", "-name",
        "-visual", "-ncols", "-cmap"};
    std::vector<std::string> line;
    if (arguments.empty())
        return line;
    line.push_back(arguments[0]);
    std::optional<std::string> platform;
    std::optional<std::string> project;
    const std::string prefix = "Zaveza Dozudavidiz run as root does not take ";
    const std::string why = ": root's process is given no option of its command line, only the project file "
                            "and a platform of the session's own display.";
    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::string option = RootEnvironmentQtOption(arguments[i]);
        if (option.empty() || option == "-") {
            if (!project)
                project = arguments[i];
            else
                notes.push_back(prefix + arguments[i] + ": it opens the first project file named only.");
            continue;
        }
        const bool takesValue = std::any_of(std::begin(kTakesValue), std::end(kTakesValue),
                                            [&](const char* entry) { return option == entry; });
        if (!takesValue || i + 1 == arguments.size()) {
            notes.push_back(prefix + arguments[i] + why);
            continue;
        }
        const std::string& value = arguments[++i];
        if (option == "-platform") {
            if (platform)
                notes.push_back(prefix + "-platform " + *platform + ": it takes the last platform named.");
            platform = value;
        } else
            notes.push_back(prefix + arguments[i - 1] + " " + value + why);
    }
    if (platform) {
        // Written from the program's own names, whatever the line held.
        static const char* const kLocal[] = {"xcb", "wayland", "wayland-egl", "offscreen"};
        const std::string local = LocalDisplayPlatform(*platform, waylandDisplay, xDisplay, false);
        std::string built;
        for (size_t start = 0; start < local.size();) {
            const size_t end = std::min(local.find(';', start), local.size());
            const std::string name = local.substr(start, end - start);
            for (const char* entry : kLocal) {
                if (name == entry)
                    built += std::string(built.empty() ? "" : ";") + entry;
            }
            start = end + 1;
        }
        if (LocalDisplayPlatform(*platform, waylandDisplay, xDisplay, true) == *platform) {
            if (built != *platform)
                notes.push_back(prefix + "-platform " + *platform + ": it takes a platform's name (" + built +
                                ") from its command line, none of its options.");
        } else {
            notes.push_back(prefix + "-platform " + *platform +
                            ": it would serve the window where other users can reach it. " +
                            (built.empty() ? "It needs the session's own display instead."
                                           : "It shows on the session's own display (" + built + ") instead."));
        }
        if (!built.empty()) {
            line.push_back("-platform");
            line.push_back(built);
        }
    }
    if (project)
        line.push_back(!project->empty() && (*project)[0] == '-' ? "./" + *project : *project);
    return line;
}

long SessionUserOf(const std::vector<std::string>& environment) {
    for (const char* name : {"SUDO_UID", "PKEXEC_UID"}) {
        const std::optional<std::string> value = RootEnvironmentValue(environment, name);
        if (value && !value->empty() && value->find_first_not_of("0123456789") == std::string::npos &&
            value->size() < 10)
            return std::stol(*value);
    }
    if (const std::optional<std::string> name = RootEnvironmentValue(environment, "DOAS_USER")) {
        const passwd* account = getpwnam(name->c_str());
        return account != nullptr ? static_cast<long>(account->pw_uid) : -1;
    }
    struct stat home {};
    const std::optional<std::string> folder = RootEnvironmentValue(environment, "HOME");
    if (folder && !folder->empty() && (*folder)[0] == '/' && stat(folder->c_str(), &home) == 0)
        return static_cast<long>(home.st_uid);
    return -1;
}

int RootsCopyOfUsersFile(const std::string& path, long user, std::string& problem) {
    problem.clear();
    // Looked at before it is opened: opening a pipe or a device does
    // something of its own (a pipe no one writes to holds the open).
    struct stat named {};
    if (path.empty() || path[0] != '/' || lstat(path.c_str(), &named) != 0) {
        problem = "it is no file";
        return -1;
    }
    if (!S_ISREG(named.st_mode) || user < 0 || named.st_uid != static_cast<uid_t>(user)) {
        problem = S_ISREG(named.st_mode) ? "it is not the user's own file" : "it is not a regular file";
        return -1;
    }
    const int file = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat opened {};
    if (file < 0 || fstat(file, &opened) != 0 || opened.st_dev != named.st_dev || opened.st_ino != named.st_ino ||
        !S_ISREG(opened.st_mode) || opened.st_uid != named.st_uid) {
        if (file >= 0)
            close(file);
        problem = "it was replaced while it was looked at";
        return -1;
    }
    // Small: a few entries of a host, a display and a key each.
    constexpr off_t kLargest = 1 << 20;
    std::string content;
    char buffer[4096];
    ssize_t n = 0;
    while (static_cast<off_t>(content.size()) <= kLargest && (n = read(file, buffer, sizeof buffer)) > 0)
        content.append(buffer, static_cast<size_t>(n));
    close(file);
    if (n < 0 || static_cast<off_t>(content.size()) > kLargest) {
        problem = n < 0 ? std::string("it could not be read (") + std::strerror(errno) + ")" : "it is too large";
        return -1;
    }
    // No MFD_CLOEXEC: the process started again reads it.
    const int copy = memfd_create("display authority", 0);
    if (copy < 0) {
        problem = std::string("no copy could be made (") + std::strerror(errno) + ")";
        return -1;
    }
    for (size_t written = 0; written < content.size();) {
        const ssize_t w = write(copy, content.data() + written, content.size() - written);
        if (w <= 0) {
            close(copy);
            problem = std::string("no copy could be made (") + std::strerror(errno) + ")";
            return -1;
        }
        written += static_cast<size_t>(w);
    }
    lseek(copy, 0, SEEK_SET);
    return copy;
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
    // The command line the program builds: Qt reads its options there as
    // it reads the environment's.
    std::vector<std::string> notes;
    const std::vector<std::string> given(argv, argv + argc);
    const std::vector<std::string> checked = RootsCommandLine(given, wayland, x11, notes);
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
    // The display's authority file: a copy of the user's own regular file,
    // or none. Read by the X library as root, a pipe of the user's there
    // would hold the start for good.
    std::vector<std::string> handed = environment;
    for (std::string& entry : handed) {
        if (RootEnvironmentName(entry) != "XAUTHORITY" || RootEnvironmentHeldCopy(entry.substr(11)))
            continue;
        std::string why;
        const int copy = RootsCopyOfUsersFile(entry.substr(11), SessionUserOf(environment), why);
        if (copy >= 0) {
            entry = "XAUTHORITY=/proc/self/fd/" + std::to_string(copy);
        } else {
            std::fprintf(stderr, "Zaveza Dozudavidiz run as root does not take %s: %s.\n", entry.c_str(), why.c_str());
            entry.clear();
        }
    }
    std::vector<std::string> own = RootsOwnEnvironment(handed);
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
