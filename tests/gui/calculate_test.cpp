#include "fields/field_tables.h"
#include "gui_support.h"

namespace ocravel::testing {
namespace {

using CalculateTest = WindowTest;

TEST_F(CalculateTest, StartupStateFillsAllRows) {
    press(text::CALCULATE);
    EXPECT_TRUE(script->boxes.empty());
    EXPECT_EQ(row(result::PHYSICAL_MAG), "10.4167");
    EXPECT_EQ(row(result::TUBE_CLOSEUP_DELTA), "-0.00");
    EXPECT_EQ(row(result::WORKING_DISTANCE), "\u2014");
    EXPECT_EQ(row(result::STEPS), "356");
    for (const QString& value : all_rows()) {
        EXPECT_FALSE(value.isEmpty());
    }
}

TEST_F(CalculateTest, ReadsTheFormAsTyped) {
    type(label::RES_W, "5568.7");
    type(label::WORKING_DISTANCE, " 12.345 ");
    type(label::OVERLAP, "120");
    press(text::CALCULATE);
    EXPECT_EQ(row(result::COVERAGE_W), "5568");
    EXPECT_EQ(row(result::WORKING_DISTANCE), "12.35");
    EXPECT_EQ(row(result::STEP_UM), "0.60");
}

struct BadInput {
    const char* name;
    std::string_view label;
    const char* text;
    const char* quoted;
};

class CalculateFailure : public WindowTest, public ::testing::WithParamInterface<BadInput> {};

TEST_P(CalculateFailure, ShowsTheErrorAndKeepsEveryRow) {
    press(text::CALCULATE);
    const QStringList before = all_rows();
    type(GetParam().label, GetParam().text);
    press(text::CALCULATE);
    ASSERT_EQ(script->boxes.size(), 1u);
    EXPECT_EQ(script->boxes[0].kind, "critical");
    EXPECT_EQ(script->boxes[0].title, "Error");
    EXPECT_TRUE(script->boxes[0].text.startsWith("Calculation failed: "));
    EXPECT_TRUE(script->boxes[0].text.contains(QString::fromUtf8(GetParam().quoted)))
        << script->boxes[0].text.toStdString();
    EXPECT_EQ(all_rows(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, CalculateFailure,
    ::testing::Values(BadInput{"letters_in_sensor_width", label::SENSOR_W, "abc", "'abc'"},
                      BadInput{"markup_is_quoted_as_typed", label::CROP, "<b>5", "'<b>5'"},
                      BadInput{"no_value_mark", label::PIXEL, "\u2014", "'\u2014'"},
                      BadInput{"object_scale_too_large", label::OBJECT_SCALE, "1e308", "steps"},
                      BadInput{"sensor_too_large", label::SENSOR_H, "1e200", "diagonal"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ocravel::testing
