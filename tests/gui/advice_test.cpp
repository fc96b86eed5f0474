#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QTemporaryDir>

#include "fields/field_tables.h"
#include "gui_support.h"

namespace ocravel::testing {
namespace {

using AdviceTest = WindowTest;

const QString STALE = "from earlier inputs";

TEST_F(AdviceTest, HintUntilCalculateThenAdviceThatSurvivesAFailure) {
    EXPECT_TRUE(window->advice_text().startsWith("Press Calculate"));
    type(label::CROP, "1.6");
    EXPECT_FALSE(window->advice_text().contains(STALE));  // nothing calculated yet
    press(text::CALCULATE);
    const QString advice = window->advice_text();
    EXPECT_TRUE(advice.startsWith("Effective aperture: f/20.8\n"));
    EXPECT_TRUE(advice.contains("Exposures: 357"));

    type(label::SENSOR_W, "abc");
    press(text::CALCULATE);
    ASSERT_EQ(script->boxes.size(), 1u);
    EXPECT_TRUE(window->advice_text().startsWith(advice));
    EXPECT_TRUE(window->advice_text().contains(STALE));
}

TEST_F(AdviceTest, StaleLineFollowsTheInputs) {
    press(text::CALCULATE);
    EXPECT_FALSE(window->advice_text().contains(STALE));
    type(label::OBJECT_SCALE, "5");
    EXPECT_TRUE(window->advice_text().contains(STALE));
    type(label::OBJECT_SCALE, "3");
    EXPECT_FALSE(window->advice_text().contains(STALE));  // the same inputs again

    pick(label::NA, "0.40");
    EXPECT_TRUE(window->advice_text().contains(STALE));
    press(text::CALCULATE);
    EXPECT_FALSE(window->advice_text().contains(STALE));

    pick(label::LENS_TYPE, "Camera Lens");  // presets set by the handler count too
    EXPECT_TRUE(window->advice_text().contains(STALE));
    press(text::CALCULATE);
    EXPECT_TRUE(window->advice_text().startsWith(
        "Rig: 60 mm at f/4\nDistances (thin lens): subject 120.0 mm in front of the lens, sensor "
        "to subject 240.0 mm\nEffective aperture: f/8.0"));

    QTemporaryDir dir;
    const QString file = dir.filePath("p.json");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(R"j({"Crop Factor": "2.0"})j");
    }
    script->paths.push_back(file);
    press(text::LOAD_PROFILE);
    EXPECT_TRUE(window->advice_text().contains(STALE));
}

TEST_F(AdviceTest, TargetFieldTypedIsAnsweredForTheRigOnTheBench) {
    type(label::TARGET_FIELD, "2");
    press(text::CALCULATE);
    EXPECT_TRUE(window->advice_text().contains(
        "Target field width 2 mm: 11.7500\u00d7 on the sensor (sensor width \u00f7 target); "
        "tube lens 235.00 mm (now 208.33 mm); nearest close-up lens as tube lens: DCR-150 "
        "(208.33 mm, 10.4167\u00d7)\n"))
        << window->advice_text().toStdString();
    // A pick of the rig keeps the target: the camera lens reaches it with extension.
    pick(label::LENS_TYPE, "Camera Lens");
    press(text::CALCULATE);
    EXPECT_TRUE(window->advice_text().contains("; extension in all 645.00 mm (now 0.00 mm)\n"))
        << window->advice_text().toStdString();

    type(label::TARGET_FIELD, "0");
    press(text::CALCULATE);
    ASSERT_EQ(script->boxes.size(), 1u);
    EXPECT_TRUE(
        script->boxes[0].text.contains("Target Field Width (mm): '0' is not a positive number"));
}

TEST_F(AdviceTest, SensorColourSetsTheSamplingVerdict) {
    press(text::CALCULATE);
    EXPECT_TRUE(window->advice_text().contains("object pixels; under-sampled: the pixels limit"));
    pick(label::SENSOR_COLOUR, "Monochrome");
    press(text::CALCULATE);
    EXPECT_TRUE(
        window->advice_text().contains("object pixels; well sampled (Monochrome: 2 to 4 pixels)"));
}

TEST_F(AdviceTest, FillingTheAdviceDoesNotGrowTheWindow) {
    window->_center_window();
    window->show();
    QApplication::processEvents();  // laid out: the window's scroll bar has come and gone
    const QSize before = window->size();
    const QSize hint = window->main_frame->sizeHint();
    press(text::CALCULATE);
    type(label::CROP, "1.7");  // the stale line too
    QApplication::processEvents();
    EXPECT_EQ(window->size(), before);
    EXPECT_EQ(window->main_frame->sizeHint(), hint);
}

}  // namespace
}  // namespace ocravel::testing
