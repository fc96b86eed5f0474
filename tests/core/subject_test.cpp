// From the subject to the rig: the target field width and the change that reaches it, the
// thin-lens distances, a camera lens's range, the close-up lens's spacing, the wavelength and
// the sampling verdict; how the new inputs read and are kept in profiles.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "calc/advice.h"
#include "calc/aperture_optics.h"
#include "calc/calculation.h"
#include "calc/stacking.h"
#include "chart/aperture_chart.h"
#include "chart/chart_model.h"
#include "fields/field_tables.h"
#include "form/form_model.h"
#include "optics/subject_optics.h"
#include "profile/profile_json.h"
#include "tests/support/fixtures.h"

namespace ocravel {
namespace {

using enum Field;

FormState typed(FormState form, std::initializer_list<std::pair<Field, const char*>> texts) {
    for (const auto& [field, text] : texts) {
        form = type_text(std::move(form), field, text);
    }
    return form;
}

FormState finite_form() {
    return pick(start_up(), LensType, index_of(ocravel::LensType::FiniteObjective));
}

CalcResults results_of(const FormState& form) {
    const auto outcome = run_calculation(read_calc_inputs(form));
    if (const auto* failure = std::get_if<CalcFailure>(&outcome)) {
        ADD_FAILURE() << "unexpected failure: " << failure->message;
        return {};
    }
    return std::get<CalcResults>(outcome);
}

std::string failure_of(const FormState& form) {
    const auto outcome = run_calculation(read_calc_inputs(form));
    const auto* failure = std::get_if<CalcFailure>(&outcome);
    return failure ? failure->message : "(no failure)";
}

// The advice line that starts with `head`, or "" when there is none.
std::string line_of(const StackingAdvice& a, std::string_view head) {
    for (const auto& line : a.lines) {
        if (line.starts_with(head)) {
            return line;
        }
    }
    return {};
}

// --- The field a target width needs ----------------------------------------------------------

// A stacking-software maker's table of frame width to magnification for full frame (36 mm),
// given to two significant figures.
TEST(TargetField, FullFrameTableWithinItsPublishedRounding) {
    struct Row {
        double width_mm;
        double published;
        double half_unit;  // half of the last digit given
    };
    constexpr Row table[] = {{500, 0.072, 0.0005}, {250, 0.14, 0.005}, {100, 0.36, 0.005},
                             {35, 1.0, 0.05},      {14, 2.6, 0.05},    {10, 3.6, 0.05},
                             {1, 36, 0.5}};
    for (const Row& row : table) {
        EXPECT_NEAR(magnification_for_field(36.0, row.width_mm), row.published, row.half_unit)
            << row.width_mm << " mm";
    }
    // The advice takes the sensor of the form: 36 mm wide, 10 mm of subject.
    const FormState full_frame =
        typed(fixtures::camera_form(), {{SensorW, "36"}, {TargetFieldWidth, "10"}});
    const auto a = advise(results_of(full_frame));
    ASSERT_TRUE(a.target);
    EXPECT_DOUBLE_EQ(a.target->needed_m, 3.6);
}

struct TargetCase {
    const char* name;
    FormState form;
    TargetChange change;
    double value;  // by hand
    bool reachable;
    const char* words;  // a part of the line
};

class TargetChangeTest : public ::testing::TestWithParam<TargetCase> {};

TEST_P(TargetChangeTest, NamesTheOneChangeOfTheRigThatReachesIt) {
    const auto& c = GetParam();
    const auto a = advise(results_of(c.form));
    ASSERT_TRUE(a.target);
    EXPECT_EQ(a.target->change, c.change);
    ASSERT_TRUE(a.target->value);
    EXPECT_NEAR(*a.target->value, c.value, 1e-3);
    EXPECT_EQ(a.target->reachable, c.reachable);
    const std::string line = line_of(a, "Target field width ");
    EXPECT_NE(line.find(c.words), std::string::npos) << line;
}

// APS-C 23.5 mm wide, 8 mm of subject: 2.9375x on the sensor; 2 mm: 11.75x; 4 mm: 5.875x.
// The camera lens is 60 mm at 1:1 (the camera presets). The finite objective is the DIN 10x,
// f = 195 x 10 / 121 = 16.1157 mm, on Nikon F (46.5 mm register).
INSTANTIATE_TEST_SUITE_P(
    Rigs, TargetChangeTest,
    ::testing::Values(
        // 60 x (2.9375 - 1)
        TargetCase{"camera_extension_in_all",
                   typed(fixtures::camera_form(), {{TargetFieldWidth, "8"}}),
                   TargetChange::Extension, 116.25, true,
                   "2.9375\u00d7 on the sensor (sensor width \u00f7 target); extension in all "
                   "116.25 mm (now 0.00 mm)"},
        // The lens gives 2.9375 / 2 behind a 2x teleconverter: 60 x (1.46875 - 1)
        TargetCase{"camera_behind_a_teleconverter",
                   typed(fixtures::camera_form(), {{TargetFieldWidth, "8"}, {Teleconverter, "2"}}),
                   TargetChange::Extension, 28.125, true,
                   "1.4688\u00d7 before the 2\u00d7 teleconverter; extension in all 28.12 mm"},
        // 23.5 / 30 = 0.7833 is less than the lens gives at 1:1: 60 x (0.7833 - 1) = -13
        TargetCase{"camera_needs_a_negative_extension",
                   typed(fixtures::camera_form(), {{TargetFieldWidth, "30"}}),
                   TargetChange::Extension, -13.0, false,
                   "extension cannot reach it: it would be -13.00 mm"},
        // 1000 x (2.9375 - 1) / (60 x 2): in contact
        TargetCase{"camera_close_up_lens_in_contact",
                   typed(fixtures::camera_form(), {{TargetFieldWidth, "8"}, {CloseUp, "4.8"}}),
                   TargetChange::CloseUp, 16.145833, true,
                   "close-up lens +16.1 dpt instead of +4.8 dpt"},
        // 1000 x 1.9375 / (120 - 1 x 10): 10 mm in front of the lens
        TargetCase{"camera_close_up_lens_spaced",
                   typed(fixtures::camera_form(),
                         {{TargetFieldWidth, "8"}, {CloseUp, "4.8"}, {CloseUpSpacing, "10"}}),
                   TargetChange::CloseUp, 17.613636, true, "close-up lens +17.6 dpt"},
        // 1000 x (0.7833 - 1) / 120 = -1.8 dpt: the lens alone gives more
        TargetCase{"camera_close_up_lens_would_be_negative",
                   typed(fixtures::camera_form(), {{TargetFieldWidth, "30"}, {CloseUp, "4.8"}}),
                   TargetChange::CloseUp, -1.805556, false,
                   "a close-up lens cannot reach it: it would be -1.8 dpt"},
        // 11.75 x 200 / 10 = 235 mm: the DCR-150 (208.33 mm) is nearer than the DCR-250
        TargetCase{"infinity_objective_tube_lens",
                   typed(fixtures::startup_form(), {{TargetFieldWidth, "2"}}),
                   TargetChange::TubeLens, 235.0, true,
                   "tube lens 235.00 mm (now 208.33 mm); nearest close-up lens as tube lens: "
                   "DCR-150 (208.33 mm, 10.4167\u00d7)"},
        // 5.875 x 180 / 10 = 105.75 mm for a 180 mm design: the DCR-250 (125 mm)
        TargetCase{"infinity_objective_names_the_dcr_250",
                   typed(fixtures::startup_form(), {{TargetFieldWidth, "4"}, {DesignTube, "180"}}),
                   TargetChange::TubeLens, 105.75, true, "DCR-250 (125.00 mm, 6.9444\u00d7)"},
        // 150 + (11.75 - 10) x 16.1157 - 46.5
        TargetCase{"finite_objective_bellows", typed(finite_form(), {{TargetFieldWidth, "2"}}),
                   TargetChange::Bellows, 131.702479, true,
                   "Bellows/Ext to Objective (mm) 131.70 (now 103.50)"},
        // 1x needs the sensor at 150 - 9 x 16.1157 = 4.96 mm: inside the camera
        TargetCase{"finite_objective_cannot_shorten_enough",
                   typed(finite_form(), {{TargetFieldWidth, "23.5"}}), TargetChange::Bellows,
                   -41.541322, false, "the bellows cannot reach it: it would be -41.54 mm"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TargetField, SaysWhatTheChangeNeedsAndNothingWithoutATarget) {
    const auto no_focal =
        advise(results_of(typed(fixtures::camera_form(), {{TargetFieldWidth, "8"}, {Focal, ""}})));
    EXPECT_NE(line_of(no_focal, "Target field width ").find("needs a Focal Length (mm) above 0"),
              std::string::npos);
    EXPECT_FALSE(no_focal.target->value);
    const auto none = advise(results_of(fixtures::camera_form()));
    EXPECT_FALSE(none.target);
    EXPECT_EQ(line_of(none, "Target"), "");
    // It changes no result row.
    EXPECT_EQ(result_rows(results_of(typed(fixtures::startup_form(), {{TargetFieldWidth, "2"}}))),
              result_rows(results_of(fixtures::startup_form())));
}

// --- Distances, the close-up lens's spacing and the lens's range -------------------------------

// A 50 mm lens on tubes, from infinity to its own closest focus (0.15x); a maker's tube sheet
// gives 207-221 mm for 25 mm of tubes and 249-324 mm for 12 mm, sensor to subject.
TEST(Distances, TubeSheetWithinThreePercent) {
    struct Case {
        double tubes_mm;
        double own_m;
        double thin_lens_mm;  // by hand: f (1 + m) + f (1 + m) / m
        double sheet_mm;
    };
    constexpr Case cases[] = {{25, 0.0, 225.0, 221.0},
                              {25, 0.15, 209.42, 207.0},
                              {12, 0.0, 320.33, 324.0},
                              {12, 0.15, 247.71, 249.0}};
    for (const Case& c : cases) {
        const auto d = subject_distances(50.0, c.own_m + c.tubes_mm / 50.0, 0.0, 0.0);
        ASSERT_TRUE(d);
        EXPECT_NEAR(d->sensor_to_subject_mm, c.thin_lens_mm, 0.01) << c.tubes_mm << " " << c.own_m;
        EXPECT_NEAR(d->sensor_to_subject_mm, c.sheet_mm, 0.03 * c.sheet_mm);
    }
}

TEST(Distances, AdviceGivesTheSubjectAndTheRange) {
    const FormState tubes = typed(
        fixtures::camera_form(),
        {{Focal, "50"}, {Magnification, "0"}, {Extension, "25"}, {LensMaxMagnification, "0.15"}});
    const auto a = advise(results_of(tubes));
    EXPECT_EQ(line_of(a, "Distances"),
              "Distances (thin lens): subject 150.0 mm in front of the lens, sensor to subject "
              "225.0 mm");
    EXPECT_EQ(line_of(a, "Range"),
              "Range: 0.50\u00d7 (lens at infinity) to 0.65\u00d7 (closest focus); sensor to "
              "subject 225 to 209 mm");
    // A teleconverter multiplies the range and moves no subject.
    const auto tc = advise(results_of(typed(tubes, {{Teleconverter, "2"}})));
    ASSERT_TRUE(tc.range);
    EXPECT_DOUBLE_EQ(tc.range->infinity_m, 1.0);
    EXPECT_DOUBLE_EQ(tc.range->closest_m, 1.3);
    EXPECT_DOUBLE_EQ(tc.range->at_closest->sensor_to_subject_mm,
                     a.range->at_closest->sensor_to_subject_mm);
    // A bare lens at infinity has its subject there.
    const auto bare = advise(results_of(
        typed(fixtures::camera_form(), {{Magnification, "0"}, {LensMaxMagnification, "1"}})));
    EXPECT_EQ(line_of(bare, "Distances"), "Distances (thin lens): the lens is focused at infinity");
    EXPECT_NE(line_of(bare, "Range").find("sensor to subject infinity to 240 mm"),
              std::string::npos)
        << line_of(bare, "Range");
    // Only a camera lens has them.
    EXPECT_EQ(line_of(advise(results_of(fixtures::startup_form())), "Distances"), "");
}

// A lens focused at 1.5 m with a +3 dpt close-up lens takes the subject at 1 / (3 + 1/1.5) m.
TEST(Distances, CloseUpLensBringsTheSubjectIn) {
    for (const double focal : {50.0, 100.0}) {
        const double own_m = focal / (1500.0 - focal);  // focused at 1.5 m
        const auto d = subject_distances(focal, own_m, 3.0, 0.0);
        ASSERT_TRUE(d);
        EXPECT_NEAR(d->subject_mm, 272.73, 0.01) << focal;
    }
    // The same through the form: a 50 mm lens at 1:29 is focused 1.5 m away.
    const auto a = advise(results_of(
        typed(fixtures::camera_form(), {{Focal, "50"}, {Magnification, "1:29"}, {CloseUp, "3"}})));
    ASSERT_TRUE(a.distances);
    EXPECT_NEAR(a.distances->subject_mm, 272.73, 0.01);
}

// As two thin lenses: 1:1 with +10 dpt on a 100 mm lens gives 3.0 in contact, 2.9 at 10 mm,
// 2.8 at 20 mm; at infinity focus f D / 1000 whatever the spacing.
TEST(CloseUpSpacing, TwoThinLensesCostMagnificationExceptAtInfinity) {
    constexpr std::pair<double, double> spaced[] = {{0.0, 3.0}, {10.0, 2.9}, {20.0, 2.8}};
    for (const auto& [spacing, m] : spaced) {
        EXPECT_NEAR(spaced_closeup_magnification(1.0, 100.0, 10.0, spacing), m, 1e-12) << spacing;
        EXPECT_DOUBLE_EQ(spaced_closeup_magnification(0.0, 100.0, 10.0, spacing), 1.0);
        // The distances image the subject at the plane the lens focuses on: the magnification
        // they imply is the formula's.
        const auto d = subject_distances(100.0, 1.0, 10.0, spacing);
        ASSERT_TRUE(d);
        const double lens_plane_mm = 200.0;  // u0 = f (1 + m) / m
        EXPECT_NEAR((lens_plane_mm - spacing) / d->from_closeup_mm, m, 1e-12);
        EXPECT_NEAR(d->subject_mm, d->from_closeup_mm + spacing, 1e-12);
    }
    // In contact the rows are as they were; spaced, the physical magnification follows.
    const FormState contact =
        typed(fixtures::camera_form(), {{Focal, "100"}, {CloseUp, "10"}, {CloseUpSpacing, "0"}});
    EXPECT_EQ(result_rows(results_of(contact)),
              result_rows(results_of(typed(contact, {{CloseUpSpacing, ""}}))));
    EXPECT_NEAR(results_of(typed(contact, {{CloseUpSpacing, "20"}})).m_phys, 2.8, 1e-12);
    EXPECT_NE(line_of(advise(results_of(typed(contact, {{CloseUpSpacing, "20"}}))), "Distances")
                  .find("mm in front of the close-up lens"),
              std::string::npos);
}

// --- The working distance of an objective --------------------------------------------------

TEST(WorkingDistance, ObjectivesSayItAndAFiniteOneHowTheBellowsMovesTheSubject) {
    const auto infinity =
        advise(results_of(typed(fixtures::startup_form(), {{WorkingDistance, "33.5"}})));
    EXPECT_EQ(line_of(infinity, "Working distance"),
              "Working distance: 33.50 mm from the objective's front to the subject");
    EXPECT_EQ(line_of(advise(results_of(fixtures::startup_form())), "Working distance"), "");

    EXPECT_EQ(line_of(advise(results_of(finite_form())), "Working distance"),
              "Working distance (thin lens): at this bellows the subject sits at its parfocal "
              "distance");
    // One focal length more bellows: 11x, the subject f (1/11 - 1/10) = -0.1465 mm nearer.
    const FormState longer =
        typed(finite_form(), {{Extension, "119.615702"}, {WorkingDistance, "10"}});
    const auto a = advise(results_of(longer));
    ASSERT_TRUE(a.subject_shift_mm);
    EXPECT_NEAR(*a.subject_shift_mm, 195.0 * 10.0 / 121.0 * (1.0 / 11.0 - 0.1), 1e-6);
    EXPECT_EQ(line_of(a, "Working distance"),
              "Working distance (thin lens): at this bellows the subject sits 0.15 mm nearer the "
              "objective than at its parfocal distance: 9.85 mm from its front (10.00 mm at the "
              "design image distance)");
}

// --- The wavelength ------------------------------------------------------------------------

// 2.44 lambda N: at f/8 and 550 nm the Airy disc is 10.7 um; lambda / NA^2 at NA 0.25 is
// 8.8 um at 550 nm.
TEST(Wavelength, AiryDiscAndWaveDepthFollowTheLight) {
    EXPECT_NEAR(airy_disc_um(8.0, LIGHT_WAVELENGTH_MM), 10.7, 0.05);
    EXPECT_NEAR(wave_depth_mm(0.25, 1.0, LIGHT_WAVELENGTH_MM), 0.0088, 1e-12);
    const CalcResults green = results_of(fixtures::startup_form());
    const double n_eff = green.m_phys / (2.0 * 0.25);
    for (const auto& [text, nm] : {std::pair{"365", 365.0}, {"", 550.0}, {"850", 850.0}}) {
        const FormState form = typed(fixtures::startup_form(), {{Wavelength, text}});
        const CalcResults r = results_of(form);
        const auto a = advise(r);
        ASSERT_TRUE(a.airy_um && a.wave_mm && a.resolution_um) << text;
        EXPECT_NEAR(*a.airy_um, 2.44 * nm * 1e-3 * n_eff, 1e-9) << text;
        EXPECT_NEAR(*a.wave_mm, nm * 1e-6 / 0.0625, 1e-12) << text;
        EXPECT_NEAR(*a.resolution_um, 0.61 * nm * 1e-3 / 0.25, 1e-9) << text;
        // The row's depth of field takes the same wave part.
        EXPECT_NEAR(*r.dof_mm - *green.dof_mm, (nm - 550.0) * 1e-6 / 0.0625, 1e-12) << text;
        // A typed wavelength is named beside the figures it made.
        const bool named =
            line_of(a, "Airy disc").find(std::string(" (") + text + " nm)") != std::string::npos;
        EXPECT_EQ(named, *text != '\0') << line_of(a, "Airy disc");
        EXPECT_EQ(chart_model(r).light, *text ? std::string(text) + " nm" : "");
    }
    // The balanced aperture, where the two parts are equal, moves with it.
    const FormState camera = fixtures::camera_form();
    const auto balanced_green = balanced_aperture(results_of(camera));
    const auto balanced_ir = balanced_aperture(results_of(typed(camera, {{Wavelength, "850"}})));
    ASSERT_TRUE(balanced_green && balanced_ir);
    EXPECT_NEAR(*balanced_ir / *balanced_green, 550.0 / 850.0, 1e-12);
    // A camera lens's "Wave + Geometric" depth uses it too.
    const FormState wave = pick(camera, DofModel, index_of(DofModel::WaveAndGeometric));
    EXPECT_GT(*results_of(typed(wave, {{Wavelength, "850"}})).dof_mm, *results_of(wave).dof_mm);
}

// --- Sampling -----------------------------------------------------------------------------

TEST(Sampling, ThresholdsOnBothSidesForEachSensor) {
    struct Case {
        double pixels;
        bool bayer;
        Sampling expected;
    };
    constexpr Case cases[] = {
        {1.99, false, Sampling::Under}, {2.0, false, Sampling::Well},  {4.0, false, Sampling::Well},
        {4.01, false, Sampling::Over},  {3.99, true, Sampling::Under}, {4.0, true, Sampling::Well},
        {8.0, true, Sampling::Well},    {8.01, true, Sampling::Over},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sampling_of(c.pixels, c.bayer), c.expected) << c.pixels << " " << c.bayer;
    }
}

TEST(Sampling, ResolutionLineGivesTheVerdictForTheSensorColour) {
    // The start-up rig resolves 1.342 um over 0.4051 um object pixels: 3.3 pixels.
    const auto bayer = advise(results_of(fixtures::startup_form()));
    ASSERT_TRUE(bayer.resolution_px);
    EXPECT_NEAR(*bayer.resolution_px, 3.31, 0.01);
    EXPECT_EQ(line_of(bayer, "Resolution"),
              "Resolution on the object: 1.342 \u03bcm, spanning 3.3 object pixels; under-sampled: "
              "the pixels limit the detail; more magnification or finer pixels resolve more "
              "(Bayer: 4 to 8 pixels)");
    const FormState mono =
        pick(fixtures::startup_form(), SensorColour, index_of(ocravel::SensorColour::Monochrome));
    EXPECT_EQ(line_of(advise(results_of(mono)), "Resolution"),
              "Resolution on the object: 1.342 \u03bcm, spanning 3.3 object pixels; well sampled "
              "(Monochrome: 2 to 4 pixels)");
    // Finer pixels than a monochrome sensor needs: 1 um pixels give 13.8 object pixels.
    EXPECT_NE(line_of(advise(results_of(typed(mono, {{Pixel, "1"}}))), "Resolution")
                  .find("over-sampled: less magnification would frame more at no loss of detail"),
              std::string::npos);
}

// --- Reading and keeping the new inputs -----------------------------------------------------

TEST(SubjectInputs, ReadStrictlyWhenGiven) {
    struct Case {
        FormState form;
        Field field;
        const char* text;
        const char* failure;  // nullptr: calculates
    };
    const std::vector<Case> cases{
        {fixtures::startup_form(), TargetFieldWidth, "0",
         "Target Field Width (mm): '0' is not a positive number"},
        {fixtures::camera_form(), TargetFieldWidth, "wide",
         "Target Field Width (mm): 'wide' is not a positive number"},
        {fixtures::camera_form(), LensMaxMagnification, "-1",
         "Lens Max Magnification: '-1' is not a positive number"},
        {fixtures::camera_form(), CloseUpSpacing, "-5",
         "Close-up Lens Spacing (mm): '-5' is not a number of 0 or more"},
        {fixtures::camera_form(), CloseUpSpacing, "0", nullptr},
        {fixtures::startup_form(), Wavelength, "249.9",
         "Wavelength (nm): '249.9' is not a number from 250 to 1100"},
        {fixtures::camera_form(), Wavelength, "1100.1",
         "Wavelength (nm): '1100.1' is not a number from 250 to 1100"},
        {fixtures::startup_form(), Wavelength, "250", nullptr},
        {fixtures::camera_form(), Wavelength, "1100", nullptr},
        // A camera lens's inputs are not read for an objective.
        {fixtures::startup_form(), LensMaxMagnification, "-1", nullptr},
        {fixtures::startup_form(), CloseUpSpacing, "x", nullptr},
    };
    for (const Case& c : cases) {
        const FormState form = type_text(c.form, c.field, c.text);
        EXPECT_EQ(failure_of(form), c.failure ? c.failure : "(no failure)")
            << field_of(c.field).label << " " << c.text;
    }
}

TEST(SubjectInputs, StoredOnlyWhenChangedAndResetWhenAbsent) {
    // The start-up and camera documents are unchanged: none of them is written at its initial
    // value.
    EXPECT_EQ(profile_members(start_up()).size(), 22u);
    constexpr Field added[] = {TargetFieldWidth, CloseUpSpacing, LensMaxMagnification, Wavelength,
                               SensorColour};
    for (const auto& member : profile_members(fixtures::camera_form())) {
        for (const Field field : added) {
            EXPECT_NE(member.label, field_of(field).label);
        }
    }

    FormState form = typed(fixtures::camera_form(), {{TargetFieldWidth, "8"},
                                                     {CloseUpSpacing, "10"},
                                                     {LensMaxMagnification, "0.15"},
                                                     {Wavelength, "850"}});
    form = pick(std::move(form), SensorColour, index_of(ocravel::SensorColour::Monochrome));
    const std::string document = encode_profile(profile_members(form), LineEnding::Lf);
    EXPECT_NE(document.find("    \"Target Field Width (mm)\": \"8\",\n"
                            "    \"Close-up Lens Spacing (mm)\": \"10\",\n"
                            "    \"Lens Max Magnification\": \"0.15\",\n"
                            "    \"Wavelength (nm)\": \"850\",\n"
                            "    \"Sensor Colour\": 1\n}"),
              std::string::npos)
        << document;
    const auto decoded = decode_profile(document);
    ASSERT_TRUE(std::holds_alternative<std::vector<ProfileMember>>(decoded));
    const FormState loaded =
        apply_profile(fixtures::startup_form(), std::get<std::vector<ProfileMember>>(decoded));
    EXPECT_EQ(loaded.values, form.values);
    EXPECT_EQ(encode_profile(profile_members(loaded), LineEnding::Lf), document);

    // A profile from before them sets each back.
    const FormState old = apply_profile(form, profile_members(fixtures::camera_form()));
    for (const Field field : {TargetFieldWidth, CloseUpSpacing, LensMaxMagnification, Wavelength}) {
        EXPECT_EQ(input_text(old, field), "") << field_of(field).label;
    }
    EXPECT_EQ(old[SensorColour].index, index_of(ocravel::SensorColour::Bayer));
}

// Every new line fits in the height the window reserves for the advice.
TEST(SubjectAdvice, FullestLinesAreAtLeastAsLongAsAnyGiven) {
    const auto fullest = fullest_advice_lines();
    const auto longest_with = [&](std::string_view head) {
        std::size_t longest = 0;
        for (const auto& line : fullest) {
            if (line.starts_with(head)) {
                longest = std::max(longest, line.size());
            }
        }
        return longest;
    };
    const std::vector<FormState> forms{
        typed(fixtures::camera_form(), {{TargetFieldWidth, "8"},
                                        {Teleconverter, "1.4"},
                                        {CloseUp, "4.8"},
                                        {CloseUpSpacing, "12.5"},
                                        {LensMaxMagnification, "0.15"},
                                        {Wavelength, "365"}}),
        typed(fixtures::startup_form(), {{TargetFieldWidth, "0.8"}, {WorkingDistance, "33.5"}}),
        typed(finite_form(), {{TargetFieldWidth, "3"}, {Extension, "120"}, {WorkingDistance, "9"}}),
    };
    // The lines these inputs add or lengthen.
    constexpr std::string_view heads[] = {
        "Target field width ", "Distances",       "Range",     "Working distance",
        "Airy disc",           "Depth of field:", "Resolution"};
    for (const FormState& form : forms) {
        for (const auto& line : advise(results_of(form)).lines) {
            for (const auto head : heads) {
                if (line.starts_with(head)) {
                    EXPECT_LE(line.size(), longest_with(head)) << line;
                }
            }
        }
    }
}

}  // namespace
}  // namespace ocravel
