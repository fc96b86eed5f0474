/*
 * Turns calculation results into the to-scale stack picture. It first needs a depth-of-field step
 * and an object size above zero. It then places the stack on the rail through planned_rail and
 * lists each shot's slice, measured from the first shot's position. Above STACK_DRAWN_IN_FULL
 * shots, only STACK_ENDS_DRAWN shots at each end are kept, and gap_before and left_out tell the
 * drawer where the gap lies and how many shots it hides.
 */
#include "chart/stack_chart.h"

#include <cmath>
#include <string_view>

#include "fields/field_tables.h"
#include "plan/rail_program.h"

#include "fields/plain_text.h"

namespace ocravel {

std::variant<StackChart, ChartGap> stack_chart(const CalcResults& r) {
    // The figures the plan takes, so that the stack and the step plan agree to the nanometre.
    const auto& object_nm = r.object_nm;
    // A missing step or a zero or negative object size gives a ChartGap, whose message goes
    // through say, instead of a chart.
    if (!r.rec_steps || !object_nm || *object_nm <= 0) {
        return ChartGap{say("The stack needs a depth of field and an Object Scale (mm) above 0.")};
    }
    const auto rail = planned_rail(stack_figures(r), r.rail);
    if (!rail) {
        return ChartGap{
            say("The stack cannot be drawn: its step is not a finite number or it is "
                "too long to place.")};
    }
    StackChart s;
    if (r.camera_lens) {
        s.depth_model = choices::DOF_MODEL[static_cast<std::size_t>(r.dof_model)];
    }
    s.object_nm = *object_nm;
    s.rail = *rail;
    // Drawn from the first shot down; a centred stack has the subject around its start.
    const std::int64_t first = shot_position_nm(*rail, 1);
    if (rail->first != 0) {
        // Slices start at 0 for the first shot, so the subject is shifted by that shot's position
        // and by half its own depth; with the first shot at 0 nm and an object of 4 000 000 nm,
        // the subject starts at -2 000 000 nm.
        s.subject_start_nm = -first - *object_nm / 2;
    }
    if (const auto& grid = r.rail.grid) {
        const auto nm = [](std::optional<double> mm, std::int64_t field) {
            // Millimetres to nanometres, rounded to the nearest: 1.5 mm gives 1 500 000 nm; a side
            // left empty falls back to the tile field's own side.
            return mm ? static_cast<std::int64_t>(std::llround(*mm * 1e6)) : field;
        };
        const auto axes = tile_axes(r.rail.rig.axis);
        s.grid = GridView{*grid, nm(r.rail.rig.subject_w_mm, grid->field_w_nm),
                          nm(r.rail.rig.subject_h_mm, grid->field_h_nm), std::string(axes[0]),
                          std::string(axes[1])};
    }
    const std::int64_t shots = rail->shots();
    const auto add = [&](std::int64_t shot) {
        const std::int64_t start = shot_position_nm(*rail, shot) - first;
        s.slices.push_back({shot, start, start + rail->dof_nm});
    };
    if (shots <= STACK_DRAWN_IN_FULL) {
        for (std::int64_t shot = 1; shot <= shots; ++shot) {
            add(shot);
        }
        return s;
    }
    for (std::int64_t shot = 1; shot <= STACK_ENDS_DRAWN; ++shot) {
        add(shot);
    }
    // Here gap_before is always STACK_ENDS_DRAWN; with 500 shots, shots 1 to 50 and 451 to 500 are
    // drawn and left_out is 400.
    s.gap_before = s.slices.size();
    s.left_out = shots - 2 * STACK_ENDS_DRAWN;
    for (std::int64_t shot = shots - STACK_ENDS_DRAWN + 1; shot <= shots; ++shot) {
        add(shot);
    }
    return s;
}

}  // namespace ocravel
