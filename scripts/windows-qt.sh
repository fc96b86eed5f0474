#!/usr/bin/env bash
# Cross-builds Qt for 64-bit Windows from Debian's own qt6-base source, with Debian's MinGW-w64
# and Debian's host tools (moc, rcc, uic), into a cache outside the clone that
# scripts/windows.sh links the window program against. Does nothing when the cache is current.
#   bash scripts/windows-qt.sh            build the cache if it is missing or stale (as root)
#   bash scripts/windows-qt.sh --check    exit 0 if the cache is current, 1 if not; build nothing
#   bash scripts/windows-qt.sh --prefix   print the cache's Qt prefix
# OCRAVEL_QT_CACHE moves the cache (default /var/cache/ocravel/qt6-mingw64); OCRAVEL_QT_JOBS
# caps the build's parallel jobs (default: nproc).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
cache=${OCRAVEL_QT_CACHE:-/var/cache/ocravel/qt6-mingw64}
prefix=$cache/prefix
toolchain=$root/cmake/mingw-w64-x86_64-dynamic.cmake

# Only what the program and its tests use (print support for the tables' Print and PDF). OpenGL goes at its input, so dynamic GL goes too;
# DirectWrite 3's font database is compiled only with Direct2D, and so is the DirectWrite font
# engine, which print support's Windows engine calls whenever DirectWrite is on: DirectWrite
# goes too (it brought nothing without Direct2D). Debian's source drops the wintab folder, hence
# no tablet events.
flags=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/$(gcc -print-multiarch)/cmake
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DINPUT_opengl=no -DFEATURE_direct2d=OFF -DFEATURE_directwrite=OFF -DFEATURE_directwrite3=OFF
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=ON
    -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF -DFEATURE_tabletevent=OFF -DFEATURE_vulkan=OFF
    -DFEATURE_testlib=ON -DFEATURE_gui=ON -DFEATURE_widgets=ON
    -DFEATURE_style_windowsvista=ON -DFEATURE_ico=ON -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_png=ON -DFEATURE_system_png=OFF
    -DFEATURE_freetype=ON -DFEATURE_system_freetype=OFF
    -DFEATURE_harfbuzz=ON -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF
    -DFEATURE_icu=OFF -DFEATURE_glib=OFF -DFEATURE_openssl=OFF -DFEATURE_sql_sqlite=OFF
)

# The host tools must be the very version the source is: the key is Debian's qt6-base
# version, the cross compiler's version and the build's flags (the toolchain file included).
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools 2>/dev/null || true)
gxx_version=$(x86_64-w64-mingw32-g++-posix -dumpfullversion 2>/dev/null || true)
mingw_version=$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix 2>/dev/null || true)
key="qt6-base $qt_version; g++ $gxx_version ($mingw_version); flags $(
    { printf '%s\n' "${flags[@]}"; cat "$toolchain"; } | sha256sum | cut -c1-16)"

current() { [[ -n $qt_version && -f $cache/key && $(cat "$cache/key") == "$key" ]]; }
case "${1:-}" in
    --check) current; exit ;;
    --prefix) echo "$prefix"; exit 0 ;;
    "") ;;
    *) echo "windows-qt: unknown option $1" >&2; exit 64 ;;
esac
if current; then
    echo "windows-qt: the cache in $cache is current ($key)"
    exit 0
fi
[[ $(id -u) -eq 0 ]] ||
    { echo "windows-qt: run as root: the cache goes in $cache and needs Debian packages" >&2; exit 1; }
bash scripts/setup.sh windows-qt
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
gxx_version=$(x86_64-w64-mingw32-g++-posix -dumpfullversion)
mingw_version=$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix)
key="qt6-base $qt_version; g++ $gxx_version ($mingw_version); flags $(
    { printf '%s\n' "${flags[@]}"; cat "$toolchain"; } | sha256sum | cut -c1-16)"

# apt-get source needs a deb-src entry; mirror the machine's own deb entries when none exists.
if ! grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    src=/etc/apt/sources.list.d/ocravel-deb-src.sources
    for f in /etc/apt/sources.list.d/*.sources; do
        [[ -f $f ]] && sed -n '/^Types:.*\bdeb\b/,/^$/p' "$f"
    done | sed 's/^Types:.*/Types: deb-src/' >"$src.tmp"
    if [[ -f /etc/apt/sources.list ]]; then
        grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' >/etc/apt/sources.list.d/ocravel-deb-src.list || true
    fi
    if [[ -s $src.tmp ]]; then mv "$src.tmp" "$src"; else rm -f "$src.tmp"; fi
    [[ -s $src || -s /etc/apt/sources.list.d/ocravel-deb-src.list ]] ||
        { echo "windows-qt: no apt source to mirror as deb-src" >&2; exit 1; }
    echo "windows-qt: added deb-src entries mirroring the machine's apt sources"
    apt-get update -q
fi

started=$(date +%s)
work=$cache/work
rm -rf "$work/build" "$prefix" "$cache/key"
# A source unpacked by an interrupted run is kept: it is the same version's.
if [[ ! -f $work/src-$qt_version/CMakeLists.txt ]]; then
    rm -rf "$work"
    mkdir -p "$work"
    (cd "$work" && apt-get source -q --download-only "qt6-base=$qt_version" >/dev/null 2>&1 &&
        dpkg-source -x --no-check ./*.dsc "src-$qt_version" >/dev/null 2>&1)
fi
jobs=${OCRAVEL_QT_JOBS:-$(nproc)}
cmake -S "$work/src-$qt_version" -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$prefix" "${flags[@]}" >"$work/configure.log" 2>&1 ||
    { tail -40 "$work/configure.log"; echo "windows-qt: configure failed ($work/configure.log)" >&2; exit 1; }
cmake --build "$work/build" --parallel "$jobs" >"$work/build.log" 2>&1 ||
    { grep -m20 -B2 -A8 'error' "$work/build.log" || tail -40 "$work/build.log"
      echo "windows-qt: build failed ($work/build.log)" >&2; exit 1; }
cmake --install "$work/build" >/dev/null
printf '%s\n' "$key" >"$cache/key"
rm -rf "$work"
echo "windows-qt: Qt for Windows in $prefix ($(du -sh "$prefix" | cut -f1)), built in $(($(date +%s) - started)) s with $jobs jobs"
