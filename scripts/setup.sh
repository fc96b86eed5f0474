#!/usr/bin/env bash
# Installs what the build (and, with "test", the test suites) need and is missing.
# Debian 12 or later; as root, or through sudo. Installs nothing that is already there.
set -euo pipefail

want=(g++ cmake ninja-build pkgconf qt6-base-dev nlohmann-json3-dev libcli11-dev libgtest-dev
      fontconfig fonts-dejavu-core qt6-l10n-tools qt6-translations-l10n)
case "${1:-}" in
    test) want+=(xvfb xauth x11-utils imagemagick nodejs poppler-utils python3 locales) ;;
    fuzz) want+=(clang libclang-rt-14-dev) ;;
    lint) want+=(git python3 clang-tidy clang-format) ;;
    package) want+=(dpkg-dev file desktop-file-utils appstream xvfb xauth x11-utils imagemagick) ;;
    windows) want+=(g++-mingw-w64-x86-64-posix wine64 googletest) ;;
    windows-qt) want+=(g++-mingw-w64-x86-64-posix qt6-base-dev-tools qt6-base-dev dpkg-dev xz-utils) ;;
    windows-window) want+=(g++-mingw-w64-x86-64-posix wine64 googletest nsis zip unzip xvfb xauth
                           x11-utils imagemagick fonts-dejavu-core fonts-wine xdotool xclip) ;;
    bench) want+=(libbenchmark-dev xvfb xauth x11-utils python3-xlib) ;;
    stress) want+=(xvfb x11-utils imagemagick stress-ng) ;;
esac

missing=()
for pkg in "${want[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$pkg")
    fi
done
# Debian ships npm apart from nodejs; some nodejs builds bring their own.
if [[ ${1:-} == test ]] && ! command -v npm >/dev/null; then
    missing+=(npm)
fi

sudo=()
if [[ $(id -u) -ne 0 ]]; then
    command -v sudo >/dev/null || { echo "setup: run as root or install sudo" >&2; exit 1; }
    sudo=(sudo)
fi
if [[ ${#missing[@]} -gt 0 ]]; then
    echo "setup: installing ${missing[*]}"
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The e2e start-up runs once as a German desktop starts it: that locale must exist.
if [[ ${1:-} == test ]] && ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    echo "setup: generating the de_DE.UTF-8 locale"
    "${sudo[@]}" sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    "${sudo[@]}" locale-gen
fi

# The tests replay the G-code in an interpreter of npm's (tests/gcode/package.json, locked);
# it stays beside the test and never goes into the program or its package.
if [[ ${1:-} == test ]]; then
    gcode_dir=$(cd "$(dirname "$0")/../tests/gcode" && pwd)
    if [[ ! -f $gcode_dir/node_modules/gcode-toolpath/package.json ]]; then
        echo "setup: installing the G-code check's interpreter in $gcode_dir"
        npm ci --prefix "$gcode_dir" --no-audit --no-fund
    fi
fi
