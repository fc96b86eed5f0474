/*
 * Drives run_calculation from form texts through read_calc_inputs and compares the named rows that
 * result_rows produces. It then pins which failure comes first when inputs are bad, and finally
 * calls each calculation step on its own. Cases start from one of two fixture forms, an objective
 * rig at startup and a camera-lens rig; from() builds each case's form by copying a base and
 * applying a tweak when the case runs. Row cases check only the rows they name, except the startup
 * test, which compares the whole table. Failure cases check the kind and a fragment of the
 * message.
 */
#include "calc/stacking.h"
#include "calc/calculation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <string>

#include "fields/field_tables.h"
#include "tests/support/fixtures.h"

namespace ocravel {
namespace {

// The calculation is tested from the form's texts, through the read rules of the table.
FormState startup_inputs() {
    return fixtures::startup_form();
}
FormState camera_inputs() {
    return fixtures::camera_form();
}
// set replaces a field's text, and choose stores an enum choice as the field's list index.
// Elsewhere an NA index of -1 is paired with typed text, which the read then takes in place of a
// list entry.
void set(FormState& form, Field field, std::string text) {
    form[field].text = std::move(text);
}
template <typename Choice>
void choose(FormState& form, Field field, Choice choice) {
    form[field].index = static_cast<int>(choice);
}

// Follows the same order as a Calculate: every field is read first, then the figures are computed.
CalcOutcome compute_form(const FormState& form) {
    return run_calculation(read_calc_inputs(form));
}

// Turns a successful outcome into a map from row name to shown text. A failure is recorded as a
// nonfatal test failure and gives an empty map, so the caller's comparisons fail too rather than
// reaching std::get on a failure.
std::map<std::string, std::string> rows_of(const FormState& in) {
    const auto outcome = compute_form(in);
    if (const auto* failure = std::get_if<CalcFailure>(&outcome)) {
        ADD_FAILURE() << "unexpected failure: " << failure->message;
        return {};
    }
    std::map<std::string, std::string> rows;
    for (const auto& [name, text] : result_rows(std::get<CalcResults>(outcome))) {
        rows[std::string(name)] = text;
    }
    return rows;
}

// The mark shown for a row that has no value.
const std::string DASH = "\u2014";

TEST(Compute, StartupStateGivesEveryRow) {
    const auto rows = rows_of(startup_inputs());
    const std::map<std::string, std::string> expected{
        {"Effective Magnification", "15.6250"},
        {"Physical Magnification", "10.4167"},
        {"Extension-based Magnification (camera lens)", DASH},
        {"Tube/Projection Focal Used (mm)", "208.33"},
        {"Raynox Required Mount Extension (mm)", "161.83"},
        {"Raynox Extension Delta (mm)", "-0.00"},
        {"Field of View Width (mm)", "2.2560"},
        {"Field of View Height (mm)", "1.5072"},
        {"Field of View Width (\u03bcm)", "2256.00"},
        {"Field of View Height (\u03bcm)", "1507.20"},
        {"Sensor Diagonal (mm)", "28.2620"},
        {"Sensor Diagonal (\u03bcm)", "28261.99"},
        {"Pixel Coverage Width (px)", "5568"},
        {"Pixel Coverage Height (px)", "3712"},
        {"Object Pixel Size (\u03bcm)", "0.4051"},
        {"Working Distance (mm)", DASH},
        {"Depth of Field (mm)", "0.012041"},
        {"Macro Step Size (mm)", "0.008429"},
        {"Macro Step Size (\u03bcm)", "8.43"},
        {"Object Scale (mm)", "3.0000"},
        {"Recommended Steps", "356"},
    };
    // Comparing whole maps also fails when a row is added, renamed or missing.
    EXPECT_EQ(rows, expected);
}

// One row case: a form builder and only the rows the case checks.
struct RowsCase {
    const char* name;
    std::function<FormState()> inputs;
    std::map<std::string, std::string> expected;  // the rows this case is about
};

class ComputeRows : public ::testing::TestWithParam<RowsCase> {};

TEST_P(ComputeRows, ShowsTheExpectedRows) {
    const auto rows = rows_of(GetParam().inputs());
    for (const auto& [name, text] : GetParam().expected) {
        // at() throws on a row name that result_rows did not produce, which fails the test instead
        // of comparing against an empty text.
        EXPECT_EQ(rows.at(name), text) << name;
    }
}

// Builds a form lazily: the base fixture is called fresh on each run, so one case's tweak never
// leaks into another.
template <typename Tweak>
std::function<FormState()> from(FormState (*base)(), Tweak tweak) {
    return [base, tweak] {
        FormState in = base();
        tweak(in);
        return in;
    };
}

// The camera depths fit 2·N·c·(M+1)/M², the formula the depth-of-field step test checks at M 1.
// With N 4 and c 0.00844, M 1 gives 0.13504, and the 60 mm extension on a 60 mm focal (M 2) gives
// 0.05064. After 30% overlap these are steps of 0.094528 and 0.035448 mm. An f-stop of 8 doubles
// the first depth to 0.27008.
INSTANTIATE_TEST_SUITE_P(
    Cases, ComputeRows,
    ::testing::Values(
        RowsCase{"camera_lens_presets",
                 camera_inputs,
                 {{"Physical Magnification", "1.0000"},
                  {"Effective Magnification", "1.5000"},
                  {"Extension-based Magnification (camera lens)", DASH},
                  {"Depth of Field (mm)", "0.135040"},
                  {"Macro Step Size (mm)", "0.094528"},
                  {"Macro Step Size (\u03bcm)", "94.53"},
                  {"Recommended Steps", "32"},
                  {"Tube/Projection Focal Used (mm)", DASH},
                  {"Raynox Required Mount Extension (mm)", DASH},
                  {"Raynox Extension Delta (mm)", DASH}}},
        RowsCase{"camera_lens_extension_60_on_focal_60",
                 from(camera_inputs, [](FormState& in) { set(in, Field::Extension, "60"); }),
                 {{"Extension-based Magnification (camera lens)", "2.0000"},
                  {"Physical Magnification", "2.0000"},
                  {"Depth of Field (mm)", "0.050640"},
                  {"Recommended Steps", "85"}}},
        RowsCase{"camera_lens_extension_without_focal_length",
                 from(camera_inputs,
                      [](FormState& in) {
                          set(in, Field::Extension, "60");
                          set(in, Field::Focal, "");
                      }),
                 {{"Extension-based Magnification (camera lens)", DASH},
                  {"Physical Magnification", "1.0000"}}},
        RowsCase{"camera_lens_zero_magnification_on_extension",
                 from(camera_inputs,
                      [](FormState& in) {
                          set(in, Field::Extension, "60");
                          set(in, Field::Magnification, "0");
                      }),
                 {{"Physical Magnification", "1.0000"}, {"Recommended Steps", "32"}}},
        RowsCase{"camera_lens_ignores_numerical_aperture",
                 from(camera_inputs, [](FormState& in) { choose(in, Field::NA, -1); }),
                 {{"Depth of Field (mm)", "0.135040"}}},
        RowsCase{"camera_lens_rail_fstop_empty_uses_fstop",
                 from(camera_inputs,
                      [](FormState& in) {
                          set(in, Field::RailFStop, "");
                          set(in, Field::FStop, "8");
                      }),
                 {{"Depth of Field (mm)", "0.270080"}}},
        RowsCase{"camera_lens_no_fstops_reads_f4",
                 from(camera_inputs,
                      [](FormState& in) {
                          set(in, Field::RailFStop, "");
                          set(in, Field::FStop, "");
                      }),
                 {{"Depth of Field (mm)", "0.135040"}}},
        RowsCase{
            "auto_with_preset_tube_text_uses_raynox",
            from(startup_inputs,
                 [](FormState& in) { choose(in, Field::TubeCloseupUse, TubeCloseupUse::Auto); }),
            {{"Tube/Projection Focal Used (mm)", "208.33"}}},
        RowsCase{"auto_with_tube_within_a_millionth_uses_raynox",
                 from(startup_inputs,
                      [](FormState& in) {
                          // Auto uses the close-up when the tube text is empty or within a
                          // millionth of 200. 200.0000005 is inside that range and 200.00001 is
                          // not, so the next case falls back to the plain tube.
                          choose(in, Field::TubeCloseupUse, TubeCloseupUse::Auto);
                          set(in, Field::Tube, "200.0000005");
                      }),
                 {{"Tube/Projection Focal Used (mm)", "208.33"}}},
        RowsCase{"auto_with_tube_off_by_more_uses_tube",
                 from(startup_inputs,
                      [](FormState& in) {
                          // Off by 1e-5, the typed tube is used as it stands, so the focal used is
                          // 200.00 and no mount extension is required.
                          choose(in, Field::TubeCloseupUse, TubeCloseupUse::Auto);
                          set(in, Field::Tube, "200.00001");
                      }),
                 {{"Tube/Projection Focal Used (mm)", "200.00"},
                  {"Raynox Required Mount Extension (mm)", DASH}}},
        RowsCase{"auto_with_empty_tube_uses_raynox",
                 from(startup_inputs,
                      [](FormState& in) {
                          choose(in, Field::TubeCloseupUse, TubeCloseupUse::Auto);
                          set(in, Field::Tube, "");
                      }),
                 {{"Tube/Projection Focal Used (mm)", "208.33"}}},
        RowsCase{"auto_with_tube_180_ignores_raynox",
                 from(startup_inputs,
                      [](FormState& in) {
                          // A 180 tube replaces the close-up, and the physical magnification
                          // becomes 10 × 180 / 200 = 9.0.
                          choose(in, Field::TubeCloseupUse, TubeCloseupUse::Auto);
                          set(in, Field::Tube, "180");
                      }),
                 {{"Tube/Projection Focal Used (mm)", "180.00"},
                  {"Physical Magnification", "9.0000"},
                  {"Raynox Required Mount Extension (mm)", DASH},
                  {"Raynox Extension Delta (mm)", DASH}}},
        RowsCase{"auto_with_a_tube_and_its_unit_uses_that_tube",
                 from(startup_inputs,
                      [](FormState& in) {
                          // A trailing unit in this lenient field still reads as 180.
                          choose(in, Field::TubeCloseupUse, TubeCloseupUse::Auto);
                          set(in, Field::Tube, "180 mm");
                      }),
                 {{"Tube/Projection Focal Used (mm)", "180.00"}}},
        RowsCase{"as_tube_lens_ignores_tube_text",
                 from(startup_inputs, [](FormState& in) { set(in, Field::Tube, "abc"); }),
                 {{"Tube/Projection Focal Used (mm)", "208.33"}}},
        RowsCase{
            "relay_never_changes_magnification",
            from(startup_inputs,
                 [](FormState& in) { choose(in, Field::TubeCloseupUse, TubeCloseupUse::AsRelay); }),
            {{"Physical Magnification", "10.0000"},
             {"Raynox Required Mount Extension (mm)", DASH},
             {"Raynox Extension Delta (mm)", DASH}}},
        RowsCase{"no_raynox_uses_tube",
                 from(startup_inputs,
                      [](FormState& in) { choose(in, Field::TubeCloseup, TubeCloseup::None); }),
                 {{"Tube/Projection Focal Used (mm)", "200.00"}}},
        RowsCase{"raynox_without_extension_has_no_delta",
                 from(startup_inputs, [](FormState& in) { set(in, Field::Extension, "0"); }),
                 {{"Raynox Required Mount Extension (mm)", "161.83"},
                  {"Raynox Extension Delta (mm)", DASH}}},
        RowsCase{"empty_extension_has_no_delta",
                 from(startup_inputs, [](FormState& in) { set(in, Field::Extension, ""); }),
                 {{"Raynox Extension Delta (mm)", DASH}}},
        RowsCase{"positive_delta_has_plus_sign",
                 from(startup_inputs, [](FormState& in) { set(in, Field::Extension, "190.33"); }),
                 {{"Raynox Extension Delta (mm)", "+28.50"}}},
        RowsCase{"register_beyond_focal_length_goes_negative",
                 from(startup_inputs,
                      [](FormState& in) {
                          // With the other close-up and a custom register of 130 mm, the required
                          // extension is the focal used less the register. That comes out as
                          // -5.00, which is shown negative rather than blanked.
                          choose(in, Field::TubeCloseup, TubeCloseup::Dcr250);
                          choose(in, Field::CameraMount, CameraMount::Custom);
                          set(in, Field::MountRegister, "130");
                      }),
                 {{"Raynox Required Mount Extension (mm)", "-5.00"}}},
        RowsCase{"empty_register_takes_the_mounts_value",
                 from(startup_inputs,
                      [](FormState& in) {
                          // A preset mount with its register cleared falls back to that mount's
                          // own register, giving 190.33 instead of 161.83.
                          choose(in, Field::CameraMount, CameraMount::SonyE);
                          set(in, Field::MountRegister, "");
                      }),
                 {{"Raynox Required Mount Extension (mm)", "190.33"}}},
        RowsCase{"empty_register_on_custom_takes_46_5",
                 from(startup_inputs,
                      [](FormState& in) {
                          // Custom has no register of its own, so an empty one reads as 46.5 and
                          // gives startup's 161.83 (208.33 - 46.5).
                          choose(in, Field::CameraMount, CameraMount::Custom);
                          set(in, Field::MountRegister, "");
                      }),
                 {{"Raynox Required Mount Extension (mm)", "161.83"}}},
        RowsCase{"overlap_above_95_percent_is_clamped",
                 from(startup_inputs, [](FormState& in) { set(in, Field::Overlap, "120"); }),
                 {{"Macro Step Size (mm)", "0.000602"}, {"Macro Step Size (\u03bcm)", "0.60"}}},
        RowsCase{"negative_overlap_is_zero",
                 from(startup_inputs, [](FormState& in) { set(in, Field::Overlap, "-10"); }),
                 {{"Macro Step Size (mm)", "0.012041"}, {"Macro Step Size (\u03bcm)", "12.04"}}},
        RowsCase{"empty_overlap_is_30_percent",
                 from(startup_inputs, [](FormState& in) { set(in, Field::Overlap, ""); }),
                 {{"Macro Step Size (mm)", "0.008429"}}},
        RowsCase{"objective_zero_magnification",
                 from(startup_inputs, [](FormState& in) { set(in, Field::Magnification, "0"); }),
                 {{"Field of View Width (mm)", "0.0000"},
                  {"Field of View Height (mm)", "0.0000"},
                  {"Object Pixel Size (\u03bcm)", DASH},
                  {"Depth of Field (mm)", DASH},
                  {"Macro Step Size (mm)", DASH},
                  {"Macro Step Size (\u03bcm)", DASH},
                  {"Recommended Steps", DASH}}},
        RowsCase{"camera_lens_negative_magnification",
                 from(camera_inputs, [](FormState& in) { set(in, Field::Magnification, "-2"); }),
                 {{"Field of View Width (mm)", "0.0000"}, {"Depth of Field (mm)", DASH}}},
        RowsCase{"objective_ignores_fstop",
                 from(startup_inputs, [](FormState& in) { set(in, Field::FStop, "-3"); }),
                 {{"Depth of Field (mm)", "0.012041"}}},
        RowsCase{"empty_magnification_defaults_to_10",
                 from(startup_inputs, [](FormState& in) { set(in, Field::Magnification, ""); }),
                 {{"Physical Magnification", "10.4167"}}},
        RowsCase{"zero_resolution_and_echoed_inputs",
                 from(startup_inputs,
                      [](FormState& in) {
                          set(in, Field::ResW, "0");
                          set(in, Field::WorkingDistance, "12.345");
                          set(in, Field::ObjectScale, "");
                      }),
                 {{"Pixel Coverage Width (px)", DASH},
                  {"Working Distance (mm)", "12.35"},
                  {"Object Scale (mm)", DASH},
                  {"Recommended Steps", DASH}}},
        RowsCase{"huge_whole_numbers_keep_every_digit",
                 from(startup_inputs, [](FormState& in) { set(in, Field::ResW, "1e30"); }),
                 {{"Pixel Coverage Width (px)", "1000000000000000019884624838656"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// One failure case: a form builder, the expected kind, and a fragment the message must contain.
struct FailureCase {
    const char* name;
    std::function<FormState()> inputs;
    FailureKind kind;
    std::string quoted;  // text the message must contain
};

class ComputeFailure : public ::testing::TestWithParam<FailureCase> {};

// Only the first failure is reported, so a case that breaks two inputs shows which one the
// calculation checks first.
TEST_P(ComputeFailure, ReportsTheFirstFailure) {
    const auto outcome = compute_form(GetParam().inputs());
    const auto* failure = std::get_if<CalcFailure>(&outcome);
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->kind, GetParam().kind);
    // Messages cut long texts to 39 characters and an ellipsis, so fragments quote only that much.
    // 64 characters is within a number's bound and 65 is past it.
    EXPECT_NE(failure->message.find(GetParam().quoted), std::string::npos) << failure->message;
}

// The order pinned here is: strict reads in table order (Sensor Height before CoC), then the depth
// of field, then the overlap, then the step count, then the sensor diagonal. A figure that reads
// as infinity, such as 1e400, fails where it is first computed and names its input. For the rail,
// 9999.95 mm of object is under 10 000 mm on its own, but the 0.1 mm backlash return takes the
// travel past it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ComputeFailure,
    ::testing::Values(
        FailureCase{"letters_in_sensor_width",
                    from(startup_inputs, [](FormState& in) { set(in, Field::SensorW, "abc"); }),
                    FailureKind::NotANumber, "Sensor Width (mm): 'abc'"},
        FailureCase{"no_value_mark_in_a_strict_input",
                    from(startup_inputs, [](FormState& in) { set(in, Field::Crop, "\u2014"); }),
                    FailureKind::NotANumber, "Crop Factor: '\u2014'"},
        FailureCase{"strict_reads_fail_in_table_order",
                    from(startup_inputs,
                         [](FormState& in) {
                             set(in, Field::Coc, "x");
                             set(in, Field::SensorH, "y");
                         }),
                    FailureKind::NotANumber, "'y'"},
        FailureCase{
            "tiny_camera_magnification_squares_to_zero",
            from(camera_inputs, [](FormState& in) { set(in, Field::Magnification, "1e-200"); }),
            FailureKind::DepthOfFieldDivisor, "depth of field"},
        // With a sensor and pixel of 0 nothing before the depth of field overflows.
        FailureCase{"tiny_objective_magnification_times_na_is_zero",
                    from(startup_inputs,
                         [](FormState& in) {
                             set(in, Field::Magnification, "1e-323");
                             set(in, Field::SensorW, "0");
                             set(in, Field::SensorH, "0");
                             set(in, Field::Pixel, "0");
                         }),
                    FailureKind::DepthOfFieldDivisor, "depth of field"},
        FailureCase{"depth_of_field_fails_before_overlap_is_read",
                    from(camera_inputs,
                         [](FormState& in) {
                             set(in, Field::Magnification, "1e-200");
                             set(in, Field::Overlap, "x");
                         }),
                    FailureKind::DepthOfFieldDivisor, "depth of field"},
        FailureCase{"overlap_letters",
                    from(startup_inputs, [](FormState& in) { set(in, Field::Overlap, "30 pc"); }),
                    FailureKind::NotANumber, "Step Overlap (%): '30 pc'"},
        // A lenient input the next Calculate uses fails on a text that is no number.
        FailureCase{"auto_with_letters_in_tube",
                    from(startup_inputs,
                         [](FormState& in) {
                             // Auto reads the tube text, so letters there fail even though an
                             // empty text would have meant using the close-up.
                             choose(in, Field::TubeCloseupUse, TubeCloseupUse::Auto);
                             set(in, Field::Tube, "abc");
                         }),
                    FailureKind::NotANumber, "Tube Lens Focal Length (mm): 'abc' is not a number"},
        FailureCase{"overlap_fails_before_step_count",
                    from(startup_inputs,
                         [](FormState& in) {
                             set(in, Field::Overlap, "x");
                             set(in, Field::ObjectScale, "1e308");
                         }),
                    FailureKind::NotANumber, "'x'"},
        FailureCase{
            "object_scale_too_large_to_count",
            from(startup_inputs, [](FormState& in) { set(in, Field::ObjectScale, "1e308"); }),
            FailureKind::StepCount, "steps"},
        FailureCase{"step_count_fails_before_diagonal",
                    from(startup_inputs,
                         [](FormState& in) {
                             set(in, Field::ObjectScale, "1e308");
                             set(in, Field::SensorW, "1e200");
                         }),
                    FailureKind::StepCount, "steps"},
        FailureCase{"sensor_side_whose_square_overflows",
                    from(startup_inputs, [](FormState& in) { set(in, Field::SensorH, "-1e200"); }),
                    FailureKind::SensorDiagonal,
                    "the sensor diagonal is too large to compute (Sensor Height (mm) is -1e+200)"},
        // (magnified enough that the field of view in micrometres stays finite)
        FailureCase{"sensor_side_is_shown_short_not_with_every_digit",
                    from(startup_inputs,
                         [](FormState& in) {
                             set(in, Field::SensorW, "1e308");
                             set(in, Field::Magnification, "1e6");
                         }),
                    FailureKind::SensorDiagonal, "(Sensor Width (mm) is 1e+308)"},
        // Figures that would read "inf": each fails where it is computed, naming its input.
        FailureCase{"sensor_width_that_reads_as_infinity",
                    from(startup_inputs, [](FormState& in) { set(in, Field::SensorW, "1e400"); }),
                    FailureKind::NotFinite,
                    "Field of View Width (mm) is not a finite number (it follows from Sensor "
                    "Width (mm))"},
        // A number's text is bounded, so a megabyte of digits fails before it is read.
        FailureCase{"megabyte_of_digits_as_sensor_height",
                    from(startup_inputs,
                         [](FormState& in) { set(in, Field::SensorH, std::string(1 << 20, '9')); }),
                    FailureKind::NotANumber,
                    "Sensor Height (mm): '" + std::string(39, '9') +
                        "\u2026' is longer than 64 characters"},
        FailureCase{
            "denormal_camera_magnification",
            from(camera_inputs, [](FormState& in) { set(in, Field::Magnification, "1e-320"); }),
            FailureKind::NotFinite,
            "Field of View Width (mm) is not a finite number (it follows from Object "
            "Magnification (i.e. 10:1))"},
        FailureCase{
            "denormal_objective_magnification",
            from(startup_inputs, [](FormState& in) { set(in, Field::Magnification, "1e-320"); }),
            FailureKind::NotFinite, "Field of View Width (mm) is not a finite number"},
        FailureCase{
            "infinite_magnification",
            from(startup_inputs, [](FormState& in) { set(in, Field::Magnification, "1e400"); }),
            FailureKind::NotFinite,
            "Physical Magnification is not a finite number (it follows from Object "
            "Magnification (i.e. 10:1))"},
        FailureCase{"infinite_tube_lens",
                    from(startup_inputs,
                         [](FormState& in) {
                             set(in, Field::Tube, "1e400");
                             // Under AsRelay a finite tube leaves the physical magnification at
                             // 10, yet the tube's focal still enters that figure, so 1e400 makes
                             // it not finite.
                             choose(in, Field::TubeCloseupUse, TubeCloseupUse::AsRelay);
                         }),
                    FailureKind::NotFinite,
                    "Physical Magnification is not a finite number (it follows from Tube Lens "
                    "Focal Length (mm))"},
        FailureCase{"huge_extension_on_a_short_lens",
                    from(camera_inputs,
                         [](FormState& in) {
                             set(in, Field::Extension, "1e300");
                             set(in, Field::Focal, "1e-300");
                         }),
                    FailureKind::NotFinite,
                    "Extension-based Magnification (camera lens) is not a finite number (it "
                    "follows from Extension Distance (mm))"},
        FailureCase{
            "infinite_mount_register",
            from(startup_inputs, [](FormState& in) { set(in, Field::MountRegister, "1e400"); }),
            FailureKind::NotFinite,
            "Raynox Required Mount Extension (mm) is not a finite number (it follows "
            "from Mount Register (mm))"},
        FailureCase{
            "infinite_working_distance",
            from(startup_inputs, [](FormState& in) { set(in, Field::WorkingDistance, "1e400"); }),
            FailureKind::NotFinite, "Working Distance (mm) is not a finite number"},
        FailureCase{"infinite_object_scale_without_a_depth_of_field",
                    from(startup_inputs,
                         [](FormState& in) {
                             set(in, Field::ObjectScale, "1e400");
                             set(in, Field::NA, "");
                             // An NA index of -1 with empty text leaves no NA and hence no depth
                             // of field, so the infinite object scale is reported on its own row.
                             in[Field::NA].index = -1;
                         }),
                    FailureKind::NotFinite, "Object Scale (mm) is not a finite number"},
        FailureCase{"huge_rail_f_stop_overflows_the_depth_of_field",
                    from(camera_inputs, [](FormState& in) { set(in, Field::RailFStop, "1e308"); }),
                    FailureKind::NotFinite,
                    "Depth of Field (mm) is not a finite number (it follows from Rail F-stop)"},
        FailureCase{"huge_f_stop_overflows_only_the_advice",
                    from(camera_inputs,
                         [](FormState& in) {
                             set(in, Field::FStop, "1e300");
                             set(in, Field::RailFStop, "");
                         }),
                    FailureKind::NotFinite, "(it follows from F-stop)"},
        FailureCase{
            "long_text_is_cut_to_forty",
            from(startup_inputs, [](FormState& in) { set(in, Field::Crop, std::string(64, 'x')); }),
            FailureKind::NotANumber,
            "Crop Factor: '" + std::string(39, 'x') + "\u2026' is not a number"},
        // Every text is bounded, whether this rig uses it or not: it is written to the
        // results file all the same.
        FailureCase{
            "shutter_line_one_past_its_bound",
            from(startup_inputs,
                 [](FormState& in) { set(in, Field::ShutterOn, "M42 S" + std::string(56, '1')); }),
            FailureKind::NotANumber, "' is longer than 60 characters"},
        FailureCase{
            "unused_input_past_its_bound",
            from(startup_inputs,
                 [](FormState& in) { set(in, Field::Teleconverter, std::string(65, '1')); }),
            FailureKind::NotANumber, "Teleconverter (\u00d7): '"},
        // Figures of the advice stay finite too.
        FailureCase{"f_stop_that_reads_as_minus_infinity",
                    from(camera_inputs,
                         [](FormState& in) {
                             set(in, Field::FStop, "-1e400");
                             set(in, Field::RailFStop, "");
                         }),
                    FailureKind::NotFinite,
                    "The aperture of the rig is not a finite number (it follows from F-stop)"},
        FailureCase{"finite_image_distance_whose_focal_length_overflows",
                    from(startup_inputs,
                         [](FormState& in) {
                             // A finite objective feeds its image distance into a thin-lens model,
                             // and 1e308 overflows that model before any row is shown.
                             choose(in, Field::LensType, LensType::FiniteObjective);
                             set(in, Field::ImageDistance, "1e308");
                         }),
                    FailureKind::NotFinite,
                    "The finite objective's thin-lens model is not a finite number (it follows "
                    "from Objective Image Distance (mm))"},
        // No silent one-shot plan: a scale too deep to count or to travel names the scale.
        FailureCase{"huge_object_scale_with_a_rail_increment",
                    from(startup_inputs,
                         [](FormState& in) {
                             set(in, Field::ObjectScale, "1e300");
                             set(in, Field::RailIncrement, "1.25");
                         }),
                    FailureKind::StepCount,
                    "Object Scale (mm): the stack would run the rail further than its 10 m"},
        FailureCase{"object_scale_beyond_the_rail",
                    from(startup_inputs,
                         [](FormState& in) {
                             set(in, Field::ObjectScale, "9999.95");
                             set(in, Field::Backlash, "0.1");  // the return covers it too
                         }),
                    FailureKind::StepCount,
                    "Object Scale (mm): the stack would run the rail further than its 10 m"},
        FailureCase{"one_step_longer_than_the_rail",
                    from(camera_inputs,
                         [](FormState& in) {
                             set(in, Field::FStop, "1e9");
                             set(in, Field::RailFStop, "");
                             set(in, Field::SettleTime, "1");
                         }),
                    FailureKind::StepCount,
                    "Macro Step Size (mm) is longer than the rail's 10 m (it follows from F-stop)"},
        FailureCase{
            "magnification_ratio_with_zero",
            from(startup_inputs, [](FormState& in) { set(in, Field::Magnification, "1:0"); }),
            FailureKind::NotANumber, "'1:0' is not a number"}),
    [](const auto& info) { return std::string(info.param.name); });

// Spaces around the numbers and the colon are ignored, and 20:2 reads as 10, so every row matches
// the startup form.
TEST(Compute, MagnificationRatioReadsAsItsQuotient) {
    FormState ratio = startup_inputs();
    set(ratio, Field::Magnification, " 20 : 2 ");
    EXPECT_EQ(rows_of(ratio), rows_of(startup_inputs()));
}

// The physical magnification scales by 200 over the design tube: 10.4167 × 200 / 180 = 11.5741.
TEST(Compute, DesignTubeLensDividesThePhysicalMagnification) {
    FormState form = startup_inputs();
    set(form, Field::DesignTube, "180");
    EXPECT_EQ(rows_of(form).at("Physical Magnification"), "11.5741");
    set(form, Field::DesignTube, "200");
    EXPECT_EQ(rows_of(form), rows_of(startup_inputs()));  // 200 changes nothing

    // For an objective, 0 and letters both fail as not positive. The camera-lens form ignores the
    // design tube and still computes.
    for (const char* bad : {"0", "abc"}) {
        set(form, Field::DesignTube, bad);
        const auto outcome = compute_form(form);
        ASSERT_TRUE(std::holds_alternative<CalcFailure>(outcome)) << bad;
        EXPECT_EQ(std::get<CalcFailure>(outcome).message,
                  std::string("Design Tube Lens (mm): '") + bad + "' is not a positive number");
        FormState camera = camera_inputs();
        set(camera, Field::DesignTube, bad);
        EXPECT_TRUE(std::holds_alternative<CalcResults>(compute_form(camera))) << bad;
    }
}

// After the strict reads come the design tube lens, then the NA, then the depth of field.
TEST(Compute, TypedNaFailsAfterTheDesignTubeAndBeforeTheDepthOfField) {
    // Each set adds a failure that is checked earlier, so the message moves one stage back each
    // time: the NA, then the design tube, then the strict CoC read.
    FormState form = startup_inputs();
    set(form, Field::NA, "1.2");
    form[Field::NA].index = -1;
    EXPECT_EQ(std::get<CalcFailure>(compute_form(form)).message,
              "Numerical Aperture (NA): '1.2' is not a number between 0 and 1");
    set(form, Field::DesignTube, "x");
    EXPECT_EQ(std::get<CalcFailure>(compute_form(form)).message,
              "Design Tube Lens (mm): 'x' is not a positive number");
    set(form, Field::Coc, "y");
    EXPECT_EQ(std::get<CalcFailure>(compute_form(form)).message,
              "CoC Factor (\u00d7 pixel) (optional): 'y' is not a number");

    // A typed NA with index -1 is read from its text and used in the depth of field.
    FormState typed = startup_inputs();
    set(typed, Field::NA, "0.28");
    typed[Field::NA].index = -1;
    // Taking c as 0.00844 and M as 10.4167 reproduces this: 0.00055 / 0.0784 = 0.0070153 and
    // 0.00844 / 2.9167 = 0.0028937, which sum to 0.009909. An NA of 0.25 gives 0.0088 + 0.003241 =
    // 0.012041, the startup depth, the same way.
    EXPECT_EQ(rows_of(typed).at("Depth of Field (mm)"),
              "0.009909");  // 0.00055 / 0.28² + c / (M × 0.28)
}

// --- The steps on their own ------------------------------------------------------------

TEST(ComputeSteps, Magnification) {
    // The camera form is read and then overridden: m_ext = 1 + 30 / 60 = 1.5, which becomes the
    // physical magnification. A camera lens has no tube in use.
    CalcInputs camera = read_calc_inputs(camera_inputs());
    camera.ext_mm = 30.0;
    camera.focal_mm = 60.0;
    const Magnification on_tubes = magnification_step(camera);
    EXPECT_EQ(on_tubes.m_ext, 1.5);
    EXPECT_EQ(on_tubes.m_phys, 1.5);
    EXPECT_EQ(on_tubes.tube_eff_mm, std::nullopt);

    // Both the tube text and its value are set as a read would leave them, since auto looks at the
    // text. The 180 tube is used, giving 10 × 180 / 200 = 9.0, and no close-up extension is
    // required.
    CalcInputs objective = read_calc_inputs(startup_inputs());
    objective.tube_closeup_use = TubeCloseupUse::Auto;
    objective.tube_text = "180";
    objective.tube_mm = 180.0;
    const Magnification tube = magnification_step(objective);
    EXPECT_DOUBLE_EQ(tube.m_phys, 9.0);
    EXPECT_EQ(tube.tube_eff_mm, 180.0);
    EXPECT_EQ(tube.tube_closeup_req_mm, std::nullopt);
}

// The arguments are the magnification, the sensor width and height in mm, and the pixel in µm. At
// M 2, 23.5 / 2 = 11.75 mm and 4.22 / 2 = 2.11 µm. At M 0 the field is zero and the pixel is empty
// rather than divided by zero.
TEST(ComputeSteps, FieldOfViewWithoutMagnificationIsZeroAndNoPixel) {
    const FieldOfView none = field_of_view_step(0.0, 23.5, 15.7, 4.22);
    EXPECT_EQ(none.fov_w_mm, 0.0);
    EXPECT_EQ(none.fov_h_mm, 0.0);
    EXPECT_EQ(none.obj_pixel_um, std::nullopt);
    const FieldOfView two = field_of_view_step(2.0, 23.5, 15.7, 4.22);
    EXPECT_EQ(two.fov_w_mm, 11.75);
    EXPECT_EQ(two.obj_pixel_um, 2.11);
}

// The arguments are whether the lens is a camera lens, then the magnification, f-stop, NA and c. c
// is twice a 4.22 µm pixel in mm, 0.00844. A camera lens at M 1 and f/4 gives 2 × 4 × c × 2 =
// 0.13504; an f-stop of 0 gives no depth, and so does an objective with no NA.
TEST(ComputeSteps, DepthOfField) {
    using Dof = std::variant<std::optional<double>, CalcFailure>;
    const double c = 2.0 * 4.22 / 1000.0;
    EXPECT_EQ(depth_of_field_step(true, 1.0, 4.0, std::nullopt, c),
              Dof(std::optional(2.0 * 4.0 * c * 2.0)));
    EXPECT_EQ(depth_of_field_step(true, 1.0, 0.0, std::nullopt, c), Dof(std::optional<double>()));
    EXPECT_EQ(depth_of_field_step(false, 10.0, 4.0, std::nullopt, c), Dof(std::optional<double>()));
    // M 1e-200 squares to zero, and the step reports that divisor as a failure instead of
    // returning an infinite depth.
    EXPECT_TRUE(std::holds_alternative<CalcFailure>(
        depth_of_field_step(true, 1e-200, 4.0, std::nullopt, c)));

    // An objective: the wave term 0.00055 / 0.25^2 = 0.0088 plus c / (M NA) = 0.003376.
    const auto objective =
        std::get<std::optional<double>>(depth_of_field_step(false, 10.0, 4.0, 0.25, c));
    ASSERT_TRUE(objective.has_value());
    EXPECT_NEAR(*objective, 0.0088 + 0.003376, 1e-15);
    // An NA or a magnification of 0 gives no depth rather than a failure. Only a divisor that
    // underflows from nonzero inputs fails.
    EXPECT_EQ(depth_of_field_step(false, 10.0, 4.0, 0.0, c), Dof(std::optional<double>()));
    EXPECT_EQ(depth_of_field_step(false, 0.0, 4.0, 0.25, c), Dof(std::optional<double>()));
    EXPECT_TRUE(std::holds_alternative<CalcFailure>(
        depth_of_field_step(false, 10.0, 4.0, 1e-200, c)));  // NA squared underflows
}

TEST(ComputeSteps, OverlapIsClamped) {
    // Converts a percent to a fraction clamped between 0 and 0.95. In the row cases, 120% leaves
    // 5% of 0.012041 (0.000602 mm) as the step, and -10% leaves the whole depth.
    EXPECT_EQ(overlap_fraction(30.0), 0.3);
    EXPECT_EQ(overlap_fraction(120.0), 0.95);
    EXPECT_EQ(overlap_fraction(-10.0), 0.0);
}

TEST(ComputeSteps, StackingPlan) {
    // The arguments are the depth, the overlap fraction and the object scale. The step is the
    // depth times one less the overlap, 0.5 × 1 = 0.5, and 3 / 0.5 = 6 exactly, which rounding up
    // leaves at 6.
    const auto whole = std::get<StackingPlan>(stacking_plan_step(0.5, 0.0, 3.0));
    EXPECT_EQ(whole.step_mm, 0.5);
    EXPECT_EQ(whole.rec_steps, 6.0);  // a whole quotient stays as it is
    const auto no_scale = std::get<StackingPlan>(stacking_plan_step(0.5, 0.5, std::nullopt));
    // 0.5 × (1 - 0.5) = 0.25 mm is 250 µm; without a scale there is no step count.
    EXPECT_EQ(no_scale.step_um, 250.0);
    EXPECT_EQ(no_scale.rec_steps, std::nullopt);
    // No depth gives no step.
    EXPECT_EQ(std::get<StackingPlan>(stacking_plan_step(std::nullopt, 0.3, 3.0)).step_mm,
              std::nullopt);
    // 1e308 / (0.01 × 0.7) overflows the count, which fails instead of giving an infinite number
    // of steps.
    EXPECT_TRUE(std::holds_alternative<CalcFailure>(stacking_plan_step(0.01, 0.3, 1e308)));
}

// Takes the square root of the squared sides, so 3 and 4 give 5. An infinite side passes through
// as infinity, while a finite side whose square overflows, such as 1e200, is a failure.
TEST(ComputeSteps, Diagonal) {
    EXPECT_EQ(std::get<double>(diagonal_step(3.0, 4.0)), 5.0);
    EXPECT_TRUE(
        std::isinf(std::get<double>(diagonal_step(std::numeric_limits<double>::infinity(), 4.0))));
    EXPECT_TRUE(std::holds_alternative<CalcFailure>(diagonal_step(3.0, 1e200)));
}

}  // namespace
}  // namespace ocravel
