#pragma once
// The form as data: every input row, every result row and the texts the form shows.
// The layout, the registries, profiles and the calculation all go by these labels.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "fields/catalogue.h"
#include "fields/field_text.h"

namespace ocravel {

enum class FieldKind { Text, DropDown };

// Every stored input, in registry (and profile) order.
enum class Field : std::uint8_t {
    LensType,
    Magnification,
    Focal,
    Extension,
    FStop,
    NA,
    Tube,
    TubeCloseup,
    TubeCloseupUse,
    CameraMount,
    MountRegister,
    SensorW,
    SensorH,
    Crop,
    Pixel,
    Coc,
    ResW,
    ResH,
    WorkingDistance,
    Overlap,
    RailFStop,
    ObjectScale,
    // Added after the first profiles: stored only when they differ from their initial value.
    DesignTube,
    FieldNumber,
    CloseUp,
    Teleconverter,
    PupilMagnification,
    LensOrientation,
    DofModel,
    // What the rail does: its increment, backlash, timing and the G-code it runs.
    RailIncrement,
    Backlash,
    RailSpeed,
    SettleTime,
    ExposureTime,
    ShotInterval,
    GcodeDialect,
    RailAxis,
    ShutterOn,
    ShutterOff,
    ImageDistance,
    ParfocalDistance,
    Immersion,
    // What the subject asks of the rig: the field it must fill, the lens's reach, the light
    // and the sensor's colour filter.
    TargetFieldWidth,
    CloseUpSpacing,
    LensMaxMagnification,
    Wavelength,
    SensorColour,
    // A grid of stacks for a subject wider than the field, and where each stack starts.
    SubjectWidth,
    SubjectHeight,
    TileOverlap,
    StackStart,
    // Which way the rail moves through the stack.
    RailDirection,
};

constexpr std::size_t index_of(Field field) {
    return static_cast<std::size_t>(field);
}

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
    bool objective_only = false;       // read (and able to fail) in objective mode only
    bool editable = false;             // a drop-down that also takes a typed text
    bool stored_when_changed = false;  // a profile holds it only when it differs from initial
    bool in_rail_group = false;        // "Macro Rail Parameters" rather than "Magnification ..."
    bool camera_only = false;          // read (and able to fail) in camera-lens mode only
    std::string_view empty_means{};    // what an empty input stands for, when it has no default
    bool finite_only = false;          // read (and able to fail) for a finite objective only
    bool infinity_only = false;        // not read for a finite objective
    // A number the rule reads must lie from `range_min` to `range_max` (when above 0).
    double range_min = 0.0;
    double range_max = 0.0;
};

// The choices of the drop-downs, by position.
enum class LensType { CameraLens, Objective, FiniteObjective };
constexpr bool is_camera_lens(LensType lens_type) {
    return lens_type == LensType::CameraLens;
}
// A finite objective is an objective for everything but its tube: it images at a fixed
// distance behind its shoulder and needs no tube lens.
constexpr bool is_finite_objective(LensType lens_type) {
    return lens_type == LensType::FiniteObjective;
}
enum class TubeCloseup { None, Dcr150, Dcr250 };
enum class LensOrientation { Normal, Reversed };
enum class DofModel { Geometric, WaveAndGeometric };
enum class TubeCloseupUse { Auto, AsTubeLens, AsRelay };
enum class SensorColour { Bayer, Monochrome };
enum class GcodeDialect { Grbl, Marlin };
enum class RailAxis { Z, X, Y, A };
enum class StackStart { NearEnd, Centred };
enum class RailDirection { Forward, Backward };
enum class CameraMount {
    NikonF,
    CanonEF,
    SonyE,
    MicroFourThirds,
    Custom,
    NikonZ,
    CanonRF,
    FujifilmX,
    FujifilmG,
    LMount,
    CanonEFM,
    PentaxK,
    CMount,
};

template <typename Choice>
constexpr int index_of(Choice choice) {
    return static_cast<int>(choice);
}

namespace choices {
inline constexpr std::array<std::string_view, 3> LENS_TYPE{
    OC_TEXT("Camera Lens"), OC_TEXT("Microscope Objective (Infinity)"), OC_TEXT("Microscope Objective (Finite)")};
inline constexpr std::array<std::string_view, 4> NA{"0.10", "0.25", "0.40", "0.65"};
inline constexpr std::array<std::string_view, 3> RAYNOX_LENS{OC_TEXT("None"), OC_TEXT("DCR-150"), OC_TEXT("DCR-250")};
inline constexpr std::array<std::string_view, 3> RAYNOX_USE{OC_TEXT("Auto"), OC_TEXT("As Tube Lens"),
                                                            OC_TEXT("As Relay/Corrector")};
// Mounts added later come after "Custom", so that a profile's index keeps its meaning.
inline constexpr std::array<std::string_view, 13> CAMERA_MOUNT{
    OC_TEXT("Nikon F"),    OC_TEXT("Canon EF"),   OC_TEXT("Sony E"),  OC_TEXT("Micro Four Thirds"), OC_TEXT("Custom"),   OC_TEXT("Nikon Z"), OC_TEXT("Canon RF"),
    OC_TEXT("Fujifilm X"), OC_TEXT("Fujifilm G"), OC_TEXT("L-Mount"), OC_TEXT("Canon EF-M"),        OC_TEXT("Pentax K"), OC_TEXT("C-Mount")};
inline constexpr std::array<std::string_view, 2> LENS_ORIENTATION{OC_TEXT("Normal"), OC_TEXT("Reversed")};
inline constexpr std::array<std::string_view, 2> DOF_MODEL{OC_TEXT("Geometric"), OC_TEXT("Wave + Geometric")};
inline constexpr std::array<std::string_view, 2> GCODE_DIALECT{OC_TEXT("GRBL"), OC_TEXT("Marlin")};
inline constexpr std::array<std::string_view, 4> RAIL_AXIS{OC_TEXT("Z"), OC_TEXT("X"), OC_TEXT("Y"), OC_TEXT("A")};
inline constexpr std::array<std::string_view, 2> SENSOR_COLOUR{OC_TEXT("Bayer"), OC_TEXT("Monochrome")};
inline constexpr std::array<std::string_view, 2> STACK_START{OC_TEXT("Near End"), OC_TEXT("Centred")};
inline constexpr std::array<std::string_view, 2> RAIL_DIRECTION{OC_TEXT("Forward"), OC_TEXT("Backward")};
}  // namespace choices

// The shutter lines each dialect starts with: GRBL switches its coolant output (the usual
// relay for a camera release), Marlin triggers a camera and has nothing to switch off.
struct ShutterCodes {
    std::string_view on;
    std::string_view off;
};
inline constexpr std::array<ShutterCodes, 2> DIALECT_SHUTTER{{{"M8", "M9"}, {"M240", ""}}};

namespace label {
inline constexpr std::string_view LENS_TYPE = OC_TEXT("Lens Type");
inline constexpr std::string_view MAGNIFICATION = OC_TEXT("Object Magnification (i.e. 10:1)");
inline constexpr std::string_view FOCAL = OC_TEXT("Focal Length (mm)");
inline constexpr std::string_view EXTENSION = OC_TEXT("Extension Distance (mm)");
inline constexpr std::string_view FSTOP = OC_TEXT("F-stop");
inline constexpr std::string_view NA = OC_TEXT("Numerical Aperture (NA)");
inline constexpr std::string_view TUBE = OC_TEXT("Tube Lens Focal Length (mm)");
inline constexpr std::string_view RAYNOX_LENS = OC_TEXT("Raynox Lens");
inline constexpr std::string_view RAYNOX_USE = OC_TEXT("Raynox Use Mode");
inline constexpr std::string_view CAMERA_MOUNT = OC_TEXT("Camera Mount");
inline constexpr std::string_view MOUNT_REGISTER = OC_TEXT("Mount Register (mm)");
inline constexpr std::string_view SENSOR_W = OC_TEXT("Sensor Width (mm)");
inline constexpr std::string_view SENSOR_H = OC_TEXT("Sensor Height (mm)");
inline constexpr std::string_view CROP = OC_TEXT("Crop Factor");
inline constexpr std::string_view PIXEL = OC_TEXT("Pixel Size (\u03bcm)");
inline constexpr std::string_view COC = OC_TEXT("CoC Factor (\u00d7 pixel) (optional)");
inline constexpr std::string_view RES_W = OC_TEXT("Resolution Width (px)");
inline constexpr std::string_view RES_H = OC_TEXT("Resolution Height (px)");
inline constexpr std::string_view WORKING_DISTANCE = OC_TEXT("Working Distance (mm)");
inline constexpr std::string_view OVERLAP = OC_TEXT("Step Overlap (%)");
inline constexpr std::string_view RAIL_FSTOP = OC_TEXT("Rail F-stop");
inline constexpr std::string_view OBJECT_SCALE = OC_TEXT("Object Scale (mm)");
inline constexpr std::string_view DESIGN_TUBE = OC_TEXT("Design Tube Lens (mm)");
inline constexpr std::string_view FIELD_NUMBER = OC_TEXT("Field Number (mm)");
inline constexpr std::string_view CLOSE_UP = OC_TEXT("Close-up Lens (dpt)");
inline constexpr std::string_view TELECONVERTER = OC_TEXT("Teleconverter (\u00d7)");
inline constexpr std::string_view PUPIL_MAGNIFICATION = OC_TEXT("Pupil Magnification");
inline constexpr std::string_view LENS_ORIENTATION = OC_TEXT("Lens Orientation");
inline constexpr std::string_view DOF_MODEL = OC_TEXT("Depth of Field Model");
inline constexpr std::string_view RAIL_INCREMENT = OC_TEXT("Rail Increment (\u03bcm)");
inline constexpr std::string_view BACKLASH = OC_TEXT("Backlash (mm)");
inline constexpr std::string_view RAIL_SPEED = OC_TEXT("Rail Speed (mm/s)");
inline constexpr std::string_view SETTLE_TIME = OC_TEXT("Settle Time (s)");
inline constexpr std::string_view EXPOSURE_TIME = OC_TEXT("Exposure Time (s)");
inline constexpr std::string_view SHOT_INTERVAL = OC_TEXT("Shot Interval (s)");
inline constexpr std::string_view GCODE_DIALECT = OC_TEXT("G-code Dialect");
inline constexpr std::string_view RAIL_AXIS = OC_TEXT("Rail Axis");
inline constexpr std::string_view SHUTTER_ON = OC_TEXT("Shutter On G-code");
inline constexpr std::string_view SHUTTER_OFF = OC_TEXT("Shutter Off G-code");
inline constexpr std::string_view IMAGE_DISTANCE = OC_TEXT("Objective Image Distance (mm)");
inline constexpr std::string_view PARFOCAL = OC_TEXT("Parfocal Distance (mm)");
inline constexpr std::string_view IMMERSION = OC_TEXT("Immersion Index (n)");
inline constexpr std::string_view TARGET_FIELD = OC_TEXT("Target Field Width (mm)");
inline constexpr std::string_view CLOSE_UP_SPACING = OC_TEXT("Close-up Lens Spacing (mm)");
inline constexpr std::string_view LENS_MAX_MAGNIFICATION = OC_TEXT("Lens Max Magnification");
inline constexpr std::string_view WAVELENGTH = OC_TEXT("Wavelength (nm)");
inline constexpr std::string_view SENSOR_COLOUR = OC_TEXT("Sensor Colour");
inline constexpr std::string_view SUBJECT_WIDTH = OC_TEXT("Subject Width (mm)");
inline constexpr std::string_view SUBJECT_HEIGHT = OC_TEXT("Subject Height (mm)");
inline constexpr std::string_view TILE_OVERLAP = OC_TEXT("Tile Overlap (%)");
inline constexpr std::string_view STACK_START = OC_TEXT("Stack Start");
inline constexpr std::string_view RAIL_DIRECTION = OC_TEXT("Rail Direction");
}  // namespace label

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
    field.objective_only = true;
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
    field.camera_only = true;
    return field;
}
constexpr InputField empty_means(InputField field, std::string_view shown) {
    field.empty_means = shown;
    return field;
}
constexpr InputField rail(InputField field) {
    field.in_rail_group = true;
    return field;
}
constexpr InputField finite_only(InputField field) {
    field.objective_only = true;
    field.finite_only = true;
    return field;
}
constexpr InputField infinity_only(InputField field) {
    field.infinity_only = true;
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
    if (is_camera_lens(mode)) {
        return !field.objective_only;
    }
    if (field.camera_only) {
        return false;
    }
    return is_finite_objective(mode) ? !field.infinity_only : !field.finite_only;
}

namespace rows {
using enum Field;
using enum ReadRule;

// Every input in registry (and profile) order: the rows of "Magnification Parameters",
// then those of "Macro Rail Parameters", then the inputs added later.
inline constexpr std::array all_inputs{
    drop_down(LensType, label::LENS_TYPE, 1, choices::LENS_TYPE, 30),
    text_field(Magnification, label::MAGNIFICATION, "10", Strict, "10", "1"),
    text_field(Focal, label::FOCAL, "60", LenientReal),
    text_field(Extension, label::EXTENSION, "161.83", Strict, "0"),
    text_field(FStop, label::FSTOP, "", LenientReal, "4"),
    objective_only(editable(drop_down(NA, label::NA, 1, choices::NA, 12, Aperture))),
    text_field(Tube, label::TUBE, "200", TextAndReal),
    drop_down(TubeCloseup, label::RAYNOX_LENS, 1, choices::RAYNOX_LENS, 20),
    drop_down(TubeCloseupUse, label::RAYNOX_USE, 1, choices::RAYNOX_USE, 26),
    drop_down(CameraMount, label::CAMERA_MOUNT, 0, choices::CAMERA_MOUNT, 20),
    text_field(MountRegister, label::MOUNT_REGISTER, "46.5", LenientReal),
    text_field(SensorW, label::SENSOR_W, "23.5", Strict, "23.5"),
    text_field(SensorH, label::SENSOR_H, "15.7", Strict, "15.7"),
    text_field(Crop, label::CROP, "1.5", Strict, "1.5"),
    text_field(Pixel, label::PIXEL, "4.22", Strict, "4.22"),
    text_field(Coc, label::COC, "2.0", Strict, "2.0"),
    text_field(ResW, label::RES_W, "5568", LenientWhole),
    text_field(ResH, label::RES_H, "3712", LenientWhole),
    text_field(WorkingDistance, label::WORKING_DISTANCE, "", LenientReal),
    rail(text_field(Overlap, label::OVERLAP, "30", Strict, "30")),
    rail(text_field(RailFStop, label::RAIL_FSTOP, "4", LenientReal)),
    rail(text_field(ObjectScale, label::OBJECT_SCALE, "3", LenientReal)),
    added_later(infinity_only(
        objective_only(text_field(DesignTube, label::DESIGN_TUBE, "200", Positive, "200")))),
    added_later(objective_only(text_field(FieldNumber, label::FIELD_NUMBER, "", LenientReal))),
    added_later(camera_only(
        empty_means(text_field(CloseUp, label::CLOSE_UP, "", OptionalNonNegative), OC_TEXT("none")))),
    added_later(camera_only(empty_means(
        text_field(Teleconverter, label::TELECONVERTER, "", OptionalPositive), OC_TEXT("none")))),
    added_later(camera_only(empty_means(
        text_field(PupilMagnification, label::PUPIL_MAGNIFICATION, "", OptionalPositive),
        OC_TEXT("1 (symmetric)")))),
    added_later(camera_only(
        drop_down(LensOrientation, label::LENS_ORIENTATION, 0, choices::LENS_ORIENTATION, 12))),
    added_later(camera_only(drop_down(DofModel, label::DOF_MODEL, 0, choices::DOF_MODEL, 20))),
    added_later(rail(text_field(RailIncrement, label::RAIL_INCREMENT, "", AboveZero))),
    added_later(rail(
        within(text_field(Backlash, label::BACKLASH, "", NonNegative), 0.0, RAIL_TRAVEL_MAX_MM))),
    added_later(rail(within(text_field(RailSpeed, label::RAIL_SPEED, "", AboveZero),
                            RAIL_SPEED_MIN_MM_S, RAIL_SPEED_MAX_MM_S))),
    added_later(rail(
        within(text_field(SettleTime, label::SETTLE_TIME, "", NonNegative), 0.0, RAIL_WAIT_MAX_S))),
    added_later(rail(within(text_field(ExposureTime, label::EXPOSURE_TIME, "", NonNegative), 0.0,
                            RAIL_WAIT_MAX_S))),
    added_later(rail(within(text_field(ShotInterval, label::SHOT_INTERVAL, "", NonNegative), 0.0,
                            RAIL_WAIT_MAX_S))),
    added_later(rail(drop_down(GcodeDialect, label::GCODE_DIALECT, 0, choices::GCODE_DIALECT, 10))),
    added_later(rail(drop_down(RailAxis, label::RAIL_AXIS, 0, choices::RAIL_AXIS, 4))),
    added_later(rail(text_field(ShutterOn, label::SHUTTER_ON, DIALECT_SHUTTER[0].on, Line))),
    added_later(rail(text_field(ShutterOff, label::SHUTTER_OFF, DIALECT_SHUTTER[0].off, Line))),
    added_later(
        finite_only(text_field(ImageDistance, label::IMAGE_DISTANCE, "150", Positive, "150"))),
    added_later(finite_only(text_field(ParfocalDistance, label::PARFOCAL, "45", Positive, "45"))),
    added_later(objective_only(
        empty_means(text_field(Immersion, label::IMMERSION, "", Medium), OC_TEXT("air (1.000)")))),
    added_later(text_field(TargetFieldWidth, label::TARGET_FIELD, "", OptionalPositive)),
    added_later(camera_only(
        empty_means(text_field(CloseUpSpacing, label::CLOSE_UP_SPACING, "", OptionalNonNegative),
                    OC_TEXT("in contact")))),
    added_later(camera_only(
        text_field(LensMaxMagnification, label::LENS_MAX_MAGNIFICATION, "", OptionalPositive))),
    added_later(empty_means(text_field(Wavelength, label::WAVELENGTH, "", WavelengthNm), "550")),
    added_later(drop_down(SensorColour, label::SENSOR_COLOUR, 0, choices::SENSOR_COLOUR, 12)),
    added_later(rail(within(text_field(SubjectWidth, label::SUBJECT_WIDTH, "", AboveZero), 0.0,
                            RAIL_TRAVEL_MAX_MM))),
    added_later(rail(within(text_field(SubjectHeight, label::SUBJECT_HEIGHT, "", AboveZero), 0.0,
                            RAIL_TRAVEL_MAX_MM))),
    added_later(
        rail(empty_means(within(text_field(TileOverlap, label::TILE_OVERLAP, "20", NonNegative),
                                0.0, TILE_OVERLAP_MAX_PCT),
                         "20"))),
    added_later(rail(drop_down(StackStart, label::STACK_START, 0, choices::STACK_START, 10))),
    added_later(
        rail(drop_down(RailDirection, label::RAIL_DIRECTION, 0, choices::RAIL_DIRECTION, 10))),
};

// On screen each input sits with the rows of its concern.
inline constexpr std::array MAGNIFICATION_ROWS{
    LensType,
    TargetFieldWidth,
    Magnification,
    Focal,
    LensMaxMagnification,
    Extension,
    FStop,
    CloseUp,
    CloseUpSpacing,
    Teleconverter,
    PupilMagnification,
    LensOrientation,
    DofModel,
    NA,
    Immersion,
    Wavelength,
    DesignTube,
    FieldNumber,
    ImageDistance,
    ParfocalDistance,
    Tube,
    TubeCloseup,
    TubeCloseupUse,
    CameraMount,
    MountRegister,
    SensorW,
    SensorH,
    Crop,
    Pixel,
    Coc,
    ResW,
    ResH,
    SensorColour,
    WorkingDistance,
};
inline constexpr std::array RAIL_ROWS{Overlap, RailFStop, ObjectScale};
// The group "Rail" under them: what the rail itself does with the stack.
inline constexpr std::array RAIL_PROGRAM_ROWS{
    RailIncrement, Backlash,      RailSpeed,   SettleTime, ExposureTime,
    ShotInterval,  GcodeDialect,  RailAxis,    ShutterOn,  ShutterOff,
    SubjectWidth,  SubjectHeight, TileOverlap, StackStart, RailDirection,
};
}  // namespace rows
using rows::all_inputs;
using rows::MAGNIFICATION_ROWS;
using rows::RAIL_PROGRAM_ROWS;
using rows::RAIL_ROWS;

inline constexpr std::size_t INPUT_COUNT = all_inputs.size();

namespace result {
inline constexpr std::string_view EFFECTIVE_MAG = OC_TEXT("Effective Magnification");
inline constexpr std::string_view PHYSICAL_MAG = OC_TEXT("Physical Magnification");
inline constexpr std::string_view EXTENSION_MAG = OC_TEXT("Extension-based Magnification (camera lens)");
inline constexpr std::string_view TUBE_USED = OC_TEXT("Tube/Projection Focal Used (mm)");
inline constexpr std::string_view RAYNOX_REQUIRED = OC_TEXT("Raynox Required Mount Extension (mm)");
inline constexpr std::string_view RAYNOX_DELTA = OC_TEXT("Raynox Extension Delta (mm)");
inline constexpr std::string_view FOV_W_MM = OC_TEXT("Field of View Width (mm)");
inline constexpr std::string_view FOV_H_MM = OC_TEXT("Field of View Height (mm)");
inline constexpr std::string_view DIAG_MM = OC_TEXT("Sensor Diagonal (mm)");
inline constexpr std::string_view DIAG_UM = OC_TEXT("Sensor Diagonal (\u03bcm)");
inline constexpr std::string_view FOV_W_UM = OC_TEXT("Field of View Width (\u03bcm)");
inline constexpr std::string_view FOV_H_UM = OC_TEXT("Field of View Height (\u03bcm)");
inline constexpr std::string_view COVERAGE_W = OC_TEXT("Pixel Coverage Width (px)");
inline constexpr std::string_view COVERAGE_H = OC_TEXT("Pixel Coverage Height (px)");
inline constexpr std::string_view OBJECT_PIXEL = OC_TEXT("Object Pixel Size (\u03bcm)");
inline constexpr std::string_view WORKING_DISTANCE = OC_TEXT("Working Distance (mm)");
inline constexpr std::string_view DOF = OC_TEXT("Depth of Field (mm)");
inline constexpr std::string_view STEP_MM = OC_TEXT("Macro Step Size (mm)");
inline constexpr std::string_view STEP_UM = OC_TEXT("Macro Step Size (\u03bcm)");
inline constexpr std::string_view OBJECT_SCALE = OC_TEXT("Object Scale (mm)");
inline constexpr std::string_view STEPS = OC_TEXT("Recommended Steps");
}  // namespace result

// Result rows in display order.
inline constexpr std::array<std::string_view, 21> result_labels{
    result::EFFECTIVE_MAG,
    result::PHYSICAL_MAG,
    result::EXTENSION_MAG,
    result::TUBE_USED,
    result::RAYNOX_REQUIRED,
    result::RAYNOX_DELTA,
    result::FOV_W_MM,
    result::FOV_H_MM,
    result::DIAG_MM,
    result::DIAG_UM,
    result::FOV_W_UM,
    result::FOV_H_UM,
    result::COVERAGE_W,
    result::COVERAGE_H,
    result::OBJECT_PIXEL,
    result::WORKING_DISTANCE,
    result::DOF,
    result::STEP_MM,
    result::STEP_UM,
    result::OBJECT_SCALE,
    result::STEPS,
};

// Texts of the window.
namespace text {
inline constexpr std::string_view WINDOW_TITLE = OC_TEXT("talvo_tools - Ocravel");
inline constexpr std::string_view MAIN_FRAME = OC_TEXT("talvo_tools");
inline constexpr std::string_view GROUP_MAGNIFICATION = OC_TEXT("Magnification Parameters");
inline constexpr std::string_view GROUP_RAIL = OC_TEXT("Macro Rail Parameters");
inline constexpr std::string_view GROUP_RAIL_PROGRAM = OC_TEXT("Rail");
inline constexpr std::string_view GROUP_RESULTS = OC_TEXT("Results & Recommendations");
inline constexpr std::string_view GROUP_ADVICE = OC_TEXT("Stacking Advice");
inline constexpr std::string_view LOAD_PROFILE = OC_TEXT("Load Profile");
inline constexpr std::string_view SAVE_PROFILE = OC_TEXT("Save Profile");
inline constexpr std::string_view CALCULATE = OC_TEXT("Calculate");
inline constexpr std::string_view SAVE_RESULTS = OC_TEXT("Save Results");
inline constexpr std::string_view CAPTION_EXTENSION = OC_TEXT("Extension Distance (mm):");
inline constexpr std::string_view CAPTION_RAYNOX_EXTENSION = OC_TEXT("Bellows/Ext to Raynox (mm):");
inline constexpr std::string_view CAPTION_OBJECTIVE_EXTENSION = OC_TEXT("Bellows/Ext to Objective (mm):");
}  // namespace text

}  // namespace ocravel

namespace ocravel {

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
