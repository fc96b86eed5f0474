#pragma once
// What the calculation found, in numbers, and the result rows it shows: each row's text is
// made here from those numbers, by the row's own decimals.

#include <array>
#include <cstdint>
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
    std::optional<double> tube_eff_mm;  // objective: the tube focal length used
    // The close-up lens used as tube lens: its distance from the mount, and how far the
    // extension is from it.
    std::optional<double> tube_closeup_req_mm;
    std::optional<double> tube_closeup_delta_mm;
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
    // The depth of field, the step and the object scale rounded once, as their rows show
    // them: what the plan, the G-code, the rail advice and the chart use.
    std::optional<std::int64_t> dof_nm;
    std::optional<std::int64_t> step_nm;
    std::optional<std::int64_t> object_nm;
    double px_um = 0.0;
    bool camera_lens = false;
    // What the field-coverage advice needs (objective mode).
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
    Field step_driver = Field::FStop;  // the input the step chiefly follows from
    double immersion_n = 1.0;          // objective: the medium's index, 1 for air
    std::optional<FiniteRig> finite;   // a finite objective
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

// The number a result row shows; nothing for its "—".
std::optional<double> result_value(const CalcResults& r, Result row);

// A row's text: its number by the row's decimals, the depth of field and the step from the
// nanometres they were rounded to (so that no row says other than the plan), "—" for none.
std::string result_text(const CalcResults& r, Result row);

// Every result row as (label, text), in display order.
using ResultRows = std::array<std::pair<std::string_view, std::string>, RESULT_COUNT>;
ResultRows result_rows(const CalcResults& r);

// The figures the step plan, the G-code, the rail advice and the chart take.
StackFigures stack_figures(const CalcResults& r);

}  // namespace ocravel
