/* The floor of `--gcode`: a plain C loop writing, with printf, the same bytes the program
 * writes for bench/gcode_figures.sh's profile (100 000 shots of 8.429 um, timed, with a
 * backlash). The script checks that the two outputs are identical before timing them. */
#include <stdio.h>

int main(void) {
    const long long step_nm = 8429;
    const long long shots = 100000;
    printf("; Ocravel focus stack for GRBL, rail axis Z\n"
           "; rig: Microscope Objective (Infinity), physical magnification 10.4167, depth of "
           "field 0.012041 mm, object scale 842.8550 mm\n"
           "; step 0.008429 mm, 99999 steps, 100000 shots\n"
           "; backlash 0.2 mm: every shot is approached forwards\n"
           "; no exposure time: the shutter is held on for 0.2 s at each shot\n"
           "G21\nG91\nG1 Z-0.2 F120\nG1 Z0.2 F120\n");
    long long at = 0;
    for (long long shot = 1; shot <= shots; ++shot) {
        const long long position = (shot - 1) * step_nm;
        if (position != at) {
            printf("G1 Z0.%06lld F120\n", position - at);
        }
        at = position;
        printf("; shot %lld at %lld.%06lld mm\nG4 P0.5\nM8\nG4 P0.2\nM9\nG4 P0.25\n", shot,
               position / 1000000, position % 1000000);
    }
    printf("; back to the first shot\nG1 Z-%lld.%06lld F120\nG1 Z0.2 F120\nG90\n",
           (at + 200000) / 1000000, (at + 200000) % 1000000);
    return 0;
}
