// A camera-lens rig described as a stacker builds it, on the real form: the new inputs belong
// to the camera lens, are typed and picked like the others, and change what Calculate shows.

#include <QLabel>

#include "fields/field_tables.h"
#include "gui_support.h"

namespace ocravel::testing {
namespace {

using CameraRigWindowTest = FileWindowTest;

constexpr std::string_view RIG_TEXTS[] = {label::CLOSE_UP, label::TELECONVERTER,
                                          label::PUPIL_MAGNIFICATION, label::CLOSE_UP_SPACING,
                                          label::LENS_MAX_MAGNIFICATION};
constexpr std::string_view RIG_CHOICES[] = {label::LENS_ORIENTATION, label::DOF_MODEL};

TEST_F(CameraRigWindowTest, InputsBelongToTheCameraLens) {
    for (const auto group : {std::span<const std::string_view>(RIG_TEXTS),
                             std::span<const std::string_view>(RIG_CHOICES)}) {
        for (const auto name : group) {
            EXPECT_FALSE(enabled(name)) << name;  // objective mode at start-up
            // Announced by its caption, which has no mnemonic.
            EXPECT_EQ(input(name)->accessibleName().toStdString(), name);
            const auto* caption = window->labels.find(name);
            ASSERT_NE(caption, nullptr) << name;
            EXPECT_EQ((*caption)->text().toStdString(), std::string(name) + ":");
            EXPECT_FALSE(input(name)->toolTip().isEmpty()) << name;
        }
    }
    pick(label::LENS_TYPE, "Camera Lens");
    for (const auto name : RIG_TEXTS) {
        EXPECT_TRUE(enabled(name)) << name;
    }
    for (const auto name : RIG_CHOICES) {
        EXPECT_TRUE(enabled(name)) << name;
    }
    EXPECT_EQ(edit(label::CLOSE_UP)->placeholderText(), "none");
    EXPECT_EQ(edit(label::TELECONVERTER)->placeholderText(), "none");
    EXPECT_EQ(edit(label::PUPIL_MAGNIFICATION)->placeholderText(), "1 (symmetric)");
    EXPECT_EQ(edit(label::CLOSE_UP_SPACING)->placeholderText(), "in contact");
    EXPECT_TRUE(input(label::CLOSE_UP)->toolTip().contains("DCR-250 is +8"));
    EXPECT_TRUE(input(label::PUPIL_MAGNIFICATION)->toolTip().contains("compare the two pupils"));
}

TEST_F(CameraRigWindowTest, TypedAndPickedInputsChangeTheResults) {
    pick(label::LENS_TYPE, "Camera Lens");
    type(label::MAGNIFICATION, "2");
    type(label::RAIL_FSTOP, "8");
    type(label::TELECONVERTER, "1.4");
    type(label::PUPIL_MAGNIFICATION, "0.5");
    pick(label::LENS_ORIENTATION, "Reversed");
    press(text::CALCULATE);
    // 1.4 x 2; the aperture 1.4 x 8 x (1 / 0.5 + 2) = 44.8; depth 2 c N_eff / M^2.
    EXPECT_EQ(row(result::PHYSICAL_MAG), "2.8000");
    EXPECT_EQ(row(result::DOF), "0.096457");
    const QString advice = window->advice_text();
    EXPECT_TRUE(
        advice.startsWith("Rig: 60 mm at f/8, 1.4\u00d7 teleconverter, reversed, pupil 0.50\n"
                          "Distances (thin lens): subject 90.0 mm in front of the lens, sensor to "
                          "subject 270.0 mm\n"
                          "Effective aperture: f/44.8"))
        << advice.toStdString();

    pick(label::DOF_MODEL, "Wave + Geometric");
    EXPECT_TRUE(window->advice_text().contains("press Calculate"));
    press(text::CALCULATE);
    // The wave term, 0.00055 / (2.8 / 89.6)^2 = 0.5632 comes on top.
    EXPECT_EQ(row(result::DOF), "0.659657");

    type(label::CLOSE_UP, "abc");
    press(text::CALCULATE);
    ASSERT_EQ(script->boxes.size(), 1u);
    EXPECT_EQ(script->boxes[0].text,
              "Calculation failed: Close-up Lens (dpt): 'abc' is not a number of 0 or more");
    EXPECT_EQ(row(result::DOF), "0.659657");  // unchanged
}

TEST_F(CameraRigWindowTest, SpacingReachAndLightChangeWhatCalculateShows) {
    pick(label::LENS_TYPE, "Camera Lens");
    type(label::FOCAL, "100");
    type(label::CLOSE_UP, "10");
    press(text::CALCULATE);
    EXPECT_EQ(row(result::PHYSICAL_MAG), "3.0000");  // 1:1 with +10 dpt in contact
    type(label::CLOSE_UP_SPACING, "20");
    type(label::LENS_MAX_MAGNIFICATION, "1");
    press(text::CALCULATE);
    EXPECT_EQ(row(result::PHYSICAL_MAG), "2.8000");
    EXPECT_TRUE(window->advice_text().contains(
        "\nRange: 1.00\u00d7 (lens at infinity) to 2.80\u00d7 (closest focus); sensor to subject "))
        << window->advice_text().toStdString();
    type(label::WAVELENGTH, "365");
    pick(label::DOF_MODEL, "Wave + Geometric");
    press(text::CALCULATE);
    const QString uv = row(result::DOF);
    type(label::WAVELENGTH, "");
    press(text::CALCULATE);
    EXPECT_LT(uv.toDouble(), row(result::DOF).toDouble());  // shorter light, less wave depth

    const QString file = path("reach.json");
    script->paths = {file};
    press(text::SAVE_PROFILE);
    EXPECT_TRUE(
        read(file).endsWith(written("    \"Close-up Lens Spacing (mm)\": \"20\",\n"
                                    "    \"Lens Max Magnification\": \"1\"\n}")))
        << read(file).toStdString();
}

TEST_F(CameraRigWindowTest, ProfilesKeepTheRig) {
    pick(label::LENS_TYPE, "Camera Lens");
    type(label::CLOSE_UP, "8");
    pick(label::DOF_MODEL, "Wave + Geometric");
    const QString file = path("rig.json");
    script->paths = {file};
    press(text::SAVE_PROFILE);
    const QByteArray saved = read(file);
    EXPECT_TRUE(saved.endsWith(
        written("    \"Close-up Lens (dpt)\": \"8\",\n    \"Depth of Field Model\": 1\n}")))
        << saved.toStdString();

    pick(label::LENS_TYPE, "Camera Lens");  // a plain lens again; the model stays
    EXPECT_EQ(text(label::CLOSE_UP), "");
    EXPECT_EQ(combo(label::DOF_MODEL)->currentIndex(), 1);
    pick(label::DOF_MODEL, "Geometric");
    script->paths = {file};
    press(text::LOAD_PROFILE);
    EXPECT_EQ(text(label::CLOSE_UP), "8");
    EXPECT_EQ(combo(label::DOF_MODEL)->currentText(), "Wave + Geometric");
}

}  // namespace
}  // namespace ocravel::testing
