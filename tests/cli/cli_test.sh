#!/usr/bin/env bash
# The command line as a script meets it: a real process with no display at all and Qt
# told to use X11, so that any attempt to build a GUI application aborts the run.
#   cli_test.sh PROGRAM WORKDIR
set -uo pipefail
program=$1
work=$2
mkdir -p "$work"
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

passed=0
failed=0
check() {  # name, expected exit code, grep pattern for stdout ("" = empty), grep for stderr
    local name=$1 code=$2 out_pattern=$3 err_pattern=$4
    shift 4
    # Nothing may hang (a FIFO among the profiles): a run past the limit exits 124 and fails.
    timeout 20 "$program" "$@" >"$work/out" 2>"$work/err"
    local got=$?
    local ok=1
    [[ $got -eq $code ]] || { echo "$name: exit $got, expected $code"; ok=0; }
    if [[ -z $out_pattern ]]; then
        [[ ! -s $work/out ]] || { echo "$name: standard output not empty"; ok=0; }
    else
        grep -q -- "$out_pattern" "$work/out" || { echo "$name: no '$out_pattern' in output"; ok=0; }
    fi
    if [[ -n $err_pattern ]]; then
        grep -q -- "$err_pattern" "$work/err" || { echo "$name: no '$err_pattern' in errors"; ok=0; }
    else
        [[ ! -s $work/err ]] || { echo "$name: errors: $(head -3 "$work/err")"; ok=0; }
    fi
    if [[ $ok -eq 1 ]]; then passed=$((passed + 1)); else failed=$((failed + 1)); cat "$work/err"; fi
}

printf '{"Lens Type": 1}' >"$work/startup.json"
printf '{"Lens Type": 0, "Object Magnification (i.e. 10:1)": "1", "Extension Distance (mm)": "0", "F-stop": "4", "Rail F-stop": "4"}' >"$work/camera.json"
printf '{"Object Scale (mm)": ""}' >"$work/no_object_scale.json"
printf '{"Sensor Width (mm)": "abc"}' >"$work/failing.json"
printf '[1, 2]' >"$work/array.json"
printf '{"Raynox Use Mode": 2}' >"$work/relay.json"
printf '{"Lens Type": 2, "Extension Distance (mm)": "143.50", "Immersion Index (n)": "1.518", "Numerical Aperture (NA)": "1.25"}' >"$work/finite_oil.json"
printf '{"Lens Type": 2, "Object Magnification (i.e. 10:1)": "1", "Extension Distance (mm)": "40"}' >"$work/short_bellows.json"
printf '{"Lens Type": 0, "Object Magnification (i.e. 10:1)": "0", "Focal Length (mm)": "50", "Extension Distance (mm)": "25", "Lens Max Magnification": "0.15", "Target Field Width (mm)": "8", "Wavelength (nm)": "850"}' >"$work/subject.json"
printf '{"Wavelength (nm)": "1200"}' >"$work/far_infrared.json"
printf '{"Crop Factor": ' >"$work/not_json.json"
printf '{"Camera Mount": 13}' >"$work/bad_mount.json"
mkdir -p "$work/folder.json"
rm -f "$work/fifo.json"
mkfifo "$work/fifo.json"

check startup 0 '^Recommended Steps: 356' '' --results "$work/startup.json"
# The whole text, as "Save Results" writes it after loading the profile and pressing Calculate.
if cmp -s "$work/out" "$(dirname "$0")/startup_results.txt"; then
    passed=$((passed + 1))
else
    echo "startup_whole_text: differs from startup_results.txt"
    diff "$(dirname "$0")/startup_results.txt" "$work/out" | head -20
    failed=$((failed + 1))
fi
check raynox_relay_rig 0 '^Tube/Projection Focal Used (mm): 200.00$' '' --results "$work/relay.json"
check camera_lens 0 '^Depth of Field (mm): 0.135040' '' --results "$work/camera.json"
check subject_range 0 '^Range: 0.50× (lens at infinity) to 0.65× (closest focus); sensor to subject 225 to 209 mm$' '' \
    --results "$work/subject.json"
check subject_target 0 '^Target field width 8 mm: 2.9375× on the sensor (sensor width ÷ target); extension in all 146.88 mm' '' \
    --results "$work/subject.json"
check subject_wavelength 0 '^Airy disc at the sensor (850 nm): ' '' --results "$work/subject.json"
check wavelength_out_of_range 1 '' "^Calculation failed: Wavelength (nm): '1200' is not a number from 250 to 1100" \
    --results "$work/far_infrared.json"
check finite_oil_objective 0 '^Physical Magnification: 12.4821$' '' --results "$work/finite_oil.json"
check short_bellows 1 '' '^Calculation failed: the bellows is too short' \
    --results "$work/short_bellows.json"
check failing_calculation 1 '' "^Calculation failed: Sensor Width (mm): 'abc' is not a number" \
    --results "$work/failing.json"
check top_level_array 2 '' 'not a profile' --results "$work/array.json"
check not_json 2 '' 'not JSON: the text ends at line 1, column 17' --results "$work/not_json.json"
check bad_drop_down_member 2 '' 'Camera Mount' --results "$work/bad_mount.json"
check missing_file 2 '' 'missing.json' --results "$work/missing.json"
# A FIFO is refused before it is opened: nothing writes to it, so opening it would hang.
check fifo 2 '' 'fifo.json' --results "$work/fifo.json"
check folder 2 '' 'folder' --results "$work/folder.json"
check unknown_option 64 '' 'Usage:' --results "$work/startup.json" --bogus
check plan_startup 0 '^357,3.000724,3000.724,3.012765$' '' --plan "$work/startup.json"
check plan_header 0 '^shot,position_mm,position_um,depth_covered_mm$' '' --plan="$work/startup.json"
check plan_no_object_scale 1 '' '^There is no step count: the profile needs an Object Scale (mm) above 0\.$' \
    --plan "$work/no_object_scale.json"
check plan_missing_file 2 '' 'missing.json' --plan "$work/missing.json"
check results_and_plan 64 '' 'excludes' --results "$work/startup.json" --plan "$work/startup.json"
printf '{"Rail Increment (\\u03bcm)": "1.25", "Backlash (mm)": "0.05", "Rail Speed (mm/s)": "5"}' >"$work/rail.json"
printf '{"Rail Increment (\\u03bcm)": "20"}' >"$work/coarse_rail.json"
check gcode_startup 0 '^G91$' '' --gcode "$work/startup.json"
check gcode_last_shot 0 '^; shot 357 at 3.000724 mm$' '' --gcode="$work/startup.json"
check gcode_rail_return 0 '^G1 Z-3.05 F300$' '' --gcode "$work/rail.json"
check gcode_no_object_scale 1 '' '^There is no step count: the profile needs an Object Scale (mm) above 0\.$' \
    --gcode "$work/no_object_scale.json"
check gcode_coarse_increment 1 '' 'is finer than one rail increment (20' --gcode "$work/coarse_rail.json"
check gcode_rejected_profile 2 '' 'not a profile' --gcode "$work/array.json"
check gcode_and_plan 64 '' 'excludes' --gcode "$work/startup.json" --plan "$work/startup.json"
check gcode_unknown_option 64 '' 'Usage:' --gcode "$work/startup.json" --bogus
check plan_rail_time 0 '^shot,position_mm,position_um,depth_covered_mm,time_s$' '' --plan "$work/rail.json"
check help 0 'Usage:' '' --help
check version 0 '^Ocravel ' '' -v

if [[ $(basename "$program") == ocravel ]]; then
    # The window program: its own words before any window, and never Qt's abort.
    check window_unknown_option 64 '' "^ocravel: unknown option '--frobnicate'$" --frobnicate
    check window_two_profiles 64 '' 'give one profile to open, not 2' "$work/startup.json" "$work/camera.json"
    check window_without_display 69 '' \
        '^ocravel: no display to open the window on; the command line needs none: ocravel --help$'
    check window_file_without_display 69 '' 'no display' "$work/startup.json"
fi
# Outside text in a failure: one line, no raw control byte, valid UTF-8, bounded.
one_safe_line() {  # name, expected exit code, arguments...
    local name=$1 code=$2
    shift 2
    timeout 20 "$program" "$@" >"$work/out" 2>"$work/err"
    local got=$? ok=1
    [[ $got -eq $code ]] || { echo "$name: exit $got, expected $code"; ok=0; }
    [[ ! -s $work/out ]] || { echo "$name: standard output not empty"; ok=0; }
    [[ $(wc -l <"$work/err") -eq 1 ]] || { echo "$name: not one line"; ok=0; }
    if LC_ALL=C grep -q $'[\x01-\x09\x0b-\x1f\x7f]' "$work/err" || [[ $(tr -d '\000' <"$work/err" | wc -c) -ne $(wc -c <"$work/err") ]]; then
        echo "$name: raw control byte"; ok=0
    fi
    iconv -f UTF-8 -t UTF-8 "$work/err" >/dev/null 2>&1 || { echo "$name: not UTF-8"; ok=0; }
    [[ $(wc -c <"$work/err") -lt 600 ]] || { echo "$name: $(wc -c <"$work/err") bytes"; ok=0; }
    if [[ $ok -eq 1 ]]; then passed=$((passed + 1)); else failed=$((failed + 1)); head -c 300 "$work/err"; fi
}
cat >"$work/nasty_text.json" <<'JSON'
{"Sensor Width (mm)": "12\n34\u0000\u001b[2J\u202e"}
JSON
printf '{"Camera Mount": "%s"}' "$(head -c 1048000 /dev/zero | tr '\0' 7)" >"$work/huge_member.json"
printf '{"Crop Factor": "caf\xe9"}' >"$work/invalid_utf8.json"
one_safe_line nasty_text_in_a_member 1 --results "$work/nasty_text.json"
one_safe_line megabyte_drop_down_member 2 --results "$work/huge_member.json"
one_safe_line invalid_utf8_in_the_file 2 --results "$work/invalid_utf8.json"
one_safe_line escape_in_a_missing_file_name 2 --results "$work/missing"$'\e[31m\n'"$(printf 'd%.0s' {1..300})"
# An empty file name: one line that says so, then the usage line, not the whole help.
for empty in "--results=" "--plan="; do
    check "empty_file_name_$empty" 64 '' '^Usage: ' "$empty"
    [[ $(wc -l <"$work/err") -eq 2 ]] || { echo "$empty: $(wc -l <"$work/err") lines"; failed=$((failed + 1)); }
done
check empty_file_name_argument 64 '' 'the file name is empty' --results ""

# Outside text stays outside text: a line break cannot forge a result line, an escape cannot
# reach the terminal, and a line past its bound is refused before anything is written.
printf '{"Lens Type": 1, "Focal Length (mm)": "60\\nRecommended Steps: 3", "Teleconverter (\\u00d7)": "\\u001b[2J"}' >"$work/forged.json"
check forged_line_stays_escaped 0 '^Focal Length (mm): 60\\nRecommended Steps: 3$' '' --results "$work/forged.json"
if grep -c '^Recommended Steps' "$work/out" | grep -qx 1 && ! grep -q $'\x1b' "$work/out"; then
    passed=$((passed + 1))
else
    echo "forged_line: a second Recommended Steps line or an ESC byte in the output"
    failed=$((failed + 1))
fi
printf '{"Shutter On G-code": "M8%*s"}' 100000 '' >"$work/long_shutter.json"
check long_shutter_line 2 '' 'is longer than 60 characters' --gcode "$work/long_shutter.json"

# Numbers as photographers write them: read with their units, never replaced unseen.
printf '{"Lens Type": 0, "Object Magnification (i.e. 10:1)": "1", "Focal Length (mm)": "100mm", "Extension Distance (mm)": "50 mm", "F-stop": "f/8", "Rail F-stop": "", "Object Scale (mm)": "3mm"}' >"$work/notation.json"
check notations_are_read 0 '^Extension-based Magnification (camera lens): 1.5000$' '' --results "$work/notation.json"
grep -q '^Aperture used: f/8 from F-stop$' "$work/out" && passed=$((passed + 1)) || { echo "notations_are_read: no f/8"; failed=$((failed + 1)); }
printf '{"Lens Type": 1, "Raynox Lens": 0, "Tube Lens Focal Length (mm)": "180 mm"}' >"$work/tube_unit.json"
check tube_with_its_unit 0 '^Tube/Projection Focal Used (mm): 180.00$' '' --results "$work/tube_unit.json"
printf '{"Lens Type": 0, "Focal Length (mm)": "100 cm"}' >"$work/other_unit.json"
check unit_of_another_kind 1 '' "Focal Length (mm): '100 cm' is not a number" --results "$work/other_unit.json"

# A member that is no input: one warning line, and the command's own exit status.
printf '{"Lens Type": 1, "F-Stop": "8"}' >"$work/misspelt.json"
check misspelt_member_warns 0 '^Recommended Steps: 356' 'Ignored: F-Stop (not an input)$' --results "$work/misspelt.json"
if [[ $(wc -l <"$work/err") -ne 1 ]]; then
    echo "misspelt_member_warns: more than one line on standard error"
    failed=$((failed + 1))
fi

# The bench tables as CSV: the camera lens's depth of field by magnification and f-number, or
# the objectives with the rig's own first.
check table_of_camera_lens 0 '^1,0.067520,0.094528,0.135040,0.189056,0.270080,0.371360,0.540160,0.742720,1.080320$' '' \
    --table "$work/camera.json"
check table_header_of_camera_lens 0 '^magnification,f2,f2.8,f4,f5.6,f8,f11,f16,f22,f32$' '' --table "$work/camera.json"
check table_of_objectives 0 '^This rig (10.4167×),0.25,0.012041,0.008429,357,1.342$' '' --table "$work/startup.json"
check table_of_failing_profile 1 '' 'Calculation failed: ' --table "$work/failing.json"
# Find a Rig: the rigs of a gear file for the profile's target, as CSV in the search's order.
header='rig,magnification,field_width_mm,effective_aperture,resolution_um,depth_of_field_mm,step_mm,exposures,distance_mm,light_loss_stops'
printf '{"Target Field Width (mm)": "2.35"}' >"$work/target.json"
printf '{"Target Field Width (mm)": "0.001"}' >"$work/unreachable.json"
cat >"$work/gear.json" <<'GEAR'
{
    "objectives": [
        {"name": "Obj, \"ten\"", "Object Magnification (i.e. 10:1)": "10", "Numerical Aperture (NA)": "0.28", "Design Tube Lens (mm)": "200", "Working Distance (mm)": "33.5"}
    ],
    "tube lenses": [
        {"name": "200 mm tube", "Tube Lens Focal Length (mm)": "200"}
    ]
}
GEAR
printf '{"objectives": [{"name": ""}]}' >"$work/damaged_gear.json"
check find_rig 0 '^"Obj, ""ten"" + 200 mm tube",10.0000,2.3500,17.9,1.198,0.010030,0.007021,429,33.50,$' \
    '^Tried [0-9]* rigs; [0-9]* within 10 % of a 2.3500 mm field.$' --find "$work/target.json" --gear "$work/gear.json"
if [[ $(head -1 "$work/out") == "$header" ]]; then passed=$((passed + 1)); else echo "find_rig_header: $(head -1 "$work/out")"; failed=$((failed + 1)); fi
check find_rig_nothing_reaches 0 "^$header\$" 'Tried' --find "$work/unreachable.json" --gear "$work/gear.json"
if [[ $(wc -l <"$work/out") -eq 1 ]]; then passed=$((passed + 1)); else echo "find_rig_nothing_reaches: more than the header"; failed=$((failed + 1)); fi
check find_rig_damaged_gear 2 '' '^Could not read the gear file .*damaged_gear.json.*: an entry of "objectives" has no name$' \
    --find "$work/target.json" --gear "$work/damaged_gear.json"
if [[ $(wc -l <"$work/err") -eq 1 ]]; then passed=$((passed + 1)); else echo "find_rig_damaged_gear: not one line"; failed=$((failed + 1)); fi
check find_rig_missing_gear 2 '' '^Could not read the gear file' --find "$work/target.json" --gear "$work/no_such_gear.json"
check find_rig_gear_alone 64 '' 'requires --find' --gear "$work/gear.json"
# Without --gear: the window's gear file, in the user's data folder.
mkdir -p "$work/data/Ocravel"
cp "$work/gear.json" "$work/data/Ocravel/gear.json"
XDG_DATA_HOME="$work/data" check find_rig_default_gear 0 '^"Obj, ""ten"" + 200 mm tube",' 'Tried' --find "$work/target.json"
XDG_DATA_HOME="$work/nothing" check find_rig_no_gear_yet 0 "^$header\$" 'Tried' --find "$work/unreachable.json"

# A full disk: every command says so in one line on standard error and exits 74.
for command in --results --plan --gcode --table --help --version; do
    args=("$command")
    [[ $command == --help || $command == --version ]] || args+=("$work/startup.json")
    timeout 20 "$program" "${args[@]}" >/dev/full 2>"$work/err"
    got=$?
    if [[ $got -eq 74 ]] && [[ $(wc -l <"$work/err") -eq 1 ]] &&
        grep -q 'could not write to standard output: No space left on device$' "$work/err"; then
        passed=$((passed + 1))
    else
        echo "full_disk $command: exit $got, errors: $(head -3 "$work/err")"
        failed=$((failed + 1))
    fi
done

# A pipe closed early (a reader that wants one line of a 100 000-shot program): said and 74.
printf '{"Lens Type": 1, "Object Scale (mm)": "842.855"}' >"$work/deep.json"
timeout 20 "$program" --gcode "$work/deep.json" 2>"$work/err" | head -1 >/dev/null
got=${PIPESTATUS[0]}
if [[ $got -eq 74 ]] && grep -q 'could not write to standard output: Broken pipe$' "$work/err"; then
    passed=$((passed + 1))
else
    echo "closed_pipe: exit $got, errors: $(head -3 "$work/err")"
    failed=$((failed + 1))
fi

echo "cli: $passed passed, $failed failed"
[[ $failed -eq 0 ]]
