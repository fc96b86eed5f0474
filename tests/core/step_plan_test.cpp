/*
 * Checks step_plan, which turns a calculation's stack figures into ASCII text or a NoPlan reason.
 * The text holds comment lines, a CSV header and one row per shot. Figures come either from the
 * real calculation on fixture inputs (shown_stack) or are built directly (stack_with). The plan
 * text is split into lines (lines_of) and compared with literal lines or with rows rebuilt in
 * integer nanometres (expected_line). A parameterised suite pairs each refused input with the
 * NoPlan it must give.
 */
#include "plan/step_plan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <vector>

#include "calc/calculation.h"
#include "calc/stacking.h"
#include "fields/field_tables.h"
#include "tests/support/fixtures.h"

namespace ocravel {
namespace {

// On a CalcFailure this records a non-fatal failure and returns nullopt, which step_plan treats
// like the "before_any_calculate" case.
std::optional<StackFigures> shown_stack(const CalcInputs& in) {
    const auto outcome = run_calculation(in);
    if (const auto* r = std::get_if<CalcResults>(&outcome)) {
        return stack_figures(*r);
    }
    ADD_FAILURE() << std::get<CalcFailure>(outcome).message;
    return std::nullopt;
}

// A stack no form gives, settled as the calculation settles one.
StackFigures stack_with(double step_mm, double dof_mm, double steps) {
    // Each length goes through nanometres_as_shown at the decimals the plan header prints: 6 for
    // depth and step, 4 for the last figure.
    return {0.0,
            dof_mm,
            1.0,
            steps,
            nanometres_as_shown(dof_mm, 6),
            nanometres_as_shown(step_mm, 6),
            nanometres_as_shown(1.0, 4)};
}

std::vector<std::string> lines_of(const PlanOutcome& plan) {
    std::vector<std::string> lines;
    // A NoPlan result yields no lines, so the caller's size assertion fails cleanly instead of
    // indexing an empty vector.
    if (!std::holds_alternative<std::string>(plan)) {
        ADD_FAILURE() << "no plan";
        return lines;
    }
    std::istringstream in(std::get<std::string>(plan));
    // getline splits only on '\n', so CrLf text would keep each '\r'; every caller of lines_of
    // asks for Lf.
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// What every shot line must say, from integers alone.
std::string expected_line(long long shot, long long step_nm, long long dof_nm) {
    const long long p = (shot - 1) * step_nm;
    const long long d = p + dof_nm;
    char text[128];
    std::snprintf(text, sizeof text, "%lld,%lld.%06lld,%lld.%03lld,%lld.%06lld", shot,
                  p / 1'000'000, p % 1'000'000, p / 1000, p % 1000, d / 1'000'000, d % 1'000'000);
    return text;
}

TEST(StepPlan, StartupRigHasItsCommentsHeaderAndEveryShot) {
    const auto lines =
        lines_of(step_plan(shown_stack(fixtures::startup_inputs()),
                           "Microscope Objective (Infinity)", false, LineEnding::Lf));
    // Four comment lines plus the CSV header precede the rows; 356 steps give 357 shots.
    ASSERT_EQ(lines.size(), 5u + 357u);
    EXPECT_EQ(lines[0], "# Ocravel step plan");
    EXPECT_EQ(lines[1], "# step 0.008429 mm, 356 steps, 357 shots");
    EXPECT_EQ(lines[2], "# depth of field 0.012041 mm, object scale 3.0000 mm");
    EXPECT_EQ(lines[3], "# lens type: Microscope Objective (Infinity)");
    EXPECT_EQ(lines[4], "shot,position_mm,position_um,depth_covered_mm");
    EXPECT_EQ(lines[5], "1,0.000000,0.000,0.012041");
    EXPECT_EQ(lines[6], "2,0.008429,8.429,0.020470");
    // 356 × 0.008429 = 3.000724 mm, and adding the 0.012041 mm depth gives 3.012765.
    EXPECT_EQ(lines.back(), "357,3.000724,3000.724,3.012765");
}

TEST(StepPlan, CameraLensPresets) {
    const auto lines = lines_of(
        step_plan(shown_stack(fixtures::camera_inputs()), "Camera Lens", false, LineEnding::Lf));
    ASSERT_EQ(lines.size(), 5u + 33u);
    EXPECT_EQ(lines[1], "# step 0.094528 mm, 32 steps, 33 shots");
    EXPECT_EQ(lines[2], "# depth of field 0.135040 mm, object scale 3.0000 mm");
    EXPECT_EQ(lines[3], "# lens type: Camera Lens");
    // 32 × 0.094528 = 3.024896 mm; adding 0.135040 gives 3.159936.
    EXPECT_EQ(lines.back(), "33,3.024896,3024.896,3.159936");
}

TEST(StepPlan, StaleInputsAddTheirLineBeforeTheHeader) {
    const auto lines = lines_of(step_plan(shown_stack(fixtures::startup_inputs()),
                                          "Microscope Objective (Infinity)", true, LineEnding::Lf));
    // The stale flag adds exactly one comment line, after the lens type and before the CSV header.
    ASSERT_EQ(lines.size(), 6u + 357u);
    EXPECT_EQ(lines[3], "# lens type: Microscope Objective (Infinity)");
    EXPECT_EQ(lines[4], "# from earlier inputs: press Calculate for the current form");
    EXPECT_EQ(lines[5], "shot,position_mm,position_um,depth_covered_mm");
}

TEST(StepPlan, IsAsciiWithThePlatformLineEnding) {
    const auto plan = step_plan(shown_stack(fixtures::startup_inputs()), "Lens \u00d7 \u03bc",
                                false, LineEnding::CrLf);
    const std::string& text = std::get<std::string>(plan);
    std::size_t lines = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        ASSERT_LT(static_cast<unsigned char>(text[i]), 0x80) << "at byte " << i;
        if (text[i] == '\n') {
            ASSERT_GT(i, 0u);
            EXPECT_EQ(text[i - 1], '\r') << "at byte " << i;
            ++lines;
        }
    }
    EXPECT_EQ(lines, 5u + 357u);
    EXPECT_EQ(text.back(), '\n');
    EXPECT_NE(text.find("# lens type: Lens ? ?\r\n"), std::string::npos);
}

// Adding 12.345678 mm in floating point 99 999 times drifts at the sixth decimal from shot
// 52 138 on; the plan must not.
TEST(StepPlan, PositionsDoNotDriftWhereRepeatedAdditionWould) {
    // These are 12.345678 mm and 17.636683 mm in integer nanometres, matching the stack_with call
    // below.
    const long long step_nm = 12'345'678;
    const long long dof_nm = 17'636'683;
    const auto lines = lines_of(
        step_plan(stack_with(12.345678, 17.636683, 99999), "Camera Lens", false, LineEnding::Lf));
    ASSERT_EQ(lines.size(), 5u + 100'000u);
    bool float_drifts = false;
    double sum = 0.0;
    for (long long shot = 1; shot <= 100'000; ++shot) {
        const std::string expected = expected_line(shot, step_nm, dof_nm);
        // Index 4 is the CSV header, so shot n is at index 4 + n.
        ASSERT_EQ(lines[static_cast<std::size_t>(4 + shot)], expected);
        const long long p = (shot - 1) * step_nm;
        char exact[32];
        char drifting[32];
        std::snprintf(exact, sizeof exact, "%lld.%06lld", p / 1'000'000, p % 1'000'000);
        std::snprintf(drifting, sizeof drifting, "%.6f", sum);
        float_drifts = float_drifts || std::string(exact) != drifting;
        sum += 12.345678;
    }
    EXPECT_TRUE(float_drifts) << "the case no longer shows what it is meant to show";
}

// A nullopt rows stands for no calculation yet; lens_type defaults to the camera lens unless a
// case names the objective.
struct RefusalCase {
    const char* name;
    std::optional<StackFigures> rows;
    NoPlan why;
    const char* lens_type = "Camera Lens";
};

class StepPlanRefused : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(StepPlanRefused, SaysWhy) {
    const auto plan = step_plan(GetParam().rows, GetParam().lens_type, false, LineEnding::Lf);
    ASSERT_TRUE(std::holds_alternative<NoPlan>(plan));
    EXPECT_EQ(std::get<NoPlan>(plan), GetParam().why);
}

CalcInputs deep_subject() {
    CalcInputs in = fixtures::startup_inputs();
    in.obj_scale_mm = 1000.0;  // about 118 640 steps of 0.008429 mm
    return in;
}

CalcInputs no_object_scale() {
    CalcInputs in = fixtures::startup_inputs();
    in.obj_scale_mm.reset();
    return in;
}

// The captureless lambdas in the cases convert to this function pointer. Each one changes a copy
// of the fixture inputs, and that copy is returned.
CalcInputs with(CalcInputs in, void (*change)(CalcInputs&)) {
    change(in);
    return in;
}

constexpr const char* OBJECTIVE = "Microscope Objective (Infinity)";

INSTANTIATE_TEST_SUITE_P(
    Rows, StepPlanRefused,
    ::testing::Values(
        RefusalCase{"before_any_calculate", {}, NoPlan::NotCalculated},
        RefusalCase{"no_object_scale", shown_stack(no_object_scale()), NoPlan::NoObjectScale,
                    OBJECTIVE},
        // Without a depth of field it names what the depth needs, the magnification first.
        RefusalCase{
            "objective_without_na",
            shown_stack(with(fixtures::startup_inputs(), [](CalcInputs& in) { in.na.reset(); })),
            NoPlan::NoNumericalAperture, OBJECTIVE},
        RefusalCase{"objective_without_magnification_or_na",
                    shown_stack(with(fixtures::startup_inputs(),
                                     [](CalcInputs& in) {
                                         // With both NA and stated magnification gone, the refusal
                                         // names the magnification.
                                         in.na.reset();
                                         in.m_stated = 0.0;
                                     })),
                    NoPlan::NoMagnification, OBJECTIVE},
        RefusalCase{"camera_lens_without_an_aperture",
                    shown_stack(with(fixtures::camera_inputs(),
                                     [](CalcInputs& in) {
                                         // The aperture is missing only when the f-stop is zero
                                         // and no rail f-stop is set.
                                         in.fstop = 0.0;
                                         in.rail_fstop.reset();
                                     })),
                    NoPlan::NoFStop},
        RefusalCase{"camera_lens_at_a_negative_magnification",
                    shown_stack(with(fixtures::camera_inputs(),
                                     [](CalcInputs& in) { in.m_stated = -1.0; })),
                    NoPlan::NoMagnification},
        // (no calculation shows such rows; a pasted or older results text might)
        RefusalCase{"infinite_step", stack_with(HUGE_VAL, HUGE_VAL, 1), NoPlan::OutOfLimits},
        RefusalCase{"more_than_100000_shots", shown_stack(deep_subject()), NoPlan::OutOfLimits},
        RefusalCase{"one_shot_too_many", stack_with(0.000010, 0.000020, 100000),
                    NoPlan::OutOfLimits},
        RefusalCase{"step_count_beyond_64_bits",
                    stack_with(0.000001, 0.000002, 123456789012345678901234.0),
                    NoPlan::OutOfLimits}),
    [](const auto& info) { return std::string(info.param.name); });

// 99 999 steps make 100 000 shots, which is still accepted. The "one_shot_too_many" case, with 100
// 000 steps and so 100 001 shots, is refused.
TEST(StepPlan, AHundredThousandShotsIsStillAPlan) {
    EXPECT_EQ(lines_of(step_plan(stack_with(0.000010, 0.000020, 99999), "Camera Lens", false,
                                 LineEnding::Lf))
                  .size(),
              5u + 100'000u);
}

}  // namespace
}  // namespace ocravel
