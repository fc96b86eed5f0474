#include "calc/rail_advice.h"

#include <cmath>
#include <string_view>

#include "fields/field_text.h"

#include "fields/plain_text.h"

namespace ocravel {
namespace {

std::string rail_step_text(double increments, double increment_um, double step_um,
                           double overlap_pct) {
    return "Rail step: " + format_whole(increments) + " \u00d7 " +
           format_shortest_plain(increment_um) + " \u03bcm = " + format_fixed(step_um, 2) +
           " \u03bcm, overlap " + format_fixed(overlap_pct, 1) + " %";
}

std::string counts_text(double steps) {
    return ", " + format_whole(steps) + " steps, " + format_whole(steps + 1.0) + " exposures";
}

constexpr std::string_view NO_TRAVEL = "; travel not counted: no Rail Speed";

std::string stack_time_text(double seconds, double exposures, double each_s, bool travel) {
    return "Stack time: " + duration_text(seconds) + " (" + format_whole(exposures) +
           " exposures, " + seconds_text(each_s) + " s each" +
           (travel ? std::string() : std::string(NO_TRAVEL)) + ")";
}

}  // namespace

std::optional<Rail> results_rail(const CalcResults& r) {
    return planned_rail(result_rows(r), r.rail);
}

std::optional<std::string> rail_step_line(const CalcResults& r) {
    if (!r.rail.rig.increment_um) {
        return std::nullopt;
    }
    if (!r.rail.rounded || !r.dof_mm) {
        return "Rail step: needs a depth of field; the Rail Increment (\u03bcm) is not used.";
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
        return "Stack time: needs a depth of field and an Object Scale (mm) above 0.";
    }
    return stack_time_text(stack_seconds(*rail, rig, *backlash), static_cast<double>(rail->shots()),
                           shot_cycle_s(rig), rig.speed_mm_s.has_value());
}

std::string fullest_rail_step_line() {
    // An increment count of five digits is a step of 12 mm at 0.125 μm: beyond any stack.
    return rail_step_text(88888.0, 8.8888, 8888.88, 88.8) + counts_text(8888888.0);
}

std::string fullest_stack_time_line() {
    return stack_time_text(888.0 * 3600.0 + 3599.0, 8888888.0, 88.888, false);
}

}  // namespace ocravel
