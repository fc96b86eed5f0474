#pragma once
// The calculation behind "Calculate": magnification of the rig, field of view, sensor
// diagonal, object-side pixel, depth of field and the stacking plan. Plain values in,
// the results (in numbers) or the first failure out.

#include <optional>
#include <variant>

#include "calc/depth_of_field.h"
#include "calc/magnification.h"
#include "calc/results.h"

namespace ocravel {

// The calculation: the steps below in order, reporting the first failure in the order they
// meet it (the strict reads, the depth-of-field divisor, the overlap read, the step count,
// the diagonal). A row that is not a finite number fails at the step that computes it. The
// advice and the rail's reach are checked above it (calc/calculation.h).
CalcOutcome compute(const CalcInputs& in);

// --- Steps ---------------------------------------------------------------------------
// The overlap percentage as a fraction, clamped to 0 .. 0.95.
double overlap_fraction(double overlap_pct);

struct StackingPlan {
    std::optional<double> step_mm;
    std::optional<double> step_um;
    std::optional<double> rec_steps;
};
std::variant<StackingPlan, CalcFailure> stacking_plan_step(std::optional<double> dof_mm,
                                                           double overlap,
                                                           std::optional<double> obj_scale_mm);

// With a rail increment, the step rounded down to whole increments and the step count for
// the object scale; a failure when one increment is deeper than the step.
std::variant<std::optional<RoundedRail>, CalcFailure> rail_rounding_step(
    std::optional<double> step_mm, std::optional<double> obj_scale_mm,
    std::optional<double> increment_um);

// A stack whose return move (the last shot's distance from the first, and the backlash) is
// longer than the rail's travel (10 m).
std::optional<CalcFailure> rail_travel_failure(const CalcResults& r);

// The diagonal in mm; a failure when a finite side's square overflows.
std::variant<double, CalcFailure> diagonal_step(double sensor_w_mm, double sensor_h_mm);

// The rail's reach, once a rail is described: a step longer than its travel, or a stack whose
// return move is.
std::optional<CalcFailure> rail_reach_failure(const CalcResults& r);

}  // namespace ocravel
