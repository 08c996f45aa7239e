#pragma once
// What the window benchmarks of this folder share: one application for the
// whole program and a watcher of a widget's first paint.

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QWidget>

inline QApplication& WindowBenchApplication()
{
    static int argc = 1;
    static char name[] = "chart-window-bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept to the end of the program: destroyed among the other statics at
    // exit, after a window was shown, it would crash on its input devices.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// Notes the first paint of the widget it is installed on.
class FirstPaint : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

// Shows `window` and runs the events until `screen` (the window or a widget
// in it) has painted once; false when it has not within 5 s.
inline bool ShowUntilFirstPaint(QWidget& window, QWidget& screen)
{
    FirstPaint paint;
    screen.installEventFilter(&paint);
    window.show();
    QElapsedTimer waited;
    waited.start();
    while (!paint.painted && waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    screen.removeEventFilter(&paint);
    return paint.painted;
}
