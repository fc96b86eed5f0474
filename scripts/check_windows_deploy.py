#!/usr/bin/env python3
"""Checks the Windows program folder: exactly the files the program needs, and every DLL
that an executable, a Qt DLL or a plugin in it imports is in the folder or is Windows' own.

    check_windows_deploy.py FOLDER SYSTEM32
"""
import pathlib
import subprocess
import sys

EXPECTED = {
    "ocravel.exe", "ocravel-cli.exe",
    "Qt6Core.dll", "Qt6Gui.dll", "Qt6Widgets.dll", "Qt6PrintSupport.dll",
    "platforms/qwindows.dll", "styles/qwindowsvistastyle.dll", "imageformats/qico.dll",
    "_internal/.assets/splash.png", "_internal/.assets/talvo_tools_icon_g.ico",
    "libstdc++-6.dll", "libgcc_s_seh-1.dll", "libwinpthread-1.dll",
}


def imports(pe: pathlib.Path) -> list[str]:
    out = subprocess.run(["x86_64-w64-mingw32-objdump", "-p", str(pe)], check=True,
                         capture_output=True, text=True).stdout
    return [line.split("DLL Name:")[1].strip() for line in out.splitlines() if "DLL Name:" in line]


def problems(folder: pathlib.Path, system: set[str]) -> list[str]:
    found = {p.relative_to(folder).as_posix() for p in folder.rglob("*") if p.is_file()}
    errors = [f"missing: {name}" for name in sorted(EXPECTED - found)]
    errors += [f"not ours to ship: {name}" for name in sorted(found - EXPECTED)]
    beside = {name.lower() for name in found if "/" not in name}
    for name in sorted(found):
        if not name.endswith((".exe", ".dll")):
            continue
        for dll in imports(folder / name):
            # api-ms-win-*: API sets, which Windows' loader maps to its own DLLs.
            if dll.lower() not in beside and dll.lower() not in system and \
                    not dll.lower().startswith(("api-ms-win-", "ext-ms-win-")):
                errors.append(f"{name} needs {dll}, which is neither in the folder nor Windows'")
    return errors


def main() -> int:
    folder, system32 = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    system = {p.name.lower() for p in system32.iterdir()}
    if not system:
        print(f"check_windows_deploy: no system DLLs in {system32}")
        return 1
    errors = problems(folder, system)
    for error in errors:
        print(f"check_windows_deploy: {error}")
    if not errors:
        print(f"check_windows_deploy: {folder} holds the {len(EXPECTED)} files the program needs")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
