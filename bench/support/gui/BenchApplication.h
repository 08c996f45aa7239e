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
    // Kept to the end of the program: destroyed among the other statics at
    // exit, after a window with a menu bar was shown, it crashes on its input
    // devices.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}
