#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SECONDS (default 30) on its
# committed seed corpus. New inputs go to build/fuzz/corpus/, crashes to build/fuzz/crashes/.
#   bash scripts/fuzz.sh [SECONDS] [TARGET ...]     targets: decimal format profile compute gcode gear
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
shift || true
targets=("$@")
[[ ${#targets[@]} -gt 0 ]] || targets=(decimal format profile compute gcode gear)

bash scripts/setup.sh fuzz
CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DOCRAVEL_BUILD_FUZZ=ON >/dev/null
cmake --build build/fuzz

mkdir -p build/fuzz/crashes
for target in "${targets[@]}"; do
    work="build/fuzz/corpus/$target"
    mkdir -p "$work"
    echo "fuzz: $target for $seconds s"
    "build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="build/fuzz/crashes/$target-" \
        "$work" "fuzz/corpus/$target" 2>&1 | grep -E "^(#[0-9]+ +DONE|stat::number_of_executed_units|==|SUMMARY|.*ERROR)" || true
    if compgen -G "build/fuzz/crashes/$target-*" >/dev/null; then
        echo "fuzz: $target found a crash:" build/fuzz/crashes/"$target"-*
        exit 1
    fi
done
echo "fuzz: no crash"
