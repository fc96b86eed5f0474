#!/usr/bin/env bash
# The window program for Windows, against the cross-built Qt of scripts/windows-qt.sh: builds
# ocravel.exe, ocravel-cli.exe and the widget tests (linked against MinGW's runtime DLLs, as
# Qt's DLLs are), runs the widget tests and the command line under Wine, deploys the program
# folder, runs the start-up check under Wine and Xvfb, and builds the installer and the
# portable zip in dist/windows/. scripts/windows.sh calls it when the Qt cache is current.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
bash scripts/setup.sh windows-window
bash scripts/windows-qt.sh --check ||
    { echo "windows: no current Qt for Windows; build it with 'sudo bash scripts/windows-qt.sh'" >&2; exit 1; }
qt=$(bash scripts/windows-qt.sh --prefix)
version=$(sed -n 's/^project(ocravel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
build=build/windows-qt
export WINEPREFIX=${WINEPREFIX:-$root/build/wine-prefix} WINEDEBUG=-all
wine=/usr/lib/wine/wine64
winpath() { echo "Z:${1//\//\\}"; }
runtime_dirs=("$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")"
              /usr/x86_64-w64-mingw32/lib)

cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64-dynamic.cmake \
    -DCMAKE_PREFIX_PATH="$qt" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(gcc -print-multiarch)/cmake" \
    -DCMAKE_BUILD_TYPE=Release -DOCRAVEL_WERROR=ON >/dev/null
cmake --build "$build" --target ocravel ocravel-cli gui_tests
grep -q 'Subsystem.*(Windows GUI)' <<<"$(x86_64-w64-mingw32-objdump -p "$build/ocravel.exe")" ||
    { echo "windows: ocravel.exe is not a window program"; exit 1; }

# The widget tests: offscreen, with the DejaVu fonts the Linux run uses (Qt's offscreen
# platform on Windows reads its fonts from one folder), Qt and the runtime from their folders.
# Wine hands a QT_* variable to Windows programs only when it is given as WINEQT_*; and the
# platform's options are split at colons, so the screen's file is named without its drive.
WINEPATH="$(winpath "$qt/bin");$(winpath "${runtime_dirs[0]}");$(winpath "${runtime_dirs[1]}")"
export WINEPATH
export WINEQT_QPA_FONTDIR
WINEQT_QPA_FONTDIR=$(winpath /usr/share/fonts/truetype/dejavu)
WINEQT_QPA_PLATFORM=offscreen "$wine" "$build/gui_tests.exe" --gtest_brief=1
WINEQT_QPA_PLATFORM="offscreen:configfile=$root/tests/gui/screen_800x600.json" \
    OCRAVEL_TEST_SCREEN=800x600 "$wine" "$build/gui_tests.exe" --gtest_brief=1 \
    --gtest_filter=ShortScreenTest.PlacedWindowKeepsTheScrollAreaOnScreen
unset WINEPATH WINEQT_QPA_FONTDIR

# The program folder: the deploy list is ours (a cross build has no windeployqt). Nothing
# else goes in, and every DLL that anything in it needs is in it or is Windows' own.
deploy=$build/deploy/ocravel
rm -rf "$build/deploy"
mkdir -p "$deploy/platforms" "$deploy/styles" "$deploy/imageformats" "$deploy/_internal/.assets"
cp "$build/ocravel.exe" "$build/ocravel-cli.exe" "$qt/bin/Qt6Core.dll" "$qt/bin/Qt6Gui.dll" \
    "$qt/bin/Qt6Widgets.dll" "$qt/bin/Qt6PrintSupport.dll" "$deploy/"
cp "$qt/plugins/platforms/qwindows.dll" "$deploy/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$deploy/styles/"
cp "$qt/plugins/imageformats/qico.dll" "$deploy/imageformats/"
cp resources/splash.png resources/talvo_tools_icon_g.ico "$deploy/_internal/.assets/"
for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
    cp "$(x86_64-w64-mingw32-g++-posix -print-file-name="$dll")" "$deploy/" 2>/dev/null ||
        cp "${runtime_dirs[1]}/$dll" "$deploy/"
done
python3 scripts/check_windows_deploy.py "$deploy" "$WINEPREFIX/drive_c/windows/system32"

# The deployed programs' command line: the start-up results byte for byte as on Linux but
# with CRLF, and the exit codes of a failure and of a bad option.
cli=$build/cli-artefacts
mkdir -p "$cli"
printf '{"Lens Type": 1}' >"$cli/startup.json"
printf '{"Sensor Width (mm)": "abc"}' >"$cli/failing.json"
sed 's/$/\r/' tests/cli/startup_results.txt >"$cli/startup-crlf.txt"
for program in ocravel.exe ocravel-cli.exe; do
    "$wine" "$deploy/$program" --results "$cli/startup.json" >"$cli/$program.txt"
    cmp -s "$cli/$program.txt" "$cli/startup-crlf.txt" ||
        { echo "windows: the deployed $program printed other start-up results"; exit 1; }
    for case in "1 --results $cli/failing.json" "64 --results $cli/startup.json --bogus"; do
        read -r want args <<<"$case"
        set +e
        # shellcheck disable=SC2086  # the case's arguments, split as written
        "$wine" "$deploy/$program" $args >/dev/null 2>&1
        got=$?
        set -e
        [[ $got -eq $want ]] || { echo "windows: deployed $program $args exited $got, not $want"; exit 1; }
    done
done
echo "windows: the deployed ocravel.exe and ocravel-cli.exe print the same results and exit codes"

# The installer and the portable zip.
dist=dist/windows
mkdir -p "$dist"
rm -f "$dist/ocravel-$version-setup.exe" "$dist/ocravel-$version-portable.zip"
python3 scripts/nsis_file_lists.py "$deploy" "$build/installer"
python3 scripts/check_nsis_uninstall.py resources/windows/ocravel.nsi "$root/$build/installer"
makensis -V2 -DVERSION="$version" -DFILES_DIR="$root/$build/installer" \
    -DOUTFILE="$root/$dist/ocravel-$version-setup.exe" resources/windows/ocravel.nsi
(cd "$build/deploy" && rm -f "$root/$dist/ocravel-$version-portable.zip" &&
    zip -q -r -X "$root/$dist/ocravel-$version-portable.zip" ocravel)

# The deployed program and the installed one under Wine on a private X server.
bash tests/e2e/with_xvfb.sh 1366x768 bash tests/e2e/windows_startup.sh "$deploy" \
    "$dist/ocravel-$version-setup.exe" "$build/e2e-artefacts"
echo "windows: installer $(du -k "$dist/ocravel-$version-setup.exe" | cut -f1) KiB," \
    "portable zip $(du -k "$dist/ocravel-$version-portable.zip" | cut -f1) KiB in $dist"
