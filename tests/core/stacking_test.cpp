#include "calc/stacking.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "form/field_tables.h"
#include "tests/support/fixtures.h"

namespace ocravel {
namespace {

using fixtures::camera_inputs;
using fixtures::startup_inputs;

std::map<std::string, std::string> rows_of(const CalcInputs& in) {
    const auto outcome = compute(in);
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
    EXPECT_EQ(rows, expected);
}

struct RowsCase {
    const char* name;
    std::function<CalcInputs()> inputs;
    std::map<std::string, std::string> expected;  // the rows this case is about
};

class ComputeRows : public ::testing::TestWithParam<RowsCase> {};

TEST_P(ComputeRows, ShowsTheExpectedRows) {
    const auto rows = rows_of(GetParam().inputs());
    for (const auto& [name, text] : GetParam().expected) {
        EXPECT_EQ(rows.at(name), text) << name;
    }
}

template <typename Tweak>
std::function<CalcInputs()> from(CalcInputs (*base)(), Tweak tweak) {
    return [base, tweak] {
        CalcInputs in = base();
        tweak(in);
        return in;
    };
}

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
                 from(camera_inputs, [](CalcInputs& in) { in.extension_mm = "60"; }),
                 {{"Extension-based Magnification (camera lens)", "2.0000"},
                  {"Physical Magnification", "2.0000"},
                  {"Depth of Field (mm)", "0.050640"},
                  {"Recommended Steps", "85"}}},
        RowsCase{"camera_lens_extension_without_focal_length",
                 from(camera_inputs,
                      [](CalcInputs& in) {
                          in.extension_mm = "60";
                          in.focal_mm.reset();
                      }),
                 {{"Extension-based Magnification (camera lens)", DASH},
                  {"Physical Magnification", "1.0000"}}},
        RowsCase{"camera_lens_zero_magnification_on_extension",
                 from(camera_inputs,
                      [](CalcInputs& in) {
                          in.extension_mm = "60";
                          in.magnification = "0";
                      }),
                 {{"Physical Magnification", "1.0000"}, {"Recommended Steps", "32"}}},
        RowsCase{"camera_lens_ignores_numerical_aperture",
                 from(camera_inputs, [](CalcInputs& in) { in.na.reset(); }),
                 {{"Depth of Field (mm)", "0.135040"}}},
        RowsCase{"camera_lens_rail_fstop_empty_uses_fstop",
                 from(camera_inputs,
                      [](CalcInputs& in) {
                          in.rail_fstop.reset();
                          in.fstop = 8.0;
                      }),
                 {{"Depth of Field (mm)", "0.270080"}}},
        RowsCase{"camera_lens_no_fstops_reads_f4",
                 from(camera_inputs,
                      [](CalcInputs& in) {
                          in.rail_fstop.reset();
                          in.fstop.reset();
                      }),
                 {{"Depth of Field (mm)", "0.135040"}}},
        RowsCase{"auto_with_preset_tube_text_uses_raynox",
                 from(startup_inputs, [](CalcInputs& in) { in.raynox_use = "Auto"; }),
                 {{"Tube/Projection Focal Used (mm)", "208.33"}}},
        RowsCase{"auto_with_tube_within_a_millionth_uses_raynox",
                 from(startup_inputs,
                      [](CalcInputs& in) {
                          in.raynox_use = "Auto";
                          in.tube_text = "200.0000005";
                          in.tube_mm = 200.0000005;
                      }),
                 {{"Tube/Projection Focal Used (mm)", "208.33"}}},
        RowsCase{"auto_with_tube_off_by_more_uses_tube",
                 from(startup_inputs,
                      [](CalcInputs& in) {
                          in.raynox_use = "Auto";
                          in.tube_text = "200.00001";
                          in.tube_mm = 200.00001;
                      }),
                 {{"Tube/Projection Focal Used (mm)", "200.00"},
                  {"Raynox Required Mount Extension (mm)", DASH}}},
        RowsCase{"auto_with_empty_tube_uses_raynox",
                 from(startup_inputs,
                      [](CalcInputs& in) {
                          in.raynox_use = "Auto";
                          in.tube_text.clear();
                          in.tube_mm.reset();
                      }),
                 {{"Tube/Projection Focal Used (mm)", "208.33"}}},
        RowsCase{"auto_with_tube_180_ignores_raynox",
                 from(startup_inputs,
                      [](CalcInputs& in) {
                          in.raynox_use = "Auto";
                          in.tube_text = "180";
                          in.tube_mm = 180.0;
                      }),
                 {{"Tube/Projection Focal Used (mm)", "180.00"},
                  {"Physical Magnification", "9.0000"},
                  {"Raynox Required Mount Extension (mm)", DASH},
                  {"Raynox Extension Delta (mm)", DASH}}},
        RowsCase{"auto_with_letters_in_tube_uses_standard_tube",
                 from(startup_inputs,
                      [](CalcInputs& in) {
                          in.raynox_use = "Auto";
                          in.tube_text = "abc";
                          in.tube_mm.reset();
                      }),
                 {{"Tube/Projection Focal Used (mm)", "200.00"}}},
        RowsCase{"as_tube_lens_ignores_tube_text",
                 from(startup_inputs,
                      [](CalcInputs& in) {
                          in.tube_text = "abc";
                          in.tube_mm.reset();
                      }),
                 {{"Tube/Projection Focal Used (mm)", "208.33"}}},
        RowsCase{"relay_never_changes_magnification",
                 from(startup_inputs, [](CalcInputs& in) { in.raynox_use = "As Relay/Corrector"; }),
                 {{"Physical Magnification", "10.0000"},
                  {"Raynox Required Mount Extension (mm)", DASH},
                  {"Raynox Extension Delta (mm)", DASH}}},
        RowsCase{"no_raynox_uses_tube",
                 from(startup_inputs, [](CalcInputs& in) { in.raynox_lens = "None"; }),
                 {{"Tube/Projection Focal Used (mm)", "200.00"}}},
        RowsCase{"raynox_without_extension_has_no_delta",
                 from(startup_inputs, [](CalcInputs& in) { in.extension_mm = "0"; }),
                 {{"Raynox Required Mount Extension (mm)", "161.83"},
                  {"Raynox Extension Delta (mm)", DASH}}},
        RowsCase{"empty_extension_has_no_delta",
                 from(startup_inputs, [](CalcInputs& in) { in.extension_mm.clear(); }),
                 {{"Raynox Extension Delta (mm)", DASH}}},
        RowsCase{"positive_delta_has_plus_sign",
                 from(startup_inputs, [](CalcInputs& in) { in.extension_mm = "190.33"; }),
                 {{"Raynox Extension Delta (mm)", "+28.50"}}},
        RowsCase{"register_beyond_focal_length_goes_negative",
                 from(startup_inputs,
                      [](CalcInputs& in) {
                          in.raynox_lens = "DCR-250";
                          in.camera_mount = "Custom";
                          in.mount_register_mm = 130.0;
                      }),
                 {{"Raynox Required Mount Extension (mm)", "-5.00"}}},
        RowsCase{"empty_register_takes_the_mounts_value",
                 from(startup_inputs,
                      [](CalcInputs& in) {
                          in.camera_mount = "Sony E";
                          in.mount_register_mm.reset();
                      }),
                 {{"Raynox Required Mount Extension (mm)", "190.33"}}},
        RowsCase{"empty_register_on_custom_takes_46_5",
                 from(startup_inputs,
                      [](CalcInputs& in) {
                          in.camera_mount = "Custom";
                          in.mount_register_mm.reset();
                      }),
                 {{"Raynox Required Mount Extension (mm)", "161.83"}}},
        RowsCase{"overlap_above_95_percent_is_clamped",
                 from(startup_inputs, [](CalcInputs& in) { in.overlap_pct = "120"; }),
                 {{"Macro Step Size (mm)", "0.000602"}, {"Macro Step Size (\u03bcm)", "0.60"}}},
        RowsCase{"negative_overlap_is_zero",
                 from(startup_inputs, [](CalcInputs& in) { in.overlap_pct = "-10"; }),
                 {{"Macro Step Size (mm)", "0.012041"}, {"Macro Step Size (\u03bcm)", "12.04"}}},
        RowsCase{"empty_overlap_is_30_percent",
                 from(startup_inputs, [](CalcInputs& in) { in.overlap_pct.clear(); }),
                 {{"Macro Step Size (mm)", "0.008429"}}},
        RowsCase{"objective_zero_magnification",
                 from(startup_inputs, [](CalcInputs& in) { in.magnification = "0"; }),
                 {{"Field of View Width (mm)", "0.0000"},
                  {"Field of View Height (mm)", "0.0000"},
                  {"Object Pixel Size (\u03bcm)", DASH},
                  {"Depth of Field (mm)", DASH},
                  {"Macro Step Size (mm)", DASH},
                  {"Macro Step Size (\u03bcm)", DASH},
                  {"Recommended Steps", DASH}}},
        RowsCase{"camera_lens_negative_magnification",
                 from(camera_inputs, [](CalcInputs& in) { in.magnification = "-2"; }),
                 {{"Field of View Width (mm)", "0.0000"}, {"Depth of Field (mm)", DASH}}},
        RowsCase{"objective_ignores_fstop",
                 from(startup_inputs, [](CalcInputs& in) { in.fstop = -3.0; }),
                 {{"Depth of Field (mm)", "0.012041"}}},
        RowsCase{"empty_magnification_defaults_to_10",
                 from(startup_inputs, [](CalcInputs& in) { in.magnification.clear(); }),
                 {{"Physical Magnification", "10.4167"}}},
        RowsCase{"zero_resolution_and_echoed_inputs",
                 from(startup_inputs,
                      [](CalcInputs& in) {
                          in.res_w = 0.0;
                          in.working_distance_mm = 12.345;
                          in.object_scale_mm.reset();
                      }),
                 {{"Pixel Coverage Width (px)", DASH},
                  {"Working Distance (mm)", "12.35"},
                  {"Object Scale (mm)", DASH},
                  {"Recommended Steps", DASH}}},
        RowsCase{"huge_whole_numbers_keep_every_digit",
                 from(startup_inputs, [](CalcInputs& in) { in.res_w = 1e30; }),
                 {{"Pixel Coverage Width (px)", "1000000000000000019884624838656"}}},
        RowsCase{"infinite_magnification_shows_what_it_gives",
                 from(startup_inputs, [](CalcInputs& in) { in.magnification = "1e400"; }),
                 {{"Physical Magnification", "inf"}, {"Field of View Width (mm)", "0.0000"}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct FailureCase {
    const char* name;
    std::function<CalcInputs()> inputs;
    FailureKind kind;
    const char* quoted;  // text the message must contain
};

class ComputeFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ComputeFailure, ReportsTheFirstFailure) {
    const auto outcome = compute(GetParam().inputs());
    const auto* failure = std::get_if<CalcFailure>(&outcome);
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->kind, GetParam().kind);
    EXPECT_NE(failure->message.find(GetParam().quoted), std::string::npos) << failure->message;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ComputeFailure,
    ::testing::Values(
        FailureCase{"letters_in_sensor_width",
                    from(startup_inputs, [](CalcInputs& in) { in.sensor_w = "abc"; }),
                    FailureKind::NotANumber, "Sensor Width (mm): 'abc'"},
        FailureCase{"no_value_mark_in_a_strict_input",
                    from(startup_inputs, [](CalcInputs& in) { in.crop = "\u2014"; }),
                    FailureKind::NotANumber, "Crop Factor: '\u2014'"},
        FailureCase{"strict_reads_fail_in_table_order",
                    from(startup_inputs,
                         [](CalcInputs& in) {
                             in.coc_factor = "x";
                             in.sensor_h = "y";
                         }),
                    FailureKind::NotANumber, "'y'"},
        FailureCase{"tiny_camera_magnification_squares_to_zero",
                    from(camera_inputs, [](CalcInputs& in) { in.magnification = "1e-200"; }),
                    FailureKind::DepthOfFieldDivisor, "depth of field"},
        FailureCase{"tiny_objective_magnification_times_na_is_zero",
                    from(startup_inputs, [](CalcInputs& in) { in.magnification = "1e-323"; }),
                    FailureKind::DepthOfFieldDivisor, "depth of field"},
        FailureCase{"depth_of_field_fails_before_overlap_is_read",
                    from(camera_inputs,
                         [](CalcInputs& in) {
                             in.magnification = "1e-200";
                             in.overlap_pct = "x";
                         }),
                    FailureKind::DepthOfFieldDivisor, "depth of field"},
        FailureCase{"overlap_letters",
                    from(startup_inputs, [](CalcInputs& in) { in.overlap_pct = "30%"; }),
                    FailureKind::NotANumber, "Step Overlap (%): '30%'"},
        FailureCase{"overlap_fails_before_step_count",
                    from(startup_inputs,
                         [](CalcInputs& in) {
                             in.overlap_pct = "x";
                             in.object_scale_mm = 1e308;
                         }),
                    FailureKind::NotANumber, "'x'"},
        FailureCase{"object_scale_too_large_to_count",
                    from(startup_inputs, [](CalcInputs& in) { in.object_scale_mm = 1e308; }),
                    FailureKind::StepCount, "steps"},
        FailureCase{"step_count_fails_before_diagonal",
                    from(startup_inputs,
                         [](CalcInputs& in) {
                             in.object_scale_mm = 1e308;
                             in.sensor_w = "1e200";
                         }),
                    FailureKind::StepCount, "steps"},
        FailureCase{"sensor_side_whose_square_overflows",
                    from(startup_inputs, [](CalcInputs& in) { in.sensor_h = "-1e200"; }),
                    FailureKind::SensorDiagonal, "diagonal"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Compute, InfiniteSensorSideIsNoFailure) {
    CalcInputs in = startup_inputs();
    in.sensor_w = "1e400";
    const auto rows = rows_of(in);
    EXPECT_EQ(rows.at("Sensor Diagonal (mm)"), "inf");
    EXPECT_EQ(rows.at("Field of View Width (mm)"), "inf");
}

}  // namespace
}  // namespace ocravel
