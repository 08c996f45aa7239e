#include "fuzz/common/FuzzChildProcess.h"

#include <csignal>
#include <initializer_list>

#include <pthread.h>

// Present when a sanitizer runs (libFuzzer reports its crashes through it).
extern "C" void __sanitizer_set_death_callback(void (*callback)(void)) __attribute__((weak));

namespace {

void FuzzChildDropsCrashHandlers() {
    if (__sanitizer_set_death_callback)
        __sanitizer_set_death_callback(nullptr);
    for (int signal : {SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGSEGV})
        std::signal(signal, SIG_DFL);
}

} // namespace

void FuzzChildrenDropCrashHandlers() {
    static const bool installed = pthread_atfork(nullptr, nullptr, FuzzChildDropsCrashHandlers) == 0;
    (void)installed;
}
