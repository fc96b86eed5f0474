#include "form/rig_modes.h"

#include <gtest/gtest.h>

#include <map>

namespace ocravel {
namespace {

constexpr LensType OBJECTIVE = LensType::Objective;
constexpr LensType CAMERA_LENS = LensType::CameraLens;
using enum TubeCloseup;
using enum TubeCloseupUse;
using enum CameraMount;

std::map<Field, bool> states_of(const ModeControls& c) {
    std::map<Field, bool> states;
    for (const auto& [name, enabled] : c.states) {
        states[name] = enabled;
    }
    return states;
}

TEST(ModeControls, EachRigEnablesExactlyItsInputs) {
    // Per input: enabled for a camera lens, an infinity objective, a finite objective.
    struct Row {
        Field field;
        bool camera, infinity, finite;
    };
    constexpr Row rows[] = {
        {Field::Focal, true, false, false},
        {Field::FStop, true, false, false},
        {Field::RailFStop, true, false, false},
        {Field::NA, false, true, true},
        {Field::Tube, false, true, false},
        {Field::TubeCloseup, false, true, false},
        {Field::TubeCloseupUse, false, true, false},
        {Field::CameraMount, false, true, true},
        {Field::MountRegister, false, true, true},
        {Field::DesignTube, false, true, false},
        {Field::FieldNumber, false, true, true},
        {Field::CloseUp, true, false, false},
        {Field::CloseUpSpacing, true, false, false},
        {Field::LensMaxMagnification, true, false, false},
        {Field::Teleconverter, true, false, false},
        {Field::PupilMagnification, true, false, false},
        {Field::LensOrientation, true, false, false},
        {Field::DofModel, true, false, false},
        {Field::ImageDistance, false, false, true},
        {Field::ParfocalDistance, false, false, true},
        {Field::Immersion, false, true, true},
    };
    std::map<Field, bool> camera_inputs;
    std::map<Field, bool> infinity_inputs;
    std::map<Field, bool> finite_inputs;
    for (const Row& row : rows) {
        camera_inputs[row.field] = row.camera;
        infinity_inputs[row.field] = row.infinity;
        finite_inputs[row.field] = row.finite;
    }
    const auto camera = mode_controls(CAMERA_LENS, Dcr150, AsTubeLens, "200.0");
    EXPECT_EQ(states_of(camera), camera_inputs);
    EXPECT_EQ(camera.extension_caption, "Extension Distance (mm):");
    EXPECT_TRUE(camera.extension_enabled);

    const auto objective = mode_controls(OBJECTIVE, Dcr150, AsTubeLens, "200.0");
    EXPECT_EQ(states_of(objective), infinity_inputs);
    EXPECT_EQ(objective.extension_caption, "Bellows/Ext to Raynox (mm):");

    // The bellows is this rig's only extension: editable whatever the Raynox inputs hold.
    for (const TubeCloseupUse use : {Auto, AsTubeLens, AsRelay}) {
        const auto finite = mode_controls(LensType::FiniteObjective, None, use, "200.0");
        EXPECT_EQ(states_of(finite), finite_inputs);
        EXPECT_EQ(finite.extension_caption, "Bellows/Ext to Objective (mm):");
        EXPECT_TRUE(finite.extension_enabled);
    }
}

struct ExtensionCase {
    const char* name;
    TubeCloseup closeup;
    TubeCloseupUse use;
    std::string_view tube;
    bool editable;
};

class ExtensionEditable : public ::testing::TestWithParam<ExtensionCase> {};

TEST_P(ExtensionEditable, InObjectiveMode) {
    const auto& c = GetParam();
    EXPECT_EQ(mode_controls(OBJECTIVE, c.closeup, c.use, c.tube).extension_enabled, c.editable);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExtensionEditable,
    ::testing::Values(ExtensionCase{"auto_raynox_empty_tube", Dcr150, Auto, "", true},
                      ExtensionCase{"auto_raynox_preset_tube", Dcr150, Auto, "200.0", false},
                      ExtensionCase{"auto_no_raynox", None, Auto, "", false},
                      ExtensionCase{"as_tube_lens_raynox", Dcr250, AsTubeLens, "180", true},
                      ExtensionCase{"as_tube_lens_no_raynox", None, AsTubeLens, "", false},
                      ExtensionCase{"relay", Dcr150, AsRelay, "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MountRegisterText, ShortestTextWithAPoint) {
    EXPECT_EQ(mount_register_text(NikonF), "46.5");
    EXPECT_EQ(mount_register_text(CanonEF), "44.0");
    EXPECT_EQ(mount_register_text(SonyE), "18.0");
    EXPECT_EQ(mount_register_text(MicroFourThirds), "19.25");
    EXPECT_EQ(mount_register_text(Custom), std::nullopt);
    EXPECT_EQ(mount_register_text(NikonZ), "16.0");
    EXPECT_EQ(mount_register_text(CanonRF), "20.0");
    EXPECT_EQ(mount_register_text(FujifilmX), "17.7");
    EXPECT_EQ(mount_register_text(FujifilmG), "26.7");
    EXPECT_EQ(mount_register_text(LMount), "20.0");
    EXPECT_EQ(mount_register_text(CanonEFM), "18.0");
    EXPECT_EQ(mount_register_text(PentaxK), "45.46");
    EXPECT_EQ(mount_register_text(CMount), "17.526");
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

PrefillInputs objective(TubeCloseup closeup, CameraMount mount, std::optional<double> reg,
                        std::optional<double> ext, bool force = false) {
    return {OBJECTIVE, closeup, AsTubeLens, mount, reg, ext, force};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Prefill,
    ::testing::Values(
        PrefillCase{"force_overwrites_anything", objective(Dcr150, SonyE, 18.0, 161.83, true),
                    "190.33"},
        PrefillCase{"far_value_is_kept", objective(Dcr150, SonyE, 18.0, 161.83), std::nullopt},
        PrefillCase{"empty_is_filled", objective(Dcr150, SonyE, 18.0, std::nullopt), "190.33"},
        PrefillCase{"zero_is_filled", objective(Dcr150, NikonF, 46.5, 0.0), "161.83"},
        PrefillCase{"within_half_a_millimetre_snaps", objective(Dcr150, NikonF, 46.5, 161.5),
                    "161.83"},
        PrefillCase{"exactly_half_a_millimetre_above_is_kept",
                    objective(Dcr250, NikonF, 46.5, 79.0), std::nullopt},
        PrefillCase{"exactly_half_a_millimetre_below_is_kept",
                    objective(Dcr250, NikonF, 46.5, 78.0), std::nullopt},
        PrefillCase{"just_inside_half_snaps", objective(Dcr250, NikonF, 46.5, 78.9), "78.50"},
        PrefillCase{"register_beyond_focal_writes_zero",
                    objective(Dcr250, Custom, 130.0, std::nullopt), "0.00"},
        PrefillCase{"empty_register_on_custom_uses_46_5",
                    objective(Dcr150, Custom, std::nullopt, std::nullopt), "161.83"},
        PrefillCase{"zero_register_uses_the_mounts_value",
                    objective(Dcr250, MicroFourThirds, 0.0, std::nullopt), "105.75"},
        PrefillCase{"canon_ef", objective(Dcr150, CanonEF, 44.0, std::nullopt), "164.33"},
        PrefillCase{"no_tube_closeup", objective(None, NikonF, 46.5, std::nullopt, true),
                    std::nullopt},
        PrefillCase{"relay_never_writes",
                    {OBJECTIVE, Dcr150, AsRelay, NikonF, 46.5, std::nullopt, true},
                    std::nullopt},
        PrefillCase{"auto_writes_whatever_the_tube",
                    {OBJECTIVE, Dcr150, Auto, NikonF, 46.5, std::nullopt},
                    "161.83"},
        PrefillCase{"camera_lens_never_writes",
                    {CAMERA_LENS, Dcr150, AsTubeLens, NikonF, 46.5, std::nullopt, true},
                    std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ocravel
