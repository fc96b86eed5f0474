/*
 * Builds the bench tables for a form and writes them as CSV. bench_tables runs the form's
 * calculation as Calculate does, derives the table setup from its inputs and results, then fills
 * the camera rows (one cell per f-number in TABLE_FSTOPS) and the objective rows (the rig's own,
 * then the library's). The steps run in that order because each later one reads what the earlier
 * ones stored. The first CalcFailure at any step is returned in place of the tables. The CSV
 * writers only format rows that are already built.
 */
#include "tables/bench_tables.h"

#include <algorithm>
#include <cmath>

#include "calc/advice.h"
#include "calc/calculation.h"
#include "fields/field_text.h"
#include "fields/plain_text.h"
#include "library/objectives.h"

namespace ocravel {
namespace {

// Copies the failure out of an outcome, or gives nothing, so that each step can return early with
// a single test.
template <typename T>
std::optional<CalcFailure> failure_in(const std::variant<T, CalcFailure>& outcome) {
    if (const auto* failure = std::get_if<CalcFailure>(&outcome)) {
        return *failure;
    }
    return std::nullopt;
}

// Cells follow TABLE_FSTOPS in order, so cell i sits under header column i, and the first failing
// f-number fails the whole row.
std::variant<CameraTableRow, CalcFailure> camera_row(const TableSetup& setup, double m_phys,
                                                     bool rig) {
    CameraTableRow row{m_phys, rig, {}};
    for (std::size_t i = 0; i < TABLE_FSTOPS.size(); ++i) {
        auto cell = camera_cell(setup, m_phys, TABLE_FSTOPS[i]);
        if (auto failure = failure_in(cell)) {
            return *failure;
        }
        row.cells[i] = std::get<TableCell>(cell);
    }
    return row;
}

std::variant<std::vector<CameraTableRow>, CalcFailure> camera_rows(const TableSetup& setup,
                                                                   const CalcResults& r) {
    // upper_bound puts the rig's magnification after every value not above it, which keeps the
    // list ascending when the published list is.
    std::vector<double> magnifications(TABLE_MAGNIFICATIONS.begin(), TABLE_MAGNIFICATIONS.end());
    std::optional<double> rig_m;
    // Only a camera-lens form with a finite magnification above 0 gets its own row; an objective
    // form, or a magnification of 0 or NaN, leaves the published list as it is.
    if (r.camera_lens && std::isfinite(r.m_phys) && r.m_phys > 0.0) {
        rig_m = r.m_phys;
        // The test is exact equality: a rig at 2.0 reuses the published 2 row, while one at
        // 2.0000001 gets a new row inserted beside it.
        if (std::find(magnifications.begin(), magnifications.end(), r.m_phys) ==
            magnifications.end()) {
            magnifications.insert(
                std::upper_bound(magnifications.begin(), magnifications.end(), r.m_phys), r.m_phys);
        }
    }
    std::vector<CameraTableRow> rows;
    rows.reserve(magnifications.size());
    for (const double m : magnifications) {
        // The flag is set by the same equality, so a published row that equals the rig's
        // magnification is the one marked as the rig's.
        auto row = camera_row(setup, m, rig_m && *rig_m == m);
        if (auto failure = failure_in(row)) {
            return *failure;
        }
        rows.push_back(std::get<CameraTableRow>(row));
    }
    return rows;
}

// The rig's own objective as "Calculate" computed it, its verdict and resolution the advice's.
ObjectiveTableRow rig_objective_row(const CalcResults& r) {
    // Depth of field and step come straight from the results, while exposures, the limit and the
    // resolution come from the advice.
    const StackingAdvice advice = advise(r);
    ObjectiveTableRow row;
    row.name = rig_objective_name(r.m_phys);
    row.m_phys = r.m_phys;
    row.na = r.na;
    row.immersion_n = r.immersion_n;
    row.cell = {r.dof_mm, r.step_mm, advice.exposures, advice.limit};
    row.resolution_um = advice.resolution_um;
    row.rig = true;
    return row;
}

std::variant<std::vector<ObjectiveTableRow>, CalcFailure> objective_rows(const TableSetup& setup,
                                                                         const CalcResults& r) {
    std::vector<ObjectiveTableRow> rows;
    // Only an objective form puts its own rig in the table, always first; a camera-lens form gives
    // only library rows.
    if (!r.camera_lens) {
        rows.push_back(rig_objective_row(r));
    }
    for (const ObjectiveRow& library_row : objectives()) {
        // Each figure read as the form reads it when the row is picked: at the stated
        // magnification (its own design tube lens), in the row's medium, air when it names none.
        std::string_view immersion_text;
        // If a row lists several Immersion figures, the last one is used.
        for (const Figure& figure : objective_figures(library_row)) {
            if (figure.field == Field::Immersion) {
                immersion_text = figure.text;
            }
        }
        const auto n = read_immersion_index(trim(immersion_text));
        const auto m = read_magnification(trim(library_row.magnification));
        // The aperture is read against the medium's index, so it is read only when the index could
        // be read.
        const auto na = n ? read_aperture(trim(library_row.na), *n) : std::nullopt;
        if (!(n && m && na)) {
            continue;  // a row the form itself could not read has no figures to table
        }
        // An unreadable row is skipped, but a failure while computing a readable row fails the
        // whole table.
        auto cell = objective_cell(setup, *m, *na, *n);
        if (auto failure = failure_in(cell)) {
            return *failure;
        }
        const auto& figures = std::get<ObjectiveCell>(cell);
        rows.push_back(
            {objective_name(library_row), *m, *na, *n, figures.cell, figures.resolution_um, false});
    }
    return rows;
}

// A missing value becomes an empty string, so its CSV cell stays empty and the columns stay
// aligned.
std::string whole_or_empty(std::optional<double> value) {
    return value ? format_whole(*value) : std::string();
}

constexpr int MM_DECIMALS = 6;
constexpr int RESOLUTION_DECIMALS = 3;

}  // namespace

std::string rig_objective_name(double m_phys) {
    // Four decimals, so 10.416666… gives "This rig (10.4167×)".
    return "This rig (" + format_fixed(m_phys, 4) + "\u00d7)";
}

std::variant<BenchTables, CalcFailure> bench_tables(const FormState& form) {
    BenchTables tables;
    tables.inputs = read_calc_inputs(form);
    CalcOutcome outcome = run_calculation(tables.inputs);
    if (auto failure = failure_in(outcome)) {
        return *failure;
    }
    tables.results = std::get<CalcResults>(std::move(outcome));
    // The setup needs both the inputs and the results, so it can be built only after the run
    // succeeds.
    tables.setup = table_setup(tables.inputs, tables.results);
    auto camera = camera_rows(tables.setup, tables.results);
    if (auto failure = failure_in(camera)) {
        return *failure;
    }
    tables.camera = std::get<std::vector<CameraTableRow>>(std::move(camera));
    auto objective = objective_rows(tables.setup, tables.results);
    if (auto failure = failure_in(objective)) {
        return *failure;
    }
    tables.objectives = std::get<std::vector<ObjectiveTableRow>>(std::move(objective));
    return tables;
}

std::string camera_table_csv(const std::vector<CameraTableRow>& rows, TableView view,
                             LineEnding ending) {
    std::string text = "magnification";
    for (const double fstop : TABLE_FSTOPS) {
        // Each f-number is written in its shortest form, so 2.8 gives "f2.8" and 2 gives "f2".
        text += ",f" + format_shortest_plain(fstop);
    }
    text += '\n';
    for (const CameraTableRow& row : rows) {
        // A published row as it is named; the rig's own as its Physical Magnification row
        // shows it, not with the seventeen digits of a double.
        const bool published = std::find(TABLE_MAGNIFICATIONS.begin(), TABLE_MAGNIFICATIONS.end(),
                                         row.m_phys) != TABLE_MAGNIFICATIONS.end();
        text += published ? format_shortest_plain(row.m_phys)
                          : format_fixed(row.m_phys, result_row(Result::PhysicalMag).decimals);
        for (const TableCell& cell : row.cells) {
            text += ',';
            switch (view) {
                case TableView::DepthOfField:
                    text += fixed_or_empty(cell.dof_mm, MM_DECIMALS);
                    break;
                case TableView::Step:
                    text += fixed_or_empty(cell.step_mm, MM_DECIMALS);
                    break;
                case TableView::Exposures:
                    text += whole_or_empty(cell.exposures);
                    break;
            }
        }
        text += '\n';
    }
    return with_line_ending(text, ending);
}

std::string objective_table_csv(const std::vector<ObjectiveTableRow>& rows, LineEnding ending) {
    std::string text = "objective,na,depth_of_field_mm,step_mm,exposures,resolution_um\n";
    for (const ObjectiveTableRow& row : rows) {
        // Only the name goes through csv_field; the numbers are written plain, and a rig without
        // an NA leaves that cell empty.
        text += csv_field(row.name) + ',' + (row.na ? format_shortest_plain(*row.na) : "") + ',' +
                fixed_or_empty(row.cell.dof_mm, MM_DECIMALS) + ',' +
                fixed_or_empty(row.cell.step_mm, MM_DECIMALS) + ',' +
                whole_or_empty(row.cell.exposures) + ',' +
                fixed_or_empty(row.resolution_um, RESOLUTION_DECIMALS) + '\n';
    }
    return with_line_ending(text, ending);
}

std::string rig_table_csv(const BenchTables& tables, LineEnding ending) {
    // A camera-lens form always exports the depth-of-field view, whichever view the window shows.
    return tables.results.camera_lens
               ? camera_table_csv(tables.camera, TableView::DepthOfField, ending)
               : objective_table_csv(tables.objectives, ending);
}

}  // namespace ocravel
