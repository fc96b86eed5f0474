// The window driven from the keyboard alone: Enter calculates, shortcuts and mnemonics reach
// every button, Tab walks the form before the results. Keys go to a shown, active window.

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "fields/field_tables.h"
#include "gui_support.h"

namespace ocravel::testing {
namespace {

// Unlike show_active(), SetUp only shows the window and waits for it to become active; the fixture
// fails if it never does, since keys sent to an inactive window would not reach the form.
class KeyboardTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // Found by object name; returns nullptr when no button matches, whereas press() asserts.
    QPushButton* button(std::string_view name) const {
        return window->findChild<QPushButton*>(QString::fromUtf8(name.data(), name.size()));
    }
};

// One Enter case: name becomes the test's suffix, label picks the input to focus, and key is
// Return or the keypad's Enter.
struct EnterCase {
    const char* name;
    std::string_view label;
    Qt::Key key;
};

class EnterCalculates : public KeyboardTest, public ::testing::WithParamInterface<EnterCase> {};

// A sensor width of 11.75 is typed first, so the expected rows (FOV 1.1280, 356 steps) can only
// come from a Calculate that read the current form; no box means no error was reported.
TEST_P(EnterCalculates, FromTheFocusedInput) {
    type(label::SENSOR_W, "11.75");  // half the width: the field of view halves
    QWidget* target = input(GetParam().label);
    target->setFocus();
    QTest::keyClick(target, GetParam().key);
    EXPECT_TRUE(script->boxes.empty());
    EXPECT_EQ(row(result::FOV_W_MM), "1.1280");
    EXPECT_EQ(row(result::STEPS), "356");
    EXPECT_EQ(QApplication::focusWidget(), target);  // typing can go on where it was
}

// The cases cover both Enter keys, line edits in the optics, sensor and rail groups, and closed
// drop-downs.
INSTANTIATE_TEST_SUITE_P(
    Inputs, EnterCalculates,
    ::testing::Values(EnterCase{"return_in_sensor_width", label::SENSOR_W, Qt::Key_Return},
                      EnterCase{"keypad_enter_in_crop_factor", label::CROP, Qt::Key_Enter},
                      EnterCase{"return_in_a_rail_input", label::OBJECT_SCALE, Qt::Key_Return},
                      EnterCase{"return_in_a_closed_drop_down", label::NA, Qt::Key_Return},
                      EnterCase{"enter_in_a_closed_drop_down", label::CAMERA_MOUNT, Qt::Key_Enter}),
    [](const auto& info) { return std::string(info.param.name); });

// With the popup open, Return belongs to the list: row 2 becomes "0.40" and the empty
// magnification row shows that no Calculate ran.
TEST_F(KeyboardTest, EnterInAnOpenDropDownPicksWithoutCalculating) {
    QComboBox* box = combo(label::NA);
    box->setFocus();
    box->showPopup();
    ASSERT_TRUE(box->view()->isVisible());
    box->view()->setCurrentIndex(box->model()->index(2, 0));
    QTest::keyClick(box->view(), Qt::Key_Return);
    EXPECT_EQ(box->currentText(), "0.40");
    EXPECT_EQ(row(result::PHYSICAL_MAG), "");
}

// Each button must be autoDefault, so Return presses whichever one has focus; here that opens the
// JSON save dialog, and the scripted cancel ends it.
TEST_F(KeyboardTest, EnterOnAFocusedButtonPressesIt) {
    for (QPushButton* each : window->findChildren<QPushButton*>()) {
        EXPECT_TRUE(each->autoDefault()) << each->objectName().toStdString();
    }
    button(text::SAVE_PROFILE)->setFocus();
    script->paths.push_back(std::nullopt);  // the save dialog opens; the person cancels
    QTest::keyClick(button(text::SAVE_PROFILE), Qt::Key_Return);
    ASSERT_EQ(script->asked.size(), 1u);
    EXPECT_EQ(script->asked[0].name_filter, "JSON files (*.json)");
    EXPECT_EQ(row(result::PHYSICAL_MAG), "");  // not Calculate
}

// One window key: dialog_filter is the name filter of the file dialog the key should open, or
// nullptr when the key should calculate.
struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* dialog_filter;  // the file dialog the key opens; none: it calculates
};

class WindowKeys : public KeyboardTest, public ::testing::WithParamInterface<KeyCase> {};

// Focus sits in the pixel input, away from any button; a cancel answer is scripted only when a
// dialog is expected, so an unexpected dialog records a failure.
TEST_P(WindowKeys, ReachTheirButtonFromAnyInput) {
    QLineEdit* focus = edit(label::PIXEL);
    focus->setFocus();
    if (GetParam().dialog_filter) {
        script->paths.push_back(std::nullopt);
    }
    QTest::keyClick(focus, GetParam().key, GetParam().modifiers);
    // A mnemonic presses its button visibly: the click lands a moment later.
    (void)QTest::qWaitFor(
        [&] { return !script->asked.empty() || !row(result::PHYSICAL_MAG).isEmpty(); }, 1000);
    // Keys that open a dialog must ask exactly once with the right filter; the calculate key must
    // open none and leave the default rig's magnification of 10.4167.
    if (GetParam().dialog_filter) {
        ASSERT_EQ(script->asked.size(), 1u);
        EXPECT_EQ(script->asked[0].name_filter, GetParam().dialog_filter);
    } else {
        EXPECT_TRUE(script->asked.empty());
        EXPECT_EQ(row(result::PHYSICAL_MAG), "10.4167");
    }
}

// Ctrl shortcuts and Alt mnemonics are tested side by side; Ctrl+S and Ctrl+Shift+S are told apart
// only by the filter of the dialog they open.
INSTANTIATE_TEST_SUITE_P(
    Keys, WindowKeys,
    ::testing::Values(
        KeyCase{"ctrl_o_loads", Qt::Key_O, Qt::ControlModifier, "JSON files (*.json)"},
        KeyCase{"ctrl_s_saves", Qt::Key_S, Qt::ControlModifier, "JSON files (*.json)"},
        KeyCase{"ctrl_shift_s_saves_results", Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier,
                "Text files (*.txt)"},
        KeyCase{"alt_l_loads", Qt::Key_L, Qt::AltModifier, "JSON files (*.json)"},
        KeyCase{"alt_s_saves", Qt::Key_S, Qt::AltModifier, "JSON files (*.json)"},
        KeyCase{"alt_r_saves_results", Qt::Key_R, Qt::AltModifier, "Text files (*.txt)"},
        KeyCase{"alt_c_calculates", Qt::Key_C, Qt::AltModifier, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// The key goes to the pixel input without setFocus; the profile holds only a crop factor, and
// after loading that field reads 1.6 and a single "Loaded" box is shown.
TEST_F(KeyboardTest, CtrlOLoadsTheChosenProfile) {
    QTemporaryDir dir;
    const QString file = dir.filePath("rig.json");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(R"j({"Crop Factor": "1.6"})j");
    out.close();
    script->paths.push_back(file);
    QTest::keyClick(edit(label::PIXEL), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(text(label::CROP), "1.6");
    ASSERT_EQ(script->boxes.size(), 1u);
    EXPECT_EQ(script->boxes[0].title, "Loaded");
}

// What Tab reaches after the rig's inputs, whatever the rig: the rail group, the buttons and
// the advice (its pane may hold more than it shows).
const std::vector<std::string> AFTER_THE_RIG{
    "Rail Increment (\u03bcm)",
    "Backlash (mm)",
    "Rail Speed (mm/s)",
    "Settle Time (s)",
    "Exposure Time (s)",
    "Shot Interval (s)",
    "G-code Dialect",
    "Rail Axis",
    "Shutter On G-code",
    "Shutter Off G-code",
    "Subject Width (mm)",
    "Subject Height (mm)",
    "Tile Overlap (%)",
    "Stack Start",
    "Rail Direction",
    "Load Profile",
    "Recent Profiles",
    "Save Profile",
    "Calculate",
    "Save Results",
    "Save Step Plan",
    "Save G-code\u2026",
    "Chart",
    "Tables\u2026",
    "Find a Rig\u2026",
    "advice",
};

// One rig for the Tab walk: lens_type is the drop-down entry to pick, and rig lists the names
// expected in Tab order before AFTER_THE_RIG.
struct TabCase {
    const char* name;
    const char* lens_type;
    std::vector<std::string> rig;  // the inputs as they stand on screen, the disabled left out
};

class TabOrder : public KeyboardTest, public ::testing::WithParamInterface<TabCase> {};

// Names come from the accessible name, else the object name (as with "advice"); starting at Lens
// Type, Tab is pressed one time fewer than there are expected names, so both lists have the same
// length.
TEST_P(TabOrder, WalksTheInputsThenTheButtonsAndTheAdviceAndSkipsTheResults) {
    pick(label::LENS_TYPE, QString::fromUtf8(GetParam().lens_type));
    std::vector<std::string> expected = GetParam().rig;
    expected.insert(expected.end(), AFTER_THE_RIG.begin(), AFTER_THE_RIG.end());
    const auto name_of = [](const QWidget* widget) {
        return (widget->accessibleName().isEmpty() ? widget->objectName()
                                                   : widget->accessibleName())
            .toStdString();
    };
    QWidget* first = input(label::LENS_TYPE);
    first->setFocus();
    std::vector<std::string> walked{name_of(QApplication::focusWidget())};
    for (std::size_t i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked.push_back(name_of(QApplication::focusWidget()));
    }
    EXPECT_EQ(walked, expected);
    // After the advice Tab comes round to the first input: no result takes a Tab stop.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), first);
    // Each result widget takes focus only by click, never by Tab, which is why the walk above
    // skips the results.
    for (const auto& [name, value] : window->result_vars) {
        EXPECT_EQ(value->focusPolicy(), Qt::ClickFocus) << name;
    }
}

// Three rigs whose Tab lists differ: each lists only the inputs that are shown and enabled in that
// rig, so the disabled pickers do not appear.
INSTANTIATE_TEST_SUITE_P(
    Rigs, TabOrder,
    ::testing::Values(TabCase{"infinity_objective",
                              "Microscope Objective (Infinity)",
                              {"Lens Type",
                               "Target Field Width (mm)",
                               "Target Tolerance (%)",
                               "Objective",
                               "My Objectives",
                               "Object Magnification (i.e. 10:1)",
                               "Bellows/Ext to Raynox (mm)",
                               "Numerical Aperture (NA)",
                               "Immersion Index (n)",
                               "Wavelength (nm)",
                               "Design Tube Lens (mm)",
                               "Field Number (mm)",
                               "Tube Lens Focal Length (mm)",
                               "Raynox Lens",
                               "Raynox Use Mode",
                               "Camera Mount",
                               "Mount Register (mm)",
                               "Camera Body",
                               "My Camera Bodies",
                               "Sensor Width (mm)",
                               "Sensor Height (mm)",
                               "Crop Factor",
                               "Pixel Size (\u03bcm)",
                               "CoC Factor (\u00d7 pixel) (optional)",
                               "Resolution Width (px)",
                               "Resolution Height (px)",
                               "Sensor Colour",
                               "Working Distance (mm)",
                               "Step Overlap (%)",
                               "Object Scale (mm)"}},
                      // No objective to pick: the library drop-down is off, its "My…" button too.
                      TabCase{"camera_lens",
                              "Camera Lens",
                              {"Lens Type",
                               "Target Field Width (mm)",
                               "Target Tolerance (%)",
                               "Object Magnification (i.e. 10:1)",
                               "Focal Length (mm)",
                               "Lens Max Magnification",
                               "Extension Distance (mm)",
                               "F-stop",
                               "Close-up Lens (dpt)",
                               "Close-up Lens Spacing (mm)",
                               "Teleconverter (\u00d7)",
                               "Pupil Magnification",
                               "Lens Orientation",
                               "Depth of Field Model",
                               "Wavelength (nm)",
                               "Camera Body",
                               "My Camera Bodies",
                               "Sensor Width (mm)",
                               "Sensor Height (mm)",
                               "Crop Factor",
                               "Pixel Size (\u03bcm)",
                               "CoC Factor (\u00d7 pixel) (optional)",
                               "Resolution Width (px)",
                               "Resolution Height (px)",
                               "Sensor Colour",
                               "Working Distance (mm)",
                               "Step Overlap (%)",
                               "Rail F-stop",
                               "Object Scale (mm)"}},
                      // The library holds no finite objective: its drop-down is off, while "My…"
                      // keeps the person's own.
                      TabCase{"finite_objective",
                              "Microscope Objective (Finite)",
                              {"Lens Type",
                               "Target Field Width (mm)",
                               "Target Tolerance (%)",
                               "My Objectives",
                               "Object Magnification (i.e. 10:1)",
                               "Bellows/Ext to Objective (mm)",
                               "Numerical Aperture (NA)",
                               "Immersion Index (n)",
                               "Wavelength (nm)",
                               "Field Number (mm)",
                               "Objective Image Distance (mm)",
                               "Parfocal Distance (mm)",
                               "Camera Mount",
                               "Mount Register (mm)",
                               "Camera Body",
                               "My Camera Bodies",
                               "Sensor Width (mm)",
                               "Sensor Height (mm)",
                               "Crop Factor",
                               "Pixel Size (\u03bcm)",
                               "CoC Factor (\u00d7 pixel) (optional)",
                               "Resolution Width (px)",
                               "Resolution Height (px)",
                               "Sensor Colour",
                               "Working Distance (mm)",
                               "Step Overlap (%)",
                               "Object Scale (mm)"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ocravel::testing
