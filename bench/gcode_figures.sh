#!/usr/bin/env bash
# `ocravel-cli --gcode` for 100 000 shots against a plain C loop writing the same bytes,
# process start to exit, alternating runs; prints the medians and their ratio.
#   bash bench/gcode_figures.sh BUILD_DIR [RUNS]
set -euo pipefail
build=$1
runs=${2:-20}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '{"Lens Type": 1, "Object Scale (mm)": "842.855", "Rail Speed (mm/s)": "2", "Settle Time (s)": "0.5", "Shot Interval (s)": "0.25", "Backlash (mm)": "0.2"}' >"$work/stack.json"
cc -O2 -o "$work/reference" "$(dirname "$0")/gcode_reference.c"
"$build/ocravel-cli" --gcode "$work/stack.json" >"$work/program.gcode"
"$work/reference" >"$work/reference.gcode"
cmp "$work/program.gcode" "$work/reference.gcode" || {
    echo "gcode: the reference loop does not write the program's bytes" >&2
    exit 1
}
now() { date +%s%N; }
cli=()
ref=()
for ((i = 0; i < runs; i++)); do
    t=$(now)
    "$build/ocravel-cli" --gcode "$work/stack.json" >"$work/out"
    cli+=($(($(now) - t)))
    t=$(now)
    "$work/reference" >"$work/out"
    ref+=($(($(now) - t)))
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
m_cli=$(median "${cli[@]}")
m_ref=$(median "${ref[@]}")
echo "gcode: $(wc -c <"$work/program.gcode") bytes; ocravel-cli --gcode $((m_cli / 1000)) us," \
    "reference loop $((m_ref / 1000)) us, ratio $(awk -v a="$m_cli" -v b="$m_ref" 'BEGIN {printf "%.2f", a / b}')"
