#include "profile/gear_file.h"

#include <gtest/gtest.h>

#include <string>

namespace ocravel {
namespace {

GearRow objective(std::string name, std::string magnification) {
    return {std::move(name),
            {{field_of(Field::Magnification).label, std::move(magnification)},
             {field_of(Field::NA).label, "0.42"},
             {field_of(Field::DesignTube).label, "200"},
             {field_of(Field::WorkingDistance).label, ""},
             {field_of(Field::FieldNumber).label, "22"},
             {field_of(Field::Immersion).label, "1.518"}}};
}

GearRow body(std::string name) {
    return {std::move(name),
            {{field_of(Field::SensorW).label, "35.9"},
             {field_of(Field::SensorH).label, "23.9"},
             {field_of(Field::Crop).label, "1.00"},
             {field_of(Field::Pixel).label, "4.35"},
             {field_of(Field::ResW).label, "8256"},
             {field_of(Field::ResH).label, "5504"}}};
}

TEST(GearFile, RoundTripsNamesOfEveryKind) {
    Gear gear;
    gear = with_row(gear, GearKind::Objective, objective("My \"long\" 20\u00d7", "20"));
    gear = with_row(gear, GearKind::Objective, objective("Zoë's 5× \\ old", "5"));
    gear = with_row(gear, GearKind::CameraBody, body("Body \U0001F4F7 one"));
    for (const LineEnding ending : {LineEnding::Lf, LineEnding::CrLf}) {
        const std::string text = encode_gear(gear, ending);
        EXPECT_TRUE(std::all_of(text.begin(), text.end(),
                                [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
        const auto back = decode_gear(text);
        ASSERT_TRUE(std::holds_alternative<Gear>(back)) << std::get<GearError>(back).reason;
        EXPECT_EQ(std::get<Gear>(back), gear);
    }
}

TEST(GearFile, SameNameReplacesAndRemoveDeletes) {
    Gear gear = with_row({}, GearKind::Objective, objective("A", "10"));
    gear = with_row(gear, GearKind::Objective, objective("B", "4"));
    gear = with_row(gear, GearKind::Objective, objective("A", "20"));
    ASSERT_EQ(gear.objectives.size(), 2U);
    EXPECT_EQ(gear.objectives[0].figures[0].second, "20");
    gear = without_row(gear, GearKind::Objective, "A");
    ASSERT_EQ(gear.objectives.size(), 1U);
    EXPECT_EQ(gear.objectives[0].name, "B");
    EXPECT_EQ(without_row(gear, GearKind::CameraBody, "B"), gear);
}

TEST(GearFile, DamagedDocumentsSayWhy) {
    struct Case {
        const char* name;
        const char* document;
        const char* reason;
    };
    for (const Case& c : {
             Case{"cut_short", R"j({"objectives": [)j", "not JSON"},
             Case{"array", "[]", "the top level is not an object"},
             Case{"not_a_list", R"j({"objectives": {}})j", "\"objectives\" is not a list"},
             Case{"no_name", R"j({"camera bodies": [{"Sensor Width (mm)": "36"}]})j",
                  "an entry of \"camera bodies\" has no name"},
             Case{"number_figure",
                  R"j({"camera bodies": [{"name": "X", "Sensor Width (mm)": 36}]})j",
                  "\"Sensor Width (mm)\" of \"X\" is not a text"},
         }) {
        const auto decoded = decode_gear(c.document);
        ASSERT_TRUE(std::holds_alternative<GearError>(decoded)) << c.name;
        EXPECT_EQ(std::get<GearError>(decoded).reason, c.reason) << c.name;
    }
}

TEST(GearFile, UnknownMembersAndMissingFiguresLoad) {
    const auto decoded = decode_gear(
        R"j({"later": 1, "objectives": [{"name": "A", "Numerical Aperture (NA)": "0.3", "x": 2}]})j");
    ASSERT_TRUE(std::holds_alternative<Gear>(decoded));
    const Gear& gear = std::get<Gear>(decoded);
    ASSERT_EQ(gear.objectives.size(), 1U);
    EXPECT_EQ(gear.objectives[0].figures.size(), OBJECTIVE_GEAR_FIELDS.size());
    EXPECT_EQ(gear.objectives[0].figures[1].second, "0.3");
    EXPECT_EQ(gear.objectives[0].figures[0].second, "");
    EXPECT_TRUE(gear.camera_bodies.empty());
}

}  // namespace
}  // namespace ocravel
