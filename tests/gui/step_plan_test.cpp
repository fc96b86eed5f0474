#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sstream>

#include "cli/command.h"
#include "fields/field_tables.h"
#include "gui_support.h"
#include "plan/step_plan.h"

namespace ocravel::testing {
namespace {

class StepPlanTest : public FileWindowTest {
protected:
    // Presses "Save Step Plan" with `file` as the dialog's answer and returns the lines written.
    QStringList save_plan(const QString& file) {
        script->paths.push_back(file);
        press(PLAN_BUTTON);
        return written_lines(QString::fromLatin1(read(file)));
    }
    // The one box a press showed when it refused to make a plan.
    void expect_no_plan_box(const char* sentence) const {
        ASSERT_EQ(script->boxes.size(), 1u);
        EXPECT_EQ(script->boxes[0].kind, "warning");
        EXPECT_EQ(script->boxes[0].title, "No Step Plan");
        EXPECT_EQ(script->boxes[0].text, sentence);
        EXPECT_TRUE(script->asked.empty());  // refused before any dialog
    }
};

TEST_F(StepPlanTest, ButtonWritesThePlanOfTheShownResults) {
    press(text::CALCULATE);
    const QString file = path("plan.csv");
    const QStringList lines = save_plan(file);
    ASSERT_EQ(lines.size(), 5 + 357 + 1);  // the last line ends too
    EXPECT_EQ(lines.mid(0, 7),
              QStringList({"# Ocravel step plan", "# step 0.008429 mm, 356 steps, 357 shots",
                           "# depth of field 0.012041 mm, object scale 3.0000 mm",
                           "# lens type: Microscope Objective (Infinity)",
                           "shot,position_mm,position_um,depth_covered_mm",
                           "1,0.000000,0.000,0.012041", "2,0.008429,8.429,0.020470"}));
    EXPECT_EQ(lines[361], "357,3.000724,3000.724,3.012765");
    EXPECT_EQ(lines[362], "");
    ASSERT_EQ(script->asked.size(), 1u);
    EXPECT_EQ(script->asked[0].default_suffix, "csv");
    EXPECT_EQ(script->asked[0].name_filter, "CSV files (*.csv)");
    ASSERT_EQ(script->boxes.size(), 1u);
    EXPECT_EQ(script->boxes[0].kind, "information");
    EXPECT_EQ(script->boxes[0].title, "Saved");
    EXPECT_EQ(script->boxes[0].text, "Step plan saved to " + file);
}

// The command line's --plan is what a person gets from a fresh window: Load Profile,
// Calculate, Save Step Plan, byte for byte.
TEST_F(StepPlanTest, CommandLinePlanIsWhatTheButtonWrites) {
    {
        QFile profile(path("rig.json"));
        ASSERT_TRUE(profile.open(QIODevice::WriteOnly));
        profile.write(R"json({"Lens Type": 0, "Extension Distance (mm)": "30",
                              "Object Magnification (i.e. 10:1)": "1.5"})json");
    }
    script->paths = {path("rig.json")};
    press(text::LOAD_PROFILE);
    press(text::CALCULATE);
    save_plan(path("plan.csv"));
    const QByteArray saved = read(path("plan.csv"));
    ASSERT_TRUE(saved.contains("# lens type: Camera Lens"));

    std::ostringstream out;
    std::ostringstream err;
    const std::vector<std::string> args{"--plan", path("rig.json").toStdString()};
    EXPECT_EQ(run_command("ocravel", args, out, err), 0) << err.str();
    EXPECT_EQ(QByteArray::fromStdString(out.str()), saved);
}

// What is saved is what is shown: before any Calculate the save calculates first.
TEST_F(StepPlanTest, BeforeAnyCalculateTheSaveCalculatesFirst) {
    const QStringList lines = save_plan(path("plan.csv"));
    ASSERT_GT(lines.size(), 2);
    EXPECT_EQ(lines[1], "# step 0.008429 mm, 356 steps, 357 shots");
    EXPECT_EQ(row(result::STEPS), "356");  // the window's results are the plan's
}

TEST_F(StepPlanTest, NoStepPlanWithoutAnObjectScale) {
    type(label::OBJECT_SCALE, "");
    press(text::CALCULATE);
    ASSERT_TRUE(script->boxes.empty());  // the calculation itself succeeded
    press(PLAN_BUTTON);
    expect_no_plan_box(
        "There is no step count: set an Object Scale (mm) above 0 and press Calculate.");
}

// An infinite depth of field is no result: the calculation fails, so there is no plan either.
TEST_F(StepPlanTest, NoStepPlanForAnInfiniteDepthOfField) {
    press(text::CALCULATE);
    const QStringList before = all_rows();
    pick(label::LENS_TYPE, "Camera Lens");
    type(label::MAGNIFICATION, "1e-160");
    press(text::CALCULATE);
    ASSERT_EQ(script->boxes.size(), 1u);
    EXPECT_EQ(script->boxes[0].title, "Error");
    EXPECT_EQ(script->boxes[0].text,
              "Calculation failed: Depth of Field (mm) is not a finite number (it follows from "
              "Object Magnification (i.e. 10:1))");
    EXPECT_EQ(all_rows(), before);
    // The save calculates the form as it stands: it fails again, and nothing is written.
    script->paths.push_back(path("plan.csv"));
    press(PLAN_BUTTON);
    ASSERT_EQ(script->boxes.size(), 2u);
    EXPECT_EQ(script->boxes[1].title, "Error");
    EXPECT_TRUE(script->asked.empty());
    EXPECT_FALSE(QFile::exists(path("plan.csv")));
}

// After an edit the save calculates first: the plan is the edited form's, never the results
// of earlier inputs.
TEST_F(StepPlanTest, APlanAfterAnEditIsOfTheEditedForm) {
    press(text::CALCULATE);
    pick(label::LENS_TYPE, "Camera Lens");  // presets of another rig, not calculated
    const QStringList lines = save_plan(path("fresh.csv"));
    ASSERT_GT(lines.size(), 5);
    EXPECT_EQ(lines[1], "# step 0.094528 mm, 32 steps, 33 shots");
    EXPECT_EQ(lines[3], "# lens type: Camera Lens");
    EXPECT_EQ(lines[4], "shot,position_mm,position_um,depth_covered_mm");
    EXPECT_FALSE(lines.join('\n').contains("from earlier inputs"));
    EXPECT_EQ(row(result::STEPS), "32");
}

TEST_F(StepPlanTest, AFailedWriteKeepsTheOldFileAndSaysWhy) {
    press(text::CALCULATE);
    const QString file = path("plan.csv");
    {
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old contents");
    }
    script->fail_write = QStringLiteral("disk full");
    script->paths.push_back(file);
    press(PLAN_BUTTON);
    EXPECT_EQ(read(file), "old contents");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);  // no stray temporary
    ASSERT_EQ(script->boxes.size(), 1u);
    EXPECT_EQ(script->boxes[0].kind, "critical");
    EXPECT_EQ(script->boxes[0].title, "Save Error");
    EXPECT_EQ(script->boxes[0].text, "Could not save the step plan to " + file + ": disk full");

    script->fail_write.reset();
    script->paths.push_back(std::nullopt);  // cancelled: nothing written, nothing said
    press(PLAN_BUTTON);
    EXPECT_EQ(read(file), "old contents");
    EXPECT_EQ(script->boxes.size(), 1u);
}

}  // namespace
}  // namespace ocravel::testing
