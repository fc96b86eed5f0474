/*
 * Tests the rail side of the program from form to output. round_to_increments turns the computed
 * step into whole rail increments, and the calculation and advice report the rounded stack and its
 * time. step_plan adds positions and times to the CSV, and gcode_program writes moves, waits and
 * shutter lines byte for byte in GRBL and Marlin, for single stacks, centred stacks and grids of
 * tiles. Most tests build a form from start_up with type_text and pick, run read_calc_inputs then
 * run_calculation, and pass the results to advise, stack_figures, step_plan or gcode_plan. Others
 * check input bounds, output sizes, and how picks and profiles carry the rail settings.
 */
#include "plan/rail_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "calc/advice.h"
#include "calc/calculation.h"
#include "calc/stacking.h"
#include "chart/stack_chart.h"
#include "form/form_model.h"
#include "plan/step_plan.h"
#include "profile/profile_json.h"
#include "report/results_text.h"
#include "tests/support/fixtures.h"

namespace ocravel {
namespace {

// --- Rounding to whole increments ----------------------------------------------------

struct RoundingCase {
    // A rounding case: increments of 0 means the call must give problem instead of a step;
    // otherwise the count and the increment in picometres are checked.
    const char* name;
    double step_mm;
    double increment_um;
    std::int64_t increments;  // 0: the problem below
    RoundingProblem problem;
};

class Rounding : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(Rounding, TakesWholeIncrementsDown) {
    const auto& c = GetParam();
    const auto got = round_to_increments(c.step_mm, c.increment_um);
    if (c.increments == 0) {
        ASSERT_TRUE(std::holds_alternative<RoundingProblem>(got));
        EXPECT_EQ(std::get<RoundingProblem>(got), c.problem);
        return;
    }
    ASSERT_TRUE(std::holds_alternative<RailStep>(got));
    const RailStep step = std::get<RailStep>(got);
    EXPECT_EQ(step.increments, c.increments);
    // The increment is held in whole picometres, so 1.25 μm must come back as exactly 1 250 000.
    EXPECT_EQ(static_cast<double>(step.increment_pm), c.increment_um * 1e6);
}

// Rounding goes down: 8.428987 μm over 1.25 μm is 6.74, giving 6, and over 0.3125 μm it is 26.97,
// giving 26. A 10 μm increment is coarser than the 8.43 μm step. A tenth of a picometre, or a
// 1e300 mm step, cannot be counted.
INSTANTIATE_TEST_SUITE_P(
    Cases, Rounding,
    ::testing::Values(
        RoundingCase{"startup_step_on_a_1_25_um_rail", 0.008428987, 1.25, 6, {}},
        // 0.3 / 0.0001 is 2999.9999999999995 in doubles: counted in picometres it is 3000.
        RoundingCase{"quotient_a_hair_below_whole", 0.3, 0.1, 3000, {}},
        RoundingCase{"step_of_exactly_one_increment", 0.00125, 1.25, 1, {}},
        RoundingCase{"microstep_finer_than_a_nanometre", 0.008428987, 0.3125, 26, {}},
        RoundingCase{"increment_deeper_than_the_step", 0.00843, 10.0, 0,
                     RoundingProblem::FinerThanIncrement},
        RoundingCase{"increment_below_a_picometre", 0.00843, 1e-7, 0, RoundingProblem::OutOfRange},
        RoundingCase{"step_beyond_any_rail", 1e300, 1.25, 0, RoundingProblem::OutOfRange}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RailStepCount, CoversTheObjectScaleWithTheRoundedStep) {
    const RailStep step{6, 1'250'000};             // 7.5 μm
    EXPECT_EQ(rail_step_count(3.0, step), 400.0);  // whole: unchanged
    // The count rounds up so the steps reach the whole Object Scale: 3.0001 mm over 7.5 μm is
    // 400.01, giving 401; a scale of 0 gives no count.
    EXPECT_EQ(rail_step_count(3.0001, step), 401.0);
    EXPECT_EQ(rail_step_count(0.0, step), std::nullopt);
}

// --- The calculation with a rail --------------------------------------------------------

FormState rail_form(std::initializer_list<std::pair<Field, const char*>> texts) {
    // Texts are typed in the order given onto the start-up form, so a later entry for the same
    // field wins.
    FormState form = start_up();
    for (const auto& [field, text] : texts) {
        form = type_text(std::move(form), field, text);
    }
    return form;
}

// A rig whose shot cycle is 1 + 0.5 + 0.4 = 1.9 s, on a 1.25 μm rail moving at 5 mm/s; built once
// at static initialisation and shared by the tests below.
const FormState STARTUP_RAIL = rail_form({{Field::RailIncrement, "1.25"},
                                          {Field::SettleTime, "1"},
                                          {Field::ExposureTime, "0.5"},
                                          {Field::ShotInterval, "0.4"},
                                          {Field::RailSpeed, "5"}});

CalcResults results_of(const FormState& form) {
    const auto outcome = run_calculation(read_calc_inputs(form));
    // A failed calculation is reported and an empty result is returned, so the test goes on and
    // its own checks fail as well.
    if (const auto* failure = std::get_if<CalcFailure>(&outcome)) {
        ADD_FAILURE() << failure->message;
        return {};
    }
    return std::get<CalcResults>(outcome);
}

std::vector<std::string> rail_lines(const CalcResults& r) {
    std::vector<std::string> lines;
    // Keeps only the rail's two advice lines, in the order advise gives them.
    for (const auto& line : advise(r).lines) {
        if (line.starts_with("Rail step") || line.starts_with("Stack time")) {
            lines.push_back(line);
        }
    }
    return lines;
}

TEST(RailCalculation, StartupRigRoundsTheStepAndTimesTheStack) {
    // Overlap 37.7 % is 1 − 7.5 / 12.041, the rounded step against the 12.041 μm depth of field.
    // The 6 mm of travel is 3 mm out and 3 mm back, and the 763.1 s total is rounded up to 764 s,
    // written 12 min 44 s.
    const CalcResults r = results_of(STARTUP_RAIL);
    // The figures of the results pane stay as they are without a rail.
    const ResultRows rows = result_rows(r);
    EXPECT_EQ(rows[18].second, "8.43");  // Macro Step Size (μm)
    EXPECT_EQ(rows[20].second, "356");   // Recommended Steps
    // 3 mm at 7.5 μm is 400 steps; 401 × 1.9 s + 6 mm at 5 mm/s = 763.1 s.
    EXPECT_EQ(rail_lines(r),
              (std::vector<std::string>{
                  "Rail step: 6 \u00d7 1.25 \u03bcm = 7.50 \u03bcm, overlap 37.7 %, 400 steps, "
                  "401 exposures",
                  "Stack time: 12 min 44 s (401 exposures, 1.9 s each)"}));
    // The chart draws the stack the rail runs.
    const auto chart = stack_chart(r);
    // The chart follows the rail: 400 steps, with the last slice starting at 400 × 7.5 μm = 3 000
    // 000 nm.
    ASSERT_TRUE(std::holds_alternative<StackChart>(chart));
    EXPECT_EQ(std::get<StackChart>(chart).rail.steps, 400);
    EXPECT_EQ(std::get<StackChart>(chart).slices.back().start_nm, 3'000'000);
}

// With a rail the exposures line gives the rail's count first, and the rail's lines come
// right after the rig's (first in objective mode), where a laptop's screen shows them.
TEST(RailCalculation, TheRailsCountComesFirstAndItsLinesNearTheTop) {
    // 357 comes from 3 mm over the unrounded 8.429 μm step: 356 steps plus the first shot, given
    // beside the rail's 401.
    const auto lines = advise(results_of(STARTUP_RAIL)).lines;
    ASSERT_GE(lines.size(), 3u);
    EXPECT_TRUE(lines[0].starts_with("Rail step: ")) << lines[0];
    EXPECT_TRUE(lines[1].starts_with("Stack time: ")) << lines[1];
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Exposures: 401 on the rail (400 steps of 7.50 \u03bcm); 357 at the "
                        "computed step"),
              lines.end());
    // The camera fixture's advice opens with its Rig line, and the rail's line must follow
    // straight after it.
    FormState camera = fixtures::camera_form();
    camera = type_text(camera, Field::RailIncrement, "1.25");
    const auto camera_lines = advise(results_of(camera)).lines;
    ASSERT_GE(camera_lines.size(), 2u);
    EXPECT_TRUE(camera_lines[0].starts_with("Rig: ")) << camera_lines[0];
    EXPECT_TRUE(camera_lines[1].starts_with("Rail step: ")) << camera_lines[1];
}

TEST(RailCalculation, WhatIsLeftOutIsSaid) {
    // Without Rail Speed the 1.2 s of travel drops out: 761.9 s is rounded up to 762 s, 12 min 42
    // s, and the line says why.
    EXPECT_EQ(rail_lines(results_of(type_text(STARTUP_RAIL, Field::RailSpeed, ""))),
              (std::vector<std::string>{
                  "Rail step: 6 \u00d7 1.25 \u03bcm = 7.50 \u03bcm, overlap 37.7 %, 400 steps, "
                  "401 exposures",
                  // 401 × 1.9 s = 761.9 s
                  "Stack time: 12 min 42 s (401 exposures, 1.9 s each; travel not counted: no "
                  "Rail Speed)"}));
    // Without an increment the stack is the one the pane shows: 357 shots of 8.429 μm.
    EXPECT_EQ(rail_lines(results_of(type_text(STARTUP_RAIL, Field::RailIncrement, ""))),
              (std::vector<std::string>{"Stack time: 11 min 20 s (357 exposures, 1.9 s each)"}));
    // Without an increment, 357 cycles take 678.3 s, plus about 1.2 s for 356 × 8.429 μm out and
    // back, rounded up to 680 s, 11 min 20 s. With no rail settings at all, as at start-up,
    // neither line appears.
    EXPECT_EQ(rail_lines(results_of(start_up())), std::vector<std::string>{});
    // With no Object Scale the step can still be rounded, but there is no count and no time.
    EXPECT_EQ(rail_lines(results_of(type_text(STARTUP_RAIL, Field::ObjectScale, ""))),
              (std::vector<std::string>{
                  "Rail step: 6 \u00d7 1.25 \u03bcm = 7.50 \u03bcm, overlap 37.7 %",
                  "Stack time: needs a depth of field and an Object Scale (mm) above 0."}));
}

// One case types text into field on the start-up form; message is compared whole, caption and
// quoted text included.
struct FailureCase {
    const char* name;
    Field field;
    const char* text;
    const char* message;  // "" when the input is accepted
};

class RailInputs : public ::testing::TestWithParam<FailureCase> {};

TEST_P(RailInputs, FailAtCalculateWithTheirCaption) {
    const auto& c = GetParam();
    const auto outcome = run_calculation(read_calc_inputs(type_text(start_up(), c.field, c.text)));
    if (*c.message == '\0') {
        EXPECT_TRUE(std::holds_alternative<CalcResults>(outcome));
        return;
    }
    ASSERT_TRUE(std::holds_alternative<CalcFailure>(outcome));
    EXPECT_EQ(std::get<CalcFailure>(outcome).message, c.message);
}

// Bounds read from the messages: speed 0.000001 to 1000 mm/s, times 0 to 86400 s, backlash and
// subject sizes up to 10000 mm, tile overlap up to 95 %. The quoted text is trimmed (' 0 ' shows
// as '0'), and a unit after a time is accepted while words are not. The 61-character shutter line
// is quoted cut to 39 characters and an ellipsis.
INSTANTIATE_TEST_SUITE_P(
    Cases, RailInputs,
    ::testing::Values(
        FailureCase{"zero_increment", Field::RailIncrement, "0",
                    "Rail Increment (\u03bcm): '0' is not a number above 0"},
        FailureCase{"zero_speed", Field::RailSpeed, " 0 ",
                    "Rail Speed (mm/s): '0' is not a number above 0"},
        FailureCase{"negative_backlash", Field::Backlash, "-0.1",
                    "Backlash (mm): '-0.1' is not a number of 0 or more"},
        FailureCase{"letters_for_a_time", Field::SettleTime, "1 min",
                    "Settle Time (s): '1 min' is not a number of 0 or more"},
        FailureCase{"a_time_with_its_unit", Field::SettleTime, "1.5s", ""},
        FailureCase{"zero_backlash_is_fine", Field::Backlash, "0", ""},
        FailureCase{"zero_interval_is_fine", Field::ShotInterval, "0", ""},
        FailureCase{"shutter_line_with_a_break", Field::ShutterOn, "M8\nG0 Z10",
                    "Shutter On G-code: 'M8\\nG0 Z10' is not one line of plain ASCII"},
        // Beyond what a rail runs or a G-code line can write.
        FailureCase{"speed_beyond_any_rail", Field::RailSpeed, "1e308",
                    "Rail Speed (mm/s): '1e308' is not a number from 0.000001 to 1000"},
        FailureCase{"speed_too_slow_for_a_feed", Field::RailSpeed, "1e-320",
                    "Rail Speed (mm/s): '1e-320' is not a number from 0.000001 to 1000"},
        FailureCase{"slowest_speed_is_fine", Field::RailSpeed, "0.000001", ""},
        FailureCase{"fastest_speed_is_fine", Field::RailSpeed, "1000", ""},
        FailureCase{"settle_longer_than_a_day", Field::SettleTime, "1e308",
                    "Settle Time (s): '1e308' is not a number from 0 to 86400"},
        FailureCase{"exposure_of_a_day_is_fine", Field::ExposureTime, "86400", ""},
        FailureCase{"interval_past_a_day", Field::ShotInterval, "86400.5",
                    "Shot Interval (s): '86400.5' is not a number from 0 to 86400"},
        FailureCase{"backlash_longer_than_the_rail", Field::Backlash, "10000.5",
                    "Backlash (mm): '10000.5' is not a number from 0 to 10000"},
        // The grid's inputs: a subject the tile axes reach, an overlap that lets tiles advance.
        FailureCase{"zero_subject_width", Field::SubjectWidth, "0",
                    "Subject Width (mm): '0' is not a number above 0"},
        FailureCase{"subject_beyond_the_tile_axes", Field::SubjectHeight, "10000.5",
                    "Subject Height (mm): '10000.5' is not a number from 0 to 10000"},
        FailureCase{"tile_overlap_of_all_the_field", Field::TileOverlap, "100",
                    "Tile Overlap (%): '100' is not a number from 0 to 95"},
        FailureCase{"empty_tile_overlap_is_fine", Field::TileOverlap, "", ""},
        // A shutter line switches something, and nothing else.
        FailureCase{"shutter_line_at_its_bound", Field::ShutterOn,
                    "M42 S1234567890123456789012345678901234567890123456789012345", ""},
        FailureCase{"shutter_line_past_its_bound", Field::ShutterOn,
                    "M42 S12345678901234567890123456789012345678901234567890123456",
                    "Shutter On G-code: 'M42 S1234567890123456789012345678901234\u2026' is longer "
                    "than 60 characters"},
        FailureCase{"absolute_moves", Field::ShutterOn, "G90",
                    "Shutter On G-code: 'G90' is not one M-code with its parameters (P, S, Q, L, "
                    "T, I, J, R, D, B, C)"},
        FailureCase{
            "program_end", Field::ShutterOff, "M2",
            "Shutter Off G-code: 'M2' would stop or end the rail's program at the first shot"},
        FailureCase{
            "program_end_with_zeros", Field::ShutterOff, "m030",
            "Shutter Off G-code: 'm030' would stop or end the rail's program at the first shot"},
        FailureCase{"trigger_with_parameters", Field::ShutterOn, "m42 P4 s255", ""},
        FailureCase{"trigger_without_spaces", Field::ShutterOn, "M106S255", ""},
        FailureCase{"empty_line", Field::ShutterOff, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Every kind of word or line that is not a switch fails; the message is the table's above.
TEST(ShutterLine, TakesOneMCodeWithItsParametersOnly) {
    // Fails: any word but one M-code with the listed parameter letters, plus comments, line
    // numbers, feeds, axis words, an empty P, a bare M and text after the code.
    for (const char* line : {"G0 Z-500", "$H", "%", "M8 ; fire", "(fire) M8", "N10 M8", "M8 F100",
                             "M8 X1", "M8 P", "M", "8", "M-8", "M8 Z1", "M8 E5", "M117 hello"}) {
        EXPECT_EQ(shutter_line_problem(line), ShutterLineProblem::NotAnMCode) << line;
    }
    // Stopping codes are recognised through leading zeros, M00 and M002 alike.
    for (const char* line : {"M0", "M1", "M2", "M30", "M60", "M00", "M002"}) {
        EXPECT_EQ(shutter_line_problem(line), ShutterLineProblem::EndsProgram) << line;
    }
    // An empty line is no problem, and parameters may carry a sign and a leading decimal point.
    for (const char* line : {"", "M8", "M9", "M240", "M3 S1000", "M62 P0", "M300 S440 P200",
                             "M42 P-1.5 S.5", "M7 T1 Q2 L3 I4 J5 R6 D7 B8 C9", "M20"}) {
        EXPECT_EQ(shutter_line_problem(line), std::nullopt) << line;
    }
}

// A second instantiation of RailInputs: a 20 μm increment is coarser than the 8.43 μm computed
// step, so the calculation itself fails with this message.
INSTANTIATE_TEST_SUITE_P(
    More, RailInputs,
    ::testing::Values(FailureCase{
        "increment_deeper_than_the_step", Field::RailIncrement, "20",
        "The step (8.43 \u03bcm) is finer than one rail increment (20 \u03bcm)"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Time ------------------------------------------------------------------------------

TEST(StackTime, SmallPlanByHand) {
    const Rail rail{10'000, 20'000, 4};  // 5 shots, 0.01 mm apart
    // Each cycle is settle, exposure and interval, 1 + 0.5 + 0.25 = 1.75 s, and stack_seconds
    // rounds its total up to a whole second.
    RailRig rig;
    rig.settle_s = 1.0;
    rig.exposure_s = 0.5;
    rig.interval_s = 0.25;
    rig.speed_mm_s = 0.5;
    const std::int64_t backlash = 100'000;  // 0.1 mm
    // Travel: 0.04 mm out and back, 0.1 mm out and back at each end: 0.48 mm, 0.96 s.
    EXPECT_EQ(travel_nm(rail, backlash), 480'000);
    EXPECT_EQ(stack_seconds(rail, rig, backlash), 10.0);  // 5 × 1.75 + 0.96 = 9.71
    // Shot 3: two cycles, the approach (0.2 mm) and 0.02 mm of steps: 3.5 + 0.44 s.
    EXPECT_DOUBLE_EQ(shot_start_s(rail, rig, backlash, 3), 3.94);
    rig.speed_mm_s.reset();
    EXPECT_EQ(stack_seconds(rail, rig, backlash), 9.0);  // 8.75, travel not counted
    EXPECT_DOUBLE_EQ(shot_start_s(rail, rig, backlash, 3), 3.5);
}

// What each shot waits is what the program writes: whole milliseconds in either dialect, and
// a shutter held on for 0.2 s when no exposure time is given; the stack time counts the same.
struct WaitsCase {
    // One shot's waits: the times may be absent, shot_block is compared exactly, and cycle_s is
    // the seconds one shot takes as written.
    const char* name;
    GcodeDialect dialect;
    std::optional<double> settle_s;
    std::optional<double> exposure_s;
    const char* shutter_on;
    const char* shot_block;  // the lines after the first shot's comment
    double cycle_s;
};

class ShotWaitsWritten : public ::testing::TestWithParam<WaitsCase> {};

TEST_P(ShotWaitsWritten, AsTheProgramWritesThemAndTheStackTimeCounts) {
    const auto& c = GetParam();
    RailRig rig;
    rig.dialect = c.dialect;
    rig.settle_s = c.settle_s;
    rig.exposure_s = c.exposure_s;
    rig.shutter_on = c.shutter_on;
    // GRBL switches the shutter off with M9; Marlin has no off line here.
    rig.shutter_off = c.dialect == GcodeDialect::Grbl ? "M9" : "";
    // One step gives two shots. With no speed set, a G0 Z move follows the first shot's block and
    // ends the slice taken below.
    const Rail rail{10'000, 20'000, 1};
    const std::string program = gcode_program(rail, {rig, {}, {}}, 0, {}, LineEnding::Lf);
    const std::string first = "; shot 1 at 0.000000 mm\n";
    // The block runs from the end of the first shot's comment up to the rapid Z move after it.
    const std::size_t from = program.find(first) + first.size();
    EXPECT_EQ(program.substr(from, program.find("G0 Z", from) - from), c.shot_block) << program;
    // The header's held-on note must appear exactly when the block holds the shutter for 0.2 s,
    // written in seconds for GRBL or in milliseconds for Marlin.
    EXPECT_EQ(program.find("held on for 0.2 s") != std::string::npos,
              std::string_view(c.shot_block).find("G4 P0.2\n") != std::string_view::npos ||
                  std::string_view(c.shot_block).find("G4 P200\n") != std::string_view::npos);
    EXPECT_DOUBLE_EQ(shot_cycle_s(rig), c.cycle_s);
    // Two cycles with no travel counted (no speed, no backlash), rounded up to a whole second; the
    // 1e-9 stops a product a hair above a whole number from rounding up one more.
    EXPECT_EQ(stack_seconds(rail, rig, 0), std::ceil(2 * c.cycle_s - 1e-9));
}

// GRBL's G4 P is in seconds and Marlin's in milliseconds, and Marlin waits for moves with M400
// around the trigger. Times are rounded to whole milliseconds: a 0.4 ms settle becomes 0 and is
// left out, and 12.6 ms becomes 13, giving a 1.013 s cycle. An exposure under a millisecond is
// held for 0.2 s, as if none were given.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShotWaitsWritten,
    ::testing::Values(WaitsCase{"grbl_shutter_held_without_an_exposure", GcodeDialect::Grbl,
                                std::nullopt, std::nullopt, "M8", "M8\nG4 P0.2\nM9\n", 0.2},
                      WaitsCase{"marlin_trigger_held_after_its_stop", GcodeDialect::Marlin,
                                std::nullopt, std::nullopt, "M240", "M400\nM240\nM400\nG4 P200\n",
                                0.2},
                      WaitsCase{"an_exposure_given_is_the_hold", GcodeDialect::Grbl, std::nullopt,
                                1.5, "M8", "M8\nG4 P1.5\nM9\n", 1.5},
                      WaitsCase{"an_exposure_under_a_millisecond_is_held_too", GcodeDialect::Grbl,
                                std::nullopt, 0.00025, "M8", "M8\nG4 P0.2\nM9\n", 0.2},
                      WaitsCase{"no_shutter_line_holds_nothing", GcodeDialect::Grbl, std::nullopt,
                                std::nullopt, "", "M9\n", 0.0},
                      WaitsCase{"settle_under_half_a_millisecond_is_neither_written_nor_counted",
                                GcodeDialect::Grbl, 0.0004, 1.0, "M8", "M8\nG4 P1\nM9\n", 1.0},
                      WaitsCase{"settle_to_the_millisecond_in_grbl", GcodeDialect::Grbl, 0.0126,
                                1.0, "M8", "G4 P0.013\nM8\nG4 P1\nM9\n", 1.013},
                      WaitsCase{"settle_to_the_millisecond_in_marlin", GcodeDialect::Marlin, 0.0126,
                                1.0, "M240", "M400\nG4 P13\nM240\nM400\nG4 P1000\n", 1.013}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StackTime, Durations) {
    // Under a minute only seconds show; above it minutes, then hours, lead, with the smaller units
    // padded to two digits.
    const std::pair<double, const char*> cases[] = {
        {0.0, "0 s"},
        {45.0, "45 s"},
        {60.0, "1 min 00 s"},
        {764.0, "12 min 44 s"},
        {3600.0, "1 h 00 min 00 s"},
        {3730.0, "1 h 02 min 10 s"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(duration_text(seconds), text) << seconds;
    }
}

// --- The plan's CSV ------------------------------------------------------------------------

std::string plan_of(const FormState& form) {
    const CalcResults r = results_of(form);
    const auto plan = step_plan(stack_figures(r), "Lens", false, LineEnding::Lf, r.rail);
    // A refused plan shows as the text "no plan", so it fails any comparison with CSV text.
    return std::holds_alternative<std::string>(plan) ? std::get<std::string>(plan) : "no plan";
}

TEST(RailPlan, TimesOnlyWhenATimeOrSpeedIsGiven) {
    // No time: what the plan has always been, rail settings or not.
    const CalcResults plain = results_of(start_up());
    // Backlash alone adds no timing, so the CSV must equal the plan made without any rail.
    EXPECT_EQ(
        plan_of(rail_form({{Field::Backlash, "0.05"}})),
        std::get<std::string>(step_plan(stack_figures(plain), "Lens", false, LineEnding::Lf)));

    // An increment alone rounds the step to 7.5 μm but gives no times. The header counts
    // increments, and depth covered is the position plus the 0.012041 mm depth of field, 3.012041
    // at the last shot.
    const std::string rounded = plan_of(rail_form({{Field::RailIncrement, "1.25"}}));
    EXPECT_NE(rounded.find("# step 0.007500 mm (6 x 1.25 um rail increments), 400 steps, 401 "
                           "shots\n"),
              std::string::npos);
    EXPECT_NE(rounded.find("\nshot,position_mm,position_um,depth_covered_mm\n1,"),
              std::string::npos);
    EXPECT_TRUE(rounded.ends_with("\n401,3.000000,3000.000,3.012041\n"));

    // With STARTUP_RAIL a time_s column appears. Shot 2 starts after one 1.9 s cycle plus 0.0075
    // mm at 5 mm/s, 1.9015 s, written 1.901. Shot 401 starts after 400 cycles plus 0.6 s, 760.600.
    const std::string timed = plan_of(STARTUP_RAIL);
    EXPECT_NE(timed.find("\nshot,position_mm,position_um,depth_covered_mm,time_s\n"
                         "1,0.000000,0.000,0.012041,0.000\n"
                         "2,0.007500,7.500,0.019541,1.901\n"),
              std::string::npos);
    // 400 cycles of 1.9 s and 3 mm at 5 mm/s.
    EXPECT_TRUE(timed.ends_with("\n401,3.000000,3000.000,3.012041,760.600\n"));
}

// --- G-code ------------------------------------------------------------------------------

struct GcodeCase {
    const char* name;
    RailRig rig;
    std::int64_t backlash_nm;
    const char* program;
};

RailRig rig_of(GcodeDialect dialect, RailAxis axis, std::optional<double> speed,
               std::optional<double> settle, std::optional<double> exposure,
               std::optional<double> interval) {
    // The shutter lines are the dialect's defaults from DIALECT_SHUTTER, indexed by the dialect's
    // enum value.
    RailRig rig;
    rig.dialect = dialect;
    rig.axis = axis;
    rig.speed_mm_s = speed;
    rig.settle_s = settle;
    rig.exposure_s = exposure;
    rig.interval_s = interval;
    const auto& codes = DIALECT_SHUTTER[static_cast<std::size_t>(dialect)];
    rig.shutter_on = codes.on;
    rig.shutter_off = codes.off;
    return rig;
}

class Gcode : public ::testing::TestWithParam<GcodeCase> {};

TEST_P(Gcode, ThreeShotProgramByteForByte) {
    const auto& c = GetParam();
    // A 7.5 μm step taken twice: three shots, as the headers below state.
    const Rail rail{7'500, 12'041, 2};
    const std::vector<std::string> rig_lines{"rig: test"};
    EXPECT_EQ(gcode_program(rail, {c.rig, {}, {}}, c.backlash_nm, rig_lines, LineEnding::Lf),
              c.program);
}

// The speed in mm/s becomes a feed in mm/min, 5 to F300 and 2.5 to F150; with a speed moves are
// G1, without one G0. With backlash, the rail backs off by it and returns before shot 1. The
// return from shot 3 overshoots by it, −0.015 − 0.05 = −0.065, then comes forward 0.05. G21 and
// G91 set millimetres and relative moves, and G90 restores absolute moves at the end.
INSTANTIATE_TEST_SUITE_P(
    Cases, Gcode,
    ::testing::Values(
        GcodeCase{"grbl_with_backlash_and_speed",
                  rig_of(GcodeDialect::Grbl, RailAxis::Z, 5.0, 1.0, 0.5, 0.4), 50'000,
                  "; Ocravel focus stack for GRBL, rail axis Z\n"
                  "; rig: test\n"
                  "; step 0.007500 mm, 2 steps, 3 shots\n"
                  "; backlash 0.05 mm: every shot is approached forwards\n"
                  "G21\nG91\n"
                  "G1 Z-0.05 F300\nG1 Z0.05 F300\n"
                  "; shot 1 at 0.000000 mm\nG4 P1\nM8\nG4 P0.5\nM9\nG4 P0.4\n"
                  "G1 Z0.0075 F300\n"
                  "; shot 2 at 0.007500 mm\nG4 P1\nM8\nG4 P0.5\nM9\nG4 P0.4\n"
                  "G1 Z0.0075 F300\n"
                  "; shot 3 at 0.015000 mm\nG4 P1\nM8\nG4 P0.5\nM9\nG4 P0.4\n"
                  "; back to the first shot\n"
                  "G1 Z-0.065 F300\nG1 Z0.05 F300\n"
                  "G90\n"},
        // The same rail mounted the other way round: every move on its axis mirrored.
        GcodeCase{"grbl_backward_mirrors_every_move",
                  [] {
                      RailRig rig = rig_of(GcodeDialect::Grbl, RailAxis::Z, 5.0, 1.0, 0.5, 0.4);
                      // Backward flips the sign of every move on the rail axis, the backlash
                      // approach included.
                      rig.direction = RailDirection::Backward;
                      return rig;
                  }(),
                  50'000,
                  "; Ocravel focus stack for GRBL, rail axis Z, backward: every move on it is "
                  "mirrored\n"
                  "; rig: test\n"
                  "; step 0.007500 mm, 2 steps, 3 shots\n"
                  "; backlash 0.05 mm: every shot is approached backwards\n"
                  "G21\nG91\n"
                  "G1 Z0.05 F300\nG1 Z-0.05 F300\n"
                  "; shot 1 at 0.000000 mm\nG4 P1\nM8\nG4 P0.5\nM9\nG4 P0.4\n"
                  "G1 Z-0.0075 F300\n"
                  "; shot 2 at 0.007500 mm\nG4 P1\nM8\nG4 P0.5\nM9\nG4 P0.4\n"
                  "G1 Z-0.0075 F300\n"
                  "; shot 3 at 0.015000 mm\nG4 P1\nM8\nG4 P0.5\nM9\nG4 P0.4\n"
                  "; back to the first shot\n"
                  "G1 Z0.065 F300\nG1 Z-0.05 F300\n"
                  "G90\n"},
        GcodeCase{"grbl_without_backlash_or_speed",
                  rig_of(GcodeDialect::Grbl, RailAxis::A, std::nullopt, std::nullopt, 0.25, 0.0), 0,
                  "; Ocravel focus stack for GRBL, rail axis A\n"
                  "; rig: test\n"
                  "; step 0.007500 mm, 2 steps, 3 shots\n"
                  "G21\nG91\n"
                  "; shot 1 at 0.000000 mm\nM8\nG4 P0.25\nM9\n"
                  "G0 A0.0075\n"
                  "; shot 2 at 0.007500 mm\nM8\nG4 P0.25\nM9\n"
                  "G0 A0.0075\n"
                  "; shot 3 at 0.015000 mm\nM8\nG4 P0.25\nM9\n"
                  "; back to the first shot\n"
                  "G0 A-0.015\n"
                  "G90\n"},
        GcodeCase{"marlin_with_backlash_and_speed",
                  rig_of(GcodeDialect::Marlin, RailAxis::X, 2.5, 1.0, 0.5, 0.4), 20'000,
                  "; Ocravel focus stack for Marlin, rail axis X\n"
                  "; rig: test\n"
                  "; step 0.007500 mm, 2 steps, 3 shots\n"
                  "; backlash 0.02 mm: every shot is approached forwards\n"
                  "G21\nG91\n"
                  "G1 X-0.02 F150\nG1 X0.02 F150\n"
                  "; shot 1 at 0.000000 mm\n"
                  "M400\nG4 P1000\nM240\nM400\nG4 P500\nM400\nG4 P400\n"
                  "G1 X0.0075 F150\n"
                  "; shot 2 at 0.007500 mm\n"
                  "M400\nG4 P1000\nM240\nM400\nG4 P500\nM400\nG4 P400\n"
                  "G1 X0.0075 F150\n"
                  "; shot 3 at 0.015000 mm\n"
                  "M400\nG4 P1000\nM240\nM400\nG4 P500\nM400\nG4 P400\n"
                  "; back to the first shot\n"
                  "G1 X-0.035 F150\nG1 X0.02 F150\n"
                  "G90\n"},
        // Without a settle time Marlin still waits for the move before it fires.
        GcodeCase{"marlin_without_backlash_or_speed",
                  rig_of(GcodeDialect::Marlin, RailAxis::Y, std::nullopt, std::nullopt, 0.5,
                         std::nullopt),
                  0,
                  "; Ocravel focus stack for Marlin, rail axis Y\n"
                  "; rig: test\n"
                  "; step 0.007500 mm, 2 steps, 3 shots\n"
                  "G21\nG91\n"
                  "; shot 1 at 0.000000 mm\nM400\nM240\nM400\nG4 P500\n"
                  "G0 Y0.0075\n"
                  "; shot 2 at 0.007500 mm\nM400\nM240\nM400\nG4 P500\n"
                  "G0 Y0.0075\n"
                  "; shot 3 at 0.015000 mm\nM400\nM240\nM400\nG4 P500\n"
                  "; back to the first shot\n"
                  "G0 Y-0.015\n"
                  "G90\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The largest plan with every line at its longest stays within the bounds the README states.
TEST(Gcode, TheLargestPlanStaysWithinItsStatedBounds) {
    FormState form = pick(start_up(), Field::GcodeDialect, index_of(GcodeDialect::Marlin));
    // Sixteen characters plus 44 nines make a 60-character shutter line, the longest accepted.
    const std::string shutter = "M42 P-1.000000 S" + std::string(44, '9');
    for (const auto& [field, text] : std::initializer_list<std::pair<Field, std::string>>{
             {Field::ObjectScale, "842.855"},  // 99 999 steps of 8.4286 μm
             {Field::RailSpeed, "999.999999"},
             {Field::Backlash, "9000.000001"},  // the return stays within 10 m
             {Field::SettleTime, "86399.999"},
             {Field::ExposureTime, "86399.999"},
             {Field::ShotInterval, "86399.999"},
             {Field::ShutterOn, shutter},
             {Field::ShutterOff, shutter}}) {
        form = type_text(form, field, text);
    }
    const auto outcome = run_calculation(read_calc_inputs(form));
    // Every input must still be accepted at these values; otherwise the failure message is shown.
    ASSERT_TRUE(std::holds_alternative<CalcResults>(outcome))
        << std::get<CalcFailure>(outcome).message;
    const auto& results = std::get<CalcResults>(outcome);
    // This object scale gives 99 999 steps, so 100 000 shots, each written in Marlin with every
    // wait.
    ASSERT_EQ(results.rec_steps, 99'999.0);
    const auto stack = stack_figures(results);
    const std::string_view lens = input_text(form, Field::LensType);
    const auto gcode = gcode_plan(stack, lens, true, LineEnding::CrLf, results.rail);
    const auto plan = step_plan(stack, lens, true, LineEnding::CrLf, results.rail);
    ASSERT_TRUE(std::holds_alternative<std::string>(gcode));
    ASSERT_TRUE(std::holds_alternative<std::string>(plan));
    const auto gcode_bytes = static_cast<std::int64_t>(std::get<std::string>(gcode).size());
    const auto plan_bytes = static_cast<std::int64_t>(std::get<std::string>(plan).size());
    EXPECT_GT(gcode_bytes, GCODE_MAX_BYTES * 8 / 10);  // the bound is a close one
    EXPECT_LE(gcode_bytes, GCODE_MAX_BYTES);
    EXPECT_LE(plan_bytes, PLAN_MAX_BYTES);
}

// Without a rail the rows of a deep subject stand; only the plan says the rail cannot run it.
TEST(RailPlan, AStackBeyondTheRailIsNoPlanWhileItsRowsStand) {
    // 10001 mm is just beyond the rail's 10 m, yet the calculation still returns results and only
    // the plans refuse.
    const FormState form = type_text(start_up(), Field::ObjectScale, "10001");
    const auto outcome = run_calculation(read_calc_inputs(form));
    ASSERT_TRUE(std::holds_alternative<CalcResults>(outcome))
        << std::get<CalcFailure>(outcome).message;
    const auto& results = std::get<CalcResults>(outcome);
    const auto stack = stack_figures(results);
    const auto plan =
        step_plan(stack, input_text(form, Field::LensType), false, LineEnding::Lf, results.rail);
    ASSERT_TRUE(std::holds_alternative<NoPlan>(plan));
    EXPECT_EQ(std::get<NoPlan>(plan), NoPlan::OutOfLimits);  // 1.2 million shots come first
    // Overlap 0 and magnification 0.2 widen the step to about 0.17 mm, bringing the shot count
    // within limits, so the 10 m of travel is what fails.
    const FormState coarse = type_text(type_text(form, Field::Overlap, "0"), Field::Magnification,
                                       "0.2");  // a step of 0.17 mm: 58 000 shots
    const auto deep = std::get<CalcResults>(run_calculation(read_calc_inputs(coarse)));
    const auto deep_plan = gcode_plan(stack_figures(deep), input_text(coarse, Field::LensType),
                                      false, LineEnding::Lf, deep.rail);
    ASSERT_TRUE(std::holds_alternative<NoPlan>(deep_plan));
    EXPECT_EQ(std::get<NoPlan>(deep_plan), NoPlan::BeyondTheRail);
    // The command-line sentence names the field to change.
    EXPECT_EQ(no_plan_sentence(NoPlan::BeyondTheRail, PlanReader::CommandLine),
              "The stack would run the rail further than its 10 m: make the Object Scale (mm) "
              "smaller.");
}

// Whole nanometres from a move's "Z-0.0075"-style millimetres, by integers alone.
std::int64_t move_nm(const std::string& line) {
    // Only lines starting with G1 Z are passed in, so the first Z is the axis word. Digits are
    // read up to the point or a space, then the fraction is padded to six places: Z-0.0075 gives
    // whole 0 and fraction 7500, so −7 500 nm.
    std::size_t i = line.find('Z') + 1;
    const bool negative = line[i] == '-';
    i += negative ? 1 : 0;
    std::int64_t whole = 0;
    for (; i < line.size() && line[i] != '.' && line[i] != ' '; ++i) {
        whole = whole * 10 + (line[i] - '0');
    }
    std::int64_t fraction = 0;
    int digits = 0;
    if (i < line.size() && line[i] == '.') {
        for (++i; i < line.size() && line[i] != ' '; ++i, ++digits) {
            fraction = fraction * 10 + (line[i] - '0');
        }
    }
    // More than six decimals would be finer than a nanometre and could not be summed in whole
    // nanometres.
    EXPECT_LE(digits, 6) << line;
    for (; digits < 6; ++digits) {
        fraction *= 10;
    }
    const std::int64_t nm = whole * 1'000'000 + fraction;
    return negative ? -nm : nm;
}

TEST(Gcode, TenThousandShotsAddUpToTheNanometre) {
    // A 0.3125 μm microstep, 3 to the step: 937.5 nm, which no move can be exactly.
    const auto rail = rail_from_picometres(937'500, 1'000, 9'999);
    ASSERT_TRUE(rail);
    RailRig rig;
    rig.speed_mm_s = 1.0;
    // A speed makes every move a G1 line, which the parser picks out; the 0.03 mm backlash
    // approach is summed too and cancels out.
    const std::string program = gcode_program(*rail, {rig, {}, {}}, 30'000, {}, LineEnding::Lf);
    std::istringstream in(program);
    std::int64_t at = 0;
    std::int64_t shots = 0;
    // Before each shot's comment, the moves must add up to exactly that shot's position, so the
    // half nanometres cannot build up from shot to shot; ASSERT stops the test at the first drift.
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("G1 Z")) {
            at += move_nm(line);
        } else if (line.starts_with("; shot ")) {
            ++shots;
            // shots has just been counted, so it is the 1-based number of the shot being checked.
            ASSERT_EQ(at, shot_position_nm(*rail, shots)) << line;
        }
    }
    EXPECT_EQ(shots, 10'000);
    // 9999 × 937.5 nm = 9 374 062.5 nm, to the nearest nanometre.
    EXPECT_EQ(shot_position_nm(*rail, shots), 9'374'063);
    EXPECT_EQ(at, 0);  // back at the first shot
}

TEST(Gcode, SavesUnderThePlansRules) {
    const CalcResults r = results_of(STARTUP_RAIL);
    // With CRLF every line ends in \r\n, and the rig line is built from the lens text and the
    // results.
    const auto program = gcode_plan(stack_figures(r), "Microscope Objective (Infinity)", true,
                                    LineEnding::CrLf, r.rail);
    ASSERT_TRUE(std::holds_alternative<std::string>(program));
    const std::string& text = std::get<std::string>(program);
    EXPECT_TRUE(text.starts_with(
        "; Ocravel focus stack for GRBL, rail axis Z\r\n"
        "; rig: Microscope Objective (Infinity), physical magnification 10.4167, depth of field "
        "0.012041 mm, object scale 3.0000 mm\r\n"
        "; from earlier inputs: press Calculate for the current form\r\n"
        "; step 0.007500 mm (6 x 1.25 um increments), 400 steps, 401 shots\r\n"));
    EXPECT_NE(text.find("\r\n; shot 401 at 3.000000 mm\r\n"), std::string::npos);

    // Without an Object Scale there is no count, and the G-code plan says so instead of writing a
    // program.
    const CalcResults no_scale = results_of(type_text(STARTUP_RAIL, Field::ObjectScale, ""));
    EXPECT_EQ(gcode_plan(stack_figures(no_scale), "", false, LineEnding::Lf, no_scale.rail),
              PlanOutcome(NoPlan::NoObjectScale));
    // 0.0125 μm steps over 3 mm: more shots than a plan holds.
    const CalcResults fine = results_of(rail_form({{Field::RailIncrement, "0.0125"},
                                                   {Field::Overlap, "99.9"},
                                                   {Field::ObjectScale, "3000"}}));
    EXPECT_EQ(gcode_plan(stack_figures(fine), "", false, LineEnding::Lf, fine.rail),
              PlanOutcome(NoPlan::OutOfLimits));
}

// --- The form and profiles -------------------------------------------------------------

TEST(RailForm, DialectPickSwapsOnlyTheShutterLinesNobodyWrote) {
    const int marlin = index_of(GcodeDialect::Marlin);
    const int grbl = index_of(GcodeDialect::Grbl);
    // Picking Marlin replaces the shutter lines with its defaults, M240 and an empty off line;
    // picking GRBL again gives back M8 and M9.
    FormState form = pick(start_up(), Field::GcodeDialect, marlin);
    EXPECT_EQ(form[Field::ShutterOn].text, "M240");
    EXPECT_EQ(form[Field::ShutterOff].text, "");
    form = pick(std::move(form), Field::GcodeDialect, grbl);
    EXPECT_EQ(form[Field::ShutterOn].text, "M8");
    EXPECT_EQ(form[Field::ShutterOff].text, "M9");

    // A typed ShutterOn is kept across the pick, while ShutterOff, never typed, still follows the
    // dialect.
    form = pick(type_text(start_up(), Field::ShutterOn, "M3 S1000"), Field::GcodeDialect, marlin);
    EXPECT_EQ(form[Field::ShutterOn].text, "M3 S1000");
    EXPECT_EQ(form[Field::ShutterOff].text, "");
    // Neither pick touches the optics.
    FormState custom_register = type_text(start_up(), Field::MountRegister, "40");
    EXPECT_EQ(
        pick(custom_register, Field::RailAxis, index_of(RailAxis::X))[Field::MountRegister].text,
        "40");
    EXPECT_EQ(pick(custom_register, Field::GcodeDialect, marlin)[Field::MountRegister].text, "40");
}

TEST(RailForm, ProfilesHoldTheRailOnlyWhenItDiffers) {
    // Collects the member labels in the order profile_members gives them.
    const auto labels_of = [](const FormState& form) {
        std::vector<std::string> labels;
        for (const auto& member : profile_members(form)) {
            labels.push_back(member.label);
        }
        return labels;
    };
    // At start-up the profile holds 22 members, the first 22 of all_inputs; rail settings left at
    // their start-up values add none.
    EXPECT_EQ(labels_of(start_up()).size(), 22u);  // the first profiles' inputs alone
    FormState rail = pick(type_text(start_up(), Field::Backlash, "0.05"), Field::GcodeDialect,
                          index_of(GcodeDialect::Marlin));
    rail = pick(rail, Field::RailDirection, index_of(RailDirection::Backward));
    // Backlash, the dialect and the direction differ from start-up, and so do both shutter lines
    // the Marlin pick changed; each is expected after the first 22 in the order listed.
    EXPECT_EQ(labels_of(rail), [] {
        std::vector<std::string> labels = [] {
            std::vector<std::string> first;
            for (std::size_t i = 0; i < 22; ++i) {
                first.emplace_back(all_inputs[i].label);
            }
            return first;
        }();
        for (const auto label : {label::BACKLASH, label::GCODE_DIALECT, label::SHUTTER_ON,
                                 label::SHUTTER_OFF, label::RAIL_DIRECTION}) {
            labels.emplace_back(label);
        }
        return labels;
    }());
    // Saved and loaded back onto the start-up form: the same form.
    const auto decoded = decode_profile(encode_profile(profile_members(rail), LineEnding::Lf));
    ASSERT_TRUE(std::holds_alternative<std::vector<ProfileMember>>(decoded));
    const FormState loaded =
        apply_profile(start_up(), std::get<std::vector<ProfileMember>>(decoded));
    // Encoding, decoding and applying onto a fresh start-up form must give back every value.
    EXPECT_EQ(loaded.values, rail.values);
    // A profile without them sets them back.
    EXPECT_EQ(apply_profile(rail, profile_members(start_up())).values, start_up().values);
    // A choice the drop-down does not have is a bad member.
    const auto bad = decode_profile(R"j({"Rail Axis": 4})j");
    ASSERT_TRUE(std::holds_alternative<ProfileError>(bad));
    EXPECT_NE(std::get<ProfileError>(bad).reason.find("Rail Axis"), std::string::npos);
}

}  // namespace
}  // namespace ocravel

namespace ocravel {
namespace {

// --- G-code of a grid of stacks ----------------------------------------------------------

TEST(GridGcode, TwoTilesOfTwoShotsByteForByte) {
    // One step: two shots per tile.
    const Rail rail{7'500, 12'041, 1};
    // With no speed every move is G0. The grid is 2 columns by 1 row of 2.256 × 1.5072 mm tiles at
    // 20 % overlap, spaced 0.8 × 2.256 = 1.8048 mm and 0.8 × 1.5072 = 1.20576 mm apart.
    RailSetup setup{rig_of(GcodeDialect::Grbl, RailAxis::Z, std::nullopt, std::nullopt,
                           std::nullopt, std::nullopt),
                    {},
                    TileGrid{2, 1, 1'804'800, 1'205'760, 2'256'000, 1'507'200, 20.0}};
    // Each tile runs the same stack: the 0.02 mm Z approach, two shots held 0.2 s as no exposure
    // is set, and the return that overshoots and comes forward again.
    const std::string stack =
        "G0 Z-0.02\nG0 Z0.02\n"
        "; shot 1 at 0.000000 mm\nM8\nG4 P0.2\nM9\n"
        "G0 Z0.0075\n"
        "; shot 2 at 0.007500 mm\nM8\nG4 P0.2\nM9\n"
        "; back to the first shot\n"
        "G0 Z-0.0275\nG0 Z0.02\n";
    const std::vector<std::string> rig_lines{"rig: test"};
    // Each tile is approached forwards on both X and Y. Tile 2 moves 1.8048 − 0.02 = 1.7848, then
    // 0.02. The return to the first tile is −1.8048 − 0.02 = −1.8248, then 0.02.
    EXPECT_EQ(gcode_program(rail, setup, 20'000, rig_lines, LineEnding::Lf),
              "; Ocravel focus stack for GRBL, rail axis Z\n"
              "; rig: test\n"
              "; step 0.007500 mm, 1 steps, 2 shots\n"
              "; grid 2 x 1 tiles on X and Y, 1.8048 x 1.20576 mm apart, 4 shots in all\n"
              "; backlash 0.02 mm: every shot is approached forwards\n"
              "; no exposure time of a millisecond or more: the shutter is held on for 0.2 s at "
              "each shot\n"
              "G21\nG91\n"
              "; tile 1 of 2 at X0.000000 Y0.000000 mm (column 1, row 1)\n"
              "G0 X-0.02\nG0 X0.02\nG0 Y-0.02\nG0 Y0.02\n" +
                  stack +
                  "; tile 2 of 2 at X1.804800 Y0.000000 mm (column 2, row 1)\n"
                  "G0 X1.7848\nG0 X0.02\nG0 Y-0.02\nG0 Y0.02\n" +
                  stack +
                  "; back to the first tile\n"
                  "G0 X-1.8248\nG0 X0.02\nG0 Y-0.02\nG0 Y0.02\n"
                  "G90\n");
}

TEST(GridGcode, CentredStackStartsBehindThePlaneAndEndsOnIt) {
    RailRig rig =
        rig_of(GcodeDialect::Marlin, RailAxis::X, std::nullopt, std::nullopt, 0.5, std::nullopt);
    rig.start = StackStart::Centred;
    // centred turns one step into two, three shots about where the rail stands. The program backs
    // off one step first, and after shot 3 it comes back one step to the centre.
    const Rail rail = centred(Rail{7'500, 12'041, 1});  // two shots: made three
    EXPECT_EQ(gcode_program(rail, {rig, {}, {}}, 0, {}, LineEnding::Lf),
              "; Ocravel focus stack for Marlin, rail axis X\n"
              "; step 0.007500 mm, 2 steps, 3 shots\n"
              "; centred: shot 2 is where the rail stands, positions are measured from it\n"
              "G21\nG91\n"
              "G0 X-0.0075\n"
              "; shot 1 at -0.007500 mm\nM400\nM240\nM400\nG4 P500\n"
              "G0 X0.0075\n"
              "; shot 2 at 0.000000 mm\nM400\nM240\nM400\nG4 P500\n"
              "G0 X0.0075\n"
              "; shot 3 at 0.007500 mm\nM400\nM240\nM400\nG4 P500\n"
              "; back to the centre\n"
              "G0 X-0.0075\n"
              "G90\n");
}

// The largest grid: 50 000 tiles of two shots, every line at its longest where the form lets
// it be, within the bound the README states for a grid.
TEST(GridGcode, TheLargestGridStaysWithinItsStatedBounds) {
    // 564 mm over 2.256 mm and 301.44 mm over 1.5072 mm, with no overlap, give 250 × 200 tiles.
    // The 0.001 mm object scale gives one step, so two shots per tile and 100 000 in all.
    FormState form = pick(start_up(), Field::GcodeDialect, index_of(GcodeDialect::Marlin));
    const std::string shutter = "M42 P-1.000000 S" + std::string(44, '9');
    for (const auto& [field, text] : std::initializer_list<std::pair<Field, std::string>>{
             {Field::ObjectScale, "0.001"},
             {Field::SubjectWidth, "564"},      // 250 tiles of 2.256 mm
             {Field::SubjectHeight, "301.44"},  // 200 of 1.5072 mm
             {Field::TileOverlap, "0"},
             {Field::RailSpeed, "0.000001"},
             {Field::Backlash, "9999.99"},  // the return over it and the stack stays within 10 m
             {Field::SettleTime, "86399.999"},
             {Field::ExposureTime, "86399.999"},
             {Field::ShotInterval, "86399.999"},
             {Field::ShutterOn, shutter},
             {Field::ShutterOff, shutter}}) {
        form = type_text(form, field, text);
    }
    const CalcResults r = results_of(form);
    // The subject sizes must give a grid, whose tiles() must be the 50 000 the bounds below are
    // computed for.
    ASSERT_TRUE(r.rail.grid);
    ASSERT_EQ(r.rail.grid->tiles(), 50'000);
    ASSERT_EQ(r.rec_steps, 1.0);
    const auto stack = stack_figures(r);
    const std::string_view lens = input_text(form, Field::LensType);
    const auto gcode = gcode_plan(stack, lens, true, LineEnding::CrLf, r.rail);
    const auto plan = step_plan(stack, lens, true, LineEnding::CrLf, r.rail);
    ASSERT_TRUE(std::holds_alternative<std::string>(gcode));
    ASSERT_TRUE(std::holds_alternative<std::string>(plan));
    const auto gcode_bytes = static_cast<std::int64_t>(std::get<std::string>(gcode).size());
    const auto plan_bytes = static_cast<std::int64_t>(std::get<std::string>(plan).size());
    // The G-code must fit within the per-shot bound for 100 000 shots, plus the per-tile bound for
    // 50 000 tiles and the head, and within the grid's overall bound too.
    EXPECT_LE(gcode_bytes, 100'000 * GCODE_MAX_BYTES_PER_SHOT + 50'000 * GCODE_MAX_BYTES_PER_TILE +
                               DOCUMENT_HEAD_MAX_BYTES);
    EXPECT_LE(gcode_bytes, GRID_GCODE_MAX_BYTES);
    EXPECT_LE(plan_bytes, GRID_PLAN_MAX_BYTES);
}

}  // namespace
}  // namespace ocravel
