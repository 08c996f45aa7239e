#pragma once
// The chart window's tool-bar pictures, drawn by the program itself (32 x 32
// pixels), so they look the same on every desktop and need no icon theme.

#include <QIcon>

enum class ChartToolPicture {
    Print,
    ExportImage,
    SaveTemplate,
    OpenTemplate,
    Properties,
    ResetDefaults,
    ResetChart,
    AddSeries,
    ShowHideSeries,
    EditLabels,
    AddLabel,
    LabelsOnOff,
    SeriesLabels,
    ShadeBuckling,
    ScreenReader,
    ShowBha,
    ShowCasing,
    DataTable,
    BucklingAnalyser,
    TonMile,
    GridLines,
};

QIcon ChartToolIcon(ChartToolPicture picture);
