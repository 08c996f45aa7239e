#pragma once
// The start-up splash: a 500 x 145 picture with the maker's web address and
// the version text, centred on the screen, on top, closed after 2500 ms.

#include "base/TextFitting.h"

#include <QPixmap>
#include <QWidget>

class CSplashWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDisplayTimeMs = 2500;

    CSplashWindow(const QString& webAddress, const QString& versionText);

    // Loads the picture and shows the window; false when the picture is missing
    // (start-up then goes on without a splash).
    bool CreateSplash();

    const QString& VersionText() const { return m_versionText; }
    // Point sizes fitted at the first paint (-1 until then).
    static FittedText FittedLine(int line);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawLine(QPainter& painter, int line, const QString& text, const QRect& box, int fitWidth);

    QPixmap m_bitmap;
    QString m_webAddress;
    QString m_versionText;
};
