// The workbench's entry point.
#include "app/gui/CZevuzaZadodazorirApp.h"
#include "app/gui/CSplashWindow.h"
#include "base/HeapReuse.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>

int main(int argc, char** argv) {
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
