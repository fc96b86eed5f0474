// A finite objective on bellows and an immersion objective, on real widgets.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "fields/field_tables.h"
#include "gui_support.h"

namespace ocravel::testing {
namespace {

// Taken from the choice table by index, so the picks always match the drop-down's own text. The
// tests rely on index 2 being the finite objective and index 1 the infinity objective.
const QString FINITE = QString::fromUtf8(choices::LENS_TYPE[2].data());
const QString INFINITY_OBJECTIVE = QString::fromUtf8(choices::LENS_TYPE[1].data());

class FiniteObjectiveTest : public WindowTest {
protected:
    void SetUp() override {
        // The window is shown and made active before any test, so keyboard input and focus changes
        // act as they would for a person.
        WindowTest::SetUp();
        show_active();
    }
    // The key must name a registered caption; the lookup is dereferenced unchecked.
    QString caption(std::string_view key) const { return (*window->labels.find(key))->text(); }
    // Types into a text input and leaves it with `key`, as a person does.
    void type_and_leave(std::string_view label, const QString& text, Qt::Key key) const {
        // Focused first, so the closing key leaves this input and its editing-finished handling
        // runs.
        input(label)->setFocus();
        type(label, text);
        QTest::keyClick(input(label), key);
    }
    // Found by accessible name, since no registry key is used for it; nullptr if no drop-down has
    // that name.
    QComboBox* objective_picker() const {
        for (auto* box : window->findChildren<QComboBox*>()) {
            if (box->accessibleName() == "Objective") {
                return box;
            }
        }
        return nullptr;
    }
};

TEST_F(FiniteObjectiveTest, PickingItEnablesTheBellowsRigAndCalculates) {
    pick(label::LENS_TYPE, FINITE);
    EXPECT_EQ(caption(label::EXTENSION), "Bellows/Ext to Objective (mm):");
    EXPECT_EQ(text(label::EXTENSION), "103.50");  // the sensor at the image distance
    for (const auto name : {label::MAGNIFICATION, label::NA, label::EXTENSION, label::CAMERA_MOUNT,
                            label::MOUNT_REGISTER, label::WORKING_DISTANCE, label::IMAGE_DISTANCE,
                            label::PARFOCAL, label::IMMERSION}) {
        EXPECT_TRUE(enabled(name)) << name;
    }
    for (const auto name : {label::TUBE, label::TUBE_CLOSEUP, label::TUBE_CLOSEUP_USE,
                            label::DESIGN_TUBE, label::FOCAL, label::FSTOP, label::RAIL_FSTOP}) {
        EXPECT_FALSE(enabled(name)) << name;
    }
    EXPECT_EQ(edit(label::IMAGE_DISTANCE)->text(), "150");
    EXPECT_EQ(edit(label::PARFOCAL)->text(), "45");

    type(label::EXTENSION, "143.50");  // 40 mm more bellows
    press(text::CALCULATE);
    EXPECT_TRUE(script->boxes.empty());
    EXPECT_EQ(row(result::PHYSICAL_MAG), "12.4821");
    // The tube results read as an em dash: a finite objective uses no tube lens.
    EXPECT_EQ(row(result::TUBE_USED), "\u2014");
    EXPECT_EQ(row(result::TUBE_CLOSEUP_DELTA), "\u2014");
    EXPECT_TRUE(window->advice_text().contains("focal length 16.116 mm"))
        << window->advice_text().toStdString();

    // Too short a bellows for a 1x: the error box says by how much, the pane stays.
    type(label::MAGNIFICATION, "1");
    type(label::EXTENSION, "40");
    press(text::CALCULATE);
    ASSERT_EQ(script->boxes.size(), 1u);
    EXPECT_TRUE(script->boxes[0].text.startsWith(
        "Calculation failed: the bellows is too short: the sensor is 86.50 mm"));
    // The failed calculation leaves the previous results in the pane.
    EXPECT_EQ(row(result::PHYSICAL_MAG), "12.4821");

    // Back to the infinity objective: its inputs and caption return.
    pick(label::LENS_TYPE, INFINITY_OBJECTIVE);
    EXPECT_EQ(caption(label::EXTENSION), "Bellows/Ext to Raynox (mm):");
    EXPECT_TRUE(enabled(label::DESIGN_TUBE));
    EXPECT_FALSE(enabled(label::IMAGE_DISTANCE));
}

TEST_F(FiniteObjectiveTest, TheBellowsFollowsTheMountTheRegisterAndTheImageDistance) {
    pick(label::LENS_TYPE, FINITE);
    pick(label::CAMERA_MOUNT, "Sony E");
    // With a 150 mm image distance, the bellows follows as image distance minus register: 150 − 20
    // = 130 here, and 160 − 20 = 140 below.
    EXPECT_EQ(text(label::EXTENSION), "132.00");
    pick(label::CAMERA_MOUNT, "Custom");
    type_and_leave(label::MOUNT_REGISTER, "20", Qt::Key_Tab);
    EXPECT_EQ(text(label::EXTENSION), "130.00");
    // Enter in the image distance moves the bellows first, then calculates with it.
    type_and_leave(label::IMAGE_DISTANCE, "160", Qt::Key_Return);
    EXPECT_EQ(text(label::EXTENSION), "140.00");
    EXPECT_EQ(row(result::PHYSICAL_MAG), "10.0000");
    // A bellows the person set stays.
    type(label::EXTENSION, "150");
    type_and_leave(label::MOUNT_REGISTER, "18", Qt::Key_Tab);
    EXPECT_EQ(text(label::EXTENSION), "150");
}

TEST_F(FiniteObjectiveTest, AnImmersionIndexLetsTheNaPassOne) {
    // The NA drop-down is editable, so its value is typed through its line edit and committed with
    // Tab.
    QLineEdit* na = combo(label::NA)->lineEdit();
    na->setFocus();
    na->selectAll();
    QTest::keyClicks(na, "1.25");
    QTest::keyClick(na, Qt::Key_Tab);
    press(text::CALCULATE);
    ASSERT_EQ(script->boxes.size(), 1u);
    EXPECT_EQ(
        script->boxes[0].text,
        "Calculation failed: Numerical Aperture (NA): '1.25' is not a number between 0 and 1");
    type(label::IMMERSION, "1.518");
    press(text::CALCULATE);
    // Still one box: the second calculation raised none, so the index let an NA above 1 through.
    EXPECT_EQ(script->boxes.size(), 1u);
    EXPECT_EQ(row(result::DOF), "0.001518");
    pick(label::LENS_TYPE, "Camera Lens");
    EXPECT_FALSE(enabled(label::IMMERSION));
}

TEST_F(FiniteObjectiveTest, TheObjectiveListHoldsTheRigsKindOnly) {
    QComboBox* picker = objective_picker();
    ASSERT_NE(picker, nullptr);
    // The infinity list has more than the Custom entry. The test expects the same count back after
    // the round trip through the finite objective.
    const int infinity_entries = picker->count();
    EXPECT_GT(infinity_entries, 1);
    EXPECT_TRUE(picker->isEnabled());
    pick(label::LENS_TYPE, FINITE);
    // For a finite objective only Custom remains, and the picker is disabled.
    EXPECT_EQ(picker->count(), 1) << "no finite objective is in the library yet";
    EXPECT_EQ(picker->currentText(), "Custom");
    EXPECT_FALSE(picker->isEnabled());
    pick(label::LENS_TYPE, INFINITY_OBJECTIVE);
    EXPECT_EQ(picker->count(), infinity_entries);
    EXPECT_TRUE(picker->isEnabled());
}

}  // namespace
}  // namespace ocravel::testing
