#pragma once
// The one QApplication of a windows benchmark program, made on first
// use (offscreen unless a platform is named), shared by every benchmark in it.

#include <QApplication>

inline QApplication& BenchApplication() {
    static int argc = 1;
    static char name[] = "zz-gui-bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}
