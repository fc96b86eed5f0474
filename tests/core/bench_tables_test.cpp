#include "tables/bench_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calc/advice.h"
#include "calc/calculation.h"
#include "fields/field_tables.h"
#include "tests/support/fixtures.h"

namespace ocravel {
namespace {

// A published figure: its value, and one unit of its last digit as the tolerance.
struct Published {
    double value;
    double unit;
};
Published published(const std::string& text) {
    const auto point = text.find('.');
    const auto decimals = point == std::string::npos ? 0 : text.size() - point - 1;
    return {std::stod(text), std::pow(10.0, -static_cast<double>(decimals))};
}

TableSetup setup_with_coc(double c_mm, DofModel model) {
    return {c_mm, 0.3, std::nullopt, model, LIGHT_WAVELENGTH_MM};
}

double camera_dof(const TableSetup& setup, double m, double fstop) {
    const auto cell = std::get<TableCell>(camera_cell(setup, m, fstop));
    return cell.dof_mm.value();
}

// The wave part lambda / NA^2 at NA = M / (2 N (1 + M)), alone when the circle of confusion is
// 0: the stacking-software maker's table of depth of field by magnification and f-number.
TEST(BenchTablesPublished, WavePartByMagnificationAndFNumber) {
    struct Row {
        double m;
        std::vector<std::string> by_fstop;  // f/2 to f/22
    };
    const Row rows[] = {
        {2.0, {"0.020", "0.039", "0.079", "0.16", "0.32", "0.60", "1.3", "2.4"}},
        {2.5, {"0.017", "0.034", "0.069", "0.14", "0.28", "0.52", "1.1", "2.1"}},
    };
    const auto setup = setup_with_coc(0.0, DofModel::WaveAndGeometric);
    for (const Row& row : rows) {
        for (std::size_t i = 0; i < row.by_fstop.size(); ++i) {
            const Published want = published(row.by_fstop[i]);
            EXPECT_NEAR(camera_dof(setup, row.m, TABLE_FSTOPS[i]), want.value, want.unit)
                << row.m << "x f/" << TABLE_FSTOPS[i];
        }
    }
}

// The same maker's table by NA: lambda / NA^2 in air.
TEST(BenchTablesPublished, WavePartByNumericalAperture) {
    const std::pair<double, std::string> rows[] = {
        {0.10, "0.055"}, {0.14, "0.028"}, {0.25, "0.0088"}, {0.40, "0.0034"}, {0.55, "0.0018"}};
    const auto setup = setup_with_coc(0.0, DofModel::WaveAndGeometric);
    for (const auto& [na, text] : rows) {
        const auto cell = std::get<ObjectiveCell>(objective_cell(setup, 10.0, na, 1.0));
        const Published want = published(text);
        EXPECT_NEAR(cell.cell.dof_mm.value(), want.value, want.unit) << "NA " << na;
    }
}

// The geometric 2 c N (1 + M) / M^2 with c = 0.015 mm.
TEST(BenchTablesPublished, GeometricDepth) {
    struct Case {
        double m;
        double fstop;
        std::string dof;
    };
    const Case cases[] = {
        {1.0, 11.0, "0.66"}, {2.0, 8.0, "0.18"},  {3.0, 5.6, "0.075"},
        {4.0, 4.0, "0.037"}, {5.0, 4.0, "0.028"},
    };
    const auto setup = setup_with_coc(0.015, DofModel::Geometric);
    for (const Case& c : cases) {
        const Published want = published(c.dof);
        EXPECT_NEAR(camera_dof(setup, c.m, c.fstop), want.value, want.unit)
            << c.m << "x f/" << c.fstop;
    }
}

// Each side of the verdict's bounds: the geometric part over the wave part against 1.2 and
// 1 / 1.2. For a camera lens that ratio is c / (2 N lambda (1 + M)), for an objective
// c NA / (M lambda); the circle of confusion is chosen to put it where the case says.
struct MarkCase {
    const char* name;
    bool camera;
    double ratio;
    Limit limit;
};

class BenchTableMarks : public ::testing::TestWithParam<MarkCase> {};

TEST_P(BenchTableMarks, FollowTheAdvicesVerdict) {
    const MarkCase& c = GetParam();
    const double lambda = LIGHT_WAVELENGTH_MM;
    std::optional<Limit> limit;
    if (c.camera) {
        const double m = 3.0;
        const double n = 8.0;
        const auto setup =
            setup_with_coc(c.ratio * 2.0 * n * lambda * (1.0 + m), DofModel::Geometric);
        limit = std::get<TableCell>(camera_cell(setup, m, n)).limit;
    } else {
        const double m = 20.0;
        const double na = 0.42;
        const auto setup = setup_with_coc(c.ratio * m * lambda / na, DofModel::Geometric);
        limit = std::get<ObjectiveCell>(objective_cell(setup, m, na, 1.0)).cell.limit;
    }
    EXPECT_EQ(limit, c.limit);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BenchTableMarks,
    ::testing::Values(
        MarkCase{"camera_just_above_sensor_bound", true, LIMIT_RATIO * 1.01, Limit::Sensor},
        MarkCase{"camera_just_below_sensor_bound", true, LIMIT_RATIO * 0.99, Limit::Balanced},
        MarkCase{"camera_just_above_diffraction_bound", true, 1.01 / LIMIT_RATIO, Limit::Balanced},
        MarkCase{"camera_just_below_diffraction_bound", true, 0.99 / LIMIT_RATIO,
                 Limit::Diffraction},
        MarkCase{"objective_just_above_sensor_bound", false, LIMIT_RATIO * 1.01, Limit::Sensor},
        MarkCase{"objective_just_below_diffraction_bound", false, 0.99 / LIMIT_RATIO,
                 Limit::Diffraction},
        MarkCase{"objective_balanced", false, 1.0, Limit::Balanced}),
    [](const auto& info) { return std::string(info.param.name); });

BenchTables tables_of(const FormState& form) {
    auto outcome = bench_tables(form);
    if (const auto* failure = std::get_if<CalcFailure>(&outcome)) {
        ADD_FAILURE() << failure->message;
        return {};
    }
    return std::get<BenchTables>(std::move(outcome));
}

// The rig's own cell is what "Calculate" gives, to the bit, and its mark the advice's verdict.
TEST(BenchTables, RigsOwnCellIsTheCalculation) {
    for (const DofModel model : {DofModel::Geometric, DofModel::WaveAndGeometric}) {
        const FormState form =
            pick(fixtures::camera_form(), Field::DofModel, index_of(model));  // 1x at f/4
        const BenchTables tables = tables_of(form);
        const auto results = std::get<CalcResults>(run_calculation(read_calc_inputs(form)));
        ASSERT_EQ(tables.camera.size(), TABLE_MAGNIFICATIONS.size());  // 1x is a row already
        const CameraTableRow& rig = tables.camera[1];
        EXPECT_TRUE(rig.rig);
        EXPECT_EQ(rig.m_phys, 1.0);
        const TableCell& cell = rig.cells[2];  // f/4
        EXPECT_EQ(cell.dof_mm, results.dof_mm);
        EXPECT_EQ(cell.step_mm, results.step_mm);
        EXPECT_EQ(cell.exposures, results.rec_steps.value() + 1.0);
        EXPECT_EQ(cell.limit, advise(results).limit);
        EXPECT_TRUE(tables.objectives.empty() || !tables.objectives.front().rig);
    }
}

TEST(BenchTables, RigsOwnMagnificationGetsItsRowInOrder) {
    const BenchTables tables =
        tables_of(type_text(fixtures::camera_form(), Field::Magnification, "1.25"));
    ASSERT_EQ(tables.camera.size(), TABLE_MAGNIFICATIONS.size() + 1);
    for (std::size_t i = 0; i < tables.camera.size(); ++i) {
        EXPECT_EQ(tables.camera[i].rig, i == 2) << i;
        if (i > 0) {
            EXPECT_LT(tables.camera[i - 1].m_phys, tables.camera[i].m_phys);
        }
    }
    EXPECT_EQ(tables.camera[2].m_phys, 1.25);
}

TEST(BenchTables, ObjectiveRigComesFirstAsTheFormComputesIt) {
    const BenchTables tables = tables_of(fixtures::startup_form());
    const auto results = std::get<CalcResults>(run_calculation(fixtures::startup_inputs()));
    const StackingAdvice advice = advise(results);
    ASSERT_GT(tables.objectives.size(), 1U);
    const ObjectiveTableRow& rig = tables.objectives.front();
    EXPECT_TRUE(rig.rig);
    EXPECT_EQ(rig.m_phys, results.m_phys);  // 10.4167 on the DCR-150, not the stated 10
    EXPECT_EQ(rig.cell.dof_mm, results.dof_mm);
    EXPECT_EQ(rig.cell.exposures, advice.exposures);
    EXPECT_EQ(rig.cell.limit, advice.limit);
    EXPECT_EQ(rig.resolution_um, advice.resolution_um);
    // The library's rows at their stated magnification: the Mitutoyo 5x/0.14 first.
    const ObjectiveTableRow& first = tables.objectives[1];
    EXPECT_FALSE(first.rig);
    EXPECT_EQ(first.m_phys, 5.0);
    EXPECT_EQ(first.na, 0.14);
    EXPECT_EQ(first.immersion_n, 1.0);
    // No rig row among the camera lens's magnifications in objective mode.
    for (const auto& row : tables.camera) {
        EXPECT_FALSE(row.rig);
    }
}

TEST(BenchTables, AFailingFormFailsAsCalculateDoes) {
    const FormState form = type_text(start_up(), Field::SensorW, "abc");
    const auto outcome = bench_tables(form);
    ASSERT_TRUE(std::holds_alternative<CalcFailure>(outcome));
    EXPECT_EQ(std::get<CalcFailure>(outcome),
              std::get<CalcFailure>(run_calculation(read_calc_inputs(form))));
}

// A circle of confusion so large that the rig's own depth of field is still a number but the
// table's shallowest magnification, in the micrometres the window shows, is not: no table, and
// the reason.
TEST(BenchTables, ACellBeyondADoubleFailsTheTable) {
    const FormState form = type_text(fixtures::startup_form(), Field::Pixel, "1e308");
    ASSERT_TRUE(std::holds_alternative<CalcResults>(run_calculation(read_calc_inputs(form))));
    const auto outcome = bench_tables(form);
    ASSERT_TRUE(std::holds_alternative<CalcFailure>(outcome));
    EXPECT_EQ(std::get<CalcFailure>(outcome).message,
              "the table's depth of field at 0.5\u00d7 f/2 is not a finite number");
}

TEST(BenchTablesCsv, CameraViewsAndEmptyCells) {
    const BenchTables tables = tables_of(fixtures::camera_form());
    const std::string header = "magnification,f2,f2.8,f4,f5.6,f8,f11,f16,f22,f32\n";
    struct Case {
        TableView view;
        std::string one_x_row;
    };
    const Case cases[] = {
        {TableView::DepthOfField,
         "1,0.067520,0.094528,0.135040,0.189056,0.270080,0.371360,0.540160,0.742720,1.080320\n"},
        {TableView::Step,
         "1,0.047264,0.066170,0.094528,0.132339,0.189056,0.259952,0.378112,0.519904,0.756224\n"},
        {TableView::Exposures, "1,65,47,33,24,17,13,9,7,5\n"},
    };
    for (const Case& c : cases) {
        const std::string csv = camera_table_csv(tables.camera, c.view, LineEnding::Lf);
        EXPECT_EQ(csv.substr(0, header.size()), header);
        EXPECT_NE(csv.find("\n" + c.one_x_row), std::string::npos) << csv;
        EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 11);
    }
    // Without an object scale there is nothing to count: the exposures are empty fields.
    const BenchTables unscaled =
        tables_of(type_text(fixtures::camera_form(), Field::ObjectScale, ""));
    EXPECT_NE(camera_table_csv(unscaled.camera, TableView::Exposures, LineEnding::CrLf)
                  .find("\r\n1,,,,,,,,,\r\n"),
              std::string::npos);
}

TEST(BenchTablesCsv, ObjectivesWithTheRigFirst) {
    const BenchTables tables = tables_of(fixtures::startup_form());
    const std::string csv = objective_table_csv(tables.objectives, LineEnding::Lf);
    EXPECT_EQ(csv.substr(0, csv.find('\n', csv.find('\n') + 1) + 1),
              "objective,na,depth_of_field_mm,step_mm,exposures,resolution_um\n"
              "This rig (10.4167\u00d7),0.25,0.012041,0.008429,357,1.342\n");
    EXPECT_NE(csv.find("\nNikon CFI BE Plan Achromat 4\u00d7/0.10,0.1,"), std::string::npos);
    EXPECT_EQ(rig_table_csv(tables, LineEnding::Lf), csv);
}

}  // namespace
}  // namespace ocravel
