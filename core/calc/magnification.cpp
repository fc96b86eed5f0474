#include "calc/magnification.h"

#include <cmath>

#include "calc/aperture_optics.h"
#include "fields/field_tables.h"
#include "fields/field_text.h"
#include "form/rig_modes.h"
#include "optics/finite_objective.h"

namespace ocravel {
namespace {

bool positive(std::optional<double> v) {
    return v && *v > 0.0;
}

}  // namespace

double fstop_used(const CalcInputs& in) {
    return positive(in.rail_fstop) ? *in.rail_fstop : in.fstop;
}

bool tube_closeup_as_tube_lens(const CalcInputs& in) {
    if (is_camera_lens(in.lens_type) || !tube_closeup_focal(in.tube_closeup)) {
        return false;
    }
    switch (in.tube_closeup_use) {
        case TubeCloseupUse::AsTubeLens:
            return true;
        case TubeCloseupUse::AsRelay:
            return false;
        case TubeCloseupUse::Auto:
            break;
    }
    // "Auto": the Raynox is the tube lens unless another tube focal length is typed.
    const auto tube = in.tube_mm;  // as read, so "200 mm" is the standard length too
    return in.tube_text.empty() || (tube && std::abs(*tube - STD_TUBE_LEN) < 1e-06);
}

Magnification magnification_step(const CalcInputs& in) {
    Magnification m;
    const std::optional<double> tube_closeup_f = tube_closeup_focal(in.tube_closeup);
    if (is_camera_lens(in.lens_type)) {
        if (positive(in.focal_mm) && in.ext_mm > 0.0) {
            m.m_ext = in.m_stated + in.ext_mm / *in.focal_mm;
            m.m_lens = *m.m_ext;
        } else {
            m.m_lens = in.m_stated;
        }
        // A close-up lens adds magnification, a teleconverter multiplies it; only the lens's
        // own magnification closes its aperture.
        const double with_closeup = spaced_closeup_magnification(
            m.m_lens, in.focal_mm.value_or(0.0), in.closeup_dpt, in.closeup_spacing_mm);
        m.m_phys = in.teleconverter * with_closeup;
        m.bellows = bellows_factor(m.m_lens, in.pupil_magnification,
                                   in.orientation == LensOrientation::Reversed);
        return m;
    }
    if (is_finite_objective(in.lens_type)) {
        // No tube lens: the distance from the shoulder to the sensor sets the magnification.
        FiniteRig rig;
        rig.m_stated = in.m_stated;
        rig.object_to_image_mm = in.parfocal_mm + in.image_distance_mm;
        rig.image_mm = in.image_distance_mm;
        rig.register_mm = register_in_use(in.mount_register_mm, in.camera_mount);
        rig.sensor_mm = in.ext_mm + rig.register_mm;
        // The thin lens has a focal length only for a stated magnification above 0.
        if (in.m_stated > 0.0 && std::isfinite(in.m_stated)) {
            rig.focal_mm = finite_focal_mm(rig.object_to_image_mm, in.m_stated);
            m.m_phys = finite_magnification(in.m_stated, rig.focal_mm, rig.sensor_mm, rig.image_mm);
        }
        m.finite = rig;
        return m;
    }
    const double tube_custom = positive(in.tube_mm) ? *in.tube_mm : STD_TUBE_LEN;
    const bool tube_closeup_as_tube = tube_closeup_as_tube_lens(in);
    const double tube_eff = tube_closeup_as_tube ? *tube_closeup_f : tube_custom;
    // The stated magnification holds for the objective's own design tube lens.
    m.m_phys = in.m_stated * (tube_eff / in.design_tube_mm);
    m.tube_eff_mm = tube_eff;
    if (tube_closeup_as_tube) {
        const double reg = register_in_use(in.mount_register_mm, in.camera_mount);
        const double req = *tube_closeup_f - reg;
        m.register_mm = reg;
        m.tube_closeup_req_mm = req;
        if (in.ext_mm > 0.0) {
            m.tube_closeup_delta_mm = in.ext_mm - req;
        }
    }
    return m;
}

FieldOfView field_of_view_step(double m_phys, double sensor_w_mm, double sensor_h_mm,
                               double px_um) {
    FieldOfView f;
    if (m_phys > 0.0) {
        f.fov_w_mm = sensor_w_mm / m_phys;
        f.fov_h_mm = sensor_h_mm / m_phys;
        f.obj_pixel_um = px_um / m_phys;
    }
    return f;
}

std::optional<CalcFailure> finite_magnification_failure(const Magnification& m) {
    if (!m.finite || m.m_phys > 0.0) {
        return std::nullopt;
    }
    const FiniteRig& rig = *m.finite;
    if (!(rig.focal_mm > 0.0)) {
        return CalcFailure{FailureKind::BellowsTooShort,
                           say("%1: %2 gives a finite objective no focal length (it needs a "
                               "stated magnification above 0)",
                               {say(label::MAGNIFICATION), format_shortest_plain(rig.m_stated)})};
    }
    const double zero_mm = finite_zero_magnification_mm(rig.m_stated, rig.focal_mm, rig.image_mm);
    return CalcFailure{
        FailureKind::BellowsTooShort,
        say("the bellows is too short: the sensor is %1 mm behind the objective's shoulder, and "
            "the objective gives an image only beyond %2 mm (lengthen the bellows by more than "
            "%3 mm; magnification %4)",
            {format_fixed(rig.sensor_mm, 2), format_fixed(zero_mm, 2),
             format_fixed(zero_mm - rig.sensor_mm, 2), format_fixed(m.m_phys, 4)})};
}

}  // namespace ocravel
