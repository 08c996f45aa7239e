// The yardstick of the start-up benchmark: a main window of the workbench's
// own shape and nothing behind it: the menu bar with every menu and item of
// the workbench, its tool bar with the same pictures, and a tab holding a
// 50 x 10 table; shown maximised, as the workbench shows its own. Linked with
// the workbench's libraries, so that loading them costs both the same.
#include "app/MainMenuLayout.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>

#include <map>

static void InitShapeResources() { Q_INIT_RESOURCE(app); }

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    InitShapeResources();
    QMainWindow window;
    std::map<QString, QMenu*> menus;
    for (const MainMenuItem& item : MainMenuItems()) {
        QStringList parts = QString::fromUtf8(item.path).split('>');
        const QString text = parts.takeLast();
        QMenu* menu = nullptr;
        QString key;
        for (const QString& part : parts) {
            key += part + ">";
            auto found = menus.find(key);
            if (found == menus.end())
                found = menus.emplace(key, menu ? menu->addMenu(part) : window.menuBar()->addMenu(part)).first;
            menu = found->second;
        }
        if (!menu)
            continue;
        if (text == "-")
            menu->addSeparator();
        else
            menu->addAction(item.shortcut ? text + "\t" + item.shortcut : text);
    }
    auto* toolBar = new QToolBar("Tool Bar", &window);
    toolBar->setMovable(false);
    for (const MainToolButton& button : MainToolButtons())
        toolBar->addAction(QIcon(QString(":/app/toolbar/%1.png").arg(button.icon)), button.toolTip);
    window.addToolBar(Qt::TopToolBarArea, toolBar);
    auto* tabs = new QTabWidget(&window);
    tabs->addTab(new QTableWidget(50, 10, tabs), "Table");
    window.setCentralWidget(tabs);
    // As the workbench: the screen's free area first, for a bare X server
    // with no window manager to maximise it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    return QApplication::exec();
}
