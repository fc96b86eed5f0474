#pragma once
// What the calculation reads from the form, each input by the read rule of its table row,
// in the calculation's own reading order. Strict reads that fail are kept, in that order,
// for `compute` to report at the step where each one counts.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "fields/field_tables.h"
#include "form/form_model.h"
#include "optics/optics.h"
#include "plan/rail_program.h"

namespace ocravel {

enum class FailureKind {
    NotANumber,
    DepthOfFieldDivisor,
    StepCount,
    SensorDiagonal,
    NotFinite,        // a row or an advice figure that would show "inf" or "nan"
    RailIncrement,    // the step cannot be made of whole rail increments
    BellowsTooShort,  // a finite objective's sensor too close to give an image
};

struct CalcFailure {
    FailureKind kind;
    std::string message;  // shown after "Calculation failed: "
    friend bool operator==(const CalcFailure&, const CalcFailure&) = default;
};

struct ReadFailure {
    Field field;
    CalcFailure failure;
};

struct CalcInputs {
    LensType lens_type = LensType::Objective;
    // Strict reads: the value when the read succeeded (see `failures`).
    double m_stated = 0.0;
    double sensor_w_mm = 0.0;
    double sensor_h_mm = 0.0;
    double crop = 0.0;
    double px_um = 0.0;
    double coc_factor = 0.0;
    double ext_mm = 0.0;
    double overlap_pct = 0.0;
    double design_tube_mm = 200.0;  // the tube lens the objective's magnification is stated for
    // A finite objective: where its stated magnification holds, behind the shoulder, and its
    // object-to-shoulder distance.
    double image_distance_mm = 150.0;
    double parfocal_mm = 45.0;
    double immersion_n = 1.0;  // the medium in front of the objective; air without one
    // Lenient reads: nothing for an empty input, the no-value mark or a non-number.
    std::optional<double> focal_mm;
    double fstop = 4.0;  // its fallback stands in for nothing
    std::optional<double> rail_fstop;
    std::optional<double> na;
    std::optional<double> working_distance_mm;
    std::optional<double> res_w;
    std::optional<double> res_h;
    std::optional<double> obj_scale_mm;
    std::string tube_text;  // trimmed
    std::optional<double> tube_mm;
    std::optional<double> mount_register_mm;
    std::optional<double> field_number_mm;
    TubeCloseup tube_closeup = TubeCloseup::None;
    TubeCloseupUse tube_closeup_use = TubeCloseupUse::Auto;
    CameraMount camera_mount = CameraMount::NikonF;
    // Camera-lens rig: each at its neutral value when its input is empty.
    double closeup_dpt = 0.0;
    double teleconverter = 1.0;
    double pupil_magnification = 1.0;
    LensOrientation orientation = LensOrientation::Normal;
    DofModel dof_model = DofModel::Geometric;
    double closeup_spacing_mm = 0.0;        // in contact when empty
    std::optional<double> lens_max_m;       // the lens alone at its closest focus
    std::optional<double> target_field_mm;  // the field the subject needs, every rig
    double target_tolerance_pct = TARGET_TOLERANCE_INITIAL_PCT;  // what "Find a Rig" lists
    // Only the search reads the tolerance: a text it cannot take fails the search, not Calculate.
    std::optional<CalcFailure> tolerance_failure;
    double wavelength_mm = LIGHT_WAVELENGTH_MM;  // 550 nm when empty
    bool wavelength_given = false;
    SensorColour sensor_colour = SensorColour::Bayer;
    RailRig rail;  // the rail's increment, backlash, timing and G-code, all optional
    std::vector<ReadFailure> failures;
};

// The order in which strict failures are reported.
// The camera-lens rig's inputs, then the design tube lens (or a finite objective's
// distances), the immersion index and the NA come right after the strict reads (each in its
// own mode only).
inline constexpr std::array<Field, INPUT_COUNT> CALC_READ_ORDER{
    Field::LensType,
    Field::Magnification,
    Field::SensorW,
    Field::SensorH,
    Field::Crop,
    Field::Pixel,
    Field::Coc,
    Field::Extension,
    Field::CloseUp,
    Field::Teleconverter,
    Field::PupilMagnification,
    Field::CloseUpSpacing,
    Field::LensMaxMagnification,
    Field::DesignTube,
    Field::ImageDistance,
    Field::ParfocalDistance,
    Field::Immersion,
    Field::Wavelength,
    Field::TargetFieldWidth,
    Field::NA,
    Field::Focal,
    Field::FStop,
    Field::RailFStop,
    Field::TubeCloseup,
    Field::WorkingDistance,
    Field::ResW,
    Field::ResH,
    Field::Overlap,
    Field::ObjectScale,
    Field::TubeCloseupUse,
    Field::Tube,
    Field::CameraMount,
    Field::MountRegister,
    Field::FieldNumber,
    Field::LensOrientation,
    Field::DofModel,
    Field::RailIncrement,
    Field::Backlash,
    Field::RailSpeed,
    Field::SettleTime,
    Field::ExposureTime,
    Field::ShotInterval,
    Field::GcodeDialect,
    Field::RailAxis,
    Field::ShutterOn,
    Field::ShutterOff,
    Field::SensorColour,
    Field::StackStart,
    Field::SubjectWidth,
    Field::SubjectHeight,
    Field::TileOverlap,
    Field::RailDirection,
    Field::TargetTolerance,
};

// Every input is read, once.
static_assert(every_input_once(CALC_READ_ORDER));

// The order in which the form is read: the report order, with the input a read rule also
// reads moved ahead of it, so that the rule takes that reading.
inline constexpr std::array<Field, INPUT_COUNT> READ_ORDER = [] {
    std::array<Field, INPUT_COUNT> order{};
    std::array<bool, INPUT_COUNT> placed{};
    std::size_t next = 0;
    const auto place = [&](Field field) {
        if (!placed[index_of(field)]) {
            placed[index_of(field)] = true;
            order[next++] = field;
        }
    };
    for (const Field field : CALC_READ_ORDER) {
        if (const auto first = field_of(field).reads_after) {
            place(*first);
        }
        place(field);
    }
    return order;
}();

// Every input is read once, after the input its rule also reads, which reads nothing first.
static_assert([] {
    std::array<int, INPUT_COUNT> position{};
    for (std::size_t i = 0; i < INPUT_COUNT; ++i) {
        position[index_of(READ_ORDER[i])] = static_cast<int>(i) + 1;
    }
    for (const InputField& row : all_inputs) {
        const int at = position[index_of(row.id)];
        if (at == 0) {
            return false;
        }
        if (row.reads_after && (position[index_of(*row.reads_after)] >= at ||
                                field_of(*row.reads_after).reads_after)) {
            return false;
        }
    }
    return true;
}());

// One input read by its row's rule: its number (when the rule gives one), its text as the
// rule sees it (trimmed, or the choice untrimmed), or the failure of a strict read.
struct FieldReading {
    std::optional<double> number;
    std::string text;
    std::optional<CalcFailure> failure;
    // A lenient input's text that is no number: a failure only where the input is used now.
    bool unread_lenient = false;
};
using FieldReadings = std::array<FieldReading, INPUT_COUNT>;
// `earlier`: the readings so far, in the read order (the rule takes the one it depends on).
FieldReading read_field(const FormState& form, Field field, LensType mode,
                        const FieldReadings& earlier);
// One input on its own, with the one its rule depends on read first.
FieldReading read_field(const FormState& form, Field field, LensType mode);

CalcInputs read_calc_inputs(const FormState& form);

}  // namespace ocravel
