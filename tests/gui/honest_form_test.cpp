// The form says what it uses: dimmed inputs with the reason, dimmed stale results, and a
// drop-down that commits only what a person chose.
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "fields/field_tables.h"
#include "gui_support.h"

namespace ocravel::testing {
namespace {

// Drawn in the disabled text colour, whatever the control's own state.
bool looks_dimmed(const QWidget* widget, QPalette::ColorRole role) {
    // Only the palette is compared, not isEnabled(), so a control that stays editable still counts
    // as dimmed once its Active colour for the role equals its Disabled one.
    const QPalette& p = widget->palette();
    return p.color(QPalette::Active, role) == p.color(QPalette::Disabled, role);
}

// A FileWindowTest, because the load test needs a scratch folder for its profile, with the window
// shown and made active in SetUp so that focus and the Tab key in that test reach the form.
class HonestFormTest : public FileWindowTest {
protected:
    void SetUp() override {
        FileWindowTest::SetUp();
        show_active();
    }
    // The caption a person reads in front of an input (the rail rows' too).
    QLabel* caption_of(std::string_view label) const {
        // Every QLabel in the window is searched for one whose buddy is the input that input()
        // resolves for this label; input() runs again for each label, so the extension's
        // caption-dependent name is resolved each time.
        for (QLabel* caption : window->findChildren<QLabel*>()) {
            if (caption->buddy() == input(label)) {
                return caption;
            }
        }
        ADD_FAILURE() << "no caption for " << label;
        return nullptr;
    }
    bool shown_as_unused(std::string_view label) const {
        // Both halves must look dimmed: the caption in its WindowText role and the input in its
        // Text role; a missing caption records a failure and gives false.
        QLabel* caption = caption_of(label);
        return caption && looks_dimmed(caption, QPalette::WindowText) &&
               looks_dimmed(input(label), QPalette::Text);
    }
    QString not_used_line() const {
        // An empty string stands in when the "not_used" label is missing, so the contains() checks
        // that follow fail instead of crashing.
        auto* line = window->findChild<QLabel*>(QStringLiteral("not_used"));
        EXPECT_NE(line, nullptr);
        return line ? line->text() : QString();
    }
    QString results_heading() const {
        // Walks up from the DOF result's parents to the nearest QGroupBox, whose title is the
        // results heading; an empty string means no group box holds the results.
        for (QWidget* w = result(result::DOF)->parentWidget(); w; w = w->parentWidget()) {
            if (auto* group = qobject_cast<QGroupBox*>(w)) {
                return group->title();
            }
        }
        return {};
    }
};

// The rail F-stop starts at 4 (the reason text says so), so an F-stop of 8 typed in the Camera
// Lens rig is overridden until the rail value is cleared.
TEST_F(HonestFormTest, AnOverriddenFStopIsDimmedWithTheReasonUntilRailFStopIsCleared) {
    pick(label::LENS_TYPE, "Camera Lens");
    type(label::FSTOP, "8");
    EXPECT_TRUE(shown_as_unused(label::FSTOP));
    EXPECT_TRUE(enabled(label::FSTOP));  // dimmed, still editable
    // Checked with startsWith, because more help follows the reason in the tooltip, in the
    // caption's tooltip and in the accessible description.
    const QString reason = QStringLiteral("Not used now: Rail F-stop 4 is used for the stack.");
    EXPECT_TRUE(input(label::FSTOP)->toolTip().startsWith(reason))
        << input(label::FSTOP)->toolTip().toStdString();
    EXPECT_TRUE(caption_of(label::FSTOP)->toolTip().startsWith(reason));
    EXPECT_TRUE(input(label::FSTOP)->accessibleDescription().startsWith(reason));
    EXPECT_TRUE(not_used_line().contains("F-stop (Rail F-stop 4 is used for the stack)"))
        << not_used_line().toStdString();
    EXPECT_FALSE(shown_as_unused(label::RAIL_FSTOP));

    // Typing empty text selects all and deletes it, so no rail F-stop is left and the plain F-stop
    // becomes the one used.
    type(label::RAIL_FSTOP, "");
    EXPECT_FALSE(shown_as_unused(label::FSTOP));
    EXPECT_FALSE(input(label::FSTOP)->toolTip().startsWith("Not used now"));
    EXPECT_FALSE(not_used_line().contains("F-stop ("));
    press(text::CALCULATE);
    EXPECT_EQ(row(result::DOF), "0.270080");  // f/8 did count: twice the depth of f/4
}

// With no lens type picked, the default rig has a DCR-150 acting as tube lens; the typed tube lens
// and the camera-lens inputs (focal, F-stop, rail F-stop) are all dimmed, while NA and sensor
// width stay live.
TEST_F(HonestFormTest, ObjectiveModeDimsTheOtherRigAndTheOverriddenTubeLens) {
    type(label::TUBE, "100");
    for (const auto label : {label::TUBE, label::FOCAL, label::FSTOP, label::RAIL_FSTOP}) {
        EXPECT_TRUE(shown_as_unused(label)) << label;
    }
    EXPECT_TRUE(
        input(label::TUBE)
            ->toolTip()
            .startsWith("Not used now: DCR-150 is the tube lens (Raynox Use Mode); pick None in "
                        "Raynox Lens to use this tube lens."));
    EXPECT_FALSE(shown_as_unused(label::NA));
    EXPECT_FALSE(shown_as_unused(label::SENSOR_W));
    // Switching the Raynox Use Mode to relay swaps the roles: the typed 100 mm tube lens is used
    // and the Raynox entry is dimmed.
    pick(label::TUBE_CLOSEUP_USE, "As Relay/Corrector");
    EXPECT_FALSE(shown_as_unused(label::TUBE));
    EXPECT_TRUE(shown_as_unused(label::TUBE_CLOSEUP));
    press(text::CALCULATE);
    EXPECT_EQ(row(result::PHYSICAL_MAG), "5.0000");  // the typed tube lens, now used
}

TEST_F(HonestFormTest, ResultsFromEarlierInputsAreDimmedUnderAHeadingThatSaysSo) {
    EXPECT_EQ(results_heading(), "Results && Recommendations");
    press(text::CALCULATE);
    // Any input edit after a Calculate makes the shown results stale: the heading changes and
    // every result row and the advice are dimmed until the next Calculate.
    type(label::CROP, "1.6");
    EXPECT_EQ(results_heading(),
              "Results \u2014 changed since the last Calculate: press Calculate");
    for (const auto name : result_labels) {
        EXPECT_TRUE(looks_dimmed(result(name), QPalette::WindowText)) << name;
    }
    EXPECT_TRUE(
        looks_dimmed(window->findChild<QLabel*>(QStringLiteral("advice")), QPalette::WindowText));
    press(text::CALCULATE);
    EXPECT_EQ(results_heading(), "Results && Recommendations");
    for (const auto name : result_labels) {
        EXPECT_FALSE(looks_dimmed(result(name), QPalette::WindowText)) << name;
    }
}

// A load sets the NA box's text; leaving the box afterwards is no pick and must not run the
// optics handler (which would refill the loaded extension of 0 for "Nikon F").
TEST_F(HonestFormTest, LeavingTheNaBoxAfterALoadCommitsNothing) {
    // NA is set to 0.40 first, so the loaded NA of 0 really changes the box; the loaded extension
    // of "0" is the value that a wrongly run optics handler would overwrite.
    pick(label::NA, "0.40");
    const QString file = path("na_first.json");
    write(file, R"j({"Extension Distance (mm)": "0", "Numerical Aperture (NA)": 0})j");
    script->paths.push_back(file);
    press(text::LOAD_PROFILE);
    ASSERT_EQ(text(label::EXTENSION), "0");
    // The NA drop-down is editable; giving its line edit focus and tabbing away is the
    // leave-the-box path with no pick in it.
    QLineEdit* na_line = combo(label::NA)->lineEdit();
    na_line->setFocus();
    QTest::keyClick(na_line, Qt::Key_Tab);
    EXPECT_FALSE(na_line->hasFocus());
    EXPECT_EQ(text(label::EXTENSION), "0");
    // A real pick does run the handler, so the extension is refilled (190.33 for Sony E), which
    // shows the check above is not passing vacuously.
    pick(label::CAMERA_MOUNT, "Sony E");
    EXPECT_EQ(text(label::EXTENSION), "190.33");
}

// Before any Calculate, "Save Results" calculates first, so the file never holds empty rows.
TEST_F(HonestFormTest, SaveResultsBeforeCalculateCalculatesFirst) {
    const QString file = path("results.txt");
    script->paths.push_back(file);
    press(text::SAVE_RESULTS);
    EXPECT_EQ(row(result::DOF), "0.012041");
    const QByteArray saved = read(file);
    EXPECT_TRUE(saved.contains("0.012041")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("Exposures: 357")) << saved.toStdString();  // the advice too
    // Exactly one box, titled "Saved": the calculation itself raised no error box.
    ASSERT_EQ(script->boxes.size(), 1u);
    EXPECT_EQ(script->boxes[0].title, "Saved");
}

// No file path is scripted, so an opened file dialog would record a failure; asked staying empty
// and the DOF row staying blank show that the failed calculation stopped before any save.
TEST_F(HonestFormTest, SaveResultsBeforeCalculateWritesNothingWhenTheCalculationFails) {
    type(label::SENSOR_W, "wide");
    press(text::SAVE_RESULTS);  // a file dialog here would fail the test
    ASSERT_EQ(script->boxes.size(), 1u);
    EXPECT_EQ(script->boxes[0].title, "Error");
    EXPECT_TRUE(script->boxes[0].text.startsWith("Calculation failed: Sensor Width (mm)"));
    EXPECT_TRUE(script->asked.empty());
    EXPECT_EQ(row(result::DOF), "");
}

// Every input and every result row explains itself on hover and to a screen reader.
TEST_F(HonestFormTest, EveryInputAndResultRowHasHelp) {
    // Each input is checked in the default rig and again after Camera Lens is picked, since the
    // rigs show different inputs and the extension's name follows its caption.
    for (const bool camera : {false, true}) {
        if (camera) {
            pick(label::LENS_TYPE, "Camera Lens");
        }
        for (const InputField& field : all_inputs) {
            EXPECT_FALSE(input(field.label)->toolTip().isEmpty()) << field.label;
            EXPECT_FALSE(caption_of(field.label)->toolTip().isEmpty()) << field.label;
            EXPECT_EQ(input(field.label)->accessibleDescription(), input(field.label)->toolTip())
                << field.label;
        }
    }
    // The two library pickers are looked up by their accessible names directly.
    for (const QString& picker : {QStringLiteral("Objective"), QStringLiteral("Camera Body")}) {
        EXPECT_FALSE(input(picker.toStdString())->toolTip().isEmpty()) << picker.toStdString();
    }
    EXPECT_TRUE(input(label::EXTENSION)->toolTip().startsWith("Extension tubes or bellows"));
    // A result row's caption is the QLabel whose text is its name plus ":"; found shows that at
    // least one such caption exists, and each match must carry a tooltip.
    for (const auto name : result_labels) {
        bool found = false;
        for (QLabel* caption : window->findChildren<QLabel*>()) {
            if (caption->text() == QString::fromUtf8(name.data(), name.size()) + ":") {
                found = true;
                EXPECT_FALSE(caption->toolTip().isEmpty()) << name;
            }
        }
        EXPECT_TRUE(found) << name;
    }
}

}  // namespace
}  // namespace ocravel::testing
