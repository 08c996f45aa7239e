#include "platform/ui/ProgramStart.h"

#include <spawn.h>
#include <sys/types.h>

extern char** environ;

namespace {

ProgramStarter& InstalledProgramStarter() {
    static ProgramStarter starter;
    return starter;
}

} // namespace

bool StartProgram(const std::string& path) {
    if (const ProgramStarter& starter = InstalledProgramStarter())
        return starter(path);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // A session of its own: closing this program's terminal or process group
    // does not take the new program with it.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    std::string program = path;
    char* arguments[] = {program.data(), nullptr};
    pid_t child = 0;
    const int failed = posix_spawn(&child, path.c_str(), nullptr, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    return failed == 0;
}

ProgramStarter SetProgramStarter(ProgramStarter starter) {
    ProgramStarter previous = std::move(InstalledProgramStarter());
    InstalledProgramStarter() = std::move(starter);
    return previous;
}
