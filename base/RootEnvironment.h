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

// Whether `environment`, seen by root, is root's own: no folder it names as
// HOME or an XDG folder, and no file or folder it names for code or
// configuration to be loaded from (Qt's plugin folders, fontconfig's file
// and folders, GTK's and GIO's module folders, the loader's libraries), is
// anyone's but root's alone (IsRootsAloneFolder: it and every folder above
// it root's and written by no one else), and no SUDO_USER, SUDO_UID,
// PKEXEC_UID or DOAS_USER says that a user's session started it.
bool IsRootsOwnEnvironment(const std::vector<std::string>& environment);

// The environment root runs in when the given one is not its own: the
// display (DISPLAY, WAYLAND_DISPLAY, XAUTHORITY), the language and time
// (LANG, LC_*, TZ) and TERM are kept; HOME, USER and LOGNAME come from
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

// First thing in main, before any library has read the environment for its
// own use. Run as root in an environment that is not root's own, the
// program starts again (the same program file, the same arguments) in
// RootsOwnEnvironment, so that nothing the loader or a library read from
// the user's environment before main stays in effect (a library LD_PRELOAD
// names has run in the first start all the same: no program can prevent
// that, which is why sudo removes LD_* itself, with -E too); in root's own
// environment it only takes the platform to a local one (a note on stderr
// says so). Returns true to go on; false with `problem` set when the
// program could not start again and must end.
bool StartInRootsOwnEnvironment(char** argv, std::string& problem);
