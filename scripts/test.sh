#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every test headless:
# the core, the widgets (offscreen) and the real program under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh test
cmake --preset dev -G Ninja >/dev/null
cmake --build --preset dev
ctest --preset dev
