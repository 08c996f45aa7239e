// The workbench's entry point.
#include "app/gui/CZevuzaZadodazorirApp.h"
#include "app/gui/CSplashWindow.h"
#include "base/HeapReuse.h"
#include "base/RootEnvironment.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

int main(int argc, char** argv) {
    // Before anything reads the environment: run as root from a user's
    // session, the program starts again in root's own.
    std::string problem;
    if (!StartInRootsOwnEnvironment(argc, argv, problem)) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 2;
    }
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && (!platform || !*platform)) {
        std::fprintf(stderr,
                     "Zaveza Dozudavidiz needs a graphical display: no DISPLAY or WAYLAND_DISPLAY is set.\n"
                     "Start it from a desktop session, or under Xvfb (xvfb-run ./run.sh).\n");
        return 2;
    }
    KeepFreedHeapForReuse();
    // What the main window allocates up to its first paint, and some over.
    BackHeapWithLargePages(8 * 1024 * 1024);
    const std::unique_ptr<QApplication> application = CZevuzaZadodazorirApp::MakeApplication(argc, argv);
    QApplication::setApplicationName("Zaveza Dozudavidiz");
    CZevuzaZadodazorirApp app;
    return app.InitInstance(QApplication::arguments());
}
