/*
 * Runs the calculation behind the result rows as one pass over plain inputs. compute takes the
 * read failures first, then the magnification, field of view, depth of field, stacking plan, rail
 * rounding, tile grid and diagonal in that order, and stops at the first failure. Each row is
 * checked with unless_finite against the inputs it comes from, so a failure can name its cause.
 * The step helpers return a value or a CalcFailure, and compute unwraps them. rail_reach_failure
 * and rail_travel_failure run afterwards on the finished CalcResults, and only when a rail is
 * described.
 */
#include "calc/stacking.h"

#include <algorithm>
#include <cmath>

#include "calc/finite_results.h"
#include "fields/field_tables.h"
#include "fields/field_text.h"

namespace ocravel {
namespace {

// An empty value, zero, a negative value and NaN are all false here, because a comparison with NaN
// is false.
bool positive(std::optional<double> v) {
    return v && *v > 0.0;
}

}  // namespace

// Percent to fraction, clamped: 80 gives 0.8, 120 gives 0.95 and -10 gives 0. The 0.95 cap keeps
// the step above zero for any positive depth.
double overlap_fraction(double overlap_pct) {
    return std::max(0.0, std::min(0.95, overlap_pct / 100.0));
}

// Without a positive depth of field, the plan comes back with all three values empty. Otherwise
// step = dof × (1 − overlap). For example, dof 0.2 mm with overlap 0.5 gives a step of 0.1 mm (100
// µm), and an object scale of 5 mm gives ⌈5 / 0.1⌉ = 50 steps. A scale of 5.05 mm rounds up to 51
// steps.
std::variant<StackingPlan, CalcFailure> stacking_plan_step(std::optional<double> dof_mm,
                                                           double overlap,
                                                           std::optional<double> obj_scale_mm) {
    StackingPlan plan;
    if (!positive(dof_mm)) {
        return plan;
    }
    plan.step_mm = *dof_mm * (1.0 - overlap);
    plan.step_um = *plan.step_mm * 1000.0;
    // Without a positive object scale, rec_steps stays empty while the step is still reported.
    if (positive(obj_scale_mm) && *plan.step_mm > 0.0) {
        const double quotient = *obj_scale_mm / *plan.step_mm;
        // A huge scale over a tiny step can overflow to infinity, and std::ceil cannot turn that
        // into a count. So it fails here instead of storing an infinite step count.
        if (!std::isfinite(quotient)) {
            return CalcFailure{FailureKind::StepCount,
                               say("the number of steps is too large to count (object scale / "
                                   "step size is %1)",
                                   {format_fixed(quotient, 0)})};
        }
        plan.rec_steps = std::ceil(quotient);
    }
    return plan;
}

namespace {

// Both the one-shot rounding check and the later travel check report this same failure text.
CalcFailure stack_too_long_failure() {
    return CalcFailure{
        FailureKind::StepCount,
        say("%1: the stack would run the rail further than its %2 m",
            {say(label::OBJECT_SCALE), format_shortest_plain(RAIL_TRAVEL_MAX_MM / 1000.0)})};
}

}  // namespace

// With no rail increment or no step, the result is an empty optional and not a failure. The rail
// then simply has no rounded plan.
std::variant<std::optional<RoundedRail>, CalcFailure> rail_rounding_step(
    std::optional<double> step_mm, std::optional<double> obj_scale_mm,
    std::optional<double> increment_um) {
    if (!increment_um || !step_mm) {
        return std::optional<RoundedRail>();
    }
    // round_to_increments gives either a RailStep or a RoundingProblem. The two problems get
    // different texts, and both show the step in µm to two decimals.
    const auto rounded = round_to_increments(*step_mm, *increment_um);
    if (const auto* problem = std::get_if<RoundingProblem>(&rounded)) {
        const std::string step = format_fixed(*step_mm * 1000.0, 2);
        const std::string increment = format_shortest_plain(*increment_um);
        return CalcFailure{
            FailureKind::RailIncrement,
            *problem == RoundingProblem::FinerThanIncrement
                ? say("The step (%1 \u03bcm) is finer than one rail increment (%2 \u03bcm)",
                      {step, increment})
                : say("The step (%1 \u03bcm) cannot be counted in rail increments of %2 \u03bcm",
                      {step, increment})};
    }
    // The count starts at zero and stays zero when there is no object scale.
    RoundedRail rail{std::get<RailStep>(rounded), 0.0};
    if (obj_scale_mm) {
        // An empty count with a scale of zero or less gives 0 steps. An empty count with a
        // positive scale means the stack cannot be counted, so it fails.
        const auto count = rail_step_count(*obj_scale_mm, rail.step);
        // A scale too deep to count is no one-shot plan.
        if (!count && *obj_scale_mm > 0.0) {
            return stack_too_long_failure();
        }
        rail.steps = count.value_or(0.0);
    }
    return std::optional(rail);
}

// Checks the unrounded plan (rec_steps × step_mm) and, when present, the rounded rail plan. The
// rounded step is held in picometres, so dividing by 1e9 gives mm. For example, 50 steps of 0.1 mm
// span 5 mm, and 0.5 mm of backlash makes the return move 5.5 mm.
std::optional<CalcFailure> rail_travel_failure(const CalcResults& r) {
    // The longest move is the return: over the whole stack and the backlash at once.
    const double backlash_mm = r.rail.rig.backlash_mm.value_or(0.0);
    const auto beyond = [&](double span_mm) {
        // Written as a negated <= so that a NaN span counts as beyond the travel.
        return !(span_mm + backlash_mm <= RAIL_TRAVEL_MAX_MM);
    };
    if (r.rec_steps && r.step_mm && beyond(*r.rec_steps * *r.step_mm)) {
        return stack_too_long_failure();
    }
    if (r.rail.rounded &&
        beyond(r.rail.rounded->steps * static_cast<double>(r.rail.rounded->step.step_pm()) / 1e9)) {
        return stack_too_long_failure();
    }
    return std::nullopt;
}

// Only a finite side whose square overflows fails here, with that side named; for example, a 1e200
// mm width. An infinite side passes through to sqrt and is caught by the DIAG rows in compute. For
// example, 36 × 24 mm gives √1872 ≈ 43.27 mm.
std::variant<double, CalcFailure> diagonal_step(double sensor_w_mm, double sensor_h_mm) {
    const std::pair<std::string_view, double> sides[] = {{label::SENSOR_W, sensor_w_mm},
                                                         {label::SENSOR_H, sensor_h_mm}};
    for (const auto& [name, side] : sides) {
        if (std::isfinite(side) && !std::isfinite(side * side)) {
            return CalcFailure{FailureKind::SensorDiagonal,
                               say("the sensor diagonal is too large to compute (%1 is %2)",
                                   {say(name), format_shortest(side)})};
        }
    }
    return std::sqrt(sensor_w_mm * sensor_w_mm + sensor_h_mm * sensor_h_mm);
}

CalcOutcome compute(const CalcInputs& in) {
    // Returns the first read failure on the chosen side: false gives any field other than Overlap,
    // and true gives Overlap. Overlap failures are held back until after the depth of field, so
    // they rank below the earlier steps.
    const auto failure_of = [&](bool overlap) -> const CalcFailure* {
        for (const ReadFailure& read : in.failures) {
            if ((read.field == Field::Overlap) == overlap) {
                return &read.failure;
            }
        }
        return nullptr;
    };
    if (const CalcFailure* failure = failure_of(false)) {
        return *failure;
    }
    // The one row that is an input as read.
    if (auto failure = unless_finite(result::WORKING_DISTANCE, in.working_distance_mm,
                                     {{Field::WorkingDistance, 0.0}})) {
        return *failure;
    }

    CalcResults r;
    r.camera_lens = is_camera_lens(in.lens_type);
    r.wavelength_mm = in.wavelength_mm;
    r.wavelength_given = in.wavelength_given;
    r.sensor_colour = in.sensor_colour;
    r.m_stated = in.m_stated;
    r.ext_mm = in.ext_mm;
    r.closeup_spacing_mm = in.closeup_spacing_mm;
    r.lens_max_m = in.lens_max_m;
    r.target_field_mm = in.target_field_mm;
    r.fstop_used = fstop_used(in);
    // A positive rail f-stop makes the depth's driver name the rail's f-stop field, not the lens
    // f-stop field.
    r.fstop_field = positive(in.rail_fstop) ? Field::RailFStop : Field::FStop;
    r.na = in.na;
    r.px_um = in.px_um;

    Magnification m = magnification_step(in);
    {
        // What the magnification comes from, in either rig.
        const double tube = m.tube_eff_mm.value_or(1.0);
        const std::initializer_list<Driver> extension{{Field::Magnification, in.m_stated},
                                                      {Field::Extension, in.ext_mm},
                                                      {Field::Focal, in.focal_mm.value_or(1.0)}};
        const std::initializer_list<Driver> camera{{Field::Magnification, in.m_stated},
                                                   {Field::Extension, in.ext_mm},
                                                   {Field::Focal, in.focal_mm.value_or(1.0)},
                                                   {Field::CloseUp, in.closeup_dpt},
                                                   {Field::CloseUpSpacing, in.closeup_spacing_mm},
                                                   {Field::Teleconverter, in.teleconverter}};
        const std::initializer_list<Driver> objective{{Field::Magnification, in.m_stated},
                                                      {Field::Tube, tube},
                                                      {Field::DesignTube, in.design_tube_mm}};
        const std::initializer_list<Driver> finite{
            {Field::Magnification, in.m_stated},
            {Field::Extension, in.ext_mm},
            {Field::ImageDistance, in.image_distance_mm},
            {Field::ParfocalDistance, in.parfocal_mm},
            {Field::MountRegister, m.finite ? m.finite->register_mm : 0.0}};
        // Each rig names different inputs as the drivers of the physical magnification: camera
        // lens first, then a finite objective, otherwise an infinity objective.
        const auto rig = r.camera_lens ? camera : m.finite ? finite : objective;
        // All five checks are evaluated up front. The first non-empty one in list order is the one
        // reported.
        for (auto failure : {
                 unless_finite(result::EXTENSION_MAG, m.m_ext, extension),
                 unless_finite(result::PHYSICAL_MAG, m.m_phys, rig),
                 unless_finite(result::TUBE_USED, m.tube_eff_mm, {{Field::Tube, tube}}),
                 unless_finite(result::TUBE_CLOSEUP_EXTENSION, m.tube_closeup_req_mm,
                               {{Field::MountRegister, m.register_mm}}),
                 unless_finite(
                     result::TUBE_CLOSEUP_DELTA, m.tube_closeup_delta_mm,
                     {{Field::Extension, in.ext_mm}, {Field::MountRegister, m.register_mm}}),
             }) {
            if (failure) {
                return *failure;
            }
        }
        // Only a finite magnification can say how much bellows is missing.
        if (auto failure = finite_magnification_failure(m)) {
            return std::move(*failure);
        }
    }
    r.m_phys = m.m_phys;
    r.finite = m.finite;
    r.immersion_n = in.immersion_n;
    r.m_ext = m.m_ext;
    r.tube_eff_mm = m.tube_eff_mm;
    r.tube_closeup_req_mm = m.tube_closeup_req_mm;
    r.tube_closeup_delta_mm = m.tube_closeup_delta_mm;
    r.design_tube_mm = in.design_tube_mm;
    r.field_number_mm = in.field_number_mm;
    r.sensor_w_mm = in.sensor_w_mm;
    r.sensor_h_mm = in.sensor_h_mm;
    // For example, a physical 2× with a crop of 1.5 gives an equivalent 3×.
    r.m_equiv = r.m_phys * in.crop;
    // Past the magnification step its value stands for the input it chiefly comes from.
    const Driver magnification{Field::Magnification, r.m_phys};
    if (auto failure = unless_finite(result::EFFECTIVE_MAG, r.m_equiv,
                                     {magnification, {Field::Crop, in.crop}})) {
        return *failure;
    }

    const FieldOfView fov = field_of_view_step(r.m_phys, in.sensor_w_mm, in.sensor_h_mm, in.px_um);
    r.fov_w_mm = fov.fov_w_mm;
    r.fov_h_mm = fov.fov_h_mm;
    r.obj_pixel_um = fov.obj_pixel_um;
    {
        const Driver width{Field::SensorW, in.sensor_w_mm};
        const Driver height{Field::SensorH, in.sensor_h_mm};
        // The µm rows are checked separately, because multiplying a finite mm value by 1000 can
        // still overflow.
        for (auto failure : {
                 unless_finite(result::FOV_W_MM, r.fov_w_mm, {width, magnification}),
                 unless_finite(result::FOV_H_MM, r.fov_h_mm, {height, magnification}),
                 unless_finite(result::FOV_W_UM, r.fov_w_mm * 1000.0, {width, magnification}),
                 unless_finite(result::FOV_H_UM, r.fov_h_mm * 1000.0, {height, magnification}),
                 unless_finite(result::OBJECT_PIXEL, r.obj_pixel_um,
                               {{Field::Pixel, in.px_um}, magnification}),
             }) {
            if (failure) {
                return *failure;
            }
        }
    }
    // Circle of confusion = factor × pixel pitch in mm. For example, a factor of 2 on 4 µm pixels
    // gives 0.008 mm.
    r.c_mm = in.coc_factor * (in.px_um / 1000.0);

    // The camera lens gets its depth from camera_depth_step, which also returns the wave and
    // geometric parts used later for the other-model comparison.
    if (r.camera_lens) {
        r.focal_mm = in.focal_mm;
        r.m_lens = m.m_lens;
        r.closeup_dpt = in.closeup_dpt;
        r.teleconverter = in.teleconverter;
        r.pupil_magnification = in.pupil_magnification;
        r.reversed = in.orientation == LensOrientation::Reversed;
        r.bellows = m.bellows;
        r.dof_model = in.dof_model;
        auto depth = camera_depth_step({r.m_phys, r.fstop_used, r.teleconverter, r.bellows, r.c_mm,
                                        r.dof_model, r.wavelength_mm});
        if (auto* failure = std::get_if<CalcFailure>(&depth)) {
            return std::move(*failure);
        }
        const auto& parts = std::get<CameraDepth>(depth);
        r.dof_mm = parts.dof_mm;
        r.wave_part_mm = parts.wave_mm;
        r.geometric_part_mm = parts.geometric_mm;
    } else {
        auto dof = depth_of_field_step(r.camera_lens, r.m_phys, r.fstop_used, in.na, r.c_mm,
                                       r.immersion_n, r.wavelength_mm);
        if (auto* failure = std::get_if<CalcFailure>(&dof)) {
            return std::move(*failure);
        }
        r.dof_mm = std::get<std::optional<double>>(dof);
    }
    // Objectives blame the NA for the depth, with 1.0 standing in when no NA is given. Camera
    // lenses blame whichever f-stop field was used.
    const Driver aperture = r.camera_lens ? Driver{r.fstop_field, r.fstop_used}
                                          : Driver{Field::NA, in.na.value_or(1.0)};
    // These drivers are shared by the DOF and step rows and decide step_driver at the end.
    const std::initializer_list<Driver> depth{
        aperture, magnification, {Field::Coc, in.coc_factor}, {Field::Pixel, in.px_um}};
    if (auto failure = unless_finite(result::DOF, r.dof_mm, depth)) {
        return *failure;
    }

    if (const CalcFailure* failure = failure_of(true)) {
        return *failure;
    }
    r.obj_scale_mm = in.obj_scale_mm;
    if (auto failure =
            unless_finite(result::OBJECT_SCALE, r.obj_scale_mm, {{Field::ObjectScale, 0.0}})) {
        return *failure;
    }
    auto plan = stacking_plan_step(r.dof_mm, overlap_fraction(in.overlap_pct), r.obj_scale_mm);
    if (auto* failure = std::get_if<CalcFailure>(&plan)) {
        return std::move(*failure);
    }
    const auto& stack = std::get<StackingPlan>(plan);
    r.step_mm = stack.step_mm;
    r.step_um = stack.step_um;
    r.rec_steps = stack.rec_steps;
    // Rounded once, here: every later use takes these numbers.
    const auto as_shown = [](std::optional<double> mm, Result row) -> std::optional<std::int64_t> {
        return mm ? nanometres_as_shown(*mm, result_row(row).decimals) : std::nullopt;
    };
    r.dof_nm = as_shown(r.dof_mm, Result::DepthOfField);
    r.step_nm = as_shown(r.step_mm, Result::StepMm);
    r.object_nm = as_shown(r.obj_scale_mm, Result::ObjectScale);
    for (auto failure : {unless_finite(result::STEP_MM, r.step_mm, depth),
                         unless_finite(result::STEP_UM, r.step_um, depth)}) {
        if (failure) {
            return *failure;
        }
    }
    // What the other model would ask of the same stack, for the advice to compare.
    if (r.camera_lens && r.dof_model == DofModel::Geometric && r.wave_part_mm &&
        r.geometric_part_mm) {
        auto other = stacking_plan_step(*r.wave_part_mm + *r.geometric_part_mm,
                                        overlap_fraction(in.overlap_pct), r.obj_scale_mm);
        if (const auto* other_plan = std::get_if<StackingPlan>(&other)) {
            r.other_model_steps = other_plan->rec_steps;
        }
    }

    // The rig is stored first, because rail_travel_failure reads the backlash from it.
    r.rail.rig = in.rail;
    auto rounded = rail_rounding_step(r.step_mm, r.obj_scale_mm, in.rail.increment_um);
    if (auto* failure = std::get_if<CalcFailure>(&rounded)) {
        return std::move(*failure);
    }
    r.rail.rounded = std::get<std::optional<RoundedRail>>(rounded);
    const GridOutcome grid = tile_grid(in.rail.subject_w_mm, in.rail.subject_h_mm,
                                       in.rail.tile_overlap_pct, r.fov_w_mm, r.fov_h_mm);
    // The message names which side of the subject could not be tiled, using grid.side.
    if (grid.problem) {
        return CalcFailure{
            FailureKind::StepCount,
            *grid.problem == GridProblem::FieldTooSmall
                ? say("%1: the field of view, less the tile overlap, is too small to tile",
                      {say(field_of(grid.side).label)})
                : say("%1: more than 100 000 tiles along one side of the subject",
                      {say(field_of(grid.side).label)})};
    }
    r.rail.grid = grid.grid;

    auto diagonal = diagonal_step(in.sensor_w_mm, in.sensor_h_mm);
    if (auto* failure = std::get_if<CalcFailure>(&diagonal)) {
        return std::move(*failure);
    }
    r.diag_mm = std::get<double>(diagonal);
    r.diag_um = r.diag_mm * 1000.0;
    {
        const std::initializer_list<Driver> sides{{Field::SensorW, in.sensor_w_mm},
                                                  {Field::SensorH, in.sensor_h_mm}};
        for (auto failure : {unless_finite(result::DIAG_MM, r.diag_mm, sides),
                             unless_finite(result::DIAG_UM, r.diag_um, sides)}) {
            if (failure) {
                return *failure;
            }
        }
    }

    r.res_w = in.res_w;
    r.res_h = in.res_h;
    r.working_distance_mm = in.working_distance_mm;
    // Picks, from the depth drivers, the input the step mainly follows from. rail_reach_failure
    // uses it to name that input.
    r.step_driver = driving_input(depth);
    return r;
}

std::optional<CalcFailure> rail_reach_failure(const CalcResults& r) {
    // Without a rail described the rows stand alone, and the plan says what it cannot.
    const RailRig& rig = r.rail.rig;
    // A rail counts as described when it has an increment, a backlash or is timed. Without one, no
    // reach check runs.
    if (!(rig.increment_um || rig.backlash_mm || is_timed(rig))) {
        return std::nullopt;
    }
    // The negated <= also treats a NaN step as too long.
    if (r.step_mm && !(*r.step_mm <= RAIL_TRAVEL_MAX_MM)) {
        return CalcFailure{
            FailureKind::StepCount,
            say("%1 is longer than the rail's %2 m (it follows from %3)",
                {say(result::STEP_MM), format_shortest_plain(RAIL_TRAVEL_MAX_MM / 1000.0),
                 say(field_of(r.step_driver).label)})};
    }
    return rail_travel_failure(r);
}

}  // namespace ocravel
