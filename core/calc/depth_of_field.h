#pragma once
// The depth of field of either rig: a camera lens by the chosen model with its two parts, an
// objective's wave and geometric terms.

#include <optional>
#include <variant>

#include "calc/results.h"

namespace ocravel {

// Nothing when the rig has no aperture to go by; a failure when a divisor rounds to zero.
// `immersion_n` is the index of the medium in front of an objective, `wavelength_mm` the light's.
std::variant<std::optional<double>, CalcFailure> depth_of_field_step(
    bool camera_lens, double m_phys, double fstop_used, std::optional<double> na, double c_mm,
    double immersion_n = 1.0, double wavelength_mm = LIGHT_WAVELENGTH_MM);

// A camera lens's depth of field by the chosen model, with both of its parts.
struct CameraDepthInputs {
    double m_phys = 0.0;
    double fstop_used = 0.0;
    double teleconverter = 1.0;
    double bellows = 1.0;
    double c_mm = 0.0;
    DofModel model = DofModel::Geometric;
    double wavelength_mm = LIGHT_WAVELENGTH_MM;
};
struct CameraDepth {
    std::optional<double> dof_mm;
    std::optional<double> wave_mm;
    std::optional<double> geometric_mm;
};
std::variant<CameraDepth, CalcFailure> camera_depth_step(const CameraDepthInputs& in);

}  // namespace ocravel
