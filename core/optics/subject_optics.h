#pragma once
// From the subject to the rig: the magnification a field needs, the one change of each rig
// that reaches it, where a thin lens puts the subject, and how finely the pixels sample what
// the optics resolve. Plain formulas; the advice words them.

#include <cmath>
#include <optional>

namespace ocravel {

// The magnification at which the sensor's width spans `field_mm` of the subject: the field
// of view is the sensor width over the magnification.
constexpr double magnification_for_field(double sensor_w_mm, double field_mm) {
    return sensor_w_mm / field_mm;
}

// A camera lens at stated magnification m0 gains extension / f: the extension in all for a
// lens magnification of `target`.
constexpr double extension_for_magnification(double target, double m_stated, double focal_mm) {
    return focal_mm * (target - m_stated);
}

// The close-up lens for `target`, solving m + (f (1 + m) - m d) D / 1000 = target for D, with m
// the lens's own magnification and d the spacing (two thin lenses; see
// spaced_closeup_magnification). Nothing when no lens at that spacing can: the close-up lens
// would have to sit at or beyond the plane the lens is focused on.
constexpr std::optional<double> closeup_dpt_for_magnification(double target, double m_lens,
                                                              double focal_mm, double spacing_mm) {
    const double lever = focal_mm * (1.0 + m_lens) - m_lens * spacing_mm;
    if (!(lever > 0.0)) {
        return std::nullopt;
    }
    return 1000.0 * (target - m_lens) / lever;
}

// An infinity objective gives stated x tube / design tube: the tube focal length for `target`.
constexpr double tube_for_magnification(double target, double design_tube_mm, double m_stated) {
    return target * design_tube_mm / m_stated;
}

// A finite objective gives M0 + (sensor - image distance) / f (finite_magnification): the
// sensor distance behind the shoulder for `target`.
constexpr double finite_sensor_for_magnification(double target, double m_stated, double focal_mm,
                                                 double image_mm) {
    return image_mm + (target - m_stated) * focal_mm;
}

// A finite objective's subject, as a thin lens: at magnification m the object lies
// u = f (1 + 1/m) in front of it (1/u + 1/v = 1/f with m = v/u), so going from the stated M0
// to m moves the subject by f (1/m - 1/M0), away from the objective when positive.
constexpr double finite_subject_shift_mm(double focal_mm, double m, double m_stated) {
    return focal_mm * (1.0 / m - 1.0 / m_stated);
}

// Where a camera lens of focal length f at its own magnification m (stated plus extension / f)
// puts the subject, with a close-up lens of `dpt` dioptres `spacing_mm` in front of it (0: in
// contact, or none). Thin lenses, nodal points together.
struct SubjectDistances {
    bool at_infinity = false;  // nothing in front is sharp at a finite distance
    double subject_mm = 0.0;   // subject to the lens
    double sensor_to_subject_mm = 0.0;
    double from_closeup_mm = 0.0;  // subject to the close-up lens, when it is spaced
};

// The lens's image distance is v = f (1 + m); alone it is sharp at u0 = v / m. The close-up lens
// (focal length g = 1000 / dpt) must image the subject at u0, which is u0 - d in front of it:
// 1/s = 1/g + 1/(u0 - d) = dpt / 1000 + m / (v - m d). In contact the two add their powers, so
// 1/u = 1/f + dpt/1000 - 1/v, the same. A teleconverter behind the lens moves nothing.
// Nothing when no real subject is sharp (a close-up lens at or beyond the plane the lens
// focuses on, or a magnification below 0).
inline std::optional<SubjectDistances> subject_distances(double focal_mm, double m_lens, double dpt,
                                                         double spacing_mm) {
    if (!(focal_mm > 0.0) || m_lens < 0.0) {
        return std::nullopt;
    }
    const double spacing = dpt == 0.0 ? 0.0 : spacing_mm;  // no close-up lens, no spacing
    const double v = focal_mm * (1.0 + m_lens);
    const double lever = v - m_lens * spacing;
    if (!(lever > 0.0)) {
        return std::nullopt;
    }
    SubjectDistances d;
    const double inverse = dpt / 1000.0 + m_lens / lever;
    if (inverse == 0.0) {
        d.at_infinity = true;
        return d;
    }
    if (!(inverse > 0.0)) {
        return std::nullopt;
    }
    d.from_closeup_mm = 1.0 / inverse;
    d.subject_mm = d.from_closeup_mm + spacing;
    d.sensor_to_subject_mm = v + d.subject_mm;
    return d;
}

// How many object pixels should span the smallest resolved distance (Nyquist: two per cycle);
// a Bayer sensor samples each colour on every second pixel, so it needs twice as many.
enum class Sampling { Under, Well, Over };
constexpr double pixels_to_resolve(bool bayer) {
    return bayer ? 4.0 : 2.0;
}
constexpr Sampling sampling_of(double pixels_across, bool bayer) {
    const double need = pixels_to_resolve(bayer);
    if (pixels_across < need) {
        return Sampling::Under;
    }
    return pixels_across > 2.0 * need ? Sampling::Over : Sampling::Well;
}

}  // namespace ocravel
