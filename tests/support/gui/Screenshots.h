#pragma once
// Pictures of windows for looking at them: written only when the environment
// names a folder (ZZ_SCREENSHOT_DIR); run the test under Xvfb at 1280 x 800.

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QWidget>

inline void SaveScreenshot(QWidget& widget, const char* name)
{
    const QByteArray folder = qgetenv("ZZ_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QCoreApplication::processEvents();
    widget.grab().save(QString::fromLocal8Bit(folder) + "/" + QString::fromLatin1(name));
}
