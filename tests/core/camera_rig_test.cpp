// Camera-lens rigs beyond a lens on extension: close-up lenses, teleconverters, pupil
// magnification, a reversed lens, and the depth-of-field model. Computed from the form's
// texts, through the read rules, as a person would type them.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <variant>

#include "calc/advice.h"
#include "calc/aperture_optics.h"
#include "calc/calculation.h"
#include "calc/stacking.h"
#include "chart/aperture_chart.h"
#include "chart/chart_drawing.h"
#include "fields/field_text.h"
#include "profile/profile_json.h"
#include "tests/support/fixtures.h"

namespace ocravel {
namespace {

using enum Field;

// Types each text into the camera fixture in the order given, through type_text, so every value
// passes the same read rules as a person's typing.
FormState camera_with(std::initializer_list<std::pair<Field, std::string>> texts) {
    FormState form = fixtures::camera_form();
    for (const auto& [field, text] : texts) {
        form = type_text(std::move(form), field, text);
    }
    return form;
}

// Selects entry `index` of a choice field by writing an empty text and the index straight into the
// form, without going through type_text.
FormState choosing(FormState form, Field field, int index) {
    form[field] = {{}, index};
    return form;
}

// Reads the form, then calculates. A failure is recorded as a non-fatal test failure and empty
// results are returned, so the calling test keeps running and reports its own mismatches as well.
CalcResults results_of(const FormState& form) {
    const CalcOutcome outcome = run_calculation(read_calc_inputs(form));
    if (const auto* failure = std::get_if<CalcFailure>(&outcome)) {
        ADD_FAILURE() << "unexpected failure: " << failure->message;
        return {};
    }
    return std::get<CalcResults>(outcome);
}

// Returns the text of the first result row whose name equals the label, or "(no row)" when none
// does, so a missing row shows up in the mismatch message instead of matching an empty
// expectation.
std::string row(const CalcResults& r, std::string_view label) {
    for (const auto& [name, text] : result_rows(r)) {
        if (name == label) {
            return text;
        }
    }
    return "(no row)";
}

// One rig per case: the expected texts of the magnification and depth rows, one advice line that
// must appear somewhere in the advice, and the light loss compared within 1e-12.
struct RigCase {
    const char* name;
    // A function rather than a form, so each case builds its form when the test runs, not while
    // the suite is registered.
    std::function<FormState()> form;
    const char* physical;  // "Physical Magnification"
    const char* aperture;  // the effective aperture line
    const char* dof;       // "Depth of Field (mm)"
    double stops;          // the light lost between lens and sensor
};

class CameraRig : public ::testing::TestWithParam<RigCase> {};

TEST_P(CameraRig, MagnificationApertureDepthAndLightLoss) {
    const RigCase& c = GetParam();
    const CalcResults r = results_of(c.form());
    EXPECT_EQ(row(r, result::PHYSICAL_MAG), c.physical);
    EXPECT_EQ(row(r, result::DOF), c.dof);
    // The aperture line is searched among all advice lines, not at a fixed position, so this check
    // does not depend on the order of the lines.
    const StackingAdvice a = advise(r);
    EXPECT_NE(std::find(a.lines.begin(), a.lines.end(), std::string(c.aperture)), a.lines.end())
        << c.aperture;
    // ASSERT rather than EXPECT, so the test stops before dereferencing a missing light loss.
    ASSERT_TRUE(a.light_loss_stops.has_value());
    EXPECT_NEAR(*a.light_loss_stops, c.stops, 1e-12);
}

// c = 2 x 4.22 um = 0.00844 mm throughout; the geometric depth is 2 c N_eff / M^2.
INSTANTIATE_TEST_SUITE_P(
    Rigs, CameraRig,
    ::testing::Values(
        // With every new input at its initial value the rows are those of a plain lens.
        RigCase{"presets_unchanged", [] { return fixtures::camera_form(); }, "1.0000",
                "Effective aperture: f/8.0", "0.135040", 2.0},
        RigCase{"extension_60_on_60_unchanged",
                [] {
                    // At M = 2 and the preset f/4: N_eff = 4 x (1 + 2) = 12, depth 2 x 0.00844 x
                    // 12 / 4 = 0.05064 mm, and the loss is 2 log2(12 / 4) stops.
                    return camera_with({{Extension, "60"}});
                },
                "2.0000", "Effective aperture: f/12.0", "0.050640", 2.0 * std::log2(3.0)},
        // A close-up lens on a lens at infinity: M = f D / 1000, and no light is lost.
        RigCase{"plus_8_on_100_at_infinity",
                [] {
                    // Depth at M = 0.8 and f/8 is 2 x 0.00844 x 8 / 0.64 = 0.211 mm. The aperture
                    // stays f/8 because the lens itself is at infinity, so the loss is 0.
                    return camera_with(
                        {{Focal, "100"}, {Magnification, "0"}, {CloseUp, "8"}, {RailFStop, "8"}});
                },
                "0.8000", "Effective aperture: f/8.0", "0.211000", 0.0},
        // On extension: (1 + 2)(1 + 60 x 10 / 1000) - 1 = 3.8, the aperture only by 1 + 2.
        RigCase{"plus_10_on_a_lens_at_2x",
                [] {
                    // The depth divides by the whole 3.8 squared, while the aperture uses only the
                    // lens's own 2: 2 x 0.00844 x 12 / 14.44 = 0.014028 mm.
                    return camera_with({{Extension, "60"}, {CloseUp, "10"}});
                },
                "3.8000", "Effective aperture: f/12.0", "0.014028", 2.0 * std::log2(3.0)},
        // A 2x teleconverter doubles the magnification and the aperture: 2 x 4 x 2.
        RigCase{"teleconverter_2x_on_presets",
                [] {
                    // N_eff = 16, so depth is 2 x 0.00844 x 16 / 4 = 0.06752 mm and the loss is 2
                    // log2(16 / 4) = 4 stops.
                    return camera_with({{Teleconverter, "2"}});
                },
                "2.0000", "Effective aperture: f/16.0", "0.067520", 4.0},
        RigCase{"focal_reducer_0_71",
                [] {
                    // Below 1 the factor shrinks both: M = 0.71 and N_eff = 0.71 x 4 x 2 = 5.68,
                    // shown as f/5.7. Depth is 2 x 0.00844 x 5.68 / 0.5041 = 0.190197 mm.
                    return camera_with({{Teleconverter, "0.71"}});
                },
                "0.7100", "Effective aperture: f/5.7", "0.190197", 2.0 * std::log2(0.71 * 2.0)},
        // Facing forward N (1 + M / P): 8 x (1 + 2 / 0.5) = 40.
        RigCase{"pupil_half_forward_at_2x_f8",
                [] {
                    // Depth is 2 x 0.00844 x 40 / 4 = 0.1688 mm, and the loss 2 log2(40 / 8) is
                    // taken against the f/8 set on the lens.
                    return camera_with(
                        {{Magnification, "2"}, {RailFStop, "8"}, {PupilMagnification, "0.5"}});
                },
                "2.0000", "Effective aperture: f/40.0", "0.168800", 2.0 * std::log2(5.0)},
        // Reversed N (1 / P + M): 8 x (2 + 2) = 32.
        RigCase{"pupil_half_reversed_at_2x_f8",
                [] {
                    // Depth is 2 x 0.00844 x 32 / 4 = 0.13504 mm and the loss is 2 log2(32 / 8) =
                    // 4 stops, one factor of 40 / 32 less than the same lens facing forward.
                    return choosing(
                        camera_with(
                            {{Magnification, "2"}, {RailFStop, "8"}, {PupilMagnification, "0.5"}}),
                        LensOrientation, index_of(LensOrientation::Reversed));
                },
                "2.0000", "Effective aperture: f/32.0", "0.135040", 4.0},
        // A symmetric lens reversed: 1 / 1 + M, as facing forward.
        RigCase{"symmetric_reversed_as_forward",
                [] {
                    // The preset pupil factor leaves reversal with no effect, so every expected
                    // value equals the presets case.
                    return choosing(fixtures::camera_form(), LensOrientation,
                                    index_of(LensOrientation::Reversed));
                },
                "1.0000", "Effective aperture: f/8.0", "0.135040", 2.0}),
    [](const auto& info) { return std::string(info.param.name); });

// The close-up lens costs no light: the line says so, not a loss from its magnification.
TEST(CameraRigFormulas, ACloseUpLensAtInfinityLosesNoLight) {
    // The same rig as plus_8_on_100_at_infinity. The exact wording matters here: a sign and one
    // decimal on the loss, and the lens f-number printed without a decimal beside the sensor's.
    const StackingAdvice a = advise(results_of(
        camera_with({{Focal, "100"}, {Magnification, "0"}, {CloseUp, "8"}, {RailFStop, "8"}})));
    EXPECT_NE(std::find(a.lines.begin(), a.lines.end(),
                        "Light loss +0.0 stops (f/8 at the lens, f/8.0 at the sensor)"),
              a.lines.end());
}

// Exact equality, not NEAR: over 5 magnifications and 4 f-numbers, the rig functions with 1.0 and
// false must give the plain-lens values bit for bit. Any change to the order of their
// floating-point steps therefore fails here.
TEST(CameraRigFormulas, EqualThePlainLensFormulasToTheBit) {
    for (const double m : {0.1, 1.0, 2.0, 3.7, 10.0}) {
        for (const double n : {2.8, 4.0, 11.0, 22.0}) {
            const double b = bellows_factor(m, 1.0, false);
            EXPECT_EQ(camera_rig_aperture(n, 1.0, b), camera_effective_aperture(n, m));
            EXPECT_EQ(camera_rig_geometric_depth_mm(n, 1.0, b, 0.00844, m),
                      camera_geometric_depth_mm(n, 0.00844, m));
        }
        // A close-up lens of 0 dioptres on a 100 mm lens must return the magnification unchanged,
        // exactly.
        EXPECT_EQ(closeup_magnification(m, 100.0, 0.0), m);
    }
}

// At 2:1 and f/22: N_eff 66, object-side NA 1/66, wave 0.00055 x 66^2 = 2.3958 mm (the
// published wave-optics tables give 2.4 mm), geometric 2 x 0.00844 x 66 / 4 = 0.27852 mm.
TEST(DepthOfFieldModel, WaveAndGeometricIsTheAdvicesTwoParts) {
    // The same rig is calculated twice; only the depth model choice differs.
    const FormState geometric = camera_with({{Magnification, "2"}, {RailFStop, "22"}});
    const FormState both = choosing(geometric, DofModel, index_of(DofModel::WaveAndGeometric));
    const CalcResults g = results_of(geometric);
    const CalcResults w = results_of(both);
    // The advice is built from the geometric-only results, yet it still carries both parts.
    const StackingAdvice a = advise(g);
    ASSERT_TRUE(a.wave_mm && a.geometric_mm);
    EXPECT_NEAR(*a.wave_mm, 2.3958, 1e-12);
    EXPECT_NEAR(*a.geometric_mm, 0.27852, 1e-12);
    EXPECT_EQ(row(g, result::DOF), "0.278520");
    // Exact equality: under the combined model, the depth is the plain sum of the two parts the
    // advice reports.
    EXPECT_EQ(*w.dof_mm, *a.wave_mm + *a.geometric_mm);
    EXPECT_EQ(row(w, result::DOF), "2.674320");
    // The step rows and the count follow the model: 30 % overlap, 3 mm of subject.
    EXPECT_EQ(row(w, result::STEP_MM), format_fixed(2.67432 * 0.7, 6));
    // 3 mm / (2.67432 x 0.7 = 1.872024 mm) = 1.60, counted as 2 steps. Under geometric depth, 3 /
    // (0.27852 x 0.7 = 0.194964) = 15.39 gives 16.
    EXPECT_EQ(row(w, result::STEPS), "2");
    EXPECT_EQ(row(g, result::STEPS), "16");

    // Under "Geometric" the count says what the other model would ask for; under the other
    // it does not, and the parts line adds the two.
    const auto has = [](const StackingAdvice& advice, const std::string& line) {
        return std::find(advice.lines.begin(), advice.lines.end(), line) != advice.lines.end();
    };
    // 16 steps plus one gives 17 exposures, and the combined model's 2 steps plus one gives the 3
    // quoted.
    EXPECT_TRUE(has(a,
                    "Exposures: 17 (the steps plus one, both ends included); 3 with "
                    "\u201cWave + Geometric\u201d"));
    const StackingAdvice aw = advise(w);
    EXPECT_TRUE(has(aw, "Depth of field: wave 2.395800 mm + geometric 0.278520 mm"));
    EXPECT_TRUE(has(aw, "Exposures: 3 (the steps plus one, both ends included)"));
}

// Published worked examples of macro depth of field (quarter-wave criterion at 550 nm, a
// lens of pupil factor 1 focused by extension): 1:1 at f/16, effective f/32, has 2.253 mm of
// wave-optics depth; 5x at f/4 with a 0.018 mm circle of confusion has 0.0507 mm of wave
// depth and 0.0346 mm of geometric depth.
TEST(DepthOfFieldModel, AgreesWithPublishedWorkedExamples) {
    // One published example. A geometric depth of 0 skips that comparison.
    struct Example {
        const char* name;
        const char* magnification;
        const char* fstop;
        double wave_mm;
        double geometric_mm;  // 0: not published
    };
    // 1:1 at f/16 gives N_eff 32 and NA 1/64, so wave = 0.00055 x 64^2 = 2.2528 mm. 5x at f/4
    // gives N_eff 24, wave 0.00055 x 9.6^2 = 0.050688 mm and geometric 2 x 0.018 x 24 / 25 =
    // 0.03456 mm.
    const Example examples[] = {{"one_to_one_f16", "1", "16", 2.253, 0.0},
                                {"five_x_f4", "5", "4", 0.0507, 0.0346}};
    for (const Example& e : examples) {
        SCOPED_TRACE(e.name);
        // A circle of confusion of 4 x 4.5 um = 0.018 mm.
        const FormState form = choosing(camera_with({{Magnification, e.magnification},
                                                     {RailFStop, e.fstop},
                                                     {Pixel, "4.5"},
                                                     {Coc, "4"}}),
                                        DofModel, index_of(DofModel::WaveAndGeometric));
        const CalcResults r = results_of(form);
        ASSERT_TRUE(r.wave_part_mm && r.geometric_part_mm && r.dof_mm);
        // The wave part must agree within 0.05 % of the published value; the geometric part within
        // 0.0005 mm absolute.
        EXPECT_NEAR(*r.wave_part_mm, e.wave_mm, 0.0005 * e.wave_mm);
        if (e.geometric_mm > 0.0) {
            EXPECT_NEAR(*r.geometric_part_mm, e.geometric_mm, 0.0005);
        }
        EXPECT_EQ(*r.dof_mm, *r.wave_part_mm + *r.geometric_part_mm);
    }
}

TEST(DepthOfFieldModel, TheChartMapsTheLensFNumberThroughTheRig) {
    // M = 2 and f/8, reversed with pupil 0.5, behind a 1.4x converter: N_eff = 1.4 x 8 x (1 / 0.5
    // + 2) = 44.8.
    const FormState reversed = choosing(camera_with({{Magnification, "2"},
                                                     {RailFStop, "8"},
                                                     {PupilMagnification, "0.5"},
                                                     {Teleconverter, "1.4"}}),
                                        LensOrientation, index_of(LensOrientation::Reversed));
    const CalcResults r = results_of(reversed);
    const StackingAdvice a = advise(r);
    // blur_terms takes the f-number set on the lens; 8.0 is the user's setting, so it must
    // reproduce the advice exactly.
    const auto at_setting = blur_terms(r, 8.0);
    ASSERT_TRUE(at_setting && a.wave_mm && a.geometric_mm);
    // At the user's setting the chart draws the advice's parts, to the bit.
    EXPECT_EQ(at_setting->wave_mm, *a.wave_mm);
    EXPECT_EQ(at_setting->geometric_mm, *a.geometric_mm);
    // Under the geometric model the depth row is the geometric part alone.
    EXPECT_EQ(at_setting->geometric_mm, *r.dof_mm);
    // Balanced where both parts are equal: N_eff = c / (2 lambda) = 7.6727 at the sensor.
    const auto balanced = balanced_aperture(r);
    ASSERT_TRUE(balanced.has_value());
    // balanced_aperture is a lens f-number; 1.4 x 4 maps it to the sensor, where 0.00844 / 0.0011
    // = 7.6727, so the lens is near f/1.37.
    EXPECT_NEAR(*balanced * 1.4 * 4.0, 0.00844 / (2.0 * 0.00055), 1e-12);
    const auto there = blur_terms(r, *balanced);
    ASSERT_TRUE(there.has_value());
    EXPECT_NEAR(there->wave_mm, there->geometric_mm, 1e-12);
}

// Every label of the drawn chart, wrapped lines joined again.
std::string chart_words(const CalcResults& r) {
    // Labels are joined with one space in drawing order, so a sentence wrapped over several labels
    // can be found whole. The chart is drawn at 1200 x 800 and not stale.
    std::string words;
    for (const auto& item : draw_chart(chart_model(r), false, 1200.0, 800.0).items) {
        if (const auto* label = std::get_if<Label>(&item)) {
            words.append(words.empty() ? "" : " ").append(label->text);
        }
    }
    return words;
}

TEST(DepthOfFieldModel, TheChartNamesTheModelTheStackUses) {
    // M = 2 at f/22, geometric model: the chart writes the effective aperture as a formula in N,
    // because the rig multiplies N by 1 + M alone.
    const FormState geometric = camera_with({{Magnification, "2"}, {RailFStop, "22"}});
    const std::string g = chart_words(results_of(geometric));
    EXPECT_NE(
        g.find("Geometric part (circle of confusion): the \u201cDepth of Field (mm)\u201d row"),
        std::string::npos);
    EXPECT_NE(g.find("each sharp over 0.278520 mm (\u201cGeometric\u201d depth of field)"),
              std::string::npos)
        << g;
    EXPECT_NE(g.find("effective aperture N \u00d7 (1 + 2.0000)"), std::string::npos);

    // With a 2x converter the factor becomes a number: 2 x (1 + 2) = 6.00, written before N.
    const std::string w = chart_words(results_of(
        choosing(camera_with({{Magnification, "2"}, {RailFStop, "22"}, {Teleconverter, "2"}}),
                 DofModel, index_of(DofModel::WaveAndGeometric))));
    EXPECT_NE(w.find("Sum: the \u201cDepth of Field (mm)\u201d row"), std::string::npos);
    EXPECT_NE(w.find("(\u201cWave + Geometric\u201d depth of field)"), std::string::npos) << w;
    EXPECT_NE(w.find("effective aperture 6.00 \u00d7 N"), std::string::npos) << w;
}

struct RigLineCase {
    const char* name;
    std::function<FormState()> form;
    const char* line;
};

class RigLine : public ::testing::TestWithParam<RigLineCase> {};

// Only the first advice line is compared, since the rig line opens the advice.
TEST_P(RigLine, OpensTheCameraLensAdvice) {
    const StackingAdvice a = advise(results_of(GetParam().form()));
    ASSERT_FALSE(a.lines.empty());
    EXPECT_EQ(a.lines.front(), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RigLine,
    ::testing::Values(
        RigLineCase{"presets", [] { return fixtures::camera_form(); }, "Rig: 60 mm at f/4"},
        RigLineCase{"everything",
                    [] {
                        // Every rig input set away from its initial value is named, in this order,
                        // after the lens and f-number.
                        return choosing(camera_with({{Focal, "100"},
                                                     {RailFStop, "8"},
                                                     {CloseUp, "8"},
                                                     {Teleconverter, "2"},
                                                     {PupilMagnification, "0.5"}}),
                                        LensOrientation, index_of(LensOrientation::Reversed));
                    },
                    "Rig: 100 mm at f/8, +8.0 dpt close-up, 2.0\u00d7 teleconverter, reversed, "
                    "pupil 0.50"},
        RigLineCase{
            "no_focal_length_and_a_focal_reducer",
            [] {
                // With no focal length the lens part is dropped, and with the rail f-stop empty
                // the line shows the f/5.6 typed as FStop.
                return camera_with(
                    {{Focal, ""}, {Teleconverter, "0.71"}, {FStop, "5.6"}, {RailFStop, ""}});
            },
            "Rig: f/5.6, 0.71\u00d7 teleconverter"},
        RigLineCase{"neutral_values_typed_are_not_named",
                    [] {
                        // Typed values equal to the initial ones name nothing, even when written
                        // differently, as 1.0 here.
                        return camera_with(
                            {{CloseUp, "0"}, {Teleconverter, "1"}, {PupilMagnification, "1.0"}});
                    },
                    "Rig: 60 mm at f/4"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RigLine, ObjectivesHaveNone) {
    // The startup form is an objective; no advice line of it may begin with the rig prefix.
    const StackingAdvice a = advise(results_of(fixtures::startup_form()));
    for (const auto& line : a.lines) {
        EXPECT_FALSE(line.starts_with("Rig:")) << line;
    }
}

struct FailureCase {
    const char* name;
    std::function<FormState()> form;
    const char* message;
};

class CameraRigFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(CameraRigFailure, ReportsTheFirstInOrder) {
    // Only the first failure is reported, so each case checks which input the reading order
    // reaches first.
    const CalcOutcome outcome = run_calculation(read_calc_inputs(GetParam().form()));
    const auto* failure = std::get_if<CalcFailure>(&outcome);
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CameraRigFailure,
    ::testing::Values(
        FailureCase{"close_up_letters",
                    [] {
                        return camera_with({{CloseUp, "abc"}});
                    },
                    "Close-up Lens (dpt): 'abc' is not a number of 0 or more"},
        FailureCase{"close_up_negative",
                    [] {
                        // The message quotes the text without its surrounding spaces.
                        return camera_with({{CloseUp, " -4.8 "}});
                    },
                    "Close-up Lens (dpt): '-4.8' is not a number of 0 or more"},
        FailureCase{"close_up_without_focal_length",
                    [] {
                        return camera_with({{CloseUp, "8"}, {Focal, ""}});
                    },
                    "Close-up Lens (dpt): needs a Focal Length (mm) above 0"},
        FailureCase{"close_up_on_zero_focal_length",
                    [] {
                        // An empty focal length and a zero one give the same message.
                        return camera_with({{CloseUp, "8"}, {Focal, "0"}});
                    },
                    "Close-up Lens (dpt): needs a Focal Length (mm) above 0"},
        FailureCase{"teleconverter_zero",
                    [] {
                        return camera_with({{Teleconverter, "0"}});
                    },
                    "Teleconverter (\u00d7): '0' is not a positive number"},
        FailureCase{"teleconverter_infinite",
                    [] {
                        // 1e400 is beyond the range of a double, and is rejected with the same
                        // words as zero.
                        return camera_with({{Teleconverter, "1e400"}});
                    },
                    "Teleconverter (\u00d7): '1e400' is not a positive number"},
        FailureCase{"pupil_no_value_mark",
                    [] {
                        return camera_with({{PupilMagnification, "\u2014"}});
                    },
                    "Pupil Magnification: '\u2014' is not a positive number"},
        // Order: the strict reads, then the three in their order, then the rest.
        FailureCase{"extension_before_close_up",
                    [] {
                        return camera_with({{Extension, "x"}, {CloseUp, "x"}});
                    },
                    "Extension Distance (mm): 'x' is not a number"},
        FailureCase{"close_up_before_teleconverter",
                    [] {
                        return camera_with({{CloseUp, "x"}, {Teleconverter, "x"}});
                    },
                    "Close-up Lens (dpt): 'x' is not a number of 0 or more"},
        FailureCase{"teleconverter_before_pupil",
                    [] {
                        return camera_with({{PupilMagnification, "x"}, {Teleconverter, "x"}});
                    },
                    "Teleconverter (\u00d7): 'x' is not a positive number"},
        FailureCase{"pupil_before_overlap",
                    [] {
                        // The pupil input is read before the overlap, so the bad overlap text is
                        // never reached.
                        return camera_with({{Overlap, "x"}, {PupilMagnification, "0"}});
                    },
                    "Pupil Magnification: '0' is not a positive number"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CameraRigFailure, ObjectivesIgnoreTheCameraRig) {
    // Each of these three texts would fail a camera calculation, and the choice would switch the
    // depth model. Yet for an objective the calculation succeeds and gives the objective's own
    // rows.
    FormState form = fixtures::startup_form();
    form = type_text(std::move(form), CloseUp, "abc");
    form = type_text(std::move(form), Teleconverter, "0");
    form = type_text(std::move(form), PupilMagnification, "-1");
    form = choosing(std::move(form), DofModel, index_of(DofModel::WaveAndGeometric));
    const CalcResults r = results_of(form);
    EXPECT_EQ(row(r, result::PHYSICAL_MAG), "10.4167");
    EXPECT_EQ(row(r, result::DOF), "0.012041");
}

// Each new input is stored after the others only when it differs from its initial value,
// loads back to the same form, and is reset by a profile that lacks it.
TEST(CameraRigProfiles, StoredOnlyWhenChangedAndRoundTrip) {
    // One changed input: a text for text fields, with -1 as the index, or an index with an empty
    // text for the choice fields.
    struct Change {
        Field field;
        std::string text;
        int index;
    };
    const Change changes[] = {{CloseUp, "+8", -1},
                              {Teleconverter, "letters stay text", -1},
                              {PupilMagnification, " 0.5", -1},
                              {LensOrientation, "", 1},
                              {DofModel, "", 1}};
    const FormState camera = fixtures::camera_form();
    // Encoded once from the unchanged fixture, for the check after the loop.
    const std::string plain = encode_profile(profile_members(camera), LineEnding::Lf);
    for (const Change& change : changes) {
        SCOPED_TRACE(std::string(field_of(change.field).label));
        FormState form = camera;
        // Written directly, not typed, so the text is stored exactly as given, letters and the
        // leading space included.
        form[change.field] = {change.text, change.index};
        const auto members = profile_members(form);
        // The unchanged camera has 22 members; the one changed input adds a 23rd, placed last.
        ASSERT_EQ(members.size(), 23u);
        EXPECT_EQ(members.back().label, field_of(change.field).label);
        const auto decoded = decode_profile(encode_profile(members, LineEnding::Lf));
        ASSERT_TRUE(std::holds_alternative<std::vector<ProfileMember>>(decoded));
        const auto& back = std::get<std::vector<ProfileMember>>(decoded);
        // Decoding the encoded members and applying them to the unchanged camera must rebuild the
        // changed form value for value.
        EXPECT_EQ(apply_profile(camera, back).values, form.values);
        // A profile from before the input existed sets it back.
        EXPECT_EQ(apply_profile(form, profile_members(camera)).values, camera.values);
    }
    EXPECT_EQ(profile_members(camera).size(), 22u);
    EXPECT_EQ(plain.find("Close-up"), std::string::npos);
}

TEST(CameraRigProfiles, AChoiceOutOfRangeRejectsTheProfile) {
    // A choice index outside its entries, negative, or a string instead of a number rejects the
    // whole document, even though its other member is valid.
    for (const char* document : {R"j({"Crop Factor": "1.6", "Lens Orientation": 2})j",
                                 R"j({"Crop Factor": "1.6", "Depth of Field Model": -1})j",
                                 R"j({"Crop Factor": "1.6", "Lens Orientation": "x"})j"}) {
        EXPECT_TRUE(std::holds_alternative<ProfileError>(decode_profile(document))) << document;
    }
    // A number given for a text input is loaded as its text, "8".
    const auto good = decode_profile(R"j({"Depth of Field Model": 1, "Close-up Lens (dpt)": 8})j");
    ASSERT_TRUE(std::holds_alternative<std::vector<ProfileMember>>(good));
    const FormState loaded =
        apply_profile(fixtures::camera_form(), std::get<std::vector<ProfileMember>>(good));
    EXPECT_EQ(loaded[DofModel].index, 1);
    EXPECT_EQ(loaded[CloseUp].text, "8");
}

}  // namespace
}  // namespace ocravel
