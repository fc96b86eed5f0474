#include "calc/input_use.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/fixtures.h"

namespace ocravel {

void PrintTo(const UnusedInput& item, std::ostream* out) {
    *out << field_of(item.field).label << ": " << item.reason;
}

namespace {

using enum Field;

using Unused = std::vector<UnusedInput>;

// What a form of each rig leaves unread, whatever else is typed.
const std::string CAMERA_ONLY = "used by a camera lens only";
const std::string OBJECTIVE_ONLY = "used by an objective only";
const std::string TUBE_CLOSEUP_ONLY = "used only when a Raynox is the tube lens";
const std::string EXTENSION_IN_OBJECTIVE =
    "never changes an objective's magnification; only Raynox Extension Delta uses it";
const std::string FINITE_ONLY = "used by a finite objective only";
const std::string NO_TUBE_LENS = "not used by a finite objective, which needs no tube lens";
const Unused OBJECTIVE_INPUTS{
    {NA, OBJECTIVE_ONLY},          {Immersion, OBJECTIVE_ONLY},    {DesignTube, OBJECTIVE_ONLY},
    {FieldNumber, OBJECTIVE_ONLY}, {ImageDistance, FINITE_ONLY},   {ParfocalDistance, FINITE_ONLY},
    {Tube, OBJECTIVE_ONLY},        {TubeCloseup, OBJECTIVE_ONLY},  {TubeCloseupUse, OBJECTIVE_ONLY},
    {CameraMount, OBJECTIVE_ONLY}, {MountRegister, OBJECTIVE_ONLY}};

Unused camera(Unused before_objective_inputs, const Unused& after = {}) {
    before_objective_inputs.insert(before_objective_inputs.end(), OBJECTIVE_INPUTS.begin(),
                                   OBJECTIVE_INPUTS.end());
    before_objective_inputs.insert(before_objective_inputs.end(), after.begin(), after.end());
    return before_objective_inputs;
}

struct UseCase {
    const char* name;
    bool camera_lens;
    std::vector<std::pair<Field, int>> picked;
    std::vector<std::pair<Field, std::string>> typed;
    Unused expected;
};

class InputUse : public ::testing::TestWithParam<UseCase> {};

TEST_P(InputUse, ListsWhatTheNextCalculateLeavesUnread) {
    const UseCase& c = GetParam();
    FormState form = c.camera_lens ? fixtures::camera_form() : fixtures::startup_form();
    for (const auto& [field, index] : c.picked) {
        form = pick(std::move(form), field, index);
    }
    for (const auto& [field, text] : c.typed) {
        form = type_text(std::move(form), field, text);
    }
    EXPECT_EQ(unused_inputs(form), c.expected);
}

const std::string TUBE_IS_DCR150 =
    "DCR-150 is the tube lens (Raynox Use Mode); pick None in Raynox Lens to use this tube lens";

INSTANTIATE_TEST_SUITE_P(
    Forms, InputUse,
    ::testing::Values(
        UseCase{"objective_start_up",
                false,
                {},
                {},
                {{Focal, CAMERA_ONLY},
                 {LensMaxMagnification, CAMERA_ONLY},
                 {Extension, EXTENSION_IN_OBJECTIVE},
                 {FStop, CAMERA_ONLY},
                 {CloseUp, CAMERA_ONLY},
                 {CloseUpSpacing, CAMERA_ONLY},
                 {Teleconverter, CAMERA_ONLY},
                 {PupilMagnification, CAMERA_ONLY},
                 {LensOrientation, CAMERA_ONLY},
                 {DofModel, CAMERA_ONLY},
                 {ImageDistance, FINITE_ONLY},
                 {ParfocalDistance, FINITE_ONLY},
                 {Tube, TUBE_IS_DCR150},
                 {RailFStop, CAMERA_ONLY}}},
        UseCase{"tube_lens_typed_under_as_tube_lens",
                false,
                {},
                {{Tube, "100"}},
                {{Focal, CAMERA_ONLY},
                 {LensMaxMagnification, CAMERA_ONLY},
                 {Extension, EXTENSION_IN_OBJECTIVE},
                 {FStop, CAMERA_ONLY},
                 {CloseUp, CAMERA_ONLY},
                 {CloseUpSpacing, CAMERA_ONLY},
                 {Teleconverter, CAMERA_ONLY},
                 {PupilMagnification, CAMERA_ONLY},
                 {LensOrientation, CAMERA_ONLY},
                 {DofModel, CAMERA_ONLY},
                 {ImageDistance, FINITE_ONLY},
                 {ParfocalDistance, FINITE_ONLY},
                 {Tube, TUBE_IS_DCR150},
                 {RailFStop, CAMERA_ONLY}}},
        UseCase{"auto_with_another_tube_lens_ignores_the_raynox",
                false,
                {{TubeCloseupUse, index_of(TubeCloseupUse::Auto)}},
                {{Tube, " 180 "}},
                {{Focal, CAMERA_ONLY},
                 {LensMaxMagnification, CAMERA_ONLY},
                 {Extension, TUBE_CLOSEUP_ONLY},
                 {FStop, CAMERA_ONLY},
                 {CloseUp, CAMERA_ONLY},
                 {CloseUpSpacing, CAMERA_ONLY},
                 {Teleconverter, CAMERA_ONLY},
                 {PupilMagnification, CAMERA_ONLY},
                 {LensOrientation, CAMERA_ONLY},
                 {DofModel, CAMERA_ONLY},
                 {ImageDistance, FINITE_ONLY},
                 {ParfocalDistance, FINITE_ONLY},
                 {TubeCloseup, "the tube lens of 180 mm forms the image (Raynox Use Mode Auto)"},
                 {CameraMount, TUBE_CLOSEUP_ONLY},
                 {MountRegister, TUBE_CLOSEUP_ONLY},
                 {RailFStop, CAMERA_ONLY}}},
        UseCase{"auto_with_200_keeps_the_raynox",
                false,
                {{TubeCloseupUse, index_of(TubeCloseupUse::Auto)}},
                {{Tube, "200"}},
                {{Focal, CAMERA_ONLY},
                 {LensMaxMagnification, CAMERA_ONLY},
                 {Extension, EXTENSION_IN_OBJECTIVE},
                 {FStop, CAMERA_ONLY},
                 {CloseUp, CAMERA_ONLY},
                 {CloseUpSpacing, CAMERA_ONLY},
                 {Teleconverter, CAMERA_ONLY},
                 {PupilMagnification, CAMERA_ONLY},
                 {LensOrientation, CAMERA_ONLY},
                 {DofModel, CAMERA_ONLY},
                 {ImageDistance, FINITE_ONLY},
                 {ParfocalDistance, FINITE_ONLY},
                 {Tube, TUBE_IS_DCR150},
                 {RailFStop, CAMERA_ONLY}}},
        UseCase{"relay_changes_no_magnification",
                false,
                {{TubeCloseupUse, index_of(TubeCloseupUse::AsRelay)}},
                {},
                {{Focal, CAMERA_ONLY},
                 {LensMaxMagnification, CAMERA_ONLY},
                 {Extension, TUBE_CLOSEUP_ONLY},
                 {FStop, CAMERA_ONLY},
                 {CloseUp, CAMERA_ONLY},
                 {CloseUpSpacing, CAMERA_ONLY},
                 {Teleconverter, CAMERA_ONLY},
                 {PupilMagnification, CAMERA_ONLY},
                 {LensOrientation, CAMERA_ONLY},
                 {DofModel, CAMERA_ONLY},
                 {ImageDistance, FINITE_ONLY},
                 {ParfocalDistance, FINITE_ONLY},
                 {TubeCloseup, "as a relay or corrector it does not change the magnification"},
                 {CameraMount, TUBE_CLOSEUP_ONLY},
                 {MountRegister, TUBE_CLOSEUP_ONLY},
                 {RailFStop, CAMERA_ONLY}}},
        UseCase{"no_raynox_and_an_empty_tube",
                false,
                {{TubeCloseup, index_of(TubeCloseup::None)}},
                {{Tube, " "}},
                {{Focal, CAMERA_ONLY},
                 {LensMaxMagnification, CAMERA_ONLY},
                 {Extension, TUBE_CLOSEUP_ONLY},
                 {FStop, CAMERA_ONLY},
                 {CloseUp, CAMERA_ONLY},
                 {CloseUpSpacing, CAMERA_ONLY},
                 {Teleconverter, CAMERA_ONLY},
                 {PupilMagnification, CAMERA_ONLY},
                 {LensOrientation, CAMERA_ONLY},
                 {DofModel, CAMERA_ONLY},
                 {ImageDistance, FINITE_ONLY},
                 {ParfocalDistance, FINITE_ONLY},
                 {Tube, "empty: 200 is used"},
                 {TubeCloseupUse, "no Raynox Lens is chosen"},
                 {CameraMount, TUBE_CLOSEUP_ONLY},
                 {MountRegister, TUBE_CLOSEUP_ONLY},
                 {RailFStop, CAMERA_ONLY}}},
        UseCase{"empty_register_takes_the_mounts",
                false,
                {{CameraMount, index_of(CameraMount::SonyE)}},
                {{MountRegister, ""}, {ObjectScale, ""}, {Magnification, ""}},
                {{Magnification, "empty: 10 is used"},
                 {Focal, CAMERA_ONLY},
                 {LensMaxMagnification, CAMERA_ONLY},
                 {Extension, EXTENSION_IN_OBJECTIVE},
                 {FStop, CAMERA_ONLY},
                 {CloseUp, CAMERA_ONLY},
                 {CloseUpSpacing, CAMERA_ONLY},
                 {Teleconverter, CAMERA_ONLY},
                 {PupilMagnification, CAMERA_ONLY},
                 {LensOrientation, CAMERA_ONLY},
                 {DofModel, CAMERA_ONLY},
                 {ImageDistance, FINITE_ONLY},
                 {ParfocalDistance, FINITE_ONLY},
                 {Tube, TUBE_IS_DCR150},
                 {MountRegister, "empty: 18 is used"},
                 {RailFStop, CAMERA_ONLY},
                 {ObjectScale, "empty: no step count"}}},
        // A finite objective reads the bellows, the mount and its register, and no tube lens.
        UseCase{"finite_objective_reads_the_bellows_and_no_tube_lens",
                false,
                {{LensType, index_of(LensType::FiniteObjective)}},
                {{Immersion, "1.333"}},
                {{Focal, CAMERA_ONLY},
                 {LensMaxMagnification, CAMERA_ONLY},
                 {FStop, CAMERA_ONLY},
                 {CloseUp, CAMERA_ONLY},
                 {CloseUpSpacing, CAMERA_ONLY},
                 {Teleconverter, CAMERA_ONLY},
                 {PupilMagnification, CAMERA_ONLY},
                 {LensOrientation, CAMERA_ONLY},
                 {DofModel, CAMERA_ONLY},
                 {DesignTube, NO_TUBE_LENS},
                 {Tube, NO_TUBE_LENS},
                 {TubeCloseup, NO_TUBE_LENS},
                 {TubeCloseupUse, NO_TUBE_LENS},
                 {RailFStop, CAMERA_ONLY}}},
        UseCase{"finite_objective_with_an_empty_register_takes_the_mounts",
                false,
                {{LensType, index_of(LensType::FiniteObjective)},
                 {CameraMount, index_of(CameraMount::SonyE)}},
                {{MountRegister, ""}},
                {{Focal, CAMERA_ONLY},
                 {LensMaxMagnification, CAMERA_ONLY},
                 {FStop, CAMERA_ONLY},
                 {CloseUp, CAMERA_ONLY},
                 {CloseUpSpacing, CAMERA_ONLY},
                 {Teleconverter, CAMERA_ONLY},
                 {PupilMagnification, CAMERA_ONLY},
                 {LensOrientation, CAMERA_ONLY},
                 {DofModel, CAMERA_ONLY},
                 {DesignTube, NO_TUBE_LENS},
                 {Tube, NO_TUBE_LENS},
                 {TubeCloseup, NO_TUBE_LENS},
                 {TubeCloseupUse, NO_TUBE_LENS},
                 {MountRegister, "empty: 18 is used"},
                 {RailFStop, CAMERA_ONLY}}},
        UseCase{"camera_rail_f_stop_overrides_a_typed_f_stop",
                true,
                {},
                {{FStop, "8"}},
                camera({{FStop, "Rail F-stop 4 is used for the stack"}})},
        // Empty, the spacing and the lens's reach stand for nothing; typed, they need the
        // close-up lens and the focal length they work with.
        UseCase{"camera_spacing_without_close_up_and_reach_without_focal_length",
                true,
                {},
                {{CloseUpSpacing, "10"}, {LensMaxMagnification, "0.15"}, {Focal, ""}},
                camera({{LensMaxMagnification, "used only with a Focal Length (mm) above 0"},
                        {FStop, "Rail F-stop 4 is used for the stack"},
                        {CloseUpSpacing, "used only with a Close-up Lens (dpt) above 0"}})},
        UseCase{"camera_without_rail_f_stop_uses_the_f_stop",
                true,
                {},
                {{FStop, "8"}, {RailFStop, ""}, {Extension, "60"}},
                camera({})},
        UseCase{"camera_close_up_lens_uses_the_focal_length_without_extension",
                true,
                {},
                {{CloseUp, "4.8"}, {RailFStop, ""}},
                camera({})},
        UseCase{"camera_f_stop_replaced_when_empty",
                true,
                {},
                {{FStop, " "}, {RailFStop, "0"}, {Extension, "30"}, {Focal, ""}},
                camera({{Extension, "adds no magnification without a Focal Length (mm) above 0"},
                        {FStop, "empty: 4 is used"}},
                       {{RailFStop, "at most 0: F-stop is used"}})},
        UseCase{"camera_empty_magnification_and_clamped_overlap",
                true,
                {},
                {{Magnification, " "}, {Extension, "10"}, {Overlap, "120"}, {ObjectScale, "-1"}},
                camera({{Magnification, "empty: 1 is used"},
                        {FStop, "Rail F-stop 4 is used for the stack"}},
                       {{Overlap, "outside 0 to 95: 95 is used"},
                        {ObjectScale, "at most 0: no step count"}})}),
    [](const auto& info) { return std::string(info.param.name); });

// The line under the form names the inputs a person can still type into; disabled ones
// already look off.
TEST(NotUsedLine, NamesEnabledInputsAsShownAndGroupsSharedReasons) {
    const FormState form = fixtures::startup_form();
    EXPECT_EQ(
        not_used_line(form, unused_inputs(form)),
        "Not used now: Bellows/Ext to Raynox (mm) (never changes an objective's "
        "magnification; only Raynox Extension Delta uses it); Tube Lens Focal Length (mm) "
        "(DCR-150 is the tube lens (Raynox Use Mode); pick None in Raynox Lens to use this tube "
        "lens)");
    FormState camera = type_text(fixtures::camera_form(), FStop, "8");
    camera = type_text(std::move(camera), ObjectScale, "");
    camera = type_text(std::move(camera), Overlap, "-5");
    EXPECT_EQ(not_used_line(camera, unused_inputs(camera)),
              "Not used now: F-stop (Rail F-stop 4 is used for the stack); Step Overlap (%) "
              "(outside 0 to 95: 0 is used); Object Scale (mm) (empty: no step count)");
    const FormState relay =
        pick(fixtures::startup_form(), TubeCloseupUse, index_of(TubeCloseupUse::AsRelay));
    EXPECT_EQ(not_used_line(relay, unused_inputs(relay)),
              "Not used now: Raynox Lens (as a relay or corrector it does not change the "
              "magnification); Camera Mount, Mount Register (mm) (used only when a Raynox is the "
              "tube lens)");
    EXPECT_EQ(not_used_line(camera, {}), "");
}

}  // namespace
}  // namespace ocravel
