/*
 * Checks how millimetre figures become whole nanometres rounded exactly as the results row shows
 * them, how nanometres print back as mm and µm text, and how a rail of shots is built only when
 * every position fits in 64 bits. Rounding is tested on hand-picked rows and on a sweep of about
 * sixty thousand figures whose nanometres, printed again, must equal format_fixed of the double.
 * The rail tests place shots, numbered from 1, at the step times the shots before.
 */
#include "plan/shot_positions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "fields/field_text.h"

namespace ocravel {
namespace {

constexpr auto INT64_TOP = std::numeric_limits<std::int64_t>::max();
constexpr auto INT64_BOTTOM = std::numeric_limits<std::int64_t>::min();

struct NanometreCase {
    const char* name;
    double mm;
    int decimals;
    // Empty for a figure that is not finite, for one past 64 bits of nanometres, and for more than
    // six decimals, which would be finer than a nanometre.
    std::optional<std::int64_t> nm;
};

class Nanometres : public ::testing::TestWithParam<NanometreCase> {};

TEST_P(Nanometres, RoundsAsTheRowShowsIt) {
    EXPECT_EQ(nanometres_as_shown(GetParam().mm, GetParam().decimals), GetParam().nm);
}

// 1.23456 at four decimals is shown as 1.2346, so it is 1'234'600 nm, not 1'234'560. 9223372036854
// mm is 9.223372036854e18 nm, which is under INT64_TOP; 1e13 mm is 1e19 nm and overflows.
INSTANTIATE_TEST_SUITE_P(
    Figures, Nanometres,
    ::testing::Values(NanometreCase{"startup_step", 0.008429, 6, 8429},
                      NanometreCase{"fewer_decimals", 3.5, 4, 3'500'000},
                      NanometreCase{"object_scale_to_its_four_decimals", 1.23456, 4, 1'234'600},
                      NanometreCase{"whole_millimetres", 12.0, 6, 12'000'000},
                      NanometreCase{"negative", -0.000001, 6, -1},
                      NanometreCase{"negative_below_half_a_nanometre", -4e-7, 6, 0},
                      // 2^-7 mm is 7812.5 nm exactly: a tie, which goes to the even digit.
                      NanometreCase{"exact_tie_down_to_even", 0.0078125, 6, 7812},
                      NanometreCase{"exact_tie_up_to_even", 0.0234375, 6, 23438},
                      // 0.0000005 is a hair below its decimal: no tie, down.
                      NanometreCase{"just_below_half", 0.0000005, 6, 0},
                      NanometreCase{"largest_that_fits", 9223372036854.0, 6,
                                    9'223'372'036'854'000'000},
                      NanometreCase{"past_64_bits", 1e13, 6, std::nullopt},
                      NanometreCase{"huge", 1e308, 6, std::nullopt},
                      NanometreCase{"infinite", HUGE_VAL, 6, std::nullopt},
                      NanometreCase{"not_a_number", std::nan(""), 6, std::nullopt},
                      NanometreCase{"finer_than_a_nanometre", 1.0, 7, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// The plan's step is the row's step: formatted again, the rounded figure is the text the row
// would show from the double itself, ties and long runs of nines included. So a row whose
// last shown decimal differs from the plan's step cannot arise.
TEST(Nanometres, FormattedAgainTheyAreTheRowsText) {
    std::vector<double> figures{0.0078125, 0.0234375, 0.0000005,           0.0000015,
                                0.0000025, 0.9999995, 0.12345649999999999, 12.345678,
                                8.4287e-3, 1e-9,      4503.5999,           9223372036.854775};
    for (int i = 1; i < 20'000; ++i) {
        figures.push_back(i * 0.000000731);   // fine steps, every last digit
        figures.push_back(i * 0.0123456789);  // up to 247 mm
        figures.push_back(i / 1024.0 / 1e6);  // binary fractions: many exact ties
    }
    for (const double mm : figures) {
        const auto nm = nanometres_as_shown(mm, 6);
        ASSERT_TRUE(nm) << mm;
        // The integer path and the text path must agree for every figure; a mismatch prints the
        // figure.
        ASSERT_EQ(mm_text_from_nanometres(*nm), format_fixed(mm, 6)) << mm;
    }
}

// A count must be whole, not negative and within int64, so -1, 0.5 and 1e20 (past INT64_TOP's
// 9.22e18) are all empty.
TEST(Nanometres, ScaledToAnyDecimalsAndCounted) {
    EXPECT_EQ(scaled_as_shown(1.25, 1), 12);  // a tie, to even
    EXPECT_EQ(scaled_as_shown(1.35, 1), 14);  // 1.35 is a hair above its decimal
    EXPECT_EQ(scaled_as_shown(0.00004, 4), 0);
    EXPECT_EQ(scaled_as_shown(-0.00006, 4), -1);
    EXPECT_EQ(whole_count(356.0), 356);
    EXPECT_EQ(whole_count(-1.0), std::nullopt);
    EXPECT_EQ(whole_count(0.5), std::nullopt);
    EXPECT_EQ(whole_count(1e20), std::nullopt);
}

TEST(Nanometres, PrintAsMillimetresAndMicrometres) {
    // 3'000'724 nm is the startup rail's last shot, 356 × 8429.
    EXPECT_EQ(mm_text_from_nanometres(3'000'724), "3.000724");
    EXPECT_EQ(um_text_from_nanometres(3'000'724), "3000.724");
    EXPECT_EQ(mm_text_from_nanometres(0), "0.000000");
    EXPECT_EQ(um_text_from_nanometres(7), "0.007");
    EXPECT_EQ(mm_text_from_nanometres(-1), "-0.000001");
    EXPECT_EQ(mm_text_from_nanometres(INT64_TOP), "9223372036854.775807");
    // INT64_BOTTOM is one further from zero than INT64_TOP, so its negation has no int64 form.
    EXPECT_EQ(mm_text_from_nanometres(INT64_BOTTOM), "-9223372036854.775808");
}

struct RailCase {
    const char* name;
    std::int64_t step_nm;
    std::int64_t dof_nm;
    std::int64_t steps;
    bool exists;
};

class RailOf : public ::testing::TestWithParam<RailCase> {};

TEST_P(RailOf, ExistsOnlyWhenEveryShotFits) {
    const auto& c = GetParam();
    EXPECT_EQ(rail_of(c.step_nm, c.dof_nm, c.steps).has_value(), c.exists);
}

// 1'000'000 nm × 9'223'372'036'854 steps puts the last shot at 9'223'372'036'854'000'000, which is
// under INT64_TOP. One more step, or a 1'000'000 nm depth past that shot, overflows, so no rail
// exists.
INSTANTIATE_TEST_SUITE_P(
    Figures, RailOf,
    ::testing::Values(RailCase{"startup", 8429, 12041, 356, true},
                      RailCase{"negative_step_count", 8429, 12041, -1, false},
                      // 9223372036854.775807 nm is the largest position there is.
                      RailCase{"last_shot_at_the_limit", 1'000'000, 0, 9'223'372'036'854, true},
                      RailCase{"last_shot_past_the_limit", 1'000'000, 0, 9'223'372'036'855, false},
                      RailCase{"depth_covered_past_the_limit", 1'000'000, 1'000'000,
                               9'223'372'036'854, false},
                      RailCase{"step_count_at_64_bits", 1, 1, INT64_TOP, false}),
    [](const auto& info) { return std::string(info.param.name); });

// 356 steps make 357 shots. Shot n starts at (n - 1) × 8429, so shot 357 is at 3'000'724 nm.
TEST(ShotPosition, IsTheStepTimesTheShotsBefore) {
    const auto rail = rail_of(8429, 12041, 356);
    ASSERT_TRUE(rail);
    EXPECT_EQ(rail->shots(), 357);
    EXPECT_EQ(shot_position_nm(*rail, 1), 0);
    EXPECT_EQ(shot_position_nm(*rail, 2), 8429);
    EXPECT_EQ(shot_position_nm(*rail, 357), 3'000'724);
}

}  // namespace
}  // namespace ocravel
