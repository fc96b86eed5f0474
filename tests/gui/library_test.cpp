/*
 * Tests the Objective and Camera Body drop-downs built over the form's library rows. Each test
 * drives a fresh window from WindowTest: `pick` chooses a drop-down entry, `type` replaces an
 * input's text, and `press` clicks a button. It checks that a pick writes a row's figures into the
 * inputs and that typing over those figures moves the drop-down to "Custom" or back to the
 * matching row. It also checks that the two drop-downs are not inputs, so profiles neither hold
 * nor save them. The message boxes the window raises are read from `script->boxes`.
 */
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "fields/field_tables.h"
#include "gui_support.h"

namespace ocravel::testing {
namespace {

constexpr std::string_view OBJECTIVE = "Objective";
constexpr std::string_view CAMERA_BODY = "Camera Body";

class LibraryTest : public WindowTest {
protected:
    // Returns the y of the widget's top-left corner in the window's coordinates, so a smaller
    // value sits higher. The layout must have run first, which is why the placement test shows the
    // window and processes events before measuring.
    int top_of(std::string_view label) const {
        QWidget* widget = input(label);
        return widget->mapTo(window.get(), QPoint()).y();
    }
    // Collects the texts in the order `vars` iterates. PickingABodyWritesItsSensorAndNothingElse
    // indexes this list by a field's index, so it relies on that order.
    QStringList inputs_text() const {
        QStringList values;
        for (const auto& [name, holder] : window->vars) {
            values << holder.text();
        }
        return values;
    }
};

TEST_F(LibraryTest, DropDownsSitUnderLensTypeAndAboveTheSensorOutsideTheRegistries) {
    // Without show() and processEvents() the layout has not placed the widgets, and every top_of
    // would measure an unplaced position.
    window->show();
    QCoreApplication::processEvents();
    EXPECT_LT(top_of(label::LENS_TYPE), top_of(OBJECTIVE));
    EXPECT_LT(top_of(OBJECTIVE), top_of(label::MAGNIFICATION));
    EXPECT_LT(top_of(label::MOUNT_REGISTER), top_of(CAMERA_BODY));
    EXPECT_LT(top_of(CAMERA_BODY), top_of(label::SENSOR_W));
    // minimumContentsLength counts characters, so these widths are in characters, not pixels.
    EXPECT_EQ(combo(OBJECTIVE)->minimumContentsLength(), 34);
    EXPECT_EQ(combo(CAMERA_BODY)->minimumContentsLength(), 28);
    EXPECT_FALSE(combo(OBJECTIVE)->isEditable());
    EXPECT_EQ(combo(OBJECTIVE)->itemText(0), "Custom");
    EXPECT_EQ(combo(OBJECTIVE)->itemText(3), "Mitutoyo M Plan Apo 20\u00d7/0.42");
    // findText gives -1 when the text is absent and 0 for the first row, "Custom". Requiring a
    // value above 0 therefore means the body is listed as a real row.
    EXPECT_GT(combo(CAMERA_BODY)->findText("Sony Alpha 7R IV"), 0);  // "maker model"
    // The drop-downs are kept out of all three registries. As a result they never appear among the
    // inputs, in a profile or in inputs_text.
    for (const std::string_view name : {OBJECTIVE, CAMERA_BODY}) {
        EXPECT_FALSE(window->vars.contains(name));
        EXPECT_FALSE(window->widgets.contains(name));
        EXPECT_FALSE(window->labels.contains(name));
    }
    // The start-up objective (10×, NA 0.25, 200 mm, no working distance or field number)
    // is what the library lists as the Nikon CFI BE 10×/0.25; the sensor is no listed body.
    EXPECT_EQ(text(OBJECTIVE), "Nikon CFI BE 10\u00d7/0.25");
    EXPECT_EQ(text(CAMERA_BODY), "Custom");
}

TEST_F(LibraryTest, PickingAnObjectiveWritesItsFiguresThenRunsTheOpticsHandler) {
    // What a pick in an optics drop-down does to an emptied extension: the prefill.
    type(label::EXTENSION, "");
    pick(label::NA, "0.10");
    const QString prefilled = text(label::EXTENSION);
    ASSERT_FALSE(prefilled.isEmpty());
    type(label::EXTENSION, "");
    // Field number and working distance are given values so the test can see the objective's row
    // overwrite them.
    type(label::FIELD_NUMBER, "22");
    type(label::WORKING_DISTANCE, "3");

    pick(OBJECTIVE, "Mitutoyo M Plan Apo 20\u00d7/0.42");
    EXPECT_EQ(text(label::MAGNIFICATION), "20");
    EXPECT_EQ(text(label::NA), "0.42");
    EXPECT_EQ(text(label::DESIGN_TUBE), "200");
    EXPECT_EQ(text(label::WORKING_DISTANCE), "20");
    EXPECT_EQ(text(label::FIELD_NUMBER), "") << "an empty figure writes an empty text";
    // The extension holds the prefill only if the optics handler ran after the row's figures were
    // written.
    EXPECT_EQ(text(label::EXTENSION), prefilled);
    EXPECT_EQ(text(OBJECTIVE), "Mitutoyo M Plan Apo 20\u00d7/0.42");

    // An NA that is one of the choices is picked as that choice.
    pick(OBJECTIVE, "Nikon CFI Plan Achromat 10\u00d7/0.25");
    // The row's NA of 0.25 matches the NA drop-down's item 1, so that item is selected rather than
    // typed as text.
    EXPECT_EQ(combo(label::NA)->currentIndex(), 1);
    EXPECT_EQ(text(label::WORKING_DISTANCE), "10.5");
    EXPECT_EQ(text(OBJECTIVE), "Nikon CFI Plan Achromat 10\u00d7/0.25");

    // "Custom" changes nothing, and the drop-down goes on showing what the inputs hold.
    const QStringList before = inputs_text();
    // "Custom" writes nothing. The objective drop-down keeps naming the row, because the inputs
    // still hold that row's figures.
    pick(OBJECTIVE, "Custom");
    EXPECT_EQ(inputs_text(), before);
    EXPECT_EQ(text(OBJECTIVE), "Nikon CFI Plan Achromat 10\u00d7/0.25");
}

// An oil objective calculated, then the library's dry 10×/0.28 picked: nothing of the oil
// stays, and the depth of field is the dry objective's 9.91 μm, not 15.04 μm under oil.
TEST_F(LibraryTest, PickingADryObjectiveAfterAnOilOneTakesTheOilAway) {
    type(label::IMMERSION, "1.518");
    // The NA goes in through its line edit keystroke by keystroke. The Tab that follows moves
    // focus away, and the test relies on that to take the typed value.
    QLineEdit* na = combo(label::NA)->lineEdit();
    na->setFocus();
    na->selectAll();
    QTest::keyClicks(na, "1.25");
    QTest::keyClick(na, Qt::Key_Tab);  // commits the typed NA
    type(label::MAGNIFICATION, "100");
    type(label::FIELD_NUMBER, "22");
    press(text::CALCULATE);
    // An empty box list means Calculate accepted the oil setup. The pick that follows is therefore
    // made on a calculated form.
    ASSERT_TRUE(script->boxes.empty());
    pick(OBJECTIVE, "Mitutoyo M Plan Apo 10\u00d7/0.28");
    EXPECT_EQ(text(label::IMMERSION), "") << "a dry row puts air in front of it";
    EXPECT_EQ(text(label::FIELD_NUMBER), "") << "a row without one resets it";
    // A field number typed over a row that gives none is still that row.
    type(label::FIELD_NUMBER, "22");
    EXPECT_EQ(text(OBJECTIVE), "Mitutoyo M Plan Apo 10\u00d7/0.28");
    press(text::CALCULATE);
    ASSERT_TRUE(script->boxes.empty());
    // The row shows millimetres: 0.009909 mm is 9.91 μm.
    EXPECT_EQ(row(result::DOF), "0.009909");  // 9.91 μm
}

TEST_F(LibraryTest, PickedWorkingDistanceIsSaidInTheAdvice) {
    pick(OBJECTIVE, "Mitutoyo M Plan Apo 20\u00d7/0.42");
    press(text::CALCULATE);
    // The working distance comes first in the advice and is written with two decimals, 20 becoming
    // "20.00".
    EXPECT_TRUE(window->advice_text().startsWith(
        "Working distance: 20.00 mm from the objective's front to the subject\n"))
        << window->advice_text().toStdString();
}

TEST_F(LibraryTest, PickingABodyWritesItsSensorAndNothingElse) {
    // The extension is emptied first. If any handler prefilled it, the list comparison below would
    // fail.
    type(label::EXTENSION, "");
    QStringList expected = inputs_text();
    pick(CAMERA_BODY, "Sony Alpha 7R IV");
    const std::pair<std::string_view, QString> figures[] = {
        {label::SENSOR_W, "35.7"}, {label::SENSOR_H, "23.8"}, {label::CROP, "1.01"},
        {label::PIXEL, "3.76"},    {label::RES_W, "9504"},    {label::RES_H, "6336"},
    };
    // Only the six sensor figures are replaced in the expected list. Any other input that changed
    // makes the comparison fail.
    for (const auto& [label, value] : figures) {
        expected[static_cast<int>(index_of(find_field(label)->id))] = value;
    }
    EXPECT_EQ(inputs_text(), expected) << "no handler ran: the extension stays empty";
    EXPECT_EQ(text(CAMERA_BODY), "Sony Alpha 7R IV");
    EXPECT_EQ(text(OBJECTIVE), "Nikon CFI BE 10\u00d7/0.25");
}

TEST_F(LibraryTest, TypingOverAFigureShowsCustomAndTypingItBackTheRow) {
    pick(CAMERA_BODY, "Canon EOS 5D Mark IV");
    type(label::SENSOR_W, "36.1");
    EXPECT_EQ(text(CAMERA_BODY), "Custom");
    // The match with a row is numeric: "36" equals the row's 36.0, so the body is recognised
    // again.
    type(label::SENSOR_W, "36");  // the same number as "36.0"
    EXPECT_EQ(text(CAMERA_BODY), "Canon EOS 5D Mark IV");

    pick(OBJECTIVE, "Mitutoyo M Plan Apo 50\u00d7/0.55");
    combo(label::NA)->lineEdit()->selectAll();
    // Typing "0.5" and then "5" checks the drop-down after each keystroke. It reads "Custom" at
    // 0.5 and returns to the row at 0.55.
    QTest::keyClicks(combo(label::NA)->lineEdit(), "0.5");
    EXPECT_EQ(text(OBJECTIVE), "Custom");
    QTest::keyClicks(combo(label::NA)->lineEdit(), "5");
    EXPECT_EQ(text(OBJECTIVE), "Mitutoyo M Plan Apo 50\u00d7/0.55");
}

TEST_F(LibraryTest, ObjectiveTakesNoPickInCameraLensMode) {
    // In camera-lens mode only the objective drop-down is disabled; the body drop-down stays
    // enabled.
    pick(label::LENS_TYPE, "Camera Lens");
    EXPECT_FALSE(combo(OBJECTIVE)->isEnabled());
    EXPECT_TRUE(combo(CAMERA_BODY)->isEnabled());
    pick(label::LENS_TYPE, "Microscope Objective (Infinity)");
    EXPECT_TRUE(combo(OBJECTIVE)->isEnabled());
}

TEST_F(LibraryTest, ALoadedProfileShowsTheRowsItHoldsAndASavedOneHoldsNoPick) {
    QTemporaryDir dir;
    const QString file = dir.filePath("rig.json");
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // The magnification, NA and empty working distance together match one objective row. The
        // six sensor figures match one body. The loaded form should therefore show both rows.
        out.write(R"j({"Object Magnification (i.e. 10:1)": "50", "Numerical Aperture (NA)": "0.55",
            "Working Distance (mm)": "", "Sensor Width (mm)": "43.8", "Sensor Height (mm)": "32.9",
            "Crop Factor": "0.79", "Pixel Size (\u03bcm)": "3.76",
            "Resolution Width (px)": "11648", "Resolution Height (px)": "8736"})j");
    }
    script->paths.push_back(file);
    press(text::LOAD_PROFILE);
    ASSERT_EQ(script->boxes.size(), 1u);
    EXPECT_EQ(script->boxes[0].title, "Loaded");
    EXPECT_EQ(text(OBJECTIVE), "Mitutoyo M Plan Apo 50\u00d7/0.55");
    EXPECT_EQ(text(CAMERA_BODY), "Fujifilm GFX 100");

    const QString saved = dir.filePath("saved.json");
    script->paths.push_back(saved);
    press(text::SAVE_PROFILE);
    QFile in(saved);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();
    EXPECT_TRUE(bytes.contains("\"Sensor Width (mm)\": \"43.8\""));
    // The saved profile holds the sensor figures but no key for either drop-down and no row name.
    EXPECT_FALSE(bytes.contains("Objective\""));
    EXPECT_FALSE(bytes.contains("Camera Body"));
    EXPECT_FALSE(bytes.contains("Mitutoyo"));
}

}  // namespace
}  // namespace ocravel::testing
