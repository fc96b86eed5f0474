/*
 * Drives the real main window through its lens-type, optics, mount and rail drop-downs, checking
 * which inputs each pick fills, clears, enables or leaves alone. Each test starts from the
 * fixture's start-up window and works through its helpers: type and pick change inputs, press
 * clicks a button, and text, enabled and row read the window back. Many tests first type an
 * extension near the prefill and then see whether a pick snaps it back to 161.83, which shows
 * whether that pick's handler ran. Others compare the window with the core's start_up() state, or
 * call the handler steps directly.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>

#include "fields/field_tables.h"
#include "form/form_model.h"
#include "gui_support.h"

namespace ocravel::testing {
namespace {

using RigModesTest = WindowTest;

// The lens type shown at start-up; picking it again reloads the objective presets.
const QString OBJECTIVE = "Microscope Objective (Infinity)";

// Looks the caption widget up in the window's labels by its label key; the label passed must be
// one the window holds a caption for.
QString caption_of(const MagnificationCalculator& w, std::string_view label) {
    return (*w.labels.find(label))->text();
}

TEST_F(RigModesTest, StartsInTheObjectiveState) {
    EXPECT_EQ(text(label::LENS_TYPE), OBJECTIVE);
    EXPECT_EQ(text(label::MAGNIFICATION), "10");
    EXPECT_EQ(text(label::TUBE), "200.0");
    EXPECT_EQ(text(label::TUBE_CLOSEUP), "DCR-150");
    EXPECT_EQ(text(label::TUBE_CLOSEUP_USE), "As Tube Lens");
    EXPECT_EQ(text(label::NA), "0.25");
    EXPECT_EQ(text(label::CAMERA_MOUNT), "Nikon F");
    EXPECT_EQ(text(label::MOUNT_REGISTER), "46.5");
    EXPECT_EQ(text(label::EXTENSION), "161.83");
    // In objective mode the extension's caption names the Raynox.
    EXPECT_EQ(caption_of(*window, label::EXTENSION), "Bellows/Ext to Raynox (mm):");
    EXPECT_TRUE(enabled(label::EXTENSION));
    EXPECT_EQ(text(label::FSTOP), "");
    EXPECT_EQ(text(label::RAIL_FSTOP), "");
    EXPECT_EQ(text(label::FOCAL), "60");
    for (const auto name : {label::FSTOP, label::RAIL_FSTOP, label::FOCAL}) {
        EXPECT_FALSE(enabled(name)) << name;
    }
    for (const auto name :
         {label::NA, label::TUBE_CLOSEUP, label::TUBE_CLOSEUP_USE, label::CAMERA_MOUNT, label::TUBE,
          label::MOUNT_REGISTER, label::LENS_TYPE}) {
        EXPECT_TRUE(enabled(name)) << name;
    }
}

// The window shows what the core's start-up transition gives, input for input.
TEST_F(RigModesTest, TheWindowShowsTheCoresStartUpState) {
    // The core's start-up transition, with no window involved; each input's text and enabled flag
    // must match it, the flag found by the field's index.
    const FormState expected = start_up();
    for (const auto& field : all_inputs) {
        EXPECT_EQ(text(field.label).toStdString(), input_text(expected, field.id)) << field.label;
        EXPECT_EQ(enabled(field.label), expected.enabled[index_of(field.id)]) << field.label;
    }
    EXPECT_EQ(caption_of(*window, label::EXTENSION).toStdString(), expected.extension_caption);
}

// The writer leaves alone what a transition does not change: a prefill that writes the
// text already there must not clear the person's undo history.
TEST_F(RigModesTest, AnUnchangedTextKeepsItsUndoHistory) {
    // 161.6 is near the prefill, so the next optics pick rewrites it: a real change of text.
    type(label::EXTENSION, "161.6");
    pick(label::NA, "0.40");  // snaps back to 161.83: a change
    EXPECT_EQ(text(label::EXTENSION), "161.83");
    // Retyping the prefill's own text gives the box an undo history to watch.
    type(label::EXTENSION, "161.83");
    ASSERT_TRUE(edit(label::EXTENSION)->isUndoAvailable());
    pick(label::NA, "0.65");  // the prefill writes 161.83 again: no change
    EXPECT_TRUE(edit(label::EXTENSION)->isUndoAvailable());
}

TEST_F(RigModesTest, CameraLensLoadsPresetsOverTypedValuesAndComputes) {
    pick(label::LENS_TYPE, "Camera Lens");
    type(label::FOCAL, "100");
    pick(label::LENS_TYPE, "Camera Lens");  // the same entry again still loads presets
    // The typed focal length of 100 gives way to the preset 60.
    EXPECT_EQ(text(label::FOCAL), "60");
    EXPECT_EQ(text(label::MAGNIFICATION), "1");
    EXPECT_EQ(text(label::EXTENSION), "0");
    EXPECT_EQ(text(label::FSTOP), "4");
    EXPECT_EQ(text(label::RAIL_FSTOP), "4");
    EXPECT_EQ(caption_of(*window, label::EXTENSION), "Extension Distance (mm):");
    EXPECT_EQ(edit(label::EXTENSION)->accessibleName(), "Extension Distance (mm)");
    EXPECT_TRUE(enabled(label::FOCAL));
    EXPECT_FALSE(enabled(label::CAMERA_MOUNT));
    EXPECT_FALSE(enabled(label::MOUNT_REGISTER));

    press(text::CALCULATE);
    EXPECT_EQ(row(result::DOF), "0.135040");
    EXPECT_EQ(row(result::STEPS), "32");
    // With the focal length at 60, an extension of 60 gives an extension magnification of 2.0000
    // and raises the steps from 32 to 85.
    type(label::EXTENSION, "60");
    press(text::CALCULATE);
    EXPECT_EQ(row(result::EXTENSION_MAG), "2.0000");
    EXPECT_EQ(row(result::STEPS), "85");
}

// After the camera-lens presets, an F-stop typed is the stack's aperture: "Rail F-stop" held
// the preset's value and follows (f/2: a depth of field of 67.52 μm, the step 30 % less). A
// "Rail F-stop" of the person's own then keeps its value.
TEST_F(RigModesTest, AnFStopTypedAfterThePresetsIsTheStacksAperture) {
    pick(label::LENS_TYPE, "Camera Lens");
    // Rail F-stop still holds the preset 4, so it follows this F-stop to 2.
    type(label::FSTOP, "2");
    press(text::CALCULATE);
    ASSERT_TRUE(script->boxes.empty());
    EXPECT_EQ(text(label::RAIL_FSTOP), "2");
    EXPECT_EQ(row(result::DOF), "0.067520");
    // 30 % less than the depth of field: 67.52 × 0.7 = 47.26 μm.
    EXPECT_EQ(row(result::STEP_UM), "47.26");
    EXPECT_TRUE(window->advice_text().contains("Aperture used: f/2 from Rail F-stop"));

    // Typed by the person, this value is no longer the preset's, so the F-stop committed next
    // leaves it at 8.
    type(label::RAIL_FSTOP, "8");
    QLineEdit* fstop = edit(label::FSTOP);
    fstop->setFocus();
    fstop->selectAll();
    QTest::keyClicks(fstop, "4");
    QTest::keyClick(fstop, Qt::Key_Tab);  // leaving the box commits it
    EXPECT_EQ(text(label::RAIL_FSTOP), "8");
}

TEST_F(RigModesTest, ObjectiveAgainResetsTheOptics) {
    pick(label::TUBE_CLOSEUP, "DCR-250");
    pick(label::CAMERA_MOUNT, "Canon EF");
    type(label::TUBE, "180");
    // Repicking the objective puts the tube, close-up lens, mount and register back to their
    // prefills.
    pick(label::LENS_TYPE, OBJECTIVE);
    EXPECT_EQ(text(label::TUBE), "200.0");
    EXPECT_EQ(text(label::TUBE_CLOSEUP), "DCR-150");
    EXPECT_EQ(text(label::CAMERA_MOUNT), "Nikon F");
    EXPECT_EQ(text(label::MOUNT_REGISTER), "46.5");
}

TEST_F(RigModesTest, NewMountKeepsAFarExtensionAndFillsAnEmptyOne) {
    // Sony E's register is 18.0, so the prefill becomes 208.33 − 18.0 = 190.33; 161.83 is far from
    // it and is kept.
    pick(label::CAMERA_MOUNT, "Sony E");
    EXPECT_EQ(text(label::MOUNT_REGISTER), "18.0");
    EXPECT_EQ(text(label::EXTENSION), "161.83");
    pick(label::CAMERA_MOUNT, "Nikon F");
    type(label::EXTENSION, "");
    pick(label::CAMERA_MOUNT, "Sony E");
    EXPECT_EQ(text(label::EXTENSION), "190.33");
    // A 0 counts as unset and is overwritten: Micro Four Thirds gives 208.33 − 19.25 = 189.08.
    type(label::EXTENSION, "0");
    pick(label::CAMERA_MOUNT, "Micro Four Thirds");
    EXPECT_EQ(text(label::MOUNT_REGISTER), "19.25");
    EXPECT_EQ(text(label::EXTENSION), "189.08");
}

TEST_F(RigModesTest, NearbyExtensionSnapsBackOnAnyOpticsPick) {
    type(label::EXTENSION, "161.5");
    pick(label::NA, "0.40");
    EXPECT_EQ(text(label::EXTENSION), "161.83");
    // DCR-250's prefill is 78.50; only an extension near the new prefill snaps.
    pick(label::TUBE_CLOSEUP, "DCR-250");  // 161.83 is far from 78.50: kept
    EXPECT_EQ(text(label::EXTENSION), "161.83");
}

TEST_F(RigModesTest, ObjectiveAfterACameraDetourFromSonyKeeps190) {
    pick(label::CAMERA_MOUNT, "Sony E");
    type(label::EXTENSION, "");
    // Any optics pick fills the emptied extension for Sony E: 190.33.
    pick(label::NA, "0.25");
    ASSERT_EQ(text(label::EXTENSION), "190.33");
    pick(label::LENS_TYPE, "Camera Lens");
    pick(label::LENS_TYPE, OBJECTIVE);
    // The forced prefill read the register as it stood (18.0) before the refill for Nikon F.
    EXPECT_EQ(text(label::MOUNT_REGISTER), "46.5");
    EXPECT_EQ(text(label::EXTENSION), "190.33");
}

TEST_F(RigModesTest, ObjectiveRepickedDirectlyFromSonyKeeps190) {
    pick(label::CAMERA_MOUNT, "Sony E");
    pick(label::LENS_TYPE, OBJECTIVE);
    EXPECT_EQ(text(label::CAMERA_MOUNT), "Nikon F");
    EXPECT_EQ(text(label::MOUNT_REGISTER), "46.5");
    // The prefill was worked out from Sony E's register before the mount went back to Nikon F, so
    // 190.33 stays.
    EXPECT_EQ(text(label::EXTENSION), "190.33");
    press(text::CALCULATE);
    // 190.33 − 161.83 = +28.50 beyond the Nikon F prefill.
    EXPECT_EQ(row(result::TUBE_CLOSEUP_DELTA), "+28.50");
}

TEST_F(RigModesTest, TypedRegisterNearNikonSnapsToIt) {
    // A register of 46.2 is near Nikon F's 46.5, so the prefill is Nikon F's 161.83.
    type(label::MOUNT_REGISTER, "46.2");
    pick(label::LENS_TYPE, OBJECTIVE);
    EXPECT_EQ(text(label::EXTENSION), "161.83");
}

TEST_F(RigModesTest, RelayAndNoRaynoxDisableTheExtension) {
    // The extension is disabled but keeps its text.
    pick(label::TUBE_CLOSEUP_USE, "As Relay/Corrector");
    EXPECT_FALSE(enabled(label::EXTENSION));
    EXPECT_EQ(text(label::EXTENSION), "161.83");
    pick(label::TUBE_CLOSEUP_USE, "As Tube Lens");
    EXPECT_TRUE(enabled(label::EXTENSION));
    pick(label::TUBE_CLOSEUP, "None");
    EXPECT_FALSE(enabled(label::EXTENSION));
    pick(label::TUBE_CLOSEUP_USE, "Auto");
    EXPECT_FALSE(enabled(label::EXTENSION));
    pick(label::TUBE_CLOSEUP, "DCR-150");
    EXPECT_FALSE(enabled(label::EXTENSION));  // "Auto" with the preset tube text
    // Emptying the tube text lets "Auto" treat the Raynox as tube lens; the next optics pick
    // re-enables the extension.
    type(label::TUBE, "");
    pick(label::NA, "0.25");
    EXPECT_TRUE(enabled(label::EXTENSION));
}

TEST_F(RigModesTest, CustomMountKeepsTheRegisterAndEmptyUses46_5) {
    // Custom keeps Canon EF's register of 44.0 and makes it editable.
    pick(label::CAMERA_MOUNT, "Canon EF");
    pick(label::CAMERA_MOUNT, "Custom");
    EXPECT_EQ(text(label::MOUNT_REGISTER), "44.0");
    EXPECT_TRUE(enabled(label::MOUNT_REGISTER));
    type(label::MOUNT_REGISTER, "");
    type(label::EXTENSION, "");
    pick(label::CAMERA_MOUNT, "Custom");
    EXPECT_EQ(text(label::MOUNT_REGISTER), "");
    // An empty register is taken as 46.5, giving the Nikon F prefill.
    EXPECT_EQ(text(label::EXTENSION), "161.83");
    type(label::MOUNT_REGISTER, "130");
    type(label::EXTENSION, "");
    // DCR-250 with Nikon F sums to 78.50 + 46.5 = 125.0; a register of 130 leaves nothing, shown
    // as 0.00.
    pick(label::TUBE_CLOSEUP, "DCR-250");
    EXPECT_EQ(text(label::EXTENSION), "0.00");
    type(label::MOUNT_REGISTER, "20");
    // With a register of 20: 125.0 − 20 = 105.00.
    pick(label::NA, "0.10");  // a 0 is always overwritten
    EXPECT_EQ(text(label::EXTENSION), "105.00");
}

// Every drop-down a person can reach at start-up, picked in the window: the lens type, the
// optics and the sensor's colour snap a nearby extension back to 161.83; the rail's
// drop-downs leave it alone.
TEST_F(RigModesTest, EachDropDownsPickRunsItsHandlerOrNothing) {
    // One pick and the extension expected after it: 161.83 means the pick's handler snapped it
    // back, 161.6 that no handler touched it.
    struct Case {
        std::string_view label;
        const char* choice;
        const char* extension_after;
    };
    const Case cases[] = {
        {label::LENS_TYPE, "Microscope Objective (Infinity)", "161.83"},
        {label::NA, "0.40", "161.83"},
        {label::TUBE_CLOSEUP, "DCR-150", "161.83"},
        {label::TUBE_CLOSEUP_USE, "As Tube Lens", "161.83"},
        {label::CAMERA_MOUNT, "Nikon F", "161.83"},
        {label::SENSOR_COLOUR, "Monochrome", "161.83"},
        {label::GCODE_DIALECT, "Marlin", "161.6"},
        {label::RAIL_AXIS, "X", "161.6"},
        {label::STACK_START, "Centred", "161.6"},
        {label::RAIL_DIRECTION, "Backward", "161.6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        type(label::EXTENSION, "161.6");
        pick(c.label, c.choice);
        EXPECT_EQ(text(c.label), c.choice);
        EXPECT_EQ(text(label::EXTENSION), c.extension_after);
    }
    // Marlin's handler fills its shutter-on code.
    EXPECT_EQ(text(label::SHUTTER_ON), "M240");  // the dialect's own handler ran
}

// The steps the handlers run, each on its own on the window.
TEST_F(RigModesTest, TheStepsRunOnTheirOwn) {
    type(label::EXTENSION, "");
    // An empty extension is filled even without forcing.
    window->_maybe_set_raynox_extension_default();
    EXPECT_EQ(text(label::EXTENSION), "161.83");
    type(label::EXTENSION, "150");
    // Forced, the prefill overwrites even a far value such as 150.
    window->_maybe_set_raynox_extension_default(true);
    EXPECT_EQ(text(label::EXTENSION), "161.83");

    // Index 2 of the mount list; setting it in code raises no selection event, so the handler is
    // called by hand.
    combo(label::CAMERA_MOUNT)->setCurrentIndex(2);  // "Sony E", with no selection event
    window->_on_mount_change();
    EXPECT_EQ(text(label::MOUNT_REGISTER), "18.0");
    EXPECT_FALSE(enabled(label::MOUNT_REGISTER));
    EXPECT_EQ(text(label::EXTENSION), "161.83");  // far from 190.33: kept

    // Index 0 of the lens type; only the enabled states and captions follow, no presets load.
    combo(label::LENS_TYPE)->setCurrentIndex(0);  // "Camera Lens": the states alone follow
    window->_update_mode_controls();
    EXPECT_TRUE(enabled(label::FOCAL));
    EXPECT_FALSE(enabled(label::NA));
    EXPECT_EQ(caption_of(*window, label::EXTENSION), "Extension Distance (mm):");
    EXPECT_EQ(text(label::MAGNIFICATION), "10");  // no presets
}

TEST_F(RigModesTest, ProgrammaticChangesRaiseNoSelectionEvents) {
    pick(label::LENS_TYPE, "Camera Lens");
    type(label::FOCAL, "100");
    // Index 1 is the objective; set in code, no handler runs, so the camera-lens focal length,
    // F-stop state and tube text all stay.
    combo(label::LENS_TYPE)->setCurrentIndex(1);
    EXPECT_EQ(text(label::FOCAL), "100");
    EXPECT_TRUE(enabled(label::FSTOP));
    EXPECT_EQ(text(label::TUBE), "200.0");
}

TEST_F(RigModesTest, WheelOverADropDownWithoutFocusChangesNothing) {
    window->show();
    QComboBox* lens = combo(label::LENS_TYPE);
    type(label::MAGNIFICATION, "25");
    edit(label::MAGNIFICATION)->setFocus();
    // A wheel delta of 120 is one notch; the event goes to the lens box while the magnification
    // box has focus.
    QWheelEvent wheel(QPointF(5, 5), lens->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(lens, &wheel);
    EXPECT_EQ(text(label::LENS_TYPE), OBJECTIVE);
    EXPECT_EQ(text(label::MAGNIFICATION), "25");
    // With StrongFocus the wheel cannot give the box focus, so an unfocused box ignores it.
    EXPECT_EQ(lens->focusPolicy(), Qt::StrongFocus);
}

}  // namespace
}  // namespace ocravel::testing
