#include "form/rig_modes.h"

#include <gtest/gtest.h>

#include <map>

namespace ocravel {
namespace {

constexpr std::string_view OBJECTIVE = "Microscope Objective (Infinity)";

std::map<std::string_view, bool> states_of(const ModeControls& c) {
    std::map<std::string_view, bool> states;
    for (const auto& [name, enabled] : c.states) {
        states[name] = enabled;
    }
    return states;
}

TEST(ModeControls, EachRigEnablesExactlyItsInputs) {
    const std::map<std::string_view, bool> camera_inputs{
        {label::FOCAL, true},       {label::FSTOP, true},         {label::RAIL_FSTOP, true},
        {label::NA, false},         {label::TUBE, false},         {label::RAYNOX_LENS, false},
        {label::RAYNOX_USE, false}, {label::CAMERA_MOUNT, false}, {label::MOUNT_REGISTER, false},
    };
    const auto camera = mode_controls(CAMERA_LENS, "DCR-150", "As Tube Lens", "200.0");
    EXPECT_EQ(states_of(camera), camera_inputs);
    EXPECT_EQ(camera.extension_caption, "Extension Distance (mm):");
    EXPECT_TRUE(camera.extension_enabled);

    const auto objective = mode_controls(OBJECTIVE, "DCR-150", "As Tube Lens", "200.0");
    for (const auto& [name, enabled] : states_of(objective)) {
        EXPECT_EQ(enabled, !camera_inputs.at(name)) << name;
    }
    EXPECT_EQ(objective.extension_caption, "Bellows/Ext to Raynox (mm):");
}

struct ExtensionCase {
    const char* name;
    std::string_view raynox;
    std::string_view use;
    std::string_view tube;
    bool editable;
};

class ExtensionEditable : public ::testing::TestWithParam<ExtensionCase> {};

TEST_P(ExtensionEditable, InObjectiveMode) {
    const auto& c = GetParam();
    EXPECT_EQ(mode_controls(OBJECTIVE, c.raynox, c.use, c.tube).extension_enabled, c.editable);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExtensionEditable,
    ::testing::Values(ExtensionCase{"auto_raynox_empty_tube", "DCR-150", "Auto", "", true},
                      ExtensionCase{"auto_raynox_preset_tube", "DCR-150", "Auto", "200.0", false},
                      ExtensionCase{"auto_no_raynox", "None", "Auto", "", false},
                      ExtensionCase{"as_tube_lens_raynox", "DCR-250", "As Tube Lens", "180", true},
                      ExtensionCase{"as_tube_lens_no_raynox", "None", "As Tube Lens", "", false},
                      ExtensionCase{"relay", "DCR-150", "As Relay/Corrector", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MountRegisterText, ShortestTextWithAPoint) {
    EXPECT_EQ(mount_register_text("Nikon F"), "46.5");
    EXPECT_EQ(mount_register_text("Canon EF"), "44.0");
    EXPECT_EQ(mount_register_text("Sony E"), "18.0");
    EXPECT_EQ(mount_register_text("Micro Four Thirds"), "19.25");
    EXPECT_EQ(mount_register_text("Custom"), std::nullopt);
    EXPECT_EQ(mount_register_text("Leica M"), std::nullopt);
}

struct PrefillCase {
    const char* name;
    PrefillInputs in;
    std::optional<std::string> written;
};

class Prefill : public ::testing::TestWithParam<PrefillCase> {};

TEST_P(Prefill, DecidesWhatToWrite) {
    EXPECT_EQ(prefill_extension(GetParam().in), GetParam().written);
}

PrefillInputs objective(std::string_view raynox, std::string_view mount, std::optional<double> reg,
                        std::optional<double> ext, bool force = false) {
    return {OBJECTIVE, raynox, "As Tube Lens", mount, reg, ext, force};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Prefill,
    ::testing::Values(
        PrefillCase{"force_overwrites_anything", objective("DCR-150", "Sony E", 18.0, 161.83, true),
                    "190.33"},
        PrefillCase{"far_value_is_kept", objective("DCR-150", "Sony E", 18.0, 161.83),
                    std::nullopt},
        PrefillCase{"empty_is_filled", objective("DCR-150", "Sony E", 18.0, std::nullopt),
                    "190.33"},
        PrefillCase{"zero_is_filled", objective("DCR-150", "Nikon F", 46.5, 0.0), "161.83"},
        PrefillCase{"within_half_a_millimetre_snaps", objective("DCR-150", "Nikon F", 46.5, 161.5),
                    "161.83"},
        PrefillCase{"exactly_half_a_millimetre_above_is_kept",
                    objective("DCR-250", "Nikon F", 46.5, 79.0), std::nullopt},
        PrefillCase{"exactly_half_a_millimetre_below_is_kept",
                    objective("DCR-250", "Nikon F", 46.5, 78.0), std::nullopt},
        PrefillCase{"just_inside_half_snaps", objective("DCR-250", "Nikon F", 46.5, 78.9), "78.50"},
        PrefillCase{"register_beyond_focal_writes_zero",
                    objective("DCR-250", "Custom", 130.0, std::nullopt), "0.00"},
        PrefillCase{"empty_register_on_custom_uses_46_5",
                    objective("DCR-150", "Custom", std::nullopt, std::nullopt), "161.83"},
        PrefillCase{"zero_register_uses_the_mounts_value",
                    objective("DCR-250", "Micro Four Thirds", 0.0, std::nullopt), "105.75"},
        PrefillCase{"canon_ef", objective("DCR-150", "Canon EF", 44.0, std::nullopt), "164.33"},
        PrefillCase{"no_raynox", objective("None", "Nikon F", 46.5, std::nullopt, true),
                    std::nullopt},
        PrefillCase{"unknown_raynox", objective("DCR-999", "Nikon F", 46.5, std::nullopt, true),
                    std::nullopt},
        PrefillCase{
            "relay_never_writes",
            {OBJECTIVE, "DCR-150", "As Relay/Corrector", "Nikon F", 46.5, std::nullopt, true},
            std::nullopt},
        PrefillCase{"auto_writes_whatever_the_tube",
                    {OBJECTIVE, "DCR-150", "Auto", "Nikon F", 46.5, std::nullopt},
                    "161.83"},
        PrefillCase{"camera_lens_never_writes",
                    {CAMERA_LENS, "DCR-150", "As Tube Lens", "Nikon F", 46.5, std::nullopt, true},
                    std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ocravel
