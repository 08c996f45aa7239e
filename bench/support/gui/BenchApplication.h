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
    // Never destroyed: input devices that windows register lazily (the
    // mouse, once a shown chart tracks it) live in a list that is torn down
    // before a static application would be, which crashed at exit.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}
