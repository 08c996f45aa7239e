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
BENCHMARK_CAPTURE(BM_StartUpToFirstPaint, ShapeMainWindow, ZZ_SHAPE_MAIN_WINDOW)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The workbench and its shape by turns, the first of each pair alternating;
// the time is the workbench's, the counters the shape's wall time and the
// ratio of the two totals.
void BM_StartUpToFirstPaintAgainstShape(benchmark::State& state) {
    double workbenchTotal = 0.0, shapeTotal = 0.0;
    bool workbenchFirst = true;
    for (auto _ : state) {
        double workbench = 0.0, shape = 0.0, cpu = 0.0;
        const bool ok = workbenchFirst ? RunToFirstPaint(ZZ_WORKBENCH, workbench, cpu) &&
                                             RunToFirstPaint(ZZ_SHAPE_MAIN_WINDOW, shape, cpu)
                                       : RunToFirstPaint(ZZ_SHAPE_MAIN_WINDOW, shape, cpu) &&
                                             RunToFirstPaint(ZZ_WORKBENCH, workbench, cpu);
        if (!ok) {
            state.SkipWithError("a program did not reach its first paint");
            return;
        }
        workbenchFirst = !workbenchFirst;
        state.SetIterationTime(workbench);
        workbenchTotal += workbench;
        shapeTotal += shape;
    }
    state.counters["shape_ms"] = benchmark::Counter(shapeTotal * 1000.0, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = shapeTotal > 0.0 ? workbenchTotal / shapeTotal : 0.0;
}
BENCHMARK(BM_StartUpToFirstPaintAgainstShape)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
