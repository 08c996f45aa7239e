// Benchmarks start as the workbench does: with its heap settings (freed
// memory kept for reuse), so that a figure is what the user waits for and
// not the page faults of a heap the program would never hand back.
#include "base/HeapReuse.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    KeepFreedHeapForReuse();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
