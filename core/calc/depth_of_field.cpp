#include "calc/depth_of_field.h"

#include <utility>

#include "calc/aperture_optics.h"
#include "optics/finite_objective.h"

namespace ocravel {
namespace {

bool positive(std::optional<double> v) {
    return v && *v > 0.0;
}

CalcFailure divisor_failure() {
    return {FailureKind::DepthOfFieldDivisor,
            say("the depth of field cannot be computed: a value is too small (its square rounds "
                "to zero)")};
}

}  // namespace

std::variant<std::optional<double>, CalcFailure> depth_of_field_step(
    bool camera_lens, double m_phys, double fstop_used, std::optional<double> na, double c_mm,
    double immersion_n, double wavelength_mm) {
    if (camera_lens) {
        // A plain lens: no teleconverter, pupils of one size, facing forward.
        auto depth = camera_depth_step(
            {m_phys, fstop_used, 1.0, 1.0 + m_phys, c_mm, DofModel::Geometric, wavelength_mm});
        if (auto* failure = std::get_if<CalcFailure>(&depth)) {
            return std::move(*failure);
        }
        return std::get<CameraDepth>(depth).dof_mm;
    }
    if (!(positive(na) && m_phys > 0.0)) {
        return std::optional<double>();
    }
    const double na_squared = *na * *na;
    const double m_na = m_phys * *na;
    if (na_squared == 0.0 || m_na == 0.0) {
        return divisor_failure();
    }
    return std::optional(wave_depth_mm(*na, immersion_n, wavelength_mm) +
                         objective_geometric_depth_mm(c_mm, m_phys, *na, immersion_n));
}

std::variant<CameraDepth, CalcFailure> camera_depth_step(const CameraDepthInputs& in) {
    CameraDepth d;
    if (!(in.m_phys > 0.0 && in.fstop_used > 0.0)) {
        return d;
    }
    if (in.m_phys * in.m_phys == 0.0) {
        return divisor_failure();
    }
    d.geometric_mm = camera_rig_geometric_depth_mm(in.fstop_used, in.teleconverter, in.bellows,
                                                   in.c_mm, in.m_phys);
    const double na = camera_object_na(
        camera_rig_aperture(in.fstop_used, in.teleconverter, in.bellows), in.m_phys);
    if (na * na != 0.0) {
        d.wave_mm = wave_depth_mm(na, 1.0, in.wavelength_mm);
    }
    if (in.model == DofModel::Geometric) {
        d.dof_mm = d.geometric_mm;
    } else if (!d.wave_mm) {
        return divisor_failure();
    } else {
        // The objective's lambda / NA^2 + c / (M NA) at the lens's object-side NA; at
        // NA = M / (2 N_eff) its second term is the geometric part above.
        d.dof_mm = *d.wave_mm + *d.geometric_mm;
    }
    return d;
}

double rig_effective_aperture(const CalcResults& r, double fstop) {
    return camera_rig_aperture(fstop, r.teleconverter, r.bellows);
}

}  // namespace ocravel
