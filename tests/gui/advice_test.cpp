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
    EXPECT_TRUE(window->advice_text().startsWith("Rig: 60 mm at f/4\nEffective aperture: f/8.0"));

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
