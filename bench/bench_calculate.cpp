// The whole Calculate member on real widgets (offscreen): read every input, compute, write
// the 21 rows and the advice.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include "magnification_calculator.h"
#include "tests/support/offscreen.h"

namespace {

void BM_CalculateMember(benchmark::State& state) {
    ocravel::MagnificationCalculator window(
        ocravel::StartOptions{ocravel::StartMode::Immediate, {}});
    for (auto _ : state) {
        window.calculate();
    }
}
BENCHMARK(BM_CalculateMember);

void BM_BuildForm(benchmark::State& state) {
    for (auto _ : state) {
        ocravel::MagnificationCalculator window(
            ocravel::StartOptions{ocravel::StartMode::Immediate, {}});
        benchmark::DoNotOptimize(window.vars.size());
    }
}
BENCHMARK(BM_BuildForm)->Unit(benchmark::kMillisecond);

// The floor for building the form: one empty top-level window of the splash's size, laid
// out. The form's figure is read as a ratio to this one, from the same run.
void BM_BuildBareWindow(benchmark::State& state) {
    for (auto _ : state) {
        QWidget window;
        window.resize(948, 640);
        window.ensurePolished();
        benchmark::DoNotOptimize(window.sizeHint());
    }
}
BENCHMARK(BM_BuildBareWindow)->Unit(benchmark::kMicrosecond);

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
