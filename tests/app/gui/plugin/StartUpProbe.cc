// Starts as the workbench starts, up to its application object, the style
// its windows are drawn with and the fonts they are drawn in, and ends:
// whatever the start-up loads, reads or writes (a plugin, the font
// configuration and its cache, the platform) it does here as it would in the
// workbench. Then it tells on stdout what the process ran with:
//   platform <the platform Qt took>
//   family <each font family found>
//   env <each entry of the environment>
#include "app/gui/CZevuzaZadodazorirApp.h"
#include "base/RootEnvironment.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStyle>

#include <cstdio>
#include <memory>
#include <string>

extern char** environ;

int main(int argc, char** argv) {
    std::string problem;
    if (!StartInRootsOwnEnvironment(argv, problem)) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 2;
    }
    const std::unique_ptr<QApplication> application = CZevuzaZadodazorirApp::MakeApplication(argc, argv);
    if (QApplication::style() == nullptr)
        return 1;
    std::printf("platform %s\n", QGuiApplication::platformName().toLocal8Bit().constData());
    for (const QString& family : QFontDatabase::families())
        std::printf("family %s\n", family.toLocal8Bit().constData());
    for (char** entry = environ; *entry != nullptr; ++entry)
        std::printf("env %s\n", *entry);
    return 0;
}
