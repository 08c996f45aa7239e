// Loaded with LD_PRELOAD into a Qt program by the start-up benchmark: when
// the QApplication is made it installs an event filter that ends the program
// at the first paint event of a widget in a main window. The benchmark reads
// how long the program took, in wall and CPU time, from its exit.
#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QObject>
#include <QWidget>

#include <cstdlib>

namespace {

class FirstPaintExit : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            qobject_cast<QMainWindow*>(static_cast<QWidget*>(watched)->window()))
            std::_Exit(0);
        return false;
    }
};

void InstallFirstPaintExit() {
    QCoreApplication::instance()->installEventFilter(new FirstPaintExit(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallFirstPaintExit)
