#pragma once
// What names the form's inputs: their ids, the drop-downs' choices and the labels that the
// layout, the registries, profiles and the calculation all go by.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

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
    // How far a rig's field may be from the target's for "Find a Rig" to list it.
    TargetTolerance,
};

constexpr std::size_t index_of(Field field) {
    return static_cast<std::size_t>(field);
}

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
    "Camera Lens", "Microscope Objective (Infinity)", "Microscope Objective (Finite)"};
inline constexpr std::array<std::string_view, 4> NA{"0.10", "0.25", "0.40", "0.65"};
inline constexpr std::array<std::string_view, 3> TUBE_CLOSEUP{"None", "DCR-150", "DCR-250"};
inline constexpr std::array<std::string_view, 3> TUBE_CLOSEUP_USE{"Auto", "As Tube Lens",
                                                                  "As Relay/Corrector"};
// Mounts added later come after "Custom", so that a profile's index keeps its meaning.
inline constexpr std::array<std::string_view, 13> CAMERA_MOUNT{
    "Nikon F",    "Canon EF",   "Sony E",  "Micro Four Thirds", "Custom",   "Nikon Z", "Canon RF",
    "Fujifilm X", "Fujifilm G", "L-Mount", "Canon EF-M",        "Pentax K", "C-Mount"};
inline constexpr std::array<std::string_view, 2> LENS_ORIENTATION{"Normal", "Reversed"};
inline constexpr std::array<std::string_view, 2> DOF_MODEL{"Geometric", "Wave + Geometric"};
inline constexpr std::array<std::string_view, 2> GCODE_DIALECT{"GRBL", "Marlin"};
inline constexpr std::array<std::string_view, 4> RAIL_AXIS{"Z", "X", "Y", "A"};
inline constexpr std::array<std::string_view, 2> SENSOR_COLOUR{"Bayer", "Monochrome"};
inline constexpr std::array<std::string_view, 2> STACK_START{"Near End", "Centred"};
inline constexpr std::array<std::string_view, 2> RAIL_DIRECTION{"Forward", "Backward"};
}  // namespace choices

namespace label {
inline constexpr std::string_view LENS_TYPE = "Lens Type";
inline constexpr std::string_view MAGNIFICATION = "Object Magnification (i.e. 10:1)";
inline constexpr std::string_view FOCAL = "Focal Length (mm)";
inline constexpr std::string_view EXTENSION = "Extension Distance (mm)";
inline constexpr std::string_view FSTOP = "F-stop";
inline constexpr std::string_view NA = "Numerical Aperture (NA)";
inline constexpr std::string_view TUBE = "Tube Lens Focal Length (mm)";
inline constexpr std::string_view TUBE_CLOSEUP = "Raynox Lens";
inline constexpr std::string_view TUBE_CLOSEUP_USE = "Raynox Use Mode";
inline constexpr std::string_view CAMERA_MOUNT = "Camera Mount";
inline constexpr std::string_view MOUNT_REGISTER = "Mount Register (mm)";
inline constexpr std::string_view SENSOR_W = "Sensor Width (mm)";
inline constexpr std::string_view SENSOR_H = "Sensor Height (mm)";
inline constexpr std::string_view CROP = "Crop Factor";
inline constexpr std::string_view PIXEL = "Pixel Size (\u03bcm)";
inline constexpr std::string_view COC = "CoC Factor (\u00d7 pixel) (optional)";
inline constexpr std::string_view RES_W = "Resolution Width (px)";
inline constexpr std::string_view RES_H = "Resolution Height (px)";
inline constexpr std::string_view WORKING_DISTANCE = "Working Distance (mm)";
inline constexpr std::string_view OVERLAP = "Step Overlap (%)";
inline constexpr std::string_view RAIL_FSTOP = "Rail F-stop";
inline constexpr std::string_view OBJECT_SCALE = "Object Scale (mm)";
inline constexpr std::string_view DESIGN_TUBE = "Design Tube Lens (mm)";
inline constexpr std::string_view FIELD_NUMBER = "Field Number (mm)";
inline constexpr std::string_view CLOSE_UP = "Close-up Lens (dpt)";
inline constexpr std::string_view TELECONVERTER = "Teleconverter (\u00d7)";
inline constexpr std::string_view PUPIL_MAGNIFICATION = "Pupil Magnification";
inline constexpr std::string_view LENS_ORIENTATION = "Lens Orientation";
inline constexpr std::string_view DOF_MODEL = "Depth of Field Model";
inline constexpr std::string_view RAIL_INCREMENT = "Rail Increment (\u03bcm)";
inline constexpr std::string_view BACKLASH = "Backlash (mm)";
inline constexpr std::string_view RAIL_SPEED = "Rail Speed (mm/s)";
inline constexpr std::string_view SETTLE_TIME = "Settle Time (s)";
inline constexpr std::string_view EXPOSURE_TIME = "Exposure Time (s)";
inline constexpr std::string_view SHOT_INTERVAL = "Shot Interval (s)";
inline constexpr std::string_view GCODE_DIALECT = "G-code Dialect";
inline constexpr std::string_view RAIL_AXIS = "Rail Axis";
inline constexpr std::string_view SHUTTER_ON = "Shutter On G-code";
inline constexpr std::string_view SHUTTER_OFF = "Shutter Off G-code";
inline constexpr std::string_view IMAGE_DISTANCE = "Objective Image Distance (mm)";
inline constexpr std::string_view PARFOCAL = "Parfocal Distance (mm)";
inline constexpr std::string_view IMMERSION = "Immersion Index (n)";
inline constexpr std::string_view TARGET_FIELD = "Target Field Width (mm)";
inline constexpr std::string_view TARGET_TOLERANCE = "Target Tolerance (%)";
inline constexpr std::string_view CLOSE_UP_SPACING = "Close-up Lens Spacing (mm)";
inline constexpr std::string_view LENS_MAX_MAGNIFICATION = "Lens Max Magnification";
inline constexpr std::string_view WAVELENGTH = "Wavelength (nm)";
inline constexpr std::string_view SENSOR_COLOUR = "Sensor Colour";
inline constexpr std::string_view SUBJECT_WIDTH = "Subject Width (mm)";
inline constexpr std::string_view SUBJECT_HEIGHT = "Subject Height (mm)";
inline constexpr std::string_view TILE_OVERLAP = "Tile Overlap (%)";
inline constexpr std::string_view STACK_START = "Stack Start";
inline constexpr std::string_view RAIL_DIRECTION = "Rail Direction";
}  // namespace label
}  // namespace ocravel
