#pragma once
// What names the form's inputs: their ids, the drop-downs' choices and the labels that the
// layout, the registries, profiles and the calculation all go by.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fields/catalogue.h"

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
    OC_TEXT("Camera Lens"), OC_TEXT("Microscope Objective (Infinity)"),
    OC_TEXT("Microscope Objective (Finite)")};
inline constexpr std::array<std::string_view, 4> NA{"0.10", "0.25", "0.40", "0.65"};
inline constexpr std::array<std::string_view, 3> TUBE_CLOSEUP{OC_TEXT("None"), OC_TEXT("DCR-150"),
                                                              OC_TEXT("DCR-250")};
inline constexpr std::array<std::string_view, 3> TUBE_CLOSEUP_USE{
    OC_TEXT("Auto"), OC_TEXT("As Tube Lens"), OC_TEXT("As Relay/Corrector")};
// Mounts added later come after "Custom", so that a profile's index keeps its meaning.
inline constexpr std::array<std::string_view, 13> CAMERA_MOUNT{
    OC_TEXT("Nikon F"),    OC_TEXT("Canon EF"), OC_TEXT("Sony E"),     OC_TEXT("Micro Four Thirds"),
    OC_TEXT("Custom"),     OC_TEXT("Nikon Z"),  OC_TEXT("Canon RF"),   OC_TEXT("Fujifilm X"),
    OC_TEXT("Fujifilm G"), OC_TEXT("L-Mount"),  OC_TEXT("Canon EF-M"), OC_TEXT("Pentax K"),
    OC_TEXT("C-Mount")};
inline constexpr std::array<std::string_view, 2> LENS_ORIENTATION{OC_TEXT("Normal"),
                                                                  OC_TEXT("Reversed")};
inline constexpr std::array<std::string_view, 2> DOF_MODEL{OC_TEXT("Geometric"),
                                                           OC_TEXT("Wave + Geometric")};
inline constexpr std::array<std::string_view, 2> GCODE_DIALECT{OC_TEXT("GRBL"), OC_TEXT("Marlin")};
inline constexpr std::array<std::string_view, 4> RAIL_AXIS{OC_TEXT("Z"), OC_TEXT("X"), OC_TEXT("Y"),
                                                           OC_TEXT("A")};
inline constexpr std::array<std::string_view, 2> SENSOR_COLOUR{OC_TEXT("Bayer"),
                                                               OC_TEXT("Monochrome")};
inline constexpr std::array<std::string_view, 2> STACK_START{OC_TEXT("Near End"),
                                                             OC_TEXT("Centred")};
inline constexpr std::array<std::string_view, 2> RAIL_DIRECTION{OC_TEXT("Forward"),
                                                                OC_TEXT("Backward")};
}  // namespace choices

namespace label {
inline constexpr std::string_view LENS_TYPE = OC_TEXT("Lens Type");
inline constexpr std::string_view MAGNIFICATION = OC_TEXT("Object Magnification (i.e. 10:1)");
inline constexpr std::string_view FOCAL = OC_TEXT("Focal Length (mm)");
inline constexpr std::string_view EXTENSION = OC_TEXT("Extension Distance (mm)");
inline constexpr std::string_view FSTOP = OC_TEXT("F-stop");
inline constexpr std::string_view NA = OC_TEXT("Numerical Aperture (NA)");
inline constexpr std::string_view TUBE = OC_TEXT("Tube Lens Focal Length (mm)");
inline constexpr std::string_view TUBE_CLOSEUP = OC_TEXT("Raynox Lens");
inline constexpr std::string_view TUBE_CLOSEUP_USE = OC_TEXT("Raynox Use Mode");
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
inline constexpr std::string_view TARGET_TOLERANCE = OC_TEXT("Target Tolerance (%)");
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
}  // namespace ocravel
