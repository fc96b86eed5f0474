/*
 * Exercises the form model: the initial and start-up forms, how typing, picking and committing
 * change texts and enabled states, how profiles are built, encoded, decoded and applied, and how
 * inputs are read into calculation inputs. Most tests begin at start_up() and chain calls that
 * each take a FormState and return the changed form, so every step sees the result of the one
 * before it. Two helpers turn a form into maps keyed by Field. Whole forms can then be compared at
 * once, or checked only on the fields a case names. Parameterised suites hold rows of actions or
 * typed texts with the results expected from them.
 */
#include "form/form_model.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "calc/calc_inputs.h"
#include "calc/calculation.h"
#include "calc/stacking.h"
#include "tests/support/fixtures.h"

namespace ocravel {
namespace {

using enum Field;

// Collects the shown text of every registered input, drop-downs included, so two forms compare in
// one map equality and a mismatch is reported under its field.
std::map<Field, std::string> texts_of(const FormState& form) {
    std::map<Field, std::string> texts;
    for (const auto& field : all_inputs) {
        // Building a std::string gives the map its own copy of the text, whatever type input_text
        // returns.
        texts[field.id] = std::string(input_text(form, field.id));
    }
    return texts;
}

// Collects each input's enabled flag, looked up by the field's registry index, so enabled states
// compare as one map.
std::map<Field, bool> states_of(const FormState& form) {
    std::map<Field, bool> states;
    for (const auto& field : all_inputs) {
        states[field.id] = form.enabled[index_of(field.id)];
    }
    return states;
}

// The initial form is the registry's table values untouched: every input is enabled and the
// caption uses the plain extension wording.
TEST(FormModel, InitialFormIsTheTablesWithEveryInputEnabled) {
    const FormState form = initial_form();
    EXPECT_EQ(input_text(form, LensType), "Microscope Objective (Infinity)");
    EXPECT_EQ(input_text(form, Tube), "200");
    EXPECT_EQ(input_text(form, RailFStop), "4");
    for (const auto& field : all_inputs) {
        EXPECT_TRUE(form.enabled[index_of(field.id)]) << field.label;
    }
    EXPECT_EQ(form.extension_caption, "Extension Distance (mm):");
}

// Start-up differs from the table only by Tube reformatted to "200.0" and both f-stops emptied,
// and by objective mode switching off the camera-lens and finite-objective fields.
TEST(FormModel, StartUpGivesTheObjectiveState) {
    const FormState form = start_up();
    auto expected = texts_of(initial_form());
    expected[Tube] = "200.0";
    expected[FStop] = "";
    expected[RailFStop] = "";
    EXPECT_EQ(texts_of(form), expected);

    std::map<Field, bool> states;
    for (const auto& field : all_inputs) {
        states[field.id] = true;
    }
    // The expected map begins all enabled and switches off only the listed fields, so any other
    // field that start-up disables also fails the comparison.
    states[Focal] = states[FStop] = states[RailFStop] = false;
    for (const Field camera_rig : {CloseUp, CloseUpSpacing, LensMaxMagnification, Teleconverter,
                                   PupilMagnification, LensOrientation, DofModel}) {
        states[camera_rig] = false;
    }
    states[ImageDistance] = states[ParfocalDistance] = false;  // a finite objective's
    EXPECT_EQ(states_of(form), states);
    // In objective mode the extension caption names the bellows/extension to the Raynox.
    EXPECT_EQ(form.extension_caption, "Bellows/Ext to Raynox (mm):");
}

// A person's actions, one after another, from the start-up state.
using Action = std::function<FormState(FormState)>;
// Captures field and text by value, so the stored lambda stays valid after the caller's arguments
// are gone.
Action typed(Field field, const std::string& text) {
    return [=](FormState f) { return type_text(std::move(f), field, text); };
}
template <typename Choice>
Action picked(Field field, Choice choice) {
    // Converts the enum choice to its drop-down index, so cases name choices instead of positions.
    return [=](FormState f) { return pick(std::move(f), field, index_of(choice)); };
}
// NA choices have no enum here, so they are picked by raw index; index 2 reads back as "0.40" in
// the cases below.
Action picked_na(int index) {
    return [=](FormState f) { return pick(std::move(f), NA, index); };
}

// One replayed sequence; only the fields listed in texts and states are checked, and states may be
// left empty when only texts matter.
struct SequenceCase {
    const char* name;
    std::vector<Action> actions;
    std::map<Field, std::string> texts;  // the inputs this case is about
    std::map<Field, bool> states = {};
};

class HandlerSequence : public ::testing::TestWithParam<SequenceCase> {};

// Replays each action in order from start_up, then checks only the listed fields, labelling each
// failure with the field's label.
TEST_P(HandlerSequence, LeavesTheExpectedForm) {
    FormState form = start_up();
    for (const auto& act : GetParam().actions) {
        form = act(std::move(form));
    }
    const auto texts = texts_of(form);
    for (const auto& [field, text] : GetParam().texts) {
        EXPECT_EQ(texts.at(field), text) << field_of(field).label;
    }
    for (const auto& [field, enabled] : GetParam().states) {
        EXPECT_EQ(form.enabled[index_of(field)], enabled) << field_of(field).label;
    }
}

// The camera case shows that a lens-type pick overwrites typed Focal 100, Magnification 3 and Rail
// F-stop 11 with the presets 60, 1 and 4, and disables NA and Tube. The Sony E cases show that a
// typed 161.83 extension is kept while an empty one is filled with 190.33, which is 161.83 plus
// 46.5 minus 18.0. The last case shows that typing alone runs no handler, so "abc" and "130" stay
// as typed.
INSTANTIATE_TEST_SUITE_P(
    Cases, HandlerSequence,
    ::testing::Values(
        SequenceCase{"camera_presets_over_typed_values",
                     {typed(Focal, "100"), typed(Magnification, "3"), typed(RailFStop, "11"),
                      picked(LensType, LensType::CameraLens)},
                     {{Magnification, "1"},
                      {Focal, "60"},
                      {Extension, "0"},
                      {FStop, "4"},
                      {RailFStop, "4"},
                      {Tube, "200.0"},
                      {MountRegister, "46.5"}},
                     {{Focal, true}, {NA, false}, {Tube, false}, {Extension, true}}},
        SequenceCase{"sony_e_keeps_a_far_extension",
                     {picked(CameraMount, CameraMount::SonyE)},
                     {{MountRegister, "18.0"}, {Extension, "161.83"}},
                     {{MountRegister, true}}},
        SequenceCase{"sony_e_fills_an_empty_extension",
                     {typed(Extension, ""), picked(CameraMount, CameraMount::SonyE)},
                     {{MountRegister, "18.0"}, {Extension, "190.33"}}},
        SequenceCase{"near_extension_snaps_back_on_an_na_pick",
                     {typed(Extension, "161.5"), picked_na(2)},
                     {{Extension, "161.83"}, {NA, "0.40"}}},
        SequenceCase{
            "objective_again_from_sony_e_keeps_190_33",
            {typed(Extension, ""), picked(CameraMount, CameraMount::SonyE),
             picked(LensType, LensType::CameraLens), picked(LensType, LensType::Objective)},
            {{Extension, "190.33"},
             {CameraMount, "Nikon F"},
             {MountRegister, "46.5"},
             {FStop, ""},
             {Focal, "60"}}},
        SequenceCase{"forced_prefill_reads_the_register_before_the_refill",
                     {typed(MountRegister, "46.2"), picked(LensType, LensType::Objective)},
                     {{Extension, "161.83"}, {MountRegister, "46.5"}}},
        SequenceCase{"relay_disables_the_extension_and_keeps_it",
                     {typed(Extension, "150"), picked(TubeCloseupUse, TubeCloseupUse::AsRelay)},
                     {{Extension, "150"}},
                     {{Extension, false}}},
        SequenceCase{"custom_register_emptied_prefills_with_46_5",
                     {picked(CameraMount, CameraMount::Custom), typed(MountRegister, ""),
                      typed(Extension, ""), picked(TubeCloseup, TubeCloseup::Dcr250)},
                     {{MountRegister, ""}, {Extension, "78.50"}},
                     {{MountRegister, true}}},
        SequenceCase{"typing_runs_nothing",
                     {typed(Extension, "abc"), typed(MountRegister, "130")},
                     {{Extension, "abc"}, {MountRegister, "130"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each drop-down's pick runs its own handler, or none. The fixture holds a register that the
// optics handler (and the lens type's presets) would refill for "Nikon F": a pick that runs
// neither keeps it, and one that runs nothing changes the choice alone.
TEST(FormModel, EachDropDownsPickRunsItsHandlerOrNothing) {
    // register_after is the MountRegister text expected after the pick; choice_alone demands that
    // the whole form equal the original with only the picked value changed.
    struct Case {
        Field field;
        int index;  // the choice picked
        const char* register_after;
        bool choice_alone;
    };
    // A pick that yields "46.5" ran a handler that refilled the register typed as "40"; one that
    // yields "40" ran neither the optics handler nor the presets.
    const Case cases[] = {
        {LensType, index_of(ocravel::LensType::Objective), "46.5", false},
        {NA, 2, "46.5", false},
        {TubeCloseup, index_of(TubeCloseup::Dcr250), "46.5", false},
        {TubeCloseupUse, index_of(TubeCloseupUse::Auto), "46.5", false},
        {CameraMount, index_of(CameraMount::NikonF), "46.5", false},
        {LensOrientation, index_of(LensOrientation::Reversed), "46.5", false},
        {DofModel, index_of(DofModel::WaveAndGeometric), "46.5", false},
        {GcodeDialect, index_of(GcodeDialect::Marlin), "40", false},
        {RailAxis, index_of(RailAxis::X), "40", true},
        {SensorColour, index_of(SensorColour::Monochrome), "46.5", false},
        {StackStart, index_of(StackStart::Centred), "40", true},
        {RailDirection, index_of(RailDirection::Backward), "40", true},
    };
    // Counts the registry's drop-downs, so adding one without a row here fails the size check
    // below.
    std::size_t drop_downs = 0;
    for (const auto& field : all_inputs) {
        drop_downs += field.kind == FieldKind::DropDown ? 1 : 0;
    }
    EXPECT_EQ(std::size(cases), drop_downs);  // a new drop-down gets its case here
    // "40" is a register that the refill replaces, so the text after each pick shows whether a
    // refilling handler ran.
    const FormState form = type_text(start_up(), MountRegister, "40");
    for (const Case& c : cases) {
        SCOPED_TRACE(field_of(c.field).label);
        const FormState picked = pick(form, c.field, c.index);
        EXPECT_EQ(picked[c.field].index, c.index);
        EXPECT_EQ(input_text(picked, MountRegister), c.register_after);
        if (c.choice_alone) {
            FormState alone = form;
            // A pick stores an empty text with the chosen index, so the expected form is built the
            // same way.
            alone[c.field] = {{}, c.index};
            EXPECT_EQ(picked, alone);
        }
    }
}

// The NA box's typed commit: a text equal to a choice is a pick of it, anything else runs
// nothing.
TEST(FormModel, TypedChoiceCommitPicksOnlyAChoice) {
    // Spaces around "0.40" still match choice 2. "0.3" matches no choice and the empty text
    // matches none, so both commits return nullopt and run nothing.
    const FormState form = type_text(start_up(), MountRegister, "40");
    const auto chosen = commit_typed_choice(type_text(form, NA, " 0.40 "), NA, " 0.40 ");
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ((*chosen)[NA], (InputValue{"", 2}));
    EXPECT_EQ(input_text(*chosen, MountRegister), "46.5");  // the optics handler ran
    EXPECT_EQ(commit_typed_choice(type_text(form, NA, "0.3"), NA, "0.3"), std::nullopt);
    EXPECT_EQ(commit_typed_choice(type_text(form, NA, ""), NA, ""), std::nullopt);
}

// A "Lens Type" pick describes the rig it names: what belonged to the rig before is set
// back, while the sensor, the stack and the rail stay as typed.
TEST(FormModel, LensTypePickResetsTheRigAndKeepsTheSensorStackAndRail) {
    // Types rig and non-rig fields, then checks that every lens-type pick resets the first group
    // to registry initials and leaves the second as typed.
    FormState typed = start_up();
    const std::map<Field, std::string> rig_parts{
        {DesignTube, "180"},    {Immersion, "1.518"},       {FieldNumber, "26.5"},
        {ImageDistance, "140"}, {ParfocalDistance, "40"},   {CloseUp, "8"},
        {Teleconverter, "1.4"}, {PupilMagnification, "0.5"}};
    const std::map<Field, std::string> kept{
        {SensorW, "35.9"}, {Pixel, "4.35"},         {Overlap, "40"},   {ObjectScale, "7"},
        {Coc, "1.5"},      {RailIncrement, "1.25"}, {Backlash, "0.2"}, {SettleTime, "2"}};
    for (const auto& [field, text] : rig_parts) {
        typed = type_text(typed, field, text);
    }
    for (const auto& [field, text] : kept) {
        typed = type_text(typed, field, text);
    }
    // Reversing the orientation first makes its reset to Normal visible after each pick.
    typed = pick(typed, LensOrientation, index_of(LensOrientation::Reversed));
    for (const ocravel::LensType to : {ocravel::LensType::CameraLens, ocravel::LensType::Objective,
                                       ocravel::LensType::FiniteObjective}) {
        SCOPED_TRACE(std::string(choice_text(Field::LensType, to)));
        // Each pick starts from the same typed form, so the three lens types are checked on their
        // own and none depends on another.
        const FormState picked = pick(typed, Field::LensType, index_of(to));
        for (const auto& [field, text] : rig_parts) {
            // The expectation comes from the registry's initial text, not from a copy in the test,
            // so it follows any change to the table.
            EXPECT_EQ(input_text(picked, field), field_of(field).initial) << field_of(field).label;
        }
        EXPECT_EQ(choice_of<ocravel::LensOrientation>(picked, LensOrientation),
                  ocravel::LensOrientation::Normal);
        for (const auto& [field, text] : kept) {
            EXPECT_EQ(input_text(picked, field), text) << field_of(field).label;
        }
    }
}

// "Rail F-stop" follows a committed "F-stop" while it held the F-stop's value before the edit.
TEST(FormModel, RailFStopFollowsAnFStopItWasLinkedTo) {
    // fstop_before is the F-stop text before the edit; the form already holds fstop_typed, so
    // on_fstop_commit needs the old text passed in.
    struct Case {
        const char* name;
        const char* fstop_before;
        const char* rail;
        const char* fstop_typed;
        const char* rail_after;
    };
    // "4.0" against "4" still counts as linked because the numbers are equal, and the follower
    // copies the new text as written, so " 5.6 " keeps its spaces.
    const Case cases[] = {
        {"preset_pair_follows", "4", "4", "2", "2"},
        {"same_number_written_otherwise_follows", "4", "4.0", " 5.6 ", " 5.6 "},
        {"both_empty_follow", "", "", "8", "8"},
        {"own_rail_value_stays", "4", "8", "2", "8"},
        {"own_rail_value_stays_when_f_stop_is_emptied", "4", "8", "", "8"},
        {"no_edit_changes_nothing", "4", "4", "4", "4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Camera-lens mode presets both f-stops to "4", so the rail text typed next decides
        // whether the two are linked.
        FormState form = pick(start_up(), Field::LensType, index_of(ocravel::LensType::CameraLens));
        form = type_text(form, RailFStop, c.rail);
        form = type_text(form, FStop, c.fstop_typed);
        EXPECT_EQ(input_text(on_fstop_commit(form, c.fstop_before), RailFStop), c.rail_after);
    }
}

// Applying a camera profile to an objective form takes every value from the profile, computes the
// enabled states and caption from the loaded mode, and runs no prefill or refill.
TEST(FormModel, CameraProfileAppliedInObjectiveModeKeepsItsValuesAndTakesItsStates) {
    const FormState objective = start_up();
    const FormState camera = fixtures::camera_form();
    auto members = profile_members(camera);
    // Both values differ from anything a prefill or refill would write, so any handler run during
    // apply would show up in the texts.
    members[index_of(Extension)].value = std::string("12.5");    // no prefill may touch it
    members[index_of(MountRegister)].value = std::string("40");  // nor a refill
    const FormState loaded = apply_profile(objective, members);

    auto expected = texts_of(camera);
    expected[Extension] = "12.5";
    expected[MountRegister] = "40";
    EXPECT_EQ(texts_of(loaded), expected);
    // The expected states are what the mode controls give for the camera form itself.
    EXPECT_EQ(states_of(loaded), states_of(update_mode_controls(camera)));
    EXPECT_EQ(loaded.extension_caption, "Extension Distance (mm):");
}

TEST(FormModel, ProfileMembersAreTextsAndIndicesInRegistryOrder) {
    const auto members = profile_members(start_up());
    // Lens Type is stored as index 1, Tube as its text "200.0", and Object Scale is the last of
    // the 22.
    ASSERT_EQ(members.size(), 22u);  // the inputs added later hold their initial values
    EXPECT_EQ(members.front(), (ProfileMember{"Lens Type", 1}));
    EXPECT_EQ(members[index_of(Tube)], (ProfileMember{"Tube Lens Focal Length (mm)", "200.0"}));
    EXPECT_EQ(members.back(), (ProfileMember{"Object Scale (mm)", "3"}));
    // Applying start-up's members to the initial form rebuilds start-up's values exactly.
    EXPECT_EQ(apply_profile(initial_form(), members).values, start_up().values);
}

// inputs_differ looks at stored values only: disabling every input and changing the caption do not
// count as a difference.
TEST(FormModel, StaleComparesStoredValuesOnly) {
    const FormState form = start_up();
    FormState other_states = form;
    other_states.enabled.fill(false);
    other_states.extension_caption = "x";
    EXPECT_FALSE(inputs_differ(form, other_states));
    // Start-up's Object Scale is "3", so "3.0" differs even though the number is the same; values
    // are compared as text.
    EXPECT_TRUE(inputs_differ(form, type_text(form, ObjectScale, "3.0")));
    // Start-up's NA choice is index 1, so picking index 0 is a change.
    EXPECT_TRUE(inputs_differ(form, pick(form, NA, 0)));
}

// number and read_text are the expected reading and normalised text; fails expects a failure to be
// reported; mode is the lens type the field is read under.
struct ReadCase {
    const char* name;
    Field field;
    std::string text;  // typed into the start-up form
    std::optional<double> number;
    std::string read_text;
    bool fails = false;
    ocravel::LensType mode = ocravel::LensType::Objective;
};

class ReadRules : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadRules, ReadsAsTheRowSays) {
    const auto& c = GetParam();
    // Each row types one text into a start-up form and reads that field alone in the row's mode.
    const FieldReading read = read_field(type_text(start_up(), c.field, c.text), c.field, c.mode);
    EXPECT_EQ(read.number, c.number);
    EXPECT_EQ(read.text, c.read_text);
    EXPECT_EQ(read.failure.has_value(), c.fails);
}

// Strict fields trim, fill empty text with a default, accept a decimal comma and fail on letters
// or a dash mark. Lenient fields accept a unit suffix and read the mark as no value. F-stop
// letters fail but still read 4. Whole-number fields truncate 3712.9 to 3712, and 1e400 overflows
// to no value. NA accepts only values strictly between 0 and 1. NA and design tube read as empty
// in camera-lens mode.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadRules,
    ::testing::Values(
        ReadCase{"strict_trims", SensorW, " 24 ", 24.0, "24"},
        ReadCase{"strict_empty_takes_its_default", SensorW, "", 23.5, "23.5"},
        ReadCase{"magnification_default_objective", Magnification, "", 10.0, "10"},
        ReadCase{"magnification_default_camera", Magnification, "", 1.0, "1", false,
                 ocravel::LensType::CameraLens},
        ReadCase{"strict_letters_fail", Crop, "1;5", std::nullopt, "1;5", true},
        ReadCase{"strict_decimal_comma", Crop, "1,5", 1.5, "1,5"},
        ReadCase{"strict_mark_fails", Extension, "\u2014", std::nullopt, "\u2014", true},
        ReadCase{"overlap_default", Overlap, " ", 30.0, "30"},
        ReadCase{"lenient_letters_fail", Focal, "abc", std::nullopt, "abc", true},
        ReadCase{"lenient_with_its_unit", Focal, "100mm", 100.0, "100mm"},
        ReadCase{"lenient_mark_is_nothing", WorkingDistance, "\u2014", std::nullopt, "\u2014"},
        ReadCase{"fstop_letters_fail_and_fall_back_to_4", FStop, "abc", 4.0, "abc", true},
        ReadCase{"fstop_as_written", FStop, "f/8", 8.0, "f/8"},
        ReadCase{"whole_truncates", ResW, "3712.9", 3712.0, "3712.9"},
        ReadCase{"whole_of_infinity_is_nothing", ResH, "1e400", std::nullopt, "1e400"},
        ReadCase{"tube_text_and_real", Tube, " 180 ", 180.0, "180"},
        ReadCase{"tube_letters_keep_the_text", Tube, "abc", std::nullopt, "abc", true},
        // A typed NA, read in objective mode only.
        ReadCase{"na_typed", NA, "0.28", 0.28, "0.28"},
        ReadCase{"na_typed_with_spaces", NA, " 0.28 ", 0.28, "0.28"},
        ReadCase{"na_tiny", NA, "1e-9", 1e-9, "1e-9"},
        ReadCase{"na_one_fails", NA, "1", std::nullopt, "1", true},
        ReadCase{"na_zero_fails", NA, "0", std::nullopt, "0", true},
        ReadCase{"na_negative_fails", NA, "-0.1", std::nullopt, "-0.1", true},
        ReadCase{"na_letters_fail", NA, "abc", std::nullopt, "abc", true},
        ReadCase{"na_empty_is_none", NA, "", std::nullopt, ""},
        ReadCase{"na_mark_is_none", NA, "\u2014", std::nullopt, "\u2014"},
        ReadCase{"na_ignored_for_a_camera_lens", NA, "abc", std::nullopt, "", false,
                 ocravel::LensType::CameraLens},
        ReadCase{"design_tube_default", DesignTube, "", 200.0, "200"},
        ReadCase{"design_tube_zero_fails", DesignTube, "0", std::nullopt, "0", true},
        ReadCase{"design_tube_letters_fail", DesignTube, "abc", std::nullopt, "abc", true},
        ReadCase{"design_tube_ignored_for_a_camera_lens", DesignTube, "abc", std::nullopt, "",
                 false, ocravel::LensType::CameraLens}),
    [](const auto& info) { return std::string(info.param.name); });

// Drop-down fields come back as enums; in camera-lens mode NA is left out, and both f-stops read
// 4.
TEST(ReadCalcInputs, ChoicesAreReadUntrimmedAndAsEnums) {
    const CalcInputs in = read_calc_inputs(fixtures::camera_form());
    EXPECT_EQ(in.lens_type, ocravel::LensType::CameraLens);
    EXPECT_EQ(in.tube_closeup, ocravel::TubeCloseup::Dcr150);
    EXPECT_EQ(in.tube_closeup_use, ocravel::TubeCloseupUse::AsTubeLens);
    EXPECT_EQ(in.camera_mount, ocravel::CameraMount::NikonF);
    EXPECT_EQ(in.na, std::nullopt);  // not part of a camera-lens calculation
    EXPECT_EQ(in.fstop, 4.0);
    EXPECT_EQ(in.rail_fstop, 4.0);
}

// Two bad strict inputs: the calculation's reading order decides, not the form's row order
// (the extension is row 3 of the form but read after the sensor).
TEST(ReadCalcInputs, KeepsEveryStrictFailureInReadingOrder) {
    // Three fields are typed with text that does not parse, so the order of the failures shows the
    // calculation's reading order.
    FormState form = start_up();
    form = type_text(std::move(form), Extension, "x");
    form = type_text(std::move(form), SensorW, "y");
    form = type_text(std::move(form), Overlap, "z");
    const CalcInputs in = read_calc_inputs(form);
    ASSERT_EQ(in.failures.size(), 3u);
    EXPECT_EQ(in.failures[0].field, SensorW);
    EXPECT_EQ(in.failures[1].field, Extension);
    EXPECT_EQ(in.failures[2].field, Overlap);
    // The calculation reports only the first failure in reading order, sensor width's, with the
    // label and the quoted text.
    const auto outcome = run_calculation(in);
    ASSERT_TRUE(std::holds_alternative<CalcFailure>(outcome));
    EXPECT_EQ(std::get<CalcFailure>(outcome).message, "Sensor Width (mm): 'y' is not a number");
}

// Trimmed text equal to a choice becomes that choice with empty text. "0.4" does not equal "0.40",
// so it stays typed with index -1, as does the empty text.
TEST(TypedChoice, TextEqualToAChoiceIsThatChoice) {
    EXPECT_EQ(typed_value(NA, " 0.40 "), (InputValue{"", 2}));
    EXPECT_EQ(typed_value(NA, "0.4"), (InputValue{"0.4", -1}));
    EXPECT_EQ(typed_value(NA, ""), (InputValue{"", -1}));
    // An objective preset replaces a typed NA by its choice.
    FormState form = type_text(start_up(), NA, "0.28");
    // A typed NA of "0.28" is replaced by choice 1 when the objective preset runs.
    form = pick(std::move(form), LensType, index_of(ocravel::LensType::Objective));
    EXPECT_EQ(form[NA], (InputValue{"", 1}));
}

// What the NA box can hold: every text a profile can take back is saved and loads to the
// same form; any other is refused with the reason the load would give.
struct TypedNaCase {
    // typed is the NA text; refusal is the exact message profile_refusal must return.
    const char* name;
    const char* typed;
    const char* refusal;  // nullptr: saved and loaded back
};

class TypedNaSave : public ::testing::TestWithParam<TypedNaCase> {};

// Checks the refusal against a real encode, decode and apply round trip, so a refusal is given
// exactly when the text would not load back unchanged.
TEST_P(TypedNaSave, SavesOnlyWhatLoadsBack) {
    const auto& c = GetParam();
    const FormState form = type_text(start_up(), NA, c.typed);
    const auto refusal = profile_refusal(form);
    const std::string document = encode_profile(profile_members(form), LineEnding::Lf);
    const auto decoded = decode_profile(document);
    if (c.refusal == nullptr) {
        EXPECT_EQ(refusal, std::nullopt);
        ASSERT_TRUE(std::holds_alternative<std::vector<ProfileMember>>(decoded)) << document;
        const auto& members = std::get<std::vector<ProfileMember>>(decoded);
        EXPECT_EQ(apply_profile(initial_form(), members).values, form.values);
    } else {
        EXPECT_EQ(refusal, std::optional<std::string>(c.refusal));
        const auto* members = std::get_if<std::vector<ProfileMember>>(&decoded);
        // For a refused text the round trip must not rebuild the form: either decoding fails or
        // the load gives other values.
        EXPECT_FALSE(members && apply_profile(initial_form(), *members).values == form.values)
            << "loads back: " << document;
    }
}

// Accepted texts include ones kept as written with spaces and trailing zeros, the empty text and
// the dash mark. Above-one, index-like and decimal-comma texts are refused with the NA range
// message.
INSTANTIATE_TEST_SUITE_P(
    Texts, TypedNaSave,
    ::testing::Values(TypedNaCase{"typed_number", "0.28", nullptr},
                      TypedNaCase{"kept_as_written", " 0.280 ", nullptr},
                      TypedNaCase{"choice_text", "0.40", nullptr},
                      TypedNaCase{"emptied", "", nullptr},
                      TypedNaCase{"no_value_mark", "\u2014", nullptr},
                      TypedNaCase{"above_one", "1.2",
                                  "Numerical Aperture (NA): '1.2' is not a number between 0 and 1"},
                      // Saved as "1", a load would read it as the index of "0.25": refused instead.
                      TypedNaCase{"integer_like_an_index", "1",
                                  "Numerical Aperture (NA): '1' is not a number between 0 and 1"},
                      TypedNaCase{
                          "decimal_comma", "1,28",
                          "Numerical Aperture (NA): '1,28' is not a number between 0 and 1"}),
    [](const auto& info) { return std::string(info.param.name); });

// A changed design tube adds a 23rd member at the end, while a typed NA is stored as its text at
// its usual index.
TEST(FormModel, AddedInputsAreStoredOnlyWhenChangedAndResetWhenAbsent) {
    FormState form = type_text(start_up(), DesignTube, "180");
    form = type_text(std::move(form), NA, "0.28");
    const auto members = profile_members(form);
    ASSERT_EQ(members.size(), 23u);
    EXPECT_EQ(members[index_of(NA)], (ProfileMember{"Numerical Aperture (NA)", "0.28"}));
    EXPECT_EQ(members.back(), (ProfileMember{"Design Tube Lens (mm)", "180"}));

    // A profile from before: the added inputs go back to their initial values.
    FormState changed = type_text(std::move(form), FieldNumber, "22");
    // A 22-member profile lacks the added inputs, so applying it sets them back: design tube 200,
    // field number empty, NA to "0.25".
    const FormState loaded = apply_profile(changed, profile_members(start_up()));
    EXPECT_EQ(input_text(loaded, DesignTube), "200");
    EXPECT_EQ(input_text(loaded, FieldNumber), "");
    EXPECT_EQ(input_text(loaded, NA), "0.25");
}

}  // namespace
}  // namespace ocravel
