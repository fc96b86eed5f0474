#pragma once
// The rig-mode rules: which inputs each rig uses, the presets a lens type loads, the mount
// register texts and the mount-to-Raynox extension prefill. Choices in, decisions out; the
// order in which a handler applies them is in form/form_model.h.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "fields/field_tables.h"

namespace ocravel {

// A value a preset writes: a text for a text input, a choice for a drop-down.
struct Preset {
    Field field;
    std::string_view text;
    int index = -1;
};
constexpr Preset text_preset(Field field, std::string_view text) {
    return {field, text, -1};
}
template <typename Choice>
constexpr Preset choice_preset(Field field, Choice choice) {
    return {field, {}, index_of(choice)};
}

// What a "Lens Type" pick sets back to its initial value before the presets: the parts of
// the rig before it that the new rig would otherwise inherit unseen (an oil index, a field
// number, the finite objective's distances, the camera lens's close-up lens, converter and
// pupils). The sensor, the stack and the rail stay.
inline constexpr std::array<Field, 9> LENS_TYPE_RESETS{
    Field::DesignTube,    Field::Immersion,          Field::FieldNumber,
    Field::ImageDistance, Field::ParfocalDistance,   Field::CloseUp,
    Field::Teleconverter, Field::PupilMagnification, Field::LensOrientation};

// "Camera Lens": every value it loads, in the order it loads them: a plain lens, so no
// close-up lens, no teleconverter, pupils of one size, facing forward.
inline constexpr std::array<Preset, 11> CAMERA_PRESETS{{
    text_preset(Field::Magnification, "1"),
    text_preset(Field::Focal, "60"),
    text_preset(Field::Extension, "0"),
    text_preset(Field::FStop, "4"),
    text_preset(Field::RailFStop, "4"),
    text_preset(Field::CloseUp, ""),
    text_preset(Field::CloseUpSpacing, ""),
    text_preset(Field::LensMaxMagnification, ""),
    text_preset(Field::Teleconverter, ""),
    text_preset(Field::PupilMagnification, ""),
    choice_preset(Field::LensOrientation, LensOrientation::Normal),
}};

// The objective presets are loaded around a forced extension prefill: these before it ...
inline constexpr std::array<Preset, 6> OBJECTIVE_PRESETS_BEFORE_PREFILL{{
    text_preset(Field::Magnification, "10"),
    text_preset(Field::Tube, "200.0"),  // the shortest text of the standard tube length
    choice_preset(Field::TubeCloseup, TubeCloseup::Dcr150),
    choice_preset(Field::TubeCloseupUse, TubeCloseupUse::AsTubeLens),
    {Field::NA, {}, 1},  // "0.25"
    choice_preset(Field::CameraMount, CameraMount::NikonF),
}};
// ... and these after it.
inline constexpr std::array<Preset, 2> OBJECTIVE_PRESETS_AFTER_PREFILL{{
    text_preset(Field::FStop, ""),
    text_preset(Field::RailFStop, ""),
}};

struct ControlState {
    Field field;
    bool enabled;
};

// An input the window enables in some rigs only, by its row's rigs.
constexpr bool is_rig_enabled(const InputField& row) {
    return row.enabling == Enabling::ByRig && row.enabled_in != EVERY_RIG;
}
inline constexpr std::size_t RIG_ENABLED_COUNT = [] {
    std::size_t count = 0;
    for (const InputField& row : all_inputs) {
        count += is_rig_enabled(row) ? 1 : 0;
    }
    return count;
}();

struct ModeControls {
    std::array<ControlState, RIG_ENABLED_COUNT> states;  // in the table's order
    std::string_view extension_caption;
    bool extension_enabled;
};

// The control states of a rig: `tube_text` is the trimmed text of the tube input.
ModeControls mode_controls(LensType lens_type, TubeCloseup tube_closeup,
                           TubeCloseupUse tube_closeup_use, std::string_view tube_text);

// The text the mount register takes for a mount, or nothing ("Custom" keeps its input).
std::optional<std::string> mount_register_text(CameraMount mount);

struct PrefillInputs {
    LensType lens_type;
    TubeCloseup tube_closeup;
    TubeCloseupUse tube_closeup_use;
    CameraMount camera_mount;
    std::optional<double> mount_register_mm;  // lenient read of the register input
    std::optional<double> extension_mm;       // lenient read of the extension input
    bool force = false;
};

// The extension text the prefill writes (the Raynox focal length less the register, at
// least 0, with 2 decimals), or nothing when the input is to be left alone. A finite
// objective has no Raynox: nothing.
std::optional<std::string> prefill_extension(const PrefillInputs& in);

// A finite objective's extension: the one that puts the sensor at the objective's image
// distance (image distance less the register), nothing when the image distance is not a
// positive number. The register is read as for the Raynox.
std::optional<double> finite_extension_mm(std::optional<double> image_distance_mm,
                                          std::optional<double> mount_register_mm,
                                          CameraMount camera_mount);

struct FinitePrefillInputs {
    LensType lens_type;
    std::optional<double> required_before_mm;  // what the prefill would have written before
    std::optional<double> required_mm;         // ... and what it writes now
    std::optional<double> extension_mm;        // lenient read of the extension input
    bool force = false;
};

// The extension text a finite objective's prefill writes (at least 0, 2 decimals): always
// when forced; else when the requirement has changed and the extension is empty, 0 or
// within 0.5 mm of the requirement before the change, so that a prefilled extension
// follows the rig and a typed one stays.
std::optional<std::string> prefill_finite_extension(const FinitePrefillInputs& in);

}  // namespace ocravel
