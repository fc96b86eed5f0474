#!/usr/bin/env bash
# Start-up figures under Xvfb, measured from process start, against the floor of a bare
# Qt window: time to the splash being mapped, to the main window being mapped, to it being
# fully opaque, and resident memory once idle. Medians of RUNS starts.
#   bash bench/startup_figures.sh BUILD_DIR [RUNS]
set -euo pipefail
build=$(realpath "${1:?build folder with ocravel and bare_window}")
runs=${2:-5}

if [[ -z "${OCRAVEL_FIGURES_INNER:-}" ]]; then
    OCRAVEL_FIGURES_INNER=1 exec xvfb-run -a -s "-screen 0 1920x1080x24" bash "$0" "$build" "$runs"
fi

now_ms() { date +%s%3N; }

# Waits for a mapped window whose tree line matches PATTERN; prints its id.
wait_mapped() {
    local pattern=$1 id
    for _ in $(seq 1 2000); do
        id=$(xwininfo -root -tree 2>/dev/null | awk -v p="$pattern" '$0 ~ p {print $1; exit}')
        if [[ -n "$id" ]] && xwininfo -id "$id" 2>/dev/null | grep -q IsViewable; then
            echo "$id"
            return 0
        fi
        sleep 0.002
    done
    return 1
}

rss_kb() { awk '/VmRSS/ {print $2}' "/proc/$1/status"; }

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

declare -a bare_map bare_rss splash_map main_map opaque rss
for run in $(seq 1 "$runs"); do
    t0=$(now_ms)
    "$build/bare_window" 2>/dev/null &
    pid=$!
    wait_mapped '"bare window"' >/dev/null
    bare_map+=($(( $(now_ms) - t0 )))
    sleep 1
    bare_rss+=($(rss_kb $pid))
    kill $pid; wait $pid 2>/dev/null || true

    t0=$(now_ms)
    "$build/ocravel" 2>/dev/null &
    pid=$!
    wait_mapped ' 948x640\+' >/dev/null
    splash_map+=($(( $(now_ms) - t0 )))
    main=$(wait_mapped '"talvo_tools - Ocravel"')
    main_map+=($(( $(now_ms) - t0 )))
    until [[ "$(xprop -id "$main" _NET_WM_WINDOW_OPACITY 2>/dev/null | awk '{print $NF}')" == 4294967295 ]]; do
        sleep 0.002
    done
    opaque+=($(( $(now_ms) - t0 )))
    sleep 1
    rss+=($(rss_kb $pid))
    kill $pid; wait $pid 2>/dev/null || true
done

m() { printf '%s\n' "$@" | median; }
b_map=$(m "${bare_map[@]}"); b_rss=$(m "${bare_rss[@]}")
s_map=$(m "${splash_map[@]}"); mm=$(m "${main_map[@]}"); op=$(m "${opaque[@]}"); r=$(m "${rss[@]}")
ratio() { python3 -c "print(f'{$1 / $2:.2f}')"; }
echo "Start-up figures, median of $runs runs (ms from process start; resident memory in MiB)"
printf '%-34s %10s %10s %8s\n' "figure" "Ocravel" "bare Qt" "ratio"
printf '%-34s %10s %10s %8s\n' "splash / bare window mapped" "$s_map" "$b_map" "$(ratio "$s_map" "$b_map")"
printf '%-34s %10s %10s %8s\n' "main window mapped" "$mm" "" ""
printf '%-34s %10s %10s %8s\n' "  after the splash (target <= 2110)" "$(( ${mm%.*} - ${s_map%.*} ))" "" ""
printf '%-34s %10s %10s %8s\n' "main window fully opaque" "$op" "" ""
printf '%-34s %10.1f %10.1f %8s\n' "resident memory once idle" "$(python3 -c "print($r/1024)")" "$(python3 -c "print($b_rss/1024)")" "$(ratio "$r" "$b_rss")"
