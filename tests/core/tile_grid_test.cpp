/*
 * Checks how overlapping camera fields tile a subject, the serpentine order the tiles are visited
 * in, and stacks centred on the rail's position. It then follows the grid through the calculation,
 * the step plan, the advice, the stack chart and saved profiles. Forms start from start_up() with
 * typed text, results_of turns them into CalcResults, and plan_text feeds those into step_plan.
 * These helpers record a non-fatal failure and return an empty value, so one bad step shows up as
 * failed expectations rather than a crash. Each test builds its own form, so the tests share no
 * state.
 */
#include "plan/tile_grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "calc/advice.h"
#include "calc/calc_inputs.h"
#include "calc/calculation.h"
#include "calc/stacking.h"
#include "chart/stack_chart.h"
#include "form/form_model.h"
#include "plan/rail_program.h"
#include "plan/step_plan.h"
#include "profile/profile_json.h"
#include "report/results_text.h"
#include "tests/support/fixtures.h"

namespace ocravel {
namespace {

// --- How many tiles cover a subject ------------------------------------------------------

struct GridCase {
    // Used as the generated test name by the instantiation's lambda, so it must stay a valid gtest
    // name: letters, digits and underscores.
    const char* name;
    // When one size is missing, the table expects a single tile along that axis, as in
    // height_alone_is_one_column.
    std::optional<double> subject_w_mm;
    std::optional<double> subject_h_mm;
    double overlap_pct;
    double fov_w_mm;
    double fov_h_mm;
    std::int64_t columns;  // 0: no grid for the problem below
    std::int64_t rows;
    // An empty optional means no problem is expected, and it is compared as a whole with the
    // outcome's problem.
    std::optional<GridProblem> problem;
};

class GridCount : public ::testing::TestWithParam<GridCase> {};

// The table's counts agree with ceil((subject − overlap) / (field − overlap)). For example,
// width_alone_is_one_row has a 3.2 mm overlap (50 % of 6.4) and a 3.2 mm pitch, so (30 − 3.2) /
// 3.2 = 8.375 gives 9 columns. height_alone_is_one_column has an overlap of 0.8 and a pitch of
// 3.2, so (10 − 0.8) / 3.2 = 2.875 gives 3 rows.
TEST_P(GridCount, MatchesTheHandMadeTable) {
    const auto& c = GetParam();
    const GridOutcome got =
        tile_grid(c.subject_w_mm, c.subject_h_mm, c.overlap_pct, c.fov_w_mm, c.fov_h_mm);
    // The problem is checked before the grid, so cases without a grid also pin down the reason, or
    // its absence when no subject is given.
    EXPECT_EQ(got.problem, c.problem);
    if (c.columns == 0) {
        EXPECT_FALSE(got.grid);
        return;
    }
    // ASSERT stops the test here so that an empty grid is never dereferenced below.
    ASSERT_TRUE(got.grid);
    EXPECT_EQ(got.grid->columns, c.columns);
    EXPECT_EQ(got.grid->rows, c.rows);
}

// Tiles of a 6400 × 4000 px field at 1 μm a pixel, unless a case says otherwise.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridCount,
    ::testing::Values(
        // 3 × 6400 px tiles overlapping by 400 px (6.25 %) cover 18 400 px exactly.
        GridCase{"three_6400px_tiles_with_400px_overlap_cover_18400px",
                 18.4,
                 std::nullopt,
                 6.25,
                 6.4,
                 4.0,
                 3,
                 1,
                 {}},
        GridCase{
            "a_nanometre_more_takes_a_fourth", 18.400001, std::nullopt, 6.25, 6.4, 4.0, 4, 1, {}},
        GridCase{"subject_that_fits_is_one_tile", 6.4, std::nullopt, 20.0, 6.4, 4.0, 1, 1, {}},
        GridCase{"no_overlap_two_fields_exactly", 12.8, std::nullopt, 0.0, 6.4, 4.0, 2, 1, {}},
        // 10×: the 2.3 mm field and a 12 mm beetle, 20 %: (12 - 0.46) / 1.84 = 6.27.
        GridCase{"beetle_at_ten_times", 12.0, 8.0, 20.0, 2.3, 1.5, 7, 7, {}},
        GridCase{"height_alone_is_one_column", std::nullopt, 10.0, 20.0, 6.4, 4.0, 1, 3, {}},
        GridCase{"width_alone_is_one_row", 30.0, std::nullopt, 50.0, 6.4, 4.0, 9, 1, {}},
        GridCase{"field_under_a_nanometre", 1.0, std::nullopt, 20.0, 1e-7, 1e-7, 0, 0,
                 GridProblem::FieldTooSmall},
        GridCase{"more_tiles_than_a_plan_holds", 10000.0, std::nullopt, 0.0, 0.00001, 1.0, 0, 0,
                 GridProblem::TooManyTiles},
        GridCase{"no_subject_no_grid", std::nullopt, std::nullopt, 20.0, 6.4, 4.0, 0, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The arguments are subject, field and overlap, all in whole nanometres, so exact fits are decided
// on integers.
TEST(GridCount, WholeNanometresSoAnExactFitIsNoTileMore) {
    // 0.1 + 0.2 is not 0.3 in doubles; in nanometres the three fields fit exactly.
    EXPECT_EQ(tiles_along(300'000, 100'000, 0), 3);
    EXPECT_EQ(tiles_along(300'001, 100'000, 0), 4);
    // 6.25 % of 6 400 000 nm is 400 000 nm, so the pitch is 6 000 000 nm and (18 400 000 − 400
    // 000) / 6 000 000 = 3 exactly.
    EXPECT_EQ(tiles_along(18'400'000, 6'400'000, overlap_nm(6'400'000, 6.25)), 3);
    EXPECT_EQ(tiles_along(5, 10, 10), std::nullopt);  // the tiles never advance
}

// --- The order the rail visits them --------------------------------------------------------

TEST(TileOrder, SerpentineRowByRow) {
    // The expectations below show that the third and fourth values are the column and row pitches
    // in nanometres.
    const TileGrid grid{3, 3, 1'000, 500, 1'200, 600, 20.0};
    std::vector<std::pair<std::int64_t, std::int64_t>> visited;
    // Tile numbers are 1-based and run up to tiles() inclusive.
    for (std::int64_t number = 1; number <= grid.tiles(); ++number) {
        const Tile tile = tile_at(grid, number);
        EXPECT_EQ(tile.x_nm, tile.column * 1'000);
        EXPECT_EQ(tile.y_nm, tile.row * 500);
        visited.emplace_back(tile.column, tile.row);
    }
    // Even rows run left to right and odd rows right to left, so each row starts where the
    // previous one ended.
    const std::vector<std::pair<std::int64_t, std::int64_t>> expected{
        {0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}, {0, 2}, {1, 2}, {2, 2}};
    EXPECT_EQ(visited, expected);
}

// Each pair leaves out the rail's own axis. For both Z and A rails, the tiles use X and Y.
TEST(TileOrder, TheTwoAxesBesideTheRail) {
    using Axes = std::array<std::string_view, 2>;
    EXPECT_EQ(tile_axes(RailAxis::Z), (Axes{"X", "Y"}));
    EXPECT_EQ(tile_axes(RailAxis::A), (Axes{"X", "Y"}));
    EXPECT_EQ(tile_axes(RailAxis::X), (Axes{"Y", "Z"}));
    EXPECT_EQ(tile_axes(RailAxis::Y), (Axes{"X", "Z"}));
}

// --- A stack centred on the rail's position ------------------------------------------------

struct CentredCase {
    const char* name;
    std::int64_t steps;
    // first_nm is the first shot's offset from the plane. The last shot mirrors it.
    std::int64_t shots;  // centred
    std::int64_t first_nm;
};

class Centred : public ::testing::TestWithParam<CentredCase> {};

TEST_P(Centred, OddCountHalfBeforeHalfAfter) {
    const auto& c = GetParam();
    // With a 7 500 nm step and 6 steps there are 7 shots, so the first sits 3 × 7 500 = 22 500 nm
    // before the plane. With 5 steps, the 6 shots are raised to 7. With 1 step, 2 shots become 3,
    // and the first sits at −7 500.
    const Rail rail = centred(Rail{7'500, 12'041, c.steps});
    EXPECT_EQ(rail.shots(), c.shots);
    EXPECT_EQ(rail.shots() % 2, 1);
    EXPECT_EQ(shot_position_nm(rail, 1), c.first_nm);
    EXPECT_EQ(shot_position_nm(rail, rail.shots()), -c.first_nm);
    // For an odd count, (shots + 1) / 2 is the middle index; with 7 shots it is 4.
    EXPECT_EQ(shot_position_nm(rail, (rail.shots() + 1) / 2), 0);  // the middle one on the plane
}

INSTANTIATE_TEST_SUITE_P(Cases, Centred,
                         ::testing::Values(CentredCase{"odd_count_stays", 6, 7, -22'500},
                                           CentredCase{"even_count_takes_one_more", 5, 7, -22'500},
                                           CentredCase{"one_shot_is_the_plane", 0, 1, 0},
                                           CentredCase{"two_shots_become_three", 1, 3, -7'500}),
                         [](const auto& info) { return std::string(info.param.name); });

// A 937.5 nm step with 4 steps is already 5 shots, so centring adds none. −937.5 rounds up to −937
// and +937.5 up to 938, while ±1 875 are exact.
TEST(Centred, MicrostepsRoundToTheNearestNanometreOnBothSides) {
    // 937.5 nm steps: halves go up on either side of the plane, and nothing drifts.
    const auto rail = rail_from_picometres(937'500, 1'000, 4);
    // The rail comes back optional; ASSERT guards the dereference below.
    ASSERT_TRUE(rail);
    const Rail c = centred(*rail);
    std::vector<std::int64_t> positions;
    for (std::int64_t shot = 1; shot <= c.shots(); ++shot) {
        positions.push_back(shot_position_nm(c, shot));
    }
    EXPECT_EQ(positions, (std::vector<std::int64_t>{-1'875, -937, 0, 938, 1'875}));
}

// --- The calculation, the plan and the G-code with a grid ----------------------------------

FormState grid_form(std::initializer_list<std::pair<Field, const char*>> texts) {
    // Texts are typed in the given order, so a later entry for the same field overrides an earlier
    // one.
    FormState form = start_up();
    for (const auto& [field, text] : texts) {
        form = type_text(std::move(form), field, text);
    }
    return form;
}

// On a CalcFailure the message is reported and default results come back, so callers' later
// assertions fail visibly.
CalcResults results_of(const FormState& form) {
    const auto outcome = run_calculation(read_calc_inputs(form));
    if (const auto* failure = std::get_if<CalcFailure>(&outcome)) {
        ADD_FAILURE() << failure->message;
        return {};
    }
    return std::get<CalcResults>(outcome);
}

// Fixed lens label and Lf line endings, so lines_of can split the plan on '\n' to match the
// expected text.
std::string plan_text(const CalcResults& r) {
    const auto plan = step_plan(stack_figures(r), "Microscope Objective (Infinity)", false,
                                LineEnding::Lf, r.rail);
    if (const auto* why = std::get_if<NoPlan>(&plan)) {
        ADD_FAILURE() << no_plan_sentence(*why);
        return {};
    }
    return std::get<std::string>(plan);
}

// getline drops each '\n', and a trailing newline does not add an empty last line.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The start-up objective: a 2.2560 × 1.5072 mm field, 20 % overlap by default.
TEST(GridPlan, EveryTileGetsItsStackAndItsColumns) {
    const CalcResults r = results_of(grid_form({{Field::SubjectWidth, "5"},
                                                {Field::SubjectHeight, "2"},
                                                {Field::ObjectScale, "0.016"},
                                                {Field::Backlash, "0.05"}}));
    // ASSERT guards the grid dereferences below.
    ASSERT_TRUE(r.rail.grid);
    EXPECT_EQ(r.rail.grid->columns, 3);  // (5 - 0.4512) / 1.8048 = 2.52
    EXPECT_EQ(r.rail.grid->rows, 2);     // (2 - 0.30144) / 1.20576 = 1.41
    // With 20 % overlap the pitches are 2.2560 − 0.4512 = 1.8048 and 1.5072 − 0.30144 = 1.20576
    // mm, which gives the tile x values 0, 1.8048 and 3.6096. Each tile repeats the 3-shot stack,
    // and depth_covered is the position plus the 0.012041 depth of field, e.g. 0.008429 + 0.012041
    // = 0.020470.
    const auto lines = lines_of(plan_text(r));
    const std::vector<std::string> expected{
        "# Ocravel step plan",
        "# step 0.008429 mm, 2 steps, 3 shots",
        "# depth of field 0.012041 mm, object scale 0.0160 mm",
        "# lens type: Microscope Objective (Infinity)",
        "# grid 3 x 2 tiles (x_mm on X, y_mm on Y), overlap 20 %, 18 shots in all",
        "shot,position_mm,position_um,depth_covered_mm,tile,x_mm,y_mm",
        "1,0.000000,0.000,0.012041,1,0.000000,0.000000",
        "2,0.008429,8.429,0.020470,1,0.000000,0.000000",
        "3,0.016858,16.858,0.028899,1,0.000000,0.000000",
        "1,0.000000,0.000,0.012041,2,1.804800,0.000000",
        "2,0.008429,8.429,0.020470,2,1.804800,0.000000",
        "3,0.016858,16.858,0.028899,2,1.804800,0.000000",
        "1,0.000000,0.000,0.012041,3,3.609600,0.000000",
        "2,0.008429,8.429,0.020470,3,3.609600,0.000000",
        "3,0.016858,16.858,0.028899,3,3.609600,0.000000",
        // The second row comes back: serpentine.
        "1,0.000000,0.000,0.012041,4,3.609600,1.205760",
        "2,0.008429,8.429,0.020470,4,3.609600,1.205760",
        "3,0.016858,16.858,0.028899,4,3.609600,1.205760",
        "1,0.000000,0.000,0.012041,5,1.804800,1.205760",
        "2,0.008429,8.429,0.020470,5,1.804800,1.205760",
        "3,0.016858,16.858,0.028899,5,1.804800,1.205760",
        "1,0.000000,0.000,0.012041,6,0.000000,1.205760",
        "2,0.008429,8.429,0.020470,6,0.000000,1.205760",
        "3,0.016858,16.858,0.028899,6,0.000000,1.205760",
    };
    EXPECT_EQ(lines, expected);
}

TEST(GridPlan, WithoutASubjectThePlanHasNoTileColumns) {
    // Only the overlap is typed, so there is no subject, no grid and no tile columns.
    const std::string plan = plan_text(results_of(grid_form({{Field::TileOverlap, "40"}})));
    EXPECT_EQ(plan.find("tile"), std::string::npos);
    // The header must stand as a whole line between newlines, not just as a prefix of some longer
    // line.
    EXPECT_NE(plan.find("\n" + std::string(PLAN_HEADER) + "\n"), std::string::npos);
}

TEST(GridPlan, CentredPositionsAreMeasuredFromTheCentre) {
    const CalcResults r =
        results_of(grid_form({{Field::ObjectScale, "0.025"}}));  // 3 steps, 4 shots: made 5
    const auto near_end = lines_of(plan_text(r));
    const CalcResults c = results_of(pick(grid_form({{Field::ObjectScale, "0.025"}}),
                                          Field::StackStart, index_of(StackStart::Centred)));
    // Row 20 of result_rows is read by position, so reordering the result rows breaks this check.
    EXPECT_EQ(result_rows(c)[20].second, "3");  // Recommended Steps stays as computed
    const auto lines = lines_of(plan_text(c));
    ASSERT_EQ(near_end.size() + 2, lines.size());  // one more shot and the centred line
    EXPECT_EQ(lines[4],
              "# centred: shot 3 is where the rail stands, positions are measured "
              "from it");
    EXPECT_EQ(lines[6], "1,-0.016858,-16.858,-0.004817");
    EXPECT_EQ(lines[8], "3,0.000000,0.000,0.012041");
    EXPECT_EQ(lines[10], "5,0.016858,16.858,0.028899");
}

TEST(GridPlan, TheShotBoundCountsEveryTile) {
    // 1000 shots a stack over 2.2560 mm tiles without overlap: 100 tiles are the bound's
    // 100 000 shots, 101 are more.
    const auto plan_of = [](const char* width) {
        const CalcResults r = results_of(grid_form({{Field::SubjectWidth, width},
                                                    {Field::ObjectScale, "8.42"},
                                                    {Field::TileOverlap, "0"}}));
        // 8.42 / 0.008429 ≈ 998.9 and is expected as 999 steps, i.e. 1 000 shots in each stack.
        EXPECT_EQ(r.rec_steps, 999.0);
        return step_plan(stack_figures(r), "Microscope Objective (Infinity)", false, LineEnding::Lf,
                         r.rail);
    };
    // 225.5 / 2.2560 ≈ 99.96 gives 100 tiles, which is exactly the 100 000-shot bound.
    EXPECT_TRUE(std::holds_alternative<std::string>(plan_of("225.5")));
    // 226 / 2.2560 ≈ 100.18 gives 101 tiles and 101 000 shots, which is over the bound.
    EXPECT_EQ(std::get<NoPlan>(plan_of("226")), NoPlan::OutOfLimits);
}

// --- The advice and the chart ----------------------------------------------------------------

std::vector<std::string> grid_advice(const FormState& form) {
    // Only the grid and overlap lines are kept, in the order advise gives them, so other advice
    // cannot disturb the comparison.
    std::vector<std::string> lines;
    for (const auto& line : advise(results_of(form)).lines) {
        if (line.starts_with("Grid") || line.starts_with("Tile overlap")) {
            lines.push_back(line);
        }
    }
    return lines;
}

struct AdviceCase {
    const char* name;
    const char* overlap;
    std::vector<std::string> lines;
};

class GridAdvice : public ::testing::TestWithParam<AdviceCase> {};

// No timing fields are typed, so the Grid line carries no total time; the timed case below adds
// it.
TEST_P(GridAdvice, GivesTheGridAndSaysAnOverlapStitchersMayNotLike) {
    const auto& c = GetParam();
    EXPECT_EQ(grid_advice(grid_form({{Field::SubjectWidth, "5"},
                                     {Field::SubjectHeight, "2"},
                                     {Field::ObjectScale, "0.016"},
                                     {Field::TileOverlap, c.overlap}})),
              c.lines);
}

// Warnings come below 10 % and above 60 %, so 10 % is silent. At 5 % the pitches are 2.1432 and
// 1.43184, giving (5 − 0.1128) / 2.1432 = 2.28 and (2 − 0.07536) / 1.43184 = 1.34, which is still
// 3 × 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridAdvice,
    ::testing::Values(
        AdviceCase{"usual_overlap_says_nothing_more",
                   "20",
                   {"Grid: 3 \u00d7 2 tiles of 2.2560 \u00d7 1.5072 mm (20 % overlap), 6 stacks "
                    "of 3 exposures, 18 exposures in all"}},
        AdviceCase{"too_little_to_stitch",
                   "5",
                   {"Grid: 3 \u00d7 2 tiles of 2.2560 \u00d7 1.5072 mm (5 % overlap), 6 stacks of "
                    "3 exposures, 18 exposures in all",
                    "Tile overlap 5 % is below 10 %: stitchers need enough common detail "
                    "between neighbouring tiles."}},
        AdviceCase{"at_the_bounds_is_fine",
                   "10",
                   {"Grid: 3 \u00d7 2 tiles of 2.2560 \u00d7 1.5072 mm (10 % overlap), 6 stacks "
                    "of 3 exposures, 18 exposures in all"}},
        AdviceCase{"too_much_wastes_shots",
                   "70",
                   // (5 - 1.5792) / 0.6768 = 5.05 and (2 - 1.05504) / 0.45216 = 2.09.
                   {"Grid: 6 \u00d7 3 tiles of 2.2560 \u00d7 1.5072 mm (70 % overlap), 18 stacks "
                    "of 3 exposures, 54 exposures in all",
                    "Tile overlap 70 % is above 60 %: the tiles repeat most of each other, "
                    "which wastes shots."}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GridAdvice, TotalTimeCountsEveryStackAndTheMovesBetween) {
    const auto form = [](bool timed) {
        FormState f = grid_form({{Field::SubjectWidth, "5"},
                                 {Field::SubjectHeight, "2"},
                                 {Field::ObjectScale, "0.016"},
                                 {Field::Backlash, "0.05"}});
        // The nested calls set the settle time first, then clear the shutter line, then set the
        // rail speed.
        if (timed) {
            f = type_text(
                type_text(type_text(std::move(f), Field::SettleTime, "1"), Field::ShutterOn, ""),
                Field::RailSpeed, "2");
        }
        return f;
    };
    // Travel is computed from the untimed results, since grid_travel_nm takes only the grid and
    // the backlash.
    const CalcResults r = results_of(form(false));
    // Each tile axis ends its move forwards over the backlash b: |d - b| + b. With pitches P
    // and Q over the 3 x 2 serpentine (0,0) (1,0) (2,0) (2,1) (1,1) (0,1) and back to (0,0):
    // 4b, P + 2b, P + 2b, Q + 2b, P + 4b, P + 4b, Q + 4b.
    constexpr std::int64_t P = 1'804'800;
    constexpr std::int64_t Q = 1'205'760;
    constexpr std::int64_t B = 50'000;
    // Summing the moves gives 4P + 2Q and 4 + 4 + 2 + 8 + 4 = 22 backlashes: 7.2192 + 2.41152 +
    // 1.1 = 10.73072 mm.
    EXPECT_EQ(grid_travel_nm(r.rail.grid, B), 4 * P + 2 * Q + 22 * B);
    // 1 s a shot, no hold without a shutter line, 2 mm/s: each stack 3 s and its rail's
    // 2 x 0.016858 + 4 x 0.05 mm; then the tile axes' 10.73072 mm.
    const double stack_s = 3.0 + (2.0 * 0.016858 + 4.0 * 0.05) / 2.0;
    const double tiles_s = 10.73072 / 2.0;
    // stack_s = 3 + 0.233716 / 2 = 3.116858 s, six of them come to 18.701148 s, and adding 5.36536
    // s gives 24.07 s, which rounds up to 25.
    ASSERT_EQ(std::ceil(6.0 * stack_s + tiles_s), 25.0);
    EXPECT_EQ(grid_advice(form(true)),
              (std::vector<std::string>{
                  "Grid: 3 \u00d7 2 tiles of 2.2560 \u00d7 1.5072 mm (20 % overlap), 6 stacks of "
                  "3 exposures, 18 exposures in all, total time 25 s"}));
}

TEST(GridChart, TheStackChartCarriesTheGridAndACentredSubject) {
    const CalcResults r =
        results_of(pick(grid_form({{Field::SubjectWidth, "5"}, {Field::ObjectScale, "0.016"}}),
                        Field::RailAxis, index_of(RailAxis::X)));
    const auto chart = stack_chart(r);
    ASSERT_TRUE(std::holds_alternative<StackChart>(chart));
    const StackChart& s = std::get<StackChart>(chart);
    ASSERT_TRUE(s.grid);
    EXPECT_EQ(s.grid->grid.columns, 3);
    EXPECT_EQ(s.grid->subject_w_nm, 5'000'000);
    // 5 / … gives 3 columns and, with no height typed, a single row.
    EXPECT_EQ(s.grid->subject_h_nm, 1'507'200);  // one row: the field's own height
    EXPECT_EQ(s.grid->x_axis, "Y");
    EXPECT_EQ(s.grid->y_axis, "Z");
    EXPECT_EQ(s.subject_start_nm, 0);

    // Centred with no subject, so there is no grid.
    const CalcResults c = results_of(pick(grid_form({{Field::ObjectScale, "0.016"}}),
                                          Field::StackStart, index_of(StackStart::Centred)));
    const auto centred_outcome = stack_chart(c);
    const StackChart& centred_chart = std::get<StackChart>(centred_outcome);
    EXPECT_FALSE(centred_chart.grid);
    // Three shots 8.429 μm apart, drawn from the first; the 16 μm subject around the middle.
    EXPECT_EQ(centred_chart.slices.front().start_nm, 0);
    EXPECT_EQ(centred_chart.slices.back().start_nm, 16'858);
    // The slices run from 0 to 2 × 8 429 nm, and the 16 μm subject is centred on the middle shot
    // at 8 429, so it starts at 429.
    EXPECT_EQ(centred_chart.subject_start_nm, 8'429 - 8'000);
}

TEST(GridForm, ProfilesHoldTheGridOnlyWhenItDiffers) {
    FormState grid =
        pick(type_text(type_text(start_up(), Field::SubjectWidth, "12"), Field::TileOverlap, "25"),
             Field::StackStart, index_of(StackStart::Centred));
    std::vector<std::string> added;
    // Only members that differ from start-up appear, so just the three changed grid fields show up
    // among the fields from SubjectWidth on.
    for (const auto& member : profile_members(grid)) {
        // find_field is checked for null before its id is read, since some member labels are not
        // form fields.
        if (find_field(member.label) != nullptr &&
            index_of(find_field(member.label)->id) >= index_of(Field::SubjectWidth)) {
            added.push_back(member.label);
        }
    }
    EXPECT_EQ(added,
              (std::vector<std::string>{"Subject Width (mm)", "Tile Overlap (%)", "Stack Start"}));
    // Encoding, decoding and applying to a fresh start-up must restore exactly the grid form's
    // values.
    const auto decoded = decode_profile(encode_profile(profile_members(grid), LineEnding::Lf));
    ASSERT_TRUE(std::holds_alternative<std::vector<ProfileMember>>(decoded));
    EXPECT_EQ(apply_profile(start_up(), std::get<std::vector<ProfileMember>>(decoded)).values,
              grid.values);
    // A profile without them sets them back: no grid, 20 %, from the near end.
    EXPECT_EQ(apply_profile(grid, profile_members(start_up())).values, start_up().values);
    // A number for Stack Start is rejected with a ProfileError.
    const auto bad = decode_profile(R"j({"Stack Start": 2})j");
    EXPECT_TRUE(std::holds_alternative<ProfileError>(bad));
}

}  // namespace
}  // namespace ocravel
