// Finite-conjugate objectives on bellows, and immersion objectives: the model, the form's
// transitions, the read rules, the advice, the chart and profiles.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "calc/advice.h"
#include "calc/aperture_optics.h"
#include "calc/calculation.h"
#include "calc/stacking.h"
#include "chart/aperture_chart.h"
#include "chart/chart_drawing.h"
#include "chart/chart_model.h"
#include "fields/field_tables.h"
#include "fields/field_text.h"
#include "form/form_model.h"
#include "library/objectives.h"
#include "optics/finite_objective.h"
#include "profile/profile_json.h"
#include "tests/support/fixtures.h"

namespace ocravel {
namespace {

using enum Field;
constexpr int FINITE = index_of(ocravel::LensType::FiniteObjective);

FormState finite_form() {
    return pick(start_up(), LensType, FINITE);
}

CalcOutcome compute_form(const FormState& form) {
    return run_calculation(read_calc_inputs(form));
}

CalcResults results_of(const FormState& form) {
    const auto outcome = compute_form(form);
    if (const auto* failure = std::get_if<CalcFailure>(&outcome)) {
        ADD_FAILURE() << "unexpected failure: " << failure->message;
        return {};
    }
    return std::get<CalcResults>(outcome);
}

std::map<std::string, std::string> rows_of(const FormState& form) {
    std::map<std::string, std::string> rows;
    for (const auto& [name, text] : result_rows(results_of(form))) {
        rows[std::string(name)] = text;
    }
    return rows;
}

std::string failure_of(const FormState& form) {
    const auto outcome = compute_form(form);
    const auto* failure = std::get_if<CalcFailure>(&outcome);
    return failure ? failure->message : "(no failure)";
}

FormState typed_na(FormState form, const std::string& na) {
    return type_text(std::move(form), NA, na);
}

// --- The thin-lens model ------------------------------------------------------------------

// A 10x DIN objective: L = 45 + 150 = 195 mm, f = 195 x 10 / 121 = 16.116 mm; 40 mm beyond
// the design distance adds 40 / f = 2.4821 to its 10x.
struct ModelCase {
    const char* name;
    const char* magnification;
    const char* extension;
    const char* physical;
    const char* focal;
};

class FiniteModel : public ::testing::TestWithParam<ModelCase> {};

TEST_P(FiniteModel, MagnificationFollowsTheSensorDistance) {
    const auto& c = GetParam();
    FormState form = type_text(finite_form(), Magnification, c.magnification);
    form = type_text(std::move(form), Extension, c.extension);
    const CalcResults r = results_of(form);
    ASSERT_TRUE(r.finite);
    EXPECT_EQ(format_fixed(r.finite->focal_mm, 3), c.focal);
    EXPECT_EQ(r.finite->object_to_image_mm, 195.0);
    const auto rows = rows_of(form);
    EXPECT_EQ(rows.at("Physical Magnification"), c.physical);
    // No tube lens, no Raynox, no camera lens on extension.
    for (const auto* row :
         {"Tube/Projection Focal Used (mm)", "Raynox Required Mount Extension (mm)",
          "Raynox Extension Delta (mm)", "Extension-based Magnification (camera lens)"}) {
        EXPECT_EQ(rows.at(row), "\u2014") << row;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rigs, FiniteModel,
    ::testing::Values(ModelCase{"ten_at_the_design_distance", "10", "103.50", "10.0000", "16.116"},
                      ModelCase{"ten_40_mm_beyond", "10", "143.50", "12.4821", "16.116"},
                      ModelCase{"ten_10_mm_short", "10", "93.50", "9.3795", "16.116"},
                      ModelCase{"four_prefilled", "4", "103.50", "4.0000", "31.200"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FiniteModel, FormulasAgainstTheThinLens) {
    // Object and image distances of a thin lens f = 20 at 4x: u = 25, v = 100, L = 125.
    EXPECT_DOUBLE_EQ(finite_focal_mm(125.0, 4.0), 20.0);
    // Image at v = 120 instead: m = v / f - 1 = 5.
    EXPECT_DOUBLE_EQ(finite_magnification(4.0, 20.0, 120.0, 100.0), 5.0);
    EXPECT_DOUBLE_EQ(finite_zero_magnification_mm(4.0, 20.0, 100.0), 20.0);
}

TEST(FiniteModel, DepthFieldOfViewAndPlanFollowTheMagnification) {
    // At the design distance a 10x/0.25 on the start-up sensor is the start-up objective at
    // exactly 10x.
    const FormState form = finite_form();
    const auto rows = rows_of(form);
    EXPECT_EQ(rows.at("Physical Magnification"), "10.0000");
    EXPECT_EQ(rows.at("Effective Magnification"), "15.0000");
    EXPECT_EQ(rows.at("Field of View Width (mm)"), "2.3500");
    EXPECT_EQ(rows.at("Object Pixel Size (\u03bcm)"), "0.4220");
    // 0.00055 / 0.0625 + 0.00844 / 2.5
    EXPECT_EQ(rows.at("Depth of Field (mm)"), "0.012176");
    EXPECT_EQ(rows.at("Recommended Steps"), "352");
}

TEST(FiniteModel, TooShortABellowsFailsWithTheShortfall) {
    // The 10x gives no image with the sensor closer than 150 - 10 f = -11.16 mm: never on a
    // real bellows. A 1x (f = 48.75) needs more than 150 - 48.75 = 101.25 mm.
    FormState form = type_text(finite_form(), Magnification, "1");
    form = type_text(std::move(form), Extension, "40");
    EXPECT_EQ(failure_of(form),
              "the bellows is too short: the sensor is 86.50 mm behind the objective's shoulder, "
              "and the objective gives an image only beyond 101.25 mm (lengthen the bellows by "
              "more than 14.75 mm; magnification -0.3026)");
    const auto outcome = compute_form(form);
    EXPECT_EQ(std::get<CalcFailure>(outcome).kind, FailureKind::BellowsTooShort);
    // Exactly at the limit the magnification is 0: still no image.
    form = type_text(std::move(form), Extension, "54.75");
    EXPECT_EQ(std::get<CalcFailure>(compute_form(form)).kind, FailureKind::BellowsTooShort);
    // A stated magnification of 0 or below gives the thin lens no focal length at all.
    for (const char* stated : {"0", "-1", "-0.5"}) {
        form = type_text(std::move(form), Magnification, stated);
        EXPECT_EQ(failure_of(form), std::string("Object Magnification (i.e. 10:1): ") + stated +
                                        " gives a finite objective no focal length (it needs "
                                        "a stated magnification above 0)");
    }
}

// --- Reading the new inputs ---------------------------------------------------------------

struct ReadCase {
    const char* name;
    Field field;
    const char* text;
    const char* failure;  // nullptr: no failure
};

class FiniteReads : public ::testing::TestWithParam<ReadCase> {};

TEST_P(FiniteReads, ReadStrictlyInFiniteModeOnly) {
    const auto& c = GetParam();
    const FormState finite = type_text(finite_form(), c.field, c.text);
    if (c.failure) {
        EXPECT_EQ(failure_of(finite), c.failure);
    } else {
        EXPECT_TRUE(std::holds_alternative<CalcResults>(compute_form(finite)));
    }
    // The infinity objective and the camera lens do not read them.
    for (const FormState& other : {fixtures::startup_form(), fixtures::camera_form()}) {
        const FormState typed = type_text(other, c.field, c.text);
        EXPECT_EQ(rows_of(typed), rows_of(other));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FiniteReads,
    ::testing::Values(ReadCase{"image_distance_zero", ImageDistance, "0",
                               "Objective Image Distance (mm): '0' is not a positive number"},
                      ReadCase{"image_distance_letters", ImageDistance, "abc",
                               "Objective Image Distance (mm): 'abc' is not a positive number"},
                      ReadCase{"parfocal_negative", ParfocalDistance, "-45",
                               "Parfocal Distance (mm): '-45' is not a positive number"},
                      ReadCase{"parfocal_no_value_mark", ParfocalDistance, "\u2014",
                               "Parfocal Distance (mm): '\u2014' is not a positive number"},
                      ReadCase{"parfocal_empty_is_its_default", ParfocalDistance, "", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FiniteReads, TheDesignTubeLensIsNotReadForAFiniteObjective) {
    const FormState typed = type_text(finite_form(), DesignTube, "abc");
    EXPECT_EQ(rows_of(typed), rows_of(finite_form()));
}

struct ImmersionCase {
    const char* name;
    const char* index;
    const char* na;
    const char* failure;  // nullptr: calculates
};

class ImmersionReads : public ::testing::TestWithParam<ImmersionCase> {};

TEST_P(ImmersionReads, BoundTheNaByTheIndex) {
    const auto& c = GetParam();
    for (const FormState& rig : {fixtures::startup_form(), finite_form()}) {
        FormState form = type_text(rig, Immersion, c.index);
        form = typed_na(std::move(form), c.na);
        if (c.failure) {
            EXPECT_EQ(failure_of(form), c.failure);
        } else {
            EXPECT_TRUE(std::holds_alternative<CalcResults>(compute_form(form)))
                << failure_of(form);
        }
    }
    // A camera lens reads neither.
    FormState camera = type_text(fixtures::camera_form(), Immersion, c.index);
    camera = typed_na(std::move(camera), c.na);
    EXPECT_EQ(rows_of(camera), rows_of(fixtures::camera_form()));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ImmersionReads,
    ::testing::Values(
        ImmersionCase{"oil_takes_1_25", "1.518", "1.25", nullptr},
        ImmersionCase{"air_refuses_1_25", "", "1.25",
                      "Numerical Aperture (NA): '1.25' is not a number between 0 and 1"},
        ImmersionCase{"water_refuses_its_own_index", "1.333", "1.333",
                      "Numerical Aperture (NA): '1.333' is not a number between 0 and 1.333"},
        ImmersionCase{"index_of_two_is_taken", " 2 ", "1.9", nullptr},
        ImmersionCase{"index_below_one", "0.9", "0.25",
                      "Immersion Index (n): '0.9' is not a number from 1 to 2"},
        ImmersionCase{"index_above_two", "2.01", "0.25",
                      "Immersion Index (n): '2.01' is not a number from 1 to 2"},
        ImmersionCase{"index_no_value_mark", "\u2014", "0.25",
                      "Immersion Index (n): '\u2014' is not a number from 1 to 2"},
        // The index is read before the NA, so its failure is the one reported.
        ImmersionCase{"bad_index_before_the_na", "oil", "1.25",
                      "Immersion Index (n): 'oil' is not a number from 1 to 2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Immersion, DepthOfFieldScalesWithTheIndex) {
    // d = lambda n / NA^2 + n c / (M NA) at the start-up objective (10.4167x, c = 0.00844):
    // air 0.012041; water (n 1.333) 0.016051; at NA 1.25 in oil
    // 1.518 (0.00055 / 1.5625 + 0.00844 / 13.0208) = 0.001518.
    struct Row {
        const char* index;
        const char* na;
        const char* depth;
    };
    for (const Row& row : {Row{"", "0.25", "0.012041"}, Row{"1", "0.25", "0.012041"},
                           Row{"1.333", "0.25", "0.016051"}, Row{"1.518", "1.25", "0.001518"}}) {
        FormState form = type_text(fixtures::startup_form(), Immersion, row.index);
        form = typed_na(std::move(form), row.na);
        EXPECT_EQ(rows_of(form).at("Depth of Field (mm)"), row.depth) << row.index;
    }
    // With the index empty every figure is what it is without the input at all.
    EXPECT_EQ(rows_of(type_text(fixtures::startup_form(), Immersion, "")),
              rows_of(fixtures::startup_form()));
}

TEST(Immersion, AdviceSplitsAndJudgesInTheMedium) {
    FormState oil = type_text(fixtures::startup_form(), Immersion, "1.518");
    oil = typed_na(std::move(oil), "1.25");
    const StackingAdvice a = advise(results_of(oil));
    ASSERT_TRUE(a.wave_mm && a.geometric_mm);
    EXPECT_NEAR(*a.wave_mm, 0.000534336, 1e-15);  // 0.00055 x 1.518 / 1.25^2
    EXPECT_NEAR(*a.wave_mm + *a.geometric_mm, 0.001518, 5e-7);
    EXPECT_EQ(a.limit, Limit::Sensor);  // geometric 0.000984 mm against wave 0.000534 mm
    // The resolution and the Airy disc use the NA alone.
    ASSERT_TRUE(a.resolution_um && a.n_eff);
    EXPECT_DOUBLE_EQ(*a.resolution_um, 0.61 * 0.00055 / 1.25 * 1000.0);
    EXPECT_DOUBLE_EQ(*a.n_eff, results_of(oil).m_phys / 2.5);
}

TEST(Immersion, ChartDrawsTheMediumAndKeepsTheBalancedNa) {
    FormState oil = type_text(fixtures::startup_form(), Immersion, "1.518");
    oil = typed_na(std::move(oil), "1.25");
    const CalcResults r = results_of(oil);
    const auto chart = std::get<ApertureChart>(aperture_chart(r));
    EXPECT_DOUBLE_EQ(chart.x.max, NA_MAX * 1.518);
    ASSERT_TRUE(chart.current && chart.current->on_chart && chart.current->terms);
    EXPECT_DOUBLE_EQ(chart.current->terms->total_mm, *r.dof_mm);
    // The index scales both parts alike, so where they are equal does not move.
    EXPECT_EQ(balanced_aperture(r), balanced_aperture(results_of(fixtures::startup_form())));
    const auto air = std::get<ApertureChart>(aperture_chart(results_of(fixtures::startup_form())));
    EXPECT_EQ(air.x.max, NA_MAX);
}

TEST(FiniteChart, NamesTheRigItDraws) {
    const auto header = [](const FormState& form) {
        const Scene scene = draw_chart(chart_model(results_of(form)), false, 1200.0, 800.0);
        for (const SceneItem& item : scene.items) {
            if (const auto* label = std::get_if<Label>(&item);
                label && label->text.find("as last calculated") != std::string::npos) {
                return label->text;
            }
        }
        return std::string();
    };
    EXPECT_EQ(header(finite_form()),
              "Microscope Objective (Finite) at a physical magnification of 10.0000\u00d7, as "
              "last calculated");
    EXPECT_EQ(header(fixtures::startup_form()).rfind("Microscope Objective (Infinity) at", 0), 0u);
}

// --- The form -----------------------------------------------------------------------------

TEST(FiniteForm, PickingItRunsTheObjectivePresetsAndPutsTheSensorAtTheImageDistance) {
    FormState form = type_text(start_up(), Magnification, "4");
    ASSERT_EQ(input_text(form, Extension), "161.83");
    form = pick(std::move(form), LensType, FINITE);
    EXPECT_EQ(input_text(form, Extension), "103.50");  // forced, replacing 161.83
    EXPECT_EQ(input_text(form, Magnification), "10");  // the objective presets
    EXPECT_EQ(input_text(form, MountRegister), "46.5");
    EXPECT_EQ(form.extension_caption, "Bellows/Ext to Objective (mm):");
    form = type_text(std::move(form), Magnification, "4");
    EXPECT_EQ(rows_of(form).at("Physical Magnification"), "4.0000");

    // From a Sony E body the forced prefill uses the register of the mount it selects.
    FormState sony = pick(start_up(), CameraMount, index_of(CameraMount::SonyE));
    sony = pick(std::move(sony), LensType, FINITE);
    EXPECT_EQ(input_text(sony, Extension), "103.50");

    // A typed extension is replaced on every pick of the mode, as in objective mode.
    FormState typed = type_text(finite_form(), Extension, "120");
    EXPECT_EQ(input_text(pick(std::move(typed), LensType, FINITE), Extension), "103.50");
}

struct FollowCase {
    const char* name;
    const char* extension;  // before the change
    const char* after;      // the extension after it
};

class FiniteFollow : public ::testing::TestWithParam<FollowCase> {};

// Nikon F (46.5) to Sony E (18.0): the sensor distance 150 needs 103.50 before, 132.00 after.
TEST_P(FiniteFollow, MountPickRegisterEditAndImageDistanceEdit) {
    const auto& c = GetParam();
    const FormState base = type_text(finite_form(), Extension, c.extension);
    const FormState picked = pick(base, CameraMount, index_of(CameraMount::SonyE));
    EXPECT_EQ(input_text(picked, Extension), c.after) << "mount pick";

    FormState custom = pick(base, CameraMount, index_of(CameraMount::Custom));
    const auto before = finite_required_extension_mm(custom);
    custom = on_finite_geometry_edit(type_text(std::move(custom), MountRegister, "18.0"), before);
    EXPECT_EQ(input_text(custom, Extension), c.after) << "register edit";

    // 178.5 - 46.5 = 132.00 as well.
    const auto image_before = finite_required_extension_mm(base);
    const FormState longer =
        on_finite_geometry_edit(type_text(base, ImageDistance, "178.5"), image_before);
    EXPECT_EQ(input_text(longer, Extension), c.after) << "image distance edit";
}

INSTANTIATE_TEST_SUITE_P(
    Extensions, FiniteFollow,
    ::testing::Values(FollowCase{"prefilled_follows", "103.50", "132.00"},
                      FollowCase{"within_half_a_millimetre_follows", "103.9", "132.00"},
                      FollowCase{"half_a_millimetre_off_stays", "104.0", "104.0"},
                      FollowCase{"typed_stays", "120", "120"},
                      FollowCase{"empty_is_filled", "", "132.00"},
                      FollowCase{"zero_is_filled", "0", "132.00"},
                      FollowCase{"letters_count_as_empty", "abc", "132.00"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FiniteForm, OnlyAChangeOfTheRigMovesTheExtension) {
    // An NA pick changes nothing the sensor distance depends on: a nearby typed bellows stays.
    FormState form = type_text(finite_form(), Extension, "103.2");
    form = pick(std::move(form), NA, 2);
    EXPECT_EQ(input_text(form, Extension), "103.2");
    // Neither the Raynox prefill nor this one runs for the infinity objective or a camera lens.
    const FormState infinity = type_text(start_up(), ImageDistance, "200");
    EXPECT_EQ(on_finite_geometry_edit(infinity, finite_required_extension_mm(start_up())),
              infinity);
    // No bellows is shorter than nothing.
    FormState shorter = type_text(finite_form(), ImageDistance, "20");
    shorter = on_finite_geometry_edit(std::move(shorter), 103.5);
    EXPECT_EQ(input_text(shorter, Extension), "0.00");
}

// --- Advice -------------------------------------------------------------------------------

TEST(FiniteAdvice, SaysTheModelTheSensorDistanceAndTheStatedExtension) {
    const FormState form = type_text(finite_form(), Extension, "143.50");
    const auto lines = advise(results_of(form)).lines;
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(),
              "Finite objective (thin lens): focal length 16.116 mm (195.0 mm object to image); "
              "the sensor is 190.00 mm behind the shoulder, +40.00 mm (+26.7 %) from the design "
              "150.00 mm; 103.50 mm of extension gives the stated 10\u00d7.");
    // The field number scales with the magnification over the stated one: 22 x 1.24821.
    const auto covered = advise(results_of(type_text(form, FieldNumber, "22")));
    ASSERT_TRUE(covered.image_circle_mm);
    EXPECT_NEAR(*covered.image_circle_mm, 22.0 * 12.482051 / 10.0, 1e-5);
    // The infinity objective says nothing of it.
    for (const auto& line : advise(results_of(fixtures::startup_form())).lines) {
        EXPECT_EQ(line.find("Finite"), std::string::npos) << line;
    }
}

// --- Profiles -----------------------------------------------------------------------------

TEST(FiniteProfiles, NewInputsAreStoredOnlyWhenChangedAndResetWhenAbsent) {
    // The start-up document is unchanged: the three inputs hold their initial values.
    EXPECT_EQ(profile_members(start_up()).size(), 22u);

    FormState form = finite_form();
    form = type_text(std::move(form), ImageDistance, "160");
    form = type_text(std::move(form), Immersion, "1.518");
    form = typed_na(std::move(form), "1.25");
    ASSERT_EQ(profile_refusal(form), std::nullopt);
    const std::string document = encode_profile(profile_members(form), LineEnding::Lf);
    EXPECT_NE(document.find("    \"Lens Type\": 2,\n"), std::string::npos) << document;
    EXPECT_NE(document.find("\"Objective Image Distance (mm)\": \"160\",\n"
                            "    \"Immersion Index (n)\": \"1.518\"\n}"),
              std::string::npos)
        << document;
    EXPECT_EQ(document.find("Parfocal"), std::string::npos) << "at its initial value";
    const auto decoded = decode_profile(document);
    ASSERT_TRUE(std::holds_alternative<std::vector<ProfileMember>>(decoded));
    const FormState loaded =
        apply_profile(fixtures::camera_form(), std::get<std::vector<ProfileMember>>(decoded));
    EXPECT_EQ(loaded.values, form.values);
    EXPECT_EQ(encode_profile(profile_members(loaded), LineEnding::Lf), document);

    // A profile from before the inputs: each goes back to its initial value.
    FormState changed = type_text(form, ParfocalDistance, "33");
    const FormState old = apply_profile(changed, profile_members(start_up()));
    EXPECT_EQ(input_text(old, ImageDistance), "150");
    EXPECT_EQ(input_text(old, ParfocalDistance), "45");
    EXPECT_EQ(input_text(old, Immersion), "");
}

struct TypedNaLoadCase {
    const char* name;
    const char* document;
    bool loads;
};

class ImmersionProfiles : public ::testing::TestWithParam<TypedNaLoadCase> {};

// A profile's typed NA is judged against the same profile's index, wherever it stands.
TEST_P(ImmersionProfiles, JudgeTheNaAgainstTheProfilesOwnIndex) {
    const auto& c = GetParam();
    const auto decoded = decode_profile(c.document);
    EXPECT_EQ(std::holds_alternative<std::vector<ProfileMember>>(decoded), c.loads);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, ImmersionProfiles,
    ::testing::Values(
        TypedNaLoadCase{"oil_after_the_na",
                        R"j({"Numerical Aperture (NA)": "1.25", "Immersion Index (n)": "1.518"})j",
                        true},
        TypedNaLoadCase{"oil_before_the_na_as_a_number",
                        R"j({"Immersion Index (n)": "1.518", "Numerical Aperture (NA)": 1.25})j",
                        true},
        TypedNaLoadCase{"no_index", R"j({"Numerical Aperture (NA)": "1.25"})j", false},
        TypedNaLoadCase{"water_below_the_na",
                        R"j({"Numerical Aperture (NA)": "1.4", "Immersion Index (n)": "1.333"})j",
                        false},
        // A bad index is any text to the load (it fails at Calculate); the NA then has air's.
        TypedNaLoadCase{"bad_index_loads", R"j({"Immersion Index (n)": "oil"})j", true},
        TypedNaLoadCase{"bad_index_bounds_as_air",
                        R"j({"Numerical Aperture (NA)": "1.25", "Immersion Index (n)": "oil"})j",
                        false},
        TypedNaLoadCase{"finite_lens_type", R"j({"Lens Type": 2})j", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ImmersionProfiles, SaveRefusesAnNaAboveTheFormsIndex) {
    FormState form = typed_na(start_up(), "1.4");
    form = type_text(std::move(form), Immersion, "1.333");
    EXPECT_EQ(profile_refusal(form),
              "Numerical Aperture (NA): '1.4' is not a number between 0 and 1.333");
    form = type_text(std::move(form), Immersion, "1.518");
    EXPECT_EQ(profile_refusal(form), std::nullopt);
}

// --- Library ------------------------------------------------------------------------------

TEST(FiniteLibrary, ListsEachKindOfObjectiveInItsOwnMode) {
    const auto infinity = objectives_for(ocravel::LensType::Objective);
    const auto finite = objectives_for(ocravel::LensType::FiniteObjective);
    EXPECT_EQ(infinity.size() + finite.size(), objectives().size());
    for (const std::size_t row : infinity) {
        EXPECT_FALSE(objectives()[row].finite) << objective_name(objectives()[row]);
    }
    for (const std::size_t row : finite) {
        EXPECT_TRUE(objectives()[row].finite) << objective_name(objectives()[row]);
    }
    // The Nikon 10x/0.25 that the start-up state holds is an infinity row: not shown as held
    // in finite mode.
    ASSERT_TRUE(matching_objective(start_up()));
    EXPECT_EQ(matching_objective(finite_form()), std::nullopt);
}

}  // namespace
}  // namespace ocravel
