#pragma once
// Measures the primary screen for the screen-scaling functions.

// Installs the measuring of the real screen (size in device pixels and dots
// per inch). The application calls it once at start-up; tests install their
// own screens instead.
void InstallQtScreenMetrics();
