#pragma once
// Screen scaling. Every window is laid out for a reference screen of
// 1600 x 900 pixels at 96 dots per inch with a 13-pixel font; these functions
// give the factors that fit it to the real screen. The screen is measured
// through a replaceable source so that tests can pretend any screen.

#include <functional>

// Values measured by the screen scaling (shown by the Screen Info window).
struct ScreenScaleValues {
    double m_dScaleX = 1.0;
    double m_dScaleY = 1.0;
    double m_dDpiX = 1.0;
    double m_dDpiY = 1.0;
    double m_dDpiFactorX = 1.0;
    double m_dDpiFactorY = 1.0;
    int m_nFontHeight = 13;
    int m_nNewFontHeight = 13;
};

// What is measured of the screen: its size in device pixels and its dots per inch.
struct ScreenMetrics {
    int width = 1600;
    int height = 900;
    double dpiX = 96.0;
    double dpiY = 96.0;
};

// The factors derived from one measurement.
struct ScreenScaleMeasurement {
    ScreenMetrics metrics;
    double dpiFactorX = 1.0; // 96 / dpiX
    double dpiFactorY = 1.0;
    double scaleX = 1.0;     // (width / 1600) x dpiFactorX
    double scaleY = 1.0;
    int fontHeight = 13;     // the reference font height fitted to the screen size (not the dpi)
};

using ScreenMetricsSource = std::function<ScreenMetrics()>;
// Installs the source of screen measurements; an empty function restores the
// reference screen. Returns the previous source.
ScreenMetricsSource SetScreenMetricsSource(ScreenMetricsSource source);
// Measures the screen now.
ScreenMetrics MeasureScreen();

ScreenScaleMeasurement ComputeScreenScale(const ScreenMetrics& metrics);
ScreenScaleMeasurement MeasureScreenScale();

// The larger of the two scale factors, for windows that scale their own drawing.
double GetScreenScaleFactor();

// A grid column width (or font size) fitted to the screen width.
double GridColumnScale(const ScreenMetrics& metrics);

// A scaled length in whole pixels: truncated toward zero, and 0 for a value
// that absurd screen measurements made infinite.
int ScreenTruncate(double value);

// The large tool bar is for screens wider than the reference screen.
bool UseLargeToolBar(const ScreenMetrics& metrics);

// Copies a measurement into the values the main window keeps and shows in Screen Info.
void RecordScreenScale(const ScreenScaleMeasurement& scale, ScreenScaleValues& record);
