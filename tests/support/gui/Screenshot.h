#pragma once
// With ZZ_SCREENSHOT_DIR set, a window test leaves a picture of the widget
// as drawn in that folder, for the eye of whoever checks the window.

#include <QCoreApplication>
#include <QPixmap>
#include <QString>
#include <QWidget>

inline void SaveScreenshot(QWidget& widget, const char* name) {
    const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QCoreApplication::processEvents();
    widget.grab().save(QString::fromLocal8Bit(folder) + "/" + name);
}
