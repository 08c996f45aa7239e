#include "app/gui/CScreenScale.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

int CScreenScale::ToQtPixels(int devicePixels, double devicePixelRatio) {
    const double ratio = devicePixelRatio > 0 && std::isfinite(devicePixelRatio) ? devicePixelRatio : 1.0;
    return std::max(1, static_cast<int>(devicePixels / ratio));
}

QFont CScreenScale::GetScaledFont() {
    const ScreenScaleMeasurement m = MeasureScreenScale();
    m_font = m_pOwner ? m_pOwner->font() : QFont();
    const double ratio = m_pOwner ? m_pOwner->devicePixelRatioF() : 1.0;
    m_font.setPixelSize(ToQtPixels(m.fontHeight, ratio));
    return m_font;
}

void CScreenScale::ScaleControl(QWidget* control, bool keepFont) {
    const ScreenScaleMeasurement m = MeasureScreenScale();
    if (m_bRecord == 1 && m_pRecord)
        RecordScreenScale(m, *m_pRecord);
    GetScaledFont();
    if (control && !keepFont)
        control->setFont(m_font);
}
