// How long one paint of the diagram, with and without a marked event, and one
// opening of the main window take.
// The canvas repaints on every slider step while the user drags, so a paint
// must stay far below a frame (16 ms) even with every object switched on.
#include "Globals.h"
#include "QtGraphics.h"
#include "RecordingGraphics.h"
#include "Window1.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

void switchEverythingOn(Window1& window)
{
    for (const auto& box : {window.CheckBox1(), window.CheckBox2(), window.CheckBox3(), window.CheckBox4(),
                            window.CheckBox5(), window.CheckBox6(), window.CheckBox7()})
        box->setValue(true);
}

void closeAll()
{
    for (const auto& window : OpenWindows())
        window->Close();
    QCoreApplication::processEvents();
}

void BM_PaintIntoImage(benchmark::State& state)
{
    Ref<Window1> window = Window1::instance();
    if (state.range(0))
        switchEverythingOn(*window);
    QImage image(636, 553, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        QtGraphics g(painter);
        window->Canvas1_Paint(*window->Canvas1(), g);
    }
    closeAll();
}
BENCHMARK(BM_PaintIntoImage)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A paint while an event is marked also writes the eight read-outs; at unit
// step 9 (argument 9) their captions are too wide and are fitted to their
// labels, at unit step 3 they fit as they are.
void BM_PaintMarkedEvent(benchmark::State& state)
{
    Ref<Window1> window = Window1::instance();
    window->UnitSlider()->setValue(state.range(0));
    Globals::inProjectingMode = true;
    Globals::Mx = 15;
    Globals::My = 540;
    QImage image(636, 553, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        QtGraphics g(painter);
        window->Canvas1_Paint(*window->Canvas1(), g);
    }
    Globals::inProjectingMode = false;
    closeAll();
}
BENCHMARK(BM_PaintMarkedEvent)->Arg(3)->Arg(9)->Unit(benchmark::kMicrosecond);

void BM_PrintRecorded(benchmark::State& state)
{
    Ref<Window1> window = Window1::instance();
    switchEverythingOn(*window);
    for (auto _ : state) {
        RecordingGraphics g;
        Globals::Print(g);
        benchmark::DoNotOptimize(g.calls().data());
    }
    closeAll();
}
BENCHMARK(BM_PrintRecorded)->Unit(benchmark::kMicrosecond);

void BM_OpenMainWindow(benchmark::State& state)
{
    for (auto _ : state) {
        Ref<Window1> window = Window1::instance();
        benchmark::DoNotOptimize(window.get());
        state.PauseTiming();
        closeAll();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenMainWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
