// Opening the chart window (made, filled from the last results, shown and painted once),
// and the core's part of it: the series, the scene for 900 × 700 and that scene as SVG.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "calc/calculation.h"
#include "chart/chart_drawing.h"
#include "chart/chart_svg.h"
#include "chart_canvas.h"
#include "chart_window.h"
#include "magnification_calculator.h"
#include "settings_store.h"
#include "tests/support/fixtures.h"
#include "tests/support/offscreen.h"

namespace {

ocravel::CalcResults startup_results() {
    return std::get<ocravel::CalcResults>(
        ocravel::run_calculation(ocravel::fixtures::startup_inputs()));
}

void BM_OpenChartWindow(benchmark::State& state) {
    ocravel::MagnificationCalculator main(ocravel::StartOptions{ocravel::StartMode::Immediate, {}});
    ocravel::QtDialogs dialogs;
    ocravel::SettingsStore settings;
    const ocravel::CalcResults results = startup_results();
    for (auto _ : state) {
        auto* chart = new ocravel::ChartWindow(dialogs, settings, &main);
        chart->show_results(results);
        chart->open();
        chart->canvas()->repaint();  // the first paint, done now rather than on the next loop turn
        QApplication::processEvents();
        state.PauseTiming();
        delete chart;
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenChartWindow)->Unit(benchmark::kMillisecond);

void BM_ChartModelAndScene(benchmark::State& state) {
    const ocravel::CalcResults results = startup_results();
    for (auto _ : state) {
        const auto scene = ocravel::draw_chart(ocravel::chart_model(results), false, 900, 660);
        benchmark::DoNotOptimize(scene.items.size());
    }
}
BENCHMARK(BM_ChartModelAndScene)->Unit(benchmark::kMicrosecond);

void BM_ChartSvg(benchmark::State& state) {
    const auto scene =
        ocravel::draw_chart(ocravel::chart_model(startup_results()), false, 900, 660);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ocravel::chart_svg(scene, ocravel::LineEnding::Lf).size());
    }
}
BENCHMARK(BM_ChartSvg)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    ocravel::testing::use_offscreen_unless_asked();
    QApplication app(argc, argv);
    ocravel::testing::use_fixed_font();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
