#pragma once
// Root's own environment. Started as root from a user's session (sudo -E,
// or sudo and pkexec keeping the user's variables), the program inherits
// the user's environment, and every library it links reads it: the dynamic
// loader (LD_PRELOAD, LD_LIBRARY_PATH) before the program's first line, Qt
// (plugin folders, platform, theme, style, input method), fontconfig (its
// configuration file and cache folders, or those under the user's HOME),
// GTK and GIO (modules). Through any of them the user's files would steer
// root's process: code the user wrote loaded with root's rights, a font
// cache written through the user's link into a folder only root may write,
// or root's window served on a network port (QT_QPA_PLATFORM=vnc) where
// anyone can connect and drive it. Clearing the variables found so far one
// by one left the next one open, so root starts instead from a list of the
// few variables it keeps, as sudo's and pkexec's own environment resets do.
// Every environment here is a list of "NAME=value" entries.

#include <string>
#include <vector>

// Whether `environment`, seen by root, is root's own, judged by this list
// whatever started the program: it holds root's own variables alone (those
// RootsOwnEnvironment keeps or sets: any other, such as a user's TMPDIR,
// makes it the user's, whatever USER says), the folders of its PATH are
// root's alone, no folder it names as HOME or an XDG
// folder, and no file or folder it names for code or configuration to be
// loaded from or read at the start (Qt's plugin folders and logging rules,
// a platform option's file, fontconfig's file and folders, GTK's and GIO's
// module folders, the loader's libraries, the X cursor, locale, compose and
// keyboard files, the display's authority file), is anyone's but root's
// alone (IsRootsAloneFolder: it and every folder above it root's and
// written by no one else), no message bus it names is reached but through
// a socket of root's alone, no zone file TZ names is (a TZ that is no zone
// name must be a path of root's alone), no LANG or LC_* names a path, no
// SUDO_USER, SUDO_UID, PKEXEC_UID or DOAS_USER says that a user's session
// started it, and USER and LOGNAME, where set, name root (plain su keeps
// the user's there, and sets nothing else that tells).
bool IsRootsOwnEnvironment(const std::vector<std::string>& environment);

// Whether a TZ `value` names a time zone rather than a file: no "/" first
// (after the ":" the C library allows before it), no ".." step, nothing but
// printable characters and no blank. The C library and Qt open a TZ that is
// a path as the zone file, and resolve a name under the zone folder, which a
// ".." leaves: either way the program would read a file its user chose (a
// pipe there holds the process for good).
bool IsTimeZoneName(const std::string& value);

// Whether a LANG or LC_* `value` is a locale name: no "/" (locale data read
// from a path) and no "%" (a format directive to a program that prints it).
bool IsLocaleName(const std::string& value);

// The environment root runs in when the given one is not its own: the
// display (DISPLAY, WAYLAND_DISPLAY) is kept, XAUTHORITY only where it names
// a copy root holds (RootsCopyOfUsersFile: "/proc/self/fd/<n>" open on a
// regular file of root's), TERM and the language (LANG, LC_*) where they
// are names (IsLocaleName) and TZ where it is a zone name (IsTimeZoneName),
// as sudo checks them; HOME, USER and LOGNAME come from
// root's entry in the account database, PATH is the system's own folders,
// XDG_RUNTIME_DIR is kept where it is root's alone (else /run/user/0 where
// that is), the other XDG folders default under root's home; a platform in
// QT_QPA_PLATFORM is kept only where it shows on the session's own display
// (LocalDisplayPlatform, without its options). Everything else is left out.
// Applied to its own result it gives the same list again. A build with a
// sanitizer keeps the sanitizer's own options, so a developer's sanitized
// test run reports as it was told to.
std::vector<std::string> RootsOwnEnvironment(const std::vector<std::string>& environment);

// The platform Qt is to take for root, given QT_QPA_PLATFORM's `value` (a
// list separated by ";", each name with ":"-separated options): the value
// itself (its options dropped where `keepOptions` is false) when every
// platform it names shows on the session's own display or nowhere (xcb,
// wayland, wayland-egl, offscreen); otherwise one that does, "wayland" with
// a Wayland display, "xcb" with an X display, or "" (Qt's default, which
// needs one of them). A platform such as vnc serves the window on a TCP port
// of every address, where any user of the machine can connect.
std::string LocalDisplayPlatform(const std::string& value, bool waylandDisplay, bool xDisplay, bool keepOptions);

// The command line root's process is given, from `arguments` (the program's
// name first): the program's name, "-platform" with a platform the program
// names itself (where the line asked for one, checked as QT_QPA_PLATFORM is
// and written from the program's own list of local platforms, without
// options) and the project file. Nothing else of the line reaches Qt: Qt
// takes a value for some of its options only on some platforms (-title,
// -geometry and -icon only while the platform named so far is xcb), so no
// list of option names can say where Qt's reading of the line takes a
// user's value for an option of its own. The project file is the first
// argument that is no option ("-" and "--" alone are none, as for Qt) and
// not the value an option before it may take; one that begins with "-" is
// given as "./" followed by it, the same file, which Qt reads as no option. `notes` gets a line for each argument left out, for
// the terminal. Applied to its own result it gives the same list again.
std::vector<std::string> RootsCommandLine(const std::vector<std::string>& arguments, bool waylandDisplay, bool xDisplay,
                                          std::vector<std::string>& notes);

// The user of the session that started root's process with its environment:
// the one SUDO_UID, PKEXEC_UID or DOAS_USER names, else the owner of HOME;
// -1 when none is named.
long SessionUserOf(const std::vector<std::string>& environment);

// A copy root holds of the user's file at `path` (the display's
// authority file XAUTHORITY names): a descriptor of a file of root's that
// no path reaches, holding what the file held, or -1 with `problem` set when
// `path` is not a regular file that `user` owns (a pipe there would hold
// root's start for good; another user's file is not the user's to give) or
// cannot be read. The descriptor is left open across exec, so the process
// started again reads the copy as "/proc/self/fd/<descriptor>".
int RootsCopyOfUsersFile(const std::string& path, long user, std::string& problem);

// First thing in main, before any library has read the environment for its
// own use. Run as root in an environment that is not root's own, the
// program starts again (the same program file) in RootsOwnEnvironment, with
// the display's authority file the user names as root's copy of it
// (RootsCopyOfUsersFile) or without one, so that nothing the loader or a
// library read from the user's environment before main stays in effect
// (a library LD_PRELOAD
// names has run in the first start all the same: no program can prevent
// that, which is why sudo removes LD_* itself, with -E too); in root's own
// environment it only takes the platform to a local one and drops
// QT_QPA_GENERIC_PLUGINS (a note on stderr says so). In either, the command
// line is the one the program builds (RootsCommandLine): `argc` and `argv`
// are changed in place, and the program started again is given that line.
// Returns true to go on; false with `problem` set when the program could
// not start again and must end.
bool StartInRootsOwnEnvironment(int& argc, char** argv, std::string& problem);
