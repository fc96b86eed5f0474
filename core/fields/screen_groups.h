#pragma once
// Where each input sits on screen: the rows of each group, in order.

#include <array>
#include <cstddef>

#include "fields/input_table.h"

namespace ocravel {
namespace rows {
using enum Field;

// On screen each input sits with the rows of its concern.
inline constexpr std::array MAGNIFICATION_ROWS{
    LensType,
    TargetFieldWidth,
    TargetTolerance,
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
using rows::MAGNIFICATION_ROWS;
using rows::RAIL_PROGRAM_ROWS;
using rows::RAIL_ROWS;

// Every input sits in exactly one group.
static_assert(every_input_once(MAGNIFICATION_ROWS, RAIL_ROWS, RAIL_PROGRAM_ROWS));

// "Macro Rail Parameters" and "Rail" rather than "Magnification Parameters".
constexpr bool in_rail_group(Field id) {
    for (const Field field : MAGNIFICATION_ROWS) {
        if (field == id) {
            return false;
        }
    }
    return true;
}

}  // namespace ocravel
