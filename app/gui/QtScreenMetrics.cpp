#include "app/gui/QtScreenMetrics.h"

#include "platform/ui/ScreenScale.h"

#include <QGuiApplication>
#include <QScreen>

void InstallQtScreenMetrics() {
    SetScreenMetricsSource([] {
        ScreenMetrics metrics;
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen)
            return metrics;
        // Qt reports sizes in its own scaled pixels; the reference screen is
        // measured in device pixels.
        const double ratio = screen->devicePixelRatio();
        metrics.width = static_cast<int>(screen->geometry().width() * ratio);
        metrics.height = static_cast<int>(screen->geometry().height() * ratio);
        metrics.dpiX = screen->logicalDotsPerInchX() * ratio;
        metrics.dpiY = screen->logicalDotsPerInchY() * ratio;
        return metrics;
    });
}
