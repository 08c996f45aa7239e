// Start-up of the workbench to the first paint of its main window, against a
// bare Qt QMainWindow in the same run: each program is started as a process
// of its own under the offscreen platform with a small library preloaded that
// ends it at the first paint event (probes/FirstPaintExit.cpp). The time is
// the wall time from the start of the process to its exit; the counter
// cpu_ms is the CPU time the process used (user and system).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <csignal>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// Runs `program` to its first painted main window; false when it did not
// end there (crashed, or quit before painting).
bool RunToFirstPaint(const char* program, double& wallSeconds, double& cpuSeconds) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("LD_PRELOAD=", 0) != 0 && entry.rfind("QT_QPA_PLATFORM=", 0) != 0)
            env.push_back(entry);
    }
    env.push_back(std::string("LD_PRELOAD=") + ZZ_FIRST_PAINT_EXIT);
    env.push_back("QT_QPA_PLATFORM=offscreen");
    std::vector<char*> envp;
    for (std::string& entry : env)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string name = program;
    char* argv[] = {name.data(), nullptr};

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, envp.data()) != 0)
        return false;
    // A program that stops on a question before its first paint is ended
    // after half a minute and counts as failed.
    int status = 0;
    rusage usage{};
    for (;;) {
        const pid_t done = wait4(pid, &status, WNOHANG, &usage);
        if (done == pid)
            break;
        if (done < 0)
            return false;
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(30)) {
            kill(pid, SIGKILL);
            wait4(pid, &status, 0, &usage);
            return false;
        }
        usleep(200);
    }
    wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    cpuSeconds = usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_StartUpToFirstPaint(benchmark::State& state, const char* program) {
    double cpuTotal = 0.0;
    for (auto _ : state) {
        double wall = 0.0, cpu = 0.0;
        if (!RunToFirstPaint(program, wall, cpu)) {
            state.SkipWithError("the program did not reach its first paint");
            return;
        }
        state.SetIterationTime(wall);
        cpuTotal += cpu;
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpuTotal * 1000.0, benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_StartUpToFirstPaint, BareQMainWindow, ZZ_BARE_MAIN_WINDOW)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartUpToFirstPaint, Workbench, ZZ_WORKBENCH)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
