/*
 * Holds the tooltip and accessible-description texts as constexpr tables of key and text pairs.
 * Each table is keyed by the exact label, caption or choice text that the window shows. help_for
 * searches one table by its key, so the caller picks the table: for example, the extension input's
 * current caption goes to EXTENSION and a result label goes to RESULTS. The texts restate the
 * form's formulas, defaults and typical ranges in words. Nothing checks them against the
 * calculation, so a changed rule needs its text changed by hand.
 */
#pragma once
// Short explanations of the inputs and results that a newcomer cannot guess from the
// caption. The window shows each as a tooltip and as the accessible description.

#include <array>
#include <string_view>

#include "fields/catalogue.h"
#include "fields/field_tables.h"

namespace ocravel {

// An entry is found only by exact text equality of key. A label or caption renamed elsewhere
// without the same change here leaves the entry unreachable.
struct HelpText {
    std::string_view key;  // an input label, a result label, a caption or a choice
    std::string_view text;
};

namespace help {

// Every input: what it is, its unit, typical values and what it changes. The extension's
// help follows its caption (EXTENSION below).
inline constexpr std::array INPUTS{
    HelpText{
        label::LENS_TYPE,
        OC_TEXT("The rig: a camera lens, on extension tubes or bellows if you like, or an "
                "infinity-corrected microscope objective imaged by a tube lens or a Raynox, or a "
                "finite (160 mm) objective on bellows. A pick loads the rig's presets and enables "
                "its inputs, so pick the rig first.")},
    HelpText{
        label::MAGNIFICATION,
        OC_TEXT(
            "The magnification the lens states, as a ratio: 10 for a 10\u00d7 objective or 10:1, "
            "1 for a 1:1 macro lens, 0 for a camera lens focused at infinity. It scales the "
            "field of view, the object pixel and the depth of field.")},
    HelpText{
        label::FOCAL,
        OC_TEXT("The camera lens's focal length in mm (macro lenses are typically 50 to 200 mm). "
                "With an extension it sets the magnification gained: extension \u00f7 focal "
                "length; as a thin lens it gives the advice's distances and range.")},
    HelpText{
        label::FSTOP,
        OC_TEXT("The f-number set on the camera lens (typically 2.8 to 16). It sets the depth of "
                "field and the diffraction blur; Rail F-stop, when given, is used instead. Written "
                "as you like: 8, f/8, F8. While Rail F-stop holds the F-stop's value, a new "
                "F-stop goes into it too.")},
    HelpText{
        label::NA,
        OC_TEXT(
            "The objective's numerical aperture, engraved beside its magnification (0.10 to "
            "0.95; 0.25 on a typical 10\u00d7). It sets the depth of field and the finest detail "
            "resolved. Pick one, or type any value between 0 and 1 (up to Immersion Index for an "
            "immersion objective) and press Enter.")},
    HelpText{
        label::DESIGN_TUBE,
        OC_TEXT("The tube lens the objective's stated magnification is meant for, in mm: 200 for "
                "Nikon, Mitutoyo and Leica, 180 for Olympus/Evident, 164.5 for Zeiss. The physical "
                "magnification is the stated one \u00d7 the tube focal length used \u00f7 this.")},
    HelpText{
        label::FIELD_NUMBER,
        OC_TEXT("Optional: the diameter in mm of the field the objective corrects (its field "
                "number, typically 18 to 26), to check whether it covers the sensor. It changes no "
                "result row.")},
    HelpText{
        label::TUBE,
        OC_TEXT("The focal length in mm of the tube lens that images the objective (200 for most "
                "makers). The physical magnification is the stated one \u00d7 this \u00f7 Design "
                "Tube Lens. Not used while a Raynox is the tube lens.")},
    HelpText{
        label::TUBE_CLOSEUP,
        OC_TEXT("The Raynox close-up lens behind the objective: DCR-150 (208.3 mm, 4.8 dioptres), "
                "DCR-250 (125 mm, 8 dioptres) or None. As tube lens its focal length sets the "
                "magnification.")},
    HelpText{
        label::TUBE_CLOSEUP_USE,
        OC_TEXT("How the Raynox works in the rig: as the tube lens (its focal length sets the "
                "magnification), as a relay or corrector (no effect on the magnification), or Auto "
                "(the tube lens unless another tube focal length is typed).")},
    HelpText{
        label::CAMERA_MOUNT,
        OC_TEXT(
            "The camera's lens mount; a pick fills in Mount Register (mm). With a Raynox as tube "
            "lens it sets the extension the Raynox needs from the mount; with a finite "
            "objective it places the sensor behind the extension.")},
    HelpText{
        label::MOUNT_REGISTER,
        OC_TEXT("The distance in mm from the camera's lens mount to its sensor (flange distance: "
                "46.5 for Nikon F, 18 for Sony E). Filled in from \"Camera Mount\"; type your own "
                "for \"Custom\". With a Raynox as tube lens it sets the extension the Raynox "
                "needs; with a finite objective the sensor lies this far behind the extension, "
                "which sets the magnification.")},
    HelpText{
        label::SENSOR_W,
        OC_TEXT("The sensor's width in mm (36 for full frame, 23.5 for APS-C, 17.3 for Micro Four "
                "Thirds). Divided by the magnification it gives the field of view's width.")},
    HelpText{
        label::SENSOR_H,
        OC_TEXT("The sensor's height in mm (24 for full frame, 15.6 for APS-C, 13 for Micro Four "
                "Thirds). Divided by the magnification it gives the field of view's height.")},
    HelpText{
        label::CROP,
        OC_TEXT("The sensor's crop factor against full frame (1 for full frame, 1.5 or 1.6 for "
                "APS-C, 2 for Micro Four Thirds). Only Effective Magnification uses it.")},
    HelpText{
        label::PIXEL,
        OC_TEXT("The width of one sensor pixel in \u03bcm (typically 3 to 6). It gives the object "
                "pixel size and, with the CoC factor, the circle of confusion and so the depth of "
                "field.")},
    HelpText{label::COC,
             OC_TEXT("How many pixels wide a blur spot may be and still look sharp: the circle of "
                     "confusion is this factor times the pixel size. 2 is usual, 1 is strict. The "
                     "geometric part of the depth of field grows with it.")},
    HelpText{
        label::RES_W,
        OC_TEXT("The image width in pixels (6000 on a 24-megapixel APS-C body). Shown as Pixel "
                "Coverage Width; it changes no other result.")},
    HelpText{
        label::RES_H,
        OC_TEXT("The image height in pixels (4000 on a 24-megapixel APS-C body). Shown as Pixel "
                "Coverage Height; it changes no other result.")},
    HelpText{
        label::WORKING_DISTANCE,
        OC_TEXT("Optional: the distance in mm from the front of the lens to the subject (33.5 on a "
                "long-working-distance 10\u00d7 objective). Shown in the results and, for an "
                "objective, in the advice (moved by a finite objective's bellows); it changes no "
                "other result.")},
    HelpText{
        label::OVERLAP,
        OC_TEXT(
            "How much consecutive slices of the stack overlap, in percent of the depth of field "
            "(typically 20 to 50; kept within 0 to 95). The step is the depth of field \u00d7 "
            "(1 \u2212 overlap).")},
    HelpText{
        label::RAIL_FSTOP,
        OC_TEXT(
            "Optional: the f-number the stack is shot at, when it is not the F-stop (camera lens "
            "only, typically 2.8 to 11). Above 0 it replaces F-stop in the depth of field; once "
            "you type your own, an F-stop typed later leaves it as it is.")},
    HelpText{
        label::OBJECT_SCALE,
        OC_TEXT("The depth of the subject to cover, in mm (3 for an insect's head). Divided by the "
                "step it gives the number of steps.")},
    HelpText{
        label::CLOSE_UP,
        OC_TEXT(
            "The summed power of the close-up lenses in front of the camera lens, in dioptres: a "
            "DCR-250 is +8, a DCR-150 +4.8; a prime reversed on the front counts as 1000 \u00f7 "
            "its "
            "focal length (a 50 mm: +20). It adds magnification and costs no light. Empty: none.")},
    HelpText{label::TELECONVERTER,
             OC_TEXT("The teleconverter between the lens and the body: 1.4, 2, or a focal "
                     "reducer's 0.71. It "
                     "multiplies the magnification and the aperture at the sensor. Empty: none.")},
    HelpText{label::PUPIL_MAGNIFICATION, OC_TEXT("The exit pupil's diameter over the entrance "
                                                 "pupil's: near 1 for symmetric designs, below "
                                                 "1 for telephoto-type macro lenses, above 1 for "
                                                 "retrofocus wide-angles. To measure it, set "
                                                 "a small aperture, look into the front and into "
                                                 "the back of the lens from a distance and "
                                                 "compare the two pupils' diameters. Empty: 1.")},
    HelpText{
        label::LENS_ORIENTATION,
        OC_TEXT(
            "\"Reversed\": the lens is mounted front to back (on a reversing ring or bellows); its "
            "pupils swap roles, which changes the aperture at the sensor.")},
    HelpText{
        label::DOF_MODEL,
        OC_TEXT("\"Geometric\": the depth within which blur stays below the circle of confusion. "
                "\"Wave + Geometric\": adds the wave-optics depth (\u03bb \u00f7 NA\u00b2) at the "
                "lens's object-side NA, as for an objective; deeper at high magnification.")},
    HelpText{
        label::RAIL_INCREMENT,
        OC_TEXT("Optional: the smallest move of the rail, a motor step or microstep times the lead "
                "of its screw, in \u03bcm (2 mm lead, 200 steps, 8 microsteps: 1.25). The step is "
                "rounded down to whole increments, so the overlap only grows.")},
    HelpText{
        label::BACKLASH,
        OC_TEXT(
            "Optional: the play of the screw, in mm (0.02 to 0.1 is usual). The G-code first "
            "backs off by it and comes forwards, so that every shot is approached from the same "
            "side.")},
    HelpText{
        label::RAIL_SPEED,
        OC_TEXT("Optional: how fast the rail moves, in mm/s; the G-code's feed (\u00d7 60 per "
                "minute) and the travel in the stack time. Empty: the controller's rapid rate, and "
                "travel is not timed.")},
    HelpText{
        label::SETTLE_TIME,
        OC_TEXT("Optional: the wait after each move before the shutter opens, in s, so that the "
                "rail stops ringing (0.5 to 2 is usual).")},
    HelpText{
        label::EXPOSURE_TIME,
        OC_TEXT("Optional: how long the shutter stays open, in s: the G-code holds the shutter "
                "line that long (0.2 s when empty, a pulse a camera release takes).")},
    HelpText{
        label::SHOT_INTERVAL,
        OC_TEXT("Optional: the wait after each shot before the next move, in s: flash recycle, "
                "card write.")},
    HelpText{
        label::GCODE_DIALECT,
        OC_TEXT("The controller's firmware: GRBL takes dwells in seconds, Marlin in milliseconds "
                "after M400. A pick swaps the shutter lines while they hold the other's codes.")},
    HelpText{label::RAIL_AXIS, OC_TEXT("The controller's axis the rail is wired to.")},
    HelpText{
        label::SHUTTER_ON,
        OC_TEXT("The G-code line that fires the camera. GRBL: M8 switches the coolant output, the "
                "usual relay for a camera release; Marlin: M240 triggers the camera. One M-code "
                "with its parameters, at most 60 characters: no move, no program end.")},
    HelpText{label::SHUTTER_OFF,
             OC_TEXT("The G-code line that releases the shutter after the exposure; empty for none "
                     "(Marlin's M240 needs none).")},
    HelpText{
        label::RAIL_DIRECTION,
        OC_TEXT("\"Forward\": the rail moves towards positive positions on its axis through the "
                "stack. \"Backward\": every move of the rail's axis, the backlash approach and the "
                "return included, is mirrored, for a rail mounted the other way round.")},
    HelpText{
        label::STACK_START,
        OC_TEXT("\"Near End\": the stack starts where the rail stands and moves forwards. "
                "\"Centred\": the rail stands on the focus plane and the stack spans the object "
                "scale around it, an odd number of shots (one more when the count is even) so "
                "that the middle one sits on it; positions are measured from there.")},
    HelpText{
        label::SUBJECT_WIDTH,
        OC_TEXT("Optional: how wide the subject is, in mm, when it is wider than the field. The "
                "G-code then shoots a grid of stacks on the two axes beside the rail's (X and Y "
                "for a Z or A rail), for stitching afterwards. Width alone: one row of tiles.")},
    HelpText{label::SUBJECT_HEIGHT,
             OC_TEXT("Optional: how tall the subject is, in mm, along the field's height. Height "
                     "alone: one column of tiles.")},
    HelpText{
        label::TILE_OVERLAP,
        OC_TEXT("How much of the field neighbouring tiles share, in %, for the stitcher to match "
                "them: 20 to 30 is usual; below 10 or above 60 the advice says so. Empty: 20.")},
    HelpText{
        label::IMAGE_DISTANCE,
        OC_TEXT(
            "Where a finite objective's stated magnification holds, measured from its shoulder. "
            "DIN/JIS 160 mm objectives image 150 mm behind the shoulder at a 45 mm parfocal "
            "distance (195 mm object to image); for the 170 mm (Leitz) and 210 mm standards use "
            "only the image distance a maker's page gives.")},
    HelpText{
        label::PARFOCAL,
        OC_TEXT("A finite objective's distance from the object to its shoulder: 45 mm for DIN/JIS "
                "objectives. With the image distance it gives the objective's focal length.")},
    HelpText{
        label::IMMERSION,
        OC_TEXT(
            "The refractive index of the medium between the objective and the subject: empty "
            "for air (1.000), water 1.333, glycerol 1.47, immersion oil 1.518. The NA may reach "
            "it, and the depth of field grows with it.")},
    HelpText{
        label::TARGET_FIELD,
        OC_TEXT("Optional: how wide a field the subject needs, in mm (a 6 mm beetle with a margin: "
                "8). The advice gives the magnification this sensor needs for it (sensor width "
                "\u00f7 this) and the one change of the rig that reaches it: the extension, the "
                "close-up lens, the tube lens or the bellows. It changes no result row.")},
    HelpText{
        label::TARGET_TOLERANCE,
        OC_TEXT(
            "How far, in per cent, a rig's field width may be from the target's for \"Find a "
            "Rig\u2026\" to list it (empty: 10). The target is the target field width, else the "
            "field of the form's rig. Calculate does not use it: it changes no result row.")},
    HelpText{
        label::CLOSE_UP_SPACING,
        OC_TEXT(
            "Optional: how far in front of the camera lens the close-up lens sits, in mm. Empty "
            "or 0: in contact. As two thin lenses the magnification is m + (f \u00d7 (1 + m) "
            "\u2212 m \u00d7 spacing) \u00d7 dpt \u00f7 1000, m the lens's own: the spacing "
            "costs magnification except at infinity focus.")},
    HelpText{
        label::LENS_MAX_MAGNIFICATION,
        OC_TEXT(
            "Optional: the magnification of the camera lens alone at its closest focus (1 for a "
            "1:1 macro lens, 0.15 for a 50 mm standard lens). The advice then gives the rig's "
            "range, from the lens at infinity to its closest focus, with the extension, "
            "close-up lens and teleconverter of the form, and the distances at both ends.")},
    HelpText{
        label::WAVELENGTH,
        OC_TEXT("Optional: the wavelength of the light in nm (250 to 1100; empty: 550, green). For "
                "a UV (365), infrared (850) or filtered monochrome stack: the Airy disc, the "
                "resolution, the wave-optics depth of field, the balanced aperture and the chart "
                "use it.")},
    HelpText{
        label::SENSOR_COLOUR,
        OC_TEXT(
            "\"Bayer\": a colour sensor whose filter samples each colour every second pixel, so "
            "4 object pixels should span the resolved distance; \"Monochrome\": no filter, 2 "
            "suffice. The resolution line says whether the pixels under- or over-sample the "
            "optics.")},
};

// The extension input means one thing or the other, as its caption says.
inline constexpr std::array<HelpText, 3> EXTENSION{{
    {text::CAPTION_EXTENSION,
     OC_TEXT(
         "Extension tubes or bellows between the camera lens and the body, in mm (12, 20 and 36 "
         "mm tubes are usual, or their sum). Each millimetre adds 1 \u00f7 focal length to the "
         "magnification.")},
    {text::CAPTION_TUBE_CLOSEUP_EXTENSION,
     OC_TEXT(
         "The distance in mm from the camera mount to the Raynox lens (161.83 for a DCR-150 on "
         "Nikon F). It does not change the magnification; \"Raynox Extension Delta\" compares it "
         "with where the Raynox focuses on the sensor.")},
    {text::CAPTION_OBJECTIVE_EXTENSION,
     OC_TEXT(
         "The distance in mm from the camera mount to the finite objective's shoulder. With the "
         "mount's register it puts the sensor behind the objective: each millimetre beyond the "
         "image "
         "distance adds 1 \u00f7 the objective's focal length to the magnification.")},
}};

// Entries are keyed by position in choices::TUBE_CLOSEUP_USE, and each text describes one choice.
// Reordering that array would silently give a choice another choice's text.
inline constexpr std::array<HelpText, 3> TUBE_CLOSEUP_USE{{
    {choices::TUBE_CLOSEUP_USE[0],
     OC_TEXT("The Raynox is the tube lens when \"Tube Lens Focal Length (mm)\" is empty or 200; "
             "otherwise it is a relay.")},
    {choices::TUBE_CLOSEUP_USE[1],
     OC_TEXT(
         "The Raynox forms the image: its focal length takes the place of the tube lens and sets "
         "the magnification.")},
    {choices::TUBE_CLOSEUP_USE[2],
     OC_TEXT("The Raynox sits behind the tube lens as a relay or corrector and does not change the "
             "magnification.")},
}};

// Every result row, with its formula in words.
inline constexpr std::array RESULTS{
    HelpText{
        result::EFFECTIVE_MAG,
        OC_TEXT("The physical magnification \u00d7 the crop factor: what a full-frame sensor would "
                "need for the same field of view.")},
    HelpText{
        result::PHYSICAL_MAG,
        OC_TEXT(
            "The magnification on the sensor. Camera lens: the stated magnification + extension "
            "\u00f7 focal length, raised by a close-up lens (at its spacing) and \u00d7 the "
            "teleconverter. Objective: the stated magnification \u00d7 the tube focal "
            "length used \u00f7 the design tube lens. Finite objective: the stated "
            "magnification + (sensor distance behind the shoulder \u2212 image distance) "
            "\u00f7 its focal length.")},
    HelpText{result::EXTENSION_MAG,
             OC_TEXT("Camera lens on extension: the stated magnification + extension \u00f7 focal "
                     "length.")},
    HelpText{
        result::TUBE_USED,
        OC_TEXT(
            "Objective: the focal length that forms the image, the Raynox's when it is the tube "
            "lens, else Tube Lens Focal Length.")},
    HelpText{
        result::TUBE_CLOSEUP_EXTENSION,
        OC_TEXT("Raynox as tube lens: its focal length less the mount register, the distance from "
                "the mount at which it focuses on the sensor.")},
    HelpText{
        result::TUBE_CLOSEUP_DELTA,
        OC_TEXT(
            "Bellows/Ext to Raynox less the extension the Raynox needs. + : the Raynox is too far "
            "from the sensor, shorten the extension; - : it is too close, lengthen it.")},
    HelpText{result::FOV_W_MM,
             OC_TEXT("The sensor width \u00f7 the physical magnification: how wide a part of the "
                     "subject the frame shows.")},
    HelpText{result::FOV_H_MM,
             OC_TEXT("The sensor height \u00f7 the physical magnification: how tall a part of the "
                     "subject the frame shows.")},
    HelpText{result::DIAG_MM,
             OC_TEXT("The square root of (sensor width\u00b2 + sensor height\u00b2).")},
    HelpText{result::DIAG_UM,
             OC_TEXT("The sensor diagonal in \u03bcm: the diagonal in mm \u00d7 1000.")},
    HelpText{result::FOV_W_UM,
             OC_TEXT("The field of view's width in \u03bcm: the width in mm \u00d7 1000.")},
    HelpText{result::FOV_H_UM,
             OC_TEXT("The field of view's height in \u03bcm: the height in mm \u00d7 1000.")},
    HelpText{result::COVERAGE_W,
             OC_TEXT("Resolution Width (px) as typed: the pixels across the field.")},
    HelpText{result::COVERAGE_H,
             OC_TEXT("Resolution Height (px) as typed: the pixels down the field.")},
    HelpText{
        result::OBJECT_PIXEL,
        OC_TEXT("The pixel size \u00f7 the physical magnification: how much of the subject one "
                "pixel sees.")},
    HelpText{
        result::WORKING_DISTANCE,
        OC_TEXT(
            "Working Distance (mm) as typed (or written by an objective's pick); the advice says "
            "where a finite objective's bellows moves the subject.")},
    HelpText{
        result::DOF,
        OC_TEXT(
            "Camera lens: the depth within which blur stays below the circle of confusion at the "
            "aperture used, 2 \u00d7 f-number \u00d7 CoC \u00d7 (m + 1) \u00f7 m\u00b2 "
            "(\"Depth of Field Model\" can add the wave-optics depth). "
            "Objective: the wave-optics depth (\u03bb \u00f7 NA\u00b2) plus the geometric "
            "depth (CoC \u00f7 (m \u00d7 NA)), both times the immersion index n when one is "
            "given; \u03bb is Wavelength (nm), 550 when empty.")},
    HelpText{result::STEP_MM,
             OC_TEXT("The depth of field \u00d7 (1 \u2212 overlap): how far the rail moves between "
                     "exposures.")},
    HelpText{result::STEP_UM, OC_TEXT("The step in \u03bcm: the step in mm \u00d7 1000.")},
    HelpText{result::OBJECT_SCALE, OC_TEXT("Object Scale (mm) as typed.")},
    HelpText{
        result::STEPS,
        OC_TEXT("The object scale \u00f7 the step, rounded up: the number of moves of the rail; "
                "the exposures are one more.")},
};

// The library drop-downs beside the inputs they fill, by their captions.
inline constexpr std::array PICKERS{
    HelpText{
        OC_TEXT("Objective"),
        OC_TEXT("Objectives by maker, series, magnification and NA. A pick fills in the "
                "magnification, the NA, the design tube lens, the working distance and the field "
                "number; \"Custom\" shows that the inputs match no row. Not stored in profiles.")},
    HelpText{
        OC_TEXT("Camera Body"),
        OC_TEXT("Camera bodies by maker and model. A pick fills in the sensor width and height, "
                "the crop factor, the pixel size and the resolution; \"Custom\" shows that the "
                "inputs match no row. Not stored in profiles.")},
};

}  // namespace help

// The help for `key` in `table`, or nothing.
constexpr std::string_view help_for(std::span<const HelpText> table, std::string_view key) {
    // The scan runs in table order, and the first equal key wins, so a duplicate key hides every
    // later entry. Being constexpr, a lookup with constant arguments can be done at compile time.
    for (const auto& entry : table) {
        // string_view equality compares the characters, not the pointers, so a key built at run
        // time still matches the constants. The comparison is case-sensitive.
        if (entry.key == key) {
            return entry.text;
        }
    }
    // With no match the result is an empty view, which a caller cannot tell apart from an entry
    // whose text is empty.
    return {};
}

}  // namespace ocravel
