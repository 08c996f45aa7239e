// Built only under ThreadSanitizer (scripts/sanitize.sh --thread), for the
// test that proves the suppressions leaving Qt's own hand-overs out still let
// a race between two of our threads show when the threads were started from
// a slot, as every window starts its runs. The race is deliberate: two
// threads write one int with nothing ordering the writes.
#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <thread>

namespace {
int g_nThreadChecksProbeValue = 0;
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTimer::singleShot(0, &app, [&app] {
        std::thread worker([] { g_nThreadChecksProbeValue = 1; });
        g_nThreadChecksProbeValue = 2;
        worker.join();
        app.quit();
    });
    app.exec();
    std::printf("%d\n", g_nThreadChecksProbeValue);
    return 0;
}
