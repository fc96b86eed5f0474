#pragma once
// The rig's magnification and the field it sees: the first steps of the calculation.

#include <optional>

#include "calc/results.h"

namespace ocravel {

// The rail F-stop when it is above 0, else the F-stop.
double fstop_used(const CalcInputs& in);

struct Magnification {
    double m_phys = 0.0;
    std::optional<double> m_ext;        // camera lens on extension
    std::optional<double> tube_eff_mm;  // objective: the tube focal length used
    double m_lens = 0.0;                // camera lens: before close-up lens and teleconverter
    double bellows = 1.0;               // camera lens: its aperture's growth at m_lens
    // The close-up lens as tube lens: its distance from the mount, and the extension's from it.
    std::optional<double> tube_closeup_req_mm;
    std::optional<double> tube_closeup_delta_mm;
    double register_mm = 0.0;         // the mount register that distance was taken from
    std::optional<FiniteRig> finite;  // a finite objective: its model
};
Magnification magnification_step(const CalcInputs& in);

// Objective mode: whether the Raynox takes the tube lens's place ("As Tube Lens", or "Auto"
// with the tube input empty or 200).
bool tube_closeup_as_tube_lens(const CalcInputs& in);

struct FieldOfView {
    double fov_w_mm = 0.0;
    double fov_h_mm = 0.0;
    std::optional<double> obj_pixel_um;
};
FieldOfView field_of_view_step(double m_phys, double sensor_w_mm, double sensor_h_mm, double px_um);

// A finite objective whose sensor is too close for an image: how much too short the bellows is.
std::optional<CalcFailure> finite_magnification_failure(const Magnification& m);

}  // namespace ocravel
