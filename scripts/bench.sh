#!/usr/bin/env bash
# Benchmarks of the core and of the Calculate member, then the start-up figures against a
# bare Qt window and a logic-free form, and the splash's start-up taken apart. Figures are
# for reading, not for passing: nothing here fails on a number.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh bench
cmake --preset bench -G Ninja >/dev/null
cmake --build --preset bench
build/bench/bench_core --benchmark_min_time=0.2
build/bench/bench_calculate --benchmark_min_time=0.2 2>/dev/null
build/bench/bench_chart --benchmark_min_time=0.2 2>/dev/null
bash bench/cli_figures.sh build/bench 20
bash bench/gcode_figures.sh build/bench 20
bash bench/startup_figures.sh build/bench "${1:-7}"
bash bench/startup_figures.sh build/bench "${1:-7}" --breakdown
