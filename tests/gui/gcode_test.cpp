#include <QFile>
#include <QPushButton>

#include <sstream>

#include "cli/command.h"
#include "fields/field_tables.h"
#include "gui_support.h"
#include "plan/step_plan.h"

namespace ocravel::testing {
namespace {

class GcodeTest : public FileWindowTest {
protected:
    QString input(std::string_view label) const { return window->vars.find(label)->text(); }
    QPushButton* button() const {
        return window->findChild<QPushButton*>(
            QString::fromUtf8(GCODE_BUTTON.data(), GCODE_BUTTON.size()));
    }
};

TEST_F(GcodeTest, EnabledLikeThePlanAndRefusedLikeItWhenNoPlanExists) {
    ASSERT_NE(button(), nullptr);
    EXPECT_TRUE(button()->isEnabled());
    type(label::OBJECT_SCALE, "");
    press(GCODE_BUTTON);  // calculates first; a file dialog here would fail the test
    ASSERT_EQ(script->boxes.size(), 1u);
    EXPECT_EQ(script->boxes[0].kind, "warning");
    EXPECT_EQ(script->boxes[0].title, "No Step Plan");
    EXPECT_EQ(script->boxes[0].text,
              "There is no step count: set an Object Scale (mm) above 0 and press Calculate.");
    EXPECT_TRUE(script->asked.empty());
    EXPECT_TRUE(button()->isEnabled());
}

// Calculate with GRBL and a 0.2 mm backlash, then Marlin and 0.5 mm, then Save G-code…: the
// file is Marlin's program with 0.5 mm, not the one calculated before.
TEST_F(GcodeTest, SavesTheProgramOfTheFormAsItStands) {
    type(label::BACKLASH, "0.2");
    press(text::CALCULATE);
    pick(label::GCODE_DIALECT, "Marlin");
    type(label::BACKLASH, "0.5");
    const QString file = path("stack.gcode");
    script->paths.push_back(file);
    press(GCODE_BUTTON);
    const QString saved = QString::fromLatin1(read(file));
    EXPECT_TRUE(saved.startsWith("; Ocravel focus stack for Marlin"))
        << saved.left(200).toStdString();
    EXPECT_TRUE(saved.contains("; backlash 0.5 mm"));
    EXPECT_FALSE(saved.contains("from earlier inputs"));
    EXPECT_TRUE(saved.contains("M240"));
}

// Load Profile, Calculate, Save G-code…: byte for byte what `--gcode` prints for the profile.
TEST_F(GcodeTest, SavesWhatTheCommandLinePrints) {
    {
        QFile profile(path("rig.json"));
        ASSERT_TRUE(profile.open(QIODevice::WriteOnly));
        profile.write(R"json({"Rail Increment (\u03bcm)": "1.25", "Backlash (mm)": "0.05",
                              "Rail Speed (mm/s)": "5", "Rail Axis": 3})json");
    }
    script->paths = {path("rig.json")};
    press(text::LOAD_PROFILE);
    press(text::CALCULATE);
    const QString file = path("stack.gcode");
    script->paths.push_back(file);
    press(GCODE_BUTTON);
    const QByteArray saved = read(file);
    // With the platform's line ending (CRLF on Windows).
    EXPECT_TRUE(saved.contains(written("\nG1 A0.0075 F300\n; shot 401 at 3.000000 mm\n")));
    EXPECT_TRUE(
        saved.contains(written("\n; back to the first shot\nG1 A-3.05 F300\nG1 A0.05 F300\n")));

    std::ostringstream out;
    std::ostringstream err;
    const std::vector<std::string> args{"--gcode", path("rig.json").toStdString()};
    EXPECT_EQ(run_command("ocravel", args, out, err), 0) << err.str();
    EXPECT_EQ(QByteArray::fromStdString(out.str()), saved);

    ASSERT_EQ(script->asked.size(), 2u);  // the profile's, then this one
    EXPECT_EQ(script->asked[1].default_suffix, "gcode");
    EXPECT_EQ(script->asked[1].name_filter, "G-code files (*.gcode *.nc)");
    ASSERT_EQ(script->boxes.size(), 2u);
    EXPECT_EQ(script->boxes[1].title, "Saved");
    EXPECT_EQ(script->boxes[1].text, "G-code saved to " + file);
}

TEST_F(GcodeTest, DialectPickRewritesTheShutterLinesItStartedWith) {
    pick(label::GCODE_DIALECT, "Marlin");
    EXPECT_EQ(input(label::SHUTTER_ON), "M240");
    EXPECT_EQ(input(label::SHUTTER_OFF), "");
    type(label::SHUTTER_ON, "M42 P4 S255");
    pick(label::GCODE_DIALECT, "GRBL");
    EXPECT_EQ(input(label::SHUTTER_ON), "M42 P4 S255");  // written by the person: kept
    EXPECT_EQ(input(label::SHUTTER_OFF), "M9");
    // The rail's drop-downs leave the optics alone.
    type(label::MOUNT_REGISTER, "40");
    pick(label::RAIL_AXIS, "X");
    EXPECT_EQ(input(label::MOUNT_REGISTER), "40");
}

// The grid's inputs on real widgets: typed and picked in the Rail group, said in the advice,
// saved as the command line prints them.
TEST_F(GcodeTest, GridOfCentredStacksFromTheRailGroup) {
    for (const auto label :
         {label::SUBJECT_WIDTH, label::SUBJECT_HEIGHT, label::TILE_OVERLAP, label::STACK_START}) {
        const ValueHolder* holder = window->vars.find(label);
        ASSERT_NE(holder, nullptr) << label;
        QWidget* widget = holder->edit() != nullptr ? static_cast<QWidget*>(holder->edit())
                                                    : static_cast<QWidget*>(holder->combo());
        ASSERT_NE(widget, nullptr) << label;
        EXPECT_TRUE(widget->isEnabled()) << label;
    }
    EXPECT_EQ(input(label::TILE_OVERLAP), "20");
    type(label::SUBJECT_WIDTH, "5");
    type(label::SUBJECT_HEIGHT, "2");
    type(label::TILE_OVERLAP, "5");
    type(label::MOUNT_REGISTER, "40");
    pick(label::STACK_START, "Centred");
    EXPECT_EQ(input(label::MOUNT_REGISTER), "40");  // the pick leaves the optics alone
    press(text::CALCULATE);
    const QString advice = window->advice_text();
    EXPECT_TRUE(advice.contains(QString::fromUtf8(
        "Grid: 3 \u00d7 2 tiles of 2.2560 \u00d7 1.5072 mm (5 % overlap), 6 stacks of 357 "
        "exposures, 2142 exposures in all\n")))
        << advice.toStdString();
    EXPECT_TRUE(advice.contains("Tile overlap 5 % is below 10 %"));

    const QString file = path("grid.gcode");
    script->paths = {file};
    press(GCODE_BUTTON);
    const QByteArray saved = read(file);
    EXPECT_TRUE(
        saved.contains(written("\n; tile 6 of 6 at X0.000000 Y1.431840 mm (column 1, row 2)\n")));
    EXPECT_TRUE(saved.contains(written("\n; centred: shot 179 is where the rail stands")));
    EXPECT_TRUE(saved.contains(written("\n; back to the first tile\n")));
}

}  // namespace
}  // namespace ocravel::testing
