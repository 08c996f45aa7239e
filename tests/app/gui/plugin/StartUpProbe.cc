// Starts as the workbench starts, up to its application object and the
// style its windows are drawn with, and ends: whatever plugin the start-up
// loads is loaded here as it would be in the workbench.
#include "app/gui/CZevuzaZadodazorirApp.h"

#include <QApplication>
#include <QStyle>

#include <memory>

int main(int argc, char** argv) {
    const std::unique_ptr<QApplication> application = CZevuzaZadodazorirApp::MakeApplication(argc, argv);
    return QApplication::style() != nullptr ? 0 : 1;
}
