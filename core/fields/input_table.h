#pragma once
// The input table: one row per input, holding its label, kind, initial value, read rule and
// bounds, the rigs that read it and whether a profile holds it only when changed. What the
// other layers know of an input comes from its row.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "fields/field_ids.h"
#include "fields/field_text.h"

namespace ocravel {

// How the calculation reads an input.
enum class ReadRule {
    Choice,        // the drop-down's choice, untrimmed
    Aperture,      // as LenientReal, but a number outside (0, 1) fails (objective mode only)
    Positive,      // as Strict, but a number that is not finite and above 0 fails
    Strict,        // trimmed text; empty takes `fallback`; anything else must be a number
    LenientReal,   // a number, or nothing (then `fallback` when it has one)
    LenientWhole,  // as LenientReal, truncated toward zero
    TextAndReal,   // the trimmed text and its lenient real, both
    // Empty means the input's neutral value (nothing); anything else must be such a number.
    OptionalNonNegative,  // a finite number of 0 or more
    OptionalPositive,     // a finite number above 0
    NonNegative,          // empty reads as nothing; anything else must be a finite number >= 0
    AboveZero,            // empty reads as nothing; anything else must be a finite number > 0
    Line,                 // the trimmed text, which must be one line of printable ASCII
    Medium,               // a refractive index: empty is air (1), else a number from 1 to 2
    WavelengthNm,         // in nm: empty is 550, else a number from 250 to 1100
};

// The rigs, as bits of a set.
inline constexpr std::uint8_t RIG_CAMERA = 1;
inline constexpr std::uint8_t RIG_INFINITY = 2;
inline constexpr std::uint8_t RIG_FINITE = 4;
inline constexpr std::uint8_t OBJECTIVE_RIGS = RIG_INFINITY | RIG_FINITE;
inline constexpr std::uint8_t EVERY_RIG = RIG_CAMERA | OBJECTIVE_RIGS;
constexpr std::uint8_t rig_of(LensType lens_type) {
    return is_camera_lens(lens_type)        ? RIG_CAMERA
           : is_finite_objective(lens_type) ? RIG_FINITE
                                            : RIG_INFINITY;
}

// What decides whether the window enables an input: its rigs, or a named exception.
enum class Enabling : std::uint8_t {
    ByRig,
    // The extension: in the infinity rig only while a close-up lens is the tube lens and the
    // mount-to-lens distance matters ("Auto" with no tube typed, or "As Tube Lens").
    TubeCloseupExtension,
};

// Why the calculation may pass an input over in the rig that reads it; calc/input_use.cpp
// says it in words. `AsRead`: it is always used as read.
enum class UseRule : std::uint8_t {
    AsRead,
    Magnification,
    CameraOnly,
    CloseUpSpacing,
    LensMaxMagnification,
    Extension,
    FStop,
    ObjectiveOnly,
    Tube,
    TubeCloseup,
    TubeCloseupUse,
    CameraMount,
    MountRegister,
    Overlap,
    RailFStop,
    ObjectScale,
};

struct InputField {
    Field id;
    std::string_view label;
    FieldKind kind;
    std::string_view initial;  // text inputs
    int initial_index;         // drop-downs
    std::span<const std::string_view> choices;
    int width_chars;  // drop-downs
    ReadRule read;
    std::string_view fallback;  // what an empty (strict) or unreadable (lenient) input reads as
    std::string_view camera_fallback;  // the fallback in camera-lens mode, where it differs
    bool editable = false;             // a drop-down that also takes a typed text
    bool stored_when_changed = false;  // a profile holds it only when it differs from initial
    std::string_view empty_means{};    // what an empty input stands for, when it has no default
    // A number the rule reads must lie from `range_min` to `range_max` (when above 0).
    double range_min = 0.0;
    double range_max = 0.0;
    // The rigs whose window enables it (RIG_* bits), unless `enabling` names an exception.
    std::uint8_t enabled_in = EVERY_RIG;
    Enabling enabling = Enabling::ByRig;
    // Read (and able to fail) only in the rigs that enable it; else read in every rig, where
    // its read cannot fail and nothing uses it outside them.
    bool read_where_enabled = false;
    UseRule use = UseRule::AsRead;
    // An input the read rule also reads (read first, so that it reads that reading).
    std::optional<Field> reads_after{};
};

constexpr InputField text_field(Field id, std::string_view label, std::string_view initial,
                                ReadRule read, std::string_view fallback = {},
                                std::string_view camera_fallback = {}) {
    return {id,
            label,
            FieldKind::Text,
            initial,
            -1,
            {},
            0,
            read,
            fallback,
            camera_fallback.empty() ? fallback : camera_fallback};
}
constexpr InputField drop_down(Field id, std::string_view label, int initial_index,
                               std::span<const std::string_view> options, int width_chars,
                               ReadRule read = ReadRule::Choice) {
    return {id, label, FieldKind::DropDown, {}, initial_index, options, width_chars, read, {}, {}};
}
constexpr InputField objective_only(InputField field) {
    field.read_where_enabled = true;
    field.enabled_in = OBJECTIVE_RIGS;
    return field;
}
constexpr InputField editable(InputField field) {
    field.editable = true;
    return field;
}
constexpr InputField added_later(InputField field) {
    field.stored_when_changed = true;
    return field;
}
constexpr InputField camera_only(InputField field) {
    field.read_where_enabled = true;
    field.enabled_in = RIG_CAMERA;
    return field;
}
constexpr InputField empty_means(InputField field, std::string_view shown) {
    field.empty_means = shown;
    return field;
}
constexpr InputField finite_only(InputField field) {
    field.read_where_enabled = true;
    field.enabled_in = RIG_FINITE;
    return field;
}
constexpr InputField infinity_only(InputField field) {
    field.read_where_enabled = true;
    field.enabled_in = RIG_INFINITY;
    return field;
}
// Enabled in `rigs` only, and read in every rig (a lenient read, which cannot fail).
constexpr InputField enabled_in(InputField field, std::uint8_t rigs) {
    field.enabled_in = rigs;
    return field;
}
constexpr InputField enabled_by(InputField field, Enabling rule) {
    field.enabling = rule;
    return field;
}
constexpr InputField used_by(InputField field, UseRule rule) {
    field.use = rule;
    return field;
}
constexpr InputField reads_after(InputField field, Field first) {
    field.reads_after = first;
    return field;
}
constexpr InputField within(InputField field, double min, double max) {
    field.range_min = min;
    field.range_max = max;
    return field;
}

// What a rail can be asked to do: a feed above any stacking rail's (60 m/min) or below what
// the G-code's six decimals of mm/min can write, a wait longer than a day, a backlash longer
// than the rail's 10 m.
inline constexpr double RAIL_SPEED_MIN_MM_S = 0.000001;
inline constexpr double RAIL_SPEED_MAX_MM_S = 1000.0;
inline constexpr double RAIL_WAIT_MAX_S = 86400.0;
inline constexpr double RAIL_TRAVEL_MAX_MM = 10000.0;
// Tiles that overlap by more than this are nearly the same picture.
inline constexpr double TILE_OVERLAP_MAX_PCT = 95.0;
// A rig whose field is twice the target's, or nothing, fits no subject that asked for it.
inline constexpr double TARGET_TOLERANCE_MAX_PCT = 100.0;
inline constexpr double TARGET_TOLERANCE_INITIAL_PCT = 10.0;

// How long an input's text may be: a shutter line is one short G-code line, a number has no
// use for more digits than a double holds many times over, and a choice is a short name. The
// bounds keep every document the program writes from these texts bounded too.
inline constexpr std::size_t SHUTTER_LINE_MAX_CHARS = 60;
inline constexpr std::size_t NUMBER_MAX_CHARS = 64;
inline constexpr std::size_t TEXT_MAX_CHARS = 200;
constexpr std::size_t max_chars(const InputField& field) {
    if (field.read == ReadRule::Line) {
        return SHUTTER_LINE_MAX_CHARS;
    }
    return field.kind == FieldKind::DropDown && !field.editable ? TEXT_MAX_CHARS : NUMBER_MAX_CHARS;
}

// The unit a number typed into an input may carry: the one its caption names.
constexpr Unit unit_of(const InputField& field) {
    if (field.id == Field::FStop || field.id == Field::RailFStop) {
        return Unit::FNumber;
    }
    const auto names = [&](std::string_view unit) {
        return field.label.find(unit) != std::string_view::npos;
    };
    if (names("(mm/s)")) {
        return Unit::MillimetrePerSecond;
    }
    if (names("(mm)")) {
        return Unit::Millimetre;
    }
    if (names("(\u03bcm)")) {
        return Unit::Micrometre;
    }
    if (names("(nm)")) {
        return Unit::Nanometre;
    }
    if (names("(px)")) {
        return Unit::Pixel;
    }
    if (names("(%)")) {
        return Unit::Percent;
    }
    if (names("(dpt)")) {
        return Unit::Dioptre;
    }
    if (names("(s)")) {
        return Unit::Second;
    }
    if (names("\u00d7") || names("Magnification") || names("Factor")) {
        return Unit::Times;
    }
    return Unit::None;
}

// Whether the calculation reads an input in a rig mode (an input it does not read cannot
// fail and takes no default).
constexpr bool used_in_mode(const InputField& field, LensType mode) {
    return !field.read_where_enabled || (field.enabled_in & rig_of(mode)) != 0;
}

namespace rows {
using enum Field;
using enum ReadRule;

// Every input in registry (and profile) order: the rows of "Magnification Parameters",
// then those of "Macro Rail Parameters", then the inputs added later.
inline constexpr std::array all_inputs{
    drop_down(LensType, label::LENS_TYPE, 1, choices::LENS_TYPE, 30),
    used_by(text_field(Magnification, label::MAGNIFICATION, "10", Strict, "10", "1"),
            UseRule::Magnification),
    used_by(enabled_in(text_field(Focal, label::FOCAL, "60", LenientReal), RIG_CAMERA),
            UseRule::CameraOnly),
    used_by(enabled_by(text_field(Extension, label::EXTENSION, "161.83", Strict, "0"),
                       Enabling::TubeCloseupExtension),
            UseRule::Extension),
    used_by(enabled_in(text_field(FStop, label::FSTOP, "", LenientReal, "4"), RIG_CAMERA),
            UseRule::FStop),
    used_by(reads_after(
                objective_only(editable(drop_down(NA, label::NA, 1, choices::NA, 12, Aperture))),
                Immersion),
            UseRule::ObjectiveOnly),
    used_by(enabled_in(text_field(Tube, label::TUBE, "200", TextAndReal), RIG_INFINITY),
            UseRule::Tube),
    used_by(enabled_in(drop_down(TubeCloseup, label::TUBE_CLOSEUP, 1, choices::TUBE_CLOSEUP, 20),
                       RIG_INFINITY),
            UseRule::TubeCloseup),
    used_by(enabled_in(drop_down(TubeCloseupUse, label::TUBE_CLOSEUP_USE, 1,
                                 choices::TUBE_CLOSEUP_USE, 26),
                       RIG_INFINITY),
            UseRule::TubeCloseupUse),
    used_by(enabled_in(drop_down(CameraMount, label::CAMERA_MOUNT, 0, choices::CAMERA_MOUNT, 20),
                       OBJECTIVE_RIGS),
            UseRule::CameraMount),
    used_by(enabled_in(text_field(MountRegister, label::MOUNT_REGISTER, "46.5", LenientReal),
                       OBJECTIVE_RIGS),
            UseRule::MountRegister),
    text_field(SensorW, label::SENSOR_W, "23.5", Strict, "23.5"),
    text_field(SensorH, label::SENSOR_H, "15.7", Strict, "15.7"),
    text_field(Crop, label::CROP, "1.5", Strict, "1.5"),
    text_field(Pixel, label::PIXEL, "4.22", Strict, "4.22"),
    text_field(Coc, label::COC, "2.0", Strict, "2.0"),
    text_field(ResW, label::RES_W, "5568", LenientWhole),
    text_field(ResH, label::RES_H, "3712", LenientWhole),
    text_field(WorkingDistance, label::WORKING_DISTANCE, "", LenientReal),
    used_by(text_field(Overlap, label::OVERLAP, "30", Strict, "30"), UseRule::Overlap),
    used_by(enabled_in(text_field(RailFStop, label::RAIL_FSTOP, "4", LenientReal), RIG_CAMERA),
            UseRule::RailFStop),
    used_by(text_field(ObjectScale, label::OBJECT_SCALE, "3", LenientReal), UseRule::ObjectScale),
    added_later(infinity_only(
        objective_only(text_field(DesignTube, label::DESIGN_TUBE, "200", Positive, "200")))),
    added_later(objective_only(text_field(FieldNumber, label::FIELD_NUMBER, "", LenientReal))),
    added_later(reads_after(
        camera_only(empty_means(text_field(CloseUp, label::CLOSE_UP, "", OptionalNonNegative),
                                OC_TEXT("none"))),
        Focal)),
    added_later(camera_only(empty_means(
        text_field(Teleconverter, label::TELECONVERTER, "", OptionalPositive), OC_TEXT("none")))),
    added_later(camera_only(empty_means(
        text_field(PupilMagnification, label::PUPIL_MAGNIFICATION, "", OptionalPositive),
        OC_TEXT("1 (symmetric)")))),
    added_later(camera_only(
        drop_down(LensOrientation, label::LENS_ORIENTATION, 0, choices::LENS_ORIENTATION, 12))),
    added_later(camera_only(drop_down(DofModel, label::DOF_MODEL, 0, choices::DOF_MODEL, 20))),
    added_later(text_field(RailIncrement, label::RAIL_INCREMENT, "", AboveZero)),
    added_later(
        within(text_field(Backlash, label::BACKLASH, "", NonNegative), 0.0, RAIL_TRAVEL_MAX_MM)),
    added_later(within(text_field(RailSpeed, label::RAIL_SPEED, "", AboveZero), RAIL_SPEED_MIN_MM_S,
                       RAIL_SPEED_MAX_MM_S)),
    added_later(
        within(text_field(SettleTime, label::SETTLE_TIME, "", NonNegative), 0.0, RAIL_WAIT_MAX_S)),
    added_later(within(text_field(ExposureTime, label::EXPOSURE_TIME, "", NonNegative), 0.0,
                       RAIL_WAIT_MAX_S)),
    added_later(within(text_field(ShotInterval, label::SHOT_INTERVAL, "", NonNegative), 0.0,
                       RAIL_WAIT_MAX_S)),
    added_later(drop_down(GcodeDialect, label::GCODE_DIALECT, 0, choices::GCODE_DIALECT, 10)),
    added_later(drop_down(RailAxis, label::RAIL_AXIS, 0, choices::RAIL_AXIS, 4)),
    added_later(text_field(ShutterOn, label::SHUTTER_ON, "M8", Line)),
    added_later(text_field(ShutterOff, label::SHUTTER_OFF, "M9", Line)),
    added_later(
        finite_only(text_field(ImageDistance, label::IMAGE_DISTANCE, "150", Positive, "150"))),
    added_later(finite_only(text_field(ParfocalDistance, label::PARFOCAL, "45", Positive, "45"))),
    added_later(objective_only(
        empty_means(text_field(Immersion, label::IMMERSION, "", Medium), OC_TEXT("air (1.000)")))),
    added_later(text_field(TargetFieldWidth, label::TARGET_FIELD, "", OptionalPositive)),
    added_later(used_by(camera_only(empty_means(text_field(CloseUpSpacing, label::CLOSE_UP_SPACING,
                                                           "", OptionalNonNegative),
                                                OC_TEXT("in contact"))),
                        UseRule::CloseUpSpacing)),
    added_later(used_by(camera_only(text_field(LensMaxMagnification, label::LENS_MAX_MAGNIFICATION,
                                               "", OptionalPositive)),
                        UseRule::LensMaxMagnification)),
    added_later(empty_means(text_field(Wavelength, label::WAVELENGTH, "", WavelengthNm), "550")),
    added_later(drop_down(SensorColour, label::SENSOR_COLOUR, 0, choices::SENSOR_COLOUR, 12)),
    added_later(within(text_field(SubjectWidth, label::SUBJECT_WIDTH, "", AboveZero), 0.0,
                       RAIL_TRAVEL_MAX_MM)),
    added_later(within(text_field(SubjectHeight, label::SUBJECT_HEIGHT, "", AboveZero), 0.0,
                       RAIL_TRAVEL_MAX_MM)),
    added_later(empty_means(within(text_field(TileOverlap, label::TILE_OVERLAP, "20", NonNegative),
                                   0.0, TILE_OVERLAP_MAX_PCT),
                            "20")),
    added_later(drop_down(StackStart, label::STACK_START, 0, choices::STACK_START, 10)),
    added_later(drop_down(RailDirection, label::RAIL_DIRECTION, 0, choices::RAIL_DIRECTION, 10)),
    added_later(
        empty_means(within(text_field(TargetTolerance, label::TARGET_TOLERANCE, "10", NonNegative),
                           0.0, TARGET_TOLERANCE_MAX_PCT),
                    "10")),
};
}  // namespace rows
using rows::all_inputs;

inline constexpr std::size_t INPUT_COUNT = all_inputs.size();

// The table is in the order of the ids, so a field's row is all_inputs[index_of(id)].
static_assert([] {
    for (std::size_t i = 0; i < all_inputs.size(); ++i) {
        if (index_of(all_inputs[i].id) != i) {
            return false;
        }
    }
    return true;
}());

constexpr const InputField& field_of(Field id) {
    return all_inputs[index_of(id)];
}

// Whether the lists of inputs together hold every input exactly once.
template <typename... Lists>
constexpr bool every_input_once(const Lists&... lists) {
    std::array<int, INPUT_COUNT> seen{};
    const auto count = [&seen](const auto& list) {
        for (const Field field : list) {
            ++seen[index_of(field)];
        }
    };
    (count(lists), ...);
    for (const int times : seen) {
        if (times != 1) {
            return false;
        }
    }
    return true;
}

// An input read only where it is enabled is enabled by its rig alone: the calculation and the
// window agree on which rig owns it.
static_assert([] {
    for (const InputField& row : all_inputs) {
        if (row.read_where_enabled && row.enabling != Enabling::ByRig) {
            return false;
        }
    }
    return true;
}());

// The row of an input label; nothing for a label that is not an input.
constexpr const InputField* find_field(std::string_view label) {
    for (const InputField& field : all_inputs) {
        if (field.label == label) {
            return &field;
        }
    }
    return nullptr;
}

// The display text of a drop-down's choice.
template <typename Choice>
constexpr std::string_view choice_text(Field id, Choice choice) {
    return field_of(id).choices[static_cast<std::size_t>(choice)];
}

}  // namespace ocravel
