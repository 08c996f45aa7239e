// Painting a 5,000-row, 30-column grid: only the rows in sight are drawn, so a
// repaint and a scroll cost the same at any row count.
#include "platform/grid/gui/GridWidget.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// A filled model is painted through a grid widget into an off-screen image, in three ways: the
// same view again and again, a new scroll position each time, and the whole path from an empty
// model to the first picture. Only the last one times the filling of the model. The model is owned
// by the benchmark and declared before the widget, which gets a bare pointer to it and so must be
// destroyed first.
constexpr int kPaintRows = 5000;
constexpr int kPaintCols = 30;

QApplication& PaintBenchApplication()
{
    // These are static because QApplication keeps referring to argc and argv for as long as it
    // lives.
    static int argc = 1;
    static char name[] = "grid-bench";
    static char* argv[] = {name, nullptr};
    // Has to happen before the application is constructed, since Qt picks its platform then. A
    // platform already named in the environment is left alone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

std::unique_ptr<GridModel> PaintBenchModel()
{
    auto grid = std::make_unique<GridModel>(1, kPaintCols);
    // Redrawing is held off during the fill and switched back on before the model is handed out.
    grid->SetRedraw(false);
    for (int r = 1; r <= kPaintRows; ++r) {
        std::string line = std::to_string(r);
        for (int c = 1; c < kPaintCols; ++c)
            line += "\t" + std::to_string(r * 7 + c) + ".50";
        grid->AddItem(line);
    }
    // Shades column 4 in rows 1, 4, 7 and so on up to 4999, so the painter meets cells of
    // differing background.
    for (int r = 1; r <= kPaintRows; r += 3)
        grid->SetCellBackColorAt(r, 4, kGridReadOnlyColor);
    grid->SetRedraw(true);
    return grid;
}

void BM_GridPaintVisibleRows(benchmark::State& state)
{
    PaintBenchApplication();
    auto grid = PaintBenchModel();
    GridWidget widget(grid.get());
    widget.resize(1600, 900);
    QImage image(1600, 900, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // Renders the viewport alone, without the scroll bars and frame around it.
        widget.viewport()->render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(BM_GridPaintVisibleRows)->Unit(benchmark::kMillisecond);

void BM_GridScrollAndPaint(benchmark::State& state)
{
    PaintBenchApplication();
    auto grid = PaintBenchModel();
    GridWidget widget(grid.get());
    widget.resize(1600, 900);
    QImage image(1600, 900, QImage::Format_ARGB32_Premultiplied);
    int top = 0;
    for (auto _ : state) {
        // Moves on by 37 and wraps below 4950: after 4921 comes 4958 - 4950 = 8. The position
        // differs from the last one in every pass, which matters because setting a scroll bar to
        // the value it has does nothing.
        top = (top + 37) % (kPaintRows - 50);
        widget.verticalScrollBar()->setValue(top);
        widget.viewport()->render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(BM_GridScrollAndPaint)->Unit(benchmark::kMillisecond);

void BM_GridShowLoadedModel(benchmark::State& state)
{
    PaintBenchApplication();
    QImage image(1600, 900, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        auto grid = PaintBenchModel();
        GridWidget widget(grid.get());
        widget.resize(1600, 900);
        widget.viewport()->render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(BM_GridShowLoadedModel)->Unit(benchmark::kMillisecond);

} // namespace
