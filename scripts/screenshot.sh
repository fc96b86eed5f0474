#!/usr/bin/env bash
# Redraws the README's screenshot: the real window under Xvfb, after Calculate, in
# objective mode (docs/main-window.png); the camera-lens state goes beside it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh test
cmake --preset dev -G Ninja >/dev/null
cmake --build --preset dev --target screenshots
out=$(mktemp -d)
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1080x24" build/dev/screenshots "$out"
cp "$out/objective.png" docs/main-window.png
cp "$out/camera.png" docs/camera-lens.png
echo "screenshot: docs/main-window.png, docs/camera-lens.png"
