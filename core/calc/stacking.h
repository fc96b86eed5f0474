#pragma once
// The calculation behind "Calculate": magnification of the rig, field of view, sensor
// diagonal, object-side pixel, depth of field and the stacking plan. Plain values in,
// the 21 row texts or the first failure out.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "calc/calc_inputs.h"

namespace ocravel {

// A finite objective on bellows, as the thin-lens model sees it.
struct FiniteRig {
    double m_stated = 0.0;
    double object_to_image_mm = 0.0;  // parfocal distance plus image distance
    double focal_mm = 0.0;
    double image_mm = 0.0;   // where the stated magnification holds, behind the shoulder
    double sensor_mm = 0.0;  // where the sensor is: extension plus register
    double register_mm = 0.0;
    friend bool operator==(const FiniteRig&, const FiniteRig&) = default;
};

struct CalcResults {
    double m_equiv = 0.0;
    double m_phys = 0.0;
    std::optional<double> m_ext;
    std::string tube_f_used;
    std::string raynox_req_ext;
    std::string raynox_delta;
    double fov_w_mm = 0.0;
    double fov_h_mm = 0.0;
    double diag_mm = 0.0;
    double diag_um = 0.0;
    std::optional<double> res_w;
    std::optional<double> res_h;
    std::optional<double> obj_pixel_um;
    std::optional<double> working_distance_mm;
    std::optional<double> na;
    double fstop_used = 0.0;
    double c_mm = 0.0;
    std::optional<double> dof_mm;
    std::optional<double> step_mm;
    std::optional<double> step_um;
    std::optional<double> obj_scale_mm;
    std::optional<double> rec_steps;
    double px_um = 0.0;
    bool camera_lens = false;
    // What the field-coverage advice needs (objective mode).
    std::optional<double> tube_eff_mm;
    double design_tube_mm = 200.0;
    std::optional<double> field_number_mm;
    double sensor_w_mm = 0.0;
    double sensor_h_mm = 0.0;
    // The camera-lens rig as computed (camera-lens mode): the lens's own magnification before
    // a close-up lens and a teleconverter, and what sets the aperture at the sensor.
    std::optional<double> focal_mm;
    double m_lens = 0.0;
    double closeup_dpt = 0.0;
    double teleconverter = 1.0;
    double pupil_magnification = 1.0;
    bool reversed = false;
    double bellows = 1.0;  // N_eff = teleconverter x N x bellows
    DofModel dof_model = DofModel::Geometric;
    std::optional<double> wave_part_mm;       // camera lens: the depth's two parts
    std::optional<double> geometric_part_mm;  // at the aperture used
    std::optional<double> other_model_steps;  // the steps "Wave + Geometric" would need
    Field fstop_field = Field::FStop;         // camera lens: the input fstop_used was taken from
    // What the rail runs: its settings and, with an increment, the rounded step and count.
    RailSetup rail;
    double immersion_n = 1.0;         // objective: the medium's index, 1 for air
    std::optional<FiniteRig> finite;  // a finite objective
    // What the subject asks of the rig, and the light it is shot in.
    double m_stated = 0.0;
    double ext_mm = 0.0;
    double closeup_spacing_mm = 0.0;  // camera lens: 0 in contact
    std::optional<double> lens_max_m;
    std::optional<double> target_field_mm;
    double wavelength_mm = LIGHT_WAVELENGTH_MM;
    bool wavelength_given = false;  // typed, rather than the 550 nm of an empty input
    SensorColour sensor_colour = SensorColour::Bayer;
};

// The aperture at the sensor of the camera-lens rig when its lens is set to `fstop`.
double rig_effective_aperture(const CalcResults& r, double fstop);

using CalcOutcome = std::variant<CalcResults, CalcFailure>;

// The whole calculation: the steps below in order, reporting the first failure in the
// order they meet it (the strict reads, the depth-of-field divisor, the overlap read, the
// step count, the diagonal). A row or an advice figure that is not a finite number fails
// at the step that computes it.
CalcOutcome compute(const CalcInputs& in);

// --- Steps ---------------------------------------------------------------------------

// The rail F-stop when it is above 0, else the F-stop.
double fstop_used(const CalcInputs& in);

struct Magnification {
    double m_phys = 0.0;
    std::optional<double> m_ext;        // camera lens on extension
    std::string tube_f_used;            // objective: the tube focal length used
    std::string raynox_req_ext;         // Raynox as tube lens: its distance from the mount
    std::string raynox_delta;           // ... and how far the extension is from it
    std::optional<double> tube_eff_mm;  // objective: the tube focal length used, as a number
    double m_lens = 0.0;                // camera lens: before close-up lens and teleconverter
    double bellows = 1.0;               // camera lens: its aperture's growth at m_lens
    std::optional<double> tube_closeup_req_mm;  // the two Raynox texts, as numbers
    std::optional<double> tube_closeup_delta_mm;
    double register_mm = 0.0;         // the mount register the Raynox distance was taken from
    std::optional<FiniteRig> finite;  // a finite objective: its model
};
Magnification magnification_step(const CalcInputs& in);

// Objective mode: whether the Raynox takes the tube lens's place ("As Tube Lens", or "Auto"
// with the tube input empty or 200).
bool closeup_is_tube_lens(const CalcInputs& in);

struct FieldOfView {
    double fov_w_mm = 0.0;
    double fov_h_mm = 0.0;
    std::optional<double> obj_pixel_um;
};
FieldOfView field_of_view_step(double m_phys, double sensor_w_mm, double sensor_h_mm, double px_um);

// A finite objective whose sensor is too close for an image: how much too short the bellows is.
std::optional<CalcFailure> finite_magnification_failure(const Magnification& m);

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

// The 21 rows as (result label, text), in the order they are written.
using ResultRows = std::array<std::pair<std::string_view, std::string>, 21>;
ResultRows result_rows(const CalcResults& r);

}  // namespace ocravel
