/*
 * Turns a measured screen size and dpi into layout factors relative to the reference screen. The
 * installed source, or the default metrics without one, feeds ComputeScreenScale, whose result
 * callers use directly or copy into a ScreenScaleValues record. Nothing measured is cached, so a
 * changed screen shows up at the next call.
 */
#include "platform/ui/ScreenScale.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
ScreenMetricsSource& ScreenSourceSlot() {
    static ScreenMetricsSource source;
    return source;
}
} // namespace

int ScreenTruncate(double value) {
    if (!std::isfinite(value))
        return 0;
    // Clamped before the cast because converting a double outside the range of int is undefined;
    // -2.7 becomes -2.
    return static_cast<int>(std::clamp(value, -1.0e9, 1.0e9));
}

ScreenMetricsSource SetScreenMetricsSource(ScreenMetricsSource source) {
    return std::exchange(ScreenSourceSlot(), std::move(source));
}

ScreenMetrics MeasureScreen() {
    const ScreenMetricsSource& source = ScreenSourceSlot();
    return source ? source() : ScreenMetrics{};
}

ScreenScaleMeasurement ComputeScreenScale(const ScreenMetrics& metrics) {
    ScreenScaleMeasurement m;
    m.metrics = metrics;
    // A screen that reports no dpi is taken as the reference 96.
    const double dpiX = metrics.dpiX > 0 ? metrics.dpiX : 96.0;
    const double dpiY = metrics.dpiY > 0 ? metrics.dpiY : 96.0;
    m.dpiFactorX = 96.0 / dpiX;
    m.dpiFactorY = 96.0 / dpiY;
    const double widthRatio = metrics.width / 1600.0;
    const double heightRatio = metrics.height / 900.0;
    m.scaleX = widthRatio * m.dpiFactorX;
    m.scaleY = heightRatio * m.dpiFactorY;
    // The axis with the smaller scale sets the font, so text fits both ways: 1920 x 1200 at 96 dpi
    // gives ratios 1.2 and 1.33, and 13 x 1.2 = 15.6 becomes 15.
    m.fontHeight = ScreenTruncate(13.0 * (m.scaleY > m.scaleX ? widthRatio : heightRatio));
    return m;
}

ScreenScaleMeasurement MeasureScreenScale() { return ComputeScreenScale(MeasureScreen()); }

double GetScreenScaleFactor() {
    const ScreenScaleMeasurement m = MeasureScreenScale();
    return std::max(m.scaleX, m.scaleY);
}

double GridColumnScale(const ScreenMetrics& metrics) {
    const double dpiX = metrics.dpiX > 0 ? metrics.dpiX : 96.0;
    return (metrics.width / 1600.0) * (96.0 / dpiX);
}

bool UseLargeToolBar(const ScreenMetrics& metrics) { return metrics.width > 1600; }

void RecordScreenScale(const ScreenScaleMeasurement& scale, ScreenScaleValues& record) {
    // The dpi is kept as reported, so a 0 stays 0 here although the factors were computed with 96.
    record.m_dDpiX = scale.metrics.dpiX;
    record.m_dDpiY = scale.metrics.dpiY;
    record.m_dScaleX = scale.scaleX;
    record.m_dScaleY = scale.scaleY;
    record.m_dDpiFactorX = scale.dpiFactorX;
    record.m_dDpiFactorY = scale.dpiFactorY;
    record.m_nFontHeight = scale.fontHeight;
    record.m_nNewFontHeight = scale.fontHeight;
}
