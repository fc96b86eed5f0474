#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every test headless:
# the core, the widgets (offscreen) and the real program under Xvfb.
#   bash scripts/test.sh [PRESET]     dev (default) or asan
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-dev}
bash scripts/setup.sh test
cmake --preset "$preset" -G Ninja >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset"
