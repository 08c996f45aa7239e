// Start-up of the workbench to the first paint of its main window, against a
// main window of its own shape with nothing behind it (menu bar, tool bar, a
// tab with a table; probes/ShapeMainWindow.cpp) linked with the same
// libraries, and a bare Qt QMainWindow for reference, in the same run; the
// pair benchmark starts the workbench and its shape by turns, so that a load
// that comes and goes weighs on both alike. Each program is started as a process
// of its own under the offscreen platform with a small library preloaded that
// ends it at the first paint event (probes/FirstPaintExit.cpp). The time is
// the wall time from the start of the process to its exit; the counter
// cpu_ms is the CPU time the process used (user and system).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/syscall.h>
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
    // after half a minute and counts as failed. The wait sleeps on a
    // descriptor of the process where the system has one, so that the
    // benchmark takes no turns from a program pinned to the same processor.
    int status = 0;
    rusage usage{};
    const int pidFd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    for (;;) {
        const pid_t done = wait4(pid, &status, WNOHANG, &usage);
        if (done == pid)
            break;
        if (done < 0) {
            if (pidFd >= 0)
                close(pidFd);
            return false;
        }
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(30)) {
            kill(pid, SIGKILL);
            wait4(pid, &status, 0, &usage);
            if (pidFd >= 0)
                close(pidFd);
            return false;
        }
        if (pidFd >= 0) {
            pollfd ended{pidFd, POLLIN, 0};
            poll(&ended, 1, 1000);
        } else {
            usleep(200);
        }
    }
    if (pidFd >= 0)
        close(pidFd);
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
BENCHMARK_CAPTURE(BM_StartUpToFirstPaint, ShapeMainWindow, ZZ_SHAPE_MAIN_WINDOW)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The workbench and its shape by turns, the first of each pair alternating;
// the time is the workbench's wall time. Counters: cpu_ms the workbench's CPU
// time, shape_ms and shape_cpu_ms the shape's, ratio and cpu_ratio the
// workbench's totals over the shape's.
void BM_StartUpToFirstPaintAgainstShape(benchmark::State& state) {
    double workbenchWall = 0.0, workbenchCpu = 0.0, shapeWall = 0.0, shapeCpu = 0.0;
    bool workbenchFirst = true;
    for (auto _ : state) {
        double wall[2] = {}, cpu[2] = {};
        const bool ok = workbenchFirst ? RunToFirstPaint(ZZ_WORKBENCH, wall[0], cpu[0]) &&
                                             RunToFirstPaint(ZZ_SHAPE_MAIN_WINDOW, wall[1], cpu[1])
                                       : RunToFirstPaint(ZZ_SHAPE_MAIN_WINDOW, wall[1], cpu[1]) &&
                                             RunToFirstPaint(ZZ_WORKBENCH, wall[0], cpu[0]);
        if (!ok) {
            state.SkipWithError("a program did not reach its first paint");
            return;
        }
        workbenchFirst = !workbenchFirst;
        state.SetIterationTime(wall[0]);
        workbenchWall += wall[0];
        workbenchCpu += cpu[0];
        shapeWall += wall[1];
        shapeCpu += cpu[1];
    }
    state.counters["cpu_ms"] = benchmark::Counter(workbenchCpu * 1000.0, benchmark::Counter::kAvgIterations);
    state.counters["shape_ms"] = benchmark::Counter(shapeWall * 1000.0, benchmark::Counter::kAvgIterations);
    state.counters["shape_cpu_ms"] = benchmark::Counter(shapeCpu * 1000.0, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = shapeWall > 0.0 ? workbenchWall / shapeWall : 0.0;
    state.counters["cpu_ratio"] = shapeCpu > 0.0 ? workbenchCpu / shapeCpu : 0.0;
}
BENCHMARK(BM_StartUpToFirstPaintAgainstShape)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
