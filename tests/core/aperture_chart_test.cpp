#include "chart/aperture_chart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "calc/advice.h"
#include "calc/calculation.h"
#include "chart/chart_scene.h"
#include "tests/support/fixtures.h"

namespace ocravel {
namespace {

CalcResults results_of(const CalcInputs& in) {
    const auto outcome = run_calculation(in);
    if (const auto* failure = std::get_if<CalcFailure>(&outcome)) {
        ADD_FAILURE() << failure->message;
        return {};
    }
    return std::get<CalcResults>(outcome);
}

template <typename Tweak>
CalcInputs startup_with(Tweak tweak) {
    CalcInputs in = fixtures::startup_inputs();
    tweak(in);
    return in;
}

template <typename Tweak>
CalcInputs camera_with(Tweak tweak) {
    CalcInputs in = fixtures::camera_inputs();
    tweak(in);
    return in;
}

ApertureChart chart_of(const CalcResults& r) {
    auto chart = aperture_chart(r);
    if (const auto* gap = std::get_if<ChartGap>(&chart)) {
        ADD_FAILURE() << gap->reason;
        return {};
    }
    return std::get<ApertureChart>(std::move(chart));
}

TEST(ApertureChart, CurrentMarkAtStartupIsTheAdvicesSplit) {
    const CalcResults r = results_of(fixtures::startup_inputs());
    const ApertureChart c = chart_of(r);
    ASSERT_TRUE(c.current && c.current->terms);
    EXPECT_EQ(c.kind, ApertureKind::NumericalAperture);
    EXPECT_EQ(c.current->aperture, 0.25);
    EXPECT_TRUE(c.current->on_chart);
    EXPECT_NEAR(c.current->terms->wave_mm, 0.008800, 5e-7);
    EXPECT_NEAR(c.current->terms->geometric_mm, 0.003241, 5e-7);
    EXPECT_EQ(c.current->terms->total_mm, *r.dof_mm);  // the "Depth of Field (mm)" row
}

TEST(ApertureChart, CurrentMarkOfCameraPresetsIsTheAdvicesSplit) {
    const CalcResults r = results_of(fixtures::camera_inputs());
    const ApertureChart c = chart_of(r);
    ASSERT_TRUE(c.current && c.current->terms);
    EXPECT_EQ(c.kind, ApertureKind::FNumber);
    EXPECT_EQ(c.current->aperture, 4.0);
    EXPECT_NEAR(c.current->terms->wave_mm, 0.140800, 5e-7);
    EXPECT_NEAR(c.current->terms->geometric_mm, 0.135040, 5e-7);
    EXPECT_EQ(c.current->terms->geometric_mm, *r.dof_mm);  // the row is the geometric part
}

// Wherever the rig's aperture is set, the chart's terms there are the advice's, bit for bit.
struct AgreementCase {
    const char* name;
    CalcInputs inputs;
};

class ChartAgreesWithAdvice : public ::testing::TestWithParam<AgreementCase> {};

TEST_P(ChartAgreesWithAdvice, AtTheCurrentSetting) {
    const CalcResults r = results_of(GetParam().inputs);
    const StackingAdvice a = advise(r);
    const ApertureChart c = chart_of(r);
    ASSERT_TRUE(c.current && c.current->terms);
    ASSERT_TRUE(a.wave_mm && a.geometric_mm && a.airy_px);
    EXPECT_EQ(c.current->terms->wave_mm, *a.wave_mm);
    EXPECT_EQ(c.current->terms->geometric_mm, *a.geometric_mm);
    EXPECT_EQ(c.current->terms->airy_px, *a.airy_px);
}

INSTANTIATE_TEST_SUITE_P(
    Rigs, ChartAgreesWithAdvice,
    ::testing::Values(AgreementCase{"startup_objective", fixtures::startup_inputs()},
                      AgreementCase{"objective_na_0_65",
                                    startup_with([](CalcInputs& in) { in.na = 0.65; })},
                      AgreementCase{"objective_on_a_180_mm_tube", startup_with([](CalcInputs& in) {
                                        in.tube_closeup_use = TubeCloseupUse::Auto;
                                        in.tube_text = "180";
                                        in.tube_mm = 180.0;
                                    })},
                      AgreementCase{"camera_presets", fixtures::camera_inputs()},
                      AgreementCase{"camera_rail_f_11",
                                    camera_with([](CalcInputs& in) { in.rail_fstop = 11.0; })},
                      AgreementCase{"camera_on_extension", camera_with([](CalcInputs& in) {
                                        in.ext_mm = 60;
                                        in.fstop = 5.6;
                                        in.rail_fstop.reset();
                                    })}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ApertureChart, CurvesRunAcrossTheWholeAxisInOrder) {
    for (const auto& in : {fixtures::startup_inputs(), fixtures::camera_inputs()}) {
        const ApertureChart c = chart_of(results_of(in));
        ASSERT_FALSE(c.apertures.empty());
        ASSERT_EQ(c.points.size(), c.apertures.size());
        EXPECT_EQ(c.apertures.front(), c.x.min);
        EXPECT_EQ(c.apertures.back(), c.x.max);
        for (std::size_t i = 0; i < c.points.size(); ++i) {
            ASSERT_TRUE(c.points[i]) << i;
            if (i > 0) {
                EXPECT_GT(c.apertures[i], c.apertures[i - 1]);
            }
            const auto& t = *c.points[i];
            EXPECT_EQ(t.total_mm, t.wave_mm + t.geometric_mm);
            for (const double v : {t.wave_mm, t.geometric_mm, t.total_mm}) {
                EXPECT_GE(v, c.dof_y.min);
                EXPECT_LE(v, c.dof_y.max);
            }
            ASSERT_TRUE(t.airy_px && c.airy_y);
            EXPECT_GE(*t.airy_px, c.airy_y->min);
            EXPECT_LE(*t.airy_px, c.airy_y->max);
        }
    }
}

TEST(ApertureChart, FNumberAxisIsLabelledOnWholeStops) {
    const ApertureChart c = chart_of(results_of(fixtures::camera_inputs()));
    std::vector<std::string> labels;
    for (const auto& tick : c.x.ticks) {
        if (!tick.label.empty()) {
            labels.push_back(tick.label);
        }
    }
    EXPECT_EQ(labels,
              (std::vector<std::string>{"2", "2.8", "4", "5.6", "8", "11", "16", "22", "32"}));
    EXPECT_EQ(c.x.ticks.size(), 25u);              // third stops
    EXPECT_NEAR(c.x.ticks[4].value, 3.17, 0.005);  // f/3.2, a third stop past f/2.8
}

struct BalanceCase {
    const char* name;
    CalcInputs inputs;
    double aperture;
};

class BalancedAperture : public ::testing::TestWithParam<BalanceCase> {};

TEST_P(BalancedAperture, SolvesWaveEqualsGeometric) {
    const CalcResults r = results_of(GetParam().inputs);
    const ApertureChart c = chart_of(r);
    ASSERT_TRUE(c.balanced && c.balanced->terms);
    EXPECT_NEAR(c.balanced->aperture, GetParam().aperture, GetParam().aperture * 1e-3);
    EXPECT_TRUE(c.balanced->on_chart);
    EXPECT_NEAR(c.balanced->terms->wave_mm, c.balanced->terms->geometric_mm,
                c.balanced->terms->wave_mm * 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Rigs, BalancedAperture,
    ::testing::Values(BalanceCase{"camera_at_1x_c_0_00844", fixtures::camera_inputs(), 3.836},
                      BalanceCase{"startup_objective", fixtures::startup_inputs(), 0.679}),
    [](const auto& info) { return std::string(info.param.name); });

struct OffChartCase {
    const char* name;
    CalcResults results;
    bool current_on_chart;
    bool current_has_terms;
    bool balanced_on_chart;
};

class OffTheChart : public ::testing::TestWithParam<OffChartCase> {};

TEST_P(OffTheChart, MarksSayWhereTheyAre) {
    const auto& p = GetParam();
    const ApertureChart c = chart_of(p.results);
    ASSERT_TRUE(c.current && c.balanced);
    EXPECT_EQ(c.current->on_chart, p.current_on_chart);
    EXPECT_EQ(c.current->terms.has_value(), p.current_has_terms);
    EXPECT_EQ(c.balanced->on_chart, p.balanced_on_chart);
    // Off the chart or not, the axis stays as it is.
    EXPECT_EQ(c.x.min, c.kind == ApertureKind::FNumber ? F_NUMBER_MIN : NA_MIN);
    EXPECT_EQ(c.x.max, c.kind == ApertureKind::FNumber ? F_NUMBER_MAX : NA_MAX);
}

CalcResults startup_na(double na) {
    CalcResults r = results_of(fixtures::startup_inputs());
    r.na = na;
    return r;
}

INSTANTIATE_TEST_SUITE_P(
    Marks, OffTheChart,
    ::testing::Values(
        OffChartCase{"typed_na_0_01", startup_na(0.01), false, true, true},
        OffChartCase{"na_above_1_has_no_split", startup_na(1.2), false, false, true},
        OffChartCase{"camera_f_64",
                     results_of(camera_with([](CalcInputs& in) { in.rail_fstop = 64.0; })), false,
                     true, true},
        OffChartCase{"camera_f_1_4",
                     results_of(camera_with([](CalcInputs& in) { in.rail_fstop = 1.4; })), false,
                     true, true},
        // NA = λ M / c = 0.00055 × 104.2 / 0.00844 = 6.8: no objective reaches it.
        OffChartCase{"objective_at_100x_balances_beyond_na_1",
                     results_of(startup_with([](CalcInputs& in) { in.m_stated = 100; })), true,
                     true, false},
        // N = c / (2 λ (1 + M)) = 0.2 / 0.0022 = 91.
        OffChartCase{"camera_with_a_large_coc_balances_past_f_32",
                     results_of(camera_with([](CalcInputs& in) { in.coc_factor = 47.4; })), true,
                     true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ApertureChart, NothingToDrawWithoutMagnificationOrCircleOfConfusion) {
    const auto no_magnification = results_of(startup_with([](CalcInputs& in) { in.m_stated = 0; }));
    const auto no_coc = results_of(startup_with([](CalcInputs& in) { in.coc_factor = 0; }));
    EXPECT_TRUE(std::holds_alternative<ChartGap>(aperture_chart(no_magnification)));
    EXPECT_TRUE(std::holds_alternative<ChartGap>(aperture_chart(no_coc)));
}

TEST(ApertureChart, CircleOfConfusionLineIsTheCocFactor) {
    const ApertureChart c = chart_of(results_of(fixtures::startup_inputs()));
    ASSERT_TRUE(c.coc_px);
    EXPECT_NEAR(*c.coc_px, 2.0, 1e-12);
}

// Printed in grey, the inks that share a panel stay apart: each pair differs by a fifth of
// the scale at least, before their dashes tell them apart too.
TEST(ChartInks, StayApartInGreyScale) {
    const std::vector<std::vector<Ink>> panels{
        {Ink::Wave, Ink::Geometric, Ink::Total, Ink::Current, Ink::Balanced},  // depth of field
        {Ink::Airy, Ink::Coc, Ink::Current, Ink::Balanced},                    // Airy disc
        {Ink::Subject, Ink::Slice, Ink::SliceAlt, Ink::SliceEnd},              // the stack
    };
    for (const auto& inks : panels) {
        for (std::size_t i = 0; i < inks.size(); ++i) {
            for (std::size_t j = i + 1; j < inks.size(); ++j) {
                EXPECT_GE(std::abs(grey_of(rgb(inks[i])) - grey_of(rgb(inks[j]))), 30.0)
                    << "inks " << static_cast<int>(inks[i]) << " and " << static_cast<int>(inks[j]);
            }
        }
    }
}

}  // namespace
}  // namespace ocravel
