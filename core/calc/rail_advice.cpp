#include "calc/rail_advice.h"

#include <cmath>
#include <string_view>

#include "fields/field_text.h"

#include "fields/plain_text.h"
#include "plan/step_plan.h"

namespace ocravel {
namespace {

std::string rail_step_text(double increments, double increment_um, double step_um,
                           double overlap_pct) {
    return say("Rail step: %1 \u00d7 %2 \u03bcm = %3 \u03bcm, overlap %4 %",
               {format_whole(increments), format_shortest_plain(increment_um),
                format_fixed(step_um, 2), format_fixed(overlap_pct, 1)});
}

std::string counts_text(double steps) {
    return say(", %1 steps, %2 exposures", {format_whole(steps), format_whole(steps + 1.0)});
}

std::string stack_time_text(double seconds, double exposures, double each_s, bool travel) {
    return say("Stack time: %1 (%2 exposures, %3 s each%4)",
               {duration_text(seconds), format_whole(exposures), seconds_text(each_s),
                travel ? std::string() : say("; travel not counted: no Rail Speed")});
}

std::string grid_text(double columns, double rows, double field_w_mm, double field_h_mm,
                      double overlap_pct) {
    return say("Grid: %1 \u00d7 %2 tiles of %3 \u00d7 %4 mm (%5 % overlap)",
               {format_whole(columns), format_whole(rows), format_fixed(field_w_mm, 4),
                format_fixed(field_h_mm, 4), format_shortest_plain(overlap_pct)});
}

std::string grid_counts_text(double tiles, double shots, std::optional<double> seconds,
                             bool beyond_plan) {
    std::string text = say(", %1 stacks of %2 exposures, %3 exposures in all",
                           {format_whole(tiles), format_whole(shots), format_whole(tiles * shots)});
    if (beyond_plan) {
        text += say(" (more than a step plan's %1)",
                    {format_whole(static_cast<double>(MAX_PLAN_SHOTS))});
    }
    if (seconds) {
        text += say(", total time %1", {duration_text(*seconds)});
    }
    return text;
}

std::string tile_overlap_text(double overlap_pct, bool low) {
    return low ? say("Tile overlap %1 % is below %2 %: stitchers need enough common detail "
                     "between neighbouring tiles.",
                     {format_shortest_plain(overlap_pct),
                      format_shortest_plain(TILE_OVERLAP_SANE_MIN_PCT)})
               : say("Tile overlap %1 % is above %2 %: the tiles repeat most of each other, "
                     "which wastes shots.",
                     {format_shortest_plain(overlap_pct),
                      format_shortest_plain(TILE_OVERLAP_SANE_MAX_PCT)});
}

}  // namespace

std::optional<std::string> grid_line(const CalcResults& r) {
    const auto& grid = r.rail.grid;
    if (!grid) {
        return std::nullopt;
    }
    std::string line =
        grid_text(static_cast<double>(grid->columns), static_cast<double>(grid->rows),
                  static_cast<double>(grid->field_w_nm) / 1e6,
                  static_cast<double>(grid->field_h_nm) / 1e6, grid->overlap_pct);
    const auto rail = results_rail(r);
    const auto backlash = backlash_nm(r.rail.rig);
    if (!r.rec_steps || !rail || !backlash) {
        return line + say("; the stacks need a depth of field and an Object Scale (mm) above 0.");
    }
    const auto tiles = static_cast<double>(grid->tiles());
    const auto shots = static_cast<double>(rail->shots());
    std::optional<double> seconds;
    if (is_timed(r.rail.rig)) {
        seconds = grid_seconds(*rail, r.rail, *backlash);
    }
    return line + grid_counts_text(tiles, shots, seconds,
                                   tiles * shots > static_cast<double>(MAX_PLAN_SHOTS));
}

std::optional<std::string> tile_overlap_line(const CalcResults& r) {
    if (!r.rail.grid) {
        return std::nullopt;
    }
    const double pct = r.rail.grid->overlap_pct;
    if (pct < TILE_OVERLAP_SANE_MIN_PCT || pct > TILE_OVERLAP_SANE_MAX_PCT) {
        return tile_overlap_text(pct, pct < TILE_OVERLAP_SANE_MIN_PCT);
    }
    return std::nullopt;
}

std::optional<Rail> results_rail(const CalcResults& r) {
    return planned_rail(stack_figures(r), r.rail);
}

std::optional<std::string> rail_step_line(const CalcResults& r) {
    if (!r.rail.rig.increment_um) {
        return std::nullopt;
    }
    if (!r.rail.rounded || !r.dof_mm) {
        return say("Rail step: needs a depth of field; the Rail Increment (\u03bcm) is not used.");
    }
    const RailStep& step = r.rail.rounded->step;
    const double step_um = static_cast<double>(step.step_pm()) / 1e6;
    // The overlap the rounded step leaves of each shot's depth of field.
    const double overlap = 100.0 * (1.0 - step_um / (*r.dof_mm * 1000.0));
    std::string line =
        rail_step_text(static_cast<double>(step.increments),
                       static_cast<double>(step.increment_pm) / 1e6, step_um, overlap);
    if (r.rec_steps) {
        line += counts_text(r.rail.rounded->steps);
    }
    return line;
}

std::optional<std::string> stack_time_line(const CalcResults& r) {
    const RailRig& rig = r.rail.rig;
    if (!is_timed(rig)) {
        return std::nullopt;
    }
    const auto rail = results_rail(r);
    const auto backlash = backlash_nm(rig);
    if (!r.rec_steps || !rail || !backlash) {
        return say("Stack time: needs a depth of field and an Object Scale (mm) above 0.");
    }
    return stack_time_text(stack_seconds(*rail, rig, *backlash), static_cast<double>(rail->shots()),
                           shot_cycle_s(rig), rig.speed_mm_s.has_value());
}

std::string fullest_rail_step_line() {
    // An increment count of five digits is a step of 12 mm at 0.125 μm: beyond any stack.
    return rail_step_text(88888.0, 8.8888, 8888.88, 88.8) + counts_text(8888888.0);
}

std::string fullest_grid_line() {
    return grid_text(88888.0, 88888.0, 8888.8888, 8888.8888, 88.8888) +
           grid_counts_text(88888.0, 8888888.0, 888.0 * 3600.0 + 3599.0, true);
}

std::string fullest_tile_overlap_line() {
    return tile_overlap_text(8.8888, true);
}

std::string fullest_stack_time_line() {
    return stack_time_text(888.0 * 3600.0 + 3599.0, 8888888.0, 88.888, false);
}

}  // namespace ocravel
