#pragma once
// The one application object of the input-page benchmarks, made by the
// first benchmark that needs it (offscreen unless a platform is named).

#include <QApplication>

inline QApplication& PageBenchApplication() {
    static int argc = 1;
    static char name[] = "input-page-bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}
