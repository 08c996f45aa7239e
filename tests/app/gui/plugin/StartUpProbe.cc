// Starts as the workbench starts, up to its application object, the style
// its windows are drawn with, the look of a first window and the fonts they
// are drawn in, and ends:
// whatever the start-up loads, reads or writes (a plugin, the font
// configuration and its cache, the platform) it does here as it would in the
// workbench. Then it tells on stdout what the process ran with:
//   started <each argument this process was started with, after its name>
//   qt <each argument handed to Qt, after the program's name>
//   platform <the platform Qt took>
//   family <each font family found>
//   env <each entry of the environment>
//   argument <each argument left to the program after Qt took its own>
//   zone <the abbreviation of the time zone local time is shown in>
//   udp <each UDP port the process listens on>
//   authority <the size of the regular file XAUTHORITY names>
#include "app/gui/CZevuzaZadodazorirApp.h"
#include "base/RootEnvironment.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStyle>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

extern char** environ;

namespace {

// The local UDP ports of the sockets this process holds open.
std::set<unsigned long> ProbeUdpPorts() {
    std::set<std::string> sockets;
    if (DIR* fds = opendir("/proc/self/fd")) {
        while (const dirent* entry = readdir(fds)) {
            char target[64] = {};
            const std::string path = std::string("/proc/self/fd/") + entry->d_name;
            const ssize_t n = readlink(path.c_str(), target, sizeof target - 1);
            const std::string text(target, n > 0 ? static_cast<size_t>(n) : 0);
            if (text.rfind("socket:[", 0) == 0)
                sockets.insert(text.substr(8, text.size() - 9));
        }
        closedir(fds);
    }
    std::set<unsigned long> ports;
    for (const char* table : {"/proc/self/net/udp", "/proc/self/net/udp6"}) {
        std::ifstream in(table);
        std::string line;
        std::getline(in, line); // the heading
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, inode;
            fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >> timeout >> inode;
            if (sockets.count(inode) != 0 && local.find(':') != std::string::npos)
                ports.insert(std::stoul(local.substr(local.rfind(':') + 1), nullptr, 16));
        }
    }
    return ports;
}

} // namespace

int main(int argc, char** argv) {
    std::string problem;
    if (!StartInRootsOwnEnvironment(argc, argv, problem)) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 2;
    }
    // As the kernel started this process (the arguments a process started
    // again was given), and as Qt reads them.
    {
        std::ifstream line("/proc/self/cmdline", std::ios::binary);
        std::string argument;
        for (bool name = true; std::getline(line, argument, '\0'); name = false) {
            if (!name)
                std::printf("started %s\n", argument.c_str());
        }
    }
    for (int i = 1; i < argc; ++i)
        std::printf("qt %s\n", argv[i]);
    const std::unique_ptr<QApplication> application = CZevuzaZadodazorirApp::MakeApplication(argc, argv);
    if (QApplication::style() == nullptr)
        return 1;
    // The first window drawn: an application style sheet is read when the
    // first widget takes its look.
    {
        QWidget first;
        first.ensurePolished();
    }
    std::printf("platform %s\n", QGuiApplication::platformName().toLocal8Bit().constData());
    for (const QString& family : QFontDatabase::families())
        std::printf("family %s\n", family.toLocal8Bit().constData());
    for (char** entry = environ; *entry != nullptr; ++entry)
        std::printf("env %s\n", *entry);
    for (const QString& argument : QApplication::arguments().mid(1))
        std::printf("argument %s\n", argument.toLocal8Bit().constData());
    // Local time, as the reports' dates take it: the C library reads TZ.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::printf("zone %s\n", local.tm_zone != nullptr ? local.tm_zone : "");
    for (const unsigned long port : ProbeUdpPorts())
        std::printf("udp %lu\n", port);
    // Looked at, not opened: a pipe there is the case to show.
    struct stat authority {};
    if (const char* path = std::getenv("XAUTHORITY"); path != nullptr && stat(path, &authority) == 0 &&
                                                       S_ISREG(authority.st_mode))
        std::printf("authority %lld\n", static_cast<long long>(authority.st_size));
    return 0;
}
