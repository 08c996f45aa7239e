// The yardstick of the start-up benchmark: a bare Qt main window shown
// maximised, as the workbench shows its own.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.showMaximized();
    return QApplication::exec();
}
