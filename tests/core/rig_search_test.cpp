#include "rig/rig_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "calc/advice.h"
#include "calc/calc_inputs.h"
#include "library/objectives.h"
#include "rig/rig_csv.h"
#include "tests/support/sample_gear.h"

namespace ocravel {
namespace {

// The start-up form (a 23.5 mm wide sensor, coc 2 x 4.22 um, 30 % overlap, 3 mm deep subject)
// asking for a field.
FormState asking_for(std::string field_mm, std::string tolerance = "10") {
    FormState form = type_text(start_up(), Field::TargetFieldWidth, std::move(field_mm));
    return type_text(std::move(form), Field::TargetTolerance, std::move(tolerance));
}

RigSearch search(const FormState& form, const Gear& gear) {
    auto found = find_rigs(form, gear);
    EXPECT_TRUE(std::holds_alternative<RigSearch>(found)) << std::get<SearchFailure>(found).message;
    return std::get<RigSearch>(std::move(found));
}

const RigRow* row_named(const RigSearch& s, const std::string& name) {
    const auto found = std::find_if(s.rows.begin(), s.rows.end(),
                                    [&](const RigRow& r) { return rig_name(r.rig) == name; });
    return found == s.rows.end() ? nullptr : &*found;
}

// Figures worked by hand, each from the formula its comment names (c = 2 x 4.22 um =
// 0.00844 mm, lambda 550 nm, 30 % overlap, a 3 mm subject: exposures ceil(3 / step) + 1).
struct Expected {
    const char* name;
    const char* field_mm;  // the target
    const char* rig;
    double magnification;
    double effective_aperture;
    double resolution_um;
    double dof_mm;
    double exposures;
    std::optional<double> distance_mm;
    std::optional<double> light_loss;
};

TEST(FindRig, RowsWorkedByHand) {
    const Expected cases[] = {
        // 10 x 200 / 200; N = M / (2 NA) = 17.857; 0.61 lambda / NA = 1.198 um;
        // lambda / NA^2 + c / (M NA) = 0.0070153 + 0.0030143; step 0.0070207.
        {"objective_on_its_design_tube", "2.35", "10x + 200 mm tube", 10.0, 17.857, 1.198,
         0.0100296, 429, 33.5, std::nullopt},
        // 10 x 100 / 200 = 5: N = 8.929; DoF 0.0070153 + 0.00844 / 1.4 = 0.0130439.
        {"objective_on_a_short_tube", "4.7", "10x + 100 mm tube", 5.0, 8.929, 1.198, 0.0130439, 330,
         33.5, std::nullopt},
        // f = 195 x 4 / 25 = 31.2 mm; the sensor 150 - 2 x 31.2 = 87.6 mm behind the shoulder
        // (41.1 mm of bellows on the 46.5 mm register); N = 2 / 0.2 = 10; 3.355 um;
        // 0.055 + 0.00844 / 0.2 = 0.0972.
        {"finite_objective_on_its_bellows", "11.75", "4x 160 + Bellows", 2.0, 10.0, 3.355, 0.0972,
         46, std::nullopt, std::nullopt},
        // 32 mm on a 100 mm lens adds 0.32; with +8 dpt (1 + m)(1.8) - 1 = 2 at m = 2/3, so the
        // lens focuses at 0.34667. N = 5.6 (1 + 2/3) = 9.333, 2 log2(5/3) = 1.47 stops;
        // the subject at 1 / (0.008 + (2/3) / 166.667) = 83.33 mm; NA = 2 / 18.667 = 0.10714,
        // 3.131 um; 2 c N / M^2 = 0.039387.
        {"macro_on_two_tubes_with_a_closeup", "11.75", "100 macro + 12 mm + 20 mm + +8 dpt", 2.0,
         9.333, 3.131, 0.039387, 110, 83.33, 1.5},
        // 2 x (1:1): N = 2 x 5.6 x 2 = 22.4, 4 stops; the subject at 200 mm; NA 0.04464,
        // 7.515 um; 2 c N / 4 = 0.094528.
        {"macro_at_closest_focus_behind_a_teleconverter", "11.75", "100 macro + 2x TC", 2.0, 22.4,
         7.515, 0.094528, 47, 200.0, 4.0},
    };
    for (const Expected& c : cases) {
        SCOPED_TRACE(c.name);
        const RigSearch s = search(asking_for(c.field_mm), fixtures::sample_gear());
        const RigRow* row = row_named(s, c.rig);
        ASSERT_NE(row, nullptr);
        EXPECT_NEAR(row->magnification, c.magnification, 1e-9);
        EXPECT_NEAR(row->field_width_mm, 23.5 / c.magnification, 1e-9);
        ASSERT_TRUE(row->effective_aperture && row->resolution_um && row->dof_mm && row->exposures);
        EXPECT_NEAR(*row->effective_aperture, c.effective_aperture, 5e-4);
        EXPECT_NEAR(*row->resolution_um, c.resolution_um, 5e-4);
        EXPECT_NEAR(*row->dof_mm, c.dof_mm, 5e-7);
        EXPECT_NEAR(*row->step_mm, *row->dof_mm * 0.7, 1e-12);
        EXPECT_EQ(*row->exposures, c.exposures);
        EXPECT_EQ(row->distance_mm.has_value(), c.distance_mm.has_value());
        if (c.distance_mm) {
            EXPECT_NEAR(*row->distance_mm, *c.distance_mm, 5e-3);
        }
        EXPECT_EQ(row->light_loss_stops.has_value(), c.light_loss.has_value());
        if (c.light_loss) {
            EXPECT_NEAR(*row->light_loss_stops, *c.light_loss, 0.05);
        }
    }
}

TEST(FindRig, ListsNothingOutsideTheTolerance) {
    for (const char* tolerance : {"0", "3", "10", "40"}) {
        SCOPED_TRACE(tolerance);
        const RigSearch s = search(asking_for("4", tolerance), fixtures::sample_gear());
        const double allowed = std::stod(tolerance) / 100.0 * 4.0;
        for (const RigRow& row : s.rows) {
            EXPECT_LE(std::abs(row.field_width_mm - 4.0), allowed + 1e-12) << rig_name(row.rig);
        }
        EXPECT_TRUE(std::is_sorted(s.rows.begin(), s.rows.end(), finer_first));
    }
    // 10x on 100 mm gives 4.7 mm: 17.5 % wide of 4 mm, 6.8 % of 4.4 mm.
    EXPECT_EQ(row_named(search(asking_for("4"), fixtures::sample_gear()), "10x + 100 mm tube"),
              nullptr);
    EXPECT_NE(row_named(search(asking_for("4.4"), fixtures::sample_gear()), "10x + 100 mm tube"),
              nullptr);
    // A range that cannot reach is set at its nearest end: the bare 100 mm lens gives at most
    // 1:1 (23.5 mm), listed for 21.5 mm (9.3 % wide), not for 20 mm (17.5 %).
    const RigSearch at_the_end = search(asking_for("21.5"), fixtures::sample_gear());
    const RigRow* near = row_named(at_the_end, "100 macro");
    ASSERT_NE(near, nullptr);
    EXPECT_DOUBLE_EQ(near->magnification, 1.0);
    EXPECT_EQ(row_named(search(asking_for("20"), fixtures::sample_gear()), "100 macro"), nullptr);
}

// Tubes of 12, 20 and 32 mm make six lengths (12 + 20 is 32, tried once, as the one tube);
// two close-up lenses are none, each, or both; a teleconverter is there or not.
TEST(FindRig, CountsSubsetsAndPairsOnce) {
    Gear gear;
    const auto add = [&](GearKind kind, std::string name, std::vector<std::string> texts) {
        gear = with_row(gear, kind, gear_row(kind, std::move(name), texts));
    };
    add(GearKind::CameraLens, "50", {"50", "0.15", "", "8"});
    add(GearKind::ExtensionTube, "12", {"12"});
    add(GearKind::ExtensionTube, "20", {"20"});
    add(GearKind::ExtensionTube, "32", {"32"});
    add(GearKind::CloseUpLens, "A", {"2"});
    add(GearKind::CloseUpLens, "B", {"4"});
    add(GearKind::Teleconverter, "TC", {"1.4"});
    const RigSearch s = search(asking_for("20", "100"), gear);
    const std::size_t camera = std::size_t{1} * (1 + 6) * (1 + 2 + 1) * (1 + 1);
    // Every infinity objective of the library on the two close-up tube lenses and the lens.
    const std::size_t infinity = objectives_for(LensType::Objective).size() * 3;
    EXPECT_EQ(s.tried, camera + infinity);
    EXPECT_NE(row_named(s, "50 + 32 + A + B + TC"), nullptr);
    for (const RigRow& row : s.rows) {
        std::vector<std::string> tubes;
        std::copy_if(
            row.rig.parts.begin(), row.rig.parts.end(), std::back_inserter(tubes),
            [](const std::string& name) { return name == "12" || name == "20" || name == "32"; });
        EXPECT_NE(tubes, (std::vector<std::string>{"12", "20"})) << rig_name(row.rig);
    }
    // With a pupil magnification the lens is tried reversed too.
    gear.camera_lenses[0] =
        gear_row(GearKind::CameraLens, "50", std::vector<std::string>{"50", "0.15", "0.6", "8"});
    EXPECT_EQ(search(asking_for("20", "100"), gear).tried, 2 * camera + infinity);
    EXPECT_NE(row_named(search(asking_for("20", "100"), gear), "50 reversed + 32"), nullptr);
}

// What "Use" writes, calculated as Calculate calculates it, gives the row's every figure.
TEST(FindRig, EveryRowIsWhatTheFormComputesAfterUse) {
    for (const char* field : {"2.35", "4", "11.75", "25"}) {
        const FormState form = asking_for(field, "25");
        const RigSearch s = search(form, fixtures::sample_gear());
        ASSERT_FALSE(s.rows.empty()) << field;
        for (const RigRow& row : s.rows) {
            SCOPED_TRACE(rig_name(row.rig));
            const FormState used = use_rig(form, row.rig);
            const CalcOutcome outcome = compute(read_calc_inputs(used));
            ASSERT_TRUE(std::holds_alternative<CalcResults>(outcome));
            const auto& r = std::get<CalcResults>(outcome);
            const StackingAdvice a = advise(r);
            EXPECT_EQ(row.magnification, r.m_phys);
            EXPECT_EQ(row.field_width_mm, r.fov_w_mm);
            EXPECT_EQ(row.effective_aperture, a.n_eff);
            EXPECT_EQ(row.resolution_um, a.resolution_um);
            EXPECT_EQ(row.dof_mm, r.dof_mm);
            EXPECT_EQ(row.step_mm, r.step_mm);
            EXPECT_EQ(row.exposures, a.exposures);
            EXPECT_EQ(row.light_loss_stops.has_value(), r.camera_lens);
            // The sensor stays the form's, whatever rig is used.
            EXPECT_EQ(used[Field::SensorW], form[Field::SensorW]);
            EXPECT_EQ(used[Field::CameraMount], form[Field::CameraMount]);
        }
    }
}

TEST(FindRig, FailsWithoutATargetOrATolerance) {
    struct Case {
        const char* name;
        FormState form;
        const char* says;
    };
    const Case cases[] = {
        {"tolerance_not_a_number", asking_for("4", "ten"), "Target Tolerance (%)"},
        {"tolerance_over_100", asking_for("4", "150"), "Target Tolerance (%)"},
        {"no_sensor", type_text(asking_for("4"), Field::SensorW, "0"), "Sensor Width (mm)"},
    };
    for (const Case& c : cases) {
        const auto found = find_rigs(c.form, fixtures::sample_gear());
        ASSERT_TRUE(std::holds_alternative<SearchFailure>(found)) << c.name;
        EXPECT_NE(std::get<SearchFailure>(found).message.find(c.says), std::string::npos)
            << c.name << ": " << std::get<SearchFailure>(found).message;
    }
    // Without a target field the form's own rig sets it: the start-up objective, 10x on the
    // DCR-150 (208.33 mm), 2.256 mm.
    const RigSearch s = search(start_up(), fixtures::sample_gear());
    EXPECT_NEAR(s.target_width_mm, 23.5 / (10.0 * 208.33333333333334 / 200.0), 1e-9);
    EXPECT_NE(row_named(s, "10x + 200 mm tube"), nullptr);
    // A tolerance of its own does not fail Calculate.
    EXPECT_TRUE(
        std::holds_alternative<CalcResults>(compute(read_calc_inputs(asking_for("4", "ten")))));
}

TEST(FindRig, CsvQuotesNamesAndLeavesMissingFiguresEmpty) {
    RigSearch s;
    RigRow objective;
    objective.rig = {RigKind::InfinityObjective, {"Obj \"A\", old", "200"}, {}};
    objective.magnification = 10.0;
    objective.field_width_mm = 2.35;
    objective.effective_aperture = 17.857142;
    objective.resolution_um = 1.19821;
    objective.dof_mm = 0.0100296;
    objective.step_mm = 0.00702072;
    objective.exposures = 429.0;
    RigRow lens;
    lens.rig = {RigKind::CameraLens, {"Macro reversed", "12"}, {}};
    lens.magnification = 2.0;
    lens.field_width_mm = 11.75;
    lens.distance_mm = 83.3333;
    lens.light_loss_stops = 1.474;
    s.rows = {objective, lens};
    EXPECT_EQ(rigs_csv(s, LineEnding::Lf),
              "rig,magnification,field_width_mm,effective_aperture,resolution_um,"
              "depth_of_field_mm,step_mm,exposures,distance_mm,light_loss_stops\n"
              "\"Obj \"\"A\"\", old + 200\",10.0000,2.3500,17.9,1.198,0.010030,0.007021,429,,\n"
              "Macro reversed + 12,2.0000,11.7500,,,,,,83.33,1.5\n");
    EXPECT_EQ(rigs_csv({}, LineEnding::CrLf), std::string(RIG_CSV_HEADER) + "\r\n");
}

}  // namespace
}  // namespace ocravel
