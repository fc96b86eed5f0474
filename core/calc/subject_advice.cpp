// The advice from the subject's side: the magnification a target field needs and the one
// change of the rig that reaches it, where the subject sits, the camera lens's range, and an
// objective's working distance.

#include <algorithm>
#include <cmath>

#include "calc/advice.h"
#include "calc/aperture_optics.h"
#include "fields/field_text.h"
#include "optics/finite_objective.h"
#include "optics/optics.h"

namespace ocravel {
namespace {

// An empty value, NaN, infinity, zero and negatives all give false.
bool positive_finite(std::optional<double> v) {
    return v && std::isfinite(*v) && *v > 0.0;
}

// Four decimals and a times sign: 2.5 becomes "2.5000×".
std::string times(double m) {
    return format_fixed(m, 4) + "\u00d7";
}

// The extension's gain as the magnification step takes it: only above 0, with a focal length.
double extension_gain(const CalcResults& r) {
    // For example, 50 mm of extension on a 100 mm lens gives a gain of 0.5. A non-positive
    // extension or a missing focal length gives 0.
    return r.ext_mm > 0.0 && positive_finite(r.focal_mm) ? r.ext_mm / *r.focal_mm : 0.0;
}

std::string target_head(double target_mm, double needed_m) {
    return say("Target field width %1 mm: %2 on the sensor (sensor width \u00f7 target)",
               {format_shortest_plain(target_mm), times(needed_m)});
}

// Like the other fragments here, this starts with "; " so it can be appended to the target_head
// line.
std::string cannot(std::string_view what, std::string_view value) {
    return say("; %1 cannot reach it: it would be %2", {what, value});
}

std::string before_teleconverter(double lens_target, double teleconverter) {
    return say("; %1 before the %2\u00d7 teleconverter",
               {times(lens_target), format_shortest_plain(teleconverter)});
}

std::string closeup_instead(double dpt, double now_dpt) {
    return say("; close-up lens %1 dpt instead of %2 dpt",
               {signed_fixed(dpt, 1), signed_fixed(now_dpt, 1)});
}

// Without a current tube length, the "(now …)" part is left out.
std::string tube_lens_text(double tube_mm, std::optional<double> now_mm) {
    return now_mm ? say("; tube lens %1 mm (now %2 mm)",
                        {format_fixed(tube_mm, 2), format_fixed(*now_mm, 2)})
                  : say("; tube lens %1 mm", {format_fixed(tube_mm, 2)});
}

std::string nearest_tube_text(std::string_view lens, double focal_mm, double m) {
    return say("; nearest close-up lens as tube lens: %1 (%2 mm, %3)",
               {say(lens), format_fixed(focal_mm, 2), times(m)});
}

// The camera lens: what the lens and its close-up lens must give before the teleconverter, and
// the extension in all, or the close-up lens's power when one is on the lens.
std::string camera_target(const CalcResults& r, StackingAdvice& a, TargetAdvice& t) {
    std::string text;
    // The teleconverter multiplies the rest of the rig, so the lens must give needed ÷ TC. For
    // example, a 3× target with a 1.5× teleconverter needs 2× before it.
    const double lens_target = t.needed_m / r.teleconverter;
    if (r.teleconverter != 1.0) {
        text += before_teleconverter(lens_target, r.teleconverter);
    }
    if (!positive_finite(r.focal_mm)) {
        // With no usable focal length, the kind of change is still recorded (close-up when one is
        // fitted), but t.value stays empty.
        t.change = r.closeup_dpt != 0.0 ? TargetChange::CloseUp : TargetChange::Extension;
        return text + say("; the change needs a Focal Length (mm) above 0");
    }
    const double focal = *r.focal_mm;
    if (r.closeup_dpt == 0.0) {
        t.change = TargetChange::Extension;
        t.value = advice_figure(a, extension_for_magnification(lens_target, r.m_stated, focal),
                                OC_TEXT("Extension for the target field"),
                                {{Field::TargetFieldWidth, *r.target_field_mm},
                                 {Field::Focal, focal},
                                 {Field::Magnification, r.m_stated}});
        // When advice_figure gives no value, the line ends with what it has so far, and reachable
        // keeps its default.
        if (!t.value) {
            return text;
        }
        // A negative figure is still stored in t.value, but it is marked unreachable and shown as
        // what it would be.
        t.reachable = *t.value >= 0.0;
        if (!t.reachable) {
            return text + cannot(say("extension"), format_fixed(*t.value, 2) + " mm");
        }
        return text + say("; extension in all %1 mm (now %2 mm)",
                          {format_fixed(*t.value, 2), format_fixed(std::max(r.ext_mm, 0.0), 2)});
    }
    t.change = TargetChange::CloseUp;
    const auto dpt =
        closeup_dpt_for_magnification(lens_target, r.m_lens, focal, r.closeup_spacing_mm);
    // An empty result from closeup_dpt_for_magnification means that no power reaches the target at
    // the current spacing.
    if (!dpt) {
        return text + say("; no close-up lens reaches it at this spacing");
    }
    t.value = advice_figure(a, *dpt, OC_TEXT("Close-up lens for the target field"),
                            {{Field::TargetFieldWidth, *r.target_field_mm},
                             {Field::Focal, focal},
                             {Field::CloseUpSpacing, r.closeup_spacing_mm}});
    if (!t.value) {
        return text;
    }
    t.reachable = *t.value >= 0.0;
    if (!t.reachable) {
        return text + cannot(say("a close-up lens"), signed_fixed(*t.value, 1) + " dpt");
    }
    return text + closeup_instead(*t.value, r.closeup_dpt);
}

// An infinity objective: the tube lens, and the nearest of the close-up lenses used as one.
std::string infinity_target(const CalcResults& r, StackingAdvice& a, TargetAdvice& t) {
    t.change = TargetChange::TubeLens;
    // The negated test also rejects NaN and zero, because the tube length scales with the stated
    // magnification.
    if (!(std::isfinite(r.m_stated) && r.m_stated > 0.0)) {
        return say("; the tube lens for it needs a stated magnification above 0");
    }
    t.value = advice_figure(a, tube_for_magnification(t.needed_m, r.design_tube_mm, r.m_stated),
                            OC_TEXT("Tube lens for the target field"),
                            {{Field::TargetFieldWidth, *r.target_field_mm},
                             {Field::DesignTube, r.design_tube_mm},
                             {Field::Magnification, r.m_stated}});
    if (!t.value) {
        return {};
    }
    // Any finite tube length counts as reachable, unlike a negative extension or bellows.
    t.reachable = true;
    std::string text = tube_lens_text(*t.value, r.tube_eff_mm);
    // Nearest as the magnification goes: by the ratio of the focal lengths.
    double best = 0.0;
    for (std::size_t i = 1; i < choices::TUBE_CLOSEUP.size(); ++i) {
        const auto lens = static_cast<TubeCloseup>(i);
        const double focal = tube_closeup_focal(lens).value_or(0.0);
        const double off = std::abs(std::log(focal / *t.value));
        if (!t.nearest_tube_closeup || off < best) {
            t.nearest_tube_closeup = lens;
            best = off;
        }
    }
    const double focal = tube_closeup_focal(*t.nearest_tube_closeup).value_or(0.0);
    // The magnification with that lens is stated × focal ÷ design tube. For example, a 10×
    // objective designed for 200 mm, used with a 100 mm lens, gives 5×.
    return text + nearest_tube_text(choice_text(Field::TubeCloseup, *t.nearest_tube_closeup), focal,
                                    r.m_stated * focal / r.design_tube_mm);
}

// A finite objective: the bellows that puts the sensor where the target magnification holds.
std::string finite_target(const CalcResults& r, StackingAdvice& a, TargetAdvice& t) {
    t.change = TargetChange::Bellows;
    const FiniteRig& rig = *r.finite;
    // The test is on the rig's focal length, but the message asks for a stated magnification.
    if (!(rig.focal_mm > 0.0)) {
        return say("; the bellows for it needs a stated magnification above 0");
    }
    const double sensor =
        finite_sensor_for_magnification(t.needed_m, rig.m_stated, rig.focal_mm, rig.image_mm);
    // The bellows figure is the sensor position less the mount register, so a negative value means
    // the sensor would sit inside the register.
    t.value = advice_figure(a, sensor - rig.register_mm, OC_TEXT("Bellows for the target field"),
                            {{Field::TargetFieldWidth, *r.target_field_mm},
                             {Field::Magnification, rig.m_stated},
                             {Field::ImageDistance, rig.image_mm}});
    if (!t.value) {
        return {};
    }
    // The caption without its last character.
    const std::string name(
        text::CAPTION_OBJECTIVE_EXTENSION.substr(0, text::CAPTION_OBJECTIVE_EXTENSION.size() - 1));
    t.reachable = *t.value >= 0.0;
    if (!t.reachable) {
        return cannot(say("the bellows"), format_fixed(*t.value, 2) + " mm");
    }
    return say("; %1 %2 (now %3)",
               {say(name), format_fixed(*t.value, 2), format_fixed(r.ext_mm, 2)});
}

std::string distance_text(const std::optional<SubjectDistances>& d) {
    if (!d) {
        return say("no subject");
    }
    // The sensor-to-subject distance is shown with no decimals here, and with one decimal in
    // distances_line.
    return d->at_infinity ? say("infinity") : format_fixed(d->sensor_to_subject_mm, 0);
}

std::string distances_line(const SubjectDistances& d, bool spaced) {
    if (d.at_infinity) {
        return say("Distances (thin lens): the lens is focused at infinity");
    }
    std::string line = say("Distances (thin lens): subject %1 mm in front of the lens",
                           {format_fixed(d.subject_mm, 1)});
    // The distance from the close-up lens is added only for a spaced close-up lens; in contact it
    // would repeat the lens distance.
    if (spaced) {
        line += say(" (%1 mm in front of the close-up lens)", {format_fixed(d.from_closeup_mm, 1)});
    }
    return line + say(", sensor to subject %1 mm", {format_fixed(d.sensor_to_subject_mm, 1)});
}

std::string range_line(const RangeAdvice& range) {
    return say(
        "Range: %1\u00d7 (lens at infinity) to %2\u00d7 (closest focus); sensor to subject "
        "%3 to %4 mm",
        {format_fixed(range.infinity_m, 2), format_fixed(range.closest_m, 2),
         distance_text(range.at_infinity), distance_text(range.at_closest)});
}

std::string working_distance_line(std::optional<double> wd_mm, std::optional<double> shift_mm) {
    // Without a shift, the caller has ensured that a working distance is present.
    if (!shift_mm) {
        return say("Working distance: %1 mm from the objective's front to the subject",
                   {format_fixed(*wd_mm, 2)});
    }
    const std::string moved = format_fixed(std::abs(*shift_mm), 2);
    std::string line;
    // The comparison is on the formatted text, so a shift that rounds to 0.00 (such as 0.004 mm)
    // is reported as the parfocal distance and not as nearer or farther.
    if (moved == format_fixed(0.0, 2)) {
        line =
            say("Working distance (thin lens): at this bellows the subject sits at its "
                "parfocal distance");
    } else if (*shift_mm < 0.0) {
        line =
            say("Working distance (thin lens): at this bellows the subject sits %1 mm nearer "
                "the objective than at its parfocal distance",
                {moved});
    } else {
        line =
            say("Working distance (thin lens): at this bellows the subject sits %1 mm farther "
                "from the objective than at its parfocal distance",
                {moved});
    }
    // The shift is added to the design working distance. For example, 10 mm with a shift of −1.5
    // gives 8.50 mm from the front.
    if (wd_mm) {
        line += say(": %1 mm from its front (%2 mm at the design image distance)",
                    {format_fixed(*wd_mm + *shift_mm, 2), format_fixed(*wd_mm, 2)});
    }
    return line;
}

}  // namespace

void advise_target(const CalcResults& r, StackingAdvice& a) {
    if (!positive_finite(r.target_field_mm)) {
        return;
    }
    TargetAdvice t;
    // The needed magnification is sensor width ÷ target field. For example, a 36 mm wide sensor
    // with a 12 mm target needs 3×.
    const auto needed = advice_figure(
        a, magnification_for_field(r.sensor_w_mm, *r.target_field_mm),
        OC_TEXT("Magnification for the target field"),
        {{Field::SensorW, r.sensor_w_mm}, {Field::TargetFieldWidth, *r.target_field_mm}});
    if (!needed) {
        return;
    }
    t.needed_m = *needed;
    std::string line = target_head(*r.target_field_mm, t.needed_m);
    // The negated test catches zero and NaN. The rig-specific branches below need a positive
    // magnification.
    if (!(t.needed_m > 0.0)) {
        line += say("; the sensor width must be above 0");
    } else if (r.camera_lens) {
        line += camera_target(r, a, t);
    } else if (r.finite) {
        line += finite_target(r, a, t);
    } else {
        line += infinity_target(r, a, t);
    }
    // The target advice is stored even when the branch produced no value, so its kind of change is
    // still available.
    a.target = t;
    a.lines.push_back(std::move(line));
}

void advise_distances(const CalcResults& r, StackingAdvice& a) {
    if (!r.camera_lens || !positive_finite(r.focal_mm)) {
        return;  // a thin lens needs its focal length
    }
    // An empty result means no subject in front of the lens is in focus. That case gets its own
    // line and no figures.
    a.distances = subject_distances(*r.focal_mm, r.m_lens, r.closeup_dpt, r.closeup_spacing_mm);
    if (!a.distances) {
        a.lines.push_back(say("Distances (thin lens): no subject in front of the lens is sharp."));
        return;
    }
    const std::initializer_list<Driver> drivers{{Field::Focal, *r.focal_mm},
                                                {Field::Magnification, r.m_lens}};
    // A lens focused at infinity has no finite distances to check.
    if (!a.distances->at_infinity &&
        (!advice_figure(a, a.distances->subject_mm, OC_TEXT("Subject distance"), drivers) ||
         !advice_figure(a, a.distances->sensor_to_subject_mm, OC_TEXT("Sensor to subject"),
                        drivers))) {
        return;
    }
    a.lines.push_back(
        distances_line(*a.distances, r.closeup_dpt != 0.0 && r.closeup_spacing_mm != 0.0));
}

void advise_range(const CalcResults& r, StackingAdvice& a) {
    if (!r.camera_lens || !positive_finite(r.lens_max_m) || !positive_finite(r.focal_mm)) {
        return;
    }
    const double focal = *r.focal_mm;
    const double gain = extension_gain(r);
    RangeAdvice range;
    // Evaluates one end of the range. It adds the extension gain to the lens's own magnification,
    // passes that through the close-up lens and teleconverter, and computes the distances. It
    // returns false at the first figure advice_figure rejects.
    const auto end = [&](double own_m, double& m, std::optional<SubjectDistances>& d) {
        const double lens_m = own_m + gain;
        m = r.teleconverter *
            spaced_closeup_magnification(lens_m, focal, r.closeup_dpt, r.closeup_spacing_mm);
        d = subject_distances(focal, lens_m, r.closeup_dpt, r.closeup_spacing_mm);
        const std::initializer_list<Driver> drivers{{Field::LensMaxMagnification, *r.lens_max_m},
                                                    {Field::Focal, focal}};
        if (d && !d->at_infinity &&
            !advice_figure(a, d->sensor_to_subject_mm, OC_TEXT("Range's sensor to subject"),
                           drivers)) {
            return false;
        }
        return advice_figure(a, m, OC_TEXT("Range of magnification"), drivers).has_value();
    };
    // The infinity end uses a lens magnification of 0. Because of short-circuiting, the
    // closest-focus end is skipped when the infinity end fails.
    if (!end(0.0, range.infinity_m, range.at_infinity) ||
        !end(*r.lens_max_m, range.closest_m, range.at_closest)) {
        return;
    }
    a.range = range;
    a.lines.push_back(range_line(range));
}

void advise_working_distance(const CalcResults& r, StackingAdvice& a) {
    if (r.camera_lens) {
        return;
    }
    std::optional<double> shift;
    // A subject shift is computed only for a finite objective with a positive focal length and a
    // positive physical magnification. An infinity objective can only report a working distance
    // that was entered.
    if (r.finite && r.finite->focal_mm > 0.0 && r.m_phys > 0.0) {
        shift = advice_figure(a, finite_subject_shift_mm(r.finite->focal_mm, r.m_phys, r.m_stated),
                              OC_TEXT("Subject shift"), {{Field::Magnification, r.m_phys}});
        a.subject_shift_mm = shift;
    }
    if (!shift && !r.working_distance_mm) {
        return;
    }
    a.lines.push_back(working_distance_line(r.working_distance_mm, shift));
}

std::vector<std::string> fullest_subject_lines() {
    // Builds one sample of each line form with the same large value in almost every numeric slot.
    // It takes the branches that add clauses: a teleconverter note, a current tube length, the
    // spaced close-up distance, and a working distance with a shift.
    constexpr double wide = 88888.888888;
    const std::string head = target_head(-2.2250738585072014e-308, wide);
    const std::string tc = before_teleconverter(wide, -2.2250738585072014e-308);
    const std::string longest_change =
        tube_lens_text(wide, wide) + nearest_tube_text(choices::TUBE_CLOSEUP[1], wide, wide);
    SubjectDistances spaced{false, wide, wide, wide};
    return {
        head + tc + closeup_instead(-wide, -wide),
        head + longest_change,
        distances_line(spaced, true),
        range_line({wide, wide, spaced, spaced}),
        working_distance_line(-wide, -wide),
    };
}

}  // namespace ocravel
