/*
 * Checks stack_chart, which lays the shots of the calculation's plan out as slices on the rail. It
 * draws every shot when there are at most 200; otherwise it draws the first 50 and the last 50 and
 * counts the shots between them in left_out. Each case takes the startup results and changes only
 * rec_steps, so the step stays 8'429 nm and each slice's depth stays 12'041 nm. Results with no
 * object scale, or with an infinite step, give a ChartGap instead.
 */
#include "chart/stack_chart.h"
#include "calc/calculation.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/support/fixtures.h"

namespace ocravel {
namespace {

CalcResults startup_with_steps(double steps) {
    CalcResults r = std::get<CalcResults>(run_calculation(fixtures::startup_inputs()));
    r.rec_steps = steps;
    return r;
}

struct SliceCase {
    const char* name;
    double steps;
    std::size_t drawn;
    std::int64_t left_out;
};

class StackSlices : public ::testing::TestWithParam<SliceCase> {};

TEST_P(StackSlices, DrawEveryShotOrBothEnds) {
    const auto& p = GetParam();
    const auto chart = stack_chart(startup_with_steps(p.steps));
    ASSERT_TRUE(std::holds_alternative<StackChart>(chart));
    const auto& s = std::get<StackChart>(chart);
    // There is one more shot than steps.
    const auto shots = static_cast<std::int64_t>(p.steps) + 1;
    EXPECT_EQ(s.rail.shots(), shots);
    // The 3 mm object scale in nanometres, which the step count does not change.
    EXPECT_EQ(s.object_nm, 3'000'000);
    ASSERT_EQ(s.slices.size(), p.drawn);
    EXPECT_EQ(s.left_out, p.left_out);
    EXPECT_EQ(s.slices.front().shot, 1);
    EXPECT_EQ(s.slices.front().start_nm, 0);
    EXPECT_EQ(s.slices.front().end_nm, 12'041);
    EXPECT_EQ(s.slices.back().shot, shots);
    EXPECT_EQ(s.slices.back().start_nm, (shots - 1) * 8'429);
    for (std::size_t i = 0; i < s.slices.size(); ++i) {
        const auto& slice = s.slices[i];
        EXPECT_EQ(slice.start_nm, (slice.shot - 1) * 8'429) << "shot " << slice.shot;
        EXPECT_EQ(slice.end_nm - slice.start_nm, 12'041);
        if (i > 0) {
            // Across the gap the shot number jumps by left_out + 1. With 356 steps, slice 49 is
            // shot 50 and slice 50 is shot 308, 258 apart.
            const std::int64_t expected_gap =
                p.left_out > 0 && i == s.gap_before ? p.left_out + 1 : 1;
            EXPECT_EQ(slice.shot - s.slices[i - 1].shot, expected_gap) << "slice " << i;
        }
    }
    if (p.left_out > 0) {
        EXPECT_EQ(s.gap_before, 50u);
        EXPECT_EQ(s.slices[49].shot, 50);
        EXPECT_EQ(s.slices[50].shot, shots - 49);
    }
}

// 199 steps make 200 shots, all drawn. 200 steps make 201 shots, so 201 - 100 = 101 are left out.
INSTANTIATE_TEST_SUITE_P(Steps, StackSlices,
                         ::testing::Values(SliceCase{"no_steps_is_one_shot", 0.0, 1, 0},
                                           SliceCase{"one_step", 1.0, 2, 0},
                                           SliceCase{"two_hundred_shots_all_drawn", 199.0, 200, 0},
                                           SliceCase{"two_hundred_and_one_shots_show_the_ends",
                                                     200.0, 100, 101},
                                           SliceCase{"startup_356_steps", 356.0, 100, 257},
                                           SliceCase{"thousand_steps", 1000.0, 100, 901}),
                         [](const auto& info) { return std::string(info.param.name); });

// Covers both ways of lacking a plan: no object scale, and a step and depth that are infinite with
// no nanometre figures.
TEST(StackChart, NothingToDrawWithoutAPlan) {
    CalcInputs no_scale = fixtures::startup_inputs();
    no_scale.obj_scale_mm.reset();
    CalcResults infinite_step = std::get<CalcResults>(run_calculation(fixtures::camera_inputs()));
    infinite_step.dof_mm = infinite_step.step_mm = std::numeric_limits<double>::infinity();
    infinite_step.dof_nm = infinite_step.step_nm = std::nullopt;  // no nanometres for them
    for (const auto& results : {std::get<CalcResults>(run_calculation(no_scale)), infinite_step}) {
        EXPECT_TRUE(std::holds_alternative<ChartGap>(stack_chart(results)));
    }
}

}  // namespace
}  // namespace ocravel
