// The whole Calculate member on real widgets (offscreen): read 22 inputs, compute, write
// 21 rows and the advice.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFont>

#include "app/magnification_calculator.h"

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

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
