#!/usr/bin/env python3
"""Holds the core's folders to one-way layers: a folder includes only itself and the
folders its row names, every core folder has a row, and a row names only folders of rows
above it, so the table itself cannot hold a cycle. Prints each offence and exits 1.

    check_core_layers.py [CORE_DIR]     (default: core/ of this checkout)
"""
import pathlib
import re
import sys

# Lowest first. A new concept goes into the lowest folder that can hold it; a new folder
# gets its row here.
LAYERS = [
    ("fields", []),
    ("assets", []),
    ("geometry", []),
    ("optics", ["fields"]),
    ("profile", ["fields"]),
    ("plan", ["fields"]),
    ("form", ["fields", "optics", "plan"]),
    ("calc", ["fields", "optics", "form", "plan"]),
    ("library", ["fields", "form", "calc"]),
    ("report", ["fields", "form", "calc"]),
    ("chart", ["fields", "calc", "plan"]),
    ("tables", ["fields", "form", "calc", "library"]),
    ("rig", ["fields", "optics", "form", "calc", "library", "profile"]),
    ("cli", ["fields", "form", "calc", "profile", "report", "plan", "tables", "rig"]),
]

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
SOURCES = {".h", ".hpp", ".cpp", ".inc"}


def check_table(layers):
    problems = []
    above = set()
    for folder, allowed in layers:
        for name in allowed:
            if name not in above:
                problems.append(f"layers: the row of {folder}/ names {name}/, which is not a row above it")
        above.add(folder)
    return problems


def check_tree(core, layers):
    rows = dict(layers)
    problems = []
    folders = sorted(p.name for p in core.iterdir() if p.is_dir())
    for folder in folders:
        if folder not in rows:
            problems.append(f"layers: core/{folder}/ has no row in the layer table")
    for path in sorted(p for p in core.rglob("*") if p.suffix in SOURCES):
        rel = path.relative_to(core)
        if len(rel.parts) < 2:
            continue  # a file at core/'s top belongs to no folder; CMake files only
        folder = rel.parts[0]
        if folder not in rows:
            continue  # reported above
        allowed = set(rows[folder]) | {folder}
        text = path.read_text(encoding="utf-8", errors="replace")
        for name in INCLUDE.findall(text):
            target = name.split("/")[0] if "/" in name else folder
            if target not in allowed:
                problems.append(f"layers: core/{rel} includes \"{name}\": {folder}/ may include "
                                f"only {', '.join(sorted(allowed))}")
    return problems


def main(argv):
    core = pathlib.Path(argv[1]) if len(argv) > 1 else pathlib.Path(__file__).resolve().parent.parent / "core"
    if not core.is_dir():
        print(f"layers: no folder {core}", file=sys.stderr)
        return 1
    problems = check_table(LAYERS) + check_tree(core, LAYERS)
    for line in problems:
        print(line, file=sys.stderr)
    if problems:
        return 1
    print(f"layers: every include of core/ goes down the table ({len(LAYERS)} folders)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
