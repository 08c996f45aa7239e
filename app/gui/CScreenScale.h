#pragma once
// Fits a window's controls to the screen. Qt already sizes windows for the
// screen's dots per inch and lays controls out itself, so what remains of the
// reference-screen scaling is the font: every scaled control gets the font
// height fitted to the screen size. The main window also records the measured
// values for Help > Screen Info.

#include "platform/ui/ScreenScale.h"

#include <QFont>

class QWidget;

class CScreenScale {
public:
    QWidget* m_pOwner = nullptr;
    ScreenScaleValues* m_pRecord = nullptr; // where the measurements are recorded; null = not recorded
    int m_bRecord = 1;                       // 1 = record the measured values
    QFont m_font;                            // the last scaled font

    // Gives `control` the scaled font (unless `keepFont`) and records the
    // measurement while recording is on.
    void ScaleControl(QWidget* control, bool keepFont = false);

    // The owner's font with the scaled height.
    QFont GetScaledFont();

    // A font height in device pixels as a Qt pixel size: Qt's pixels are
    // already scaled by the screen's device pixel ratio.
    static int ToQtPixels(int devicePixels, double devicePixelRatio);
};
