#include "calc/table_cells.h"

#include <cmath>
#include <string>
#include <utility>

#include "calc/aperture_optics.h"
#include "fields/field_text.h"

namespace ocravel {
namespace {

// The stack over the object scale, as the calculation plans it from a depth of field.
std::optional<CalcFailure> add_stack(const TableSetup& setup, TableCell& cell) {
    auto plan = stacking_plan_step(cell.dof_mm, setup.overlap, setup.obj_scale_mm);
    if (auto* failure = std::get_if<CalcFailure>(&plan)) {
        return std::move(*failure);
    }
    const auto& stack = std::get<StackingPlan>(plan);
    cell.step_mm = stack.step_mm;
    if (stack.rec_steps) {
        cell.exposures = *stack.rec_steps + 1.0;
    }
    return std::nullopt;
}

// A figure too large for a double in a cell, or in the micrometres the window shows, though
// not in the rig's own results (a huge circle of confusion at a library objective of low NA):
// the table is not made.
std::optional<CalcFailure> unless_finite_cell(const TableCell& cell, const std::string& where) {
    constexpr double UM_PER_MM = 1000.0;
    const std::pair<const char*, std::optional<double>> figures[] = {
        {"depth of field", cell.dof_mm ? std::optional(*cell.dof_mm * UM_PER_MM) : std::nullopt},
        {"step", cell.step_mm ? std::optional(*cell.step_mm * UM_PER_MM) : std::nullopt},
        {"exposures", cell.exposures}};
    for (const auto& [figure, value] : figures) {
        if (value && !std::isfinite(*value)) {
            return CalcFailure{
                FailureKind::NotFinite,
                std::string("the table's ") + figure + " at " + where + " is not a finite number"};
        }
    }
    return std::nullopt;
}

bool finite_parts(double wave_mm, double geometric_mm) {
    return std::isfinite(wave_mm) && std::isfinite(geometric_mm);
}

}  // namespace

TableSetup table_setup(const CalcInputs& in, const CalcResults& results) {
    return {results.c_mm, overlap_fraction(in.overlap_pct), results.obj_scale_mm, in.dof_model,
            results.wavelength_mm};
}

std::variant<TableCell, CalcFailure> camera_cell(const TableSetup& setup, double m_phys,
                                                 double fstop) {
    // The bellows factor of a lens with pupils of one size, 1 + M: the published tables' N_eff.
    auto depth = camera_depth_step(
        {m_phys, fstop, 1.0, 1.0 + m_phys, setup.c_mm, setup.model, setup.wavelength_mm});
    if (auto* failure = std::get_if<CalcFailure>(&depth)) {
        return std::move(*failure);
    }
    const auto& parts = std::get<CameraDepth>(depth);
    TableCell cell;
    cell.dof_mm = parts.dof_mm;
    if (parts.wave_mm && parts.geometric_mm && finite_parts(*parts.wave_mm, *parts.geometric_mm)) {
        cell.limit = blur_limit(*parts.wave_mm, *parts.geometric_mm);
    }
    if (auto failure = add_stack(setup, cell)) {
        return std::move(*failure);
    }
    if (auto failure = unless_finite_cell(
            cell, format_shortest_plain(m_phys) + "\u00d7 f/" + format_shortest_plain(fstop))) {
        return std::move(*failure);
    }
    return cell;
}

std::variant<ObjectiveCell, CalcFailure> objective_cell(const TableSetup& setup, double m_phys,
                                                        double na, double immersion_n) {
    auto depth =
        depth_of_field_step(false, m_phys, 0.0, na, setup.c_mm, immersion_n, setup.wavelength_mm);
    if (auto* failure = std::get_if<CalcFailure>(&depth)) {
        return std::move(*failure);
    }
    ObjectiveCell out;
    out.cell.dof_mm = std::get<std::optional<double>>(depth);
    // Wave optics, and so the verdict and the resolution, only below the medium's index.
    if (out.cell.dof_mm && na < immersion_n) {
        const double wave = wave_depth_mm(na, immersion_n, setup.wavelength_mm);
        const double geometric = objective_geometric_depth_mm(setup.c_mm, m_phys, na, immersion_n);
        if (finite_parts(wave, geometric)) {
            out.cell.limit = blur_limit(wave, geometric);
        }
        out.resolution_um = rayleigh_resolution_um(na, setup.wavelength_mm);
    }
    if (auto failure = add_stack(setup, out.cell)) {
        return std::move(*failure);
    }
    if (auto failure = unless_finite_cell(
            out.cell, format_shortest_plain(m_phys) + "\u00d7/" + format_shortest_plain(na))) {
        return std::move(*failure);
    }
    return out;
}

}  // namespace ocravel
