#include "calc/advice.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "calc/advice_text.h"
#include "calc/aperture_optics.h"
#include "calc/finite_results.h"
#include "calc/hints.h"
#include "calc/rail_advice.h"
#include "fields/field_text.h"

namespace ocravel {

std::optional<double> advice_figure(StackingAdvice& a, double value, std::string_view figure,
                                    std::initializer_list<Driver> drivers) {
    if (auto failure = unless_finite(figure, value, drivers)) {
        if (!a.failure) {
            a.failure = std::move(failure);
        }
        return std::nullopt;
    }
    return value;
}

Limit blur_limit(double wave_mm, double geometric_mm) {
    if (geometric_mm > LIMIT_RATIO * wave_mm) {
        return Limit::Sensor;
    }
    if (geometric_mm < wave_mm / LIMIT_RATIO) {
        return Limit::Diffraction;
    }
    return Limit::Balanced;
}

namespace {

Driver aperture_of(const CalcResults& r) {
    return r.camera_lens ? Driver{r.fstop_field, r.fstop_used}
                         : Driver{Field::NA, r.na.value_or(1.0)};
}

Driver magnification_of(const CalcResults& r) {
    return {Field::Magnification, r.m_phys};
}

bool positive_finite(std::optional<double> v) {
    return v && std::isfinite(*v) && *v > 0.0;
}

}  // namespace

namespace {

bool magnified(const CalcResults& r) {
    return std::isfinite(r.m_phys) && r.m_phys > 0.0;
}

// The medium in front of the lens: an objective's immersion index, air for a camera lens.
double medium_index(const CalcResults& r) {
    return r.camera_lens ? 1.0 : r.immersion_n;
}

// Wave optics needs an object-side NA strictly between 0 and the medium's index.
bool wave_optics(const CalcResults& r, const StackingAdvice& a) {
    return a.na_object && *a.na_object > 0.0 && *a.na_object < medium_index(r);
}

std::optional<double> typed_wavelength_nm(const CalcResults& r) {
    return r.wavelength_given ? std::optional(r.wavelength_mm * 1e6) : std::nullopt;
}

}  // namespace

void advise_rig(const CalcResults& r, StackingAdvice& a) {
    if (!r.camera_lens) {
        return;
    }
    // The rig line writes the aperture as it was read: "f/-inf" is no aperture.
    if (!advice_figure(a, r.fstop_used, OC_TEXT("The aperture of the rig"), {aperture_of(r)})) {
        return;
    }
    RigParts rig{std::nullopt,    r.fstop_used, r.closeup_dpt,
                 r.teleconverter, r.reversed,   r.pupil_magnification};
    if (positive_finite(r.focal_mm)) {
        rig.focal_mm = r.focal_mm;
    }
    a.lines.push_back(rig_line(rig));
}

void advise_effective_aperture(const CalcResults& r, StackingAdvice& a) {
    if (!magnified(r)) {
        a.lines.push_back(say("Effective aperture: needs a magnification above 0."));
    } else if (r.camera_lens) {
        if (std::isfinite(r.fstop_used) && r.fstop_used > 0.0) {
            a.n_eff =
                advice_figure(a, rig_effective_aperture(r, r.fstop_used),
                              OC_TEXT("Effective aperture"), {aperture_of(r), magnification_of(r)});
        } else {
            a.lines.push_back(say("Effective aperture: needs an F-stop above 0."));
        }
    } else if (positive_finite(r.na)) {
        a.n_eff =
            advice_figure(a, objective_effective_aperture(*r.na, r.m_phys),
                          OC_TEXT("Effective aperture"), {aperture_of(r), magnification_of(r)});
    } else {
        a.lines.push_back(say("Effective aperture: needs a numerical aperture."));
    }
    if (a.n_eff) {
        a.lines.push_back(effective_aperture_line(*a.n_eff));
        a.airy_um = advice_figure(a, airy_disc_um(*a.n_eff, r.wavelength_mm),
                                  OC_TEXT("Airy disc at the sensor"),
                                  {aperture_of(r), magnification_of(r)});
    }
}

void advise_airy_disc(const CalcResults& r, StackingAdvice& a) {
    if (a.airy_um) {
        if (std::isfinite(r.px_um) && r.px_um > 0.0) {
            a.airy_px =
                advice_figure(a, *a.airy_um / r.px_um, OC_TEXT("Airy disc in pixels"),
                              {{Field::Pixel, r.px_um}, aperture_of(r), magnification_of(r)});
        }
        a.lines.push_back(airy_line(*a.airy_um, a.airy_px, typed_wavelength_nm(r)));
    } else if (a.n_eff) {
        a.lines.push_back(say("Airy disc: too large to compute."));
    }
}

void advise_depth_of_field(const CalcResults& r, StackingAdvice& a) {
    if (r.camera_lens && a.n_eff) {
        a.na_object =
            advice_figure(a, camera_object_na(*a.n_eff, r.m_phys), OC_TEXT("Object-side aperture"),
                          {aperture_of(r), magnification_of(r)});
    } else if (!r.camera_lens && magnified(r) && positive_finite(r.na)) {
        a.na_object = r.na;
    }
    if (wave_optics(r, a)) {
        a.wave_mm = advice_figure(a, wave_depth_mm(*a.na_object, medium_index(r), r.wavelength_mm),
                                  OC_TEXT("Wave-optics depth of field"),
                                  {aperture_of(r), magnification_of(r)});
        const double geometric =
            r.camera_lens ? r.geometric_part_mm.value_or(0.0)
                          : objective_geometric_depth_mm(r.c_mm, r.m_phys, *r.na, r.immersion_n);
        if (!r.camera_lens || r.geometric_part_mm) {
            a.geometric_mm =
                advice_figure(a, geometric, OC_TEXT("Geometric depth of field"),
                              {aperture_of(r), magnification_of(r), {Field::Pixel, r.px_um}});
        }
    }
    if (a.wave_mm && a.geometric_mm) {
        // A camera lens's row is the geometric part alone unless its model adds the wave part.
        a.lines.push_back(depth_parts_line(*a.wave_mm, *a.geometric_mm,
                                           r.camera_lens && r.dof_model == DofModel::Geometric,
                                           typed_wavelength_nm(r)));
        a.limit = blur_limit(*a.wave_mm, *a.geometric_mm);
        a.lines.push_back(verdict_text(*a.limit, r.camera_lens));
    } else if (a.na_object && !wave_optics(r, a)) {
        a.lines.push_back(say("Depth of field parts: not meaningful for an object-side NA of %1.",
                              {format_fixed(*a.na_object, 2)}));
    } else if (magnified(r)) {
        a.lines.push_back(say("Depth of field parts: need an aperture."));
    }
}

void advise_resolution(const CalcResults& r, StackingAdvice& a) {
    if (wave_optics(r, a)) {
        a.resolution_um = advice_figure(a, rayleigh_resolution_um(*a.na_object, r.wavelength_mm),
                                        OC_TEXT("Resolution on the object"),
                                        {aperture_of(r), magnification_of(r)});
        if (a.resolution_um && positive_finite(r.obj_pixel_um)) {
            a.resolution_px = advice_figure(a, *a.resolution_um / *r.obj_pixel_um,
                                            OC_TEXT("Resolution in object pixels"),
                                            {{Field::Pixel, r.px_um}, magnification_of(r)});
        }
    }
    std::optional<SamplingVerdict> verdict;
    if (a.resolution_px) {
        a.sampling = sampling_of(*a.resolution_px, r.sensor_colour == SensorColour::Bayer);
        verdict = SamplingVerdict{*a.sampling, r.sensor_colour};
    }
    if (a.resolution_um) {
        a.lines.push_back(
            resolution_line(*a.resolution_um, a.resolution_px, verdict, typed_wavelength_nm(r)));
    }
}

// Both ends of the depth are shot.
void advise_exposures(const CalcResults& r, StackingAdvice& a) {
    if (r.rec_steps && std::isfinite(*r.rec_steps)) {
        a.exposures = *r.rec_steps + 1.0;
        std::optional<double> other;
        if (r.other_model_steps && std::isfinite(*r.other_model_steps)) {
            other = *r.other_model_steps + 1.0;
        }
        std::optional<RailCount> rail;
        if (r.rail.rounded) {
            rail = RailCount{r.rail.rounded->steps + 1.0, r.rail.rounded->steps,
                             static_cast<double>(r.rail.rounded->step.step_pm()) / 1e6};
        }
        a.lines.push_back(exposures_line(*a.exposures, other, rail));
    } else {
        a.lines.push_back(say("Exposures: need a depth of field and an object scale."));
    }
}

void advise_rail(const CalcResults& r, StackingAdvice& a) {
    if (auto line = rail_step_line(r)) {
        a.lines.push_back(std::move(*line));
    }
    if (auto line = stack_time_line(r)) {
        a.lines.push_back(std::move(*line));
    }
    for (auto line : {grid_line(r), tile_overlap_line(r)}) {
        if (line) {
            a.lines.push_back(std::move(*line));
        }
    }
}

void advise_field_coverage(const CalcResults& r, StackingAdvice& a) {
    if (r.camera_lens || !positive_finite(r.field_number_mm)) {
        return;
    }
    // The field number holds where the stated magnification does; the image circle at the
    // sensor grows with the magnification the rig gives over that one.
    std::optional<double> image_circle;
    if (r.finite) {
        if (std::isfinite(r.finite->m_stated) && r.finite->m_stated > 0.0) {
            image_circle = advice_figure(a, *r.field_number_mm * r.m_phys / r.finite->m_stated,
                                         OC_TEXT("Image circle at the sensor"),
                                         {{Field::FieldNumber, *r.field_number_mm},
                                          magnification_of(r),
                                          {Field::Magnification, r.finite->m_stated}});
        }
    } else if (positive_finite(r.tube_eff_mm) && std::isfinite(r.design_tube_mm) &&
               r.design_tube_mm > 0.0) {
        image_circle = advice_figure(a, *r.field_number_mm * *r.tube_eff_mm / r.design_tube_mm,
                                     OC_TEXT("Image circle at the sensor"),
                                     {{Field::FieldNumber, *r.field_number_mm},
                                      {Field::Tube, *r.tube_eff_mm},
                                      {Field::DesignTube, r.design_tube_mm}});
    }
    const double diagonal = r.diag_mm;
    if (!image_circle || !(std::isfinite(diagonal) && diagonal > 0.0)) {
        return;
    }
    const double circle = *image_circle;
    a.image_circle_mm = circle;
    a.covers_sensor = circle >= diagonal;
    // The crop at the sensor's aspect ratio whose diagonal is the circle.
    const double scale = std::min(1.0, circle / diagonal);
    a.lines.push_back(
        coverage_line(circle, diagonal, r.sensor_w_mm * scale, r.sensor_h_mm * scale));
}

void advise_light_loss(const CalcResults& r, StackingAdvice& a) {
    if (!r.camera_lens || !a.n_eff || !(std::isfinite(r.fstop_used) && r.fstop_used > 0.0)) {
        return;
    }
    a.light_loss_stops =
        advice_figure(a, 2.0 * std::log2(*a.n_eff / r.fstop_used), OC_TEXT("Light loss"),
                      {aperture_of(r), magnification_of(r)});
    if (a.light_loss_stops) {
        a.lines.push_back(light_loss_line(*a.light_loss_stops, r.fstop_used, *a.n_eff));
    }
}

void advise_finite_objective(const CalcResults& r, StackingAdvice& a) {
    if (!r.finite) {
        return;
    }
    const FiniteRig& rig = *r.finite;
    const double percent = (rig.sensor_mm - rig.image_mm) / rig.image_mm * 100.0;
    // Huge distances can overflow the thin lens's products: its line says no "inf".
    const std::initializer_list<Driver> distances{{Field::ImageDistance, rig.image_mm},
                                                  {Field::ParfocalDistance, rig.object_to_image_mm},
                                                  {Field::Extension, rig.sensor_mm}};
    for (const double figure : {rig.focal_mm, rig.object_to_image_mm, rig.sensor_mm, percent,
                                rig.image_mm - rig.register_mm}) {
        if (!advice_figure(a, figure, OC_TEXT("The finite objective's thin-lens model"),
                           distances)) {
            return;
        }
    }
    a.lines.push_back(finite_line(rig.focal_mm, rig.object_to_image_mm, rig.sensor_mm, rig.image_mm,
                                  percent, rig.image_mm - rig.register_mm, rig.m_stated));
}

StackingAdvice advise(const CalcResults& r) {
    StackingAdvice a;
    advise_rig(r, a);
    advise_finite_objective(r, a);
    // A rail described is what the person came for: its lines (there are none without a rail
    // input) come first, where a laptop's screen shows them without scrolling.
    advise_rail(r, a);
    advise_target(r, a);
    advise_distances(r, a);
    advise_range(r, a);
    advise_working_distance(r, a);
    advise_effective_aperture(r, a);
    advise_light_loss(r, a);
    advise_airy_disc(r, a);
    advise_depth_of_field(r, a);
    advise_resolution(r, a);
    advise_field_coverage(r, a);
    advise_exposures(r, a);
    return a;
}

std::vector<std::string> fullest_advice_lines() {
    // Wide numbers in every place; of each line's wordings the longest.
    constexpr double wide = 88888.888888;
    const auto longest = [](std::initializer_list<std::string> texts) {
        std::string best;
        for (const auto& text : texts) {
            if (text.size() > best.size()) {
                best = text;
            }
        }
        return best;
    };
    std::vector<std::string> lines{
        // f-numbers as the light-loss line; a teleconverter and a pupil of two digits.
        rig_line({wide, 88.8, wide, 88.88, true, 88.88}),
        finite_line(wide, wide, wide, wide, -wide, -wide, -2.2250738585072014e-308),
        effective_aperture_line(wide),
        light_loss_line(wide, 88.8, wide),
        airy_line(wide, wide, 1100.0),
        depth_parts_line(wide, wide, false, 1100.0),
        longest({verdict_text(Limit::Sensor, false), verdict_text(Limit::Sensor, true),
                 verdict_text(Limit::Diffraction, false), verdict_text(Limit::Diffraction, true),
                 verdict_text(Limit::Balanced, false)}),
        resolution_line(wide, wide, SamplingVerdict{Sampling::Under, SensorColour::Monochrome},
                        1100.0),
        coverage_line(wide, wide + 1.0, wide, wide),
        exposures_line(88888888.0, 88888888.0, RailCount{88888888.0, 88888888.0, wide}),
        fullest_rail_step_line(),
        fullest_stack_time_line(),
        fullest_grid_line(),
        fullest_tile_overlap_line(),
    };
    for (auto& line : fullest_subject_lines()) {
        lines.push_back(std::move(line));
    }
    for (auto& hint : fullest_hint_lines()) {
        lines.push_back(std::move(hint));
    }
    lines.push_back(say(ADVICE_STALE));
    return lines;
}

std::vector<std::string> advice_lines(const FormState& form, const CalcInputs& in,
                                      const CalcResults& results) {
    std::vector<std::string> lines = advise(results).lines;
    for (auto& hint : hint_lines(form, in)) {
        lines.push_back(std::move(hint));
    }
    return lines;
}

}  // namespace ocravel
